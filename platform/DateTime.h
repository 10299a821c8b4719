// The date-time value of the programs and the run-time date functions over it.
//
// A TDateTime counts days since 1899-12-30 00:00; its fraction is the time of day. The day of
// a value is its integer part truncated toward zero, so -1.25 is 1899-12-29 at 06:00. The plain
// functions write dates in the proleptic Gregorian calendar; the Civil ones below write them as
// history does (Julian up to 1582-10-04, Gregorian from 1582-10-15). Both accept the years 1 to
// 9999 only: anything else (including NaN and infinities) is refused, never turned into a wrong
// date.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cncal/CivilDate.h"

namespace platform {

using TDateTime = double;

// A date split into year, month and day: the civil date of the calendar's core.
using DateParts = cncal::CivilDate;

// Raised by the throwing forms below for a date that does not exist or is out of range.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// Gregorian rule applied to every year: divisible by 4 and not by 100, or by 400.
constexpr bool IsLeapYear(int year) noexcept {
    return cncal::IsGregorianLeapYear(year);
}

// Days of a Gregorian month; 0 for a month outside 1..12.
constexpr int DaysInMonth(int year, int month) noexcept {
    return cncal::MonthLength(month, IsLeapYear(year));
}

// True for an existing date of the years 1..9999.
constexpr bool IsValidDate(int year, int month, int day) noexcept {
    return year >= kMinYear && year <= kMaxYear && day >= 1 && day <= DaysInMonth(year, month);
}

// Year, month and day -> the date at 00:00; nullopt for a date that does not exist.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day) noexcept;
// As TryEncodeDate, but raises EConvertError for a date that does not exist.
TDateTime EncodeDate(int year, int month, int day);

// The date of a value; nullopt when it is not finite or its year is outside 1..9999.
std::optional<DateParts> TryDecodeDate(TDateTime value) noexcept;
// As TryDecodeDate, but raises EConvertError.
DateParts DecodeDate(TDateTime value);

// True when the value's date lies in the years 1..9999.
bool IsValidDateTime(TDateTime value) noexcept;

// The local date and time of day now.
TDateTime Now();

// The value moved by whole days (the next day for days = 1); the time of day is kept.
constexpr TDateTime IncDay(TDateTime value, int days = 1) noexcept {
    return value + days;
}

// 1 = Sunday, 2 = Monday ... 7 = Saturday. Raises EConvertError for a value out of range.
int DayOfWeek(TDateTime value);

// ISO 8601 week number, 1..53: weeks run Monday to Sunday and week 1 holds the year's first
// Thursday, so the first days of January may lie in week 52 or 53 of the year before.
// Raises EConvertError for a value out of range.
int WeekOfTheYear(TDateTime value);

// "YYYY-MM-DD". Raises EConvertError for a value out of range.
std::string FormatDateISO(TDateTime value);

// Plain decimal digits with a leading minus sign for negative numbers.
std::string IntToStr(long long value);
// The inverse of IntToStr: optional sign, decimal digits, nothing else; nullopt on any other
// text and on values outside int.
std::optional<int> StrToInt(std::string_view text) noexcept;

// ---- The civil calendar: Julian up to 1582-10-04, Gregorian from 1582-10-15 ----
// Its rules and its day count are the calendar core's (cncal/CivilDate.h); the functions below
// carry civil dates to and from the date-time value.
using cncal::CivilDaysInMonth;
using cncal::CivilLastDayOfMonth;
using cncal::InReformGap;
using cncal::IsCivilDate;
using cncal::IsCivilLeapYear;

// Year, month and day of the civil calendar (years 1..9999) -> the date at 00:00; nullopt for a
// date that does not exist.
std::optional<TDateTime> TryEncodeCivilDate(int year, int month, int day) noexcept;
// As TryEncodeCivilDate, but raises EConvertError.
TDateTime EncodeCivilDate(int year, int month, int day);
// The civil date of a value; nullopt when it is not finite or its civil year is outside 1..9999.
std::optional<DateParts> TryDecodeCivilDate(TDateTime value) noexcept;
// As TryDecodeCivilDate, but raises EConvertError.
DateParts DecodeCivilDate(TDateTime value);
// 1 = Sunday ... 7 = Saturday for a value of the civil years 1..9999; raises EConvertError.
int CivilDayOfWeek(TDateTime value);
// ISO 8601 week number 1..53 counted in the civil year of the week's Thursday; raises
// EConvertError for a value outside the civil years 1..9999.
int CivilWeekOfTheYear(TDateTime value);

}  // namespace platform
