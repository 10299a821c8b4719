/*
 * Turns holiday notices into one schedule of marked days for a region and answers questions about
 * single days and working days from it. Text goes through Parser into a ParsedFile of blocks and
 * diagnostics, and Schedule::Build merges such files in the order given, later ones over earlier
 * ones. Schedules compiled into the program skip that merge and come from
 * ScheduleTables::ToSchedule. Either way the days are Julian Day Numbers in ascending order, which
 * the binary searches in Find, NextMarkedDay, WorkdaysBetween and NthWorkday depend on. Problems
 * in the input become diagnostics and the rest is still used where it can be.
 */
#include "calendar/dayinfo/OfficialHolidays.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_set>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/CompiledHolidays.h"
#include "calendar/dayinfo/DateReader.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/FileRead.h"
#include "platform/ShownText.h"
#include "platform/Utf8.h"

namespace ChnCalendarUse::holidays {

namespace {

constexpr std::string_view kUserFileTail = "cncal/holidays.txt";

// ---- Text helpers ----

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The first blank-separated word of `text`, removed from it.
std::string_view TakeWord(std::string_view& text) noexcept {
    // The rest is left trimmed at both ends, so callers can test it with empty() to learn whether
    // anything follows the word. Text of blanks alone gives an empty word.
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string_view word = text.substr(0, end);
    text = Trim(text.substr(end));
    return word;
}

// Well-formed UTF-8 without control characters other than tab: text a person could have typed.
bool IsPlainText(std::string_view text) noexcept {
    while (!text.empty()) {
        const platform::DecodedChar c = platform::DecodeUtf8(text);
        // Run takes one '\r' off the end of a line, so a carriage return anywhere else in it fails
        // here as a control character.
        if (platform::IsMalformed(c) || (c.cp < 0x20 && c.cp != '\t') || c.cp == 0x7F) return false;
        text.remove_prefix(c.length);
    }
    return true;
}

// A short piece of (valid UTF-8) input for a message, cut at a character boundary.
std::string Quote(std::string_view text) {
    constexpr std::size_t kMax = 40;
    if (text.size() <= kMax) return "'" + std::string(text) + "'";
    // The byte at `cut` is the first one left out. If it is a continuation byte, the character
    // before it would be split, so the cut moves back: a three-byte character that starts at byte
    // 39 is dropped whole and 39 bytes are kept.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "'" + std::string(text.substr(0, cut)) + "...'";
}

// "YYYY-MM-DD" -> the date, when it exists in the civil calendar.
std::optional<platform::DateParts> ParseDate(std::string_view text) {
    return DateReader::ReadFixedCivilDate(text, platform::kMinYear, platform::kMaxYear).date;
}

std::string DateText(const platform::DateParts& date) {
    char buffer[16];
    // Years up to 9999 need ten characters and the closing NUL, so the buffer of 16 holds every
    // date the parser accepts.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

// ---- Weekdays over Julian Day Numbers ----

// 1899-12-30, day 0 of the platform's date-time values.
std::int64_t EpochJulianDay() {
    static const std::int64_t epoch = cncal::JulianDayNumber({1899, 12, 30});
    return epoch;
}

// 0 = Sunday ... 6 = Saturday, by the platform's civil weekday.
int WeekdayOf(std::int64_t jdn) {
    // CivilDayOfWeek takes days counted from the epoch and answers 1 for Sunday, hence the
    // subtraction and the -1. The epoch itself, a Saturday, is value 0, weekday 7, and gives 6
    // here.
    return platform::CivilDayOfWeek(static_cast<platform::TDateTime>(jdn - EpochJulianDay())) - 1;
}

bool IsWeekend(int weekday) noexcept {
    return weekday == 0 || weekday == 6;
}

// ---- The parser ----

class Parser {
public:
    // A Parser serves for one text: Run moves file_ out to its caller, and the block and skip
    // state is not reset between runs.
    explicit Parser(std::string_view fileName) { file_.name = std::string(fileName); }

    ParsedFile Run(std::string_view text) {
        if (text.size() > kMaxFileBytes) {
            Report(0, "larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB; not read");
            return std::move(file_);
        }
        // Tested once over the whole text, so a binary file gives one message and not one for each
        // of its lines.
        if (text.find('\0') != std::string_view::npos) {
            Report(0, "not a text file (it holds NUL bytes); not read");
            return std::move(file_);
        }
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
        int number = 0;
        // The last line needs no newline: when none is found the line takes all that is left and
        // the text becomes empty. ReadDays sets stopped_ to end the loop early, and the blocks
        // read until then are kept.
        while (!text.empty() && !stopped_) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ReadLine(++number, line);
        }
        return std::move(file_);
    }

private:
    // The list holds at most kMaxDiagnosticsPerFile messages and one closing note. After the note
    // the count is past both tests, so later problems are dropped while reading goes on.
    void Report(int line, std::string message) {
        const int count = static_cast<int>(file_.diagnostics.size());
        if (count < kMaxDiagnosticsPerFile)
            file_.diagnostics.push_back({file_.name, line, std::move(message)});
        else if (count == kMaxDiagnosticsPerFile)
            file_.diagnostics.push_back({file_.name, line, "more problems follow; not listed"});
    }

    void ReadLine(int number, std::string_view line) {
        if (line.size() > kMaxLineBytes) {
            Report(number, "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
            return;
        }
        if (!IsPlainText(line)) {
            Report(number, "not UTF-8 text");
            return;
        }
        // The comment is cut after the UTF-8 check, so it must be valid text too. The cut is made
        // at the first '#' wherever it stands, which means that neither a notice title nor a
        // holiday name can contain that character.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::string_view rest = Trim(line);
        if (rest.empty()) return;
        // A first word that is no keyword is taken for a date. A misspelt "year" therefore reaches
        // ReadDays and, under a readable header, is reported as not being a date.
        const std::string_view word = TakeWord(rest);
        if (word == "region")
            ReadRegion(number, rest);
        else if (word == "year" || word == "amend")
            ReadHeader(number, word == "amend", rest);
        else
            ReadDays(number, word, rest);
    }

    // "region tw": the blocks below belong to that region's schedule.
    void ReadRegion(int number, std::string_view rest) {
        // A region line closes the open block, so day lines after it need a new 'year' or 'amend'
        // line first.
        block_ = nullptr;
        blockDays_.clear();
        // Kept before TakeWord shortens `rest`, so that the message can quote the whole of what
        // was given, such as "tw hk".
        const std::string_view given = Trim(rest);
        const std::string_view code = TakeWord(rest);
        const std::optional<Region> region = RegionOfCode(code);
        if (!region || !rest.empty()) {
            Report(number, "region: expected cn, tw, hk or mo, not " + Quote(given) +
                               "; the lines under it are skipped");
            skipping_ = true;
            // region_ still holds the previous region at this point. The flag makes ReadHeader
            // ignore the headers that follow, which would otherwise open blocks for that earlier
            // region.
            skippingRegion_ = true;
            return;
        }
        region_ = *region;
        skipping_ = false;
        skippingRegion_ = false;
    }

    void ReadHeader(int number, bool amend, std::string_view rest) {
        block_ = nullptr;
        blockDays_.clear();
        // Returns with skipping_ still set, so the day lines under this header stay silent as well
        // until a region line can be read.
        if (skippingRegion_) return;
        const std::string_view yearText = TakeWord(rest);
        const std::optional<int> year = platform::StrToInt(yearText);
        const char* what = amend ? "amend" : "year";
        // The first character is tested as well as the value, so "+2024" is refused whatever
        // StrToInt makes of the sign. The test comes last, when the text has already been read as
        // a number.
        if (!year || *year < platform::kMinYear || *year > platform::kMaxYear ||
            yearText.front() == '+' || yearText.front() == '-') {
            Report(number, std::string(what) + ": not a year 1-9999: " + Quote(yearText) +
                               "; the lines under it are skipped");
            skipping_ = true;
            return;
        }
        if (rest.empty()) {
            Report(number, std::string(what) + " " + std::to_string(*year) +
                               ": the notice's number or title is missing; the lines under it "
                               "are skipped");
            skipping_ = true;
            return;
        }
        skipping_ = false;
        file_.blocks.push_back({region_, amend, *year, std::string(rest), number, {}});
        // Adding a block can move the vector's storage and leave older pointers dangling. The
        // pointer is therefore taken anew after each push_back, and no block is added while day
        // lines are using it.
        block_ = &file_.blocks.back();
    }

    void ReadDays(int number, std::string_view dates, std::string_view rest) {
        // The header or region line that could not be read has been reported already; its day
        // lines add no messages of their own.
        if (skipping_) return;
        if (!block_) {
            Report(number, "a day line before any 'year' or 'amend' line");
            return;
        }
        // Dates: one day, or a run "A..B".
        const std::size_t dots = dates.find("..");
        // `dates` is a single word, so a run must be written without blanks. In "2024-10-01 ..
        // 2024-10-07" the date is only the first day, and ".." is then refused as an unknown kind.
        const std::string_view firstText = dates.substr(0, dots);
        const std::string_view lastText =
            dots == std::string_view::npos ? firstText : dates.substr(dots + 2);
        const auto first = ParseDate(firstText);
        const auto last = ParseDate(lastText);
        if (!first || !last) {
            // When both ends are bad the first one is quoted.
            Report(number, "not a date: " + Quote(first ? lastText : firstText) +
                               " (expected YYYY-MM-DD or YYYY-MM-DD..YYYY-MM-DD)");
            return;
        }
        const std::int64_t firstDay = cncal::JulianDayNumber(*first);
        const std::int64_t lastDay = cncal::JulianDayNumber(*last);
        if (lastDay < firstDay) {
            Report(number, "the run " + Quote(dates) + " ends before it begins");
            return;
        }
        // Both ends belong to the run, hence the + 1: 10-01..10-07 is 7 days. The limit also
        // bounds the loops over the days further down.
        if (lastDay - firstDay + 1 > kMaxRunDays) {
            Report(number, "the run " + Quote(dates) + " is longer than " +
                               std::to_string(kMaxRunDays) + " days");
            return;
        }
        const int year = block_->year;
        // A schedule may reach into the years beside its own, as when a 元旦 run begins in December.
        // A block of 2024 takes dates from 2023-01-01 to 2025-12-31, and since both ends are
        // tested every day between them lies inside too.
        for (const platform::DateParts* date : {&*first, &*last}) {
            if (date->year < year - 1 || date->year > year + 1) {
                Report(number, DateText(*date) + " lies outside the schedule of " +
                                   std::to_string(year) + " (" + std::to_string(year - 1) + " to " +
                                   std::to_string(year + 1) + ")");
                return;
            }
        }
        // Kind and holiday.
        const std::string_view kindText = TakeWord(rest);
        // No initial value is needed: each branch below either sets the kind or returns.
        DayKind kind;
        if (kindText == "off") {
            kind = DayKind::Off;
        } else if (kindText == "work") {
            kind = DayKind::Work;
        } else if (kindText == "normal") {
            // None is an order to Build to take away the mark a day has. That is why it needs an
            // 'amend' block and takes no name.
            kind = DayKind::None;
        } else {
            Report(number,
                   kindText.empty()
                       ? std::string("off, work or normal is missing after the date")
                       : "unknown kind " + Quote(kindText) + " (expected off, work or normal)");
            return;
        }
        if (kind == DayKind::None) {
            if (!rest.empty()) {
                Report(number, "'normal' takes no holiday name");
                return;
            }
            if (!block_->amend) {
                Report(number, "'normal' belongs under an 'amend' line");
                return;
            }
        } else if (rest.empty()) {
            Report(number, std::string(kindText) + ": the holiday's name is missing");
            return;
        } else if (rest.size() > kMaxHolidayNameBytes) {
            Report(number,
                   "holiday name longer than " + std::to_string(kMaxHolidayNameBytes) + " bytes");
            return;
        }
        // Each day once in a block.
        for (std::int64_t day = firstDay; day <= lastDay; ++day) {
            if (blockDays_.count(day)) {
                Report(number, DateText(cncal::CivilFromJulianDay(day)) +
                                   " is already given under this '" +
                                   (block_->amend ? "amend" : "year") + "' line");
                return;
            }
        }
        const int count = static_cast<int>(lastDay - firstDay + 1);
        // The limit counts days and not lines, so a run of 7 uses 7 of it. The line that would
        // pass the limit is left out whole, even if some of its days would still fit.
        if (daysInFile_ + count > kMaxDaysPerFile) {
            Report(number, "more than " + std::to_string(kMaxDaysPerFile) +
                               " days in one file; the rest of the file is not read");
            stopped_ = true;
            return;
        }
        daysInFile_ += count;
        for (std::int64_t day = firstDay; day <= lastDay; ++day) blockDays_.insert(day);
        // The run is stored as one entry with its two ends; Build spreads it into single days. For
        // 'normal' the name is empty.
        block_->days.push_back({firstDay, lastDay, kind, std::string(rest), number});
    }

    ParsedFile file_;
    // Blocks before the first region line belong to the mainland, so a file for the mainland needs
    // no region line.
    Region region_ = Region::Mainland;
    NoticeBlock* block_ = nullptr;  // the block day lines go to; null before the first header
    bool skipping_ = false;         // under a header that could not be read
    bool skippingRegion_ = false;   // under a region line that could not be read
    bool stopped_ = false;
    int daysInFile_ = 0;
    std::unordered_set<std::int64_t> blockDays_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Marks
// ---------------------------------------------------------------------------------------------

std::string_view RegionCode(Region region) noexcept {
    switch (region) {
        case Region::Mainland:
            return "cn";
        case Region::Taiwan:
            return "tw";
        case Region::HongKong:
            return "hk";
        case Region::Macau:
            return "mo";
    }
    // Reached only by a value outside the enumeration, for which the code is empty.
    return {};
}

std::string_view RegionName(Region region) noexcept {
    switch (region) {
        case Region::Mainland:
            return "中国大陆";
        case Region::Taiwan:
            return "台灣";
        case Region::HongKong:
            return "香港";
        case Region::Macau:
            return "澳門";
    }
    return {};
}

std::optional<Region> RegionOfCode(std::string_view code) noexcept {
    // The search goes through RegionCode, so the codes are written in one place for both
    // directions. The comparison is exact: "tw" is found, "TW" is not.
    for (const Region region : kRegions)
        if (RegionCode(region) == code) return region;
    return std::nullopt;
}

Region RegionOfLocale(std::string_view locale) noexcept {
    const std::string_view territory = ChnScript::ChineseRegionOfLocale(locale);
    if (territory == "TW") return Region::Taiwan;
    if (territory == "HK") return Region::HongKong;
    if (territory == "MO") return Region::Macau;
    // Any other territory, and a locale that names none, counts as the mainland.
    return Region::Mainland;
}

Region RegionOfEnvironment() noexcept {
    return RegionOfLocale(ChnScript::EnvironmentLocale());
}

std::string_view BadgeOf(DayKind kind, Region region) noexcept {
    // Hong Kong and Macau mark a day off with 假 where the mainland and Taiwan use 休. The other
    // kinds have the same badge in every region.
    const bool publicHoliday = region == Region::HongKong || region == Region::Macau;
    switch (kind) {
        case DayKind::Off:
            return publicHoliday ? "假" : "休";
        case DayKind::Work:
            return "班";
        case DayKind::Statutory:
            return "法";
        case DayKind::None:
            break;
    }
    return {};
}

std::string DescribeDay(const DayMark& mark) {
    // Day 3 of a run of 7 gives "第3天，共7天". With the holiday 国庆节 the mainland's text for that day
    // off is "国庆节假期 第3天，共7天". Runs of one day leave this part out.
    const std::string place =
        "第" + std::to_string(mark.indexInRun) + "天，共" + std::to_string(mark.runLength) + "天";
    switch (mark.kind) {
        case DayKind::Off:
            switch (mark.region) {
                case Region::Taiwan:
                    return mark.holiday + " 放假" + (mark.runLength <= 1 ? "" : " " + place);
                case Region::HongKong:
                case Region::Macau:
                    return "公眾假期：" + mark.holiday;
                case Region::Mainland:
                    // Leaves only the inner switch, so the mainland's text is built by the two
                    // returns that follow it.
                    break;
            }
            if (mark.runLength <= 1) return mark.holiday + "假期 共1天";
            return mark.holiday + "假期 " + place;
        case DayKind::Work:
            if (mark.region == Region::Taiwan) return "補行上班（" + mark.holiday + "）";
            return "补班（" + mark.holiday + "调休）";
        // A statutory day is described by the year it was worked out for, since no notice has been
        // read for that year.
        case DayKind::Statutory:
            return "法定假日（" + std::to_string(mark.year) + "年放假安排尚未发布）";
        case DayKind::None:
            break;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------

std::string FormatDiagnostic(const Diagnostic& diagnostic) {
    // A path can be as long as the file system allows, and hold any bytes: it is shown
    // escaped and cut as every quoted name is.
    const std::string file = platform::EscapeControls(diagnostic.file, kMaxShownPathChars);
    if (diagnostic.line <= 0) return file + ": " + diagnostic.message;
    return file + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.message;
}

ParsedFile Parse(std::string_view text, std::string_view fileName) {
    return Parser(fileName).Run(text);
}

ParsedFile ReadFile(const std::string& path) {
    ParsedFile file;
    file.name = path;
    // Not blocking on a FIFO or a device that stands where the file should be.
    platform::FileRead read = platform::ReadRegularFile(path, kMaxFileBytes);
    switch (read.status) {
        case platform::FileRead::Status::Missing:
            // A missing file gets no diagnostic, and LoadWithUserFiles then passes over it in
            // silence. A file that exists but is refused does get a message.
            file.found = false;
            return file;
        case platform::FileRead::Status::Refused:
            file.diagnostics.push_back({path, 0, read.problem + "; not read"});
            return file;
        case platform::FileRead::Status::Read:
            break;
    }
    return Parse(read.text, path);
}

// The compiled tables turned back into the files and schedules they hold.
namespace {

template <typename T>
std::span<const T> RunOf(std::span<const T> table, compiled::Run run) {
    // The run must lie inside the table, because subspan does not check its arguments.
    return table.subspan(run.first, run.count);
}

std::string TextOf(const compiled::Tables& tables, compiled::Text text) {
    // The result is a copy, so it does not depend on how long the tables live.
    return std::string(tables.text.substr(text.offset, text.size));
}

}  // namespace

Schedule ScheduleTables::ToSchedule(const compiled::Tables& tables, Region region) {
    Schedule schedule;
    schedule.region_ = region;
    const std::size_t index = static_cast<std::size_t>(region);
    // The region's enumeration value is its place in the table. A region without an entry gets an
    // empty schedule that still names the region.
    if (index >= tables.schedules.size()) return schedule;
    const compiled::Schedule& s = tables.schedules[index];
    // The schedule refers to the tables' own storage for its days, so that storage must outlive
    // the schedule and its copies.
    schedule.compiledDays_ = RunOf(tables.days, s.days);  // read where they lie, not copied
    // The order of the names must be kept, because a day stores its holiday as an index into
    // names_ and MarkOf looks it up there.
    for (const compiled::Text& name : RunOf(tables.names, s.names))
        schedule.names_.push_back(TextOf(tables, name));
    // The table's years have to ascend: they are taken over in their order, and Year finds them by
    // binary search. The same holds for the statutory years and StatusOf.
    for (const compiled::Year& y : RunOf(tables.years, s.years)) {
        YearInfo info{y.year, TextOf(tables, y.notice), {}, TextOf(tables, y.source)};
        for (const compiled::Text& a : RunOf(tables.amendments, y.amendments))
            info.amendments.push_back(TextOf(tables, a));
        schedule.years_.push_back(std::move(info));
    }
    const std::span<const int> statutory = RunOf(tables.statutoryYears, s.statutoryYears);
    schedule.statutoryYears_.assign(statutory.begin(), statutory.end());
    return schedule;
}

ParsedFile ScheduleTables::ToParsedFile(const compiled::Tables& tables, std::size_t index) {
    ParsedFile file;
    if (index >= tables.files.size()) return file;
    const compiled::File& f = tables.files[index];
    file.name = TextOf(tables, f.name);
    for (const compiled::Block& b : RunOf(tables.blocks, f.blocks)) {
        // The line numbers come along with the blocks, so a message from Build about a built-in
        // file can still point to its line.
        NoticeBlock block{b.region, b.amend, b.year, TextOf(tables, b.notice), b.line, {}};
        for (const compiled::DayLine& d : RunOf(tables.dayLines, b.days))
            block.days.push_back(
                {d.firstDay, d.lastDay, d.kind, TextOf(tables, d.holiday), d.line});
        file.blocks.push_back(std::move(block));
    }
    return file;
}

const ParsedFile& BuiltInSource() {
    // Needs at least one file in the compiled tables, since front() of an empty span is undefined.
    return BuiltInSources().front();
}

std::span<const ParsedFile> BuiltInSources() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    // C++ initialises a local static once even when several threads arrive together.
    static const std::vector<ParsedFile> sources = [] {
        std::vector<ParsedFile> parsed;
        const compiled::Tables tables = compiled::BuiltInTables();
        for (std::size_t i = 0; i < tables.files.size(); ++i)
            parsed.push_back(ScheduleTables::ToParsedFile(tables, i));
        return parsed;
    }();
    return sources;
}

std::string DefaultUserFilePath(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid under the XDG base directory rules and is ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') {
        std::string base = xdgDataHome;
        // The slash is added only where it is lacking: "/data" and "/data/" both lead to
        // "/data/cncal/holidays.txt".
        if (base.back() != '/') base += '/';
        return base + std::string(kUserFileTail);
    }
    if (home && home[0] != '\0') {
        std::string base = home;
        if (base.back() != '/') base += '/';
        return base + ".local/share/" + std::string(kUserFileTail);
    }
    // An empty path means that there is no default place for the file.
    return {};
}

std::string DefaultUserFilePath() {
    // getenv returns null for a variable that is not set, which the other overload tests before it
    // reads the text.
    return DefaultUserFilePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// ---------------------------------------------------------------------------------------------
// The schedule
// ---------------------------------------------------------------------------------------------

std::vector<StatutoryDay> StatutoryDaysOf(int year) {
    std::vector<StatutoryDay> days;
    // Years outside this range get no days at all, so callers need no range test of their own.
    if (year < kFirstStatutoryYear || year > cncal::kLastYear) return days;
    auto add = [&](platform::DateParts date, const char* holiday) {
        days.push_back({date, holiday});
    };
    auto lunar = [&](int month, int day) {
        // The false asks for the ordinary month and not a leap month of the same number. A date
        // the calendar cannot give comes back empty, and that holiday is then left out.
        const auto solar = CnCalendar::LunarToSolar(year, month, day, false);
        return solar ? std::optional<platform::DateParts>({solar->Year, solar->Month, solar->Day})
                     : std::nullopt;
    };
    add({year, 1, 1}, "元旦");
    // 除夕 is the day before 正月初一, whatever the length of the last month.
    if (const auto newYear = lunar(1, 1)) {
        const std::int64_t first = cncal::JulianDayNumber(*newYear);
        // Four days, from the eve to 正月初三. With 正月初一 on 2025-01-29 they are 01-28 to 01-31.
        for (std::int64_t day = first - 1; day <= first + 2; ++day)
            add(cncal::CivilFromJulianDay(day), "春节");
    }
    if (const auto qingming = CnCalendar::SolarTermDate(year, 6))  // term 6 = 清明
        add({year, qingming->Month, qingming->Day}, "清明节");
    add({year, 5, 1}, "劳动节");
    add({year, 5, 2}, "劳动节");
    if (const auto duanwu = lunar(5, 5)) add(*duanwu, "端午节");
    const std::int64_t national = cncal::JulianDayNumber({year, 10, 1});
    const std::optional<platform::DateParts> zhongqiu = lunar(8, 15);
    // The 0 is only a filler: each test of `autumn` below first asks whether zhongqiu has a value.
    const std::int64_t autumn = zhongqiu ? cncal::JulianDayNumber(*zhongqiu) : 0;
    // 中秋 on 国庆's days or next to them (09-30, 10-04) makes one holiday with 国庆, as the
    // notices name it.
    const bool joined = zhongqiu && autumn >= national - 1 && autumn <= national + 3;
    const char* const nationalName = joined ? "中秋节、国庆节" : "国庆节";
    for (std::int64_t day = national; day <= national + 2; ++day)
        add(cncal::CivilFromJulianDay(day), nationalName);
    // When 中秋 falls on one of the three days of 国庆 the loop above has already given that day, and
    // adding it again would list it twice.
    if (zhongqiu && (autumn < national || autumn > national + 2))
        add(*zhongqiu, joined ? nationalName : "中秋节");
    // The days were not added in date order: 中秋 comes after 国庆 above even when it falls in
    // September.
    std::sort(days.begin(), days.end(), [](const StatutoryDay& a, const StatutoryDay& b) {
        return cncal::JulianDayNumber(a.date) < cncal::JulianDayNumber(b.date);
    });
    return days;
}

// The order of the files decides the result: a later file can replace or amend what an earlier one
// gave. Days are gathered in a map by Julian Day Number, the mainland's gaps are then filled with
// statutory days, and at the end everything is laid out in sorted vectors with runs numbered.
// `diagnostics` may be null, and problems then go unreported.
Schedule Schedule::Build(std::span<const ParsedFile> files, Region region,
                         std::vector<Diagnostic>* diagnostics) {
    struct Pending {
        DayKind kind;
        std::string holiday;
        int owner;  // the year whose schedule gave the day
    };
    std::map<std::int64_t, Pending> days;
    std::map<int, YearInfo> years;
    auto report = [&](const ParsedFile& file, int line, std::string message) {
        if (diagnostics) diagnostics->push_back({file.name, line, std::move(message)});
    };

    for (const ParsedFile& file : files) {
        // Made anew for each file, because a repeated year is an error only within one file. The
        // same year in a later file replaces the earlier schedule.
        std::set<int> yearsOfFile;
        for (const NoticeBlock& block : file.blocks) {
            if (block.region != region) continue;
            if (!block.amend) {
                if (!yearsOfFile.insert(block.year).second) {
                    report(file, block.line,
                           "year " + std::to_string(block.year) +
                               " is given twice in this file; this one is "
                               "skipped");
                    continue;
                }
                // A year read again replaces the earlier schedule of that year wholly.
                std::erase_if(days,
                              [&](const auto& entry) { return entry.second.owner == block.year; });
                // The empty list drops the amendments of the replaced schedule, whose days have
                // just been erased with the others that year owned.
                years[block.year] = YearInfo{block.year, block.notice, {}, file.name};
            } else {
                // An 'amend' block works on what has been read so far, so its 'year' block must
                // stand earlier in the same file or in an earlier file.
                const auto found = years.find(block.year);
                if (found == years.end()) {
                    report(file, block.line,
                           "amend " + std::to_string(block.year) + ": no schedule of " +
                               std::to_string(block.year) + " to amend; skipped");
                    continue;
                }
                found->second.amendments.push_back(block.notice);
            }
            for (const DayEntry& entry : block.days) {
                for (std::int64_t day = entry.firstDay; day <= entry.lastDay; ++day) {
                    const auto existing = days.find(day);
                    // Only a 'year' block reports that it overrides a day of another year's
                    // schedule, for example a December day given by both years. An 'amend' block
                    // replaces marks without a message.
                    if (!block.amend && existing != days.end() &&
                        existing->second.owner != block.year) {
                        report(file, entry.line,
                               DateText(cncal::CivilFromJulianDay(day)) +
                                   " is also given by the schedule of " +
                                   std::to_string(existing->second.owner) + "; this line wins");
                    }
                    // Erasing a day that has no mark does nothing. Afterwards the day is an
                    // ordinary one again, and IsWorkday judges it by its weekday alone.
                    if (entry.kind == DayKind::None)
                        days.erase(day);
                    else
                        days[day] = Pending{entry.kind, entry.holiday, block.year};
                }
            }
        }
    }

    Schedule schedule;
    schedule.region_ = region;
    // The mainland's years after the notices hold the law's days; a day a notice gave (a 元旦
    // run begun in the December before) keeps the notice's mark.
    if (region == Region::Mainland) {
        for (int year = kFirstStatutoryYear; year <= cncal::kLastYear; ++year) {
            if (years.count(year)) continue;
            // The years are added in ascending order, as the binary search in StatusOf requires. A
            // year with a notice is passed over above and gets none of the law's days.
            schedule.statutoryYears_.push_back(year);
            for (const StatutoryDay& day : StatutoryDaysOf(year))
                days.try_emplace(cncal::JulianDayNumber(day.date),
                                 Pending{DayKind::Statutory, day.holiday, year});
        }
    }
    // The map hands out the years in ascending order, which Year relies on.
    for (auto& [year, info] : years) schedule.years_.push_back(std::move(info));
    schedule.days_.reserve(days.size());
    std::map<std::string, std::uint32_t> nameIndex;
    for (const auto& [jdn, pending] : days) {
        // Each holiday name is stored once. The size of names_ before the insertion is the index a
        // new name will have; for a known name the map keeps the index it already holds.
        auto [it, added] = nameIndex.try_emplace(
            pending.holiday, static_cast<std::uint32_t>(schedule.names_.size()));
        if (added) schedule.names_.push_back(pending.holiday);
        // The map is walked in date order, so days_ comes out sorted. The two zeros are the place
        // in a run and its length, which are filled in below for days off and statutory days and
        // stay 0 for working days.
        schedule.days_.push_back({jdn, pending.kind, it->second, pending.owner, 0, 0});
    }
    // Runs: consecutive days off (or statutory days) of the same holiday.
    for (std::size_t i = 0; i < schedule.days_.size();) {
        std::size_t end = i + 1;
        const DayKind kind = schedule.days_[i].kind;
        if (kind == DayKind::Off || kind == DayKind::Statutory) {
            // Equal indexes mean equal names, since each name is stored once. A missing date,
            // another kind or another holiday ends the run, while the owning year is not compared,
            // so two schedules can share a run across New Year.
            while (end < schedule.days_.size() && schedule.days_[end].kind == kind &&
                   schedule.days_[end].holiday == schedule.days_[i].holiday &&
                   schedule.days_[end].jdn == schedule.days_[end - 1].jdn + 1)
                ++end;
            // The length is known only once the end of the run is found, so the days are numbered
            // in a second pass. For 10-01 to 10-07, 10-03 gets index 3 and length 7.
            for (std::size_t k = i; k < end; ++k) {
                schedule.days_[k].indexInRun = static_cast<int>(k - i + 1);
                schedule.days_[k].runLength = static_cast<int>(end - i);
            }
        }
        i = end;
    }
    return schedule;
}

const Schedule::Day* Schedule::Find(std::int64_t jdn) const noexcept {
    const std::span<const Day> days = Days();
    const auto it =
        std::lower_bound(days.begin(), days.end(), jdn,
                         [](const Day& day, std::int64_t value) { return day.jdn < value; });
    // lower_bound stops at the first day not before `jdn`, which may be a later one, so the date
    // must be compared again. The pointer leads into the schedule's days and is valid no longer
    // than they are.
    return it != days.end() && it->jdn == jdn ? &*it : nullptr;
}

// The search includes `jdn` itself: a marked day returns its own number. To step through the marks
// a caller passes the last result plus 1.
std::optional<std::int64_t> Schedule::NextMarkedDay(std::int64_t jdn) const noexcept {
    const std::span<const Day> days = Days();
    const auto it =
        std::lower_bound(days.begin(), days.end(), jdn,
                         [](const Day& day, std::int64_t value) { return day.jdn < value; });
    if (it == days.end()) return std::nullopt;
    return it->jdn;
}

DayMark Schedule::MarkOf(const Day& day) const {
    // The index is not checked, so `day` must come from this same schedule. day.year is the year
    // whose schedule gave the mark, which for a December day can be the year after the date's own.
    return {day.kind, names_[day.holiday], day.indexInRun, day.runLength, region_, day.year};
}

std::optional<DayMark> Schedule::Lookup(int year, int month, int day) const {
    if (year < platform::kMinYear || year > platform::kMaxYear ||
        !platform::IsCivilDate(year, month, day))
        return std::nullopt;
    if (const Day* found = Find(cncal::JulianDayNumber({year, month, day}))) return MarkOf(*found);
    return std::nullopt;
}

bool Schedule::CoversYear(int year) const noexcept {
    // Only years with a notice count as covered; years filled with statutory days do not.
    return Year(year) != nullptr;
}

YearStatus Schedule::StatusOf(int year) const noexcept {
    if (CoversYear(year)) return YearStatus::Notice;
    if (std::binary_search(statutoryYears_.begin(), statutoryYears_.end(), year))
        return YearStatus::Statutory;
    return YearStatus::Unknown;
}

std::vector<int> Schedule::Years() const {
    std::vector<int> result;
    for (const YearInfo& info : years_) result.push_back(info.year);
    return result;
}

const YearInfo* Schedule::Year(int year) const noexcept {
    const auto it =
        std::lower_bound(years_.begin(), years_.end(), year,
                         [](const YearInfo& info, int value) { return info.year < value; });
    return it != years_.end() && it->year == year ? &*it : nullptr;
}

std::string Schedule::NoticeOf(int year) const {
    const YearInfo* info = Year(year);
    return info ? info->notice : std::string();
}

// A mark goes before the weekday: a weekend day marked as work is a working day, and a weekday
// marked off is not. A date that does not exist gives false, the same answer as a day off.
bool Schedule::IsWorkday(int year, int month, int day) const {
    if (year < platform::kMinYear || year > platform::kMaxYear ||
        !platform::IsCivilDate(year, month, day))
        return false;
    const std::int64_t jdn = cncal::JulianDayNumber({year, month, day});
    if (const Day* found = Find(jdn)) {
        if (found->kind == DayKind::Off || found->kind == DayKind::Statutory) return false;
        if (found->kind == DayKind::Work) return true;
    }
    return !IsWeekend(WeekdayOf(jdn));
}

const Schedule& BuiltIn(Region region) {
    static const std::vector<Schedule> schedules = [] {
        std::vector<Schedule> all;
        for (const Region each : kRegions)
            all.push_back(ScheduleTables::ToSchedule(compiled::BuiltInTables(), each));
        return all;
    }();
    // The vector is filled in the order of kRegions and indexed by enumeration value, so kRegions
    // must list the regions in the order of the enumeration.
    return schedules[static_cast<std::size_t>(region)];
}

DayLine LineOfDay(const Schedule& schedule, const platform::DateParts& date, bool nameRegion) {
    DayLine line;
    // The mark is looked up before the year's status, so a December day given by the next year's
    // schedule shows its mark even if its own year has no list.
    if (const std::optional<DayMark> mark = schedule.Lookup(date)) {
        line.kind = mark->kind;
        line.text = DescribeDay(*mark);
    } else if (const std::vector<int> years = schedule.Years();
               platform::IsCivilDate(date.year, date.month, date.day) &&
               schedule.StatusOf(date.year) == YearStatus::Unknown && !years.empty() &&
               date.year > years.front() && date.year <= cncal::kLastYear) {
        // Given only for years after the first one with a notice. With notices for 2020 and 2022
        // and no statutory years, an unmarked day of 2021 or 2023 gets this line, and a day of
        // 2019 stays empty.
        line.listMissing = true;
        line.text = std::string(RegionName(schedule.region())) + std::to_string(date.year) +
                    "年的放假安排尚未收录";
        // Returns here because the text already begins with the region's name, which the step
        // below would put in front again.
        return line;
    }
    if (nameRegion && !line.text.empty())
        line.text = std::string(RegionName(schedule.region())) + "：" + line.text;
    return line;
}

LoadResult LoadWithUserFiles(std::span<const std::string> userFiles, Region region) {
    LoadResult result;
    std::vector<ParsedFile> users;
    for (const std::string& path : userFiles) {
        ParsedFile file = ReadFile(path);
        // The messages are copied out before the file is moved into `users`, and they stand ahead
        // of those that Build adds later.
        result.diagnostics.insert(result.diagnostics.end(), file.diagnostics.begin(),
                                  file.diagnostics.end());
        if (file.found) users.push_back(std::move(file));
    }
    // Without a user's file the schedule is the one built at build time, where the built-in
    // files merged without a problem to report.
    if (users.empty()) {
        result.schedule = ScheduleTables::ToSchedule(compiled::BuiltInTables(), region);
        return result;
    }
    // The built-in files go first, so a user's 'year' block replaces the built-in schedule of that
    // year and a user's 'amend' block finds one to change. The merge starts from the parsed
    // sources because a finished Schedule no longer has its blocks.
    std::vector<ParsedFile> files(BuiltInSources().begin(), BuiltInSources().end());
    files.insert(files.end(), std::make_move_iterator(users.begin()),
                 std::make_move_iterator(users.end()));
    result.schedule = Schedule::Build(files, region, &result.diagnostics);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Working days
// ---------------------------------------------------------------------------------------------

namespace {

std::optional<std::int64_t> JulianDayOf(const platform::DateParts& date) {
    if (date.year < platform::kMinYear || date.year > platform::kMaxYear ||
        !platform::IsCivilDate(date.year, date.month, date.day))
        return std::nullopt;
    return cncal::JulianDayNumber(date);
}

// The years from..to (ascending) of which the schedule knows `status`.
std::vector<int> YearsOf(const Schedule& schedule, int from, int to, YearStatus status) {
    std::vector<int> result;
    for (int year = from; year <= to; ++year)
        if (schedule.StatusOf(year) == status) result.push_back(year);
    return result;
}

bool IsDayOff(DayKind kind) noexcept {
    return kind == DayKind::Off || kind == DayKind::Statutory;
}

}  // namespace

std::optional<WorkdayCount> WorkdaysBetween(const Schedule& schedule,
                                            const platform::DateParts& from,
                                            const platform::DateParts& to) {
    const auto a = JulianDayOf(from), b = JulianDayOf(to);
    if (!a || !b) return std::nullopt;
    if (*a > *b) {
        // Both dates were checked above, so the inner call returns a value and can be changed
        // without a test. It is called with the dates in order and goes no deeper. Monday to
        // Friday counts 5 without marks, Friday back to Monday -5.
        auto reversed = WorkdaysBetween(schedule, to, from);
        reversed->workdays = -reversed->workdays;
        return reversed;
    }
    // Plain weekdays: five in each whole week, then the days left over one by one.
    const std::int64_t length = *b - *a + 1;
    WorkdayCount result;
    result.workdays = length / 7 * 5;
    for (std::int64_t day = *a + length / 7 * 7; day <= *b; ++day)
        if (!IsWeekend(WeekdayOf(day))) ++result.workdays;
    // Then the marks: a weekday off is one fewer, a weekend working day one more.
    const std::span<const Schedule::Day> days = schedule.Days();
    const auto begin = std::lower_bound(
        days.begin(), days.end(), *a,
        [](const Schedule::Day& day, std::int64_t value) { return day.jdn < value; });
    for (auto it = begin; it != days.end() && it->jdn <= *b; ++it) {
        const bool weekend = IsWeekend(WeekdayOf(it->jdn));
        // A day off on a weekend and a working day on a weekday change nothing, since the plain
        // count already has them right. For 2024-10-01 to 10-07, all marked off, the count of 5
        // loses its five weekdays and ends at 0.
        if (IsDayOff(it->kind) && !weekend) --result.workdays;
        if (it->kind == DayKind::Work && weekend) ++result.workdays;
    }
    // Lists the years that were counted by plain weekdays, so a caller can say how far the result
    // can be relied on.
    result.plainYears = YearsOf(schedule, from.year, to.year, YearStatus::Unknown);
    result.statutoryYears = YearsOf(schedule, from.year, to.year, YearStatus::Statutory);
    return result;
}

// Walks day by day from `date`, which is not counted itself. With n = 0 the loop does not run and
// the date comes back as it is, even when it is a day off.
std::optional<NthWorkdayResult> NthWorkday(const Schedule& schedule,
                                           const platform::DateParts& date, long long n) {
    const auto start = JulianDayOf(date);
    if (!start) return std::nullopt;
    const std::int64_t firstDay = cncal::JulianDayNumber({platform::kMinYear, 1, 1});
    const std::int64_t lastDay = cncal::JulianDayNumber({platform::kMaxYear, 12, 31});
    // More working days than the years hold days cannot be answered; refusing them first
    // keeps the count's negation defined (LLONG_MIN has none).
    if (n > lastDay - firstDay || n < firstDay - lastDay) return std::nullopt;
    const int step = n < 0 ? -1 : 1;
    long long left = n < 0 ? -n : n;
    std::int64_t day = *start;
    int weekday = WeekdayOf(day);
    // The marked day at or next after `day` in the direction of the walk, kept as the walk goes.
    const std::span<const Schedule::Day> days = schedule.Days();
    auto mark =
        std::lower_bound(days.begin(), days.end(), day,
                         [](const Schedule::Day& d, std::int64_t value) { return d.jdn < value; });
    while (left > 0) {
        day += step;
        // The + 7 keeps the remainder from going negative: one step back from Sunday is (0 - 1 +
        // 7) % 7 = 6, Saturday.
        weekday = (weekday + step + 7) % 7;
        // A walk that leaves the years the platform can hold has no answer, even when only a few
        // working days were still to be found.
        if (day < firstDay || day > lastDay) return std::nullopt;
        DayKind kind = DayKind::None;
        if (step > 0) {
            while (mark != days.end() && mark->jdn < day) ++mark;
            // `mark` only ever moves in the direction of the walk, so the whole walk passes over
            // the marks once and needs no search for each day.
            if (mark != days.end() && mark->jdn == day) kind = mark->kind;
        } else {
            while (mark != days.begin() && (mark == days.end() || mark->jdn > day)) --mark;
            // Going back, `mark` can start at the end of the days or on a later one, and it moves
            // down until it is at or before `day`. It stops at the first mark even if that is
            // later still, so the date is compared here.
            if (mark != days.end() && mark->jdn == day) kind = mark->kind;
        }
        // From a Friday with n = 1 the walk passes Saturday and Sunday and ends on Monday; if that
        // Saturday is marked as work, it ends there.
        const bool working = kind == DayKind::Work || (!IsDayOff(kind) && !IsWeekend(weekday));
        if (working) --left;
    }
    NthWorkdayResult result;
    result.date = cncal::CivilFromJulianDay(day);
    if (day != *start) {
        // The years are listed from the first day walked over, not from the start, which was not
        // judged. One working day on from 2024-12-31 begins at 2025-01-01, so 2024 is not listed.
        const platform::DateParts passedFrom = cncal::CivilFromJulianDay(*start + step);
        const int low = std::min(passedFrom.year, result.date.year);
        const int high = std::max(passedFrom.year, result.date.year);
        result.plainYears = YearsOf(schedule, low, high, YearStatus::Unknown);
        result.statutoryYears = YearsOf(schedule, low, high, YearStatus::Statutory);
    }
    return result;
}

// Joins neighbouring years into ranges: 2020, 2021, 2022, 2025 becomes "2020-2022, 2025". The
// years should ascend without repeats, since only a year exactly one above the last extends a
// range. An empty list gives an empty text.
std::string YearListText(std::span<const int> years) {
    std::string text;
    for (std::size_t i = 0; i < years.size();) {
        std::size_t end = i + 1;
        while (end < years.size() && years[end] == years[end - 1] + 1) ++end;
        if (!text.empty()) text += ", ";
        text += std::to_string(years[i]);
        if (end - i > 1) text += "-" + std::to_string(years[end - 1]);
        i = end;
    }
    return text;
}

}  // namespace ChnCalendarUse::holidays
