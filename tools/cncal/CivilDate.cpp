#include "tools/cncal/CivilDate.h"

#include <cstdio>

#include "platform/DateTime.h"
#include "tools/cncal/TextWidth.h"

namespace cncal {
namespace {

// Division and remainder rounding toward minus infinity, so that BC years count like AD years.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

// The calendar arithmetic is the platform's, shared with the calendar control.
bool IsCivilLeapYear(int year) noexcept { return platform::IsCivilLeapYear(year); }

int CivilMonthDays(int year, int month) noexcept {
    return platform::CivilLastDayOfMonth(year, month);
}

bool InReformGap(int year, int month, int day) noexcept {
    return platform::InReformGap(year, month, day);
}

bool IsValidCivilDate(int year, int month, int day) noexcept {
    return year != 0 && year >= kMinYear && year <= kMaxYear && day >= 1 &&
           day <= CivilMonthDays(year, month) && !InReformGap(year, month, day);
}

CivilDate NextDay(CivilDate date) noexcept {
    if (date.year == 1582 && date.month == 10 && date.day == 4) return {1582, 10, 15};
    if (date.day < CivilMonthDays(date.year, date.month))
        return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year == -1 ? 1 : date.year + 1, 1, 1};
}

CivilDate PreviousDay(CivilDate date) noexcept {
    if (date.year == 1582 && date.month == 10 && date.day == 15) return {1582, 10, 4};
    if (date.day > 1) return {date.year, date.month, date.day - 1};
    if (date.month > 1)
        return {date.year, date.month - 1, CivilMonthDays(date.year, date.month - 1)};
    const int year = date.year == 1 ? -1 : date.year - 1;
    return {year, 12, 31};
}

namespace {
// Day number of an astronomical-year date in the Julian or the proleptic Gregorian calendar.
std::int64_t DayNumber(int astronomicalYear, int month, int day, bool gregorian) noexcept {
    const std::int64_t a = (14 - month) / 12;            // 1 for Jan, Feb; else 0
    const std::int64_t y = astronomicalYear + 4800 - a;  // year starting in March
    const std::int64_t m = month + 12 * a - 3;           // [0, 11], 0 = March
    const std::int64_t base = day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4);
    return gregorian ? base - FloorDiv(y, 100) + FloorDiv(y, 400) - 32045 : base - 32083;
}
}  // namespace

std::int64_t JulianDayNumber(CivilDate date) noexcept {
    return platform::CivilToJulianDay(date.year, date.month, date.day);
}

std::int64_t JulianDayFromGregorian(GregorianDate date) noexcept {
    return DayNumber(date.year, date.month, date.day, true);
}

GregorianDate ToGregorian(CivilDate date) noexcept {
    return GregorianFromJulianDay(JulianDayNumber(date));
}

int CivilWeekday(CivilDate date) noexcept {
    const std::int64_t n = JulianDayNumber(date) + 1;  // JDN 0 was a Monday
    return static_cast<int>(n - FloorDiv(n, 7) * 7);
}

GregorianDate GregorianFromJulianDay(std::int64_t jdn) noexcept {
    const std::int64_t a = jdn + 32044;
    const std::int64_t b = FloorDiv(4 * a + 3, 146097);  // 400-year cycles
    const std::int64_t c = a - FloorDiv(146097 * b, 4);  // [0, 146096]
    const std::int64_t d = FloorDiv(4 * c + 3, 1461);    // years within the cycle
    const std::int64_t e = c - FloorDiv(1461 * d, 4);    // [0, 365], day of March year
    const std::int64_t m = (5 * e + 2) / 153;            // [0, 11], 0 = March
    GregorianDate out;
    out.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    out.month = static_cast<int>(m + 3 - 12 * (m / 10));
    out.year = static_cast<int>(100 * b + d - 4800 + m / 10);
    return out;
}

std::string FormatCivilDate(CivilDate date) {
    char buf[32];
    const int year = date.year < 0 ? -date.year : date.year;
    std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d", date.year < 0 ? "-" : "", year, date.month,
                  date.day);
    return buf;
}

std::optional<int> ParseInt(std::string_view text) noexcept {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

ParsedDate ParseCivilDate(std::string_view text) {
    ParsedDate out;
    const std::string shown = ShowArgument(text);
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t dash1 = text.find('-', start);
    const std::size_t dash2 = dash1 == std::string_view::npos ? dash1 : text.find('-', dash1 + 1);
    const auto malformed = [&] {
        out.error = "invalid date " + shown + ": expected YYYY-MM-DD";
        return out;
    };
    if (dash2 == std::string_view::npos) return malformed();
    const std::string_view yearText = text.substr(0, dash1);
    const std::string_view monthText = text.substr(dash1 + 1, dash2 - dash1 - 1);
    const std::string_view dayText = text.substr(dash2 + 1);
    if (monthText.empty() || monthText.size() > 2 || dayText.empty() || dayText.size() > 2 ||
        monthText.front() == '-' || dayText.front() == '-')
        return malformed();
    const std::optional<int> year = ParseInt(yearText);
    const std::optional<int> month = ParseInt(monthText);
    const std::optional<int> day = ParseInt(dayText);
    if (!year || !month || !day) return malformed();
    if (*year == 0) {
        out.error = "invalid date " + shown + ": there is no year 0 (1 BC is -1)";
        return out;
    }
    if (*year < kMinYear || *year > kMaxYear) {
        out.error = "invalid date " + shown + ": year outside -9999..9999";
        return out;
    }
    if (*month < 1 || *month > 12) {
        out.error = "invalid date " + shown + ": month " + std::to_string(*month) +
                    " does not exist (1..12)";
        return out;
    }
    if (InReformGap(*year, *month, *day)) {
        out.error =
            "invalid date " + shown +
            ": 1582-10-05 to 1582-10-14 do not exist (1582-10-04 is followed by 1582-10-15)";
        return out;
    }
    if (!IsValidCivilDate(*year, *month, *day)) {
        std::string yearMonth = FormatCivilDate({*year, *month, 1});
        yearMonth.resize(yearMonth.size() - 3);  // drop "-01"
        out.error = "invalid date " + shown + ": no such day, " + yearMonth + " has " +
                    std::to_string(CivilMonthDays(*year, *month)) + " days";
        return out;
    }
    out.date = CivilDate{*year, *month, *day};
    return out;
}

}  // namespace cncal
