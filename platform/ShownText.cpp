#include "platform/ShownText.h"

#include "platform/Utf8.h"

namespace platform {
namespace {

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
        const DecodedChar c = DecodeUtf8(text);
        if (IsMalformed(c) || MustEscape(c.cp))
            AppendHex(out, text.substr(0, c.length));
        else
            out += text.substr(0, c.length);
        text.remove_prefix(c.length);
    }
    return out;
}

std::string ShowArgument(std::string_view text, std::size_t maxChars) {
    return "'" + EscapeControls(text, maxChars) + "'";
}

}  // namespace platform
