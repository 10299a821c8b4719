// The date-time value of the programs and the run-time date functions over it.
//
// A TDateTime counts days since 1899-12-30 00:00; its fraction is the time of day. The day of
// a value is its integer part truncated toward zero, so -1.25 is 1899-12-29 at 06:00. Dates are
// in the proleptic Gregorian calendar and the functions accept the years 1 to 9999 only:
// anything else (including NaN and infinities) is refused, never turned into a wrong date.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

using TDateTime = double;

struct DateParts {
    int year = 0;   // [1, 9999]
    int month = 0;  // [1, 12]
    int day = 0;    // [1, 31]
    friend bool operator==(const DateParts&, const DateParts&) = default;
};

// Raised by the throwing forms below for a date that does not exist or is out of range.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// Gregorian rule applied to every year: divisible by 4 and not by 100, or by 400.
constexpr bool IsLeapYear(int year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days of a Gregorian month; 0 for a month outside 1..12.
constexpr int DaysInMonth(int year, int month) noexcept {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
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
constexpr TDateTime IncDay(TDateTime value, int days = 1) noexcept { return value + days; }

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

}  // namespace platform
