// The official days off and make-up working days: the compiled-in data, users' files and the
// working-day counts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/OfficialHolidays.h"

namespace {

namespace hol = ChnCalendarUse::holidays;
using hol::DayKind;
using platform::DateParts;

constexpr int kFirstYear = 2001;
constexpr int kLastYear = 2027;

std::int64_t Jdn(const DateParts& date) {
    return cncal::JulianDayNumber({date.year, date.month, date.day});
}
DateParts FromJdn(std::int64_t jdn) {
    return cncal::CivilFromJulianDay(jdn);
}
std::string Text(const DateParts& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}
// 0 = Sunday ... 6 = Saturday.
int Weekday(std::int64_t jdn) {
    return platform::CivilDayOfWeek(
               static_cast<double>(jdn - cncal::JulianDayNumber({1899, 12, 30}))) -
           1;
}
bool IsWeekend(std::int64_t jdn) {
    return Weekday(jdn) == 0 || Weekday(jdn) == 6;
}

// Working days from..to counted one day at a time.
long long CountByDays(const hol::Schedule& schedule, const DateParts& from, const DateParts& to) {
    long long count = 0;
    for (std::int64_t day = Jdn(from); day <= Jdn(to); ++day) {
        const DateParts date = FromJdn(day);
        count += schedule.IsWorkday(date.year, date.month, date.day);
    }
    return count;
}

std::string Describe(const hol::Schedule& schedule, const DateParts& date) {
    const auto mark = schedule.Lookup(date);
    return mark ? hol::DescribeDay(*mark) : std::string();
}

// ---------------------------------------------------------------------------------------------
// The compiled-in data
// ---------------------------------------------------------------------------------------------

TEST(OfficialHolidaysData, ReadsWithoutAProblem) {
    const hol::ParsedFile& source = hol::BuiltInSource();
    for (const hol::Diagnostic& d : source.diagnostics) ADD_FAILURE() << hol::FormatDiagnostic(d);
    std::vector<hol::Diagnostic> merge;
    hol::Schedule::Build(std::span<const hol::ParsedFile>(&source, 1), &merge);
    for (const hol::Diagnostic& d : merge) ADD_FAILURE() << hol::FormatDiagnostic(d);
}

TEST(OfficialHolidaysData, EveryYearFrom2001To2027WithItsNoticeNumber) {
    const hol::Schedule& schedule = hol::BuiltIn();
    std::vector<int> expected;
    for (int year = kFirstYear; year <= kLastYear; ++year) expected.push_back(year);
    EXPECT_EQ(schedule.Years(), expected);

    // 国办发明电〔YYYY〕N号, issued in the year before (2001's on 2 January 2001). The number of
    // the 2002 notice could not be verified; its title stands in for it.
    const std::regex number(R"(^国办发明电〔(\d{4})〕\d+号$)");
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const std::string notice = schedule.NoticeOf(year);
        if (year == 2002) {
            EXPECT_EQ(notice, "国务院办公厅关于2002年部分节假日休息安排的通知");
            continue;
        }
        std::smatch match;
        ASSERT_TRUE(std::regex_match(notice, match, number)) << year << ": " << notice;
        const int issued = std::stoi(match[1]);
        EXPECT_TRUE(issued == year - 1 || (year == 2001 && issued == 2001))
            << year << ": " << notice;
    }
    EXPECT_FALSE(schedule.CoversYear(2000));
    EXPECT_FALSE(schedule.CoversYear(2028));
    EXPECT_EQ(schedule.NoticeOf(2028), "");
}

TEST(OfficialHolidaysData, LaterNoticesAreRecordedBesideTheirYears) {
    const hol::Schedule& schedule = hol::BuiltIn();
    const std::map<int, std::vector<std::string>> expected = {
        // Not a notice: the day the 2001 notice leaves out, from the rules themselves.
        {2001, {"全国年节及纪念日放假办法（国务院令第270号）"}},
        {2003, {"国务院办公厅关于2003年“五一”放假调休安排的通知（2003年4月21日）"}},
        {2015, {"国发明电〔2015〕1号"}},
        {2019, {"国办发明电〔2019〕3号"}},
        {2020, {"国办发明电〔2020〕1号"}},
    };
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const hol::YearInfo* info = schedule.Year(year);
        ASSERT_NE(info, nullptr) << year;
        const auto it = expected.find(year);
        EXPECT_EQ(info->amendments, it == expected.end() ? std::vector<std::string>{} : it->second)
            << year;
    }
}

TEST(OfficialHolidaysData, NoDayIsBothOffAndWorking) {
    // Across all the "year" blocks (the amendments change days on purpose).
    std::map<std::int64_t, DayKind> seen;
    for (const hol::NoticeBlock& block : hol::BuiltInSource().blocks) {
        if (block.amend) continue;
        for (const hol::DayEntry& entry : block.days)
            for (std::int64_t day = entry.firstDay; day <= entry.lastDay; ++day) {
                const auto [it, added] = seen.emplace(day, entry.kind);
                EXPECT_TRUE(added) << Text(FromJdn(day)) << " given twice";
            }
    }
    EXPECT_GT(seen.size(), 800u);
}

TEST(OfficialHolidaysData, EveryWorkingDayIsASaturdayOrSunday) {
    const hol::Schedule& schedule = hol::BuiltIn();
    int working = 0;
    for (int year = kFirstYear - 1; year <= kLastYear; ++year)
        for (std::int64_t day = Jdn({year, 1, 1}); day <= Jdn({year, 12, 31}); ++day) {
            const auto mark = schedule.Lookup(FromJdn(day));
            if (!mark || mark->kind != DayKind::Work) continue;
            ++working;
            EXPECT_TRUE(IsWeekend(day)) << Text(FromJdn(day)) << " " << mark->holiday;
        }
    EXPECT_GT(working, 130);
}

// Within each year's notice, each holiday's days off form one unbroken run, and its working
// days lie within two weeks of that run.
TEST(OfficialHolidaysData, EachHolidaysDaysAreOneRunWithItsWorkingDaysNearby) {
    const hol::Schedule& schedule = hol::BuiltIn();
    std::map<int, std::set<std::int64_t>> daysOfYear;  // every day a year's notices name
    for (const hol::NoticeBlock& block : hol::BuiltInSource().blocks)
        for (const hol::DayEntry& entry : block.days)
            for (std::int64_t day = entry.firstDay; day <= entry.lastDay; ++day)
                daysOfYear[block.year].insert(day);
    ASSERT_EQ(daysOfYear.size(), static_cast<std::size_t>(kLastYear - kFirstYear + 1));

    for (const auto& [year, days] : daysOfYear) {
        std::map<std::string, std::vector<std::int64_t>> off, work;
        for (const std::int64_t day : days) {
            const auto mark = schedule.Lookup(FromJdn(day));
            if (!mark) continue;  // a day an amendment made ordinary again
            (mark->kind == DayKind::Off ? off : work)[mark->holiday].push_back(day);
        }
        for (const auto& [holiday, list] : off) {
            EXPECT_EQ(list.back() - list.front() + 1, static_cast<std::int64_t>(list.size()))
                << year << " " << holiday << " is not one run";
            const auto mark = schedule.Lookup(FromJdn(list.front()));
            EXPECT_EQ(mark->runLength, static_cast<int>(list.size())) << year << " " << holiday;
        }
        for (const auto& [holiday, list] : work) {
            ASSERT_TRUE(off.count(holiday))
                << year << ": working days for " << holiday << " without days off";
            const auto& run = off.at(holiday);
            for (const std::int64_t day : list)
                EXPECT_TRUE(day >= run.front() - 14 && day <= run.back() + 14)
                    << Text(FromJdn(day)) << " is far from " << holiday;
        }
    }
}

struct DayCase {
    DateParts date;
    std::string_view text;  // DescribeDay of its mark; empty for an ordinary day
};

TEST(OfficialHolidaysData, DaysTheNoticesName) {
    const DayCase cases[] = {
        // 2024: 春节 10-17 February, Sundays 4 and 18 February worked; the eve (9 February)
        // was only encouraged as a day off, so it stays a working Friday.
        {{2024, 2, 3}, ""},
        {{2024, 2, 4}, "补班（春节调休）"},
        {{2024, 2, 9}, ""},
        {{2024, 2, 10}, "春节假期 第1天，共8天"},
        {{2024, 2, 12}, "春节假期 第3天，共8天"},
        {{2024, 2, 17}, "春节假期 第8天，共8天"},
        {{2024, 2, 18}, "补班（春节调休）"},
        {{2024, 2, 19}, ""},
        // "1月1日放假，与周末连休": the weekend before is part of the rest.
        {{2023, 12, 29}, ""},
        {{2023, 12, 30}, "元旦假期 第1天，共3天"},
        {{2024, 1, 1}, "元旦假期 第3天，共3天"},
        {{2024, 6, 8}, "端午节假期 第1天，共3天"},
        {{2024, 6, 10}, "端午节假期 第3天，共3天"},
        {{2024, 10, 7}, "国庆节假期 第7天，共7天"},
        {{2024, 10, 12}, "补班（国庆节调休）"},
        // 2025, the first year under the 2024 rules: from the eve (28 January) for 8 days.
        {{2025, 1, 26}, "补班（春节调休）"},
        {{2025, 1, 27}, ""},
        {{2025, 1, 28}, "春节假期 第1天，共8天"},
        {{2025, 2, 4}, "春节假期 第8天，共8天"},
        {{2025, 2, 8}, "补班（春节调休）"},
        {{2025, 10, 6}, "国庆节、中秋节假期 第6天，共8天"},
        // 2020: extended to 2 February; Saturday 1 February is no longer worked.
        {{2020, 1, 19}, "补班（春节调休）"},
        {{2020, 1, 24}, "春节假期 第1天，共10天"},
        {{2020, 2, 1}, "春节假期 第9天，共10天"},
        {{2020, 2, 2}, "春节假期 第10天，共10天"},
        {{2020, 2, 3}, ""},
        // 2019: Labour Day changed from one day to four.
        {{2019, 4, 28}, "补班（劳动节调休）"},
        {{2019, 5, 4}, "劳动节假期 第4天，共4天"},
        {{2019, 5, 5}, "补班（劳动节调休）"},
        // 2015: the one-off 3 September, and a Monday 补休 joined to its Saturday.
        {{2015, 9, 3}, "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日假期 第1天，共3天"},
        {{2015, 9, 6}, "补班（中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日调休）"},
        {{2015, 6, 21}, "端午节假期 第2天，共3天"},
        // 2003: the long Labour Day holiday withdrawn for SARS.
        {{2003, 4, 26}, ""},
        {{2003, 5, 5}, "劳动节假期 第5天，共5天"},
        {{2003, 5, 6}, ""},
        // Days a notice gave in the December before its year.
        {{2022, 12, 31}, "元旦假期 第1天，共3天"},
        {{2018, 12, 29}, "补班（元旦调休）"},
        {{2001, 12, 29}, "补班（元旦调休）"},
        {{2023, 9, 29}, "中秋节、国庆节假期 第1天，共8天"},
        {{2001, 1, 1}, "元旦假期 共1天"},
        // 2027: from the eve (5 February) for 9 days, two Sundays worked; 端午 and 中秋 on a
        // Wednesday, one day each.
        {{2027, 1, 1}, "元旦假期 第1天，共3天"},
        {{2027, 1, 31}, "补班（春节调休）"},
        {{2027, 2, 4}, ""},
        {{2027, 2, 5}, "春节假期 第1天，共9天"},
        {{2027, 2, 13}, "春节假期 第9天，共9天"},
        {{2027, 2, 14}, "补班（春节调休）"},
        {{2027, 6, 9}, "端午节假期 共1天"},
        {{2027, 9, 15}, "中秋节假期 共1天"},
        {{2027, 9, 26}, "补班（国庆节调休）"},
        {{2027, 10, 7}, "国庆节假期 第7天，共7天"},
        {{2027, 10, 9}, "补班（国庆节调休）"},
        // Outside the notices and the law's years: no marks at all.
        {{2000, 10, 1}, ""},
        {{2101, 1, 1}, ""},
        {{2101, 10, 1}, ""},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(Describe(hol::BuiltIn(), c.date), c.text) << Text(c.date);
}

// The days the rules themselves make holidays (全国年节及纪念日放假办法) are days off in every
// year's schedule: the 1999 rules (国务院令第270号) for 2001-2007; the 2007 revision for 2008-2013
// (除夕, 初一, 初二; 清明, 端午, 中秋 added; 劳动节 one day); the 2013 revision for 2014-2024 (初一
// to 初三); the 2024 revision (国务院令第795号) from 2025 (除夕 and 初一 to 初三; 劳动节 5-1 and
// 5-2).
TEST(OfficialHolidaysData, TheStatutoryDaysAreAllDaysOff) {
    const hol::Schedule& schedule = hol::BuiltIn();
    // The civil date of a lunar month and day of the lunar year that begins in `year`.
    const auto lunar = [](int year, int month, int day) {
        for (std::int64_t d = Jdn({year, 1, 1}); d <= Jdn({year + 1, 2, 28}); ++d) {
            const auto l = ChnCalendarUse::DateToCnDate(FromJdn(d));
            if (l && l->LunarYear == year && l->LunarMonth == month && l->LunarDay == day &&
                !l->IsLeap)
                return d;
        }
        ADD_FAILURE() << year << "-" << month << "-" << day;
        return std::int64_t{0};
    };
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        std::vector<std::pair<std::int64_t, std::string>> days;
        const std::int64_t newYear = lunar(year, 1, 1);
        const bool eve = (year >= 2008 && year <= 2013) || year >= 2025;
        const int firstDays = year >= 2008 && year <= 2013 ? 2 : 3;
        days.push_back({Jdn({year, 1, 1}), "元旦"});
        if (eve) days.push_back({newYear - 1, "春节 除夕"});
        for (int k = 0; k < firstDays; ++k) days.push_back({newYear + k, "春节"});
        const int mayDays = year <= 2007 ? 3 : year >= 2025 ? 2 : 1;
        for (int k = 1; k <= mayDays; ++k) days.push_back({Jdn({year, 5, k}), "劳动节"});
        for (int k = 1; k <= 3; ++k) days.push_back({Jdn({year, 10, k}), "国庆节"});
        if (year >= 2008) {
            for (std::int64_t d = Jdn({year, 4, 1}); d <= Jdn({year, 4, 7}); ++d)
                if (ChnCalendarUse::SolarTermOf(FromJdn(d)) == "清明")
                    days.push_back({d, "清明节"});
            days.push_back({lunar(year, 5, 5), "端午节"});
            days.push_back({lunar(year, 8, 15), "中秋节"});
        }
        for (const auto& [day, name] : days) {
            const auto mark = schedule.Lookup(FromJdn(day));
            EXPECT_TRUE(mark && mark->kind == DayKind::Off)
                << year << " " << name << " " << Text(FromJdn(day));
        }
    }
}

// Since the first year under the 2024 rules no more than six working days run together, and
// in 2027 six do once: the Sunday after 春节 (2月14日) and the week after it.
TEST(OfficialHolidaysData, TheLongestRunsOfWorkingDays) {
    const hol::Schedule& schedule = hol::BuiltIn();
    for (int year = 2025; year <= kLastYear; ++year) {
        int longest = 0, run = 0;
        std::int64_t end = 0;
        for (std::int64_t d = Jdn({year, 1, 1}); d <= Jdn({year, 12, 31}); ++d) {
            const DateParts date = FromJdn(d);
            run = schedule.IsWorkday(date.year, date.month, date.day) ? run + 1 : 0;
            if (run > longest) longest = run, end = d;
        }
        EXPECT_LE(longest, 6) << year << ", ending " << Text(FromJdn(end));
        if (year == 2027) {
            EXPECT_EQ(longest, 6);
            EXPECT_EQ(Text(FromJdn(end)), "2027-02-19");
        }
    }
}

TEST(OfficialHolidaysData, BadgesOfTheDays) {
    const hol::Schedule& schedule = hol::BuiltIn();
    EXPECT_EQ(hol::BadgeOf(schedule.Lookup(2024, 2, 12)->kind), "休");
    EXPECT_EQ(hol::BadgeOf(schedule.Lookup(2024, 2, 18)->kind), "班");
    EXPECT_EQ(hol::BadgeOf(DayKind::None), "");
    EXPECT_FALSE(schedule.Lookup(2024, 2, 30));  // no such date
    EXPECT_FALSE(schedule.Lookup(0, 1, 1));
    EXPECT_FALSE(schedule.IsWorkday(2024, 2, 30));
}

// ---------------------------------------------------------------------------------------------
// Working days
// ---------------------------------------------------------------------------------------------

// Working days of whole years, counted by hand from the notices: weekdays, less the weekdays
// off, plus the weekend days worked (2024: 262 - 19 + 8).
TEST(Workdays, WholeYears) {
    const struct {
        int year;
        long long workdays;
    } cases[] = {{2023, 249},
                 {2024, 251},
                 {2025, 248},
                 {2026, 248},
                 // 2027: 261 weekdays, 18 of them off, 5 weekend days worked.
                 {2027, 248}};
    for (const auto& c : cases) {
        const auto count = hol::WorkdaysBetween(hol::BuiltIn(), {c.year, 1, 1}, {c.year, 12, 31});
        ASSERT_TRUE(count) << c.year;
        EXPECT_EQ(count->workdays, c.workdays) << c.year;
        EXPECT_TRUE(count->plainYears.empty()) << c.year;
    }
}

TEST(Workdays, TheNthWorkingDay) {
    const struct {
        DateParts from;
        long long n;
        DateParts expected;
    } cases[] = {
        {{2024, 9, 30}, 1, {2024, 10, 8}},  // over the National Day week
        {{2024, 10, 8}, -1, {2024, 9, 30}},
        {{2024, 9, 28}, 1, {2024, 9, 29}},  // a Sunday worked
        {{2024, 2, 19}, -1, {2024, 2, 18}},
        {{2024, 2, 8}, 2, {2024, 2, 18}},       // the eve, then the Sunday after the holiday
        {{2024, 2, 10}, 0, {2024, 2, 10}},      // no step: the date itself
        {{2020, 1, 31}, 1, {2020, 2, 3}},       // the 2020 extension
        {{2024, 12, 31}, 248, {2025, 12, 31}},  // all of 2025
    };
    for (const auto& c : cases) {
        const auto result = hol::NthWorkday(hol::BuiltIn(), c.from, c.n);
        ASSERT_TRUE(result) << Text(c.from) << " " << c.n;
        EXPECT_EQ(result->date, c.expected) << Text(c.from) << " " << c.n;
        EXPECT_TRUE(result->plainYears.empty());
    }
}

// The week arithmetic against a count day by day, over ranges that start and end on every
// weekday, cross the data's edges and reach years outside it.
TEST(Workdays, AgreeWithCountingDayByDay) {
    const hol::Schedule& schedule = hol::BuiltIn();
    std::mt19937 random(20240210);
    const std::int64_t first = Jdn({1998, 1, 1}), last = Jdn({2029, 12, 31});
    std::uniform_int_distribution<std::int64_t> pick(first, last);
    std::uniform_int_distribution<std::int64_t> span(0, 800);
    for (int i = 0; i < 400; ++i) {
        const std::int64_t a = pick(random);
        const std::int64_t b = std::min(last, a + span(random));
        const DateParts from = FromJdn(a), to = FromJdn(b);
        const auto count = hol::WorkdaysBetween(schedule, from, to);
        ASSERT_TRUE(count);
        ASSERT_EQ(count->workdays, CountByDays(schedule, from, to))
            << Text(from) << ".." << Text(to);
        const auto reversed = hol::WorkdaysBetween(schedule, to, from);
        EXPECT_EQ(reversed->workdays, a == b ? count->workdays : -count->workdays);
    }
    const auto all = hol::WorkdaysBetween(schedule, {2000, 1, 1}, {2101, 12, 31});
    EXPECT_EQ(all->workdays, CountByDays(schedule, {2000, 1, 1}, {2101, 12, 31}));
    EXPECT_EQ(all->plainYears, (std::vector<int>{2000, 2101}));
    std::vector<int> statutory;
    for (int year = schedule.Years().back() + 1; year <= 2100; ++year) statutory.push_back(year);
    EXPECT_EQ(all->statutoryYears, statutory);
}

TEST(Workdays, NthAgreesWithTheCount) {
    const hol::Schedule& schedule = hol::BuiltIn();
    std::mt19937 random(20200202);
    std::uniform_int_distribution<std::int64_t> pick(Jdn({1999, 6, 1}), Jdn({2028, 6, 1}));
    std::uniform_int_distribution<long long> steps(-300, 300);
    for (int i = 0; i < 300; ++i) {
        const DateParts from = FromJdn(pick(random));
        const long long n = steps(random);
        const auto result = hol::NthWorkday(schedule, from, n);
        ASSERT_TRUE(result);
        if (n == 0) {
            EXPECT_EQ(result->date, from);
            continue;
        }
        const DateParts& to = result->date;
        EXPECT_TRUE(schedule.IsWorkday(to.year, to.month, to.day)) << Text(from) << " " << n;
        // Exactly |n| working days after `from`, up to and including the answer.
        const long long counted = n > 0 ? CountByDays(schedule, FromJdn(Jdn(from) + 1), to)
                                        : CountByDays(schedule, to, FromJdn(Jdn(from) - 1));
        EXPECT_EQ(counted, n > 0 ? n : -n) << Text(from) << " " << n << " -> " << Text(to);
    }
}

TEST(Workdays, YearsOutsideTheDataAreCountedByPlainWeekdaysAndNamed) {
    const hol::Schedule& schedule = hol::BuiltIn();
    // 2100-12-01..2101-01-31: December by the law's days (none in December), January 2101,
    // past the calendar's years, by plain weekdays.
    const auto count = hol::WorkdaysBetween(schedule, {2100, 12, 1}, {2101, 1, 31});
    ASSERT_TRUE(count);
    EXPECT_EQ(count->workdays, 23 + 21);
    EXPECT_EQ(count->plainYears, std::vector<int>{2101});
    EXPECT_EQ(count->statutoryYears, std::vector<int>{2100});

    const auto next = hol::NthWorkday(schedule, {2100, 12, 31}, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->date, (DateParts{2101, 1, 3}));  // an ordinary Monday after the weekend
    EXPECT_EQ(next->plainYears, std::vector<int>{2101});
    EXPECT_TRUE(next->statutoryYears.empty());
    const auto back = hol::NthWorkday(schedule, {2001, 1, 2}, -1);
    EXPECT_EQ(back->date, (DateParts{2000, 12, 29}));  // 2001-01-01 off, then a weekend
    EXPECT_EQ(back->plainYears, std::vector<int>{2000});

    EXPECT_EQ(hol::YearListText(std::vector<int>{2027, 2028, 2029, 2031}), "2027-2029, 2031");
    EXPECT_EQ(hol::YearListText(std::vector<int>{}), "");
}

TEST(Workdays, RefusesDatesThatDoNotExistOrAnswersOutsideTheYears) {
    const hol::Schedule& schedule = hol::BuiltIn();
    EXPECT_FALSE(hol::WorkdaysBetween(schedule, {2024, 2, 30}, {2024, 3, 1}));
    EXPECT_FALSE(hol::WorkdaysBetween(schedule, {2024, 1, 1}, {10000, 1, 1}));
    EXPECT_FALSE(hol::NthWorkday(schedule, {1582, 10, 10}, 1));  // removed by the reform
    EXPECT_FALSE(hol::NthWorkday(schedule, {9999, 12, 31}, 1));
    EXPECT_FALSE(hol::NthWorkday(schedule, {1, 1, 1}, -1));
    // Counts no years could hold, to the ends of the type (whose negation the walk needs).
    for (const long long n : {std::numeric_limits<long long>::min(),
                              std::numeric_limits<long long>::max(), -3652059LL, 3652059LL})
        EXPECT_FALSE(hol::NthWorkday(schedule, {5000, 6, 1}, n)) << n;
    const auto whole = hol::WorkdaysBetween(schedule, {1, 1, 1}, {9999, 12, 31});
    ASSERT_TRUE(whole);
    // Every year is of one kind: a notice's, the law's days only, or unknown.
    EXPECT_EQ(whole->plainYears.size() + whole->statutoryYears.size() + schedule.Years().size(),
              9999u);
    EXPECT_EQ(whole->statutoryYears.size(),
              static_cast<std::size_t>(2100 - schedule.Years().back()));
}

// ---------------------------------------------------------------------------------------------
// Users' files
// ---------------------------------------------------------------------------------------------

// The built-in data with one user text read over it.
hol::LoadResult WithUserText(std::string_view text, std::string_view name = "user.txt") {
    hol::LoadResult result;
    std::vector<hol::ParsedFile> files = {hol::BuiltInSource(), hol::Parse(text, name)};
    result.diagnostics = files.back().diagnostics;
    result.schedule = hol::Schedule::Build(files, &result.diagnostics);
    return result;
}

std::string Messages(const std::vector<hol::Diagnostic>& diagnostics) {
    std::string text;
    for (const auto& d : diagnostics) text += hol::FormatDiagnostic(d) + "\n";
    return text;
}

TEST(UserFile, AddsAYearAndOverridesADay) {
    const auto loaded = WithUserText(
        "# the 2027 notice as a user typed it in, over the built-in one\n"
        "year 2027 国办发明电〔2026〕10号\n"
        "2027-01-01 off 元旦\n"
        "2027-02-05..2027-02-13 off 春节\n"
        "2027-02-14 work 春节\n"
        "\n"
        "amend 2024 本单位安排\n"
        "2024-02-09 off 春节   # the eve, given by this employer\n");
    EXPECT_EQ(Messages(loaded.diagnostics), "");
    const hol::Schedule& schedule = loaded.schedule;

    EXPECT_TRUE(schedule.CoversYear(2027));
    EXPECT_EQ(schedule.NoticeOf(2027), "国办发明电〔2026〕10号");
    EXPECT_EQ(schedule.Year(2027)->source, "user.txt");
    EXPECT_EQ(Describe(schedule, {2027, 2, 7}), "春节假期 第3天，共9天");
    EXPECT_EQ(Describe(schedule, {2027, 2, 14}), "补班（春节调休）");

    // The overridden day joins the run of the built-in days next to it.
    EXPECT_EQ(Describe(schedule, {2024, 2, 9}), "春节假期 第1天，共9天");
    EXPECT_EQ(Describe(schedule, {2024, 2, 17}), "春节假期 第9天，共9天");
    EXPECT_EQ(schedule.NoticeOf(2024), "国办发明电〔2023〕7号");
    EXPECT_EQ(schedule.Year(2024)->amendments, std::vector<std::string>{"本单位安排"});
    EXPECT_EQ(hol::WorkdaysBetween(schedule, {2024, 1, 1}, {2024, 12, 31})->workdays, 250);
    // Nothing else of the built-in years is lost.
    for (int year = kFirstYear; year <= kLastYear; ++year) EXPECT_TRUE(schedule.CoversYear(year));
    EXPECT_EQ(Describe(schedule, {2025, 1, 28}), "春节假期 第1天，共8天");
}

TEST(UserFile, AYearReadAgainReplacesThatYearWholly) {
    const auto loaded = WithUserText(
        "year 2023 a local schedule\n"
        "2023-01-02 off 元旦\n");
    EXPECT_EQ(Messages(loaded.diagnostics), "");
    const hol::Schedule& schedule = loaded.schedule;
    EXPECT_EQ(schedule.NoticeOf(2023), "a local schedule");
    EXPECT_EQ(Describe(schedule, {2023, 1, 2}), "元旦假期 共1天");
    EXPECT_EQ(Describe(schedule, {2022, 12, 31}), "");  // given by the 2023 notice it replaces
    EXPECT_EQ(Describe(schedule, {2023, 1, 21}), "");
    EXPECT_EQ(Describe(schedule, {2023, 10, 7}), "");
    EXPECT_EQ(Describe(schedule, {2022, 10, 1}), "国庆节假期 第1天，共7天");  // 2022 untouched
}

// A run is the consecutive days off of one holiday: another holiday next to it, or a gap of a
// day, begins a new one.
TEST(UserFile, RunsAreConsecutiveDaysOffOfOneHoliday) {
    const auto loaded = WithUserText(
        "year 2027 runs\n"
        "2027-09-30 off 中秋节\n"
        "2027-10-01..2027-10-03 off 国庆节\n"
        "2027-10-05 off 国庆节\n"
        "2027-10-06 work 国庆节\n"
        "2027-10-07 off 国庆节\n");
    EXPECT_EQ(Messages(loaded.diagnostics), "");
    const DayCase cases[] = {
        {{2027, 9, 30}, "中秋节假期 共1天"},        {{2027, 10, 1}, "国庆节假期 第1天，共3天"},
        {{2027, 10, 3}, "国庆节假期 第3天，共3天"}, {{2027, 10, 4}, ""},
        {{2027, 10, 5}, "国庆节假期 共1天"},        {{2027, 10, 6}, "补班（国庆节调休）"},
        {{2027, 10, 7}, "国庆节假期 共1天"},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(Describe(loaded.schedule, c.date), c.text) << Text(c.date);
}

struct BadLineCase {
    std::string_view line;
    std::string_view message;  // a piece of the diagnostic
};

// Each bad line is reported with its line number; the lines around it still load.
TEST(UserFile, ABadLineIsReportedAndTheRestLoads) {
    const std::string longLine = "2027-03-01 off " + std::string(5000, 'x');
    const std::string longName = "2027-03-01 off " + std::string(300, 'x');
    const BadLineCase cases[] = {
        {"2027-02-30 off 春节", "not a date: '2027-02-30'"},
        {"2027-3-1 off 春节", "not a date"},
        {"2027-03-01..2027-03-x off 春节", "not a date: '2027-03-x'"},
        {"2027-03-05..2027-03-01 off 春节", "ends before it begins"},
        {"2027-03-01..2027-04-15 off 春节", "longer than 31 days"},
        {"2030-03-01 off 春节", "outside the schedule of 2027"},
        {"2027-03-01 holiday 春节", "unknown kind 'holiday'"},
        {"2027-03-01", "off, work or normal is missing"},
        {"2027-03-01 off", "the holiday's name is missing"},
        {"2027-03-01 work   # a comment only", "the holiday's name is missing"},
        {"2027-03-01 normal", "'normal' belongs under an 'amend' line"},
        {"2027-03-01 normal 春节", "'normal' takes no holiday name"},
        {"2027-01-01 off 元旦", "2027-01-01 is already given"},
        {longLine, "line longer than 4096 bytes"},
        {longName, "holiday name longer than 200 bytes"},
        {"2027-03-01 off \xE6\x98", "not UTF-8 text"},
        {"2027-03-01 off \x01", "not UTF-8 text"},
    };
    for (const BadLineCase& c : cases) {
        const std::string text = "year 2027 test\n2027-01-01 off 元旦\n" + std::string(c.line) +
                                 "\n2027-02-14 work 春节\n";
        const auto loaded = WithUserText(text);
        ASSERT_EQ(loaded.diagnostics.size(), 1u) << c.line << "\n" << Messages(loaded.diagnostics);
        const hol::Diagnostic& d = loaded.diagnostics.front();
        EXPECT_EQ(d.file, "user.txt");
        EXPECT_EQ(d.line, 3) << c.line;
        EXPECT_NE(d.message.find(c.message), std::string::npos) << c.line << " -> " << d.message;
        EXPECT_EQ(hol::FormatDiagnostic(d).rfind("user.txt:3: ", 0), 0u);
        EXPECT_EQ(Describe(loaded.schedule, {2027, 1, 1}), "元旦假期 共1天") << c.line;
        EXPECT_EQ(Describe(loaded.schedule, {2027, 2, 14}), "补班（春节调休）") << c.line;
        EXPECT_EQ(Describe(loaded.schedule, {2027, 3, 1}), "") << c.line;
    }
}

TEST(UserFile, BadHeadersAndBlocksAreReportedWithoutLosingEarlierYears) {
    const auto loaded = WithUserText(
        "2027-01-01 off 元旦\n"      // 1: before any header
        "year 20x7 notice\n"         // 2: not a year; its lines are skipped quietly
        "2027-01-01 off 元旦\n"      // 3
        "year 2027\n"                // 4: no notice
        "amend 2031 a change\n"      // 5: nothing to amend
        "2031-01-02 off 元旦\n"      // 6
        "year 2028 first\n"          // 7
        "2028-01-01 off 元旦\n"      // 8
        "year 2028 again\n"          // 9: twice in one file
        "2028-01-03 off 元旦\n"      // 10
        "year 2029 overlaps 2028\n"  // 11
        "2028-01-01 off 新年\n");    // 12: given by the 2028 schedule as well; wins
    std::vector<std::pair<int, std::string>> got;
    for (const auto& d : loaded.diagnostics) got.push_back({d.line, d.message});
    ASSERT_EQ(got.size(), 6u) << Messages(loaded.diagnostics);
    EXPECT_EQ(got[0].first, 1);
    EXPECT_NE(got[0].second.find("before any 'year' or 'amend' line"), std::string::npos);
    EXPECT_EQ(got[1].first, 2);
    EXPECT_NE(got[1].second.find("not a year"), std::string::npos);
    EXPECT_EQ(got[2].first, 4);
    EXPECT_NE(got[2].second.find("number or title is missing"), std::string::npos);
    // Then the merge: the amendment without a year, the year twice, the shared day.
    EXPECT_EQ(got[3].first, 5);
    EXPECT_NE(got[3].second.find("no schedule of 2031 to amend"), std::string::npos);
    EXPECT_EQ(got[4].first, 9);
    EXPECT_NE(got[4].second.find("given twice"), std::string::npos);
    EXPECT_EQ(got[5].first, 12);
    EXPECT_NE(got[5].second.find("also given by the schedule of 2028"), std::string::npos);

    const hol::Schedule& schedule = loaded.schedule;
    EXPECT_EQ(schedule.NoticeOf(2028), "first");
    EXPECT_EQ(Describe(schedule, {2028, 1, 1}), "新年假期 共1天");
    EXPECT_EQ(Describe(schedule, {2028, 1, 3}), "");
    EXPECT_FALSE(schedule.CoversYear(2031));
    for (int year = kFirstYear; year <= kLastYear; ++year) EXPECT_TRUE(schedule.CoversYear(year));
}

TEST(UserFile, HugeOrBinaryTextIsRefusedWhole) {
    const std::string huge(hol::kMaxFileBytes + 1, '#');
    std::string binary = "year 2027 x\n2027-01-01 off 元旦\n";
    binary += std::string(
        "\x7F"
        "ELF\0\x02\x01",
        7);
    for (const std::string* text : {&huge, static_cast<const std::string*>(&binary)}) {
        const hol::ParsedFile file = hol::Parse(*text, "bad.bin");
        EXPECT_TRUE(file.blocks.empty());
        ASSERT_EQ(file.diagnostics.size(), 1u);
        EXPECT_EQ(file.diagnostics[0].line, 0);
        EXPECT_NE(file.diagnostics[0].message.find("not read"), std::string::npos);
    }
    // Bytes that are no text but hold no NUL: each line reported, the list capped.
    std::mt19937 random(7);
    std::string noise;
    for (int i = 0; i < 200000; ++i) noise += static_cast<char>(random() % 255 + 1);
    const hol::ParsedFile file = hol::Parse(noise, "noise.bin");
    EXPECT_EQ(file.diagnostics.size(), static_cast<std::size_t>(hol::kMaxDiagnosticsPerFile + 1));
    EXPECT_NE(file.diagnostics.back().message.find("not listed"), std::string::npos);
}

TEST(UserFile, TooManyDaysStopTheFile) {
    std::string text;
    for (int year = 3000; year < 3100; ++year)
        for (int month = 1; month <= 8; ++month) {
            if (month == 1) text += "year " + std::to_string(year) + " x\n";
            text += std::to_string(year) + "-0" + std::to_string(month) + "-01.." +
                    std::to_string(year) + "-0" + std::to_string(month) + "-28 off x\n";
        }
    const hol::ParsedFile file = hol::Parse(text, "many.txt");
    ASSERT_FALSE(file.diagnostics.empty());
    EXPECT_NE(file.diagnostics.back().message.find("more than 20000 days"), std::string::npos);
    int days = 0;
    for (const auto& block : file.blocks)
        for (const auto& entry : block.days)
            days += static_cast<int>(entry.lastDay - entry.firstDay + 1);
    EXPECT_LE(days, hol::kMaxDaysPerFile);
    EXPECT_GT(days, hol::kMaxDaysPerFile - 28);
}

class UserFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("official_holidays_test_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path dir;
};

TEST_F(UserFileOnDisk, LoadsOverTheBuiltInData) {
    const std::string path = Write("holidays.txt",
                                   "year 2027 国办发明电〔2026〕10号\n"
                                   "2027-01-01 off 元旦\n"
                                   "2027-01-02 of 元旦\n");
    const std::vector<std::string> files = {path, (dir / "absent.txt").string()};
    const hol::LoadResult loaded = hol::LoadWithUserFiles(files);
    ASSERT_EQ(loaded.diagnostics.size(), 1u) << Messages(loaded.diagnostics);
    EXPECT_EQ(hol::FormatDiagnostic(loaded.diagnostics[0]),
              path + ":3: unknown kind 'of' (expected off, work or normal)");
    EXPECT_TRUE(loaded.schedule.CoversYear(2027));
    EXPECT_EQ(Describe(loaded.schedule, {2027, 1, 1}), "元旦假期 共1天");
    EXPECT_EQ(Describe(loaded.schedule, {2024, 2, 12}), "春节假期 第3天，共8天");
}

// A FIFO where the user's file should be (no program writing to it) is refused at once with
// one line, and the built-in schedule is used; so are a device and a socket. Reading the FIFO
// would wait for a writer forever: the test lets a stuck read go after a few seconds.
TEST_F(UserFileOnDisk, AFifoOrADeviceIsRefusedWithoutWaiting) {
    const std::string fifo = (dir / "holidays.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> files = {fifo, "/dev/zero"};
    auto loading = std::async(std::launch::async, [&] { return hol::LoadWithUserFiles(files); });
    if (loading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading the FIFO waits for a writer";
        // A writer of nothing lets the read end; then /dev/zero would fill a buffer.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    const hol::LoadResult loaded = loading.get();
    ASSERT_EQ(loaded.diagnostics.size(), 2u) << Messages(loaded.diagnostics);
    EXPECT_EQ(hol::FormatDiagnostic(loaded.diagnostics[0]),
              fifo + ": is a FIFO (named pipe), not a regular file; not read");
    EXPECT_EQ(hol::FormatDiagnostic(loaded.diagnostics[1]),
              "/dev/zero: is a character device, not a regular file; not read");
    EXPECT_EQ(loaded.schedule.Years(), hol::BuiltIn().Years());
}

// The file's name in a message is escaped and cut like every quoted text, however long the
// path (a path of 131 KB was seen) and whatever bytes it holds.
TEST(HolidayDiagnostics, AFilesNameIsEscapedAndCut) {
    const std::string longPath = "/" + std::string(131000, 'd') + "/holidays.txt";
    const std::string line = hol::FormatDiagnostic({longPath, 3, "unknown kind 'of'"});
    EXPECT_LT(line.size(), 200u) << line.substr(0, 300);
    EXPECT_EQ(line.rfind("/ddd", 0), 0u);
    EXPECT_NE(line.find("...:3: unknown kind 'of'"), std::string::npos) << line;
    EXPECT_EQ(hol::FormatDiagnostic({"/tmp/\x1b]0;x\x07/holidays.txt", 0, "is a directory"}),
              "/tmp/\\x1b]0;x\\x07/holidays.txt: is a directory");
    EXPECT_EQ(hol::FormatDiagnostic({"/home/用户/holidays.txt", 2, "m"}),
              "/home/用户/holidays.txt:2: m");
}

TEST_F(UserFileOnDisk, AbsentHugeAndUnreadableFiles) {
    const hol::ParsedFile absent = hol::ReadFile((dir / "absent.txt").string());
    EXPECT_FALSE(absent.found);
    EXPECT_TRUE(absent.diagnostics.empty());

    const std::string huge = Write("huge.txt", std::string(3 * hol::kMaxFileBytes, 'a'));
    const hol::ParsedFile refused = hol::ReadFile(huge);
    EXPECT_TRUE(refused.found);
    EXPECT_TRUE(refused.blocks.empty());
    ASSERT_EQ(refused.diagnostics.size(), 1u);
    EXPECT_EQ(hol::FormatDiagnostic(refused.diagnostics[0]),
              huge + ": larger than 1024 KiB; not read");

    const hol::ParsedFile folder = hol::ReadFile(dir.string());
    ASSERT_EQ(folder.diagnostics.size(), 1u);
    EXPECT_NE(folder.diagnostics[0].message.find("directory"), std::string::npos);

    // Everything refused: the built-in schedule is all there.
    const std::vector<std::string> files = {huge, dir.string()};
    const hol::LoadResult loaded = hol::LoadWithUserFiles(files);
    EXPECT_EQ(loaded.diagnostics.size(), 2u);
    EXPECT_EQ(loaded.schedule.Years(), hol::BuiltIn().Years());
    EXPECT_EQ(hol::WorkdaysBetween(loaded.schedule, {2024, 1, 1}, {2024, 12, 31})->workdays, 251);
}

TEST(UserFile, DefaultPathFollowsTheXdgDataDirectory) {
    const struct {
        const char* xdgDataHome;
        const char* home;
        std::string_view expected;
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/cncal/holidays.txt"},
        {"/data/me/", "/home/me", "/data/me/cncal/holidays.txt"},
        {"relative/dir", "/home/me", "/home/me/.local/share/cncal/holidays.txt"},  // not valid
        {"", "/home/me", "/home/me/.local/share/cncal/holidays.txt"},
        {nullptr, "/home/me/", "/home/me/.local/share/cncal/holidays.txt"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hol::DefaultUserFilePath(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

// ---------------------------------------------------------------------------------------------
// Years whose arrangement is not published: the law's statutory days
// ---------------------------------------------------------------------------------------------

namespace statutory {

// A schedule whose notices end with 2025 (and whose 2029 notice begins in December 2028), so
// that the law's days are tested on years no built-in notice will ever cover.
hol::Schedule NoticesTo2025() {
    static const hol::ParsedFile file = hol::Parse(
        "year 2025 test\n"
        "2025-01-01 off 元旦\n"
        "year 2029 test\n"
        "2028-12-30..2029-01-01 off 元旦\n",
        "test.txt");
    return hol::Schedule::Build(std::span<const hol::ParsedFile>(&file, 1));
}

std::vector<std::string> DayTexts(const std::vector<hol::StatutoryDay>& days) {
    std::vector<std::string> out;
    for (const hol::StatutoryDay& day : days) out.push_back(Text(day.date) + " " + day.holiday);
    return out;
}

// The law's days, with the lunar holidays by the lunar calendar and 清明 by its term.
TEST(StatutoryDays, TheLawsDaysOfAYear) {
    EXPECT_EQ(DayTexts(hol::StatutoryDaysOf(2028)),
              (std::vector<std::string>{
                  "2028-01-01 元旦", "2028-01-25 春节", "2028-01-26 春节", "2028-01-27 春节",
                  "2028-01-28 春节", "2028-04-04 清明节", "2028-05-01 劳动节", "2028-05-02 劳动节",
                  "2028-05-28 端午节",
                  // 中秋 on 10-03, 国庆's third day: one holiday, twelve days in the year.
                  "2028-10-01 中秋节、国庆节", "2028-10-02 中秋节、国庆节",
                  "2028-10-03 中秋节、国庆节"}));
    struct Case {
        int year;
        std::size_t days;
        std::vector<std::string> autumn;  // the days of 中秋 and 国庆
    };
    const Case cases[] = {
        {2030,
         13,
         {"2030-09-12 中秋节", "2030-10-01 国庆节", "2030-10-02 国庆节", "2030-10-03 国庆节"}},
        {2050,
         13,
         {"2050-09-30 中秋节、国庆节", "2050-10-01 中秋节、国庆节", "2050-10-02 中秋节、国庆节",
          "2050-10-03 中秋节、国庆节"}},
        {2036,
         13,
         {"2036-10-01 中秋节、国庆节", "2036-10-02 中秋节、国庆节", "2036-10-03 中秋节、国庆节",
          "2036-10-04 中秋节、国庆节"}},
        {2044,
         13,
         {"2044-10-01 国庆节", "2044-10-02 国庆节", "2044-10-03 国庆节", "2044-10-05 中秋节"}},
        {2031,
         12,
         {"2031-10-01 中秋节、国庆节", "2031-10-02 中秋节、国庆节", "2031-10-03 中秋节、国庆节"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const std::vector<std::string> days = DayTexts(hol::StatutoryDaysOf(c.year));
        EXPECT_EQ(days.size(), c.days);
        std::vector<std::string> autumn;
        for (const std::string& day : days)
            if (day.find("中秋") != std::string::npos || day.find("国庆") != std::string::npos)
                autumn.push_back(day);
        EXPECT_EQ(autumn, c.autumn);
    }
    // 除夕 is the day before 正月初一 whatever the last month's length: 2030's 春节 is 02-03.
    EXPECT_EQ(DayTexts(hol::StatutoryDaysOf(2030))[1], "2030-02-02 春节");
    // Before the law in force and past the calendar's years the law gives nothing here.
    EXPECT_TRUE(hol::StatutoryDaysOf(2024).empty());
    EXPECT_TRUE(hol::StatutoryDaysOf(2101).empty());
}

TEST(StatutoryDays, FillTheMainlandYearsNoNoticeCovers) {
    const hol::Schedule schedule = NoticesTo2025();
    struct Case {
        DateParts date;
        DayKind kind;
        std::string_view text;
    };
    const Case cases[] = {
        {{2028, 1, 25}, DayKind::Statutory, "法定假日（2028年放假安排尚未发布）"},
        {{2028, 1, 1}, DayKind::Statutory, "法定假日（2028年放假安排尚未发布）"},
        // The 2029 notice's 元旦 run, begun in December 2028, keeps the notice's mark; its
        // year has no statutory days, and 2029's other days are what its notice says.
        {{2028, 12, 30}, DayKind::Off, "元旦假期 第1天，共3天"},
        {{2029, 2, 13}, DayKind::None, ""},
        // A year a notice covers keeps the notice's days and no others.
        {{2025, 5, 1}, DayKind::None, ""},
        {{2024, 10, 1}, DayKind::None, ""},
        {{2100, 10, 3}, DayKind::Statutory, "法定假日（2100年放假安排尚未发布）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.date));
        const auto mark = schedule.Lookup(c.date);
        EXPECT_EQ(mark ? mark->kind : DayKind::None, c.kind);
        EXPECT_EQ(mark ? hol::DescribeDay(*mark) : "", c.text);
    }
    const auto eve = schedule.Lookup({2028, 1, 26});
    ASSERT_TRUE(eve);
    EXPECT_EQ(eve->holiday, "春节");
    EXPECT_EQ(eve->indexInRun, 2);
    EXPECT_EQ(eve->runLength, 4);
    EXPECT_EQ(eve->year, 2028);
    EXPECT_EQ(hol::BadgeOf(eve->kind), "法");
    EXPECT_FALSE(schedule.IsWorkday(2028, 1, 26));
    EXPECT_FALSE(schedule.CoversYear(2028)) << "no notice pretends to cover it";

    EXPECT_EQ(schedule.StatusOf(2024), hol::YearStatus::Unknown);
    EXPECT_EQ(schedule.StatusOf(2025), hol::YearStatus::Notice);
    EXPECT_EQ(schedule.StatusOf(2026), hol::YearStatus::Statutory);
    EXPECT_EQ(schedule.StatusOf(2029), hol::YearStatus::Notice);
    EXPECT_EQ(schedule.StatusOf(2100), hol::YearStatus::Statutory);
    EXPECT_EQ(schedule.StatusOf(2101), hol::YearStatus::Unknown);
}

// Monday to Friday less the law's days on weekdays, and no make-up working day: 2028 has 260
// weekdays, of which 01-25..28, 04-04, 05-01, 05-02, 10-02 and 10-03 are the law's.
TEST(StatutoryDays, WorkingDaysLeaveOutTheLawsDaysAndNameTheYears) {
    const hol::Schedule schedule = NoticesTo2025();
    const auto year = hol::WorkdaysBetween(schedule, {2028, 1, 1}, {2028, 12, 31});
    ASSERT_TRUE(year);
    EXPECT_EQ(year->workdays, 260 - 9);
    EXPECT_EQ(year->statutoryYears, std::vector<int>{2028});
    EXPECT_TRUE(year->plainYears.empty());
    EXPECT_EQ(year->workdays, CountByDays(schedule, {2028, 1, 1}, {2028, 12, 31}));

    const auto after = hol::NthWorkday(schedule, {2028, 1, 24}, 1);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->date, (DateParts{2028, 1, 31}));  // 25..28 the law's, then a weekend
    EXPECT_EQ(after->statutoryYears, std::vector<int>{2028});
    const auto before = hol::NthWorkday(schedule, {2028, 1, 31}, -1);
    EXPECT_EQ(before->date, (DateParts{2028, 1, 24}));
}

}  // namespace statutory

// ---------------------------------------------------------------------------------------------
// Regions
// ---------------------------------------------------------------------------------------------

// One file with a block for each region: each region's schedule takes its own blocks only,
// and a region line that cannot be read skips the blocks under it, up to the next good one.
TEST(Regions, AFileGivesEachRegionItsOwnBlocks) {
    const hol::ParsedFile file = hol::Parse(
        "year 2024 内地\n"  // 1: the mainland before any region line
        "2024-10-01 off 国庆节\n"
        "region tw   # 台灣\n"  // 3
        "year 2024 113年政府行政機關辦公日曆表\n"
        "2024-10-10 off 國慶日\n"
        "region hk\n"  // 6
        "year 2024 公眾假期\n"
        "2024-10-11 off 重陽節\n"
        "region xx\n"  // 9: not a region
        "year 2024 壞\n"
        "2024-10-12 off 壞\n"
        "region cn\n"  // 12: back to the mainland
        "amend 2024 内地补充\n"
        "2024-10-08 off 国庆节\n",
        "regions.txt");
    EXPECT_EQ(Messages(file.diagnostics),
              "regions.txt:9: region: expected cn, tw, hk or mo, not 'xx'; the lines under it "
              "are skipped\n");
    struct Case {
        hol::Region region;
        std::vector<std::string> marked;  // the marked days of October 2024
        std::string notice;
    };
    const Case cases[] = {
        {hol::Region::Mainland, {"2024-10-01", "2024-10-08"}, "内地"},
        {hol::Region::Taiwan, {"2024-10-10"}, "113年政府行政機關辦公日曆表"},
        {hol::Region::HongKong, {"2024-10-11"}, "公眾假期"},
        {hol::Region::Macau, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(hol::RegionCode(c.region)));
        std::vector<hol::Diagnostic> merge;
        const hol::Schedule schedule =
            hol::Schedule::Build(std::span<const hol::ParsedFile>(&file, 1), c.region, &merge);
        EXPECT_EQ(Messages(merge), "");
        EXPECT_EQ(schedule.region(), c.region);
        std::vector<std::string> marked;
        for (int day = 1; day <= 31; ++day)
            if (const auto mark = schedule.Lookup(2024, 10, day)) {
                marked.push_back(Text({2024, 10, day}));
                EXPECT_EQ(mark->region, c.region);
            }
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(schedule.NoticeOf(2024), c.notice);
        // The law's days are the mainland's: no other region gets a year it has no list for.
        EXPECT_EQ(schedule.StatusOf(2030), c.region == hol::Region::Mainland
                                               ? hol::YearStatus::Statutory
                                               : hol::YearStatus::Unknown);
    }
}

TEST(Regions, MarksInEachRegionsOwnWords) {
    struct Case {
        hol::DayMark mark;
        std::string_view badge;
        std::string_view text;
    };
    const Case cases[] = {
        {{DayKind::Off, "春节", 3, 8, hol::Region::Mainland, 2024}, "休", "春节假期 第3天，共8天"},
        {{DayKind::Work, "春节", 0, 0, hol::Region::Mainland, 2024}, "班", "补班（春节调休）"},
        {{DayKind::Statutory, "端午节", 1, 1, hol::Region::Mainland, 2030},
         "法",
         "法定假日（2030年放假安排尚未发布）"},
        {{DayKind::Off, "春節", 3, 9, hol::Region::Taiwan, 2024}, "休", "春節 放假 第3天，共9天"},
        {{DayKind::Off, "國慶日", 1, 1, hol::Region::Taiwan, 2024}, "休", "國慶日 放假"},
        {{DayKind::Work, "春節", 0, 0, hol::Region::Taiwan, 2024}, "班", "補行上班（春節）"},
        {{DayKind::Off, "重陽節", 1, 1, hol::Region::HongKong, 2024}, "假", "公眾假期：重陽節"},
        {{DayKind::Off, "澳門特別行政區成立紀念日", 1, 1, hol::Region::Macau, 2024},
         "假",
         "公眾假期：澳門特別行政區成立紀念日"},
        {{DayKind::None, "", 0, 0, hol::Region::Taiwan, 2024}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark.holiday);
        EXPECT_EQ(hol::BadgeOf(c.mark.kind, c.mark.region), c.badge);
        EXPECT_EQ(hol::DescribeDay(c.mark), c.text);
    }
}

// The line a calendar shows: the mark's, the region named when asked, and a missing list said.
TEST(Regions, TheDaysLineNamesTheRegionAndAMissingList) {
    struct Case {
        hol::Region region;
        DateParts date;
        bool nameRegion;
        std::string_view text;
        bool listMissing;
    };
    const Case cases[] = {
        {hol::Region::Mainland, {2024, 2, 12}, false, "春节假期 第3天，共8天", false},
        {hol::Region::Mainland, {2024, 2, 12}, true, "中国大陆：春节假期 第3天，共8天", false},
        {hol::Region::Mainland, {2030, 10, 1}, false, "法定假日（2030年放假安排尚未发布）", false},
        {hol::Region::Mainland, {2024, 3, 1}, true, "", false},    // an ordinary day
        {hol::Region::Mainland, {1999, 10, 1}, false, "", false},  // before the notices
        {hol::Region::Taiwan, {2024, 10, 10}, true, "台灣：國慶日 放假", false},
        {hol::Region::Taiwan, {2028, 10, 10}, false, "台灣2028年的放假安排尚未收录", true},
        {hol::Region::Taiwan, {2028, 10, 10}, true, "台灣2028年的放假安排尚未收录", true},
        {hol::Region::Taiwan, {2019, 10, 10}, false, "", false},   // before its lists
        {hol::Region::HongKong, {2101, 1, 1}, false, "", false},   // past the calendar
        {hol::Region::HongKong, {2028, 2, 30}, false, "", false},  // no such day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(hol::RegionCode(c.region)) + " " + Text(c.date));
        const hol::DayLine line = hol::LineOfDay(hol::BuiltIn(c.region), c.date, c.nameRegion);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.listMissing, c.listMissing);
    }
}

TEST(Regions, NamesCodesAndTheLocalesDefault) {
    for (const hol::Region region : hol::kRegions)
        EXPECT_EQ(hol::RegionOfCode(hol::RegionCode(region)), region);
    EXPECT_EQ(hol::RegionOfCode("CN"), std::nullopt);
    EXPECT_EQ(hol::RegionOfCode("none"), std::nullopt);
    EXPECT_EQ(hol::RegionName(hol::Region::Taiwan), "台灣");
    struct Case {
        std::string_view locale;
        hol::Region region;
    };
    const Case cases[] = {
        {"zh_TW.UTF-8", hol::Region::Taiwan},   {"zh_TW", hol::Region::Taiwan},
        {"zh_HK.UTF-8", hol::Region::HongKong}, {"zh_MO.UTF-8", hol::Region::Macau},
        {"zh_MO@euro", hol::Region::Macau},     {"zh_CN.UTF-8", hol::Region::Mainland},
        {"zh_SG.UTF-8", hol::Region::Mainland}, {"en_US.UTF-8", hol::Region::Mainland},
        {"C", hol::Region::Mainland},           {"", hol::Region::Mainland},
        {"zh_TWN", hol::Region::Mainland},      {"en_TW.UTF-8", hol::Region::Mainland},
    };
    for (const Case& c : cases) EXPECT_EQ(hol::RegionOfLocale(c.locale), c.region) << c.locale;
}

}  // namespace
