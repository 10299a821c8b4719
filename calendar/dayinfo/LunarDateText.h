// LunarDateText: lunar dates typed by people, read into the engine's lunar dates.
//
// Accepted forms of a whole date (blanks, '-', '/', '.' or ',' between the parts; none is
// needed after a Chinese part):
//   numeric    "2024 8 15", "2024-08-15", "2023 2 1 leap", "2023-L02-01"
//   Chinese    "2024 八月 十五", "农历2023年闰二月初一", "二〇二四年腊月廿三"
// and the parts may be mixed ("2024 八月 15"). A month is 1..12 or a month name (正月, 一月,
// 二月 ... 十月, 冬月 or 十一月, 腊月 or 十二月, 元月), "月" optional; a leap month carries "L"
// or "闰" before it or "leap" (or "闰") after the day. A day is 1..30 or a day name (初一 ...
// 初十, 十一 ... 十九, 二十, 廿一 ... 廿九, 三十), "日" or "号" optional. "农历" may open the text.
//
// A date is checked against the calendar with CnCalendar::LunarToSolar, so a failure names the
// part that is wrong: the year, the month, a leap month the year does not have, or a day 30 of
// a month of 29 days. Pure C++, no GUI; texts are UTF-8; messages are English and one line,
// quoting at most a short, escaped piece of the input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/engine/CnCalendar.h"

namespace LunarDateText {

// Which part of a typed lunar date is wrong.
enum class LunarTextError {
    None,       // read and placed on a civil date
    Form,       // not a lunar date at all, or text after the day
    Year,       // not a number, or outside the years cncal::kFirstYear..kLastYear
    Month,      // not 1..12 or a month name
    LeapMonth,  // a leap month the year does not have
    Day,        // not 1..30 or a day name, or day 30 of a month of 29 days
    Unplaced,   // a valid lunar date that the calendar cannot place on a civil date (some
                // years before 1583, the days after 2100-12-31)
};

// A lunar date read from text. The fields read so far are filled even on failure (year 0,
// month 0 or day 0 when not read), so that a caller can word its own message.
struct ParsedLunarDate {
    CnCalendar::LunarDate lunar;  // as typed, checked when error is None
    CnCalendar::SolarDate solar;  // the civil date of `lunar` when error is None
    LunarTextError error = LunarTextError::Form;
    std::string message;  // one line saying what is wrong; empty on success
    bool ok() const noexcept { return error == LunarTextError::None; }
};

// A lunar month and day without a year, as anniversaries are kept ("08-15", "L03-10").
struct ParsedLunarMonthDay {
    CnCalendar::LunarMonthDay value;  // month 1..12, day 1..30 when error is None
    LunarTextError error = LunarTextError::Form;
    std::string message;  // one line; empty on success
    bool ok() const noexcept { return error == LunarTextError::None; }
};

// Text in any form above -> the lunar date of the years 1..2100 and its civil date (Julian
// before 1582-10-15), or the part that is wrong and why; month starts by `reckoning`.
ParsedLunarDate ParseLunarDate(std::string_view text,
                               CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// "MM-DD", "LMM-DD", "8 15 leap", "八月十五", "闰三月初十" ... -> month 1..12, day 1..30 and the
// leap flag, or why not; whether a year has that day is for LunarAnniversary to settle.
ParsedLunarMonthDay ParseLunarMonthDay(std::string_view text);

// Where a lunar anniversary falls in one lunar year, and which rule moved it.
struct AnniversaryDate {
    CnCalendar::SolarDate solar;        // civil date
    CnCalendar::LunarDate lunar;        // the lunar date actually used
    bool movedToOrdinaryMonth = false;  // leap month asked, the year has no such leap month
    bool movedToDay29 = false;          // day 30 asked, the month has 29 days
};

// (Lunar year, month and day kept as anniversary) -> its civil date in that lunar year: a leap
// month the year lacks falls on the ordinary month of that number, a day 30 of a 29-day month
// on day 29; nullopt when the calendar cannot place the day (see LunarTextError::Unplaced) or
// the month or day lies outside 1..12, 1..30. Any year; only -849..2100 can succeed. Month
// starts by `reckoning`.
std::optional<AnniversaryDate> LunarAnniversary(
    int lunarYear, const CnCalendar::LunarMonthDay& day,
    CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris) noexcept;

// Lunar month and day -> "08-15", "L03-10" (the form ParseLunarMonthDay reads).
std::string FormatLunarMonthDay(const CnCalendar::LunarMonthDay& day);

// Lunar month 1..12 and leap flag -> "八月", "闰三月"; empty for a month outside 1..12.
std::string ChineseLunarMonth(int month, bool isLeap);

// Lunar month and day -> "八月十五", "闰三月初十".
std::string ChineseLunarMonthDay(const CnCalendar::LunarMonthDay& day);

}  // namespace LunarDateText
