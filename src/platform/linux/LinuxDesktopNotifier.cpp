/*
 * Supplies the Linux notifier and hands it the D-Bus session bus connection.
 */
#include "core/utils/DesktopNotifier.h"
#include "platform/linux/FreedesktopNotifier.h"

std::unique_ptr<DesktopNotifier> DesktopNotifier::createDefault()
{
    return std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus());
}
