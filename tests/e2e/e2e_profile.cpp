// The user's own corner through the real host and app.so against the demo
// server, in a virtual display, with real keys and clicks: "demo" opens the
// profile tab and the personnel record, proposes a change and withdraws it
// (the server then holds no pending change), opens the settings and the
// signed-in devices, signs another device out, and signs out; "yuz" and
// "faol" show their profile states; a reset with the mailed code sets a
// password that signs in. Routes come from the application's development
// trace, requests from the server's log, the rest from the display. Each
// case runs in its own keyring, named on the command line.
#include "e2e_xinput.h"

#include <QColor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 30 && qAbs(a.green() - b.green()) < 30 &&
           qAbs(a.blue() - b.blue()) < 30;
}

int pixelsLike(const QImage &image, const QRect &area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), colour))
                ++count;
        }
    }
    return count;
}

// The bounds of the pixels of a colour within the area.
QRect boundsOf(const QImage &image, const QRect &area, QColor colour)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), colour))
                bounds = bounds.united(QRect(x, y, 1, 1));
        }
    }
    return bounds;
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
        screen().copy(windowArea).save(dir + u"/e2e-profile-"_qs + name + u".png"_qs);
}

const QColor danger(0xDC, 0x26, 0x26);
const QColor warning(0xF5, 0x9E, 0x0B);
const QColor success(0x16, 0xA3, 0x4A);

// The body of the profile tab, below its title bar and above the tab bar.
const QRect profileBody(windowArea.left(), windowArea.top() + 56, windowArea.width(),
                        windowArea.height() - 56 - 67);

} // namespace

class ProfileE2E : public QObject
{
    Q_OBJECT

    QString m_hostProgram;
    QProcess m_server;
    QString m_origin;
    XInput m_input;
    QProcess m_host;
    QByteArray m_trace;
    QByteArray m_serverLog;
    QNetworkAccessManager m_net;

    const QRegularExpression m_route{u"^zelvaro route: (\\S+)"_qs};

    QString nextRoute(std::chrono::milliseconds limit)
    {
        return waitForLine(m_host, QProcess::StandardError, m_route, limit, &m_trace);
    }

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

    bool signIn(const QString &login, const QString &password)
    {
        m_input.type(login);
        m_input.enter();
        m_input.type(password);
        m_input.enter();
        return nextRoute(15s) == u"/home";
    }

    // Mixed-case text: capitals with Shift, '@' as Shift+2's symbol.
    void typeText(const QString &text)
    {
        for (const QChar c : text) {
            if (c == u'@')
                m_input.key("at", false, true);
            else if (c.isUpper())
                m_input.key(QString(c).toLatin1().constData(), false, true);
            else
                m_input.type(QString(c));
        }
    }

    bool serverLogged(const QByteArray &request, std::chrono::milliseconds limit = 8s)
    {
        QElapsedTimer timer;
        timer.start();
        do {
            m_serverLog += m_server.readAllStandardError();
            if (m_serverLog.contains(request))
                return true;
            m_server.waitForReadyRead(100);
            QCoreApplication::processEvents();
        } while (timer.elapsed() < limit.count());
        return false;
    }

    // A request of the test's own, beside the application's.
    QJsonObject call(const QByteArray &method, const QString &path, const QByteArray &token = {},
                     const QJsonObject &body = {})
    {
        QNetworkRequest request(QUrl(m_origin + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_qs);
        request.setRawHeader("Accept", "application/json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token);
        QNetworkReply *reply = m_net.sendCustomRequest(
            request, method, body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson());
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }

    // Clicks the middle of what the area shows in a colour.
    bool clickColour(const QRect &area, QColor colour)
    {
        const QRect bounds = boundsOf(screen(), area, colour);
        if (bounds.isEmpty())
            return false;
        m_input.click(bounds.center().x(), bounds.center().y());
        return true;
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
        }
        m_trace.clear();
    }

    void cleanupTestCase()
    {
        m_server.terminate();
        m_server.waitForFinished(10'000);
    }

    void demoProposesWithdrawsSignsADeviceOutAndLeaves()
    {
        // The test's own session, to read the record as the server keeps it.
        const QByteArray token =
            call("POST", u"/api/v1/auth/login"_qs, {},
                 QJsonObject{{u"login"_qs, u"demo"_qs}, {u"password"_qs, u"demo-2026"_qs},
                             {u"device_name"_qs, u"e2e"_qs}})
                .value(u"token"_qs)
                .toString()
                .toUtf8();
        QVERIFY(!token.isEmpty());

        QVERIFY2(startAtLogin(), m_trace.constData());
        QVERIFY2(signIn(u"demo"_qs, u"demo-2026"_qs), m_trace.constData());
        m_input.key("5", true);
        QVERIFY(serverLogged("GET /api/v1/auth/me 200"));
        // Approved: the green status panel.
        QVERIFY2(waitForScreen([](const QImage &i) { return pixelsLike(i, profileBody, success) > 40; },
                               10s),
                 "the profile did not show");
        keep(u"demo"_qs);

        // Tab: settings icon, status button, the editor's row, the record's row.
        for (int i = 0; i < 4; ++i)
            m_input.tab();
        m_input.enter();
        QCOMPARE(nextRoute(5s), u"/record"_qs);
        QVERIFY(serverLogged("GET /api/v1/record 200"));
        QTest::qWait(800);
        keep(u"record"_qs);

        // Back arrow, then "O'zgartirish taklif qilish".
        m_input.tab();
        m_input.tab();
        m_input.enter();
        QTest::qWait(800);
        // The education level has the focus; the phone field is next.
        m_input.tab();
        m_input.tab();
        m_input.type(u"998901112233"_qs);
        keep(u"proposal"_qs);
        // "Taklif yuborish" stays at the bottom of the window.
        m_input.click(windowArea.center().x(), windowArea.bottom() - 16 - 27);
        QVERIFY(serverLogged("POST /api/v1/record/changes 20"));
        QCOMPARE(nextRoute(5s), u"/record"_qs);
        QVERIFY2(waitForScreen([](const QImage &i) { return pixelsLike(i, windowArea, warning) > 20; },
                               10s),
                 "the pending banner did not show");
        keep(u"record-pending"_qs);
        QVERIFY(call("GET", u"/api/v1/record"_qs, token).value(u"pending_change"_qs).isObject());

        // Back arrow, then the banner's "Bekor qilish".
        m_input.tab();
        m_input.tab();
        m_input.enter();
        QVERIFY(serverLogged("DELETE /api/v1/record/changes/pending 200"));
        QVERIFY2(waitForScreen([](const QImage &i) { return pixelsLike(i, windowArea, warning) == 0; },
                               10s),
                 "the pending banner stayed");
        QVERIFY(!call("GET", u"/api/v1/record"_qs, token).value(u"pending_change"_qs).isObject());

        // Back to the tab; its title bar's settings icon.
        m_input.altLeft();
        QCOMPARE(nextRoute(5s), u"/home"_qs);
        QTest::qWait(600);
        m_input.click(windowArea.right() - 4 - 24, windowArea.top() + 28);
        QCOMPARE(nextRoute(5s), u"/settings"_qs);
        QTest::qWait(800);
        keep(u"settings"_qs);

        // Back arrow, three theme lines, two switches, the password change,
        // then the devices.
        for (int i = 0; i < 8; ++i)
            m_input.tab();
        m_input.enter();
        QCOMPARE(nextRoute(5s), u"/sessions"_qs);
        QVERIFY(serverLogged("GET /api/v1/auth/sessions 200"));
        QTest::qWait(800);
        keep(u"sessions"_qs);
        const int before = call("GET", u"/api/v1/auth/sessions"_qs, token)
                               .value(u"sessions"_qs)
                               .toArray()
                               .size();

        // Back arrow, the first other device's sign-out; the dialog's "Yo'q"
        // has the focus, "Chiqarish" is next.
        m_input.tab();
        m_input.tab();
        m_input.enter();
        QTest::qWait(600);
        keep(u"sessions-dialog"_qs);
        m_input.tab();
        m_input.enter();
        QVERIFY(serverLogged("DELETE /api/v1/auth/sessions/"));
        QTest::qWait(800);
        const QJsonObject after = call("GET", u"/api/v1/auth/sessions"_qs, token);
        if (after.contains(u"sessions"_qs))
            QCOMPARE(after.value(u"sessions"_qs).toArray().size(), before - 1);

        // Back to the profile tab and sign out through its dialog.
        m_input.altLeft();
        QCOMPARE(nextRoute(5s), u"/settings"_qs);
        m_input.altLeft();
        QCOMPARE(nextRoute(5s), u"/home"_qs);
        QTest::qWait(800);
        QVERIFY2(clickColour(profileBody, danger), "no sign-out button");
        QTest::qWait(600);
        keep(u"signout-dialog"_qs);
        m_input.enter();
        QVERIFY(serverLogged("POST /api/v1/auth/logout 200"));
        QCOMPARE(nextRoute(5s), u"/login"_qs);
        // Nothing signed-in is left beneath.
        m_input.altLeft();
        QCOMPARE(nextRoute(1500ms), QString());
    }

    void profileStatesOfYuzAndFaol_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QColor>("tone");
        QTest::newRow("yuz: rejected") << u"yuz"_qs << danger;
        QTest::newRow("faol: pending") << u"faol"_qs << warning;
    }
    void profileStatesOfYuzAndFaol()
    {
        QFETCH(QString, login);
        QFETCH(QColor, tone);
        QVERIFY2(startAtLogin(), m_trace.constData());
        QVERIFY2(signIn(login, u"demo-2026"_qs), m_trace.constData());
        m_input.key("5", true);
        const QRect statusArea(profileBody.left(), profileBody.top(), profileBody.width(), 260);
        QVERIFY2(waitForScreen([&](const QImage &i) { return pixelsLike(i, statusArea, tone) > 40; },
                               10s),
                 "the status panel is not in its colour");
        keep(login);
    }

    void resetWithTheMailedCodeSignsIn()
    {
        QVERIFY2(startAtLogin(), m_trace.constData());
        // The login field, then to "Parolni unutdingizmi?".
        typeText(u"faol@zelvaro.uz"_qs);
        m_input.tab();
        m_input.tab();
        m_input.tab();
        m_input.enter();
        QTest::qWait(600);
        // The dialog starts with the login; Enter sends it.
        m_input.enter();
        QVERIFY(serverLogged("POST /api/v1/auth/forgot-password 200"));
        QCOMPARE(nextRoute(5s), u"/reset-password"_qs);

        const QJsonArray mails = call("GET", u"/demo/mailbox.json"_qs).value(u"data"_qs).toArray();
        QVERIFY(!mails.isEmpty());
        const QString code = mails.first().toObject().value(u"code"_qs).toString();
        QVERIFY(!code.isEmpty());

        QTest::qWait(600);
        typeText(u"faol@zelvaro.uz"_qs);
        m_input.enter();
        typeText(code);
        m_input.enter();
        m_input.type(u"yangi-parol-2026"_qs);
        m_input.enter();
        m_input.type(u"yangi-parol-2026"_qs);
        keep(u"reset"_qs);
        m_input.enter();
        QVERIFY(serverLogged("POST /api/v1/auth/reset-password 200"));
        QCOMPARE(nextRoute(5s), u"/login"_qs);

        // The new password signs in (a fresh start: the reset signed nobody in).
        m_host.terminate();
        QVERIFY(m_host.waitForFinished(10'000));
        m_trace.clear();
        QVERIFY2(startAtLogin(), m_trace.constData());
        QVERIFY2(signIn(u"faol"_qs, u"yangi-parol-2026"_qs), m_trace.constData());
    }
};

QTEST_MAIN(ProfileE2E)
#include "e2e_profile.moc"
