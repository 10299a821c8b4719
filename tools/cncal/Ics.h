// Writing iCalendar (RFC 5545) text: escaped values, content lines folded at 75 octets with
// CRLF endings, all-day events.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/cncal/CivilDate.h"

namespace cli {

// Text value -> the value with backslash, semicolon, comma and line breaks escaped.
std::string IcsEscapeText(std::string_view text);

// "NAME:value" -> the content line folded into pieces of at most 75 octets (continuations start
// with one blank), each piece ended by CRLF; a UTF-8 character is never split.
std::string IcsFoldLine(std::string_view line);
// The same, appended to `out`.
void AppendIcsLine(std::string& out, std::string_view line);

// Gregorian date -> "YYYYMMDD" as DATE values are written.
std::string IcsDate(GregorianDate date);

struct IcsEvent {
    GregorianDate date;       // the first day of the all-day event
    int days = 1;             // days it lasts, from `date`; 1 or more
    std::string uid;          // stable: the same event gets the same UID on every run
    std::string summary;      // plain text, escaped when written
    std::string description;  // plain text, may hold line breaks
    std::string category;     // plain text
};

// Opening lines of a calendar named `name`.
std::string IcsBeginCalendar(std::string_view name);
// One all-day VEVENT: DTSTART;VALUE=DATE is the first day and DTEND the day after the last.
std::string IcsEventText(const IcsEvent& event);
void AppendIcsEvent(std::string& out, const IcsEvent& event);
std::string IcsEndCalendar();

// What every text of the file (the calendar's name, each summary, description and category)
// passes through before it is escaped and folded, so a conversion never meets a fold; empty
// (the default) writes them as they are. For the texts in traditional characters.
using IcsTextFilter = std::function<std::string(std::string_view)>;
void SetIcsTextFilter(IcsTextFilter filter);

// Which kinds of days an iCalendar file holds (--only); anniversaries are always written.
// The official days off and make-up working days come only when asked for, so that files made
// without --only keep their events.
struct IcsSelection {
    bool lunarFestivals = true;
    bool solarTerms = true;
    bool westernFestivals = true;
    bool officialDays = false;
    // The almanac of every day, after the 协纪辨方书: one all-day event each with its 宜 and 忌.
    bool almanac = false;
    friend bool operator==(const IcsSelection&, const IcsSelection&) = default;
};

// DTSTAMP of every event: a fixed moment, so the same input gives byte-identical files.
inline constexpr std::string_view kIcsStamp = "20000101T000000Z";

}  // namespace cli
