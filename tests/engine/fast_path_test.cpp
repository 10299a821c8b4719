// The table-driven operations against the direct evaluation of the formulas, and the committed
// per-year table against a fresh generation.
//
// The walks over every day compute each year's values afresh once (ComputeYearValues: new
// moons, lunar new year by bisection, terms) and run the direct rules on them for every day of
// the year, so that the whole range takes seconds.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "calendar/engine/EngineMath.h"
#include "calendar/engine/LunarDirect.h"
#include "calendar/engine/ReckonedTableGenerator.h"
#include "calendar/engine/YearTableGenerator.h"

namespace CnCalendar::yeartable {
// Readable failure messages: the new moons, the lunar new year and the terms of a year.
inline void PrintTo(const YearValues& v, std::ostream* os) {
    *os << "moons";
    for (const std::int64_t moon : v.Moons) *os << ' ' << moon;
    *os << "; new year ";
    if (v.NewYear)
        *os << *v.NewYear;
    else
        *os << "none";
    *os << "; terms";
    for (const direct::TermTime& t : v.Terms)
        *os << ' ' << t.DayOfYear << '/' << t.Hour << ':' << t.Minute;
}
}  // namespace CnCalendar::yeartable

namespace {

using namespace CnCalendar;
using yeartable::YearValues;

// The table of the formulas is what these tests check, so every operation is asked for the
// formulas' reckoning (the default takes 1900..2100 from the ephemeris table).
constexpr Reckoning kFormula = Reckoning::Formula;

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

// Every (month, day) of a year with the days of its months, the ten days of the 1582 reform
// gap and year 0 included: all are arguments the table answers for.
std::vector<SolarDate> AllMonthDaysOf(int year) {
    std::vector<SolarDate> days;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= SolarMonthDays(year, month); ++day)
            days.push_back({year, month, day});
    // Arguments outside the month lengths run through the same rules.
    for (const SolarDate& odd :
         {SolarDate{year, 1, 0}, SolarDate{year, 1, -40}, SolarDate{year, 12, 32},
          SolarDate{year, 13, 1}, SolarDate{year, 0, 15}, SolarDate{year, 14, 400}})
        days.push_back(odd);
    return days;
}

TEST(YearTable, CommittedTableEqualsAFreshGenerationFromTheFormulas) {
    std::ifstream file(CNCAL_YEAR_TABLE_FILE, std::ios::binary);
    ASSERT_TRUE(file) << CNCAL_YEAR_TABLE_FILE;
    std::ostringstream committed;
    committed << file.rdbuf();
    const yeartable::GeneratedTable fresh = yeartable::GenerateYearTable();
    ASSERT_EQ(fresh.error, "");
    EXPECT_TRUE(committed.str() == fresh.text)
        << "YearTable.inc is stale; regenerate it (target regenerate_year_table). First "
           "difference at "
        << enginetest::FirstDifferentLine(committed.str(), fresh.text);
}

// The reckoned calendar's table likewise, from the mended formulas.
TEST(ReckonedTable, CommittedTableEqualsAFreshGenerationFromTheMendedFormulas) {
    std::ifstream file(CNCAL_RECKONED_TABLE_FILE, std::ios::binary);
    ASSERT_TRUE(file) << CNCAL_RECKONED_TABLE_FILE;
    std::ostringstream committed;
    committed << file.rdbuf();
    const yeartable::GeneratedTable fresh = reckoned::GenerateReckonedTable();
    ASSERT_EQ(fresh.error, "");
    EXPECT_TRUE(committed.str() == fresh.text)
        << "ReckonedTable.inc is stale; regenerate it (target regenerate_reckoned_table). First "
           "difference at "
        << enginetest::FirstDifferentLine(committed.str(), fresh.text);
}

// The month count's rounding of days / 29.530588 in integers equals the extended-precision
// quotient rounded halves to even, for every day count of the supported years and far beyond.
TEST(RoundedLunations, EqualsTheRoundedQuotient) {
    const auto quotient = [](std::int64_t days) {
        return static_cast<std::int64_t>(
            detail::RoundHalfEven(static_cast<long double>(days) / 29.530588L));
    };
    for (std::int64_t days = -2000000; days <= 2000000; ++days)
        ASSERT_EQ(direct::RoundedLunations(days), quotient(days)) << days;
    for (std::int64_t days = -1000000000000; days <= 1000000000000; days += 999999937)
        ASSERT_EQ(direct::RoundedLunations(days), quotient(days)) << days;
    EXPECT_EQ(direct::RoundedLunations(14), 0);
    EXPECT_EQ(direct::RoundedLunations(15), 1);
    EXPECT_EQ(direct::RoundedLunations(-15), -1);
}

// Each year's values from the formulas, computed once for the tests that walk every day.
class FastPath : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year)
            values_.push_back(yeartable::ComputeYearValues(year));
    }
    static void TearDownTestSuite() { values_.clear(); }

    static const YearValues& ValuesOf(int year) {
        return values_[static_cast<std::size_t>(year - kFirstLunarYear)];
    }

    // Term days from the formula, this year's from the values computed once.
    static std::int64_t TermDayOf(int year, int n) {
        if (year >= kFirstLunarYear && year <= kLastLunarYear && n >= 1 &&
            n <= yeartable::kTermCount)
            return ValuesOf(year).Terms[static_cast<std::size_t>(n - 1)].DayOfYear;
        return direct::TermDay(year, n);
    }

    // Lunar month and day of a solar date with the year's new moons from the formula.
    static std::optional<LunarMonthDay> DirectMonthDay(const SolarDate& d,
                                                       std::int64_t /*fixedDay*/ = 0) {
        if (d.Year < kFirstLunarYear || d.Year > kLastLunarYear) return std::nullopt;
        return direct::MonthDayFromNewMoons(ValuesOf(d.Year).Moons, d.Year, d.Month, d.Day);
    }

    static std::vector<YearValues> values_;
};

std::vector<YearValues> FastPath::values_;

TEST_F(FastPath, EveryTableEntryDecodesToTheValuesOfTheFormulas) {
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        const yeartable::YearEntry* entry = yeartable::Find(year);
        ASSERT_NE(entry, nullptr) << year;
        ASSERT_EQ(yeartable::Decode(*entry, year), ValuesOf(year)) << year;
    }
    EXPECT_EQ(yeartable::Find(kFirstLunarYear - 1), nullptr);
    EXPECT_EQ(yeartable::Find(kLastLunarYear + 1), nullptr);
    EXPECT_LE(sizeof yeartable::kYearTable, 256u * 1024u);
}

// Lunar day, month, date with its year, year and month cycles, the term of the day: every day
// from -849 to 2100.
TEST_F(FastPath, SameLunarDatesAndCyclesAsTheFormulasOnEveryDay) {
    const auto termDay = [](int year, int n) { return TermDayOf(year, n); };
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        const YearValues& values = ValuesOf(year);
        for (const SolarDate& d : AllMonthDaysOf(year)) {
            const int lunarDay = direct::LunarDayFromNewMoons(values.Moons, year, d.Month, d.Day);
            ASSERT_EQ(LunarDayOf(year, d.Month, d.Day, kFormula), lunarDay) << d;
            // The days of the reform's gap have no lunar month.
            const bool gap = SolarCalendarKind(year, d.Month, d.Day) == kReformGap;
            ASSERT_EQ(LunarMonthOf(year, d.Month, d.Day, kFormula),
                      gap ? 0 : direct::MonthOfDay(year, d.Month, d.Day, lunarDay))
                << d;
            const std::optional<LunarMonthDay> md = DirectMonthDay(d);
            ASSERT_EQ(SolarToLunarMonthDay(year, d.Month, d.Day, kFormula), md) << d;
            std::optional<LunarDate> lunar;
            if (md) lunar = direct::WithLunarYear(*md, values.NewYear, year, d.Month, d.Day);
            ASSERT_EQ(SolarToLunar(year, d.Month, d.Day, kFormula), lunar) << d;

            ASSERT_EQ(YearCycleIndexOfDate(year, d.Month, d.Day, kFormula),
                      direct::YearCycleIndexOfDate(year, d.Month, d.Day, termDay))
                << d;
            const SolarTermMonth termMonth =
                direct::ToSolarTermMonth(year, d.Month, d.Day, termDay);
            ASSERT_EQ(ToSolarTermMonth(year, d.Month, d.Day, kFormula), termMonth) << d;
            ASSERT_EQ(MonthCycleIndex(year, d.Month, d.Day, kFormula),
                      direct::MonthCycleIndexOf(termMonth))
                << d;
            ASSERT_EQ(SolarTermOnDay(year, d.Month, d.Day, kFormula),
                      direct::SolarTermOnDay(year, d.Month, d.Day))
                << d;
        }
    }
}

// The term of the day as the day-information object finds it: the two terms of the date's
// month, from the table and from the formula, in every year and one beyond each end.
TEST_F(FastPath, SameSolarTermsAsTheFormulaInEveryYear) {
    for (int year = kFirstLunarYear - 1; year <= kLastLunarYear + 1; ++year)
        for (int term = -1; term <= 24; ++term)
            ASSERT_EQ(SolarTermDate(year, term, kFormula), direct::SolarTermDate(year, term))
                << year << " term " << term;
}

// Every first day of a lunar month, as the formulas give them, found again by LunarToSolar
// exactly as the direct bisection finds it (or fails to).
TEST_F(FastPath, SameSolarDateForEveryFirstDayOfALunarMonth) {
    int firstDays = 0;
    int found = 0;
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        for (const SolarDate& d : DaysOf(year)) {
            const std::optional<LunarMonthDay> md = DirectMonthDay(d);
            if (!md || md->LunarDay != 1) continue;
            const LunarDate lunar =
                direct::WithLunarYear(*md, ValuesOf(year).NewYear, d.Year, d.Month, d.Day);
            const std::optional<SolarDate> expected = direct::BisectLunarDate(
                lunar.LunarYear, lunar.LunarMonth, lunar.LunarDay, lunar.IsLeap, DirectMonthDay);
            ++firstDays;
            if (expected) ++found;
            ASSERT_EQ(LunarToSolar(lunar, kFormula), expected) << d << ' ' << lunar;
        }
    }
    // About 12.37 months a year, and most of them found (none before AD 1).
    EXPECT_GT(firstDays, 36000);
    EXPECT_GT(found, 25000);
}

// Month and day, fully direct (new moons computed on every call): every day of about fifty
// years.
TEST(FastPathAgainstDirect, SameMonthsAndDaysOnEveryDayOfSampleYears) {
    for (const int year : SampleYears()) {
        for (const SolarDate& d : DaysOf(year)) {
            ASSERT_EQ(SolarToLunarMonthDay(d.Year, d.Month, d.Day, kFormula),
                      direct::SolarToLunarMonthDay(d.Year, d.Month, d.Day))
                << d;
        }
    }
}

// The whole conversion fully direct (each call runs a bisection): every day of the special
// years.
TEST(FastPathAgainstDirect, SameResultsOnEveryDayOfTheSpecialYears) {
    for (const int year : kSpecialYears) {
        for (const SolarDate& d : DaysOf(year)) {
            ASSERT_EQ(SolarToLunar(d.Year, d.Month, d.Day, kFormula),
                      direct::SolarToLunar(d.Year, d.Month, d.Day))
                << d;
        }
    }
}

TEST(FastPathAgainstDirect, SameLunarNewYearInEveryYear) {
    for (int year = kFirstLunarYear - 1; year <= kLastLunarYear + 1; ++year)
        ASSERT_EQ(LunarToSolar(year, 1, 1, false, kFormula),
                  direct::LunarToSolar(year, 1, 1, false))
            << year;
}

// Outside the table's years the formulas answer: the same results as the direct evaluation.
TEST(FastPathAgainstDirect, YearsOutsideTheTableUseTheFormulas) {
    for (const int year : {INT_MIN, -100000, -851, -850, 2101, 2102, 5000, INT_MAX}) {
        for (const SolarDate& d : {SolarDate{year, 1, 1}, SolarDate{year, 2, 10},
                                   SolarDate{year, 6, 30}, SolarDate{year, 12, 31}}) {
            EXPECT_EQ(LunarDayOf(d.Year, d.Month, d.Day, kFormula),
                      direct::LunarDayOf(d.Year, d.Month, d.Day))
                << d;
            EXPECT_EQ(LunarMonthOf(d.Year, d.Month, d.Day, kFormula),
                      direct::LunarMonthOf(d.Year, d.Month, d.Day))
                << d;
            EXPECT_EQ(SolarToLunar(d.Year, d.Month, d.Day, kFormula), std::nullopt) << d;
            EXPECT_EQ(YearCycleIndexOfDate(d.Year, d.Month, d.Day, kFormula),
                      direct::YearCycleIndexOfDate(d.Year, d.Month, d.Day))
                << d;
            EXPECT_EQ(MonthCycleIndex(d.Year, d.Month, d.Day, kFormula),
                      direct::MonthCycleIndex(d.Year, d.Month, d.Day))
                << d;
        }
        for (int term = 0; term < 24; ++term)
            EXPECT_EQ(SolarTermDate(year, term, kFormula), direct::SolarTermDate(year, term))
                << year;
    }
}

// Threads converting the same dates at once all see what one thread saw.
TEST(FastPathAgainstDirect, ThreadsSeeTheSameResults) {
    const std::vector<int> years{1574, 1582, 1590, 2018, 2026, 2034, 1900, 1908};
    std::map<int, std::vector<SolarDate>> days;
    std::map<int, std::vector<std::optional<LunarDate>>> expected;
    std::map<int, std::vector<int>> expectedMonthCycles;
    for (const int year : years) {
        days[year] = DaysOf(year);
        for (const SolarDate& d : days[year]) {
            expected[year].push_back(SolarToLunar(d.Year, d.Month, d.Day, kFormula));
            expectedMonthCycles[year].push_back(MonthCycleIndex(d.Year, d.Month, d.Day, kFormula));
        }
    }
    EXPECT_EQ(expected.at(2018)[0], direct::SolarToLunar(2018, 1, 1));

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
                    if (SolarToLunar(d.Year, d.Month, d.Day, kFormula) != expected.at(year)[i] ||
                        MonthCycleIndex(d.Year, d.Month, d.Day, kFormula) !=
                            expectedMonthCycles.at(year)[i])
                        ++mismatches[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
