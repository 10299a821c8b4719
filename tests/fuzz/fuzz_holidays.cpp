// A user's holiday file of arbitrary bytes read over the built-in schedules, then queried: the
// days around the dates it names, working days between them and the n-th working day.
#include <span>
#include <string>
#include <vector>

#include "calendar/dayinfo/OfficialHolidays.h"
#include "tests/fuzz/FuzzInput.h"

namespace hol = ChnCalendarUse::holidays;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const platform::DateParts from{in.TakeInt(), in.TakeInt(), in.TakeInt()};
    const platform::DateParts to{in.TakeInt(), in.TakeInt(), in.TakeInt()};
    const long long n = in.TakeInt() % 5000;
    const std::vector<hol::ParsedFile> files = {hol::BuiltInSource(),
                                                hol::Parse(in.Rest(), "fuzz")};
    std::vector<hol::Diagnostic> diagnostics = files.back().diagnostics;
    const hol::Schedule schedule = hol::Schedule::Build(files, &diagnostics);
    for (const hol::Diagnostic& d : diagnostics) (void)hol::FormatDiagnostic(d);
    // Every day the file names, and its neighbours.
    for (const hol::NoticeBlock& block : files.back().blocks)
        for (const hol::DayEntry& entry : block.days)
            for (std::int64_t day = entry.firstDay - 1; day <= entry.lastDay + 1; ++day) {
                const platform::DateParts date = cncal::CivilFromJulianDay(day);
                if (const auto mark = schedule.Lookup(date)) (void)hol::DescribeDay(*mark);
                (void)schedule.IsWorkday(date.year, date.month, date.day);
            }
    (void)schedule.Lookup(from);
    (void)hol::WorkdaysBetween(schedule, from, to);
    if (const auto nth = hol::NthWorkday(schedule, from, n))
        (void)hol::YearListText(nth->plainYears);
    return 0;
}
