// How the widget tests reach the calendar control: its children by the object names that hosts
// and style sheets find them by, and, through the one friend below, the little state that has
// no business being public.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>
#include <stdexcept>
#include <string>

#include "calendar/control/ChnCalendarPicker.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/Label.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/UpDown.h"

namespace chncal {

namespace children {

// The control's direct child `name` of type T; throws when there is none.
template <typename T>
T& Named(TChnCalendar& c, const char* name) {
    T* child = dynamic_cast<T*>(
        c.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
    if (child == nullptr) throw std::logic_error(std::string("no child named ") + name);
    return *child;
}

inline platform::TDrawGrid& Grid(TChnCalendar& c) {
    return Named<platform::TDrawGrid>(c, "FGrid");
}
inline platform::TUpDown& YearUpDown(TChnCalendar& c) {
    return Named<platform::TUpDown>(c, "FYearUpDown");
}
inline platform::TUpDown& MonthUpDown(TChnCalendar& c) {
    return Named<platform::TUpDown>(c, "FMonthUpDown");
}
inline platform::TLabel& TodayLabel(TChnCalendar& c) {
    return Named<platform::TLabel>(c, "FTodayLabel");
}
inline platform::TLabel& MonthLabel(TChnCalendar& c) {
    return Named<platform::TLabel>(c, "FMonthLabel");
}
inline platform::TLabel& MonthUnitLabel(TChnCalendar& c) {
    return Named<platform::TLabel>(c, "FMonthUnitLabel");
}
inline platform::TLabel& YearLabel(TChnCalendar& c) {
    return Named<platform::TLabel>(c, "FYearLabel");
}
inline platform::TLabel& YearUnitLabel(TChnCalendar& c) {
    return Named<platform::TLabel>(c, "FYearUnitLabel");
}
inline platform::TLabel& StatusLabel(TChnCalendar& c) {
    return Named<platform::TLabel>(c, "FStatusLabel");
}
// The menus are the right-click menus of the month and year labels.
inline platform::TPopupMenu& MonthMenu(TChnCalendar& c) {
    return *MonthLabel(c).PopupMenu();
}
inline platform::TPopupMenu& YearMenu(TChnCalendar& c) {
    return *YearLabel(c).PopupMenu();
}

}  // namespace children

struct TChnCalendarTestAccess {
    // The off-screen background the paint copies (the widget's grab holds the children too).
    static platform::TBitmap& BackBitmap(TChnCalendar& c) { return c.FBackBitmap; }
    // The mouse-press flag and the flag of the control's own selection moves.
    static bool GridMouseDown(const TChnCalendar& c) { return c.FGridMouseDown; }
    static bool SelectingCell(const TChnCalendar& c) { return c.FSelectingCell; }
    // One cell composed in a drawing state of the test's choosing, onto `painter`.
    static void DrawCell(TChnCalendar& c, int col, int row, const QRect& rect,
                         platform::TGridDrawState state, QPainter& painter) {
        c.DrawGridCell(col, row, rect, state, painter);
    }
};

}  // namespace chncal
