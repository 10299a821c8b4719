// MonthModel: the days of a shown month with their cells and texts.
#include "calendar/dayinfo/MonthModel.h"

namespace ChnCalendarUse {

MonthModel::MonthModel(CnCalendar::Reckoning reckoning) {
    cal_.Source = reckoning;
}

// Show empties the days and the title before it tests the date, so a date that does not exist
// leaves an empty model and SelectedDay then finds no cell.
bool MonthModel::Show(cncal::CivilDate selected) {
    selected_ = selected;
    days_.clear();
    title_ = MonthTitleInfo{};
    if (!cncal::IsCivilDate(selected)) return false;

    const int year = selected.year;
    const int month = selected.month;
    // CivilWeekday counts Sunday as 0, so a month that begins on a Wednesday starts in cell 3 + 1
    // = 4.
    int cell = cncal::CivilWeekday({year, month, 1}) + 1;  // [1, 7]
    for (int d = 1; d <= cncal::CivilLastDayOfMonth(year, month); ++d) {
        const cncal::CivilDate date{year, month, d};
        // The cells run on day by day; October 1582 goes from its 4th straight to its 15th.
        if (!cncal::IsCivilDate(date)) continue;
        cal_.Calculate(date);

        MonthDay& day = days_.emplace_back();
        day.date = date;
        // The cell advances only for a date that exists. October 1582 begins on a Monday in cell
        // 2, so its 4th takes cell 5 and its 15th, a Friday, takes cell 6.
        day.cell = cell++;
        day.isoWeek = cncal::IsoWeekOf(date);
        const bool hasLunar = cal_.Lunar().has_value();
        LunarLine line;
        // PickLunarLine returns a view into these strings, so they must live until the text is
        // copied into day.line; declared inside the else branch they would be gone by then.
        std::string holiday, term;  // for a day without a lunar date, whose cal_ texts are stale
        if (hasLunar) {
            day.lunarMonth = cal_.CnMonth;
            day.lunarDay = cal_.CnDay;
            line = PickLunarLine({cal_.CnHoliday, cal_.SolarTerm, cal_.Holiday, cal_.CnMonth,
                                  cal_.CnDay, cal_.Lunar()->LunarDay});
        } else {
            holiday = HolidayOf(date);
            term = SolarTermOf(date, cal_.Source);
            line = PickLunarLine({{}, term, holiday, {}, {}, 0});
        }
        day.line = line.text;
        day.lineKind = line.kind;

        // The title is filled while cal_ still holds the selected day, because the next turn of
        // the loop calculates another date over it.
        if (d != selected.day) continue;
        if (hasLunar) {
            title_.constellation = cal_.Constellation;
            title_.yearName = cal_.GzCnYear;
            title_.animalYear = cal_.Animal + "年";
            title_.eraText = cal_.EraText;
        } else {
            title_.constellation =
                CnCalendar::ConstellationName(CnCalendar::ConstellationIndex(month, d));
            title_.eraText = EraTextOfCivilYear(year);
        }
    }
    return true;
}

const MonthDay* MonthModel::SelectedDay() const noexcept {
    const std::optional<MonthCell> cell = CellForDate(selected_);
    return cell ? DayAt(*cell) : nullptr;
}

const MonthDay* MonthModel::DayAt(MonthCell cell) const noexcept {
    if (days_.empty() || !cell.InGrid()) return nullptr;
    // The days fill consecutive cells from the first day's.
    const int offset = cell.Index() - days_.front().cell;  // [-6, 41]
    // With the first day in cell 4, cell 1 gives offset -3 and no day, and cell 10 gives offset 6,
    // the seventh record. The offset counts records and not day numbers, which matters in October
    // 1582.
    if (offset < 0 || offset >= static_cast<int>(days_.size())) return nullptr;
    return &days_[static_cast<std::size_t>(offset)];
}

std::optional<cncal::CivilDate> MonthModel::DateForCell(MonthCell cell) const noexcept {
    const MonthDay* day = DayAt(cell);
    if (day == nullptr) return std::nullopt;
    return day->date;
}

std::optional<MonthCell> MonthModel::CellForDate(cncal::CivilDate date) const noexcept {
    for (const MonthDay& day : days_)
        if (day.date == date) return MonthCell::OfIndex(day.cell);
    return std::nullopt;
}

}  // namespace ChnCalendarUse
