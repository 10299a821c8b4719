// Reading anniversaries (parsing and dropping repeats, which once took quadratic time) and
// writing their iCalendar events, each against its size, so that the growth shows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/cncal/Anniversary.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/Ics.h"

namespace {

// `count` distinct lines, and every tenth one again at the end, as an events file.
std::string EventsFile(int count) {
    std::string text = "# family\n";
    for (int i = 0; i < count; ++i)
        text += "纪念日" + std::to_string(i) + "=" + (i % 10 == 0 ? "L" : "") +
                std::to_string(i % 12 + 1) + "-" + std::to_string(i * 7 % 30 + 1) + "\n";
    for (int i = 0; i < count; i += 10)
        text += "纪念日" + std::to_string(i) + "=L" + std::to_string(i % 12 + 1) + "-" +
                std::to_string(i * 7 % 30 + 1) + "\n";
    return text;
}

void BM_ReadAnniversaries(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = EventsFile(count);
    const cli::AnniversaryLimits limits{cli::kMaxAnniversaryLineBytes,
                                        static_cast<std::size_t>(count) * 2};
    for (auto _ : state) {
        cli::AnniversaryReader reader(limits);
        std::string error;
        if (!reader.AddFileText(text, "bench", error)) state.SkipWithError(error.c_str());
        const std::vector<cli::Anniversary> list = reader.Take();
        if (list.size() != static_cast<std::size_t>(count)) state.SkipWithError("repeats kept");
        benchmark::DoNotOptimize(list.data());
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_ReadAnniversaries)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The events of 1,000 anniversaries over a number of years, written as cncal ics writes them.
void BM_AnniversaryEvents(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    cli::AnniversaryReader reader;
    std::string error;
    reader.AddFileText(EventsFile(1000), "bench", error);
    const std::vector<cli::Anniversary> list = reader.Take();
    std::size_t events = 0;
    for (auto _ : state) {
        cli::AnniversarySchedule schedule(list, 2000, 2000 + years - 1);
        std::string out;
        events = 0;
        for (cncal::CivilDate d{2000, 1, 1}; d.year < 2000 + years; d = cncal::NextDay(d)) {
            schedule.EventsOn(d, [&](const cli::AnniversaryEvent& e) {
                cli::AppendIcsEvent(out, e.event);
                ++events;
                return true;
            });
            if (out.size() > (1 << 20)) out.clear();
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetComplexityN(years);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(events));
}

BENCHMARK(BM_AnniversaryEvents)
    ->RangeMultiplier(10)
    ->Range(1, 100)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
