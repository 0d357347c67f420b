// Reading large answers into records the way the client does (its parse and
// the record readers), against the bare Boost.JSON parse of the same bytes.
#include "data/models/AttendanceRecords.h"
#include "data/models/DashboardRecords.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <string>

namespace {

// At about 250 bytes an entry, 20,000 entries make each answer roughly 5 MB.
constexpr int kCount = 20'000;

// About 250 bytes a notification.
std::string notificationsAnswer()
{
    std::string out = R"({"unread_count":1234,"data":[)";
    const char *types[] = {"contest", "result", "certificate", "attendance", "support"};
    for (int i = 0; i < kCount; ++i) {
        if (i)
            out += ',';
        out += R"({"id":)" + std::to_string(100000 + i) + R"(,"type":")" + types[i % 5]
               + R"(","title":"Tanlov natijalari e\u02bclon qilindi ‑ )" + std::to_string(i)
               + R"(","body":"Siz ishtirok etgan tanlov yakunlandi. Natijangizni «Natijalar» bo\u02bblimida ko\u02bbring.","read_at":)"
               + (i % 3 ? R"("2026-12-01T10:00:00Z")" : "null")
               + R"(,"created_at":"1-dekabr, 10:00"})";
    }
    out += "]}";
    return out;
}

// About 250 bytes a day.
std::string attendanceAnswer()
{
    // Both arrays are indexed by the same i % 5, so a status and its label must stay at the same
    // position.
    const char *statuses[] = {"present", "late", "absent", "half_day", "excused"};
    const char *labels[] = {"Keldi", "Kechikdi", "Kelmadi", "Yarim kun", "Sababli"};
    std::string day;
    std::string out = R"({"today":{"id":1,"date":"16-dekabr, 2026","day_name":"Chorshanba","check_in_at":"08:55","check_out_at":null,"status":"present","status_label":"Keldi","worked_hours":null,"iso":"2026-12-16","face_verified":false},"history":[)";
    for (int i = 0; i < kCount; ++i) {
        if (i)
            out += ',';
        // Ids start at 2 because today's entry holds 1. For i = 7 this gives id 9, date 8-noyabr,
        // check-in 09:07, status absent with label Kelmadi, and 9.25 worked hours.
        out += R"({"id":)" + std::to_string(i + 2) + R"(,"iso":"2026-01-01","date":")"
               + std::to_string(1 + i % 28) + R"(-noyabr, 2026","day_name":"Seshanba","check_in_at":"09:0)"
               + std::to_string(i % 10) + R"(","check_out_at":"18:05","status":")" + statuses[i % 5]
               + R"(","status_label":")" + labels[i % 5] + R"(","worked_hours":)"
               + std::to_string(8 + (i % 3)) + R"(.25,"face_verified":true})";
    }
    out += R"(],"month_stats":{"present":15,"late":2,"absent":1,"half_day":1,"excused":1,"total_days":20,"worked_hours":152.5},)"
           R"("settings":{"require_face_verification":false,"work_start_time":"09:00","work_end_time":"18:00","require_location":false},)"
           R"("face_id":{"registered":false,"registered_at":null}})";
    return out;
}

const std::string &notifications()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const std::string text = notificationsAnswer();
    return text;
}

const std::string &attendance()
{
    static const std::string text = attendanceAnswer();
    return text;
}

// The text comes in as an argument, so it is built before the loop and not timed. Each value is
// destroyed within its iteration, so freeing it is timed too.
void parseOnly(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_ParseNotifications(benchmark::State &state) { parseOnly(state, notifications()); }

// Times the client's parse and the building of the feed together; the difference from
// BM_ParseNotifications is what the client adds to the bare parse.
void BM_ReadNotifications(benchmark::State &state)
{
    for (auto _ : state) {
        const auto value = Json::parse(notifications());
        auto feed = NotificationFeed::fromJson(value->as_object());
        benchmark::DoNotOptimize(feed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(notifications().size()));
}

void BM_ParseAttendance(benchmark::State &state) { parseOnly(state, attendance()); }

void BM_ReadAttendance(benchmark::State &state)
{
    for (auto _ : state) {
        const auto value = Json::parse(attendance());
        auto data = AttendanceData::fromJson(value->as_object());
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(attendance().size()));
}

} // namespace

// A full run takes these in this order, so each Parse benchmark has built its text before the
// matching Read one asks for it inside the timed loop.
BENCHMARK(BM_ParseNotifications)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNotifications)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAttendance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAttendance)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
