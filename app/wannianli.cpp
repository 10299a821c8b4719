// The perpetual calendar on its own: the calendar window as the main window, on today's date or
// on the date given with --date.
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CalendarSettings.h"
#include "app/DateInput.h"
#include "app/Program.h"
#include "app/StandaloneCalendar.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/ShownText.h"
#include "platform/qt/Fonts.h"

namespace {

const char* const kUsage =
    "usage: wannianli [--date YYYY-MM-DD] [Qt options]\n"
    "\n"
    "The perpetual calendar (万年历). Without options it opens on today's date.\n"
    "\n"
    "  --date YYYY-MM-DD  open on that date of the civil calendar (Julian up to 1582-10-04,\n"
    "                     Gregorian from 1582-10-15), in the years 1 to 2100; also written\n"
    "                     2024/2/10, 2024.2.10, 20240210 or 2024年2月10日\n"
    "  --help             print this text and exit\n"
    "\n"
    "Qt's standard options (-style, -platform, -geometry, -reverse, -stylesheet ...) are\n"
    "passed to Qt.\n"
    "\n"
    "Keys: Page Up/Page Down a month, with Ctrl a year; Home today; the arrow keys move the\n"
    "day; Ctrl+G goes to a typed Western or lunar date (2024-02-10, 农历 2024 正月 初一).\n"
    "\n"
    "Official days off (休) and working weekend days (班) are marked for 2001 to 2027; a newer\n"
    "year or a schedule of your own goes in $XDG_DATA_HOME/cncal/holidays.txt (by default\n"
    "~/.local/share/cncal/holidays.txt), read at start-up. 日期 → 导入放假通知… reads a new\n"
    "year's notice, pasted in or saved from its web page, into that file.\n";

// Exit codes: output that could not be written, no display for the window, wrong arguments.
constexpr int kExitWriteError = 1;
constexpr int kExitNoDisplay = 1;
constexpr int kExitBadArguments = 2;

// What the command line asks for.
struct TArguments {
    bool help = false;
    std::optional<platform::TDateTime> date;
    // The line for standard error (without "wannianli: " and the line break); empty when none.
    // The date reader's message quotes the typed text with only its C0 controls blanked, so the
    // line is escaped as a whole when written.
    std::string error;
    bool usage = false;  // the usage text follows the error
};

// Reads the command line. With `strict` every argument must be ours (Qt has already taken its
// own out of argv); without it, arguments that are not ours are passed over, because they may
// still be Qt's.
TArguments ReadArguments(int argc, char** argv, bool strict) {
    TArguments out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            out.help = true;
            return out;
        }
        if (std::strcmp(argv[i], "--date") == 0 && i + 1 < argc && !out.date) {
            // The reader's message quotes at most the start of the text.
            const TDateInput input = ReadWesternDate(QString::fromLocal8Bit(argv[++i]));
            if (!input.date) {
                out.error = input.error.toStdString();
                return out;
            }
            out.date = input.date;
            continue;
        }
        if (strict) {
            out.error = "unexpected argument " + platform::ShowArgument(argv[i]);
            out.usage = true;
            return out;
        }
    }
    return out;
}

// One line on standard error, escaped as a whole so that nothing typed reaches the terminal
// raw.
void Say(const std::string& message) {
    std::fprintf(stderr, "wannianli: %s\n", platform::EscapeControls(message).c_str());
}

// Writes `text` to standard output; the exit code: 0, or kExitWriteError (with a line on
// standard error) when the output refuses it, as a full disk does.
int Print(const char* text) {
    errno = 0;
    const bool written = std::fputs(text, stdout) >= 0;
    if (written && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    Say(std::string("cannot write output: ") + std::strerror(errno != 0 ? errno : EIO));
    return kExitWriteError;
}

// Prints what the arguments ask to print; the exit code when the program ends here.
std::optional<int> Answer(const TArguments& arguments) {
    if (arguments.help) return Print(kUsage);
    if (!arguments.error.empty()) {
        Say(arguments.error);
        if (arguments.usage) std::fputs(kUsage, stderr);
        return kExitBadArguments;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and a bad date are answered before Qt starts, so they need no display.
    if (const std::optional<int> code = Answer(ReadArguments(argc, argv, false))) return *code;
    // The settings and the user's holiday file (for the region the settings choose) are read
    // first, so that what is wrong in them is told even when no window can open; the window
    // shows the holiday file's problems too.
    TCalendarSettings settings(TCalendarSettings::DefaultPath());
    std::optional<ChnCalendarUse::holidays::Schedule> holidays;
    std::vector<std::string> problems;
    if (const auto region = TStandaloneCalendar::HolidayRegionSetting(settings))
        holidays = LoadCalendarHolidays(*region, [&problems](const std::string& line) {
            Say(line);
            problems.push_back(line);
        });
    // Qt aborts when it finds no display; a plain line says so instead.
    if (const std::string missing = MissingDisplay(argc, argv, TDisplayEnvironment::OfProcess());
        !missing.empty()) {
        Say(missing);
        return kExitNoDisplay;
    }
    CnCalendar::BuildSexagenaryNames();
    platform::InstallFontSubstitutions();
    // Qt takes its standard options (-style, -platform, -geometry, -reverse ...) out of argv;
    // what is left must be ours.
    QApplication qtApplication(argc, argv);
    const TArguments arguments = ReadArguments(argc, argv, true);
    if (const std::optional<int> code = Answer(arguments)) return *code;
    TQuitWhenStarted quit;
    RunCalendarProgram(settings,
                       TCalendarStart{arguments.date, {}, std::move(holidays), std::move(problems)},
                       quit.Started());
    return quit.ExitCode("wannianli");
}
