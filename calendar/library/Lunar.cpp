// Lunar dates through the engine's conversions.
#include "cncal/Lunar.h"

#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/library/Convert.h"

namespace cncal {

using library::InRange;
using library::NonEmpty;
using library::ToEngine;

namespace {

// A month and day that some lunar month may have.
constexpr bool HasLunarShape(LunarDate date) noexcept {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 30;
}

}  // namespace

std::optional<LunarDate> SolarToLunar(CivilDate date, Reckoning reckoning) {
    if (!InRange(date)) return std::nullopt;
    const std::optional<CnCalendar::LunarDate> lunar =
        CnCalendar::SolarToLunar(date.year, date.month, date.day, ToEngine(reckoning));
    if (!lunar) return std::nullopt;
    return LunarDate{lunar->LunarYear, lunar->LunarMonth, lunar->LunarDay, lunar->IsLeap};
}

std::optional<CivilDate> LunarToSolar(LunarDate date, Reckoning reckoning) {
    if (!HasLunarShape(date)) return std::nullopt;
    const std::optional<CnCalendar::SolarDate> solar = CnCalendar::LunarToSolar(
        date.year, date.month, date.day, date.leap, ToEngine(reckoning));
    if (!solar) return std::nullopt;
    const CivilDate civil{solar->Year, solar->Month, solar->Day};
    if (!InRange(civil)) return std::nullopt;
    return civil;
}

std::optional<int> LeapMonthOf(int year) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    const int month = CnCalendar::LeapMonthOf(year);
    if (month == 0) return std::nullopt;
    return month;
}

std::optional<std::string> LunarMonthName(int month, bool leap) {
    return NonEmpty(LunarDateText::ChineseLunarMonth(month, leap));
}

std::optional<std::string> LunarDayName(int day) {
    return NonEmpty(CnCalendar::LunarDayName(day));
}

std::optional<std::string> LunarDateName(LunarDate date) {
    if (!HasLunarShape(date)) return std::nullopt;
    return LunarDateText::ChineseLunarMonthDay(
        CnCalendar::LunarMonthDay{date.month, date.day, date.leap});
}

}  // namespace cncal
