// Cost of the day facts behind cncal dump, one year of dates, and of a year of month grids.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "calendar/dayinfo/ChnScript.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/Render.h"

namespace {

void BM_DumpYear(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    std::string out;
    for (auto _ : state) {
        cncal::DayCalculator calculator;
        out.clear();
        for (cncal::CivilDate d{year, 1, 1}; d.year == year; d = cncal::NextDay(d))
            cncal::AppendDumpRow(out, calculator.Compute(d));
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
        cncal::DayCalculator calculator;
        out.clear();
        for (cncal::CivilDate d{year, 1, 1}; d.year == year; d = cncal::NextDay(d))
            cncal::AppendDumpRow(out, calculator.Compute(d), &script);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 365);
}

BENCHMARK(BM_DumpYearTraditional)->Arg(1500)->Arg(2024)->Unit(benchmark::kMillisecond);

// The year view of cncal: twelve month grids of one year, each day laid out, its line picked
// and its official mark looked up.
void BM_RenderYearGrid(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    const cncal::GridStyle style{};
    for (auto _ : state) {
        cncal::DayCalculator calculator;
        std::string out = cncal::RenderYear(year, calculator, style, std::nullopt, 3);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 365);
}

BENCHMARK(BM_RenderYearGrid)->Arg(1500)->Arg(2024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
