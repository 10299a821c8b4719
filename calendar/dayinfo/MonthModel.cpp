// MonthModel: the days of a shown month with their cells and texts.
#include "calendar/dayinfo/MonthModel.h"

namespace ChnCalendarUse {

bool MonthModel::Show(cncal::CivilDate selected, TChnCal& cal) {
    selected_ = selected;
    days_.clear();
    title_ = MonthTitleInfo{};
    if (!cncal::IsCivilDate(selected)) return false;

    const int year = selected.year;
    const int month = selected.month;
    int cell = cncal::CivilWeekday({year, month, 1}) + 1;  // [1, 7]
    for (int d = 1; d <= cncal::CivilLastDayOfMonth(year, month); ++d) {
        const cncal::CivilDate date{year, month, d};
        // The cells run on day by day; October 1582 goes from its 4th straight to its 15th.
        if (!cncal::IsCivilDate(date)) continue;
        cal.Calculate(date);

        MonthDay& day = days_.emplace_back();
        day.date = date;
        day.cell = cell++;
        day.isoWeek = cncal::IsoWeekOf(date);
        const bool hasLunar = cal.Lunar().has_value();
        LunarLine line;
        std::string holiday, term;  // for a day without a lunar date, whose cal texts are stale
        if (hasLunar) {
            day.lunarMonth = cal.CnMonth;
            day.lunarDay = cal.CnDay;
            line = PickLunarLine({cal.CnHoliday, cal.SolarTerm, cal.Holiday, cal.CnMonth, cal.CnDay,
                                  cal.Lunar()->LunarDay});
        } else {
            holiday = HolidayOf(date);
            term = SolarTermOf(date, cal.Source);
            line = PickLunarLine({{}, term, holiday, {}, {}, 0});
        }
        day.line = line.text;
        day.lineKind = line.kind;

        if (d != selected.day) continue;
        if (hasLunar) {
            title_.constellation = cal.Constellation;
            title_.yearName = cal.GzCnYear;
            title_.animalYear = cal.Animal + "年";
            title_.eraText = cal.EraText;
        } else {
            title_.constellation =
                CnCalendar::ConstellationName(CnCalendar::ConstellationIndex(month, d));
            title_.eraText = EraTextOfCivilYear(year);
        }
    }
    return true;
}

const MonthDay* MonthModel::SelectedDay() const noexcept {
    for (const MonthDay& day : days_)
        if (day.date == selected_) return &day;
    return nullptr;
}

}  // namespace ChnCalendarUse
