// Between the library's public values and the engine's and the day information's own.
#pragma once

#include <optional>
#include <string>

#include "calendar/engine/CnCalendar.h"
#include "cncal/CivilDate.h"
#include "cncal/Lunar.h"
#include "platform/DateTime.h"

namespace cncal::library {

constexpr CnCalendar::Reckoning ToEngine(Reckoning reckoning) noexcept {
    return reckoning == Reckoning::Formula ? CnCalendar::Reckoning::Formula
                                           : CnCalendar::Reckoning::Ephemeris;
}

// True for an existing civil date of the years the library covers.
constexpr bool InRange(CivilDate date) noexcept {
    return date.year >= kFirstYear && date.year <= kLastYear && IsCivilDate(date);
}

// The day information takes date-time values: an existing date of the covered years at 00:00.
inline std::optional<platform::TDateTime> ToDateTime(CivilDate date) noexcept {
    if (!InRange(date)) return std::nullopt;
    return platform::TryEncodeCivilDate(date.year, date.month, date.day);
}

// The day information's empty text stands for "none".
inline std::optional<std::string> NonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace cncal::library
