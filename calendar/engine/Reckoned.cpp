// The reckoned calendar of -849..1899: lunar dates from the table's new moons and lunar new
// years, the bisection back to a solar date, and the mended formulas the table is made from.
#include "calendar/engine/Reckoned.h"

#include <cmath>

#include "calendar/engine/LunarSearch.h"
#include "cncal/CivilDate.h"

namespace CnCalendar::reckoned {

namespace {

using i64 = std::int64_t;

// 正月初一 of the lunar year after `year`, a civil year of the table.
i64 NextNewYearDay(int year) noexcept {
    if (const Entry* next = Find(YearAfter(year))) return NewYearDay(*next);
    // After 1899 the ephemeris table holds the lunar new year.
    const yeartable::YearEntry* entry = yeartable::Find(YearAfter(year), Reckoning::Ephemeris);
    const std::optional<SolarDate> d = yeartable::NewYear(*entry, YearAfter(year));
    return DayNumber(d->Year, d->Month, d->Day);
}

}  // namespace

std::optional<LunarDate> SolarToLunar(int year, int month, int day) noexcept {
    if (year < kFirstLunarYear || year > kLastYear || year == 0) return std::nullopt;
    if (SolarCalendarKind(year, month, day) == kReformGap) return std::nullopt;
    const Entry& entry = *Find(year);
    const i64 today = DayNumber(year, month, day);
    const int lunarDay = yeartable::DayAfterNewMoon(entry, today);
    if (lunarDay < 1) return std::nullopt;  // a day far outside the year
    const i64 monthStart = today - lunarDay + 1;

    // The month belongs to the lunar year whose 正月初一 is the last one on or before it: this
    // year's, the next year's (which may begin in November or December) or last year's.
    int lunarYear = year;
    i64 newYear = NewYearDay(entry);
    if (const i64 next = NextNewYearDay(year); monthStart >= next) {
        lunarYear = YearAfter(year);
        newYear = next;
    } else if (monthStart < newYear) {
        lunarYear = YearBefore(year);
        newYear = NewYearDay(*Find(lunarYear));  // the table starts a year early for this
    }
    // Months since 正月初一, each of 29 or 30 days, so rounding by the mean month is exact.
    const int place = static_cast<int>(direct::RoundedLunations(monthStart - newYear));
    if (place < 0 || place >= MonthsInYear(lunarYear)) return std::nullopt;  // never, by the table
    const LunarMonthDay m = MonthAt(lunarYear, place);
    return LunarDate{lunarYear, m.LunarMonth, lunarDay, m.IsLeap};
}

std::optional<SolarDate> LunarToSolar(int lunarYear, int lunarMonth, int lunarDay,
                                      bool isLeap) noexcept {
    if (lunarYear < kFirstYear || lunarYear > kLastYear || lunarYear == 0) return std::nullopt;
    if (lunarMonth < 1 || lunarMonth > 12 || lunarDay < 1 || lunarDay > 30) return std::nullopt;
    if (isLeap && LeapMonth(lunarYear) != lunarMonth) return std::nullopt;
    // A lunar year begins at the earliest in October of the civil year before (where the
    // months of 战国 run ahead of the seasons) and ends before April of the civil year after;
    // the search keeps to the days the conversion covers.
    i64 lo = std::max(DayNumber(YearBefore(lunarYear), 10, 1), DayNumber(kFirstLunarYear, 1, 1));
    i64 hi = std::min(DayNumber(YearAfter(lunarYear), 3, 31), DayNumber(kLastLunarYear, 12, 31));
    // Lunar dates rise with the days: the bisection finds the one day that has the date.
    while (lo <= hi) {
        const i64 mid = lo + (hi - lo) / 2;
        const SolarDate solar = SolarDateOfJulianDay(mid);
        const std::optional<LunarDate> lunar =
            search::SolarToLunar(solar.Year, solar.Month, solar.Day, Reckoning::Ephemeris);
        if (!lunar) return std::nullopt;  // never within the covered days
        const int order = CompareLunarDates(lunar->LunarYear, lunar->LunarMonth, lunar->LunarDay,
                                            lunar->IsLeap, lunarYear, lunarMonth, lunarDay, isLeap);
        if (order == 0) return solar;
        if (order < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return std::nullopt;  // day 30 of a month of 29 days, or a month the year does not have
}

std::optional<direct::TermTime> TermOf(int year, int n) noexcept {
    if (const Entry* entry = Find(year)) {
        if (n < 1 || n > yeartable::kTermCount) return ComputeTerm(year, n);
        return yeartable::Term(*entry, n);
    }
    return ComputeTerm(year, n);
}

std::optional<direct::TermTime> ComputeTerm(int year, int n) noexcept {
    std::optional<direct::TermTime> time = direct::TermTimeOf(year, n);
    if (!time || year < -9999 || year > 9999) return time;
    // The formula counts its days from FixedDayNumber's day 0 of January of the astronomical
    // year, which before AD 1 lies a day late in three years of four (its divisions truncate).
    const int astronomical = AstronomicalYear(year);
    const i64 yearStart = DayNumber(year, 1, 0);
    time->DayOfYear += FormulaDayNumber(astronomical, 1, 0) - yearStart;
    const long double t = direct::SolarTermDayOfYear(year, n);
    const bool beforeBeijingMidnight = t - std::floor(t) < kMeridianLag;
    if (beforeBeijingMidnight && time->DayOfYear - 1 + yearStart < kFirstUtc8Day) {
        // Before midnight at Beijing's meridian: the term counts on the day before.
        time->DayOfYear -= 1;
        time->Hour += 24;
    }
    return time;
}

direct::NewMoonMoments ComputeNewMoonMoments(int year) noexcept {
    return direct::ComputeNewMoonMoments(AstronomicalYear(year));
}

i64 NewMoonDay(double moment) noexcept {
    // The moments count from fixed day 0, kFixedDayZero days into the JDN.
    const i64 atBeijing = static_cast<i64>(std::floor(moment - kMeridianLag)) + kFixedDayZero;
    return atBeijing < kFirstUtc8Day ? atBeijing
                                     : static_cast<i64>(std::floor(moment)) + kFixedDayZero;
}

}  // namespace CnCalendar::reckoned
