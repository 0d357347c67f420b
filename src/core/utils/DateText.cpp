#include "core/utils/NumberText.h"
#include "core/utils/DateText.h"

#include "core/utils/UiLanguage.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <array>
#include <optional>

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

QString shortDayLabel(const QString &serverText, const QString &iso)
{
    return inUzbek() || !isoDate(iso).isValid() ? serverText : shortDayName(serverText, iso);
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

} // namespace DateText

namespace {

// The months as the server writes them in its Uzbek dates.
constexpr std::array<QStringView, 12> kUzbekMonths{
    u"yanvar", u"fevral", u"mart", u"aprel", u"may", u"iyun",
    u"iyul", u"avgust", u"sentabr", u"oktabr", u"noyabr", u"dekabr"};

struct WrittenMoment
{
    int day = 0;
    int month = 0;
    std::optional<int> year;
    std::optional<QTime> time;
};

std::optional<WrittenMoment> fromUzbekForm(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{1,2})-(\p{L}+)(?:,\s*(\d{4}))?(?:\s+(\d{1,2}):(\d{2}))?\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto month = std::find(kUzbekMonths.begin(), kUzbekMonths.end(),
                                 m.capturedView(2).toString().toLower());
    if (month == kUzbekMonths.end())
        return std::nullopt;
    WrittenMoment moment;
    moment.day = m.capturedView(1).toInt();
    moment.month = int(month - kUzbekMonths.begin()) + 1;
    if (m.hasCaptured(3))
        moment.year = m.capturedView(3).toInt();
    if (m.hasCaptured(4)) {
        const QTime time(m.capturedView(4).toInt(), m.capturedView(5).toInt());
        if (!time.isValid())
            return std::nullopt;
        moment.time = time;
    }
    // The 29th of February needs a leap year to check against.
    if (!QDate(moment.year.value_or(2000), moment.month, moment.day).isValid())
        return std::nullopt;
    return moment;
}

std::optional<WrittenMoment> fromIsoForm(const QString &text)
{
    const QString trimmed = text.trimmed();
    WrittenMoment moment;
    if (trimmed.size() == 10) {
        const QDate day = QDate::fromString(trimmed, Qt::ISODate);
        if (!day.isValid())
            return std::nullopt;
        moment = {day.day(), day.month(), day.year(), std::nullopt};
        return moment;
    }
    // The wall-clock time as written, in the offset the server wrote it in.
    const QDateTime at = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    const QDate day = at.date();
    moment = {day.day(), day.month(), day.year(), at.time()};
    return moment;
}

} // namespace

namespace DateText {

QString fullDate(int year, int month, int day)
{
    if (inUzbek())
        return NumberText::digits(day) + QLatin1Char(' ') + monthTitle(year, month);
    return locale().toString(QDate(year, month, day), QStringLiteral("d MMMM yyyy"));
}

QString dateTime(const QString &serverText)
{
    if (inUzbek())
        return serverText;
    std::optional<WrittenMoment> moment = fromUzbekForm(serverText);
    if (!moment)
        moment = fromIsoForm(serverText);
    if (!moment)
        return serverText;
    const QLocale here = locale();
    // Without a year the month's genitive form still needs a day to agree with.
    QString text = moment->year
        ? here.toString(QDate(*moment->year, moment->month, moment->day), QStringLiteral("d MMMM yyyy"))
        : here.toString(QDate(2000, moment->month, moment->day), QStringLiteral("d MMMM"));
    if (moment->time)
        text += QStringLiteral(", ") + moment->time->toString(QStringLiteral("HH:mm"));
    return text;
}

} // namespace DateText
