// The parts of DateReader that need no script conversion (DateReaderForms.cpp), for the typed
// readers of DateReader.cpp. Not for other callers: DateReader.h is the reader's interface.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/dayinfo/DateReader.h"
#include "platform/Utf8.h"

namespace DateReader::forms {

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

}  // namespace DateReader::forms
