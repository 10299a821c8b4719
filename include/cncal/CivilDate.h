// The civil date and the one day count every layer of the calendar shares.
//
// A civil date is a date as history writes it: the Julian calendar up to 1582-10-04, the
// Gregorian calendar from 1582-10-15, the ten days between them do not exist, and the years
// before AD 1 are negative with no year 0 (-1 is 1 BC, a Julian leap year).
//
// Days are counted by their Julian Day Number (JDN), a continuous count that runs on across
// the reform and across the era: 2000-01-01 is 2451545, 1582-10-04 is 2299160 and 1582-10-15
// the next day, 2299161. Weekdays and distances between dates come from it.
//
// Every function here is constexpr and noexcept, usable in constant expressions, and defined
// in this header alone. Nothing here throws or has undefined behaviour for any value of its
// arguments (every int, every 64-bit day count); a function documented for an existing date
// gives an unspecified (but defined) result for any other. A day whose year an int cannot hold
// comes back as {0, 0, 0}: no civil date (year 0), and no Gregorian date (month 0).
//
// Threads: pure functions of their arguments, safe from any number of threads at once.
#pragma once

#include <climits>
#include <compare>
#include <cstdint>

#include "cncal/Namespace.h"

CNCAL_BEGIN_NAMESPACE

struct CivilDate {
    int year = 1;   // never 0; negative before AD 1
    int month = 1;  // [1, 12]
    int day = 1;    // [1, 31]
    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
    // Field by field, which is the order of days for existing dates.
    friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// The years the calendar covers, in every program and in the library: lunar dates, solar
// terms and the almanac are known for them. 2100 is where the leap-month table ends.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 2100;

// Gregorian rule, applied to any year: divisible by 4 and not by 100, or divisible by 400.
[[nodiscard]] constexpr bool IsGregorianLeapYear(int year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Civil rule: the Gregorian rule from 1583, every fourth year before (1 BC, 5 BC ... are leap,
// and 0, which no civil date has, counts like 1 BC).
[[nodiscard]] constexpr bool IsCivilLeapYear(int year) noexcept {
    if (year > 1582) return IsGregorianLeapYear(year);
    const std::int64_t astronomical = year < 0 ? std::int64_t{year} + 1 : year;  // 1 BC is 0
    return astronomical % 4 == 0;  // also right for negative multiples of 4
}

namespace detail {
// Days of each month 1..12 of a common year (index 0 unused).
inline constexpr int kMonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace detail

// (Month, leap year?) -> the month's length, 28..31; 0 for a month outside 1..12. A table
// read, not a switch: a jump table on random months mispredicts nearly every time.
[[nodiscard]] constexpr int MonthLength(int month, bool leap) noexcept {
    if (month < 1 || month > 12) return 0;
    return detail::kMonthLengths[month] + (month == 2 && leap ? 1 : 0);
}

// (Year, month) -> the month's last day number by the civil rule, 28..31; 0 for a month
// outside 1..12. October 1582 ends on the 31st although only 21 of its days exist.
[[nodiscard]] constexpr int CivilLastDayOfMonth(int year, int month) noexcept {
    // Only February asks whether the year is a leap year.
    if (month == 2) return IsCivilLeapYear(year) ? 29 : 28;
    return MonthLength(month, false);
}

// True for the days 1582-10-05 to 1582-10-14 that the calendar reform removed.
[[nodiscard]] constexpr bool InReformGap(int year, int month, int day) noexcept {
    return year == 1582 && month == 10 && day >= 5 && day <= 14;
}
[[nodiscard]] constexpr bool InReformGap(CivilDate date) noexcept {
    return InReformGap(date.year, date.month, date.day);
}

// True for a date that exists in the civil calendar (any year but 0).
[[nodiscard]] constexpr bool IsCivilDate(int year, int month, int day) noexcept {
    return year != 0 && day >= 1 && day <= CivilLastDayOfMonth(year, month) &&
           !InReformGap(year, month, day);
}
[[nodiscard]] constexpr bool IsCivilDate(CivilDate date) noexcept {
    return IsCivilDate(date.year, date.month, date.day);
}

// (Year, month) -> how many days of the month exist: 28..31, 21 for October 1582; 0 for a month
// outside 1..12.
[[nodiscard]] constexpr int CivilDaysInMonth(int year, int month) noexcept {
    return year == 1582 && month == 10 ? 21 : CivilLastDayOfMonth(year, month);
}

// The first Gregorian day, 1582-10-15.
inline constexpr std::int64_t kReformJulianDay = 2299161;

// A proleptic Gregorian date with astronomical year numbering (year 0 = 1 BC), as iCalendar and
// other Gregorian-only software write dates; also the calendar of the desktop date-time value.
struct GregorianDate {
    int year = 1;
    int month = 1;
    int day = 1;
    friend constexpr bool operator==(const GregorianDate&, const GregorianDate&) = default;
};

namespace detail {

// Division rounding toward minus infinity, so that years before AD 1 count like later ones.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Whole 400-year cycles added to the years and days below, so that every value the formulas
// divide is positive (for any int year, month and day): its divisions then need no rounding
// toward minus infinity, and the cycles come off again as whole days.
inline constexpr std::int64_t kShiftCycles = 6'000'000;
inline constexpr std::int64_t kShiftYears = 400 * kShiftCycles;
inline constexpr std::int64_t kShiftGregorianDays = 146097 * kShiftCycles;
inline constexpr std::int64_t kShiftJulianDays = 146100 * kShiftCycles;

// (Astronomical year (1 BC = 0), month, day) of the Julian or the proleptic Gregorian
// calendar -> its Julian Day Number. Exact for any int month and day and any year within an
// int's range and one either side, so no int argument can overflow it.
constexpr std::int64_t JulianDayOf(std::int64_t year, int month, int day, bool gregorian) noexcept {
    // 1 for January and February, whose years begin in the March before; the months of a
    // calendar without a division.
    const std::int64_t a =
        month >= 1 && month <= 12 ? std::int64_t{month <= 2} : (14 - std::int64_t{month}) / 12;
    const auto y = static_cast<std::uint64_t>(year + 4800 - a + kShiftYears);  // positive
    const std::int64_t m = month + 12 * a - 3;  // [0, 11] for months up to 14, 0 = March
    const std::int64_t julian = day + (153 * m + 2) / 5 +
                                static_cast<std::int64_t>(365 * y + y / 4) - kShiftJulianDays -
                                32083;
    // The Gregorian calendar's dropped leap days, less the shift's 3 a cycle (of its 4
    // centuries one is a leap century); added without a branch, as dates asked at random
    // would mispredict one.
    const std::int64_t dropped = static_cast<std::int64_t>(y / 100) -
                                 static_cast<std::int64_t>(y / 400) - 3 * kShiftCycles - 38;
    return julian - (gregorian ? dropped : 0);
}

// The JDN of an existing civil date of the years -999999..999999 in 32-bit steps and without
// a branch on the date, as dates asked at random would mispredict one: JulianDayOf, with the
// years shifted by a million (2500 Gregorian cycles) and the calendar told by one comparison of
// the date's fields packed into one number.
inline constexpr int kNarrowYears = 1'000'000;
constexpr std::int64_t NarrowJulianDayOf(int year, int month, int day) noexcept {
    const bool gregorian = year * 512 + month * 32 + day >= 1582 * 512 + 10 * 32 + 15;
    const int march = static_cast<int>(month <= 2);  // January and February end a March year
    const auto y = static_cast<std::uint32_t>(year + static_cast<int>(year < 0) - march +
                                              kNarrowYears);  // astronomical, shifted
    const auto fromMarch = static_cast<std::uint32_t>(month - 3 + 12 * march);  // [0, 11]
    // Days from 1 March of the shifted year 0 to the date as a Julian date, below 2^30; then
    // JulianDayOf's -32083 with the shift's 995200 years (kNarrowYears - 4800) taken off.
    const auto julian = static_cast<std::int32_t>(365 * y + y / 4 + (153 * fromMarch + 2) / 5) +
                        day + (-32083 - 365 * 995200 - 995200 / 4);
    // The Gregorian calendar's dropped leap days, y div 100 - y div 400 of the shifted years
    // less those of the shift (9952 - 2488) and JulianDayOf's 38.
    const auto dropped = static_cast<std::int32_t>(y / 100 - y / 400) - (9952 - 2488) - 38;
    return julian - (gregorian ? dropped : 0);
}

// A day of the Julian or the proleptic Gregorian calendar with its astronomical year kept
// wide, so that the days just beyond the int years can still be named.
struct WideDate {
    std::int64_t year;  // astronomical: 1 BC = 0
    int month;          // [1, 12]
    int day;            // [1, 31]
};

// Julian Day Number of a day whose year lies within an int's range or a little beyond -> its
// date in either calendar.
constexpr WideDate WideDateOf(std::int64_t jdn, bool gregorian) noexcept {
    std::uint64_t c = 0;  // days since 1 March of a year of a shifted cycle
    std::int64_t years = 0;
    if (gregorian) {
        const auto a = static_cast<std::uint64_t>(jdn + 32044 + kShiftGregorianDays);
        const std::uint64_t b = (4 * a + 3) / 146097;  // 400-year cycles
        c = a - 146097 * b / 4;                        // [0, 146096]
        years = 100 * static_cast<std::int64_t>(b) - kShiftYears;
    } else {
        c = static_cast<std::uint64_t>(jdn + 32082 + kShiftJulianDays);
        years = -kShiftYears;
    }
    const std::uint64_t d = (4 * c + 3) / 1461;  // years within the cycle
    const std::uint64_t e = c - 1461 * d / 4;    // [0, 365], day of the March year
    const std::uint64_t m = (5 * e + 2) / 153;   // [0, 11], 0 = March
    return {years + static_cast<std::int64_t>(d) - 4800 + static_cast<std::int64_t>(m / 10),
            static_cast<int>(m + 3 - 12 * (m / 10)), static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

// The civil date of a day from JDN 0 (-4713-01-01) to kNarrowDays, in 32-bit steps where they
// suffice: the days programs ask for, twice as fast as the wide count.
inline constexpr std::int64_t kNarrowDays = std::int64_t{1} << 29;
constexpr CivilDate NarrowCivilDateOf(std::int64_t jdn) noexcept {
    std::uint32_t c = static_cast<std::uint32_t>(jdn + 32082);  // as in WideDateOf, unshifted
    std::uint32_t years = 0;
    if (jdn >= kReformJulianDay) {
        const auto a = static_cast<std::uint32_t>(jdn + 32044);
        const auto b = static_cast<std::uint32_t>((4 * std::uint64_t{a} + 3) / 146097);
        c = a - static_cast<std::uint32_t>(146097 * std::uint64_t{b} / 4);
        years = 100 * b;
    }
    const std::uint32_t d = (4 * c + 3) / 1461;
    const std::uint32_t e = c - 1461 * d / 4;
    const std::uint32_t m = (5 * e + 2) / 153;
    const int astronomical = static_cast<int>(years + d + m / 10) - 4800;
    return {astronomical <= 0 ? astronomical - 1 : astronomical,
            static_cast<int>(m + 3 - 12 * (m / 10)), static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

// The civil calendar's date of a day: Julian before the reform, Gregorian from it.
constexpr WideDate WideCivilDateOf(std::int64_t jdn) noexcept {
    return WideDateOf(jdn, jdn >= kReformJulianDay);
}

// Astronomical year -> civil year (no year 0) and back.
constexpr std::int64_t CivilYearOf(std::int64_t astronomical) noexcept {
    return astronomical <= 0 ? astronomical - 1 : astronomical;
}
constexpr std::int64_t AstronomicalYearOf(std::int64_t civil) noexcept {
    return civil < 0 ? civil + 1 : civil;
}

// The days whose years an int holds: -2147483648-01-01 (Julian) to 2147483647-12-31.
inline constexpr std::int64_t kFirstCivilDay = JulianDayOf(std::int64_t{INT_MIN} + 1, 1, 1, false);
inline constexpr std::int64_t kLastCivilDay = JulianDayOf(INT_MAX, 12, 31, true);
inline constexpr std::int64_t kFirstGregorianDay = JulianDayOf(INT_MIN, 1, 1, true);
inline constexpr std::int64_t kLastGregorianDay = JulianDayOf(INT_MAX, 12, 31, true);

}  // namespace detail

// A proleptic Gregorian date -> its Julian Day Number. Day is added as given, so day 0 is the
// last day of the month before.
[[nodiscard]] constexpr std::int64_t JulianDayFromGregorian(GregorianDate date) noexcept {
    return detail::JulianDayOf(date.year, date.month, date.day, true);
}
// Julian Day Number -> proleptic Gregorian date; {0, 0, 0} when its year does not fit an int.
[[nodiscard]] constexpr GregorianDate GregorianFromJulianDay(std::int64_t jdn) noexcept {
    if (jdn < detail::kFirstGregorianDay || jdn > detail::kLastGregorianDay) return {0, 0, 0};
    const detail::WideDate wide = detail::WideDateOf(jdn, true);
    return {static_cast<int>(wide.year), wide.month, wide.day};
}

// An existing civil date -> its Julian Day Number. Any other (year, month, day) gets the JDN
// of its day counted on from the month's start (day 0 is the last day of the month before,
// month 13 January of the next year), as a Julian date up to 1582-10-14 and a Gregorian one
// from 1582-10-15; year 0 counts like 1 BC.
[[nodiscard]] constexpr std::int64_t JulianDayNumber(CivilDate date) noexcept {
    if (date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 &&
        date.year > -detail::kNarrowYears && date.year < detail::kNarrowYears)
        return detail::NarrowJulianDayOf(date.year, date.month, date.day);
    const bool gregorian =
        date.year > 1582 ||
        (date.year == 1582 && (date.month > 10 || (date.month == 10 && date.day >= 15)));
    return detail::JulianDayOf(detail::AstronomicalYearOf(date.year), date.month, date.day,
                               gregorian);
}
// Julian Day Number -> the civil date of that day; {0, 0, 0} when its year does not fit an
// int (before -2147483648-01-01 or after 2147483647-12-31).
[[nodiscard]] constexpr CivilDate CivilFromJulianDay(std::int64_t jdn) noexcept {
    if (jdn >= 0 && jdn < detail::kNarrowDays) return detail::NarrowCivilDateOf(jdn);
    if (jdn < detail::kFirstCivilDay || jdn > detail::kLastCivilDay) return {0, 0, 0};
    const detail::WideDate wide = detail::WideCivilDateOf(jdn);
    return {static_cast<int>(detail::CivilYearOf(wide.year)), wide.month, wide.day};
}

// An existing civil date -> the same day written in the proleptic Gregorian calendar; {0, 0, 0}
// when that year does not fit an int (the Julian calendar's earliest years lie more days back).
[[nodiscard]] constexpr GregorianDate ToGregorian(CivilDate date) noexcept {
    return GregorianFromJulianDay(JulianDayNumber(date));
}

// An existing date moved by whole days (across the reform and from 1 BC to AD 1); {0, 0, 0}
// when the day reached has no int year, so NextDay of 2147483647-12-31 and PreviousDay of
// -2147483648-01-01 are no dates rather than dates at the other end.
[[nodiscard]] constexpr CivilDate AddDays(CivilDate date, std::int64_t count) noexcept {
    // Any int date's day lies within +-2^42: a count that would leave the int years by far
    // is no date, and the sum below cannot overflow.
    constexpr std::int64_t kFar = std::int64_t{1} << 50;
    if (count > kFar || count < -kFar) return {0, 0, 0};
    return CivilFromJulianDay(JulianDayNumber(date) + count);
}
[[nodiscard]] constexpr CivilDate NextDay(CivilDate date) noexcept {
    return AddDays(date, 1);
}
[[nodiscard]] constexpr CivilDate PreviousDay(CivilDate date) noexcept {
    return AddDays(date, -1);
}

// Days from `from` to `to`, negative when `to` comes first.
[[nodiscard]] constexpr std::int64_t DaysBetween(CivilDate from, CivilDate to) noexcept {
    return JulianDayNumber(to) - JulianDayNumber(from);
}

// The weekday of a Julian Day Number: 0 = Sunday ... 6 = Saturday.
[[nodiscard]] constexpr int WeekdayOfJulianDay(std::int64_t jdn) noexcept {
    // JDN 0 was a Monday; the remainder first, so that no day number overflows.
    const std::int64_t rest = jdn % 7;            // [-6, 6]
    return static_cast<int>((rest + 1 + 7) % 7);  // [0, 6]
}
// The weekday of an existing date: 0 = Sunday ... 6 = Saturday.
[[nodiscard]] constexpr int CivilWeekday(CivilDate date) noexcept {
    return WeekdayOfJulianDay(JulianDayNumber(date));
}

// An existing date -> its ISO 8601 week number, 1..53: weeks run Monday to Sunday and belong to
// the civil year of their Thursday, so the first days of January may lie in week 52 or 53 of
// the year before.
[[nodiscard]] constexpr int IsoWeekOf(CivilDate date) noexcept {
    // Any int date has a day number within +-2^40, and the Thursday of its week a year that
    // may lie just beyond the int years (week 1 of the year after 2147483647): both kept wide.
    const std::int64_t day = JulianDayNumber(date);
    const int isoWeekday = (WeekdayOfJulianDay(day) + 6) % 7 + 1;  // [1, 7], 1 = Monday
    const std::int64_t thursday = day - isoWeekday + 4;
    const std::int64_t year = detail::CivilYearOf(detail::WideCivilDateOf(thursday).year);
    const std::int64_t firstOfYear =
        detail::JulianDayOf(detail::AstronomicalYearOf(year), 1, 1, year > 1582);
    return static_cast<int>((thursday - firstOfYear) / 7 + 1);  // [1, 53]
}

// Facts the functions above are held to, checked wherever the header is compiled.
static_assert(JulianDayNumber({2000, 1, 1}) == 2451545);
static_assert(detail::NarrowJulianDayOf(-4713, 1, 1) == 0);  // JDN 0, in both counts
static_assert(detail::NarrowJulianDayOf(999999, 12, 31) ==
              detail::JulianDayOf(999999, 12, 31, true));
static_assert(CivilFromJulianDay(2451545) == CivilDate{2000, 1, 1});
// The reform: Thursday 4 October 1582 (Julian) was followed by Friday 15 October (Gregorian).
static_assert(JulianDayNumber({1582, 10, 4}) + 1 == JulianDayNumber({1582, 10, 15}));
static_assert(JulianDayNumber({1582, 10, 15}) == kReformJulianDay);
static_assert(NextDay({1582, 10, 4}) == CivilDate{1582, 10, 15});
static_assert(CivilWeekday({1582, 10, 4}) == 4 && CivilWeekday({1582, 10, 15}) == 5);
static_assert(!IsCivilDate(1582, 10, 5) && !IsCivilDate(1582, 10, 14));
static_assert(CivilDaysInMonth(1582, 10) == 21 && CivilLastDayOfMonth(1582, 10) == 31);
// No year 0: 1 BC (-1) is a Julian leap year, followed by AD 1.
static_assert(NextDay({-1, 12, 31}) == CivilDate{1, 1, 1} && IsCivilDate(-1, 2, 29));
static_assert(!IsCivilDate(0, 1, 1));
// Leap years: the Julian rule up to 1582, the Gregorian one after; and at the ends of int.
static_assert(IsCivilLeapYear(1500) && !IsCivilLeapYear(1700) && IsCivilLeapYear(2000));
static_assert(!IsCivilLeapYear(INT_MAX) && IsCivilLeapYear(INT_MAX - 3));
static_assert(!IsCivilLeapYear(INT_MIN) && IsCivilLeapYear(INT_MIN + 3));
static_assert(IsGregorianLeapYear(INT_MIN) && !IsGregorianLeapYear(INT_MIN + 148));  // 400s, 100s
// The ends of the int years: the last and first days are dates, the days beyond are none.
static_assert(CivilFromJulianDay(JulianDayNumber({INT_MAX, 12, 31})) == CivilDate{INT_MAX, 12, 31});
static_assert(NextDay({INT_MAX, 12, 31}) == CivilDate{0, 0, 0});
static_assert(PreviousDay({INT_MIN, 1, 1}) == CivilDate{0, 0, 0});
static_assert(AddDays({2024, 1, 1}, INT64_MAX) == CivilDate{0, 0, 0});

CNCAL_END_NAMESPACE
