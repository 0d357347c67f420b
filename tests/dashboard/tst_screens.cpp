// The dashboard in a real window over the fake repository: every section,
// the bell and its badge, the two ways out, the error view, and the poll's
// end with the home shell.
#include "ScreenTest.h"

#include "features/dashboard/DashboardPageState.h"

#include <QPointer>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch;

namespace {

// Only the name and the unread count matter on this page, so the other fields keep their defaults.
AuthUser user(qint64 unread)
{
    AuthUser u;
    u.name = u"Demo Foydalanuvchi"_qs;
    u.unread_notifications = unread;
    return u;
}

// Rank, contest dates and application status stay unset, so the page has to show its fallbacks:
// "—" for the rank and "Ariza berilmagan" on the contest.
DashboardData full(std::optional<QString> reason = u"Rasm aniq emas"_qs)
{
    DashboardData d;
    d.profileStatus = ProfileStatus::rejected;
    d.profileRejectionReason = std::move(reason);
    d.stats.tests_count = 12;
    d.stats.avg_score = 72.4;
    d.activity = {{u"Du"_qs, 0}, {u"Se"_qs, 2}, {u"Ch"_qs, 4}};
    ContestSummary c;
    c.title = u"Bosh mutaxassis tanlovi"_qs;
    c.status_label = u"Faol"_qs;
    d.upcomingContests = {c};
    SessionSummary s;
    s.id = 41;
    s.grade = Grade::b;
    s.grade_label = u"Yaxshi"_qs;
    s.percentage = 80.6;
    d.recentSessions = {s};
    return d;
}

} // namespace

class DashboardScreensTest : public ScreenTest
{
    Q_OBJECT

    void showDashboard(qint64 unread, DashboardData data)
    {
        // Both answers have to be scripted before the page is shown, because its load asks for
        // them. The wait for userName lets callers search the loaded view straight away.
        fake().answer(u"me"_qs, user(unread));
        fake().answer(u"dashboard"_qs, std::move(data));
        show(u"DashboardPage"_qs);
        QTRY_VERIFY(find(top(), u"userName"_qs));
    }

private slots:
    void showsEverySectionInOrder()
    {
        showDashboard(3, full());
        const QStringList shownTexts = texts(top());
        const QStringList expected{u"Assalomu alaykum,"_qs, u"Demo Foydalanuvchi"_qs, u"3"_qs,
                                   u"Profil holati: Rad etilgan"_qs, u"Rasm aniq emas"_qs,
                                   u"12"_qs, u"Testlar"_qs, u"72"_qs, u"O'rtacha ball"_qs,
                                   u"—"_qs, u"Reyting"_qs, u"So'nggi 7 kun faolligi"_qs,
                                   u"Yaqin tanlovlar"_qs, u"Barchasi"_qs,
                                   u"Bosh mutaxassis tanlovi"_qs, u"Faol"_qs,
                                   u"Ariza berilmagan"_qs, u"So'nggi natijalar"_qs,
                                   u"Barchasi"_qs, u"B"_qs, u"Yaxshi"_qs, u"81%"_qs};
        // Each search starts just past the previous hit, which checks the order and makes the
        // second "Barchasi" a separate item. Extra texts in between are tolerated.
        qsizetype at = 0;
        for (const QString &text : expected) {
            const qsizetype found = shownTexts.indexOf(text, at);
            QVERIFY2(found >= 0, qPrintable(text + u" missing after "_qs + shownTexts.mid(0, at).join(u'|')));
            at = found + 1;
        }
        // The tallest day gets 62, so 2 of 4 tests gives 31. The day with 0 tests still gets a
        // stub of 4.
        QList<qreal> heights;
        for (QQuickItem *bar : findAll(top(), u"activityBar"_qs))
            heights.append(bar->height());
        QCOMPARE(heights, (QList<qreal>{4, 31, 62}));
    }

    void theBadge_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("badge");
        // An empty expected text means that the badge must be hidden.
        QTest::newRow("0: none") << qint64(0) << QString();
        QTest::newRow("9") << qint64(9) << u"9"_qs;
        QTest::newRow("10") << qint64(10) << u"9+"_qs;
    }
    void theBadge()
    {
        QFETCH(qint64, count);
        QFETCH(QString, badge);
        showDashboard(count, full());
        QQuickItem *bell = find(top(), u"bellButton"_qs);
        QQuickItem *mark = find(bell, u"badge"_qs);
        // find() ignores visibility, so the badge item is found at a count of 0 too and can be
        // asked whether it shows.
        QCOMPARE(mark->isVisible(), !badge.isEmpty());
        if (!badge.isEmpty()) {
            QVERIFY(textItem(mark, badge));
            QVERIFY(mark->width() >= 18 && mark->height() >= 18);
            // Over the top right corner, 3 out each way.
            QCOMPARE(mark->x() + mark->width(), bell->width() + 3);
            QCOMPARE(mark->y(), -3.0);
        }
        // The accessible name stays the same at each of these counts.
        QCOMPARE(accessibleName(bell), u"Bildirishnomalar"_qs);
    }

    void noReasonNoChartNoLists()
    {
        // The reason is set but empty, which is not the same as unset; it must hide the line just
        // as well. The default status reads as "Qoralama".
        DashboardData data;
        data.profileRejectionReason = QString();
        showDashboard(0, data);
        QQuickItem *page = top();
        // shown() is false for a null item and for one under a hidden parent, so the page may
        // either leave these out or hide them.
        QVERIFY(!shown(find(page, u"rejectionReason"_qs)));
        QVERIFY(!shown(find(page, u"activityChart"_qs)));
        QVERIFY(textItem(page, u"Profil holati: Qoralama"_qs));
        QVERIFY(!textItem(page, u"Yaqin tanlovlar"_qs));
        QVERIFY(!textItem(page, u"So'nggi natijalar"_qs));
        QVERIFY(textItem(page, u"0"_qs));
    }

    void theBellAndTheRobotOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("route");
        QTest::newRow("bell") << u"bellButton"_qs << u"/notifications"_qs;
        QTest::newRow("robot") << u"assistantButton"_qs << u"/ai"_qs;
    }
    void theBellAndTheRobotOpenTheirScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, route);
        fake().answer(u"notifications"_qs, NotificationFeed{});
        showDashboard(1, full());
        click(find(top(), button));
        QTRY_COMPARE(nav()->currentRoute(), route);
        // The stack is busy while a transition runs. Waiting it out keeps back() from being called
        // in the middle of the push.
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        nav()->back();
        QTRY_COMPARE(nav()->depth(), 1);
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
    }

    void aClickOnAResultOpensItsDetail()
    {
        // The detail's own load may fail here, since the test only checks which session id reached
        // the page.
        fake().fail(u"result"_qs, ApiException::network());
        // The click is sent to a window position, so the tile has to lie inside the window; the
        // larger size makes room for the lower sections.
        window()->resize(1280, 1100);
        showDashboard(0, full());
        QQuickItem *tile = find(top(), u"resultTile"_qs);
        QVERIFY(shown(tile));
        click(tile);
        QTRY_COMPARE(nav()->depth(), 2);
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        QCOMPARE(top()->property("sessionId").toInt(), 41);
    }

    void aFailedLoadShowsTheErrorAndRetryReloads()
    {
        // The two outcomes for "me" are used in order: the first load fails and the retry
        // succeeds.
        fake().fail(u"me"_qs, ApiException(ApiErrorKind::unknown, u"Server xatosi."_qs, 500));
        fake().answer(u"me"_qs, user(0));
        fake().answer(u"dashboard"_qs, full());
        show(u"DashboardPage"_qs);
        QTRY_VERIFY(textItem(top(), u"Server xatosi."_qs));
        // The user is asked for first, and that failure ends the load before the dashboard
        // request.
        QCOMPARE(fake().count(u"dashboard"_qs), 0);
        click(textItem(top(), u"Qayta urinish"_qs));
        QTRY_VERIFY(find(top(), u"userName"_qs));
        QCOMPARE(fake().count(u"me"_qs), 2);
    }

    void thePollEndsWithTheShell()
    {
        fake().answer(u"me"_qs, user(2));
        fake().answer(u"dashboard"_qs, full());
        fake().answer(u"unreadCount"_qs, qint64(4));
        fake().answer(u"appConfig"_qs, AppConfigData{});
        show(u"HomeShell"_qs);
        QTRY_VERIFY(find(top(), u"dashboardPage"_qs));
        // A QPointer turns null when its object is destroyed, which is how the test later sees
        // that the state went with the shell.
        QPointer<DashboardPageState> state =
            find(top(), u"dashboardPage"_qs)->findChild<DashboardPageState *>();
        QVERIFY(state);
        QVERIFY(state->pollTimer()->isActive());
        QTRY_VERIFY(state->pending()->isDone());

        // Under a pushed screen the poll goes on.
        fake().answer(u"notifications"_qs, NotificationFeed{});
        QVERIFY(nav()->open(u"/notifications"_qs));
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        QVERIFY(state);
        // At the normal 45 seconds no tick would come within the default QTRY timeout of five
        // seconds.
        state->pollTimer()->setInterval(10ms);
        QTRY_VERIFY(fake().count(u"unreadCount"_qs) >= 1);

        // Sign-out clears the history: the dashboard and its timer go.
        QVERIFY(nav()->reset(u"/login"_qs));
        QTRY_VERIFY(!state);
        const int polls = fake().count(u"unreadCount"_qs);
        // This is six intervals of 10 ms, so a timer that had survived would have raised the count
        // by now.
        QTest::qWait(60);
        QCOMPARE(fake().count(u"unreadCount"_qs), polls);
    }
};

QTEST_MAIN(DashboardScreensTest)
#include "tst_screens.moc"
