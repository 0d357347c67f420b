/*
 * Creates the notifier on the first call and keeps it until the process ends.
 */
#include "core/utils/DesktopNotifier.h"

DesktopNotifier &DesktopNotifier::instance()
{
    static DesktopNotifier *notifier = createDefault().release();
    return *notifier;
}
