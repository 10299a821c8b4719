// Read and write access to the calendar control's hidden state for the widget tests.
#pragma once

#include "calendar/control/ChnCalendarPicker.h"

namespace chncal {

struct TChnCalendarTestAccess {
    static TcnDateInf& Day(TChnCalendar& c, int index) { return c.FDays[index]; }
    static const QString& WeekNum(TChnCalendar& c, int row) { return c.FWeekNums[row]; }
    static platform::TDrawGrid& Grid(TChnCalendar& c) { return *c.FGrid; }
    static platform::TUpDown& YearUpDown(TChnCalendar& c) { return *c.FYearUpDown; }
    static platform::TUpDown& MonthUpDown(TChnCalendar& c) { return *c.FMonthUpDown; }
    static platform::TLabel& TodayLabel(TChnCalendar& c) { return *c.FTodayLabel; }
    static platform::TLabel& MonthLabel(TChnCalendar& c) { return *c.FMonthLabel; }
    static platform::TLabel& MonthUnitLabel(TChnCalendar& c) { return *c.FMonthUnitLabel; }
    static platform::TLabel& YearLabel(TChnCalendar& c) { return *c.FYearLabel; }
    static platform::TLabel& YearUnitLabel(TChnCalendar& c) { return *c.FYearUnitLabel; }
    static platform::TLabel& StatusLabel(TChnCalendar& c) { return *c.FStatusLabel; }
    static platform::TPopupMenu& MonthMenu(TChnCalendar& c) { return *c.FMonthMenu; }
    static platform::TPopupMenu& YearMenu(TChnCalendar& c) { return *c.FYearMenu; }
    static platform::TBitmap& BackBitmap(TChnCalendar& c) { return c.FBackBitmap; }
    static bool GridMouseDown(const TChnCalendar& c) { return c.FGridMouseDown; }
    static bool SelectingCell(const TChnCalendar& c) { return c.FSelectingCell; }
    static void SelectCell(TChnCalendar& c, int col, int row, bool& canSelect) {
        c.GridSelectCell(col, row, canSelect);
    }
};

}  // namespace chncal
