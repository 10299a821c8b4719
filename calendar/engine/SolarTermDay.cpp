// The solar term of a civil day: which term's moment falls on it, whatever year's terms it is.
#include <algorithm>
#include <climits>
#include <utility>

#include "calendar/engine/CnCalendar.h"
#include "calendar/engine/LunarDirect.h"
#include "calendar/engine/Reckoned.h"

namespace CnCalendar {

namespace {

using i64 = std::int64_t;

// The civil years either side of a year; there is no year 0 between 1 BC and AD 1.
constexpr int CivilYearBefore(int year) noexcept {
    return year == 1 ? -1 : year - 1;
}
constexpr int CivilYearAfter(int year) noexcept {
    return year == -1 ? 1 : year + 1;
}

// Days from 31 December of the year before to the civil date (1 for 1 January); the day numbers
// skip the reform gap, so 1582-10-15 is day 278.
i64 CivilDayOfYear(int year, int month, int day) noexcept {
    return DayNumber(year, month, day) - DayNumber(year, 1, 0);
}

// Days in a civil year: 365 or 366, and 355 for 1582.
i64 CivilYearLength(int year) noexcept {
    return CivilDayOfYear(year, 12, 31);
}

// A term's moment as the day counted from 31 December of the year before (0 or below in
// December of that year, beyond the year's length in January of the next), with its time.
struct TermDay {
    i64 Day = 0;
    int Hour = 0;
    int Minute = 0;
};

// termDate is SolarTermDate, from the per-year table, or direct::SolarTermDate, the formula.
template <typename TermDate>
std::optional<TermDay> DayOfTerm(int year, int term, TermDate termDate) noexcept {
    const std::optional<SolarTermMoment> m = termDate(year, term);
    if (!m) return std::nullopt;
    // Month 0: the moment lies beyond December and Day counts past 31 December.
    const i64 day = m->Month >= 1 ? SolarDayOfYear(year, m->Month, m->Day)
                                  : m->Day + SolarDayOfYear(year, 12, 31);
    return TermDay{day, m->Hour, m->Minute};
}

template <typename TermDate>
std::optional<DaySolarTerm> TermOnDay(int year, int month, int day, TermDate termDate) noexcept {
    if (year == INT_MIN || year == INT_MAX) return std::nullopt;  // no civil year either side
    if (month < 1 || month > 12) return std::nullopt;
    if (SolarCalendarKind(year, month, day) == kReformGap) return std::nullopt;
    const i64 dayOfYear = CivilDayOfYear(year, month, day);
    const int before = CivilYearBefore(year);
    const int after = CivilYearAfter(year);
    // Term k of the date's year (k = -1 is the last term of the year before, k = 24 the first
    // of the year after) -> its day counted like dayOfYear, with its time.
    const auto termOf = [&](int k) -> std::optional<std::pair<int, TermDay>> {
        if (k < 0) {
            std::optional<TermDay> t = DayOfTerm(before, 23, termDate);
            if (t) t->Day -= CivilYearLength(before);
            return t ? std::optional(std::pair(23, *t)) : std::nullopt;
        }
        if (k > 23) {
            std::optional<TermDay> t = DayOfTerm(after, 0, termDate);
            if (t) t->Day += CivilYearLength(year);
            return t ? std::optional(std::pair(0, *t)) : std::nullopt;
        }
        const std::optional<TermDay> t = DayOfTerm(year, k, termDate);
        return t ? std::optional(std::pair(k, *t)) : std::nullopt;
    };
    const auto result = [&](int k, const std::pair<int, TermDay>& t) {
        const int termYear = k < 0 ? before : k > 23 ? after : year;
        // The minute is rounded and may reach 60: carry it, but keep the moment in its day.
        const int minutes = std::min(t.second.Hour * 60 + t.second.Minute, 24 * 60 - 1);
        return DaySolarTerm{termYear, t.first, minutes / 60, minutes % 60};
    };

    // Month M nominally holds the terms k = 2(M-1) and 2(M-1)+1; in the Julian years of the
    // range a term lies up to about twelve days off its Gregorian place, so the term before
    // and the term after those two may fall in the month as well. The terms follow each other
    // in time, at least 14 days apart, so the two nominal ones tell whether a neighbour can
    // fall on the day.
    constexpr i64 kLeastSpacing = 13;
    const int k = 2 * (month - 1);
    const auto early = termOf(k);
    if (!early) return std::nullopt;
    if (early->second.Day == dayOfYear) return result(k, *early);
    if (dayOfYear < early->second.Day) {
        if (dayOfYear > early->second.Day - kLeastSpacing) return std::nullopt;
        const auto previous = termOf(k - 1);
        if (previous && previous->second.Day == dayOfYear) return result(k - 1, *previous);
        return std::nullopt;
    }
    const auto late = termOf(k + 1);
    if (!late) return std::nullopt;
    if (late->second.Day == dayOfYear) return result(k + 1, *late);
    if (dayOfYear >= late->second.Day + kLeastSpacing) {
        const auto next = termOf(k + 2);
        if (next && next->second.Day == dayOfYear) return result(k + 2, *next);
    }
    return std::nullopt;
}

}  // namespace

std::optional<DaySolarTerm> SolarTermOnDay(int year, int month, int day,
                                           Reckoning reckoning) noexcept {
    // Each term on the day it counts on (at Beijing's meridian before 1929).
    return TermOnDay(year, month, day, [reckoning](int y, int term) {
        return reckoned::TermOnItsDay(y, term, reckoning);
    });
}

std::optional<DaySolarTerm> direct::SolarTermOnDay(int year, int month, int day) noexcept {
    return TermOnDay(year, month, day, direct::SolarTermDate);
}

}  // namespace CnCalendar
