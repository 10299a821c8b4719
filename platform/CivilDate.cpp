#include "cncal/CivilDate.h"

namespace cncal {
namespace {

// Division rounding toward minus infinity, so that years before AD 1 count like later ones.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// (Astronomical year (1 BC = 0), month, day) of the Julian or the proleptic Gregorian
// calendar -> its Julian Day Number.
constexpr std::int64_t JulianDayOf(std::int64_t year, int month, int day, bool gregorian) noexcept {
    const std::int64_t a = (14 - std::int64_t{month}) / 12;  // 1 for January and February
    const std::int64_t y = year + 4800 - a;                  // years begin in March
    const std::int64_t m = month + 12 * a - 3;               // [0, 11], 0 = March
    const std::int64_t base = day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4);
    return gregorian ? base - FloorDiv(y, 100) + FloorDiv(y, 400) - 32045 : base - 32083;
}

}  // namespace

std::int64_t JulianDayFromGregorian(GregorianDate date) noexcept {
    return JulianDayOf(date.year, date.month, date.day, true);
}

GregorianDate GregorianFromJulianDay(std::int64_t jdn) noexcept {
    const std::int64_t a = jdn + 32044;
    const std::int64_t b = FloorDiv(4 * a + 3, 146097);  // 400-year cycles
    const std::int64_t c = a - FloorDiv(146097 * b, 4);  // [0, 146096]
    const std::int64_t d = FloorDiv(4 * c + 3, 1461);    // years within the cycle
    const std::int64_t e = c - FloorDiv(1461 * d, 4);    // [0, 365], day of the March year
    const std::int64_t m = (5 * e + 2) / 153;            // [0, 11], 0 = March
    return {static_cast<int>(100 * b + d - 4800 + m / 10), static_cast<int>(m + 3 - 12 * (m / 10)),
            static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

std::int64_t JulianDayNumber(CivilDate date) noexcept {
    const bool gregorian =
        date.year > 1582 ||
        (date.year == 1582 && (date.month > 10 || (date.month == 10 && date.day >= 15)));
    const std::int64_t astronomical = date.year < 0 ? std::int64_t{date.year} + 1 : date.year;
    return JulianDayOf(astronomical, date.month, date.day, gregorian);
}

CivilDate CivilFromJulianDay(std::int64_t jdn) noexcept {
    if (jdn >= kReformJulianDay) {
        const GregorianDate g = GregorianFromJulianDay(jdn);
        return {g.year, g.month, g.day};
    }
    // The Julian calendar: count from 1 March of the astronomical year -4800.
    const std::int64_t c = jdn + 32082;
    const std::int64_t d = FloorDiv(4 * c + 3, 1461);  // years since then
    const std::int64_t e = c - FloorDiv(1461 * d, 4);  // [0, 365], day of the March year
    const std::int64_t m = (5 * e + 2) / 153;          // [0, 11], 0 = March
    const int astronomical = static_cast<int>(d - 4800 + m / 10);
    return {astronomical <= 0 ? astronomical - 1 : astronomical,
            static_cast<int>(m + 3 - 12 * (m / 10)), static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

GregorianDate ToGregorian(CivilDate date) noexcept {
    return GregorianFromJulianDay(JulianDayNumber(date));
}

CivilDate AddDays(CivilDate date, std::int64_t count) noexcept {
    return CivilFromJulianDay(JulianDayNumber(date) + count);
}

int WeekdayOfJulianDay(std::int64_t jdn) noexcept {
    const std::int64_t n = jdn + 1;  // JDN 0 was a Monday
    return static_cast<int>(n - FloorDiv(n, 7) * 7);
}

int IsoWeekOf(CivilDate date) noexcept {
    const std::int64_t day = JulianDayNumber(date);
    const int isoWeekday = (WeekdayOfJulianDay(day) + 6) % 7 + 1;  // [1, 7], 1 = Monday
    const std::int64_t thursday = day - isoWeekday + 4;
    const std::int64_t firstOfYear = JulianDayNumber({CivilFromJulianDay(thursday).year, 1, 1});
    return static_cast<int>((thursday - firstOfYear) / 7 + 1);  // [1, 53]
}

}  // namespace cncal
