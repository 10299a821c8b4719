// Cost of TChnCal::Calculate as the calendar control uses it, and of its parts.
#include <benchmark/benchmark.h>

#include "calendar/dayinfo/ChnCalendarUse.h"

namespace {

using ChnCalendarUse::TChnCal;
using platform::EncodeDate;
using platform::TDateTime;

// One month rebuild: the control's own date, then every day of the month, on one object that
// lives across rebuilds (as the control's does). Months step through 2009..2010 so that the
// kept texts change as they do when a user pages through the calendar.
void BM_CalculateMonth(benchmark::State& state) {
    TChnCal cal;
    int month = 0;  // [0, 23]
    for (auto _ : state) {
        const int year = 2009 + month / 12;
        const int m = month % 12 + 1;
        cal.Calculate(EncodeDate(year, m, 15));
        const int days = platform::DaysInMonth(year, m);
        for (int day = 1; day <= days; ++day) {
            cal.Calculate(EncodeDate(year, m, day));
            benchmark::DoNotOptimize(cal.CnDay.data());
        }
        month = (month + 1) % 24;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = month rebuilds");
}
BENCHMARK(BM_CalculateMonth)->Unit(benchmark::kMicrosecond);

// Every day of one whole year in order.
void BM_CalculateYear(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    const TDateTime first = EncodeDate(year, 1, 1);
    const TDateTime last = EncodeDate(year, 12, 31);
    for (auto _ : state) {
        TChnCal cal;
        for (TDateTime value = first; value <= last; value += 1) {
            cal.Calculate(value);
            benchmark::DoNotOptimize(cal.CnDay.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(last - first + 1));
    state.SetLabel("items = days");
}
BENCHMARK(BM_CalculateYear)->Arg(1900)->Arg(2009)->Arg(2100)->Unit(benchmark::kMillisecond);

// One call on a fresh object, so every kept text is built, era search included.
void BM_CalculateFirstCall(benchmark::State& state) {
    const TDateTime value = EncodeDate(static_cast<int>(state.range(0)), 9, 4);
    for (auto _ : state) {
        TChnCal cal;
        cal.Calculate(value);
        benchmark::DoNotOptimize(cal.EraText.data());
    }
}
BENCHMARK(BM_CalculateFirstCall)->Arg(1500)->Arg(1900)->Arg(2009);

// What the almanac pane pays for each change of the selected day: one Calculate on a fresh
// object and the almanac on request, walking the days of 2024.
void BM_CalculateWithAlmanac(benchmark::State& state) {
    const TDateTime first = EncodeDate(2024, 1, 1);
    int day = 0;
    for (auto _ : state) {
        TChnCal cal;
        cal.Calculate(first + day);
        cal.CalculateAlmanac();
        benchmark::DoNotOptimize(cal.Mansion.data());
        day = (day + 1) % 366;
    }
}
BENCHMARK(BM_CalculateWithAlmanac);

// The linear era search at its longest (the last rows) and shortest.
void BM_EraTextOf(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ChnCalendarUse::EraTextOf(year));
}
BENCHMARK(BM_EraTextOf)->Arg(-2069)->Arg(1900)->Arg(1948);

}  // namespace

BENCHMARK_MAIN();
