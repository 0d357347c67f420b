// Dashboard and notifications.
#include "Check.h"
#include "TestSupport.h"

#include <set>

using namespace zvtest;

// Signs in as `demo`, fetches the dashboard once and checks that single reply by dotted path,
// where a numeric segment such as the 6 in `activity.6.date` indexes an array. The exact counts,
// ids and scores belong to the demo account's starting data, so changing that data means changing
// this test.
TEST_CASE("home", dashboardAnswerHasTheClientsKeysAndTypes)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply d = api.get("/dashboard");
    CHECK_EQ(d.status, 200);
    CHECK_EQ(d.str("profileStatus"), std::string("approved"));
    // `/auth/me` spells the same value `profile_status`. The dashboard must carry the camel-case
    // key alone, not both.
    CHECK(!d.has("profile_status"));
    CHECK_EQ(d.integer("stats.tests_count"), std::int64_t(3));
    CHECK_EQ(d.number("stats.avg_score"), 69.9);
    // Rank is a whole number for an account with results, and null for one without, as the
    // newcomer below shows.
    CHECK(isInt(d.at("stats.rank")));
    CHECK(d.at("stats.best_score").is_number());
    CHECK(d.at("profileRejectionReason").is_null());

    const auto &activity = d.at("activity").as_array();
    CHECK_EQ(activity.size(), std::size_t(7));
    // A fixed weekday label, so it holds only while the server's default time falls on a
    // Wednesday.
    CHECK_EQ(d.str("activity.6.date"), std::string("Cho")); // today, Wednesday, last
    for (std::size_t i = 0; i < activity.size(); ++i)
        CHECK(isInt(d.at("activity." + std::to_string(i) + ".tests")));

    for (const auto &c : d.at("upcomingContests").as_array()) {
        CHECK(isInt(c.at("id")));
        CHECK(c.at("status").as_string() != "finished");
    }
    CHECK_EQ(d.at("recentSessions").as_array().size(), std::size_t(3));
    CHECK_EQ(d.integer("recentSessions.0.id"), std::int64_t(101)); // newest first
    CHECK(isDecimal(d.at("recentSessions.0.percentage")));
    CHECK_EQ(d.at("certificates").as_array().size(), std::size_t(3));
    CHECK(isInt(d.at("certificates.0.id")));
}

// Each login stands for one profile state. The status is read from two endpoints that spell the
// key differently, so the two answers cannot drift apart.
TEST_CASE("home", dashboardShowsEachProfileState)
{
    TestServer server;
    struct Row {
        const char *login;
        const char *status;
        // True where the rejection reason must be text. In the other states the value must fail
        // `isText`, as the null seen for `demo` does.
        bool reason;
    };
    const Row rows[] = {{"demo", "approved", false}, {"yangi", "draft", false},
                        {"yuz", "rejected", true}, {"faol", "pending", false}};
    for (const auto &row : rows) {
        // A fresh client for each row, so no token from the previous account is carried over; the
        // server is shared.
        Api api(server);
        api.signIn(row.login);
        const Reply d = api.get("/dashboard");
        CHECK_EQ(d.str("profileStatus"), std::string(row.status));
        CHECK_EQ(isText(d.at("profileRejectionReason")), row.reason);
        CHECK_EQ(api.get("/auth/me").str("user.profile_status"), std::string(row.status));
    }

    // An account with nothing yet must still get every key: the lists are present but empty, the
    // rank is null and the average is 0, not null.
    Api newcomer(server);
    newcomer.signIn("yangi");
    const Reply empty = newcomer.get("/dashboard");
    CHECK(empty.at("upcomingContests").as_array().empty());
    CHECK(empty.at("recentSessions").as_array().empty());
    CHECK(empty.at("stats.rank").is_null());
    CHECK_EQ(empty.number("stats.avg_score"), 0.0);
    CHECK(newcomer.get("/notifications").at("data").as_array().empty());
}

// Counts the unread entries from the feed itself, then holds both counters to that number through
// each step. With 3 unread, for example, the count must go 3, 2, 2 and 0: marking one, marking the
// same one again, then marking all.
TEST_CASE("home", notificationsCanBeMarkedReadOneByOneAndAll)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply feed = api.get("/notifications");
    const auto &items = feed.at("data").as_array();
    std::set<std::string> types;
    std::int64_t unread = 0;
    std::string firstUnread;
    for (const auto &n : items) {
        CHECK(isText(n.at("id")) && isText(n.at("title")) && isText(n.at("body")) && isText(n.at("created_at")));
        // The type is tested before `as_string`, which throws on any other kind of value. An entry
        // without a text type goes in as an empty string, which matches none of the names expected
        // below.
        types.insert(n.at("type").is_string() ? std::string(n.at("type").as_string()) : "");
        // Null in `read_at` is what makes an entry unread; otherwise it must hold text.
        if (n.at("read_at").is_null()) {
            ++unread;
            if (firstUnread.empty())
                firstUnread = std::string(n.at("id").as_string());
        } else {
            CHECK(isText(n.at("read_at")));
        }
    }
    // The set folds repeated types together, so each name counts 1 however many entries share it.
    // Further types in the feed are tolerated.
    for (const char *t : {"contest", "result", "certificate", "attendance", "support", "system"})
        CHECK(types.count(t) == 1);
    // Both kinds must be present, or one branch of the loop above would never have run.
    CHECK(unread > 0 && unread < static_cast<std::int64_t>(items.size()));
    CHECK_EQ(api.get("/notifications/unread-count").integer("unread_count"), unread);
    CHECK_EQ(api.get("/auth/me").integer("user.unread_notifications"), unread);

    const Reply marked = api.post("/notifications/" + firstUnread + "/read");
    CHECK_EQ(marked.status, 200);
    CHECK(isText(marked.at("notification.read_at")));
    CHECK_EQ(api.get("/notifications/unread-count").integer("unread_count"), unread - 1);
    CHECK_EQ(api.post("/notifications/" + firstUnread + "/read").status, 200); // marking again is harmless
    CHECK_EQ(api.get("/notifications/unread-count").integer("unread_count"), unread - 1);
    CHECK_EQ(api.post("/notifications/not-an-id/read").status, 404);

    CHECK_EQ(api.post("/notifications/read-all").status, 200);
    CHECK_EQ(api.get("/notifications/unread-count").integer("unread_count"), std::int64_t(0));
    // Held in a variable because the loop walks an array inside the reply. A temporary reply could
    // be destroyed before the first pass.
    const Reply allRead = api.get("/notifications");
    for (const auto &n : allRead.at("data").as_array())
        CHECK(isText(n.at("read_at")));
    CHECK_EQ(api.post("/notifications/read-all").status, 200); // also with nothing unread
}

// Calls each operation with no meaningful body and asks only whether a route of its own answers,
// so a validation error or a refusal passes.
TEST_CASE("home", everyOperationOfTheIndexIsServed)
{
    TestServer server;
    Api api(server);
    // A second sign-in to the same account, so that DELETE `/auth/sessions` has a device to end
    // besides the one `api` works with.
    Api other(server);
    other.signIn("demo");
    api.signIn("demo");
    const std::string notification = api.get("/notifications").str("data.0.id");
    const std::string otherDevice = std::to_string(other.get("/auth/sessions").integer("sessions.0.id"));
    // Applying comes before starting. The session id from this contest fills the `/sessions/`
    // paths below.
    api.post("/contests/6/apply");
    const std::string session = std::to_string(api.post("/contests/6/start").integer("session.id"));

    struct Op {
        const char *method;
        std::string path;
    };
    // In an order that keeps the account usable until the last two.
    const std::vector<Op> ops = {
        {"GET", "/app/config"}, {"POST", "/auth/login"}, {"POST", "/auth/oneid"}, {"GET", "/auth/me"},
        {"POST", "/auth/forgot-password"}, {"POST", "/auth/reset-password"}, {"PUT", "/auth/password"},
        {"POST", "/devices"}, {"DELETE", "/devices"}, {"GET", "/auth/sessions"},
        {"DELETE", "/auth/sessions/" + otherDevice}, {"GET", "/attendance"}, {"POST", "/attendance/check-in"},
        {"POST", "/attendance/check-out"}, {"GET", "/contests"}, {"POST", "/contests/1/apply"},
        {"POST", "/contests/3/start"}, {"GET", "/sessions/" + session}, {"POST", "/sessions/" + session + "/answer"},
        {"POST", "/sessions/" + session + "/finish"}, {"GET", "/results"}, {"GET", "/results/101"},
        {"POST", "/results/101/objection"}, {"POST", "/results/101/ai-analyze"}, {"GET", "/dashboard"},
        {"GET", "/notifications/unread-count"}, {"GET", "/notifications"},
        {"POST", "/notifications/" + notification + "/read"}, {"POST", "/notifications/read-all"},
        {"GET", "/profile"}, {"PATCH", "/profile"}, {"POST", "/profile/submit"}, {"POST", "/profile/documents"},
        {"GET", "/organizations"}, {"GET", "/regions"}, {"GET", "/regions/1/districts"},
        {"GET", "/districts/101/quarters"}, {"POST", "/ai/enhance-cv"}, {"GET", "/record"},
        {"POST", "/record/changes"}, {"DELETE", "/record/changes/pending"}, {"GET", "/certificates"},
        {"GET", "/certificates/1/download"}, {"GET", "/support/conversation"}, {"POST", "/support/messages"},
        {"POST", "/ai/chat"}, {"POST", "/auth/logout"}, {"DELETE", "/auth/account"},
    };
    // Pins the length of the table, so a row added or dropped by accident shows up here.
    CHECK_EQ(ops.size(), std::size_t(48));
    for (const auto &op : ops) {
        const std::string m = op.method;
        Reply r;
        if (m == "GET")
            r = api.get(op.path);
        else if (m == "POST")
            r = api.post(op.path);
        else if (m == "PUT")
            r = api.put(op.path, {});
        else if (m == "PATCH")
            r = api.patch(op.path, {});
        else
            r = api.del(op.path);
        // A missing route would answer the generic 404 "Topilmadi."; every
        // operation answers JSON of its own (or the PDF), whatever the status.
        const bool routeMissing = r.status == 404 && r.json.is_object() && r.str("message") == "Topilmadi.";
        // Three things fail: the generic 404, any 5xx, and a content type that is neither JSON nor
        // PDF. A 404 with another message passes. The comparison with "Topilmadi." needs this
        // client to be answered in Uzbek, since the generic text is translated too.
        if (routeMissing || r.status >= 500 || (r.contentType.find("json") == std::string::npos
                                                && r.contentType != "application/pdf"))
            zvtest::fail(m + " " + op.path + " answered " + std::to_string(r.status), __FILE__, __LINE__);
    }
    CHECK_EQ(api.get("/auth/me").status, 401); // the account is gone at the end
}
