#include <gtest/gtest.h>

#include <string>

#include "platform/ShownText.h"

namespace platform {
namespace {

// What could act on a terminal or break the line is written as bytes; the rest stays readable.
TEST(ShownText, EscapesWhatATerminalWouldActOn) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"2024-02-10", "2024-02-10"},
        {"农历 2024 正月 初一", "农历 2024 正月 初一"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},  // a terminal's retitling sequence
        {"\x1b[31mred", "\\x1b[31mred"},
        {"a\nb\r\t", "a\\x0ab\\x0d\\x09"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9bJ", "\\xc2\\x9bJ"},               // C1 control sequence introducer
        {"\xc2\xa0", "\xc2\xa0"},                   // no-break space: the first after C1
        {"a\xe2\x80\xa8z", "a\\xe2\\x80\\xa8z"},    // line separator
        {"\xe2\x80\xaezyx", "\\xe2\\x80\\xaezyx"},  // right-to-left override
        {"\xe2\x81\xa7x", "\\xe2\\x81\\xa7x"},      // right-to-left isolate
        {"\xe2\x80\x8b", "\xe2\x80\x8b"},           // zero-width space is harmless
        {"\xf0\x9f\x90\x89", "\xf0\x9f\x90\x89"},   // four bytes
        // Bytes that are no UTF-8: stray continuation, overlong, surrogate, past U+10FFFF,
        // truncated sequences.
        {"\xff\xfe", "\\xff\\xfe"},
        {"\x80x", "\\x80x"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"\xe4\xb8", "\\xe4\\xb8"},
        {"\xe4x", "\\xe4x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeControls(c.text), c.shown) << c.shown;
        EXPECT_EQ(ShowArgument(c.text), "'" + c.shown + "'") << c.shown;
    }
}

// However long the input, the message stays short, and is cut between characters.
TEST(ShownText, CutsAfterSoManyCharactersNeverInsideOne) {
    EXPECT_EQ(ShowArgument(std::string(60, 'x')), "'" + std::string(60, 'x') + "'");
    EXPECT_EQ(ShowArgument(std::string(61, 'x')), "'" + std::string(60, 'x') + "...'");
    EXPECT_EQ(ShowArgument(std::string(100000, '9')).size(), 60u + 5u);
    std::string dragons, cut;
    for (int i = 0; i < 70; ++i) dragons += "龙";
    for (int i = 0; i < 60; ++i) cut += "龙";
    EXPECT_EQ(ShowArgument(dragons), "'" + cut + "...'");
    // An escaped byte counts as one character, so a run of them is cut as soon.
    EXPECT_EQ(ShowArgument(std::string(3, '\x1b'), 2), "'\\x1b\\x1b...'");
    EXPECT_EQ(EscapeControls("abc", 0), "...");
    EXPECT_EQ(EscapeControls(""), "");
    // Without a limit nothing is cut.
    EXPECT_EQ(EscapeControls(std::string(5000, 'x')), std::string(5000, 'x'));
}

}  // namespace
}  // namespace platform
