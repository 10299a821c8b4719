// Sexagenary year, month and day, zodiac animal and constellation.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace {

using namespace CnCalendar;

TEST(SexagenaryIndex, PairsOfEqualParityOnly) {
    const struct {
        int stem, branch, index;
    } cases[] = {{0, 0, 0},   {9, 11, 59}, {2, 2, 2},   {0, 1, -1}, {10, 0, -1}, {-1, 0, -1},
                 {0, 12, -1}, {0, -1, -1}, {0, 10, 10}, {6, 0, 36}, {1, 11, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(SexagenaryIndex(c.stem, c.branch), c.index) << c.stem << ',' << c.branch;
}

TEST(SplitSexagenary, InverseOfSexagenaryIndex) {
    for (int i = 0; i < 60; ++i) {
        const std::optional<StemBranch> sb = SplitSexagenary(i);
        ASSERT_TRUE(sb);
        EXPECT_EQ(SexagenaryIndex(sb->Stem, sb->Branch), i);
    }
    EXPECT_EQ(SplitSexagenary(60), std::nullopt);
    EXPECT_EQ(SplitSexagenary(-1), std::nullopt);
}

TEST(YearCycleIndex, YearsAroundTheEraBoundary) {
    const struct {
        int year, cycle, branch;
    } cases[] = {{1984, 0, 0}, {4, 0, 0},  {2024, 40, 4}, {2023, 39, 3}, {1, 57, 9},
                 {-1, 56, 8},  {0, 57, 9}, {-60, 57, 9},  {-61, 56, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(YearCycleIndex(c.year), c.cycle) << c.year;
        EXPECT_EQ(YearBranchIndex(c.year), c.branch) << c.year;
        EXPECT_EQ(AnimalIndex(c.year), c.branch) << c.year;
    }
    EXPECT_EQ(AnimalName(YearBranchIndex(2023)), "兔");
}

struct DateIndexCase {
    int y, m, d;
    int yearCycle, monthCycle, dayCycle;  // -2: not checked
};

TEST(CycleIndexesOfDates, YearMonthAndDay) {
    const DateIndexCase cases[] = {
        {2024, 2, 3, 39, 1, -2},    {2024, 2, 4, 40, 2, -2},  // 立春 at 16:25 belongs to 甲辰
        {2024, 1, 1, 39, 0, -2},                              // month 11 of 2023, 甲子
        {2024, 1, 5, 39, 0, -2},                              // before 小寒 of 2024 (6 January)
        {2024, 1, 6, 39, 1, -2},                              // 小寒: month 12, 乙丑
        {2024, 3, 4, 40, 2, -2},    {2024, 3, 5, 40, 3, -2},  // 惊蛰
        {2024, 12, 6, 40, 12, -2},                            // 大雪: 丙子
        {1, 1, 1, 56, 24, 13},  // before 立春 of AD 1: 1 BC, 庚申, its month 11 戊子
        {2000, 1, 1, -2, -2, 54},   {1582, 10, 4, -2, -2, 9},
        {1582, 10, 15, -2, -2, 10}, {1582, 10, 5, -2, -2, 10},
    };
    for (const DateIndexCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        if (c.yearCycle != -2) {
            EXPECT_EQ(YearCycleIndexOfDate(c.y, c.m, c.d), c.yearCycle);
        }
        if (c.monthCycle != -2) {
            EXPECT_EQ(MonthCycleIndex(c.y, c.m, c.d), c.monthCycle);
        }
        if (c.dayCycle != -2) {
            EXPECT_EQ(DayCycleIndex(c.y, c.m, c.d), c.dayCycle);
        }
    }
}

TEST(ToSolarTermMonth, MonthsOpenOnTheOddTerms) {
    const struct {
        int y, m, d;
        SolarTermMonth expected;
    } cases[] = {
        {2024, 1, 5, {2023, 11}},   {2024, 1, 6, {2023, 12}},  {2024, 2, 3, {2023, 12}},
        {2024, 2, 4, {2024, 1}},    {2024, 12, 6, {2024, 11}}, {2024, 12, 31, {2024, 11}},
        {1581, 12, 28, {1581, 12}},  // Julian drift: the next 小寒 falls before the year ends
        {1, 1, 1, {-1, 11}},         // 1 BC: there is no year 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToSolarTermMonth(c.y, c.m, c.d), c.expected) << c.y << '-' << c.m << '-' << c.d;
}

// The formulas take the year before AD 1 as year 0, which counts like year 1.
TEST(CycleIndexesOfDates, FormulasCountYearZeroBeforeAD1) {
    EXPECT_EQ(YearCycleIndexOfDate(1, 1, 1, Reckoning::Formula), 57);
    EXPECT_EQ(MonthCycleIndex(1, 1, 1, Reckoning::Formula), 36);
    EXPECT_EQ(ToSolarTermMonth(1, 1, 1, Reckoning::Formula), (SolarTermMonth{0, 11}));
    // The calendar's own count runs on from 1 BC: the month of 31 December 1 BC goes on.
    EXPECT_EQ(MonthCycleIndex(1, 1, 1), MonthCycleIndex(-1, 12, 31));
    EXPECT_EQ(YearCycleIndexOfDate(1, 1, 1), YearCycleIndexOfDate(-1, 12, 31));
}

// Walking every day from AD 1 to 2100 the day cycle steps by one; from 1583 on (where the
// terms stay inside their months) the month cycle either stays or steps by one.
TEST(CycleIndexesOfDates, StepByOneOverEveryDay) {
    SolarDate d{1, 1, 1};
    int day = DayCycleIndex(1, 1, 1);
    for (d = enginetest::NextCivilDay(d); d.Year <= 2100; d = enginetest::NextCivilDay(d)) {
        const int next = DayCycleIndex(d.Year, d.Month, d.Day);
        ASSERT_EQ(next, (day + 1) % 60) << d;
        day = next;
    }
    int month = MonthCycleIndex(1583, 1, 1);
    int changes = 0;
    for (d = SolarDate{1583, 1, 2}; d.Year <= 2100; d = enginetest::NextCivilDay(d)) {
        const int next = MonthCycleIndex(d.Year, d.Month, d.Day);
        ASSERT_TRUE(next == month || next == (month + 1) % 60) << d;
        if (next != month) ++changes;
        month = next;
    }
    EXPECT_EQ(changes, 12 * (2100 - 1583 + 1));
}

TEST(ConstellationIndex, SignBoundaries) {
    const struct {
        int m, d, index;
    } cases[] = {{1, 19, 9}, {1, 20, 10}, {2, 18, 10}, {2, 19, 11}, {3, 20, 11}, {3, 21, 0},
                 {6, 21, 2}, {6, 22, 3},  {12, 21, 8}, {12, 22, 9}, {12, 31, 9}, {0, 0, 9},
                 {13, 1, 9}, {8, 23, 5},  {4, 20, 0},  {4, 21, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ConstellationIndex(c.m, c.d), c.index) << c.m << '/' << c.d;
    EXPECT_EQ(ConstellationName(ConstellationIndex(3, 21)), "白羊");
}

// The first day of every sign, and the day before it, which still belongs to the sign before.
TEST(ConstellationIndex, FirstDayOfEverySign) {
    const struct {
        int month, firstDay, index;
    } signs[] = {{1, 20, 10}, {2, 19, 11}, {3, 21, 0}, {4, 21, 1},  {5, 21, 2},  {6, 22, 3},
                 {7, 23, 4},  {8, 23, 5},  {9, 23, 6}, {10, 23, 7}, {11, 23, 8}, {12, 22, 9}};
    for (const auto& s : signs) {
        EXPECT_EQ(ConstellationIndex(s.month, s.firstDay), s.index) << s.month << '/' << s.firstDay;
        EXPECT_EQ(ConstellationIndex(s.month, s.firstDay - 1), (s.index + 11) % 12)
            << s.month << '/' << s.firstDay - 1;
    }
}

}  // namespace
