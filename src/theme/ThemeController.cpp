/*
 * Combines the chosen mode with the system's preference into one dark or light answer. Both set()
 * and the system's change signal go through update(), which stores the new state and emits only
 * the signals whose values changed.
 */
#include "theme/ThemeController.h"

#include "theme/SystemColorScheme.h"

#include <QQmlEngine>

ThemeController::ThemeController(QObject *parent) : QObject(parent) {}

ThemeController::ThemeController(std::unique_ptr<SystemColorScheme> system, QObject *parent)
    : QObject(parent), m_system(std::move(system))
{
    if (!m_system)
        return;
    m_systemDark = m_system->prefersDark();
    connect(m_system.get(), &SystemColorScheme::changed, this,
            [this] { update(m_mode, m_system->prefersDark()); });
}

// Defined here because unique_ptr needs the complete SystemColorScheme to delete it.
ThemeController::~ThemeController() = default;

ThemeController &ThemeController::instance()
{
    static auto *controller = new ThemeController(SystemColorScheme::createDefault());
    return *controller;
}

ThemeController *ThemeControllerSingleton::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete the shared instance.
    QQmlEngine::setObjectOwnership(&ThemeController::instance(), QQmlEngine::CppOwnership);
    return &ThemeController::instance();
}

ThemeController::Mode ThemeController::set(Mode mode)
{
    update(mode, m_systemDark);
    return m_mode;
}

bool ThemeController::systemDark() const
{
    return m_systemDark;
}

bool ThemeController::isDark() const
{
    return m_mode == Mode::dark || (m_mode == Mode::system && m_systemDark);
}

void ThemeController::update(Mode mode, bool systemDark)
{
    // Taken before the members change. Both are stored before the first signal, so handlers see a
    // consistent state; a system change under Mode::light emits systemDarkChanged() but not
    // darkChanged().
    const bool wasDark = isDark();
    const bool modeChanged_ = mode != m_mode;
    const bool systemChanged = systemDark != m_systemDark;
    m_mode = mode;
    m_systemDark = systemDark;
    if (modeChanged_)
        Q_EMIT modeChanged();
    if (systemChanged)
        Q_EMIT systemDarkChanged();
    if (isDark() != wasDark)
        Q_EMIT darkChanged();
}
