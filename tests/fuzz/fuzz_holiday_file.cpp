// The user's holiday file as the programs read it: arbitrary bytes written to a file on disk,
// which is sometimes a FIFO, a directory or a link instead, then read through the real path
// (ReadFile, the region's built-in schedule under it, and the library's LoadHolidays) and
// queried. Whatever stands there, the read ends at once; each diagnostic is one line with no
// raw control character and a name cut short; a file that is no regular file is one
// diagnostic and changes nothing; the library says what the day information says.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/dayinfo/OfficialHolidays.h"
#include "cncal/Holidays.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

namespace fs = std::filesystem;
namespace hol = ChnCalendarUse::holidays;

void Fail(int line) {
    std::fprintf(stderr, "fuzz_holiday_file: the check on line %d fails\n", line);
    std::abort();
}
#define CHECK(...) ((__VA_ARGS__) ? void() : Fail(__LINE__))

// A folder of this process's own, with a long name now and then, as a user's may have.
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path path =
            fs::temp_directory_path() / ("fuzz-holiday-file-" + std::to_string(::getpid()));
        fs::create_directories(path / std::string(200, 'd'));
        return path;
    }();
    return folder;
}

// One line of reasonable length: no line break or other control character but the tab a
// quoted piece of a line may hold.
bool IsOneSafeLine(const std::string& line) {
    if (line.empty() || line.size() > 400) return false;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) return false;
    }
    return true;
}

cncal::HolidayRegion PublicRegion(hol::Region region) {
    switch (region) {
        case hol::Region::Taiwan:
            return cncal::HolidayRegion::Taiwan;
        case hol::Region::HongKong:
            return cncal::HolidayRegion::HongKong;
        case hol::Region::Macau:
            return cncal::HolidayRegion::Macau;
        case hol::Region::Mainland:
            break;
    }
    return cncal::HolidayRegion::Mainland;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const auto shape = in.Take<std::uint8_t>();
    const hol::Region region = hol::kRegions[in.Take<std::uint8_t>() % 4];
    const platform::DateParts day{2001 + in.Take<std::uint8_t>() % 40,
                                  1 + in.Take<std::uint8_t>() % 12,
                                  1 + in.Take<std::uint8_t>() % 31};
    const std::string text(in.Rest());

    const fs::path folder = shape % 16 == 0 ? Folder() / std::string(200, 'd') : Folder();
    const fs::path target = folder / "holidays.txt";
    fs::remove_all(target);
    fs::remove(Folder() / "link.txt");
    bool regular = true;
    switch (shape % 8) {
        case 5:
            CHECK(::mkfifo(target.c_str(), 0600) == 0);
            regular = false;
            break;
        case 6:
            fs::create_directory(target);
            regular = false;
            break;
        default:
            std::ofstream(target, std::ios::binary) << text;
            break;
    }
    // Read through a link now and then, as a file kept elsewhere is.
    std::string path = target.string();
    if (shape % 8 == 7) {
        fs::create_symlink(target, Folder() / "link.txt");
        path = (Folder() / "link.txt").string();
    }

    const hol::ParsedFile file = hol::ReadFile(path);
    CHECK(file.found);
    if (!regular) CHECK(file.diagnostics.size() == 1 && file.blocks.empty());
    const std::vector<std::string> files{path};
    const hol::LoadResult loaded = hol::LoadWithUserFiles(files, region);
    std::vector<std::string> lines;
    for (const hol::Diagnostic& diagnostic : loaded.diagnostics) {
        lines.push_back(hol::FormatDiagnostic(diagnostic));
        CHECK(IsOneSafeLine(lines.back()));
    }
    // The file's own problems come first, as ReadFile found them.
    CHECK(loaded.diagnostics.size() >= file.diagnostics.size());
    for (std::size_t i = 0; i < file.diagnostics.size(); ++i)
        CHECK(loaded.diagnostics[i] == file.diagnostics[i]);
    if (!regular) CHECK(loaded.schedule.Years() == hol::BuiltIn(region).Years());

    // The library reads the same file to the same schedule and lines.
    const cncal::HolidayLoadResult library = cncal::LoadHolidays(files, PublicRegion(region));
    CHECK(library.diagnostics == lines);
    CHECK(library.schedule.Years() == loaded.schedule.Years());

    // Queries around the day asked for and the days the file names.
    for (const hol::NoticeBlock& block : file.blocks)
        for (const hol::DayEntry& entry : block.days) {
            const platform::DateParts first = cncal::CivilFromJulianDay(entry.firstDay);
            const auto mark = loaded.schedule.Lookup(first);
            const auto publicMark = library.schedule.Lookup({first.year, first.month, first.day});
            CHECK(mark.has_value() == publicMark.has_value() ||
                  (mark && mark->kind == hol::DayKind::None));
            (void)loaded.schedule.IsWorkday(first.year, first.month, first.day);
        }
    if (const auto count = hol::WorkdaysBetween(loaded.schedule, day, {day.year, 12, 31})) {
        const auto publicCount = cncal::WorkdaysBetween(
            library.schedule, {day.year, day.month, day.day}, {day.year, 12, 31});
        CHECK(publicCount && publicCount->workdays == count->workdays);
    }
    (void)hol::NthWorkday(loaded.schedule, day, static_cast<long long>(shape) - 128);
    return 0;
}
