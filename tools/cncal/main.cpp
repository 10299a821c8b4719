// cncal: the Chinese calendar on the command line. See HelpText() in Args.cpp for the commands.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/LunarDateText.h"
#include "platform/DateTime.h"
#include "tools/cncal/Anniversary.h"
#include "tools/cncal/AlmanacTable.h"
#include "tools/cncal/Args.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/Ics.h"
#include "tools/cncal/Render.h"
#include "tools/cncal/TextWidth.h"

namespace {

using namespace cncal;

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

// Writes out the buffer; false when standard output refuses it.
bool Emit(std::string& buffer) {
    const bool ok = std::fwrite(buffer.data(), 1, buffer.size(), stdout) == buffer.size();
    buffer.clear();
    return ok;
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
        const ParsedDate parsed = ParseCivilDate(fixed);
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

int RunDump(CivilDate from, CivilDate to, CnCalendar::Reckoning reckoning) {
    DayCalculator calculator(reckoning);
    std::string buffer = DumpHeader();
    constexpr std::size_t kChunk = 1 << 20;
    for (CivilDate date = from;; date = NextDay(date)) {
        AppendDumpRow(buffer, calculator.Compute(date));
        if (buffer.size() >= kChunk && !Emit(buffer)) return Finish(false);
        if (date == to) break;
    }
    return Finish(Emit(buffer));
}

int RunAlmanac(CivilDate from, CivilDate to, CnCalendar::Reckoning reckoning) {
    std::string buffer = AlmanacHeader();
    for (CivilDate date = from;; date = NextDay(date)) {
        AppendAlmanacRow(buffer, date, reckoning);
        if (buffer.size() >= (1 << 20) && !Emit(buffer)) return Finish(false);
        if (date == to) break;
    }
    return Finish(Emit(buffer));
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
int RunIcs(const Command& command) {
    std::vector<Anniversary> anniversaries;
    std::string error;
    if (!ReadAnniversaries(command, anniversaries, error)) return BadInput(error);
    AnniversarySchedule schedule(anniversaries, command.fromYear, command.toYear);
    schedule.ForEachUnplacedNote([](const std::string& note) { Say("note: " + note); });

    DayCalculator calculator(ReckoningOf(command));
    std::string name = "农历节日与节气 " + std::to_string(command.fromYear);
    if (command.toYear != command.fromYear) name += "-" + std::to_string(command.toYear);
    std::string buffer = IcsBeginCalendar(name);
    constexpr std::size_t kChunk = 1 << 20;
    const auto write = [&buffer](const AnniversaryEvent& e) {
        AppendIcsEvent(buffer, e.event);
        return buffer.size() < kChunk || Emit(buffer);
    };
    const CivilDate last{command.toYear, 12, 31};
    for (CivilDate date{command.fromYear, 1, 1};; date = NextDay(date)) {
        AppendIcsEvents(buffer, calculator.Compute(date), command.only);
        if (!schedule.EventsOn(date, write)) return Finish(false);
        if (buffer.size() >= kChunk && !Emit(buffer)) return Finish(false);
        if (date == last) break;
    }
    buffer += IcsEndCalendar();
    return Finish(Emit(buffer));
}

// The civil date of a lunar date typed after "lunar", as --date shows it.
int RunLunar(const std::string& text, CnCalendar::Reckoning reckoning) {
    const LunarDateText::ParsedLunarDate parsed = LunarDateText::ParseLunarDate(text);
    if (!parsed.ok())
        return BadInput("invalid lunar date " + ShowArgument(text) + ": " + parsed.message);
    DayCalculator calculator(reckoning);
    const CivilDate date{parsed.solar.Year, parsed.solar.Month, parsed.solar.Day};
    std::string out =
        RenderDateReport(calculator.Compute(date)) + RenderAlmanacReport(date, reckoning);
    return Finish(Emit(out));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedCommand parsed = ParseCommandLine(args);
    if (!parsed.command) return BadInput(parsed.error);
    Command command = *parsed.command;
    const GridStyle style{UseColor(command.color)};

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

    std::string out;
    DayCalculator calculator(ReckoningOf(command));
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
            out = RenderDateReport(calculator.Compute(command.date)) +
                  RenderAlmanacReport(command.date, ReckoningOf(command));
            break;
        case CommandKind::Dump:
            return RunDump(command.from, command.to, ReckoningOf(command));
        case CommandKind::Lunar:
            return RunLunar(command.lunarText, ReckoningOf(command));
        case CommandKind::Almanac:
            return RunAlmanac(command.from, command.to, ReckoningOf(command));
        case CommandKind::Ics:
            return RunIcs(command);
    }
    return Finish(Emit(out));
}
