// Attendance overview, check-in and check-out.
#include "Check.h"
#include "TestSupport.h"

#include <set>

using namespace zvtest;

// Checks the attendance overview and how check-in and check-out change the current day. Time is
// the main input: TestServer is given a frozen moment, and statuses, hours and the size of the
// history follow from it. The cases read the overview, post the button actions in valid and
// invalid order, and read again to see that the reply and the stored state agree. The last case
// uses two accounts with different face settings on one server.
TEST_CASE("attendance", overviewHasThirtyWorkingDaysOfEveryStatus)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply r = api.get("/attendance");
    CHECK_EQ(r.status, 200);
    const auto &history = r.at("history").as_array();
    CHECK_EQ(history.size(), std::size_t(30));

    std::set<std::string> statuses;
    // Sorts after all real ISO dates, so the first comparison in the loop passes.
    std::string previous = "9999-99-99";
    for (std::size_t i = 0; i < history.size(); ++i) {
        const std::string p = "history." + std::to_string(i);
        statuses.insert(r.str(p + ".status"));
        const std::string iso = r.str(p + ".iso");
        // ISO dates sort as text the way they do as dates. The strict comparison also rules out
        // the same day appearing twice.
        CHECK(iso < previous); // newest first
        previous = iso;
        // Weekends aren't part of the history, so thirty entries reach back further than thirty
        // calendar days.
        CHECK(r.str(p + ".day_name") != "Shanba" && r.str(p + ".day_name") != "Yakshanba");
        CHECK(isText(r.at(p + ".date")) && isText(r.at(p + ".status_label")));
        const auto &hours = r.at(p + ".worked_hours");
        CHECK(hours.is_null() || isDecimal(hours));
        // Hours and check-in time are either both null or both set: a day without a check-in has
        // no hours, not zero hours.
        CHECK(r.at(p + ".check_in_at").is_null() == hours.is_null());
    }
    // The thirty seeded days must show five different statuses between them.
    CHECK_EQ(statuses.size(), std::size_t(5));
    CHECK_EQ(r.str("history.0.date"), std::string("15-dekabr, 2026"));
    CHECK_EQ(r.str("history.0.day_name"), std::string("Seshanba"));
    CHECK_EQ(r.str("history.0.check_in_at"), std::string("08:54"));
    CHECK_EQ(r.number("history.0.worked_hours"), 8.2);

    for (const char *k : {"present", "late", "absent", "half_day", "excused", "total_days"})
        CHECK(isInt(r.at(std::string("month_stats.") + k)));
    // The 15th is a Tuesday, so the 5th, 6th, 12th and 13th are weekend days: 15 - 4 = 11. Today
    // isn't counted before the check-in.
    CHECK_EQ(r.integer("month_stats.total_days"), std::int64_t(11)); // 1–15 December
    CHECK(!r.at("settings.require_face_verification").as_bool());
    CHECK(!r.at("face_id.registered").as_bool());

    // Before the check-in today is open, not a record yet.
    CHECK_EQ(r.str("today.date"), std::string("16-dekabr, 2026"));
    CHECK_EQ(r.str("today.day_name"), std::string("Chorshanba"));
    CHECK(r.at("today.check_in_at").is_null());
}

TEST_CASE("attendance", checkInAndOutChangeToday)
{
    struct Row {
        const char *now;
        const char *status;
        const char *label;
    };
    // The two moments lie on either side of the limit for being late.
    const Row rows[] = {{"2026-12-16T08:45:00+05:00", "present", "Keldi"},
                        {"2026-12-16T09:20:00+05:00", "late", "Kechikdi"}};
    for (const auto &row : rows) {
        // A new server for each row, because a day can only be checked in once.
        TestServer server(row.now);
        Api api(server);
        api.signIn("demo");
        // Taken before any action, so that the later check measures only the notices caused by the
        // check-in.
        const std::int64_t unread = api.get("/notifications/unread-count").integer("unread_count");

        // Checking out first is refused with 422, as nothing has been opened yet. A repeated
        // action gives 409 instead.
        const Reply early = api.post("/attendance/check-out");
        CHECK_EQ(early.status, 422);
        CHECK(!early.str("message").empty());

        const Reply in = api.post("/attendance/check-in");
        CHECK_EQ(in.status, 200);
        // Takes hour and minute out of the ISO string: from position 11, five characters of
        // "2026-12-16T08:45:00+05:00" are "08:45".
        CHECK_EQ(in.str("today.check_in_at"), std::string(row.now).substr(11, 5));
        CHECK(in.at("today.check_out_at").is_null());
        CHECK_EQ(in.str("today.status"), std::string(row.status));
        CHECK_EQ(in.str("today.status_label"), std::string(row.label));

        const Reply again = api.post("/attendance/check-in");
        CHECK_EQ(again.status, 409);
        CHECK(again.str("message").find("allaqachon") != std::string::npos);

        const Reply overview = api.get("/attendance");
        // The check-in turns today into a record: the thirty past days become 31, with today in
        // front. The refused second attempt adds none.
        CHECK_EQ(overview.at("history").as_array().size(), std::size_t(31));
        CHECK_EQ(overview.str("history.0.iso"), std::string("2026-12-16"));
        CHECK_EQ(overview.str("today.check_in_at"), in.str("today.check_in_at"));
        // Only a late check-in sends a notification, and exactly one. A punctual one leaves the
        // unread count as it was.
        const std::int64_t lateNotices = std::string(row.status) == "late" ? 1 : 0;
        CHECK_EQ(api.get("/notifications/unread-count").integer("unread_count"), unread + lateNotices);

        const Reply out = api.post("/attendance/check-out");
        CHECK_EQ(out.status, 200);
        CHECK(isText(out.at("today.check_out_at")));
        CHECK(isDecimal(out.at("today.worked_hours")));
        CHECK_EQ(api.post("/attendance/check-out").status, 409);
    }
}

TEST_CASE("attendance", workedHoursAndHalfDayFollowTheClock)
{
    // The frozen clock makes check-in and check-out the same minute: no hours worked.
    TestServer server("2026-12-16T08:55:00+05:00");
    Api api(server);
    api.signIn("demo");
    // Needed for the check-out below, which would otherwise be refused and have no today to look
    // at.
    api.post("/attendance/check-in");
    const Reply out = api.post("/attendance/check-out");
    CHECK_EQ(out.number("today.worked_hours"), 0.0);
    // The status is settled again at check-out: with 0.0 hours worked the day ends as half_day,
    // whatever the check-in made of it.
    CHECK_EQ(out.str("today.status"), std::string("half_day"));
}

// Two accounts on one server show both sides of the rule: yuz must verify but has no face
// registered, faol has one.
TEST_CASE("attendance", faceVerificationGatesTheButtons)
{
    TestServer server;
    Api noFace(server);
    noFace.signIn("yuz");
    const Reply overview = noFace.get("/attendance");
    CHECK(overview.at("settings.require_face_verification").as_bool());
    CHECK(!overview.at("face_id.registered").as_bool());
    const Reply refused = noFace.post("/attendance/check-in");
    CHECK_EQ(refused.status, 422);
    // The refusal concerns no single input field, so the message is filed under general.
    CHECK(refused.str("errors.general.0").find("Face ID") != std::string::npos);

    Api withFace(server);
    withFace.signIn("faol");
    const Reply ready = withFace.get("/attendance");
    CHECK(ready.at("face_id.registered").as_bool());
    CHECK(isText(ready.at("face_id.registered_at")));
    const Reply in = withFace.post("/attendance/check-in");
    CHECK_EQ(in.status, 200);
    CHECK(in.at("today.face_verified").as_bool());
}
