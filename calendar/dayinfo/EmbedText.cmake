# cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DSYMBOL=NAME -P EmbedText.cmake
# Writes a C++ source defining the bytes of INPUT as
#   ChnCalendarUse::holidays::detail::NAME (const unsigned char[], a 0 after the text) and
#   NAMESize (the text's length),
# so that the programs carry the file without reading it at run time.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${name} by EmbedText.cmake at build time; do not edit.
#include <cstddef>

namespace ChnCalendarUse::holidays::detail {
extern const unsigned char ${SYMBOL}[];
extern const std::size_t ${SYMBOL}Size;
const unsigned char ${SYMBOL}[] = {${bytes}0};
const std::size_t ${SYMBOL}Size = ${size};
}  // namespace ChnCalendarUse::holidays::detail
")
# Only a changed text touches the output, so that an unchanged file compiles nothing again.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.tmp" "${OUTPUT}")
file(REMOVE "${OUTPUT}.tmp")
