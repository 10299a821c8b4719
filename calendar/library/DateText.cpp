// Dates as text through the day information's date reader.
#include "cncal/DateText.h"

#include <cstdint>
#include <cstdio>

#include "calendar/dayinfo/DateReader.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/library/Convert.h"

CNCAL_BEGIN_NAMESPACE

namespace {

using DateReader::DateError;

// Every year the form writes: nine digits either side of the era.
constexpr int kWidestYear = 999'999'999;

constexpr bool HasLunarShape(LunarDate date) noexcept {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 30;
}

}  // namespace

Result<CivilDate> ParseCivilDateOrError(std::string_view text) {
    const DateReader::DateReading read = DateReader::ReadCivilDate(text, -kWidestYear, kWidestYear);
    if (read.date) return *read.date;
    switch (read.error) {
        case DateError::YearZero:
        case DateError::Month:
        case DateError::Day:
            return Error::InvalidDate;
        case DateError::ReformGap:
            return Error::ReformGap;
        case DateError::YearRange:
            return Error::YearOutOfRange;
        default:
            return Error::Syntax;
    }
}

std::optional<CivilDate> ParseCivilDate(std::string_view text) {
    return ParseCivilDateOrError(text).optional();
}

std::string FormatCivilDate(CivilDate date) {
    char buffer[48];
    const std::int64_t year = date.year;
    std::snprintf(buffer, sizeof buffer, "%s%04lld-%02d-%02d", year < 0 ? "-" : "",
                  static_cast<long long>(year < 0 ? -year : year), date.month, date.day);
    return buffer;
}

Result<LunarDate> ParseLunarDateOrError(std::string_view text, Reckoning reckoning) {
    const DateReader::DateReading read =
        DateReader::ReadLunarDate(text, kFirstYear, kLastYear, libcncal::ToEngine(reckoning));
    const LunarDate lunar{read.lunar.LunarYear, read.lunar.LunarMonth, read.lunar.LunarDay,
                          read.lunar.IsLeap};
    switch (read.error) {
        case DateError::None:
            return lunar;
        case DateError::YearRange:
            return Error::YearOutOfRange;
        // A month or day outside 1..12 and 1..30, or missing.
        case DateError::LunarMonth:
        case DateError::LunarUnplaced:
            return Error::InvalidLunarDate;
        case DateError::LunarLeapMonth:
            return Error::NoLeapMonth;
        case DateError::LunarDay:
            // Day 30 is a lunar day; the month it was asked of has 29.
            return lunar.day == 30 ? Error::NoThirtiethDay : Error::InvalidLunarDate;
        default:
            return Error::Syntax;
    }
}

std::optional<LunarDate> ParseLunarDate(std::string_view text, Reckoning reckoning) {
    return ParseLunarDateOrError(text, reckoning).optional();
}

Result<std::string> FormatLunarDateOrError(LunarDate date, LunarStyle style) {
    if (!HasLunarShape(date)) return Error::InvalidLunarDate;
    const std::int64_t year = date.year;
    const long long magnitude = static_cast<long long>(year < 0 ? -year : year);
    char buffer[64];
    if (style == LunarStyle::Numeric) {
        std::snprintf(buffer, sizeof buffer, "%s%04lld-%s%02d-%02d", year < 0 ? "-" : "", magnitude,
                      date.leap ? "L" : "", date.month, date.day);
        return std::string(buffer);
    }
    std::snprintf(buffer, sizeof buffer, "农历%s%lld年", year < 0 ? "公元前" : "", magnitude);
    return buffer + LunarDateText::ChineseLunarMonthDay(
                        CnCalendar::LunarMonthDay{date.month, date.day, date.leap});
}

std::optional<std::string> FormatLunarDate(LunarDate date, LunarStyle style) {
    return FormatLunarDateOrError(date, style).optional();
}

CNCAL_END_NAMESPACE
