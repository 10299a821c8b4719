// The lunar conversion evaluated afresh: lunar days from computed new moons, lunar months from
// the lunation count and the leap-month table, and the bisection that finds a solar date.
#include "calendar/engine/LunarDirect.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "calendar/engine/EngineMath.h"

namespace CnCalendar::direct {

namespace {

using i64 = std::int64_t;

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kDegreesPerRadian = 57.29577951308232L;

// The epoch of the lunation count, 21 January -849 (fixed day -310443 of the formulas).
constexpr i64 kLunationEpoch = FormulaDayNumber(-849, 1, 21);
static_assert(kLunationEpoch == -310443 + kFixedDayZero);

long double Frac(long double x) noexcept {
    return x - std::trunc(x);
}

bool InLunarRange(int year) noexcept {
    return year >= kFirstLunarYear && year <= kLastLunarYear;
}

bool Within(int year, int month, int day, int fromMonth, int fromDay, int toMonth, int toDay,
            int onYear) noexcept {
    return year == onYear && CompareSolarDates(year, month, day, onYear, fromMonth, fromDay) >= 0 &&
           CompareSolarDates(year, month, day, onYear, toMonth, toDay) <= 0;
}

}  // namespace

i64 RoundedLunations(i64 days) noexcept {
    // days / 29.530588 to the nearest integer, in integers: the quotient is never a half, nor
    // within 2 / 29530588 of one (days * 10^6 is a multiple of 4, the half lunation 14765294
    // is not), so rounding up at the half gives the same as halves to even would.
    const i64 scaled = days * 1000000 + 14765294;
    const i64 quotient = scaled / 29530588;
    return scaled % 29530588 < 0 ? quotient - 1 : quotient;  // floor
}

int MonthOfDay(int year, int month, int day, int e) noexcept {
    return MonthOfDay(MonthCountOfYear(year), month, day, e, FormulaDayNumber(year, month, day));
}

int MonthOfDay(int year, int month, int day, int e, i64 formulaDay) noexcept {
    return MonthOfDay(MonthCountOfYear(year), month, day, e, formulaDay);
}

YearMonthCount MonthCountOfYear(int year) noexcept {
    i64 offset = -i64{LeapMonthsThrough(year)};
    // Periods in which the table and the lunation count were calibrated against each other.
    if (year <= 240) offset += 1;
    if (year <= 237) offset -= 1;
    if (year < 24) offset += 1;
    if (year < 9) offset -= 1;
    if (year <= -255) offset += 1;
    if (year <= -256) offset += 2;
    if (year <= -722) offset += 1;
    offset -= 3;
    return YearMonthCount{offset, year == INT_MIN ? -1 : LeapMonthCode(year - 1),
                          LeapMonthCode(year)};
}

// Lunar month of a solar date whose lunar day is e: 1..12, negated for a leap month.
int MonthOfDay(const YearMonthCount& count, int month, int day, int e, i64 formulaDay) noexcept {
    // Lunations from the epoch to the day before the first day of the current lunar month, less
    // the leap months so far.
    const i64 n = RoundedLunations(formulaDay - kLunationEpoch - e) + count.Offset;
    const int m = static_cast<int>(n % 12) + 1;  // [1, 12] for the supported years

    const int before = count.Before;
    const int leap = count.Leap;
    // Early January can still lie in last year's leap month, which began in December.
    if (before == m && month == 1 && day < e) return -m;
    // After a year whose leap month follows its twelfth month, January and February hold that
    // year's twelfth month (counted here as 11) and its leap twelfth month (counted as 12).
    if (before == 12 && leap == 0 && month <= 2) {
        if (m == 11) return 12;
        if (m == 12) return -12;
    }
    if (leap == m) {
        // In a year whose leap month follows month 12 the count reaches 12 one month early:
        // that month is the year's own first month.
        if (leap == 12) return 1;
        // Early in the year a count of 10 or 11 is still last year's eleventh or twelfth month.
        if (month <= 2 && m >= 10) return m + 1;
        return -m;
    }
    if (leap > m || (month < m && leap > 0)) return m == 12 ? 1 : m + 1;
    return m;
}

NewMoonMoments ComputeNewMoonMoments(int year) noexcept {
    const long double T = (static_cast<long double>(year) - 1899.5L) / 100;
    const long double T2 = T * T;
    const long double T3 = T2 * T;
    // First lunation of the year, counted from the new moon of January 1900.
    const long double k = std::floor((static_cast<long double>(year) - 1900) * 12.3685L);

    const long double e0 = 0.75933L - 0.0002172L * T2 - 0.000000155L * T3;
    // 8 / 24 puts the moment in UTC+8; 0.5 moves the day start from noon to midnight. The days
    // count from fixed day 0 (693595 is 1899-12-31), which kFixedDayZero moves onto the JDN.
    const long double base = e0 + 0.53058868L * k - 0.000837L * T + 8.0L / 24 + 0.5L;
    const long double amp = 0.1734L - 0.000393L * T;
    const long double whole = 29 * k + 693595;
    const long double sunAnomaly =
        2 * kPi * Frac(0.08084821133L * k) + 359.2242L / kDegreesPerRadian -
        (0.0000333L / kDegreesPerRadian) * T2 - (0.00000347L / kDegreesPerRadian) * T3;
    const long double moonAnomaly =
        2 * kPi * Frac(0.07171366128L * k) + 306.0253L / kDegreesPerRadian +
        (0.0107306L / kDegreesPerRadian) * T2 + (0.00001236L / kDegreesPerRadian) * T3;
    const long double latitude = 2 * kPi * Frac(0.08519585128L * k) + 21.2964L / kDegreesPerRadian -
                                 (0.0016528L / kDegreesPerRadian) * T2 -
                                 (0.00000239L / kDegreesPerRadian) * T3;

    NewMoonMoments moments{};
    for (int i = 0; i < 15; ++i) {
        const long double w = i - 1;  // [-1, 13]
        const long double mw = sunAnomaly + 0.507984293L * w;
        const long double mpw = moonAnomaly + 6.73377553L * w;
        const long double fw = latitude + 6.818486628L * w;
        const long double j = 28 * w + whole + amp * std::sin(mw) + 1.53058868L * w + base -
                              0.4068L * std::sin(mpw) + 0.0021L * std::sin(2 * mw) +
                              0.0161L * std::sin(2 * mpw) + 0.0104L * std::sin(2 * fw) -
                              0.0074L * std::sin(mw - mpw) - 0.0051L * std::sin(mw + mpw);
        // The moment is kept as a double, as the day of a moment near midnight depends on it.
        moments[static_cast<std::size_t>(i)] = static_cast<double>(j);
    }
    return moments;
}

NewMoonDays ComputeNewMoonDays(int year) noexcept {
    const NewMoonMoments moments = ComputeNewMoonMoments(year);
    NewMoonDays days{};
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i] = static_cast<i64>(std::floor(moments[i])) + kFixedDayZero;
    return days;
}

int DayAfterNewMoon(const NewMoonDays& moons, i64 day) noexcept {
    int r = -1;
    // The last new moon on or before the date decides.
    for (const i64 moon : moons) {
        const i64 since = day - moon;
        if (since >= 0 && since <= 29) r = static_cast<int>(since) + 1;
    }
    return r;
}

int CorrectedLunarDay(int r, int year, int month, int day) noexcept {
    if (r < 1) return r;
    // Months where the computed new moon falls on the wrong side of midnight.
    if (Within(year, month, day, 3, 5, 4, 3, 1924)) {
        r += 1;
        if (r > 30) r -= 30;
    } else if (Within(year, month, day, 11, 7, 12, 6, 2018)) {
        r -= 1;
        if (r < 1) r += 30;
    }
    return r;
}

int LunarDayFromNewMoons(const NewMoonDays& moons, int year, int month, int day) noexcept {
    if (cncal::InReformGap(year, month, day)) return -1;
    return CorrectedLunarDay(DayAfterNewMoon(moons, FormulaDayNumber(year, month, day)), year,
                             month, day);
}

std::optional<LunarMonthDay> MonthDayOfLunarDay(int lunarDay, const YearMonthCount& count,
                                                int month, int day, i64 formulaDay) noexcept {
    // No new moon fits a day far outside the year (nor one of the 1582 reform's gap, which the
    // callers give the lunar day -1): there is no lunar date to report.
    if (lunarDay < 1) return std::nullopt;
    const int v = MonthOfDay(count, month, day, lunarDay, formulaDay);
    if (v == 0 || v < -12 || v > 12) return std::nullopt;
    return LunarMonthDay{std::abs(v), lunarDay, v < 0};
}

std::optional<LunarMonthDay> MonthDayFromNewMoons(const NewMoonDays& moons, int year, int month,
                                                  int day) noexcept {
    if (!InLunarRange(year)) return std::nullopt;
    if (cncal::InReformGap(year, month, day)) return std::nullopt;
    const i64 formulaDay = FormulaDayNumber(year, month, day);
    const int lunarDay = CorrectedLunarDay(DayAfterNewMoon(moons, formulaDay), year, month, day);
    return MonthDayOfLunarDay(lunarDay, MonthCountOfYear(year), month, day, formulaDay);
}

LunarDate WithLunarYear(const LunarMonthDay& md, const std::optional<SolarDate>& newYear, int year,
                        int month, int day) noexcept {
    LunarDate date{year, md.LunarMonth, md.LunarDay, md.IsLeap};
    // Before the lunar new year the date still belongs to last lunar year. When the first day
    // cannot be found the lunar year stays the solar year.
    if (newYear &&
        CompareSolarDates(year, month, day, newYear->Year, newYear->Month, newYear->Day) < 0)
        date.LunarYear = year - 1;
    return date;
}

int LunarDayOf(int year, int month, int day) noexcept {
    return LunarDayFromNewMoons(ComputeNewMoonDays(year), year, month, day);
}

int LunarMonthOf(int year, int month, int day) noexcept {
    if (cncal::InReformGap(year, month, day)) return 0;
    return MonthOfDay(year, month, day, LunarDayOf(year, month, day));
}

std::optional<LunarMonthDay> SolarToLunarMonthDay(int year, int month, int day) noexcept {
    if (!InLunarRange(year)) return std::nullopt;
    return MonthDayFromNewMoons(ComputeNewMoonDays(year), year, month, day);
}

std::optional<LunarDate> SolarToLunar(int year, int month, int day) noexcept {
    const std::optional<LunarMonthDay> md = SolarToLunarMonthDay(year, month, day);
    if (!md) return std::nullopt;
    return WithLunarYear(*md, LunarToSolar(year, 1, 1, false), year, month, day);
}

std::optional<SolarDate> LunarToSolar(int lunarYear, int lunarMonth, int lunarDay,
                                      bool isLeap) noexcept {
    return BisectLunarDate(lunarYear, lunarMonth, lunarDay, isLeap,
                           [](const SolarDate& d, i64 /*jdn*/) {
                               return SolarToLunarMonthDay(d.Year, d.Month, d.Day);
                           });
}

}  // namespace CnCalendar::direct
