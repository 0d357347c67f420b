// The attendance page and the check-in / check-out answers.
#include "FuzzAnswer.h"

#include "data/models/AttendanceRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readAnswer(
        data, size, [](const Json::Object &a) { return AttendanceData::fromJson(a); },
        [](const Json::Object &a) { return AttendanceDay::fromJson(Json::requiredObject(a, "today")); });
}
