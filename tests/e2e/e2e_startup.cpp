// Starts the real host program (and with it data/app.so) against the demo
// server in a virtual display: the splash screen is drawn, then the login
// route opens; a termination closes it with exit code 0, a missing
// application library ends it with 1. The route is read from the
// application's development trace (ZELVARO_TRACE_ROUTES).
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

QString required(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set", name);
    return value;
}

// Waits until the process has written a line matching pattern to the
// channel; returns the captured group 1 (or the whole match).
QString waitForLine(QProcess &process, QProcess::ProcessChannel channel,
                    const QRegularExpression &pattern, std::chrono::milliseconds limit,
                    QByteArray *seen)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limit.count()) {
        process.setReadChannel(channel);
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            seen->append(line);
            const auto match = pattern.match(QString::fromUtf8(line));
            if (match.hasMatch())
                return match.lastCapturedIndex() >= 1 ? match.captured(1) : match.captured(0);
        }
        if (process.state() == QProcess::NotRunning)
            return {};
        process.waitForReadyRead(100);
    }
    return {};
}

QImage screenshot()
{
    QProcess import;
    import.start(u"import"_qs, {u"-window"_qs, u"root"_qs, u"png:-"_qs});
    if (!import.waitForFinished(20'000))
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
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

        // The window is up with the splash screen on the brand gradient.
        QTest::qWait(500);
        const QImage splash = screenshot();
        QVERIFY(!splash.isNull());
        const QColor corner = splash.pixelColor(40, 40);
        QVERIFY2(isBrandBlue(corner), qPrintable(corner.name()));

        QCOMPARE(waitForLine(host, QProcess::StandardError, route, 10s, &trace), u"/login"_qs);
        QTest::qWait(800);
        const QImage login = screenshot();
        QVERIFY(!isBrandBlue(login.pixelColor(40, 40)));

        // The configuration was asked for at start-up.
        m_server.setReadChannel(QProcess::StandardOutput);
        const QByteArray log = m_server.readAllStandardOutput();
        QVERIFY2(log.contains("/api/v1/app/config"), log.constData());

        host.terminate();
        QVERIFY(host.waitForFinished(10'000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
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

QTEST_GUILESS_MAIN(StartupE2E)
#include "e2e_startup.moc"
