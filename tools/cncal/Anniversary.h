// Lunar anniversaries (birthdays, memorial days kept by the lunar date) as iCalendar events:
// read from "NAME=MM-DD" texts and files, placed on their civil date in every year.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/CnCalendar.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/Ics.h"

namespace cli {

struct Anniversary {
    std::string name;               // UTF-8 without control characters, not empty
    CnCalendar::LunarMonthDay day;  // month 1..12, day 1..30, leap flag
    friend bool operator==(const Anniversary&, const Anniversary&) = default;
};

// "NAME=MM-DD" (also LMM-DD and Chinese month and day names; split at the last '=') -> the
// anniversary, or nullopt with a one-line reason in `error`.
std::optional<Anniversary> ParseAnniversary(std::string_view text, std::string& error);

// What one run reads at most, so that no input can make it hold more or read for ever: bytes
// of one line of an events file (its line ending aside), anniversaries given in all, duplicates
// included, and lines of events files read in all, blank lines and comments included (a pipe
// that sends only blank lines ends there).
inline constexpr std::size_t kMaxAnniversaryLineBytes = 4096;
inline constexpr std::size_t kMaxAnniversaries = 10000;
inline constexpr std::size_t kMaxAnniversaryLines = 100000;

struct AnniversaryLimits {
    std::size_t lineBytes = kMaxAnniversaryLineBytes;
    std::size_t count = kMaxAnniversaries;
    std::size_t lines = kMaxAnniversaryLines;
};

// Reads anniversaries from --event texts and events files, within the limits. Files are read
// line by line (one NAME=MM-DD a line; blank lines and lines whose first non-blank character
// is '#' skipped; LF or CRLF endings; a UTF-8 byte-order mark at the start skipped), so that a
// file without line breaks or without end costs no more than one line. Every error is one
// line; for a file it names the file and the line.
class AnniversaryReader {
public:
    explicit AnniversaryReader(AnniversaryLimits limits = {}) : limits_(limits) {}

    // One --event text.
    bool AddText(std::string_view text, std::string& error);
    // The lines of an open file, read up to its end or the first bad line. `source` names the
    // file in messages.
    bool AddFile(std::FILE* file, std::string_view source, std::string& error);
    // The same rules for a file's content already in memory.
    bool AddFileText(std::string_view text, std::string_view source, std::string& error);

    // The anniversaries in the order first given, each once (a repeated name and day is
    // dropped, found by hashing, so in linear time); the reader is left empty.
    std::vector<Anniversary> Take();
    // Anniversaries read since the last Take, duplicates included.
    std::size_t Given() const { return given_; }

private:
    // Splits bytes into lines across calls; Finish ends the last line.
    bool Feed(std::string_view bytes, std::string& error);
    bool Finish(std::string& error);
    bool Line(std::string_view line, std::string& error);
    void Begin(std::string_view source);

    AnniversaryLimits limits_;
    std::vector<Anniversary> list_;
    std::size_t given_ = 0;  // anniversaries read, duplicates included
    std::size_t lines_ = 0;  // lines of files read, every kind of line
    std::string source_;     // the file being read, escaped for messages
    std::string partial_;    // the start of a line whose end has not been read yet
    unsigned long long lineNumber_ = 0;
};

// Drops every anniversary equal to an earlier one, keeping the order; linear time.
void RemoveDuplicateAnniversaries(std::vector<Anniversary>& list);

// An anniversary placed on one civil day.
struct AnniversaryEvent {
    CivilDate date;
    IcsEvent event;
};

// The events of anniversaries over the civil years fromYear..toYear (within 1..2100), day by
// day in increasing order, without holding them all: a year at a time it keeps only the days of
// each distinct lunar month and day asked for (at most 720 of them), and every day looks up the
// anniversaries of the month-days falling on it. The list must outlive the schedule.
class AnniversarySchedule {
public:
    AnniversarySchedule(const std::vector<Anniversary>& list, int fromYear, int toYear,
                        CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

    // Lunar years whose day the calendar cannot place get no event; `say` is called with one
    // "NAME: ... years a, b, ..." note for each anniversary concerned, in the order given.
    void ForEachUnplacedNote(const std::function<void(const std::string&)>& say) const;

    // Calls `emit` with each event of `date`, anniversaries in the order given; dates must be
    // asked in increasing order. Stops and returns false as soon as `emit` does.
    bool EventsOn(CivilDate date, const std::function<bool(const AnniversaryEvent&)>& emit);

private:
    // Lunar month and day -> 0..719.
    static std::size_t Slot(const CnCalendar::LunarMonthDay& day) noexcept;
    // One month-day placed in one lunar year.
    struct Placed {
        CivilDate date;
        std::size_t slot;
        int lunarYear;
        CnCalendar::LunarMonthDay used;  // the lunar month and day actually used
        bool movedToOrdinaryMonth;
        bool movedToDay29;
    };
    void PlaceLunarYear(int lunarYear);

    const std::vector<Anniversary>& list_;
    int fromYear_, toYear_;
    CnCalendar::Reckoning reckoning_;
    std::array<std::vector<std::uint32_t>, 720> members_;  // slot -> indexes into list_, rising
    std::vector<std::size_t> slots_;                       // the slots in use, rising
    std::vector<std::uint64_t> uidHashes_;                 // per anniversary, see AnniversaryUid
    std::vector<Placed> pending_;  // placed days not yet passed, sorted by date and slot
    std::size_t next_ = 0;         // the first of pending_ not yet passed
    int placedThrough_;            // the last lunar year placed
};

// UID of the event of an anniversary in a lunar year: stable, and different for other names,
// days or years.
std::string AnniversaryUid(const Anniversary& anniversary, int lunarYear);

}  // namespace cli
