// Cost of `cncal almanac` over 1901-2100: every row of the almanac with its 值神, 吉神, 凶神, 宜
// and 忌 columns, into a buffer handed on at each MiB as the command writes it out (here dropped).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "calendar/engine/XiejiDay.h"
#include "tools/cncal/AlmanacTable.h"
#include "tools/cncal/CivilDate.h"

namespace {

void BM_AlmanacTable1901To2100(benchmark::State& state) {
    std::string out;
    std::int64_t days = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        CnCalendar::xieji::TermDays terms;
        out = cli::AlmanacHeader();
        days = 0;
        bytes = 0;
        for (cncal::CivilDate d{1901, 1, 1}; d.year <= 2100; d = cncal::NextDay(d)) {
            cli::AppendAlmanacRow(out, d, CnCalendar::Reckoning::Ephemeris, nullptr, &terms);
            ++days;
            if (out.size() >= (1 << 20)) {
                benchmark::DoNotOptimize(out.data());
                bytes += static_cast<std::int64_t>(out.size());
                out.clear();
            }
        }
        bytes += static_cast<std::int64_t>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * days);
    state.SetLabel("items = rows; " + std::to_string(bytes >> 20) + " MiB");
}
BENCHMARK(BM_AlmanacTable1901To2100)->Unit(benchmark::kMillisecond);

}  // namespace
