// The texts cncal prints: month grids, the day report, dump rows and the iCalendar file.
#pragma once

#include <optional>
#include <string>

#include "tools/cncal/CivilDate.h"
#include "tools/cncal/DayFacts.h"

namespace cncal {

// Terminal colours of a month grid, or none.
struct GridStyle {
    bool color = false;
};

// Columns of one grid cell and of the whole grid (seven cells with one blank between).
inline constexpr int kCellWidth = 6;
inline constexpr int kGridWidth = 7 * kCellWidth + 6;

// (Year 1..2100, month 1..12) -> the month grid: title, weekday header, then per week a line
// of day numbers and a line of lunar texts. `today` is highlighted when colour is on.
std::string RenderMonth(int year, int month, DayCalculator& calculator, const GridStyle& style,
                        std::optional<CivilDate> today);

// The title line of a month grid without colour: year and month, sexagenary year and animal
// of the month's first day and, before 1949, the era-year text.
std::string MonthTitle(const DayFacts& firstDay);

// A civil date -> the report of --date: the date, its lunar date and every text of the day.
std::string RenderDateReport(const DayFacts& facts);

// The header line of dump, ending in a newline.
std::string DumpHeader();
// One dump row for the facts of a date, ending in a newline, appended to `out`.
void AppendDumpRow(std::string& out, const DayFacts& facts);

// The iCalendar events of one date (lunar festival, Gregorian festival, solar term), appended.
void AppendIcsEvents(std::string& out, const DayFacts& facts);

}  // namespace cncal
