// Signing in through the real host and app.so against the demo server, in a
// virtual display, with real keys: a wrong password shows the server's
// message, "demo" then reaches the home shell; "yangi" is led through the
// forced password change, which no back action leaves, to the home shell.
// Each case runs in its own keyring (the token of a sign-in stays stored),
// named on the command line. Routes come from the application's development
// trace (ZELVARO_TRACE_ROUTES), the rest from what the display shows. With
// ZELVARO_SHOT_DIR set, the display is also saved there at each step.
#include "e2e_xinput.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include "E2eProcess.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

// Where the host puts its window in the virtual display.
const QRect windowArea(10, 10, 1270, 720);

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Pixels of the area close to a colour: a text or an icon drawn in it.
int pixelsLike(const QImage &image, const QRect &area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 30 && qAbs(c.green() - colour.green()) < 30 &&
                qAbs(c.blue() - colour.blue()) < 30)
                ++count;
        }
    }
    return count;
}

bool waitForScreen(const std::function<bool(const QImage &)> &check,
                   std::chrono::milliseconds limit)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limit.count()) {
        if (check(screen()))
            return true;
        QTest::qWait(200);
    }
    return false;
}

void keep(const QString &name)
{
    const QString dir = qEnvironmentVariable("ZELVARO_SHOT_DIR");
    if (!dir.isEmpty())
        screen().copy(windowArea).save(dir + u"/e2e-"_qs + name + u".png"_qs);
}

const QColor danger(0xDC, 0x26, 0x26);
const QColor warning(0xF5, 0x9E, 0x0B);
const QColor primaryBlue(0x1D, 0x4E, 0xD8);

// The forced change's amber notice is on screen.
bool showsForcedNotice(const QImage &image)
{
    return pixelsLike(image, windowArea, warning) > 20;
}

// The navigation bar along the bottom, its first tab selected.
// The wide start window has the tabs on the rail: 88 wide, buttons 66 high
// and 4 apart from 12 down.
bool showsHomeBar(const QImage &image)
{
    const QRect firstTab(windowArea.left(), windowArea.top() + 12, 88, 66);
    const QRect otherTabs(windowArea.left(), windowArea.top() + 12 + 70, 88, 4 * 70);
    return pixelsLike(image, firstTab, primaryBlue) > 30 &&
           pixelsLike(image, otherTabs, primaryBlue) == 0;
}

} // namespace

class SignInE2E : public QObject
{
    Q_OBJECT

    QString m_hostProgram;
    QProcess m_server;
    QString m_origin;
    XInput m_input;
    QProcess m_host;
    QByteArray m_trace;
    QByteArray m_serverLog;

    const QRegularExpression m_route{u"^zelvaro route: (\\S+)"_qs};

    QString nextRoute(std::chrono::milliseconds limit)
    {
        return waitForLine(m_host, QProcess::StandardError, m_route, limit, &m_trace);
    }

    // Starts the host and waits for the login screen, then gives it the
    // keyboard.
    bool startAtLogin()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ZELVARO_SERVER_ORIGIN"_qs, m_origin);
        env.insert(u"ZELVARO_TRACE_ROUTES"_qs, u"1"_qs);
        env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        m_host.setProcessEnvironment(env);
        m_host.start(m_hostProgram, {});
        if (nextRoute(60s) != u"/" || nextRoute(10s) != u"/login")
            return false;
        QTest::qWait(800);
        m_input.focusWindowAt(windowArea.center().x(), windowArea.center().y());
        return true;
    }

    // Whether the server logged the request ("METHOD path status", one line
    // per request on standard error) within the limit.
    bool serverLogged(const QByteArray &request, std::chrono::milliseconds limit = 5s)
    {
        QElapsedTimer timer;
        timer.start();
        do {
            m_serverLog += m_server.readAllStandardError();
            if (m_serverLog.contains(request))
                return true;
            m_server.waitForReadyRead(100);
        } while (timer.elapsed() < limit.count());
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_input.isOpen(), "no X display with the XTEST extension");
        m_hostProgram = required("ZELVARO_HOST");
        m_server.start(required("ZELVARO_DEMO_SERVER"), {u"--port"_qs, u"0"_qs});
        QByteArray seen;
        const QString port = waitForLine(
            m_server, QProcess::StandardOutput,
            QRegularExpression(u"listening on http://127\\.0\\.0\\.1:(\\d+)"_qs), 30s, &seen);
        QVERIFY2(!port.isEmpty(), seen.constData());
        m_origin = u"http://127.0.0.1:"_qs + port;
    }

    void cleanup()
    {
        if (m_host.state() != QProcess::NotRunning) {
            m_host.terminate();
            QVERIFY(m_host.waitForFinished(10'000));
            QCOMPARE(m_host.exitCode(), 0);
        }
        const QString warnings = qmlWarningsAtEnd(m_host, m_trace);
        m_trace.clear();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    }

    void cleanupTestCase()
    {
        m_server.terminate();
        m_server.waitForFinished(10'000);
    }

    void wrongPasswordThenDemoReachesHome()
    {
        QVERIFY2(startAtLogin(), m_trace.constData());
        QCOMPARE(pixelsLike(screen(), windowArea, danger), 0);

        // The login field has the focus; Enter moves on, Enter signs in.
        m_input.type(u"demo"_qs);
        m_input.enter();
        m_input.type(u"noto-g-ri-parol"_qs);
        m_input.enter();
        QVERIFY2(waitForScreen([](const QImage &i) { return pixelsLike(i, windowArea, danger) > 30; },
                               10s),
                 "the error box did not show");
        keep(u"login-wrong-password"_qs);
        QVERIFY(serverLogged("POST /api/v1/auth/login 422"));
        QCOMPARE(nextRoute(1s), QString());

        // The focus left the fields: Tab, Tab reaches the password again.
        m_input.tab();
        m_input.tab();
        m_input.selectAll();
        m_input.type(u"demo-2026"_qs);
        m_input.enter();
        QCOMPARE(nextRoute(15s), u"/home"_qs);
        QVERIFY2(waitForScreen(showsHomeBar, 10s), "the navigation bar is not drawn");
        keep(u"home-demo"_qs);

        // The home shell replaced the login screen: there is no way back.
        m_input.altLeft();
        m_input.backButton();
        QCOMPARE(nextRoute(1500ms), QString());
        QVERIFY(showsHomeBar(screen()));
    }

    void yangiIsLedThroughTheForcedChange()
    {
        QVERIFY2(startAtLogin(), m_trace.constData());
        m_input.type(u"yangi"_qs);
        m_input.enter();
        m_input.type(u"vaqtincha-1"_qs);
        m_input.enter();
        QVERIFY2(waitForScreen(showsForcedNotice, 15s), "the forced change did not open");
        QTest::qWait(600);
        keep(u"forced-change"_qs);

        // Neither key nor mouse button leaves it.
        m_input.altLeft();
        m_input.backButton();
        QTest::qWait(1000);
        QVERIFY(showsForcedNotice(screen()));
        QCOMPARE(nextRoute(100ms), QString());

        // The first field has the focus; Enter moves on and, last, saves.
        m_input.type(u"vaqtincha-1"_qs);
        m_input.enter();
        m_input.type(u"yangi-parol-2026"_qs);
        m_input.enter();
        m_input.type(u"yangi-parol-2026"_qs);
        m_input.enter();
        QCOMPARE(nextRoute(15s), u"/home"_qs);
        QVERIFY(serverLogged("PUT /api/v1/auth/password 200"));
        QVERIFY2(waitForScreen(showsHomeBar, 10s), "the navigation bar is not drawn");

        // The history was cleared: neither the change nor the login is back.
        m_input.altLeft();
        m_input.backButton();
        // (The dashboard's amber draft-profile panel would pass for the
        // notice by colour, so the routes tell it here.)
        QCOMPARE(nextRoute(1500ms), QString());
        QVERIFY(showsHomeBar(screen()));
    }
};

QTEST_MAIN(SignInE2E)
#include "e2e_signin.moc"
