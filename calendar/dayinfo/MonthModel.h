// MonthModel: the days of one shown civil month as a month grid lays them out, with the texts
// each cell shows, and the rule that picks the line under a day number. Pure C++, no GUI; every
// text is UTF-8. The calendar control draws its grid from it and cncal's month grids pick
// their lines by the same rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "cncal/CivilDate.h"

namespace ChnCalendarUse {

// ---------------------------------------------------------------------------------------------
// The lunar line
// ---------------------------------------------------------------------------------------------

// What the line under a day number shows; the colours of the kinds are the drawer's.
enum class LunarLineKind { LunarDay, LunarMonth, Holiday, SolarTerm, CnHoliday, None };

// What one day offers its lunar line.
struct LunarLineSource {
    std::string_view cnHoliday;   // lunar festival, such as "春节"; else empty
    std::string_view solarTerm;   // solar term falling on the day; else empty
    std::string_view holiday;     // Gregorian festival, such as "元旦节"; else empty
    std::string_view lunarMonth;  // lunar month text, such as "七月" or "闰五"
    std::string_view lunarDay;    // lunar day text, "初一" ... "三十"
    int lunarDayNumber = 0;       // lunar day 1..30; 0 for a day without a lunar date
};

// The line picked for a day: a view into the source's texts, and its kind.
struct LunarLine {
    std::string_view text;
    LunarLineKind kind = LunarLineKind::None;
};

// The lunar festival, else the solar term, else the Gregorian festival, else on the first day of
// a lunar month the month's name, else the lunar day; an empty line of kind None for a day
// without a lunar date and none of the three.
constexpr LunarLine PickLunarLine(const LunarLineSource& day) noexcept {
    if (!day.cnHoliday.empty()) return {day.cnHoliday, LunarLineKind::CnHoliday};
    if (!day.solarTerm.empty()) return {day.solarTerm, LunarLineKind::SolarTerm};
    if (!day.holiday.empty()) return {day.holiday, LunarLineKind::Holiday};
    if (day.lunarDayNumber < 1) return {};
    if (day.lunarDayNumber == 1) return {day.lunarMonth, LunarLineKind::LunarMonth};
    return {day.lunarDay, LunarLineKind::LunarDay};
}

// ---------------------------------------------------------------------------------------------
// The month
// ---------------------------------------------------------------------------------------------

// The grid of a shown month: 6 rows of 7 cells, Sunday first. Cell (row - 1) * 7 + column for
// row 1..6 and column 1..7; the month's first day sits in the cell of its weekday (1 = Sunday),
// and the days run on cell by cell, so a month never reaches past cell 37.
inline constexpr int kMonthGridColumns = 7;
inline constexpr int kMonthGridRows = 6;
inline constexpr int kLastMonthDayCell = 37;

// A cell of the month grid: row 1..6, column 1..7 (1 = Sunday).
struct MonthCell {
    int row = 0;
    int column = 0;

    // Its number (row - 1) * 7 + column, 1..42.
    constexpr int Index() const noexcept { return (row - 1) * kMonthGridColumns + column; }
    // The cell of number `index` 1..42.
    static constexpr MonthCell OfIndex(int index) noexcept {
        return {(index - 1) / kMonthGridColumns + 1, (index - 1) % kMonthGridColumns + 1};
    }
    constexpr bool InGrid() const noexcept {
        return row >= 1 && row <= kMonthGridRows && column >= 1 && column <= kMonthGridColumns;
    }
    friend constexpr bool operator==(const MonthCell&, const MonthCell&) = default;
};

// One day of the shown month.
struct MonthDay {
    cncal::CivilDate date;
    int cell = 0;            // [1, 37]
    std::string lunarMonth;  // "七月", "闰五" (no "月"); empty without a lunar date
    std::string lunarDay;    // "初一" ... "三十"; empty without a lunar date
    std::string line;        // the line under the day number (PickLunarLine)
    LunarLineKind lineKind = LunarLineKind::None;
    int isoWeek = 0;  // ISO 8601 week number 1..53

    // The cell's row 1..6 and column 1..7 (1 = Sunday).
    int Row() const noexcept { return (cell - 1) / kMonthGridColumns + 1; }
    int Column() const noexcept { return (cell - 1) % kMonthGridColumns + 1; }
};

// What a month's title shows about the selected day.
struct MonthTitleInfo {
    std::string constellation;  // Western zodiac sign of the selected day, such as "处女"
    // The lunar year's sexagenary name and its animal + "年", one phrase ("甲辰" "龙年"): both of
    // the lunar year, which turns at 春节, even where the solar-term year has turned at 立春.
    std::string yearName;
    std::string animalYear;
    std::string eraText;  // era-year text of the civil year; empty from 1949
};

class MonthModel {
public:
    // A model that computes its days with a day information of its own, whose solar terms and
    // new moons come from `reckoning`. Empty until the first Show.
    explicit MonthModel(CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

    // Lays out the civil month of `selected` (which must exist) and fills the texts of its days
    // and of the title. Days the engine has no lunar date for (years outside -849..2100) get
    // only their festival and solar term. False, with the model emptied, for a date that does
    // not exist.
    bool Show(cncal::CivilDate selected);

    // Where the solar terms and new moons of the days come from.
    CnCalendar::Reckoning Reckoning() const noexcept { return cal_.Source; }
    // The selected date of the last Show.
    cncal::CivilDate Selected() const noexcept { return selected_; }
    // The month's days in order: 28..31 of them, 21 in October 1582.
    const std::vector<MonthDay>& Days() const noexcept { return days_; }
    // The selected day's record; nullptr when the model is empty.
    const MonthDay* SelectedDay() const noexcept;
    const MonthTitleInfo& Title() const noexcept { return title_; }

    // The day shown in `cell`; nullptr for a cell before the first day or after the last, one
    // outside the grid, and every cell of an empty model.
    const MonthDay* DayAt(MonthCell cell) const noexcept;
    // The date shown in `cell`; nullopt where DayAt has no day.
    std::optional<cncal::CivilDate> DateForCell(MonthCell cell) const noexcept;
    // The cell that shows `date`; nullopt for a date outside the shown month.
    std::optional<MonthCell> CellForDate(cncal::CivilDate date) const noexcept;

private:
    TChnCal cal_;  // scratch for Show: every day of the month is computed with it
    cncal::CivilDate selected_;
    std::vector<MonthDay> days_;
    MonthTitleInfo title_;
};

}  // namespace ChnCalendarUse
