// The days of the moon's quarters and full moon (朔弦望) in UTC+8, for the almanac's 朔弦望 (卷十
// 010-70b): the mean phases with the main periodic terms of the lunar theory (Jean Meeus,
// Astronomical Algorithms, 2nd ed., ch. 49), good to a few minutes for the years 1..2100, which
// decides the civil day except within minutes of midnight.
#pragma once

#include <array>
#include <cstdint>

namespace CnCalendar {

// Phase 0 new moon, 1 first quarter (上弦), 2 full moon (望), 3 last quarter (下弦).
// (Lunation number k from the new moon of 2000-01-06, phase 0..3) -> Julian Ephemeris Day.
double MoonPhaseJde(std::int64_t lunation, int phase) noexcept;

// The civil days of the phases computed lately, so that a walk over the days computes each
// phase once.
struct MoonPhaseMemo {
    std::array<std::int64_t, 8> key{};  // lunation * 4 + phase, + 1 (0: empty)
    std::array<std::int64_t, 8> day{};
};

// (Julian Day Number of a civil date) -> the phase 1..3 (上弦, 望, 下弦) whose moment falls on that
// civil day in UTC+8, or -1 for none; new moons are the lunar calendar's first days and are not
// looked for here. Meaningful for the years 1..2100. `memo`, when given, keeps the phases' days
// between calls.
int QuarterOrFullMoonOnDay(std::int64_t jdn, MoonPhaseMemo* memo = nullptr) noexcept;

}  // namespace CnCalendar
