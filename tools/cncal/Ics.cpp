/*
 * Writes iCalendar text: a header, events and a closing line, to be output in that order. Names,
 * summaries, descriptions and categories pass through the text filter, then the escaping, then the
 * folding into lines ended by CRLF. The filter is one setting for the whole process, so it has to
 * be set before the first text is written if all of them are to go through it.
 */
#include "tools/cncal/Ics.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "tools/cncal/TextWidth.h"

namespace cli {

// Works in one pass over the input, so the backslashes it adds are not escaped again. A lone CR, a
// lone LF and a CRLF pair each become the two characters \n.
std::string IcsEscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ';':
                out += "\\;";
                break;
            case ',':
                out += "\\,";
                break;
            case '\r':
                // A CRLF pair is one line break.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += "\\n";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

void AppendIcsLine(std::string& out, std::string_view line) {
    constexpr std::size_t kMaxOctets = 75;
    std::size_t room = kMaxOctets;  // octets the current physical line may still take
    bool first = true;
    // The test of first lets an empty line still produce its CRLF.
    while (!line.empty() || first) {
        // Most lines fit whole; only longer ones are walked character by character.
        std::size_t take = line.size() <= room ? line.size() : 0;
        while (take < line.size()) {
            // Measuring whole characters keeps a fold from splitting a UTF-8 sequence. With 50
            // characters of three octets, the first line takes 25 (75 octets), the second 24 (72
            // of the 74 left after the blank) and the third the last one.
            const std::size_t length = DecodeUtf8(line.substr(take)).length;
            if (take + length > room) break;
            take += length;
        }
        if (!first) out += ' ';
        out.append(line.substr(0, take));
        out += "\r\n";
        line.remove_prefix(take);
        room = kMaxOctets - 1;  // the leading blank of a continuation counts
        first = false;
    }
}

std::string IcsFoldLine(std::string_view line) {
    std::string out;
    AppendIcsLine(out, line);
    return out;
}

std::string IcsDate(GregorianDate date) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", date.year, date.month, date.day);
    return buf;
}

namespace {
IcsTextFilter& TextFilter() {
    // Starts out empty, and Shown then returns the text unchanged.
    static IcsTextFilter filter;
    return filter;
}
std::string Shown(std::string_view text) {
    return TextFilter() ? TextFilter()(text) : std::string(text);
}
}  // namespace

void SetIcsTextFilter(IcsTextFilter filter) {
    TextFilter() = std::move(filter);
}

std::string IcsBeginCalendar(std::string_view name) {
    std::string out;
    out += IcsFoldLine("BEGIN:VCALENDAR");
    out += IcsFoldLine("VERSION:2.0");
    out += IcsFoldLine("PRODID:-//cncal//Chinese calendar//ZH");
    out += IcsFoldLine("CALSCALE:GREGORIAN");
    out += IcsFoldLine("METHOD:PUBLISH");
    out += IcsFoldLine("X-WR-CALNAME:" + IcsEscapeText(Shown(name)));
    return out;
}

void AppendIcsEvent(std::string& out, const IcsEvent& event) {
    // DTEND is the day after the last one, so a one-day event on 2024-12-31 ends on 20250101.
    // Counting in Julian days carries over month and year ends, and a length of 0 or less is taken
    // as one day.
    const GregorianDate end =
        GregorianFromJulianDay(JulianDayFromGregorian(event.date) + std::max(1, event.days));
    const auto text = [&out](std::string_view name, std::string_view value) {
        std::string line(name);
        line += ':';
        // The filter runs before the escaping, so a comma or semicolon it brings in is escaped as
        // well.
        line += IcsEscapeText(Shown(value));
        AppendIcsLine(out, line);
    };
    AppendIcsLine(out, "BEGIN:VEVENT");
    // Written without filter or escaping, so the identifier stays the same whichever filter is
    // set.
    AppendIcsLine(out, "UID:" + event.uid);
    AppendIcsLine(out, "DTSTAMP:" + std::string(kIcsStamp));
    AppendIcsLine(out, "DTSTART;VALUE=DATE:" + IcsDate(event.date));
    AppendIcsLine(out, "DTEND;VALUE=DATE:" + IcsDate(end));
    text("SUMMARY", event.summary);
    if (!event.description.empty()) text("DESCRIPTION", event.description);
    if (!event.category.empty()) text("CATEGORIES", event.category);
    AppendIcsLine(out, "TRANSP:TRANSPARENT");
    AppendIcsLine(out, "END:VEVENT");
}

std::string IcsEventText(const IcsEvent& event) {
    std::string out;
    AppendIcsEvent(out, event);
    return out;
}

std::string IcsEndCalendar() {
    return IcsFoldLine("END:VCALENDAR");
}

}  // namespace cli
