// Properties of the lunar conversion over its whole range of years.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"

namespace {

using namespace CnCalendar;

TEST(WholeRange, EverySolarDateFromMinus849To2100Converts) {
    for (SolarDate d{-849, 1, 1}; d.Year <= 2100; d = enginetest::NextCivilDay(d)) {
        const std::optional<LunarDate> lunar = SolarToLunar(d.Year, d.Month, d.Day);
        ASSERT_TRUE(lunar) << d;
        ASSERT_GE(lunar->LunarMonth, 1) << d;
        ASSERT_LE(lunar->LunarMonth, 12) << d;
        ASSERT_GE(lunar->LunarDay, 1) << d;
        ASSERT_LE(lunar->LunarDay, 30) << d;
        ASSERT_TRUE(lunar->LunarYear == d.Year || lunar->LunarYear == d.Year - 1) << d;
    }
}

// The lunar day counts 1, 2, 3 ... and starts again at 1 only after day 29 or 30.
TEST(WholeRange, LunarDaysRunOnFromAd1To2100) {
    SolarDate d{1, 1, 1};
    int previous = SolarToLunar(1, 1, 1)->LunarDay;
    for (d = enginetest::NextCivilDay(d); d.Year <= 2100; d = enginetest::NextCivilDay(d)) {
        const int day = SolarToLunar(d.Year, d.Month, d.Day)->LunarDay;
        if (day == 1)
            ASSERT_TRUE(previous == 29 || previous == 30) << d << " follows day " << previous;
        else
            ASSERT_EQ(day, previous + 1) << d;
        previous = day;
    }
}

// Every first day of a lunar month from 1583 to 2100 is found again by LunarToSolar, except
// the two months whose number the engine changes inside the month (month 2 in February, leap
// month 1 from 1 March).
TEST(WholeRange, LunarToSolarFindsEveryFirstDayOfAMonth) {
    const std::vector<SolarDate> exceptions{{1640, 2, 22}, {1659, 2, 21}};
    int firstDays = 0;
    std::vector<SolarDate> missed;
    for (SolarDate d{1583, 1, 1}; d.Year <= 2100; d = enginetest::NextCivilDay(d)) {
        const std::optional<LunarDate> lunar = SolarToLunar(d.Year, d.Month, d.Day);
        ASSERT_TRUE(lunar) << d;
        if (lunar->LunarDay != 1) continue;
        ++firstDays;
        if (LunarToSolar(*lunar) != d) missed.push_back(d);
    }
    EXPECT_EQ(firstDays, 6407);
    EXPECT_EQ(missed, exceptions);
    // Inside those two months the month number changes on 1 March.
    EXPECT_EQ(SolarToLunar(1640, 2, 29), (LunarDate{1640, 2, 8, false}));
    EXPECT_EQ(SolarToLunar(1640, 3, 1), (LunarDate{1640, 1, 9, true}));
}

}  // namespace
