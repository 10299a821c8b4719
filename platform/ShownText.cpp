#include "platform/ShownText.h"

namespace platform {
namespace {

// The first character of `text` (not empty): its code point and length in bytes, or length 0
// when the text opens with a byte that starts no well-formed UTF-8 sequence (overlong forms,
// surrogates and values past U+10FFFF included).
struct TLeadChar {
    char32_t cp;
    std::size_t length;  // [0, 4]
};

TLeadChar LeadChar(std::string_view text) noexcept {
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) return {b0, 1};
    // Sequence length, payload bits of the lead byte, and the smallest code point of that
    // length (below it the sequence is an overlong form).
    std::size_t length;  // [2, 4]
    char32_t cp;
    char32_t smallest;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        smallest = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        smallest = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        smallest = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, length};
}

// Characters a terminal acts on instead of showing, or that break or reorder the line.
bool MustEscape(char32_t cp) noexcept {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

void AppendHex(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
}

}  // namespace

std::string EscapeControls(std::string_view text, std::size_t maxChars) {
    std::string out;
    for (std::size_t chars = 0; !text.empty(); ++chars) {
        if (chars == maxChars) {
            out += "...";
            break;
        }
        const TLeadChar c = LeadChar(text);
        const std::size_t length = c.length == 0 ? 1 : c.length;
        if (c.length == 0 || MustEscape(c.cp))
            AppendHex(out, text.substr(0, length));
        else
            out += text.substr(0, length);
        text.remove_prefix(length);
    }
    return out;
}

std::string ShowArgument(std::string_view text, std::size_t maxChars) {
    return "'" + EscapeControls(text, maxChars) + "'";
}

}  // namespace platform
