// Lunar dates through the engine's conversions.
#include "cncal/Lunar.h"

#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/engine/LunarYearTable.h"
#include "calendar/library/Convert.h"

CNCAL_BEGIN_NAMESPACE

using libcncal::DateResult;
using libcncal::InRange;
using libcncal::NonEmpty;
using libcncal::ResultOf;
using libcncal::ToEngine;

namespace {

// A month and day that some lunar month may have.
constexpr bool HasLunarShape(LunarDate date) noexcept {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 30;
}

}  // namespace

// Both conversions read the engine's lunar-year table here, as its own functions do, so that
// its answer goes into the library's types without passing through the engine's.
std::optional<LunarDate> SolarToLunar(CivilDate date, Reckoning reckoning) {
    if (!InRange(date)) return std::nullopt;
    CnCalendar::LunarDate lunar;
    if (reckoning != Reckoning::Ephemeris ||
        !CnCalendar::lunartable::SolarToLunarByTable(date.year, date.month, date.day, lunar)) {
        const std::optional<CnCalendar::LunarDate> ruled =
            CnCalendar::SolarToLunar(date.year, date.month, date.day, ToEngine(reckoning));
        if (!ruled) return std::nullopt;
        lunar = *ruled;
    }
    return LunarDate{lunar.LunarYear, lunar.LunarMonth, lunar.LunarDay, lunar.IsLeap};
}

std::optional<CivilDate> LunarToSolar(LunarDate date, Reckoning reckoning) {
    if (!HasLunarShape(date)) return std::nullopt;
    CnCalendar::SolarDate solar;
    if (!CnCalendar::lunartable::LunarToSolarByTable(date.year, date.month, date.day, date.leap,
                                                     ToEngine(reckoning), solar))
        return std::nullopt;
    // The engine gives existing civil dates only: the years are what is left to check.
    if (solar.Year < kFirstYear || solar.Year > kLastYear) return std::nullopt;
    return CivilDate{solar.Year, solar.Month, solar.Day};
}

Result<LunarDate> SolarToLunarOrError(CivilDate date, Reckoning reckoning) {
    return DateResult(SolarToLunar(date, reckoning), date, Error::NotFound);
}

Result<CivilDate> LunarToSolarOrError(LunarDate date, Reckoning reckoning) {
    if (std::optional<CivilDate> civil = LunarToSolar(date, reckoning)) return *civil;
    if (!HasLunarShape(date) || date.year == 0) return Error::InvalidLunarDate;
    // The lunar years with days in the civil years 1..2100: -1 (1 BC) to 2100.
    if (date.year < -1 || date.year > kLastYear) return Error::YearOutOfRange;
    if (date.leap && CnCalendar::LeapMonthOf(date.year, ToEngine(reckoning)) != date.month)
        return Error::NoLeapMonth;
    // Day 30 of a month whose day 29 exists: the month has 29 days.
    if (date.day == 30 && LunarToSolar({date.year, date.month, 29, date.leap}, reckoning))
        return Error::NoThirtiethDay;
    return Error::YearOutOfRange;
}

std::optional<int> LeapMonthOf(int year) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    const int month = CnCalendar::LeapMonthOf(year);
    if (month == 0) return std::nullopt;
    return month;
}

Result<int> LeapMonthOfOrError(int year) {
    if (year < kFirstYear || year > kLastYear) return Error::YearOutOfRange;
    return ResultOf(LeapMonthOf(year), Error::NotFound);
}

std::optional<std::string> LunarMonthName(int month, bool leap) {
    return NonEmpty(LunarDateText::ChineseLunarMonth(month, leap));
}

Result<std::string> LunarMonthNameOrError(int month, bool leap) {
    return ResultOf(LunarMonthName(month, leap), Error::InvalidLunarDate);
}

std::optional<std::string> LunarDayName(int day) {
    return NonEmpty(CnCalendar::LunarDayName(day));
}

Result<std::string> LunarDayNameOrError(int day) {
    return ResultOf(LunarDayName(day), Error::InvalidLunarDate);
}

std::optional<std::string> LunarDateName(LunarDate date) {
    if (!HasLunarShape(date)) return std::nullopt;
    return LunarDateText::ChineseLunarMonthDay(
        CnCalendar::LunarMonthDay{date.month, date.day, date.leap});
}

Result<std::string> LunarDateNameOrError(LunarDate date) {
    return ResultOf(LunarDateName(date), Error::InvalidLunarDate);
}

CNCAL_END_NAMESPACE
