// The civil-date core at compile time: walks of days, weekdays and ISO weeks evaluated by the
// compiler, so that a core function that stops being constexpr, or answers differently in a
// constant expression, fails the build. The one run-time test repeats a walk to show that
// both evaluations agree.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "cncal/CivilDate.h"

namespace {

using cncal::CivilDate;

// Every day from `first` for `count` days: each one exists, is the day after the one before by
// AddDays and by the day numbers, and comes back from its JDN.
constexpr bool WalkIsConsistent(CivilDate first, int count) {
    CivilDate day = first;
    std::int64_t jdn = cncal::JulianDayNumber(first);
    for (int i = 0; i < count; ++i) {
        const CivilDate next = cncal::NextDay(day);
        if (!cncal::IsCivilDate(next) || !(day < next)) return false;
        if (cncal::JulianDayNumber(next) != jdn + 1 || cncal::CivilFromJulianDay(jdn + 1) != next)
            return false;
        if (cncal::PreviousDay(next) != day || cncal::DaysBetween(first, next) != i + 1)
            return false;
        if (cncal::CivilWeekday(next) != (cncal::CivilWeekday(day) + 1) % 7) return false;
        day = next;
        ++jdn;
    }
    return true;
}

// Across the reform, the era and a Gregorian century year.
static_assert(WalkIsConsistent({1582, 9, 1}, 200));
static_assert(WalkIsConsistent({-2, 11, 1}, 500));
static_assert(WalkIsConsistent({1899, 12, 1}, 120));
static_assert(WalkIsConsistent({INT_MAX, 11, 1}, 60));

// The days of October 1582, counted at compile time: 21 days, 1..4 and 15..31.
constexpr int DaysOfOctober1582() {
    int days = 0;
    for (int d = 1; d <= 31; ++d) days += cncal::IsCivilDate(1582, 10, d) ? 1 : 0;
    return days;
}
static_assert(DaysOfOctober1582() == cncal::CivilDaysInMonth(1582, 10));

// Weekday and ISO week of known days (2021-01-03 is a Sunday in week 53 of 2020).
static_assert(cncal::CivilWeekday({2021, 1, 3}) == 0 && cncal::IsoWeekOf({2021, 1, 3}) == 53);
static_assert(cncal::CivilWeekday({2024, 12, 30}) == 1 && cncal::IsoWeekOf({2024, 12, 30}) == 1);
static_assert(cncal::IsoWeekOf({1582, 10, 4}) == 40 && cncal::IsoWeekOf({1582, 10, 15}) == 40);

// The same day in the proleptic Gregorian calendar, and back.
static_assert(cncal::ToGregorian({1582, 10, 4}) == cncal::GregorianDate{1582, 10, 14});
// Julian 1 January 1 BC is Gregorian 30 December 2 BC, astronomical year -1.
static_assert(cncal::ToGregorian({-1, 1, 1}) == cncal::GregorianDate{-1, 12, 30});
static_assert(cncal::GregorianFromJulianDay(cncal::JulianDayFromGregorian({2024, 2, 29})) ==
              cncal::GregorianDate{2024, 2, 29});

// A table the compiler fills: the JDN of the first of each month of 2024.
constexpr std::array<std::int64_t, 12> kFirstsOf2024 = [] {
    std::array<std::int64_t, 12> out{};
    for (int m = 1; m <= 12; ++m)
        out[static_cast<std::size_t>(m - 1)] = cncal::JulianDayNumber({2024, m, 1});
    return out;
}();
static_assert(kFirstsOf2024[0] == 2460311 && kFirstsOf2024[2] - kFirstsOf2024[1] == 29);

TEST(CivilDateCompileTime, AgreesWithTheRunTime) {
    volatile int count = 500;  // not a constant: the walk runs now
    EXPECT_TRUE(WalkIsConsistent({-2, 11, 1}, count));
    EXPECT_EQ(cncal::JulianDayNumber({2024, 3, 1}), kFirstsOf2024[2]);
}

}  // namespace
