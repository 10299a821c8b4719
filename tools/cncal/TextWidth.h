// Width of UTF-8 text in terminal columns, so that Chinese text lines up in fixed-width output.
#pragma once

#include <string>
#include <string_view>

#include "platform/ShownText.h"
#include "platform/Utf8.h"

namespace cli {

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

// Arguments and names from outside as messages show them: escaped and cut (platform/ShownText.h).
using platform::EscapeControls;
using platform::ShowArgument;

// One UTF-8 character at a time (platform/Utf8.h).
using platform::DecodedChar;
using platform::DecodeUtf8;

}  // namespace cli
