// The engine's per-year computations evaluated afresh: the solar-term formula, and the lunar
// conversion with its per-year quantities supplied by the caller.
//
// The public operations in CnCalendar.h run these with a small memo of the per-year values;
// kDirect evaluates everything afresh on every call, which is the reference the memoised path
// is checked against.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calendar/engine/CnCalendar.h"

namespace CnCalendar::direct {

// The solar-term formula itself, as CnCalendar::SolarTermDayOfYear (which keeps the terms of
// the last few years asked for).
long double SolarTermDayOfYear(int year, int n) noexcept;

// Fixed day numbers (in UTC+8) of the fifteen new moons used for a year's lunar days.
using NewMoonDays = std::array<std::int64_t, 15>;

struct Policy {
    NewMoonDays (*newMoons)(int year);                   // the year's new moons
    std::optional<SolarDate> (*lunarNewYear)(int year);  // LunarToSolar(year, 1, 1, false)
};

// Evaluates every per-year quantity afresh.
extern const Policy kDirect;

// Year -> the days of its new moons -1 .. 13, counted from its first lunation since 1900.
NewMoonDays ComputeNewMoonDays(int year) noexcept;

// As the same-named operations of CnCalendar.h, with the per-year values taken from policy.
int LunarDayOf(int year, int month, int day, const Policy& policy) noexcept;
int LunarMonthOf(int year, int month, int day, const Policy& policy) noexcept;
std::optional<LunarMonthDay> SolarToLunarMonthDay(int year, int month, int day,
                                                  const Policy& policy) noexcept;
std::optional<LunarDate> SolarToLunar(int year, int month, int day, const Policy& policy) noexcept;
std::optional<SolarDate> LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeap,
                                      const Policy& policy) noexcept;

}  // namespace CnCalendar::direct
