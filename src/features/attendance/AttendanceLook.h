#pragma once

#include "data/models/AttendanceRecords.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// How one day reads in an attendance row: the weekday in its square, the
// times, and the date with the hours worked.
class AttendanceLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The row's short weekday label, from the day's ISO date where it can.
    Q_INVOKABLE static QString dayShort(const QVariant &day);
    // A time as the server wrote it, or "--:--" when there is none.
    Q_INVOKABLE static QString time(const QVariant &time);
    static QString time(const std::optional<QString> &time);
    // The date, then " · 8.5 soat" when the day has more than 0 hours.
    Q_INVOKABLE static QString dateLine(const QVariant &day);
    static QString dateLine(const AttendanceDay &day);
};
