// cncal: the Chinese calendar on the command line. See HelpText() in Args.cpp for the commands.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/HolidayImport.h"
#include "calendar/dayinfo/HolidayNotice.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "cncal/Holidays.h"
#include "platform/DateTime.h"
#include "tools/cncal/AlmanacTable.h"
#include "tools/cncal/Anniversary.h"
#include "tools/cncal/Args.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/EraDate.h"
#include "tools/cncal/Ics.h"
#include "tools/cncal/IcsDays.h"
#include "tools/cncal/Render.h"
#include "tools/cncal/TextWidth.h"

namespace {

using namespace cli;
namespace hol = ChnCalendarUse::holidays;

constexpr int kExitWriteError = 1;
constexpr int kExitBadInput = 2;

// One line on standard error; whatever of the input the message quotes is escaped again here,
// so that no argument reaches the terminal raw.
void Say(const std::string& message) {
    std::fprintf(stderr, "cncal: %s\n", EscapeControls(message).c_str());
}

int BadInput(const std::string& message) {
    Say(message);
    return kExitBadInput;
}

// The script of this run's output, when it is not simplified: each page of text is converted
// as it goes out (a page at a time, so grids keep their columns: a character becomes one
// character). The iCalendar file converts its texts before folding instead, and the TSV tables
// field by field, through the converter's kept texts.
ChnScript::Converter* gPageScript = nullptr;

// Writes out the buffer as it is; false when standard output refuses it.
bool Write(std::string& buffer) {
    const bool ok = std::fwrite(buffer.data(), 1, buffer.size(), stdout) == buffer.size();
    buffer.clear();
    return ok;
}

// Writes out the buffer in the run's script.
bool Emit(std::string& buffer) {
    if (gPageScript != nullptr) buffer = gPageScript->ShowOnce(buffer);
    return Write(buffer);
}

int Finish(bool written) {
    if (written && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "cncal: cannot write output: %s\n", std::strerror(errno ? errno : EIO));
    return kExitWriteError;
}

bool UseColor(ColorMode mode) {
    switch (mode) {
        case ColorMode::Always:
            return true;
        case ColorMode::Never:
            return false;
        case ColorMode::Auto:
            break;
    }
    // An empty NO_COLOR counts as unset, by the convention's own rule.
    const char* noColor = std::getenv("NO_COLOR");
    if (noColor != nullptr && noColor[0] != '\0') return false;
    const char* term = std::getenv("TERM");
    if (term != nullptr && std::string_view(term) == "dumb") return false;
    return isatty(STDOUT_FILENO) == 1;
}

// Columns of the terminal standard output writes to: COLUMNS when it holds a positive number,
// else what the terminal reports; 0 when standard output is not a terminal.
int TerminalColumns() {
    if (isatty(STDOUT_FILENO) != 1) return 0;
    if (const char* columns = std::getenv("COLUMNS")) {
        const std::optional<int> value = ParseInt(columns);
        if (value && *value > 0) return *value;
    }
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 0;
}

// Today's civil date: CNCAL_TODAY when set to a valid date, the local date otherwise. A bad
// CNCAL_TODAY is reported (once, by the caller asking once) and ignored.
ParsedDate Today() {
    // An empty CNCAL_TODAY counts as unset, as an empty NO_COLOR does.
    const char* fixed = std::getenv("CNCAL_TODAY");
    if (fixed != nullptr && fixed[0] != '\0') {
        const ParsedDate parsed = ParseDateArgument(fixed);
        if (parsed.date) return parsed;
        Say("ignoring CNCAL_TODAY: " + parsed.error);
    }
    ParsedDate out;
    const std::optional<platform::DateParts> now = platform::TryDecodeDate(platform::Now());
    if (!now) {
        out.error = "the system clock gives no valid date";
        return out;
    }
    out.date = CivilDate{now->year, now->month, now->day};
    return out;
}

// The reckoning of solar terms and new moons the command asks for.
CnCalendar::Reckoning ReckoningOf(const Command& command) {
    return command.formula ? CnCalendar::Reckoning::Formula : CnCalendar::Reckoning::Ephemeris;
}

// The region whose official days the run shows: --region, else the locale's; nullopt for
// --region none.
std::optional<hol::Region> RegionOf(const Command& command) {
    if (command.region == "none") return std::nullopt;
    if (command.region.empty()) return hol::RegionOfEnvironment();
    return hol::RegionOfCode(command.region);
}

// " of the region tw" for a region other than the mainland, for the notes.
std::string OfRegion(cncal::HolidayRegion region) {
    if (region == cncal::HolidayRegion::Mainland) return {};
    return " of the region " + std::string(cncal::HolidayRegionCode(region));
}
std::string OfRegion(const hol::Schedule& schedule) {
    return OfRegion(cncal::HolidayRegionOfCode(hol::RegionCode(schedule.region()))
                        .value_or(cncal::HolidayRegion::Mainland));
}

// The official days: the region's built-in schedule with the user's file over it. Whatever of
// the file cannot be read is reported on standard error, one line each, and the rest is used.
// --region none shows no official days at all.
hol::Schedule LoadSchedule(const Command& command) {
    const std::optional<hol::Region> region = RegionOf(command);
    if (!region) return {};
    std::vector<std::string> files;
    if (std::string path = hol::DefaultUserFilePath(); !path.empty())
        files.push_back(std::move(path));
    hol::LoadResult loaded = hol::LoadWithUserFiles(files, *region);
    for (const hol::Diagnostic& diagnostic : loaded.diagnostics)
        Say(hol::FormatDiagnostic(diagnostic));
    return std::move(loaded.schedule);
}

// The same schedule through the public library, for the commands that only count working
// days: the library reads the user's file and says what of it cannot be read, line by line.
cncal::HolidaySchedule LoadPublicSchedule(const Command& command) {
    const std::optional<hol::Region> region = RegionOf(command);
    if (!region) return {};
    const std::optional<cncal::HolidayRegion> publicRegion =
        cncal::HolidayRegionOfCode(hol::RegionCode(*region));
    std::vector<std::string> files;
    if (std::optional<std::string> path = cncal::DefaultHolidayFilePath())
        files.push_back(std::move(*path));
    cncal::HolidayLoadResult loaded =
        cncal::LoadHolidays(files, publicRegion.value_or(cncal::HolidayRegion::Mainland));
    for (const std::string& diagnostic : loaded.diagnostics) Say(diagnostic);
    return std::move(loaded.schedule);
}

// The years a working-day answer counted without a published arrangement, named on standard
// error: by plain weekdays where no schedule covers them, less the law's days where only those
// are known.
void NoteCountedYears(const cncal::HolidaySchedule& schedule, const std::vector<int>& plainYears,
                      const std::vector<int>& statutoryYears) {
    if (!plainYears.empty())
        Say("note: no official holiday schedule" + OfRegion(schedule.Region()) + " for " +
            hol::YearListText(plainYears) + ": counted Monday to Friday as working days there");
    if (!statutoryYears.empty())
        Say("note: the arrangement of " + hol::YearListText(statutoryYears) +
            " is not published yet: counted Monday to Friday less the statutory days off, "
            "without make-up working days");
}

int RunWorkdays(const cncal::HolidaySchedule& schedule, CivilDate from, CivilDate to) {
    const std::optional<cncal::WorkdayCount> count = cncal::WorkdaysBetween(schedule, from, to);
    if (!count)
        return BadInput("cannot count working days from " + FormatCivilDate(from) + " to " +
                        FormatCivilDate(to));
    NoteCountedYears(schedule, count->plainYears, count->statutoryYears);
    std::string out = std::to_string(count->workdays) + "\n";
    return Finish(Emit(out));
}

int RunWorkday(const cncal::HolidaySchedule& schedule, CivilDate date, long long n) {
    const std::optional<cncal::NthWorkdayResult> found = cncal::NthWorkday(schedule, date, n);
    if (!found)
        return BadInput("working day " + std::to_string(n) + " from " + FormatCivilDate(date) +
                        " lies outside the supported years " + std::to_string(kFirstCountedYear) +
                        ".." + std::to_string(kLastCountedYear));
    NoteCountedYears(schedule, found->plainYears, found->statutoryYears);
    std::string out = FormatCivilDate(found->date) + "\n";
    return Finish(Emit(out));
}

int RunDump(const hol::Schedule& official, CivilDate from, CivilDate to,
            CnCalendar::Reckoning reckoning) {
    DayCalculator calculator(official, reckoning);
    std::string buffer = DumpHeader();
    constexpr std::size_t kChunk = 1 << 20;
    for (CivilDate date = from;; date = NextDay(date)) {
        AppendDumpRow(buffer, calculator.Compute(date), gPageScript);
        if (buffer.size() >= kChunk && !Write(buffer)) return Finish(false);
        if (date == to) break;
    }
    return Finish(Write(buffer));
}

int RunAlmanac(CivilDate from, CivilDate to, CnCalendar::Reckoning reckoning) {
    std::string buffer = AlmanacHeader();
    CnCalendar::xieji::TermDays terms;
    for (CivilDate date = from;; date = NextDay(date)) {
        AppendAlmanacRow(buffer, date, reckoning, gPageScript, &terms);
        if (buffer.size() >= (1 << 20) && !Write(buffer)) return Finish(false);
        if (date == to) break;
    }
    return Finish(Write(buffer));
}

// The anniversaries of --event and --events, in that order, each once; false with `error` set
// when one cannot be read or the input passes a limit.
bool ReadAnniversaries(const Command& command, std::vector<Anniversary>& out, std::string& error) {
    AnniversaryReader reader;
    for (const std::string& text : command.events)
        if (!reader.AddText(text, error)) return false;
    for (const std::string& path : command.eventFiles) {
        errno = 0;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) {
            error = "cannot read anniversaries from " + ShowArgument(path) + ": " +
                    std::strerror(errno ? errno : EIO);
            return false;
        }
        const bool ok = reader.AddFile(file, path, error);
        std::fclose(file);
        if (!ok) return false;
    }
    const std::size_t given = reader.Given();
    out = reader.Take();
    if (out.size() < given)
        Say("note: " + std::to_string(given - out.size()) +
            " repeated anniversary (same name and lunar day) merged into one event");
    return true;
}

// Everything is read and checked before the first byte goes out; then the calendar is written
// day by day, so that only the current megabyte of text and one year of anniversary days are
// held, whatever the range and the number of anniversaries.
int RunIcs(const Command& command, const hol::Schedule& official) {
    std::vector<Anniversary> anniversaries;
    std::string error;
    if (!ReadAnniversaries(command, anniversaries, error)) return BadInput(error);
    AnniversarySchedule schedule(anniversaries, command.fromYear, command.toYear,
                                 ReckoningOf(command));
    schedule.ForEachUnplacedNote([](const std::string& note) { Say("note: " + note); });

    if (gPageScript != nullptr) {
        ChnScript::Converter* script = gPageScript;
        SetIcsTextFilter([script](std::string_view text) { return script->ShowOnce(text); });
        gPageScript = nullptr;
    }
    if (command.only.officialDays) {
        std::vector<int> uncovered, statutory;
        for (int year = command.fromYear; year <= command.toYear; ++year) {
            const hol::YearStatus status = official.StatusOf(year);
            if (status == hol::YearStatus::Unknown) uncovered.push_back(year);
            if (status == hol::YearStatus::Statutory) statutory.push_back(year);
        }
        if (!uncovered.empty())
            Say("note: no official holiday schedule" + OfRegion(official) + " for " +
                hol::YearListText(uncovered) +
                ": no days off or make-up working days written there");
        if (!statutory.empty())
            Say("note: the arrangement of " + hol::YearListText(statutory) +
                " is not published yet: only the statutory days off are written there");
    }

    DayCalculator calculator(official, ReckoningOf(command));
    const IcsSelection officialOnly{false, false, false, true, false};
    const IcsSelection almanacOnly{false, false, false, false, true};
    std::string name = command.only == officialOnly && anniversaries.empty()
                           ? "放假与调休 " + std::to_string(command.fromYear)
                       : command.only == almanacOnly && anniversaries.empty()
                           ? "黄历 " + std::to_string(command.fromYear)
                           : "农历节日与节气 " + std::to_string(command.fromYear);
    if (command.toYear != command.fromYear) name += "-" + std::to_string(command.toYear);
    std::string buffer = IcsBeginCalendar(name);
    constexpr std::size_t kChunk = 1 << 20;
    const auto write = [&buffer](const AnniversaryEvent& e) {
        AppendIcsEvent(buffer, e.event);
        return buffer.size() < kChunk || Emit(buffer);
    };
    // Only the days that can carry an event get their facts computed; a file of the official
    // days alone visits the marked days only (the anniversaries are looked up every day).
    const CivilDate first{command.fromYear, 1, 1};
    const CivilDate last{command.toYear, 12, 31};
    // The almanac of every day, or an anniversary looked up day by day, visits every date.
    const IcsDays days(command.only, official, ReckoningOf(command),
                       !anniversaries.empty() || command.only.almanac);
    CnCalendar::xieji::TermDays terms;
    for (std::optional<CivilDate> date = days.NextVisit(first, last); date;
         date = days.NextVisit(NextDay(*date), last)) {
        if (days.MayCarryEvents(*date)) {
            const DayFacts facts = calculator.Compute(*date);
            AppendIcsEvents(buffer, facts, command.only);
            if (command.only.officialDays)
                AppendOfficialDayEvents(buffer, facts, *date == first, official);
        }
        if (command.only.almanac)
            AppendAlmanacIcsEvent(buffer, *date, ReckoningOf(command), &terms);
        if (!schedule.EventsOn(*date, write)) return Finish(false);
        if (buffer.size() >= kChunk && !Emit(buffer)) return Finish(false);
    }
    buffer += IcsEndCalendar();
    return Finish(Emit(buffer));
}

// The civil date of a lunar date typed after "lunar", as --date shows it; a date written with a
// reign era (光绪十年三月初五) also names its era.
int RunLunar(const std::string& text, const hol::Schedule& official, bool minguoYear,
             CnCalendar::Reckoning reckoning, bool why) {
    if (const std::optional<DateReader::DateReading> era =
            DateReader::ReadEraDate(text, kFirstShownYear, kLastShownYear, reckoning)) {
        if (!era->date) {
            for (const std::string& line : EnglishEraRefusal(*era, text)) Say(line);
            return kExitBadInput;
        }
        DayCalculator calculator(official, reckoning);
        std::string out =
            RenderDateReport(calculator.Compute(*era->date), minguoYear, EraDateText(*era)) +
            RenderAlmanacReport(*era->date, reckoning, why);
        return Finish(Emit(out));
    }
    // 農曆、閏、臘月 read as 农历、闰、腊月.
    const LunarDateText::ParsedLunarDate parsed =
        LunarDateText::ParseLunarDate(ChnScript::ToSimplified(text), reckoning);
    if (!parsed.ok())
        return BadInput("invalid lunar date " + ShowArgument(text) + ": " + parsed.message);
    DayCalculator calculator(official, reckoning);
    const CivilDate date{parsed.solar.Year, parsed.solar.Month, parsed.solar.Day};
    std::string out = RenderDateReport(calculator.Compute(date), minguoYear) +
                      RenderAlmanacReport(date, reckoning, why);
    return Finish(Emit(out));
}

// The twelve hours of a date: a header, then one line an hour.
int RunHours(CivilDate date, bool lateZi, CnCalendar::Reckoning reckoning) {
    std::string out =
        HoursHeader() +
        RenderHours(date, lateZi ? cncal::ZiHour::Late : cncal::ZiHour::Early, reckoning);
    return Finish(Emit(out));
}

// The bytes of a notice's file, or of standard input for "-"; nullopt with `error` set when
// they cannot be read or are larger than a notice can be.
std::optional<std::string> ReadNoticeBytes(const std::string& file, std::string& error) {
    const bool standardInput = file == "-";
    errno = 0;
    std::FILE* in = standardInput ? stdin : std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        error = "cannot read " + ShowArgument(file) + ": " + std::strerror(errno ? errno : EIO);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
        bytes.append(buffer, n);
        if (bytes.size() > hol::kMaxNoticeBytes) break;
    }
    const bool failed = std::ferror(in) != 0;
    if (!standardInput) std::fclose(in);
    if (failed) {
        error = "cannot read " +
                (standardInput ? std::string("standard input") : ShowArgument(file)) + ": " +
                std::strerror(errno ? errno : EIO);
        return std::nullopt;
    }
    return bytes;
}

// The notice read, or the refusal said on standard error.
std::optional<hol::NoticeReading> ReadNoticeOf(const std::string& file,
                                               const hol::Schedule& official) {
    std::string error;
    const std::optional<std::string> bytes = ReadNoticeBytes(file, error);
    if (!bytes) {
        Say(error);
        return std::nullopt;
    }
    hol::NoticeReading reading = hol::ReadNotice(*bytes, &official);
    if (!reading.ok()) {
        Say("cannot read the notice: " + hol::FormatRefusal(*reading.refusal));
        return std::nullopt;
    }
    return reading;
}

// The year in the data file's format, as it would go into one's own file. Written as it is:
// it is data, and the data file is written in simplified characters.
int RunHolidaysParse(const std::string& file, const hol::Schedule& official) {
    const std::optional<hol::NoticeReading> reading = ReadNoticeOf(file, official);
    if (!reading) return kExitBadInput;
    std::string out = hol::FormatReading(*reading);
    return Finish(Write(out));
}

int RunHolidaysImport(const std::string& file, const hol::Schedule& official) {
    const std::optional<hol::NoticeReading> reading = ReadNoticeOf(file, official);
    if (!reading) return kExitBadInput;
    const hol::ImportResult result = hol::ImportIntoFile(hol::DefaultUserFilePath(), *reading);
    if (result.error) {
        Say(*result.error);
        return result.saveFailed ? kExitWriteError : kExitBadInput;
    }
    const std::string what = std::string(reading->block.amend ? "amendment of " : "year ") +
                             std::to_string(reading->block.year) + " (" + reading->block.notice +
                             ")";
    std::string out;
    if (result.unchanged)
        out = result.path + " already holds the " + what + " as read; not written\n";
    else
        out = "saved " + result.path + ": " + what +
              (result.created    ? " in a new file"
               : result.replaced ? " in place of the block that was there"
                                 : " added") +
              (result.regionAdded ? ", after \"region cn\"" : "") + "\n";
    if (result.changes.empty() && !result.unchanged)
        out += "no day changed: the schedules already gave these days\n";
    for (const hol::DayChange& change : result.changes) out += hol::DescribeChange(change) + "\n";
    return Finish(Write(out));
}

}  // namespace

// The parser takes only script names that ScriptNamed knows, so its value() cannot throw.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedCommand parsed = ParseCommandLine(args);
    if (!parsed.command) return BadInput(parsed.error);
    Command command = *parsed.command;
    const ChnScript::Script script = command.script.empty()
                                         ? ChnScript::ScriptOfEnvironment()
                                         : ChnScript::ScriptNamed(command.script).value();
    // Made only for traditional output: loading OpenCC costs the simplified runs nothing.
    std::optional<ChnScript::Converter> converter;
    if (script != ChnScript::Script::Hans) {
        converter.emplace(script);
        if (converter->script() != ChnScript::Script::Hans) gPageScript = &*converter;
    }
    const bool minguoYears =
        ChnScript::ShowsMinguoYears(gPageScript != nullptr ? script : ChnScript::Script::Hans);
    const GridStyle style{UseColor(command.color), minguoYears};

    std::optional<CivilDate> today;
    if (command.kind == CommandKind::CurrentMonth || command.kind == CommandKind::Month ||
        command.kind == CommandKind::Year) {
        const ParsedDate now = Today();
        if (!now.date && command.kind == CommandKind::CurrentMonth) return BadInput(now.error);
        today = now.date;
        if (command.kind == CommandKind::CurrentMonth) {
            if (today->year < kFirstShownYear || today->year > kLastShownYear)
                return BadInput("today's year " + std::to_string(today->year) +
                                " lies outside the supported years 1..2100");
            command.year = today->year;
            command.month = today->month;
        }
    }

    // Read at start-up by every command that shows official days, so that a mistake in the
    // user's file is reported whichever of them runs.
    const bool countsWorkdays =
        command.kind == CommandKind::Workdays || command.kind == CommandKind::Workday;
    hol::Schedule official;
    if (command.kind != CommandKind::Help && command.kind != CommandKind::Almanac &&
        command.kind != CommandKind::Hours && !countsWorkdays &&
        !(command.kind == CommandKind::Ics && !command.only.officialDays))
        official = LoadSchedule(command);
    const cncal::HolidaySchedule workdays =
        countsWorkdays ? LoadPublicSchedule(command) : cncal::HolidaySchedule();

    std::string out;
    DayCalculator calculator(official, ReckoningOf(command));
    switch (command.kind) {
        case CommandKind::Help:
            out = HelpText();
            break;
        case CommandKind::CurrentMonth:
        case CommandKind::Month:
            out = RenderMonth(command.year, command.month, calculator, style, today);
            break;
        case CommandKind::Year:
            out =
                RenderYear(command.year, calculator, style, today, MonthsPerRow(TerminalColumns()));
            break;
        case CommandKind::Date:
            out = RenderDateReport(calculator.Compute(command.date), minguoYears) +
                  RenderAlmanacReport(command.date, ReckoningOf(command), command.why);
            break;
        case CommandKind::Dump:
            return RunDump(official, command.from, command.to, ReckoningOf(command));
        case CommandKind::Lunar:
            return RunLunar(command.lunarText, official, minguoYears, ReckoningOf(command),
                            command.why);
        case CommandKind::Almanac:
            return RunAlmanac(command.from, command.to, ReckoningOf(command));
        case CommandKind::Ics:
            return RunIcs(command, official);
        case CommandKind::Workdays:
            return RunWorkdays(workdays, command.from, command.to);
        case CommandKind::Workday:
            return RunWorkday(workdays, command.date, command.count);
        case CommandKind::Hours:
            return RunHours(command.date, command.lateZi, ReckoningOf(command));
        case CommandKind::HolidaysParse:
            return RunHolidaysParse(command.noticeFile, official);
        case CommandKind::HolidaysImport:
            return RunHolidaysImport(command.noticeFile, official);
    }
    return Finish(Emit(out));
}
