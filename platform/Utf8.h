// UTF-8 text read one character at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Decodes one UTF-8 sequence at the start of `text`: the code point and its length in bytes.
// A malformed or truncated sequence (overlong forms, surrogates and values beyond U+10FFFF
// included) yields U+FFFD with length 1; an empty text yields length 0.
struct DecodedChar {
    char32_t cp;
    std::size_t length;
};
DecodedChar DecodeUtf8(std::string_view text) noexcept;

// True when `c` stands for a malformed byte rather than a character (a real U+FFFD is three
// bytes long).
constexpr bool IsMalformed(const DecodedChar& c) noexcept {
    return c.cp == 0xFFFD && c.length == 1;
}

}  // namespace platform
