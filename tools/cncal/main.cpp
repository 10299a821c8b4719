// cncal: the Chinese calendar on the command line. See HelpText() in Args.cpp for the commands.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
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
    if (const char* fixed = std::getenv("CNCAL_TODAY")) {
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

int RunDump(CivilDate from, CivilDate to) {
    DayCalculator calculator;
    std::string buffer = DumpHeader();
    constexpr std::size_t kChunk = 1 << 20;
    for (CivilDate date = from;; date = NextDay(date)) {
        AppendDumpRow(buffer, calculator.Compute(date));
        if (buffer.size() >= kChunk && !Emit(buffer)) return Finish(false);
        if (date == to) break;
    }
    return Finish(Emit(buffer));
}

// The whole content of a file; false (errno set) when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) out.append(chunk, got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// The anniversaries of --event and --events, in that order; false with `error` set when one
// cannot be read.
bool ReadAnniversaries(const Command& command, std::vector<Anniversary>& out, std::string& error) {
    for (const std::string& text : command.events) {
        std::optional<Anniversary> anniversary = ParseAnniversary(text, error);
        if (!anniversary) return false;
        out.push_back(std::move(*anniversary));
    }
    for (const std::string& path : command.eventFiles) {
        std::string text;
        errno = 0;
        if (!ReadWholeFile(path, text)) {
            error = "cannot read anniversaries from " + ShowArgument(path) + ": " +
                    std::strerror(errno ? errno : EIO);
            return false;
        }
        if (!ParseAnniversaryFile(text, path, out, error)) return false;
    }
    // The same anniversary given twice is written once.
    std::vector<Anniversary> unique;
    for (Anniversary& a : out)
        if (std::find(unique.begin(), unique.end(), a) == unique.end())
            unique.push_back(std::move(a));
    out = std::move(unique);
    return true;
}

int RunIcs(const Command& command) {
    std::vector<Anniversary> anniversaries;
    std::string error;
    if (!ReadAnniversaries(command, anniversaries, error)) return BadInput(error);
    std::vector<std::string> unplaced;
    const std::vector<AnniversaryEvent> extra =
        AnniversaryEvents(anniversaries, command.fromYear, command.toYear, unplaced);
    for (const std::string& note : unplaced) Say("note: " + note);

    DayCalculator calculator;
    std::string name = "农历节日与节气 " + std::to_string(command.fromYear);
    if (command.toYear != command.fromYear) name += "-" + std::to_string(command.toYear);
    std::string buffer = IcsBeginCalendar(name);
    const CivilDate last{command.toYear, 12, 31};
    std::size_t next = 0;  // the first anniversary event not written yet
    for (CivilDate date{command.fromYear, 1, 1};; date = NextDay(date)) {
        AppendIcsEvents(buffer, calculator.Compute(date), command.only);
        for (; next < extra.size() && extra[next].date == date; ++next)
            buffer += IcsEventText(extra[next].event);
        if (buffer.size() >= (1 << 20) && !Emit(buffer)) return Finish(false);
        if (date == last) break;
    }
    buffer += IcsEndCalendar();
    return Finish(Emit(buffer));
}

// The civil date of a lunar date typed after "lunar", as --date shows it.
int RunLunar(const std::string& text) {
    const LunarDateText::ParsedLunarDate parsed = LunarDateText::ParseLunarDate(text);
    if (!parsed.ok())
        return BadInput("invalid lunar date " + ShowArgument(text) + ": " + parsed.message);
    DayCalculator calculator;
    const CivilDate date{parsed.solar.Year, parsed.solar.Month, parsed.solar.Day};
    std::string out = RenderDateReport(calculator.Compute(date));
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
    DayCalculator calculator;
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
            out = RenderDateReport(calculator.Compute(command.date));
            break;
        case CommandKind::Dump:
            return RunDump(command.from, command.to);
        case CommandKind::Lunar:
            return RunLunar(command.lunarText);
        case CommandKind::Ics:
            return RunIcs(command);
    }
    return Finish(Emit(out));
}
