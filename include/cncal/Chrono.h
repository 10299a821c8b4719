// Civil dates to and from the standard library's calendar: std::chrono::sys_days and
// std::chrono::year_month_day.
//
// std::chrono writes every date in the proleptic Gregorian calendar, also before 1582-10-15,
// where the civil calendar is Julian. The conversions keep the day, not the writing: the civil
// 1582-10-04 (Julian) is std::chrono's 1582-10-14, the day before 1582-10-15 in both, and the
// civil 1 BC (year -1) is std::chrono's year 0 (astronomical numbering). From 1582-10-15 on the
// two write every date alike. year_month_day holds the years -32767..32767 only.
//
// Header only: every function is constexpr and noexcept.
//
// Threads: pure functions of their arguments, safe from any number of threads at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "cncal/CivilDate.h"
#include "cncal/Result.h"

CNCAL_BEGIN_NAMESPACE

// The Julian Day Number of 1970-01-01, the day std::chrono::sys_days counts as 0.
inline constexpr std::int64_t kUnixEpochJulianDay = 2440588;

// An existing civil date -> the same day as std::chrono::sys_days.
[[nodiscard]] constexpr std::chrono::sys_days ToSysDays(CivilDate date) noexcept {
    return std::chrono::sys_days{std::chrono::days{JulianDayNumber(date) - kUnixEpochJulianDay}};
}

// A day of std::chrono -> its civil date (Julian before 1582-10-15); nullopt when its year
// does not fit an int.
[[nodiscard]] constexpr std::optional<CivilDate> CivilDateOf(std::chrono::sys_days day) noexcept {
    const std::int64_t count = day.time_since_epoch().count();
    // Beyond the int years by far: no date, and no overflow below.
    if (count < -(std::int64_t{1} << 50) || count > (std::int64_t{1} << 50)) return std::nullopt;
    const CivilDate date = CivilFromJulianDay(count + kUnixEpochJulianDay);
    if (date.year == 0) return std::nullopt;
    return date;
}
// The same, or YearOutOfRange.
[[nodiscard]] constexpr Result<CivilDate> CivilDateOfOrError(std::chrono::sys_days day) noexcept {
    if (const std::optional<CivilDate> date = CivilDateOf(day)) return *date;
    return Error::YearOutOfRange;
}

// An existing civil date -> the same day as a std::chrono::year_month_day, proleptic Gregorian
// (1582-10-04 -> 1582y/October/14d, 1 BC -> year 0); one that is not ok() when that day's year
// lies outside -32767..32767.
[[nodiscard]] constexpr std::chrono::year_month_day ToYearMonthDay(CivilDate date) noexcept {
    const GregorianDate g = ToGregorian(date);
    if (g.month == 0 || g.year < -32767 || g.year > 32767)
        return std::chrono::year_month_day{std::chrono::year{-32768}, std::chrono::month{0},
                                           std::chrono::day{0}};
    return std::chrono::year_month_day{std::chrono::year{g.year},
                                       std::chrono::month{static_cast<unsigned>(g.month)},
                                       std::chrono::day{static_cast<unsigned>(g.day)}};
}

// A std::chrono::year_month_day (proleptic Gregorian) -> the civil date of that day (Julian
// before 1582-10-15); nullopt when it is not ok() (2023y/February/29d, month 13).
[[nodiscard]] constexpr std::optional<CivilDate> CivilDateOf(
    std::chrono::year_month_day date) noexcept {
    if (!date.ok()) return std::nullopt;
    return CivilFromJulianDay(JulianDayFromGregorian(
        {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
         static_cast<int>(static_cast<unsigned>(date.day()))}));
}
// The same, or InvalidDate.
[[nodiscard]] constexpr Result<CivilDate> CivilDateOfOrError(
    std::chrono::year_month_day date) noexcept {
    if (const std::optional<CivilDate> civil = CivilDateOf(date)) return *civil;
    return Error::InvalidDate;
}

static_assert(ToSysDays({1970, 1, 1}) == std::chrono::sys_days{});
static_assert(ToYearMonthDay({1582, 10, 4}) == std::chrono::year_month_day{std::chrono::year{1582},
                                                                           std::chrono::October,
                                                                           std::chrono::day{14}});
static_assert(CivilDateOf(ToSysDays({1582, 10, 15}) - std::chrono::days{1}) ==
              CivilDate{1582, 10, 4});

CNCAL_END_NAMESPACE
