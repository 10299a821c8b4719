#include "platform/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (after H. Hinnant's days_from_civil).
constexpr long DaysFromCivil(int y, int m, int d) noexcept {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;                                   // [0, 399]
    const long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
    return era * 146097 + doe - 719468;
}

constexpr DateParts CivilFromDays(long z) noexcept {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;                                 // [0, 146096]
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);          // [0, 365]
    const long mp = (5 * doy + 2) / 153;                               // [0, 11]
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);      // [1, 31]
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);         // [1, 12]
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// 1899-12-30, day 0 of the date-time value.
constexpr long kEpoch = DaysFromCivil(1899, 12, 30);
constexpr double kFirstDay = static_cast<double>(DaysFromCivil(kMinYear, 1, 1) - kEpoch);
constexpr double kLastDay = static_cast<double>(DaysFromCivil(kMaxYear, 12, 31) - kEpoch);

// The day number of a value known to be in range: its integer part truncated toward zero.
long DayOf(TDateTime value) noexcept { return static_cast<long>(std::trunc(value)); }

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
    return static_cast<TDateTime>(DaysFromCivil(year, month, day) - kEpoch);
}

TDateTime EncodeDate(int year, int month, int day) {
    if (auto value = TryEncodeDate(year, month, day)) return *value;
    throw EConvertError("invalid date " + IntToStr(year) + "-" + IntToStr(month) + "-" +
                        IntToStr(day));
}

std::optional<DateParts> TryDecodeDate(TDateTime value) noexcept {
    if (!IsValidDateTime(value)) return std::nullopt;
    return CivilFromDays(DayOf(value) + kEpoch);
}

DateParts DecodeDate(TDateTime value) { return CivilFromDays(CheckedDayOf(value) + kEpoch); }

TDateTime Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const double dayFraction =
        (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(ms) / 1000.0) /
        86400.0;
    return static_cast<double>(
               DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) - kEpoch) +
           dayFraction;
}

int DayOfWeek(TDateTime value) {
    // Day 0 (1899-12-30) was a Saturday, day 1 a Sunday.
    const long r = (CheckedDayOf(value) % 7 + 7) % 7;  // [0, 6], 1 = Sunday
    return static_cast<int>((r + 6) % 7) + 1;
}

int WeekOfTheYear(TDateTime value) {
    const long days = CheckedDayOf(value) + kEpoch;  // days since 1970-01-01, a Thursday
    const long isoWeekday = ((days + 3) % 7 + 7) % 7 + 1;  // [1, 7], 1 = Monday
    // The week belongs to the year of its Thursday.
    const long thursday = days - isoWeekday + 4;
    const int year = CivilFromDays(thursday).year;
    return static_cast<int>((thursday - DaysFromCivil(year, 1, 1)) / 7 + 1);  // [1, 53]
}

std::string FormatDateISO(TDateTime value) {
    const DateParts d = DecodeDate(value);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// ---- Civil calendar ----

namespace {

// Division rounding toward minus infinity.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The Julian Day Number of day 0 of the date-time value (1899-12-30).
constexpr std::int64_t kEpochJulianDay = 2415019;
// The first Gregorian day, 1582-10-15.
constexpr std::int64_t kReformJulianDay = 2299161;

// Julian Day Number of a date in the Julian calendar, astronomical year (1 BC = 0).
constexpr std::int64_t JulianCalendarDay(std::int64_t year, int month, int day) noexcept {
    const std::int64_t a = (14 - month) / 12;  // 1 for January and February
    const std::int64_t y = year + 4800 - a;    // years begin in March
    const std::int64_t m = month + 12 * a - 3;  // [0, 11], 0 = March
    return day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4) - 32083;
}

// The civil date of a value's day; nullopt outside the civil years 1..9999.
std::optional<DateParts> CivilOfValue(TDateTime value) noexcept {
    if (!std::isfinite(value) || std::fabs(value) > 1e7) return std::nullopt;
    const DateParts date = CivilFromJulianDay(DayOf(value) + kEpochJulianDay);
    if (date.year < kMinYear || date.year > kMaxYear) return std::nullopt;
    return date;
}

long CheckedCivilDayOf(TDateTime value) {
    if (!CivilOfValue(value)) throw EConvertError("date-time value out of range");
    return DayOf(value);
}

}  // namespace

std::int64_t CivilToJulianDay(int year, int month, int day) noexcept {
    const int astronomical = year < 0 ? year + 1 : year;
    if (year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15))))
        return DaysFromCivil(year, month, day) - DaysFromCivil(2000, 1, 1) + 2451545;
    return JulianCalendarDay(astronomical, month, day);
}

DateParts CivilFromJulianDay(std::int64_t jdn) noexcept {
    if (jdn >= kReformJulianDay)
        return CivilFromDays(static_cast<long>(jdn - 2451545 + DaysFromCivil(2000, 1, 1)));
    // The Julian calendar: count from 1 March of the astronomical year -4800.
    const std::int64_t c = jdn + 32082;
    const std::int64_t d = FloorDiv(4 * c + 3, 1461);  // years since then
    const std::int64_t e = c - FloorDiv(1461 * d, 4);  // [0, 365], day of the March year
    const std::int64_t m = (5 * e + 2) / 153;          // [0, 11], 0 = March
    const int day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    const int month = static_cast<int>(m + 3 - 12 * (m / 10));
    const int astronomical = static_cast<int>(d - 4800 + m / 10);
    return {astronomical <= 0 ? astronomical - 1 : astronomical, month, day};
}

std::optional<TDateTime> TryEncodeCivilDate(int year, int month, int day) noexcept {
    if (year < kMinYear || year > kMaxYear || !IsCivilDate(year, month, day)) return std::nullopt;
    return static_cast<TDateTime>(CivilToJulianDay(year, month, day) - kEpochJulianDay);
}

TDateTime EncodeCivilDate(int year, int month, int day) {
    if (auto value = TryEncodeCivilDate(year, month, day)) return *value;
    throw EConvertError("invalid date " + IntToStr(year) + "-" + IntToStr(month) + "-" +
                        IntToStr(day));
}

std::optional<DateParts> TryDecodeCivilDate(TDateTime value) noexcept { return CivilOfValue(value); }

DateParts DecodeCivilDate(TDateTime value) {
    if (auto date = CivilOfValue(value)) return *date;
    throw EConvertError("date-time value out of range");
}

int CivilDayOfWeek(TDateTime value) {
    // Day 0 (1899-12-30) was a Saturday; the weekdays run on across the reform.
    const long r = (CheckedCivilDayOf(value) % 7 + 7) % 7;  // [0, 6], 1 = Sunday
    return static_cast<int>((r + 6) % 7) + 1;
}

int CivilWeekOfTheYear(TDateTime value) {
    const long day = CheckedCivilDayOf(value);
    const long isoWeekday = (CivilDayOfWeek(value) + 5) % 7 + 1;  // [1, 7], 1 = Monday
    // The week belongs to the civil year of its Thursday.
    const long thursday = day - isoWeekday + 4;
    const int year = CivilFromJulianDay(thursday + kEpochJulianDay).year;
    const std::int64_t firstOfYear = CivilToJulianDay(year, 1, 1) - kEpochJulianDay;
    return static_cast<int>((thursday - firstOfYear) / 7 + 1);  // [1, 53]
}

std::string IntToStr(long long value) { return std::to_string(value); }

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
