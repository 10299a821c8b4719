// Official days off and make-up working days (放假, 调休, 补班), and working days counted with
// them, of four regions: the mainland (the State Council's yearly notices), Taiwan (行政院人事
// 行政總處's calendar of government offices), Hong Kong (the gazetted general holidays) and
// Macau (the government's public holidays).
//
// The mainland's notices from 2001 and the regions' published lists are built in. A file of the
// same format (described at the head of share/cncal/official-holidays.txt; a "region" line puts
// the blocks under it in a region's schedule) adds newer years or a schedule of one's own and
// wins over the built-in years it covers. For a mainland year after the notices (from 2025, the
// year the present law took effect, to 2100) the schedule holds the law's statutory days as
// DayKind::Statutory, with no make-up working days. Every other year that no schedule covers
// has no marks: nothing is guessed, and working days there are counted as Monday to Friday.
//
// Dates are civil dates of the years 1..9999 (the schedule is independent of the lunar
// calendar, so its range is wider than the rest of the library's). A date that does not exist
// or lies outside those years gives std::nullopt (or false); the forms ending in OrError say
// why (cncal/Result.h). A schedule moved from is empty: it covers no year and marks no day.
//
// Threads: a schedule is immutable once made, and copies share it, so one schedule may be
// read from any number of threads at once; each region's built-in schedule is built once, on
// first use, under the C++ runtime's guard for static objects. LoadHolidays may run in several
// threads at once: each call reads its files and makes a schedule of its own. Assigning to a
// HolidaySchedule object while another thread reads that same object is a data race, as for
// any value.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cncal/CivilDate.h"
#include "cncal/Result.h"

CNCAL_BEGIN_NAMESPACE

// Whose days off a schedule gives.
enum class HolidayRegion {
    Mainland,  // 中国大陆, "cn"
    Taiwan,    // 台灣, "tw"
    HongKong,  // 香港, "hk"
    Macau,     // 澳門, "mo"
};

// "cn", "tw", "hk", "mo" -> the region; nullopt for anything else.
[[nodiscard]] std::optional<HolidayRegion> HolidayRegionOfCode(std::string_view code) noexcept;
// The same, or Syntax for any other text.
[[nodiscard]] Result<HolidayRegion> HolidayRegionOfCodeOrError(std::string_view code) noexcept;
// The region a locale's users expect ("zh_TW.UTF-8" -> Taiwan, zh_HK Hong Kong, zh_MO Macau,
// every other locale the mainland).
[[nodiscard]] HolidayRegion HolidayRegionOfLocale(std::string_view locale) noexcept;
// "中国大陆", "台灣", "香港", "澳門".
[[nodiscard]] std::string HolidayRegionName(HolidayRegion region);
// "cn", "tw", "hk", "mo": the code HolidayRegionOfCode reads.
[[nodiscard]] std::string_view HolidayRegionCode(HolidayRegion region) noexcept;

enum class DayKind {
    Off,        // a day off of a holiday (休; 假 for Hong Kong's and Macau's public holidays)
    Work,       // a weekend day made a working day for a holiday (班)
    Statutory,  // a statutory day off of a mainland year whose arrangement is not published (法)
};

// What the schedule says of one marked day.
struct OfficialMark {
    DayKind kind = DayKind::Off;
    std::string holiday;  // "春节", "中秋节、国庆节"; for Work the holiday it makes up for
    int indexInRun = 0;   // Off, Statutory: 1-based place in the run of days off; 0 for Work
    int runLength = 0;    // Off, Statutory: days in that run; 0 for Work
    std::string badge;    // "休", "班", "法" or "假"
    std::string description;  // "春节假期 第3天，共8天", "补班（春节调休）", "法定假日（2028年
                              // 放假安排尚未发布）", in the region's words
    int year = 0;  // the year whose schedule gave the mark
    friend bool operator==(const OfficialMark&, const OfficialMark&) = default;
};

// Working days in a range, and the years of the range that no schedule covers (counted as
// Monday to Friday) and those with only their statutory days (counted as Monday to Friday less
// those days), ascending.
struct WorkdayCount {
    long long workdays = 0;
    std::vector<int> plainYears;
    std::vector<int> statutoryYears;
    friend bool operator==(const WorkdayCount&, const WorkdayCount&) = default;
};

// The n-th working day from a date, and the years passed over (the date excluded) that no
// schedule covers or that have only their statutory days, ascending.
struct NthWorkdayResult {
    CivilDate date;
    std::vector<int> plainYears;
    std::vector<int> statutoryYears;
    friend bool operator==(const NthWorkdayResult&, const NthWorkdayResult&) = default;
};

struct HolidayLoadResult;

class HolidaySchedule {
public:
    // The empty schedule: it covers no year and marks no day, so that working days are counted
    // as Monday to Friday everywhere.
    HolidaySchedule() noexcept = default;

    // A region's built-in schedule alone (built once, on first use).
    [[nodiscard]] static HolidaySchedule BuiltIn(HolidayRegion region = HolidayRegion::Mainland);

    [[nodiscard]] HolidayRegion Region() const noexcept;

    // Civil date -> its mark; nullopt for an ordinary day, a day of a year no schedule covers,
    // and a date that does not exist.
    [[nodiscard]] std::optional<OfficialMark> Lookup(CivilDate date) const;
    // The same, or why not: InvalidDate, ReformGap, YearOutOfRange (outside 1..9999), or
    // NotFound for a day without a mark.
    [[nodiscard]] Result<OfficialMark> LookupOrError(CivilDate date) const;

    // True for a working day: a day marked Work, or a Monday to Friday not marked Off; false
    // for a date that does not exist.
    [[nodiscard]] bool IsWorkday(CivilDate date) const;
    // The same, or why not: InvalidDate, ReformGap or YearOutOfRange (outside 1..9999).
    [[nodiscard]] Result<bool> IsWorkdayOrError(CivilDate date) const;

    // True when a notice or list covers the year; the covered years, ascending. A mainland
    // year with only its statutory days is not covered, but IsStatutoryYear.
    [[nodiscard]] bool CoversYear(int year) const noexcept;
    [[nodiscard]] std::vector<int> Years() const;
    [[nodiscard]] bool IsStatutoryYear(int year) const noexcept;

    struct Impl;

private:
    // The schedule's days; an empty schedule's once moved from.
    const Impl& Days() const noexcept;
    explicit HolidaySchedule(std::shared_ptr<const Impl> impl) noexcept : impl_(std::move(impl)) {}
    friend HolidayLoadResult LoadHolidays(std::span<const std::string> userFiles,
                                          HolidayRegion region);
    friend std::optional<WorkdayCount> WorkdaysBetween(const HolidaySchedule&, CivilDate,
                                                       CivilDate);
    friend std::optional<NthWorkdayResult> NthWorkday(const HolidaySchedule&, CivilDate, long long);
    std::shared_ptr<const Impl> impl_;
};

// A schedule read from files, and each problem found as one line ("file:12: reason").
struct [[nodiscard]] HolidayLoadResult {
    HolidaySchedule schedule;
    std::vector<std::string> diagnostics;
};

// A region's built-in schedule with the files read over it in order, each later one winning
// (only their blocks of that region count). A file that does not exist is skipped silently; a
// line that cannot be read is skipped and reported. Never throws on a bad file; a file over 1
// MiB is refused whole with one diagnostic.
HolidayLoadResult LoadHolidays(std::span<const std::string> userFiles,
                               HolidayRegion region = HolidayRegion::Mainland);
// The same for the files of a braced list: LoadHolidays({path}), LoadHolidays({a, b}).
HolidayLoadResult LoadHolidays(std::initializer_list<std::string> userFiles,
                               HolidayRegion region = HolidayRegion::Mainland);
// The same for one file: LoadHolidays(path).
HolidayLoadResult LoadHolidays(std::string_view userFile,
                               HolidayRegion region = HolidayRegion::Mainland);

// Where a user's own schedule is kept: $XDG_DATA_HOME/cncal/holidays.txt, else
// $HOME/.local/share/cncal/holidays.txt; nullopt when neither variable is set usefully.
[[nodiscard]] std::optional<std::string> DefaultHolidayFilePath();

// Working days from `from` to `to`, both included: weekends and days off left out, make-up
// working days counted; negated when `from` is after `to`. nullopt when either date does not
// exist in the civil years 1..9999.
[[nodiscard]] std::optional<WorkdayCount> WorkdaysBetween(const HolidaySchedule& schedule,
                                                          CivilDate from, CivilDate to);
// The same, or why not: InvalidDate, ReformGap or YearOutOfRange, for the first date that has
// no answer.
[[nodiscard]] Result<WorkdayCount> WorkdaysBetweenOrError(const HolidaySchedule& schedule,
                                                          CivilDate from, CivilDate to);

// The n-th working day after `date` (before it for a negative n; `date` itself for 0); nullopt
// when `date` does not exist or the answer would leave the civil years 1..9999.
[[nodiscard]] std::optional<NthWorkdayResult> NthWorkday(const HolidaySchedule& schedule,
                                                         CivilDate date, long long n);
// The same, or why not: InvalidDate, ReformGap or YearOutOfRange (of `date`, or of the answer).
[[nodiscard]] Result<NthWorkdayResult> NthWorkdayOrError(const HolidaySchedule& schedule,
                                                         CivilDate date, long long n);

CNCAL_END_NAMESPACE
