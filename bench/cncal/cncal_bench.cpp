// Cost of the day facts behind cncal dump, one year of dates, of a year of month grids, and of
// the iCalendar file of a century for each --only set, which visits only the days that can
// carry one of its events.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "calendar/dayinfo/ChnScript.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/IcsDays.h"
#include "tools/cncal/Render.h"

namespace {

void BM_DumpYear(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    std::string out;
    for (auto _ : state) {
        cli::DayCalculator calculator;
        out.clear();
        for (cncal::CivilDate d{year, 1, 1}; d.year == year; d = cncal::NextDay(d))
            cli::AppendDumpRow(out, calculator.Compute(d));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 365);
}

BENCHMARK(BM_DumpYear)->Arg(1500)->Arg(2024)->Unit(benchmark::kMillisecond);

// The same in Taiwan's traditional characters: each text converted once and then looked up, so
// a long range costs about what it costs in simplified characters.
void BM_DumpYearTraditional(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    ChnScript::Converter script(ChnScript::Script::HantTw);
    std::string out;
    for (auto _ : state) {
        cli::DayCalculator calculator;
        out.clear();
        for (cncal::CivilDate d{year, 1, 1}; d.year == year; d = cncal::NextDay(d))
            cli::AppendDumpRow(out, calculator.Compute(d), &script);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 365);
}

BENCHMARK(BM_DumpYearTraditional)->Arg(1500)->Arg(2024)->Unit(benchmark::kMillisecond);

// The year view of cncal: twelve month grids of one year, each day laid out, its line picked
// and its official mark looked up.
void BM_RenderYearGrid(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    const cli::GridStyle style{};
    for (auto _ : state) {
        cli::DayCalculator calculator;
        std::string out = cli::RenderYear(year, calculator, style, std::nullopt, 3);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 365);
}

BENCHMARK(BM_RenderYearGrid)->Arg(1500)->Arg(2024)->Unit(benchmark::kMillisecond);

// The events of 2001..2100 as cncal ics writes them (without anniversaries), for one --only
// set: 0 all but the official days (the default), 1 lunar, 2 terms, 3 western, 4 holidays.
void BM_IcsCentury(benchmark::State& state) {
    static const cli::IcsSelection kSelections[] = {{true, true, true, false},
                                                    {true, false, false, false},
                                                    {false, true, false, false},
                                                    {false, false, true, false},
                                                    {false, false, false, true}};
    const cli::IcsSelection only = kSelections[state.range(0)];
    const ChnCalendarUse::holidays::Schedule& schedule = ChnCalendarUse::holidays::BuiltIn();
    const cli::IcsDays days(only, schedule, CnCalendar::Reckoning::Ephemeris, false);
    const cncal::CivilDate first{2001, 1, 1};
    const cncal::CivilDate last{2100, 12, 31};
    std::string out;
    std::int64_t visited = 0;
    for (auto _ : state) {
        cli::DayCalculator calculator(schedule);
        out.clear();
        for (std::optional<cncal::CivilDate> d = days.NextVisit(first, last); d;
             d = days.NextVisit(cncal::NextDay(*d), last)) {
            ++visited;
            if (!days.MayCarryEvents(*d)) continue;
            const cli::DayFacts facts = calculator.Compute(*d);
            cli::AppendIcsEvents(out, facts, only);
            if (only.officialDays) cli::AppendOfficialDayEvents(out, facts, *d == first, schedule);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["days_visited"] =
        static_cast<double>(visited) / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(out.size());
}

BENCHMARK(BM_IcsCentury)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
