// The lunar years as a table: for each lunar year of -850..2100 and each reckoning, the day of
// its 正月初一, the lengths of its months and its leap month, 8 bytes a year. With it a lunar
// date becomes a day by a read and a little arithmetic, and a day a lunar date the same way,
// whatever the date: no bisection, no loop over new moons.
//
// The table is generated (LunarYearTableGenerator.cpp writes LunarYearTable.inc) from the
// conversion's own definitions in LunarSearch.h, which it must answer exactly: every lunar date
// of the range is checked against the bisection and every day against SolarToLunar when the
// table is written, and again by the tests. The few lunar years whose dates the bisection finds
// in no regular pattern (the formulas' years around 王莽 and 景初, whose months it finds twice
// or in part; -850, of which only the last days lie in the range) are kept as explicit pieces
// of months instead.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "calendar/engine/CnCalendar.h"
#include "calendar/engine/Reckoned.h"
#include "calendar/engine/YearTable.h"

namespace CnCalendar::lunartable {

inline constexpr int kFirstYear = kFirstLunarYear - 1;  // -850, whose last month opens -849
inline constexpr int kLastYear = kLastLunarYear;
inline constexpr std::size_t kYears = kLastYear - kFirstYear + 1;  // year 0 has a slot

// The days the conversion covers, -849-01-01 to 2100-12-31, as Julian Day Numbers.
inline constexpr std::int64_t kFirstDay = DayNumber(kFirstLunarYear, 1, 1);
inline constexpr std::int64_t kLastDay = DayNumber(kLastLunarYear, 12, 31);

inline constexpr unsigned kMonthCountMask = 0x0f;
inline constexpr unsigned kPieces = 0x10;  // the year's dates are its MonthPieces

// One lunar year, 8 bytes. Its months stand at places 0..Months-1 in order; the month at a
// place is the place + 1 up to the leap month, the leap month at the place LeapMonth, and the
// place itself after it.
struct YearMonths {
    std::int32_t FirstDay;     // JDN of 正月初一, the first day of place 0
    std::uint16_t LongMonths;  // bit p: the month at place p has 30 days, else 29
    std::uint8_t LeapMonth;    // 1..12: the leap month follows that month; 0: none
    std::uint8_t Shape;        // number of months (0: no lunar dates), | kPieces
};
static_assert(sizeof(YearMonths) == 8, "a lunar year takes 8 bytes");

// Days FirstDay..LastDay of a lunar month fall on the days (JDN) Start + day - 1.
struct MonthPiece {
    std::int32_t Start;
    std::int16_t Year;
    std::uint8_t Month;
    std::uint8_t IsLeap;
    std::uint8_t FirstDay;
    std::uint8_t LastDay;
    friend bool operator==(const MonthPiece&, const MonthPiece&) = default;
};

// The tables of a reckoning (LunarYearTable.cpp, from the generated LunarYearTable.inc): entry
// i for lunar year kFirstYear + i, and the pieces of the years marked kPieces, by year.
extern const std::array<YearMonths, kYears> kEphemerisYears;
extern const std::array<YearMonths, kYears> kFormulaYears;
std::span<const YearMonths, kYears> Years(Reckoning reckoning) noexcept;
std::span<const MonthPiece> Pieces(Reckoning reckoning) noexcept;

// ---------------------------------------------------------------------------------------------
// Decoding, for the conversions and for the generator's checks
// ---------------------------------------------------------------------------------------------

// Entry -> its number of months.
constexpr int MonthCount(const YearMonths& e) noexcept {
    return static_cast<int>(e.Shape & kMonthCountMask);
}

namespace detail {
// Set bits of each byte value, for counting the long months before a place in two reads.
constexpr std::array<std::uint8_t, 256> DeriveBitCounts() {
    std::array<std::uint8_t, 256> out{};
    for (unsigned v = 0; v < 256; ++v)
        out[v] = static_cast<std::uint8_t>(yeartable::CountBits16(v));
    return out;
}
inline constexpr std::array<std::uint8_t, 256> kBitCounts = DeriveBitCounts();
}  // namespace detail

// (Entry, place) -> days from 正月初一 to the first day of the month at that place.
constexpr int PlaceStart(const YearMonths& e, int place) noexcept {
    const unsigned before = e.LongMonths & ((1u << place) - 1);
    return 29 * place + detail::kBitCounts[before & 0xff] + detail::kBitCounts[before >> 8];
}

// (Entry, place) -> the days of the month at that place, 29 or 30.
constexpr int PlaceLength(const YearMonths& e, int place) noexcept {
    return 29 + static_cast<int>((e.LongMonths >> place) & 1u);
}

// (Entry, month, leap flag) -> the month's place; -1 for a month the year does not have.
// Without branches on the leap month, which random dates would mispredict.
constexpr int PlaceOf(const YearMonths& e, int month, bool isLeap) noexcept {
    if (month < 1 || month > 12) return -1;
    const int leap = e.LeapMonth;
    // A plain month after the leap month, and the leap month itself, stand one place on.
    const bool afterLeap = static_cast<unsigned>(leap - 1) < static_cast<unsigned>(month - 1);
    const int place = month - 1 + (static_cast<int>(isLeap) | static_cast<int>(afterLeap));
    const bool exists = (!isLeap || month == leap) && place < MonthCount(e);
    return exists ? place : -1;
}

// (Entry, place) -> the month at that place.
constexpr LunarMonthDay MonthAtPlace(const YearMonths& e, int place) noexcept {
    const int leap = e.LeapMonth;
    if (leap == 0 || place < leap) return LunarMonthDay{place + 1, 1, false};
    return LunarMonthDay{place, 1, place == leap};
}

// (Entry of a year without pieces, month, day, leap flag) -> the day (JDN) of that lunar date
// within the covered days; nullopt for a date the year does not have.
constexpr std::optional<std::int64_t> DayOfDate(const YearMonths& e, int month, int day,
                                                bool isLeap) noexcept {
    const int place = PlaceOf(e, month, isLeap);
    if (place < 0 || day < 1 || day > PlaceLength(e, place)) return std::nullopt;
    const std::int64_t jdn = std::int64_t{e.FirstDay} + PlaceStart(e, place) + day - 1;
    if (jdn < kFirstDay || jdn > kLastDay) return std::nullopt;
    return jdn;
}

// (Pieces, lunar date) -> the day (JDN) of that lunar date; nullopt when no piece holds it.
constexpr std::optional<std::int64_t> DayOfDate(std::span<const MonthPiece> pieces, int year,
                                                int month, int day, bool isLeap) noexcept {
    for (const MonthPiece& p : pieces) {
        if (p.Year == year && p.Month == month && (p.IsLeap != 0) == isLeap && day >= p.FirstDay &&
            day <= p.LastDay)
            return std::int64_t{p.Start} + day - 1;
    }
    return std::nullopt;
}

// (Year table, civil date of -849..2100 that exists, its JDN) -> its lunar date, when the
// lunar year it falls in has no pieces; nullopt otherwise (the caller asks the search). The
// lunar year is the civil year's, the one before, or (before AD 1, where a lunar year may begin
// in November) the one after. Written without branches on the date, since dates asked at
// random would mispredict them; always inlined, as a call and its returned optional would cost
// as much as the rest.
[[gnu::always_inline]] constexpr std::optional<LunarDate> DateOfDay(
    std::span<const YearMonths, kYears> years, int year, std::int64_t jdn) noexcept {
    const std::size_t slot = static_cast<std::size_t>(year - kFirstYear);
    // The years either side, skipping the slot of year 0; the last year is its own "next".
    const std::size_t before = slot - (year == 1 ? 2 : 1);
    const std::size_t after = slot + (year == -1 ? 2 : year == kLastYear ? 0 : 1);
    const bool inBefore = jdn < years[slot].FirstDay;
    const bool inAfter = after != slot && jdn >= years[after].FirstDay;
    const std::size_t chosen = inBefore ? before : inAfter ? after : slot;
    const YearMonths& e = years[chosen];
    if ((e.Shape & kPieces) != 0) return std::nullopt;
    const int lunarYear = static_cast<int>(chosen) + kFirstYear;
    // A month has 29 or 30 days, so the place is o / 30 or the one after.
    const int o = static_cast<int>(jdn - e.FirstDay);  // [0, 384]
    int place = o / 30;
    int start = PlaceStart(e, place);
    const int length = PlaceLength(e, place);
    const bool next = o - start >= length;
    start += next ? length : 0;
    place += next ? 1 : 0;
    const int leap = e.LeapMonth;
    const bool afterLeap = leap != 0 && place >= leap;
    return LunarDate{lunarYear, place + (afterLeap ? 0 : 1), o - start + 1,
                     leap != 0 && place == leap};
}

// ---------------------------------------------------------------------------------------------
// Civil dates and their days within the covered days
// ---------------------------------------------------------------------------------------------

// An existing civil date of -849..2100 -> its Julian Day Number, by the core's count of the
// dates it knows to exist (cncal::JulianDayNumber without its checks of the fields).
constexpr std::int32_t DayOfCivilDate(int year, int month, int day) noexcept {
    return static_cast<std::int32_t>(cncal::detail::NarrowJulianDayOf(year, month, day));
}

// A day (JDN) of the covered days -> its civil date, the core's.
constexpr SolarDate SolarOfDay(std::int64_t jdn) noexcept {
    return SolarDateOfJulianDay(jdn);
}

// (Lunar year other than 1582, day (JDN) of one of its dates) -> the civil date. The day lies
// in the civil year of the same number, the one after (January and February) or, before AD 1,
// the one before: counting from 1 January of that year is shorter than splitting the day into
// cycles. 1582, which the reform cut short, takes SolarOfDay.
constexpr SolarDate SolarOfDayInLunarYear(int lunarYear, std::int32_t jdn) noexcept {
    int year = lunarYear;
    int dayOfYear = jdn - DayOfCivilDate(year, 1, 1) + 1;
    const int length = IsSolarLeapYear(year) ? 366 : 365;
    if (dayOfYear > length) {
        dayOfYear -= length;
        year = reckoned::YearAfter(year);
    } else if (dayOfYear < 1) {
        year = reckoned::YearBefore(year);
        dayOfYear += IsSolarLeapYear(year) ? 366 : 365;
    }
    return CnCalendar::detail::SplitDayOfYear(year, dayOfYear);
}

// ---------------------------------------------------------------------------------------------
// The conversions by the table
// ---------------------------------------------------------------------------------------------
//
// The engine's SolarToLunar and LunarToSolar and the library's read the table through these,
// each making its own result of the fields: an optional handed from one function to another
// costs, with GCC, a store and a load that stall about as long as the conversion itself.

// The kept pieces of a lunar year, out of the way of the others (LunarYearTable.cpp).
bool PieceToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeap, Reckoning reckoning,
                  SolarDate& out) noexcept;

// An existing civil date of the covered years (year 0 and the reform's gap excluded), in a
// few comparisons.
constexpr bool IsCoveredDate(int year, int month, int day) noexcept {
    if (year < kFirstLunarYear || year > kLastLunarYear || year == 0) return false;
    if (month < 1 || month > 12 || day < 1) return false;
    const std::size_t m = static_cast<std::size_t>(month);
    const int length =
        CnCalendar::detail::kDaysBeforeMonth[m] - CnCalendar::detail::kDaysBeforeMonth[m - 1];
    if (day > length && !(month == 2 && day == 29 && IsSolarLeapYear(year))) return false;
    return !(year == 1582 && month == 10 && day >= 5 && day <= 14);
}

// LunarToSolar: true with `out` set when the lunar date has a day, false when it has none (any
// ints: every argument the table does not hold has none).
[[gnu::always_inline]] inline bool LunarToSolarByTable(int lunarYear, int lunarMonth, int lunarDay,
                                                       bool isLeap, Reckoning reckoning,
                                                       SolarDate& out) noexcept {
    if (lunarYear < kFirstYear || lunarYear > kLastYear) return false;
    const YearMonths& e = (reckoning == Reckoning::Formula
                               ? kFormulaYears
                               : kEphemerisYears)[static_cast<std::size_t>(lunarYear - kFirstYear)];
    if ((e.Shape & kPieces) != 0)
        return PieceToSolar(lunarYear, lunarMonth, lunarDay, isLeap, reckoning, out);
    const std::optional<std::int64_t> jdn = DayOfDate(e, lunarMonth, lunarDay, isLeap);
    if (!jdn) return false;
    out = lunarYear == 1582 ? SolarOfDay(*jdn)
                            : SolarOfDayInLunarYear(lunarYear, static_cast<std::int32_t>(*jdn));
    return true;
}

// SolarToLunar of the default reckoning: true with `out` set when the table answers (an
// existing civil date of the covered years outside the lunar years kept as pieces), false when
// the rules must (LunarSearch.h).
[[gnu::always_inline]] inline bool SolarToLunarByTable(int year, int month, int day,
                                                       LunarDate& out) noexcept {
    if (!IsCoveredDate(year, month, day)) return false;
    const std::optional<LunarDate> lunar =
        DateOfDay(kEphemerisYears, year, DayOfCivilDate(year, month, day));
    if (!lunar) return false;
    out = *lunar;
    return true;
}

}  // namespace CnCalendar::lunartable
