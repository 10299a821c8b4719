// Festivals, reign eras and the almanac through the day information.
#include "cncal/DayInfo.h"

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/library/Convert.h"

namespace cncal {

using library::NonEmpty;
using library::ToDateTime;
using library::ToEngine;

std::optional<std::string> GregorianFestival(CivilDate date) {
    const std::optional<platform::TDateTime> dateTime = ToDateTime(date);
    if (!dateTime) return std::nullopt;
    return NonEmpty(ChnCalendarUse::HolidayOf(date.day, *dateTime));
}

std::optional<std::string> LunarFestival(CivilDate date, Reckoning reckoning) {
    const std::optional<platform::TDateTime> dateTime = ToDateTime(date);
    if (!dateTime) return std::nullopt;
    const std::optional<CnCalendar::LunarDate> lunar =
        ChnCalendarUse::DateToCnDate(*dateTime, ToEngine(reckoning));
    if (!lunar) return std::nullopt;
    return NonEmpty(ChnCalendarUse::CnHolidayOf(lunar->LunarMonth, lunar->LunarDay, lunar->IsLeap,
                                                *dateTime, ToEngine(reckoning)));
}

std::optional<std::string> EraText(int year) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    return NonEmpty(ChnCalendarUse::EraTextOf(year));
}

std::optional<Almanac> AlmanacOf(CivilDate date, Reckoning reckoning) {
    const std::optional<platform::TDateTime> dateTime = ToDateTime(date);
    if (!dateTime) return std::nullopt;
    // Calculate leaves the texts as they were when the engine cannot convert the date, so a
    // fresh object shows that by its empty lunar day.
    ChnCalendarUse::TChnCal day;
    day.Source = ToEngine(reckoning);
    day.Calculate(*dateTime);
    if (day.CnDay.empty()) return std::nullopt;
    day.CalculateAlmanac();
    return Almanac{day.Nayin,  day.DayOfficer, day.Mansion, day.ClashDay,
                   day.ClashAnimal, day.Sha,   day.Pengzu,  day.FetalGod,
                   day.XiShen, day.FuShen,     day.CaiShen, NonEmpty(day.Fu),
                   NonEmpty(day.Shujiu)};
}

}  // namespace cncal
