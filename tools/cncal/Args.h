// The command line of cncal: what to do, read from the arguments, or one line saying why not.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cncal/CivilDate.h"
#include "tools/cncal/Ics.h"

namespace cli {

// Years whose months, days and festivals the calendar can show: the calendar's own range.
inline constexpr int kFirstShownYear = kFirstYear;
inline constexpr int kLastShownYear = kLastYear;
// Years in which workdays and workday count (those of the official-day schedules' dates).
inline constexpr int kFirstCountedYear = 1;
inline constexpr int kLastCountedYear = 9999;

enum class CommandKind {
    Help,            // --help
    CurrentMonth,    // no arguments
    Month,           // YEAR MONTH
    Year,            // YEAR
    Date,            // --date YYYY-MM-DD
    Lunar,           // lunar YEAR MONTH DAY [leap], or one of the other forms of a lunar date
    Dump,            // dump FROM TO
    Almanac,         // almanac FROM TO
    Ics,             // ics FROM_YEAR TO_YEAR
    Workdays,        // workdays FROM TO
    Workday,         // workday DATE N
    Hours,           // hours DATE
    HolidaysParse,   // holidays parse FILE|-
    HolidaysImport,  // holidays import FILE|-
};

enum class ColorMode { Auto, Always, Never };

struct Command {
    CommandKind kind = CommandKind::CurrentMonth;
    ColorMode color = ColorMode::Auto;
    std::string script;   // --script: hans, hant-tw or hant-hk; empty: as the locale says
    std::string region;   // --region: cn, tw, hk, mo or none; empty: as the locale says
    int year = 0;         // Month, Year
    int month = 0;        // Month
    CivilDate date;       // Date, Workday
    CivilDate from, to;   // Dump, Almanac, Workdays
    long long count = 0;  // Workday: N
    int fromYear = 0;     // Ics
    int toYear = 0;       // Ics
    IcsSelection only;    // Ics: --only
    std::vector<std::string> events;      // Ics: --event texts "NAME=MM-DD", as given
    std::vector<std::string> eventFiles;  // Ics: --events paths, as given
    std::string lunarText;   // Lunar: the words after "lunar" joined by blanks, unchecked
    std::string noticeFile;  // HolidaysParse, HolidaysImport: the notice's file, "-" for stdin
    bool formula = false;    // --formula: solar terms and new moons by the formulas in every year
    bool why = false;        // --why: --date and lunar say why each 宜 and 忌 item is there
    bool lateZi = false;     // --zishi late: hours keeps 23:00-24:00 as the day's own late 子
};

struct ParsedCommand {
    std::optional<Command> command;
    std::string error;  // one line, empty when command holds a value
};

// Arguments without the program name -> the command, or the reason it is refused.
ParsedCommand ParseCommandLine(const std::vector<std::string_view>& args);

// The text printed by --help.
std::string HelpText();

}  // namespace cli
