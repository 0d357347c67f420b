/*
 * Maps route names to QML screens compiled into the program's resources. A lookup goes from the
 * route to a type name, from there to a resource URL, and succeeds only if that file exists, so a
 * route may be declared before its screen is built.
 */
#include "app/RouteTable.h"

#include <QFile>

namespace RouteTable {

const QList<Route> &declared()
{
    static const QList<Route> routes{
        {QStringLiteral("/"), QStringLiteral("SplashPage")},
        {QStringLiteral("/login"), QStringLiteral("LoginPage")},
        {QStringLiteral("/home"), QStringLiteral("HomeShell")},
        {QStringLiteral("/attendance-history"), QStringLiteral("AttendanceHistoryPage")},
        {QStringLiteral("/contests"), QStringLiteral("ContestsPage")},
        {QStringLiteral("/results"), QStringLiteral("ResultsPage")},
        {QStringLiteral("/settings"), QStringLiteral("SettingsPage")},
        {QStringLiteral("/support"), QStringLiteral("SupportPage")},
        {QStringLiteral("/ai"), QStringLiteral("AiAssistantPage")},
        {QStringLiteral("/profile-edit"), QStringLiteral("ProfileEditPage")},
        {QStringLiteral("/notifications"), QStringLiteral("NotificationsPage")},
        {QStringLiteral("/sessions"), QStringLiteral("SessionsPage")},
        // Built without arguments, so in its ordinary (not forced) mode.
        {QStringLiteral("/change-password"), QStringLiteral("ChangePasswordPage")},
        {QStringLiteral("/reset-password"), QStringLiteral("ResetPasswordPage")},
        {QStringLiteral("/record"), QStringLiteral("RecordPage")},
    };
    return routes;
}

QUrl moduleFileUrl(const QString &typeName)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Zelvaro/") + typeName + QStringLiteral(".qml"));
}

// The name must match exactly. "/login" gives LoginPage and then
// qrc:/qt/qml/Zelvaro/LoginPage.qml; an unknown route gives nullopt, as does a missing file.
std::optional<QUrl> screenUrl(const QString &route)
{
    for (const Route &r : declared()) {
        if (r.name != route)
            continue;
        const QUrl url = moduleFileUrl(r.screen);
        // QFile does not take qrc: URLs, so the path is checked in its ":/qt/qml/..." form.
        if (!QFile::exists(QLatin1Char(':') + url.path()))
            return std::nullopt;
        return url;
    }
    return std::nullopt;
}

QStringList available()
{
    QStringList names;
    for (const Route &r : declared()) {
        // Goes through the same lookup as opening does, so the list, in declared order, matches
        // what can be opened.
        if (screenUrl(r.name))
            names.append(r.name);
    }
    return names;
}

} // namespace RouteTable
