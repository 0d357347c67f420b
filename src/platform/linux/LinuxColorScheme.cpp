/*
 * Supplies the default SystemColorScheme as a PortalColorScheme on the session bus.
 */
#include "platform/linux/PortalColorScheme.h"
#include "theme/SystemColorScheme.h"

#include <QDBusConnection>

std::unique_ptr<SystemColorScheme> SystemColorScheme::createDefault()
{
    return std::make_unique<PortalColorScheme>(QDBusConnection::sessionBus());
}
