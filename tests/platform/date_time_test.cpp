#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(DateTime, EncodeKnownDates) {
    struct Case { int y, m, d; double value; };
    const Case cases[] = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1899, 12, 29, -1},
        {2009, 9, 4, 40060}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {2000, 2, 29, 36585},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value);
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
    EXPECT_EQ(DecodeDate(-1.25), (DateParts{1899, 12, 29}));
    EXPECT_EQ(DecodeDate(40060.27149178241), (DateParts{2009, 9, 4}));
}

TEST(DateTime, OutOfRangeValuesAreRefused) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), -693594.0, 2958466.0, 1e300,
                          -1e300};
    for (double v : bad) {
        EXPECT_FALSE(TryDecodeDate(v).has_value()) << v;
        EXPECT_THROW(DecodeDate(v), EConvertError) << v;
        EXPECT_THROW(DayOfWeek(v), EConvertError) << v;
        EXPECT_THROW(WeekOfTheYear(v), EConvertError) << v;
    }
    EXPECT_TRUE(TryDecodeDate(-693593.9).has_value());  // 0001-01-01 at 21:36
}

// Every day of years 1..9999: the round trip, consecutive numbers and the weekday stepping by one.
TEST(DateTime, WalkEveryDay) {
    double expected = EncodeDate(1, 1, 1);
    int weekday = DayOfWeek(expected);
    EXPECT_EQ(weekday, 2);  // 0001-01-01 was a Monday
    for (int y = 1; y <= 9999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DaysInMonth(y, m); ++d) {
                const double v = EncodeDate(y, m, d);
                ASSERT_EQ(v, expected) << y << "-" << m << "-" << d;
                ASSERT_EQ(DecodeDate(v), (DateParts{y, m, d}));
                ASSERT_EQ(DayOfWeek(v), weekday);
                expected = IncDay(expected);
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
    struct Case { int y, m, d, week; };
    const Case cases[] = {
        {2021, 1, 1, 53}, {2021, 1, 3, 53}, {2021, 1, 4, 1},  {2020, 12, 31, 53},
        {2019, 12, 30, 1}, {2018, 12, 31, 1}, {2023, 1, 1, 52}, {2023, 1, 2, 1},
        {2015, 12, 31, 53}, {2016, 1, 3, 53}, {2009, 9, 4, 36}, {1, 1, 1, 1},
        {2026, 12, 31, 53}, {2027, 1, 1, 53}, {2027, 1, 4, 1}, {9999, 12, 31, 52},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekOfTheYear(EncodeDate(c.y, c.m, c.d)), c.week)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(DateTime, FormatsIsoDate) {
    EXPECT_EQ(FormatDateISO(40060.27149178241), "2009-09-04");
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
    EXPECT_EQ(StrToInt("-2147483648"), INT_MIN);
    EXPECT_EQ(StrToInt("+2147483647"), INT_MAX);
    for (const char* text : {"+-5", "-+5", "--5", "++5", "+", "-", "5-", "+ 5", "2147483648"})
        EXPECT_EQ(StrToInt(text), std::nullopt) << text;
}

}  // namespace
}  // namespace platform
