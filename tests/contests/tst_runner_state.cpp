// The test runner's state over the fake repository with a clock of the
// test's own: the countdown and its chip, moving on at zero, back, the
// answers, the one finish and its retry; and the page state that makes the
// runner from the questions answer.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Pending.h"
#include "features/contests/TestAnswerQueue.h"
#include "features/contests/TestRunnerState.h"
#include "features/contests/TestSessionPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The option ids are chosen by the caller and can be told apart across questions, so a wrong
// question shows up as a wrong id.
Question single(qint64 id, QList<qint64> options)
{
    Question q;
    q.id = id;
    q.text = u"Savol %1"_qs.arg(id);
    for (const qint64 o : options)
        q.options.append(QuestionOption{o, u"Variant %1"_qs.arg(o)});
    return q;
}

// Without options, so a choice by digit finds nothing to pick.
Question oral(qint64 id)
{
    Question q;
    q.id = id;
    q.text = u"Og'zaki"_qs;
    q.kind = QuestionKind::oral;
    return q;
}

// For an answer this means another try; for a finish it is shown and waits for the user.
ApiException serverDown()
{
    return ApiException(ApiErrorKind::unknown, u"Server xatosi."_qs, 500);
}

} // namespace

class RunnerStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Milliseconds of the test's own clock, read by the runner through the function set in make().
    // It stands still unless a test moves it.
    qint64 m_now = 0;
    std::unique_ptr<TestRunnerState> m_runner;

    // Builds a runner and begins it. The clock and the short retry pauses are set before begin(),
    // so that the first question's deadline is reckoned on m_now and not on real time. The
    // reference returned holds until the next make() or cleanup().
    TestRunnerState &make(QList<Question> questions, int seconds = 45, qint64 session = 31)
    {
        m_runner = std::make_unique<TestRunnerState>(&m_fake, session, seconds, std::move(questions));
        m_runner->setClock([this] { return m_now; });
        m_runner->answers()->setRetry({10ms, 10ms});
        m_runner->begin();
        return *m_runner;
    }

    // The clock moves on and the timer fires.
    void advance(qint64 ms)
    {
        // The clock moves before the tick, which compares it with the deadline. However large the
        // step, the runner sees a single tick, as after a long sleep.
        m_now += ms;
        m_runner->tick();
    }

    QList<Question> three() { return {single(1, {5, 7}), single(2, {8, 9}), single(3, {10, 11})}; }

private slots:
    void init()
    {
        m_fake.reset();
        // Starts away from zero, so a deadline taken as a bare duration would be noticed.
        m_now = 1'000'000;
        m_fake.answer(u"answerQuestion"_qs);
        TestSession done;
        done.id = 31;
        m_fake.answer(u"finishSession"_qs, done);
    }

    // The runner goes before init() resets the fake for the next test, so no answer of an old
    // runner is counted in a new one.
    void cleanup() { m_runner.reset(); }

    // The limit of ten seconds is itself urgent, eleven is not. Minutes are split off: 125 is 2
    // times 60 and 5, so 02:05.
    void clockText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("urgent");
        QTest::newRow("45") << 45 << u"00:45"_qs << false;
        QTest::newRow("11") << 11 << u"00:11"_qs << false;
        QTest::newRow("10 turns red") << 10 << u"00:10"_qs << true;
        QTest::newRow("9") << 9 << u"00:09"_qs << true;
        QTest::newRow("65") << 65 << u"01:05"_qs << false;
        QTest::newRow("125") << 125 << u"02:05"_qs << false;
        QTest::newRow("600") << 600 << u"10:00"_qs << false;
        QTest::newRow("0") << 0 << u"00:00"_qs << true;
    }

    void clockText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QFETCH(bool, urgent);
        QCOMPARE(TestRunnerState::clockText(seconds), text);
        QCOMPARE(TestRunnerState::urgent(seconds), urgent);
    }

    void countsDownToTheDeadlineAndMovesOnAtZero()
    {
        TestRunnerState &r = make(three(), 45);
        QCOMPARE(r.remainingText(), u"00:45"_qs);
        QVERIFY(!r.isUrgent());
        QVERIFY(r.timerActive());
        advance(500);
        // 44.5 s are left, shown as 45.
        QCOMPARE(r.remaining(), 45); // whole seconds, rounded up
        // 35 s have now gone by in all, which leaves exactly 10.
        advance(34'500);
        QCOMPARE(r.remainingText(), u"00:10"_qs);
        QVERIFY(r.isUrgent());
        // One millisecond is left. Rounded up it still shows 1, so the display reaches zero no
        // earlier than the deadline.
        advance(9'999);
        QCOMPARE(r.remaining(), 1);
        QCOMPARE(r.position(), 0);
        advance(1);
        // Passed over unanswered, with the full time again.
        QCOMPARE(r.position(), 1);
        QCOMPARE(r.remainingText(), u"00:45"_qs);
        // A question that runs out of time without a choice sends nothing.
        QCOMPARE(m_fake.count(u"answerQuestion"_qs), 0);
    }

    void aLateTimerGivesNoExtraTime()
    {
        TestRunnerState &r = make(three(), 45);
        // The machine slept through the question's time and more.
        advance(500'000);
        QCOMPARE(r.position(), 1);
        QCOMPARE(r.remaining(), 45);
        // The new deadline is a full 45 s from the late tick: 44 s later one second is left.
        advance(44'000);
        QCOMPARE(r.remaining(), 1);
    }

    void timeOutOnTheLastQuestionFinishes()
    {
        TestRunnerState &r = make(three(), 45);
        QSignalSpy finished(&r, &TestRunnerState::finished);
        advance(45'000);
        advance(45'000);
        QCOMPARE(r.position(), 2);
        QVERIFY(r.isLast());
        advance(45'000);
        // Zero on the last question takes the same way as pressing the main button there: the
        // runner finishes and its timer stops.
        QVERIFY(r.finishing());
        QVERIFY(!r.timerActive());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toLongLong(), 31);
        QCOMPARE(m_fake.lastArguments(u"finishSession"_qs), QVariantList{QVariant::fromValue(qint64(31))});
        // Further ticks change nothing.
        advance(100'000);
        QCOMPARE(m_fake.count(u"finishSession"_qs), 1);
    }

    // Going back gives the earlier question a new deadline. After 30 s on question 2 there were 15
    // s left, but question 1 starts again at 45.
    void backRestoresTheFullTime()
    {
        TestRunnerState &r = make(three(), 45);
        QVERIFY(r.isFirst());
        r.back(); // nothing before the first
        QCOMPARE(r.position(), 0);
        r.choose(5);
        r.next();
        advance(30'000);
        QCOMPARE(r.remaining(), 15);
        r.back();
        QCOMPARE(r.position(), 0);
        QCOMPARE(r.remaining(), 45);
        // The text counts from one, position() from zero.
        QCOMPARE(r.positionText(), u"Savol 1 / 3"_qs);
    }

    void mainButtonLabelAndEnabling()
    {
        TestRunnerState &r = make({single(1, {5, 7}), oral(2), single(3, {10})});
        QCOMPARE(r.mainLabel(), u"Keyingi"_qs);
        QVERIFY(!r.mainEnabled());
        // An invalid QVariant stands for no choice, which keeps it apart from any option id.
        QCOMPARE(r.chosenOption(), QVariant());
        // Counts the options from zero: index 1 of {5, 7} is option 7.
        r.chooseAt(1);
        QVERIFY(r.mainEnabled());
        QCOMPARE(r.chosenOption().toLongLong(), 7);
        r.next();
        // Oral: enabled without a choice; digits choose nothing.
        QVERIFY(r.isOral());
        QVERIFY(r.mainEnabled());
        r.chooseAt(0);
        // The one call is the answer to question 1; the digit on the oral question added none.
        QCOMPARE(m_fake.count(u"answerQuestion"_qs), 1);
        r.next();
        QCOMPARE(r.mainLabel(), u"Yakunlash"_qs);
        QVERIFY(!r.mainEnabled());
        // Progress counts the question on show, so it is full on the last one before anything is
        // finished.
        QCOMPARE(r.progress(), 1.0);
        // An index past the end is ignored, and the question stays without a choice.
        r.chooseAt(5); // no such option
        QVERIFY(!r.mainEnabled());
    }

    // A single question is first and last at once, so the label is the finishing one from the
    // start and next() goes to the finish.
    void oneQuestionTest()
    {
        TestRunnerState &r = make({single(1, {5})});
        QVERIFY(r.isFirst());
        QVERIFY(r.isLast());
        QCOMPARE(r.mainLabel(), u"Yakunlash"_qs);
        QCOMPARE(r.positionText(), u"Savol 1 / 1"_qs);
        QSignalSpy finished(&r, &TestRunnerState::finished);
        r.choose(5);
        r.next();
        QTRY_COMPARE(finished.size(), 1);
    }

    void everyChoiceIsSentAndTheLastOneShows()
    {
        TestRunnerState &r = make(three());
        r.choose(5);
        r.choose(7);
        // Choosing the same option again is sent again; the runner does not drop it as a
        // duplicate.
        r.choose(7);
        QTRY_COMPARE(m_fake.count(u"answerQuestion"_qs), 3);
        const auto calls = m_fake.calls(u"answerQuestion"_qs);
        // The arguments are the session, the question and the option, in this order.
        QCOMPARE(calls.at(0).arguments, (QVariantList{qint64(31), qint64(1), qint64(5)}));
        QCOMPARE(calls.at(1).arguments, (QVariantList{qint64(31), qint64(1), qint64(7)}));
        QCOMPARE(calls.at(2).arguments, (QVariantList{qint64(31), qint64(1), qint64(7)}));
        r.next();
        // The choice is kept for each question: question 2 has none, and going back finds the last
        // one made for question 1.
        QCOMPARE(r.chosenOption(), QVariant());
        r.back();
        QCOMPARE(r.chosenOption().toLongLong(), 7);
    }

    void aFailedAnswerWaitsInTheOutboxAndTheTestGoesOn()
    {
        // Drops the success scripted by init(), so that every attempt fails until an answer is
        // scripted below. The last scripted reply is the one that repeats.
        m_fake.reset();
        m_fake.fail(u"answerQuestion"_qs, serverDown());
        TestRunnerState &r = make(three());
        r.choose(5);
        // Tried again and again, never dropped.
        QTRY_VERIFY(m_fake.count(u"answerQuestion"_qs) >= 5);
        QCOMPARE(r.waitingAnswers(), 1);
        QVERIFY(r.deliveryTrouble());
        // The choice shows and the button is enabled whether or not the server has the answer, so
        // a bad connection never holds the user up.
        QCOMPARE(r.chosenOption().toLongLong(), 5);
        QVERIFY(r.mainEnabled());
        r.next();
        QCOMPARE(r.position(), 1);
        m_fake.answer(u"answerQuestion"_qs);
        QTRY_VERIFY(r.answers()->idle());
        QVERIFY(!r.deliveryTrouble());
        // With the outbox empty the text gives just the general warning and no number of
        // undelivered answers.
        QCOMPARE(r.exitText(), u"Chiqsangiz javoblaringiz saqlanmasligi mumkin."_qs);
    }

    void withoutTimeThereIsNoCountdown_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }

    void withoutTimeThereIsNoCountdown()
    {
        QFETCH(int, seconds);
        TestRunnerState &r = make(three(), seconds);
        QVERIFY(!r.timed());
        QVERIFY(!r.timerActive());
        // Nearly three hours pass; without a deadline the tick has nothing to compare with.
        advance(10'000'000);
        QCOMPARE(r.position(), 0);
        // Only the user moves on, and the finish still works.
        QSignalSpy finished(&r, &TestRunnerState::finished);
        r.choose(5);
        r.next();
        // Question 2 has no choice, yet next() moves on: mainEnabled() governs the button and is
        // not checked here. The time-out relies on the same freedom to pass a question over.
        r.next();
        QCOMPARE(r.position(), 2);
        QVERIFY(!r.timerActive());
        r.next();
        QTRY_COMPARE(finished.size(), 1);
    }

    void secondsPerQuestionFromTheServer_data()
    {
        QTest::addColumn<qint64>("given");
        QTest::addColumn<int>("used");
        QTest::newRow("45") << qint64(45) << 45;
        QTest::newRow("zero: untimed") << qint64(0) << 0;
        QTest::newRow("negative: untimed") << qint64(-30) << 0;
        // Narrowed to 32 bits, 2^32 + 45 would turn into a plausible 45. The cap of 2'147'483 is
        // the largest number of seconds whose milliseconds still fit a signed 32-bit integer.
        QTest::newRow("past int: capped, not wrapped") << (qint64(1) << 32) + 45 << 2'147'483;
    }

    void secondsPerQuestionFromTheServer()
    {
        QFETCH(qint64, given);
        QFETCH(int, used);
        QCOMPARE(TestSessionPageState::clampedSeconds(given), used);
    }

    void finishesOnceWhenTimeOutAndPressMeet()
    {
        m_fake.reset();
        m_fake.answer(u"answerQuestion"_qs);
        TestSession done;
        done.id = 31;
        // The delay keeps the finish under way while the other two calls arrive.
        m_fake.answer(u"finishSession"_qs, done, 100ms);
        TestRunnerState &r = make({single(1, {5})}, 45);
        QSignalSpy finished(&r, &TestRunnerState::finished);
        r.choose(5);
        // The clock is moved by hand, without advance(), so the press comes before the tick though
        // the time is already up.
        m_now += 45'000;
        r.next();   // the press
        r.tick();   // and the time-out, at the same moment
        r.finish(); // and another press of a stale button
        QTRY_COMPARE(finished.size(), 1);
        // Longer than the 100 ms of the reply, so a second finish would have been answered and
        // counted by now.
        QTest::qWait(150);
        QCOMPARE(m_fake.count(u"finishSession"_qs), 1);
        QCOMPARE(finished.size(), 1);
    }

    void aFailedFinishShowsItsErrorAndCanBeRetried()
    {
        m_fake.reset();
        m_fake.answer(u"answerQuestion"_qs);
        // The scripted replies are served in order: this failure to the first finish, the success
        // below to the second.
        m_fake.fail(u"finishSession"_qs, serverDown());
        TestSession done;
        done.id = 31;
        m_fake.answer(u"finishSession"_qs, done);
        TestRunnerState &r = make({single(1, {5})});
        QSignalSpy finished(&r, &TestRunnerState::finished);
        r.next();
        QTRY_VERIFY(r.finishFailed());
        QCOMPARE(r.finishError(), u"Server xatosi."_qs);
        // A failed finish does not reopen the test: the runner stays in its finishing state and
        // waits for finish() to be called again.
        QVERIFY(r.finishing());
        QCOMPARE(finished.size(), 0);
        // The time is over: no countdown moves anything now.
        advance(100'000);
        QCOMPARE(m_fake.count(u"finishSession"_qs), 1);

        r.finish();
        // Cleared as soon as the new attempt begins, before its reply, so the old error is not
        // shown while it runs.
        QVERIFY(!r.finishFailed());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(m_fake.count(u"finishSession"_qs), 2);
    }

    void leavingStopsEverything()
    {
        TestRunnerState &r = make(three());
        // Final for this runner: after it neither the time, nor next(), nor finish() has any
        // effect.
        r.stop();
        QVERIFY(!r.timerActive());
        advance(100'000);
        QCOMPARE(r.position(), 0);
        r.next();
        r.finish();
        // Gives a call that was merely put off the chance to show up before the count is checked.
        QTest::qWait(20);
        QCOMPARE(m_fake.count(u"finishSession"_qs), 0);
    }

    // The page state: which session the runner works with.
    void pageMakesTheRunner_data()
    {
        QTest::addColumn<bool>("answerNamesSession");
        QTest::addColumn<int>("questions");
        QTest::addColumn<qint64>("session");
        QTest::addColumn<int>("seconds");
        // The answer's session and seconds win over the 31 and 45 set on the page.
        QTest::newRow("the answer's session") << true << 2 << qint64(77) << 30;
        // A default session in the answer falls back to the id and the seconds the page was given.
        QTest::newRow("no session: the started one") << false << 2 << qint64(31) << 45;
        // The last two columns are not read here, as the test returns before it compares them.
        QTest::newRow("no questions: no runner") << true << 0 << qint64(0) << 0;
    }

    void pageMakesTheRunner()
    {
        QFETCH(bool, answerNamesSession);
        QFETCH(int, questions);
        QFETCH(qint64, session);
        QFETCH(int, seconds);

        SessionQuestions answer;
        if (answerNamesSession) {
            answer.session.id = 77;
            answer.session.seconds_per_question = 30;
        }
        for (int i = 0; i < questions; ++i)
            answer.questions.append(single(i + 1, {5}));
        m_fake.answer(u"sessionQuestions"_qs, answer);

        RepositoryHandle handle(&m_fake);
        TestSessionPageState page;
        page.setSecondsPerQuestion(45);
        page.setSessionId(31);
        page.setRepository(&handle);
        QTRY_VERIFY(page.pending() && page.pending()->isDone());
        // The load itself asks with the page's id, even where the answer then names session 77.
        QCOMPARE(m_fake.lastArguments(u"sessionQuestions"_qs), QVariantList{QVariant::fromValue(qint64(31))});
        if (questions == 0) {
            QVERIFY(!page.runner());
            return;
        }
        QVERIFY(page.runner());
        QCOMPARE(page.runner()->sessionId(), session);
        QCOMPARE(page.runner()->secondsPerQuestion(), seconds);
        // Before begin(), as in make(), so the countdown runs on the test's clock.
        page.runner()->setClock([this] { return m_now; });
        page.runner()->begin();
        page.runner()->choose(5);
        QTRY_COMPARE(m_fake.count(u"answerQuestion"_qs), 1);
        // The first argument is the session: the answers go to the one the runner took over, which
        // can differ from the one asked for.
        QCOMPARE(m_fake.lastArguments(u"answerQuestion"_qs).at(0).toLongLong(), session);
    }

    void pageLoadFailureAndRetry()
    {
        // One failure, then one success, served in that order to the first load and the reload.
        m_fake.fail(u"sessionQuestions"_qs, serverDown());
        SessionQuestions answer;
        answer.questions.append(single(1, {5}));
        m_fake.answer(u"sessionQuestions"_qs, answer);

        RepositoryHandle handle(&m_fake);
        TestSessionPageState page;
        // The repository comes before the session id here and after it in the test above; the load
        // starts with either order.
        page.setRepository(&handle);
        page.setSessionId(31);
        QTRY_VERIFY(page.pending() && page.pending()->isFailed());
        QCOMPARE(page.pending()->message(), u"Server xatosi."_qs);
        QVERIFY(!page.runner());
        // With no runner yet a reload does load again. Once there is one, the same call must leave
        // it alone.
        page.reload();
        QTRY_VERIFY(page.pending()->isDone());
        QVERIFY(page.runner());
        // One load from the setters and one from the reload, so setting the two properties did not
        // load twice.
        QCOMPARE(m_fake.count(u"sessionQuestions"_qs), 2);
    }
};

// The class is declared in this source file, so its moc output is included below it.
QTEST_MAIN(RunnerStateTest)
#include "tst_runner_state.moc"
