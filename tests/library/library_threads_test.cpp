// Sixteen threads call the library at once, from the first call on (so that whatever is built
// on first use is built while they race), and each gets what one thread alone gets. Meant for
// the ThreadSanitizer build as well, which reports any race on the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cncal/cncal.h"

namespace {

using cncal::CivilDate;

constexpr int kThreads = 16;

// What one pass over some days gives, written out so that two passes compare as texts.
std::string Pass(int offset, const std::string& holidayFile, const cncal::HolidaySchedule& shared) {
    std::string out;
    const auto add = [&out](const std::optional<std::string>& text) {
        out += text.value_or("-");
        out += '|';
    };
    const std::int64_t first = cncal::JulianDayNumber({1, 1, 1});
    const std::int64_t last = cncal::JulianDayNumber({2100, 12, 31});
    // Every thread its own days, all of them crossing the same years and tables.
    for (std::int64_t jdn = first + offset * 37; jdn <= last; jdn += 997) {
        const CivilDate date = cncal::CivilFromJulianDay(jdn);
        out += cncal::FormatCivilDate(date) + ':';
        if (const auto lunar = cncal::SolarToLunar(date)) {
            add(cncal::FormatLunarDate(*lunar, cncal::LunarStyle::Chinese));
            const auto back = cncal::LunarToSolar(*lunar);
            add(back ? std::optional(cncal::FormatCivilDate(*back)) : std::nullopt);
        }
        if (const auto gz = cncal::SexagenaryOf(date)) add(gz->dayName + gz->yearName);
        if (const auto term = cncal::SolarTermOnDay(date)) add(term->name);
        add(cncal::GregorianFestival(date));
        add(cncal::LunarFestival(date));
        add(cncal::EraText(date.year));
        if (const auto almanac = cncal::AlmanacOf(date)) add(almanac->nayin + almanac->pengzu);
        if (jdn % 7 == 0) {
            if (const auto day = cncal::JudgementOf(date))
                add(day->zhishen + day->verdict.value_or(""));
            if (const auto hours = cncal::HoursOf(date)) add(hours->front().ganzhi);
        }
        // The built-in schedules, first asked for here, and one schedule shared by all.
        const cncal::HolidayRegion region = static_cast<cncal::HolidayRegion>(jdn % 4);
        if (const auto mark = cncal::HolidaySchedule::BuiltIn(region).Lookup(date))
            add(mark->description);
        out += shared.IsWorkday(date) ? 'w' : 'r';
        add(cncal::ParseLunarDate(cncal::FormatLunarDate(*cncal::SolarToLunar(date)).value_or(""))
                ? std::optional<std::string>("read")
                : std::nullopt);
        out += '\n';
    }
    for (int year = 1 + offset; year <= 2100; year += 211)
        for (const cncal::SolarTerm& term : cncal::SolarTermsOfYear(year))
            out += term.name + cncal::FormatCivilDate(term.date);
    // A user's file read by every thread at once.
    const cncal::HolidayLoadResult loaded = cncal::LoadHolidays(holidayFile);
    out += std::to_string(loaded.diagnostics.size());
    if (const auto mark = loaded.schedule.Lookup({2099, 10, 2})) out += mark->description;
    if (const auto count = cncal::WorkdaysBetween(shared, {2024, 1, 1}, {2024, 12, 31}))
        out += std::to_string(count->workdays);
    return out;
}

TEST(LibraryThreads, SixteenThreadsGetWhatOneGets) {
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / "library_threads_test_holidays.txt";
    {
        std::ofstream text(file);
        text << "year 2099 test notice\n2099-10-01..2099-10-03 off 国庆节\n2099-13-01 off x\n";
    }
    // The first calls of all are the threads'.
    std::vector<std::string> results(kThreads);
    {
        const cncal::HolidaySchedule shared = cncal::HolidaySchedule::BuiltIn();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&results, &file, &shared, t] {
                results[static_cast<std::size_t>(t)] = Pass(t % 4, file.string(), shared);
            });
        for (std::thread& thread : threads) thread.join();
    }
    const cncal::HolidaySchedule alone = cncal::HolidaySchedule::BuiltIn();
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        const std::string expected = Pass(t % 4, file.string(), alone);
        EXPECT_GT(expected.size(), 10000u);
        EXPECT_TRUE(results[static_cast<std::size_t>(t)] == expected);
    }
    std::filesystem::remove(file);
}

}  // namespace
