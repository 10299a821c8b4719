/*
 * Puts one parsed notice into a user's plain-text holiday file and reports which days of the
 * effective schedule change by it. ImportIntoFile reads the old text, builds the schedule of the
 * built-in data plus that text, has MergeIntoFile compose the new text in memory, builds the
 * schedule again and compares the two; the disk is written last. MergeIntoFile works on classified
 * lines that are views into the old text, so lines outside the replaced block are copied
 * unchanged. No state is kept between calls, and refusals come back as text in the result.
 */
#include "calendar/dayinfo/HolidayImport.h"

#include <cstdio>
#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/DateTime.h"
#include "platform/FileRead.h"
#include "platform/ShownText.h"
#include "platform/Utf8.h"

namespace ChnCalendarUse::holidays {

namespace {

bool IsUtf8Text(std::string_view text) {
    // A NUL is well-formed UTF-8, so the decoding loop would let it pass; it is looked for on its
    // own.
    if (text.find('\0') != std::string_view::npos) return false;
    while (!text.empty()) {
        const platform::DecodedChar c = platform::DecodeUtf8(text);
        if (platform::IsMalformed(c)) return false;
        text.remove_prefix(c.length);
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Takes the first word off `text` and leaves the trimmed remainder there, so an empty `text`
// afterwards means that no further word stood on the line. "year 2027 X" gives "year" and leaves
// "2027 X".
std::string_view TakeWord(std::string_view& text) {
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    const std::string_view word = text.substr(0, end);
    text = Trim(text.substr(end));
    return word;
}

// A line of the file as its reader sees it: the header of a block, a region line, or other.
struct Line {
    // A view into the text given to LinesOf: that text must outlive the lines.
    std::string_view text;  // with its line break
    enum class Kind { Other, Blank, Comment, Header, Region } kind = Kind::Other;
    bool amend = false;
    int year = 0;
    std::string notice;
    bool mainland = false;  // Region: "region cn"
};

// Splits the text and classifies each line. The `text` members put together again give the input
// exactly, line breaks included, which is what lets MergeIntoFile copy lines it does not
// understand.
std::vector<Line> LinesOf(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Line line;
        line.text = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.text.size());
        std::string_view content = line.text;
        // The part after '#' is cut off before any keyword is read. A line with nothing before the
        // '#' is a Comment; a day line with a remark behind it keeps its own kind.
        if (const std::size_t hash = content.find('#'); hash != std::string_view::npos) {
            if (Trim(content.substr(0, hash)).empty()) line.kind = Line::Kind::Comment;
            content = content.substr(0, hash);
        }
        content = Trim(content);
        if (content.empty()) {
            if (line.kind != Line::Kind::Comment) line.kind = Line::Kind::Blank;
            lines.push_back(line);
            continue;
        }
        std::string_view rest = content;
        const std::string_view word = TakeWord(rest);
        if (word == "region") {
            line.kind = Line::Kind::Region;
            // As Parse reads it: exactly one known code, else the lines under it are skipped.
            const std::optional<Region> region = RegionOfCode(TakeWord(rest));
            line.mainland = region == Region::Mainland && rest.empty();
        } else if (word == "year" || word == "amend") {
            const std::string_view yearText = TakeWord(rest);
            if (const std::optional<int> year = platform::StrToInt(yearText);
                year && !rest.empty()) {
                line.kind = Line::Kind::Header;
                line.amend = word == "amend";
                line.year = *year;
                line.notice = std::string(rest);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

std::string WithLineBreaks(std::string_view text, bool crlf) {
    // Expects bare "\n" breaks, as FormatReading writes them: each gets a "\r" before it, so text
    // that already had "\r\n" would end up with two.
    if (!crlf) return std::string(text);
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string DateText(std::int64_t jdn) {
    const cncal::CivilDate d = cncal::CivilFromJulianDay(jdn);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

std::string MarkText(DayKind kind, const std::string& holiday) {
    switch (kind) {
        case DayKind::Off:
            return "off " + holiday;
        case DayKind::Work:
            return "work " + holiday;
        // A year no notice covered had only the law's days (Schedule::Build adds them).
        case DayKind::Statutory:
            return "statutory " + holiday;
        case DayKind::None:
            break;
    }
    return "normal";
}

}  // namespace

MergedFile MergeIntoFile(std::string_view fileText, const NoticeReading& reading) {
    MergedFile out;
    if (!reading.ok()) {
        out.error = "the notice was not read";
        return out;
    }
    if (fileText.size() > kMaxFileBytes || !IsUtf8Text(fileText)) {
        out.error = "it is not a text file of at most " + std::to_string(kMaxFileBytes / 1024) +
                    " KiB in UTF-8; not changed";
        return out;
    }
    const std::vector<Line> lines = LinesOf(fileText);
    // The first line alone decides the style of the new block. Old lines keep the breaks they
    // have, even where the file mixes both.
    const bool crlf = !lines.empty() && lines.front().text.size() >= 2 &&
                      lines.front().text.substr(lines.front().text.size() - 2) == "\r\n";
    const std::string block = WithLineBreaks(FormatReading(reading), crlf);

    // Where the block of that year (or that amendment) stands for the mainland, if anywhere.
    bool mainland = true;  // the blocks of a file without region lines are the mainland's
    // An index past the last line stands for "not found". The loop goes on after a match, but the
    // first matching block wins; without a match, `mainland` ends as the region in force at the
    // end of the file, which the append branch needs.
    std::size_t start = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Line::Kind::Region) mainland = lines[i].mainland;
        // A "year" block matches by its year alone, so a notice under another name still replaces
        // it. An amendment must match by notice as well, since one year can have several.
        if (lines[i].kind == Line::Kind::Header && mainland && start == lines.size() &&
            lines[i].amend == reading.block.amend && lines[i].year == reading.block.year &&
            (!reading.block.amend || lines[i].notice == reading.block.notice))
            start = i;
    }
    std::string text;
    if (start < lines.size()) {
        // The block runs to the next header or region line; comments and blank lines just
        // before that belong to what follows.
        std::size_t end = start + 1;
        while (end < lines.size() && lines[end].kind != Line::Kind::Header &&
               lines[end].kind != Line::Kind::Region)
            ++end;
        // With a header at 0, a day line at 1, a blank at 2, a comment at 3 and the next header at
        // 4, `end` goes from 4 back to 2. The bound keeps the old header itself inside the
        // replaced range.
        while (end > start + 1 && (lines[end - 1].kind == Line::Kind::Blank ||
                                   lines[end - 1].kind == Line::Kind::Comment))
            --end;
        for (std::size_t i = 0; i < start; ++i) text += lines[i].text;
        text += block;
        // The old block's last line may have lacked its line break; the new one has its own.
        for (std::size_t i = end; i < lines.size(); ++i) text += lines[i].text;
        out.replaced = true;
    } else {
        const std::string newline = crlf ? "\r\n" : "\n";
        if (fileText.empty()) {
            text = WithLineBreaks(
                "# Days off and make-up working days of one's own, read over the built-in ones; "
                "the\n"
                "# format is that of the built-in official-holidays.txt (see man cncal).\n",
                crlf);
        } else {
            text = std::string(fileText);
            // Without this break the next line written would run on from the last old one.
            if (text.back() != '\n') text += newline;
        }
        if (!mainland) {
            text += "region cn" + newline;
            out.regionAdded = true;
        }
        text += newline + block;
    }
    out.text = std::move(text);
    return out;
}

std::vector<DayChange> ChangesBetween(const Schedule& before, const Schedule& after, int year) {
    std::vector<DayChange> out;
    // The window reaches over both turns of the year because a New Year holiday can take in days
    // of the neighbouring December or January. Days beyond it are not compared.
    const std::int64_t first = cncal::JulianDayNumber({year - 1, 12, 1});
    const std::int64_t last = cncal::JulianDayNumber({year + 1, 1, 31});
    for (std::int64_t day = first; day <= last; ++day) {
        const cncal::CivilDate date = cncal::CivilFromJulianDay(day);
        const std::optional<DayMark> a = before.Lookup(date.year, date.month, date.day);
        const std::optional<DayMark> b = after.Lookup(date.year, date.month, date.day);
        DayChange change;
        change.firstDay = change.lastDay = day;
        if (a) change.before = a->kind, change.holidayBefore = a->holiday;
        if (b) change.after = b->kind, change.holidayAfter = b->holiday;
        // Absent marks count as None with an empty name here, so a day marked ordinary without a
        // name on one side and not marked at all on the other is no change.
        if (change.before == change.after && change.holidayBefore == change.holidayAfter) continue;
        change.kind = !a   ? DayChange::Kind::Added
                      : !b ? DayChange::Kind::Removed
                           : DayChange::Kind::Changed;
        if (!out.empty()) {
            DayChange& previous = out.back();
            // The copy borrows the previous run's dates so that == compares just the kind, marks
            // and names. Three added days in a row with one mark thus become one run: the first is
            // pushed, the next two move its `lastDay`.
            DayChange same = change;
            same.firstDay = previous.firstDay;
            same.lastDay = previous.lastDay;
            if (previous.lastDay + 1 == day && same == previous) {
                previous.lastDay = day;
                continue;
            }
        }
        out.push_back(std::move(change));
    }
    return out;
}

std::string DescribeChange(const DayChange& change) {
    std::string days = DateText(change.firstDay);
    if (change.lastDay != change.firstDay) days += ".." + DateText(change.lastDay);
    switch (change.kind) {
        case DayChange::Kind::Added:
            return "added    " + days + " " + MarkText(change.after, change.holidayAfter);
        case DayChange::Kind::Removed:
            return "removed  " + days + " " + MarkText(change.before, change.holidayBefore);
        case DayChange::Kind::Changed:
            break;
    }
    return "changed  " + days + " " + MarkText(change.before, change.holidayBefore) + " -> " +
           MarkText(change.after, change.holidayAfter);
}

ImportResult ImportIntoFile(const std::string& path, const NoticeReading& reading) {
    ImportResult result;
    result.path = path;
    // Returns a copy of `result` as filled so far, so flags such as `saveFailed` must be set
    // before the call.
    const auto fail = [&](const std::string& why) {
        result.error = "cannot import into " + platform::ShowArgument(path, 160) + ": " + why;
        return result;
    };
    if (!reading.ok()) return fail("the notice was not read");
    if (path.empty()) return fail("no file: neither XDG_DATA_HOME nor HOME is set");

    // The file as it stands: whatever is not a regular file is refused without waiting on it.
    std::string old;
    const platform::FileRead file = platform::ReadRegularFile(path, kMaxFileBytes);
    switch (file.status) {
        case platform::FileRead::Status::Missing:
            // A missing file is no error: `old` stays empty and the merge starts a new file with
            // its introductory comment.
            result.created = true;
            break;
        case platform::FileRead::Status::Refused:
            return fail(file.problem);
        case platform::FileRead::Status::Read:
            old = file.text;
            break;
    }

    const ParsedFile& builtIn = BuiltInSource();
    const std::vector<ParsedFile> beforeFiles = {builtIn, Parse(old, path)};
    const Schedule before = Schedule::Build(beforeFiles);
    if (reading.block.amend && !before.CoversYear(reading.block.year))
        return fail("the notice changes " + std::to_string(reading.block.year) +
                    ", which neither the built-in schedules nor the file has; import that "
                    "year's notice first");

    MergedFile merged = MergeIntoFile(old, reading);
    if (!merged.error.empty()) return fail(merged.error);
    result.replaced = merged.replaced;
    result.regionAdded = merged.regionAdded;
    const std::vector<ParsedFile> afterFiles = {builtIn, Parse(merged.text, path)};
    // Worked out from the merged text in memory, before anything is written, so the comparison
    // concerns exactly the text handed to the save below.
    result.changes = ChangesBetween(before, Schedule::Build(afterFiles), reading.block.year);
    if (!result.created && merged.text == old) {
        result.unchanged = true;
        return result;
    }

    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path, and then there is no directory to create.
    if (!directory.empty()) {
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (error) {
            result.saveFailed = true;
            return fail("cannot create " + platform::ShowArgument(directory.string(), 160) + ": " +
                        error.message());
        }
    }
    if (std::optional<std::string> failure = platform::SaveFileAtomically(path, merged.text)) {
        result.error = *failure;
        result.saveFailed = true;
        // The changes did not take place, so none are reported.
        result.changes.clear();
    }
    return result;
}

}  // namespace ChnCalendarUse::holidays
