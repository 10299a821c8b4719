// Width of UTF-8 text in terminal columns, so that Chinese text lines up in fixed-width output.
#pragma once

#include <string>
#include <string_view>

namespace cncal {

// Code point -> columns it takes in a terminal: 2 for East Asian wide and fullwidth
// characters, 0 for combining marks and zero-width characters, 1 otherwise.
int CodePointWidth(char32_t cp) noexcept;
// UTF-8 text -> its width in columns; each malformed byte counts as one column.
int DisplayWidth(std::string_view text) noexcept;
// Text padded with blanks on the right (or on the left for right alignment) to `width` columns;
// text already as wide or wider is returned unchanged.
std::string PadRight(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);
// Text centred in `width` columns, the odd blank going to the right.
std::string Center(std::string_view text, int width);

// An argument as an error message may show it: in single quotes, control characters (C0, DEL,
// C1) and bytes that are not UTF-8 written as \xNN, cut after `maxChars` characters with "..."
// so the message stays one short line.
std::string ShowArgument(std::string_view text, std::size_t maxChars = 60);
// The same without the quotes, and without a cut unless `maxChars` is given.
std::string EscapeControls(std::string_view text, std::size_t maxChars = std::string_view::npos);

// Decodes one UTF-8 sequence at the start of `text`: the code point and its length in bytes.
// A malformed or truncated sequence yields U+FFFD with length 1.
struct DecodedChar {
    char32_t cp;
    std::size_t length;
};
DecodedChar DecodeUtf8(std::string_view text) noexcept;

}  // namespace cncal
