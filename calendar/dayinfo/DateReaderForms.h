// The parts of DateReader that need no script conversion (DateReaderForms.cpp): what a reader
// finds, the forms read as they are ("YYYY-MM-DD" and the lunar forms), and in
// DateReader::forms the pieces the typed readers of DateReader.cpp build on. Callers include
// DateReader.h, the reader's interface, which includes this; the forms namespace is for
// DateReader.cpp alone.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/CnCalendar.h"
#include "cncal/CivilDate.h"
#include "platform/Utf8.h"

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
    EraYear,       // the year of the era missing, zero or not a numeral
    EraQualifier,  // the dynasty or ruler written before the era had no era of that name
    EraAmbiguous,  // several eras of that name have that year (DateReading::era lists them)
    EraPastEnd,    // the era (every era of that name) ended before that year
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

// A field of more than this many significant digits reads as kHugeField, so that a run of
// hundreds of digits neither overflows nor wraps round into a valid value.
inline constexpr int kFieldDigits = 9;
inline constexpr int kHugeField = 1'000'000'000;

// One era a date written with a reign era may mean, with the date it names there.
struct EraChoice {
    std::string dynasty;  // as the chronology writes it: "东汉", "南朝/齐"
    std::string ruler;    // the ruler's title in the year typed (or the era's first): "光武帝"
    std::string name;     // "建武"
    int firstYear = 0;    // civil years (-1 is 1 BC) of its 元年 and of its last year;
    int lastYear = 0;     // lastYear is ChnCalendarUse::kCountedOn for 民国
    std::string text;     // the era-year text of the year typed, as the era text writes it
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

// The pieces the typed readers of DateReader.cpp build on.
namespace forms {

// ---- Characters ----

void AppendUtf8(std::string& out, char32_t cp);

// A blank as a text field trims it: ASCII blanks, NEL, and the Unicode space, line and
// paragraph separators.
bool IsSpace(char32_t c) noexcept;
bool IsControl(char32_t c) noexcept;

// The text without the blanks (IsSpace) around it.
std::string_view Trimmed(std::string_view text) noexcept;

// Full-width digits and separators (as a Chinese input method types them) as their ASCII
// forms, the ideographic space and control characters as blanks, malformed bytes as U+FFFD;
// `ascii` tells whether every character came out ASCII. Blanks around are kept.
std::string Characters(std::string_view text, bool& ascii);

// Takes the first of `prefixes` that opens `text` (and the blanks after it) off its front.
bool TakePrefix(std::string_view& text, std::span<const std::string_view> prefixes);

inline constexpr std::array<std::string_view, 1> kBeforeCommonEraPrefixes = {"公元前"};
inline constexpr std::array<std::string_view, 5> kWesternPrefixes = {"公历", "公曆", "阳历", "陽曆",
                                                                     "公元"};
inline constexpr std::array<std::string_view, 4> kLunarPrefixes = {"农历", "農曆", "阴历", "陰曆"};

// The blanks between the parts of a typed date: ASCII ones (the others are no blanks there).
inline bool IsAsciiBlank(char c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Decodes `text` one character at a time; false from `f` stops.
template <class F>
void ForEachChar(std::string_view text, F f) {
    while (!text.empty()) {
        const platform::DecodedChar c = platform::DecodeUtf8(text);
        if (!f(c.cp)) return;
        text.remove_prefix(c.length);
    }
}

// ---- Western dates ----

// The forms of a Western date.
enum class WesternForms {
    Iso,    // YYYY-MM-DD: a year of 1..9 digits, a month and a day of 1 or 2 digits
    Fixed,  // YYYY-MM-DD: four digits, two and two
    Typed,  // the forms ReadTypedDate lists, with blanks between the parts
};

// A run of ASCII digits -> its value, or kHugeField for a run of more significant digits than
// any field has.
int FieldValue(std::string_view digits) noexcept;

// `body`: the text of a Western date without its sign or era; `beforeCommonEra`: a year before
// AD 1. Fills the Western part of `out`.
void ReadWestern(std::string_view body, bool beforeCommonEra, WesternForms forms, int firstYear,
                 int lastYear, DateReading& out);

// ---- Lunar dates ----

// Characters that only a lunar date (or a date in Chinese numerals, which the lunar reader
// takes) uses: numerals, 正 冬 腊 of the month names, 初 廿 卅 of the day names, the leap mark.
bool UsesLunarNames(std::string_view text);

// A normalised text in LunarDateText's forms -> the lunar part of `out`.
void ReadLunar(const std::string& normalised, int firstYear, int lastYear, DateReading& out,
               CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

}  // namespace forms

}  // namespace DateReader
