// The compiled-in schedules of Taiwan, Hong Kong and Macau checked against the facts they must
// hold: the years they cover, their shape (no day twice, make-up working days on weekends) and
// the days of the holidays themselves, fixed, lunar, solar-term and Easter, on the right dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/engine/CnCalendar.h"

namespace ChnCalendarUse::holidays::detail {
// Each text is a byte array with its length in a separate constant, so nothing here relies on a
// terminating zero. The sizes are read while this file's globals are initialised, so their
// definitions must be constant-initialised. Otherwise a region could be built with a length of
// zero.
extern const unsigned char kRegionTWText[];
extern const std::size_t kRegionTWTextSize;
extern const unsigned char kRegionHKText[];
extern const std::size_t kRegionHKTextSize;
extern const unsigned char kRegionMOText[];
extern const std::size_t kRegionMOTextSize;
}  // namespace ChnCalendarUse::holidays::detail

namespace {

namespace hol = ChnCalendarUse::holidays;
using hol::DayKind;

// These bounds drive the year loops of the tests. A new year of data also touches places that
// write the span out by hand: the text "2020-2027" in the Hong Kong test of 2024 and the factor 8
// in the Macau count of compensatory days.
constexpr int kFirstYear = 2020;
constexpr int kLastYear = 2027;

// Both members are views and own nothing. They point at string literals and the compiled-in
// arrays, which live as long as the program, so a Region can be copied freely as a test parameter.
struct Region {
    std::string_view code;
    std::string_view text;
};

// Test names and failure messages show a region by its code.
void PrintTo(const Region& region, std::ostream* out) {
    *out << region.code;
}

std::string_view Bytes(const unsigned char* text, std::size_t size) {
    return {reinterpret_cast<const char*>(text), size};
}

// The code does several jobs: it must be one that RegionOfCode knows, since the result is
// dereferenced unchecked, it must equal the word after "region" in the text, and it ends the test
// names, where GoogleTest accepts letters, digits and underscores.
const Region kTaiwan{"tw", Bytes(hol::detail::kRegionTWText, hol::detail::kRegionTWTextSize)};
const Region kHongKong{"hk", Bytes(hol::detail::kRegionHKText, hol::detail::kRegionHKTextSize)};
const Region kMacau{"mo", Bytes(hol::detail::kRegionMOText, hol::detail::kRegionMOTextSize)};

// Day numbers are the common currency of these tests: they key the maps, and stepping over a month
// or year end is plain addition.
std::int64_t Jdn(int year, int month, int day) {
    return cncal::JulianDayNumber({year, month, day});
}
std::string Text(std::int64_t jdn) {
    const platform::DateParts date = cncal::CivilFromJulianDay(jdn);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}
// 0 = Sunday ... 6 = Saturday.
int Weekday(std::int64_t jdn) {
    // The platform function takes days counted from 1899-12-30 and numbers Sunday as 1, hence the
    // final minus one. The base date itself was a Saturday: its count is 0, the function gives 7,
    // and the result is 6.
    return platform::CivilDayOfWeek(
               static_cast<double>(jdn - cncal::JulianDayNumber({1899, 12, 30}))) -
           1;
}
bool IsWeekend(std::int64_t jdn) {
    return Weekday(jdn) == 0 || Weekday(jdn) == 6;
}

// The first line that is neither blank nor a comment: the file's region line.
std::string FirstDataLine(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline leaves the rest empty, which ends the loop after that line
        // has been examined.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t first = line.find_first_not_of(" \t\r");
        // Once a non-blank character is found, the search from the end must succeed too, so the
        // length is at least 1. For "  region tw\r" the first index is 2 and the last 10, giving 9
        // characters: "region tw".
        if (first != std::string_view::npos && line[first] != '#')
            return std::string(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return {};
}

// The file as the parser reads it; every block of it is of the file's region.
hol::ParsedFile ParseRegion(const Region& region) {
    hol::ParsedFile file =
        hol::Parse(region.text, "official-holidays-" + std::string(region.code) + ".txt");
    // A wrong region is a non-fatal failure, so the file is still returned and the caller's own
    // checks run. The fatal ASSERT macros could not be used here, because they need a function
    // that returns void.
    for (const hol::NoticeBlock& block : file.blocks)
        EXPECT_EQ(hol::RegionCode(block.region), region.code) << "line " << block.line;
    return file;
}

// Every day a file gives, with its kind, holiday and the year of the block that gives it.
struct Day {
    DayKind kind;
    // An owned string, because DaysOf is often handed a temporary ParsedFile that is gone before
    // the map is read.
    std::string holiday;
    int year;
};
// Expands the entries' ranges, both ends included, into one map element per day in date order.
// insert keeps the first entry for a repeated day and drops later ones silently, so duplicates
// have to be looked for in the blocks themselves, as GivesNoDayTwiceAndEachDayNearItsYear does.
std::map<std::int64_t, Day> DaysOf(const hol::ParsedFile& file) {
    std::map<std::int64_t, Day> days;
    for (const hol::NoticeBlock& block : file.blocks)
        for (const hol::DayEntry& entry : block.days)
            for (std::int64_t jdn = entry.firstDay; jdn <= entry.lastDay; ++jdn)
                days.insert({jdn, {entry.kind, entry.holiday, block.year}});
    return days;
}

// The pointer leads into the caller's map and is good only while that map lives, so callers keep
// the map in a local variable. An unlisted date gives null.
const Day* Find(const std::map<std::int64_t, Day>& days, int year, int month, int day) {
    const auto it = days.find(Jdn(year, month, day));
    return it == days.end() ? nullptr : &it->second;
}

// The lunar month and day of a civil date (nullopt in a leap month).
std::optional<std::pair<int, int>> LunarMonthDay(std::int64_t jdn) {
    const platform::DateParts date = cncal::CivilFromJulianDay(jdn);
    const auto lunar = CnCalendar::SolarToLunar(date.year, date.month, date.day);
    // A failed conversion gives nullopt as well. Since nullopt equals no month and day, a holiday
    // placed in a leap month fails its comparison instead of passing for the ordinary month of the
    // same number.
    if (!lunar || lunar->IsLeap) return std::nullopt;
    return std::pair{lunar->LunarMonth, lunar->LunarDay};
}
// A failed conversion gives 0, a day number thousands of years before any schedule, so the lookup
// that follows finds nothing and the test fails there.
std::int64_t FromLunar(int lunarYear, int month, int day) {
    const auto solar = CnCalendar::LunarToSolar(lunarYear, month, day, false);
    return solar ? Jdn(solar->Year, solar->Month, solar->Day) : 0;
}
// Solar term index 0 = 小寒 ... 6 = 清明 ... 23 = 冬至.
std::int64_t SolarTermDay(int year, int term) {
    // Terms 0 to 23 run from January to December of one civil year, so the month and day returned
    // belong to the year passed in. Failure gives 0, as in FromLunar.
    const auto moment = CnCalendar::SolarTermDate(year, term);
    return moment ? Jdn(year, moment->Month, moment->Day) : 0;
}
// Easter Sunday of a Gregorian year (the anonymous computus).
std::int64_t Easter(int year) {
    // Traced for 2024: a=10, b=20, c=24, d=5, e=0, f=1, g=6, h=4, i=6, k=0, l=5, m=0. Then
    // h+l-7m+114 is 123, so the month is 123/31=3 and the day 123%31+1=31: 31 March.
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return Jdn(year, month, day);
}

// ---------------------------------------------------------------------------------------------
// What every region's file must be
// ---------------------------------------------------------------------------------------------

class RegionFile : public ::testing::TestWithParam<Region> {};

// Checks the text in three stages: its first data line, the parser's diagnostics, then those of
// building a schedule from this file alone. ADD_FAILURE does not stop the test, so one run reports
// every diagnostic.
TEST_P(RegionFile, OpensWithItsRegionAndReadsWithoutAProblem) {
    const Region& region = GetParam();
    EXPECT_EQ(FirstDataLine(region.text), "region " + std::string(region.code));
    const hol::ParsedFile file = ParseRegion(region);
    for (const hol::Diagnostic& d : file.diagnostics) ADD_FAILURE() << hol::FormatDiagnostic(d);
    std::vector<hol::Diagnostic> merge;
    const hol::Schedule schedule = hol::Schedule::Build(std::span<const hol::ParsedFile>(&file, 1),
                                                        *hol::RegionOfCode(region.code), &merge);
    for (const hol::Diagnostic& d : merge) ADD_FAILURE() << hol::FormatDiagnostic(d);
    // The programs' built-in schedule of the region is this file's, and holds no other's days.
    const hol::Schedule& builtIn = hol::BuiltIn(*hol::RegionOfCode(region.code));
    EXPECT_EQ(builtIn.Years(), schedule.Years());
    // The loop runs to day 31 in all months, so it also asks for dates that do not exist, such as
    // 30 February. Both schedules must give equal answers there too.
    for (int year = kFirstYear; year <= kLastYear; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day)
                EXPECT_EQ(builtIn.Lookup(year, month, day), schedule.Lookup(year, month, day))
                    << year << "-" << month << "-" << day;
}

TEST_P(RegionFile, CoversEveryYearFrom2020To2027EachWithItsSource) {
    const hol::ParsedFile file = ParseRegion(GetParam());
    std::vector<int> years;
    for (const hol::NoticeBlock& block : file.blocks) {
        EXPECT_FALSE(block.notice.empty()) << "line " << block.line;
        // Amending blocks must name their notice but are left out of the year list, since they add
        // to a year that has a block of its own. Comparing whole vectors then catches a missing
        // year, a repeated one and a wrong order.
        if (!block.amend) years.push_back(block.year);
    }
    std::vector<int> expected;
    for (int year = kFirstYear; year <= kLastYear; ++year) expected.push_back(year);
    EXPECT_EQ(years, expected);
}

TEST_P(RegionFile, GivesNoDayTwiceAndEachDayNearItsYear) {
    const hol::ParsedFile file = ParseRegion(GetParam());
    std::set<std::int64_t> seen;
    for (const hol::NoticeBlock& block : file.blocks)
        for (const hol::DayEntry& entry : block.days)
            for (std::int64_t jdn = entry.firstDay; jdn <= entry.lastDay; ++jdn) {
                // The set spans all blocks of the file, so a day repeated in another block, an
                // amending one included, is caught as well as a repeat within one block.
                EXPECT_TRUE(seen.insert(jdn).second) << Text(jdn) << " given twice";
                const int year = cncal::CivilFromJulianDay(jdn).year;
                // A holiday may run over New Year, so a block may hold days of the neighbouring
                // years: one for 2025 may list 31 December 2024 but not a day of 2023.
                EXPECT_LE(std::abs(year - block.year), 1) << Text(jdn) << " under " << block.year;
            }
}

// A region without make-up days passes with nothing to check. That is the case of Hong Kong, where
// another test requires every listed day to be a day off.
TEST_P(RegionFile, MakeUpWorkingDaysAreWeekendDays) {
    for (const auto& [jdn, day] : DaysOf(ParseRegion(GetParam())))
        if (day.kind == DayKind::Work) {
            EXPECT_TRUE(IsWeekend(jdn)) << Text(jdn);
        }
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionFile, ::testing::Values(kTaiwan, kHongKong, kMacau),
                         [](const auto& info) { return std::string(info.param.code); });

// ---------------------------------------------------------------------------------------------
// Taiwan
// ---------------------------------------------------------------------------------------------

// A holiday on a fixed date, a day off (in its own name or inside a 連假 named after it) in
// every year from `from` on.
struct FixedHoliday {
    int month, day;
    std::string_view name;
    // Used by the Taiwan table, where some holidays begin later. The Hong Kong and Macau loops
    // start at kFirstYear whatever this says.
    int from = kFirstYear;
};

TEST(TaiwanHolidays, FixedDatesAreDaysOffOfTheirHoliday) {
    const auto days = DaysOf(ParseRegion(kTaiwan));
    const FixedHoliday table[] = {
        {1, 1, "開國紀念日"},
        {2, 28, "和平紀念日"},
        {4, 4, "兒童節"},
        {10, 10, "國慶日"},
        {5, 1, "勞動節", 2026},
        {9, 28, "孔子誕辰紀念日", 2025},
        {10, 25, "臺灣光復暨金門古寧頭大捷紀念日", 2025},
        {12, 25, "行憲紀念日", 2025},
    };
    for (const FixedHoliday& holiday : table)
        for (int year = holiday.from; year <= kLastYear; ++year) {
            const Day* day = Find(days, year, holiday.month, holiday.day);
            // Fatal, because the pointer is dereferenced in the next checks.
            ASSERT_NE(day, nullptr) << year << " " << holiday.name;
            EXPECT_EQ(day->kind, DayKind::Off);
            // The name is searched for inside the text, not compared whole, because a day has one
            // text even when holidays meet. In 2024 the term 清明 falls on 4 April, so that day's
            // text has to satisfy both 兒童節 here and the tomb-sweeping check in the next test.
            EXPECT_NE(day->holiday.find(holiday.name), std::string::npos)
                << year << ": " << day->holiday;
        }
    // Labour Day was no day off of the government offices before the law of 2025.
    for (int year = kFirstYear; year <= 2025; ++year)
        EXPECT_EQ(Find(days, year, 5, 1), nullptr) << year;
}

TEST(TaiwanHolidays, LunarAndSolarTermHolidaysOnTheirDays) {
    const auto days = DaysOf(ParseRegion(kTaiwan));
    // A failed ASSERT inside the lambda leaves just the lambda, so the remaining days and years
    // are still checked. This works because the lambda returns void.
    auto expectOff = [&](std::int64_t jdn, std::string_view name) {
        const auto it = days.find(jdn);
        ASSERT_NE(it, days.end()) << Text(jdn) << " " << name;
        EXPECT_EQ(it->second.kind, DayKind::Off) << Text(jdn);
        EXPECT_NE(it->second.holiday.find(name), std::string::npos)
            << Text(jdn) << ": " << it->second.holiday;
    };
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const std::int64_t newYear = FromLunar(year, 1, 1);
        // Four days, from New Year's Eve to the third day of the first month; for 2024 that is 9
        // to 12 February. The eve is taken as the day before New Year because the twelfth lunar
        // month may have 29 or 30 days.
        for (std::int64_t jdn = newYear - 1; jdn <= newYear + 2; ++jdn) expectOff(jdn, "春節");
        expectOff(FromLunar(year, 5, 5), "端午節");
        expectOff(FromLunar(year, 8, 15), "中秋節");
        // 民族掃墓節, called 清明節 from 2026, is the day of the term 清明.
        const std::int64_t qingming = SolarTermDay(year, 6);
        // Looked up directly because either of two names will do, while expectOff takes one.
        const auto it = days.find(qingming);
        ASSERT_NE(it, days.end()) << year;
        EXPECT_TRUE(it->second.holiday.find("民族掃墓節") != std::string::npos ||
                    it->second.holiday.find("清明節") != std::string::npos)
            << Text(qingming) << ": " << it->second.holiday;
    }
}

TEST(TaiwanHolidays, TheDaysOfOctober2024) {
    const hol::Schedule& schedule = hol::BuiltIn(hol::Region::Taiwan);
    const auto national = schedule.Lookup(2024, 10, 10);
    ASSERT_TRUE(national);
    EXPECT_EQ(national->kind, DayKind::Off);
    EXPECT_EQ(national->holiday, "國慶日");
    // 10 October 2024 is a Thursday with a working Friday after it, so the day off stands alone as
    // a run of one.
    EXPECT_EQ(national->runLength, 1);
    // The mainland works on this Saturday; Taiwan's 2024 calendar moves no day for 國慶日.
    EXPECT_FALSE(schedule.Lookup(2024, 10, 12));
    // An unlisted day is judged by its weekday: Saturday the 12th is no workday, Friday the 11th
    // is.
    EXPECT_FALSE(schedule.IsWorkday(2024, 10, 12));
    EXPECT_TRUE(schedule.IsWorkday(2024, 10, 11));
}

// ---------------------------------------------------------------------------------------------
// Hong Kong and Macau
// ---------------------------------------------------------------------------------------------

// The lunar month and day each holiday name stands for.
const std::map<std::string, std::pair<int, int>, std::less<>> kHongKongLunar = {
    {"農曆年初一", {1, 1}}, {"農曆年初二", {1, 2}},  {"農曆年初三", {1, 3}},
    {"農曆年初四", {1, 4}}, {"佛誕", {4, 8}},        {"佛誕翌日", {4, 9}},
    {"端午節", {5, 5}},     {"中秋節翌日", {8, 16}}, {"中秋節後第二日", {8, 17}},
    {"重陽節", {9, 9}},     {"重陽節翌日", {9, 10}},
};
// The transparent comparator std::less<> lets find take a string_view, so the names cut out by
// NamesOf can be looked up without building a string for each.
const std::map<std::string, std::pair<int, int>, std::less<>> kMacauLunar = {
    {"農曆正月初一", {1, 1}}, {"農曆正月初二", {1, 2}}, {"農曆正月初三", {1, 3}},
    {"佛誕節", {4, 8}},       {"端午節", {5, 5}},       {"中秋節翌日", {8, 16}},
    {"重陽節", {9, 9}},
};

// The names of a day: "甲、乙" where two holidays fall on one day.
std::vector<std::string_view> NamesOf(std::string_view holiday) {
    // The results are views into the argument's storage, so the caller must keep the holiday text
    // alive while using them. Text without a separator comes back as a single name.
    std::vector<std::string_view> names;
    for (std::size_t at; (at = holiday.find("、")) != std::string_view::npos;) {
        names.push_back(holiday.substr(0, at));
        // The separator is skipped by its byte length, 3 in UTF-8, not by 1. In "甲、乙" it is found
        // at byte 3, so "甲" is stored and 6 bytes are dropped, leaving "乙" for the push after the
        // loop.
        holiday.remove_prefix(at + std::string_view("、").size());
    }
    names.push_back(holiday);
    return names;
}

// The parameter pairs a region with a pointer to its table, which avoids copying the map. The
// tables are namespace-scope constants and outlive the tests.
class LunarRegion
    : public ::testing::TestWithParam<
          std::pair<Region, const std::map<std::string, std::pair<int, int>, std::less<>>*>> {};

TEST_P(LunarRegion, LunarHolidaysOnTheirLunarDates) {
    const auto& [region, table] = GetParam();
    std::map<std::string, int> found;
    for (const auto& [jdn, day] : DaysOf(ParseRegion(region)))
        for (std::string_view name : NamesOf(day.holiday)) {
            const auto it = table->find(name);
            // Names outside the table, such as fixed-date or solar-term holidays, are not this
            // test's concern. Skipping them also hides a misspelt name, which is why the hits are
            // counted.
            if (it == table->end()) continue;
            ++found[it->first];
            // The optional must hold a value to be equal. 2020 had a leap fourth month, so 佛誕 put
            // on the eighth of that leap month would give nullopt and fail.
            EXPECT_EQ(LunarMonthDay(jdn), it->second) << Text(jdn) << " " << name;
        }
    // Each of the festivals is there in most years (a Sunday festival is not listed in Hong
    // Kong), so a misspelt name cannot slip past the check above.
    for (const auto& [name, lunar] : *table)
        if (lunar.second == 1 || name == "端午節" || name == "重陽節") {
            // Five of the eight years leaves room for Sundays. A name that was not met at all is
            // created by the [] with a count of 0 and fails.
            EXPECT_GE(found[name], 5) << name;
        }
}

INSTANTIATE_TEST_SUITE_P(Regions, LunarRegion,
                         ::testing::Values(std::pair{kHongKong, &kHongKongLunar},
                                           std::pair{kMacau, &kMacauLunar}),
                         [](const auto& info) { return std::string(info.param.first.code); });

// Holidays whose day is a solar term or counted from Easter, with the day's offset.
struct ComputedHoliday {
    std::string_view name;
    // Decides how value is read: as an index for SolarTermDay or as a signed number of days from
    // Easter.
    enum { Term, FromEaster } basis;
    int value;   // the term index, or the days from Easter Sunday
    // Added for solar terms only. Easter rows leave it 0, since value already holds their whole
    // distance.
    int offset;  // days after the term
};

// Works from the file to the calendar: for each listed name found in the table, the date is
// computed anew and must equal the listed one. Years in which a name does not appear are not
// failures.
void ExpectComputedDays(const Region& region, std::span<const ComputedHoliday> table) {
    const auto days = DaysOf(ParseRegion(region));
    std::map<std::string_view, int> found;
    for (const auto& [jdn, day] : days)
        for (std::string_view name : NamesOf(day.holiday))
            for (const ComputedHoliday& holiday : table) {
                // Whole names are compared, so 清明節翌日 or a name ending in 的補假 is not taken for 清明節
                // itself.
                if (name != holiday.name) continue;
                // The year comes from the date, not from the block, because the term and Easter
                // are computed for the civil year in which the day lies.
                const int year = cncal::CivilFromJulianDay(jdn).year;
                const std::int64_t expected =
                    holiday.basis == ComputedHoliday::Term
                        ? SolarTermDay(year, holiday.value) + holiday.offset
                        : Easter(year) + holiday.value;
                // Compared as text so that a failure shows two readable dates instead of two day
                // numbers.
                EXPECT_EQ(Text(jdn), Text(expected)) << name;
                ++found[holiday.name];
            }
    // Requires a single appearance, because some names turn up just in years when holidays
    // collide. It still catches a table name that matches nothing in the file.
    for (const ComputedHoliday& holiday : table) EXPECT_GE(found[holiday.name], 1) << holiday.name;
}

TEST(HongKongHolidays, SolarTermAndEasterHolidaysOnTheirDays) {
    // 2021 shows the 翌日 rows at work. Both 清明 and Easter Sunday fall on Sunday 4 April, so 清明節翌日
    // is Monday the 5th, and 復活節星期一翌日, two days after Easter, is the 6th.
    const ComputedHoliday table[] = {
        {"清明節", ComputedHoliday::Term, 6, 0},
        {"清明節翌日", ComputedHoliday::Term, 6, 1},
        {"耶穌受難節", ComputedHoliday::FromEaster, -2, 0},
        {"耶穌受難節翌日", ComputedHoliday::FromEaster, -1, 0},
        {"復活節星期一", ComputedHoliday::FromEaster, 1, 0},
        {"復活節星期一翌日", ComputedHoliday::FromEaster, 2, 0},
    };
    ExpectComputedDays(kHongKong, table);
}

TEST(MacauHolidays, SolarTermAndEasterHolidaysOnTheirDays) {
    const ComputedHoliday table[] = {
        {"清明節", ComputedHoliday::Term, 6, 0},
        {"冬至", ComputedHoliday::Term, 23, 0},
        {"耶穌受難日", ComputedHoliday::FromEaster, -2, 0},
        {"復活節前日", ComputedHoliday::FromEaster, -1, 0},
    };
    ExpectComputedDays(kMacau, table);
}

TEST(HongKongHolidays, FixedDatesOrTheDayAfterASunday) {
    const auto days = DaysOf(ParseRegion(kHongKong));
    const FixedHoliday table[] = {{1, 1, "一月一日"},
                                  {5, 1, "勞動節"},
                                  {7, 1, "香港特別行政區成立紀念日"},
                                  {10, 1, "國慶日"}};
    for (const FixedHoliday& holiday : table)
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            const std::int64_t jdn = Jdn(year, holiday.month, holiday.day);
            const bool sunday = Weekday(jdn) == 0;
            // A holiday on Sunday is expected one day later with 翌日 added to its name. 1 May 2022
            // is a Sunday, so the entry must be on 2 May and read 勞動節翌日.
            const auto it = days.find(sunday ? jdn + 1 : jdn);
            ASSERT_NE(it, days.end()) << Text(jdn) << " " << holiday.name;
            EXPECT_EQ(it->second.holiday, std::string(holiday.name) + (sunday ? "翌日" : ""));
        }
    // Christmas and the first weekday after it: a Sunday is neither, so the days move on.
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const std::int64_t christmas = Jdn(year, 12, 25);
        std::vector<std::string> listed;
        // All three days from the 25th are collected and compared as a whole, so a surplus day
        // fails just as a missing one does. In the names below 周日 means a weekday, Saturday
        // included, not Sunday. In 2022 the 25th is a Sunday, giving the 26th and 27th; in 2021 a
        // Saturday, giving the 25th and 27th; in 2020 a Friday, giving the 25th and 26th.
        for (std::int64_t jdn = christmas; jdn <= christmas + 2; ++jdn)
            if (const auto it = days.find(jdn); it != days.end())
                listed.push_back(Text(jdn) + " " + it->second.holiday);
        std::vector<std::string> want;
        if (Weekday(christmas) == 0)
            want = {Text(christmas + 1) + " 聖誕節後第一個周日",
                    Text(christmas + 2) + " 聖誕節後第二個周日"};
        else if (Weekday(christmas) == 6)
            want = {Text(christmas) + " 聖誕節", Text(christmas + 2) + " 聖誕節後第一個周日"};
        else
            want = {Text(christmas) + " 聖誕節", Text(christmas + 1) + " 聖誕節後第一個周日"};
        EXPECT_EQ(listed, want) << year;
    }
}

TEST(HongKongHolidays, SundaysAreNotListedAndNoDayIsWorked) {
    for (const auto& [jdn, day] : DaysOf(ParseRegion(kHongKong))) {
        // Just Sundays are barred. Saturday holidays stay listed, as the Christmas check demands
        // for 25 December 2021.
        EXPECT_NE(Weekday(jdn), 0) << Text(jdn) << " " << day.holiday;
        EXPECT_EQ(day.kind, DayKind::Off) << Text(jdn);
    }
}

TEST(HongKongHolidays, TheDaysOf2024) {
    const hol::Schedule& schedule = hol::BuiltIn(hol::Region::HongKong);
    const auto chungYeung = schedule.Lookup(2024, 10, 11);
    ASSERT_TRUE(chungYeung);
    EXPECT_EQ(chungYeung->holiday, "重陽節");
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(LunarMonthDay(Jdn(2024, 10, 11)), (std::pair{9, 9}));
    const auto boxingDay = schedule.Lookup(2024, 12, 26);
    ASSERT_TRUE(boxingDay);
    EXPECT_EQ(boxingDay->holiday, "聖誕節後第一個周日");
    // 26 December 2024 is a Thursday, so this answer comes from the holiday entry and not from a
    // weekend.
    EXPECT_FALSE(schedule.IsWorkday(2024, 12, 26));
    EXPECT_EQ(hol::YearListText(schedule.Years()), "2020-2027");
}

TEST(MacauHolidays, FixedPublicHolidaysEveryYearWhateverTheWeekday) {
    const auto days = DaysOf(ParseRegion(kMacau));
    const FixedHoliday table[] = {
        {1, 1, "元旦"},
        {5, 1, "勞動節"},
        {10, 1, "中華人民共和國國慶日"},
        {10, 2, "中華人民共和國國慶日翌日"},
        {11, 2, "追思節"},
        {12, 8, "聖母無原罪瞻禮"},
        {12, 20, "澳門特別行政區成立紀念日"},
        {12, 24, "聖誕節前日"},
        {12, 25, "聖誕節"},
    };
    for (const FixedHoliday& holiday : table)
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            const Day* day = Find(days, year, holiday.month, holiday.day);
            ASSERT_NE(day, nullptr) << year << " " << holiday.name;
            const auto names = NamesOf(day->holiday);
            // The name must be one of the day's names in full, in any position. In 2020 the 16th
            // of the eighth lunar month is 2 October, so 中秋節翌日 shares that day with 中華人民共和國國慶日翌日.
            // A full match also keeps 聖誕節前日 from passing for 聖誕節.
            EXPECT_NE(std::find(names.begin(), names.end(), holiday.name), names.end())
                << year << ": " << day->holiday;
        }
}

TEST(MacauHolidays, EachCompensatoryDayFollowsItsWeekendHoliday) {
    const auto days = DaysOf(ParseRegion(kMacau));
    constexpr std::string_view suffix = "的補假";
    int count = 0;
    for (const auto& [jdn, day] : days) {
        const std::string_view name = day.holiday;
        if (!name.ends_with(suffix)) continue;
        ++count;
        EXPECT_FALSE(IsWeekend(jdn)) << Text(jdn) << " " << name;
        // The holiday it makes up for fell on a Saturday or Sunday in the week before it.
        const std::string_view holiday = name.substr(0, name.size() - suffix.size());
        bool matched = false;
        // Searches backwards from the day before, up to seven days, and stops at the first match.
        // Weekdays and unlisted days are skipped, so another compensatory day in between does not
        // count. For 元旦的補假 on Monday 3 January 2022 the name sought would be 元旦, met on Saturday
        // the 1st.
        for (std::int64_t before = jdn - 1; before >= jdn - 7 && !matched; --before) {
            const auto it = days.find(before);
            if (it == days.end() || !IsWeekend(before)) continue;
            const auto names = NamesOf(it->second.holiday);
            matched = std::find(names.begin(), names.end(), holiday) != names.end();
        }
        EXPECT_TRUE(matched) << Text(jdn) << " " << name;
    }
    // At least 16 over the eight years together, not two in each. Without this floor, a change in
    // the wording of the suffix would leave the loop with nothing to check and the test would
    // still pass.
    EXPECT_GE(count, 8 * 2);
}

}  // namespace
