// The texts cncal prints: month grids, the day report, dump rows and the iCalendar file.
#pragma once

#include <optional>
#include <string>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/MonthModel.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/Ics.h"

namespace cli {

// Terminal colours of a month grid, or none.
struct GridStyle {
    bool color = false;
    bool minguoYears = false;  // the 民國 year at the end of titles from 1949 (Taiwan's)
};

// Columns of one grid cell and of the whole grid (seven cells with one blank between).
inline constexpr int kCellWidth = 6;
inline constexpr int kGridWidth = 7 * kCellWidth + 6;

// (Year 1..2100, month 1..12) -> the month grid: title, weekday header, then per week a line
// of day numbers and a line of lunar texts. `today` is highlighted when colour is on. Official
// days off and make-up working days carry 休 and 班 right of their number, in the blank
// columns of the cell (coloured when colour is on), and a legend line follows the grid of a
// month that has such marks.
std::string RenderMonth(int year, int month, DayCalculator& calculator, const GridStyle& style,
                        std::optional<CivilDate> today);

// Blank columns between months shown side by side in a year.
inline constexpr int kYearGap = 4;

// Terminal width in columns (0 or less: unknown, not a terminal) -> months per row of a year:
// 3 or 2 when that many grids fit side by side, else 1.
int MonthsPerRow(int terminalColumns) noexcept;

// (Year 1..2100, months per row 1..3) -> the twelve month grids, rows of months side by side
// separated by a blank line; with one per row simply the months one below the other. The
// grids come without their legends; one legend for the year, after a blank line, ends a year
// that has marks.
std::string RenderYear(int year, DayCalculator& calculator, const GridStyle& style,
                       std::optional<CivilDate> today, int monthsPerRow);

// The title line of a month grid without colour, from a model shown on the month's first day:
// year and month, the sexagenary name and animal of the lunar year of that day and, before
// 1949, the era-year text.
std::string MonthTitle(const ChnCalendarUse::MonthModel& month,
                       CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// A civil date -> the report of --date: the date, its lunar date and every text of the day,
// the official day among them (Official: off or work, OfficialName: the holiday,
// OfficialText: the day's place in it) before the era text; with `minguoYear`, the Date line
// ends with the 民國 year from 1912 on; a non-empty `eraDate` (a date typed with a reign era, as
// EraDateText writes it) follows the era text as EraDate.
std::string RenderDateReport(const DayFacts& facts, bool minguoYear = false,
                             std::string_view eraDate = {});

// The header line of dump, ending in a newline.
std::string DumpHeader();
// One dump row for the facts of a date, ending in a newline, appended to `out`.
void AppendDumpRow(std::string& out, const DayFacts& facts, ChnScript::Converter* script = nullptr);

// The iCalendar events of one date (lunar festival, Gregorian festival, solar term) of the
// kinds selected, appended.
void AppendIcsEvents(std::string& out, const DayFacts& facts, const IcsSelection& only = {});

// The official-day events that a date begins, appended: on the first day of a run of days off
// one event over the whole run ("春节假期"), on a make-up working day one event of that day
// ("补班（春节调休）"). `rangeStart` is true on the first date written, where a run that began
// before it is written whole. The description names the notice that gave the day, as
// `schedule` records it.
void AppendOfficialDayEvents(std::string& out, const DayFacts& facts, bool rangeStart,
                             const ChnCalendarUse::holidays::Schedule& schedule);

}  // namespace cli
