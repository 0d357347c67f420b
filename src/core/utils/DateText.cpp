/*
 * Turns server dates and plain year, month and day numbers into text in the interface language.
 * Uzbek has its own word order for whole dates, while other languages go through a QLocale
 * pattern. The language is read on each call, so text made earlier does not follow a change. Input
 * that cannot be parsed is no error: callers get back the server's own text, whole or shortened.
 */
#include "core/utils/NumberText.h"
#include "core/utils/DateText.h"

#include "core/utils/UiLanguage.h"

#include <QDateTime>
#include <QLocale>

#include <array>

namespace {

bool inUzbek()
{
    return UiLanguage::instance().code() == u"uz";
}

QLocale locale()
{
    // The script is named because Uzbek is also written in Cyrillic.
    if (inUzbek())
        return QLocale(QLocale::Uzbek, QLocale::LatinScript, QLocale::Uzbekistan);
    return QLocale(UiLanguage::instance().code());
}

QDate isoDate(const QString &iso)
{
    // Only the date part counts: "2024-05-07T09:30" is read as "2024-05-07".
    return QDate::fromString(iso.left(10), Qt::ISODate);
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The months as the server writes them in its Uzbek dates.
constexpr std::array<QStringView, 12> kUzbekMonths{
    u"yanvar", u"fevral", u"mart", u"aprel", u"may", u"iyun",
    u"iyul", u"avgust", u"sentabr", u"oktabr", u"noyabr", u"dekabr"};

QString dayInWords(QDate day)
{
    // month() counts from 1, so May (5) takes entry 4. The day must be valid: an invalid one has
    // month 0, outside the table.
    if (inUzbek())
        return NumberText::digits(day.day()) + QLatin1Char('-') + kUzbekMonths.at(day.month() - 1).toString() +
               QStringLiteral(", ") + NumberText::digits(day.year());
    return locale().toString(day, QStringLiteral("d MMMM yyyy"));
}

} // namespace

namespace DateText {

QString shortDayName(const QString &serverName, const QString &iso)
{
    const QDate day = isoDate(iso);
    if (inUzbek() || !day.isValid())
        return serverName.left(3);
    return capitalised(locale().standaloneDayName(day.dayOfWeek(), QLocale::ShortFormat));
}

QString monthTitle(int year, int month)
{
    // The standalone form suits a month named without a day; some languages, Russian among them,
    // inflect it inside a full date.
    return capitalised(locale().standaloneMonthName(month, QLocale::LongFormat)) +
           QLatin1Char(' ') + NumberText::digits(year);
}

QStringList weekDayNames()
{
    const QLocale here = locale();
    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names.append(here.standaloneDayName(day, QLocale::ShortFormat));
    return names;
}

QString fullDate(int year, int month, int day)
{
    if (inUzbek())
        return NumberText::digits(day) + QLatin1Char(' ') + monthTitle(year, month);
    return locale().toString(QDate(year, month, day), QStringLiteral("d MMMM yyyy"));
}

QString moment(const QString &iso)
{
    const QString trimmed = iso.trimmed();
    // Ten characters is a bare date such as "2024-05-07". Parsed as a date and time it would
    // become midnight, and a 00:00 nobody wrote would be shown.
    if (trimmed.size() == 10) {
        const QDate day = QDate::fromString(trimmed, Qt::ISODate);
        return day.isValid() ? dayInWords(day) : iso;
    }
    // The wall-clock time as written, in the offset the server wrote it in.
    const QDateTime at = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!at.isValid())
        return iso;
    const QString time = at.time().toString(QStringLiteral("HH:mm"));
    return inUzbek() ? dayInWords(at.date()) + QLatin1Char(' ') + time
                     : dayInWords(at.date()) + QStringLiteral(", ") + time;
}

} // namespace DateText
