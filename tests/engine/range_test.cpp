// Properties of the lunar conversion over its whole range of years.
#include <gtest/gtest.h>

#include <map>
#include <utility>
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

namespace {
// The lunar date that follows d when d is the last day of its month: the year's leap month
// after the ordinary month of its number, else the next month, 正月 of the next year after
// 腊月 or 闰腊月.
LunarDate NextMonthStart(const LunarDate& d) {
    if (!d.IsLeap && LeapMonthOf(d.LunarYear) == d.LunarMonth)
        return {d.LunarYear, d.LunarMonth, 1, true};
    if (d.LunarMonth == 12) return {d.LunarYear + 1, 1, 1, false};
    return {d.LunarYear, d.LunarMonth + 1, 1, false};
}
}  // namespace

// The lunar day counts 1, 2, 3 ... and starts again at 1 only after day 29 or 30; within the
// years from 241 on (after the years numbered by their historical periods) the whole lunar
// date runs on: the same month one day later, or the first day of the month that follows.
TEST(WholeRange, LunarDatesRunOnFromAd1To2100) {
    SolarDate d{1, 1, 1};
    LunarDate previous = *SolarToLunar(1, 1, 1);
    for (d = enginetest::NextCivilDay(d); d.Year <= 2100; d = enginetest::NextCivilDay(d)) {
        const LunarDate lunar = *SolarToLunar(d.Year, d.Month, d.Day);
        if (lunar.LunarDay == 1)
            ASSERT_TRUE(previous.LunarDay == 29 || previous.LunarDay == 30)
                << d << " follows day " << previous.LunarDay;
        else
            ASSERT_EQ(lunar.LunarDay, previous.LunarDay + 1) << d;
        if (d.Year >= 241 && !(d.Year == 241 && d.Month == 1 && d.Day == 1)) {
            LunarDate expected = previous;
            ++expected.LunarDay;
            if (lunar.LunarDay == 1) expected = NextMonthStart(previous);
            ASSERT_EQ(lunar, expected) << d << " follows " << previous;
        }
        previous = lunar;
    }
}

// Every first day of a lunar month from 1583 to 2100 is found again by LunarToSolar.
TEST(WholeRange, LunarToSolarFindsEveryFirstDayOfAMonth) {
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
    EXPECT_EQ(missed, std::vector<SolarDate>{});
    // A leap first month that begins in February keeps its number until its last day.
    EXPECT_EQ(SolarToLunar(1640, 2, 22), (LunarDate{1640, 1, 1, true}));
    EXPECT_EQ(SolarToLunar(1640, 2, 29), (LunarDate{1640, 1, 8, true}));
    EXPECT_EQ(SolarToLunar(1640, 3, 1), (LunarDate{1640, 1, 9, true}));
    EXPECT_EQ(SolarToLunar(1659, 2, 21), (LunarDate{1659, 1, 1, true}));
}

// Every term of every year from -849 to 2100 names exactly one civil day, also where the
// Julian calendar moves it into another month or year; from 1583 on it is the month and day
// that SolarTermDate gives.
TEST(WholeRange, EveryTermNamesExactlyOneDay) {
    std::map<std::pair<int, int>, SolarDate> named;  // (year, term) -> its day
    for (SolarDate d{-849, 1, 1}; d.Year <= 2100; d = enginetest::NextCivilDay(d)) {
        const std::optional<DaySolarTerm> term = SolarTermOnDay(d.Year, d.Month, d.Day);
        if (!term) continue;
        ASSERT_TRUE(named.emplace(std::pair(term->Year, term->Term), d).second)
            << d << " repeats term " << term->Term << " of " << term->Year;
        ASSERT_LT(term->Hour * 60 + term->Minute, 24 * 60) << d;
    }
    int missing = 0;
    for (int year = -849; year <= 2100; ++year) {
        if (year == 0) continue;
        for (int term = 0; term < 24; ++term) {
            const auto it = named.find({year, term});
            if (it == named.end()) {
                ++missing;
                ADD_FAILURE() << "term " << term << " of " << year << " names no day";
                continue;
            }
            if (year < 1583) continue;
            const std::optional<SolarTermMoment> m = SolarTermDate(year, term);
            ASSERT_TRUE(m);
            EXPECT_EQ(it->second, (SolarDate{year, m->Month, m->Day})) << year << ' ' << term;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(named.size(), 2949u * 24);
}

}  // namespace
