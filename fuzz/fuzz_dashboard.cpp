// The dashboard, the notification feed and the unread count.
#include "FuzzAnswer.h"

#include "data/models/DashboardRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readAnswer(
        data, size, [](const Json::Object &a) { return DashboardData::fromJson(a); },
        [](const Json::Object &a) { return NotificationFeed::fromJson(a); },
        [](const Json::Object &a) { return Json::integer(a, "unread_count", 0); });
}
