/*
 * Reads the window's kept place from the settings, tracks it while the window is open, and writes
 * it back at the end. The static readers serve before any window exists. The object is then built
 * on a window that already has its geometry, and follow refreshes the two kept values on each
 * change signal. keep writes whatever follow saw last, so main calls it once the event loop has
 * ended.
 */
#include "WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

namespace {

constexpr char xKey[] = "zv_window_x";
constexpr char yKey[] = "zv_window_y";
constexpr char widthKey[] = "zv_window_width";
constexpr char heightKey[] = "zv_window_height";
constexpr char maximizedKey[] = "zv_window_maximized";

HostDecisions::Rect toRect(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// An absent or non-numeric value gives nothing, so a stored 0 stays distinct from no value.
std::optional<int> number(QSettings &settings, const char *key)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<QRect> WindowPlace::restored(QSettings &settings)
{
    const auto x = number(settings, xKey);
    const auto y = number(settings, yKey);
    const auto width = number(settings, widthKey);
    const auto height = number(settings, heightKey);
    if (!x || !y || !width || !height)
        return std::nullopt;
    std::vector<HostDecisions::Rect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.push_back(toRect(screen->availableGeometry()));
    const auto place = HostDecisions::restoredPlace({*x, *y, *width, *height}, areas);
    if (!place)
        return std::nullopt;
    return QRect(place->x, place->y, place->width, place->height);
}

bool WindowPlace::restoredMaximized(QSettings &settings)
{
    return settings.value(QLatin1String(maximizedKey)).toString() == u"true";
}

HostDecisions::Rect WindowPlace::first()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return HostDecisions::windowLogical;
    return HostDecisions::firstPlace(toRect(screen->availableGeometry()));
}

WindowPlace::WindowPlace(QWindow *window) : m_window(window)
{
    // Seeds the normal place, so a window that opens maximised still has one to keep.
    m_normal = window->geometry();
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged,
                               &QWindow::heightChanged})
        connect(window, changed, this, &WindowPlace::follow);
    connect(window, &QWindow::windowStateChanged, this, &WindowPlace::follow);
}

void WindowPlace::follow()
{
    // Changes on a hidden window are ignored, so closing it does not overwrite the last values.
    if (!m_window || !m_window->isVisible())
        return;
    const Qt::WindowStates states = m_window->windowStates();
    // Minimised keeps what it was before: the next start opens as the user
    // last saw the window.
    if (states.testFlag(Qt::WindowMinimized))
        return;
    // Full screen counts as maximised. A 1000x700 window that gets maximised leaves m_normal at
    // 1000x700, the size it can return to after the next start.
    m_maximized = states.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!m_maximized)
        m_normal = m_window->geometry();
}

void WindowPlace::keep(QSettings &settings) const
{
    // A rectangle without a positive width and height would replace a usable kept place.
    if (!m_normal.isValid())
        return;
    settings.setValue(QLatin1String(xKey), m_normal.x());
    settings.setValue(QLatin1String(yKey), m_normal.y());
    settings.setValue(QLatin1String(widthKey), m_normal.width());
    settings.setValue(QLatin1String(heightKey), m_normal.height());
    settings.setValue(QLatin1String(maximizedKey), m_maximized);
    settings.sync();
}
