#include "platform/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

// Day 0 of the date-time value, 1899-12-30.
constexpr std::int64_t kEpochJulianDay = 2415019;

// Days since 1899-12-30 of a proleptic Gregorian date.
std::int64_t DaysFromGregorian(int y, int m, int d) noexcept {
    return cncal::JulianDayFromGregorian({y, m, d}) - kEpochJulianDay;
}

DateParts GregorianOfDay(std::int64_t day) noexcept {
    const cncal::GregorianDate g = cncal::GregorianFromJulianDay(day + kEpochJulianDay);
    return {g.year, g.month, g.day};
}

// The days of 0001-01-01 and 9999-12-31 in the proleptic Gregorian calendar.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

// The day number of a value known to be in range: its integer part truncated toward zero.
long DayOf(TDateTime value) noexcept {
    return static_cast<long>(std::trunc(value));
}

long CheckedDayOf(TDateTime value) {
    if (!IsValidDateTime(value)) throw EConvertError("date-time value out of range");
    return DayOf(value);
}

}  // namespace

bool IsValidDateTime(TDateTime value) noexcept {
    if (!std::isfinite(value)) return false;
    const double day = std::trunc(value);
    return day >= kFirstDay && day <= kLastDay;
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) noexcept {
    if (!IsValidDate(year, month, day)) return std::nullopt;
    return static_cast<TDateTime>(DaysFromGregorian(year, month, day));
}

TDateTime EncodeDate(int year, int month, int day) {
    if (auto value = TryEncodeDate(year, month, day)) return *value;
    throw EConvertError("invalid date " + IntToStr(year) + "-" + IntToStr(month) + "-" +
                        IntToStr(day));
}

std::optional<DateParts> TryDecodeDate(TDateTime value) noexcept {
    if (!IsValidDateTime(value)) return std::nullopt;
    return GregorianOfDay(DayOf(value));
}

DateParts DecodeDate(TDateTime value) {
    return GregorianOfDay(CheckedDayOf(value));
}

TDateTime Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const double dayFraction = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                                static_cast<double>(ms) / 1000.0) /
                               86400.0;
    return static_cast<double>(
               DaysFromGregorian(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)) +
           dayFraction;
}

int DayOfWeek(TDateTime value) {
    return cncal::WeekdayOfJulianDay(CheckedDayOf(value) + kEpochJulianDay) + 1;
}

int WeekOfTheYear(TDateTime value) {
    const long day = CheckedDayOf(value);
    const long isoWeekday = (DayOfWeek(value) + 5) % 7 + 1;  // [1, 7], 1 = Monday
    // The week belongs to the year of its Thursday.
    const long thursday = day - isoWeekday + 4;
    const int year = GregorianOfDay(thursday).year;
    return static_cast<int>((thursday - DaysFromGregorian(year, 1, 1)) / 7 + 1);  // [1, 53]
}

std::string FormatDateISO(TDateTime value) {
    const DateParts d = DecodeDate(value);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// ---- Civil calendar ----

namespace {

// The civil date of a value's day; nullopt outside the civil years 1..9999.
std::optional<DateParts> CivilOfValue(TDateTime value) noexcept {
    if (!std::isfinite(value) || std::fabs(value) > 1e7) return std::nullopt;
    const DateParts date = cncal::CivilFromJulianDay(DayOf(value) + kEpochJulianDay);
    if (date.year < kMinYear || date.year > kMaxYear) return std::nullopt;
    return date;
}

long CheckedCivilDayOf(TDateTime value) {
    if (!CivilOfValue(value)) throw EConvertError("date-time value out of range");
    return DayOf(value);
}

}  // namespace

std::optional<TDateTime> TryEncodeCivilDate(int year, int month, int day) noexcept {
    if (year < kMinYear || year > kMaxYear || !IsCivilDate(year, month, day)) return std::nullopt;
    return static_cast<TDateTime>(cncal::JulianDayNumber({year, month, day}) - kEpochJulianDay);
}

TDateTime EncodeCivilDate(int year, int month, int day) {
    if (auto value = TryEncodeCivilDate(year, month, day)) return *value;
    throw EConvertError("invalid date " + IntToStr(year) + "-" + IntToStr(month) + "-" +
                        IntToStr(day));
}

std::optional<DateParts> TryDecodeCivilDate(TDateTime value) noexcept {
    return CivilOfValue(value);
}

DateParts DecodeCivilDate(TDateTime value) {
    if (auto date = CivilOfValue(value)) return *date;
    throw EConvertError("date-time value out of range");
}

int CivilDayOfWeek(TDateTime value) {
    // The weekdays run on across the reform.
    return cncal::WeekdayOfJulianDay(CheckedCivilDayOf(value) + kEpochJulianDay) + 1;
}

int CivilWeekOfTheYear(TDateTime value) {
    const std::optional<DateParts> date = CivilOfValue(value);
    if (!date) throw EConvertError("date-time value out of range");
    return cncal::IsoWeekOf(*date);
}

std::string IntToStr(long long value) {
    return std::to_string(value);
}

std::optional<int> StrToInt(std::string_view text) noexcept {
    // One optional sign, then digits only: from_chars would take the "-" of "+-5" as well.
    const std::string_view digits =
        !text.empty() && (text.front() == '+' || text.front() == '-') ? text.substr(1) : text;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace platform
