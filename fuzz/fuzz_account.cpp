// The sign-in answers, the signed-in user and the device sessions.
#include "FuzzAnswer.h"

#include "data/models/AccountRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readAnswer(
        data, size,
        [](const Json::Object &a) {
            // What sign-in keeps before it reads the user.
            const auto *token = Json::find(a, "token");
            // readWith catches this ReadError, so it ends only this reader. The next one reads the
            // user without asking for a token, so an answer lacking it still reaches AuthUser.
            if (token == nullptr || !token->is_string())
                throw ReadError("no token");
            (void)Json::toQString(token->get_string());
            (void)Json::text(a, "expires_at");
            // The record is returned, not dropped, so that readWith can pass it to touch() and
            // have its properties read as well.
            return AuthUser::fromJson(Json::requiredObject(a, "user"));
        },
        [](const Json::Object &a) { return AuthUser::fromJson(Json::requiredObject(a, "user")); },
        [](const Json::Object &a) { return Json::list(a, "sessions", &DeviceSession::fromJson); },
        [](const Json::Object &a) { return FaceId::fromJson(Json::object(a, "face_id")); },
        [](const Json::Object &a) { return OrgRef::fromJson(a); });
}
