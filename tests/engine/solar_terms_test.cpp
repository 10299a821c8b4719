// The 24 solar terms by formula: moments, Julian drift and the month walk. The cases name the
// formulas' reckoning, which the default replaces with the ephemeris in 1900..2100.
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
        EXPECT_EQ(SolarTermDate(c.year, c.term, Reckoning::Formula), c.expected)
            << c.year << " term " << c.term;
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

namespace {

// The term of a civil day: terms that the Julian calendar moves into the neighbouring month
// or year, the reform year, and moments in the last half minute of a day.
TEST(SolarTermOnDay, KnownDays) {
    const struct {
        SolarDate date;
        std::optional<DaySolarTerm> expected;
    } cases[] = {
        {{2023, 2, 4}, DaySolarTerm{2023, 2, 10, 34}},
        {{2023, 12, 22}, DaySolarTerm{2023, 23, 11, 24}},
        {{2023, 12, 21}, std::nullopt},
        // Rounded to 23:60 by the formula's minute: still the same day, shown as 23:59.
        {{2020, 12, 6}, DaySolarTerm{2020, 22, 23, 59}},
        {{2020, 12, 7}, std::nullopt},
        {{-841, 2, 11}, DaySolarTerm{-841, 2, 18, 0}},  // 17:60 carries into the hour
        // Terms of the next year in December, of the year before in January.
        {{1581, 12, 26}, DaySolarTerm{1582, 0, 21, 17}},
        {{836, 12, 31}, DaySolarTerm{837, 0, 23, 45}},
        {{837, 1, 1}, std::nullopt},
        // Terms on the last day of a month.
        {{649, 1, 31}, DaySolarTerm{649, 2, 23, 32}},
        {{888, 2, 29}, DaySolarTerm{888, 4, 23, 44}},
        {{828, 3, 31}, DaySolarTerm{828, 6, 23, 55}},
        // 1582: after the reform the terms fall on their Gregorian days.
        {{1582, 10, 24}, DaySolarTerm{1582, 19, 3, 4}},
        {{1582, 11, 8}, DaySolarTerm{1582, 20, 1, 43}},
        {{1582, 11, 22}, DaySolarTerm{1582, 21, 22, 6}},
        {{1582, 12, 7}, DaySolarTerm{1582, 22, 16, 34}},
        {{1582, 12, 22}, DaySolarTerm{1582, 23, 10, 2}},
        {{1582, 12, 12}, std::nullopt},
        {{1582, 10, 10}, std::nullopt},  // in the reform gap
        {{2023, 13, 1}, std::nullopt},
        {{2023, 0, 5}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SolarTermOnDay(c.date.Year, c.date.Month, c.date.Day, Reckoning::Formula),
                  c.expected)
            << c.date;
}

TEST(SolarTermOnDay, ExtremeArguments) {
    for (const int v : {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX}) {
        (void)SolarTermOnDay(v, 1, 1);
        (void)SolarTermOnDay(v, 12, 31);
        (void)SolarTermOnDay(2023, v, 1);
        (void)SolarTermOnDay(2023, 12, v);
    }
}

}  // namespace
