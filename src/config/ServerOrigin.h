#pragma once

#include <QString>
#include <QUrl>

// The REST server's origin, a build setting.
QUrl serverOrigin();
// The host name users see in hints ("xodim.example.uz").
QString serviceDomain();
