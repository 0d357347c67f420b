/*
 * Keeps one shared flag that C++ owns even when QML uses it, and signals only when a noted result
 * changes it.
 */
#include "ServerReach.h"

#include <QQmlEngine>

ServerReach &ServerReach::instance()
{
    static auto *reach = new ServerReach(nullptr);
    return *reach;
}

ServerReach *ServerReach::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void ServerReach::note(bool answered)
{
    if (m_reached == answered)
        return;
    m_reached = answered;
    Q_EMIT reachedChanged();
}
