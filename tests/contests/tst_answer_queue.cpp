// The answers of a test through the real repository and client to a
// loopback server: sent one at a time in the order chosen, a failed one
// retried without limit with the question's latest choice, a refusal
// recorded, the finish only once the outbox is empty, a finish the server
// already holds taken as one, and nothing loading a running test again.
#include "ApiFixture.h"

#include "app/RepositoryScope.h"
#include "features/contests/TestAnswerQueue.h"
#include "features/contests/TestRunnerState.h"
#include "features/contests/TestSessionPageState.h"

#include <QNetworkReply>
#include <QTcpServer>

#include <QSignalSpy>
#include <QTest>

#include <boost/json/parse.hpp>

using namespace std::chrono_literals;

namespace {

// Session 31 is the id the tests here give their queue or runner, except the one that needs an id
// past 32 bits. The id is part of the path, so a test with another session needs paths of its own.
const QByteArray answerPath = "/api/v1/sessions/31/answer";
const QByteArray finishPath = "/api/v1/sessions/31/finish";
const QByteArray finished = R"({"session":{"id":31,"status":"completed"}})";

// A delay holds the reply back, which gives a test time to look at the queue while a request is
// still under way.
TestServer::Reply ok(std::chrono::milliseconds delay = 0ms)
{
    return TestServer::Reply(200, "{}", "application/json", {}, delay);
}

// A 500 counts as passing trouble for an answer, so the queue keeps it and tries again; for a
// finish it shows as a failure that the user can retry.
TestServer::Reply failing()
{
    return TestServer::json(500, R"({"message":"Server xatosi."})");
}

// question_id and option_id of an answer request.
std::pair<qint64, qint64> sent(const TestServer::Request &request)
{
    // The view borrows the body's bytes with their exact size, so no terminating zero is relied
    // on. A missing key or a value that is not an integer throws instead of passing as 0.
    const auto body = boost::json::parse(
        std::string_view(request.body.constData(), size_t(request.body.size())));
    return {body.at("question_id").as_int64(), body.at("option_id").as_int64()};
}

// Lists the pairs in the order the server holds its requests, retries included. Filtering by path
// keeps the finish requests away from sent(), which expects both ids in the body.
QList<std::pair<qint64, qint64>> answers(const TestServer &server,
                                         const QByteArray &path = answerPath)
{
    QList<std::pair<qint64, qint64>> list;
    for (const auto &request : server.requests()) {
        if (request.path == path)
            list.append(sent(request));
    }
    return list;
}

// Takes requests of every path, so a test can see where the finish came among the answers.
QList<QByteArray> paths(const TestServer &server)
{
    QList<QByteArray> list;
    for (const auto &request : server.requests())
        list.append(request.path);
    return list;
}

// The kind stays at the default of Question and the option texts stay empty, since the tests
// compare ids alone.
Question single(qint64 id, QList<qint64> options)
{
    Question q;
    q.id = id;
    for (const qint64 o : options)
        q.options.append(QuestionOption{o, QString()});
    return q;
}

// Has no options: an oral question is passed without an answer, so a test made of one goes
// straight to its finish.
Question oral(qint64 id)
{
    Question q;
    q.id = id;
    q.kind = QuestionKind::oral;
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
        // The first request must have reached the server before the reply is swapped for a quick
        // one; swapped earlier, the first answer might not be slow at all.
        QTRY_COMPARE(f.server.count(), 1);
        f.server.on("POST", answerPath, ok());
        queue.send(2, 20);
        queue.send(1, 11);
        // Nothing overtakes the first while it waits.
        QTest::qWait(150);
        // 150 ms have passed of the 400 ms the first reply takes, so a queue that sent in parallel
        // would show three requests here.
        QCOMPARE(f.server.count(), 1);
        QVERIFY(!queue.idle());
        QTRY_VERIFY(queue.idle());
        // Question 1 appears twice: a changed choice is queued behind question 2 and does not
        // replace the entry already sent.
        QCOMPARE(answers(f.server), (Sent{{1, 10}, {2, 20}, {1, 11}}));
    }

    void retriesCarryTheLatestChoiceAndKeepTheOrder()
    {
        ApiFixture f;
        f.server.on("POST", answerPath, failing());
        TestAnswerQueue queue(&f.repository, 31);
        // The first value is the opening pause and the second the cap on later ones. Both are
        // short so that the retries fit into the test's waiting time.
        queue.setRetry({50ms, 100ms});
        queue.send(1, 10);
        QTRY_COMPARE(f.server.count(), 1);
        QTRY_VERIFY(queue.troubled());
        // Chosen again, and another question, while the first waits.
        queue.send(2, 20);
        queue.send(1, 11);
        // The failed answer still counts as waiting, so it makes three entries with the two added
        // now.
        QCOMPARE(queue.waiting(), 3);
        f.server.on("POST", answerPath, ok());
        QTRY_VERIFY(queue.idle());
        QVERIFY(!queue.troubled());
        const Sent all = answers(f.server);
        // Whatever failed, the latest choice of each question arrives last,
        // in the order chosen.
        QCOMPARE(all.mid(all.size() - 3), (Sent{{1, 11}, {2, 20}, {1, 11}}));
        QVERIFY(queue.refusals().isEmpty());
    }

    // 408 and 429 are retried like the 5xx replies although they are 4xx. Compare the refusal
    // table below, where 404, 409 and 422 end an answer for good.
    void transientFailuresAreRetriedWithoutLimit_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("503") << 503;
        QTest::newRow("408") << 408;
        QTest::newRow("429") << 429;
    }

    void transientFailuresAreRetriedWithoutLimit()
    {
        QFETCH(int, status);
        ApiFixture f;
        f.server.on("POST", answerPath, TestServer::json(status, R"({"message":"Keyinroq."})"));
        TestAnswerQueue queue(&f.repository, 31);
        // Without the cap, the tenth pause alone would take 20 s.
        queue.setRetry({20ms, 60ms});
        queue.send(1, 10);
        // Twelve requests are one attempt and eleven retries. With pauses of at most 60 ms these
        // add up to about 660 ms, well within the 5 s allowed.
        QTRY_VERIFY_WITH_TIMEOUT(f.server.count() >= 12, 5000);
        QCOMPARE(queue.waiting(), 1);
        f.server.on("POST", answerPath, ok());
        QTRY_VERIFY(queue.idle());
        QVERIFY(queue.refusals().isEmpty());
        // No new choice was made, so every attempt must carry the same pair.
        for (const auto &answer : answers(f.server))
            QCOMPARE(answer, (std::pair<qint64, qint64>{1, 10}));
    }

    void aServerGoneAwayIsWaitedFor()
    {
        // Nothing listens on the port: every attempt fails at once.
        QTcpServer closed;
        // Listening for a moment makes the system pick a free port; once closed, it refuses
        // connections.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QNetworkAccessManager network;
        MemoryCredentialStore *credentials = new MemoryCredentialStore;
        QTemporaryDir dir;
        // The token store takes ownership of the credentials here, so the raw pointer must not be
        // deleted by the test.
        TokenStore tokens{std::unique_ptr<CredentialStore>(credentials),
                          std::make_unique<QSettings>(dir.filePath(u"s.ini"_qs), QSettings::IniFormat)};
        ApiClient client(&network, QUrl(u"http://127.0.0.1:%1"_qs.arg(port)),
                         [&tokens] { return tokens.token(); });
        ApiRepository repository{client, tokens};
        // Held by pointer so that the queue can be destroyed before the network, the client and
        // the repository it works through.
        auto queue = std::make_unique<TestAnswerQueue>(&repository, 31);
        queue->setRetry({20ms, 50ms});
        // Set up before the first send, or an early change of the signal could be missed.
        QSignalSpy trouble(queue.get(), &TestAnswerQueue::troubledChanged);
        queue->send(1, 10);
        QVERIFY(trouble.wait(3000));
        QVERIFY(queue->troubled());
        // Time for several more attempts, the pauses being capped at 50 ms. A connection failure
        // carries no verdict of the server, so the answer stays and no refusal is recorded.
        QTest::qWait(400);
        QCOMPARE(queue->waiting(), 1);
        QVERIFY(queue->refusals().isEmpty());

        // The queue's last attempt ends on its own once the queue is gone;
        // the network must outlive it, or the attempt is never resumed.
        queue.reset();
        // Replies are children of their network manager, so an empty list means the last attempt
        // has been cleaned up.
        QTRY_VERIFY(network.findChildren<QNetworkReply *>().isEmpty());
        QTest::qWait(100); // a pause under way (at most 50 ms) runs out
    }

    // The expected message shows the choice made: the 422 row has both a general message and an
    // error for a field, and the field's error wins. Of these rows, the 409 alone marks the
    // session as finished.
    void refusalsAreRecordedAndTheQueueMovesOn_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sessionFinished");
        QTest::newRow("409 finished")
            << 409 << QByteArray("{\"message\":\"Test yakunlangan, javobni o'zgartirib bo'lmaydi.\"}")
            << u"Test yakunlangan, javobni o'zgartirib bo'lmaydi."_qs << true;
        QTest::newRow("422 validation")
            << 422
            << QByteArray("{\"message\":\"Xato\",\"errors\":{\"option_id\":[\"Bunday javob varianti yo'q.\"]}}")
            << u"Bunday javob varianti yo'q."_qs << false;
        QTest::newRow("404") << 404 << QByteArray(R"({"message":"Test sessiyasi topilmadi."})")
                             << u"Test sessiyasi topilmadi."_qs << false;
    }

    void refusalsAreRecordedAndTheQueueMovesOn()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, sessionFinished);
        ApiFixture f;
        f.server.on("POST", answerPath, TestServer::json(status, body));
        TestAnswerQueue queue(&f.repository, 31);
        QSignalSpy refused(&queue, &TestAnswerQueue::refused);
        queue.send(1, 10);
        queue.send(2, 20);
        // Idle after two refusals: a refused answer leaves the queue, and the next one is sent
        // even when the session was reported finished.
        QTRY_VERIFY(queue.idle());
        // Each sent once: a refusal is final.
        QCOMPARE(answers(f.server), (Sent{{1, 10}, {2, 20}}));
        QCOMPARE(queue.refusals().size(), 2);
        const TestAnswerQueue::Refusal first = queue.refusals().first();
        QCOMPARE(first.question, qint64(1));
        QCOMPARE(first.option, qint64(10));
        QCOMPARE(first.status, std::optional<int>(status));
        QCOMPARE(first.message, message);
        QCOMPARE(first.sessionFinished, sessionFinished);
        // The signal comes once for each refusal and carries the message as its first argument.
        QCOMPARE(refused.size(), 2);
        QCOMPARE(refused.first().at(0).toString(), message);
    }

    // The runner moves to the finish by itself here: next() is never called and question 2 is
    // still open. The 409 to the answer says the session is over, and the 409 to the finish is
    // then taken as success.
    void anAnswerRefusedAsFinishedLeadsToTheResult()
    {
        ApiFixture f;
        f.server.on("POST", answerPath,
                    TestServer::json(409, "{\"message\":\"Test yakunlangan, javobni o'zgartirib bo'lmaydi.\"}"));
        f.server.on("POST", finishPath, TestServer::json(409, R"({"message":"Test allaqachon yakunlangan."})"));
        TestRunnerState runner(&f.repository, 31, 60, {single(1, {5}), single(2, {8})});
        QSignalSpy shown(&runner, &TestRunnerState::answerRefused);
        QSignalSpy done(&runner, &TestRunnerState::finished);
        runner.begin();
        runner.choose(5);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(shown.size(), 1);
        // One answer and one finish, in this order: neither 409 is retried.
        QCOMPARE(paths(f.server), (QList<QByteArray>{answerPath, finishPath}));
    }

    void finishIsSentOnlyWhenTheOutboxIsEmpty()
    {
        // A session id past 32 bits, to the server unchanged.
        const qint64 big = (qint64(1) << 33) + 7;
        const QByteArray bigAnswer = "/api/v1/sessions/8589934599/answer";
        const QByteArray bigFinish = "/api/v1/sessions/8589934599/finish";
        ApiFixture f;
        f.server.on("POST", bigAnswer, TestServer::json(503, R"({"message":"Band."})"));
        f.server.on("POST", bigFinish, TestServer::json(R"({"session":{"id":8589934599}})"));
        TestRunnerState runner(&f.repository, big, 60, {single(1, {5}), single(2, {8, 9})});
        // Set before the first choice, so that the very first failure is followed by a short
        // pause.
        runner.answers()->setRetry({30ms, 60ms});
        QSignalSpy done(&runner, &TestRunnerState::finished);
        runner.begin();
        runner.choose(5);
        runner.next();
        runner.choose(9);
        runner.next(); // Yakunlash, with both answers still waiting
        QVERIFY(runner.finishing());
        QVERIFY(runner.awaitingAnswers());
        QCOMPARE(runner.finishingText(), u"Javoblar yuborilmoqda…"_qs);
        QTRY_VERIFY(runner.deliveryTrouble());
        // Several retry rounds go by, so a finish sent too early would have arrived before the
        // check of the paths.
        QTest::qWait(300);
        QCOMPARE(runner.waitingAnswers(), 2);
        QCOMPARE(runner.waitingText(),
                 u"Server bilan aloqa yo'q, qayta urinilmoqda.\nYuborilishi kutilayotgan javoblar: 2"_qs);
        QVERIFY(runner.exitText().contains(u"2 ta javob hali serverga yetib bormagan"_qs));
        QVERIFY(!paths(f.server).contains(bigFinish));

        // Each answer now takes 100 ms, which leaves the finish a real outbox to wait for.
        f.server.on("POST", bigAnswer, ok(100ms));
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toLongLong(), big);
        QVERIFY(!runner.awaitingAnswers());
        const QList<QByteArray> sent = paths(f.server);
        QCOMPARE(sent.last(), bigFinish);
        QCOMPARE(sent.count(bigFinish), 1);
        // The failed attempts at question 1 come before these two; the tail shows what was finally
        // delivered.
        QCOMPARE(answers(f.server, bigAnswer).mid(answers(f.server, bigAnswer).size() - 2),
                 (Sent{{1, 5}, {2, 9}}));
    }

    void aFinishTheServerAlreadyHoldsIsAFinish()
    {
        ApiFixture f;
        // The first finish was stored, its reply lost: the server now says 409.
        f.server.on("POST", finishPath, failing());
        TestRunnerState runner(&f.repository, 31, 60, {oral(1)});
        QSignalSpy done(&runner, &TestRunnerState::finished);
        runner.begin();
        runner.next();
        QTRY_VERIFY(runner.finishFailed());
        f.server.on("POST", finishPath, TestServer::json(409, R"({"message":"Test allaqachon yakunlangan."})"));
        // The same 409 that is a refusal for an answer counts as a finish here, and it clears the
        // earlier failure.
        runner.finish();
        QTRY_COMPARE(done.size(), 1);
        QVERIFY(!runner.finishFailed());
    }

    void nothingLoadsARunningTestAgain()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/sessions/31",
                    TestServer::json(R"({"session":{"id":31,"seconds_per_question":45},)"
                                     R"("questions":[{"id":1,"text":"S","type":"single","options":[{"id":5,"text":"A"}]},)"
                                     R"({"id":2,"text":"T","type":"single","options":[{"id":8,"text":"B"}]}]})"));
        // The slow replies keep the answers under way while the page is reloaded and the runner
        // asked to finish.
        f.server.on("POST", answerPath, ok(300ms));
        RepositoryHandle handle(&f.repository);
        TestSessionPageState page;
        page.setSessionId(31);
        page.setRepository(&handle);
        QTRY_VERIFY(page.runner());
        TestRunnerState *runner = page.runner();
        runner->begin();
        runner->choose(5);
        runner->next();
        // F5, Ctrl+R and the error view's retry all call reload; a new
        // session id is what a route change would bring.
        page.reload();
        page.setSessionId(32);
        page.setSecondsPerQuestion(5);
        // Compared by pointer: a new runner would start at the first question and lose its outbox,
        // even if it looked the same.
        QCOMPARE(page.runner(), runner);
        QCOMPARE(runner->position(), 1);
        runner->choose(8);
        runner->next(); // finishing, behind the answers
        page.reload();
        QCOMPARE(page.runner(), runner);
        QVERIFY(runner->finishing());
        QSignalSpy done(runner, &TestRunnerState::finished);
        // Can be set this late because the finish is held behind two answers of 300 ms each, sent
        // one after the other.
        f.server.on("POST", finishPath, TestServer::json(finished));
        QTRY_COMPARE(done.size(), 1);
        // The questions were asked for once, so neither the reloads nor the new session id led to
        // a request.
        QCOMPARE(paths(f.server).count("/api/v1/sessions/31"), 1);
        QCOMPARE(answers(f.server), (Sent{{1, 5}, {2, 8}}));
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(AnswerQueueTest)
#include "tst_answer_queue.moc"
