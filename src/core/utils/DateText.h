#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The dates the client writes itself, in the chosen language. The server's
// display dates ("16 декабря 2026", "Chorshanba") are already in that
// language and are shown as sent; only raw ISO values are written here.
namespace DateText {

// The weekly chart's and the rows' short weekday label. In Uzbek the first
// three characters of the server's name (the whole name when shorter);
// elsewhere the language's own short name of the ISO date, or the server's
// name cut the same way when the ISO date is unreadable.
QString shortDayName(const QString &serverName, const QString &iso);

// The date picker's title ("Dekabr 2026") and its weekday header, Monday first.
QString monthTitle(int year, int month);
QStringList weekDayNames();

// One day of the date picker spoken in full: "5 Yanvar 2000" in Uzbek (the
// picker's own title after the day), "5 января 2000", "5 January 2000".
QString fullDate(int year, int month, int day);

// An ISO 8601 date or timestamp ("2026-12-16T09:10:00+05:00", "2026-12-16
// 09:10", "2026-12-16") at the wall-clock time it was written with, in the
// forms the server uses for its own dates: "16-dekabr, 2026 09:10",
// "16 декабря 2026, 09:10", "16 December 2026, 09:10". Anything else is
// shown as sent.
QString moment(const QString &iso);

} // namespace DateText
