// Sexagenary names, animal and constellation through the engine.
#include "cncal/Sexagenary.h"

#include "calendar/library/Convert.h"

namespace cncal {

using library::InRange;
using library::NonEmpty;
using library::ToEngine;

std::optional<Sexagenary> SexagenaryOf(CivilDate date, Reckoning reckoning) {
    if (!InRange(date)) return std::nullopt;
    const CnCalendar::Reckoning source = ToEngine(reckoning);
    const std::optional<CnCalendar::LunarDate> lunar =
        CnCalendar::SolarToLunar(date.year, date.month, date.day, source);
    if (!lunar) return std::nullopt;
    Sexagenary out;
    out.year = CnCalendar::YearCycleIndexOfDate(date.year, date.month, date.day, source);
    out.month = CnCalendar::MonthCycleIndex(date.year, date.month, date.day, source);
    out.day = CnCalendar::DayCycleIndex(date.year, date.month, date.day);
    out.lunarYear = CnCalendar::YearCycleIndex(lunar->LunarYear);
    out.animal = CnCalendar::AnimalIndex(lunar->LunarYear);
    out.yearName = CnCalendar::SexagenaryName(out.year);
    out.monthName = CnCalendar::SexagenaryName(out.month);
    out.dayName = CnCalendar::SexagenaryName(out.day);
    out.lunarYearName = CnCalendar::SexagenaryName(out.lunarYear);
    out.animalName = CnCalendar::AnimalName(out.animal);
    return out;
}

std::optional<std::string> SexagenaryName(int index) {
    return NonEmpty(CnCalendar::SexagenaryName(index));
}

std::optional<std::string> AnimalName(int index) {
    return NonEmpty(CnCalendar::AnimalName(index));
}

std::optional<int> ConstellationIndex(CivilDate date) {
    if (!InRange(date)) return std::nullopt;
    return CnCalendar::ConstellationIndex(date.month, date.day);
}

std::optional<std::string> ConstellationName(int index) {
    return NonEmpty(CnCalendar::ConstellationName(index));
}

}  // namespace cncal
