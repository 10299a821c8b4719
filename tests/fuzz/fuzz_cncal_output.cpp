// cncal's output paths over fuzzed command lines: the arguments (separated by NUL bytes, as
// they arrive in argv) are read as cncal reads them, and what the command asks for is written
// as cncal writes it: month and year grids with and without colour, the --date and lunar
// reports, dump and almanac rows, the iCalendar file with official days and anniversaries, and
// the working-day answers; in simplified or, as --script asks, traditional characters. Ranges
// are cut to a few hundred days to keep each run short. What is written is well-formed UTF-8;
// grid rows keep within the grid's columns, and a page converted to traditional characters
// keeps the columns of every line; dump rows have the header's columns; iCalendar lines are
// folded to 75 octets with CRLF and no character cut.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "tools/cncal/AlmanacTable.h"
#include "tools/cncal/Anniversary.h"
#include "tools/cncal/Args.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/Ics.h"
#include "tools/cncal/Render.h"
#include "tools/cncal/TextWidth.h"

namespace {

using namespace cli;
namespace hol = ChnCalendarUse::holidays;

void Fail(int line) {
    std::fprintf(stderr, "fuzz_cncal_output: the check on line %d fails\n", line);
    std::abort();
}
#define CHECK(...) ((__VA_ARGS__) ? void() : Fail(__LINE__))

constexpr int kMaxDays = 200;

bool IsWellFormed(std::string_view text) {
    while (!text.empty()) {
        const DecodedChar c = DecodeUtf8(text);
        if (platform::IsMalformed(c)) return false;
        text.remove_prefix(c.length);
    }
    return true;
}

std::vector<std::string_view> Lines(std::string_view text, std::string_view end = "\n") {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t at = text.find(end);
        CHECK(at != std::string_view::npos);  // every line ends
        lines.push_back(text.substr(0, at));
        text.remove_prefix(at + end.size());
    }
    return lines;
}

// Text without the terminal's colour sequences (ESC [ ... m).
std::string WithoutColour(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            const std::size_t end = text.find('m', i);
            CHECK(end != std::string_view::npos);
            i = end;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The converter of a script, loaded once.
ChnScript::Converter* ConverterOf(ChnScript::Script script) {
    static std::unique_ptr<ChnScript::Converter> converters[3];
    if (script == ChnScript::Script::Hans) return nullptr;
    auto& converter = converters[static_cast<int>(script)];
    if (!converter || converter->KeptCount() > 50000)
        converter = std::make_unique<ChnScript::Converter>(script);
    return converter.get();
}

// A page of grids: rows within the grid's columns (the title and the legend may be wider), and
// the page converted keeps each line's columns.
void CheckGrids(const std::string& page, ChnScript::Converter* script, int monthsPerRow) {
    CHECK(IsWellFormed(page));
    const std::string plain = WithoutColour(page);
    const int width = monthsPerRow * kGridWidth + (monthsPerRow - 1) * kYearGap;
    for (const std::string_view line : Lines(plain)) {
        const bool titleOrLegend =
            line.find("年") != std::string_view::npos || line.find(" = ") != std::string_view::npos;
        if (!titleOrLegend) CHECK(DisplayWidth(line) <= width);
    }
    if (script == nullptr) return;
    const std::string converted = script->ShowOnce(plain);
    const std::vector<std::string_view> before = Lines(plain), after = Lines(converted);
    CHECK(before.size() == after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        CHECK(DisplayWidth(before[i]) == DisplayWidth(after[i]));
}

void CheckIcs(const std::string& text) {
    for (const std::string_view line : Lines(text, "\r\n")) {
        CHECK(line.size() <= 75);
        CHECK(line.find('\n') == std::string_view::npos &&
              line.find('\r') == std::string_view::npos);
        CHECK(IsWellFormed(line));
    }
}

// The last day written of a range: `last`, or kMaxDays after `first` if that comes sooner.
CivilDate LastWritten(CivilDate first, CivilDate last) {
    const CivilDate cut = AddDays(first, kMaxDays);
    return cut < last ? cut : last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CnCalendar::BuildSexagenaryNames();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> storage;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = text.find('\0', start);
        storage.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (storage.size() > 64) return 0;
    const std::vector<std::string_view> args(storage.begin(), storage.end());
    const ParsedCommand parsed = ParseCommandLine(args);
    if (!parsed.command) {
        CHECK(!parsed.error.empty() && parsed.error.find('\n') == std::string::npos);
        return 0;
    }
    const Command& command = *parsed.command;
    const ChnScript::Script scriptKind =
        command.script.empty() ? ChnScript::Script::Hans : *ChnScript::ScriptNamed(command.script);
    ChnScript::Converter* script = ConverterOf(scriptKind);
    const bool minguo = ChnScript::ShowsMinguoYears(scriptKind);
    const auto region = command.region.empty() || command.region == "none"
                            ? std::optional<hol::Region>()
                            : hol::RegionOfCode(command.region);
    static const hol::Schedule none;
    const hol::Schedule& official = region ? hol::BuiltIn(*region) : none;
    const CnCalendar::Reckoning reckoning =
        command.formula ? CnCalendar::Reckoning::Formula : CnCalendar::Reckoning::Ephemeris;
    DayCalculator calculator(official, reckoning);
    const CivilDate today{2024, 2, 10};
    const GridStyle style{command.color == ColorMode::Always, minguo};

    switch (command.kind) {
        case CommandKind::Help:
            CHECK(IsWellFormed(HelpText()));
            break;
        case CommandKind::CurrentMonth:
            CheckGrids(RenderMonth(today.year, today.month, calculator, style, today), script, 1);
            break;
        case CommandKind::Month:
            CheckGrids(RenderMonth(command.year, command.month, calculator, style, today), script,
                       1);
            break;
        case CommandKind::Year: {
            const int perRow = 1 + static_cast<int>(size % 3);
            CheckGrids(RenderYear(command.year, calculator, style, today, perRow), script, perRow);
            break;
        }
        case CommandKind::Date: {
            if (command.date.year < kFirstYear || command.date.year > kLastYear) break;
            const std::string report = RenderDateReport(calculator.Compute(command.date), minguo) +
                                       RenderAlmanacReport(command.date, reckoning, command.why);
            CHECK(IsWellFormed(report));
            if (script != nullptr) CHECK(IsWellFormed(script->ShowOnce(report)));
            break;
        }
        case CommandKind::Lunar: {
            const LunarDateText::ParsedLunarDate lunar = LunarDateText::ParseLunarDate(
                ChnScript::ToSimplified(command.lunarText), reckoning);
            if (!lunar.ok()) {
                CHECK(!lunar.message.empty());
                break;
            }
            const CivilDate date{lunar.solar.Year, lunar.solar.Month, lunar.solar.Day};
            CHECK(IsCivilDate(date));
            CHECK(IsWellFormed(RenderDateReport(calculator.Compute(date), minguo) +
                               RenderAlmanacReport(date, reckoning, command.why)));
            break;
        }
        case CommandKind::Dump:
        case CommandKind::Almanac: {
            const bool dump = command.kind == CommandKind::Dump;
            std::string out = dump ? DumpHeader() : AlmanacHeader();
            const auto columns = std::count(out.begin(), out.end(), '\t') + 1;
            const CivilDate last = LastWritten(command.from, command.to);
            for (CivilDate date = command.from;; date = NextDay(date)) {
                if (dump)
                    AppendDumpRow(out, calculator.Compute(date), script);
                else
                    AppendAlmanacRow(out, date, reckoning, script);
                if (date == last) break;
            }
            CHECK(IsWellFormed(out));
            for (const std::string_view row : Lines(out))
                CHECK(std::count(row.begin(), row.end(), '\t') + 1 == columns);
            break;
        }
        case CommandKind::Ics: {
            AnniversaryReader reader;
            std::string error;
            for (const std::string& event : command.events)
                if (!reader.AddText(event, error)) CHECK(!error.empty());
            const std::vector<Anniversary> anniversaries = reader.Take();
            AnniversarySchedule schedule(anniversaries, command.fromYear, command.toYear,
                                         reckoning);
            schedule.ForEachUnplacedNote([](const std::string& note) { CHECK(!note.empty()); });
            if (script != nullptr)
                SetIcsTextFilter([script](std::string_view t) { return script->ShowOnce(t); });
            std::string out =
                IcsBeginCalendar("农历节日与节气 " + std::to_string(command.fromYear));
            const CivilDate first{command.fromYear, 1, 1};
            const CivilDate last = LastWritten(first, {command.toYear, 12, 31});
            for (CivilDate date = first;; date = NextDay(date)) {
                const DayFacts facts = calculator.Compute(date);
                AppendIcsEvents(out, facts, command.only);
                if (command.only.almanac) AppendAlmanacIcsEvent(out, date, reckoning);
                if (command.only.officialDays)
                    AppendOfficialDayEvents(out, facts, date == first, official);
                schedule.EventsOn(date, [&out](const AnniversaryEvent& e) {
                    AppendIcsEvent(out, e.event);
                    return true;
                });
                if (date == last) break;
            }
            out += IcsEndCalendar();
            SetIcsTextFilter({});
            CheckIcs(out);
            break;
        }
        case CommandKind::Hours: {
            // A header, then one line an hour with as many columns, in the script too.
            std::string out = HoursHeader();
            const auto columns = std::count(out.begin(), out.end(), '\t') + 1;
            out +=
                RenderHours(command.date,
                            command.lateZi ? cncal::ZiHour::Late : cncal::ZiHour::Early, reckoning);
            CHECK(IsWellFormed(out));
            const std::vector<std::string_view> rows = Lines(out);
            for (const std::string_view row : rows)
                if (!row.empty()) CHECK(std::count(row.begin(), row.end(), '\t') + 1 == columns);
            if (script != nullptr) CHECK(IsWellFormed(script->ShowOnce(out)));
            break;
        }
        case CommandKind::Workdays: {
            const auto count = hol::WorkdaysBetween(
                official, {command.from.year, command.from.month, command.from.day},
                {command.to.year, command.to.month, command.to.day});
            CHECK(count.has_value());
            break;
        }
        case CommandKind::HolidaysParse:
        case CommandKind::HolidaysImport:
            // A notice's reading has a target of its own (fuzz_holiday_notice), and importing
            // writes the user's file.
            break;
        case CommandKind::Workday: {
            const auto found = hol::NthWorkday(
                official, {command.date.year, command.date.month, command.date.day}, command.count);
            if (found) CHECK(IsCivilDate(found->date.year, found->date.month, found->date.day));
            break;
        }
    }
    return 0;
}
