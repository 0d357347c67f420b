// Starts the real host program (and with it data/app.so) against the demo
// server in a virtual display: the splash screen is drawn, then the login
// route opens; a termination closes it with exit code 0, a missing
// application library ends it with 1. The route is read from the
// application's development trace (ZELVARO_TRACE_ROUTES), what is drawn
// from the virtual display.
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "E2eProcess.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

// What the virtual display shows at the window's top-left corner.
QColor cornerOnScreen()
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return shot.isNull() ? QColor() : shot.pixelColor(40, 40);
}

// Polls the display until the corner's colour passes the check.
bool waitForCorner(const std::function<bool(QColor)> &check, std::chrono::milliseconds limit,
                   QColor *last)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limit.count()) {
        *last = cornerOnScreen();
        if (check(*last))
            return true;
        QTest::qWait(40);
    }
    return false;
}

bool isBrandBlue(QColor c)
{
    return c.blue() > 180 && c.red() < 90 && c.green() > 60 && c.green() < 140;
}

} // namespace

class StartupE2E : public QObject
{
    Q_OBJECT

    QString m_host;
    QProcess m_server;
    QString m_origin;

    static QProcessEnvironment environment(const QString &origin)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ZELVARO_SERVER_ORIGIN"_qs, origin);
        env.insert(u"ZELVARO_TRACE_ROUTES"_qs, u"1"_qs);
        env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        return env;
    }

    void startHost(QProcess &host, const QString &origin)
    {
        host.setProcessEnvironment(environment(origin));
        host.start(m_host, {u"--e2e-argument"_qs});
    }

private slots:
    void initTestCase()
    {
        m_host = required("ZELVARO_HOST");
        m_server.start(required("ZELVARO_DEMO_SERVER"), {u"--port"_qs, u"0"_qs});
        QByteArray seen;
        const QString port = waitForLine(
            m_server, QProcess::StandardOutput,
            QRegularExpression(u"listening on http://127\\.0\\.0\\.1:(\\d+)"_qs), 30s, &seen);
        QVERIFY2(!port.isEmpty(), seen.constData());
        m_origin = u"http://127.0.0.1:"_qs + port;
    }

    void cleanupTestCase()
    {
        m_server.terminate();
        m_server.waitForFinished(10'000);
    }

    void splashThenLogin()
    {
        QProcess host;
        startHost(host, m_origin);
        QByteArray trace;
        const QRegularExpression route(u"^zelvaro route: (\\S+)"_qs);
        QCOMPARE(waitForLine(host, QProcess::StandardError, route, 60s, &trace), u"/"_qs);

        // The window comes up with the splash screen on the brand gradient,
        // then the login screen takes its place.
        QColor corner;
        QVERIFY2(waitForCorner(isBrandBlue, 1800ms, &corner), qPrintable(corner.name()));
        QCOMPARE(waitForLine(host, QProcess::StandardError, route, 10s, &trace), u"/login"_qs);
        QVERIFY2(waitForCorner([](QColor c) { return c.isValid() && !isBrandBlue(c); }, 5s,
                               &corner),
                 qPrintable(corner.name()));

        // The configuration was asked for at start-up (the request log).
        const QByteArray log = m_server.readAllStandardError();
        QVERIFY2(log.contains("/api/v1/app/config"), log.constData());

        host.terminate();
        QVERIFY(host.waitForFinished(10'000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
        const QString warnings = qmlWarningsAtEnd(host, trace);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    }

    // No server: the configuration fails, the UI still starts.
    void unreachableServerStillStarts()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();

        QProcess host;
        startHost(host, u"http://127.0.0.1:"_qs + QString::number(port));
        QByteArray trace;
        const QRegularExpression route(u"^zelvaro route: (\\S+)"_qs);
        QCOMPARE(waitForLine(host, QProcess::StandardError, route, 60s, &trace), u"/"_qs);
        QCOMPARE(waitForLine(host, QProcess::StandardError, route, 10s, &trace), u"/login"_qs);
        host.terminate();
        QVERIFY(host.waitForFinished(10'000));
        QCOMPARE(host.exitCode(), 0);
        const QString warnings = qmlWarningsAtEnd(host, trace);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    }

    void missingApplicationLibraryExitsWithOne()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(u"zelvaro"_qs);
        QVERIFY(QFile::copy(m_host, copy));
        QFile::setPermissions(copy, QFile::permissions(m_host));
        QProcess host;
        host.setProcessEnvironment(environment(m_origin));
        host.start(copy, {});
        QVERIFY(host.waitForFinished(30'000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
    }
};

QTEST_MAIN(StartupE2E)
#include "e2e_startup.moc"
