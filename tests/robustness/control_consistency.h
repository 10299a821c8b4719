// The consistency rule of the calendar control's date state, shared by the robustness tests.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "calendar/control/ChnCalendarPicker.h"
#include "platform/qt/DrawGrid.h"

namespace chncal {

// What is wrong with the control's state, or an empty text when nothing is.
inline std::string Inconsistency(TChnCalendar& cal) {
    const auto parts = platform::TryDecodeCivilDate(cal.DateTime());
    if (!parts) return "DateTime is not a date";
    if (parts->year < 1 || parts->year > 2100)
        return "DateTime's year " + std::to_string(parts->year) + " is outside 1..2100";
    // Civil days run on one per cell, across the ten days the 1582 reform dropped.
    const platform::TDateTime firstDay = platform::EncodeCivilDate(parts->year, parts->month, 1);
    const int first = platform::CivilDayOfWeek(firstDay);
    const int days = platform::CivilDaysInMonth(parts->year, parts->month);
    std::ostringstream out;
    for (int i = 1; i <= 37; ++i) {
        const TcnDateInf& record = cal.DayRecord(i);
        const bool inMonth = i >= first && i < first + days;
        const int day = inMonth ? platform::DecodeCivilDate(firstDay + (i - first)).day : 0;
        if (record.Valid != inMonth)
            out << "record " << i << " valid=" << record.Valid << " but in month=" << inMonth
                << "; ";
        else if (inMonth && (record.DayOfMonth != day || record.DayText != QString::number(day)))
            out << "record " << i << " holds day " << record.DayOfMonth << "; ";
    }
    const int index = first + static_cast<int>(std::trunc(cal.DateTime()) - firstDay);
    const int col = (index - 1) % 7 + 1;
    const int row = (index - 1) / 7 + 1;
    const auto* grid = cal.findChild<platform::TDrawGrid*>(QStringLiteral("FGrid"));
    if (grid == nullptr) return "no grid";
    if (grid->Col() != col || grid->Row() != row)
        out << "selection (" << grid->Col() << ", " << grid->Row() << ") but day " << parts->day
            << " is at (" << col << ", " << row << "); ";
    const std::string text = out.str();
    return text.empty() ? text
                        : text + " [date " + std::to_string(parts->year) + "-" +
                              std::to_string(parts->month) + "-" + std::to_string(parts->day) + "]";
}

}  // namespace chncal
