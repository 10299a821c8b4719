// The civil-date core: the day count across the reform and the era, weekdays and ISO weeks.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "cncal/CivilDate.h"

namespace cncal {

// Dates in failure messages as YYYY-MM-DD.
void PrintTo(const CivilDate& d, std::ostream* os) {
    *os << d.year << "-" << d.month << "-" << d.day;
}
void PrintTo(const GregorianDate& d, std::ostream* os) {
    *os << d.year << "-" << d.month << "-" << d.day << " (Gregorian)";
}

namespace {

TEST(CivilDateCore, DayArithmeticCrossesTheReformAndTheEra) {
    struct Case {
        CivilDate from;
        std::int64_t days;
        CivilDate to;
    } const cases[] = {
        {{1582, 10, 4}, 1, {1582, 10, 15}},  // the ten dropped days are skipped
        {{1582, 10, 15}, -1, {1582, 10, 4}},
        {{1582, 9, 30}, 31, {1582, 11, 10}},  // October 1582 has 21 days
        {{-1, 12, 31}, 1, {1, 1, 1}},         // no year 0
        {{1, 1, 1}, -366, {-1, 1, 1}},        // 1 BC is a Julian leap year
        {{-5, 2, 28}, 1, {-5, 2, 29}},
        {{1700, 2, 28}, 1, {1700, 3, 1}},   // Gregorian by then: no 29 February
        {{1500, 2, 28}, 1, {1500, 2, 29}},  // Julian: every fourth year
        {{2024, 2, 10}, 366, {2025, 2, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.days);
        EXPECT_EQ(AddDays(c.from, c.days), c.to);
        EXPECT_EQ(DaysBetween(c.from, c.to), c.days);
        EXPECT_TRUE(IsCivilDate(c.to));
    }
    EXPECT_EQ(NextDay({2100, 12, 31}), (CivilDate{2101, 1, 1}));
    EXPECT_EQ(PreviousDay({1, 3, 1}), (CivilDate{1, 2, 28}));
}

TEST(CivilDateCore, WeekdaysAndIsoWeeks) {
    struct Case {
        CivilDate date;
        int weekday;  // 0 = Sunday
        int isoWeek;
    } const cases[] = {
        {{2021, 1, 3}, 0, 53},
        {{2021, 1, 4}, 1, 1},
        {{2020, 12, 31}, 4, 53},
        {{2024, 12, 30}, 1, 1},
        {{2027, 1, 1}, 5, 53},
        {{2000, 1, 1}, 6, 52},
        // Thursday 4 October 1582 was followed by Friday 15 October: one week, the 40th.
        {{1582, 10, 4}, 4, 40},
        {{1582, 10, 15}, 5, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        EXPECT_EQ(CivilWeekday(c.date), c.weekday);
        EXPECT_EQ(IsoWeekOf(c.date), c.isoWeek);
    }
    // Weekdays of day numbers before JDN 0 keep the seven-day cycle.
    EXPECT_EQ(WeekdayOfJulianDay(0), 1);   // a Monday
    EXPECT_EQ(WeekdayOfJulianDay(-1), 0);  // a Sunday
    EXPECT_EQ(WeekdayOfJulianDay(-7), 1);
}

TEST(CivilDateCore, RulesHoldForEveryInt) {
    EXPECT_FALSE(IsCivilDate(0, 1, 1));
    EXPECT_FALSE(IsCivilDate(2023, 2, 29));
    EXPECT_FALSE(IsCivilDate(1582, 10, 10));
    EXPECT_TRUE(IsCivilDate(1582, 10, 31));
    EXPECT_EQ(CivilDaysInMonth(1582, 10), 21);
    EXPECT_EQ(CivilLastDayOfMonth(2024, 13), 0);
    // No overflow at the ends of int: the year is widened before it is shifted.
    EXPECT_TRUE(IsCivilLeapYear(INT_MIN + 3));  // astronomically a multiple of 4
    EXPECT_FALSE(IsCivilDate(INT_MAX, 2, 30));
    EXPECT_TRUE(IsGregorianLeapYear(INT_MIN));
}

// At the ends of the int years and of the 64-bit day counts every function still answers: a
// date, a weekday or week in range, or the documented {0, 0, 0} for a day no int year holds.
TEST(CivilDateCore, TheEndsOfTheTypesAnswerWithoutWrapping) {
    constexpr CivilDate kNoDate{0, 0, 0};
    constexpr CivilDate first{INT_MIN, 1, 1};
    constexpr CivilDate last{INT_MAX, 12, 31};
    ASSERT_TRUE(IsCivilDate(first) && IsCivilDate(last));
    EXPECT_EQ(CivilFromJulianDay(JulianDayNumber(first)), first);
    EXPECT_EQ(CivilFromJulianDay(JulianDayNumber(last)), last);
    EXPECT_EQ(NextDay(last), kNoDate);
    EXPECT_EQ(PreviousDay(first), kNoDate);
    EXPECT_EQ(PreviousDay(last), (CivilDate{INT_MAX, 12, 30}));
    EXPECT_EQ(NextDay(first), (CivilDate{INT_MIN, 1, 2}));

    const std::int64_t extremes[] = {INT64_MAX, INT64_MIN, INT64_MAX - 1, INT64_MIN + 1};
    for (const std::int64_t count : extremes) {
        SCOPED_TRACE(count);
        EXPECT_EQ(AddDays({2000, 1, 1}, count), kNoDate);
        EXPECT_EQ(AddDays(last, count), kNoDate);
        EXPECT_EQ(AddDays(first, count), kNoDate);
        EXPECT_EQ(CivilFromJulianDay(count), kNoDate);
        EXPECT_EQ(GregorianFromJulianDay(count), (GregorianDate{0, 0, 0}));
    }
    // The same seven-day cycle out to the ends: INT64_MAX is a multiple of 7, INT64_MIN one
    // less than a multiple of 7.
    EXPECT_EQ(WeekdayOfJulianDay(INT64_MAX), WeekdayOfJulianDay(0));
    EXPECT_EQ(WeekdayOfJulianDay(INT64_MIN), WeekdayOfJulianDay(-1));
    EXPECT_EQ(WeekdayOfJulianDay(INT64_MAX - 1), WeekdayOfJulianDay(-1));

    // The last Gregorian year an int holds is written as it is; the Julian calendar's first
    // int years lie further back than any int Gregorian year.
    EXPECT_EQ(ToGregorian(last), (GregorianDate{INT_MAX, 12, 31}));
    EXPECT_EQ(ToGregorian(first), (GregorianDate{0, 0, 0}));
    EXPECT_EQ(GregorianFromJulianDay(JulianDayFromGregorian({INT_MIN, 1, 1})),
              (GregorianDate{INT_MIN, 1, 1}));
}

// The day count and its inverse agree on every day of several millennia, and where the
// inverse changes from its 32-bit steps to its wide ones (at JDN 0 and 2^29): each day is the
// day after the one before, and comes back to its own number.
TEST(CivilDateCore, EveryDayComesBackToItsNumber) {
    const auto walk = [](std::int64_t from, std::int64_t to) {
        CivilDate previous = CivilFromJulianDay(from - 1);
        for (std::int64_t jdn = from; jdn <= to; ++jdn) {
            const CivilDate date = CivilFromJulianDay(jdn);
            ASSERT_TRUE(IsCivilDate(date)) << jdn;
            ASSERT_EQ(JulianDayNumber(date), jdn);
            ASSERT_TRUE(previous < date) << jdn;
            ASSERT_EQ(AddDays(previous, 1), date) << jdn;
            // The 32-bit steps give what the wide count gives.
            const detail::WideDate wide = detail::WideCivilDateOf(jdn);
            ASSERT_EQ(date, (CivilDate{static_cast<int>(detail::CivilYearOf(wide.year)), wide.month,
                                       wide.day}))
                << jdn;
            previous = date;
        }
    };
    walk(-400000, 3'000'000);  // -5808 to 3501
    walk(detail::kNarrowDays - 400000, detail::kNarrowDays + 400000);
    // Where the day count leaves its 32-bit steps, at the years -999999 and 999999.
    walk(JulianDayNumber({-detail::kNarrowYears, 6, 1}),
         JulianDayNumber({1 - detail::kNarrowYears, 6, 1}));
    walk(JulianDayNumber({detail::kNarrowYears - 1, 6, 1}),
         JulianDayNumber({detail::kNarrowYears, 6, 1}));
}

// ISO weeks over the first and last days of the int years: each in 1..53, one number from
// Monday to Sunday, and from one Monday to the next one more or a new week 1.
TEST(CivilDateCore, IsoWeeksHoldAtTheEndsOfTheIntYears) {
    const auto walk = [](std::int64_t from, std::int64_t to) {
        int week = 0;
        for (std::int64_t jdn = from; jdn <= to; ++jdn) {
            const CivilDate date = CivilFromJulianDay(jdn);
            const int now = IsoWeekOf(date);
            SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
            ASSERT_GE(now, 1);
            ASSERT_LE(now, 53);
            if (week != 0) {
                if (CivilWeekday(date) == 1)
                    EXPECT_TRUE(now == week + 1 || (now == 1 && week >= 52)) << week << " " << now;
                else
                    EXPECT_EQ(now, week);
            }
            week = now;
        }
    };
    const std::int64_t first = JulianDayNumber({INT_MIN, 1, 1});
    const std::int64_t last = JulianDayNumber({INT_MAX, 12, 31});
    walk(first, first + 800);
    walk(last - 800, last);
}

}  // namespace
}  // namespace cncal
