// The forms of dates that DateReader reads without converting scripts: Western dates as
// "YYYY-MM-DD" (ReadCivilDate, ReadFixedCivilDate) and the lunar forms (ReadLunarDate), and the
// parts the typed readers of DateReader.cpp build on. Kept apart from them so that a program
// that reads only these forms does not take in the script conversion (ChnScript) they need.
#include "calendar/dayinfo/DateReaderForms.h"

#include <algorithm>

#include "calendar/dayinfo/LunarDateText.h"
#include "platform/Utf8.h"

namespace DateReader {
namespace forms {

// ---- Characters ----

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A blank as a text field trims it: ASCII blanks, NEL, and the Unicode space, line and
// paragraph separators.
bool IsSpace(char32_t c) noexcept {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool IsControl(char32_t c) noexcept {
    return c < 0x20 || c == 0x7F;
}

// The text without the blanks (IsSpace) around it.
std::string_view Trimmed(std::string_view text) noexcept {
    while (!text.empty()) {
        const platform::DecodedChar c = platform::DecodeUtf8(text);
        if (!IsSpace(c.cp)) break;
        text.remove_prefix(c.length);
    }
    // Blanks are whole characters, so the last one starts at its first byte.
    for (std::size_t end = text.size(); end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 &&
               end - start < 4)
            --start;
        const platform::DecodedChar c = platform::DecodeUtf8(text.substr(start, end - start));
        if (c.length != end - start || !IsSpace(c.cp)) break;
        end = start;
        text = text.substr(0, end);
    }
    return text;
}

std::string Characters(std::string_view text, bool& ascii) {
    std::string out;
    out.reserve(text.size());
    ascii = true;
    while (!text.empty()) {
        const platform::DecodedChar d = platform::DecodeUtf8(text);
        text.remove_prefix(d.length);
        char32_t c = d.cp;
        if (c >= 0xFF10 && c <= 0xFF19)
            c = U'0' + (c - 0xFF10);
        else if (c == 0xFF0D || c == 0x2212)  // full-width hyphen-minus, minus sign
            c = U'-';
        else if (c == 0xFF0F)
            c = U'/';
        else if (c == 0xFF0E)
            c = U'.';
        else if (c == 0x3000 || IsControl(c))
            c = U' ';
        if (c >= 0x80) ascii = false;
        AppendUtf8(out, c);
    }
    return out;
}

// Takes the first of `prefixes` that opens `text` (and the blanks after it) off its front.
bool TakePrefix(std::string_view& text, std::span<const std::string_view> prefixes) {
    for (const std::string_view prefix : prefixes) {
        if (!text.starts_with(prefix)) continue;
        text = Trimmed(text.substr(prefix.size()));
        return true;
    }
    return false;
}

// ---- Western dates ----

namespace {

// Reads the text left to right; every Take* moves past what it matched.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const noexcept { return rest_.empty(); }

    bool Take(std::string_view word) noexcept {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    // A run of ASCII digits of minDigits..maxDigits characters; empty when there is none.
    std::string_view TakeDigits(std::size_t minDigits = 1,
                                std::size_t maxDigits = std::string_view::npos) noexcept {
        std::size_t n = 0;
        while (n < rest_.size() && n < maxDigits && rest_[n] >= '0' && rest_[n] <= '9') ++n;
        if (n < minDigits) return {};
        const std::string_view digits = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return digits;
    }

    // Skips the blanks a typed date may have between its parts.
    void SkipBlanks() noexcept {
        while (!rest_.empty() && IsAsciiBlank(rest_[0])) rest_.remove_prefix(1);
    }

    // One of `chars` -> it, or '\0' when the next byte is none of them.
    char TakeOneOf(std::string_view chars) noexcept {
        if (rest_.empty() || chars.find(rest_[0]) == std::string_view::npos) return '\0';
        const char c = rest_[0];
        rest_.remove_prefix(1);
        return c;
    }

private:
    std::string_view rest_;
};

// Year, month and day as written, still unchecked.
struct WesternFields {
    std::string_view year, month, day;
};

// The one place that splits a Western date into its fields. `body`: the text after any sign.
std::optional<WesternFields> SplitWestern(std::string_view body, WesternForms forms) {
    if (forms != WesternForms::Typed) {
        const std::size_t least = forms == WesternForms::Fixed ? 2 : 1;  // digits of a field
        Scanner in(body);
        WesternFields f;
        f.year = in.TakeDigits(forms == WesternForms::Fixed ? 4 : 1,
                               forms == WesternForms::Fixed ? 4 : 9);
        if (f.year.empty() || !in.Take("-")) return std::nullopt;
        f.month = in.TakeDigits(least, 2);
        if (f.month.empty() || !in.Take("-")) return std::nullopt;
        f.day = in.TakeDigits(least, 2);
        if (f.day.empty() || !in.AtEnd()) return std::nullopt;
        return f;
    }
    {  // 2024年2月10日
        Scanner in(body);
        WesternFields f;
        f.year = in.TakeDigits();
        in.SkipBlanks();
        if (!f.year.empty() && in.Take("年")) {
            in.SkipBlanks();
            f.month = in.TakeDigits();
            in.SkipBlanks();
            if (!f.month.empty() && in.Take("月")) {
                in.SkipBlanks();
                f.day = in.TakeDigits();
                in.SkipBlanks();
                if (!in.Take("日")) in.Take("号");
                if (!f.day.empty() && in.AtEnd()) return f;
            }
        }
    }
    {  // 2024-2-10, 2024/2/10, 2024.2.10
        Scanner in(body);
        WesternFields f;
        f.year = in.TakeDigits();
        in.SkipBlanks();
        const char separator = in.TakeOneOf("-/.");
        if (!f.year.empty() && separator != '\0') {
            in.SkipBlanks();
            f.month = in.TakeDigits();
            in.SkipBlanks();
            if (!f.month.empty() && in.Take(std::string_view(&separator, 1))) {
                in.SkipBlanks();
                f.day = in.TakeDigits();
                if (!f.day.empty() && in.AtEnd()) return f;
            }
        }
    }
    if (body.size() == 8 &&
        std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return WesternFields{body.substr(0, 4), body.substr(4, 2), body.substr(6, 2)};
    return std::nullopt;
}

}  // namespace

// A run of ASCII digits -> its value, or kHugeField for a run of more significant digits than
// any field has.
int FieldValue(std::string_view digits) noexcept {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    if (digits.size() - first > static_cast<std::size_t>(kFieldDigits)) return kHugeField;
    int value = 0;  // [0, 999'999'999]
    for (std::size_t i = first; i < digits.size(); ++i) value = value * 10 + (digits[i] - '0');
    return value;
}

// `body`: the text of a Western date without its sign or era; `beforeCommonEra`: a year before
// AD 1. Fills the Western part of `out`.
void ReadWestern(std::string_view body, bool beforeCommonEra, WesternForms forms, int firstYear,
                 int lastYear, DateReading& out) {
    out.calendar = DateCalendar::Western;
    const std::optional<WesternFields> fields = SplitWestern(body, forms);
    if (!fields) {
        out.error = DateError::Form;
        return;
    }
    const int magnitude = FieldValue(fields->year);  // [0, kHugeField]
    out.year = beforeCommonEra ? -magnitude : magnitude;
    out.month = FieldValue(fields->month);
    out.day = FieldValue(fields->day);
    out.monthDigits = fields->month;
    out.dayDigits = fields->day;
    if (out.year == 0)
        out.error = DateError::YearZero;
    else if (out.year < firstYear || out.year > lastYear)
        out.error = DateError::YearRange;
    else if (out.month < 1 || out.month > 12)
        out.error = DateError::Month;
    else if (cncal::InReformGap(out.year, out.month, out.day))
        out.error = DateError::ReformGap;
    else if (!cncal::IsCivilDate(out.year, out.month, out.day))
        out.error = DateError::Day;
    else {
        out.error = DateError::None;
        out.date = cncal::CivilDate{out.year, out.month, out.day};
    }
}

// ---- Lunar dates ----

// Characters that only a lunar date (or a date in Chinese numerals, which the lunar reader
// takes) uses: numerals, 正 冬 腊 of the month names, 初 廿 卅 of the day names, the leap mark.
bool UsesLunarNames(std::string_view text) {
    static constexpr std::u32string_view kMarks = U"〇零一二三四五六七八九十廿卅初正元冬腊臘闰閏";
    bool found = false;
    ForEachChar(text, [&](char32_t c) {
        found = kMarks.find(c) != std::u32string_view::npos;
        return !found;
    });
    return found;
}

namespace {

// True when the year of a lunar text is written as a number (so a refused year lies outside
// the lunar years) rather than missing or not a number at all.
bool LunarYearIsANumber(std::string_view text) {
    for (const std::string_view prefix : kLunarPrefixes)
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            break;
        }
    while (!text.empty() && IsAsciiBlank(text[0])) text.remove_prefix(1);
    if (text.starts_with('-')) text.remove_prefix(1);
    if (text.empty()) return false;
    if (text[0] >= '0' && text[0] <= '9') return true;
    static constexpr std::u32string_view kNumerals = U"〇零一二三四五六七八九";
    return kNumerals.find(platform::DecodeUtf8(text).cp) != std::u32string_view::npos;
}

}  // namespace

void ReadLunar(const std::string& normalised, int firstYear, int lastYear, DateReading& out,
               CnCalendar::Reckoning reckoning) {
    using LunarDateText::LunarTextError;
    out.calendar = DateCalendar::Lunar;
    const LunarDateText::ParsedLunarDate parsed =
        LunarDateText::ParseLunarDate(normalised, reckoning);
    out.lunar = parsed.lunar;
    switch (parsed.error) {
        case LunarTextError::None: {
            const cncal::CivilDate date{parsed.solar.Year, parsed.solar.Month, parsed.solar.Day};
            if (!cncal::IsCivilDate(date) || date.year < firstYear || date.year > lastYear) {
                out.error = DateError::YearRange;
                return;
            }
            out.error = DateError::None;
            out.date = date;
            return;
        }
        case LunarTextError::Form:
            out.error = DateError::Form;
            return;
        case LunarTextError::Year:
            out.error =
                LunarYearIsANumber(normalised) ? DateError::YearRange : DateError::LunarYear;
            return;
        case LunarTextError::Month:
            out.error = DateError::LunarMonth;
            return;
        case LunarTextError::LeapMonth:
            out.error = DateError::LunarLeapMonth;
            return;
        case LunarTextError::Day:
            out.error = DateError::LunarDay;
            return;
        case LunarTextError::Unplaced:
            // A day of the last lunar year that falls after the last civil day.
            out.error = parsed.lunar.LunarYear >= cncal::kLastYear ? DateError::YearRange
                                                                   : DateError::LunarUnplaced;
            return;
    }
    out.error = DateError::Form;
}

}  // namespace forms

using forms::ReadLunar;
using forms::ReadWestern;
using forms::Trimmed;
using forms::WesternForms;

DateReading ReadCivilDate(std::string_view text, int firstYear, int lastYear) {
    DateReading out;
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    ReadWestern(text, negative, WesternForms::Iso, firstYear, lastYear, out);
    return out;
}

DateReading ReadFixedCivilDate(std::string_view text, int firstYear, int lastYear) {
    DateReading out;
    ReadWestern(text, false, WesternForms::Fixed, firstYear, lastYear, out);
    return out;
}

DateReading ReadLunarDate(std::string_view text, int firstYear, int lastYear,
                          CnCalendar::Reckoning reckoning) {
    DateReading out;
    bool ascii = true;
    const std::string normalised(Trimmed(forms::Characters(text, ascii)));
    if (normalised.empty()) {
        out.calendar = DateCalendar::Lunar;
        out.error = DateError::Empty;
        return out;
    }
    ReadLunar(normalised, firstYear, lastYear, out, reckoning);
    return out;
}

}  // namespace DateReader
