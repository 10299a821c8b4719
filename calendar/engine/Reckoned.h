// The calendar before 1900 as it was reckoned: the lunar conversion and the solar terms of the
// default reckoning (Reckoning::Ephemeris) for the civil years -849 to 1899, where no
// ephemeris table is kept. They come from the engine's formulas, mended where the formulas
// count plainly wrong:
//
// - Years before AD 1 are counted astronomically (1 BC is year 0 of the new-moon series, and
//   the days are those of the civil calendar), so that every month begins on the day of its
//   new moon; the leap-month table's digits before AD 1 are read by astronomical year too
//   (the table keeps a place for year 0, the astronomical number of 1 BC).
// - A lunar year is the run of months from its 正月初一 to the next one: twelve months and the
//   year's leap month, so that the lunar days run on across every year's end and every lunar
//   year has one 正月. Where history renamed the months (the 建丑 years of 王莽 and of 景初,
//   the months of the table's 春秋 and 战国 years before the 夏正 of 秦 and 汉), the renaming
//   falls on a year's end, as a second 十二月 or as a year without its 十二月.
// - Before 1929 the days of new moons and terms are those of Beijing's local mean time
//   (116°25′ E, UTC+7:45:40), for which China's calendars were reckoned; the moments shown
//   stay in UTC+8.
// - From 1368 to 1911 the months follow the calendars as issued (大统历, 时宪历) where they
//   departed from the computation (IssuedCalendar.h).
//
// The values per civil year are computed once (ReckonedTableGenerator.cpp) and compiled in as
// ReckonedTable.inc, like the formulas' own table, so that no result depends on the platform's
// long double.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "calendar/engine/CnCalendar.h"
#include "calendar/engine/IssuedCalendar.h"
#include "calendar/engine/LunarDirect.h"
#include "calendar/engine/YearTable.h"

namespace CnCalendar::reckoned {

// The civil years of the table: the lunar year before -849 is there for the first weeks of
// -849, which belong to it.
inline constexpr int kFirstYear = kFirstLunarYear - 1;         // -850
inline constexpr int kLastYear = kFirstEphemerisYear - 1;      // 1899
inline constexpr std::size_t kYears = kLastYear - kFirstYear;  // no year 0: 2749

// Days before 1929 were reckoned for Beijing's meridian; the Republic's calendar took UTC+8 from
// 1929 on. Beijing lies 14 min 20 s of time west of the meridian of UTC+8.
inline constexpr std::int64_t kFirstUtc8Day = DayNumber(1929, 1, 1);
inline constexpr double kMeridianLag = 860.0 / 86400;  // days

// ---------------------------------------------------------------------------------------------
// Civil years and days
// ---------------------------------------------------------------------------------------------

// Civil year -> astronomical year (1 BC is 0, 2 BC is -1); AD years are themselves.
constexpr int AstronomicalYear(int year) noexcept {
    return year < 0 ? year + 1 : year;
}

// The civil years either side; there is no year 0 between 1 BC and AD 1.
constexpr int YearBefore(int year) noexcept {
    return year == 1 ? -1 : year - 1;
}
constexpr int YearAfter(int year) noexcept {
    return year == -1 ? 1 : year + 1;
}

// ---------------------------------------------------------------------------------------------
// Months and years
// ---------------------------------------------------------------------------------------------

// Lunar years that end without their 十二月: from the next year on the months count one month
// further (a 建丑 numbering begins, 正月 being the 丑 month).
inline constexpr std::array<int, 2> kYearsWithoutTwelfthMonth{{
    // 王莽: 初始元年十二月朔癸酉 became 始建国元年正月之朔 (汉书·王莽传). With its leap month
    // the year keeps twelve months.
    8,
    // 景初 (三国志·明帝纪): 魏 took the 丑 month for 正月 in 237, and 青龙五年三月 became
    // 景初元年四月. Here the renaming falls at the end of 236, whose leap month keeps it at
    // twelve months: 237's months before 景初元年四月 carry the 建丑 names a little early.
    236,
}};

// Lunar years that end with a second 十二月 (后十二月, counted as the leap twelfth month): from
// the next year on the months count one month back.
inline constexpr std::array<int, 5> kYearsWithSecondTwelfthMonth{{
    // The table's months of 春秋 and 战国 follow the 春秋's own numbering (桓公三年七月壬辰朔,
    // the eclipse of -709-07-17, is its 七月初一) and run three months ahead of the 夏正 of
    // 秦 and 汉; the three months are given back in the leapless years at the end of 周
    // (256 BC).
    -258,
    -257,
    -255,
    // 王莽's numbering ends with 地皇四年 (23), whose second 十二月 is the 丑 month.
    23,
    // 景初三年 has two 十二月, and 正始元年 (240) takes the 寅 month for 正月 again.
    239,
}};

// Lunar year -> true when its months carry the 建丑 names (one month further on than the
// 夏正 names of the leap-month table).
constexpr bool NamesMonthsFromChou(int lunarYear) noexcept {
    return (lunarYear >= 9 && lunarYear <= 23) || (lunarYear >= 237 && lunarYear <= 239);
}

// Lunar year -> the month after which its leap month comes, 0..12 (0: none): the issued
// calendar's where it is known (1368..1911), a second 十二月 where the months are renamed back,
// else the leap-month table's digit, read by astronomical year before AD 1 and moved to the
// 建丑 names where those are used. 0 outside -850..2100.
constexpr int LeapMonth(int lunarYear) noexcept {
    if (lunarYear < kFirstYear || lunarYear > kLastLunarYear || lunarYear == 0) return 0;
    if (const std::optional<int> issued = issued::LeapMonthOf(lunarYear)) return *issued;
    for (const int year : kYearsWithSecondTwelfthMonth)
        if (year == lunarYear) return 12;
    const int digit = LeapMonthCode(AstronomicalYear(lunarYear));  // [0, 12]
    return digit != 0 && NamesMonthsFromChou(lunarYear) ? digit + 1 : digit;
}

// Lunar year -> its number of months: 12, 13 with a leap month, one fewer where the year ends
// without its 十二月.
constexpr int MonthsInYear(int lunarYear) noexcept {
    const bool short12 =
        std::find(kYearsWithoutTwelfthMonth.begin(), kYearsWithoutTwelfthMonth.end(), lunarYear) !=
        kYearsWithoutTwelfthMonth.end();
    return 12 + (LeapMonth(lunarYear) != 0 ? 1 : 0) - (short12 ? 1 : 0);
}

// (Lunar year, place 0..12 of a month in it) -> that month's number 1..12 and leap flag.
constexpr LunarMonthDay MonthAt(int lunarYear, int place) noexcept {
    const int leap = LeapMonth(lunarYear);
    if (leap == 0 || place < leap) return LunarMonthDay{place + 1, 1, false};
    if (place == leap) return LunarMonthDay{leap, 1, true};
    return LunarMonthDay{place, 1, false};
}

// ---------------------------------------------------------------------------------------------
// The per-year table
// ---------------------------------------------------------------------------------------------

// One civil year, 60 bytes: its fifteen new moons (the days of the lunations -1..13 of the
// year's series, as in YearEntry), the first day of lunar year Year, and the 25 terms N = 1..25
// as YearEntry keeps them, each on the day it counts on (Beijing's meridian), an Hour of 24
// marking a moment after midnight of UTC+8 that counts on the day before.
struct Entry {
    std::int32_t FirstMoon;   // Julian Day Number of the day of new moon -1
    std::uint16_t MoonSteps;  // bit i set: new moon i + 1 comes 30 days after new moon i, else 29
    std::int16_t NewYear;     // 正月初一 of lunar year Year, in days after FirstMoon
    std::int16_t TermBase;    // day of the year of term 1
    std::array<std::uint16_t, yeartable::kTermCount> Terms;  // as YearEntry::Terms
};
static_assert(sizeof(Entry) == 60, "a reckoned year takes what a formulas' year takes");

// The table (ReckonedTable.cpp, from the generated ReckonedTable.inc): the civil years
// -850..1899 without year 0, in order.
extern const std::array<Entry, kYears> kTable;

// Civil year -> its entry; nullptr outside -850..1899.
inline const Entry* Find(int year) noexcept {
    if (year < kFirstYear || year > kLastYear || year == 0) return nullptr;
    const int slot = year < 0 ? year - kFirstYear : year - kFirstYear - 1;
    return &kTable[static_cast<std::size_t>(slot)];
}

// Entry -> the day (JDN) of 正月初一 of its lunar year.
inline std::int64_t NewYearDay(const Entry& e) noexcept {
    return std::int64_t{e.FirstMoon} + e.NewYear;
}

// A term of the table as the moment it stands for: an Hour of 24 becomes the next day's.
inline direct::TermTime MomentOf(direct::TermTime t) noexcept {
    if (t.Hour >= 24) {
        ++t.DayOfYear;
        t.Hour -= 24;
    }
    return t;
}

// A term of the table on the day it counts on, with the time of its moment.
inline direct::TermTime OnItsDay(direct::TermTime t) noexcept {
    if (t.Hour >= 24) t.Hour -= 24;
    return t;
}

// ---------------------------------------------------------------------------------------------
// Conversions
// ---------------------------------------------------------------------------------------------

// Solar date of -849..1899 -> lunar date; nullopt outside those years, in the reform gap and
// for a date no new moon of its year fits.
std::optional<LunarDate> SolarToLunar(int year, int month, int day) noexcept;

// Lunar date of the lunar years -850..1899 -> its solar date within -849..2100, by bisection
// over the days that lunar year can span; nullopt for a lunar date that does not exist.
std::optional<SolarDate> LunarToSolar(int lunarYear, int lunarMonth, int lunarDay,
                                      bool isLeap) noexcept;

// (Civil year, term number N) -> the term as the table gives it: its moment in UTC+8 and, by an
// Hour of 24, the day before it counts on. Outside the table's years and numbers the same
// mended formula is evaluated afresh; nullopt for absurd years.
std::optional<direct::TermTime> TermOf(int year, int n) noexcept;

// (Year, term index 0..23, reckoning) -> the term on the civil day it counts on, with its
// moment's time (UTC+8), from whichever table or formula the reckoning takes for the year.
std::optional<SolarTermMoment> TermOnItsDay(int year, int term, Reckoning reckoning) noexcept;

// ---------------------------------------------------------------------------------------------
// The mended formulas, evaluated afresh (for the generator and the tests)
// ---------------------------------------------------------------------------------------------

// (Civil year, term number N) -> the formula's term, counted astronomically before AD 1, with
// its day on Beijing's meridian before 1929 (Hour 24 when that is the day before the moment's
// day in UTC+8); nullopt for absurd years.
std::optional<direct::TermTime> ComputeTerm(int year, int n) noexcept;

// Civil year -> the moments (UTC+8, as direct::NewMoonMoments counts them) of the new moons
// -1..13 of its astronomical year's series.
direct::NewMoonMoments ComputeNewMoonMoments(int year) noexcept;

// Moment of a new moon (UTC+8, as direct::NewMoonMoments counts it) -> the day (JDN) it begins a
// month on: the day at Beijing's meridian before 1929, else the day in UTC+8.
std::int64_t NewMoonDay(double moment) noexcept;

}  // namespace CnCalendar::reckoned
