// cncal: the Chinese calendar on the command line. See HelpText() in Args.cpp for the commands.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "tools/cncal/AlmanacTable.h"
#include "tools/cncal/Args.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/Ics.h"
#include "tools/cncal/Render.h"

namespace {

using namespace cncal;

constexpr int kExitWriteError = 1;
constexpr int kExitBadInput = 2;

int BadInput(const std::string& message) {
    std::fprintf(stderr, "cncal: %s\n", message.c_str());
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
    return std::getenv("NO_COLOR") == nullptr && isatty(STDOUT_FILENO) == 1;
}

// Today's civil date: CNCAL_TODAY when set, the local date otherwise.
ParsedDate Today() {
    if (const char* fixed = std::getenv("CNCAL_TODAY")) {
        ParsedDate parsed = ParseCivilDate(fixed);
        if (!parsed.date) parsed.error = "CNCAL_TODAY: " + parsed.error;
        return parsed;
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

int RunAlmanac(CivilDate from, CivilDate to) {
    std::string buffer = AlmanacHeader();
    for (CivilDate date = from;; date = NextDay(date)) {
        AppendAlmanacRow(buffer, date);
        if (buffer.size() >= (1 << 20) && !Emit(buffer)) return Finish(false);
        if (date == to) break;
    }
    return Finish(Emit(buffer));
}

int RunIcs(int fromYear, int toYear) {
    DayCalculator calculator;
    std::string name = "农历节日与节气 " + std::to_string(fromYear);
    if (toYear != fromYear) name += "-" + std::to_string(toYear);
    std::string buffer = IcsBeginCalendar(name);
    const CivilDate last{toYear, 12, 31};
    for (CivilDate date{fromYear, 1, 1};; date = NextDay(date)) {
        AppendIcsEvents(buffer, calculator.Compute(date));
        if (buffer.size() >= (1 << 20) && !Emit(buffer)) return Finish(false);
        if (date == last) break;
    }
    buffer += IcsEndCalendar();
    return Finish(Emit(buffer));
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
        if (!now.date) return BadInput(now.error);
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
            for (int month = 1; month <= 12; ++month) {
                if (month > 1) out += '\n';
                out += RenderMonth(command.year, month, calculator, style, today);
            }
            break;
        case CommandKind::Date:
            out = RenderDateReport(calculator.Compute(command.date)) +
                  RenderAlmanacReport(command.date);
            break;
        case CommandKind::Dump:
            return RunDump(command.from, command.to);
        case CommandKind::Almanac:
            return RunAlmanac(command.from, command.to);
        case CommandKind::Ics:
            return RunIcs(command.fromYear, command.toYear);
    }
    return Finish(Emit(out));
}
