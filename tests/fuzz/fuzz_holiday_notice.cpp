// A notice's text of arbitrary bytes read against the built-in schedules, its output read back,
// and the year merged into a user's file of arbitrary bytes. The first byte picks how the rest
// is split between the notice and the file.
#include <cstdlib>
#include <string>

#include "calendar/dayinfo/HolidayImport.h"
#include "calendar/dayinfo/HolidayNotice.h"
#include "tests/fuzz/FuzzInput.h"

namespace hol = ChnCalendarUse::holidays;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const auto split = in.Take<std::uint8_t>();
    const std::string_view rest = in.Rest();
    const std::size_t cut = split < 200 ? rest.size() : rest.size() * (split - 200) / 56;
    const std::string_view notice = rest.substr(0, cut);
    const std::string_view file = rest.substr(cut);

    const hol::NoticeReading reading =
        hol::ReadNotice(notice, split % 2 ? &hol::BuiltIn() : nullptr);
    if (!reading.ok()) {
        // A refusal is one line, its quote cut short.
        const std::string line = hol::FormatRefusal(*reading.refusal);
        Check(line.find('\n') == std::string::npos);
        Check(reading.refusal->sentence.size() <= 4 * (hol::kMaxQuoteChars + 1));
        (void)hol::FormatRefusalZh(*reading.refusal);
        return 0;
    }
    // What is printed reads back without a problem, to the same number of day lines.
    const std::string written = hol::FormatReading(reading);
    const hol::ParsedFile again = hol::Parse(written, "fuzz");
    Check(again.diagnostics.empty());
    Check(again.blocks.size() == 1 && again.blocks[0].days.size() == reading.block.days.size());
    // Merged into any file, the rest of the file is kept.
    const hol::MergedFile merged = hol::MergeIntoFile(file, reading);
    if (merged.error.empty() && !merged.replaced && !file.empty())
        Check(merged.text.compare(0, file.size(), file) == 0);
    return 0;
}
