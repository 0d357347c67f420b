// The profile (read, and sent back as it was read), reference lists, the CV
// suggestion and the personnel record.
#include "FuzzAnswer.h"

#include "data/models/ProfileRecords.h"
#include "data/models/RecordRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readAnswer(
        data, size,
        [](const Json::Object &a) {
            const CvProfile profile = CvProfile::fromJson(a);
            // Saving an unchanged profile sends what was read.
            const Json::Object sent = profile.toJson();
            return CvProfile::fromJson(sent);
        },
        [](const Json::Object &a) {
            const Json::Value *list = Json::find(a, "data");
            if (Json::isNullish(list))
                list = Json::find(a, "sessions");
            return Json::list(list, &NamedRef::fromJson);
        },
        [](const Json::Object &a) { return CvEnhancement::fromJson(a); },
        [](const Json::Object &a) { return RecordData::fromJson(a); },
        [](const Json::Object &a) { return PendingChange::fromJson(Json::requiredObject(a, "pending_change")); });
}
