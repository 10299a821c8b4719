// Cost of the almanac pane's update when the standalone calendar's selected day changes: its
// texts, the judgements after the 协纪辨方书 with their reasons and the twelve hours, then the
// layout and one painting of the pane; a frame at 60 Hz is 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/AlmanacPane.h"
#include "app/CalendarSettings.h"
#include "app/CalendarWindow.h"
#include "app/StandaloneCalendar.h"
#include "calendar/dayinfo/DayJudgement.h"
#include "cncal/CivilDate.h"
#include "platform/DateTime.h"
#include "platform/qt/Fonts.h"

namespace {

// The standalone calendar's window with its pane, as the program builds it.
struct Window {
    QTemporaryDir settingsDir;
    TCalendarSettings settings{settingsDir.filePath("wannianli.conf")};
    TForm2 form;
    TAlmanacPane* pane = nullptr;
    Window() {
        form.Standalone = new TStandaloneCalendar(form, settings);
        pane = AttachAlmanacPane(form);
        form.show();
        QApplication::processEvents();
    }
};

// ShowDate alone: every text of the pane set for the next day of 2024.
void BM_PaneShowDate(benchmark::State& state) {
    Window w;
    const platform::TDateTime first = platform::EncodeDate(2024, 1, 1);
    int day = 0;
    for (auto _ : state) {
        w.pane->ShowDate(first + day);
        day = (day + 1) % 366;
    }
    state.SetLabel("one day's texts");
}
BENCHMARK(BM_PaneShowDate)->Unit(benchmark::kMillisecond);

// Its parts: the judgements' block and the hours' block, each given the next day of 2024.
void BM_JudgementBlockShow(benchmark::State& state) {
    Window w;
    int day = 0;
    for (auto _ : state) {
        const auto text =
            ChnCalendarUse::JudgementTextOf(cncal::AddDays(cncal::CivilDate{2024, 1, 1}, day));
        w.pane->Judgement()->Show(text);
        day = (day + 1) % 366;
    }
}
BENCHMARK(BM_JudgementBlockShow)->Unit(benchmark::kMillisecond);

void BM_JudgementTextOf(benchmark::State& state) {
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ChnCalendarUse::JudgementTextOf(cncal::AddDays(cncal::CivilDate{2024, 1, 1}, day)));
        day = (day + 1) % 366;
    }
}
BENCHMARK(BM_JudgementTextOf)->Unit(benchmark::kMillisecond);

void BM_HoursBlockShow(benchmark::State& state) {
    Window w;
    const platform::TDateTime now = platform::EncodeDate(2024, 1, 1) + 0.5;
    int day = 0;
    for (auto _ : state) {
        w.pane->Hours()->Show(cncal::AddDays(cncal::CivilDate{2024, 1, 1}, day),
                              CnCalendar::xieji::ZiHour::Early, now);
        day = (day + 1) % 366;
    }
}
BENCHMARK(BM_HoursBlockShow)->Unit(benchmark::kMillisecond);

// What a change of day costs the pane until it is on screen: ShowDate, the layout, and the
// pane and its labels painted into an image of its size.
void BM_PaneShowDateLayoutAndPaint(benchmark::State& state) {
    Window w;
    QImage image(w.pane->size(), QImage::Format_ARGB32_Premultiplied);
    const platform::TDateTime first = platform::EncodeDate(2024, 1, 1);
    int day = 0;
    for (auto _ : state) {
        w.pane->ShowDate(first + day);
        w.pane->layout()->activate();
        w.pane->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        day = (day + 1) % 366;
    }
    state.SetLabel("one day until painted");
}
BENCHMARK(BM_PaneShowDateLayoutAndPaint)->Unit(benchmark::kMillisecond);

// The same through the calendar: selecting the next day rebuilds the month when it changes and
// the pane follows.
void BM_SelectDayWithPane(benchmark::State& state) {
    Window w;
    const platform::TDateTime first = platform::EncodeDate(2024, 1, 1);
    int day = 0;
    for (auto _ : state) {
        w.form.ChnCalendar1->SetDateTime(first + day);
        w.pane->layout()->activate();
        QApplication::processEvents();
        day = (day + 1) % 366;
    }
    state.SetLabel("calendar and pane, events processed");
}
BENCHMARK(BM_SelectDayWithPane)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::InstallFontSubstitutions();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
