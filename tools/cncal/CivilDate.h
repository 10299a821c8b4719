// Civil dates as the tool reads and writes them; the calendar itself is the core's
// (cncal/CivilDate.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cncal/CivilDate.h"
#include "cncal/DateText.h"

// The tool's own helpers are in namespace cli; the calendar's civil dates are the library's.
namespace cli {

using cncal::AddDays;
using cncal::CivilDate;
using cncal::CivilDaysInMonth;
using cncal::CivilFromJulianDay;
using cncal::CivilLastDayOfMonth;
using cncal::CivilWeekday;
using cncal::DaysBetween;
using cncal::FormatCivilDate;
using cncal::GregorianDate;
using cncal::GregorianFromJulianDay;
using cncal::InReformGap;
using cncal::IsCivilDate;
using cncal::IsCivilLeapYear;
using cncal::IsoWeekOf;
using cncal::JulianDayNumber;
using cncal::kFirstYear;
using cncal::kLastYear;
using cncal::kReformJulianDay;
using cncal::NextDay;
using cncal::PreviousDay;
using cncal::ToGregorian;
using cncal::WeekdayOfJulianDay;

// The years the tool accepts at all: four digits either side of the era.
inline constexpr int kMinYear = -9999;
inline constexpr int kMaxYear = 9999;

// True when (Year, Month, Day) exists in the civil calendar and Year lies in kMinYear..kMaxYear.
bool IsValidCivilDate(int year, int month, int day) noexcept;

// Result of reading a date typed by the user: the date, or a one-line reason for refusing it.
struct ParsedDate {
    std::optional<CivilDate> date;
    std::string error;  // empty when date holds a value
};
// "YYYY-MM-DD" (optional leading minus, month and day of one or two digits) -> the date, or why
// it is not one (bad form, year 0, out of range, no such day, lost in the 1582 reform).
ParsedDate ParseDateArgument(std::string_view text);

// Reads a plain decimal integer with an optional minus sign; nullopt on anything else.
std::optional<int> ParseInt(std::string_view text) noexcept;

}  // namespace cli
