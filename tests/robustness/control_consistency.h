// The consistency rule of the calendar control's date state, shared by the robustness tests.
#pragma once

#include <sstream>
#include <string>

#include "calendar/control/ChnCalendarPicker.h"
#include "tests/control/ChnCalendarTestAccess.h"

namespace chncal {

// What is wrong with the control's state, or an empty text when nothing is.
inline std::string Inconsistency(TChnCalendar& cal) {
    const auto parts = platform::TryDecodeDate(cal.DateTime());
    if (!parts) return "DateTime is not a date";
    if (parts->year < 1 || parts->year > 2100)
        return "DateTime's year " + std::to_string(parts->year) + " is outside 1..2100";
    const int first = platform::DayOfWeek(platform::EncodeDate(parts->year, parts->month, 1));
    const int days = platform::DaysInMonth(parts->year, parts->month);
    std::ostringstream out;
    for (int i = 1; i <= 37; ++i) {
        const TcnDateInf& record = TChnCalendarTestAccess::Day(cal, i);
        const bool inMonth = i >= first && i < first + days;
        if (record.Valid != inMonth)
            out << "record " << i << " valid=" << record.Valid << " but in month=" << inMonth << "; ";
        else if (inMonth && (record.DayOfMonth != i - first + 1 ||
                             record.DayText != QString::number(i - first + 1)))
            out << "record " << i << " holds day " << record.DayOfMonth << "; ";
    }
    const int index = first + parts->day - 1;
    const int col = (index - 1) % 7 + 1;
    const int row = (index - 1) / 7 + 1;
    const platform::TDrawGrid& grid = TChnCalendarTestAccess::Grid(cal);
    if (grid.Col() != col || grid.Row() != row)
        out << "selection (" << grid.Col() << ", " << grid.Row() << ") but day " << parts->day
            << " is at (" << col << ", " << row << "); ";
    const std::string text = out.str();
    return text.empty() ? text
                        : text + " [date " + std::to_string(parts->year) + "-" +
                              std::to_string(parts->month) + "-" + std::to_string(parts->day) + "]";
}

}  // namespace chncal
