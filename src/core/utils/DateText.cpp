#include "core/utils/DateText.h"

#include "core/utils/UiLanguage.h"

#include <QLocale>

namespace {

bool inUzbek()
{
    return UiLanguage::instance().code() == u"uz";
}

QLocale locale()
{
    if (inUzbek())
        return QLocale(QLocale::Uzbek, QLocale::LatinScript, QLocale::Uzbekistan);
    return QLocale(UiLanguage::instance().code());
}

QDate isoDate(const QString &iso)
{
    return QDate::fromString(iso.left(10), Qt::ISODate);
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

namespace DateText {

QString date(const QString &serverText, const QString &iso)
{
    const QDate day = isoDate(iso);
    if (inUzbek() || !day.isValid())
        return serverText;
    return locale().toString(day, QStringLiteral("d MMMM yyyy"));
}

QString dayName(const QString &serverText, const QString &iso)
{
    const QDate day = isoDate(iso);
    if (inUzbek() || !day.isValid())
        return serverText;
    return capitalised(locale().dayName(day.dayOfWeek(), QLocale::LongFormat));
}

QString shortDayName(const QString &serverText, const QString &iso)
{
    const QDate day = isoDate(iso);
    if (inUzbek() || !day.isValid())
        return serverText.left(3);
    return capitalised(locale().standaloneDayName(day.dayOfWeek(), QLocale::ShortFormat));
}

QString shortOfDayName(const QString &name)
{
    if (!inUzbek()) {
        const QLocale here = locale();
        for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
            if (capitalised(here.dayName(weekday, QLocale::LongFormat)) == name)
                return capitalised(here.standaloneDayName(weekday, QLocale::ShortFormat));
        }
    }
    return name.left(3);
}

QString monthTitle(int year, int month)
{
    return capitalised(locale().standaloneMonthName(month, QLocale::LongFormat)) +
           QLatin1Char(' ') + QString::number(year);
}

QStringList weekDayNames()
{
    const QLocale here = locale();
    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names.append(here.standaloneDayName(day, QLocale::ShortFormat));
    return names;
}

} // namespace DateText
