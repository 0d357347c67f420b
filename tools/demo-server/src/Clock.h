#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The service runs on Tashkent time (UTC+05:00, no daylight saving).
inline constexpr std::int64_t kUtcOffsetSeconds = 5 * 3600;

struct CivilDate {
    std::int64_t year;
    unsigned month; // 1..12
    unsigned day;   // 1..31
};

std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day);
CivilDate civilFromDays(std::int64_t days);
// 0 = Sunday … 6 = Saturday.
unsigned weekdayFromDays(std::int64_t days);

// Seconds since 1970 UTC. Frozen when built with a fixed time.
class Clock {
public:
    Clock() = default;
    explicit Clock(std::int64_t fixedEpoch) : m_fixed(fixedEpoch) {}

    std::int64_t now() const;
    bool isFixed() const { return m_fixed.has_value(); }

private:
    std::optional<std::int64_t> m_fixed;
};

// Accepts "2026-12-16", "2026-12-16T09:30", "2026-12-16T09:30:00",
// with optional fraction and "Z" or "+05:00" / "-0300". Without an offset the
// time is Tashkent time; a date alone is its midnight.
std::optional<std::int64_t> parseIsoTime(std::string_view text);

// Local calendar helpers (Tashkent time).
std::int64_t localDay(std::int64_t epoch);
int localMinuteOfDay(std::int64_t epoch);
std::int64_t epochAt(std::int64_t localDay, int minuteOfDay);

std::string isoTime(std::int64_t epoch);     // 2026-12-16T09:05:00+05:00
std::string isoDate(std::int64_t epoch);     // 2026-12-16
std::string clockTime(std::int64_t epoch);   // 09:05
std::string uzDate(std::int64_t epoch);      // 16-dekabr, 2026
std::string uzDateTime(std::int64_t epoch);  // 16-dekabr, 2026 09:05
std::string uzDayName(std::int64_t epoch);   // Choshanba
std::string uzShortDay(std::int64_t epoch);  // Cho
std::string uzMonthName(unsigned month);     // dekabr

// The same display texts in the language of the request being answered:
// "16-dekabr, 2026" / "16 декабря 2026" / "16 December 2026", a time after
// the date as "16-dekabr, 2026 09:05" / "16 декабря 2026, 09:05".
std::string dateText(std::int64_t epoch);
std::string dateTimeText(std::int64_t epoch);
std::string dayNameText(std::int64_t epoch);   // Chorshanba / Среда / Wednesday
std::string shortDayText(std::int64_t epoch);  // Cho / Ср / Wed

} // namespace zv
