/*
 * Checks how a contest result and its AI analysis are read from JSON, and the repository calls
 * that list results, fetch one, object to one and request an analysis. The readers are lenient in
 * some places and strict in others: some wrong types are skipped, converted or read as absent,
 * while others raise a ReadError, and the tables fix which is which. The repository tests register
 * an answer on the fixture's server, await the call, then compare request and result.
 */
#include "ApiFixture.h"

#include "data/models/ContestRecords.h"

#include <QtTest>

#include <boost/json/parse.hpp>

#include <functional>

namespace {

Json::Object parse(const QByteArray &json)
{
    return boost::json::parse(std::string_view(json.constData(), size_t(json.size()))).as_object();
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each one from the slot with the
// same name plus _data, if there is one, once per row. Renaming only one of a pair breaks the
// link.
class ResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void resultDetailReads();
    void objectionStatus_data();
    void objectionStatus();
    void benchmarkReads_data();
    void benchmarkReads();
    void aiAnalysisReads();
    void strictKeysFail_data();
    void strictKeysFail();

    void resultsList_data();
    void resultsList();
    void resultOperation();
    void submitObjectionSendsTheMessage();
    void aiAnalyzeOperation();
};

void ResultsTest::resultDetailReads()
{
    // indicatorScores and the snake-case indicator_scores both appear; only the first is read, so
    // the entry named ignored must not show up below.
    const ResultDetail d = ResultDetail::fromJson(parse(R"({
        "session": {"id": 31, "finished_at": "01.03.2026 10:30", "percentage": 87.4, "grade": "A",
                    "grade_label": "A'lo", "answers_count": 10, "camera_violations": 2},
        "indicatorScores": [
            {"indicator": "Muloqot", "score": 9, "max_score": 10, "percentage": 92},
            "skip",
            {"percentage": 40.5}
        ],
        "oralAnswers": [
            {"id": 1, "status": "assessed", "question_text": "O'zingiz haqingizda",
             "indicator": "Nutq", "score": "7.5", "max_score": "10", "content_feedback": "Yaxshi"},
            {"question_text": "Ikkinchi", "score": "yetti", "max_score": 9.8}
        ],
        "indicator_scores": [{"indicator": "ignored"}],
        "benchmark": {"participants": 14, "percentile": 72.9, "average": 64}
    })"));

    QCOMPARE(d.session.id, 31);
    QCOMPARE(d.session.grade, Grade::a);
    QCOMPARE(d.session.answers_count, 10);

    // The text element is skipped, leaving two scores. The first takes 92 from its percentage key,
    // not 90 worked out from 9 of 10; the second has no indicator and gets an empty name.
    const QList<IndicatorScore> scores{{QStringLiteral("Muloqot"), 92.0}, {QString(), 40.5}};
    QCOMPARE(d.indicatorScores, scores);

    QCOMPARE(d.oralAnswers.size(), 2);
    const OralAnswer &oral = d.oralAnswers[0];
    QCOMPARE(oral.question_text, QStringLiteral("O'zingiz haqingizda"));
    QCOMPARE(oral.indicator, QStringLiteral("Nutq"));
    // Oral scores may come as numbers or text: "7.5" becomes 7.5 and "10" becomes 10. A text that
    // is no number, such as "yetti" in the second answer, leaves the score empty without an error.
    QCOMPARE(oral.score, 7.5);
    QCOMPARE(oral.max_score, 10);
    QCOMPARE(oral.content_feedback, QStringLiteral("Yaxshi"));
    const OralAnswer &second = d.oralAnswers[1];
    QVERIFY(!second.indicator && !second.score && !second.content_feedback);
    // Whole-number fields drop the fraction: 9.8 gives 9, and the percentile 72.9 below gives 72,
    // where rounding would give 10 and 73.
    QCOMPARE(second.max_score, 9);

    QCOMPARE(d.benchmark.participants, 14);
    QCOMPARE(d.benchmark.percentile, 72);
    QCOMPARE(d.benchmark.average, 64.0);
    QCOMPARE(d.objectionStatus, std::nullopt);

    // What QML binds to.
    QCOMPARE(d.indicatorScoresValue().size(), 2);
    QCOMPARE(d.oralAnswersValue().at(0).value<OralAnswer>().scoreValue(), QVariant(7.5));
    QVERIFY(!d.objectionStatusValue().isValid());

    // No session at all reads as a result with id 0; nothing else is required.
    const ResultDetail empty = ResultDetail::fromJson(parse("{}"));
    QCOMPARE(empty.session.id, 0);
    QCOMPARE(empty.session.camera_violations, 0);
    QVERIFY(empty.indicatorScores.isEmpty() && empty.oralAnswers.isEmpty());
    QCOMPARE(empty.benchmark, Benchmark());
    // A null session equals a missing one, but an empty object is an error, as strictKeysFail
    // shows.
    QCOMPARE(ResultDetail::fromJson(parse(R"({"session":null})")).session.id, 0);
}

// Only an object with a status yields a value; null, text, a list or an object without status give
// an invalid QVariant and no error. A status that is present must still be text.
void ResultsTest::objectionStatus_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariant>("status");

    QTest::newRow("absent") << QByteArray("{}") << QVariant();
    QTest::newRow("null") << QByteArray(R"({"objection":null})") << QVariant();
    QTest::newRow("text instead of object") << QByteArray(R"({"objection":"pending"})") << QVariant();
    QTest::newRow("array") << QByteArray(R"({"objection":[{"status":"pending"}]})") << QVariant();
    QTest::newRow("object without status") << QByteArray(R"({"objection":{}})") << QVariant();
    QTest::newRow("server's own word")
        << QByteArray(R"({"objection":{"status":"ko'rib chiqilmoqda","message":"..."}})")
        << QVariant(QStringLiteral("ko'rib chiqilmoqda"));
}

void ResultsTest::objectionStatus()
{
    QFETCH(QByteArray, json);
    QFETCH(QVariant, status);
    QCOMPARE(ResultDetail::fromJson(parse(json)).objectionStatusValue(), status);
}

void ResultsTest::benchmarkReads_data()
{
    QTest::addColumn<QByteArray>("json");
    // The column type is qint64, so rows need qint64(0) and not a plain 0: Qt Test insists that
    // the streamed type matches the column.
    QTest::addColumn<qint64>("participants");
    QTest::addColumn<QVariant>("percentile");
    QTest::addColumn<QVariant>("average");

    QTest::newRow("absent") << QByteArray("{}") << qint64(0) << QVariant() << QVariant();
    QTest::newRow("null") << QByteArray(R"({"benchmark":null})") << qint64(0) << QVariant() << QVariant();
    QTest::newRow("one participant only")
        << QByteArray(R"({"benchmark":{"participants":1,"percentile":null}})") << qint64(1) << QVariant()
        << QVariant();
    // Fractions are cut toward zero: 3.9 becomes 3 and -0.5 becomes 0, where rounding down would
    // give -1. average keeps its fraction. The zero percentile is a valid QVariant, distinct from
    // the absent one above.
    QTest::newRow("decimals")
        << QByteArray(R"({"benchmark":{"participants":3.9,"percentile":-0.5,"average":71.25}})")
        << qint64(3) << QVariant(qint64(0)) << QVariant(71.25);
}

void ResultsTest::benchmarkReads()
{
    QFETCH(QByteArray, json);
    QFETCH(qint64, participants);
    QFETCH(QVariant, percentile);
    QFETCH(QVariant, average);
    const Benchmark b = ResultDetail::fromJson(parse(json)).benchmark;
    QCOMPARE(b.participants, participants);
    QCOMPARE(b.percentileValue(), percentile);
    QCOMPARE(b.averageValue(), average);
}

void ResultsTest::aiAnalysisReads()
{
    // strengths turns its items into text, even null and the nested list, and keeps 2.0 apart from
    // 2. focus_areas instead drops what isn't an object, here 5 and "x".
    const AiAnalysis a = AiAnalysis::fromJson(parse(R"({
        "strategy": "Reja",
        "strengths": [3, "Muloqot", true, null, 2.0, ["a", 1]],
        "focus_areas": [{}, 5, "x", {"action": "Kurs o'tish", "indicator": "Muloqot", "extra": 1}],
        "monthly_plan": null,
        "resources": ["Kitob"]
    })"));
    QCOMPARE(a.strategy, QStringLiteral("Reja"));
    QCOMPARE(a.strengths, (QStringList{"3", "Muloqot", "true", "null", "2.0", "[a, 1]"}));
    QCOMPARE(a.focus_areas.size(), 2);
    // The empty object is kept as an area with both parts empty; line() joins indicator and action
    // with a colon and a space, so just the separator remains.
    QCOMPARE(a.focus_areas[0].line(), QStringLiteral(": "));
    QCOMPARE(a.focus_areas[1].line(), QStringLiteral("Muloqot: Kurs o'tish"));
    QVERIFY(a.monthly_plan.isEmpty());
    QCOMPARE(a.resources, QStringList{QStringLiteral("Kitob")});
    QCOMPARE(a.focusAreasValue().at(1).value<FocusArea>().action, QStringLiteral("Kurs o'tish"));

    QCOMPARE(AiAnalysis::fromJson(parse(R"({"strategy":null,"focus_areas":null})")), AiAnalysis());
}

void ResultsTest::strictKeysFail_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("session not an object") << "result" << QByteArray(R"({"session":"31"})");
    QTest::newRow("session without id") << "result" << QByteArray(R"({"session":{}})");
    // Unlike objection, a benchmark of the wrong type is refused rather than read as absent.
    QTest::newRow("benchmark as text") << "result" << QByteArray(R"({"benchmark":"yo'q"})");
    QTest::newRow("benchmark as array") << "result" << QByteArray(R"({"benchmark":[]})");
    // No conversion from text here: "14" fails, though an oral max_score of "10" is accepted.
    // Under indicatorScores, max_score must be a number too.
    QTest::newRow("participants as text")
        << "result" << QByteArray(R"({"benchmark":{"participants":"14"}})");
    QTest::newRow("average as text") << "result" << QByteArray(R"({"benchmark":{"average":"64"}})");
    QTest::newRow("score indicator number")
        << "result" << QByteArray(R"({"indicatorScores":[{"indicator":1}]})");
    QTest::newRow("score percentage text")
        << "result" << QByteArray(R"({"indicatorScores":[{"percentage":"92"}]})");
    QTest::newRow("score max_score text")
        << "result" << QByteArray(R"({"indicatorScores":[{"max_score":"10"}]})");
    QTest::newRow("oral id as text") << "result" << QByteArray(R"({"oralAnswers":[{"id":"1"}]})");
    QTest::newRow("oral status number") << "result" << QByteArray(R"({"oralAnswers":[{"status":1}]})");
    QTest::newRow("oral feedback object")
        << "result" << QByteArray(R"({"oralAnswers":[{"content_feedback":{}}]})");
    QTest::newRow("objection status number")
        << "result" << QByteArray(R"({"objection":{"status":2}})");
    QTest::newRow("strategy number") << "ai" << QByteArray(R"({"strategy":5})");
    QTest::newRow("resources object") << "ai" << QByteArray(R"({"resources":{"a":"b"}})");
    QTest::newRow("strengths text") << "ai" << QByteArray(R"({"strengths":"Muloqot"})");
    QTest::newRow("monthly_plan number") << "ai" << QByteArray(R"({"monthly_plan":1})");
    QTest::newRow("focus_areas object") << "ai" << QByteArray(R"({"focus_areas":{"action":"a"}})");
    QTest::newRow("focus action number") << "ai" << QByteArray(R"({"focus_areas":[{"action":1}]})");
    QTest::newRow("focus indicator flag")
        << "ai" << QByteArray(R"({"focus_areas":[{"indicator":false}]})");
}

void ResultsTest::strictKeysFail()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, json);
    const Json::Object o = parse(json);
    // The reader column picks the type under test: "ai" goes to AiAnalysis, and anything else,
    // here "result", to ResultDetail.
    if (reader == u"ai")
        QVERIFY_THROWS_EXCEPTION(ReadError, AiAnalysis::fromJson(o));
    else
        QVERIFY_THROWS_EXCEPTION(ReadError, ResultDetail::fromJson(o));
}

void ResultsTest::resultsList_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<qint64>>("ids");

    QTest::newRow("bare array") << QByteArray(R"([{"id":1},{"id":2}])") << QList<qint64>{1, 2};
    // Items that aren't objects are skipped and the order of the rest is kept. An id alone is
    // enough for an entry.
    QTest::newRow("under data, others skipped")
        << QByteArray(R"({"data":[{"id":3,"grade":"B"},7,null,{"id":4}],"meta":{}})")
        << QList<qint64>{3, 4};
    // A wrong or missing data key gives an empty list and no error, so the caller can't tell such
    // an answer from having no results.
    QTest::newRow("data not an array") << QByteArray(R"({"data":{"id":1}})") << QList<qint64>{};
    QTest::newRow("no data") << QByteArray(R"({"results":[{"id":1}]})") << QList<qint64>{};
}

void ResultsTest::resultsList()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<qint64>, ids);
    ApiFixture f;
    f.server.on("GET", "/api/v1/results", TestServer::json(answer));
    const QList<SessionSummary> list = TestAwait::await(f.repository.results());
    QCOMPARE(f.server.last().method, QByteArray("GET"));
    QList<qint64> got;
    for (const SessionSummary &s : list)
        got.append(s.id);
    QCOMPARE(got, ids);
}

void ResultsTest::resultOperation()
{
    ApiFixture f;
    f.server.on("GET", "/api/v1/results/31", TestServer::json(R"({
        "session": {"id": 31, "percentage": 55},
        "objection": {"status": "pending"}})"));
    const ResultDetail d = TestAwait::await(f.repository.result(31));
    QCOMPARE(f.server.last().method, QByteArray("GET"));
    QCOMPARE(f.server.last().path, QByteArray("/api/v1/results/31"));
    QCOMPARE(d.session.id, 31);
    QCOMPARE(d.session.percentage, 55.0);
    QCOMPARE(d.objectionStatus, QStringLiteral("pending"));

    // The reading error must travel through the asynchronous call: a text id in the session fails
    // the await with the same ReadError as a direct fromJson().
    f.server.on("GET", "/api/v1/results/32", TestServer::json(R"({"session":{"id":"32"}})"));
    TestAwait::failure<ReadError>(f.repository.result(32));
}

void ResultsTest::submitObjectionSendsTheMessage()
{
    ApiFixture f;
    // The number under objection must not make the call fail: the submission succeeds without a
    // readable objection in the answer.
    f.server.on("POST", "/api/v1/results/31/objection", TestServer::json(R"({"objection":5})"));
    // Quotes, an apostrophe and a long dash exercise both JSON escaping and UTF-8; the text is
    // read back from the received body and must match exactly.
    const QString message = QStringLiteral("Savol \"3\" noto'g'ri baholangan — qayta ko'ring");
    TestAwait::await(f.repository.submitObjection(31, message));
    QCOMPARE(f.server.last().method, QByteArray("POST"));
    QCOMPARE(f.server.last().path, QByteArray("/api/v1/results/31/objection"));
    QCOMPARE(f.lastKeys(), QStringList{QStringLiteral("message")});
    QCOMPARE(Json::toQString(f.lastJson().as_object().at("message").as_string()), message);

    // The new answer replaces the one registered for this route, so the same message is refused
    // the second time, and the server's own text must reach firstError().
    f.server.on("POST", "/api/v1/results/31/objection",
                TestServer::json(409, R"({"message":"E'tiroz allaqachon yuborilgan"})"));
    const auto refused = TestAwait::failure<ApiException>(f.repository.submitObjection(31, message));
    QCOMPARE(refused.firstError(), QStringLiteral("E'tiroz allaqachon yuborilgan"));
}

void ResultsTest::aiAnalyzeOperation()
{
    ApiFixture f;
    f.server.on("POST", "/api/v1/results/31/ai-analyze",
                TestServer::json(R"({"strategy":"Reja","strengths":[3,"Muloqot"]})"));
    const AiAnalysis a = TestAwait::await(f.repository.aiAnalyze(31));
    QCOMPARE(f.server.last().path, QByteArray("/api/v1/results/31/ai-analyze"));
    // The POST carries no body at all, not even an empty object; the id in the path is the whole
    // request.
    QVERIFY(f.server.last().body.isEmpty());
    QCOMPARE(a.strategy, QStringLiteral("Reja"));
    QCOMPARE(a.strengths, (QStringList{QStringLiteral("3"), QStringLiteral("Muloqot")}));

    f.server.on("POST", "/api/v1/results/31/ai-analyze", TestServer::json(R"({"resources":{}})"));
    TestAwait::failure<ReadError>(f.repository.aiAnalyze(31));
}

// The moc include below has to follow the class, because a Q_OBJECT class defined in a source file
// needs its generated code compiled where the full definition is visible.
QTEST_MAIN(ResultsTest)
#include "tst_results.moc"
