/*
 * Converts between text and QDate for the profile form and holds the calendar's limits. Both
 * parsers match the text's shape first and then let QDate reject impossible days. Neither applies
 * the limits, so a caller that needs them uses inRange or clamp.
 */
#include "CvDates.h"

#include "core/utils/DateText.h"

#include <QLocale>
#include <QRegularExpression>

namespace CvDates {

QDate first() { return QDate(1950, 1, 1); }
QDate last() { return QDate(2040, 1, 1); }
QDate fallback() { return QDate(2000, 1, 1); }

std::optional<QDate> parseStored(const QString &text)
{
    // The date part of "1990-03-05", "1990-03-05T23:00:00Z" or
    // "1990-03-05 23:00:00+05:00"; the time and its offset do not move it.
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[T ][0-9:.,]+(?:Z|[+-]\d{2}(?::?\d{2})?)?)?\s*$)"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern checks only digit counts, so "2023-02-30" matches and is turned away here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> parseTyped(const QString &text)
{
    static const QRegularExpression typed(
        QStringLiteral(R"(^\s*(\d{1,2})\s*[./-]\s*(\d{1,2})\s*[./-]\s*(\d{4})\s*$)"));
    const QRegularExpressionMatch m = typed.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The groups are day, month, year, so they are passed in reverse: "5.3.1990" gives QDate(1990,
    // 3, 5).
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate clamp(const QDate &date)
{
    // An invalid date sorts before every valid one in Qt, so it also comes back as first().
    if (date < first())
        return first();
    if (date > last())
        return last();
    return date;
}

bool inRange(const QDate &date)
{
    return date.isValid() && date >= first() && date <= last();
}

QString display(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString stored(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString monthTitle(int year, int month)
{
    return DateText::monthTitle(year, month);
}

} // namespace CvDates
