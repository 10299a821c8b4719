// Text from outside (arguments, typed input) as a one-line message on standard error may show
// it: nothing in it can move the cursor, retitle or recolour the terminal, break the line or
// reverse its reading order, and it stays short however long the input was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 text -> the same text with control characters (C0, DEL, C1), line and paragraph
// separators, bidirectional embeddings, overrides and isolates, and bytes that are not
// well-formed UTF-8 written as \xNN, one per byte; cut after `maxChars` characters (a byte
// written as \xNN counts as one) with "..." appended. Never cuts inside a character.
std::string EscapeControls(std::string_view text, std::size_t maxChars = std::string_view::npos);

// An argument as a message quotes it: escaped as above, cut after `maxChars` characters, in
// single quotes ("'--colour'", "'\x1b]0;title\x07'").
std::string ShowArgument(std::string_view text, std::size_t maxChars = 60);

}  // namespace platform
