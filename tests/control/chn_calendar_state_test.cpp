// The calendar control's structure, properties, date state and grid events, driven through the
// real widget (headless) with synthesized mouse and key events and an injected clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/qt/DesktopLook.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Label.h"
#include "tests/control/ChnCalendarTestAccess.h"
#include "tests/control/RefreshCounts.h"

namespace chncal {
namespace {

using platform::EncodeDate;
using platform::TDateTime;
using A = TChnCalendarTestAccess;

// Builds the day's value at midnight, so a test adds a time of day as a fraction: Date(2009, 9, 4)
// + 0.5 is noon. Tests that reach back before the calendar reform use platform::EncodeCivilDate
// instead.
TDateTime Date(int y, int m, int d) {
    return EncodeDate(y, m, d);
}

// Grid cell of day record `index` (1..42).
QPoint CellOf(int index) {
    // Seven records fill a row, and the + 1 on each axis steps over the week-number column and the
    // weekday header. Index 6 gives (6, 1), index 8 wraps to (1, 2), and index 37 gives (2, 6).
    return QPoint((index - 1) % 7 + 1, (index - 1) / 7 + 1);
}

// Each test gets a fresh control that has not been shown, so it starts undated. Showing it runs
// the creation hook, which sets DateTime from the clock. Tests that need both a window and a fixed
// date therefore call Show() first and SetDateTime after it.
class ControlStateTest : public ::testing::Test {
protected:
    // The control is built here rather than in the constructor, and the counter is attached last.
    // Refreshes caused by construction or by setting the font are therefore not counted.
    void SetUp() override {
        cal = std::make_unique<TChnCalendar>();
        // The calendar window's font, for which the layout's pixel sizes were designed.
        cal->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 11));
        // The lambda reads `now` at the moment the control asks, not when it is installed. A test
        // can move the clock later simply by assigning to `now`.
        cal->SetClock([this] { return now; });
        counts.Attach(*cal);
    }

    // Records the three notifications in the order they arrive.
    void RecordEvents() {
        // Installing these handlers replaces any earlier ones. Tests usually call this after their
        // first SetDateTime, or clear the log, because that call raises a "change" of its own.
        cal->OnChange = [this](TChnCalendar* sender) {
            EXPECT_EQ(sender, cal.get());
            log.push_back("change");
        };
        cal->OnDateClick = [this](TChnCalendar*) { log.push_back("click"); };
        cal->OnDateSelect = [this](TChnCalendar*) { log.push_back("select"); };
    }

    // Shows the control, which runs its window-creation hook with the injected clock.
    void Show() {
        // The creation hook must have finished before a test sends mouse events, hence the wait
        // for exposure. The hook overwrites DateTime with `now`, so a date set before this call is
        // lost.
        cal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
    }

    platform::TDrawGrid& Grid() { return children::Grid(*cal); }
    // The point is in the grid's own coordinates and is worked out from the current layout on each
    // call. It stays right after the title, the week column or the size has changed.
    QPoint CellCenter(int col, int row) { return Grid().CellRect(col, row).center(); }
    void Press(int col, int row) {
        // A press alone already picks the day and can raise "change" and "click". "select" waits
        // for the release, which is why tests can look at the log between the two halves.
        QTest::mousePress(&Grid(), Qt::LeftButton, {}, CellCenter(col, row));
    }
    void Release(int col, int row) {
        QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, CellCenter(col, row));
    }
    void ClickCell(int col, int row) {
        // Both halves go to the same cell, which is the condition for "select". Tests that need a
        // press and a release on different cells call Press and Release themselves.
        Press(col, row);
        Release(col, row);
    }
    // The record index of day `day` of the shown month.
    int IndexOfDay(int day) {
        // The search stops at 37, the furthest a day can reach: a 31-day month starting on a
        // Saturday runs from index 7 to 7 + 30 = 37. Records 40 to 42 can be valid too, but they
        // hold title texts rather than days.
        for (int i = 1; i <= 37; ++i) {
            const TcnDateInf& r = cal->DayRecord(i);
            if (r.Valid && r.DayOfMonth == day) return i;
        }
        // The failure is recorded without stopping the test, and index 1 is returned so that
        // callers still get a usable cell. Later failures in the same test may just follow from
        // this one.
        ADD_FAILURE() << "day " << day << " not in the grid";
        return 1;
    }
    // The grid cell that shows day `day` of the shown month.
    QPoint CellOfDay(int day) { return CellOf(IndexOfDay(day)); }
    static void SendLeave(QWidget* widget) {
        // The leave event is sent straight to the widget, so the outcome does not depend on where
        // the real pointer is. sendEvent delivers before it returns, and the caller can check the
        // effect on its next line.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }

    // Declared before the control, so it is still alive while the control, whose clock reads it,
    // is being destroyed. The quarter-day fraction lets a test tell "set from the clock" from
    // "picked in the grid", since a pick gives midnight.
    TDateTime now = EncodeDate(2009, 9, 4) + 0.25;  // 06:00
    std::unique_ptr<TChnCalendar> cal;
    TRefreshCounts counts;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

TEST_F(ControlStateTest, ControlMadeInCodeStartsUndatedWithoutTitleOrMenus) {
    // The control was never shown, so the creation hook has not run. The title is therefore off,
    // both menus exist but are empty, and DateTime is still zero.
    EXPECT_TRUE(cal->Center());
    EXPECT_FALSE(cal->Stretch());
    EXPECT_FALSE(cal->Transparent());
    EXPECT_FALSE(cal->ShowTitle());
    EXPECT_EQ(cal->DateTime(), 0.0);
    EXPECT_EQ(children::MonthMenu(*cal).Count(), 0);
    EXPECT_EQ(children::YearMenu(*cal).Count(), 0);
    EXPECT_TRUE(children::YearLabel(*cal).Text().isEmpty());
    EXPECT_TRUE(children::MonthLabel(*cal).Text().isEmpty());
    EXPECT_TRUE(children::StatusLabel(*cal).Text().isEmpty());
    // All 42 records are checked, including the three title records at 40 to 42, which become
    // valid once a date is set.
    for (int i = 1; i <= 42; ++i) EXPECT_FALSE(cal->DayRecord(i).Valid) << i;
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(cal->WeekNumText(k).isEmpty()) << k;
    EXPECT_FALSE(A::GridMouseDown(*cal));
    EXPECT_FALSE(A::SelectingCell(*cal));
    EXPECT_EQ(cal->size(), QSize(313, 253));
    // Nothing has asked for a month yet. If construction began to rebuild, this count would show
    // it only for work done after the counter was attached.
    EXPECT_EQ(counts.rebuilds, 0);
}

// These are the values of a control to which nothing has been assigned. The colours are compared
// as plain numbers, so changing a default in the control or in its light colour set has to be
// matched here.
TEST_F(ControlStateTest, PropertyDefaults) {
    EXPECT_FALSE(cal->ShowWeekNum());
    EXPECT_TRUE(cal->ShowFrame());
    EXPECT_TRUE(cal->ShowBackYearMonth());
    EXPECT_TRUE(cal->ShowWeekNumLine());
    EXPECT_FALSE(cal->HideSelection());
    EXPECT_EQ(cal->ColorTitleWeekLine(), 12961221);
    EXPECT_EQ(cal->ColorTitleWeekEnd(), 255);
    EXPECT_EQ(cal->ColorTitleWeek(), 5197647);
    EXPECT_EQ(cal->ColorCnDate(), 32768);
    EXPECT_EQ(cal->ColorDate(), 5197647);
    EXPECT_EQ(cal->ColorHoliday(), 33023);
    EXPECT_EQ(cal->ColorLunarHolDay(), 16733011);
    EXPECT_EQ(cal->ColorCnHolDay(), 33023);
    EXPECT_EQ(cal->ColorSelectedStart(), 5484032);
    EXPECT_EQ(cal->ColorSelectedEnd(), 6673664);
    EXPECT_EQ(cal->ColorSelectedFrame(), 4625152);
    EXPECT_EQ(cal->ColorWeekNum(), 8421504);
    EXPECT_EQ(cal->ColorShowFrame(), 8421504);
    EXPECT_EQ(cal->ColorGround(), 0xFFFFFF);
    EXPECT_EQ(cal->ColorBackYear(), 14543103);
    EXPECT_EQ(cal->ColorBackMonth(), 15461355);
    EXPECT_EQ(cal->ColorTitleToday(), 16711680);
    EXPECT_EQ(cal->ColorTitleMonth(), 12615808);
    EXPECT_EQ(cal->ColorTitleYear(), 16711680);
    EXPECT_EQ(cal->ColorTitleSelected(), 8421504);
    EXPECT_EQ(cal->ColorTitleConstellation(), 0);
    EXPECT_EQ(cal->ColorTitleAnimalsYear(), 0);
    EXPECT_TRUE(cal->CnDate().isEmpty());
    EXPECT_TRUE(cal->CnMonth().isEmpty());
    EXPECT_TRUE(cal->CnDay().isEmpty());
    EXPECT_TRUE(cal->BackGround().isNull());
    EXPECT_EQ(cal->AlphaBlend(), 50);

    // The accessor returns the control's own font object by reference. Changing an attribute
    // through it affects the control directly, as the FontDateAttribute setter row shows.
    const TDayFont& date = cal->FontDate();
    EXPECT_EQ(date.Name(), QStringLiteral("黑体"));
    EXPECT_EQ(date.Size(), 9);
    EXPECT_TRUE(date.Bold());
    EXPECT_FALSE(date.Italic() || date.Underline() || date.StrikeOut());
    EXPECT_EQ(date.Charset(), 1);
    EXPECT_EQ(date.Color(), -16777208);
    const TDayFont& lunar = cal->FontCnDate();
    EXPECT_EQ(lunar.Name(), QStringLiteral("宋体"));
    EXPECT_EQ(lunar.Size(), 9);
    EXPECT_FALSE(lunar.Bold() || lunar.Italic() || lunar.Underline() || lunar.StrikeOut());
    EXPECT_EQ(lunar.Charset(), 134);
    EXPECT_EQ(lunar.Color(), 15658734);
}

// The whole design layout is held in one table, so moving a child means changing one row. The
// positions belong to the 313 by 253 starting size and to the font chosen in SetUp.
TEST_F(ControlStateTest, ChildControlsSitWhereDesignedWithTheirTextsFontsAndCursors) {
    struct LabelRow {
        platform::TLabel* label;
        QPoint at;
        const char* text;
        const char* face;
        int pixels;
        bool bold, underline;
        platform::TColor color;
        bool hand;
        platform::TPopupMenu* menu;
    };
    // The menus are looked up through the month and year labels, then compared with the menus of
    // the unit labels and the grid. This proves that each pair shares one menu object rather than
    // holding two alike.
    platform::TPopupMenu* month = &children::MonthMenu(*cal);
    platform::TPopupMenu* year = &children::YearMenu(*cal);
    const LabelRow rows[] = {
        {&children::TodayLabel(*cal),
         {272, 18},
         "今天",
         "宋体",
         12,
         false,
         true,
         16711680,
         true,
         nullptr},
        {&children::MonthLabel(*cal), {34, 3}, "", "Arial", 32, true, false, 12615808, true, month},
        {&children::MonthUnitLabel(*cal), {45, 20}, "月", "宋体", 12, false, false, 0, true, month},
        {&children::YearLabel(*cal),
         {120, 0},
         "",
         "Arial Black",
         29,
         false,
         false,
         16711680,
         true,
         year},
        {&children::YearUnitLabel(*cal), {205, 18}, "年", "宋体", 12, false, false, 0, true, year},
        {&children::StatusLabel(*cal),
         {10, 236},
         "",
         "宋体",
         12,
         false,
         false,
         8421504,
         false,
         nullptr},
    };
    for (const LabelRow& row : rows) {
        // Adds the label's object name to any failure below, because the same checks run for every
        // row of the table.
        SCOPED_TRACE(row.label->objectName().toStdString());
        EXPECT_EQ(row.label->parentWidget(), cal.get());
        EXPECT_EQ(row.label->pos(), row.at);
        EXPECT_EQ(row.label->Text(), QString::fromUtf8(row.text));
        EXPECT_EQ(row.label->Font().family(), QString::fromUtf8(row.face));
        EXPECT_EQ(row.label->Font().pixelSize(), row.pixels);
        EXPECT_EQ(row.label->Font().bold(), row.bold);
        EXPECT_EQ(row.label->Font().underline(), row.underline);
        EXPECT_EQ(row.label->FontColor(), row.color);
        EXPECT_TRUE(row.label->Transparent());
        EXPECT_TRUE(row.label->AutoSize());
        EXPECT_EQ(row.label->cursor().shape(), row.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        EXPECT_EQ(row.label->PopupMenu(), row.menu);
        // The month label is right-justified, unlike the other five. Together with AutoSize this
        // makes it grow to the left, which the right-edge test below relies on.
        EXPECT_EQ(row.label->Alignment(), row.label == &children::MonthLabel(*cal)
                                              ? platform::TAlignment::RightJustify
                                              : platform::TAlignment::LeftJustify);
    }

    platform::TDrawGrid& grid = Grid();
    EXPECT_EQ(grid.geometry(), QRect(8, 40, 298, 186));
    EXPECT_EQ(grid.ColCount(), 9);
    EXPECT_EQ(grid.RowCount(), 7);
    // With the title hidden the grid carries the year menu. Once the title is shown the grid has
    // no menu, as the window creation test checks.
    EXPECT_EQ(grid.PopupMenu(), year);  // the title starts off
    EXPECT_EQ(children::MonthUpDown(*cal).pos(), QPoint(60, 10));
    // The range reaches one step past the real months at both ends: 0 lies before January and 13
    // after December. The year range matches the years 1 to 2100 that SetDateTime accepts.
    EXPECT_EQ(children::MonthUpDown(*cal).Min(), 0);
    EXPECT_EQ(children::MonthUpDown(*cal).Max(), 13);
    EXPECT_EQ(children::YearUpDown(*cal).pos(), QPoint(220, 10));
    EXPECT_EQ(children::YearUpDown(*cal).Min(), 1);
    EXPECT_EQ(children::YearUpDown(*cal).Max(), 2100);
}

// Going from "9" to "12" adds a digit, so the label gets wider. Its right edge must stay put
// beside the unit label, which means the left edge has to move.
TEST_F(ControlStateTest, MonthLabelKeepsItsRightEdgeWhenTheMonthChanges) {
    cal->SetDateTime(Date(2009, 9, 4));
    const int right = children::MonthLabel(*cal).geometry().right();
    cal->SetDateTime(Date(2009, 12, 4));
    EXPECT_EQ(children::MonthLabel(*cal).Text(), QStringLiteral("12"));
    EXPECT_EQ(children::MonthLabel(*cal).geometry().right(), right);
}

// ---------------------------------------------------------------------------------------------
// Setters and their refresh levels
// ---------------------------------------------------------------------------------------------

struct SetterRow {
    // Becomes part of the generated test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    std::function<void(TChnCalendar&)> set;
    // Reads the value back through the getter, so a setter that refreshes without storing is
    // caught as well.
    std::function<bool(const TChnCalendar&)> stored;
    // The three numbers are the total refreshes caused by the whole `set` step. A row that calls
    // two setters expects the sum of both.
    int rebuilds;
    int renders;
    int gridRefreshes;
};

// Adds only the parameter to the fixture, so every setter row runs against its own fresh control
// and no row can affect another.
class ControlSetterTest : public ControlStateTest,
                          public ::testing::WithParamInterface<SetterRow> {};

// A date is set first so that there is a month to rebuild. The counters are then read as a
// baseline, and only the differences after the setter are compared.
TEST_P(ControlSetterTest, StoresAndRefreshesAtItsLevel) {
    const SetterRow& row = GetParam();
    cal->SetDateTime(Date(2009, 9, 4));
    int changes = 0;
    // Installed after the first SetDateTime, so the change raised by that call is not counted.
    cal->OnChange = [&changes](TChnCalendar*) { ++changes; };
    const int rebuilds = counts.rebuilds;
    const int renders = counts.renders;
    const int refreshes = counts.gridRefreshes;

    row.set(*cal);

    EXPECT_TRUE(row.stored(*cal));
    EXPECT_EQ(counts.rebuilds - rebuilds, row.rebuilds);
    // Rebuilds and OnChange calls must match one for one. A setter that merely renders or
    // refreshes the grid must not tell the host that the date changed.
    EXPECT_EQ(changes, row.rebuilds);
    EXPECT_EQ(counts.renders - renders, row.renders);
    EXPECT_EQ(counts.gridRefreshes - refreshes, row.gridRefreshes);
}

// Name, size, slant and colour all differ from the defaults of both day fonts, so a setter that
// stored nothing would be caught by the comparison.
TDayFont BigItalic() {
    TDayFont font;
    font.SetName(QStringLiteral("Arial"));
    font.SetSize(14);
    font.SetItalic(true);
    font.SetColor(0x123456);
    return font;
}

// Rebuild rows render once and refresh the grid once as their last steps.
const SetterRow kSetterRows[] = {
    {"ShowWeekNum", [](TChnCalendar& c) { c.SetShowWeekNum(true); },
     [](const TChnCalendar& c) { return c.ShowWeekNum(); }, 0, 0, 1},
    {"ShowWeekNumUnchanged", [](TChnCalendar& c) { c.SetShowWeekNum(false); },
     [](const TChnCalendar& c) { return !c.ShowWeekNum(); }, 0, 0, 0},
    {"ShowFrame", [](TChnCalendar& c) { c.SetShowFrame(false); },
     [](const TChnCalendar& c) { return !c.ShowFrame(); }, 0, 1, 0},
    {"ShowBackYearMonth", [](TChnCalendar& c) { c.SetShowBackYearMonth(false); },
     [](const TChnCalendar& c) { return !c.ShowBackYearMonth(); }, 0, 1, 0},
    {"ShowWeekNumLine", [](TChnCalendar& c) { c.SetShowWeekNumLine(false); },
     [](const TChnCalendar& c) { return !c.ShowWeekNumLine(); }, 0, 0, 1},
    {"HideSelection", [](TChnCalendar& c) { c.SetHideSelection(true); },
     [](const TChnCalendar& c) { return c.HideSelection(); }, 0, 0, 0},
    {"FontDate", [](TChnCalendar& c) { c.SetFontDate(BigItalic()); },
     [](const TChnCalendar& c) {
         // Four attributes are compared to show that the font was taken over as a whole. The
         // single grid refresh expected for this row also means that copying several attributes
         // must not refresh once for each.
         return c.FontDate().Name() == "Arial" && c.FontDate().Size() == 14 &&
                c.FontDate().Italic() && c.FontDate().Color() == 0x123456;
     },
     0, 0, 1},
    {"FontCnDate", [](TChnCalendar& c) { c.SetFontCnDate(BigItalic()); },
     [](const TChnCalendar& c) { return c.FontCnDate().Name() == "Arial"; }, 0, 0, 1},
    {"FontDateAttribute", [](TChnCalendar& c) { c.FontDate().SetUnderline(true); },
     [](const TChnCalendar& c) { return c.FontDate().Underline(); }, 0, 0, 1},
    {"FontCnDateAttribute", [](TChnCalendar& c) { c.FontCnDate().SetSize(12); },
     [](const TChnCalendar& c) { return c.FontCnDate().Size() == 12; }, 0, 0, 1},
    {"ColorTitleWeekLine", [](TChnCalendar& c) { c.SetColorTitleWeekLine(1); },
     [](const TChnCalendar& c) { return c.ColorTitleWeekLine() == 1; }, 0, 0, 1},
    {"ColorTitleWeekEnd", [](TChnCalendar& c) { c.SetColorTitleWeekEnd(2); },
     [](const TChnCalendar& c) { return c.ColorTitleWeekEnd() == 2; }, 0, 0, 1},
    {"ColorTitleWeek", [](TChnCalendar& c) { c.SetColorTitleWeek(3); },
     [](const TChnCalendar& c) { return c.ColorTitleWeek() == 3; }, 0, 0, 1},
    {"ColorCnDate", [](TChnCalendar& c) { c.SetColorCnDate(4); },
     [](const TChnCalendar& c) { return c.ColorCnDate() == 4; }, 1, 1, 1},
    {"ColorDate", [](TChnCalendar& c) { c.SetColorDate(5); },
     [](const TChnCalendar& c) { return c.ColorDate() == 5; }, 1, 1, 1},
    {"ColorHoliday", [](TChnCalendar& c) { c.SetColorHoliday(6); },
     [](const TChnCalendar& c) { return c.ColorHoliday() == 6; }, 1, 1, 1},
    {"ColorLunarHolDay", [](TChnCalendar& c) { c.SetColorLunarHolDay(7); },
     [](const TChnCalendar& c) { return c.ColorLunarHolDay() == 7; }, 1, 1, 1},
    {"ColorCnHolDay", [](TChnCalendar& c) { c.SetColorCnHolDay(8); },
     [](const TChnCalendar& c) { return c.ColorCnHolDay() == 8; }, 1, 1, 1},
    {"ColorDateWeekEnd", [](TChnCalendar& c) { c.SetColorDateWeekEnd(23); },
     [](const TChnCalendar& c) { return c.ColorDateWeekEnd() == 23; }, 1, 1, 1},
    {"ColorCnMonthStart", [](TChnCalendar& c) { c.SetColorCnMonthStart(24); },
     [](const TChnCalendar& c) { return c.ColorCnMonthStart() == 24; }, 1, 1, 1},
    {"ColorCnDateInDesignMode",
     [](TChnCalendar& c) {
         // Design mode has to be switched on before the first colour. Outside it each of these
         // seven setters would cost a rebuild, a render and a grid refresh, while here all the
         // totals are zero.
         c.SetDesigning(true);
         c.SetColorCnDate(4);
         c.SetColorDate(5);
         c.SetColorHoliday(6);
         c.SetColorLunarHolDay(7);
         c.SetColorCnHolDay(8);
         c.SetColorDateWeekEnd(23);
         c.SetColorCnMonthStart(24);
     },
     [](const TChnCalendar& c) {
         return c.ColorCnDate() == 4 && c.ColorDate() == 5 && c.ColorHoliday() == 6 &&
                c.ColorLunarHolDay() == 7 && c.ColorCnHolDay() == 8 && c.ColorDateWeekEnd() == 23 &&
                c.ColorCnMonthStart() == 24;
     },
     0, 0, 0},
    {"ColorSelectedStart", [](TChnCalendar& c) { c.SetColorSelectedStart(9); },
     [](const TChnCalendar& c) { return c.ColorSelectedStart() == 9; }, 0, 0, 1},
    {"ColorSelectedEnd", [](TChnCalendar& c) { c.SetColorSelectedEnd(10); },
     [](const TChnCalendar& c) { return c.ColorSelectedEnd() == 10; }, 0, 0, 1},
    {"ColorSelectedFrame", [](TChnCalendar& c) { c.SetColorSelectedFrame(11); },
     [](const TChnCalendar& c) { return c.ColorSelectedFrame() == 11; }, 0, 0, 1},
    {"ColorWeekNumHidden", [](TChnCalendar& c) { c.SetColorWeekNum(12); },
     [](const TChnCalendar& c) { return c.ColorWeekNum() == 12; }, 0, 0, 0},
    {"ColorWeekNumShown",
     [](TChnCalendar& c) {
         c.SetShowWeekNum(true);  // one refresh of its own
         // With the week column showing, its colour costs a grid refresh, which makes the total
         // two. The row above sets the same colour with the column hidden and expects none.
         c.SetColorWeekNum(12);
     },
     [](const TChnCalendar& c) { return c.ColorWeekNum() == 12; }, 0, 0, 2},
    {"ColorShowFrame", [](TChnCalendar& c) { c.SetColorShowFrame(13); },
     [](const TChnCalendar& c) { return c.ColorShowFrame() == 13; }, 0, 1, 0},
    {"ColorShowFrameWithoutFrame",
     [](TChnCalendar& c) {
         c.SetShowFrame(false);  // one render of its own
         // The frame is already off, so its colour is stored without another render. The total
         // stays at the one render that turning the frame off has caused.
         c.SetColorShowFrame(13);
     },
     [](const TChnCalendar& c) { return c.ColorShowFrame() == 13; }, 0, 1, 0},
    {"ColorGround", [](TChnCalendar& c) { c.SetColorGround(22); },
     [](const TChnCalendar& c) { return c.ColorGround() == 22; }, 0, 1, 0},
    {"ColorBackYear", [](TChnCalendar& c) { c.SetColorBackYear(14); },
     [](const TChnCalendar& c) { return c.ColorBackYear() == 14; }, 0, 1, 0},
    {"ColorBackMonth", [](TChnCalendar& c) { c.SetColorBackMonth(15); },
     [](const TChnCalendar& c) { return c.ColorBackMonth() == 15; }, 0, 1, 0},
    {"ColorTitleToday", [](TChnCalendar& c) { c.SetColorTitleToday(16); },
     [](const TChnCalendar& c) { return c.ColorTitleToday() == 16; }, 0, 0, 0},
    {"ColorTitleMonth", [](TChnCalendar& c) { c.SetColorTitleMonth(17); },
     [](const TChnCalendar& c) { return c.ColorTitleMonth() == 17; }, 0, 0, 0},
    {"ColorTitleYear", [](TChnCalendar& c) { c.SetColorTitleYear(18); },
     [](const TChnCalendar& c) { return c.ColorTitleYear() == 18; }, 0, 0, 0},
    {"ColorTitleSelected", [](TChnCalendar& c) { c.SetColorTitleSelected(19); },
     [](const TChnCalendar& c) { return c.ColorTitleSelected() == 19; }, 0, 0, 0},
    {"ColorTitleUnits", [](TChnCalendar& c) { c.SetColorTitleUnits(25); },
     [](const TChnCalendar& c) { return c.ColorTitleUnits() == 25; }, 0, 0, 0},
    {"ColorTitleConstellation", [](TChnCalendar& c) { c.SetColorTitleConstellation(20); },
     [](const TChnCalendar& c) { return c.ColorTitleConstellation() == 20; }, 0, 0, 0},
    {"ColorTitleAnimalsYear", [](TChnCalendar& c) { c.SetColorTitleAnimalsYear(21); },
     [](const TChnCalendar& c) { return c.ColorTitleAnimalsYear() == 21; }, 0, 0, 0},
    {"CnDate", [](TChnCalendar& c) { c.SetCnDate(QStringLiteral("x")); },
     [](const TChnCalendar& c) { return c.CnDate() == "x"; }, 0, 0, 0},
    {"CnMonth", [](TChnCalendar& c) { c.SetCnMonth(QStringLiteral("y")); },
     [](const TChnCalendar& c) { return c.CnMonth() == "y"; }, 0, 0, 0},
    {"CnDay", [](TChnCalendar& c) { c.SetCnDay(QStringLiteral("z")); },
     [](const TChnCalendar& c) { return c.CnDay() == "z"; }, 0, 0, 0},
    {"BackGround",
     [](TChnCalendar& c) {
         // The picture is neither null nor the size of the control, so reading back 4 by 3 shows
         // that it was stored at its own size instead of being scaled.
         QImage picture(4, 3, QImage::Format_RGB888);
         picture.fill(Qt::red);
         c.SetBackGround(picture);
     },
     [](const TChnCalendar& c) { return c.BackGround().size() == QSize(4, 3); }, 0, 1, 0},
    {"Center", [](TChnCalendar& c) { c.SetCenter(false); },
     [](const TChnCalendar& c) { return !c.Center(); }, 0, 1, 0},
    {"Stretch", [](TChnCalendar& c) { c.SetStretch(true); },
     [](const TChnCalendar& c) { return c.Stretch(); }, 0, 1, 0},
    {"Transparent", [](TChnCalendar& c) { c.SetTransparent(true); },
     [](const TChnCalendar& c) { return c.Transparent(); }, 0, 1, 0},
    {"AlphaBlend", [](TChnCalendar& c) { c.SetAlphaBlend(99); },
     [](const TChnCalendar& c) { return c.AlphaBlend() == 99; }, 0, 1, 0},
};

// Each row becomes a test of its own, named after the row. A failure then names the setter, and
// one row can be run alone with a test filter.
INSTANTIATE_TEST_SUITE_P(Properties, ControlSetterTest, ::testing::ValuesIn(kSetterRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Column 0 switches between 18 and 6 pixels. The seven day columns and the remainder column 8 must
// keep the widths measured beforehand.
TEST_F(ControlStateTest, ShowWeekNumWidensOnlyTheWeekColumn) {
    cal->SetDateTime(Date(2009, 9, 4));
    std::vector<int> widths;
    for (int col = 1; col <= 8; ++col) widths.push_back(Grid().ColWidth(col));
    cal->SetShowWeekNum(true);
    EXPECT_EQ(Grid().ColWidth(0), 18);
    cal->SetShowWeekNum(false);
    EXPECT_EQ(Grid().ColWidth(0), 6);
    for (int col = 1; col <= 8; ++col) EXPECT_EQ(Grid().ColWidth(col), widths[col - 1]) << col;
}

// The control keeps no second copy of these four colours: its getters read the label fonts. The
// test writes through the labels and reads through the control, then goes the other way for the
// year.
TEST_F(ControlStateTest, LabelColoursLiveInTheLabelFonts) {
    children::TodayLabel(*cal).SetFontColor(0x010203);
    children::MonthLabel(*cal).SetFontColor(0x040506);
    children::YearLabel(*cal).SetFontColor(0x070809);
    children::StatusLabel(*cal).SetFontColor(0x0A0B0C);
    EXPECT_EQ(cal->ColorTitleToday(), 0x010203);
    EXPECT_EQ(cal->ColorTitleMonth(), 0x040506);
    EXPECT_EQ(cal->ColorTitleYear(), 0x070809);
    EXPECT_EQ(cal->ColorTitleSelected(), 0x0A0B0C);
    cal->SetColorTitleYear(platform::clRed);
    EXPECT_EQ(children::YearLabel(*cal).FontColor(), platform::clRed);
}

TEST_F(ControlStateTest, LunarTextsWrittenFromOutsideLastUntilTheNextRebuild) {
    // Sets a date whose lunar day is 七月十六. The rebuild below has to bring that text back from
    // DateTime.
    cal->SetDateTime(Date(2009, 9, 4));
    cal->SetCnDate(QStringLiteral("别的"));
    cal->SetCnMonth(QStringLiteral("别月"));
    EXPECT_EQ(cal->CnDate(), QStringLiteral("别的"));
    // A day colour is used as the trigger because it rebuilds the month without touching the date.
    // Setting the same DateTime again would do nothing.
    cal->SetColorDate(0x111111);  // rebuilds
    EXPECT_EQ(cal->CnDate(), QStringLiteral("七月十六"));
    EXPECT_EQ(cal->CnMonth(), QStringLiteral("七月"));
    EXPECT_EQ(cal->CnDay(), QStringLiteral("十六"));
}

TEST_F(ControlStateTest, DayColourSettersRebuildTheShownMonthWithTheNewColour) {
    cal->SetDateTime(Date(2009, 9, 4));  // 1 September 2009 is a Tuesday: index 3
    cal->SetColorDate(0x123456);
    // Index 3 is a weekday and takes the new colour. Indices 7 and 8 are Saturday the 5th and
    // Sunday the 6th, whose colour is a separate property, so they keep the default red.
    EXPECT_EQ(cal->DayRecord(3).DateColor, 0x123456);
    EXPECT_EQ(cal->DayRecord(8).DateColor, platform::clRed);  // Sunday column
    EXPECT_EQ(cal->DayRecord(7).DateColor, platform::clRed);  // Saturday column
}

// ---------------------------------------------------------------------------------------------
// As a Qt widget: its class, properties and signals
// ---------------------------------------------------------------------------------------------

TEST_F(ControlStateTest, IsAQObjectThatHostsCastFindAndStyle) {
    // The cast goes through the base pointer, as a host holding plain widgets would do it. It
    // succeeds for the control and gives null for the grid, which is a different class.
    QWidget* asWidget = cal.get();
    EXPECT_EQ(qobject_cast<TChnCalendar*>(asWidget), cal.get());
    EXPECT_EQ(qobject_cast<TChnCalendar*>(&children::Grid(*cal)), nullptr);
    EXPECT_TRUE(cal->inherits("chncal::TChnCalendar"));
    QWidget host;
    cal->setParent(&host);
    EXPECT_EQ(host.findChild<TChnCalendar*>(), cal.get());
    // The control must be detached before `host` goes out of scope. A Qt parent deletes its
    // children, and the fixture's unique_ptr would then delete the same control again.
    cal->setParent(nullptr);

    // A style sheet sets a published property through its setter.
    cal->SetDateTime(Date(2009, 9, 4));
    // Qt style sheets write the :: of a namespaced class name as two hyphens. The number 1193046
    // is 0x123456 in decimal, the value checked below.
    cal->setStyleSheet(
        QStringLiteral("chncal--TChnCalendar { qproperty-ShowWeekNum: true; "
                       "qproperty-ColorDate: 1193046; }"));
    // Style properties are applied when a widget is polished, which normally happens on first
    // show. This control is never shown, so polishing has to be forced before the checks.
    cal->ensurePolished();
    EXPECT_TRUE(cal->ShowWeekNum());
    EXPECT_EQ(cal->ColorDate(), 0x123456);
    EXPECT_EQ(cal->DayRecord(3).DateColor, 0x123456);  // the setter rebuilt the month
}

// Goes through the meta-object by property name, the way style sheets and form tools do. The
// values and refreshes must be the same as with the C++ accessors.
TEST_F(ControlStateTest, PublishedPropertiesGoThroughTheirAccessors) {
    cal->SetDateTime(Date(2009, 9, 4));
    EXPECT_EQ(cal->property("DateTime").toDouble(), Date(2009, 9, 4));
    EXPECT_EQ(cal->property("SelectedDate").toDate(), QDate(2009, 9, 4));
    EXPECT_EQ(cal->property("CnDate").toString(), QStringLiteral("七月十六"));
    EXPECT_EQ(cal->property("ColorCnDate").toInt(), platform::clGreen);
    EXPECT_EQ(cal->property("AlphaBlend").toInt(), 50);

    // A copy of all three counters, so that later counts can be compared with this moment.
    const TRefreshCounts before = counts;
    EXPECT_TRUE(cal->setProperty("ShowFrame", false));
    EXPECT_FALSE(cal->ShowFrame());
    EXPECT_EQ(counts.renders, before.renders + 1);
    EXPECT_TRUE(cal->setProperty("DateTime", Date(2024, 2, 10)));
    EXPECT_EQ(cal->CnDate(), QStringLiteral("正月初一"));
    EXPECT_TRUE(cal->setProperty("ColorDateWeekEnd", 0x0000A0));
    // 1 February 2024 sits at index 5, so record 1 is an empty cell. It takes the weekend colour
    // all the same, because number colours are given by column and not by whether a day is there.
    EXPECT_EQ(cal->DayRecord(1).DateColor, 0x0000A0);  // 1 February 2024 is a Thursday
    EXPECT_EQ(cal->DayRecord(7).DateColor, 0x0000A0);  // Saturday the 3rd
    EXPECT_TRUE(cal->setProperty("AlphaBlend", 99));
    EXPECT_EQ(cal->AlphaBlend(), 99);
    // setProperty returns false for a property without a write accessor. The next check confirms
    // that the date was left alone too.
    EXPECT_FALSE(cal->setProperty("SelectedDate", QDate(2000, 1, 1)));  // read-only
    EXPECT_EQ(cal->SelectedDate(), QDate(2024, 2, 10));

    // Every property the control adds reads back what writing its own value leaves.
    const QMetaObject* meta = cal->metaObject();
    int own = 0;
    // Starting at propertyOffset skips the properties inherited from QWidget. `own` is advanced in
    // the loop header, so read-only properties skipped by `continue` are still counted.
    for (int k = meta->propertyOffset(); k < meta->propertyCount(); ++k, ++own) {
        const QMetaProperty property = meta->property(k);
        SCOPED_TRACE(property.name());
        const QVariant value = property.read(cal.get());
        ASSERT_TRUE(value.isValid());
        if (!property.isWritable()) continue;
        EXPECT_TRUE(property.write(cal.get(), value));
        EXPECT_EQ(property.read(cal.get()), value);
    }
    // A lower bound rather than an exact count, so properties can be added freely. It still fails
    // if a large part of them stops being declared, which the loop alone would not notice.
    EXPECT_GE(own, 40);
}

TEST_F(ControlStateTest, DateChangedAndDateSelectedFollowOnChangeAndOnDateSelect) {
    Show();
    cal->SetDateTime(Date(2009, 9, 4));
    RecordEvents();
    // The spies record the dates and the two connections below record the order. A spy alone could
    // not show that each signal comes after its callback.
    QSignalSpy changed(cal.get(), &TChnCalendar::dateChanged);
    QSignalSpy selected(cal.get(), &TChnCalendar::dateSelected);
    QObject::connect(cal.get(), &TChnCalendar::dateChanged,
                     [this](QDate) { log.push_back("dateChanged"); });
    QObject::connect(cal.get(), &TChnCalendar::dateSelected,
                     [this](QDate) { log.push_back("dateSelected"); });

    const QPoint tenth = CellOfDay(10);
    // This is the first press since the control was shown, so the press flag is not yet set and no
    // "click" is logged.
    ClickCell(tenth.x(), tenth.y());
    EXPECT_EQ(log, (Log{"change", "dateChanged", "select", "dateSelected"}));
    ASSERT_EQ(changed.count(), 1);
    // takeFirst also removes the record from the spy. The later counts in this test therefore
    // start again from zero.
    EXPECT_EQ(changed.takeFirst().at(0).toDate(), QDate(2009, 9, 10));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.takeFirst().at(0).toDate(), QDate(2009, 9, 10));

    // The same value, a refused year: no rebuild, no signal. A day colour rebuilds the same day.
    cal->SetDateTime(Date(2009, 9, 10));
    cal->SetDateTime(EncodeDate(2101, 1, 1));
    EXPECT_EQ(changed.count(), 0);
    cal->SetColorCnDate(0x112233);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toDate(), QDate(2009, 9, 10));

    // A failing OnChange ends the rebuild before the signal; without OnDateSelect assigned the
    // selection is still signalled.
    cal->OnChange = [](TChnCalendar*) { throw std::runtime_error("handler failed"); };
    // The handler throws, the control swallows the exception, and the signal that would have
    // followed the handler is left out.
    cal->SetDateTime(Date(2009, 9, 11));
    EXPECT_EQ(changed.count(), 0);
    // Both callbacks are cleared. The next click shows that the signals do not depend on a host
    // having assigned a handler.
    cal->OnChange = nullptr;
    cal->OnDateSelect = nullptr;
    const QPoint twelfth = CellOfDay(12);
    ClickCell(twelfth.x(), twelfth.y());
    ASSERT_EQ(changed.count(), 1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.takeFirst().at(0).toDate(), QDate(2009, 9, 12));
    // A click that ends on another cell than it began selects nothing.
    Press(CellOfDay(14).x(), CellOfDay(14).y());
    Release(CellOfDay(16).x(), CellOfDay(16).y());
    EXPECT_EQ(selected.count(), 0);
}

// QDate extends the Gregorian rules backwards, while the control shows Julian dates before the
// reform. The emitted date must be the same physical day, so its year, month and day may differ
// from those on screen.
TEST_F(ControlStateTest, SignalledDatesAreTheSameDaysAcrossTheReform) {
    QSignalSpy changed(cal.get(), &TChnCalendar::dateChanged);
    const struct {
        int year, month, day;  // as the control shows it: Julian before 1582-10-15
        QDate date;            // the same day in QDate's proleptic Gregorian calendar
    } cases[] = {
        {2009, 9, 4, QDate(2009, 9, 4)},    {1582, 10, 15, QDate(1582, 10, 15)},
        {1582, 10, 4, QDate(1582, 10, 14)}, {1500, 3, 1, QDate(1500, 3, 11)},
        {1, 1, 1, QDate(-1, 12, 30)},       {2100, 12, 31, QDate(2100, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        ASSERT_TRUE(c.date.isValid());
        // Every case differs from the one before it, so each assignment causes exactly one rebuild
        // and one signal. EncodeCivilDate is used because it takes dates on both sides of the
        // reform.
        cal->SetDateTime(platform::EncodeCivilDate(c.year, c.month, c.day));
        ASSERT_EQ(changed.count(), 1);
        const QDate date = changed.takeFirst().at(0).toDate();
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(cal->SelectedDate(), c.date);
        // Goes back through the Julian day number, which both calendars share. 1582-10-14 in
        // QDate's calendar must come back as 1582-10-4, the last Julian day.
        EXPECT_EQ(cncal::CivilFromJulianDay(date.toJulianDay()),
                  (cncal::CivilDate{c.year, c.month, c.day}));
    }
}

// ---------------------------------------------------------------------------------------------
// The colour set
// ---------------------------------------------------------------------------------------------

TEST_F(ControlStateTest, ANewControlHasTheLightSetAndReadsBackWhatWasSet) {
    // Comparing whole sets ties the control's defaults to Light(). A default changed in one of the
    // two places alone fails here.
    EXPECT_EQ(cal->Colors(), TChnCalendarColors::Light());
    cal->SetDateTime(Date(2009, 9, 4));
    cal->SetColors(TChnCalendarColors::Dark());
    EXPECT_EQ(cal->Colors(), TChnCalendarColors::Dark());
    // The label colours are the labels' own: both unit labels follow the set.
    EXPECT_EQ(cal->findChild<platform::TLabel*>(QStringLiteral("FYearUnitLabel"))->FontColor(),
              TChnCalendarColors::Dark().TitleUnits);
    // Returning to Light() after Dark() must leave nothing of the dark set behind, including the
    // colours that live in the labels.
    cal->SetColors(TChnCalendarColors::Light());
    EXPECT_EQ(cal->Colors(), TChnCalendarColors::Light());
}

TEST_F(ControlStateTest, WeekendNumbersAndLunarMonthStartsTakeTheirColours) {
    cal->SetDateTime(Date(2009, 9, 4));  // 1 September 2009 is a Tuesday: index 3
    TChnCalendarColors colors;
    colors.DateWeekEnd = 0x0000A0;
    colors.CnMonthStart = 0x00A000;
    cal->SetColors(colors);
    for (int i = 1; i <= 37; ++i) {
        const TcnDateInf& day = cal->DayRecord(i);
        if (!day.Valid) continue;
        SCOPED_TRACE(day.DayOfMonth);
        // Index modulo 7 is 1 for Sunday and 0 for Saturday, so `<= 1` selects the weekend. Index
        // 7 gives 0, index 8 gives 1, and index 3, a Tuesday, gives 3.
        EXPECT_EQ(day.DateColor, i % 7 <= 1 ? 0x0000A0 : colors.Date);
        // 2009-09-19 is the first day of the eighth lunar month, and no festival or term.
        if (day.DayOfMonth == 19) {
            // The first day of a lunar month shows the month's name in place of the day's. The
            // 19th is also a Saturday, so this record carries the weekend colour on its number and
            // the month-start colour on its lunar text.
            EXPECT_EQ(day.CnText, QStringLiteral("八月"));
            EXPECT_EQ(day.CnColor, 0x00A000);
        }
    }
}

struct ColorSetRow {
    const char* name;
    // Edits a copy of the control's current set. Members a row does not mention stay equal to what
    // is shown and must not cause any refresh.
    std::function<void(TChnCalendarColors&)> change;
    int rebuilds;
    int renders;
    int gridRefreshes;
};

class ControlColorSetTest : public ControlStateTest,
                            public ::testing::WithParamInterface<ColorSetRow> {};

// The counts are for the set as a whole. However many members change, each level may be reached at
// most once, unlike a series of calls to the single setters.
TEST_P(ControlColorSetTest, BringsThePictureUpToDateOnceAtTheNarrowestLevel) {
    const ColorSetRow& row = GetParam();
    cal->SetDateTime(Date(2009, 9, 4));
    TChnCalendarColors colors = cal->Colors();
    row.change(colors);
    const TRefreshCounts before = counts;

    // The rows set several members at once, so applying the set member by member would show up in
    // the differences below.
    cal->SetColors(colors);

    EXPECT_EQ(cal->Colors(), colors);
    EXPECT_EQ(counts.rebuilds - before.rebuilds, row.rebuilds);
    EXPECT_EQ(counts.renders - before.renders, row.renders);
    EXPECT_EQ(counts.gridRefreshes - before.gridRefreshes, row.gridRefreshes);
}

const ColorSetRow kColorSetRows[] = {
    {"Unchanged", [](TChnCalendarColors&) {}, 0, 0, 0},
    {"TitleLabels",
     [](TChnCalendarColors& c) {
         // All five belong to labels, which repaint themselves, so no level of the calendar's own
         // refresh is expected.
         c.TitleToday = c.TitleMonth = c.TitleYear = c.TitleUnits = c.TitleSelected = 1;
     },
     0, 0, 0},
    {"GridColours",
     [](TChnCalendarColors& c) {
         // Three grid colours change and one refresh is expected. Set one at a time they would
         // cost a refresh each.
         c.TitleWeekLine = 1;
         c.SelectedStart = 2;
         c.SelectedFrame = 3;
     },
     0, 0, 1},
    {"HiddenWeekNumbersAndMarks",
     [](TChnCalendarColors& c) {
         // Week numbers are off by default, so their colour has nothing to update. The expected
         // zeros mean that the two mark colours cause no refresh in this state either.
         c.WeekNum = 1;
         c.DayOff = 2;
         c.Huangdao = 3;
     },
     0, 0, 0},
    {"BackgroundColours",
     [](TChnCalendarColors& c) {
         // Ground and month colours call for a render of the background, and the weekday title
         // colour for a refresh of the grid. Both are expected once, without a rebuild of the
         // month.
         c.Ground = 1;
         c.BackMonth = 2;
         c.TitleWeek = 3;
     },
     0, 1, 1},
    {"DayColoursWithAllTheRest", [](TChnCalendarColors& c) { c = TChnCalendarColors::Dark(); }, 1,
     1, 1},
};

INSTANTIATE_TEST_SUITE_P(Levels, ControlColorSetTest, ::testing::ValuesIn(kColorSetRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The set reads back as dark while record 3 still holds the light date colour. Storing and
// applying are separate steps, and design mode leaves out the second.
TEST_F(ControlStateTest, DayColoursOfASetOnlyStoreInDesignMode) {
    cal->SetDateTime(Date(2009, 9, 4));
    cal->SetDesigning(true);
    const TRefreshCounts before = counts;
    cal->SetColors(TChnCalendarColors::Dark());
    EXPECT_EQ(cal->Colors(), TChnCalendarColors::Dark());
    EXPECT_EQ(counts.rebuilds, before.rebuilds);
    EXPECT_EQ(cal->DayRecord(3).DateColor, TChnCalendarColors::Light().Date);
}

TEST(ColorSets, TheDarkSetsTextsReadOnItsGroundAndLargeNumbers) {
    const TChnCalendarColors c = TChnCalendarColors::Dark();
    // Text can lie over the plain ground or over the large year and month numbers drawn in the
    // background. Each text colour is therefore measured against all three.
    const std::vector<QColor> grounds = {platform::ToQColor(c.Ground),
                                         platform::ToQColor(c.BackYear),
                                         platform::ToQColor(c.BackMonth)};
    const TColor texts[] = {
        c.TitleWeekEnd,       c.TitleWeek,        c.Date,        c.DateWeekEnd, c.CnDate,
        c.CnMonthStart,       c.Holiday,          c.LunarHolDay, c.CnHolDay,    c.WeekNum,
        c.TitleToday,         c.TitleMonth,       c.TitleYear,   c.TitleUnits,  c.TitleSelected,
        c.TitleConstellation, c.TitleAnimalsYear, c.DayOff,      c.WorkDay};
    // Checks 19 text colours against 3 grounds, 57 pairs in all. The colour is printed in
    // hexadecimal on failure so that it can be found in the set.
    for (const TColor text : texts)
        for (const QColor& ground : grounds)
            EXPECT_GE(platform::ContrastRatio(platform::ToQColor(text), ground), 4.5)
                << std::hex << text << " on " << ground.name().toStdString();
}

TEST(ColorSets, FromPaletteTakesTheRolesAndKeepsThePresetsHues) {
    // The same palette object is used to build the set and to check it, so the test does not
    // depend on the palette's actual colours.
    const QPalette dark = platform::DarkPalette();
    const TChnCalendarColors fromDark = ColorsFromPalette(dark);
    EXPECT_EQ(platform::ToQColor(fromDark.Ground), dark.color(QPalette::Base));
    EXPECT_EQ(platform::ToQColor(fromDark.Date), dark.color(QPalette::Text));
    EXPECT_EQ(platform::ToQColor(fromDark.SelectedStart), dark.color(QPalette::Highlight));
    // These colours have no palette role, so they come from a preset. A dark palette must lead to
    // the dark preset, and the second half of the test checks the same for a light one.
    EXPECT_EQ(fromDark.DateWeekEnd, TChnCalendarColors::Dark().DateWeekEnd);
    EXPECT_EQ(fromDark.CnHolDay, TChnCalendarColors::Dark().CnHolDay);
    // The large numbers stay faint: nearer the ground than the text.
    EXPECT_LT(
        platform::ContrastRatio(platform::ToQColor(fromDark.BackMonth), dark.color(QPalette::Base)),
        1.5);

    // Base and Text are set explicitly because the constructor derives them from the one colour
    // given. Pure white and black then make the expected results exact.
    QPalette light(QColor(0xF0, 0xF0, 0xF0));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    const TChnCalendarColors fromLight = ColorsFromPalette(light);
    EXPECT_EQ(fromLight.Ground, platform::clWhite);
    EXPECT_EQ(fromLight.Date, platform::clBlack);
    EXPECT_EQ(fromLight.DateWeekEnd, TChnCalendarColors::Light().DateWeekEnd);
    EXPECT_EQ(fromLight.TitleToday, TChnCalendarColors::Light().TitleToday);
}

// ---------------------------------------------------------------------------------------------
// SetDateTime and the month rebuild
// ---------------------------------------------------------------------------------------------

TEST_F(ControlStateTest, SetDateTimeRefusesValuesOutsideTheYears1To2100) {
    RecordEvents();
    // The half day makes the value easy to recognise: a refusal that kept the date but dropped the
    // time would fail the comparison.
    const TDateTime shown = Date(2009, 9, 4) + 0.5;
    cal->SetDateTime(shown);
    // The accepted value above has logged a "change". Clearing the log here lets the test show
    // that none of the refused values raises an event.
    log.clear();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Covers both sides of the range, values that are not finite, and finite ones far too large to
    // be dates. All must be turned away before any conversion to year, month and day can go wrong.
    const TDateTime refused[] = {platform::EncodeCivilDate(1, 1, 1) - 1,  // 31 December 1 BC
                                 Date(2101, 1, 1),
                                 Date(9999, 12, 31),
                                 nan,
                                 inf,
                                 -inf,
                                 1e300,
                                 -1e300};
    for (TDateTime value : refused) {
        cal->SetDateTime(value);
        EXPECT_EQ(cal->DateTime(), shown) << value;
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(children::YearLabel(*cal).Text(), QStringLiteral("2009"));

    // Both ends of the range are accepted. The last day counts in full, so 31 December 2100 with
    // 0.99 of the day gone is still valid, while midnight on 1 January 2101 is not.
    for (TDateTime accepted : {platform::EncodeCivilDate(1, 1, 1), Date(2100, 12, 31) + 0.99}) {
        cal->SetDateTime(accepted);
        EXPECT_EQ(cal->DateTime(), accepted);
    }
    EXPECT_EQ(children::YearLabel(*cal).Text(), QStringLiteral("2100"));
}

// The comparison covers the whole value, date and time together. Noon on a day already shown is a
// new value and raises "change" once, although the grid looks the same.
TEST_F(ControlStateTest, SameValueIsANoOpButAnotherTimeOfDayRebuilds) {
    RecordEvents();
    cal->SetDateTime(Date(2009, 9, 4) + 0.25);
    const int rebuilds = counts.rebuilds;
    log.clear();
    cal->SetDateTime(Date(2009, 9, 4) + 0.25);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(counts.rebuilds, rebuilds);
    cal->SetDateTime(Date(2009, 9, 4) + 0.5);
    EXPECT_EQ(log, Log{"change"});
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 4) + 0.5);
}

TEST_F(ControlStateTest, RebuildFillsTitleStatusAndLunarTexts) {
    // The fraction carries a time of day, which must not disturb the lunar date or the status
    // text.
    cal->SetDateTime(40060.27149178241);  // 2009-09-04 06:30:56
    EXPECT_EQ(cal->CnMonth(), QStringLiteral("七月"));
    EXPECT_EQ(cal->CnDay(), QStringLiteral("十六"));
    EXPECT_EQ(cal->CnDate(), QStringLiteral("七月十六"));
    EXPECT_EQ(children::YearLabel(*cal).Text(), QStringLiteral("2009"));
    EXPECT_EQ(children::MonthLabel(*cal).Text(), QStringLiteral("9"));
    EXPECT_EQ(children::StatusLabel(*cal).Text(), QStringLiteral("2009-09-04 农历七月十六"));
    EXPECT_EQ(children::YearUpDown(*cal).Position(), 2009);
    EXPECT_EQ(children::MonthUpDown(*cal).Position(), 9);
    EXPECT_TRUE(cal->DayRecord(40).Valid && cal->DayRecord(41).Valid && cal->DayRecord(42).Valid);
    // Records 40 to 42 are cells of the last row used for the title: the constellation, the name
    // of the year and its animal. They are valid although they hold no day, so Valid alone does
    // not mean that a cell can be picked.
    EXPECT_EQ(cal->DayRecord(40).DayText, QStringLiteral("处女"));
    EXPECT_EQ(cal->DayRecord(41).DayText, QStringLiteral("己丑"));
    EXPECT_EQ(cal->DayRecord(42).DayText, QStringLiteral("牛年"));
    // Records 38 and 39 lie between the last cell a day can reach and the title records, and stay
    // unused.
    EXPECT_FALSE(cal->DayRecord(38).Valid);
    EXPECT_FALSE(cal->DayRecord(39).Valid);
    // The day of DateTime is the grid's selection: 1 September is a Tuesday (index 3).
    EXPECT_EQ(Grid().Selection(), (platform::TGridCoord{6, 1}));
    EXPECT_FALSE(A::SelectingCell(*cal));
}

struct TitleYearCase {
    // Names the case in the failure trace and plays no part in the check.
    const char* what;
    int year, month, day;
    const char* name;    // record 41
    const char* animal;  // record 42
};

// Records 41 and 42 read as one phrase, so both name the lunar year, on either side of 立春
// and 春节 in whichever order they come.
TEST_F(ControlStateTest, TitleYearNameAndAnimalNameOneYear) {
    // Two conventions start the year on different days. On 2024-02-04 立春 has come but 春节 has not,
    // so the title must still read 癸卯兔年. On 2023-01-22 it is the other way round and the new lunar
    // year already counts.
    const TitleYearCase cases[] = {
        {"立春 2024, before 春节", 2024, 2, 4, "癸卯", "兔年"},
        {"春节 2024", 2024, 2, 10, "甲辰", "龙年"},
        {"春节 2023, before 立春", 2023, 1, 22, "癸卯", "兔年"},
        {"the day before 立春 2023", 2023, 2, 3, "癸卯", "兔年"},
        {"除夕 2023", 2023, 1, 21, "壬寅", "虎年"},
        {"Julian 1574, lunar 1574 before 立春", 1574, 1, 23, "甲戌", "狗年"},
    };
    for (const TitleYearCase& c : cases) {
        SCOPED_TRACE(c.what);
        cal->SetDateTime(platform::EncodeCivilDate(c.year, c.month, c.day));
        // The two texts are joined before comparing, so a failure shows the phrase as the user
        // would read it.
        EXPECT_EQ((cal->DayRecord(41).DayText + cal->DayRecord(42).DayText).toStdString(),
                  std::string(c.name) + c.animal);
    }
}

// Around 立春 and 春节 of every year the control shows, the branch of the title's year name is
// the branch of its animal.
TEST_F(ControlStateTest, TitleNeverPairsAYearNameWithAnotherYearsAnimal) {
    // The two strings run in parallel: a branch and its animal have the same position. For 癸卯 and
    // 兔年, 卯 and 兔 are both at position 3.
    const QString branches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
    const QString animals = QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪");
    int daysBetweenTheTwoNewYears = 0;
    for (int year = 1; year <= 2100; ++year) {
        std::vector<TDateTime> days;
        // Either lookup may give no date, and then that day is left out. The assertion below still
        // requires at least one day for every year.
        if (const auto spring = CnCalendar::SolarTermDate(year, 2))  // 立春
            days.push_back(platform::EncodeCivilDate(year, spring->Month, spring->Day));
        // A lunar new year that falls before year 1 is skipped, because the control would refuse
        // the date and go on showing the previous one.
        if (const auto newYear = CnCalendar::LunarToSolar(year, 1, 1, false))
            if (newYear->Year >= 1)
                days.push_back(
                    platform::EncodeCivilDate(newYear->Year, newYear->Month, newYear->Day));
        ASSERT_FALSE(days.empty()) << year;
        for (const TDateTime newYear : days)
            for (const TDateTime value : {newYear - 1, newYear}) {
                // Each new year day is visited together with the day before it, up to four dates a
                // year, because a mismatch would show right at the change.
                cal->SetDateTime(value);
                const QString name = cal->DayRecord(41).DayText;
                const QString animal = cal->DayRecord(42).DayText;
                // The sizes are asserted first because the line after next reads the second
                // character of the name and the first of the animal.
                ASSERT_EQ(name.size(), 2) << year;
                ASSERT_EQ(animal.size(), 2) << year;
                ASSERT_EQ(branches.indexOf(name[1]), animals.indexOf(animal[0]))
                    << platform::FormatDateISO(value) << ": " << (name + animal).toStdString();
                // Works out the day separately from the control. Its GzYear differs from the title
                // on days that lie between the two new years, and those days are counted.
                ChnCalendarUse::TChnCal day;
                day.Calculate(value);
                if (day.GzYear != name.toStdString()) ++daysBetweenTheTwoNewYears;
            }
    }
    // The walk met the days where the two kinds of year differ.
    EXPECT_GT(daysBetweenTheTwoNewYears, 1000);
}

TEST_F(ControlStateTest, StatusLineStartsWithTheEraTextBefore1949) {
    // The last day before 1949 and the first day of it are compared. The earlier text must open
    // with a bracketed part and the later one directly with the date, while both end with the
    // lunar date.
    cal->SetDateTime(Date(1948, 12, 31));
    const QString before = children::StatusLabel(*cal).Text();
    EXPECT_TRUE(before.startsWith(QStringLiteral("["))) << before.toStdString();
    EXPECT_TRUE(before.endsWith(QStringLiteral(" 农历") + cal->CnDate())) << before.toStdString();
    cal->SetDateTime(Date(1949, 1, 1));
    EXPECT_EQ(children::StatusLabel(*cal).Text(),
              QStringLiteral("1949-01-01 农历") + cal->CnDate());
}

struct MonthRow {
    int year, month;
    // Also the record index of the 1st, since the first grid row starts on Sunday.
    int firstIndex;  // weekday of the 1st, 1 = Sunday
    int days;
    std::vector<int> weeks;  // the distinct ISO weeks met walking the month
};

// GoogleTest finds this by argument-dependent lookup and prints the month in failure messages.
// Without it the parameter would be shown as raw bytes.
void PrintTo(const MonthRow& m, std::ostream* os) {
    *os << m.year << "-" << m.month;
}

class ControlMonthLayoutTest : public ControlStateTest,
                               public ::testing::WithParamInterface<MonthRow> {};

TEST_P(ControlMonthLayoutTest, DaysSitAtTheirWeekdayAndWeekNumbersFollowTheWalk) {
    const MonthRow& m = GetParam();
    cal->SetDateTime(Date(m.year, m.month, 1));
    for (int i = 1; i <= 37; ++i) {
        const TcnDateInf& r = cal->DayRecord(i);
        // Turns a cell index back into a day number. With firstIndex 7 and 31 days, index 7 gives
        // day 1, index 37 gives day 31, and index 6 gives 0, which is outside the month.
        const int day = i - m.firstIndex + 1;
        const bool inMonth = day >= 1 && day <= m.days;
        EXPECT_EQ(r.Valid, inMonth) << i;
        if (inMonth) {
            EXPECT_EQ(r.DayOfMonth, day) << i;
            EXPECT_EQ(r.DayText, QString::number(day)) << i;
            EXPECT_FALSE(r.CnText.isEmpty()) << i;
        }
        // Checked for all 37 cells, inside the month or not, because number colours follow the
        // column.
        EXPECT_EQ(r.DateColor, (i % 7 == 0 || i % 7 == 1) ? platform::clRed : cal->ColorDate());
    }
    // Week texts are stored in the order the weeks are met, not by grid row. ISO weeks start on
    // Monday, so March 2015, which starts on a Sunday, meets week 9 and week 10 in its first row.
    // Entries beyond the last week met must be empty.
    for (int k = 1; k <= 6; ++k) {
        const QString expected =
            k <= static_cast<int>(m.weeks.size()) ? QString::number(m.weeks[k - 1]) : QString();
        EXPECT_EQ(cal->WeekNumText(k), expected) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Months, ControlMonthLayoutTest,
    ::testing::Values(
        // Starts on a Saturday with 31 days: the 31st reaches index 37 (row 6, column 2).
        MonthRow{2009, 8, 7, 31, {31, 32, 33, 34, 35, 36}},
        // Starts on a Sunday with 28 days: rows 1..4 exactly.
        MonthRow{2015, 2, 1, 28, {5, 6, 7, 8, 9}},
        // A January whose first days belong to week 53 of the year before.
        MonthRow{2021, 1, 6, 31, {53, 1, 2, 3, 4}},
        // 31 days from a Sunday: six distinct weeks over five rows.
        MonthRow{2015, 3, 1, 31, {9, 10, 11, 12, 13, 14}},
        // February of a leap century year, and of a common one.
        MonthRow{2000, 2, 3, 29, {5, 6, 7, 8, 9}}, MonthRow{1900, 2, 5, 28, {5, 6, 7, 8, 9}}),
    [](const auto& info) {
        // Builds names such as Y2009M8. Test names allow no hyphen, so the form printed by PrintTo
        // cannot be used here.
        return "Y" + std::to_string(info.param.year) + "M" + std::to_string(info.param.month);
    });

TEST_F(ControlStateTest, SaturdayStartReachesIndex37) {
    cal->SetDateTime(Date(2009, 8, 31));
    // Index 37 maps to column 36 % 7 + 1 = 2 and row 36 / 7 + 1 = 6, the selection expected below.
    EXPECT_EQ(cal->DayRecord(37).DayOfMonth, 31);
    EXPECT_EQ(Grid().Selection(), (platform::TGridCoord{2, 6}));
}

// The lunar line of one day, worked out from the day information the way the control must.
struct LunarLine {
    QString text;
    platform::TColor color;
};

TEST_F(ControlStateTest, LunarLineTakesLunarFestivalOverTermOverGregorianFestival) {
    // 2009-06-21: Father's Day and the summer solstice; the term wins.
    cal->SetDateTime(Date(2009, 6, 21));
    {
        const TcnDateInf& r = cal->DayRecord(IndexOfDay(21));
        EXPECT_EQ(r.CnText, QStringLiteral("夏至"));
        EXPECT_EQ(r.CnColor, cal->ColorLunarHolDay());
    }
    // 2001-10-01: National Day and the Mid-Autumn Festival; the lunar festival wins.
    cal->SetDateTime(Date(2001, 10, 1));
    {
        const TcnDateInf& r = cal->DayRecord(IndexOfDay(1));
        EXPECT_EQ(r.CnText, QStringLiteral("中秋节"));
        EXPECT_EQ(r.CnColor, cal->ColorCnHolDay());
    }
    // 2009-09-10: Teachers' Day on an ordinary lunar day.
    cal->SetDateTime(Date(2009, 9, 10));
    {
        const TcnDateInf& r = cal->DayRecord(IndexOfDay(10));
        EXPECT_EQ(r.CnText, QStringLiteral("教师节"));
        EXPECT_EQ(r.CnColor, cal->ColorHoliday());
    }
}

TEST_F(ControlStateTest, EveryDayOfSeveralYearsFollowsTheLunarLineRules) {
    // A separate calculator supplies the facts of each day. The test then applies the display
    // rules itself and compares the outcome with the control.
    ChnCalendarUse::TChnCal info;
    int firstDays = 0;
    for (int year : {1900, 2009, 2023}) {
        for (int month = 1; month <= 12; ++month) {
            cal->SetDateTime(Date(year, month, 1));
            // The weekday counts from 1 for Sunday, so it is also the record index of the 1st. Day
            // d is then at first + d - 1.
            const int first = platform::DayOfWeek(Date(year, month, 1));
            for (int d = 1; d <= platform::DaysInMonth(year, month); ++d) {
                info.Calculate(Date(year, month, d));
                // Starts from the weakest choice, the plain lunar day. Each test below may replace
                // it, so the last one that applies wins, and the order of these tests is the order
                // of precedence.
                LunarLine want{QString::fromStdString(info.CnDay), cal->ColorCnDate()};
                if (info.CnDay == "初一") {
                    want = {QString::fromStdString(info.CnMonth), platform::clRed};
                    // Counted before the festival tests, so a first day whose text is then
                    // replaced by a festival still counts.
                    ++firstDays;
                }
                if (!info.Holiday.empty())
                    want = {QString::fromStdString(info.Holiday), cal->ColorHoliday()};
                if (!info.SolarTerm.empty())
                    want = {QString::fromStdString(info.SolarTerm), cal->ColorLunarHolDay()};
                if (!info.CnHoliday.empty())
                    want = {QString::fromStdString(info.CnHoliday), cal->ColorCnHolDay()};
                const TcnDateInf& r = cal->DayRecord(first + d - 1);
                ASSERT_EQ(r.CnText, want.text) << year << "-" << month << "-" << d;
                ASSERT_EQ(r.CnColor, want.color) << year << "-" << month << "-" << d;
                ASSERT_EQ(r.CnMonth, QString::fromStdString(info.CnMonth));
                ASSERT_EQ(r.CnDay, QString::fromStdString(info.CnDay));
            }
        }
    }
    // Three years hold about twelve lunar months each. The bound shows that the month-start rule
    // was really exercised and not passed over.
    EXPECT_GT(firstDays, 30);
}

TEST_F(ControlStateTest, DaysInMonthOfCountsTheCivilMonth) {
    // Each month is given as its first day plus 0.7, so the time of day must be ignored. October
    // 1582 gives 31 - 10 = 21.
    struct Row {
        int y, m, days;
    };
    // Gregorian leap rule from 1583, Julian before; October 1582 lost ten days.
    const Row rows[] = {
        {1900, 2, 28}, {2000, 2, 29}, {2004, 2, 29},  {2009, 2, 28},  {1, 1, 31},    {2009, 4, 30},
        {2009, 6, 30}, {2009, 9, 30}, {2009, 11, 30}, {2009, 12, 31}, {2100, 2, 28}, {1600, 2, 29},
        {1500, 2, 29}, {1300, 2, 29}, {1582, 10, 21}, {1582, 11, 30}, {1582, 9, 30}};
    for (const Row& r : rows)
        EXPECT_EQ(TChnCalendar::DaysInMonthOf(platform::EncodeCivilDate(r.y, r.m, 1) + 0.7), r.days)
            << r.y << "-" << r.m;
}

// ---------------------------------------------------------------------------------------------
// Failures inside the rebuild and the grid events
// ---------------------------------------------------------------------------------------------

TEST_F(ControlStateTest, AFailingOnChangeEndsTheRebuildQuietly) {
    // The exception comes from host code called in the middle of a rebuild. It must not reach the
    // caller of SetDateTime, and the work done before the handler ran must stay in place.
    cal->OnChange = [](TChnCalendar*) { throw std::runtime_error("handler failed"); };
    EXPECT_NO_THROW(cal->SetDateTime(Date(2009, 9, 4)));
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 4));
    // The records are filled before OnChange is raised, so even the last day of the month, at 30 +
    // 2 = 32, is there.
    EXPECT_TRUE(cal->DayRecord(32).Valid);  // 30 September
    // A flag left set by the failure would make the control take the user's next pick for one of
    // its own selection moves.
    EXPECT_FALSE(A::SelectingCell(*cal));
}

// ---------------------------------------------------------------------------------------------
// Picking cells with the mouse and the keyboard
// ---------------------------------------------------------------------------------------------

TEST_F(ControlStateTest, RefusedPicksChangeNothing) {
    Show();
    cal->SetDateTime(Date(2009, 9, 4) + 0.25);  // days at indices 3..32
    RecordEvents();
    // The selection is compared as well as the date, because a refused pick must not leave the
    // highlight on a cell that was not chosen.
    const platform::TGridCoord selected = Grid().Selection();
    // Covers the borders of the grid, the empty cells on both sides of the month, and the title
    // records. The title records are valid, so refusing them needs more than a look at Valid.
    const QPoint refused[] = {
        {3, 0},                              // weekday header
        {0, 2},                              // week-number column
        {8, 2},                              // remainder column
        CellOf(1),  CellOf(33),              // empty cells before and after the month
        CellOf(37),                          // the last cell a month can reach, empty here
        CellOf(40), CellOf(41), CellOf(42),  // title-information cells
    };
    for (const QPoint& cell : refused) {
        ClickCell(cell.x(), cell.y());
        EXPECT_EQ(cal->DateTime(), Date(2009, 9, 4) + 0.25) << cell.x() << "," << cell.y();
        EXPECT_EQ(Grid().Selection(), selected) << cell.x() << "," << cell.y();
    }
    // Nothing at all may be logged: a refused press raises neither "change" nor "click", and its
    // release raises no "select".
    EXPECT_TRUE(log.empty());
}

TEST_F(ControlStateTest, FirstAndSecondClickAndArrowKeysRaiseEventsInOrder) {
    Show();
    cal->SetDateTime(Date(2009, 9, 4));
    RecordEvents();
    ASSERT_FALSE(A::GridMouseDown(*cal));

    const QPoint tenth = CellOfDay(10);
    Press(tenth.x(), tenth.y());
    // The day is picked on the press. "click" depends on the press flag as it was before this
    // pick, and the flag was still clear, so the first press logs only "change".
    EXPECT_EQ(log, Log{"change"});
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 10));
    EXPECT_TRUE(A::GridMouseDown(*cal));
    Release(tenth.x(), tenth.y());
    EXPECT_EQ(log, (Log{"change", "select"}));

    log.clear();
    const QPoint fifteenth = CellOfDay(15);
    Press(fifteenth.x(), fifteenth.y());
    // The flag has stayed set since the first press, through its release, so this pick raises
    // "click" as well.
    EXPECT_EQ(log, (Log{"change", "click"}));
    Release(fifteenth.x(), fifteenth.y());
    EXPECT_EQ(log, (Log{"change", "click", "select"}));
    EXPECT_EQ(Grid().Selection(), (platform::TGridCoord{fifteenth.x(), fifteenth.y()}));

    log.clear();
    // Keyboard picks follow the same path as mouse picks, so they too raise "click" while the flag
    // is set. They never raise "select" here, because no button is released.
    QTest::keyClick(&Grid(), Qt::Key_Right);
    EXPECT_EQ(log, (Log{"change", "click"}));
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 16));
    // Moves down one grid row, which is seven days: the 16th becomes the 23rd.
    QTest::keyClick(&Grid(), Qt::Key_Down);
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 23));

    // Once the pointer has left the grid, keyboard picks raise no click.
    SendLeave(&Grid());
    EXPECT_FALSE(A::GridMouseDown(*cal));
    log.clear();
    QTest::keyClick(&Grid(), Qt::Key_Left);
    EXPECT_EQ(log, Log{"change"});
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 22));
}

TEST_F(ControlStateTest, DragAndWheelPicksRaiseDateClickWhileThePressFlagIsSet) {
    Show();
    cal->SetDateTime(Date(2009, 9, 4));
    RecordEvents();
    const QPoint tenth = CellOfDay(10);
    Press(tenth.x(), tenth.y());
    EXPECT_EQ(log, Log{"change"});

    // Dragging with the button held onto the 11th.
    const QPoint to = CellCenter(CellOfDay(11).x(), CellOfDay(11).y());
    // The event is built by hand with the left button in the held buttons and no button as the one
    // changing, which is how a real drag looks to the grid.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(Grid().mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Grid(), &move);
    // The pick made by the drag finds the flag already set by the press, so it raises "click"
    // although the press itself did not.
    EXPECT_EQ(log, (Log{"change", "change", "click"}));
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 11));
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, to);
    // The release is on the 11th, the day the drag has picked, so "select" follows even though the
    // press was on the 10th.
    EXPECT_EQ(log, (Log{"change", "change", "click", "select"}));

    const auto wheelDown = [this] {
        const QPointF at = CellCenter(3, 3);
        // One wheel notch down moves the selection by one row, from the 11th to the 18th. The
        // pointer is over the cell of the 15th, which shows that the step starts from the
        // selection and not from the pointer.
        QWheelEvent wheel(at, Grid().mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Grid(), &wheel);
    };
    log.clear();
    wheelDown();
    EXPECT_EQ(log, (Log{"change", "click"}));
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 18));
    // Leaving the year label clears the flag just as leaving the grid does, so the next wheel step
    // logs "change" without "click".
    SendLeave(&children::YearLabel(*cal));
    log.clear();
    wheelDown();
    EXPECT_EQ(log, Log{"change"});
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 25));
}

TEST_F(ControlStateTest, ClickingTheSelectedDayReappliesItAtMidnight) {
    Show();
    cal->SetDateTime(Date(2009, 9, 4) + 0.75);
    RecordEvents();
    const QPoint fourth = CellOfDay(4);
    ClickCell(fourth.x(), fourth.y());
    // The cell was already selected, yet "change" is raised: a pick sets midnight, and midnight
    // differs from the 0.75 that was stored.
    EXPECT_EQ(log, (Log{"change", "select"}));
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 4));
    log.clear();
    // Clears the press flag so that the second click raises no "click". DateTime is already
    // midnight on the 4th, so there is no "change" either and only "select" is left.
    SendLeave(cal.get());
    ClickCell(fourth.x(), fourth.y());
    EXPECT_EQ(log, Log{"select"});
}

TEST_F(ControlStateTest, PointerLeavingTheControlOrAnyChildClearsThePressFlag) {
    Show();
    cal->SetDateTime(Date(2009, 9, 4));
    // Lists the grid, the six labels, both up-down controls and the calendar itself. A new child
    // widget needs an entry here if it is to be covered.
    const std::vector<QWidget*> leaving = {&Grid(),
                                           &children::TodayLabel(*cal),
                                           &children::MonthLabel(*cal),
                                           &children::MonthUnitLabel(*cal),
                                           &children::YearLabel(*cal),
                                           &children::YearUnitLabel(*cal),
                                           &children::StatusLabel(*cal),
                                           &children::MonthUpDown(*cal),
                                           &children::YearUpDown(*cal),
                                           cal.get()};
    for (QWidget* widget : leaving) {
        const QPoint day = CellOfDay(widget == cal.get() ? 5 : 6);
        ClickCell(day.x(), day.y());
        // Each round must set the flag again, or the check after the leave event would pass
        // without proving anything. Most rounds click the 6th while it is already selected, so a
        // repeated click has to set the flag too.
        ASSERT_TRUE(A::GridMouseDown(*cal));
        SendLeave(widget);
        EXPECT_FALSE(A::GridMouseDown(*cal)) << widget->objectName().toStdString();
    }
}

TEST_F(ControlStateTest, AFailingOnDateClickFallsBackToToday) {
    Show();
    cal->SetDateTime(Date(2009, 9, 10));
    // Moves the clock to a date that differs from the one shown, so falling back to today can be
    // told apart from staying on the old date.
    now = Date(2009, 9, 4) + 0.25;
    const QPoint first = CellOfDay(12);
    // OnDateClick is raised only when the press flag is already set, so a first click is needed
    // before the failing handler can be reached.
    ClickCell(first.x(), first.y());  // sets the press flag
    cal->OnDateClick = [](TChnCalendar*) { throw std::runtime_error("handler failed"); };
    const QPoint second = CellOfDay(20);
    EXPECT_NO_THROW(ClickCell(second.x(), second.y()));
    // Equal to the clock's value including its quarter day. A pick would have left midnight, so
    // the value can only come from the fallback.
    EXPECT_EQ(cal->DateTime(), now);
    // The selection stays on today's cell rather than the refused pick.
    EXPECT_EQ(Grid().Selection(), (platform::TGridCoord{CellOfDay(4).x(), CellOfDay(4).y()}));
    EXPECT_FALSE(A::SelectingCell(*cal));
}

TEST_F(ControlStateTest, AFailingOnDateSelectStaysInsideTheControl) {
    Show();
    cal->SetDateTime(Date(2009, 9, 10));
    cal->OnDateSelect = [](TChnCalendar*) { throw std::runtime_error("handler failed"); };
    const QPoint day = CellOfDay(12);
    // "select" is raised on the release, after the date has been stored. The failure is therefore
    // swallowed and the picked day stays, unlike the fallback to today when OnDateClick fails.
    EXPECT_NO_THROW(ClickCell(day.x(), day.y()));
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 12));
}

// ---------------------------------------------------------------------------------------------
// Window creation, loading and size changes
// ---------------------------------------------------------------------------------------------

TEST_F(ControlStateTest, WindowCreationBuildsMenusSetsTodayAndShowsTheTitle) {
    // Must be set before Show(), because the creation hook reads the clock while the window is
    // being shown.
    now = Date(2023, 1, 22) + 0.5;
    Show();
    EXPECT_EQ(cal->DateTime(), now);
    EXPECT_TRUE(cal->ShowTitle());
    EXPECT_TRUE(children::YearUpDown(*cal).isVisible());
    EXPECT_EQ(children::YearLabel(*cal).Text(), QStringLiteral("2023"));
    EXPECT_EQ(Grid().geometry(), QRect(8, 40, 298, 186));
    // With the title visible the year label offers the menu, so the grid gives up the one it
    // carried while the title was off.
    EXPECT_EQ(Grid().PopupMenu(), nullptr);
    EXPECT_EQ(children::MonthMenu(*cal).Count(), 14);
    EXPECT_EQ(children::YearMenu(*cal).Count(), 24);

    // It runs once: showing the control again leaves the date alone.
    cal->hide();
    // Moving the clock makes a second run of the hook visible: it would change DateTime to this
    // date.
    now = Date(2024, 2, 2);
    cal->show();
    EXPECT_EQ(cal->DateTime(), Date(2023, 1, 22) + 0.5);
}

TEST_F(ControlStateTest, NativeWindowBeforeShowingAlsoCountsAsCreation) {
    now = Date(2010, 5, 6);
    // The attribute and the call to winId() make Qt create a native window without showing the
    // control. The hook must run at that point and not wait for the first show.
    cal->setAttribute(Qt::WA_NativeWindow);
    (void)cal->winId();
    EXPECT_EQ(cal->DateTime(), now);
    EXPECT_TRUE(cal->ShowTitle());
}

TEST_F(ControlStateTest, FormDataOverridesAreReplacedWhenTheWindowIsCreated) {
    // Loading writes the stored properties in their order; size changes are not acted on.
    cal->BeginLoading();
    // Sets values the creation hook will later replace, here the title and the date, along with
    // others such as Center. The checks after loading show that they hold until the window exists.
    cal->SetShowTitle(false);
    cal->SetColorCnDate(platform::clGreen);
    cal->SetDateTime(40060.27149178241);
    cal->SetCnDate(QStringLiteral("七月十六"));
    cal->SetCnMonth(QStringLiteral("七月"));
    cal->SetCnDay(QStringLiteral("十六"));
    cal->SetCenter(false);
    cal->SetAlphaBlend(50);
    cal->EndLoading();
    EXPECT_EQ(children::StatusLabel(*cal).Text(), QStringLiteral("2009-09-04 农历七月十六"));
    EXPECT_FALSE(cal->ShowTitle());
    EXPECT_FALSE(cal->Center());

    // Between loading and showing, the clock is moved to another year, so the stored 2009 date and
    // today's cannot be confused.
    now = Date(2012, 3, 4) + 0.1;
    Show();
    EXPECT_TRUE(cal->ShowTitle());
    EXPECT_EQ(cal->DateTime(), now);
}

TEST_F(ControlStateTest, SizeChangesRelayOutExceptWhileLoadingOrDesigning) {
    Show();
    // Without the title the grid fills the control except for 2 pixels on each side: 313 - 4 = 309
    // and 253 - 4 = 249. Any new layout would then change these numbers.
    cal->SetShowTitle(false);
    cal->BeginLoading();
    cal->resize(400, 300);
    EXPECT_EQ(Grid().geometry(), QRect(2, 2, 309, 249));
    // Ending the load does not make up for the size change missed meanwhile. The grid still has
    // its old geometry at the next check, and the new size is taken up at the following resize.
    cal->EndLoading();
    cal->SetDesigning(true);
    cal->resize(410, 310);
    EXPECT_EQ(Grid().geometry(), QRect(2, 2, 309, 249));
    cal->SetDesigning(false);
    // The first size change outside both modes. The grid becomes 420 - 4 by 320 - 4, and the
    // background bitmap takes the full size of the control.
    cal->resize(420, 320);
    EXPECT_EQ(Grid().geometry(), QRect(2, 2, 416, 316));
    EXPECT_EQ(A::BackBitmap(*cal).Width(), 420);
    EXPECT_EQ(A::BackBitmap(*cal).Height(), 320);
}

TEST_F(ControlStateTest, ControlThatIsNeverShownNeverRunsTheCreationHook) {
    cal->SetDateTime(Date(2009, 9, 4));
    cal->resize(400, 300);
    // Lets anything still queued be delivered, so that a hook running late through the event loop
    // would be caught by the checks below.
    QCoreApplication::processEvents();
    EXPECT_EQ(cal->DateTime(), Date(2009, 9, 4));
    EXPECT_FALSE(cal->ShowTitle());
    EXPECT_EQ(children::MonthMenu(*cal).Count(), 0);
}

}  // namespace
}  // namespace chncal
