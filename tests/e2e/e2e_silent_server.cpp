// The window comes at once whatever the server does: against a server that
// accepts the connection and never answers, the real host draws its splash
// screen while the configuration request is still waiting (far inside the
// request's time-out), and the login screen follows after the splash's time.
// How fast the first frame is, against a bare Qt Quick window, is the
// start-up benchmark's business (bench/startup), not a timed test's.
// Routes come from the application's development trace
// (ZELVARO_TRACE_ROUTES), what is drawn from the virtual display.
#include "E2eProcess.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <chrono>
#include <functional>
#include <vector>

using namespace std::chrono_literals;

namespace {

QColor cornerOnScreen()
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return shot.isNull() ? QColor() : shot.pixelColor(40, 40);
}

bool isBrandBlue(QColor c)
{
    return c.blue() > 180 && c.red() < 90 && c.green() > 60 && c.green() < 140;
}

// Takes every connection and the request on it, and answers nothing.
class SilentServer : public QTcpServer
{
public:
    QByteArray received;
    std::vector<QTcpSocket *> held;

    SilentServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                held.push_back(socket);
                connect(socket, &QTcpSocket::readyRead, this,
                        [this, socket] { received += socket->readAll(); });
            }
        });
    }
};

} // namespace

class SilentServerE2E : public QObject
{
    Q_OBJECT

private slots:
    void splashAtOnceThenLoginAfterItsTime()
    {
        SilentServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ZELVARO_SERVER_ORIGIN"_qs,
                   u"http://127.0.0.1:"_qs + QString::number(server.serverPort()));
        env.insert(u"ZELVARO_TRACE_ROUTES"_qs, u"1"_qs);
        env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        QProcess host;
        host.setProcessEnvironment(env);

        QElapsedTimer sinceStart;
        sinceStart.start();
        const QString program = qEnvironmentVariable("ZELVARO_HOST");
        QVERIFY2(!program.isEmpty(), "ZELVARO_HOST is not set");
        host.start(program, {});

        // The brand gradient of the splash screen on the display, and the
        // routes the host traces, each timed as it is first seen; the event
        // loop keeps the server taking connections meanwhile.
        const QRegularExpression route(u"^zelvaro route: (\\S+)"_qs);
        QList<QPair<QString, qint64>> routes;
        QByteArray trace;
        QColor corner;
        qint64 drawnAt = -1;
        const auto routeSeen = [&routes](const QString &name) {
            for (const auto &[seen, at] : routes)
                if (seen == name)
                    return at;
            return qint64(-1);
        };
        while (sinceStart.elapsed() < 20'000 && (drawnAt < 0 || routeSeen(u"/login"_qs) < 0)) {
            host.setReadChannel(QProcess::StandardError);
            while (host.canReadLine()) {
                const QByteArray line = host.readLine();
                trace += line;
                const auto match = route.match(QString::fromUtf8(line));
                if (match.hasMatch())
                    routes.append({match.captured(1), sinceStart.elapsed()});
            }
            if (drawnAt < 0) {
                corner = cornerOnScreen();
                if (isBrandBlue(corner))
                    drawnAt = sinceStart.elapsed();
            }
            QTest::qWait(20);
        }
        QVERIFY2(drawnAt >= 0, qPrintable(u"no splash screen; corner "_qs + corner.name()));
        qInfo("splash drawn %lld ms after start", drawnAt);
        QVERIFY2(routes.size() == 2 && routes[0].first == u"/" && routes[1].first == u"/login",
                 trace.constData());
        QVERIFY2(drawnAt < routes[1].second, "the splash was not drawn before it left");

        // The configuration was asked for, and is still unanswered.
        QVERIFY2(server.received.contains("GET /api/v1/app/config"), server.received.constData());

        // The splash's own 1.9 s, give or take the polling.
        const qint64 splashTime = routes[1].second - routes[0].second;
        qInfo("the splash stayed %lld ms", splashTime);
        QVERIFY2(splashTime > 1700, qPrintable(QString::number(splashTime)));

        // The login screen is drawn in its place, the request still hanging.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 5000 && isBrandBlue(cornerOnScreen()))
            QTest::qWait(50);
        QVERIFY2(!isBrandBlue(cornerOnScreen()), "the splash screen stayed");
        QVERIFY(!server.held.empty());

        host.terminate();
        QVERIFY(host.waitForFinished(10'000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
        const QString warnings = qmlWarningsAtEnd(host, trace);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    }
};

QTEST_MAIN(SilentServerE2E)
#include "e2e_silent_server.moc"
