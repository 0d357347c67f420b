#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The application's route names and the screens they open. A route joins
// the table once its screen is built into the QML module.
namespace RouteTable {

struct Route
{
    QString name;
    QString screen; // QML type name of the screen
};

// All route names of the application, with their screens.
const QList<Route> &declared();

// The screen's file in the module, when the route is declared and its
// screen exists; nothing otherwise (such a route is never opened).
std::optional<QUrl> screenUrl(const QString &route);

// Routes whose screens exist, in declaration order.
QStringList available();

// Where the module's QML files are.
QUrl moduleFileUrl(const QString &typeName);

} // namespace RouteTable
