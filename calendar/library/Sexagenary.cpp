// Sexagenary names, animal and constellation through the engine.
#include "cncal/Sexagenary.h"

#include "calendar/library/Convert.h"

CNCAL_BEGIN_NAMESPACE

using libcncal::DateResult;
using libcncal::InRange;
using libcncal::NonEmpty;
using libcncal::ResultOf;
using libcncal::ToEngine;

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

Result<Sexagenary> SexagenaryOfOrError(CivilDate date, Reckoning reckoning) {
    return DateResult(SexagenaryOf(date, reckoning), date, Error::NotFound);
}

std::optional<std::string> SexagenaryName(int index) {
    return NonEmpty(CnCalendar::SexagenaryName(index));
}

Result<std::string> SexagenaryNameOrError(int index) {
    return ResultOf(SexagenaryName(index), Error::InvalidIndex);
}

std::optional<std::string> AnimalName(int index) {
    return NonEmpty(CnCalendar::AnimalName(index));
}

Result<std::string> AnimalNameOrError(int index) {
    return ResultOf(AnimalName(index), Error::InvalidIndex);
}

std::optional<int> ConstellationIndex(CivilDate date) {
    if (!InRange(date)) return std::nullopt;
    return CnCalendar::ConstellationIndex(date.month, date.day);
}

Result<int> ConstellationIndexOrError(CivilDate date) {
    return DateResult(ConstellationIndex(date), date, Error::NotFound);
}

std::optional<std::string> ConstellationName(int index) {
    return NonEmpty(CnCalendar::ConstellationName(index));
}

Result<std::string> ConstellationNameOrError(int index) {
    return ResultOf(ConstellationName(index), Error::InvalidIndex);
}

CNCAL_END_NAMESPACE
