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
// The short label for a weekday name that dayName() gave.
QString shortOfDayName(const QString &name);

// The date picker's title ("Dekabr 2026") and its weekday header, Monday first.
QString monthTitle(int year, int month);
QStringList weekDayNames();

} // namespace DateText
