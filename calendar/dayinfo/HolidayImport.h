// HolidayImport: a notice's year, as HolidayNotice reads it, merged into a user's holiday file
// ($XDG_DATA_HOME/cncal/holidays.txt), for `cncal holidays import` and the calendar's
// "导入放假通知" alike.
//
// Everything else in the file stays as it is, byte for byte: its other years, its amendments,
// its comments and blank lines, its "region" lines. The year goes to the mainland's schedule:
// a "year" block of that year for the mainland is replaced where it stands (an "amend" block
// with the same notice likewise); otherwise the block is appended, after "region cn" when the
// region in force at the end of the file is another one. The file is written with
// platform::SaveFileAtomically, so that any failure leaves the old file intact. Pure C++.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/HolidayNotice.h"
#include "calendar/dayinfo/OfficialHolidays.h"

namespace ChnCalendarUse::holidays {

// A user's file with a notice's block merged in.
struct MergedFile {
    std::string text;          // the whole file as it is to be saved
    bool replaced = false;     // a block of that year (or that amendment) was replaced in place
    bool regionAdded = false;  // "region cn" was written before the appended block
    std::string error;         // why the file cannot take the block; then `text` is empty
};

// `fileText` is the file as it stands, empty when there is none; `reading` a reading that is ok().
MergedFile MergeIntoFile(std::string_view fileText, const NoticeReading& reading);

// A run of consecutive days whose mark changed in the same way.
struct DayChange {
    enum class Kind { Added, Removed, Changed };
    Kind kind = Kind::Added;
    std::int64_t firstDay = 0;  // Julian Day Numbers
    std::int64_t lastDay = 0;
    DayKind before = DayKind::None, after = DayKind::None;
    std::string holidayBefore, holidayAfter;
    friend bool operator==(const DayChange&, const DayChange&) = default;
};

// The days of the schedule of `year` (from the December before to the January after) whose
// kind or holiday differ between the two schedules, in date order.
std::vector<DayChange> ChangesBetween(const Schedule& before, const Schedule& after, int year);

// One line: "added    2027-01-01..2027-01-03 off 元旦", "removed  2003-04-26..2003-04-27 work
// 劳动节", "changed  2020-02-01 work 春节 -> off 春节".
std::string DescribeChange(const DayChange& change);

struct ImportResult {
    std::string path;
    std::optional<std::string> error;  // one English line; the file is as it was
    bool saveFailed = false;           // the error is the saving's: a full disk, no permission
    bool created = false;              // there was no file before
    bool replaced = false;             // see MergedFile
    bool regionAdded = false;
    bool unchanged = false;          // the file already held exactly this block: not written
    std::vector<DayChange> changes;  // of the built-in schedule with the file, before and after
};

// Merges `reading` into the file at `path` and saves it, creating its directory when missing.
// A reading that is not ok(), a file that is not a text file of at most kMaxFileBytes, an
// "amend" block for a year that neither the built-in data nor the file has, and a failed write
// are errors.
ImportResult ImportIntoFile(const std::string& path, const NoticeReading& reading);

}  // namespace ChnCalendarUse::holidays
