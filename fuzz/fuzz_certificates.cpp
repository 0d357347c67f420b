// Certificates and the support conversation.
#include "FuzzAnswer.h"

#include "data/models/CertificateRecords.h"
#include "data/models/SupportRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readAnswer(
        data, size, [](const Json::Object &a) { return Json::list(a, "data", &Certificate::fromJson); },
        [](const Json::Object &a) { return Json::list(a, "messages", &SupportMessage::fromJson); },
        [](const Json::Object &a) { return SupportMessage::fromJson(Json::requiredObject(a, "message")); },
        [](const Json::Object &a) {
            // A reply wins when there is one; otherwise the error text or the {} fallback is
            // returned. The lambda's return type is deduced, so both returns must have the same
            // type, hence the dereference here.
            if (auto reply = Json::text(a, "reply"))
                return *reply;
            return Json::text(a, "error", {});
        });
}
