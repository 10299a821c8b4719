// The 24 solar terms by formula: moments, Julian drift and the month walk.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace {

using namespace CnCalendar;

struct TermCase {
    int year, term;
    SolarTermMoment expected;
};

TEST(SolarTermDate, MomentsToTheMinute) {
    const TermCase cases[] = {
        {2023, 0, {1, 5, 22, 54}},
        {2023, 1, {1, 20, 16, 19}},
        {2023, 2, {2, 4, 10, 34}},
        {2023, 3, {2, 19, 6, 25}},
        {2023, 23, {12, 22, 11, 24}},
        {2024, 2, {2, 4, 16, 25}},
        {2024, 0, {1, 6, 4, 47}},
        // Julian years: the terms drift through the calendar.
        {1582, 2, {1, 25, 9, 44}},
        {1582, 0, {1, -5, 21, 17}},  // 26 December 1581, reported as day -5 of January
        {837, 0, {1, 0, 23, 45}},    // the day before 1 January
        // A moment on the last day of a month is reported on that day.
        {649, 2, {1, 31, 23, 32}},
        {888, 4, {2, 29, 23, 44}},
        {828, 6, {3, 31, 23, 55}},
        // A minute that rounds up to 60 is not carried into the hour.
        {-841, 2, {2, 11, 17, 60}},
        {-846, 15, {9, 1, 11, 60}},
        // The formula puts 立春 of 2021 on 3 February.
        {2021, 2, {2, 3, 22, 57}},
    };
    for (const TermCase& c : cases)
        EXPECT_EQ(SolarTermDate(c.year, c.term), c.expected) << c.year << " term " << c.term;
}

TEST(SolarTermDate, RefusesTermsOutsideTheYear) {
    for (const int term : {24, -1, 25, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(SolarTermDate(2023, term), std::nullopt) << term;
}

TEST(SolarTermDayOfYear, FractionalDaysAndNeighbouringYears) {
    EXPECT_NEAR(static_cast<double>(SolarTermDayOfYear(2024, 3)), 35.684, 0.0005);
    EXPECT_NEAR(static_cast<double>(SolarTermDayOfYear(2024, 1)), 6.199, 0.0005);
    EXPECT_NEAR(static_cast<double>(SolarTermDayOfYear(2024, 25)), 371.44, 0.005);
    EXPECT_NEAR(static_cast<double>(SolarTermDayOfYear(2024, 0)), -8.53, 0.005);
    for (int n = 0; n <= 25; ++n)
        EXPECT_EQ(SolarTermDayOfYear(0, n), SolarTermDayOfYear(1, n)) << n;
}

// From the reform on, the terms come in order, one in each half of their month, and term 2
// (立春) is named 立春.
TEST(SolarTermDate, TermsFallInTheirOwnMonthFrom1583) {
    for (int year = 1583; year <= 2100; ++year) {
        for (int term = 0; term < 24; ++term) {
            const std::optional<SolarTermMoment> m = SolarTermDate(year, term);
            ASSERT_TRUE(m);
            ASSERT_EQ(m->Month, term / 2 + 1) << year << " term " << term;
            ASSERT_GE(m->Day, 3) << year << " term " << term;
            ASSERT_LE(m->Day, 24) << year << " term " << term;
            ASSERT_LT(m->Hour, 24);
            ASSERT_LE(m->Minute, 60);
        }
    }
    EXPECT_EQ(SolarTermName((0 + 22) % 24), "小寒");
    EXPECT_EQ(SolarTermName((2 + 22) % 24), "立春");
    EXPECT_EQ(SolarTermName((23 + 22) % 24), "冬至");
}

}  // namespace
