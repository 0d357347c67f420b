/*
 * Turns attendance days into the short texts shown in rows. The QVariant overloads of time and
 * dateLine unwrap their argument and hand it to the typed ones; a variant without an AttendanceDay
 * reads as a default-constructed day.
 */
#include "AttendanceLook.h"

#include "AttendanceChartGeometry.h"

#include "core/utils/NumberText.h"
#include "core/utils/DateText.h"

#include <QCoreApplication>

QString AttendanceLook::dayShort(const QVariant &day)
{
    const AttendanceDay d = day.value<AttendanceDay>();
    return DateText::shortDayName(d.day_name, d.iso);
}

QString AttendanceLook::time(const QVariant &time)
{
    if (time.isNull() || !time.isValid())
        return AttendanceLook::time(std::optional<QString>());
    return AttendanceLook::time(std::optional<QString>(time.toString()));
}

QString AttendanceLook::time(const std::optional<QString> &time)
{
    return time ? *time : QStringLiteral("--:--");
}

QString AttendanceLook::dateLine(const QVariant &day)
{
    return dateLine(day.value<AttendanceDay>());
}

QString AttendanceLook::dateLine(const AttendanceDay &day)
{
    // The first test guards the dereference: a day without worked_hours, like one with 0, gives
    // the date alone.
    if (day.worked_hours && *day.worked_hours > 0)
        return QCoreApplication::translate("AttendanceLook", "%1 · %2 soat")
            .arg(day.date, NumberText::decimal(*day.worked_hours, 1));
    return day.date;
}
