/*
 * Checks contest records, test sessions and their questions, first through the readers and then
 * through the repository calls that list contests, apply, start, answer and finish. The reading
 * tests mark out where values are converted, where they fall back to a default and where a wrong
 * type fails the whole read. The loopback tests then look at the path and body of each kind of
 * request and at how answers without a usable session, or with an error status, reach the caller.
 * The test slots are declared in the class and defined below it, with each _data function placed
 * before the test it feeds.
 */
#include "ApiFixture.h"

#include "theme/Palette.h"
#include "data/models/ContestRecords.h"

#include <QtTest>

#include <boost/json/parse.hpp>

#include <functional>

namespace {

// Valid only for literals with an object at the top level. A broken literal throws a Boost error,
// which none of the tests expects, so it can't pass for a ReadError.
Json::Object parse(const QByteArray &json)
{
    return boost::json::parse(std::string_view(json.constData(), size_t(json.size()))).as_object();
}

// A null pointer stands for no value, while an empty string would give a present but empty text.
std::optional<QString> optText(const char *s)
{
    return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
}

} // namespace

// A slot has to be declared here to be run; a definition alone would not compile, and a _data
// function without its declared partner supplies rows to nothing.
class ContestsTest : public QObject
{
    Q_OBJECT

private slots:
    void applicationPill_data();
    void applicationPill();
    void contestReads_data();
    void contestReads();
    void questionsAnswerReads();
    void strictKeysFail_data();
    void strictKeysFail();

    void contestsListSkipsAndFails();
    void sessionQuestionsOperation();
    void startAndFinishReadTheSession_data();
    void startAndFinishReadTheSession();
    void startWithoutSessionObjectFails_data();
    void startWithoutSessionObjectFails();
    void requestsWithoutResult_data();
    void requestsWithoutResult();
    void serverRefusalPassesThrough();
};

// Only three exact, lower-case statuses have a pill of their own. Everything else shares the label
// and colour for "not applied", so an unexpected status such as "cancelled" looks the same to the
// user as having no application.
void ContestsTest::applicationPill_data()
{
    QTest::addColumn<QString>("status"); // "<none>" stands for no status
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("color");

    QTest::newRow("approved") << "approved" << "Ariza tasdiqlangan" << Palette::success;
    QTest::newRow("pending") << "pending" << "Ariza kutilmoqda" << Palette::warning;
    QTest::newRow("rejected") << "rejected" << "Ariza rad etilgan" << Palette::danger;
    QTest::newRow("case differs") << "Approved" << "Ariza berilmagan" << Palette::slate400;
    QTest::newRow("unknown text") << "cancelled" << "Ariza berilmagan" << Palette::slate400;
    // Present but empty text is treated like no status at all.
    QTest::newRow("empty") << "" << "Ariza berilmagan" << Palette::slate400;
    QTest::newRow("none") << "<none>" << "Ariza berilmagan" << Palette::slate400;
}

void ContestsTest::applicationPill()
{
    QFETCH(QString, status);
    QFETCH(QString, label);
    QFETCH(QColor, color);
    // The marker is turned back into an empty optional here, since the column holds plain text.
    // That leaves the real empty string free to be tested as a separate case.
    const auto value = status == u"<none>" ? std::nullopt : std::optional<QString>(status);
    QCOMPARE(applicationStatusLabel(value), label);
    QCOMPARE(applicationStatusColor(value), color);
}

void ContestsTest::contestReads_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("applicationStatus"); // "<none>" for none
    // A QVariant column can hold either a number or nothing; an invalid QVariant, the "none"
    // below, stands for a missing count or id.
    QTest::addColumn<QVariant>("questionCount");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QVariant>("completed");

    const QVariant none;
    // Two sources for one status: the nested application object takes precedence over
    // application_status.
    QTest::newRow("application object wins")
        << QByteArray(R"({"id":1,"application":{"status":"approved"},"application_status":"rejected"})")
        << "approved" << none << false << false << none;
    QTest::newRow("null application falls back")
        << QByteArray(R"({"id":1,"application":null,"application_status":"rejected"})")
        << "rejected" << none << false << false << none;
    // Text in place of the object is ignored even though it looks like a status, so the result is
    // "pending" and not "approved".
    QTest::newRow("text application falls back")
        << QByteArray(R"({"id":1,"application":"approved","application_status":"pending"})")
        << "pending" << none << false << false << none;
    // The presence of the object decides, not that of its status. An empty application therefore
    // gives no status, and the "pending" beside it is not used.
    QTest::newRow("application without status")
        << QByteArray(R"({"id":1,"application":{},"application_status":"pending"})")
        << "<none>" << none << false << false << none;
    // Texts are converted: "12" gives 12, "TRUE" is accepted in capitals, and the spaces around "
    // 40 " are ignored.
    QTest::newRow("tolerant texts")
        << QByteArray(R"({"id":1,"question_count":"12","accepts_applications":"TRUE",)"
                      R"("is_running":"true","completed_session_id":" 40 "})")
        << "<none>" << QVariant(qint64(12)) << true << true << QVariant(qint64(40));
    // Numbers work for flags as well, 0 as false and 1 as true. A fraction is cut off, so 12.7
    // gives 12, and 40.0 gives the whole id 40.
    QTest::newRow("tolerant numbers")
        << QByteArray(R"({"id":1,"question_count":12.7,"accepts_applications":0,)"
                      R"("is_running":1,"completed_session_id":40.0})")
        << "<none>" << QVariant(qint64(12)) << false << true << QVariant(qint64(40));
    // Failed conversions give none or false instead of an error. Text must be a whole number:
    // "1.5" gives no count, although the number 12.7 above is cut to 12. "yes" is not a true
    // value, and a list is not searched for one.
    QTest::newRow("unconvertible values default")
        << QByteArray(R"({"id":1,"question_count":"1.5","accepts_applications":[true],)"
                      R"("is_running":"yes","completed_session_id":{}})")
        << "<none>" << none << false << false << none;
}

void ContestsTest::contestReads()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, applicationStatus);
    QFETCH(QVariant, questionCount);
    QFETCH(bool, accepts);
    QFETCH(bool, running);
    QFETCH(QVariant, completed);

    const Contest c = Contest::fromJson(parse(json));
    // Folds a missing status into the same marker that the rows use, so one text comparison covers
    // both cases.
    QCOMPARE(c.application_status.value_or(QStringLiteral("<none>")), applicationStatus);
    QCOMPARE(c.questionCountValue(), questionCount);
    QCOMPARE(c.accepts_applications, accepts);
    QCOMPARE(c.is_running, running);
    QCOMPARE(c.completedSessionIdValue(), completed);
}

void ContestsTest::questionsAnswerReads()
{
    const auto read = [](const char *json) { return SessionQuestions::fromJson(parse(json)); };

    // No session (absent or null) stands for id 0 with the default time.
    for (const char *json : {R"({"questions":[]})", R"({"session":null})"}) {
        // This leniency is for a missing or null session only. A session that is text or a list is
        // rejected, as strictKeysFail_data shows.
        const SessionQuestions sq = read(json);
        QCOMPARE(sq.session.id, 0);
        QCOMPARE(sq.session.seconds_per_question, 60);
    }

    // One answer that mixes the cases: the 7 among the questions and the 3 among the options are
    // skipped, which leaves three questions, and the 45.9 seconds are cut to 45.
    const SessionQuestions sq = read(R"({
        "session": {"id": 9, "contest_id": 2, "status": "in_progress", "seconds_per_question": 45.9,
                    "started_at": "2026-01-01 10:00", "expires_at": null},
        "questions": [
            {"id": 1, "title": "Sarlavha", "type": "single", "kind": "oral", "indicator": "Muloqot",
             "options": [{"id": 10, "text": "Ha"}, 3, {"id": 11, "text": null, "title": "Yo'q"}, {"id": 12}]},
            7,
            {"id": 2, "text": "Matn", "title": "Sarlavha", "type": "oral"},
            {"id": 3, "text": null, "type": 5, "kind": ["oral"], "options": {"id": 1}}
        ]})");
    QCOMPARE(sq.session.id, 9);
    QCOMPARE(sq.session.seconds_per_question, 45);
    QCOMPARE(sq.questions.size(), 3);

    const Question &first = sq.questions[0];
    // The question has no text, so its title is used instead.
    QCOMPARE(first.text, QStringLiteral("Sarlavha"));
    // Both keys are given and disagree; kind "oral" wins over type "single".
    QCOMPARE(first.kind, QuestionKind::oral);
    QCOMPARE(first.indicator, optText("Muloqot"));
    // The three options cover the choice of text in turn: text is used if given, a null text falls
    // back to the title, and with neither the option stays with an empty text. Such an option is
    // not dropped, because its id can still be chosen.
    const QList<QuestionOption> expectedOptions{{10, QStringLiteral("Ha")},
                                                {11, QStringLiteral("Yo'q")},
                                                {12, QString()}};
    QCOMPARE(first.options, expectedOptions);

    // With both present, text takes precedence over title.
    QCOMPARE(sq.questions[1].text, QStringLiteral("Matn"));
    // There is no kind here, so type decides.
    QCOMPARE(sq.questions[1].kind, QuestionKind::oral);

    // Type and kind are not strict: the number 5 and the list are passed over and the question
    // becomes single. An options value that is an object gives no options, and a null text without
    // a title gives an empty text.
    const Question &third = sq.questions[2];
    QCOMPARE(third.text, QString());
    QCOMPARE(third.kind, QuestionKind::single);
    QVERIFY(third.options.isEmpty());
    QCOMPARE(third.indicator, std::nullopt);

    // What QML binds to.
    QCOMPARE(sq.questionsValue().size(), 3);
    // The options reach QML as a list of variants, so each entry has to convert back to a
    // QuestionOption. Index 1 is the option whose text came from its title.
    QCOMPARE(first.optionsValue().at(1).value<QuestionOption>().text, QStringLiteral("Yo'q"));
}

// The counterpart to the tolerant rows in contestReads_data. Ids, texts and times must have the
// right JSON type, and so must the seconds of a session; an id must also be present.
void ContestsTest::strictKeysFail_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("contest without id") << "contest" << QByteArray(R"({"title":"T"})");
    QTest::newRow("contest null id") << "contest" << QByteArray(R"({"id":null})");
    QTest::newRow("contest id as text") << "contest" << QByteArray(R"({"id":"5"})");
    QTest::newRow("contest title number") << "contest" << QByteArray(R"({"id":1,"title":5})");
    QTest::newRow("contest end_at number") << "contest" << QByteArray(R"({"id":1,"end_at":5})");
    QTest::newRow("application status number")
        << "contest" << QByteArray(R"({"id":1,"application":{"status":1}})");
    QTest::newRow("top-level status number")
        << "contest" << QByteArray(R"({"id":1,"application_status":true})");
    // The number 45.9 is accepted and cut, but the text "45" is not converted, unlike
    // question_count in a contest.
    QTest::newRow("session seconds as text")
        << "session" << QByteArray(R"({"id":1,"seconds_per_question":"45"})");
    QTest::newRow("session contest_id text") << "session" << QByteArray(R"({"id":1,"contest_id":"2"})");
    QTest::newRow("session status number") << "session" << QByteArray(R"({"id":1,"status":2})");
    QTest::newRow("session expires_at flag") << "session" << QByteArray(R"({"id":1,"expires_at":false})");
    QTest::newRow("questions session text") << "questions" << QByteArray(R"({"session":"9"})");
    // An empty list is not taken as "no session"; only null or a missing key is.
    QTest::newRow("questions session array") << "questions" << QByteArray(R"({"session":[]})");
    QTest::newRow("question without id") << "questions" << QByteArray(R"({"questions":[{"text":"Q"}]})");
    // The title replaces a text that is missing or null. A text of the wrong type is an error even
    // with a usable title beside it.
    QTest::newRow("question text number, title ignored")
        << "questions" << QByteArray(R"({"questions":[{"id":1,"text":3,"title":"Q"}]})");
    QTest::newRow("question indicator list")
        << "questions" << QByteArray(R"({"questions":[{"id":1,"indicator":["a"]}]})");
    // The error travels up through option and question, so one option without an id makes the
    // complete set of questions unreadable.
    QTest::newRow("option without id fails the answer")
        << "questions" << QByteArray(R"({"questions":[{"id":1,"options":[{"text":"a"}]}]})");
    QTest::newRow("option title number")
        << "questions" << QByteArray(R"({"questions":[{"id":1,"options":[{"id":2,"title":1}]}]})");
}

void ContestsTest::strictKeysFail()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, json);
    // Parsed outside the checked expression, so only the reader can supply the expected exception.
    const Json::Object o = parse(json);
    // Lets one table drive three readers, chosen by the name in the first column. The lambdas
    // refer to the local object and are used only within this function, while it still exists.
    const std::map<QString, std::function<void()>> readers{
        {QStringLiteral("contest"), [&] { Contest::fromJson(o); }},
        {QStringLiteral("session"), [&] { TestSession::fromJson(o); }},
        {QStringLiteral("questions"), [&] { SessionQuestions::fromJson(o); }},
    };
    // An unknown reader name makes at() throw std::out_of_range, which is not a ReadError, so a
    // mistyped row fails instead of passing unnoticed.
    QVERIFY_THROWS_EXCEPTION(ReadError, readers.at(reader)());
}

void ContestsTest::contestsListSkipsAndFails()
{
    ApiFixture f;
    // Five entries, of which the number, the null and the text are skipped, leaving the contests 4
    // and 5 in that order.
    f.server.on("GET", "/api/v1/contests", TestServer::json(R"({"contests":[
        {"id": 4, "title": "Birinchi", "description": "Tavsif", "status": "active",
         "status_label": "Faol", "start_at": "01.03.2026", "end_at": "10.03.2026",
         "application": {"status": "pending"}, "question_count": 20,
         "accepts_applications": true, "is_running": false},
        3, null, "x",
        {"id": 5}
    ]})"));
    const QList<Contest> list = TestAwait::await(f.repository.contests());
    QCOMPARE(f.server.last().method, QByteArray("GET"));
    QCOMPARE(list.size(), 2);

    // Lists the fields that must come through. The end_at value is in the answer but is not set
    // here, and the two records must still be equal, even though strictKeysFail_data shows its
    // type being checked.
    Contest first;
    first.id = 4;
    first.title = QStringLiteral("Birinchi");
    first.description = QStringLiteral("Tavsif");
    first.status = QStringLiteral("active");
    first.status_label = QStringLiteral("Faol");
    first.start_at = QStringLiteral("01.03.2026");
    first.application_status = QStringLiteral("pending");
    first.question_count = 20;
    first.accepts_applications = true;
    QVERIFY(list[0] == first);
    // The label comes from the nested application status, so this joins the reader to the label
    // table tested above.
    QCOMPARE(list[0].applicationLabel(), QStringLiteral("Ariza kutilmoqda"));

    // A contest with nothing but an id is valid and equals a default record carrying that id.
    Contest bare;
    bare.id = 5;
    QVERIFY(list[1] == bare);

    // Registers the same route again on the running server; the checks from here on rely on the
    // newest reply being the one served.
    f.server.on("GET", "/api/v1/contests", TestServer::json(R"({"contests":{"id":1}})"));
    QVERIFY(TestAwait::await(f.repository.contests()).isEmpty());
    // A bare list is not recognised as contests and gives an empty result without an error.
    f.server.on("GET", "/api/v1/contests", TestServer::json(R"([{"id":1}])"));
    QVERIFY(TestAwait::await(f.repository.contests()).isEmpty());

    // One unreadable contest fails the whole list.
    f.server.on("GET", "/api/v1/contests", TestServer::json(R"({"contests":[{"id":1},{"title":"T"}]})"));
    TestAwait::failure<ReadError>(f.repository.contests());
}

void ContestsTest::sessionQuestionsOperation()
{
    ApiFixture f;
    f.server.on("GET", "/api/v1/sessions/31", TestServer::json(R"({
        "session": {"id": 31, "seconds_per_question": 45},
        "questions": [{"id": 1, "text": "Savol", "options": [{"id": 2, "text": "Javob"}]}]})"));
    // The same id has to appear in the path and is used for the reply above, so a wrongly built
    // address would find no registered route.
    const SessionQuestions sq = TestAwait::await(f.repository.sessionQuestions(31));
    QCOMPARE(f.server.last().method, QByteArray("GET"));
    QCOMPARE(f.server.last().path, QByteArray("/api/v1/sessions/31"));
    QCOMPARE(sq.session.seconds_per_question, 45);
    QCOMPARE(sq.questions.size(), 1);
    QCOMPARE(sq.questions[0].options.size(), 1);

    // A non-object session fails the read, not the request.
    f.server.on("GET", "/api/v1/sessions/32", TestServer::json(R"({"session":32})"));
    TestAwait::failure<ReadError>(f.repository.sessionQuestions(32));
}

// Start and finish return the same session record from the same answer shape, so a flag is enough
// to choose between them.
void ContestsTest::startAndFinishReadTheSession_data()
{
    QTest::addColumn<bool>("finish");
    QTest::newRow("start") << false;
    QTest::newRow("finish") << true;
}

void ContestsTest::startAndFinishReadTheSession()
{
    QFETCH(bool, finish);
    ApiFixture f;
    // Start takes the contest's id, 5, and finish the session's id, 31. Distinct numbers keep the
    // two from being mixed up unnoticed.
    const QByteArray path = finish ? "/api/v1/sessions/31/finish" : "/api/v1/contests/5/start";
    f.server.on("POST", path, TestServer::json(201, R"({"message":"ok","session":{
        "id": 31, "contest_id": 5, "status": "completed", "seconds_per_question": 30,
        "started_at": "2026-03-01T10:00:00Z", "expires_at": "2026-03-01T10:30:00Z"}})"));

    const TestSession s = TestAwait::await(finish ? f.repository.finishSession(31)
                                                  : f.repository.startContest(5));
    QCOMPARE(f.server.last().method, QByteArray("POST"));
    QCOMPARE(f.server.last().path, path);
    // Everything the server needs is in the path, so the body stays empty.
    QVERIFY(f.server.last().body.isEmpty());
    QCOMPARE(s.id, 31);
    QCOMPARE(s.seconds_per_question, 30);
}

void ContestsTest::startWithoutSessionObjectFails_data()
{
    QTest::addColumn<QByteArray>("answer");
    // A top-level id is not taken as the session's own; the record is looked for only under
    // "session".
    QTest::newRow("no session") << QByteArray(R"({"id":5})");
    // Loading questions accepts a null session and gives id 0. Starting or finishing has no other
    // result to offer, so here the same value fails.
    QTest::newRow("null session") << QByteArray(R"({"session":null})");
    QTest::newRow("session as number") << QByteArray(R"({"session":31})");
    QTest::newRow("bare array") << QByteArray(R"([{"id":31}])");
    QTest::newRow("session without id") << QByteArray(R"({"session":{}})");
}

void ContestsTest::startWithoutSessionObjectFails()
{
    QFETCH(QByteArray, answer);
    ApiFixture f;
    // Both routes get the same unusable answer, so each row tests start and finish together.
    f.server.on("POST", "/api/v1/contests/5/start", TestServer::json(answer));
    f.server.on("POST", "/api/v1/sessions/5/finish", TestServer::json(answer));
    TestAwait::failure<ReadError>(f.repository.startContest(5));
    TestAwait::failure<ReadError>(f.repository.finishSession(5));
}

void ContestsTest::requestsWithoutResult_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("path");
    // An empty list means that the request must have no body at all, not a body with an empty
    // object.
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("apply") << "apply" << QByteArray("/api/v1/contests/7/apply") << QStringList();
    QTest::newRow("answer") << "answer" << QByteArray("/api/v1/sessions/31/answer")
                            << QStringList{QStringLiteral("question_id"), QStringLiteral("option_id")};
}

void ContestsTest::requestsWithoutResult()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, path);
    QFETCH(QStringList, keys);
    ApiFixture f;
    // Repeated for each reply below, so the ids are fixed here: session 31, question 4 and option
    // 12 for an answer, contest 7 for an application.
    const auto run = [&] {
        if (operation == u"apply")
            TestAwait::await(f.repository.applyContest(7));
        else
            TestAwait::await(f.repository.answerQuestion(31, 4, 12));
    };

    // The answer is not read: neither an odd body nor an empty 204 matters.
    for (const auto &reply : {TestServer::json(R"({"session":"x","data":5})"),
                              TestServer::Reply{204, {}, {}, {}, {}},
                              TestServer::Reply{200, "ok", "text/plain", {}, {}}}) {
        f.server.on("POST", path, reply);
        run();
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        QCOMPARE(f.server.last().path, path);
    }

    // The body looked at is that of the last of the three requests; the earlier ones are checked
    // for method and path only.
    if (keys.isEmpty()) {
        QVERIFY(f.server.last().body.isEmpty());
        return;
    }
    QCOMPARE(f.lastKeys(), keys);
    const auto body = f.lastJson().as_object();
    // The ids must travel as JSON numbers, not as text. The kind is checked first because
    // get_int64 does not check it, and a failed QVERIFY leaves the function before those calls.
    QVERIFY(body.at("question_id").is_int64());
    QVERIFY(body.at("option_id").is_int64());
    QCOMPARE(body.at("question_id").get_int64(), 4);
    QCOMPARE(body.at("option_id").get_int64(), 12);
}

// An error status must win over reading the body. Applying ignores the content of a successful
// answer, and starting would report a missing session, yet both have to give an ApiException here.
void ContestsTest::serverRefusalPassesThrough()
{
    ApiFixture f;
    f.server.on("POST", "/api/v1/contests/7/apply",
                TestServer::json(422, R"({"message":"Ariza qabul qilinmaydi"})"));
    f.server.on("POST", "/api/v1/contests/7/start",
                TestServer::json(403, R"({"message":"Test hali boshlanmagan"})"));
    const auto refused = TestAwait::failure<ApiException>(f.repository.applyContest(7));
    QCOMPARE(refused.statusCode(), 422);
    // The answer carries only a general message and no errors for single fields, so firstError
    // falls back to that message.
    QCOMPARE(refused.firstError(), QStringLiteral("Ariza qabul qilinmaydi"));
    const auto forbidden = TestAwait::failure<ApiException>(f.repository.startContest(7));
    // Status 403 becomes the kind forbidden, separate from the validation kind that callers may
    // show next to a form.
    QCOMPARE(forbidden.kind(), ApiErrorKind::forbidden);
}

// The moc output below defines the meta-object through which Qt Test finds the slots, so it has to
// follow the class.
QTEST_MAIN(ContestsTest)
#include "tst_contests.moc"
