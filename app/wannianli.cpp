// The perpetual calendar on its own: the calendar window as the main window, on today's date or
// on the date given with --date.
#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/DateInput.h"
#include "app/Program.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/qt/Fonts.h"

namespace {

const char* const kUsage =
    "usage: wannianli [--date YYYY-MM-DD]\n"
    "\n"
    "The perpetual calendar (万年历). Without options it opens on today's date.\n"
    "\n"
    "  --date YYYY-MM-DD  open on that date of the civil calendar (Julian up to 1582-10-04,\n"
    "                     Gregorian from 1582-10-15), in the years 1 to 2100\n"
    "  --help             print this text and exit\n"
    "\n"
    "Keys: Page Up/Page Down a month, with Ctrl a year; Home today; the arrow keys move the\n"
    "day; Ctrl+G goes to a typed Western or lunar date (2024-02-10, 农历 2024 正月 初一).\n";

}  // namespace

int main(int argc, char** argv) {
    std::optional<platform::TDateTime> date;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--date") == 0 && i + 1 < argc && !date) {
            const TDateInput input = ReadWesternDate(QString::fromLocal8Bit(argv[++i]));
            if (!input.date) {
                std::fprintf(stderr, "wannianli: %s\n", input.error.toUtf8().constData());
                return 2;
            }
            date = input.date;
            continue;
        }
        std::fprintf(stderr, "wannianli: unexpected argument '%s'\n%s", argv[i], kUsage);
        return 2;
    }
    CnCalendar::BuildSexagenaryNames();
    platform::InstallFontSubstitutions();
    QApplication qtApplication(argc, argv);
    QSettings settings(QStringLiteral("cncal"), QStringLiteral("wannianli"));
    RunCalendarProgram(settings, TCalendarStart{date, {}});
    return 0;
}
