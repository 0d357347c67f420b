#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The profile's dates. They are calendar dates: a stored date-time is read
// by the date it names, never moved into another time zone, and the form
// writes them back as "yyyy-MM-dd". On screen they are typed and shown as
// day.month.year.
namespace CvDates {

// The range the calendar offers.
QDate first();
QDate last();
// Where the calendar opens when the field holds no date.
QDate fallback();

// An ISO 8601 date or date-time as stored: its date part as written.
std::optional<QDate> parseStored(const QString &text);
// A typed date: day, month and year separated by ".", "/" or "-"; the year
// in four digits. Nothing for anything else, or a day that does not exist.
std::optional<QDate> parseTyped(const QString &text);
QDate clamp(const QDate &date);
bool inRange(const QDate &date);
// "05.03.1990".
QString display(const QDate &date);
// "1990-03-05".
QString stored(const QDate &date);
// The month's name and the year as the calendar's heading: "Mart 1990".
QString monthTitle(int year, int month);

} // namespace CvDates
