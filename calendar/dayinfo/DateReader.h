// DateReader: dates typed by people or given on a command line, read into civil dates.
//
// The one reader of Western dates written as year, month and day, and the one place that tells
// a typed Western date from a typed lunar one (the lunar forms themselves are LunarDateText's).
// A refusal comes back as a reason with the fields read so far, so that each program words it
// in its own language: cncal in English, the calendar programs in Chinese (ChineseRefusal).
// Every rule of the calendar (leap years, month lengths, the 1582 reform) is the core's
// (cncal/CivilDate.h). Pure C++, no GUI; texts are UTF-8 (a byte that is not part of a
// well-formed character reads as U+FFFD).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/CnCalendar.h"
#include "cncal/CivilDate.h"

namespace DateReader {

// Why a text names no date, in the order the reader checks.
enum class DateError {
    None,            // a date
    Empty,           // nothing but blanks
    Form,            // no form the reader knows, or text after the date
    YearZero,        // Western year 0 (1 BC is -1)
    YearRange,       // a year outside the caller's range: a Western year, a lunar year written
                     // as a number outside the lunar years, or a lunar date whose civil date
                     // falls outside the range (the days after the last lunar year included)
    Month,           // a Western month outside 1..12
    Day,             // a Western day the month does not have (0, or past the month's last day)
    ReformGap,       // 1582-10-05 to 1582-10-14, which the calendar reform removed
    LunarYear,       // a lunar year that is missing or not a number
    LunarMonth,      // not 1..12 or a lunar month name
    LunarLeapMonth,  // a leap month the lunar year does not have
    LunarDay,        // not 1..30 or a lunar day name, or day 30 of a month of 29 days
    LunarUnplaced,   // a lunar date the calendar cannot place on a civil date
    // Dates written with a reign era (光绪十年三月初五):
    EraYear,         // the year of the era missing, zero or not a numeral
    EraQualifier,    // the dynasty or ruler written before the era had no era of that name
    EraAmbiguous,    // several eras of that name have that year (DateReading::era lists them)
    EraPastEnd,      // the era (every era of that name) ended before that year
};

// The calendar a text was read in.
enum class DateCalendar { Western, Lunar };

// The word that opened a typed text.
enum class DateMarker {
    None,
    BeforeCommonEra,  // 公元前
    Western,          // 公历, 阳历, 公元
    Lunar,            // 农历, 阴历
};

// Which calendars a typed text may name.
enum class TypedCalendars { Western, WesternOrLunar };

// A field of more than this many significant digits reads as kHugeField, so that a run of
// hundreds of digits neither overflows nor wraps round into a valid value.
inline constexpr int kFieldDigits = 9;
inline constexpr int kHugeField = 1'000'000'000;

// One era a date written with a reign era may mean, with the date it names there.
struct EraChoice {
    std::string dynasty;      // as the chronology writes it: "东汉", "南朝/齐"
    std::string ruler;        // the ruler's title in the year typed (or the era's first): "光武帝"
    std::string name;         // "建武"
    int firstYear = 0;        // civil years (-1 is 1 BC) of its 元年 and of its last year;
    int lastYear = 0;         // lastYear is ChnCalendarUse::kCountedOn for 民国
    std::string text;         // the era-year text of the year typed, as the era text writes it
                              // ("[东汉]光武帝 刘秀 建武2年"); empty when the era has no such year
    std::optional<cncal::CivilDate> date;  // the date typed, read in this era
    DateError error = DateError::Form;     // None exactly when date holds a value
};

// What a date written with a reign era named: the era as typed and the eras it may mean.
struct EraReading {
    std::string qualifier;  // the dynasty or ruler before the era (simplified), or empty
    std::string name;       // the era name as the chronology writes it: "光绪"
    int year = 0;           // the year of the era: 1 for 元年; 0 when missing or not a numeral;
                            // kHugeField for a numeral past any era
    // One era when the text names one (the date's era, also on other refusals); the eras of
    // that name having the year for EraAmbiguous; every era of that name (that the qualifier
    // allows) for EraPastEnd and EraQualifier.
    std::vector<EraChoice> eras;
};

// What a reader found. The fields are filled as far as the reader got, also on failure, so
// that a caller can word its own message.
struct DateReading {
    std::optional<cncal::CivilDate> date;  // an existing date in the caller's years
    DateError error = DateError::Form;     // None exactly when date holds a value
    DateCalendar calendar = DateCalendar::Western;
    DateMarker marker = DateMarker::None;  // typed texts only
    bool askedLunar = false;               // typed texts only: whether lunar dates were allowed
    // Western: the fields' values ([0, kHugeField]; the year negative before AD 1) and the
    // month's and day's digits as written (ASCII, leading zeros kept).
    int year = 0;
    int month = 0;
    int day = 0;
    std::string monthDigits;
    std::string dayDigits;
    // Lunar: the lunar date as read (LunarDateText::ParsedLunarDate::lunar).
    CnCalendar::LunarDate lunar;
    // Typed texts written with a reign era only.
    std::optional<EraReading> era;
};

// "YYYY-MM-DD" exactly: an optional minus sign, a year of 1 to 9 digits, a month and a day of
// 1 or 2 digits, joined by '-' (no blanks) -> the civil date (Julian up to 1582-10-04,
// Gregorian from 1582-10-15) if its year lies in firstYear..lastYear, or why not: Form,
// YearZero, YearRange, Month, ReformGap or Day, checked in that order.
DateReading ReadCivilDate(std::string_view text, int firstYear = cncal::kFirstYear,
                          int lastYear = cncal::kLastYear);

// "YYYY-MM-DD" with four, two and two digits and no sign, as data files and the status line
// write dates -> the date as ReadCivilDate reads it (the form is all that differs).
DateReading ReadFixedCivilDate(std::string_view text, int firstYear = cncal::kFirstYear,
                               int lastYear = cncal::kLastYear);

// A lunar date in LunarDateText's forms ("2024-08-15", "2023-L02-01", "农历2023年闰二月初一",
// "二〇二四年腊月廿三"), in simplified characters, with full-width digits and separators and
// blanks around as ReadTypedDate allows them -> its civil date in firstYear..lastYear, or why
// not (Empty, Form, LunarYear, LunarMonth, LunarLeapMonth, LunarDay, LunarUnplaced or
// YearRange). Converts no script: traditional characters are not read here.
DateReading ReadLunarDate(std::string_view text, int firstYear = cncal::kFirstYear,
                          int lastYear = cncal::kLastYear,
                          CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// A date as people type it -> the civil date in firstYear..lastYear, or why not. Full-width
// digits and separators count as ASCII ones, traditional characters as simplified ones, blanks
// around the text and its parts are allowed. Western forms:
//   "2024-2-10", "2024/02/10", "2024.2.10"  (one separator throughout)
//   "20240210"                              (eight digits)
//   "2024年2月10日"                          ("日" or "号" may be left off)
// each also after "公历" (or "阳历", "公元"); "公元前" or a minus sign before the year makes
// it a year before AD 1. With TypedCalendars::WesternOrLunar, a text that opens with "农历" or
// "阴历" or uses lunar month or day names or Chinese numerals (正月, 冬月, 腊月, 闰…, 初一…三十,
// 廿…, 二〇二四) is a lunar date in LunarDateText's forms, unless "公历" or "公元前" opens it;
// a text that opens with a reign era is read as ReadEraDate reads it.
// Western fields are checked as ReadCivilDate checks them.
DateReading ReadTypedDate(std::string_view text, TypedCalendars calendars,
                          int firstYear = cncal::kFirstYear, int lastYear = cncal::kLastYear);

// A date written with a reign era, as genealogies and archives write dates -> the civil date
// in firstYear..lastYear, or why not; nullopt when the text does not open with an era (after
// "农历" or blanks, if any). Forms: an optional dynasty or ruler or both (清, 东汉, 光武帝,
// 清德宗, 元世祖; ChnCalendarUse::DynastyNames and RulerNames), an era name of the chronology
// (光绪, 民国 or 中华民国), its year (元年, Chinese numerals 十年 廿三年 一百一十三年, or Arabic
// digits 10年), then the month and day:
//   - a lunar date in LunarDateText's forms (三月初五, 闰五月初一, 3月5日), in the lunar year of
//     that era year: 光绪十年三月初五 is lunar 1884-03-05. The year of an era change belongs to
//     both eras, as the chronology counts its years of use: 建武三十二年二月 and 建武中元元年二月
//     are one month (the table keeps no months, and both names denote that lunar year).
//   - for 民国 only, a civil date when the month and day carry no lunar mark (农历, 正 冬 腊 月
//     names, 闰, 初 廿 卅 day names): 民国元年1月1日 and 民國一百一十三年一月一日 are civil
//     dates, the Republic's official calendar from 1912-01-01; 民国元年正月初一 is lunar
//     1912-01-01 (1912-02-18), as custom kept the lunar calendar beside it.
// An era name that several eras carry needs a qualifier only where more than one of them has
// that year (EraAmbiguous); 民国 years go on past the chronology (Taiwan's year count). Full-width
// digits and traditional characters read as ReadTypedDate reads them. Month starts by
// `reckoning`.
std::optional<DateReading> ReadEraDate(
    std::string_view text, int firstYear = cncal::kFirstYear, int lastYear = cncal::kLastYear,
    CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// An era as a message names it, in Chinese: "东汉光武帝建武（25—56年）", "民国（1912年起）".
std::string ChineseEraChoice(const EraChoice& era);

// The most UTF-16 code units of a typed text that a message quotes (as a text field counts);
// longer texts are cut with "…".
inline constexpr int kQuotedLength = 40;

// The typed text as a message quotes it: without the blanks around it, control characters as
// blanks, cut to kQuotedLength code units (never inside a character) with "…".
std::string QuotedText(std::string_view text);

// A refused typed date (ReadTypedDate's answer for `typed`) -> the message the calendar
// programs show, in Chinese: every date outside the years cncal::kFirstYear..kLastYear gets one
// and the same message; other refusals open with the quoted text and say what the reading
// found ("2024年2月30日：公历2024年2月没有30日"). Empty for a reading that holds a date.
std::string ChineseRefusal(const DateReading& reading, std::string_view typed);

}  // namespace DateReader
