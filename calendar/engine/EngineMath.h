// Small numeric helpers shared by the engine's sources.
#pragma once

#include <cmath>

namespace CnCalendar::detail {

// x rounded to the nearest integer, halves to the even neighbour: what nearbyint gives in the
// default rounding mode, without its save and restore of the floating-point environment.
inline long double RoundHalfEven(long double x) noexcept {
    const long double down = std::floor(x);
    const long double rest = x - down;  // exact, [0, 1)
    if (rest > 0.5L) return down + 1;
    if (rest < 0.5L) return down;
    return std::fmod(down, 2.0L) == 0 ? down : down + 1;
}

}  // namespace CnCalendar::detail
