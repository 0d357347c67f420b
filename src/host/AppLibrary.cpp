// The entry routine of the application library "app", the only symbol it
// exports.
#include "AppEntry.h"

#include "app/AppStartup.h"

#include <QCoreApplication>
#include <QQuickView>

#include <QCoro/QCoroTask>

#if defined(_WIN32)
#define ZELVARO_APP_EXPORT __declspec(dllexport)
#else
#define ZELVARO_APP_EXPORT __attribute__((visibility("default")))
#endif

extern "C" ZELVARO_APP_EXPORT int zelvaro_app_main(const ZelvaroAppStart *start)
{
    if (!start || start->size < int(sizeof(ZelvaroAppStart)) || !start->view)
        return 1;
    // The arguments are handed over but not used by the application.
    QCoro::connect(startApplication(start->view), start->view, [](bool started) {
        // Queued: a root that fails at once does so before the host's loop
        // runs, and an exit asked for then would be lost.
        if (!started)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                Qt::QueuedConnection);
    });
    return 0;
}
