/*
 * Measures UTF-8 text in terminal columns and pads it with blanks to a wanted width. A code point
 * is looked up in two range tables, the widths are summed over the text, and the padding functions
 * turn the shortfall into blanks. No state is kept between calls.
 */
#include "tools/cncal/TextWidth.h"

#include <algorithm>
#include <iterator>

namespace cli {
namespace {

// Both ends are inclusive. A table of these must stay ascending and free of overlaps, or the
// binary search in InRanges misses entries.
struct Range {
    char32_t first, last;
};

// East Asian Wide (W) and Fullwidth (F) blocks that calendar and era texts can contain.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Combining marks and zero-width characters.
constexpr Range kZero[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064},
    {0x20D0, 0x20FF}, {0x302A, 0x302D},   {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t cp) noexcept {
    // Finds the first range starting after cp, so only the one before it can hold cp: for 0x3040
    // that is 0x2E80..0x303E, which ends too early, so no match.
    const auto it = std::upper_bound(std::begin(ranges), std::end(ranges), cp,
                                     [](char32_t c, const Range& r) { return c < r.first; });
    return it != std::begin(ranges) && cp <= std::prev(it)->last;
}

}  // namespace

int CodePointWidth(char32_t cp) noexcept {
    if (cp == 0) return 0;
    if (cp < 0x300) return 1;  // below the first combining mark and the first wide block
    // Must come before the wide test: 0x3099 lies in both tables and has to count 0, not 2.
    if (InRanges(kZero, cp)) return 0;
    if (InRanges(kWide, cp)) return 2;
    return 1;
}

int DisplayWidth(std::string_view text) noexcept {
    int width = 0;
    while (!text.empty()) {
        // ASCII, most of what is padded, a column a byte (NUL none).
        if (const unsigned char byte = static_cast<unsigned char>(text.front()); byte < 0x80) {
            width += byte != 0 ? 1 : 0;
            text.remove_prefix(1);
            continue;
        }
        const DecodedChar c = DecodeUtf8(text);
        width += CodePointWidth(c.cp);
        // The loop ends only if the decoder reports a length of at least 1, malformed bytes
        // included.
        text.remove_prefix(c.length);
    }
    return width;
}

std::string PadRight(std::string_view text, int width) {
    std::string out(text);
    // Clamped before the cast, since a negative difference would become a huge unsigned count.
    out.append(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
    return out;
}

std::string PadLeft(std::string_view text, int width) {
    std::string out(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
    out.append(text);
    return out;
}

std::string Center(std::string_view text, int width) {
    const int spare = std::max(0, width - DisplayWidth(text));
    std::string out(static_cast<std::size_t>(spare / 2), ' ');
    out.append(text);
    // Takes the remainder, so both sides add up to spare: 3 gives 1 left and 2 right.
    out.append(static_cast<std::size_t>(spare - spare / 2), ' ');
    return out;
}

}  // namespace cli
