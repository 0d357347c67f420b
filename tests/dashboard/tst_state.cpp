// The dashboard's state over the fake repository: the load order and its
// failures, the bell's count and its poll, and every derived text and size.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "core/utils/UiLanguage.h"
#include "theme/Palette.h"
#include "data/models/ReadError.h"
#include "features/dashboard/DashboardPageState.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

AuthUser user(qint64 unread = 3)
{
    AuthUser u;
    u.name = u"Demo Foydalanuvchi"_qs;
    u.unread_notifications = unread;
    return u;
}

DashboardData dashboard()
{
    DashboardData d;
    d.profileStatus = ProfileStatus::rejected;
    d.profileRejectionReason = u"Rasm aniq emas"_qs;
    d.stats.tests_count = 12;
    d.stats.avg_score = 72.6;
    d.stats.rank = 3;
    d.activity = {{u"Du"_qs, 0}, {u"Se"_qs, 2}, {u"Ch"_qs, 4}};
    ContestSummary c;
    c.title = u"Tanlov"_qs;
    c.status_label = u"Faol"_qs;
    d.upcomingContests = {c};
    SessionSummary s;
    s.id = 41;
    d.recentSessions = {s};
    return d;
}

ApiException serverDown()
{
    return ApiException(ApiErrorKind::unknown, u"Server xatosi."_qs, 500);
}

// The operation names in the order they were called, so one comparison covers both which requests
// went out and their sequence.
QStringList operationsCalled(const FakeRepository &fake)
{
    QStringList out;
    for (const FakeRepository::Call &call : fake.calls())
        out.append(call.operation);
    return out;
}

} // namespace

// Each test scripts the outcomes in m_fake, attaches the state through m_handle and then watches
// the pending result, the badge or the recorded calls. Delays on the answers hold a request open
// long enough to look at the state in between.
class DashboardStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // It points at m_fake, so it stays declared after it: members are destroyed in reverse order
    // and the handle goes first.
    RepositoryHandle m_handle{&m_fake};

    // setRepository() starts both the load and the poll timer, so a test has to script its answers
    // before calling this.
    std::unique_ptr<DashboardPageState> started()
    {
        auto state = std::make_unique<DashboardPageState>();
        state->setRepository(&m_handle);
        return state;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so call counts start from
    // zero and no scripted answer carries over.
    void init() { m_fake.reset(); }

    void loadsTheUserThenTheDashboard()
    {
        // The delay keeps the load waiting while the next checks run.
        m_fake.answer(u"me"_qs, user(7), 20ms);
        m_fake.answer(u"dashboard"_qs, dashboard());
        auto state = started();
        QVERIFY(state->pending()->isWaiting());
        // The count is unset until a load or a poll delivers one, which is different from a known
        // count of 0.
        QVERIFY(!state->unreadCount());
        // The dashboard is asked for only once the user has arrived.
        QCOMPARE(m_fake.count(u"dashboard"_qs), 0);

        QTRY_VERIFY(state->pending()->isDone());
        QCOMPARE(operationsCalled(m_fake), (QStringList{u"me"_qs, u"dashboard"_qs}));
        const auto view = state->pending()->value().value<DashboardView>();
        QCOMPARE(view.name(), u"Demo Foydalanuvchi"_qs);
        QCOMPARE(view.data, dashboard());
        QCOMPARE(view.testsText(), u"12"_qs);
        QCOMPARE(view.avgScoreText(), u"73"_qs);
        QCOMPARE(view.rankText(), u"#3"_qs);
        QCOMPARE(view.rejectionReason(), u"Rasm aniq emas"_qs);
        QCOMPARE(view.bars().size(), 3);
        QStringList kinds;
        QList<double> gaps;
        // The page is one flat list of rows. Each row carries its kind and the gap that follows
        // it, so spacing is checked here without a window.
        for (const QVariant &row : view.rows()) {
            kinds.append(row.value<DashboardRow>().kind);
            gaps.append(row.value<DashboardRow>().gapAfter);
        }
        // One contest and one result give a header and an item each after the head. The contest is
        // followed by a gap of 16 and the result by one of 8; the head and the headers add none.
        QCOMPARE(kinds, (QStringList{u"head"_qs, u"contestsHeader"_qs, u"contest"_qs, u"resultsHeader"_qs,
                                     u"result"_qs}));
        QCOMPARE(gaps, (QList<double>{0, 0, 16, 0, 8}));
        // The first count comes from the user's unread_notifications, before any poll has run.
        QCOMPARE(state->unreadCount(), std::optional<qint64>(7));
        QCOMPARE(state->badgeText(), u"7"_qs);
    }

    void aFailedLoadShowsTheFirstFailure_data()
    {
        QTest::addColumn<bool>("meFails");
        QTest::addColumn<int>("dashboardCalls");
        QTest::addColumn<QString>("message");
        // The scripted dashboard failure is never reached in this row, so the message can only
        // come from "me".
        QTest::newRow("me fails: dashboard not asked") << true << 0 << u"Server xatosi."_qs;
        // The text of a ReadError is not shown to the user; a general message stands in for it. An
        // ApiException with a server message shows that message, as in the row above.
        QTest::newRow("dashboard unreadable") << false << 1 << u"Xatolik yuz berdi"_qs;
    }
    void aFailedLoadShowsTheFirstFailure()
    {
        QFETCH(bool, meFails);
        QFETCH(int, dashboardCalls);
        QFETCH(QString, message);
        if (meFails)
            m_fake.fail(u"me"_qs, serverDown());
        else
            m_fake.answer(u"me"_qs, user());
        m_fake.fail(u"dashboard"_qs, ReadError("stats is an array"));
        auto state = started();
        QTRY_VERIFY(state->pending()->isFailed());
        QCOMPARE(state->pending()->message(), message);
        QCOMPARE(m_fake.count(u"dashboard"_qs), dashboardCalls);
        // In the second row the user did arrive, with 3 unread, and the count is still unset: it
        // is taken over only when the whole load succeeds.
        QVERIFY(!state->unreadCount());
        QCOMPARE(state->badgeText(), QString());
    }

    void retryReloadsBothRequests()
    {
        // The first load uses up the failure and the reload gets the answer. The 20 ms on that
        // answer keep the new pending waiting while it is inspected.
        m_fake.fail(u"me"_qs, ApiException::network());
        m_fake.answer(u"me"_qs, user(), 20ms);
        m_fake.answer(u"dashboard"_qs, dashboard());
        auto state = started();
        QTRY_VERIFY(state->pending()->isFailed());
        QPointer<Pending> failed = state->pending();

        // The spy is created after the first load has failed, so it counts only the replacement
        // made by reload().
        QSignalSpy replaced(state.get(), &DashboardPageState::pendingChanged);
        state->reload();
        QCOMPARE(replaced.count(), 1);
        QVERIFY(state->pending() != failed);
        QVERIFY(state->pending()->isWaiting());
        QTRY_VERIFY(state->pending()->isDone());
        // The first load stopped at the user, so two loads make two "me" calls but only one for
        // the dashboard.
        QCOMPARE(m_fake.count(u"me"_qs), 2);
        QCOMPARE(m_fake.count(u"dashboard"_qs), 1);
        // The old result goes.
        QTRY_VERIFY(!failed);
    }

    void badgeText_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0: no badge") << qint64(0) << QString();
        // A negative count from the server is treated like 0 and gives an empty text, which hides
        // the badge.
        QTest::newRow("negative: no badge") << qint64(-2) << QString();
        QTest::newRow("1") << qint64(1) << u"1"_qs;
        QTest::newRow("9") << qint64(9) << u"9"_qs;
        // 9 is the last count written out; from 10 on the text stays "9+", however large the count
        // is.
        QTest::newRow("10") << qint64(10) << u"9+"_qs;
        QTest::newRow("250") << qint64(250) << u"9+"_qs;
    }
    void badgeText()
    {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(DashboardLook::badgeText(count), text);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("72.6 up") << 72.6 << u"73"_qs;
        QTest::newRow("72.4 down") << 72.4 << u"72"_qs;
        // A half rounds up, so 72.5 gives 73. Rounding half to even would give 72 here.
        QTest::newRow("72.5 half up") << 72.5 << u"73"_qs;
        QTest::newRow("99.5 to 100") << 99.5 << u"100"_qs;
        QTest::newRow("0") << 0.0 << u"0"_qs;
        QTest::newRow("whole") << 85.0 << u"85"_qs;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DashboardLook::wholeNumber(value), text);
        SessionSummary s;
        s.percentage = value;
        // The tile's percentage has to follow the same rounding as the plain number, with only the
        // sign added: 72.5 becomes "73%".
        QCOMPARE(DashboardLook::resultTile(s).percentText, text + u'%');
    }

    void rank()
    {
        // Only a missing rank gives the dash. A rank of 0 is a value like any other and is written
        // out.
        QCOMPARE(DashboardLook::rankText(std::nullopt), u"—"_qs);
        QCOMPARE(DashboardLook::rankText(3), u"#3"_qs);
        QCOMPARE(DashboardLook::rankText(0), u"#0"_qs);
    }

    void bars_data()
    {
        QTest::addColumn<QList<qint64>>("tests");
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<QList<bool>>("active");
        // A bar's height is its share of the busiest day times 62, with a floor of 4: 2 of 4 gives
        // 31, and 0 gives the stub of 4. Active depends on the count and not on the height.
        QTest::newRow("0 2 4") << QList<qint64>{0, 2, 4} << QList<double>{4, 31, 62}
                               << QList<bool>{false, true, true};
        // With no tests at all the largest count is 0, so there is no share to compute; each bar
        // falls back to the stub.
        QTest::newRow("all zero: stubs") << QList<qint64>{0, 0, 0} << QList<double>{4, 4, 4}
                                         << QList<bool>{false, false, false};
        QTest::newRow("one day") << QList<qint64>{1} << QList<double>{62} << QList<bool>{true};
        // 1 of 100 would be 0.62 high and is raised to 4. The bar is as tall as an empty day's
        // stub but still counts as active.
        QTest::newRow("tiny share clamps to 4") << QList<qint64>{1, 100} << QList<double>{4, 62}
                                                << QList<bool>{true, true};
        QTest::newRow("no points") << QList<qint64>{} << QList<double>{} << QList<bool>{};
    }
    void bars()
    {
        QFETCH(QList<qint64>, tests);
        QFETCH(QList<double>, heights);
        QFETCH(QList<bool>, active);
        QList<ActivityPoint> points;
        for (qint64 t : tests)
            points.append({u"kun"_qs, t});
        const QList<DashboardBar> bars = DashboardLook::bars(points);
        // The sizes are compared first because the loop uses the same index in all three lists. A
        // failed QCOMPARE returns from the test before the loop can run past an end.
        QCOMPARE(bars.size(), heights.size());
        for (qsizetype i = 0; i < bars.size(); ++i) {
            QCOMPARE(bars[i].height, heights[i]);
            QCOMPARE(bars[i].active, active[i]);
            QCOMPARE(bars[i].date, u"kun"_qs);
        }
    }

    void contestTile()
    {
        ContestSummary c;
        c.title = u"Bosh mutaxassis"_qs;
        c.status_label = u"Ro'yxatga olish"_qs;
        // Without a start date the subtitle falls back to the status label, and without an
        // application status the pill says that none was submitted.
        DashboardContestTile tile = DashboardLook::contestTile(c);
        QCOMPARE(tile.subtitle, u"Ro'yxatga olish"_qs);
        QCOMPARE(tile.pillLabel, u"Ariza berilmagan"_qs);
        QCOMPARE(tile.pillColor, Palette::slate400);

        // Once a start date is known it takes the subtitle over from the status label.
        c.start_at = u"12.01.2027 10:00"_qs;
        c.application_status = u"approved"_qs;
        tile = DashboardLook::contestTile(c);
        QCOMPARE(tile.subtitle, u"12.01.2027 10:00"_qs);
        QCOMPARE(tile.pillLabel, u"Ariza tasdiqlangan"_qs);
        QCOMPARE(tile.pillColor, Palette::success);
    }

    void resultTile()
    {
        // Only the id is set, so each of the other parts shows its fallback. The percentage is an
        // empty text and not "0%", because no score is not a score of zero.
        SessionSummary none;
        none.id = 5;
        DashboardResultTile tile = DashboardLook::resultTile(none);
        QCOMPARE(tile.id, qint64(5));
        QCOMPARE(tile.letter, u"—"_qs);
        QCOMPARE(tile.color, Palette::slate400);
        QCOMPARE(tile.title, u"Natija"_qs);
        QCOMPARE(tile.subtitle, QString());
        QCOMPARE(tile.percentText, QString());
        // The two colours fall back differently: the letter turns slate while the percentage takes
        // the primary colour. With a grade both take the grade's colour.
        QCOMPARE(tile.percentColor, Palette::primary);

        SessionSummary graded;
        graded.grade = Grade::c;
        graded.grade_label = u"Qoniqarli"_qs;
        graded.finished_at = u"10.12.2026"_qs;
        // 61.5 is another half that rounds up, to "62%".
        graded.percentage = 61.5;
        tile = DashboardLook::resultTile(graded);
        QCOMPARE(tile.letter, u"C"_qs);
        QCOMPARE(tile.color, Palette::warning);
        QCOMPARE(tile.title, u"Qoniqarli"_qs);
        QCOMPARE(tile.subtitle, u"10.12.2026"_qs);
        QCOMPARE(tile.percentText, u"62%"_qs);
        QCOMPARE(tile.percentColor, Palette::warning);
    }

    // The server writes its dates in the language asked for: no language
    // rewrites them, an Uzbek-looking one included.
    void theServersDatesAsSentInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("uz") << u"uz"_qs;
        QTest::newRow("ru") << u"ru"_qs;
        QTest::newRow("en") << u"en"_qs;
    }

    void theServersDatesAsSentInEachLanguage()
    {
        QFETCH(QString, language);
        DashboardPageState state;
        // The spy has to exist before the announcement, which it is there to count.
        QSignalSpy viewChanged(&state, &DashboardPageState::viewChanged);
        UiLanguage::instance().announce(language);
        // The language belongs to a shared instance and outlives this test. The guard puts "uz"
        // back even when a failed check returns early.
        const auto back = qScopeGuard([] { UiLanguage::instance().announce(u"uz"_qs); });
        QCOMPARE(viewChanged.size(), 1); // the translated labels around them

        // The three dates are in Russian, Uzbek and English, and each row checks all of them, so
        // two of the three are always foreign to the language announced.
        ActivityPoint wednesday;
        wednesday.date = u"Ср"_qs;
        QCOMPARE(DashboardLook::bars({wednesday}).at(0).date, u"Ср"_qs);
        ContestSummary contest;
        contest.start_at = u"21-dekabr, 2026 10:00"_qs;
        QCOMPARE(DashboardLook::contestTile(contest).subtitle, u"21-dekabr, 2026 10:00"_qs);
        SessionSummary session;
        session.finished_at = u"13 December 2026, 11:42"_qs;
        QCOMPARE(DashboardLook::resultTile(session).subtitle, u"13 December 2026, 11:42"_qs);
    }

    void thePollStartsWithTheScreenEvery45Seconds()
    {
        m_fake.answer(u"me"_qs, user());
        m_fake.answer(u"dashboard"_qs, dashboard());
        DashboardPageState state;
        // Building the state alone starts nothing; the timer waits for the repository it will
        // poll.
        QVERIFY(!state.pollTimer()->isActive());
        state.setRepository(&m_handle);
        QVERIFY(state.pollTimer()->isActive());
        QCOMPARE(state.pollTimer()->interval(), 45000);
        QVERIFY(!state.pollTimer()->isSingleShot());
        QTRY_VERIFY(state.pending()->isDone());
    }

    void aRunMayShortenThePoll_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("interval");
        // A setting is taken when it is a whole number from 500 up to the shipped 45000
        // milliseconds. Anything else falls back to 45000 and is not moved to the nearest limit:
        // "10" gives 45000, not 500.
        QTest::newRow("nothing asked") << QString() << 45000;
        QTest::newRow("two seconds") << u"2000"_qs << 2000;
        // Spaces around the number are ignored, but "2s" further down is refused as a whole and
        // not read as 2.
        QTest::newRow("spaces around") << u" 1500 "_qs << 1500;
        QTest::newRow("the least") << u"500"_qs << 500;
        QTest::newRow("too short to be sane") << u"10"_qs << 45000;
        QTest::newRow("zero") << u"0"_qs << 45000;
        QTest::newRow("negative") << u"-2000"_qs << 45000;
        QTest::newRow("longer than shipped") << u"90000"_qs << 45000;
        QTest::newRow("not a number") << u"2s"_qs << 45000;
    }

    void aRunMayShortenThePoll()
    {
        QFETCH(QString, setting);
        QFETCH(int, interval);
        QCOMPARE(DashboardPageState::pollIntervalFor(setting).count(), interval);
    }

    void thePollUpdatesTheBadgeAndIgnoresFailures()
    {
        m_fake.answer(u"me"_qs, user(2));
        m_fake.answer(u"dashboard"_qs, dashboard());
        // The two outcomes are used in order: the first poll gets 12 and the second one fails.
        m_fake.answer(u"unreadCount"_qs, qint64(12));
        m_fake.fail(u"unreadCount"_qs, ApiException::network());
        auto state = started();
        QTRY_VERIFY(state->pending()->isDone());
        QCOMPARE(state->badgeText(), u"2"_qs);

        // Created after the load, so the change from 2 to 12 is the only one it should see.
        QSignalSpy changed(state.get(), &DashboardPageState::badgeChanged);
        state->pollNow();
        QTRY_COMPARE(state->badgeText(), u"9+"_qs);
        QCOMPARE(state->unreadCount(), std::optional<qint64>(12));
        QCOMPARE(changed.count(), 1);

        // Silent: the count keeps its value, the next tick tries again.
        state->pollNow();
        // The failure must clear polling(). If the flag stayed set, each later tick would be
        // skipped and the count would never move again.
        QTRY_VERIFY(!state->polling());
        QCOMPARE(state->unreadCount(), std::optional<qint64>(12));
        state->pollNow();
        QTRY_VERIFY(!state->polling());
        // The third call shows that polling went on after the failure; what it answered is not
        // checked.
        QCOMPARE(m_fake.count(u"unreadCount"_qs), 3);
    }

    void aTickIsSkippedWhileThePreviousPollWaits()
    {
        m_fake.answer(u"me"_qs, user(0));
        m_fake.answer(u"dashboard"_qs, dashboard());
        // The delay holds the first poll open while the next two are tried.
        m_fake.answer(u"unreadCount"_qs, qint64(4), 100ms);
        auto state = started();
        QTRY_VERIFY(state->pending()->isDone());

        state->pollNow();
        QVERIFY(state->polling());
        // These two return without sending a request and are not queued, so one call is recorded
        // here and still no extra one once the answer is in.
        state->pollNow();
        state->pollNow();
        QCOMPARE(m_fake.count(u"unreadCount"_qs), 1);

        QTRY_VERIFY(!state->polling());
        QCOMPARE(state->badgeText(), u"4"_qs);
        state->pollNow();
        QCOMPARE(m_fake.count(u"unreadCount"_qs), 2);
        QTRY_VERIFY(!state->polling());
    }

    void theTimerDrivesThePoll()
    {
        m_fake.answer(u"me"_qs, user(0));
        m_fake.answer(u"dashboard"_qs, dashboard());
        m_fake.answer(u"unreadCount"_qs, qint64(1));
        auto state = started();
        state->pollTimer()->setInterval(10ms);
        // Two calls show that the timer repeats by itself, as the test never calls pollNow().
        QTRY_VERIFY(m_fake.count(u"unreadCount"_qs) >= 2);
        QTRY_COMPARE(state->badgeText(), u"1"_qs);
    }

    void aPollOrLoadEndingAfterTheScreenChangesNothing()
    {
        // With 50 ms on both answers, the load and the poll are still under way when the state is
        // destroyed.
        m_fake.answer(u"me"_qs, user(5), 50ms);
        m_fake.answer(u"dashboard"_qs, dashboard());
        m_fake.answer(u"unreadCount"_qs, qint64(6), 50ms);
        auto state = started();
        state->pollNow();
        QPointer<QTimer> timer = state->pollTimer();
        state.reset();
        // The timer goes with the state, so no tick can start another poll.
        QVERIFY(!timer);
        // Both answers arrive into nothing.
        QTest::qWait(120);
        QCOMPARE(m_fake.count(u"unreadCount"_qs), 1);
        // The load is not cancelled: when the user arrives it still asks for the dashboard, which
        // makes this 1 and not 0. Only the result has nowhere to go.
        QCOMPARE(m_fake.count(u"dashboard"_qs), 1);
    }

    void whicheverFinishesLastSetsTheCount()
    {
        // The poll ends after 10 ms with 6 and the load after 80 ms with 5, so the two finish in
        // the opposite order to their start.
        m_fake.answer(u"me"_qs, user(5), 80ms);
        m_fake.answer(u"dashboard"_qs, dashboard());
        m_fake.answer(u"unreadCount"_qs, qint64(6), 10ms);
        auto state = started();
        state->pollNow();
        QTRY_COMPARE(state->unreadCount(), std::optional<qint64>(6));
        // The load that ends later wins.
        QTRY_VERIFY(state->pending()->isDone());
        // The later value simply replaces the earlier one, even though it is smaller; the two are
        // neither compared nor merged.
        QCOMPARE(state->unreadCount(), std::optional<qint64>(5));
    }
};

// No window or item is created here, so a core application with its event loop is enough.
QTEST_GUILESS_MAIN(DashboardStateTest)
#include "tst_state.moc"
