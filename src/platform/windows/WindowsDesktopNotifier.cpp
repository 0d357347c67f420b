/*
 * Adapts the Win32 tray balloon to the Qt notifier interface: texts go out as wide strings, and a
 * click comes back as the clicked() signal.
 */
#include "core/utils/DesktopNotifier.h"
#include "platform/windows/TrayBalloon.h"

namespace {

class TrayNotifier : public DesktopNotifier
{
public:
    TrayNotifier() : m_balloon([this] { Q_EMIT clicked(); }) {}

    void show(const QString &title, const QString &body) override
    {
        m_balloon.show(title.toStdWString(), body.toStdWString());
    }

private:
    TrayBalloon m_balloon;
};

} // namespace

std::unique_ptr<DesktopNotifier> DesktopNotifier::createDefault()
{
    return std::make_unique<TrayNotifier>();
}
