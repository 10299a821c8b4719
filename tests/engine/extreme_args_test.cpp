// Every operation takes any int arguments: extreme values run through all of them without
// undefined behaviour (the sanitizer build checks that) and with results inside their ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "EngineTestSupport.h"

namespace {

using namespace CnCalendar;

constexpr int kValues[] = {INT_MIN, INT_MIN + 1, -1000000000, -100000,     -850,   -849,
                           -256,    -1,          0,           1,           2,      12,
                           13,      29,          30,          31,          1582,   2100,
                           2101,    100000,      1000000000,  INT_MAX - 1, INT_MAX};
// A shorter list for the operations with many arguments.
constexpr int kFewValues[] = {INT_MIN, -1, 0, 1, 12, 2024, INT_MAX};

bool InRange(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return v >= lo && v <= hi;
}

TEST(ExtremeArguments, OneArgumentOperations) {
    for (const int v : kValues) {
        SCOPED_TRACE(v);
        (void)SexagenaryName(v);
        (void)AnimalName(v);
        (void)SolarTermName(v);
        (void)ConstellationName(v);
        (void)LunarDayName(v);
        (void)IsSolarLeapYear(v);
        EXPECT_TRUE(InRange(LeapMonthsThrough(v), -1, 1084));
        EXPECT_TRUE(InRange(LeapMonthCode(v), -1, 12));
        EXPECT_TRUE(InRange(LeapMonthOf(v), 0, 12));
        EXPECT_TRUE(InRange(YearCycleIndex(v), 0, 59));
        EXPECT_TRUE(InRange(YearBranchIndex(v), 0, 11));
        EXPECT_TRUE(InRange(AnimalIndex(v), 0, 11));
        const std::optional<StemBranch> sb = SplitSexagenary(v);
        if (sb) {
            EXPECT_EQ(SexagenaryIndex(sb->Stem, sb->Branch), v);
        }
        const std::optional<SolarDate> d = FixedDayToSolar(v);
        if (d) {
            EXPECT_EQ(FixedDayNumber(d->Year, d->Month, d->Day), v);
        } else {
            EXPECT_LT(v, 0);
        }
    }
    for (const std::int64_t n :
         {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{INT_MAX} * 400,
          std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(FixedDayToSolar(n), std::nullopt) << n;
}

TEST(ExtremeArguments, TwoArgumentOperations) {
    for (const int a : kValues) {
        for (const int b : kValues) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            const int days = SolarMonthDays(a, b);
            EXPECT_TRUE(days == 0 || InRange(days, 28, 31));
            (void)SolarTermDayOfYear(a, b);
            const std::optional<SolarTermMoment> m = SolarTermDate(a, b);
            if (m) {
                EXPECT_TRUE(InRange(m->Month, 0, 12));
                EXPECT_TRUE(InRange(m->Hour, 0, 23));
                EXPECT_TRUE(InRange(m->Minute, 0, 60));
            }
            EXPECT_TRUE(InRange(SexagenaryIndex(a, b), -1, 59));
            EXPECT_TRUE(InRange(ConstellationIndex(a, b), 0, 11));
        }
    }
}

TEST(ExtremeArguments, DateOperations) {
    for (const int y : kValues) {
        for (const int m : kValues) {
            for (const int d : kValues) {
                SCOPED_TRACE(testing::Message() << y << '-' << m << '-' << d);
                EXPECT_TRUE(InRange(SolarCalendarKind(y, m, d), 0, 2));
                (void)SolarDayOfYear(y, m, d);
                (void)DayNumber(y, m, d);
                (void)CycleDayNumber(y, m, d);
                (void)FixedDayNumber(y, m, d);
                const int day = LunarDayOf(y, m, d);
                EXPECT_TRUE(day == -1 || InRange(day, 1, 30));
                (void)LunarMonthOf(y, m, d);
                // A conversion succeeds only inside the table's years, and only with a lunar
                // day that a new moon gave.
                const std::optional<LunarMonthDay> md = SolarToLunarMonthDay(y, m, d);
                EXPECT_EQ(md.has_value(), InRange(y, -849, 2100) && day != -1);
                if (md) {
                    EXPECT_TRUE(InRange(md->LunarMonth, 1, 12));
                    EXPECT_EQ(md->LunarDay, day);
                }
                const std::optional<LunarDate> lunar = SolarToLunar(y, m, d);
                EXPECT_EQ(lunar.has_value(), md.has_value());
                EXPECT_TRUE(InRange(YearCycleIndexOfDate(y, m, d), 0, 59));
                const SolarTermMonth tm = ToSolarTermMonth(y, m, d);
                EXPECT_TRUE(InRange(tm.Month, 1, 12));
                EXPECT_TRUE(tm.Year == y || tm.Year == (y == 1 ? -1 : std::int64_t{y} - 1));
                EXPECT_TRUE(InRange(MonthCycleIndex(y, m, d), 0, 59));
                EXPECT_TRUE(InRange(DayCycleIndex(y, m, d), 0, 59));
            }
        }
    }
}

TEST(ExtremeArguments, ManyArgumentOperations) {
    for (const int y1 : kFewValues)
        for (const int m1 : kFewValues)
            for (const int d1 : kFewValues)
                for (const int y2 : kFewValues)
                    for (const int m2 : kFewValues)
                        for (const int d2 : kFewValues) {
                            const int order = CompareSolarDates(y1, m1, d1, y2, m2, d2);
                            ASSERT_EQ(order, -CompareSolarDates(y2, m2, d2, y1, m1, d1));
                            for (const bool leap1 : {false, true})
                                ASSERT_EQ(CompareLunarDates(y1, m1, d1, leap1, y2, m2, d2, false),
                                          -CompareLunarDates(y2, m2, d2, false, y1, m1, d1, leap1));
                        }
    for (const int y : kValues)
        for (const int m : kValues)
            for (const int d : kValues)
                for (const bool leap : {false, true}) {
                    const std::optional<SolarDate> solar = LunarToSolar(y, m, d, leap);
                    if (!solar) continue;
                    // A lunar year lies in its civil year and the ones either side.
                    EXPECT_TRUE(InRange(y, -850, 2100)) << y << '/' << m << '/' << d;
                    EXPECT_TRUE(InRange(solar->Year, y - 2, y + 2)) << *solar;
                    const std::optional<LunarMonthDay> md =
                        SolarToLunarMonthDay(solar->Year, solar->Month, solar->Day);
                    EXPECT_EQ(md, (LunarMonthDay{m, d, leap})) << *solar;
                }
}

}  // namespace
