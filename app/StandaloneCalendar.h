// What the standalone calendar program (wannianli) adds to the calendar window: the calendar
// fills the window and grows with it, the window's size is remembered, today stays marked,
// traditional festivals and solar terms read red, a "日期" menu, keys and the wheel move the
// date, and a "转到日期" dialog jumps to a typed Western or lunar date.
#pragma once

#include <QObject>
#include <QSize>
#include <functional>
#include <vector>

#include "platform/DateTime.h"
#include "platform/qt/Colors.h"

class QAction;
class QHBoxLayout;
class QMenu;
class QSettings;
class QWidget;
class TCalendarView;
class TForm2;
class TGoToDateDialog;

class TStandaloneCalendar : public QObject {
public:
    // Colours of the lunar line: traditional festivals and solar terms in red, Western
    // festivals in blue, so the two kinds read apart.
    static constexpr platform::TColor kTraditionalColor = platform::clRed;
    static constexpr platform::TColor kWesternColor = 0x00C06000;
    // Outline of today's cell.
    static constexpr platform::TColor kTodayColor = 0x000070F0;
    // The window's starting size when none is remembered: the calendar at this zoom.
    static constexpr double kStartZoom = 1.5;

    // Rebuilds `window` (the calendar window, not shown yet) as the program's main window;
    // `settings` keeps the window size between runs and must outlive this object. Becomes a
    // child of the window.
    TStandaloneCalendar(TForm2& window, QSettings& settings);

    TCalendarView* View() const { return FView; }
    // The row the calendar sits in; further panes go beside it.
    QHBoxLayout* Body() const { return FBody; }
    // Puts `pane` right of the calendar at the pane's own width, top-aligned; a window at its
    // starting size grows by that width (a remembered size already holds it). `scale`, if
    // given, is called now and whenever the window's size changes with the window's size
    // relative to its starting size (the smaller of the two axes' ratios, at least 1), so the
    // pane can grow together with the calendar.
    void AddPane(QWidget* pane, std::function<void(qreal)> scale = {});
    // The window's size relative to its starting size, as AddPane's `scale` receives it.
    qreal PaneScale() const;

    QMenu* DateMenu;
    QAction* GoToDateAction;       // Ctrl+G
    QAction* TodayAction;          // Home
    QAction* PreviousMonthAction;  // Page Up
    QAction* NextMonthAction;      // Page Down
    QAction* PreviousYearAction;   // Ctrl+Page Up
    QAction* NextYearAction;       // Ctrl+Page Down

    // Moves the calendar as the title's up-downs do: months or years forward (positive) or back.
    void StepMonths(int count);
    void StepYears(int count);
    // Moves the selected day by `days` (negative: back), into the neighbouring month if need be.
    void StepDays(int days);
    // The current date.
    void GoToday();
    // Opens the "转到日期" dialog without waiting for it (it deletes itself when closed) and
    // returns it.
    TGoToDateDialog* OpenGoToDate();

    // Settings key of the remembered window size.
    static const char* const kSizeKey;

protected:
    // Arrow keys on the calendar, the wheel over its title, size changes of the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SaveSize();

    TForm2& FWindow;
    QSettings& FSettings;
    TCalendarView* FView;
    // The view and its viewport as the filter tells them apart: the view goes before this
    // object when the window is destroyed, and the filter only compares addresses.
    const QObject* FViewObject;
    const QObject* FViewportObject;
    QHBoxLayout* FBody;
    int FWheelRest = 0;  // wheel movement short of one step
    bool FSizeRemembered = false;
    QSize FStartSize;  // of the window when no size is remembered, panes included
    std::vector<std::function<void(qreal)>> FPaneScales;
};
