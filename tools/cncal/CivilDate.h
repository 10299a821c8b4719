// Civil dates as the tool reads and writes them; the calendar itself is the core's
// (cncal/CivilDate.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cncal/CivilDate.h"

namespace cncal {

// The years the tool accepts at all: four digits either side of the era.
inline constexpr int kMinYear = -9999;
inline constexpr int kMaxYear = 9999;

// True when (Year, Month, Day) exists in the civil calendar and Year lies in kMinYear..kMaxYear.
bool IsValidCivilDate(int year, int month, int day) noexcept;

// A date -> "YYYY-MM-DD" with the year as at least four digits after an optional minus sign.
std::string FormatCivilDate(CivilDate date);

// Result of reading a date typed by the user: the date, or a one-line reason for refusing it.
struct ParsedDate {
    std::optional<CivilDate> date;
    std::string error;  // empty when date holds a value
};
// "YYYY-MM-DD" (optional leading minus, month and day of one or two digits) -> the date, or why
// it is not one (bad form, year 0, out of range, no such day, lost in the 1582 reform).
ParsedDate ParseCivilDate(std::string_view text);

// Reads a plain decimal integer with an optional minus sign; nullopt on anything else.
std::optional<int> ParseInt(std::string_view text) noexcept;

}  // namespace cncal
