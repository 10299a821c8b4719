// Cost of the almanac's judgements after the 协纪辨方书: the 宜 and 忌 of every day of 1901-2100
// (what a walk over many days pays), one day's judgement with its reasons (what the pane and
// --date --why pay), and one day's hours.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "calendar/engine/XiejiDay.h"
#include "calendar/engine/XiejiHours.h"
#include "cncal/CivilDate.h"

namespace {

namespace xj = CnCalendar::xieji;

// The 宜 and 忌 lists (with the day's spirits, 值神 and verdict) of all 73049 days of 1901-2100,
// day by day, the solar terms' days kept between days as a long walk keeps them.
void BM_YiJiOf1901To2100(benchmark::State& state) {
    std::int64_t days = 0;
    for (auto _ : state) {
        xj::TermDays terms;
        days = 0;
        for (cncal::CivilDate d{1901, 1, 1}; d.year <= 2100; d = cncal::NextDay(d)) {
            const auto input =
                xj::DayInputOf(d.year, d.month, d.day, CnCalendar::Reckoning::Ephemeris, &terms);
            const xj::YiJi lists = xj::JudgeLists(*input);
            benchmark::DoNotOptimize(lists.ji);
            ++days;
        }
    }
    state.SetItemsProcessed(state.iterations() * days);
    state.SetLabel("items = days");
}
BENCHMARK(BM_YiJiOf1901To2100)->Unit(benchmark::kMillisecond);

// One day's whole judgement with the reason of every item, walking the days of 2024.
void BM_JudgementWithReasons(benchmark::State& state) {
    cncal::CivilDate d{2024, 1, 1};
    for (auto _ : state) {
        const auto j = xj::JudgementOf(d.year, d.month, d.day);
        int reasons = 0;
        for (const xj::ActSet* list : {&j->yi, &j->ji})
            list->ForEach([&](int act) {
                if (act >= xj::kShownActCount) return;
                const auto reason = xj::ReasonOf(*j, static_cast<xj::Act>(act));
                benchmark::DoNotOptimize(xj::ReasonText(*reason).data());
                ++reasons;
            });
        benchmark::DoNotOptimize(reasons);
        d = d.year == 2024 && !(d.month == 12 && d.day == 31) ? cncal::NextDay(d)
                                                              : cncal::CivilDate{2024, 1, 1};
    }
}
BENCHMARK(BM_JudgementWithReasons)->Unit(benchmark::kMicrosecond);

// One day's twelve hours with their 时神.
void BM_HoursOfDate(benchmark::State& state) {
    int day = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(xj::HoursOfDate(2024, 2, day, xj::ZiHour::Early));
        day = day % 28 + 1;
    }
}
BENCHMARK(BM_HoursOfDate)->Unit(benchmark::kMicrosecond);

}  // namespace
