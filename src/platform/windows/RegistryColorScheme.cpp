/*
 * Reads the Windows theme value at start and again whenever the registry watch sets its event,
 * which the notifier turns into a call on the Qt event loop. Listeners hear changed() only when
 * the dark flag flips.
 */
#include "platform/windows/WindowsThemeKey.h"
#include "theme/SystemColorScheme.h"

#include <QWinEventNotifier>

namespace {

// Follows "AppsUseLightTheme": 0 prefers dark; a missing value means light.
class RegistryColorScheme : public SystemColorScheme
{
public:
    RegistryColorScheme()
    {
        m_dark = readDark();
        if (m_watch.event()) {
            m_notifier = new QWinEventNotifier(m_watch.event(), this);
            connect(m_notifier, &QWinEventNotifier::activated, this, [this] {
                // Armed again before the read, so a change that lands during the read sets the
                // event once more instead of being missed.
                m_watch.arm();
                const bool dark = readDark();
                if (dark != m_dark) {
                    m_dark = dark;
                    Q_EMIT changed();
                }
            });
        }
    }

    bool prefersDark() const override { return m_dark; }

private:
    static bool readDark()
    {
        const auto light = WindowsThemeKey::appsUseLightTheme();
        return light.has_value() && !*light;
    }

    WindowsThemeKey::Watch m_watch;
    QWinEventNotifier *m_notifier = nullptr;
    bool m_dark = false;
};

} // namespace

std::unique_ptr<SystemColorScheme> SystemColorScheme::createDefault()
{
    return std::make_unique<RegistryColorScheme>();
}
