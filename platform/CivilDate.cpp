#include "cncal/CivilDate.h"

#include <climits>

CNCAL_BEGIN_NAMESPACE
namespace {

// What AddDays, CivilFromJulianDay and GregorianFromJulianDay give for a day whose year does
// not fit an int: no civil date (year 0) and no Gregorian date (month 0).
constexpr CivilDate kNoCivilDate{0, 0, 0};
constexpr GregorianDate kNoGregorianDate{0, 0, 0};

// Division rounding toward minus infinity, so that years before AD 1 count like later ones.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// (Astronomical year (1 BC = 0), month, day) of the Julian or the proleptic Gregorian
// calendar -> its Julian Day Number. Exact for any int month and day and any year within
// +-2^40, so no int argument can overflow it.
constexpr std::int64_t JulianDayOf(std::int64_t year, int month, int day, bool gregorian) noexcept {
    const std::int64_t a = (14 - std::int64_t{month}) / 12;  // 1 for January and February
    const std::int64_t y = year + 4800 - a;                  // years begin in March
    const std::int64_t m = month + 12 * a - 3;               // [0, 11], 0 = March
    const std::int64_t base = day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4);
    return gregorian ? base - FloorDiv(y, 100) + FloorDiv(y, 400) - 32045 : base - 32083;
}

// A day of the Julian or the proleptic Gregorian calendar with its astronomical year kept
// wide, so that the days just beyond the int years can still be named.
struct WideDate {
    std::int64_t year;  // astronomical: 1 BC = 0
    int month;          // [1, 12]
    int day;            // [1, 31]
};

// Julian Day Number within +-2^60 -> its date in either calendar.
constexpr WideDate WideDateOf(std::int64_t jdn, bool gregorian) noexcept {
    std::int64_t c = jdn + 32082;  // days since 1 March of the Julian year -4800
    std::int64_t centuries = 0;
    if (gregorian) {
        const std::int64_t a = jdn + 32044;
        const std::int64_t b = FloorDiv(4 * a + 3, 146097);  // 400-year cycles
        c = a - FloorDiv(146097 * b, 4);                     // [0, 146096]
        centuries = 100 * b;
    }
    const std::int64_t d = FloorDiv(4 * c + 3, 1461);  // years within the cycle
    const std::int64_t e = c - FloorDiv(1461 * d, 4);  // [0, 365], day of the March year
    const std::int64_t m = (5 * e + 2) / 153;          // [0, 11], 0 = March
    return {centuries + d - 4800 + m / 10, static_cast<int>(m + 3 - 12 * (m / 10)),
            static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

// The civil calendar's date of a day: Julian before the reform, Gregorian from it.
constexpr WideDate WideCivilDateOf(std::int64_t jdn) noexcept {
    return WideDateOf(jdn, jdn >= kReformJulianDay);
}

constexpr std::int64_t CivilYearOf(std::int64_t astronomical) noexcept {
    return astronomical <= 0 ? astronomical - 1 : astronomical;  // no year 0
}

// The days whose years an int holds: -2147483648-01-01 (Julian) to 2147483647-12-31.
constexpr std::int64_t kFirstCivilDay = JulianDayOf(std::int64_t{INT_MIN} + 1, 1, 1, false);
constexpr std::int64_t kLastCivilDay = JulianDayOf(INT_MAX, 12, 31, true);
constexpr std::int64_t kFirstGregorianDay = JulianDayOf(INT_MIN, 1, 1, true);
constexpr std::int64_t kLastGregorianDay = JulianDayOf(INT_MAX, 12, 31, true);

}  // namespace

std::int64_t JulianDayFromGregorian(GregorianDate date) noexcept {
    return JulianDayOf(date.year, date.month, date.day, true);
}

GregorianDate GregorianFromJulianDay(std::int64_t jdn) noexcept {
    if (jdn < kFirstGregorianDay || jdn > kLastGregorianDay) return kNoGregorianDate;
    const WideDate wide = WideDateOf(jdn, true);
    return {static_cast<int>(wide.year), wide.month, wide.day};
}

std::int64_t JulianDayNumber(CivilDate date) noexcept {
    const bool gregorian =
        date.year > 1582 ||
        (date.year == 1582 && (date.month > 10 || (date.month == 10 && date.day >= 15)));
    const std::int64_t astronomical = date.year < 0 ? std::int64_t{date.year} + 1 : date.year;
    return JulianDayOf(astronomical, date.month, date.day, gregorian);
}

CivilDate CivilFromJulianDay(std::int64_t jdn) noexcept {
    if (jdn < kFirstCivilDay || jdn > kLastCivilDay) return kNoCivilDate;
    const WideDate wide = WideCivilDateOf(jdn);
    return {static_cast<int>(CivilYearOf(wide.year)), wide.month, wide.day};
}

GregorianDate ToGregorian(CivilDate date) noexcept {
    return GregorianFromJulianDay(JulianDayNumber(date));
}

CivilDate AddDays(CivilDate date, std::int64_t count) noexcept {
    std::int64_t target = 0;
    if (__builtin_add_overflow(JulianDayNumber(date), count, &target)) return kNoCivilDate;
    return CivilFromJulianDay(target);
}

int WeekdayOfJulianDay(std::int64_t jdn) noexcept {
    // JDN 0 was a Monday; the remainder first, so that no day number overflows.
    const std::int64_t rest = jdn % 7;            // [-6, 6]
    return static_cast<int>((rest + 1 + 7) % 7);  // [0, 6]
}

int IsoWeekOf(CivilDate date) noexcept {
    // Any int date has a day number within +-2^40, and the Thursday of its week a year that
    // may lie just beyond the int years (week 1 of the year after 2147483647): both kept wide.
    const std::int64_t day = JulianDayNumber(date);
    const int isoWeekday = (WeekdayOfJulianDay(day) + 6) % 7 + 1;  // [1, 7], 1 = Monday
    const std::int64_t thursday = day - isoWeekday + 4;
    const std::int64_t year = CivilYearOf(WideCivilDateOf(thursday).year);
    const std::int64_t firstOfYear = JulianDayOf(year < 0 ? year + 1 : year, 1, 1, year > 1582);
    return static_cast<int>((thursday - firstOfYear) / 7 + 1);  // [1, 53]
}

CNCAL_END_NAMESPACE
