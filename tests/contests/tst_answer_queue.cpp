// The answers of a test through the real repository and client to a
// loopback server: sent one at a time in the order chosen, a failed one
// retried with the question's latest choice, and the finish only after the
// last answer has been stored.
#include "ApiFixture.h"

#include "features/contests/TestAnswerQueue.h"
#include "features/contests/TestRunnerState.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <boost/json/parse.hpp>

using namespace std::chrono_literals;

namespace {

const QByteArray answerPath = "/api/v1/sessions/31/answer";
const QByteArray finishPath = "/api/v1/sessions/31/finish";
const QByteArray finished = R"({"session":{"id":31,"status":"completed"}})";

TestServer::Reply ok(std::chrono::milliseconds delay = 0ms)
{
    return TestServer::Reply(200, "{}", "application/json", {}, delay);
}

TestServer::Reply failing()
{
    return TestServer::json(500, R"({"message":"Server xatosi."})");
}

// question_id and option_id of an answer request.
std::pair<qint64, qint64> sent(const TestServer::Request &request)
{
    const auto body = boost::json::parse(
        std::string_view(request.body.constData(), size_t(request.body.size())));
    return {body.at("question_id").as_int64(), body.at("option_id").as_int64()};
}

QList<std::pair<qint64, qint64>> answers(const TestServer &server)
{
    QList<std::pair<qint64, qint64>> list;
    for (const auto &request : server.requests()) {
        if (request.path == answerPath)
            list.append(sent(request));
    }
    return list;
}

QList<QByteArray> paths(const TestServer &server)
{
    QList<QByteArray> list;
    for (const auto &request : server.requests())
        list.append(request.path);
    return list;
}

Question single(qint64 id, QList<qint64> options)
{
    Question q;
    q.id = id;
    for (const qint64 o : options)
        q.options.append(QuestionOption{o, QString()});
    return q;
}

} // namespace

using Sent = QList<std::pair<qint64, qint64>>;

class AnswerQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void orderIsKeptBehindASlowFirstAnswer()
    {
        ApiFixture f;
        f.server.on("POST", answerPath, ok(400ms));
        TestAnswerQueue queue(&f.repository, 31);
        queue.send(1, 10);
        QTRY_COMPARE(f.server.count(), 1);
        f.server.on("POST", answerPath, ok());
        queue.send(2, 20);
        queue.send(1, 11);
        // Nothing overtakes the first while it waits.
        QTest::qWait(150);
        QCOMPARE(f.server.count(), 1);
        QVERIFY(!queue.idle());
        QTRY_VERIFY(queue.idle());
        QCOMPARE(answers(f.server), (Sent{{1, 10}, {2, 20}, {1, 11}}));
    }

    void aFailedAnswerIsRetriedWithTheLatestChoice()
    {
        ApiFixture f;
        f.server.on("POST", answerPath, failing());
        TestAnswerQueue queue(&f.repository, 31);
        queue.setRetry({3, 150ms});
        queue.send(1, 10);
        QTRY_COMPARE(f.server.count(), 1);
        // Chosen again while the first waits for its retry.
        queue.send(1, 11);
        f.server.on("POST", answerPath, ok());
        QTRY_VERIFY(queue.idle());
        QCOMPARE(answers(f.server), (Sent{{1, 10}, {1, 11}, {1, 11}}));
    }

    void retriesAreBoundedThenTheQueueMovesOn()
    {
        ApiFixture f;
        f.server.on("POST", answerPath, failing());
        TestAnswerQueue queue(&f.repository, 31);
        queue.setRetry({2, 20ms});
        queue.send(1, 10);
        queue.send(2, 20);
        QTRY_VERIFY(queue.idle());
        // Each: the first send and two retries.
        QCOMPARE(answers(f.server), (Sent{{1, 10}, {1, 10}, {1, 10}, {2, 20}, {2, 20}, {2, 20}}));
    }

    void finishWaitsUntilTheLastAnswerIsStored()
    {
        ApiFixture f;
        // The last answer fails once; its retry must come before the finish.
        f.server.on("POST", answerPath, failing());
        f.server.on("POST", finishPath, TestServer::json(finished));
        TestRunnerState runner(&f.repository, 31, 60, {single(1, {5}), single(2, {8, 9})});
        runner.answers()->setRetry({3, 200ms});
        QSignalSpy done(&runner, &TestRunnerState::finished);
        runner.begin();
        runner.choose(5);
        QTRY_COMPARE(f.server.count(), 1);
        f.server.on("POST", answerPath, ok(150ms));
        runner.next();
        runner.choose(9);
        runner.next(); // Yakunlash at once
        QVERIFY(runner.finishing());
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(paths(f.server), (QList<QByteArray>{answerPath, answerPath, answerPath, finishPath}));
        QCOMPARE(answers(f.server), (Sent{{1, 5}, {1, 5}, {2, 9}}));
    }

    void finishGoesAheadWhenAnswersCannotBeDelivered()
    {
        ApiFixture f({30s, 30s});
        f.server.on("POST", answerPath, ok(7s));
        f.server.on("POST", finishPath, TestServer::json(finished));
        TestRunnerState runner(&f.repository, 31, 60, {single(1, {5})});
        QSignalSpy done(&runner, &TestRunnerState::finished);
        runner.begin();
        runner.choose(5);
        QElapsedTimer waited;
        waited.start();
        runner.next();
        // Bounded: a few seconds, not as long as the answer takes.
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
        QVERIFY(waited.elapsed() < 6900);
        // The late answer still lands; the client is not torn down under it.
        QSignalSpy drained(runner.answers(), &TestAnswerQueue::drained);
        QVERIFY(drained.wait(10000));
    }
};

QTEST_MAIN(AnswerQueueTest)
#include "tst_answer_queue.moc"
