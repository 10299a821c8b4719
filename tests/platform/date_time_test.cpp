/*
 * Checks two calendars that share one day count held as a double, where 0 is 1899-12-30. The first
 * tests apply the Gregorian rules to years 1 to 9999; the civil ones use Julian dates up to
 * 1582-10-04 and Gregorian dates from 1582-10-15. The Try forms answer bad input with an empty
 * optional, their plain counterparts with EConvertError. A long walk through each calendar ties
 * encoding, decoding and weekdays together, and the civil walk also compares itself with the
 * Gregorian functions, so a change to one side can fail tests of the other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/DateTime.h"

namespace platform {
namespace {

TEST(DateTime, EncodeKnownDates) {
    struct Case {
        int y, m, d;
        double value;
    };
    // The first row fixes the epoch, its neighbours the step of one per day and the sign before
    // it. -693593 and 2958465 are the two ends of the supported range.
    const Case cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},  {1900, 1, 1, 2},         {1899, 12, 29, -1},
        {2009, 9, 4, 40060}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {2000, 2, 29, 36585},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value);
        // Decoding the same row catches an error that encoding and decoding would otherwise have
        // to share to stay hidden.
        EXPECT_EQ(DecodeDate(c.value), (DateParts{c.y, c.m, c.d}));
    }
}

TEST(DateTime, NonexistentDatesFail) {
    const int cases[][3] = {{2023, 4, 31}, {1900, 2, 29}, {2023, 2, 29}, {2023, 13, 1},
                            {2023, 0, 1},  {2023, 1, 0},  {0, 1, 1},     {10000, 1, 1},
                            {-1, 1, 1},    {2023, 1, 32}};
    for (const auto& c : cases) {
        EXPECT_FALSE(TryEncodeDate(c[0], c[1], c[2]).has_value());
        EXPECT_THROW(EncodeDate(c[0], c[1], c[2]), EConvertError);
    }
    // The same day and month that fail for 1900 pass here, because 2000 is divisible by 400.
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29).has_value());
}

TEST(DateTime, LeapYears) {
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_TRUE(IsLeapYear(1600));
    EXPECT_FALSE(IsLeapYear(1500));  // Gregorian rule for every year
}

TEST(DateTime, DayOfNegativeValueTruncatesTowardZero) {
    // -0.5 is 1899-12-30 at 12:00, not 1899-12-29.
    EXPECT_EQ(DecodeDate(-0.5), (DateParts{1899, 12, 30}));
    // The fraction is dropped first, so -1.25 becomes day -1. Rounding down would give -2, which
    // is 1899-12-28.
    EXPECT_EQ(DecodeDate(-1.25), (DateParts{1899, 12, 29}));
    EXPECT_EQ(DecodeDate(40060.27149178241), (DateParts{2009, 9, 4}));
}

TEST(DateTime, OutOfRangeValuesAreRefused) {
    // NaN compares false with everything, so a check that only asks whether a value is too small
    // or too large lets it through. The two whole numbers lie one day outside each end, and the
    // huge ones do not fit an integer day.
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          -693594.0,
                          2958466.0,
                          1e300,
                          -1e300};
    for (double v : bad) {
        EXPECT_FALSE(TryDecodeDate(v).has_value()) << v;
        EXPECT_THROW(DecodeDate(v), EConvertError) << v;
        EXPECT_THROW(DayOfWeek(v), EConvertError) << v;
        EXPECT_THROW(WeekOfTheYear(v), EConvertError) << v;
    }
    // This is below -693593 yet valid: truncation gives -693593, the first day. A range check on
    // the untruncated value would refuse it.
    EXPECT_TRUE(TryDecodeDate(-693593.9).has_value());  // 0001-01-01 at 21:36
}

// Every day of years 1..9999: the round trip, consecutive numbers and the weekday stepping by one.
TEST(DateTime, WalkEveryDay) {
    // Only the starting number is taken from EncodeDate; from here it grows through IncDay alone,
    // so a gap or a repeated number anywhere shows up.
    double expected = EncodeDate(1, 1, 1);
    int weekday = DayOfWeek(expected);
    EXPECT_EQ(weekday, 2);  // 0001-01-01 was a Monday
    for (int y = 1; y <= 9999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DaysInMonth(y, m); ++d) {
                const double v = EncodeDate(y, m, d);
                // ASSERT ends the test at the first bad day, where EXPECT could report millions of
                // them.
                ASSERT_EQ(v, expected) << y << "-" << m << "-" << d;
                ASSERT_EQ(DecodeDate(v), (DateParts{y, m, d}));
                ASSERT_EQ(DayOfWeek(v), weekday);
                expected = IncDay(expected);
                // Weekdays run from 1 to 7: 6 % 7 + 1 is 7, and 7 % 7 + 1 is back to 1.
                weekday = weekday % 7 + 1;
            }
        }
    }
}

TEST(DateTime, DayOfWeekOneIsSunday) {
    EXPECT_EQ(DayOfWeek(1), 1);                       // 1899-12-31
    EXPECT_EQ(DayOfWeek(0), 7);                       // 1899-12-30
    EXPECT_EQ(DayOfWeek(EncodeDate(2011, 5, 1)), 1);  // a Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2009, 9, 4)), 6);  // a Friday
}

TEST(DateTime, IsoWeekNumbers) {
    struct Case {
        int y, m, d, week;
    };
    // A week runs from Monday and belongs to the year of its Thursday. 2021-01-01 is a Friday, its
    // Thursday is 2020-12-31, so it is in week 53; 2019-12-30 is a Monday, its Thursday is
    // 2020-01-02, so it is in week 1. For 9999-12-31 the week runs on past the last supported day.
    const Case cases[] = {
        {2021, 1, 1, 53},   {2021, 1, 3, 53},  {2021, 1, 4, 1},  {2020, 12, 31, 53},
        {2019, 12, 30, 1},  {2018, 12, 31, 1}, {2023, 1, 1, 52}, {2023, 1, 2, 1},
        {2015, 12, 31, 53}, {2016, 1, 3, 53},  {2009, 9, 4, 36}, {1, 1, 1, 1},
        {2026, 12, 31, 53}, {2027, 1, 1, 53},  {2027, 1, 4, 1},  {9999, 12, 31, 52},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekOfTheYear(EncodeDate(c.y, c.m, c.d)), c.week)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(DateTime, FormatsIsoDate) {
    EXPECT_EQ(FormatDateISO(40060.27149178241), "2009-09-04");
    // The year is padded to four digits.
    EXPECT_EQ(FormatDateISO(EncodeDate(1, 1, 1)), "0001-01-01");
    EXPECT_EQ(FormatDateISO(-1.5), "1899-12-29");
}

TEST(DateTime, DecimalText) {
    EXPECT_EQ(IntToStr(-2070), "-2070");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(StrToInt("2009"), 2009);
    EXPECT_EQ(StrToInt("-849"), -849);
    EXPECT_EQ(StrToInt(""), std::nullopt);
    EXPECT_EQ(StrToInt("12a"), std::nullopt);
    EXPECT_EQ(StrToInt(" 12"), std::nullopt);
    EXPECT_EQ(StrToInt("99999999999"), std::nullopt);
    // One optional sign and at least one digit, nothing else.
    EXPECT_EQ(StrToInt("+5"), 5);
    EXPECT_EQ(StrToInt("-0"), 0);
    // The smallest int has no positive counterpart, so reading the digits as a positive int and
    // negating afterwards would overflow here.
    EXPECT_EQ(StrToInt("-2147483648"), INT_MIN);
    EXPECT_EQ(StrToInt("+2147483647"), INT_MAX);
    for (const char* text : {"+-5", "-+5", "--5", "++5", "+", "-", "5-", "+ 5", "2147483648"})
        EXPECT_EQ(StrToInt(text), std::nullopt) << text;
}

// ---- The civil calendar ----

// Day by day from civil 0001-01-01 to 2200-12-31: each value splits into the day after the one
// before (across month and year ends, the Julian leap days and the 1582 reform), builds back
// to itself, and its weekday and week number run on.
TEST(CivilDate, WalkEveryDayOfTheCivilYears) {
    TDateTime value = EncodeCivilDate(1, 1, 1);
    DateParts previous = DecodeCivilDate(value);
    EXPECT_EQ(previous, (DateParts{1, 1, 1}));
    EXPECT_EQ(CivilDayOfWeek(value), 7);          // a Saturday
    // The optional itself is tested, not a date: the day before is refused, although it has a
    // valid day number.
    EXPECT_FALSE(TryDecodeCivilDate(value - 1));  // 1 BC is outside the years 1..9999
    int days = 1;
    bool sawReform = false;
    const TDateTime last = EncodeCivilDate(2200, 12, 31);
    for (value += 1; value <= last; value += 1, ++days) {
        const DateParts date = DecodeCivilDate(value);
        DateParts expected = previous;
        // This case has to come first: October 1582 ends on the 31st, so the next branch would
        // expect the 5th after the 4th.
        if (previous == DateParts{1582, 10, 4}) {
            expected = {1582, 10, 15};
            sawReform = date == expected;
        } else if (previous.day < CivilLastDayOfMonth(previous.year, previous.month)) {
            ++expected.day;
        } else if (previous.month < 12) {
            expected = {previous.year, previous.month + 1, 1};
        } else {
            expected = {previous.year + 1, 1, 1};
        }
        ASSERT_EQ(date, expected) << value;
        ASSERT_EQ(EncodeCivilDate(date.year, date.month, date.day), value);
        // Stepping from the day before shows that the weekday runs through the reform without a
        // jump: Thursday the 4th is followed by Friday the 15th.
        ASSERT_EQ(CivilDayOfWeek(value), CivilDayOfWeek(value - 1) % 7 + 1);
        // The comparison waits for 1584 so that the year before is whole in both calendars as
        // well; 1582 had only 355 civil days, and a week in early January can be numbered from the
        // year before.
        if (date.year >= 1584) {
            ASSERT_EQ(date, DecodeDate(value));  // the Gregorian calendar itself
            ASSERT_EQ(CivilWeekOfTheYear(value), WeekOfTheYear(value));
        }
        previous = date;
    }
    EXPECT_TRUE(sawReform);
    EXPECT_EQ(previous, (DateParts{2200, 12, 31}));
    // The day count runs on: the reform renamed days, it lost none. Julian 0001-01-01 is two
    // days before the Gregorian one.
    EXPECT_EQ(days, EncodeDate(2200, 12, 31) - EncodeDate(1, 1, 1) + 1 + 2);
    // The walk stops in 2200, so the upper end of the range is checked on its own.
    EXPECT_EQ(DecodeCivilDate(EncodeDate(9999, 12, 31)), (DateParts{9999, 12, 31}));
    EXPECT_FALSE(TryDecodeCivilDate(EncodeDate(9999, 12, 31) + 1));
}

TEST(CivilDate, LeapYearsMonthsAndTheReformGap) {
    struct Row {
        int year;
        bool leap;
    } const rows[] = {{4, true},    {100, true},   {1500, true},  {1582, false},
                      {1600, true}, {1700, false}, {1900, false}, {2000, true},
                      {-1, true},   {-5, true},    {-2, false},   {2100, false}};
    // There is no year 0, so -1 is directly before 1 and negative years are shifted by one for the
    // leap rule: -1 counts as 0 and -5 as -4, both leap, while -2 counts as -1 and is not.
    for (const Row& r : rows) EXPECT_EQ(IsCivilLeapYear(r.year), r.leap) << r.year;
    // Ten dates are missing, so 31 - 10 leaves 21 days, but the last one is still the 31st. A loop
    // over day numbers needs CivilLastDayOfMonth, not this count.
    EXPECT_EQ(CivilDaysInMonth(1582, 10), 21);
    EXPECT_EQ(CivilLastDayOfMonth(1582, 10), 31);
    EXPECT_EQ(CivilDaysInMonth(1500, 2), 29);
    EXPECT_EQ(CivilDaysInMonth(1582, 13), 0);
    for (int day = 5; day <= 14; ++day) {
        EXPECT_TRUE(InReformGap(1582, 10, day));
        EXPECT_FALSE(TryEncodeCivilDate(1582, 10, day));
    }
    EXPECT_FALSE(IsCivilDate(0, 1, 1));
    EXPECT_THROW(EncodeCivilDate(1582, 10, 10), EConvertError);
    EXPECT_THROW(DecodeCivilDate(std::numeric_limits<double>::quiet_NaN()), EConvertError);
    // The two dates on either side of the gap have consecutive day numbers.
    EXPECT_EQ(cncal::JulianDayNumber({1582, 10, 15}), 2299161);
    EXPECT_EQ(cncal::JulianDayNumber({1582, 10, 4}), 2299160);
    EXPECT_EQ(cncal::JulianDayNumber({2000, 1, 1}), 2451545);
    EXPECT_EQ(cncal::CivilFromJulianDay(1721424), (DateParts{1, 1, 1}));
    // These functions reach before year 1, where TryDecodeCivilDate refuses, and go from 1
    // straight to -1.
    EXPECT_EQ(cncal::CivilFromJulianDay(1721423), (DateParts{-1, 12, 31}));
}

}  // namespace
}  // namespace platform
