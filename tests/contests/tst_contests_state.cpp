// The contests tab's state over the fake repository: which action a card
// offers, its colours and facts, and applying and starting with their busy
// flags, messages and reloads.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "core/widgets/Messages.h"
#include "core/widgets/Pending.h"
#include "data/models/ReadError.h"
#include "features/contests/ContestsPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Has no application and no completed session, so with the flags left alone a card offers nothing;
// each test sets what it needs.
Contest contest(qint64 id)
{
    Contest c;
    c.id = id;
    c.title = u"Tanlov"_qs;
    c.status = u"active"_qs;
    return c;
}

// A refusal the server gives in words: its message is what the user is expected to see.
ApiException refusal()
{
    return ApiException(ApiErrorKind::validation, u"Ariza qabul qilinmaydi."_qs, 422);
}

} // namespace

class ContestsStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    RepositoryHandle m_handle{&m_fake};
    // Declared last, so it is destroyed before the handle and the fake repository it uses.
    std::unique_ptr<ContestsPageState> m_state;

    void makeState()
    {
        m_state = std::make_unique<ContestsPageState>();
        m_state->setRepository(&m_handle);
        // pending() is tested for null first, as there may be none until a load has begun. Waiting
        // for the first load here means that a count of 1 for contests is the starting point of
        // the tests that follow.
        QTRY_VERIFY(m_state->pending() && !m_state->pending()->isWaiting());
    }

private slots:
    // Qt Test runs this before each test function and each data row. The messages are one instance
    // for the whole program, so one left showing would spoil the next row's check of isShown().
    void init()
    {
        m_fake.reset();
        Messages::instance().hide();
        // One scripted answer serves repeated loads, which the tests with a reload rely on.
        m_fake.answer(u"contests"_qs, QList<Contest>{contest(1), contest(2)});
    }

    // The rows fix the order of the checks: busy, then a completed session, then the application's
    // status, and last whether the contest accepts applications. A row sets the weaker conditions
    // too where it has to show that they are overruled.
    void actionByPrecedence_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QString>("application"); // "-" for none
        // The dash stands for an absent status. It must differ from the empty string, which has a
        // row of its own and counts as an application with an unknown status.
        QTest::addColumn<bool>("accepts");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("action");

        using S = ContestsPageState;
        QTest::newRow("busy over everything") << true << u"approved"_qs << true << true << true << int(S::Busy);
        QTest::newRow("result whatever the rest") << true << u"rejected"_qs << true << true << false << int(S::Result);
        QTest::newRow("result without application") << true << u"-"_qs << true << false << false << int(S::Result);
        // An approved application needs a running contest to start; the next row shows that
        // accepting applications makes no difference to it.
        QTest::newRow("approved and running") << false << u"approved"_qs << false << true << false << int(S::Start);
        QTest::newRow("approved, running, accepting") << false << u"approved"_qs << true << true << false << int(S::Start);
        QTest::newRow("approved not running") << false << u"approved"_qs << true << false << false << int(S::NoAction);
        QTest::newRow("pending running") << false << u"pending"_qs << true << true << false << int(S::NoAction);
        QTest::newRow("rejected running") << false << u"rejected"_qs << true << true << false << int(S::NoAction);
        // The status is compared exactly, so another letter case is treated like any unknown
        // value.
        QTest::newRow("Approved is not approved") << false << u"Approved"_qs << false << true << false << int(S::NoAction);
        // Applying needs both an accepting contest and no status at all; an unknown or empty
        // status is taken as already applied.
        QTest::newRow("accepting, not applied") << false << u"-"_qs << true << false << false << int(S::Apply);
        QTest::newRow("accepting, unknown status") << false << u"kutilmoqda"_qs << true << false << false << int(S::NoAction);
        QTest::newRow("accepting, empty status") << false << u""_qs << true << false << false << int(S::NoAction);
        QTest::newRow("not accepting, not applied") << false << u"-"_qs << false << true << false << int(S::NoAction);
    }

    void actionByPrecedence()
    {
        QFETCH(bool, completed);
        QFETCH(QString, application);
        QFETCH(bool, accepts);
        QFETCH(bool, running);
        QFETCH(bool, busy);
        QFETCH(int, action);

        Contest c = contest(7);
        // It is the presence of the id that makes the card show a result.
        if (completed)
            c.completed_session_id = 55;
        if (application != u"-")
            c.application_status = application;
        c.accepts_applications = accepts;
        c.is_running = running;
        QCOMPARE(int(ContestsPageState::actionFor(c, busy)), action);
        // The same through the QML entry point, with the record as QML holds it.
        ContestsPageState state;
        QCOMPARE(state.action(QVariant::fromValue(c), busy), action);
    }

    // Two statuses have a colour of their own and everything else falls back to primary, including
    // an empty one and one in another letter case.
    void phaseColourAndFacts_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("active") << u"active"_qs << Palette::success;
        QTest::newRow("finished") << u"finished"_qs << Palette::slate500;
        QTest::newRow("upcoming") << u"upcoming"_qs << Palette::primary;
        QTest::newRow("empty") << QString() << Palette::primary;
        QTest::newRow("Active") << u"Active"_qs << Palette::primary;
    }

    void phaseColourAndFacts()
    {
        QFETCH(QString, status);
        QFETCH(QColor, colour);
        QCOMPARE(ContestsPageState::phaseColor(status), colour);
        QCOMPARE(ContestsPageState::questionCountText(12), u"12 savol"_qs);
        // An unknown count gives no text, rather than a zero that would look like a fact.
        QCOMPARE(ContestsPageState::questionCountText(std::nullopt), QString());
    }

    void loadsOnceTheRepositoryArrivesAndReloads()
    {
        makeState();
        QCOMPARE(m_fake.count(u"contests"_qs), 1);
        QVERIFY(m_state->pending()->isDone());
        QCOMPARE(m_state->pending()->value().value<QList<Contest>>().size(), 2);

        // Clears the counts as well as the scripted answers, so the count of 1 at the end is the
        // reload alone.
        m_fake.reset();
        m_fake.fail(u"contests"_qs, ApiException::network());
        // The contests shown stay through a failed refresh.
        m_state->reload();
        // A refresh is followed by isRefreshing(), not isWaiting(), because the earlier value is
        // still there to show.
        QTRY_VERIFY(!m_state->pending()->isRefreshing());
        QVERIFY(m_state->pending()->isUnreached());
        QCOMPARE(m_state->contests().size(), 2);
        QCOMPARE(m_fake.count(u"contests"_qs), 1);
    }

    void applyOutcomes_data()
    {
        QTest::addColumn<int>("outcome"); // 0 success, 1 ApiException, 2 unreadable
        QTest::addColumn<QString>("message");
        // The count includes the load makeState() waited for: 2 is that one and the reload, 1
        // means no reload.
        QTest::addColumn<int>("loads");
        QTest::newRow("success: message and reload") << 0 << u"Ariza yuborildi"_qs << 2;
        QTest::newRow("refused: its first error") << 1 << u"Ariza qabul qilinmaydi."_qs << 1;
        QTest::newRow("unreadable: nothing shown") << 2 << QString() << 1;
    }

    void applyOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(int, loads);
        makeState();
        // The 50 ms in each branch keep the call open long enough to see the busy flag and press a
        // second time.
        if (outcome == 0)
            m_fake.answer(u"applyContest"_qs, 50ms);
        else if (outcome == 1)
            m_fake.fail(u"applyContest"_qs, refusal(), 50ms);
        else
            m_fake.fail(u"applyContest"_qs, ReadError("odd"), 50ms);

        m_state->apply(2);
        // Busy is set within apply() itself, before any reply, and for this contest alone. That is
        // what stops the second press below.
        QVERIFY(m_state->isBusy(2));
        QVERIFY(!m_state->isBusy(1));
        // A second press while busy sends nothing more.
        m_state->apply(2);
        QTRY_VERIFY(!m_state->isBusy(2));
        QCOMPARE(m_fake.count(u"applyContest"_qs), 1);
        QCOMPARE(m_fake.lastArguments(u"applyContest"_qs), QVariantList{QVariant::fromValue(qint64(2))});
        QCOMPARE(Messages::instance().isShown(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(Messages::instance().text(), message);
        // Compared at once, without waiting: the reload must already have been asked for when the
        // busy flag falls.
        QCOMPARE(m_fake.count(u"contests"_qs), loads);
    }

    // Success has no message here, unlike applying: the signal that opens the test takes its
    // place.
    void startOutcomes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("success opens the test") << 0 << QString();
        QTest::newRow("refused: its first error") << 1 << u"Ariza qabul qilinmaydi."_qs;
        QTest::newRow("unreadable: nothing shown") << 2 << QString();
    }

    void startOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(QString, message);
        makeState();
        TestSession session;
        session.id = 31;
        session.seconds_per_question = 45;
        if (outcome == 0)
            m_fake.answer(u"startContest"_qs, session, 50ms);
        else if (outcome == 1)
            m_fake.fail(u"startContest"_qs, refusal(), 50ms);
        else
            m_fake.fail(u"startContest"_qs, ReadError("no session"), 50ms);

        // The spy must exist before start(), as the signal comes once.
        QSignalSpy started(m_state.get(), &ContestsPageState::testStarted);
        m_state->start(1);
        QVERIFY(m_state->isBusy(1));
        QTRY_VERIFY(!m_state->isBusy(1));
        QCOMPARE(started.size(), outcome == 0 ? 1 : 0);
        if (outcome == 0) {
            // The session id comes from the answer, 31, not from the contest started, which is 1.
            // The seconds travel with it, so the test page has them before its own load.
            QCOMPARE(started.at(0).at(0).toLongLong(), 31);
            QCOMPARE(started.at(0).at(1).toLongLong(), 45);
        }
        QCOMPARE(Messages::instance().isShown(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(Messages::instance().text(), message);
        // Starting does not reload the list.
        QCOMPARE(m_fake.count(u"contests"_qs), 1);
    }

    void aWaitingCardNeverBlocksTheOthers()
    {
        makeState();
        TestSession session;
        session.id = 9;
        // The apply takes far longer than the start, so the start can finish first if the two are
        // independent.
        m_fake.answer(u"applyContest"_qs, 300ms);
        m_fake.answer(u"startContest"_qs, session, 20ms);
        QSignalSpy busy(m_state.get(), &ContestsPageState::busyChanged);
        QSignalSpy started(m_state.get(), &ContestsPageState::testStarted);

        m_state->apply(1);
        m_state->start(2);
        // The ids stand in the order in which the calls were made.
        QCOMPARE(m_state->busyIds(), (QVariantList{QVariant::fromValue(qint64(1)), QVariant::fromValue(qint64(2))}));
        // The start answers while the application still waits.
        QTRY_COMPARE(started.size(), 1);
        QVERIFY(m_state->isBusy(1));
        QVERIFY(!m_state->isBusy(2));
        QTRY_VERIFY(!m_state->isBusy(1));
        // Two contests, each becoming busy and free once, make four changes.
        QCOMPARE(busy.size(), 4);
    }

    void aStartSurvivesAReloadOfTheList()
    {
        makeState();
        TestSession session;
        session.id = 12;
        // 10 ms against 200 ms: the application succeeds and reloads the list well before the
        // start is answered.
        m_fake.answer(u"applyContest"_qs, 10ms);
        m_fake.answer(u"startContest"_qs, session, 200ms);
        QSignalSpy started(m_state.get(), &ContestsPageState::testStarted);
        m_state->start(2);
        m_state->apply(1);
        // The application's success reloads the list meanwhile.
        QTRY_COMPARE(m_fake.count(u"contests"_qs), 2);
        // The list has been asked for again, yet the start's busy flag must hold, or the card
        // could be pressed a second time.
        QVERIFY(m_state->isBusy(2));
        QTRY_COMPARE(started.size(), 1);
        // The answer still arrives at the state after the reload and opens its session.
        QCOMPARE(started.at(0).at(0).toLongLong(), 12);
    }
};

// Supplies main() with an application object, whose event loop the delayed answers need.
QTEST_MAIN(ContestsStateTest)
#include "tst_contests_state.moc"
