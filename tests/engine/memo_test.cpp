// The memoised conversion against the direct evaluation, which computes every per-year
// quantity afresh on each call.
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "calendar/engine/LunarDirect.h"

namespace {

using namespace CnCalendar;

// Years with unusual paths through the conversion: the lunar new year not found (13, 16, 19),
// a leap month after month 12 (1574), the reform, leap first months that begin in February
// (1640, 1659), the hard-wired and mended corrections, leap months late in the year (2033) and
// the ends of the table.
const std::vector<int> kSpecialYears{-849, -255, 1,    13,   16,   19,   1574, 1582,
                                     1640, 1659, 1924, 2018, 2025, 2033, 2099, 2100};

// The special years and years spread over the whole range.
std::vector<int> SampleYears() {
    std::vector<int> years = kSpecialYears;
    for (int year = -848; year < 2100; year += 97) years.push_back(year);
    return years;
}

std::vector<SolarDate> DaysOf(int year) {
    std::vector<SolarDate> days;
    for (SolarDate d{year, 1, 1}; d.Year == year; d = enginetest::NextCivilDay(d))
        days.push_back(d);
    return days;
}

// Month and day: every day of about fifty years.
TEST(Memo, SameMonthsAndDaysAsDirectEvaluationOnEveryDay) {
    for (const int year : SampleYears()) {
        for (const SolarDate& d : DaysOf(year)) {
            ASSERT_EQ(SolarToLunarMonthDay(d.Year, d.Month, d.Day),
                      direct::SolarToLunarMonthDay(d.Year, d.Month, d.Day, direct::kDirect))
                << d;
        }
    }
}

// The whole conversion, lunar year included (each direct call runs a bisection): every day of
// the special years.
TEST(Memo, SameResultsAsDirectEvaluationOnEveryDay) {
    for (const int year : kSpecialYears) {
        for (const SolarDate& d : DaysOf(year)) {
            ASSERT_EQ(SolarToLunar(d.Year, d.Month, d.Day),
                      direct::SolarToLunar(d.Year, d.Month, d.Day, direct::kDirect))
                << d;
        }
    }
}

TEST(Memo, SameLunarNewYearAsDirectBisectionInEveryYear) {
    for (int year = kFirstLunarYear - 1; year <= kLastLunarYear + 1; ++year)
        ASSERT_EQ(LunarToSolar(year, 1, 1, false),
                  direct::LunarToSolar(year, 1, 1, false, direct::kDirect))
            << year;
}

TEST(Memo, SameSolarTermMomentsAsTheFormulaInEveryYear) {
    for (int year = kFirstLunarYear - 1; year <= kLastLunarYear + 1; ++year)
        for (int n = -1; n <= 26; ++n)
            ASSERT_EQ(SolarTermDayOfYear(year, n), direct::SolarTermDayOfYear(year, n))
                << year << ' ' << n;
}

// Threads that alternate between years sharing memo slots (years 8 apart) all see what one
// thread saw; that equals the direct evaluation is checked above.
TEST(Memo, ThreadsSharingSlotsSeeTheSameResults) {
    const std::vector<int> years{1574, 1582, 1590, 2018, 2026, 2034, 1900, 1908};
    std::map<int, std::vector<SolarDate>> days;
    std::map<int, std::vector<std::optional<LunarDate>>> expected;
    std::map<int, std::vector<int>> expectedMonthCycles;
    for (const int year : years) {
        days[year] = DaysOf(year);
        for (const SolarDate& d : days[year]) {
            expected[year].push_back(SolarToLunar(d.Year, d.Month, d.Day));
            expectedMonthCycles[year].push_back(MonthCycleIndex(d.Year, d.Month, d.Day));
        }
    }
    EXPECT_EQ(expected.at(2018)[0], direct::SolarToLunar(2018, 1, 1, direct::kDirect));

    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < 366; ++i) {
                for (std::size_t k = 0; k < years.size(); ++k) {
                    const int year = years[(k + static_cast<std::size_t>(t)) % years.size()];
                    const std::vector<SolarDate>& ofYear = days.at(year);
                    if (i >= ofYear.size()) continue;
                    const SolarDate& d = ofYear[i];
                    if (SolarToLunar(d.Year, d.Month, d.Day) != expected.at(year)[i] ||
                        MonthCycleIndex(d.Year, d.Month, d.Day) != expectedMonthCycles.at(year)[i])
                        ++mismatches[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
