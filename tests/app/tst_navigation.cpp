// The route table, the navigator over a real StackView, and the splash
// screen's choice of where to go.
#include "ScreenHost.h"

#include "app/Navigator.h"
#include "app/RouteTable.h"
#include "features/splash/SplashPageState.h"

#include <QSignalSpy>
#include <QTest>

// The navigator tests run real screens through ScreenHost; the other splash tests drive a bare
// SplashPageState without a window, so they can shorten its delay.
class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void theTableNamesFifteenRoutes()
    {
        QStringList names;
        for (const RouteTable::Route &route : RouteTable::declared())
            names.append(route.name);
        // Compares the order as well as the names, so adding, dropping or moving a route in the
        // table needs the same change here.
        QCOMPARE(names,
                 (QStringList{u"/"_qs, u"/login"_qs, u"/home"_qs, u"/attendance-history"_qs,
                              u"/contests"_qs, u"/results"_qs, u"/settings"_qs, u"/support"_qs,
                              u"/ai"_qs, u"/profile-edit"_qs, u"/notifications"_qs,
                              u"/sessions"_qs, u"/change-password"_qs, u"/reset-password"_qs,
                              u"/record"_qs}));
    }

    // An empty file column means that no screen is expected. Routes match exactly: "login" without
    // its slash is as unknown as "/nowhere".
    void aRouteJoinsOnceItsScreenExists_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        QTest::newRow("splash") << u"/"_qs << u"qrc:/qt/qml/Zelvaro/SplashPage.qml"_qs;
        QTest::newRow("login") << u"/login"_qs << u"qrc:/qt/qml/Zelvaro/LoginPage.qml"_qs;
        QTest::newRow("home") << u"/home"_qs << u"qrc:/qt/qml/Zelvaro/HomeShell.qml"_qs;
        QTest::newRow("unknown") << u"/nowhere"_qs << QString();
        QTest::newRow("no slash") << u"login"_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void aRouteJoinsOnceItsScreenExists()
    {
        QFETCH(QString, route);
        QFETCH(QString, file);
        const std::optional<QUrl> url = RouteTable::screenUrl(route);
        // A missing url is turned into an empty string, so one column serves known and unknown
        // routes. The next check ties available() to the same answer: a route is listed exactly
        // when it has a screen.
        QCOMPARE(url ? url->toString() : QString(), file);
        QCOMPARE(RouteTable::available().contains(route), !file.isEmpty());
    }

    // Follows the depth through each call: 1 after loading, 2 after open, still 2 after replace, 2
    // after a refused open, 1 after reset.
    void navigatorOpensReplacesAndResets()
    {
        ScreenHost host;
        QVERIFY2(host.load(u"LoginPage"_qs), qPrintable(host.errors().join('\n')));
        Navigator *nav = host.navigator();
        QCOMPARE(nav->depth(), 1);
        QCOMPARE(nav->currentRoute(), QString()); // pushed without a route

        QVERIFY(nav->open(u"/home"_qs));
        QCOMPARE(nav->depth(), 2);
        QCOMPARE(nav->currentRoute(), u"/home"_qs);

        QVERIFY(nav->replace(u"/login"_qs));
        QCOMPARE(nav->depth(), 2);
        QCOMPARE(nav->currentRoute(), u"/login"_qs);

        // An unknown route must return false and leave both the stack and the current route as
        // they were.
        QVERIFY(!nav->open(u"/nowhere"_qs));
        QCOMPARE(nav->depth(), 2);
        QCOMPARE(nav->currentRoute(), u"/login"_qs);

        QVERIFY(nav->reset(u"/home"_qs));
        // Polled, so that the stack may finish the reset in the event loop.
        QTRY_COMPARE(nav->depth(), 1);
        QCOMPARE(nav->currentRoute(), u"/home"_qs);

        nav->pop(); // never below the last screen
        QCOMPARE(nav->depth(), 1);
    }

    void splashChoosesByTheStoredToken_data()
    {
        QTest::addColumn<bool>("hasToken");
        QTest::addColumn<QString>("route");
        QTest::newRow("token held") << true << u"/home"_qs;
        QTest::newRow("no token") << false << u"/login"_qs;
    }
    void splashChoosesByTheStoredToken()
    {
        QFETCH(bool, hasToken);
        QFETCH(QString, route);
        QCOMPARE(SplashPageState::routeFor(hasToken), route);

        SplashPageState state;
        // The delay and the token source must be set before componentComplete(), which is called
        // by hand because no QML engine creates this object. The spy is attached before it too, so
        // the signal cannot be missed.
        state.setDelay(10);
        state.setTokenSource([hasToken] { return hasToken; });
        QSignalSpy leave(&state, &SplashPageState::leave);
        state.componentComplete();
        QVERIFY(leave.wait());
        QCOMPARE(leave.count(), 1);
        QCOMPARE(leave.first().first().toString(), route);
    }

    void splashTimingIsFixed()
    {
        SplashPageState state;
        QCOMPARE(state.delay(), 1900);
        QCOMPARE(SplashPageState::revealDuration(), 900);
    }

    void aSplashClosedEarlyGoesNowhere()
    {
        auto *state = new SplashPageState;
        state->setDelay(20);
        QSignalSpy leave(state, &SplashPageState::leave);
        state->componentComplete();
        delete state;
        // 60 ms runs well past the 20 ms delay, so the moment for leaving passes while the spy
        // still exists, though the state is gone.
        QTest::qWait(60);
        QCOMPARE(leave.count(), 0);
    }

    // The real screen on the real navigator: without a token the splash
    // screen gives way to the login screen and leaves the history.
    void splashReplacesItselfWithLogin()
    {
        ScreenHost host;
        QVERIFY2(host.load(u"LoginPage"_qs), qPrintable(host.errors().join('\n')));
        Navigator *nav = host.navigator();
        QVERIFY(nav->reset(u"/"_qs));
        QTRY_COMPARE(nav->depth(), 1);
        QCOMPARE(nav->currentRoute(), u"/"_qs);
        // The limit leaves room for the default delay of 1900 ms. The route was "/" just before,
        // so "/login" can only come from the splash screen, not from the page loaded first.
        QTRY_COMPARE_WITH_TIMEOUT(nav->currentRoute(), u"/login"_qs, 5000);
        // Depth 1 shows a replacement; a login screen opened on top of the splash would give 2.
        QTRY_COMPARE(nav->depth(), 1);
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
