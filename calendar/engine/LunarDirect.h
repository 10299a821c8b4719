// The engine's formulas and rules evaluated afresh, with no per-year table: the single source
// from which the per-year table (YearTable.inc) is generated, the reference it is checked
// against, and the answer for the years and arguments it does not cover.
//
// The rules that turn per-year values into results (a lunar day from the year's new moons, a
// month number from the lunation count, the bisection, the solar-term months) take those
// values as arguments, so that the table-driven operations of CnCalendar.h run the very same
// rules on values read from the table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calendar/engine/CnCalendar.h"

namespace CnCalendar::direct {

// ---------------------------------------------------------------------------------------------
// Solar terms
// ---------------------------------------------------------------------------------------------

// The solar-term formula itself, as CnCalendar::SolarTermDayOfYear.
long double SolarTermDayOfYear(int year, int n) noexcept;

// A term's moment split into the day of the year (1 = 1 January; 0 or below in December of
// the year before) and the time of day.
struct TermTime {
    std::int64_t DayOfYear = 0;  // Floor of the formula's moment
    int Hour = 0;                // [0, 23]
    int Minute = 0;              // [0, 60]: rounded half to even, not carried into the hour
    friend bool operator==(const TermTime&, const TermTime&) = default;
};

// (Year, term number N) -> the moment of the formula as day of year, hour and minute; nullopt
// when the moment is no finite day an int holds (absurd years).
std::optional<TermTime> TermTimeOf(int year, int n) noexcept;

// (Year, TermTime of a term of that year) -> month, day, hour and minute by the year's month
// lengths (Month 0 when the day lies beyond December).
SolarTermMoment SplitTermTime(int year, const TermTime& time) noexcept;

// As CnCalendar::SolarTermDate, from the formula.
std::optional<SolarTermMoment> SolarTermDate(int year, int term) noexcept;

// As CnCalendar::SolarTermOnDay, with every term from the formula.
std::optional<DaySolarTerm> SolarTermOnDay(int year, int month, int day) noexcept;

// (Year, term number N) -> Floor of the formula's moment: the day of the year of the term.
// Never inlined: the table-driven operations fall back on it for the years no table covers,
// and its long double work inlined into them would slow every call.
[[gnu::noinline]] std::int64_t TermDay(int year, int n) noexcept;

// ---------------------------------------------------------------------------------------------
// Lunar days and months
// ---------------------------------------------------------------------------------------------

// Julian Day Numbers of the days (in UTC+8) of the fifteen new moons used for a year's lunar
// days.
using NewMoonDays = std::array<std::int64_t, 15>;

// Moments of the same new moons (UTC+8) as the formula counts them, in days from the start of
// fixed day 0 (JDN kFixedDayZero) with the time of day as fraction, kept as doubles.
using NewMoonMoments = std::array<double, 15>;

// Year (as the series counts it: year 0 before 1, so -1 is the year before 0) -> the moments
// of its new moons -1 .. 13, counted from its first lunation since 1900.
NewMoonMoments ComputeNewMoonMoments(int year) noexcept;

// Year -> the days of its new moons -1 .. 13, counted from its first lunation since 1900.
NewMoonDays ComputeNewMoonDays(int year) noexcept;

// (New moons, day of a date on the same line) -> days since the last new moon on or before
// that day, plus one, if at most 30; -1 when no new moon lies in the 29 days before.
int DayAfterNewMoon(const NewMoonDays& moons, std::int64_t day) noexcept;

// (That count, the solar date) -> the lunar day: the count, mended in the months whose computed
// new moon falls on the wrong side of midnight; -1 stays -1.
int CorrectedLunarDay(int r, int year, int month, int day) noexcept;

// (New moons of Year, solar date in Year) -> lunar day 1..30, -1 if no new moon fits (as for
// the days of the 1582 reform's gap).
int LunarDayFromNewMoons(const NewMoonDays& moons, int year, int month, int day) noexcept;

// Days counted from the lunation epoch (21 January -849) -> days / 29.530588, the mean
// lunation, rounded to the nearest integer (exact for |days| up to 9 * 10^12).
std::int64_t RoundedLunations(std::int64_t days) noexcept;

// The parts of the month count of a date that depend on its year alone.
struct YearMonthCount {
    std::int64_t Offset = 0;  // added to the rounded lunations: leap months so far, calibration
    int Before = -1;          // LeapMonthCode of the year before
    int Leap = -1;            // LeapMonthCode of the year
};

// Year -> its part of the month count.
YearMonthCount MonthCountOfYear(int year) noexcept;

// (Solar date, its lunar day[, its FormulaDayNumber]) -> lunar month 1..12, negated for a leap
// month; the form with YearMonthCount takes the year's part of the count ready made.
int MonthOfDay(int year, int month, int day, int lunarDay) noexcept;
int MonthOfDay(int year, int month, int day, int lunarDay, std::int64_t formulaDay) noexcept;
int MonthOfDay(const YearMonthCount& count, int month, int day, int lunarDay,
               std::int64_t formulaDay) noexcept;

// (Lunar day, the year's part of the month count, month and day of a solar date in -849..2100
// with its FormulaDayNumber) -> lunar month and day; nullopt when no new moon gave a lunar day.
std::optional<LunarMonthDay> MonthDayOfLunarDay(int lunarDay, const YearMonthCount& count,
                                                int month, int day,
                                                std::int64_t formulaDay) noexcept;

// (New moons of Year, solar date in Year) -> lunar month and day as
// CnCalendar::SolarToLunarMonthDay.
std::optional<LunarMonthDay> MonthDayFromNewMoons(const NewMoonDays& moons, int year, int month,
                                                  int day) noexcept;

// (Month and day of a solar date, first day of lunar year Year if found, the solar date) ->
// the lunar date: the year before Year when the date lies before that first day.
LunarDate WithLunarYear(const LunarMonthDay& md, const std::optional<SolarDate>& newYear, int year,
                        int month, int day) noexcept;

// The bisection of CnCalendar::LunarToSolar over fixed day numbers, as it is defined;
// monthDayOf(SolarDate, its JDN) gives the lunar month and day of each probe
// (std::optional<LunarMonthDay>).
template <typename MonthDayOf>
std::optional<SolarDate> BisectLunarDate(int lunarYear, int lunarMonth, int lunarDay, bool isLeap,
                                         MonthDayOf monthDayOf) noexcept {
    if (isLeap && LeapMonthOf(lunarYear, Reckoning::Formula) != lunarMonth) return std::nullopt;
    // Outside 1..2100 the first probe already fails: its day number is negative, or its solar
    // year lies beyond the lunar table.
    if (lunarYear < 1 || lunarYear > kLastLunarYear) return std::nullopt;

    std::int64_t lo = FixedDayNumber(lunarYear, 1, 1);
    std::int64_t hi = FixedDayNumber(lunarYear + 1, 12, 31);
    int probes = 0;
    bool narrow = false;
    enum class Direction { None, Up, Down } direction = Direction::None;
    int trackedYear = lunarYear;
    int previousMonth = 0;
    while (hi > lo) {
        if (++probes > 100) return std::nullopt;
        std::int64_t mid = (lo + hi) / 2;
        if (narrow) mid += 1;
        if (hi - lo == 1) narrow = true;  // takes effect from the next probe

        const std::optional<SolarDate> solar = FixedDayToSolar(mid);
        if (!solar) return std::nullopt;
        const std::optional<LunarMonthDay> md = monthDayOf(*solar, mid + kFixedDayZero);
        // A probe that cannot be converted ends the search: there is nothing to compare.
        if (!md) return std::nullopt;

        // A fall in the month number moving up, or a rise moving down, crosses a new year.
        if (direction == Direction::Up && md->LunarMonth < previousMonth) ++trackedYear;
        if (direction == Direction::Down && md->LunarMonth > previousMonth) --trackedYear;

        const int order = CompareLunarDates(trackedYear, md->LunarMonth, md->LunarDay, md->IsLeap,
                                            lunarYear, lunarMonth, lunarDay, isLeap);
        if (order == 0) return solar;
        if (order < 0) {
            lo = mid;
            direction = Direction::Up;
        } else {
            hi = mid;
            direction = Direction::Down;
        }
        previousMonth = md->LunarMonth;
    }
    return std::nullopt;
}

// The lunar operations of CnCalendar.h with every per-year value computed afresh.
int LunarDayOf(int year, int month, int day) noexcept;
int LunarMonthOf(int year, int month, int day) noexcept;
std::optional<LunarMonthDay> SolarToLunarMonthDay(int year, int month, int day) noexcept;
std::optional<LunarDate> SolarToLunar(int year, int month, int day) noexcept;
std::optional<SolarDate> LunarToSolar(int lunarYear, int lunarMonth, int lunarDay,
                                      bool isLeap) noexcept;

// ---------------------------------------------------------------------------------------------
// Sexagenary year and month
// ---------------------------------------------------------------------------------------------

// The rules of the year and month cycles; termDay(year, N) gives the day of the year of term
// N of year (std::int64_t), as TermDay does.
template <typename TermDayOf>
int YearCycleIndexOfDate(int year, int month, int day, TermDayOf termDay) noexcept {
    if (SolarDayOfYear(year, month, day) < termDay(year, 3))
        return detail::YearInCycle(std::int64_t{year} - 1, 60);
    return YearCycleIndex(year);
}

template <typename TermDayOf>
SolarTermMonth ToSolarTermMonth(int year, int month, int day, TermDayOf termDay) noexcept {
    const std::int64_t d = SolarDayOfYear(year, month, day);
    if (d < termDay(year, 3)) {
        // Before 立春: month 11 or 12 of the year before, split at this year's 小寒.
        return SolarTermMonth{std::int64_t{year} - 1, d < termDay(year, 1) ? 11 : 12};
    }
    int termMonth = 1;
    for (int i = 2; i <= 12; ++i) {
        if (d < termDay(year, 2 * i + 1)) break;
        termMonth = i;
    }
    return SolarTermMonth{year, termMonth};
}

// Solar-term month -> cycle index 0..59 of that month.
int MonthCycleIndexOf(const SolarTermMonth& termMonth) noexcept;

// The sexagenary operations of CnCalendar.h with the term days from the formula.
int YearCycleIndexOfDate(int year, int month, int day) noexcept;
SolarTermMonth ToSolarTermMonth(int year, int month, int day) noexcept;
int MonthCycleIndex(int year, int month, int day) noexcept;

}  // namespace CnCalendar::direct
