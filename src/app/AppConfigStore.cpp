/*
 * Keeps one process-wide configuration holder: C++ and QML share the same never-deleted object,
 * and configChanged fires at most once, on the first set().
 */
#include "app/AppConfigStore.h"

#include <QQmlEngine>

AppConfigStore &AppConfigStore::instance()
{
    static auto *store = new AppConfigStore(nullptr);
    return *store;
}

AppConfigStore *AppConfigStore::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void AppConfigStore::set(AppConfigData config)
{
    if (m_config)
        return;
    m_config = std::move(config);
    Q_EMIT configChanged();
}
