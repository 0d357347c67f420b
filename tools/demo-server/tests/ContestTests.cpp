// Contests, applications, test sessions, results and objections.
#include "Check.h"
#include "TestSupport.h"

#include <map>
#include <utility>
#include <vector>

using namespace zvtest;

namespace {

// Follows a contest from application through test session to result, certificate, objection and
// analysis, using the replies of a fresh TestServer in each case. The helpers pick a contest out
// of a list, read its application status and build answer bodies, including deliberately wrong
// ones. contestById returns a pointer into the given Reply, so that reply has to outlive its use,
// or nullptr when the id isn't listed. Steps depend on each other: a session needs an approved
// application, and a result needs a finished session.
const bj::object *contestById(const Reply &list, std::int64_t id)
{
    for (const auto &c : list.at("contests").as_array())
        if (c.at("id").as_int64() == id)
            return &c.get_object();
    return nullptr;
}

// A contest without an application gives "-", which differs from the real statuses, so a
// comparison fails with a readable value and doesn't throw.
std::string appStatus(const bj::object &c)
{
    const auto &a = c.at("application_status");
    return a.is_string() ? std::string(a.get_string()) : std::string("-");
}

// Takes JSON values and not integers, so that a test can also send a string or null as an id.
bj::object answerBody(bj::value question, bj::value option)
{
    bj::object body;
    body["question_id"] = std::move(question);
    body["option_id"] = std::move(option);
    return body;
}

} // namespace

// The seed gives demo one contest for each state a client must offer an action for: open to apply,
// pending, running, completed and rejected.
TEST_CASE("contests", listCoversEveryActionState)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply r = api.get("/contests");
    CHECK_EQ(r.status, 200);
    for (const auto &c : r.at("contests").as_array()) {
        const auto &o = c.get_object();
        CHECK(isInt(o.at("id")) && isText(o.at("title")) && isText(o.at("status_label")));
        CHECK(o.at("accepts_applications").is_bool() && o.at("is_running").is_bool());
        CHECK(isInt(o.at("question_count")));
        CHECK(o.at("completed_session_id").is_null() || isInt(o.at("completed_session_id")));
    }
    const bj::object *apply = contestById(r, 1);
    const bj::object *pending = contestById(r, 2);
    const bj::object *running = contestById(r, 3);
    const bj::object *done = contestById(r, 4);
    const bj::object *rejected = contestById(r, 5);
    CHECK(apply && pending && running && done && rejected);
    // A failed CHECK isn't relied on to leave the case, so this return keeps the lines below from
    // following a null pointer.
    if (!(apply && pending && running && done && rejected))
        return;
    CHECK(apply->at("accepts_applications").as_bool() && apply->at("application").is_null());
    CHECK_EQ(appStatus(*pending), std::string("pending"));
    CHECK_EQ(appStatus(*running), std::string("approved"));
    CHECK(running->at("is_running").as_bool());
    CHECK_EQ(done->at("completed_session_id").as_int64(), std::int64_t(101));
    CHECK_EQ(appStatus(*rejected), std::string("rejected"));
    // The status is given twice, flat and inside the application object, and both must agree.
    CHECK_EQ(std::string(running->at("application").at("status").as_string()), std::string("approved"));
}

TEST_CASE("contests", applyingMakesThePendingApplication)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply applied = api.post("/contests/1/apply");
    CHECK_EQ(applied.status, 201);
    // The temporary Reply lives until the end of the full expression, so the pointer into it is
    // still valid while appStatus reads it.
    CHECK_EQ(appStatus(*contestById(api.get("/contests"), 1)), std::string("pending"));
    const Reply twice = api.post("/contests/1/apply");
    CHECK_EQ(twice.status, 409);
    CHECK(twice.has("errors.general.0"));
    CHECK_EQ(api.post("/contests/999/apply").status, 404);
    CHECK_EQ(api.post("/contests/1/start").status, 422); // pending, not approved

    // The profile of this account isn't accepted, so the same contest that demo could apply to
    // answers 422.
    Api rejectedProfile(server);
    rejectedProfile.signIn("yuz");
    CHECK_EQ(rejectedProfile.post("/contests/1/apply").status, 422);

    Api newcomer(server);
    newcomer.signIn("yangi");
    // This account sees no contests. Applying to one must then look like an unknown id, 404, and
    // not reveal that it exists.
    CHECK_EQ(newcomer.get("/contests").at("contests").as_array().size(), std::size_t(0));
    CHECK_EQ(newcomer.post("/contests/1/apply").status, 404);
}

// The full path through one test: apply, start, read the questions, try bad answers, send good
// ones, finish, and then find the outcome in results, certificates and notifications.
TEST_CASE("contests", takingATestProducesAResult)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    // Counts taken up front, so the later checks need only the difference of one and not the size
    // of the seed.
    const std::size_t certificatesBefore = api.get("/certificates").at("data").as_array().size();
    const std::size_t resultsBefore = api.get("/results").at("data").as_array().size();

    // The quick contest approves at once, so the test can start straight away.
    CHECK_EQ(api.post("/contests/6/apply").status, 201);
    CHECK_EQ(appStatus(*contestById(api.get("/contests"), 6)), std::string("approved"));
    const Reply started = api.post("/contests/6/start");
    CHECK_EQ(started.status, 201);
    const std::int64_t id = started.integer("session.id");
    CHECK_EQ(started.integer("session.seconds_per_question"), std::int64_t(45));
    // Starting again while the session is open returns the same id, so a client that lost its page
    // can carry on.
    CHECK_EQ(api.post("/contests/6/start").integer("session.id"), id); // resumes, no second session

    const Reply questions = api.get("/sessions/" + std::to_string(id));
    CHECK_EQ(questions.integer("session.id"), id);
    int singles = 0, orals = 0;
    // Question id to the id of its first option, filled for choice questions only. It later
    // supplies the answers.
    std::map<std::int64_t, std::int64_t> firstOption;
    std::int64_t oralId = 0;
    for (const auto &q : questions.at("questions").as_array()) {
        const auto &o = q.get_object();
        CHECK(isInt(o.at("id")) && isText(o.at("text")) && isText(o.at("indicator")));
        if (o.at("type").as_string() == "oral") {
            ++orals;
            oralId = o.at("id").as_int64();
            // An oral question has no options, so it can't be answered through the answer
            // endpoint.
            CHECK(o.at("options").as_array().empty());
        } else {
            ++singles;
            CHECK(o.at("options").as_array().size() >= 2);
            firstOption[o.at("id").as_int64()] = o.at("options").as_array()[0].at("id").as_int64();
        }
        // The questions go to the person taking the test, so the right option must not be in the
        // reply under either name.
        CHECK(!o.contains("correct") && !o.contains("correct_option"));
    }
    CHECK(singles >= 2);
    CHECK(orals >= 1);

    const std::string base = "/sessions/" + std::to_string(id);
    const std::int64_t someQuestion = firstOption.begin()->first;
    struct Row {
        bj::object body;
        const char *field;
    };
    // In order: an unknown question, an oral one, an option that isn't among those of the
    // question, a question id sent as text, and a missing option. Each error must name the field
    // at fault.
    const Row refusals[] = {
        {answerBody(999, 1), "question_id"},
        {answerBody(oralId, 1), "question_id"},
        {answerBody(someQuestion, 1), "option_id"},
        {answerBody(bj::value(std::to_string(someQuestion)), firstOption[someQuestion]), "question_id"},
        {answerBody(someQuestion, nullptr), "option_id"},
    };
    for (const auto &row : refusals) {
        const Reply r = api.post(base + "/answer", row.body);
        CHECK_EQ(r.status, 422);
        CHECK(r.has(std::string("errors.") + row.field + ".0"));
    }
    // The session is looked up first: an unknown one gives 404 even though the question and option
    // might be wrong as well.
    CHECK_EQ(api.post("/sessions/424242/answer", answerBody(1, 1)).status, 404);

    // The first option of every question in the seed is the right one.
    for (const auto &[question, option] : firstOption)
        CHECK_EQ(api.post(base + "/answer", answerBody(question, option)).status, 200);

    const Reply finished = api.post(base + "/finish");
    CHECK_EQ(finished.status, 200);
    CHECK_EQ(finished.str("session.status"), std::string("completed"));
    // A finished session is closed for good: finishing, answering and starting the contest again
    // all conflict with its state.
    CHECK_EQ(api.post(base + "/finish").status, 409);
    CHECK_EQ(api.post(base + "/answer", answerBody(someQuestion, firstOption[someQuestion])).status, 409);
    CHECK_EQ(api.post("/contests/6/start").status, 409);

    const Reply results = api.get("/results");
    CHECK_EQ(results.at("data").as_array().size(), resultsBefore + 1);
    // A result has the id of its session, and the newest comes first.
    CHECK_EQ(results.integer("data.0.id"), id);
    CHECK_EQ(results.number("data.0.percentage"), 100.0);
    CHECK_EQ(results.str("data.0.grade"), std::string("A+"));
    // Only choice questions are counted as correct answers. The percentage is 100 although the
    // oral questions got no answer here.
    CHECK_EQ(results.integer("data.0.correct_answers_count"), std::int64_t(singles));
    CHECK_EQ(contestById(api.get("/contests"), 6)->at("completed_session_id").as_int64(), id);

    const Reply detail = api.get("/results/" + std::to_string(id));
    CHECK_EQ(detail.integer("session.id"), id);
    CHECK(!detail.at("indicatorScores").as_array().empty());
    CHECK_EQ(detail.number("indicatorScores.0.percentage"), 100.0);
    // Each oral question has an entry in the result, with score and feedback, without an answer
    // having been sent.
    CHECK_EQ(detail.at("oralAnswers").as_array().size(), std::size_t(orals));
    CHECK(isDecimal(detail.at("oralAnswers.0.score")) && isInt(detail.at("oralAnswers.0.max_score")));
    CHECK(isText(detail.at("oralAnswers.0.content_feedback")));
    CHECK_EQ(detail.integer("benchmark.participants"), std::int64_t(10));
    // With all answers right nobody among the ten participants is ahead, so the percentile is 100.
    // The unanswered test below gets 0.
    CHECK_EQ(detail.integer("benchmark.percentile"), std::int64_t(100));
    CHECK(detail.at("objection").is_null());

    // Passing this contest issues one new certificate.
    CHECK_EQ(api.get("/certificates").at("data").as_array().size(), certificatesBefore + 1);
    const Reply feed = api.get("/notifications");
    // The feed is newest first, so the result was announced before the certificate that follows
    // from it.
    CHECK_EQ(feed.str("data.0.type"), std::string("certificate"));
    CHECK_EQ(feed.str("data.1.type"), std::string("result"));
}

// Contest 3 is already approved in the seed, so it can be started without applying.
TEST_CASE("contests", unansweredTestStillGivesAResultWithoutGrade)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const std::int64_t id = api.post("/contests/3/start").integer("session.id");
    const Reply finished = api.post("/sessions/" + std::to_string(id) + "/finish");
    CHECK_EQ(finished.status, 200);
    const Reply detail = api.get("/results/" + std::to_string(id));
    CHECK_EQ(detail.number("session.percentage"), 0.0);
    // A score of 0 gives no grade at all, so clients must cope with null here and not expect a
    // lowest mark.
    CHECK(detail.at("session.grade").is_null());
    CHECK_EQ(detail.integer("session.answers_count"), std::int64_t(0));
    CHECK_EQ(detail.integer("benchmark.percentile"), std::int64_t(0));
}

// Three seeded sessions cover what a detail page can show: 101 with grade, benchmark and oral
// answer, 103 with none of them, 102 with an objection under way.
TEST_CASE("contests", seededResultsShowEveryDetailState)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply graded = api.get("/results/101");
    CHECK_EQ(graded.str("session.grade"), std::string("A"));
    CHECK_EQ(graded.str("session.grade_label"), std::string("A'lo"));
    CHECK(graded.integer("benchmark.participants") > 1);
    CHECK_EQ(graded.at("oralAnswers").as_array().size(), std::size_t(1));

    const Reply ungraded = api.get("/results/103");
    CHECK(ungraded.at("session.grade").is_null());
    CHECK(ungraded.at("benchmark").is_null());
    CHECK(ungraded.at("oralAnswers").as_array().empty());

    const Reply objected = api.get("/results/102");
    CHECK_EQ(objected.str("objection.status"), std::string("ko'rib chiqilmoqda"));
    CHECK_EQ(objected.integer("session.camera_violations"), std::int64_t(2));
}

TEST_CASE("contests", objectionNeedsTenCharactersAndIsFiledOnce)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    bj::object body;
    // Too short in three ways. The middle one has 11 characters but only 5 once trimmed, so
    // counting before trimming would let it through; the last is one short of the limit.
    for (const char *text : {"", "   qisqa   ", "123456789"}) {
        body["message"] = text;
        const Reply r = api.post("/results/101/objection", body);
        CHECK_EQ(r.status, 422);
        CHECK(r.has("errors.message.0"));
    }
    // None of the refused texts may have been stored, or the valid one below would meet a
    // conflict.
    CHECK(api.get("/results/101").at("objection").is_null());

    body["message"] = "  1234567890  "; // ten characters once trimmed
    const Reply filed = api.post("/results/101/objection", body);
    CHECK_EQ(filed.status, 201);
    CHECK_EQ(api.get("/results/101").str("objection.status"), std::string("ko'rib chiqilmoqda"));
    // The same valid text again gives 409: one objection per result, whatever its content.
    CHECK_EQ(api.post("/results/101/objection", body).status, 409);
    CHECK_EQ(api.post("/results/777/objection", body).status, 404);
}

TEST_CASE("contests", analysisIsBuiltFromTheCompetenceScores)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply a = api.post("/results/102/ai-analyze");
    CHECK_EQ(a.status, 200);
    CHECK(a.str("strategy").find("Qoniqarli") != std::string::npos);
    // 102 scored 62.5, 75 and 50 per cent: nothing strong, three to work on, weakest first.
    CHECK(a.at("strengths").as_array().empty());
    CHECK_EQ(a.at("focus_areas").as_array().size(), std::size_t(3));
    // The area with 50 per cent has to come first, ahead of 62.5 and 75.
    CHECK_EQ(a.str("focus_areas.0.indicator"), std::string("Qonunchilik bilimi"));
    CHECK(isText(a.at("focus_areas.0.action")));
    CHECK_EQ(a.at("monthly_plan").as_array().size(), std::size_t(3));
    CHECK(!a.at("resources").as_array().empty());
    CHECK_EQ(api.post("/results/102/ai-analyze").body, a.body); // deterministic

    // The counterpart to 102: with better scores the list of strengths is filled.
    const Reply strong = api.post("/results/101/ai-analyze");
    CHECK(!strong.at("strengths").as_array().empty());
}

// The session page is a log of what arrived, not of the final choices. Both answers to a question
// must appear, in the order they were sent.
TEST_CASE("contests", sessionPageListsAnswersInArrivalOrder)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    CHECK_EQ(api.post("/contests/6/apply").status, 201);
    const std::int64_t id = api.post("/contests/6/start").integer("session.id");
    const std::string base = "/sessions/" + std::to_string(id);
    // Question and option pairs in sending order, to be compared with the log entry by entry.
    std::vector<std::pair<std::int64_t, std::int64_t>> sent;
    const Reply questions = api.get(base);
    for (const auto &q : questions.at("questions").as_array()) {
        const auto &options = q.at("options").as_array();
        // Leaves out oral questions and makes sure that options 0 and 1 exist.
        if (options.size() < 2)
            continue;
        const std::int64_t question = q.at("id").as_int64();
        // A changed choice: both arrive, in order.
        for (const std::size_t i : {std::size_t(1), std::size_t(0)})
            sent.emplace_back(question, options[i].at("id").as_int64());
    }
    for (const auto &[question, option] : sent)
        CHECK_EQ(api.post(base + "/answer", answerBody(question, option)).status, 200);
    CHECK_EQ(api.post(base + "/finish").status, 200);
    // Sent after the finish: refused, but counted. It appears in late_answers as 1 and not in the
    // log, whose size stays that of sent.
    CHECK_EQ(api.post(base + "/answer", answerBody(sent[0].first, sent[0].second)).status, 409);

    // A second client that never signs in, so the page is readable without a token.
    Api reader(server);
    const Reply page = reader.page("/demo/sessions/" + std::to_string(id) + ".json");
    CHECK_EQ(page.status, 200);
    CHECK_EQ(page.str("status"), std::string("completed"));
    CHECK_EQ(page.integer("late_answers"), std::int64_t(1));
    const auto &log = page.at("answers").as_array();
    CHECK_EQ(log.size(), sent.size());
    // Bounded by both sizes, so a log of the wrong length is reported above without reading past
    // either end.
    for (std::size_t i = 0; i < log.size() && i < sent.size(); ++i) {
        CHECK_EQ(log[i].at("question_id").as_int64(), sent[i].first);
        CHECK_EQ(log[i].at("option_id").as_int64(), sent[i].second);
    }
    CHECK_EQ(reader.page("/demo/sessions/424242.json").status, 404);
}
