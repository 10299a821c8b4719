/*
 * Narrows a date range to the days worth computing: NextVisit finds the next candidate, and
 * MayCarryEvents tests one date against the selected kinds, stopping at the first match.
 */
#include "tools/cncal/IcsDays.h"

#include "calendar/dayinfo/ChnCalendarUse.h"

namespace cli {

namespace cu = ChnCalendarUse;

std::optional<CivilDate> IcsDays::NextVisit(CivilDate date, CivilDate last) const {
    if (last < date) return std::nullopt;
    if (!MarkedDaysOnly()) return date;
    // The schedules count civil years from AD 1, as the day's facts do.
    const std::optional<std::int64_t> marked =
        official_.NextMarkedDay(JulianDayNumber(date.year < 1 ? CivilDate{1, 1, 1} : date));
    // The search has no upper bound, so a mark past `last` ends the walk; so does a range wholly
    // before AD 1, whose search starts at 1-01-01.
    if (!marked || *marked > JulianDayNumber(last)) return std::nullopt;
    return CivilFromJulianDay(*marked);
}

bool IcsDays::MayCarryEvents(CivilDate date) const {
    if (only_.officialDays && date.year >= 1) {
        const std::int64_t jdn = JulianDayNumber(date);
        // With no mark ahead the empty optional compares unequal, and the other kinds are still
        // tried.
        if (official_.NextMarkedDay(jdn) == jdn) return true;
    }
    if (only_.westernFestivals && !cu::HolidayOf(date).empty()) return true;
    if (only_.solarTerms && IsCivilDate(date) &&
        CnCalendar::SolarTermOnDay(date.year, date.month, date.day, reckoning_))
        return true;
    if (only_.lunarFestivals) {
        const std::optional<CnCalendar::LunarDate> lunar =
            CnCalendar::SolarToLunar(date.year, date.month, date.day, reckoning_);
        if (lunar &&
            !cu::CnHolidayOf(lunar->LunarMonth, lunar->LunarDay, lunar->IsLeap, date, reckoning_)
                 .empty())
            return true;
    }
    return false;
}

}  // namespace cli
