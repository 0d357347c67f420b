/*
 * Converts between epoch seconds, local calendar dates and display text, shifting by the fixed
 * kUtcOffsetSeconds. Day numbers counted from 1970-01-01 are the common form: localDay derives one
 * from an epoch, civilFromDays and weekdayFromDays read it, and epochAt and parseIsoTime lead back
 * to epoch seconds. The uz functions give Uzbek text whatever the request, while dateText and the
 * other functions ending in Text follow the current language.
 */
#include "Clock.h"

#include "Language.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace zv {
namespace {

// Rounds toward negative infinity, where plain C++ division rounds toward zero. floorDiv(-1,
// 86400) is -1 and not 0, so a moment just before the epoch falls in the day before it.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Takes exactly len digits or fails, leaving out untouched. The digit check comes first because
// from_chars alone would accept a minus sign and stop quietly at the first other character.
bool readInt(std::string_view text, std::size_t pos, std::size_t len, int &out)
{
    if (pos + len > text.size())
        return false;
    for (std::size_t i = pos; i < pos + len; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    std::from_chars(text.data() + pos, text.data() + pos + len, out);
    return true;
}

constexpr std::array<const char *, 12> kMonths = {
    "yanvar", "fevral", "mart", "aprel", "may", "iyun",
    "iyul", "avgust", "sentabr", "oktabr", "noyabr", "dekabr"};

// Indexed by weekdayFromDays (Sunday first).
constexpr std::array<const char *, 7> kDays = {
    "Yakshanba", "Dushanba", "Seshanba", "Chorshanba", "Payshanba", "Juma", "Shanba"};
// Same Sunday-first order as kDays: one weekday number indexes the tables of all three languages.
constexpr std::array<const char *, 7> kShortDays = {
    "Ya", "Du", "Se", "Cho", "Pa", "Ju", "Sha"};

// Russian months in the genitive, as they stand after a day.
constexpr std::array<const char *, 12> kRuMonths = {
    "января", "февраля", "марта", "апреля", "мая", "июня",
    "июля", "августа", "сентября", "октября", "ноября", "декабря"};
constexpr std::array<const char *, 12> kEnMonths = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};
constexpr std::array<const char *, 7> kRuDays = {
    "Воскресенье", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота"};
constexpr std::array<const char *, 7> kRuShortDays = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"};
constexpr std::array<const char *, 7> kEnDays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char *, 7> kEnShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

CivilDate localDate(std::int64_t epoch) { return civilFromDays(localDay(epoch)); }

} // namespace

// Counts years from March, so that the leap day is the last day of a year and the month lengths
// fit one formula. The result is negative before 1970.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    year -= month <= 2 ? 1 : 0;
    // Cycles of 400 years; the shift by 399 makes negative years round down, so year -1 lies in
    // era -1 with yoe 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yoe = static_cast<unsigned>(year - era * 400);
    const unsigned mp = month > 2 ? month - 3 : month + 9;
    // The fraction gives the days before month mp, with March as 0: April (1) gives 155 / 5 = 31
    // and May (2) gives 308 / 5 = 61.
    const unsigned doy = (153 * mp + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year cycle has 146097 days, and 719468 moves the zero from 1 March of year 0 to
    // 1970-01-01. For that date era is 4 and doe is 135080, so the sum is exactly 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of daysFromCivil, using the same March-based years; January and February get their
// calendar year back in the last line.
CivilDate civilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    // The corrections take out leap days before dividing by 365. Day 1460 closes the fourth year
    // of a cycle: 1459 / 365 gives 3, where the plain division would already give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2 ? 1 : 0), m, d};
}

unsigned weekdayFromDays(std::int64_t days)
{
    // Day 0 was a Thursday, hence the 4. The second branch keeps the result within 0..6 for
    // earlier days: day -5 gives 0 + 6, a Saturday.
    return static_cast<unsigned>(days >= -4 ? (days + 4) % 7 : (days + 5) % 7 + 6);
}

std::int64_t Clock::now() const
{
    if (m_fixed)
        return *m_fixed;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Reads the date at fixed positions, then moves pos past each optional part; whatever is left must
// be a complete zone, otherwise the text is refused.
std::optional<std::int64_t> parseIsoTime(std::string_view text)
{
    int year = 0, month = 0, day = 0;
    if (text.size() < 10 || !readInt(text, 0, 4, year) || text[4] != '-'
        || !readInt(text, 5, 2, month) || text[7] != '-' || !readInt(text, 8, 2, day))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const auto days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The conversion carries surplus days into the next month, so 2026-02-31 comes back as 3 March
    // and the day no longer matches.
    if (civilFromDays(days).day != static_cast<unsigned>(day))
        return std::nullopt; // 31 February and the like

    int hour = 0, minute = 0, second = 0;
    std::size_t pos = 10;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        if (!readInt(text, pos + 1, 2, hour) || pos + 3 >= text.size() || text[pos + 3] != ':'
            || !readInt(text, pos + 4, 2, minute))
            return std::nullopt;
        pos += 6;
        if (pos < text.size() && text[pos] == ':') {
            if (!readInt(text, pos + 1, 2, second))
                return std::nullopt;
            pos += 3;
            // Fraction digits are skipped, not rounded: 09:30:00.9 counts as 09:30:00. A fraction
            // is accepted only after seconds.
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
                    ++pos;
            }
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }

    // Used when no zone follows. Since the time part is optional, a zone may also come straight
    // after the date.
    std::int64_t offset = kUtcOffsetSeconds;
    if (pos < text.size()) {
        if (text[pos] == 'Z' && pos + 1 == text.size()) {
            offset = 0;
        } else if (text[pos] == '+' || text[pos] == '-') {
            int oh = 0, om = 0;
            const std::string_view rest = text.substr(pos + 1);
            if (rest.size() == 5 && rest[2] == ':') {
                if (!readInt(rest, 0, 2, oh) || !readInt(rest, 3, 2, om))
                    return std::nullopt;
            } else if (rest.size() == 4) {
                if (!readInt(rest, 0, 2, oh) || !readInt(rest, 2, 2, om))
                    return std::nullopt;
            } else {
                return std::nullopt;
            }
            offset = (text[pos] == '-' ? -1 : 1) * (oh * 3600 + om * 60);
        } else {
            return std::nullopt;
        }
    }
    // The offset is subtracted to get UTC: 09:30+05:00 becomes 04:30, while a negative offset adds
    // its hours.
    return days * 86400 + hour * 3600 + minute * 60 + second - offset;
}

std::int64_t localDay(std::int64_t epoch) { return floorDiv(epoch + kUtcOffsetSeconds, 86400); }

int localMinuteOfDay(std::int64_t epoch)
{
    const std::int64_t local = epoch + kUtcOffsetSeconds;
    // floorDiv keeps the remainder non-negative before the epoch too: one second before local
    // midnight of day 0 is minute 1439, not 0.
    return static_cast<int>((local - floorDiv(local, 86400) * 86400) / 60);
}

// Inverse of localDay and localMinuteOfDay, apart from the seconds they drop. epochAt(0, 300) is
// 0, because 05:00 local time is midnight UTC.
std::int64_t epochAt(std::int64_t day, int minuteOfDay)
{
    return day * 86400 + static_cast<std::int64_t>(minuteOfDay) * 60 - kUtcOffsetSeconds;
}

std::string isoTime(std::int64_t epoch)
{
    const std::int64_t local = epoch + kUtcOffsetSeconds;
    const std::int64_t day = floorDiv(local, 86400);
    const std::int64_t secs = local - day * 86400;
    const CivilDate d = civilFromDays(day);
    char buf[96];
    // The "+05:00" is fixed text, so it has to be changed together with kUtcOffsetSeconds.
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld+05:00",
                  static_cast<long long>(d.year), d.month, d.day,
                  static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                  static_cast<long long>(secs % 60));
    return buf;
}

std::string isoDate(std::int64_t epoch) { return isoTime(epoch).substr(0, 10); }

std::string clockTime(std::int64_t epoch)
{
    const int m = localMinuteOfDay(epoch);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", m / 60, m % 60);
    return buf;
}

// Month 0 wraps to a huge index, so at() throws for it just as it does for 13.
std::string uzMonthName(unsigned month) { return kMonths.at(month - 1); }

std::string uzDate(std::int64_t epoch)
{
    const CivilDate d = localDate(epoch);
    return std::to_string(d.day) + "-" + uzMonthName(d.month) + ", " + std::to_string(d.year);
}

std::string uzDateTime(std::int64_t epoch) { return uzDate(epoch) + " " + clockTime(epoch); }

std::string uzDayName(std::int64_t epoch) { return kDays.at(weekdayFromDays(localDay(epoch))); }

std::string uzShortDay(std::int64_t epoch) { return kShortDays.at(weekdayFromDays(localDay(epoch))); }

std::string dateText(std::int64_t epoch)
{
    const CivilDate d = localDate(epoch);
    const std::string day = std::to_string(d.day), year = std::to_string(d.year);
    switch (currentLanguage()) {
    case Language::Ru: return day + " " + kRuMonths.at(d.month - 1) + " " + year;
    case Language::En: return day + " " + kEnMonths.at(d.month - 1) + " " + year;
    case Language::Uz: break;
    }
    return uzDate(epoch);
}

std::string dateTimeText(std::int64_t epoch)
{
    if (currentLanguage() == Language::Uz)
        return uzDateTime(epoch);
    return dateText(epoch) + ", " + clockTime(epoch);
}

std::string dayNameText(std::int64_t epoch)
{
    const unsigned weekday = weekdayFromDays(localDay(epoch));
    return say(kDays.at(weekday), kRuDays.at(weekday), kEnDays.at(weekday));
}

std::string shortDayText(std::int64_t epoch)
{
    const unsigned weekday = weekdayFromDays(localDay(epoch));
    return say(kShortDays.at(weekday), kRuShortDays.at(weekday), kEnShortDays.at(weekday));
}

} // namespace zv
