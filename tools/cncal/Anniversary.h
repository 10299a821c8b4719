// Lunar anniversaries (birthdays, memorial days kept by the lunar date) as iCalendar events:
// read from "NAME=MM-DD" texts and files, placed on their civil date in every year.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/CnCalendar.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/Ics.h"

namespace cncal {

struct Anniversary {
    std::string name;               // UTF-8 without control characters, not empty
    CnCalendar::LunarMonthDay day;  // month 1..12, day 1..30, leap flag
    friend bool operator==(const Anniversary&, const Anniversary&) = default;
};

// "NAME=MM-DD" (also LMM-DD and Chinese month and day names; split at the last '=') -> the
// anniversary, or nullopt with a one-line reason in `error`.
std::optional<Anniversary> ParseAnniversary(std::string_view text, std::string& error);

// File text -> its anniversaries, one NAME=MM-DD a line; blank lines and lines whose first
// non-blank character is '#' are skipped, CRLF endings accepted. `source` names the file in
// the error, which also gives the line number. False on the first bad line.
bool ParseAnniversaryFile(std::string_view text, std::string_view source,
                          std::vector<Anniversary>& out, std::string& error);

// An anniversary placed on one civil day.
struct AnniversaryEvent {
    CivilDate date;
    IcsEvent event;
};

// The anniversaries -> their events on the civil days of the years fromYear..toYear (within
// 1..2100), sorted by day (input order within a day). Lunar years whose day the calendar cannot
// place are skipped and listed in `unplaced` as "NAME: years a, b, ..." lines.
std::vector<AnniversaryEvent> AnniversaryEvents(const std::vector<Anniversary>& list, int fromYear,
                                                int toYear, std::vector<std::string>& unplaced);

// UID of the event of an anniversary in a lunar year: stable, and different for other names,
// days or years.
std::string AnniversaryUid(const Anniversary& anniversary, int lunarYear);

}  // namespace cncal
