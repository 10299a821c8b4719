// Dates as text: civil dates as YYYY-MM-DD and lunar dates in the forms people write them,
// read by the same reader as the calendar's programs read them, and written so that they read
// back.
//
// Texts are UTF-8; lunar dates in simplified characters (农历, 闰, 腊月, and the traditional
// forms of these few words), full-width digits and separators allowed, as an input method types
// them; no other script is converted. Nothing throws except on running out of memory.
//
// Threads: every function may be called from any number of threads at once. None keeps state
// between calls; the few tables built on first use are built once, under the C++ runtime's
// guard for static objects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cncal/CivilDate.h"
#include "cncal/Lunar.h"
#include "cncal/Result.h"

CNCAL_BEGIN_NAMESPACE

// "YYYY-MM-DD": an optional minus sign, a year of one to nine digits, a month and a day of one
// or two digits, joined by '-', nothing around -> the civil date (Julian up to 1582-10-04,
// Gregorian from 1582-10-15, -1 for 1 BC); nullopt for any other text and for a date that does
// not exist ("2023-02-29", "1582-10-10", "0000-01-01").
[[nodiscard]] std::optional<CivilDate> ParseCivilDate(std::string_view text);
// The same, or why not: Syntax, InvalidDate (year 0, the month, the day) or ReformGap.
[[nodiscard]] Result<CivilDate> ParseCivilDateOrError(std::string_view text);

// A civil date -> "YYYY-MM-DD", the year of at least four digits after a minus sign before
// AD 1 ("2024-02-10", "-0001-12-31"): the form ParseCivilDate reads. The fields are written as
// they are, also for a date that does not exist.
[[nodiscard]] std::string FormatCivilDate(CivilDate date);

// How FormatLunarDate writes a lunar date.
enum class LunarStyle {
    Numeric,  // "2024-08-15", the leap month with an L: "2023-L02-01"
    Chinese,  // "农历2024年八月十五", "农历2023年闰二月初一"
};

// A lunar date as people write it -> the lunar date, checked against the calendar, of the
// lunar years 1..2100 whose days fall within the civil years 1..2100. Forms: "2024-08-15",
// "2023-L02-01", "2023 2 1 leap", "农历2023年闰二月初一", "2024年八月十五", "二〇二四年腊月廿三"
// (month names 正月 ... 冬月, 腊月, 一月 ... 十二月; day names 初一 ... 三十; "农历" may open
// it). Month starts by `reckoning`. nullopt for any other text and for a lunar date the year
// does not have.
[[nodiscard]] std::optional<LunarDate> ParseLunarDate(std::string_view text,
                                                      Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: Syntax (no form, no year), YearOutOfRange, InvalidLunarDate (a month
// or day outside 1..12 and 1..30, or none), NoLeapMonth or NoThirtiethDay.
[[nodiscard]] Result<LunarDate> ParseLunarDateOrError(std::string_view text,
                                                      Reckoning reckoning = Reckoning::Ephemeris);

// A lunar date -> its text in `style`, which ParseLunarDate reads back for the lunar years it
// reads; nullopt when the month or day lies outside 1..12 and 1..30.
[[nodiscard]] std::optional<std::string> FormatLunarDate(LunarDate date,
                                                         LunarStyle style = LunarStyle::Numeric);
// The same, or InvalidLunarDate.
[[nodiscard]] Result<std::string> FormatLunarDateOrError(LunarDate date,
                                                         LunarStyle style = LunarStyle::Numeric);

CNCAL_END_NAMESPACE
