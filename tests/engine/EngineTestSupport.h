// Helpers shared by the engine's tests: walking civil dates across the 1582 reform.
#pragma once

#include <climits>
#include <ostream>

#include "calendar/engine/CnCalendar.h"

namespace CnCalendar {

inline std::ostream& operator<<(std::ostream& os, const SolarDate& d) {
    return os << d.Year << '-' << d.Month << '-' << d.Day;
}

inline std::ostream& operator<<(std::ostream& os, const LunarDate& d) {
    return os << "lunar " << d.LunarYear << '/' << (d.IsLeap ? "leap " : "") << d.LunarMonth << '/'
              << d.LunarDay;
}

inline std::ostream& operator<<(std::ostream& os, const SolarTermMoment& m) {
    return os << m.Month << '/' << m.Day << ' ' << m.Hour << ':' << m.Minute;
}

}  // namespace CnCalendar

namespace enginetest {

// The civil day after d: Julian 1582-10-04 is followed by Gregorian 1582-10-15, and BC years
// run into AD 1 without a year zero.
inline CnCalendar::SolarDate NextCivilDay(CnCalendar::SolarDate d) {
    if (d.Year == 1582 && d.Month == 10 && d.Day == 4) return {1582, 10, 15};
    if (d.Day < CnCalendar::SolarMonthDays(d.Year, d.Month)) return {d.Year, d.Month, d.Day + 1};
    if (d.Month < 12) return {d.Year, d.Month + 1, 1};
    return {d.Year == -1 ? 1 : d.Year + 1, 1, 1};
}

}  // namespace enginetest
