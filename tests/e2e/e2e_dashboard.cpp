// The dashboard through the real host and app.so against the demo server, in
// a virtual display: "demo" sees the dashboard with its unread badge, opens
// the notifications and marks them all read (the server is asked, and the
// badge clears with the next poll), then asks the assistant a question and
// sees the question and the answer. Routes come from the development trace
// (ZELVARO_TRACE_ROUTES), requests from the server's log, the rest from the
// display. With ZELVARO_SHOT_DIR set, the display is saved at each step.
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

#include <X11/Xlib.h>

#include <dlfcn.h>
#include <unistd.h>

#include "E2eProcess.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

// Where the host puts its window in the virtual display.
const QRect windowArea(10, 10, 1270, 720);
// The dashboard's content column: at most 840 wide, centred.
constexpr int columnLeft = 10 + (1280 - 840) / 2;
constexpr int columnRight = columnLeft + 840;
// The header's two buttons, 44 × 44 at the column's right end, 8 from the top.
const QRect robotButton(columnRight - 44, 10 + 8, 44, 44);
const QRect bellButton(columnRight - 44 - 8 - 44, 10 + 8, 44, 44);
// The badge sits over the bell's top right corner.
const QRect badgeArea(bellButton.right() - 16, bellButton.top() - 4, 22, 22);
// The notifications' top bar: its action at the right end.
const QPoint markAllButton(10 + 1280 - 4 - 80, 10 + 28);

const QColor danger(0xDC, 0x26, 0x26);
const QColor primaryBlue(0x1D, 0x4E, 0xD8);

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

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

// Rows of the area that hold anything besides the colour of its first pixel
// (the page background): how much of a chat's list is filled.
int filledRows(const QImage &image, const QRect &area)
{
    const QColor background = image.pixelColor(area.topLeft());
    int rows = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); x += 2) {
            if (image.pixelColor(x, y) != background) {
                ++rows;
                break;
            }
        }
    }
    return rows;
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

bool showsBadge(const QImage &image)
{
    return pixelsLike(image, badgeArea, danger) > 20;
}

// A left click through the X server's test extension, looked up at run time
// like the keys of XInput.
class DashboardClicker
{
public:
    DashboardClicker()
    {
        m_display = XOpenDisplay(nullptr);
        m_library = dlopen("libXtst.so.6", RTLD_NOW);
        if (m_library) {
            m_button = reinterpret_cast<decltype(m_button)>(dlsym(m_library, "XTestFakeButtonEvent"));
            m_motion = reinterpret_cast<decltype(m_motion)>(dlsym(m_library, "XTestFakeMotionEvent"));
        }
    }
    ~DashboardClicker()
    {
        if (m_display)
            XCloseDisplay(m_display);
        if (m_library)
            dlclose(m_library);
    }
    bool isOpen() const { return m_display && m_button && m_motion; }
    void click(QPoint at)
    {
        m_motion(m_display, -1, at.x(), at.y(), CurrentTime);
        XSync(m_display, False);
        usleep(50'000);
        m_button(m_display, 1, True, CurrentTime);
        m_button(m_display, 1, False, CurrentTime);
        XSync(m_display, False);
        usleep(50'000);
    }

private:
    Display *m_display = nullptr;
    void *m_library = nullptr;
    int (*m_button)(Display *, unsigned int, int, unsigned long) = nullptr;
    int (*m_motion)(Display *, int, int, int, unsigned long) = nullptr;
};

} // namespace

class DashboardE2E : public QObject
{
    Q_OBJECT

    QString m_hostProgram;
    QProcess m_server;
    QString m_origin;
    XInput m_input;
    DashboardClicker m_mouse;
    QProcess m_host;
    QByteArray m_trace;
    QByteArray m_serverLog;

    const QRegularExpression m_route{u"^zelvaro route: (\\S+)"_qs};

    QString nextRoute(std::chrono::milliseconds limit)
    {
        return waitForLine(m_host, QProcess::StandardError, m_route, limit, &m_trace);
    }

    bool serverLogged(const QByteArray &request, std::chrono::milliseconds limit = 10s)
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

    // Forgets what the server logged so far.
    void clearServerLog()
    {
        m_serverLog += m_server.readAllStandardError();
        m_serverLog.clear();
    }

    bool signInAsDemo()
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
        m_input.type(u"demo"_qs);
        m_input.enter();
        m_input.type(u"demo-2026"_qs);
        m_input.enter();
        return nextRoute(15s) == u"/home";
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_input.isOpen() && m_mouse.isOpen(), "no X display with the XTEST extension");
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
        m_server.terminate();
        m_server.waitForFinished(10'000);
    }

    void demoMarksAllReadThenAsksTheAssistant()
    {
        QVERIFY2(signInAsDemo(), m_trace.constData());

        // The dashboard: the user, then the dashboard, one after the other.
        QVERIFY(serverLogged("GET /api/v1/auth/me 200"));
        QVERIFY(serverLogged("GET /api/v1/dashboard 200"));
        QVERIFY2(waitForScreen(showsBadge, 10s), "the bell has no unread badge");
        // The statistics' and chart's Primary blue below the header.
        QVERIFY(pixelsLike(screen(), QRect(columnLeft, 150, 840, 400), primaryBlue) > 50);
        QTest::qWait(500);
        keep(u"dashboard"_qs);

        // The bell opens the notifications; "Hammasini o'qilgan" marks all.
        m_mouse.click(bellButton.center());
        QCOMPARE(nextRoute(5s), u"/notifications"_qs);
        QVERIFY(serverLogged("GET /api/v1/notifications 200"));
        QTest::qWait(800);
        keep(u"notifications-unread"_qs);
        clearServerLog();
        m_mouse.click(markAllButton);
        QVERIFY(serverLogged("POST /api/v1/notifications/read-all 200"));
        // ... and the list is reloaded.
        QVERIFY(serverLogged("GET /api/v1/notifications 200"));
        QTest::qWait(800);
        keep(u"notifications-read"_qs);

        // Back on the dashboard the next poll clears the badge.
        m_input.altLeft();
        QCOMPARE(nextRoute(5s), u"/home"_qs);
        QVERIFY2(waitForScreen([](const QImage &i) { return !showsBadge(i); }, 60s),
                 "the badge did not clear");
        QVERIFY(serverLogged("GET /api/v1/notifications/unread-count 200", 1s));
        keep(u"dashboard-read"_qs);

        // The assistant: the field has the focus; Enter asks.
        m_mouse.click(robotButton.center());
        QCOMPARE(nextRoute(5s), u"/ai"_qs);
        QTest::qWait(800);
        const QRect list(columnLeft, 10 + 56 + 8, 840, 500);
        const int greeting = filledRows(screen(), list);
        QVERIFY(greeting > 20);
        m_input.type(u"testga qanday tayyorlanaman"_qs);
        m_input.enter();
        QVERIFY(serverLogged("POST /api/v1/ai/chat 200"));
        // The question's bubble, then the answer's below it.
        QVERIFY2(waitForScreen([&](const QImage &i) { return filledRows(i, list) > greeting + 60; },
                               10s),
                 "neither the question nor the answer is shown");
        QTest::qWait(600);
        keep(u"assistant"_qs);
    }
};

QTEST_MAIN(DashboardE2E)
#include "e2e_dashboard.moc"
