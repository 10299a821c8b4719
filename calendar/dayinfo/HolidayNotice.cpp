/*
 * Turns the bytes of a holiday notice, be it plain text, a saved web page or a JSON list of days,
 * into dated entries, and writes such a reading out as a block of the data file. ReadNotice
 * decodes the bytes and sends JSON to ReadJson and other text, stripped of HTML and in simplified
 * characters, to NoticeReader. That class finds number, title, opening sentence and year first,
 * since the reading of the paragraphs rests on them. A contradiction found on the way throws
 * through Refuse; the two public entry points catch it, so a refused text yields no partial
 * reading.
 */
#include "calendar/dayinfo/HolidayNotice.h"

#include <iconv.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "platform/Utf8.h"

namespace ChnCalendarUse::holidays {

namespace {

using Jdn = std::int64_t;

// ---------------------------------------------------------------------------------------------
// Text helpers
// ---------------------------------------------------------------------------------------------

void AppendUtf8(std::string& out, char32_t c) {
    // Writes the code point in one to four bytes by its size: U+4F11 takes the three-byte branch
    // and gives E4 BC 91. Surrogates are not filtered here, so callers that build code points from
    // numbers must keep them out.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8(std::u32string_view text) {
    std::string out;
    // Three bytes is what a Han character takes; the figure is a reservation, not a limit.
    out.reserve(text.size() * 3);
    for (const char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::u32string Utf32(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const platform::DecodedChar c = platform::DecodeUtf8(text);
        out += c.cp;
        text.remove_prefix(c.length);
    }
    return out;
}

// Does not look for NUL, which is valid UTF-8; DecodeBytes tests for that separately.
bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const platform::DecodedChar c = platform::DecodeUtf8(text);
        if (platform::IsMalformed(c)) return false;
        text.remove_prefix(c.length);
    }
    return true;
}

bool IsDigit(char32_t c) noexcept {
    return c >= U'0' && c <= U'9';
}
// Covers the Han blocks of the basic plane. It tells words from bare numbers in a bracket and
// guards line breaks between a number and its unit.
bool IsHan(char32_t c) noexcept {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}
bool Contains(std::u32string_view text, std::u32string_view part) {
    return text.find(part) != std::u32string_view::npos;
}

// Display columns, as a terminal gives them: CJK characters take two.
int Columns(char32_t c) noexcept {
    // A rough measure: everything from U+1100 up counts as two, including marks such as "…" that
    // may show as one. The error makes comment lines shorter, not longer.
    return c >= 0x1100 ? 2 : 1;
}

// At most `limit` characters of `text`, with "…" when cut.
std::string Cut(std::u32string_view text, std::size_t limit = kMaxQuoteChars) {
    // Counts characters, not bytes, so a multi-byte character is not split. The "…" comes on top
    // of `limit`.
    if (text.size() <= limit) return Utf8(text);
    return Utf8(text.substr(0, limit)) + "…";
}

std::string DateText(const cncal::CivilDate& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}
std::string DateText(Jdn day) {
    return DateText(cncal::CivilFromJulianDay(day));
}

// "2月5日" as the notices write a date.
std::string ChineseDate(const cncal::CivilDate& date) {
    return std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

int WeekdayOf(Jdn day) noexcept {
    return cncal::WeekdayOfJulianDay(day);
}  // 0 = Sunday
bool IsWeekend(Jdn day) noexcept {
    return WeekdayOf(day) == 0 || WeekdayOf(day) == 6;
}

// Both tables are indexed by WeekdayOf, so Sunday must stay first.
constexpr const char* kWeekdayEn[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
constexpr const char* kWeekdayZh[7] = {"星期日", "星期一", "星期二", "星期三",
                                       "星期四", "星期五", "星期六"};

// ---------------------------------------------------------------------------------------------
// Refusals
// ---------------------------------------------------------------------------------------------

struct Refused {
    // Thrown by Refuse and caught in ReadNotice and NoticeText. It lets a check deep in the
    // reading end everything without each caller passing an error on.
    NoticeRefusal refusal;
};

// The sentence on one line: line breaks and other controls as blanks, blanks run together.
[[noreturn]] void Refuse(std::u32string_view sentence, std::string en, std::string zh) {
    // Callers with no sentence to show pass an empty one; the formatted refusal is then the bare
    // reason. Since the function does not return, code after a call may rely on the condition that
    // was tested.
    std::u32string line;
    for (const char32_t c : sentence) {
        const bool blank =
            c == U' ' || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x3000;
        // Skips a blank at the start and any blank after another, so a sentence spread over
        // indented lines is quoted with single blanks.
        if (blank && (line.empty() || line.back() == U' ')) continue;
        line += blank ? U' ' : c;
    }
    while (!line.empty() && line.back() == U' ') line.pop_back();
    throw Refused{{Cut(line), std::move(en), std::move(zh)}};
}

// ---------------------------------------------------------------------------------------------
// Bytes -> UTF-8 text
// ---------------------------------------------------------------------------------------------

std::string FromUtf16(std::string_view bytes, bool little) {
    std::u32string text;
    // Takes two bytes at a time; an odd byte at the end is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        char32_t unit = static_cast<char32_t>(little ? (b0 | (b1 << 8)) : ((b0 << 8) | b1));
        // A first surrogate is joined with the unit after it: D840 DC0B gives 0x10000 + (0x40 <<
        // 10) + 0x0B = U+2000B, and the extra step of two skips the second unit.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const auto c0 = static_cast<unsigned char>(bytes[i + 2]);
            const auto c1 = static_cast<unsigned char>(bytes[i + 3]);
            const auto low = static_cast<char32_t>(little ? (c0 | (c1 << 8)) : ((c0 << 8) | c1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // The unit that failed to complete the pair is not skipped; the next round reads
                // it on its own.
                unit = 0xFFFD;
            }
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            unit = 0xFFFD;
        }
        text += unit;
    }
    return Utf8(text);
}

// GB18030 (and so GBK and GB2312, as older pages are saved) -> UTF-8; nullopt when the bytes are
// not GB18030 either.
std::optional<std::string> FromGb18030(std::string_view bytes) {
    iconv_t converter = ::iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // Han characters grow from two bytes to three, so twice the input leaves room, and the
    // constant serves very short texts.
    std::string out(bytes.size() * 2 + 16, '\0');
    // iconv takes a pointer to non-const bytes and moves it along, hence the copy.
    std::string in(bytes);
    char* from = in.data();
    std::size_t fromLeft = in.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const std::size_t result = ::iconv(converter, &from, &fromLeft, &to, &toLeft);
    ::iconv_close(converter);
    // An illegal or cut-off sequence makes iconv return -1. Bytes left unread count as failure
    // too, so half a conversion is not taken for the text.
    if (result == static_cast<std::size_t>(-1) || fromLeft != 0) return std::nullopt;
    out.resize(out.size() - toLeft);
    if (!IsUtf8(out)) return std::nullopt;
    return out;
}

std::string DecodeBytes(std::string_view bytes) {
    // Tested before any decoding, so the size of the input bounds the work and memory of all later
    // steps.
    if (bytes.size() > kMaxNoticeBytes)
        Refuse(U"",
               "the text is larger than " + std::to_string(kMaxNoticeBytes / (1024 * 1024)) +
                   " MiB; not read",
               "文本超过 " + std::to_string(kMaxNoticeBytes / (1024 * 1024)) + " MiB，未读取");
    // The UTF-16 marks must be tested before the search for NUL bytes: in UTF-16 plain digits and
    // Latin letters have a zero byte each, and such a file would be turned away as binary.
    if (bytes.substr(0, 2) == "\xFF\xFE") return FromUtf16(bytes.substr(2), true);
    if (bytes.substr(0, 2) == "\xFE\xFF") return FromUtf16(bytes.substr(2), false);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (bytes.find('\0') != std::string_view::npos)
        Refuse(U"", "not a text file (it holds NUL bytes)", "不是文本文件（含有 NUL 字节）");
    // UTF-8 comes before GB18030 because many UTF-8 byte sequences are also valid GB18030 and
    // would convert to wrong characters without an error. Few GB18030 texts pass as UTF-8.
    if (IsUtf8(bytes)) return std::string(bytes);
    if (std::optional<std::string> gb = FromGb18030(bytes)) return *gb;
    Refuse(U"", "the text is neither UTF-8, UTF-16 nor GB18030",
           "文本不是 UTF-8、UTF-16 或 GB18030 编码");
}

// ---------------------------------------------------------------------------------------------
// HTML -> text
// ---------------------------------------------------------------------------------------------

char Lower(char c) noexcept {
    // Changes ASCII letters alone. Bytes of multi-byte characters stay as they are and the length
    // does not change, so positions in a lowered copy fit the original; HtmlToText depends on
    // that.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

bool LooksLikeHtml(std::string_view text) {
    // Looks at the first 4096 bytes only. "<p>" and "<p " are listed apart because a bare "<p"
    // would match other words; the remaining entries match as prefixes, so attributes after them
    // do not matter.
    const std::string head = LowerAscii(text.substr(0, 4096));
    for (const char* tag : {"<html", "<!doctype", "<body", "<p>", "<p ", "<br", "<div", "<meta",
                            "<span", "<table", "<head"})
        if (head.find(tag) != std::string::npos) return true;
    return false;
}

// Ends a paragraph where a block of the page ends.
bool IsBlockTag(std::string_view name) {
    static constexpr std::string_view kBlocks[] = {
        "p",       "br",      "div",        "li",     "ul",    "ol",         "tr",
        "table",   "h1",      "h2",         "h3",     "h4",    "h5",         "h6",
        "section", "article", "header",     "footer", "title", "blockquote", "pre",
        "hr",      "dd",      "dt",         "dl",     "form",  "nav",        "aside",
        "main",    "figure",  "figcaption", "tbody",  "thead", "center"};
    return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

std::optional<char32_t> NamedEntity(std::string_view name) {
    // Built once and kept. Names are compared with their case. A name not in the table gives
    // nullopt, and HtmlToText then leaves the reference in the text as it was written.
    static const std::map<std::string_view, char32_t> kEntities = {
        {"nbsp", 0xA0},     {"amp", '&'},      {"lt", '<'},       {"gt", '>'},
        {"quot", '"'},      {"apos", '\''},    {"ldquo", 0x201C}, {"rdquo", 0x201D},
        {"lsquo", 0x2018},  {"rsquo", 0x2019}, {"mdash", 0x2014}, {"ndash", 0x2013},
        {"hellip", 0x2026}, {"middot", 0xB7},  {"emsp", 0x2003},  {"ensp", 0x2002},
        {"thinsp", 0x2009}, {"laquo", 0xAB},   {"raquo", 0xBB},   {"bull", 0x2022},
        {"copy", 0xA9},     {"times", 0xD7},   {"deg", 0xB0},     {"ideographicspace", 0x3000}};
    const auto it = kEntities.find(name);
    if (it == kEntities.end()) return std::nullopt;
    return it->second;
}

std::string HtmlToText(std::string_view html) {
    std::string out;
    out.reserve(html.size() / 2);
    std::size_t i = 0;
    // A lowered copy of the same length, so that the closing tag of a script is found in any case
    // while its position still holds in `html`.
    const std::string lower = LowerAscii(html);
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            // A comment is passed over before tag names are looked at, since it may hold '>'
            // characters of its own. One that does not end takes the rest of the page with it.
            if (html.substr(i, 4) == "<!--") {
                const std::size_t end = html.find("-->", i + 4);
                i = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            std::size_t j = i + 1;
            const bool closing = j < html.size() && html[j] == '/';
            if (closing) ++j;
            std::size_t k = j;
            while (k < html.size() && ((Lower(html[k]) >= 'a' && Lower(html[k]) <= 'z') ||
                                       (html[k] >= '0' && html[k] <= '9')))
                ++k;
            const bool special = j < html.size() && (html[j] == '!' || html[j] == '?');
            if (k == j && !special) {  // "<全国年节……>" in plain words, not a tag
                out += c;
                ++i;
                continue;
            }
            const std::string name = LowerAscii(html.substr(j, k - j));
            const std::size_t end = html.find('>', k);
            // A tag cut off by the end of the page ends the text here.
            if (end == std::string_view::npos) break;
            i = end + 1;
            // What lies inside these elements is code or duplicate matter, not words of the
            // notice, so it is skipped up to the end of the closing tag. If there is no closing
            // tag, the rest of the page is dropped.
            if (!closing &&
                (name == "script" || name == "style" || name == "noscript" || name == "template")) {
                const std::size_t close = lower.find("</" + name, i);
                const std::size_t after =
                    close == std::string::npos ? std::string::npos : html.find('>', close);
                i = after == std::string_view::npos ? html.size() : after + 1;
                continue;
            }
            // Opening and closing tags both break the line: "<p>A</p>" gives A between two line
            // breaks, and the blank lines this leaves do no harm to the reader. Inline tags leave
            // nothing, so "<span>2</span>月" comes out as "2月" and can be read as part of a date.
            // Table cells get a blank to keep neighbours apart.
            if (IsBlockTag(name))
                out += '\n';
            else if (name == "td" || name == "th")
                out += ' ';
            continue;
        }
        if (c == '&') {
            const std::size_t semi = html.find(';', i);
            // The ';' must lie close by; otherwise the '&' is an ordinary character and is copied
            // at the end of the loop.
            if (semi != std::string_view::npos && semi - i <= 20) {
                const std::string_view name = html.substr(i + 1, semi - i - 1);
                std::optional<char32_t> value;
                if (!name.empty() && name[0] == '#') {
                    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
                    char32_t number = 0;
                    // At least one digit must follow "#" or "#x".
                    bool ok = name.size() > (hex ? 2u : 1u);
                    for (std::size_t n = hex ? 2 : 1; ok && n < name.size(); ++n) {
                        const char d = Lower(name[n]);
                        const int digit = d >= '0' && d <= '9'          ? d - '0'
                                          : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                                                                        : -1;
                        // The bound is tested before multiplying, so the value stays below
                        // 0x110000 * 16 and cannot overflow 32 bits, however many digits are
                        // written.
                        ok = digit >= 0 && number < 0x110000;
                        if (ok) number = number * (hex ? 16 : 10) + static_cast<char32_t>(digit);
                    }
                    // Zero, surrogates and numbers past the last code point are no characters.
                    // They leave `value` empty, so the reference stays in the text as written.
                    if (ok && number > 0 && number < 0x110000 &&
                        (number < 0xD800 || number > 0xDFFF))
                        value = number;
                } else {
                    value = NamedEntity(name);
                }
                if (value) {
                    AppendUtf8(out, *value);
                    i = semi + 1;
                    continue;
                }
            }
        }
        // Line breaks in the page's source are mere layout. As blanks they cannot be mistaken for
        // the paragraph breaks that the block tags produce.
        out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
        ++i;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The working text
// ---------------------------------------------------------------------------------------------

// One form for the punctuation the pages write in several: full-width and half-width, dashes,
// blanks. Quotation marks go (“五一” is 五一); 0 drops the character.
char32_t Normal(char32_t c) noexcept {
    // The full-width forms are moved onto ASCII first, so the cases below need just the half-width
    // ones: "，" U+FF0C becomes ',' and "～" U+FF5E becomes '~', which the switch then turns into
    // '-'.
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
    switch (c) {
        case U'\r':
        case 0x200B:
        case 0x200C:
        case 0x200D:
        case 0x2060:
        case 0xFEFF:
        case U'"':
        case U'\'':
        case U'`':
        case 0x201C:
        case 0x201D:
        case 0x2018:
        case 0x2019:
        case 0x300C:
        case 0x300D:
        case 0x300E:
        case 0x300F:
            return 0;
        case 0x3000:
        case 0xA0:
        case U'\t':
        case 0x2002:
        case 0x2003:
        case 0x2004:
        case 0x2005:
        case 0x2006:
        case 0x2007:
        case 0x2008:
        case 0x2009:
        case 0x200A:
            return U' ';
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
        case 0x2212:
        case 0x301C:
        case 0x2053:
        case U'~':
        case 0xFE58:
        case 0xFE63:
            return U'-';
        case 0xFF61:
            return 0x3002;
        case 0xFE50:
            return U',';
        case 0xFE51:
            return 0x3001;
        case 0xFE54:
            return U';';
        case 0xFE55:
        case 0x2236:
            return U':';
        case 0xFE59:
            return U'(';
        case 0xFE5A:
            return U')';
        default:
            break;
    }
    // Other controls become blanks. The line feed stays because Headers and BodyEnd recognise a
    // paragraph by it; '\r' was dropped above, so "\r\n" comes out as one "\n".
    if ((c < 0x20 && c != U'\n') || c == 0x7F || (c >= 0x80 && c < 0xA0)) return U' ';
    return c;
}

// The text twice: as it reads (simplified characters), for quoting it, and in one form and
// without its asides, for reading it, each character of the second knowing where it stands in
// the first.
struct Text {
    // Declared before `hidden` and `aside`, whose initializers take their length from it; the
    // order of these members matters.
    std::u32string shown;
    std::vector<bool> hidden;  // characters of `shown` a quote leaves out (controls)
    std::vector<bool> aside;   // characters of `shown` in an aside
    std::u32string work;
    // Has the same length as `work` and rises strictly. Any change to `work` must change both
    // together, as DropAsides does, or quotes point at the wrong words.
    std::vector<std::size_t> at;  // index into `shown` of each character of `work`
    std::u32string withAsides;    // `work` before the asides went: the number may stand in one

    explicit Text(const std::string& utf8)
        : shown(Utf32(utf8)), hidden(shown.size(), false), aside(shown.size(), false) {
        work.reserve(shown.size());
        at.reserve(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const char32_t n = Normal(shown[i]);
            // A control, even a tab, may still stand in `work` as a blank but is kept out of
            // quotes.
            if (shown[i] < 0x20 && shown[i] != U'\n') hidden[i] = true;
            if (n == 0) continue;
            work += n;
            at.push_back(i);
        }
        // Must be copied before the asides go: a notice number can stand in brackets, and
        // FindNumber falls back on this text.
        withAsides = work;
        DropAsides();
    }

    // The text's own shape of work[from, to): blanks and line breaks run together; without the
    // asides when `asides` is false.
    std::u32string Quote(std::size_t from, std::size_t to, bool asides = true) const {
        std::u32string out;
        // An empty or out-of-range stretch gives an empty quote; `to` may lie past the end and is
        // clamped.
        if (from >= to || from >= work.size()) return out;
        to = std::min(to, work.size());
        bool blank = false;
        // Walks `shown` between the two mapped ends rather than `work`, so quotation marks,
        // full-width punctuation and asides that the working text lacks appear in the quote.
        for (std::size_t i = at[from]; i <= at[to - 1]; ++i) {
            if (hidden[i] || (!asides && aside[i])) continue;
            const char32_t c = shown[i];
            if (c == U' ' || c == U'\n' || c == U'\t' || c == 0x3000 || c == 0xA0) {
                // A blank is remembered and written when a visible character follows, so a quote
                // neither starts nor ends with one.
                blank = !out.empty();
                continue;
            }
            if (c < 0x20 || c == 0xFEFF || c == 0x200B) continue;
            if (blank) out += U' ';
            blank = false;
            out += c;
        }
        return out;
    }

private:
    // An aside in brackets goes, unless it is a date's remark: "（周五）", "（农历除夕、周二）"
    // stay; "（如逢周三则只在当日放假）", "（2月9日）" after 除夕, an editor's note, the pinyin a
    // converter added ("國(guó)") go.
    void DropAsides() {
        // Marks first and removes afterwards, so that the indexes stay valid while the brackets
        // are matched.
        std::vector<bool> drop(work.size(), false);
        for (std::size_t i = 0; i < work.size(); ++i) {
            if (work[i] != U'(') continue;
            int depth = 0;
            std::size_t close = std::u32string::npos;
            // Looks for the bracket that closes this one, counting nested pairs, on the same line
            // and within 120 characters. Without it the '(' is left as a plain character, so one
            // stray bracket cannot swallow a paragraph.
            for (std::size_t j = i; j < work.size() && j < i + 120 && work[j] != U'\n'; ++j) {
                if (work[j] == U'(') ++depth;
                if (work[j] == U')' && --depth == 0) {
                    close = j;
                    break;
                }
            }
            if (close == std::u32string::npos) continue;
            std::size_t before = i;
            while (before > 0 && work[before - 1] == U' ') --before;
            const bool afterDate = before > 0 && work[before - 1] == U'日';
            bool words = false;
            for (std::size_t j = i + 1; j < close; ++j) words = words || IsHan(work[j]);
            // Two conditions keep a bracket: it follows "日", and it holds a Han character.
            // "1月1日(周五)" keeps its remark for CheckRemark; "国(guó)" fails the first test and
            // "5日(2)" the second.
            if (!(afterDate && words))
                for (std::size_t j = i; j <= close; ++j) drop[j] = true;
            // Goes on after the closing bracket, so brackets nested in this one are kept or
            // dropped with it.
            i = close;
        }
        std::u32string kept;
        std::vector<std::size_t> keptAt;
        for (std::size_t i = 0; i < work.size(); ++i) {
            if (drop[i]) {  // still quoted: the asides are the text's own words
                aside[at[i]] = true;
                // Characters of `shown` between two dropped ones may have no place in `work`, for
                // example quotation marks. They are marked as well, or a quote without asides
                // would show them alone.
                if (i + 1 < work.size() && drop[i + 1])
                    for (std::size_t k = at[i]; k < at[i + 1]; ++k) aside[k] = true;
                continue;
            }
            kept += work[i];
            keptAt.push_back(at[i]);
        }
        work = std::move(kept);
        at = std::move(keptAt);
    }
};

// ---------------------------------------------------------------------------------------------
// The holidays' names
// ---------------------------------------------------------------------------------------------

struct Alias {
    // Matched against the working text, where quotation marks are gone already; that is why the
    // quoted form of a name needs no entry.
    std::u32string_view written;
    std::u32string_view name;  // as the data file writes it
};

// Longest first, so that 五一国际劳动节 is not read as 五一.
constexpr Alias kAliases[] = {
    {U"五一国际劳动节", U"劳动节"},
    {U"五·一国际劳动节", U"劳动节"},
    {U"国际劳动节", U"劳动节"},
    {U"五一劳动节", U"劳动节"},
    {U"十一国庆节", U"国庆节"},
    {U"劳动节", U"劳动节"},
    {U"国庆节", U"国庆节"},
    {U"清明节", U"清明节"},
    {U"端午节", U"端午节"},
    {U"中秋节", U"中秋节"},
    {U"五·一", U"劳动节"},
    {U"十·一", U"国庆节"},
    {U"元旦", U"元旦"},
    {U"新年", U"元旦"},
    {U"春节", U"春节"},
    {U"清明", U"清明节"},
    {U"端午", U"端午节"},
    {U"中秋", U"中秋节"},
    {U"国庆", U"国庆节"},
    {U"五一", U"劳动节"},
    {U"十一", U"国庆节"},
};

// The holiday written at `pos`: its name and the length written.
std::optional<std::pair<std::u32string_view, std::size_t>> HolidayAt(std::u32string_view text,
                                                                     std::size_t pos) {
    // The first match wins, so the order of the table decides. `pos` may equal the length of the
    // text, where nothing matches, but must not exceed it, because substr would throw.
    for (const Alias& alias : kAliases)
        if (text.substr(pos, alias.written.size()) == alias.written)
            return std::make_pair(alias.name, alias.written.size());
    return std::nullopt;
}

// Every holiday the text names, in order, each once.
std::vector<std::u32string> HolidaysIn(std::u32string_view text) {
    std::vector<std::u32string> out;
    for (std::size_t i = 0; i < text.size();) {
        if (const auto found = HolidayAt(text, i)) {
            if (std::find(out.begin(), out.end(), found->first) == out.end())
                out.emplace_back(found->first);
            // Skips the whole written name, so "国庆节" is not looked at again from its second
            // character.
            i += found->second;
        } else {
            ++i;
        }
    }
    return out;
}

// What the data file's reader takes as text: no control characters.
bool IsControl(char32_t c) noexcept {
    return c < 0x20 || c == 0x7F;
}

// A name fit for a day line: no '#', no blanks, not too long.
std::string CleanName(std::u32string_view name) {
    std::u32string kept;
    // A '#' would start a comment in the data file and cut the line there; blanks are taken out as
    // well, so the name stays one word.
    for (const char32_t c : name)
        if (c != U'#' && c != U' ' && !IsControl(c)) kept += c;
    std::string out = Utf8(kept);
    // The limit is in bytes, so whole characters are taken off and the rest is encoded anew;
    // cutting the UTF-8 string itself could split one. The result can be empty, which ReadJson
    // tests for.
    while (out.size() > kMaxHolidayNameBytes) {
        kept.pop_back();
        out = Utf8(kept);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Numbers and dates in the text
// ---------------------------------------------------------------------------------------------

// 1..99 written in digits or in Chinese numerals ("3", "三", "十二"); nullopt otherwise.
std::optional<int> NumberAt(std::u32string_view text, std::size_t& pos) {
    // Works on a copy of the position: `pos` moves only when a number was read, so a caller can
    // try something else at the same place.
    std::size_t p = pos;
    int value = 0;
    while (p < text.size() && IsDigit(text[p]) && p - pos < 3)
        value = value * 10 + static_cast<int>(text[p++] - U'0');
    if (p > pos) {
        pos = p;
        return value;
    }
    // The index in this string is the digit's value. "二十三" finds 二 before 十 and sets tens to 2,
    // then 三 gives units 3, together 23; "十二" has no digit before 十, so tens is 1 and the result
    // 12.
    static constexpr std::u32string_view kDigits = U"〇一二三四五六七八九";
    int tens = 0, units = 0;
    bool any = false;
    if (p < text.size() && text[p] == U'十') {
        tens = 1;
        ++p;
        any = true;
    } else if (p + 1 < text.size() && kDigits.find(text[p]) != std::u32string_view::npos &&
               text[p + 1] == U'十') {
        tens = static_cast<int>(kDigits.find(text[p]));
        p += 2;
        any = true;
    }
    // "〇" is not taken as units, so a zero by itself does not count as a number.
    if (p < text.size() && text[p] != U'〇' && kDigits.find(text[p]) != std::u32string_view::npos) {
        units = static_cast<int>(kDigits.find(text[p]));
        ++p;
        any = true;
    }
    if (!any) return std::nullopt;
    pos = p;
    return tens * 10 + units;
}

// "共9天", "放假3天", "共三天": the number of days a clause says.
std::optional<int> CountIn(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The number must come right after "共" or "放假" and be followed by "天"; other numbers in
        // the clause are passed over. "放假3天" gives 3. Clause words hold no blanks, so none are
        // allowed for.
        if (text[i] != U'共' && !(text[i] == U'假' && i > 0 && text[i - 1] == U'放')) continue;
        std::size_t p = i + 1;
        const std::optional<int> n = NumberAt(text, p);
        if (n && p < text.size() && text[p] == U'天') return n;
    }
    return std::nullopt;
}

// A date as written: any of its parts may be missing but the day.
struct WrittenDate {
    // Zero means that the part was not written; Resolve fills it from the context.
    int year = 0, month = 0, day = 0;
    std::u32string remark;  // what the brackets after it say, without them
    // Set by ClausesOf when "至" or a dash leads to another date; DateAt itself leaves it false.
    bool rangeToNext = false;
};

// Reads "2027年2月5日", "2月5日" or "5日" at `pos`, and the remark in brackets after it.
std::optional<WrittenDate> DateAt(std::u32string_view text, std::size_t& pos) {
    // Parses on a copy of the position and moves `pos` at the end, so a failed attempt leaves the
    // digits to the caller. Month and day are not checked against the calendar here: "13月40日" is
    // read as written and Resolve refuses it.
    std::size_t p = pos;
    int first = 0;
    std::size_t length = 0;
    // Up to one digit more than `most`, so that a longer number is seen to be too long.
    const auto digits = [&](std::size_t most) {
        const std::size_t start = p;
        int value = 0;
        while (p < text.size() && IsDigit(text[p]) && p - start < most + 1)
            value = value * 10 + static_cast<int>(text[p++] - U'0');
        first = value;
        length = p - start;
    };
    WrittenDate date;
    digits(4);
    if (length == 0 || length > 4 || p >= text.size()) return std::nullopt;
    // The character after the first number tells what it was: "年" after exactly four digits, "月"
    // or "日" after at most two. "2027年" with no month and day behind it is no date and gives
    // nullopt.
    if (text[p] == U'年' && length == 4) {
        date.year = first;
        ++p;
        digits(2);
        if (length == 0 || length > 2 || p >= text.size() || text[p] != U'月') return std::nullopt;
        date.month = first;
        ++p;
        digits(2);
        if (length == 0 || length > 2 || p >= text.size() || text[p] != U'日') return std::nullopt;
        date.day = first;
    } else if (text[p] == U'月' && length <= 2) {
        date.month = first;
        ++p;
        digits(2);
        if (length == 0 || length > 2 || p >= text.size() || text[p] != U'日') return std::nullopt;
        date.day = first;
    } else if (text[p] == U'日' && length <= 2) {
        date.day = first;
    } else {
        return std::nullopt;
    }
    ++p;  // 日
    // Blanks before the bracket are allowed. They are consumed only together with a closed
    // bracket, so otherwise the position stays right behind "日", where ClausesOf looks for "至" or
    // "、".
    std::size_t q = p;
    while (q < text.size() && text[q] == U' ') ++q;
    if (q < text.size() && text[q] == U'(') {
        const std::size_t close = text.find(U')', q);
        if (close != std::u32string_view::npos) {
            date.remark = std::u32string(text.substr(q + 1, close - q - 1));
            p = close + 1;
        }
    }
    pos = p;
    return date;
}

// ---------------------------------------------------------------------------------------------
// Clauses: the pieces of a sentence between its commas
// ---------------------------------------------------------------------------------------------

struct Clause {
    std::vector<WrittenDate> dates;
    // Counts written dates, not spans; ReadClauses translates it, since a range uses two dates for
    // one span. SIZE_MAX means that the clause has no "调至".
    std::size_t moveAt = SIZE_MAX;  // dates before this index are moved from by "调至"
    std::u32string words;           // the clause without its dates and blanks
    std::size_t from = 0, to = 0;   // its extent in the working text
    int sentence = 0;
};

// Tells whether only blanks lie between the end of the last date and `pos`. This is what separates
// the "至" of "2月5日至11日" from the "至" of "调至" or "假期至", which follow words.
bool PreviousIsDate(const Clause& clause, std::u32string_view text, std::size_t pos,
                    std::size_t lastDateEnd) {
    if (clause.dates.empty() || lastDateEnd == SIZE_MAX) return false;
    for (std::size_t k = lastDateEnd; k < pos; ++k)
        if (text[k] != U' ') return false;
    return true;
}

bool NextIsDigit(std::u32string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] == U' ') ++pos;
    return pos < text.size() && IsDigit(text[pos]);
}

// Splits work[from, to) into clauses at commas, semicolons and colons, numbering the sentences
// ended by "。".
std::vector<Clause> ClausesOf(std::u32string_view text, std::size_t from, std::size_t to) {
    // Walks the text once, putting dates in one list and all remaining characters in `words`. So
    // "2月5日至11日放假调休" becomes two dates, the first with `rangeToNext`, and the words "放假调休", which
    // ReadClauses can search without regard to where the dates stood.
    std::vector<Clause> clauses;
    Clause current;
    current.from = from;
    int sentence = 0;
    std::size_t lastDateEnd = SIZE_MAX;
    // Closes the current clause. One without dates and words is dropped, but the sentence still
    // counts on. `lastDateEnd` is reset so that a dash after a comma does not join dates of two
    // clauses.
    const auto finish = [&](std::size_t at, bool endOfSentence) {
        current.to = at;
        current.sentence = sentence;
        if (!current.dates.empty() || !current.words.empty()) clauses.push_back(std::move(current));
        current = Clause{};
        current.from = at + 1;
        lastDateEnd = SIZE_MAX;
        if (endOfSentence) ++sentence;
    };
    for (std::size_t p = from; p < to;) {
        const char32_t c = text[p];
        if (IsDigit(c)) {
            std::size_t q = p;
            // The text is cut at `to` but not at the front: a date cannot run into the next
            // paragraph, and positions remain those of the whole text. Digits that form no date go
            // into the words, as in "共9天".
            if (std::optional<WrittenDate> date = DateAt(text.substr(0, to), q)) {
                current.dates.push_back(std::move(*date));
                lastDateEnd = q;
                p = q;
                continue;
            }
            while (p < to && IsDigit(text[p])) current.words += text[p++];
            continue;
        }
        if (c == U',' || c == U';' || c == U':') {
            finish(p, false);
        } else if (c == U'。' || c == U'!' || c == U'?') {
            finish(p, true);
        } else if ((c == U'至' || c == U'-' || c == U'到') &&
                   PreviousIsDate(current, text, p, lastDateEnd) &&
                   NextIsDigit(text.substr(0, to), p + 1)) {
            // The mark is used up here and does not enter the words. It needs a date before it and
            // a digit after it; any other "至" is kept as a word.
            current.dates.back().rangeToNext = true;
        } else if ((c == U'、' || c == U'和' || c == U'及') &&
                   PreviousIsDate(current, text, p, lastDateEnd) &&
                   NextIsDigit(text.substr(0, to), p + 1)) {
            // another date follows
        } else if (c != U' ' && c != U'\n') {
            current.words += c;
            // In "将2月6日、14日两个公休日调至2月9日、10日" two dates have been read when "调至" is complete, so
            // `moveAt` is 2: dates 0 and 1 are moved to dates 2 and 3.
            if (c == U'至' && current.words.size() >= 2 &&
                current.words[current.words.size() - 2] == U'调')
                current.moveAt = current.dates.size();
        }
        ++p;
    }
    // The last sentence may lack its full stop.
    finish(to, true);
    return clauses;
}

// ---------------------------------------------------------------------------------------------
// Reading a notice's text
// ---------------------------------------------------------------------------------------------

struct Arrangement;
void CheckLength(const Arrangement& arrangement);

// What one paragraph (or, for a notice that changes one holiday, the whole body) gives.
struct Arrangement {
    std::u32string holiday;
    // Ordered sets: a day given twice in one paragraph counts once, and Finish can compare
    // neighbours and ends directly.
    std::set<Jdn> off;
    std::set<Jdn> work;
    std::set<Jdn> movedFrom;          // weekend days whose rest "调至" another day
    std::optional<Jdn> lengthenedTo;  // "延长……假期至" this day
    std::u32string quote;             // the paragraph, or the sentences that gave days
};

// Reads one text. Run calls the Find functions, which store what they find in the members below,
// and then ReadYear or ReadAmendment, both of which go through ReadClauses and Finish. Positions
// held in the members are indexes into the working text. Any step may throw Refused.
class NoticeReader {
public:
    NoticeReader(const std::string& utf8, const Schedule* base) : text_(utf8), base_(base) {}

    NoticeReading Run();

private:
    const std::u32string& W() const { return text_.work; }
    std::u32string Quote(std::size_t from, std::size_t to) const { return text_.Quote(from, to); }

    void FindNumber();
    void FindNumberIn(std::u32string_view text);
    void FindTitle();
    void FindIntro();
    void FindYear();
    bool IsAmendment() const;
    std::u32string AmendedHoliday() const;

    struct Header {
        // `start` is where the paragraph opens, for quoting it with its heading; `body` is the
        // first position after the heading, where its clauses begin.
        std::size_t start = 0, body = 0;
        bool numbered = false;   // "一、元旦：" rather than "元旦："
        std::u32string holiday;  // "中秋节、国庆节"
        std::vector<std::u32string> names;
    };
    std::optional<Header> HeaderAt(std::size_t pos) const;
    std::vector<Header> Headers() const;
    std::size_t BodyEnd(std::size_t from, std::size_t to) const;

    cncal::CivilDate Resolve(const WrittenDate& written, std::u32string_view holiday,
                             const Clause& clause);
    void CheckRemark(const WrittenDate& written, const cncal::CivilDate& date,
                     const Clause& clause) const;
    void ReadClauses(Arrangement& arrangement, std::size_t from, std::size_t to, bool amendment);
    void Finish(Arrangement& arrangement, bool amendment) const;

    void ReadYear(NoticeReading& out);
    void ReadAmendment(NoticeReading& out);

    Text text_;
    // Not owned; null when the caller has no schedule. The reading of an amendment depends on it,
    // that of a whole year does not.
    const Schedule* base_;
    std::string number_;
    std::u32string title_;
    std::size_t titleEnd_ = 0;
    std::u32string intro_;
    // Zero when there is no opening sentence, so the search for paragraphs then starts at the top
    // of the text.
    std::size_t introEnd_ = 0;
    int year_ = 0;
    // Carried from date to date, so Resolve must be called in the order of the text. Zero stands
    // for no date yet.
    int lastYear_ = 0, lastMonth_ = 0;   // of the last date read in the paragraph
    // Empty while the first is greater than the last; ReadClauses starts each paragraph that way.
    Jdn spanFirst_ = 0, spanLast_ = -1;  // the first and last day the paragraph has named
};

// "国办发明电〔2026〕10号", also written with other brackets, blanks inside or "国发明电".
void NoticeReader::FindNumber() {
    FindNumberIn(W());
    // A number such as "国办发明电(2026)10号" loses its year when the asides are dropped, since that
    // bracket does not follow a date. The text kept from before still has it.
    if (number_.empty()) FindNumberIn(text_.withAsides);
}

void NoticeReader::FindNumberIn(std::u32string_view text) {
    // Without blanks and line breaks the number is found even when a page sets it with gaps or
    // breaks it over two lines.
    std::u32string compact;
    for (const char32_t c : text)
        if (c != U' ' && c != U'\n') compact += c;
    // Any opening mark may go with any closing one; the number is written anew below in one form.
    static constexpr std::u32string_view kOpen = U"〔[(【〖﹝", kClose = U"〕])】〗﹞";
    for (std::size_t pos = compact.find(U"发明电"); pos != std::u32string::npos;
         pos = compact.find(U"发明电", pos + 1)) {
        std::u32string prefix;
        if (pos >= 2 && compact.substr(pos - 2, 2) == U"国办")
            prefix = U"国办";
        else if (pos >= 1 && compact[pos - 1] == U'国')
            prefix = U"国";
        else
            continue;
        std::size_t p = pos + 3;
        if (p >= compact.size() || kOpen.find(compact[p]) == std::u32string_view::npos) continue;
        ++p;
        const std::size_t yearStart = p;
        while (p < compact.size() && IsDigit(compact[p])) ++p;
        // Exactly four digits must stand in the brackets. A place that does not fit is passed over
        // and the search goes on to the next "发明电".
        if (p - yearStart != 4 || p >= compact.size() ||
            kClose.find(compact[p]) == std::u32string_view::npos)
            continue;
        const std::u32string year = compact.substr(yearStart, 4);
        const std::size_t serialStart = ++p;
        while (p < compact.size() && IsDigit(compact[p]) && p - serialStart < 4) ++p;
        if (p == serialStart || p >= compact.size() || compact[p] != U'号') continue;
        // One spelling for all the ways the number may be written. This matters beyond looks:
        // MergeIntoFile finds an earlier amendment by comparing this notice text, so a second
        // import from another page replaces the first.
        number_ = Utf8(prefix + U"发明电〔" + year + U"〕" +
                       compact.substr(serialStart, p - serialStart) + U"号");
        return;
    }
}

// The first "……关于……的通知" that concerns holidays, with 国务院办公厅 before it when written.
void NoticeReader::FindTitle() {
    const std::u32string& w = W();
    for (std::size_t pos = w.find(U"关于"); pos != std::u32string::npos;
         pos = w.find(U"关于", pos + 1)) {
        const std::size_t end = w.find(U"的通知", pos);
        // A "的通知" more than 120 characters away belongs to some other phrase.
        if (end == std::u32string::npos || end - pos > 120) continue;
        std::u32string inside;
        bool clean = true;
        // The stretch is tested including "的通知". Punctuation inside it shows a sentence of the
        // body rather than a title, so such a match is skipped.
        for (std::size_t k = pos; k < end + 3; ++k) {
            const char32_t c = w[k];
            clean = clean && c != U'。' && c != U',' && c != U':' && c != U';';
            if (c != U' ' && c != U'\n') inside += c;
        }
        if (!clean) continue;
        // Pages carry other notices too; a title must speak of time off or name a known holiday.
        if (!Contains(inside, U"假") && !Contains(inside, U"休") && HolidaysIn(inside).empty())
            continue;
        // 国务院办公厅 or 国务院 just before, blanks and line breaks allowed between.
        std::size_t start = pos;
        std::size_t k = pos;
        while (k > 0 && (w[k - 1] == U' ' || w[k - 1] == U'\n')) --k;
        for (const std::u32string_view office :
             {std::u32string_view(U"国务院办公厅"), std::u32string_view(U"国务院")}) {
            if (k >= office.size() &&
                std::u32string_view(w).substr(k - office.size(), office.size()) == office) {
                start = k - office.size();
                break;
            }
        }
        // Quoted from the shown text without asides, so quotation marks in the title survive while
        // added brackets do not.
        std::u32string quoted = text_.Quote(start, end + 3, false);
        std::u32string title;
        // Full-width digits are made plain here, because the quote bypasses Normal and YearIn
        // accepts plain digits alone.
        for (const char32_t c : quoted)
            if (c != U' ') title += c >= U'０' && c <= U'９' ? c - U'０' + U'0' : c;
        title_ = title;
        titleEnd_ = end + 3;
        return;
    }
}

// The sentence that opens the arrangement: "……现将2027年元旦、春节……的具体安排通知如下。"
void NoticeReader::FindIntro() {
    const std::u32string& w = W();
    // The first mark is tried over the whole text before the second, so "通知如下" wins even where
    // "安排如下" comes earlier.
    for (const std::u32string_view mark :
         {std::u32string_view(U"通知如下"), std::u32string_view(U"安排如下")}) {
        const std::size_t pos = w.find(mark);
        if (pos == std::u32string::npos) continue;
        std::size_t start = pos;
        // Goes back to the end of the sentence before, or to the colon of the address line, but at
        // most 400 characters, so that a text without punctuation does not become one long opening
        // sentence.
        while (start > 0 && pos - start < 400 && w[start - 1] != U'。' && w[start - 1] != U':')
            --start;
        intro_.clear();
        for (std::size_t k = start; k < pos; ++k)
            if (w[k] != U' ' && w[k] != U'\n') intro_ += w[k];
        // The paragraphs are looked for from here on, which keeps the holidays listed in the
        // opening sentence from being read as headings.
        introEnd_ = pos + mark.size();
        return;
    }
}

// Finds the first "年" with exactly four digits before it: a fifth digit in front rules the place
// out, so "12027年" gives no year.
std::optional<int> YearIn(std::u32string_view text) {
    for (std::size_t i = 0; i + 4 < text.size(); ++i) {
        if (text[i + 4] != U'年') continue;
        if (i > 0 && IsDigit(text[i - 1])) continue;
        int year = 0;
        bool digits = true;
        for (std::size_t k = i; k < i + 4; ++k) {
            digits = digits && IsDigit(text[k]);
            if (digits) year = year * 10 + static_cast<int>(text[k] - U'0');
        }
        if (digits && year >= platform::kMinYear) return year;
    }
    return std::nullopt;
}

void NoticeReader::FindYear() {
    // The title is asked first, then the opening sentence, because the body also names
    // neighbouring years: a notice for 2027 may begin its first holiday on a day of December 2026.
    if (std::optional<int> year = YearIn(title_)) {
        year_ = *year;
        return;
    }
    if (std::optional<int> year = YearIn(intro_)) {
        year_ = *year;
        return;
    }
    // A notice whose title names no year (the 2015 one-off day): the first full date it gives.
    const std::u32string& w = W();
    for (std::size_t i = titleEnd_; i < w.size(); ++i) {
        // Starts at the first digit of a number only, or the tail of a longer one could be read as
        // a date.
        if (!IsDigit(w[i]) || (i > 0 && IsDigit(w[i - 1]))) continue;
        std::size_t p = i;
        if (const std::optional<WrittenDate> date = DateAt(w, p); date && date->year > 0) {
            year_ = date->year;
            return;
        }
    }
    // The last resort: any four-digit year in the text, title and opening lines included.
    if (std::optional<int> year = YearIn(w)) {
        year_ = *year;
        return;
    }
    Refuse(
        U"",
        "the text does not say which year it arranges (no title such as "
        "国务院办公厅关于2027年部分节假日安排的通知 was found)",
        "文中看不出是哪一年的安排（未见“国务院办公厅关于2027年部分节假日安排的通知”这样的标题）");
}

// A later notice that changes one holiday of a year, read as an "amend" block.
bool NoticeReader::IsAmendment() const {
    if (!title_.empty()) {
        // These words decide before the holidays are counted, so a notice that adjusts several
        // holidays is still an amendment.
        if (Contains(title_, U"调整") || Contains(title_, U"延长")) return true;
        if (Contains(title_, U"部分节假日") || HolidaysIn(title_).size() >= 2) return false;
    }
    // A title that names one holiday does not settle the matter: an opening sentence that lists
    // two or more shows a whole year's arrangement. A text without a title that gets past this
    // line is also read as a year, not as an amendment.
    if (HolidaysIn(intro_).size() >= 2) return false;
    return !title_.empty();
}

// The holiday an amending notice is about, from its title.
std::u32string NoticeReader::AmendedHoliday() const {
    std::u32string rest = title_;
    if (const std::size_t about = rest.find(U"关于"); about != std::u32string::npos)
        rest = rest.substr(about + 2);
    if (const std::size_t end = rest.rfind(U"的通知"); end != std::u32string::npos)
        rest.resize(end);
    const std::vector<std::u32string> named = HolidaysIn(rest);
    // One known holiday gives its name as the data file writes it. With none or several, the name
    // is cut out of the title's own words below.
    if (named.size() == 1) return named.front();
    for (const std::u32string_view word :
         {std::u32string_view(U"调整"), std::u32string_view(U"延长")})
        if (rest.substr(0, word.size()) == word) rest = rest.substr(word.size());
    // "调整2027年某某日放假安排" has lost "调整" by now; the five characters "2027年" go here, and the loop
    // below takes off "放假安排", leaving "某某日".
    if (std::optional<int> year = YearIn(rest); year && rest.find(U'年') == 4)
        rest = rest.substr(5);
    for (const std::u32string_view tail :
         {std::u32string_view(U"调休放假"), std::u32string_view(U"放假调休安排"),
          std::u32string_view(U"放假调休"), std::u32string_view(U"放假安排"),
          std::u32string_view(U"假期安排"), std::u32string_view(U"假期"),
          std::u32string_view(U"放假")}) {
        // Longer endings stand before those they end in, so "调休放假" is not shortened to "调休" by the
        // entry "放假". The size test keeps an ending from taking the whole name.
        if (rest.size() > tail.size() && rest.substr(rest.size() - tail.size()) == tail) {
            rest.resize(rest.size() - tail.size());
            break;
        }
    }
    if (rest.empty())
        Refuse(title_, "cannot tell from the title which holiday the notice changes",
               "无法从标题看出通知调整的是哪个节日");
    return rest;
}

// A paragraph's opening: "一、元旦：", "六、中秋节、国庆节：", "三、“十一”。", "三、清明节4月4日",
// or at the start of a line "元旦：", "——元旦：".
std::optional<NoticeReader::Header> NoticeReader::HeaderAt(std::size_t pos) const {
    const std::u32string_view w = W();
    // Reads ahead on `p` and gives nullopt at the first thing that does not fit; nothing is stored
    // in the reader, so Headers can try it at many places.
    std::size_t p = pos;
    while (p < w.size() && w[p] == U'-') ++p;
    while (p < w.size() && w[p] == U' ') ++p;
    bool numbered = false;
    {
        static constexpr std::u32string_view kNumerals = U"一二三四五六七八九十";
        std::size_t q = p;
        while (q < w.size() && q - p < 3 && kNumerals.find(w[q]) != std::u32string_view::npos) ++q;
        if (q == p)
            while (q < w.size() && q - p < 2 && IsDigit(w[q])) ++q;
        std::size_t r = q;
        while (r < w.size() && w[r] == U' ') ++r;
        // The numeral counts as a paragraph number only with "、" or "." behind it. Otherwise `p`
        // stays put, so that in "十一：" the same two characters can still be read as the name of the
        // National Day holiday.
        if (q > p && r < w.size() && (w[r] == U'、' || w[r] == U'.')) {
            numbered = true;
            p = r + 1;
        }
    }
    while (p < w.size() && w[p] == U' ') ++p;
    Header header;
    header.start = pos;
    header.numbered = numbered;
    while (p < w.size()) {
        const auto found = HolidayAt(w, p);
        if (!found) break;
        header.names.emplace_back(found->first);
        p += found->second;
        std::size_t q = p;
        while (q < w.size() && w[q] == U' ') ++q;
        // A joining mark is consumed only when another holiday follows it; after the last name the
        // position stays right behind that name.
        if (q < w.size() && (w[q] == U'、' || w[q] == U'和' || w[q] == U'及')) {
            std::size_t r = q + 1;
            while (r < w.size() && w[r] == U' ') ++r;
            if (HolidayAt(w, r)) {
                p = r;
                continue;
            }
        }
        break;
    }
    if (header.names.empty()) return std::nullopt;
    while (p < w.size() && w[p] == U' ') ++p;
    if (p >= w.size()) return std::nullopt;
    // Numbered and plain headings differ in what may follow. A colon does for both; a full stop,
    // an ellipsis, a digit or a line break needs the number, or a sentence that happens to begin
    // with a holiday's name would open a paragraph.
    if (w[p] == U':' || (numbered && w[p] == U'。')) {
        ++p;
    } else if (numbered && w[p] == U'…') {
        while (p < w.size() && (w[p] == U'…' || w[p] == U'.')) ++p;
    } else if (!(numbered && (IsDigit(w[p]) || w[p] == U'\n'))) {
        return std::nullopt;
    }
    header.body = p;
    for (std::size_t i = 0; i < header.names.size(); ++i) {
        // A shared paragraph gets one joined name, "中秋节、国庆节", and its days are entered under it.
        if (i > 0) header.holiday += U'、';
        header.holiday += header.names[i];
    }
    return header;
}

std::vector<NoticeReader::Header> NoticeReader::Headers() const {
    const std::u32string_view w = W();
    std::vector<Header> out;
    // A paragraph opens at the start of a line, or after a sentence when it is numbered.
    char32_t previous = U'\n';
    for (std::size_t i = introEnd_; i < w.size(); ++i) {
        const char32_t c = w[i];
        if (c == U' ') continue;
        // `previous` is the last character that was not a blank, so indentation does not hide the
        // start of a line.
        if (previous == U'\n' || previous == U'。' || previous == U';') {
            if (std::optional<Header> header = HeaderAt(i)) {
                // In the middle of a line a heading must be numbered and must not begin with a
                // dash.
                if (previous == U'\n' || (header->numbered && w[i] != U'-')) {
                    out.push_back(*header);
                    // Continues at the first character of the body after the loop's own step.
                    // Names are never empty here, so the position moves forward.
                    i = header->body - 1;
                    previous = w[i];
                    continue;
                }
            }
        }
        previous = c;
    }
    return out;
}

// Where a paragraph's own words end: before the closing lines that follow the last one.
std::size_t NoticeReader::BodyEnd(std::size_t from, std::size_t to) const {
    static constexpr std::u32string_view kClosings[] = {
        U"节假日期间", U"放假期间", U"调休放假期间", U"节日期间",         U"鼓励单位",
        U"鼓励各单位", U"通知要求", U"国务院办公厅", U"各地区、各部门要", U"各企事业单位"};
    const std::u32string_view w = W();
    char32_t previous = 0;
    for (std::size_t i = from; i < to; ++i) {
        const char32_t c = w[i];
        if (c == U' ') continue;
        // The phrases count at the start of a line or sentence alone; inside a sentence they
        // belong to the arrangement. Without this cut, the closing advice would be part of the
        // last holiday's clauses and quote, and words like "假" in it might be refused as not
        // understood.
        if (previous == U'\n' || previous == U'。')
            for (const std::u32string_view closing : kClosings)
                if (w.substr(i, closing.size()) == closing) return i;
        previous = c;
    }
    return to;
}

// The civil date a written date stands for: a missing year is the notice's (the year before for
// a December day of 元旦), a missing month and year those of the date before it.
cncal::CivilDate NoticeReader::Resolve(const WrittenDate& written, std::u32string_view holiday,
                                       const Clause& clause) {
    cncal::CivilDate date;
    // A day without its month borrows from the date read before it in the same paragraph; the
    // first date of a paragraph has nothing to borrow from and is refused.
    if (written.month == 0) {
        if (lastMonth_ == 0)
            Refuse(Quote(clause.from, clause.to),
                   "a day (" + std::to_string(written.day) + "日) without its month",
                   "日期（" + std::to_string(written.day) + "日）缺少月份");
        // The month of the date before, or the month before that when only it puts the day
        // among the paragraph's days: "1月29日—2月4日……其中，29日、30日、31日为法定假日".
        date = {lastYear_, lastMonth_, written.day};
        const cncal::CivilDate earlier =
            lastMonth_ == 1 ? cncal::CivilDate{lastYear_ - 1, 12, written.day}
                            : cncal::CivilDate{lastYear_, lastMonth_ - 1, written.day};
        // In the example above the span runs from January 29 to February 4 and the last month is
        // 2. February 30 does not exist and January 30 lies in the span, so "30日" becomes January
        // 30. A day that fits the current month's reading keeps it.
        const auto among = [&](const cncal::CivilDate& d) {
            if (!cncal::IsCivilDate(d) || spanFirst_ > spanLast_) return false;
            const Jdn j = cncal::JulianDayNumber(d);
            return j >= spanFirst_ && j <= spanLast_;
        };
        if (!among(date) && among(earlier)) date = earlier;
    } else if (written.year == 0) {
        // Holds for a paragraph on 元旦 alone. For 2027, "12月31日" there means 2026-12-31; under
        // another holiday's name it means 2027-12-31.
        const bool newYearsDecember = written.month == 12 && holiday == U"元旦";
        date = {newYearsDecember ? year_ - 1 : year_, written.month, written.day};
    } else {
        date = {written.year, written.month, written.day};
    }
    // Must come before JulianDayNumber is asked: the parts were taken as written and may name no
    // real day.
    if (!cncal::IsCivilDate(date) || date.year < platform::kMinYear ||
        date.year > platform::kMaxYear)
        Refuse(Quote(clause.from, clause.to), "there is no day " + DateText(date),
               "没有" + std::to_string(date.year) + "年" + ChineseDate(date) + "这一天");
    if (date.year < year_ - 1 || date.year > year_ + 1)
        Refuse(Quote(clause.from, clause.to),
               DateText(date) + " lies outside the arrangement of " + std::to_string(year_),
               std::to_string(date.year) + "年" + ChineseDate(date) + "不在" +
                   std::to_string(year_) + "年的安排之内");
    // The next date is resolved against these values, so they are set for every date that passed
    // the checks, whether or not its clause turns out to give an arrangement.
    lastYear_ = date.year;
    lastMonth_ = date.month;
    spanFirst_ = std::min(spanFirst_, cncal::JulianDayNumber(date));
    spanLast_ = std::max(spanLast_, cncal::JulianDayNumber(date));
    CheckRemark(written, date, clause);
    return date;
}

// Takes a lunar day from 1 to 30. The round tens do not follow the pattern of tens and units; 28
// does: kTens[2] and kUnits[8] give "廿八".
std::string DayName(int day) {
    static constexpr const char* kTens[] = {"初", "十", "廿", "三"};
    static constexpr const char* kUnits[] = {"",   "一", "二", "三", "四", "五",
                                             "六", "七", "八", "九", "十"};
    if (day == 10) return "初十";
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    return std::string(kTens[day / 10]) + kUnits[day % 10];
}

// The weekday and the lunar day a remark gives must be the date's own.
void NoticeReader::CheckRemark(const WrittenDate& written, const cncal::CivilDate& date,
                               const Clause& clause) const {
    std::u32string_view remark = written.remark;
    const Jdn day = cncal::JulianDayNumber(date);
    // Takes one item after another, so "农历除夕、周二" is checked both as a lunar day and as a weekday.
    // The `min` covers the last item, which has no separator behind it.
    while (!remark.empty()) {
        std::size_t end = 0;
        while (end < remark.size() && remark[end] != U'、' && remark[end] != U',' &&
               remark[end] != U';' && remark[end] != U' ' && remark[end] != U'/')
            ++end;
        std::u32string item(remark.substr(0, end));
        remark.remove_prefix(std::min(remark.size(), end + 1));
        if (item.empty()) continue;
        // 星期六, 周六, 礼拜六
        for (const std::u32string_view prefix :
             {std::u32string_view(U"星期"), std::u32string_view(U"周"),
              std::u32string_view(U"礼拜")}) {
            // Exactly one character may follow the prefix; longer words that begin with "周" are
            // not weekdays and go on to the lunar check.
            if (item.size() != prefix.size() + 1 || item.substr(0, prefix.size()) != prefix)
                continue;
            static constexpr std::u32string_view kDays = U"日一二三四五六";
            const char32_t name = item.back() == U'天' ? U'日' : item.back();
            // The place in `kDays` is the weekday number with Sunday as 0, the same count
            // WeekdayOf uses.
            const std::size_t weekday = kDays.find(name);
            if (weekday == std::u32string_view::npos) break;
            if (static_cast<int>(weekday) != WeekdayOf(day))
                Refuse(Quote(clause.from, clause.to),
                       "the text gives " + ChineseDate(date) + " as " + Utf8(item) + ", but " +
                           DateText(date) + " is a " + kWeekdayEn[WeekdayOf(day)],
                       "文中说" + ChineseDate(date) + "是" + Utf8(item) + "，但" +
                           std::to_string(date.year) + "年" + ChineseDate(date) + "是" +
                           kWeekdayZh[WeekdayOf(day)]);
            // An emptied item tells the code after the loop that it has been dealt with.
            item.clear();
            break;
        }
        if (item.empty()) continue;
        // 农历除夕, 农历正月初七, 农历腊月二十八, 大年初一, 即农历大年初一至初七 (a span: not
        // checked)
        std::u32string lunar = item;
        for (const std::u32string_view prefix :
             {std::u32string_view(U"即"), std::u32string_view(U"农历")})
            if (lunar.substr(0, prefix.size()) == prefix) lunar = lunar.substr(prefix.size());
        if (lunar.empty() || Contains(lunar, U"至")) continue;
        const std::optional<CnCalendar::LunarDate> actual = DateToCnDate(date);
        // Without a lunar date for this day there is nothing to compare with, and the remark is
        // let through.
        if (!actual) continue;
        const std::string actualText = CnMonthText(actual->LunarMonth, actual->IsLeap) +
                                       (actual->IsLeap ? "月" : "") + DayName(actual->LunarDay);
        const auto refuse = [&] {
            Refuse(Quote(clause.from, clause.to),
                   "the text calls " + ChineseDate(date) + " " + Utf8(item) + ", but " +
                       DateText(date) + " is 农历" + actualText,
                   "文中说" + ChineseDate(date) + "是" + Utf8(item) + "，但" +
                       std::to_string(date.year) + "年" + ChineseDate(date) + "是农历" +
                       actualText);
        };
        // The last lunar month has 29 or 30 days, so New Year's Eve cannot be recognised by its
        // number. The day after it must be the first day of the first month, and not of a leap
        // month.
        if (lunar == U"除夕" || lunar == U"大年三十" || lunar == U"年三十") {
            const std::optional<CnCalendar::LunarDate> next =
                DateToCnDate(cncal::CivilFromJulianDay(day + 1));
            if (next && !(next->LunarMonth == 1 && next->LunarDay == 1 && !next->IsLeap)) refuse();
            continue;
        }
        // Brings the everyday names into the form the parser reads: "大年初一" becomes "正月初一". Below,
        // "腊月二十八" becomes "腊月廿八", while "腊月二十" stays, because no digit follows.
        if (lunar == U"春节") lunar = U"正月初一";
        if (lunar.substr(0, 2) == U"大年") lunar = U"正月" + lunar.substr(2);
        // 二十八 -> 廿八, as the reader of lunar dates writes the days after the twentieth.
        if (const std::size_t twenty = lunar.find(U"二十");
            twenty != std::u32string::npos && twenty + 2 < lunar.size())
            lunar = lunar.substr(0, twenty) + U"廿" + lunar.substr(twenty + 2);
        const LunarDateText::ParsedLunarMonthDay parsed =
            LunarDateText::ParseLunarMonthDay(Utf8(lunar));
        if (!parsed.ok()) continue;  // 新年, 清明当日, 中秋节: nothing to check
        // The leap flag is compared too, since a leap month shares its number with the month
        // before it.
        if (parsed.value.LunarMonth != actual->LunarMonth ||
            parsed.value.LunarDay != actual->LunarDay || parsed.value.IsLeap != actual->IsLeap)
            refuse();
    }
}

// Reads the clauses of work[from, to) into `arrangement`.
void NoticeReader::ReadClauses(Arrangement& arrangement, std::size_t from, std::size_t to,
                               bool amendment) {
    const std::vector<Clause> clauses = ClausesOf(W(), from, to);
    // Each paragraph starts without a date, so a bare day cannot take its month from the holiday
    // before. The span starts inverted, which Resolve takes as empty.
    lastYear_ = 0;
    lastMonth_ = 0;
    spanFirst_ = INT64_MAX;
    spanLast_ = INT64_MIN;
    std::size_t lastDated = SIZE_MAX;  // the last clause of the sentence that gave days
    int sentence = -1;
    // What a clause gave, kept so that a later clause without dates can check or widen it. `off`
    // stays false for working days and moved days, and counts are not held against those.
    struct Given {
        std::vector<std::pair<Jdn, Jdn>> spans;
        bool off = false;
    };
    std::vector<Given> given(clauses.size());
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        const Clause& clause = clauses[i];
        // A phrase like "共9天" refers back within its own sentence; after a full stop there is
        // nothing for it to refer to until a new date comes.
        if (clause.sentence != sentence) {
            sentence = clause.sentence;
            lastDated = SIZE_MAX;
        }
        const std::u32string& words = clause.words;
        // Modifiers of the clause before: "共9天", "与周末连休".
        if (clause.dates.empty()) {
            if (lastDated == SIZE_MAX) continue;
            Given& before = given[lastDated];
            if (Contains(words, U"与周末连休")) {
                if (!before.off || before.spans.size() != 1 ||
                    before.spans[0].first != before.spans[0].second)
                    Refuse(Quote(clauses[lastDated].from, clause.to),
                           "\"与周末连休\" follows no single day off",
                           "“与周末连休”之前没有单独一天的放假");
                const Jdn day = before.spans[0].first;
                const int weekday = WeekdayOf(day);
                // A Monday takes the two days before it, a Friday the two after: for Friday
                // 2027-01-01 the run becomes January 1 to 3. On another weekday no weekend touches
                // the day, and the text is refused.
                const Jdn first = weekday == 1 ? day - 2 : day;
                const Jdn last = weekday == 5 ? day + 2 : day;
                if (weekday != 1 && weekday != 5)
                    Refuse(Quote(clauses[lastDated].from, clause.to),
                           DateText(day) + " is a " + kWeekdayEn[weekday] +
                               ": no weekend lies next to it",
                           DateText(day) + "是" + kWeekdayZh[weekday] + "，不与周末相连");
                for (Jdn d = first; d <= last; ++d) arrangement.off.insert(d);
                // The widened span is stored, because the count that may follow in this clause or
                // the next includes the weekend: "与周末连休，共3天" is then held against 3, not 1.
                before.spans[0] = {first, last};
            }
            if (const std::optional<int> count = CountIn(words); count && before.off) {
                // Counts from the first span's start to the last one's end, days between included.
                // "2月5日至11日放假，共7天" gives 11 - 5 + 1 = 7.
                const Jdn span = before.spans.back().second - before.spans.front().first + 1;
                if (span != *count)
                    Refuse(Quote(clauses[lastDated].from, clause.to),
                           "says " + std::to_string(*count) + " days, but gives " +
                               std::to_string(span),
                           "说共" + std::to_string(*count) + "天，但所列日期是" +
                               std::to_string(span) + "天");
            }
            continue;
        }
        // The dates, resolved and joined into spans "A至B".
        std::vector<std::pair<Jdn, Jdn>> spans;
        // `moveAt` counts dates while the rest of the code works on spans. The position is
        // translated as the dates are joined; if "调至" comes after the last date, the line behind
        // the loop sets it.
        std::size_t movedSpans = SIZE_MAX;
        for (std::size_t k = 0; k < clause.dates.size(); ++k) {
            if (k == clause.moveAt) movedSpans = spans.size();
            const Jdn first =
                cncal::JulianDayNumber(Resolve(clause.dates[k], arrangement.holiday, clause));
            Jdn last = first;
            if (clause.dates[k].rangeToNext && k + 1 < clause.dates.size()) {
                // The end of the range is consumed here, so the loop does not make a span of its
                // own from it.
                ++k;
                last =
                    cncal::JulianDayNumber(Resolve(clause.dates[k], arrangement.holiday, clause));
                // The length is limited before any day is inserted, so the loops that fill the
                // sets stay short.
                if (last < first || last - first + 1 > kMaxRunDays)
                    Refuse(Quote(clause.from, clause.to),
                           "the run " + DateText(first) + ".." + DateText(last) +
                               (last < first
                                    ? " ends before it begins"
                                    : " is longer than " + std::to_string(kMaxRunDays) + " days"),
                           DateText(first) + "至" + DateText(last) +
                               (last < first ? "结束早于开始"
                                             : "长于" + std::to_string(kMaxRunDays) + "天"));
            }
            spans.emplace_back(first, last);
        }
        if (clause.moveAt == clause.dates.size()) movedSpans = spans.size();
        const auto each = [&](std::size_t begin, std::size_t end, std::set<Jdn>& into) {
            for (std::size_t s = begin; s < end && s < spans.size(); ++s)
                for (Jdn d = spans[s].first; d <= spans[s].second; ++d) into.insert(d);
        };
        // Computed for all clauses but asked late: a clause such as "两个公休日调至" also contains one of
        // these words and has to be taken by the branch for "调至" first, just as "上班" goes before
        // rest.
        const bool mentionsRest =
            Contains(words, U"放假") || Contains(words, U"休息") || Contains(words, U"补休") ||
            Contains(words, U"调休") || Contains(words, U"公休") || Contains(words, U"连休") ||
            Contains(words, U"法定") || Contains(words, U"假日") || Contains(words, U"休假");
        if (Contains(words, U"调至")) {
            // "将A、B两个公休日调至C、D": the rest of A and B moves to C and D.
            if (movedSpans == SIZE_MAX || movedSpans == 0 || movedSpans >= spans.size())
                Refuse(Quote(clause.from, clause.to),
                       "\"调至\" needs the days moved and the days moved to",
                       "“调至”前后应各有日期");
            std::set<Jdn> moved;
            each(0, movedSpans, moved);
            for (const Jdn d : moved)
                if (!IsWeekend(d))
                    Refuse(Quote(clause.from, clause.to),
                           DateText(d) + " is a " + kWeekdayEn[WeekdayOf(d)] +
                               ", not a weekend day to move",
                           DateText(d) + "是" + kWeekdayZh[WeekdayOf(d)] + "，不是可调的公休日");
            // Not entered as working days yet. Such a day may prove to be off after all once the
            // whole paragraph is known, so Finish decides.
            arrangement.movedFrom.insert(moved.begin(), moved.end());
            each(movedSpans, spans.size(), arrangement.off);
        } else if (Contains(words, U"延长") && Contains(words, U"至")) {
            // "延长2020年春节假期至2月2日": from the day after the holiday's last day.
            arrangement.lengthenedTo = spans.back().second;
        } else if (Contains(words, U"上班")) {
            if (Contains(words, U"起")) continue;  // "2月3日起正常上班": work resumes
            std::set<Jdn> days;
            each(0, spans.size(), days);
            for (const Jdn d : days)
                if (!IsWeekend(d))
                    Refuse(
                        Quote(clause.from, clause.to),
                        DateText(d) + " is a " + kWeekdayEn[WeekdayOf(d)] +
                            ": a make-up working day falls on a Saturday or Sunday",
                        DateText(d) + "是" + kWeekdayZh[WeekdayOf(d)] + "，补班日应是周六或周日");
            arrangement.work.insert(days.begin(), days.end());
        } else if (mentionsRest) {
            each(0, spans.size(), arrangement.off);
            given[i] = {spans, true};
        } else if (Contains(words, U"休") || Contains(words, U"假") || Contains(words, U"班")) {
            Refuse(Quote(clause.from, clause.to), "not understood", "无法读懂");
        } else {
            // Leaves `lastDated` as it was, so a later modifier still refers to the clause that
            // gave days.
            continue;  // a date with no arrangement: a signature, a news line
        }
        // For a year's notice the quote is the whole paragraph, set before this call. An amendment
        // is read from the whole body, so its quote is gathered from the clauses that gave
        // something.
        if (amendment) {
            if (!arrangement.quote.empty()) arrangement.quote += U' ';
            arrangement.quote += Quote(clause.from, clause.to);
        }
        lastDated = i;
        // A count inside the clause itself, as in "4月3日至5日放假3天": 5 - 3 + 1 = 3.
        if (const std::optional<int> count = CountIn(words); count && given[i].off) {
            const Jdn span = spans.back().second - spans.front().first + 1;
            if (span != *count)
                Refuse(
                    Quote(clause.from, clause.to),
                    "says " + std::to_string(*count) + " days, but gives " + std::to_string(span),
                    "说共" + std::to_string(*count) + "天，但所列日期是" + std::to_string(span) +
                        "天");
        }
        if (Contains(words, U"与周末连休") && given[i].off) {
            if (spans.size() != 1 || spans[0].first != spans[0].second ||
                (WeekdayOf(spans[0].first) != 1 && WeekdayOf(spans[0].first) != 5))
                Refuse(Quote(clause.from, clause.to),
                       "\"与周末连休\" needs a single Monday or Friday off",
                       "“与周末连休”应跟在单独一天（周一或周五）的放假之后");
            // The same widening as for a modifier clause of its own, for texts that write "与周末连休"
            // without a comma before it.
            const Jdn day = spans[0].first;
            for (Jdn d = WeekdayOf(day) == 1 ? day - 2 : day;
                 d <= (WeekdayOf(day) == 5 ? day + 2 : day); ++d)
                arrangement.off.insert(d);
        }
    }
}

// The days of the paragraph put together and checked: a weekend between two days off is part of
// the rest ("4月5日放假，4月7日（星期一）补休"), a weekend day whose rest moved away is worked.
void NoticeReader::Finish(Arrangement& arrangement, bool amendment) const {
    const std::u32string quote = arrangement.quote;
    // A copy of the days as the clauses gave them: the loop adds to the set and must not walk over
    // its own additions.
    std::vector<Jdn> days(arrangement.off.begin(), arrangement.off.end());
    for (std::size_t i = 1; i < days.size(); ++i) {
        // A gap is filled when all its days are weekend days. Between Saturday April 5 and Monday
        // April 7 lies only Sunday the 6th, which is added. For neighbouring days the gap is empty
        // and nothing is inserted.
        bool weekends = true;
        for (Jdn d = days[i - 1] + 1; d < days[i]; ++d) weekends = weekends && IsWeekend(d);
        if (weekends)
            for (Jdn d = days[i - 1] + 1; d < days[i]; ++d) arrangement.off.insert(d);
    }
    // Must follow the filling of gaps, or a moved weekend day that ended up inside the rest would
    // be entered as a working day too.
    for (const Jdn d : arrangement.movedFrom)
        if (!arrangement.off.count(d)) arrangement.work.insert(d);
    // An amendment may change just the working days, or give an end day whose start is not known
    // yet; ReadAmendment makes its own test for an empty result.
    if (arrangement.off.empty() && !arrangement.lengthenedTo && !amendment)
        Refuse(quote, "no day off found for " + Utf8(arrangement.holiday),
               "未找到" + Utf8(arrangement.holiday) + "的放假日期");
    // In a set without duplicates, first to last covers exactly as many days as the set holds only
    // if none is missing: 1, 2, 3 cover 3, but 1, 2, 5 cover 5 and hold 3.
    if (!arrangement.off.empty() && *arrangement.off.rbegin() - *arrangement.off.begin() + 1 !=
                                        static_cast<Jdn>(arrangement.off.size()))
        Refuse(quote,
               "the days off of " + Utf8(arrangement.holiday) + " are not one run (" +
                   DateText(*arrangement.off.begin()) + " to " +
                   DateText(*arrangement.off.rbegin()) + " with days between)",
               Utf8(arrangement.holiday) + "的放假日期不连续（" +
                   DateText(*arrangement.off.begin()) + "至" + DateText(*arrangement.off.rbegin()) +
                   "之间有空缺）");
    for (const Jdn d : arrangement.work)
        if (arrangement.off.count(d))
            Refuse(quote, DateText(d) + " is given both as a day off and as a working day",
                   DateText(d) + "既是放假日又是上班日");
    CheckLength(arrangement);
}

// No holiday runs longer than the data file's longest run.
void CheckLength(const Arrangement& arrangement) {
    // Asked by Finish and once more by ReadAmendment, whose lengthening adds days after Finish has
    // run.
    if (arrangement.off.size() > static_cast<std::size_t>(kMaxRunDays))
        Refuse(arrangement.quote,
               "a holiday of " + std::to_string(arrangement.off.size()) + " days, more than " +
                   std::to_string(kMaxRunDays),
               "假期" + std::to_string(arrangement.off.size()) + "天，长于" +
                   std::to_string(kMaxRunDays) + "天");
}

// The days of holiday `name` in the schedule of `year`, with their kinds.
std::map<Jdn, DayKind> DaysOfHoliday(const Schedule& schedule, int year, std::u32string_view name) {
    std::map<Jdn, DayKind> out;
    const std::string holiday = Utf8(name);
    // The New Year holiday of a year can begin in the December before, and the next year's can
    // begin in this December. Its window therefore runs from December 1 to January 31; other
    // holidays are looked for within the calendar year.
    const Jdn first = cncal::JulianDayNumber(name == U"元旦" ? cncal::CivilDate{year - 1, 12, 1}
                                                             : cncal::CivilDate{year, 1, 1});
    const Jdn last = cncal::JulianDayNumber(name == U"元旦" ? cncal::CivilDate{year, 1, 31}
                                                            : cncal::CivilDate{year, 12, 31});
    for (Jdn d = first; d <= last; ++d) {
        const cncal::CivilDate date = cncal::CivilFromJulianDay(d);
        if (const std::optional<DayMark> mark = schedule.Lookup(date.year, date.month, date.day);
            mark && mark->holiday == holiday)
            out[d] = mark->kind;
    }
    return out;
}

// Day lines for a set of days of one kind: one line for each run of consecutive days.
void AddRuns(std::vector<DayEntry>& out, const std::set<Jdn>& days, DayKind kind,
             const std::string& holiday, bool runs) {
    // With `runs` true, {1, 2, 3, 7} gives 1..3 and 7, and a run that reaches kMaxRunDays is
    // continued in a new entry. With `runs` false each day gets an entry of its own, as working
    // days are written.
    for (auto it = days.begin(); it != days.end();) {
        Jdn last = *it;
        auto next = std::next(it);
        while (runs && next != days.end() && *next == last + 1 && last - *it + 1 < kMaxRunDays)
            last = *next++;
        // An ordinary day belongs to no holiday, so its name is left empty whatever the caller
        // passed.
        out.push_back({*it, last, kind, kind == DayKind::None ? std::string() : holiday, 0});
        it = next;
    }
}

void AddArrangement(NoticeReading& out, const Arrangement& arrangement, std::u32string_view quote,
                    const std::set<Jdn>& normal = {}) {
    NoticeSection section;
    section.text = Utf8(quote);
    // The section marks its entries by position and count in the block's list. FormatReading
    // prints them by these numbers, so entries must be appended and not inserted before or sorted
    // later.
    section.firstEntry = out.block.days.size();
    const std::string holiday = CleanName(arrangement.holiday);
    AddRuns(out.block.days, arrangement.off, DayKind::Off, holiday, true);
    AddRuns(out.block.days, arrangement.work, DayKind::Work, holiday, false);
    AddRuns(out.block.days, normal, DayKind::None, holiday, true);
    section.entryCount = out.block.days.size() - section.firstEntry;
    out.sections.push_back(std::move(section));
}

// A notice on the arrangement of a year: one paragraph per holiday.
void NoticeReader::ReadYear(NoticeReading& out) {
    const std::vector<Header> headers = Headers();
    const std::vector<std::u32string> listed = HolidaysIn(intro_);
    if (headers.empty())
        Refuse(intro_.empty() ? Quote(0, std::min<std::size_t>(W().size(), 60)) : intro_,
               "no paragraph such as 一、元旦：1月1日放假 was found",
               "未找到“一、元旦：1月1日放假”这样的段落");
    // The opening sentence is what the paragraphs are checked against at the end. Without it,
    // fewer than three paragraphs are taken for an excerpt; importing one would replace the whole
    // year's block with part of it.
    if (intro_.empty() && headers.size() < 3)
        Refuse(Quote(headers.front().start, headers.front().body),
               "the opening sentence that lists the year's holidays (……通知如下) is missing, and " +
                   std::to_string(headers.size()) +
                   " paragraph(s) are not a whole year: a year's notice is read whole",
               "缺少列出全年节日的开头一句（……通知如下），只有" + std::to_string(headers.size()) +
                   "段不是全年的安排：一年的通知须完整读入");
    // Shared by all paragraphs: no day may come from two holidays, whether as rest or as work.
    std::set<Jdn> taken;
    std::vector<std::u32string> covered;
    for (std::size_t h = 0; h < headers.size(); ++h) {
        // A paragraph reaches to the next heading, the last one to the end of the text; BodyEnd
        // then cuts off closing lines.
        const std::size_t to = h + 1 < headers.size() ? headers[h + 1].start : W().size();
        const std::size_t end = BodyEnd(headers[h].body, to);
        Arrangement arrangement;
        arrangement.holiday = headers[h].holiday;
        arrangement.quote = Quote(headers[h].start, end);
        for (const std::u32string& name : headers[h].names) {
            // Compared by the data file's name, so "五一" and "劳动节" count as the same holiday.
            if (std::find(covered.begin(), covered.end(), name) != covered.end())
                Refuse(arrangement.quote, Utf8(name) + " has two paragraphs",
                       Utf8(name) + "出现了两段");
            covered.push_back(name);
        }
        ReadClauses(arrangement, headers[h].body, end, false);
        Finish(arrangement, false);
        for (const Jdn d : arrangement.off)
            if (!taken.insert(d).second)
                Refuse(arrangement.quote, DateText(d) + " is given by two paragraphs",
                       DateText(d) + "出现在两段中");
        for (const Jdn d : arrangement.work)
            if (!taken.insert(d).second)
                Refuse(arrangement.quote, DateText(d) + " is given by two paragraphs",
                       DateText(d) + "出现在两段中");
        AddArrangement(out, arrangement, arrangement.quote);
    }
    // Checked one way: each listed holiday needs its paragraph, while a paragraph for a holiday
    // that the opening does not list is accepted.
    for (const std::u32string& name : listed)
        if (std::find(covered.begin(), covered.end(), name) == covered.end())
            Refuse(intro_, "the notice lists " + Utf8(name) + " but no paragraph for it was found",
                   "通知列出了" + Utf8(name) + "，但未找到它的段落");
}

// A later notice that changes one holiday of a year.
void NoticeReader::ReadAmendment(NoticeReading& out) {
    out.block.amend = true;
    Arrangement arrangement;
    arrangement.holiday = AmendedHoliday();
    // After the opening sentence when there is one: the news line above it may repeat the title.
    ReadClauses(arrangement, std::max(titleEnd_, introEnd_), W().size(), true);
    Finish(arrangement, true);
    std::set<Jdn> normal;
    if (arrangement.lengthenedTo) {
        // The text gives only the new last day, so the old one has to come from a schedule.
        if (!base_)
            Refuse(arrangement.quote,
                   "lengthens " + Utf8(arrangement.holiday) + " from the schedule of " +
                       std::to_string(year_) + ", which is not at hand",
                   "延长的是" + std::to_string(year_) + "年" + Utf8(arrangement.holiday) +
                       "，但手头没有该年的安排");
        const std::map<Jdn, DayKind> before = DaysOfHoliday(*base_, year_, arrangement.holiday);
        std::optional<Jdn> lastOff;
        // The map is in date order, so the value left at the end is the latest day off not after
        // the new last day.
        for (const auto& [day, kind] : before)
            if (kind == DayKind::Off && day <= *arrangement.lengthenedTo) lastOff = day;
        if (!lastOff)
            Refuse(arrangement.quote,
                   "the schedule at hand has no " + Utf8(arrangement.holiday) + " of " +
                       std::to_string(year_) + " to lengthen",
                   "手头的安排中没有" + std::to_string(year_) + "年的" + Utf8(arrangement.holiday) +
                       "可延长");
        // Tested before the loop below fills the days in.
        if (*arrangement.lengthenedTo - *lastOff > kMaxRunDays)
            Refuse(arrangement.quote,
                   "lengthens the holiday by more than " + std::to_string(kMaxRunDays) + " days",
                   "延长超过" + std::to_string(kMaxRunDays) + "天");
        // If the schedule has the holiday end on January 30 and the notice lengthens it to
        // February 2, this adds January 31, February 1 and February 2. A working day the notice
        // itself gave among them gives way.
        for (Jdn d = *lastOff + 1; d <= *arrangement.lengthenedTo; ++d) arrangement.off.insert(d);
        for (const Jdn d : arrangement.off) arrangement.work.erase(d);
        CheckLength(arrangement);
        // Nothing was added in that case; the note explains a reading without new days off.
        if (*lastOff >= *arrangement.lengthenedTo)
            out.notes.push_back("The schedule at hand already gives these days off.");
    } else if (base_) {
        // The notice gives the holiday's arrangement anew: what it no longer gives is ordinary.
        for (const auto& [day, kind] : DaysOfHoliday(*base_, year_, arrangement.holiday))
            if (!arrangement.off.count(day) && !arrangement.work.count(day)) normal.insert(day);
    } else {
        out.notes.push_back("Read without the schedule it changes: days of " +
                            Utf8(arrangement.holiday) +
                            " that an earlier notice gave and this one no longer gives are not "
                            "listed as normal.");
    }
    // A lengthening that adds nothing is let through, since it has its note; any other reading
    // without a day is refused.
    if (arrangement.off.empty() && arrangement.work.empty() && normal.empty() &&
        !arrangement.lengthenedTo)
        Refuse(title_, "no day of " + Utf8(arrangement.holiday) + " found",
               "未找到" + Utf8(arrangement.holiday) + "的日期");
    AddArrangement(out, arrangement, arrangement.quote, normal);
}

NoticeReading NoticeReader::Run() {
    NoticeReading out;
    FindNumber();
    FindTitle();
    FindIntro();
    FindYear();
    // One year is left free at each end because dates of the neighbouring years are accepted too.
    if (year_ < platform::kMinYear + 1 || year_ > platform::kMaxYear - 1)
        Refuse(title_, "the year " + std::to_string(year_) + " lies outside 2..9998",
               std::to_string(year_) + "年不在2至9998年之内");
    out.block.year = year_;
    out.title = Utf8(title_);
    if (IsAmendment())
        ReadAmendment(out);
    else
        ReadYear(out);
    // The number if there is one, else the title, else a sentence made from the year. It is not
    // empty in any case, which matters because the data file's header line needs a text after the
    // year.
    std::string notice = !number_.empty() ? number_
                         : !title_.empty()
                             ? Utf8(title_)
                             : std::to_string(year_) + "年部分节假日安排（所读文本未见文号与标题）";
    out.block.notice = Utf8([&] {
        std::u32string kept;
        // A '#' would turn the rest of the header line into a comment, so its full-width form
        // takes its place. Controls go, which keeps the text on one line.
        for (const char32_t c : Utf32(notice))
            if (!IsControl(c)) kept += c == U'#' ? U'＃' : c;
        return kept;
    }());
    return out;
}

// ---------------------------------------------------------------------------------------------
// JSON files:
// {"year":2027,"papers":[…],"days":[{"name":"元旦","date":"2027-01-01","isOffDay":true},…]}
// ---------------------------------------------------------------------------------------------

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Json> items;         // an array's, or an object's values
    // Filled in step with `items`: for an object both have the same length and the same index
    // belongs together. An array leaves it empty, so Member finds nothing there.
    std::vector<std::string> names;  // an object's names, one for each of its items
    // Kept so that a refusal can quote the value just as the file writes it.
    std::size_t from = 0, to = 0;    // its bytes in the file

    // The first of several equal names wins. The pointer leads into `items` and is valid as long
    // as this value is neither changed nor destroyed.
    const Json* Member(std::string_view name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return &items[i];
        return nullptr;
    }
};

// A recursive reader that moves `pos_` through a view of the text, which must outlive it. One
// object serves for one Read, since position and count are not reset. Errors throw Refused through
// Fail.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    Json Read() {
        Json value = Value(0);
        Blanks();
        if (pos_ != text_.size()) Fail("text after the JSON value");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) {
        Refuse(Utf32(Around()),
               "the JSON cannot be read at byte " + std::to_string(pos_) + ": " + what,
               "JSON 在第 " + std::to_string(pos_) + " 字节处无法读取：" + what);
    }
    std::string Around() const {
        std::size_t start = std::min(pos_, text_.size());
        // Takes about 30 bytes and goes on over continuation bytes, so the piece does not end
        // inside a character. If the position itself lies inside one, the piece is not valid UTF-8
        // and the refusal quotes nothing.
        std::size_t end = std::min(text_.size(), start + 30);
        while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) ++end;
        std::string piece(text_.substr(start, end - start));
        return IsUtf8(piece) ? piece : std::string();
    }
    void Blanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
    }
    Json Value(int depth) {
        // Depth bounds the recursion and with it the stack; the count of values bounds memory,
        // since a small text can hold very many of them.
        if (depth > 32) Fail("nested too deep");
        if (++nodes_ > 200000) Fail("too many values");
        Blanks();
        if (pos_ >= text_.size()) Fail("the text ends early");
        Json value;
        value.from = pos_;
        const char c = text_[pos_];
        if (c == '{') {
            value.kind = Json::Kind::Object;
            ++pos_;
            Blanks();
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
            } else {
                for (;;) {
                    Blanks();
                    // After a comma another name must come, so {"a":1,} is refused at the brace.
                    // In an array the same holds through Value, which finds ']' where a value
                    // should start.
                    if (pos_ >= text_.size() || text_[pos_] != '"')
                        Fail("a member's name expected");
                    std::string key = String();
                    Blanks();
                    if (pos_ >= text_.size() || text_[pos_] != ':') Fail("':' expected");
                    ++pos_;
                    value.names.push_back(std::move(key));
                    value.items.push_back(Value(depth + 1));
                    Blanks();
                    if (pos_ < text_.size() && text_[pos_] == ',') {
                        ++pos_;
                        continue;
                    }
                    if (pos_ < text_.size() && text_[pos_] == '}') {
                        ++pos_;
                        break;
                    }
                    Fail("',' or '}' expected");
                }
            }
        } else if (c == '[') {
            value.kind = Json::Kind::Array;
            ++pos_;
            Blanks();
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
            } else {
                for (;;) {
                    value.items.push_back(Value(depth + 1));
                    Blanks();
                    if (pos_ < text_.size() && text_[pos_] == ',') {
                        ++pos_;
                        continue;
                    }
                    if (pos_ < text_.size() && text_[pos_] == ']') {
                        ++pos_;
                        break;
                    }
                    Fail("',' or ']' expected");
                }
            }
        } else if (c == '"') {
            value.kind = Json::Kind::String;
            // The value's text has its escapes resolved; its length in the file is `to` minus
            // `from`.
            value.string = String();
        } else if (text_.substr(pos_, 4) == "true") {
            value.kind = Json::Kind::Bool;
            value.boolean = true;
            pos_ += 4;
        } else if (text_.substr(pos_, 5) == "false") {
            value.kind = Json::Kind::Bool;
            // `boolean` is false by default, just as `kind` is Null for the branch below.
            pos_ += 5;
        } else if (text_.substr(pos_, 4) == "null") {
            pos_ += 4;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind = Json::Kind::Number;
            const std::size_t start = pos_;
            if (text_[pos_] == '-') ++pos_;
            while (pos_ < text_.size() &&
                   ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.' ||
                    text_[pos_] == 'e' || text_[pos_] == 'E' || text_[pos_] == '+' ||
                    text_[pos_] == '-'))
                ++pos_;
            // Copied because strtod needs a string that ends in a NUL, and the view has none.
            const std::string digits(text_.substr(start, pos_ - start));
            char* end = nullptr;
            value.number = std::strtod(digits.c_str(), &end);
            // The loop above collects characters without regard to order; strtod decides. For
            // "1-2" it stops at the '-', and the remainder makes the value an error.
            if (end == digits.c_str() || *end != '\0') Fail("not a number");
        } else {
            Fail("a value expected");
        }
        value.to = pos_;
        return value;
    }
    std::string String() {
        // The caller has seen the opening quote; it is skipped without a test.
        ++pos_;  // "
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) Fail("a string does not end");
            const char c = text_[pos_++];
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
            if (c != '\\') {
                out += c;
            } else {
                if (pos_ >= text_.size()) Fail("a string does not end");
                const char e = text_[pos_++];
                switch (e) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u': {
                        char32_t unit = Hex4();
                        // Characters beyond the basic plane come as two escapes: D83D and DE00
                        // give 0x10000 + (0x3D << 10) + 0x200 = U+1F600. If the second is no low
                        // surrogate, both together become one U+FFFD.
                        if (unit >= 0xD800 && unit <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
                            pos_ += 2;
                            const char32_t low = Hex4();
                            unit = low >= 0xDC00 && low <= 0xDFFF
                                       ? 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)
                                       : 0xFFFD;
                        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
                            unit = 0xFFFD;
                        }
                        AppendUtf8(out, unit);
                        break;
                    }
                    default:
                        Fail("an unknown escape in a string");
                }
            }
            // Tested as the string grows, so an endless one is stopped early.
            if (out.size() > 4096) Fail("a string longer than 4096 bytes");
        }
        return out;
    }
    char32_t Hex4() {
        char32_t value = 0;
        for (int k = 0; k < 4; ++k) {
            if (pos_ >= text_.size()) Fail("a short \\u escape");
            const char d = Lower(text_[pos_++]);
            const int digit = d >= '0' && d <= '9'   ? d - '0'
                              : d >= 'a' && d <= 'f' ? d - 'a' + 10
                                                     : -1;
            if (digit < 0) Fail("a bad \\u escape");
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int nodes_ = 0;
};

NoticeReading ReadJson(const std::string& text) {
    const Json root = JsonReader(text).Read();
    // Gives the bytes of a value as they stand in the file, for the quote in a refusal.
    const auto entry = [&](const Json& value) {
        return Utf32(std::string_view(text).substr(value.from, value.to - value.from));
    };
    if (root.kind != Json::Kind::Object)
        Refuse(entry(root), "the JSON is not an object {\"year\": …, \"days\": […]}",
               "JSON 不是 {\"year\": …, \"days\": […]} 这样的对象");
    const Json* year = root.Member("year");
    const Json* days = root.Member("days");
    // The order of the tests matters: the range comes before the conversion to int, which is
    // undefined for a number too large, such as 1e99. The last test refuses fractions like 2027.5.
    if (!year || year->kind != Json::Kind::Number || !(year->number >= platform::kMinYear + 1) ||
        !(year->number <= platform::kMaxYear - 1) || year->number != static_cast<int>(year->number))
        Refuse(year ? entry(*year) : std::u32string(), "\"year\" is missing or not a year",
               "缺少“year”或它不是年份");
    if (!days || days->kind != Json::Kind::Array)
        Refuse(days ? entry(*days) : std::u32string(), "\"days\" is missing or not a list",
               "缺少“days”或它不是列表");
    NoticeReading out;
    out.fromJson = true;
    out.block.year = static_cast<int>(year->number);
    const std::string yearText = std::to_string(out.block.year);
    // Made from the year in the wording of the yearly titles, not taken from the file.
    out.block.notice = "国务院办公厅关于" + yearText + "年部分节假日安排的通知";
    std::string papers;
    // Optional: entries that are not strings are passed over, and the result goes into a note and
    // nowhere else. Dropping '#' and controls keeps the note plain text.
    if (const Json* list = root.Member("papers"); list && list->kind == Json::Kind::Array)
        for (const Json& paper : list->items)
            if (paper.kind == Json::Kind::String && IsUtf8(paper.string)) {
                std::string shown;
                for (const char c : paper.string)
                    if (static_cast<unsigned char>(c) >= 0x20 && c != '#') shown += c;
                papers += (papers.empty() ? "" : ", ") + shown.substr(0, 300);
            }
    out.notes.push_back("Read from a JSON file of the year's days" +
                        (papers.empty() ? std::string() : " (papers: " + papers + ")") + ".");
    out.notes.push_back(
        "Such files leave out the weekend days a notice only joins to a day off "
        "(\"与周末连休\"): those weekends are not marked here.");
    // The days by holiday, in the order the file first names them.
    std::vector<std::string> names;
    std::map<std::string, std::pair<std::set<Jdn>, std::set<Jdn>>> byName;  // off, work
    // One set for all holidays, so a date given twice is refused even under two names.
    std::set<Jdn> seen;
    for (const Json& day : days->items) {
        // An entry that is no object leaves all three null and is refused by the same test as a
        // missing member.
        const Json* name = day.kind == Json::Kind::Object ? day.Member("name") : nullptr;
        const Json* date = day.kind == Json::Kind::Object ? day.Member("date") : nullptr;
        const Json* off = day.kind == Json::Kind::Object ? day.Member("isOffDay") : nullptr;
        if (!name || name->kind != Json::Kind::String || !date ||
            date->kind != Json::Kind::String || !off || off->kind != Json::Kind::Bool)
            Refuse(entry(day), "a day needs \"name\", \"date\" and \"isOffDay\"",
                   "每一天须有“name”“date”和“isOffDay”");
        const std::string holiday = CleanName(Utf32(name->string));
        const std::optional<platform::DateParts> parsed =
            std::optional<platform::DateParts>([&]() -> std::optional<platform::DateParts> {
                const std::string& s = date->string;
                // Length, hyphens and digits are tested before std::stoi is called, so it has four
                // or two digits to read and cannot throw.
                if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
                for (const std::size_t k : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
                    if (s[k] < '0' || s[k] > '9') return std::nullopt;
                const cncal::CivilDate d{std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)),
                                         std::stoi(s.substr(8, 2))};
                if (!cncal::IsCivilDate(d)) return std::nullopt;
                return d;
            }());
        if (holiday.empty() || !parsed)
            Refuse(entry(day), "not a holiday's name and a date YYYY-MM-DD",
                   "不是节日名称和 YYYY-MM-DD 日期");
        if (parsed->year < out.block.year - 1 || parsed->year > out.block.year + 1)
            Refuse(entry(day), DateText(*parsed) + " lies outside the arrangement of " + yearText,
                   DateText(*parsed) + "不在" + yearText + "年的安排之内");
        const Jdn jdn = cncal::JulianDayNumber(*parsed);
        if (!seen.insert(jdn).second)
            Refuse(entry(day), DateText(*parsed) + " is given twice",
                   DateText(*parsed) + "出现了两次");
        // The same rule as for notices in words: a make-up working day that is not at a weekend
        // points to a wrong date.
        if (!off->boolean && !IsWeekend(jdn))
            Refuse(
                entry(day),
                DateText(*parsed) + " is a " + kWeekdayEn[WeekdayOf(jdn)] +
                    ": a make-up working day falls on a Saturday or Sunday",
                DateText(*parsed) + "是" + kWeekdayZh[WeekdayOf(jdn)] + "，补班日应是周六或周日");
        // Asked before operator[] below creates the entry, or the name would not be recorded.
        if (!byName.count(holiday)) names.push_back(holiday);
        (off->boolean ? byName[holiday].first : byName[holiday].second).insert(jdn);
    }
    if (names.empty()) Refuse(entry(*days), "the file lists no days", "文件中没有日期");
    // These sections have no text, so FormatReading writes their day lines without a quote. The
    // days off of a holiday need not form one run here; a gap just starts another entry.
    for (const std::string& name : names) {
        NoticeSection section;
        section.firstEntry = out.block.days.size();
        AddRuns(out.block.days, byName[name].first, DayKind::Off, name, true);
        AddRuns(out.block.days, byName[name].second, DayKind::Work, name, false);
        section.entryCount = out.block.days.size() - section.firstEntry;
        out.sections.push_back(std::move(section));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------------------------

// A line may break before `next` after `previous`: not inside a number or a word, not before
// a closing mark.
bool MayBreak(char32_t previous, char32_t next) {
    // Marks such as '-', ':' and '/' count as parts of a word, so dates, times and paths stay on
    // one line.
    const auto word = [](char32_t c) {
        return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'.' ||
               c == U'-' || c == U'/' || c == U':' || c == U'_';
    };
    // These may not begin a line: closing punctuation, and the units that belong to the number
    // before them.
    static constexpr std::u32string_view kClosing = U"，。、；：！？）》」』”’,.;:!?)]…日月年号天";
    if (word(previous) && word(next)) return false;
    if (IsDigit(previous) && IsHan(next)) return false;  // 2月, 5日
    return kClosing.find(next) == std::u32string_view::npos;
}

// "# " comment lines of at most about 100 columns, broken where a line may break.
void AppendComment(std::string& out, std::string_view text) {
    // Together with "# " a line takes at most 98 columns, as Columns counts them.
    constexpr int kWidth = 96;
    std::u32string rest;
    // Line breaks and tabs become blanks and other controls go. A break left in the text would put
    // what follows on a line without '#', where it would be read as data.
    for (const char32_t c : Utf32(text))
        if (!IsControl(c) || c == U'\n' || c == U'\t') rest += IsControl(c) ? U' ' : c;
    while (!rest.empty()) {
        int width = 0;
        std::size_t fit = 0;
        while (fit < rest.size() && width + Columns(rest[fit]) <= kWidth)
            width += Columns(rest[fit++]);
        std::size_t cut = fit;
        // Looks back from the widest fit for a place to break, but not beyond half the line; a
        // long unbroken word is cut at the full width instead. `cut` is at least 1 in either case,
        // so the loop ends.
        if (fit < rest.size()) {
            while (cut > fit / 2 && !MayBreak(rest[cut - 1], rest[cut])) --cut;
            if (cut <= fit / 2) cut = fit;
        }
        std::u32string line = rest.substr(0, cut);
        while (!line.empty() && line.back() == U' ') line.pop_back();
        out += "# " + Utf8(line) + "\n";
        rest.erase(0, cut);
        while (!rest.empty() && rest.front() == U' ') rest.erase(0, 1);
    }
}

std::string EntryLine(const DayEntry& entry) {
    // A single day is written alone, a run as first..last. The words "off", "work" and "normal"
    // are the data file's own.
    std::string line = DateText(entry.firstDay);
    if (entry.lastDay != entry.firstDay) line += ".." + DateText(entry.lastDay);
    switch (entry.kind) {
        case DayKind::Off:
        case DayKind::Statutory:  // not given by a reading; a day off all the same
            return line + " off " + entry.holiday + "\n";
        case DayKind::Work:
            return line + " work " + entry.holiday + "\n";
        case DayKind::None:
            break;
    }
    return line + " normal\n";
}

}  // namespace

NoticeReading ReadNotice(std::string_view bytes, const Schedule* base) {
    try {
        std::string text = DecodeBytes(bytes);
        // Looks past leading blanks for a '{'. JSON is recognised before HTML is looked for,
        // because its strings may contain tags.
        std::size_t first = 0;
        while (first < text.size() && (text[first] == ' ' || text[first] == '\n' ||
                                       text[first] == '\r' || text[first] == '\t'))
            ++first;
        if (first < text.size() && text[first] == '{') return ReadJson(text);
        if (LooksLikeHtml(text)) text = HtmlToText(text);
        // Names, marks and closing phrases are searched in simplified characters, so a page in
        // traditional ones has to be converted first.
        return NoticeReader(ChnScript::ToSimplified(text), base).Run();
    } catch (const Refused& refused) {
        // A fresh reading with nothing but the refusal, so days gathered before the error do not
        // reach the caller.
        NoticeReading out;
        out.refusal = refused.refusal;
        return out;
    }
}

std::optional<std::string> NoticeText(std::string_view bytes, NoticeRefusal* why) {
    std::string text;
    try {
        text = DecodeBytes(bytes);
    } catch (const Refused& refused) {
        // `why` may be null when the caller needs no reason.
        if (why) *why = refused.refusal;
        return std::nullopt;
    }
    // JSON is left as it is; stripping tags could damage its strings.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || text[first] != '{')
        if (LooksLikeHtml(text)) text = HtmlToText(text);
    std::string out;
    int blanks = 0;
    std::size_t pos = 0;
    // The condition allows pos == size, so a last line without a break is handled; `pos` then
    // passes the size and ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line = std::string_view(text).substr(pos, end - pos);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        // Blanks the pages use for indenting: no-break and ideographic spaces.
        while (line.substr(0, 2) == "\xC2\xA0") line.remove_prefix(2);
        while (line.substr(0, 3) == "\xE3\x80\x80") line.remove_prefix(3);
        if (line.empty()) {
            // Several blank lines in a row become one, and none is written before the first line
            // of text.
            if (++blanks == 1 && !out.empty()) out += '\n';
        } else {
            blanks = 0;
            out += std::string(line) + '\n';
        }
        pos = end + 1;
    }
    // Takes off the blank line that may remain at the end: "A\n\n" becomes "A\n".
    while (!out.empty() && out.back() == '\n' && out.size() >= 2 && out[out.size() - 2] == '\n')
        out.pop_back();
    return out;
}

std::string FormatReading(const NoticeReading& reading) {
    if (!reading.ok()) return {};
    // The header line that MergeIntoFile looks for: keyword, year, then the notice. The block ends
    // in a line break, so other lines can follow it directly.
    std::string out = std::string(reading.block.amend ? "amend " : "year ") +
                      std::to_string(reading.block.year) + " " + reading.block.notice + "\n";
    // Without a number the notice is the title already, and writing it again would say nothing
    // new.
    if (!reading.title.empty() && reading.title != reading.block.notice)
        AppendComment(out, reading.title);
    for (const std::string& note : reading.notes) AppendComment(out, note);
    for (const NoticeSection& section : reading.sections) {
        if (!section.text.empty()) AppendComment(out, section.text);
        // Entries are picked by the section's range in the block's list, so each stands under the
        // quote it was read from.
        for (std::size_t i = section.firstEntry; i < section.firstEntry + section.entryCount; ++i)
            out += EntryLine(reading.block.days[i]);
    }
    return out;
}

std::string FormatRefusal(const NoticeRefusal& refusal) {
    // A refusal of the file as a whole, for its size or encoding, has no sentence to quote.
    if (refusal.sentence.empty()) return refusal.reason;
    return "cannot read '" + refusal.sentence + "': " + refusal.reason;
}

std::string FormatRefusalZh(const NoticeRefusal& refusal) {
    if (refusal.sentence.empty()) return refusal.reasonZh;
    return "无法读取“" + refusal.sentence + "”：" + refusal.reasonZh;
}

}  // namespace ChnCalendarUse::holidays
