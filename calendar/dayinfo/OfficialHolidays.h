// OfficialHolidays: the official days off and make-up working days (放假 / 调休 / 补班).
//
// A schedule belongs to a region. The mainland's (中国大陆) years come from the State Council
// General Office's yearly notices on the arrangement of holidays, and from any later notice that
// changed them; they are compiled in from calendar/dayinfo/data/official-holidays.txt, whose
// header documents the text format. Taiwan's, Hong Kong's and Macau's come from their
// governments' published lists, in files of the same format under a "region" line. A user's file
// in that format (by default $XDG_DATA_HOME/cncal/holidays.txt) adds a newer year or a schedule
// of its own and wins over the built-in years it covers.
//
// For a mainland year after the notices, from the year the present law took effect (2025) to
// the calendar's last year, the schedule holds the law's statutory days (元旦, 春节's four, 清明,
// 劳动节's two, 端午, 中秋, 国庆's three) as a kind of their own: no 调休 is made up, and the
// year is named as one whose arrangement is not published. Every other year that no schedule
// covers has no marks: nothing is guessed.
//
// Reading never throws and never stops at a bad line: each line that cannot be read becomes a
// Diagnostic (file, line number, reason) for the caller to show, and the rest is read. Pure C++,
// no GUI; texts are UTF-8; diagnostics are English, one line each.
//
// Dates are civil dates (Julian up to 1582-10-04, Gregorian from 1582-10-15) of the years
// 1..9999, counted through the platform's civil date functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/HolidayKinds.h"
#include "platform/DateTime.h"

namespace ChnCalendarUse::holidays {

// ---------------------------------------------------------------------------------------------
// Marks
// ---------------------------------------------------------------------------------------------

// "cn", "tw", "hk", "mo": the region's name in files and on command lines.
std::string_view RegionCode(Region region) noexcept;
// "中国大陆", "台灣", "香港", "澳門": the region as its own people write it.
std::string_view RegionName(Region region) noexcept;
// "cn", "tw", "hk" or "mo" -> the region; nullopt for anything else.
std::optional<Region> RegionOfCode(std::string_view code) noexcept;
// A locale name ("zh_TW.UTF-8") -> the region whose schedule its users expect: zh_TW Taiwan,
// zh_HK Hong Kong, zh_MO Macau, every other the mainland.
Region RegionOfLocale(std::string_view locale) noexcept;
// As above, for this process's locale (LC_ALL, LC_MESSAGES, then LANG).
Region RegionOfEnvironment() noexcept;

// What the schedules say of one day.
struct DayMark {
    DayKind kind = DayKind::None;
    std::string holiday;  // "春节", "中秋节、国庆节", ...; the holiday a working day makes up for
    int indexInRun = 0;  // Off, Statutory: 1-based place in the run of consecutive days off
    int runLength = 0;   // Off, Statutory: days in that run; both 0 for Work
    Region region = Region::Mainland;  // whose schedule gave the mark, for its wording
    int year = 0;  // the year whose schedule gave it (a 元旦 run may begin in the December before)
    friend bool operator==(const DayMark&, const DayMark&) = default;
};

// The corner mark of a day: "休" for a day off ("假" for Hong Kong's and Macau's public
// holidays), "班" for a working day, "法" for a statutory day; empty for DayKind::None.
std::string_view BadgeOf(DayKind kind, Region region = Region::Mainland) noexcept;

// The line that names a marked day, in its region's words: "春节假期 第3天，共8天", "元旦假期
// 共1天" for a run of one day, "补班（春节调休）" for a working day, "法定假日（2028年放假
// 安排尚未发布）" for a statutory day; Taiwan's "春節 放假 第3天，共9天" and
// "補行上班（春節）"; Hong Kong's and Macau's "公眾假期：農曆年初一". Empty for DayKind::None.
std::string DescribeDay(const DayMark& mark);

// ---------------------------------------------------------------------------------------------
// Reading schedules
// ---------------------------------------------------------------------------------------------

// Limits on what is read, so that no file can exhaust memory.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxLineBytes = 4096;
inline constexpr int kMaxRunDays = 31;         // days of one "A..B" line
inline constexpr int kMaxDaysPerFile = 20000;  // days all the lines of one file give
inline constexpr std::size_t kMaxHolidayNameBytes = 200;
inline constexpr int kMaxDiagnosticsPerFile = 50;  // then one line saying more were left out

// One problem found while reading. line is 1-based; 0 means the file as a whole.
struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// "file:12: message", or "file: message" when the problem concerns the whole file; the file's
// name escaped as platform::EscapeControls does and cut after kMaxShownPathChars characters.
inline constexpr std::size_t kMaxShownPathChars = 160;
std::string FormatDiagnostic(const Diagnostic& diagnostic);

// One day line read: the days firstDay..lastDay (Julian Day Numbers) are of `kind` (None for
// "normal") for `holiday`.
struct DayEntry {
    std::int64_t firstDay = 0;
    std::int64_t lastDay = 0;
    DayKind kind = DayKind::None;
    std::string holiday;
    int line = 0;
};

// One "year YYYY NOTICE" or "amend YYYY NOTICE" line with the day lines under it, of the
// region the file's last "region" line above it names (the mainland before any).
struct NoticeBlock {
    Region region = Region::Mainland;
    bool amend = false;
    int year = 0;
    std::string notice;
    int line = 0;
    std::vector<DayEntry> days;
};

// A file as read: its name (for diagnostics and YearInfo::source), its blocks in order and the
// problems found. `found` is false for a file that does not exist.
struct ParsedFile {
    std::string name;
    bool found = true;
    std::vector<NoticeBlock> blocks;
    std::vector<Diagnostic> diagnostics;
};

// Text in the format of official-holidays.txt -> its blocks, each bad line reported and
// skipped. Text over kMaxFileBytes, or holding a NUL byte, is refused whole with one diagnostic.
ParsedFile Parse(std::string_view text, std::string_view fileName);

// Reads and parses a file. A file that does not exist gives found = false and no diagnostic
// (a user's file is usually absent; a caller that named the file itself may report it); one
// that cannot be read, is larger than kMaxFileBytes or is no regular file (a FIFO, a device, a
// directory, a socket: refused without waiting on it) gives a diagnostic and no blocks.
ParsedFile ReadFile(const std::string& path);

// The compiled-in official-holidays.txt, as Parse reads it.
const ParsedFile& BuiltInSource();
// Every compiled-in file: the mainland's and the regions' data, as Parse reads them (read at
// build time into tables, and made of them on first use).
std::span<const ParsedFile> BuiltInSources();

// Where a user keeps a schedule of their own: $XDG_DATA_HOME/cncal/holidays.txt when
// XDG_DATA_HOME is set to an absolute path, else $HOME/.local/share/cncal/holidays.txt; empty
// when neither variable helps. The arguments are the variables' values (null when unset).
std::string DefaultUserFilePath(const char* xdgDataHome, const char* home);
// As above, from this process's environment.
std::string DefaultUserFilePath();

// ---------------------------------------------------------------------------------------------
// The schedule
// ---------------------------------------------------------------------------------------------

// A year a schedule covers, and where it came from.
struct YearInfo {
    int year = 0;
    std::string notice;                   // as its "year" line gives it
    std::vector<std::string> amendments;  // the notices of its "amend" blocks, in order
    std::string source;                   // the name of the file it was read from
};

// What a schedule knows of a year.
enum class YearStatus {
    Notice,     // a "year" block gave its days
    Statutory,  // a mainland year after the notices: the law's statutory days only
    Unknown,    // nothing: no marks
};

// The first year of the law in force (《全国年节及纪念日放假办法》 as revised by 国务院令第795号,
// from 2025-01-01), whose statutory days fill the mainland years no notice covers.
inline constexpr int kFirstStatutoryYear = 2025;

// One statutory day off of the law in force from kFirstStatutoryYear.
struct StatutoryDay {
    platform::DateParts date;
    std::string holiday;  // as the notices name it: "春节", "清明节", "中秋节、国庆节", ...
    friend bool operator==(const StatutoryDay&, const StatutoryDay&) = default;
};
// The law's statutory days off of a year, ascending: 元旦 01-01; 春节 除夕 and 正月初一 to 初三;
// 清明节 the day of the term 清明; 劳动节 05-01 and 05-02; 端午节 五月初五; 中秋节 八月十五;
// 国庆节 10-01 to 10-03. A 中秋 that falls on or next to 国庆's days joins them as
// "中秋节、国庆节", as the notices name such a holiday. Empty for a year before kFirstStatutoryYear
// or past the calendar's last year; 12 or 13 days otherwise (12 when 中秋 falls on one of 国庆's
// days).
std::vector<StatutoryDay> StatutoryDaysOf(int year);

struct WorkdayCount;
struct NthWorkdayResult;

// The days of all the schedules of one region read, merged. Cheap to query; immutable once
// built.
class Schedule {
public:
    // Merges the blocks of `region` of parsed files in order, each later file winning over the
    // earlier ones: a "year" block replaces that year wholly (also its days in the year
    // before), an "amend" block replaces single days of a year already present. Conflicts are
    // appended to *diagnostics when it is not null. A mainland schedule then gets the
    // statutory days of the years from kFirstStatutoryYear on that no block covers.
    static Schedule Build(std::span<const ParsedFile> files, Region region,
                          std::vector<Diagnostic>* diagnostics = nullptr);
    // The mainland's schedule, as above.
    static Schedule Build(std::span<const ParsedFile> files,
                          std::vector<Diagnostic>* diagnostics = nullptr) {
        return Build(files, Region::Mainland, diagnostics);
    }

    Region region() const noexcept { return region_; }

    // A civil date -> its mark; nullopt for an ordinary day, a day of a year no schedule
    // covers, or a date that does not exist.
    std::optional<DayMark> Lookup(int year, int month, int day) const;
    std::optional<DayMark> Lookup(const platform::DateParts& date) const {
        return Lookup(date.year, date.month, date.day);
    }

    // True when a "year" block gave this year's schedule.
    bool CoversYear(int year) const noexcept;
    YearStatus StatusOf(int year) const noexcept;
    // The covered years, ascending.
    std::vector<int> Years() const;
    // The year's notice and sources; nullptr when the year is not covered.
    const YearInfo* Year(int year) const noexcept;
    // The year's notice as its "year" line gives it; empty when the year is not covered.
    std::string NoticeOf(int year) const;

    // True for a working day: a day marked Work, or a Monday to Friday that is not marked Off
    // or Statutory. False for a date that does not exist.
    bool IsWorkday(int year, int month, int day) const;

    // The first marked day (Julian Day Number) on or after `jdn`; nullopt when none follows.
    // For walking the marked days alone, as a calendar of the official days does.
    std::optional<std::int64_t> NextMarkedDay(std::int64_t jdn) const noexcept;

private:
    // The built-in schedules are compiled into tables at build time (CompiledHolidays.h).
    friend class ScheduleTables;
    // The working-day counts walk the marked days directly.
    friend std::optional<WorkdayCount> WorkdaysBetween(const Schedule&, const platform::DateParts&,
                                                       const platform::DateParts&);
    friend std::optional<NthWorkdayResult> NthWorkday(const Schedule&, const platform::DateParts&,
                                                      long long);
    using Day = detail::MarkedDay;
    const Day* Find(std::int64_t jdn) const noexcept;
    DayMark MarkOf(const Day& day) const;
    // The marked days, ascending by jdn: a built-in schedule's compiled table, read where it
    // lies, or those Build gave.
    std::span<const Day> Days() const noexcept {
        return compiledDays_.empty() ? std::span<const Day>(days_) : compiledDays_;
    }

    std::vector<Day> days_;  // ascending by jdn, marked days only
    std::span<const Day> compiledDays_;
    std::vector<std::string> names_;
    std::vector<YearInfo> years_;      // ascending by year
    std::vector<int> statutoryYears_;  // ascending
    Region region_ = Region::Mainland;
};

namespace compiled {
struct Tables;
}

// Between the compiled tables (CompiledHolidays.h) and the schedules they stand for; a friend of
// Schedule.
class ScheduleTables {
public:
    // The tables -> the schedule of region, the index-th file (OfficialHolidays.cpp).
    static Schedule ToSchedule(const compiled::Tables& tables, Region region);
    static ParsedFile ToParsedFile(const compiled::Tables& tables, std::size_t index);

    // Parsed files and the schedule of each region of kRegions made of them -> the C++ source
    // of the tables (HolidaysTableGenerator.cpp).
    static std::string SourceOf(std::span<const ParsedFile> files,
                                std::span<const Schedule> schedules);
};

// A region's built-in schedule alone, built at build time and made of its tables on first use.
const Schedule& BuiltIn(Region region = Region::Mainland);

// What a calendar shows of a day's official status, one line.
struct DayLine {
    std::string text;  // empty for an ordinary day of a year the schedule knows
    DayKind kind = DayKind::None;
    bool listMissing = false;  // the text says the region's list of the year is missing
};
// The line for `date`: the mark's DescribeDay; for a day of a year after the first one the
// region's lists cover, with no list of its own, "台灣2028年的放假安排尚未收录"; with
// `nameRegion` (the schedule is not the one the user's locale expects) the region's name
// before it ("台灣：春節 放假 第3天，共9天"). Empty for a date that does not exist.
DayLine LineOfDay(const Schedule& schedule, const platform::DateParts& date, bool nameRegion);

// A region's built-in schedule with the user files read over it in order, and everything
// reported while reading and merging them. A user file that does not exist is skipped
// silently.
struct LoadResult {
    Schedule schedule;
    std::vector<Diagnostic> diagnostics;
};
LoadResult LoadWithUserFiles(std::span<const std::string> userFiles,
                             Region region = Region::Mainland);

// ---------------------------------------------------------------------------------------------
// Working days
// ---------------------------------------------------------------------------------------------

// Working days in a range, and the years of the range that no schedule covers, which were
// counted by plain weekdays (Monday to Friday), and those whose arrangement is not published,
// counted by Monday to Friday less the statutory days.
struct WorkdayCount {
    long long workdays = 0;
    std::vector<int> plainYears;      // ascending
    std::vector<int> statutoryYears;  // ascending
};

// Working days from `from` to `to`, both included: weekends and days off left out, make-up
// working days counted. When `from` is after `to` the count is that of to..from, negated.
// nullopt when either date does not exist in the civil years 1..9999.
std::optional<WorkdayCount> WorkdaysBetween(const Schedule& schedule,
                                            const platform::DateParts& from,
                                            const platform::DateParts& to);

// The n-th working day after `date` (before it for a negative n; `date` itself for 0), and
// the years passed over, `date` excluded, that no schedule covers or that have only their
// statutory days.
struct NthWorkdayResult {
    platform::DateParts date;
    std::vector<int> plainYears;      // ascending
    std::vector<int> statutoryYears;  // ascending
};
// nullopt when `date` does not exist or the answer would leave the civil years 1..9999.
std::optional<NthWorkdayResult> NthWorkday(const Schedule& schedule,
                                           const platform::DateParts& date, long long n);

// Years as short text: {2027, 2028, 2029, 2031} -> "2027-2029, 2031".
std::string YearListText(std::span<const int> years);

}  // namespace ChnCalendarUse::holidays
