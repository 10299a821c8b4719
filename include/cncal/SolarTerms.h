// The 24 solar terms (节气) with their moments.
//
// Terms are indexed in the order a civil year meets them: 0 = 小寒, 1 = 大寒, 2 = 立春 ...
// 23 = 冬至. A term's moment is given in UTC+8 (China's civil time), to the minute; a moment in
// a day's last half minute reads 23:59, so that it never reads as 24:00 of the same day.
//
// Every function answers for the civil years kFirstYear..kLastYear (1..2100) and gives
// std::nullopt (or no entries) for anything else; the forms ending in OrError say why
// (cncal/Result.h). Nothing throws except on running out of memory.
//
// Threads: every function may be called from any number of threads at once. None keeps state
// between calls; the few tables built on first use are built once, under the C++ runtime's
// guard for static objects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cncal/CivilDate.h"
#include "cncal/Lunar.h"
#include "cncal/Result.h"

CNCAL_BEGIN_NAMESPACE

struct SolarTerm {
    int index = 0;     // [0, 23], 0 = 小寒 ... 23 = 冬至
    std::string name;  // "小寒" ... "冬至"
    CivilDate date;    // the civil day of its moment, in UTC+8
    int hour = 0;      // [0, 23], UTC+8
    int minute = 0;    // [0, 59]
    friend bool operator==(const SolarTerm&, const SolarTerm&) = default;
};

// Civil date of the years 1..2100 -> the term whose moment falls on that day; nullopt on the
// other days and for a date that does not exist or lies outside those years.
[[nodiscard]] std::optional<SolarTerm> SolarTermOnDay(CivilDate date,
                                                      Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: InvalidDate, ReformGap, YearOutOfRange, or NotFound on a day without a
// term.
[[nodiscard]] Result<SolarTerm> SolarTermOnDayOrError(CivilDate date,
                                                      Reckoning reckoning = Reckoning::Ephemeris);

// Civil year 1..2100 -> its 24 terms from 小寒 to 冬至, in order of their moments; empty for a
// year outside 1..2100. In Julian years (before 1583) the calendar drifts against the sun, so
// the year's 小寒 may fall in late December of the year before.
[[nodiscard]] std::vector<SolarTerm> SolarTermsOfYear(int year,
                                                      Reckoning reckoning = Reckoning::Ephemeris);
// The same, or YearOutOfRange instead of no entries.
[[nodiscard]] Result<std::vector<SolarTerm>> SolarTermsOfYearOrError(
    int year, Reckoning reckoning = Reckoning::Ephemeris);

// Term index 0..23 (0 = 小寒) -> its name; nullopt outside 0..23.
[[nodiscard]] std::optional<std::string> SolarTermName(int index);
// The same, or InvalidIndex.
[[nodiscard]] Result<std::string> SolarTermNameOrError(int index);

CNCAL_END_NAMESPACE
