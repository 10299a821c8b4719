// Lunar dates: the civil date of a lunar date and the lunar date of a civil date.
//
// A lunar date is a lunar year, month 1..12, day 1..30 and a leap flag; a leap month carries
// the number of the month it follows (闰四月 is month 4 with leap = true). The lunar year is
// numbered like the civil year in which most of it lies, so the days before 春节 belong to the
// year before.
//
// From 1368 on the lunar dates are those of the calendar then issued (the 大统历, the 时宪历,
// reckoned for Beijing's meridian until 1929) and of today's. Before 1368 they are computed
// from true new moons and may differ by a day from the calendar then in use (before 619
// calendars used mean new moons).
//
// Every function here answers for the civil dates of kFirstYear..kLastYear (1..2100) and gives
// std::nullopt for anything else: a date that does not exist (1582-10-10, 2023-02-29), a year
// outside the range, a lunar month the year does not have; the forms ending in OrError say
// which (cncal/Result.h). Nothing throws except on running out of memory.
//
// Threads: every function may be called from any number of threads at once. None keeps state
// between calls; the few tables built on first use are built once, under the C++ runtime's
// guard for static objects.
#pragma once

#include <optional>
#include <string>

#include "cncal/CivilDate.h"
#include "cncal/Result.h"

CNCAL_BEGIN_NAMESPACE

// Where the moments of the solar terms and the days of the new moons come from.
enum class Reckoning {
    Ephemeris,  // 1900..2100 from a table made with the IAU's routines; earlier by the formulas,
                // for Beijing's meridian and with the issued calendars' months of 1368..1911
    Formula,    // the formulas for every year
};

struct LunarDate {
    int year = 0;       // the lunar year; -1 (1 BC) for the one that ends in AD 1, no year 0
    int month = 1;      // [1, 12]
    int day = 1;        // [1, 30]
    bool leap = false;  // a leap month, numbered after the month it follows
    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

// Civil date of the years 1..2100 -> its lunar date; nullopt for a date that does not exist or
// lies outside those years.
[[nodiscard]] std::optional<LunarDate> SolarToLunar(CivilDate date,
                                                    Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: InvalidDate, ReformGap or YearOutOfRange.
[[nodiscard]] Result<LunarDate> SolarToLunarOrError(CivilDate date,
                                                    Reckoning reckoning = Reckoning::Ephemeris);

// Lunar date -> its civil date (Julian before 1582-10-15); nullopt when the month or day lies
// outside 1..12 and 1..30, when the year has no such leap month or the month has no day 30,
// and when the day does not fall within the civil years 1..2100.
[[nodiscard]] std::optional<CivilDate> LunarToSolar(LunarDate date,
                                                    Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: InvalidLunarDate (a month or day outside 1..12 and 1..30, lunar year
// 0), NoLeapMonth, NoThirtiethDay, or YearOutOfRange (the day falls outside 1..2100).
[[nodiscard]] Result<CivilDate> LunarToSolarOrError(LunarDate date,
                                                    Reckoning reckoning = Reckoning::Ephemeris);

// Lunar year 1..2100 -> the month 1..12 after which its leap month comes; nullopt for a year
// without a leap month or outside 1..2100.
[[nodiscard]] std::optional<int> LeapMonthOf(int year);
// The same, or why not: YearOutOfRange, or NotFound for a year without a leap month.
[[nodiscard]] Result<int> LeapMonthOfOrError(int year);

// (Lunar month 1..12, leap?) -> its name: "正月" ... "冬月", "腊月", "闰四月"; nullopt for a month
// outside 1..12.
[[nodiscard]] std::optional<std::string> LunarMonthName(int month, bool leap = false);
// The same, or InvalidLunarDate.
[[nodiscard]] Result<std::string> LunarMonthNameOrError(int month, bool leap = false);

// Lunar day 1..30 -> its name: "初一" ... "初十", "十一" ... "二十", "廿一" ... "三十"; nullopt
// outside 1..30.
[[nodiscard]] std::optional<std::string> LunarDayName(int day);
// The same, or InvalidLunarDate.
[[nodiscard]] Result<std::string> LunarDayNameOrError(int day);

// Lunar date -> its month and day as written: "八月十五", "闰二月初一" (the year is left out);
// nullopt when the month or day lies outside 1..12 and 1..30.
[[nodiscard]] std::optional<std::string> LunarDateName(LunarDate date);
// The same, or InvalidLunarDate.
[[nodiscard]] Result<std::string> LunarDateNameOrError(LunarDate date);

CNCAL_END_NAMESPACE
