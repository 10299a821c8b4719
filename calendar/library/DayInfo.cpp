// Festivals, reign eras and the almanac through the day information.
#include "cncal/DayInfo.h"

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/library/Convert.h"

CNCAL_BEGIN_NAMESPACE

using libcncal::DateResult;
using libcncal::InRange;
using libcncal::NonEmpty;
using libcncal::ResultOf;
using libcncal::ToEngine;

std::optional<std::string> GregorianFestival(CivilDate date) {
    if (!InRange(date)) return std::nullopt;
    return NonEmpty(ChnCalendarUse::HolidayOf(date));
}

Result<std::string> GregorianFestivalOrError(CivilDate date) {
    return DateResult(GregorianFestival(date), date, Error::NotFound);
}

std::optional<std::string> LunarFestival(CivilDate date, Reckoning reckoning) {
    if (!InRange(date)) return std::nullopt;
    const std::optional<CnCalendar::LunarDate> lunar =
        ChnCalendarUse::DateToCnDate(date, ToEngine(reckoning));
    if (!lunar) return std::nullopt;
    return NonEmpty(ChnCalendarUse::CnHolidayOf(lunar->LunarMonth, lunar->LunarDay, lunar->IsLeap,
                                                date, ToEngine(reckoning)));
}

Result<std::string> LunarFestivalOrError(CivilDate date, Reckoning reckoning) {
    return DateResult(LunarFestival(date, reckoning), date, Error::NotFound);
}

std::optional<std::string> EraText(int year) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    return NonEmpty(ChnCalendarUse::EraTextOfCivilYear(year));
}

Result<std::string> EraTextOrError(int year) {
    if (year < kFirstYear || year > kLastYear) return Error::YearOutOfRange;
    return ResultOf(EraText(year), Error::NotFound);
}

std::optional<Almanac> AlmanacOf(CivilDate date, Reckoning reckoning) {
    if (!InRange(date)) return std::nullopt;
    // Calculate leaves the texts as they were when the engine cannot convert the date, so a
    // fresh object shows that by its empty lunar day.
    ChnCalendarUse::TChnCal day;
    day.Source = ToEngine(reckoning);
    day.Calculate(date);
    if (day.CnDay.empty()) return std::nullopt;
    day.CalculateAlmanac();
    return Almanac{day.Nayin,           day.DayOfficer, day.Mansion, day.ClashDay,
                   day.ClashAnimal,     day.Sha,        day.Pengzu,  day.FetalGod,
                   day.XiShen,          day.FuShen,     day.CaiShen, NonEmpty(day.Fu),
                   NonEmpty(day.Shujiu)};
}

Result<Almanac> AlmanacOfOrError(CivilDate date, Reckoning reckoning) {
    return DateResult(AlmanacOf(date, reckoning), date, Error::NotFound);
}

CNCAL_END_NAMESPACE
