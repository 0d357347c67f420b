#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Every date the screens show, in the chosen language. In Uzbek the server's
// own texts stay exactly as sent ("16-dekabr, 2026", "Chorshanba"); in
// Russian and English the same day is written from its ISO date in that
// language's forms ("16 декабря 2026", "16 December 2026"). A day without a
// readable ISO date keeps the server's text in every language.
namespace DateText {

QString date(const QString &serverText, const QString &iso);
QString dayName(const QString &serverText, const QString &iso);
// The weekly chart's and the rows' short label: in Uzbek the first three
// characters of the server's name (the whole name when shorter), elsewhere
// the language's own short weekday name.
QString shortDayName(const QString &serverText, const QString &iso);
// A short weekday label the server wrote: as sent in Uzbek or without a
// readable ISO date, elsewhere the language's own short weekday name.
QString shortDayLabel(const QString &serverText, const QString &iso);
// The short label for a weekday name that dayName() gave.
QString shortOfDayName(const QString &name);

// The date picker's title ("Dekabr 2026") and its weekday header, Monday first.
QString monthTitle(int year, int month);
QStringList weekDayNames();

// One day of the date picker spoken in full: "5 Yanvar 2000" in Uzbek (the
// picker's own title after the day), "5 января 2000", "5 January 2000".
QString fullDate(int year, int month, int day);

// A date, or a date and a 24-hour time, that the server wrote for display:
// its Uzbek form ("13-dekabr, 2026 11:42", "13-dekabr, 2026", "12-aprel") or
// an ISO 8601 text ("2026-12-16T09:10:00+05:00", "2026-12-16 09:10"). Uzbek
// shows it as sent; Russian and English write the same day and time in
// their own forms ("13 декабря 2026, 11:42"). Anything else (a bare time,
// "14.12.2026") is shown as sent in every language.
QString dateTime(const QString &serverText);

} // namespace DateText
