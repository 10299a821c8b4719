// Between the library's public values and the engine's and the day information's own.
#pragma once

#include <optional>
#include <string>

#include "calendar/engine/CnCalendar.h"
#include "cncal/CivilDate.h"
#include "cncal/Lunar.h"

namespace cncal::library {

constexpr CnCalendar::Reckoning ToEngine(Reckoning reckoning) noexcept {
    return reckoning == Reckoning::Formula ? CnCalendar::Reckoning::Formula
                                           : CnCalendar::Reckoning::Ephemeris;
}

// True for an existing civil date of the years the library covers.
constexpr bool InRange(CivilDate date) noexcept {
    return date.year >= kFirstYear && date.year <= kLastYear && IsCivilDate(date);
}

// The day information's empty text stands for "none".
inline std::optional<std::string> NonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace cncal::library
