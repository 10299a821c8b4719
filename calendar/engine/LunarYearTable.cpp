// The lunar-year tables, as generated into LunarYearTable.inc, and the two conversions that
// read them; whatever the tables do not answer goes to the search (LunarSearch.h).
#include "calendar/engine/LunarYearTable.h"

#include "calendar/engine/LunarSearch.h"

namespace CnCalendar::lunartable {

// The year tables have the linkage the header declares them with; the pieces stay here.
#include "calendar/engine/LunarYearTable.inc"

std::span<const YearMonths, kYears> Years(Reckoning reckoning) noexcept {
    return reckoning == Reckoning::Formula ? kFormulaYears : kEphemerisYears;
}

std::span<const MonthPiece> Pieces(Reckoning reckoning) noexcept {
    if (reckoning == Reckoning::Formula) return kFormulaPieces;
    return kEphemerisPieces;
}

bool PieceToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeap, Reckoning reckoning,
                  SolarDate& out) noexcept {
    const std::optional<std::int64_t> jdn =
        DayOfDate(Pieces(reckoning), lunarYear, lunarMonth, lunarDay, isLeap);
    if (!jdn) return false;
    out = SolarOfDay(*jdn);
    return true;
}

}  // namespace CnCalendar::lunartable

namespace CnCalendar {

std::optional<LunarDate> SolarToLunar(int year, int month, int day, Reckoning reckoning) noexcept {
    // The formulas' lunar years do not always hold the dates their days are given (a year
    // whose first day is not found keeps its solar year), so only the default reckoning is
    // read from the table; other arguments than existing dates of the range go to the rules.
    LunarDate lunar;
    if (reckoning == Reckoning::Ephemeris &&
        lunartable::SolarToLunarByTable(year, month, day, lunar))
        return LunarDate{lunar.LunarYear, lunar.LunarMonth, lunar.LunarDay, lunar.IsLeap};
    return search::SolarToLunar(year, month, day, reckoning);
}

std::optional<SolarDate> LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeap,
                                      Reckoning reckoning) noexcept {
    SolarDate solar;
    if (!lunartable::LunarToSolarByTable(lunarYear, lunarMonth, lunarDay, isLeap, reckoning, solar))
        return std::nullopt;
    // Made of the fields: GCC builds the optional in registers then, not through the stack.
    return SolarDate{solar.Year, solar.Month, solar.Day};
}

std::optional<SolarDate> LunarToSolar(const LunarDate& date, Reckoning reckoning) noexcept {
    return LunarToSolar(date.LunarYear, date.LunarMonth, date.LunarDay, date.IsLeap, reckoning);
}

}  // namespace CnCalendar
