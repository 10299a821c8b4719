// Cost of the calendar control's month rebuild: a date in another month, as the up-down
// buttons and the menus set it (day texts through the day information, records, background).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/dayinfo/ChnScript.h"
#include "platform/qt/Fonts.h"

namespace {

// One rebuild per iteration: the months step through 2009..2010, and the years 1..2100 in
// random-like strides for the second case.
void RunMonthRebuilds(benchmark::State& state, chncal::TChnCalendar& calendar,
                      const std::string& labelPrefix) {
    const bool spread = state.range(0) != 0;
    int month = 0;
    for (auto _ : state) {
        const int year = spread ? 1 + (month * 389) % 2100 : 2009 + month / 12 % 2;
        calendar.SetDateTime(platform::EncodeDate(year, month % 12 + 1, 15));
        ++month;
    }
    state.SetLabel(labelPrefix + (spread ? "years 1..2100 in strides" : "months of 2009..2010"));
}

void BM_MonthRebuild(benchmark::State& state) {
    chncal::TChnCalendar calendar;
    calendar.resize(400, 300);
    RunMonthRebuilds(state, calendar, "");
}
BENCHMARK(BM_MonthRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same rebuild with a filter into Taiwan's script installed, as the standalone calendar
// installs it: each text looked up once converted, the era texts converted on first sight.
void BM_MonthRebuildTraditional(benchmark::State& state) {
    chncal::TChnCalendar calendar;
    calendar.resize(400, 300);
    auto converter = std::make_shared<ChnScript::Converter>(ChnScript::Script::HantTw);
    auto kept = std::make_shared<QHash<QString, QString>>();
    calendar.SetShownTextFilter([converter, kept](const QString& text) {
        const auto found = kept->constFind(text);
        if (found != kept->constEnd()) return *found;
        const QString shown = QString::fromStdString(converter->Show(text.toStdString()));
        kept->insert(text, shown);
        return shown;
    });
    RunMonthRebuilds(state, calendar, "hant-tw, ");
}
BENCHMARK(BM_MonthRebuildTraditional)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One paint of the whole control, the months of 2024 in turn (each with days off and working
// days), without and with the official-day marks.
void BM_PaintMonth(benchmark::State& state) {
    chncal::TChnCalendar calendar;
    calendar.resize(400, 300);
    calendar.SetShowOfficialHolidays(state.range(0) != 0);
    QImage image(calendar.size(), QImage::Format_RGB32);
    int month = 0;
    for (auto _ : state) {
        state.PauseTiming();
        calendar.SetDateTime(platform::EncodeDate(2024, month % 12 + 1, 15));
        ++month;
        state.ResumeTiming();
        calendar.render(&image);
    }
    state.SetLabel(state.range(0) != 0 ? "with marks" : "without marks");
}
BENCHMARK(BM_PaintMonth)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::InstallFontSubstitutions();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
