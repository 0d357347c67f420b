// Certificates through the real host and app.so against the demo server, in
// a virtual display: "demo" signs in, opens the certificates tab (Ctrl+4),
// clicks the first certificate and presses "PDF yuklab olish" (Enter: the
// detail starts with the focus on it). The save dialog opens in the
// Downloads folder of a home of the test's own with the proposed name, and
// its accepting button takes it; the file written there must equal, byte for byte, the PDF
// the server sends for that certificate.
#include "e2e_results_pointer.h"
#include "e2e_xinput.h"

#include "E2eProcess.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Where the host puts its window in the virtual display.
const QRect windowArea(10, 10, 1270, 720);

void keep(const QString &name)
{
    const QString dir = qEnvironmentVariable("ZELVARO_SHOT_DIR");
    if (!dir.isEmpty()) {
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(windowArea).save(
            dir + u"/e2e-"_qs + name + u".png"_qs);
    }
}

// A request to the demo server outside the app, to learn what it sends.
QByteArray fetch(QNetworkAccessManager &net, QNetworkRequest request, const QByteArray &body = {})
{
    QNetworkReply *reply = body.isEmpty() ? net.get(request) : net.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray bytes = reply->readAll();
    reply->deleteLater();
    return bytes;
}

} // namespace

class ResultsE2E : public QObject
{
    Q_OBJECT

    QString m_hostProgram;
    QProcess m_server;
    QString m_origin;
    XInput m_input;
    QProcess m_host;
    QByteArray m_trace;
    QByteArray m_serverLog;

    bool serverLogged(const QByteArray &request, std::chrono::milliseconds limit = 10s)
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

    QString nextRoute(std::chrono::milliseconds limit)
    {
        return waitForLine(m_host, QProcess::StandardError,
                           QRegularExpression(u"^zelvaro route: (\\S+)"_qs), limit, &m_trace);
    }

    // The PDF of a certificate as the server sends it to demo.
    QByteArray serverPdf(int id)
    {
        QNetworkAccessManager net;
        QNetworkRequest login(QUrl(m_origin + u"/api/v1/auth/login"_qs));
        login.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_qs);
        const QByteArray answer =
            fetch(net, login, R"({"login":"demo","password":"demo-2026"})");
        const QString token = QJsonDocument::fromJson(answer).object().value(u"token"_qs).toString();
        if (token.isEmpty())
            return {};
        QNetworkRequest download(
            QUrl(m_origin + u"/api/v1/certificates/"_qs + QString::number(id) + u"/download"_qs));
        download.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        // The document as the app, in Uzbek, gets it: the server writes it in
        // the request's language.
        download.setRawHeader("Accept-Language", "uz");
        return fetch(net, download);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_input.isOpen() && ResultsPointer::open(), "no X display with the XTEST extension");
        m_hostProgram = required("ZELVARO_HOST");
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
        if (m_host.state() != QProcess::NotRunning) {
            m_host.terminate();
            m_host.waitForFinished(10'000);
        }
        const QString warnings = qmlWarningsAtEnd(m_host, m_trace);
        m_server.terminate();
        m_server.waitForFinished(10'000);
        ResultsPointer::close();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    }

    void certificatePdfIsSavedByteForByte()
    {
        const QByteArray expected = serverPdf(1);
        QVERIFY2(expected.startsWith("%PDF"), expected.left(200).constData());

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString downloads = home.filePath(u"Downloads"_qs);
        QVERIFY(QDir().mkpath(downloads));
        const auto savedPdf = [&downloads] {
            const QStringList found = QDir(downloads).entryList({u"*.pdf"_qs}, QDir::Files);
            return found.size() == 1 ? QDir(downloads).filePath(found.first()) : QString();
        };

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ZELVARO_SERVER_ORIGIN"_qs, m_origin);
        env.insert(u"ZELVARO_TRACE_ROUTES"_qs, u"1"_qs);
        env.insert(u"HOME"_qs, home.path());
        env.remove(u"XDG_DOWNLOAD_DIR"_qs);
        env.remove(u"XDG_CONFIG_HOME"_qs);
        env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        m_host.setProcessEnvironment(env);
        m_host.start(m_hostProgram, {});
        QVERIFY2(nextRoute(60s) == u"/" && nextRoute(10s) == u"/login", m_trace.constData());
        QTest::qWait(800);
        m_input.focusWindowAt(windowArea.center().x(), windowArea.center().y());

        m_input.type(u"demo"_qs);
        m_input.enter();
        m_input.type(u"demo-2026"_qs);
        m_input.enter();
        QCOMPARE(nextRoute(15s), u"/home"_qs);
        QVERIFY(serverLogged("GET /api/v1/certificates 200"));
        QTest::qWait(1500);

        // The certificates tab, then its first card.
        ResultsPointer::ctrlDigit(4);
        QTest::qWait(800);
        keep(u"certificates"_qs);
        // The wide start window: the list's column right of the rail.
        ResultsPointer::click(windowArea.left() + 89 + 220, windowArea.top() + 56 + 8 + 40);
        QTest::qWait(1200);
        keep(u"certificate-detail"_qs);

        // The detail beside the list starts on the download button.
        m_input.enter();
        QVERIFY(serverLogged("GET /api/v1/certificates/1/download 200"));
        QTest::qWait(1500);
        keep(u"certificate-save-dialog"_qs);
        // The dialog's accepting button ("Open" in Qt's own dialog, also when
        // saving), right of the window's middle, near the dialog's foot.
        ResultsPointer::click(windowArea.center().x() + 121, windowArea.center().y() + 172);
        QElapsedTimer timer;
        timer.start();
        while (savedPdf().isEmpty() && timer.elapsed() < 10'000)
            QTest::qWait(100);
        QTest::qWait(300);
        keep(u"certificate-saved"_qs);
        QFile file(savedPdf());
        QVERIFY2(file.open(QIODevice::ReadOnly), "nothing was saved at the chosen path");
        const QByteArray written = file.readAll();
        QCOMPARE(written.size(), expected.size());
        QVERIFY(written == expected);

        m_host.terminate();
        QVERIFY(m_host.waitForFinished(10'000));
        QCOMPARE(m_host.exitCode(), 0);
    }
};

QTEST_MAIN(ResultsE2E)
#include "e2e_results.moc"
