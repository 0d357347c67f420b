// The unread count outside the window, with the dashboard over the fake
// repository and the desktop's notification service played on a private
// bus: a message for each poll that grows while the window is in the
// background, none in front or with push off, the count in the title, and a
// click on the message opening the notification list.
#include "PrivateBus.h"
#include "ScreenTest.h"

#include "data/api/ApiException.h"
#include "features/dashboard/DashboardPageState.h"
#include "features/notifications/UnreadAlerts.h"
#include "features/settings/SettingsPageState.h"
#include "platform/linux/FreedesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// The notification service, as much of it as the client calls.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Four of the eight Notify arguments are kept; the app name, icon, hints and timeout are
    // dropped because no test looks at them.
    struct Call
    {
        uint replaces;
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Call> calls;
    // Counts the calls over the whole run. init() empties the call list but leaves this alone, so
    // tests work out ids from it instead of writing them as constants.
    uint lastId = 0;

public Q_SLOTS:
    // The parameter types form the D-Bus signature the client's call has to match, so the unused
    // ones must stay, in this order.
    uint Notify(const QString &, uint replaces, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &, int)
    {
        // Ids are lastId + 40: the first call of the run gets 41, the second 42. That keeps them
        // apart from list positions and from 0, which in this protocol means that no earlier
        // message is replaced.
        calls.append({replaces, summary, body, actions});
        return ++lastId + 40;
    }
};

AppNotification notification(const QString &title, const QString &body, bool read)
{
    // The title doubles as the id, and an item without read_at counts as unread.
    AppNotification n;
    n.id = title;
    n.title = title;
    n.body = body;
    if (read)
        n.read_at = u"2026-12-01"_qs;
    return n;
}

AuthUser user(qint64 unread)
{
    AuthUser u;
    u.unread_notifications = unread;
    return u;
}

// Qt keeps bus connections by name. Two names give the client and the service a connection each on
// the one private bus; with a shared name the second connectToBus() would hand back the first
// connection.
const auto busName = u"alerts-client"_qs;
const auto serviceBusName = u"alerts-service"_qs;

} // namespace

class DesktopAlertsTest : public ScreenTest
{
    Q_OBJECT

    std::unique_ptr<PrivateBus> m_bus;
    // Created in initTestCase() and deleted in cleanupTestCase(), so one service serves the whole
    // run.
    FakeNotificationService *m_service = nullptr;
    // New for each test, so that the id of a message shown in one test is not replaced in the
    // next.
    std::unique_ptr<FreedesktopNotifier> m_notifier;
    std::unique_ptr<QWindow> m_otherWindow;

    DashboardPageState *pageState() const { return top()->findChild<DashboardPageState *>(); }
    UnreadAlerts *alerts() const { return byName<UnreadAlerts>("unreadAlerts"); }

    // The dashboard with `unread` to start from, the service in reach.
    void showDashboard(qint64 unread, bool pushOn)
    {
        // The setting, the answers and the plain title are all in place before the page loads,
        // because loading it starts the requests.
        QSettings().setValue(QString::fromLatin1(SettingsPageState::pushRegisteredKey), pushOn);
        fake().answer(u"me"_qs, user(unread));
        fake().answer(u"dashboard"_qs, DashboardData{});
        window()->setTitle(u"zelvaro"_qs);
        show(u"DashboardPage"_qs);
        // The starting count comes with the user. Waiting for it here makes it the number the
        // first scripted poll is compared with.
        QTRY_VERIFY(pageState()->unreadCount().has_value());
        // The page gets a plain pointer while the test keeps ownership, which is why cleanup()
        // takes the screen down before the notifier.
        alerts()->setNotifier(m_notifier.get());
    }

    // The poll's answers, in order (the last one repeats).
    void scriptCounts(std::initializer_list<qint64> counts)
    {
        // Queues one answer per count, so {3, 3, 1, 4, 0} feeds five calls of poll() in turn.
        for (qint64 count : counts)
            fake().answer(u"unreadCount"_qs, count);
    }

    // One tick of the bell's poll, to its answer.
    void poll(qint64 expected)
    {
        // The wait relies on pollNow() having set polling() by the time it returns. The comparison
        // after it also catches a test whose polls have fallen out of step with its script.
        pageState()->pollNow();
        QTRY_VERIFY(!pageState()->polling());
        QCOMPARE(pageState()->unreadCount(), std::optional(expected));
    }

    void toBackground()
    {
        // A second window takes the activation, since a window cannot simply be told to become
        // inactive. The test goes on once the platform confirms the change.
        m_otherWindow = std::make_unique<QWindow>();
        m_otherWindow->resize(100, 100);
        m_otherWindow->show();
        m_otherWindow->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_otherWindow.get()));
        QVERIFY(!window()->isActive());
    }

private slots:
    void initTestCase()
    {
        ScreenTest::initTestCase();
        m_bus = std::make_unique<PrivateBus>();
        // The local variable is just a handle; Qt holds the connection open under its name until
        // disconnectFromBus().
        QDBusConnection service = QDBusConnection::connectToBus(m_bus->address(), serviceBusName);
        m_service = new FakeNotificationService;
        // The object is exported before the service name is claimed, so whoever sees the name on
        // the bus also finds something to call.
        QVERIFY(service.registerObject(u"/org/freedesktop/Notifications"_qs, m_service,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(u"org.freedesktop.Notifications"_qs));
    }

    void init()
    {
        ScreenTest::init();
        m_service->calls.clear();
        m_notifier = std::make_unique<FreedesktopNotifier>(
            QDBusConnection::connectToBus(m_bus->address(), busName));
    }

    // The order matters: the screen holds a pointer to the notifier and goes first, then the
    // notifier, and last the named connection it used. Dropping the name lets init() open a new
    // connection under it.
    void cleanup()
    {
        m_otherWindow.reset();
        ScreenTest::cleanup();
        m_notifier.reset();
        QDBusConnection::disconnectFromBus(busName);
    }

    void cleanupTestCase()
    {
        // The service leaves the bus before its object is deleted, so no call can reach a deleted
        // object, and the bus itself ends last.
        QDBusConnection::disconnectFromBus(serviceBusName);
        delete m_service;
        m_bus.reset();
    }

    void titleWithCount_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("shown");
        // A count in front is replaced, not stacked: "(3) zelvaro" with 12 gives "(12) zelvaro",
        // and with 0 the prefix goes altogether. Brackets elsewhere in the title are left alone.
        QTest::newRow("a count") << u"zelvaro"_qs << qint64(3) << u"(3) zelvaro"_qs;
        QTest::newRow("none") << u"zelvaro"_qs << qint64(0) << u"zelvaro"_qs;
        QTest::newRow("replaces the count shown") << u"(3) zelvaro"_qs << qint64(12) << u"(12) zelvaro"_qs;
        QTest::newRow("cleared") << u"(3) zelvaro"_qs << qint64(0) << u"zelvaro"_qs;
        QTest::newRow("a bracket of the title's own") << u"zelvaro (beta)"_qs << qint64(2)
                                                      << u"(2) zelvaro (beta)"_qs;
    }

    void titleWithCount()
    {
        QFETCH(QString, title);
        QFETCH(qint64, count);
        QFETCH(QString, shown);
        QCOMPARE(UnreadAlerts::titleWith(title, count), shown);
    }

    void messageOfTheNewestUnread_data()
    {
        QTest::addColumn<QList<AppNotification>>("feed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        const auto read = notification(u"Eski"_qs, u"O'qilgan"_qs, true);
        // The body is cut at the line break and trimmed: "  Ball: 86" and a second line become
        // "Ball: 86".
        QTest::newRow("first line only")
            << QList{notification(u"Natija"_qs, u"  Ball: 86\nBatafsil ro'yxat"_qs, false)}
            << u"Natija"_qs << u"Ball: 86"_qs;
        QTest::newRow("read ones skipped")
            << QList{read, notification(u"Tanlov"_qs, u"Boshlandi"_qs, false)} << u"Tanlov"_qs
            << u"Boshlandi"_qs;
        // With no unread item to quote, the text falls back to the app's name and the count, here
        // the 3 that the test passes to messageFor().
        QTest::newRow("nothing unread in the list") << QList{read} << u"Zelvaro"_qs
                                                    << u"3 ta o'qilmagan bildirishnoma"_qs;
        // A title of blanks counts as missing and gets the app's name, while the body is still
        // used.
        QTest::newRow("no title") << QList{notification(u" "_qs, u"Matn"_qs, false)} << u"Zelvaro"_qs
                                  << u"Matn"_qs;
    }

    void messageOfTheNewestUnread()
    {
        QFETCH(QList<AppNotification>, feed);
        QFETCH(QString, title);
        QFETCH(QString, body);
        const auto message = UnreadAlerts::messageFor(NotificationFeed{feed}, 3);
        QCOMPARE(message.title, title);
        QCOMPARE(message.body, body);
    }

    void bodyIsNeverMarkup()
    {
        // Notification services may read the body as markup. The ampersand has to be escaped
        // before the angle brackets, or "&lt;" would itself turn into "&amp;lt;".
        QCOMPARE(FreedesktopNotifier::bodyText(u"<b>5 & 6</b>"_qs), u"&lt;b&gt;5 &amp; 6&lt;/b&gt;"_qs);
    }

    void messagesSentTogetherReplaceEachOther()
    {
        // Before the service gave the first one's id, a newer message waits
        // for it; of those waiting only the newest is sent.
        m_notifier->show(u"Birinchi"_qs, u"1"_qs);
        m_notifier->show(u"Ikkinchi"_qs, u"2"_qs);
        m_notifier->show(u"Uchinchi"_qs, u"3"_qs);
        QTRY_COMPARE(m_service->calls.size(), 2);
        QCOMPARE(m_service->calls[0].summary, u"Birinchi"_qs);
        QCOMPARE(m_service->calls[1].summary, u"Uchinchi"_qs);
        // The service has counted two calls by now, so the first message's id is one below the
        // latest. Were this the run's first test, the ids would be 41 and 42 and the second call
        // would replace 41.
        QCOMPARE(m_service->calls[1].replaces, m_service->lastId + 40 - 1);
        QTRY_COMPARE(m_notifier->shownId(), m_service->lastId + 40);
    }

    // From a start of 2 the polls give 3, 3, 1, 4 and 0. Two of them grow, 2 to 3 and 1 to 4, and
    // those are the two messages expected; the title follows the count at each step checked.
    void oneMessagePerGrownPollInTheBackground()
    {
        fake().answer(u"notifications"_qs,
                      NotificationFeed{{notification(u"Yangi tanlov"_qs, u"Ertaga 10:00 da\nbatafsil"_qs, false)}});
        showDashboard(2, true);
        QCOMPARE(window()->title(), u"(2) zelvaro"_qs);
        toBackground();
        scriptCounts({3, 3, 1, 4, 0});

        poll(3);
        QTRY_COMPARE(m_service->calls.size(), 1);
        QCOMPARE(m_service->calls[0].summary, u"Yangi tanlov"_qs);
        QCOMPARE(m_service->calls[0].body, u"Ertaga 10:00 da"_qs);
        QCOMPARE(m_service->calls[0].replaces, 0u);
        // "default" is the action a notification service reports when the message itself is
        // clicked, so without it a click would tell the client nothing.
        QVERIFY(m_service->calls[0].actions.contains(u"default"_qs));
        QCOMPARE(window()->title(), u"(3) zelvaro"_qs);

        // Unchanged, then fewer: no news.
        poll(3);
        poll(1);
        // The list is read just before a message is sent, so an unchanged count of reads shows
        // that no message is on its way, without waiting for one.
        QCOMPARE(fake().count(u"notifications"_qs), 1);
        QVERIFY(window()->title().startsWith(u"(1) "_qs));

        // The next message takes the place of the one still shown.
        poll(4);
        QTRY_COMPARE(m_service->calls.size(), 2);
        QCOMPARE(m_service->calls[1].replaces, m_service->lastId + 40 - 1);

        poll(0);
        QCOMPARE(window()->title(), u"zelvaro"_qs);
        QCOMPARE(m_service->calls.size(), 2);
    }

    void noMessageInFrontOrWithPushOff_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("pushOn");
        // Each row breaks one of the two conditions and keeps the other, so neither can stand in
        // for the other.
        QTest::newRow("window in front") << false << true;
        QTest::newRow("push off") << true << false;
    }

    void noMessageInFrontOrWithPushOff()
    {
        QFETCH(bool, background);
        QFETCH(bool, pushOn);
        fake().answer(u"notifications"_qs, NotificationFeed{{notification(u"Sir"_qs, u"Matn"_qs, false)}});
        showDashboard(1, pushOn);
        if (background)
            toBackground();
        // From 1 to 5 is growth that would send a message if the window were in the background and
        // push were on.
        scriptCounts({5});
        poll(5);
        // The list is read only for a message: not read, nothing shown.
        QCOMPARE(fake().count(u"notifications"_qs), 0);
        QVERIFY(window()->title().startsWith(u"(5) "_qs));
        QCOMPARE(m_service->calls.size(), 0);
    }

    void unreadableListStillTellsTheCount()
    {
        // The list request fails, so there is no item to quote and the message falls back to the
        // count, 2, in its body.
        fake().fail(u"notifications"_qs, ApiException::network());
        showDashboard(0, true);
        toBackground();
        scriptCounts({2});
        poll(2);
        QTRY_COMPARE(m_service->calls.size(), 1);
        QCOMPARE(m_service->calls[0].body, u"2 ta o'qilmagan bildirishnoma"_qs);
    }

    void clickOpensTheNotificationList()
    {
        fake().answer(u"notifications"_qs, NotificationFeed{{notification(u"Sertifikat"_qs, u"Tayyor"_qs, false)}});
        showDashboard(0, true);
        toBackground();
        scriptCounts({1});
        poll(1);
        QTRY_COMPARE(m_service->calls.size(), 1);
        // The service records a call before the client has received its reply. A click sent before
        // the id arrives could not be matched to the message.
        QTRY_VERIFY(m_notifier->shownId() != 0);

        // Plays the service's side of a click: the signal leaves from the service's own
        // connection, with the id as an unsigned integer as the protocol has it.
        const auto invoke = [](uint id, const QString &action) {
            auto signal = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_qs,
                                                     u"org.freedesktop.Notifications"_qs,
                                                     u"ActionInvoked"_qs);
            signal << id << action;
            QVERIFY(QDBusConnection(serviceBusName).send(signal));
        };
        // Another program's message, then ours: only ours opens the list.
        invoke(7, u"default"_qs);
        invoke(m_service->lastId + 40, u"default"_qs);
        // The foreign id 7 is below 41, the lowest this service gives out. Depth 2 at the end
        // means the list was opened once, over the dashboard: a reaction to 7 as well could have
        // pushed it twice.
        QTRY_COMPARE(nav()->currentRoute(), u"/notifications"_qs);
        QTRY_VERIFY(window()->isActive());
        QCOMPARE(nav()->depth(), 2);
    }
};

// The Q_OBJECT classes are defined in this source file, so their generated moc code has to be
// included after them.
QTEST_MAIN(DesktopAlertsTest)
#include "tst_desktop_alerts_screens.moc"
