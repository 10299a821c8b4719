// The lunar-year table against the conversion's definitions: LunarToSolar read from the table
// gives what the bisection gives for every lunar date of the range in both reckonings,
// SolarToLunar what the rules give on every day, the table's day arithmetic what the civil date
// core counts, and the committed table what a fresh generation writes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "EngineTestSupport.h"
#include "calendar/engine/LunarSearch.h"
#include "calendar/engine/LunarYearTable.h"
#include "calendar/engine/LunarYearTableGenerator.h"

namespace {

using namespace CnCalendar;

constexpr Reckoning kReckonings[] = {Reckoning::Ephemeris, Reckoning::Formula};

const char* NameOf(Reckoning reckoning) {
    return reckoning == Reckoning::Formula ? "formula" : "ephemeris";
}

// Every lunar date of every lunar year the table holds and one beyond each end, in both
// reckonings: month 1..12, day 1..30, plain and leap.
TEST(LunarYearTable, LunarToSolarEqualsTheSearchOnEveryLunarDate) {
    for (const Reckoning reckoning : kReckonings) {
        int found = 0;
        for (int year = lunartable::kFirstYear - 1; year <= lunartable::kLastYear + 1; ++year)
            for (int month = 1; month <= 12; ++month)
                for (const bool leap : {false, true})
                    for (int day = 1; day <= 30; ++day) {
                        const std::optional<SolarDate> expected =
                            search::LunarToSolar(year, month, day, leap, reckoning);
                        ASSERT_EQ(LunarToSolar(year, month, day, leap, reckoning), expected)
                            << NameOf(reckoning) << " lunar " << year << '/'
                            << (leap ? "leap " : "") << month << '/' << day;
                        if (expected) ++found;
                    }
        // Every day of the range is some lunar date (the formulas' none before AD 1).
        EXPECT_GT(found, reckoning == Reckoning::Ephemeris ? 1077000 : 766000) << NameOf(reckoning);
    }
}

// Months, days and years that no lunar date has, for a spread of years and the years kept as
// pieces: the table refuses them as the search does.
TEST(LunarYearTable, LunarToSolarRefusesWhatTheSearchRefuses) {
    std::vector<int> years{INT_MIN, -100000, -852, -851, -850, -849, -1,   0,    1,    8,
                           13,      23,      237,  240,  1582, 1900, 2100, 2101, 2102, INT_MAX};
    for (int year = -848; year < 2100; year += 211) years.push_back(year);
    for (const Reckoning reckoning : kReckonings)
        for (const int year : years)
            for (const int month : {INT_MIN, -1, 0, 1, 6, 12, 13, INT_MAX})
                for (const int day : {INT_MIN, -1, 0, 1, 29, 30, 31, INT_MAX})
                    for (const bool leap : {false, true})
                        ASSERT_EQ(LunarToSolar(year, month, day, leap, reckoning),
                                  search::LunarToSolar(year, month, day, leap, reckoning))
                            << NameOf(reckoning) << ' ' << year << ' ' << month << ' ' << day << ' '
                            << leap;
}

// Every day of the range (the default reckoning reads the table, the formulas go to the rules).
TEST(LunarYearTable, SolarToLunarEqualsTheRulesOnEveryDay) {
    for (const Reckoning reckoning : kReckonings)
        for (SolarDate d{kFirstLunarYear, 1, 1};; d = enginetest::NextCivilDay(d)) {
            ASSERT_EQ(SolarToLunar(d.Year, d.Month, d.Day, reckoning),
                      search::SolarToLunar(d.Year, d.Month, d.Day, reckoning))
                << NameOf(reckoning) << ' ' << d;
            if (d == SolarDate{kLastLunarYear, 12, 31}) break;
        }
}

// Arguments that are no civil date of the range still get the rules' answer.
TEST(LunarYearTable, SolarToLunarOfOtherArgumentsIsTheRules) {
    const SolarDate odd[] = {{2024, 2, 30}, {2023, 2, 29},   {2024, 2, 29},    {2024, 4, 31},
                             {2024, 13, 1}, {2024, 0, 5},    {2024, 6, 0},     {2024, 6, -3},
                             {1582, 10, 5}, {1582, 10, 14},  {1582, 10, 4},    {1582, 10, 15},
                             {0, 6, 1},     {-850, 12, 31},  {-849, 1, 1},     {2100, 12, 32},
                             {2101, 1, 1},  {1900, 2, 29},   {2000, 2, 29},    {-1, 2, 29},
                             {-2, 2, 29},   {INT_MIN, 1, 1}, {INT_MAX, 12, 31}};
    for (const Reckoning reckoning : kReckonings)
        for (const SolarDate& d : odd)
            EXPECT_EQ(SolarToLunar(d.Year, d.Month, d.Day, reckoning),
                      search::SolarToLunar(d.Year, d.Month, d.Day, reckoning))
                << NameOf(reckoning) << ' ' << d;
}

// The table's count of days within a lunar year against the civil date core's, on every day
// a lunar year can span (from January, before AD 1 from October of the civil year before, to
// March of the one after), as LunarToSolar counts them (1582 aside), a year beyond each end.
TEST(LunarYearTable, DaysOfALunarYearAgreeWithTheCivilCalendar) {
    const std::int64_t first = DayNumber(kFirstLunarYear - 1, 1, 1);
    const std::int64_t last = DayNumber(kLastLunarYear + 1, 12, 31);
    for (int year = lunartable::kFirstYear; year <= lunartable::kLastYear; ++year) {
        if (year == 0 || year == 1582) continue;
        const std::int64_t from =
            year > 0 ? DayNumber(year, 1, 1) : DayNumber(reckoned::YearBefore(year), 10, 1);
        const std::int64_t to = DayNumber(reckoned::YearAfter(year), 3, 31);
        for (std::int64_t day = std::max(from, first); day <= std::min(to, last); ++day)
            ASSERT_EQ(lunartable::SolarOfDayInLunarYear(year, static_cast<std::int32_t>(day)),
                      SolarDateOfJulianDay(day))
                << year << ' ' << day;
    }
}

// The few years whose dates are kept as pieces: the default reckoning's year before the range,
// and the formulas' years whose months the bisection finds in part or twice.
TEST(LunarYearTable, OnlyIrregularYearsAreKeptAsPieces) {
    for (const Reckoning reckoning : kReckonings) {
        std::vector<int> pieced;
        const auto years = lunartable::Years(reckoning);
        for (std::size_t i = 0; i < years.size(); ++i)
            if ((years[i].Shape & lunartable::kPieces) != 0)
                pieced.push_back(static_cast<int>(i) + lunartable::kFirstYear);
        if (reckoning == Reckoning::Ephemeris) {
            EXPECT_EQ(pieced, std::vector<int>{-850});
        } else {
            EXPECT_EQ(pieced, (std::vector<int>{8, 12, 13, 15, 16, 18, 19, 23, 237, 240}));
        }
    }
}

TEST(LunarYearTable, CommittedTableEqualsAFreshGeneration) {
    std::ifstream file(CNCAL_LUNAR_YEAR_TABLE_FILE, std::ios::binary);
    ASSERT_TRUE(file) << CNCAL_LUNAR_YEAR_TABLE_FILE;
    std::ostringstream committed;
    committed << file.rdbuf();
    const yeartable::GeneratedTable fresh = lunartable::GenerateLunarYearTable();
    ASSERT_EQ(fresh.error, "");
    EXPECT_TRUE(committed.str() == fresh.text)
        << "LunarYearTable.inc is stale; regenerate it (target regenerate_lunar_year_table). "
           "First difference at "
        << enginetest::FirstDifferentLine(committed.str(), fresh.text);
}

}  // namespace
