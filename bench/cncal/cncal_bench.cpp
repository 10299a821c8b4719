// Cost of the day facts behind cncal dump: one year of dates with the per-year memos, and with
// every column asked of the engine per date.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/cncal/CivilDate.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/Render.h"

namespace {

void DumpYear(benchmark::State& state, bool direct) {
    const int year = static_cast<int>(state.range(0));
    std::string out;
    for (auto _ : state) {
        cncal::DayCalculator calculator(direct);
        out.clear();
        for (cncal::CivilDate d{year, 1, 1}; d.year == year; d = cncal::NextDay(d))
            cncal::AppendDumpRow(out, calculator.Compute(d));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 365);
}

void BM_DumpYearMemoised(benchmark::State& state) {
    DumpYear(state, false);
}
void BM_DumpYearDirect(benchmark::State& state) {
    DumpYear(state, true);
}

BENCHMARK(BM_DumpYearMemoised)->Arg(1500)->Arg(2024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DumpYearDirect)->Arg(1500)->Arg(2024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
