// Julian and Gregorian day arithmetic across the 1582 reform.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace {

using namespace CnCalendar;

// The day arithmetic and table lookups are usable at compile time.
static_assert(FixedDayNumber(-849, 1, 21) == -310443);
static_assert(FixedDayToSolar(577736) == SolarDate{1582, 10, 15});
static_assert(CycleDayNumber(2000, 1, 1) == 730122);
static_assert(DayCycleIndex(2000, 1, 1) == 54);
static_assert(LeapMonthsThrough(1200) == 753 && LeapMonthsThrough(1500) == 863);
static_assert(LeapMonthCode(-1) == 11 && SexagenaryIndex(9, 11) == 59);
static_assert(ConstellationIndex(3, 21) == 0 && YearCycleIndex(2024) == 40);

struct DateCase {
    int y, m, d;
    std::int64_t expected;
};

TEST(SolarCalendarKind, AroundTheReform) {
    const DateCase cases[] = {{1582, 10, 4, 1},  {1582, 10, 5, 0},  {1582, 10, 14, 0},
                              {1582, 10, 15, 2}, {1582, 11, 1, 2},  {1582, 9, 30, 1},
                              {1581, 12, 31, 1}, {1583, 1, 1, 2},   {-849, 1, 1, 1},
                              {1582, 12, 31, 2}, {1582, 10, 31, 2}, {2100, 1, 1, 2}};
    for (const DateCase& c : cases)
        EXPECT_EQ(SolarCalendarKind(c.y, c.m, c.d), c.expected) << c.y << '-' << c.m << '-' << c.d;
}

TEST(IsSolarLeapYear, JulianGregorianAndBcRules) {
    const struct {
        int year;
        bool leap;
    } cases[] = {{1500, true}, {1582, false}, {1600, true},  {1700, false}, {1900, false},
                 {2000, true}, {2024, true},  {2023, false}, {0, true},     {-1, true},
                 {-4, false},  {-5, true},    {-849, true},  {1300, true},  {4, true},
                 {100, true},  {1583, false}, {1584, true}};
    for (const auto& c : cases) EXPECT_EQ(IsSolarLeapYear(c.year), c.leap) << c.year;
}

TEST(SolarMonthDays, LengthsAndInvalidMonths) {
    const struct {
        int y, m, days;
    } cases[] = {{1582, 10, 31}, {2023, 0, 0},  {2023, 13, 0}, {2023, -1, 0},  {2023, 2, 28},
                 {2024, 2, 29},  {1900, 2, 28}, {1500, 2, 29}, {-1, 2, 29},    {-2, 2, 28},
                 {2023, 4, 30},  {2023, 6, 30}, {2023, 9, 30}, {2023, 11, 30}, {2023, 12, 31}};
    for (const auto& c : cases) EXPECT_EQ(SolarMonthDays(c.y, c.m), c.days) << c.y << '/' << c.m;
}

TEST(CompareSolarDates, FirstDifferenceDecides) {
    EXPECT_EQ(CompareSolarDates(2023, 1, 1, 2022, 12, 31), 1);
    EXPECT_EQ(CompareSolarDates(2023, 1, 31, 2023, 2, 1), -1);
    EXPECT_EQ(CompareSolarDates(2023, 2, 1, 2023, 2, 1), 0);
    EXPECT_EQ(CompareSolarDates(2023, 2, 2, 2023, 2, 1), 1);
    EXPECT_EQ(CompareSolarDates(-5, 12, 31, 1, 1, 1), -1);
}

TEST(SolarDayOfYear, CountsTheGapAndUncheckedDays) {
    const DateCase cases[] = {{2023, 1, 1, 1},     {2023, 12, 31, 365}, {2024, 12, 31, 366},
                              {1582, 10, 15, 288}, {1582, 10, 4, 277},  {2023, 1, 40, 40},
                              {2023, 13, 1, 366},  {2023, 0, 5, 5},     {1500, 3, 1, 61}};
    for (const DateCase& c : cases)
        EXPECT_EQ(SolarDayOfYear(c.y, c.m, c.d), c.expected) << c.y << '-' << c.m << '-' << c.d;
}

TEST(CycleDayNumber, KnownDays) {
    const DateCase cases[] = {{1, 1, 1, 1},           {-1, 12, 31, 0},       {-1, 1, 1, -365},
                              {0, 1, 1, 1},           {1582, 10, 4, 577737}, {1582, 10, 5, 577738},
                              {1582, 10, 15, 577738}, {2000, 1, 1, 730122},  {1582, 10, 14, 577747},
                              {1582, 10, 24, 577747}};
    for (const DateCase& c : cases)
        EXPECT_EQ(CycleDayNumber(c.y, c.m, c.d), c.expected) << c.y << '-' << c.m << '-' << c.d;
    EXPECT_EQ(DayNumber(2000, 1, 1), 2451545);
}

TEST(FixedDayNumber, KnownDays) {
    const DateCase cases[] = {{1, 1, 1, -1},        {1582, 10, 4, 577735},  {1582, 10, 15, 577736},
                              {1582, 10, 5, 0},     {1582, 10, 10, 0},      {1582, 10, 14, 0},
                              {2000, 1, 1, 730120}, {0, 12, 31, -1},        {0, 1, 1, -366},
                              {-1, 12, 31, -366},   {-849, 1, 21, -310443}, {2021, 12, 31, 738155},
                              {2022, 1, 1, 738156}, {100, 12, 8, 36500}};
    for (const DateCase& c : cases)
        EXPECT_EQ(FixedDayNumber(c.y, c.m, c.d), c.expected) << c.y << '-' << c.m << '-' << c.d;
}

TEST(FixedDayToSolar, KnownDaysAndFailure) {
    const struct {
        std::int64_t n;
        SolarDate date;
    } cases[] = {{577736, {1582, 10, 15}}, {577735, {1582, 10, 4}}, {730120, {2000, 1, 1}},
                 {738155, {2021, 12, 31}}, {738156, {2022, 1, 1}},  {1, {1, 1, 3}},
                 {0, {1, 1, 2}},           {36500, {100, 12, 8}},   {36523, {100, 12, 31}},
                 {36524, {101, 1, 1}},     {547873, {1500, 12, 31}}};
    for (const auto& c : cases) EXPECT_EQ(FixedDayToSolar(c.n), c.date) << c.n;
    EXPECT_EQ(FixedDayToSolar(-1), std::nullopt);
}

// One walk over every civil day from AD 1 to 2100 and on to the end of the int years: the day
// numbers step by one across the reform and FixedDayToSolar inverts FixedDayNumber everywhere,
// including the Julian century years where an approximate inverse slips a day.
TEST(FixedDayToSolar, InvertsFixedDayNumberOnEveryDay) {
    SolarDate d{1, 1, 2};
    std::int64_t expected = FixedDayNumber(1, 1, 2);
    ASSERT_EQ(expected, 0);
    for (; d.Year <= 4000; d = enginetest::NextCivilDay(d), ++expected) {
        const std::int64_t n = FixedDayNumber(d.Year, d.Month, d.Day);
        ASSERT_EQ(n, expected) << d;
        ASSERT_EQ(FixedDayToSolar(n), d) << n;
    }
    // The far end: the last day whose year is still an int.
    const std::int64_t lastDay = FixedDayNumber(INT_MAX, 12, 31);
    EXPECT_EQ(FixedDayToSolar(lastDay), (SolarDate{INT_MAX, 12, 31}));
    EXPECT_EQ(FixedDayToSolar(lastDay + 1), std::nullopt);
}

// The two day numbers as their definitions write them, with integer divisions that truncate:
// CycleDayNumber is a count of 365-day years and their leap days, FixedDayNumber the rata die
// formula applied to the civil year (so that before AD 1 it is the formula's own count).
std::int64_t DefinedDayOfYear(int y, int m, int d) {
    std::int64_t days = d;
    for (int month = 1; month < m && month <= 12; ++month) days += SolarMonthDays(y, month);
    return days;
}
std::int64_t DefinedCycleDayNumber(int year, int m, int d) {
    const std::int64_t y = year;
    const std::int64_t plain = 365 * (y > 0 ? y - 1 : y) + DefinedDayOfYear(year, m, d);
    if (y < 0) return plain - (3 - y) / 4;
    std::int64_t c = 0;
    if (SolarCalendarKind(year, m, d) == kGregorian)
        c = y <= 1700 ? 10 : 10 + ((y - 1701) / 100 + 1) - (y - 1601) / 400;
    return plain + (y - 1) / 4 - c;
}
std::int64_t DefinedFixedDayNumber(int year, int m, int d) {
    const std::int64_t e = std::int64_t{year} - 1;
    const std::int64_t doy = DefinedDayOfYear(year, m, d);
    switch (SolarCalendarKind(year, m, d)) {
        case kJulian:
            return doy + 365 * e + e / 4 - 2;
        case kGregorian:
            return doy + 365 * e + e / 4 - e / 100 + e / 400;
        default:
            return 0;
    }
}

// Both counts are the JDN less an offset, yet give what their definitions give for every
// argument: the years before AD 1 and year 0, months and days outside the calendar's, the
// reform's gap and the ends of int.
TEST(DayNumbers, AreTheirDefinitionsForAnyArguments) {
    const int years[] = {INT_MIN, INT_MIN + 3, -9999, -850, -849, -8,   -5,          -4,
                         -3,      -2,          -1,    0,    1,    2,    3,           4,
                         5,       99,          100,   1500, 1581, 1582, 1583,        1600,
                         1700,    1701,        1900,  2000, 2100, 9999, INT_MAX - 3, INT_MAX};
    const int months[] = {INT_MIN, -1, 0, 1, 2, 3, 9, 10, 11, 12, 13, 14, 100, INT_MAX};
    const int days[] = {-1000000, -40, -1, 0, 1, 4, 5, 10, 14, 15, 28, 29, 31, 32, 400, 1000000};
    for (const int y : years)
        for (const int m : months)
            for (const int d : days) {
                SCOPED_TRACE(testing::Message() << y << '/' << m << '/' << d);
                ASSERT_EQ(CycleDayNumber(y, m, d), DefinedCycleDayNumber(y, m, d));
                ASSERT_EQ(FixedDayNumber(y, m, d), DefinedFixedDayNumber(y, m, d));
                if (y != 0 && m >= 1 && m <= 13) {
                    ASSERT_EQ(DayNumber(y, m, d), cncal::JulianDayNumber({y, m, d}));
                }
            }
    // Every day of the lunar years, and the sexagenary day read from either count.
    for (SolarDate d{-851, 1, 1}; d.Year <= 2101; d = enginetest::NextCivilDay(d)) {
        ASSERT_EQ(CycleDayNumber(d.Year, d.Month, d.Day),
                  DefinedCycleDayNumber(d.Year, d.Month, d.Day))
            << d;
        ASSERT_EQ(FixedDayNumber(d.Year, d.Month, d.Day),
                  DefinedFixedDayNumber(d.Year, d.Month, d.Day))
            << d;
        const std::int64_t cycle = (DefinedCycleDayNumber(d.Year, d.Month, d.Day) + 12) % 60;
        ASSERT_EQ(DayCycleIndex(d.Year, d.Month, d.Day), cycle < 0 ? cycle + 60 : cycle) << d;
    }
}

// CycleDayNumber runs without a break from 849 BC through the reform.
TEST(CycleDayNumber, StepsByOneOnEveryCivilDay) {
    SolarDate d{-849, 1, 1};
    std::int64_t previous = CycleDayNumber(d.Year, d.Month, d.Day);
    for (d = enginetest::NextCivilDay(d); d.Year <= 2100; d = enginetest::NextCivilDay(d)) {
        const std::int64_t n = CycleDayNumber(d.Year, d.Month, d.Day);
        ASSERT_EQ(n, previous + 1) << d;
        previous = n;
    }
}

}  // namespace
