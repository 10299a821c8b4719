/*
 * Collects what the engine and the day information say about one civil date, using the reckoning
 * the calculator was built with. The fields taken from the lunar date are filled only when the
 * conversion to a lunar date succeeds. Between calls a calculator changes nothing but its small
 * store of era texts; the official marks come from a schedule it only points to.
 */
#include "tools/cncal/DayFacts.h"

#include <cstdio>

#include "calendar/dayinfo/ChnCalendarUse.h"

namespace cli {

namespace cc = CnCalendar;
namespace cu = ChnCalendarUse;

std::string SolarTermOnDate(CivilDate date, cc::Reckoning reckoning) {
    const std::optional<cc::DaySolarTerm> term =
        cc::SolarTermOnDay(date.year, date.month, date.day, reckoning);
    // Shifts the engine's term number to the index of the name: Term 2 gives 0, while 0 and 1 wrap
    // to 22 and 23. Adding 22 instead of subtracting 2 keeps the operand of % from going negative.
    return term ? cc::SolarTermName((term->Term + 22) % 24) : std::string();
}

std::string DayCalculator::EraTextFor(int year) {
    const auto it = eraTexts_.find(year);
    if (it != eraTexts_.end()) return it->second;
    // Emptying the whole map at 64 years bounds its size over long ranges, and dates walked in
    // order still find their year stored.
    if (eraTexts_.size() >= 64) eraTexts_.clear();
    std::string text = cu::EraTextOfCivilYear(year);
    eraTexts_.emplace(year, text);
    return text;
}

DayFacts DayCalculator::Compute(CivilDate date) {
    const int y = date.year, m = date.month, d = date.day;
    DayFacts f;
    f.date = date;
    f.weekday = CivilWeekday(date);
    f.lunar = cc::SolarToLunar(y, m, d, reckoning_);
    f.yearCycle = cc::YearCycleIndexOfDate(y, m, d, reckoning_);
    f.monthCycle = cc::MonthCycleIndex(y, m, d, reckoning_);
    f.dayCycle = cc::DayCycleIndex(y, m, d);
    f.constellationIndex = cc::ConstellationIndex(m, d);

    f.solarTerm = cu::SolarTermOf(date, reckoning_);
    if (const std::optional<cc::DaySolarTerm> term = cc::SolarTermOnDay(y, m, d, reckoning_)) {
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d", term->Hour, term->Minute);
        f.solarTermTime = time;
    }
    f.holiday = cu::HolidayOf(date);

    if (f.lunar) {
        const cc::LunarDate& lunar = *f.lunar;
        // The animal follows the lunar year, whereas yearCycle turns at 立春, so the two can
        // disagree for dates between 立春 and the lunar new year.
        f.animalIndex = cc::AnimalIndex(lunar.LunarYear);
        f.cnMonthText = cu::CnMonthText(lunar.LunarMonth, lunar.IsLeap);
        f.cnDayText = cc::LunarDayName(lunar.LunarDay);
        f.cnHoliday =
            cu::CnHolidayOf(lunar.LunarMonth, lunar.LunarDay, lunar.IsLeap, date, reckoning_);
    }
    f.eraText = EraTextFor(y);
    if (f.lunar) f.lunarNote = cu::LunarReckoningNote(y);
    f.official = OfficialDay(date);
    return f;
}

std::optional<cu::holidays::DayMark> DayCalculator::OfficialDay(CivilDate date) const {
    // The schedules count civil years from AD 1.
    if (schedule_ == nullptr || date.year < 1) return std::nullopt;
    return schedule_->Lookup(date.year, date.month, date.day);
}

}  // namespace cli
