// The contests tab and a whole test through the real host and app.so against
// the demo server, in a virtual display, with real keys and clicks: "demo"
// applies to an open contest and sees its new state, then starts the
// approved running contest, answers every question with the digit keys and
// Enter, and finishes. The server's request log shows every answer stored
// before the finish. With ZELVARO_SHOT_DIR set, the display is saved there
// at each step.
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
#include <optional>

using namespace std::chrono_literals;

namespace {

const QRect windowArea(10, 10, 1270, 720);

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool near(QColor c, QColor target, int tolerance)
{
    return qAbs(c.red() - target.red()) <= tolerance && qAbs(c.green() - target.green()) <= tolerance &&
           qAbs(c.blue() - target.blue()) <= tolerance;
}

int pixelsLike(const QImage &image, const QRect &area, QColor colour, int tolerance = 30)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// The longest run of the colour on one row: where it starts and ends.
std::pair<int, int> longestRun(const QImage &image, int y, QColor colour, int tolerance)
{
    std::pair<int, int> best{0, -1};
    int start = -1;
    for (int x = windowArea.left(); x <= windowArea.right() + 1; ++x) {
        const bool in = x <= windowArea.right() && near(image.pixelColor(x, y), colour, tolerance);
        if (in && start < 0)
            start = x;
        if (!in && start >= 0) {
            if (x - 1 - start > best.second - best.first)
                best = {start, x - 1};
            start = -1;
        }
    }
    return best;
}

// A filled button (42 high): rows whose run of the colour is button-wide,
// stacked at least `height` high above its label. Its centre, the topmost
// first.
std::optional<QPoint> filledButton(const QImage &image, QColor colour, int height = 8)
{
    int top = -1;
    std::pair<int, int> run;
    for (int y = windowArea.top(); y <= windowArea.bottom(); ++y) {
        const auto r = longestRun(image, y, colour, 6);
        const int width = r.second - r.first + 1;
        if (width >= 90 && width <= 400) {
            if (top < 0) {
                top = y;
                run = r;
            }
            if (y - top + 1 >= height)
                return QPoint((run.first + run.second) / 2, top + 21);
        } else {
            top = -1;
        }
    }
    return std::nullopt;
}

// An outlined button: the topmost button-wide run of its border colour.
std::optional<QPoint> outlinedButton(const QImage &image, QColor border)
{
    for (int y = windowArea.top(); y <= windowArea.bottom(); ++y) {
        const auto r = longestRun(image, y, border, 8);
        const int width = r.second - r.first + 1;
        if (width >= 100 && width <= 300)
            return QPoint((r.first + r.second) / 2, y + 21);
    }
    return std::nullopt;
}

void keep(const QString &name)
{
    const QString dir = qEnvironmentVariable("ZELVARO_SHOT_DIR");
    if (!dir.isEmpty())
        screen().copy(windowArea).save(dir + u"/e2e-"_qs + name + u".png"_qs);
}

const QColor primaryBlue(0x1D, 0x4E, 0xD8);
const QColor slate300(0xCB, 0xD5, 0xE1);
const QColor warning(0xF5, 0x9E, 0x0B);

} // namespace

class ContestsE2E : public QObject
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

    // The first match of pattern in the server's request log within the
    // limit (its group 1, or the whole match).
    QString serverLogged(const QString &pattern, std::chrono::milliseconds limit = 8s)
    {
        const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
        QElapsedTimer timer;
        timer.start();
        do {
            m_serverLog += m_server.readAllStandardError();
            const auto match = re.match(QString::fromUtf8(m_serverLog));
            if (match.hasMatch())
                return match.lastCapturedIndex() >= 1 ? match.captured(1) : match.captured(0);
            m_server.waitForReadyRead(100);
        } while (timer.elapsed() < limit.count());
        return {};
    }

    int serverCount(const QString &pattern)
    {
        m_serverLog += m_server.readAllStandardError();
        const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
        int n = 0;
        for (auto it = re.globalMatch(QString::fromUtf8(m_serverLog)); it.hasNext(); it.next())
            ++n;
        return n;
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

    void cleanupTestCase()
    {
        if (m_host.state() != QProcess::NotRunning) {
            m_host.terminate();
            m_host.waitForFinished(10'000);
        }
        const QString warnings = qmlWarningsAtEnd(m_host, m_trace);
        m_server.terminate();
        m_server.waitForFinished(10'000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    }

    void demoAppliesThenTakesTheRunningTest()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ZELVARO_SERVER_ORIGIN"_qs, m_origin);
        env.insert(u"ZELVARO_TRACE_ROUTES"_qs, u"1"_qs);
        env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        m_host.setProcessEnvironment(env);
        m_host.start(m_hostProgram, {});
        QCOMPARE(nextRoute(60s), u"/"_qs);
        QCOMPARE(nextRoute(10s), u"/login"_qs);
        QTest::qWait(800);
        m_input.focusWindowAt(windowArea.center().x(), windowArea.center().y());
        m_input.type(u"demo"_qs);
        m_input.enter();
        m_input.type(u"demo-2026"_qs);
        m_input.enter();
        QCOMPARE(nextRoute(15s), u"/home"_qs);

        // The contests tab (the third of five on the rail of the wide
        // start window: 66 high, 4 apart, from 12), loaded with the shell.
        QVERIFY(!serverLogged(u"^GET /api/v1/contests 200"_qs).isEmpty());
        QTest::qWait(1000);
        m_input.click(windowArea.left() + 44, windowArea.top() + 12 + 2 * 70 + 33);
        QTest::qWait(1500);
        keep(u"contests"_qs);

        // The first open contest: apply, and its card comes back pending.
        const QImage before = screen();
        const int amberBefore = pixelsLike(before, windowArea, warning, 12);
        const std::optional<QPoint> apply = outlinedButton(before, slate300);
        QVERIFY2(apply, "no \"Ariza berish\" button on screen");
        m_input.click(apply->x(), apply->y());
        QVERIFY(!serverLogged(u"^POST /api/v1/contests/1/apply 201"_qs).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(serverCount(u"^GET /api/v1/contests 200"_qs), 2, 8000);
        QTest::qWait(1500);
        keep(u"contests-applied"_qs);
        QVERIFY(pixelsLike(screen(), windowArea, warning, 12) > amberBefore);

        // The approved running contest, the third card: its "Boshlash" is
        // the one filled button.
        m_input.wheelDown(windowArea.center().x(), windowArea.center().y(), 1);
        QTest::qWait(800);
        keep(u"contests-scrolled"_qs);
        const std::optional<QPoint> start = filledButton(screen(), primaryBlue);
        QVERIFY2(start, "no \"Boshlash\" button on screen");
        m_input.click(start->x(), start->y());
        QVERIFY(!serverLogged(u"^POST /api/v1/contests/3/start 20\\d"_qs).isEmpty());
        const QString session = serverLogged(u"^GET /api/v1/sessions/(\\d+) 200"_qs);
        QVERIFY(!session.isEmpty());
        QTest::qWait(1500);
        keep(u"test-first"_qs);

        // Each question: the first option, then Enter; the oral one takes
        // Enter alone. The last Enter finishes.
        const QString finish = u"^POST /api/v1/sessions/"_qs + session + u"/finish 200"_qs;
        for (int i = 0; i < 10 && serverCount(finish) == 0; ++i) {
            m_input.type(u"1"_qs);
            QTest::qWait(300);
            m_input.enter();
            QTest::qWait(700);
            if (i == 1)
                keep(u"test-after-two"_qs);
        }
        QVERIFY(!serverLogged(finish).isEmpty());
        keep(u"test-finished"_qs);

        // Every answer was stored (4 single-choice questions), all before
        // the finish.
        const QString answer = u"^POST /api/v1/sessions/"_qs + session + u"/answer 200"_qs;
        QCOMPARE(serverCount(answer), 4);
        const qsizetype finishAt = m_serverLog.indexOf("/sessions/" + session.toUtf8() + "/finish");
        const qsizetype lastAnswerAt = m_serverLog.lastIndexOf("/sessions/" + session.toUtf8() + "/answer");
        QVERIFY(lastAnswerAt >= 0 && lastAnswerAt < finishAt);
#ifdef ZELVARO_HAS_RESULT_PAGE
        // The runner gave way to the result, which loads it.
        QVERIFY(!serverLogged(u"^GET /api/v1/results/"_qs + session + u" 200"_qs, 15s).isEmpty());
        QTest::qWait(1500);
        keep(u"result"_qs);
#endif
    }
};

QTEST_MAIN(ContestsE2E)
#include "e2e_contests.moc"
