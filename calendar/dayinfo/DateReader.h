// DateReader: dates typed by people or given on a command line, read into civil dates.
//
// The one reader of Western dates written as year, month and day, and the one place that tells
// a typed Western date from a typed lunar one (the lunar forms themselves are LunarDateText's).
// A refusal comes back as a reason with the fields read so far, so that each program words it
// in its own language: cncal in English, the calendar programs in Chinese (ChineseRefusal).
// Every rule of the calendar (leap years, month lengths, the 1582 reform) is the core's
// (cncal/CivilDate.h). Pure C++, no GUI; texts are UTF-8 (a byte that is not part of a
// well-formed character reads as U+FFFD). What a reader finds (DateReading) and the forms read
// without converting scripts (ReadCivilDate, ReadFixedCivilDate, ReadLunarDate) are declared
// beneath, in DateReaderForms.h, which this header includes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/dayinfo/DateReaderForms.h"
#include "calendar/engine/CnCalendar.h"
#include "cncal/CivilDate.h"

namespace DateReader {

// Which calendars a typed text may name.
enum class TypedCalendars { Western, WesternOrLunar };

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
