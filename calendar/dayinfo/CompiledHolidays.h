// The built-in holiday files compiled into constant tables at build time: the files as Parse
// reads them and each region's schedule as Schedule::Build makes it of them, so that no program
// reads or merges the built-in text when it starts. cncal_holidays_tables
// (HolidaysTableGenerator.cpp) writes the tables from data/official-holidays*.txt with the very
// Parse and Build the programs use for a user's file, and refuses data that reads with a
// problem; ScheduleTables (OfficialHolidays.h) turns them back into ParsedFile and Schedule.
// Only the tables' form is here, beneath the schedules, so that they read it and it knows
// nothing of them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/dayinfo/HolidayKinds.h"

namespace ChnCalendarUse::holidays {

namespace compiled {

// The tables hold no pointer, only indexes, so that they need no relocation when a program
// starts and stay untouched until asked for: every text is a piece of one character table,
// every list a run of one table of its kind.
struct Text {
    std::uint32_t offset;
    std::uint32_t size;
};
struct Run {
    std::uint32_t first;
    std::uint32_t count;
};

// A DayEntry of a file.
struct DayLine {
    std::int64_t firstDay;
    std::int64_t lastDay;
    DayKind kind;
    Text holiday;
    int line;
};

// A NoticeBlock of a file; days runs over the day lines.
struct Block {
    Region region;
    bool amend;
    int year;
    Text notice;
    int line;
    Run days;
};

// A file as Parse reads it (the built-in files read without a diagnostic); blocks runs over the
// blocks.
struct File {
    Text name;
    Run blocks;
};

// A marked day of a schedule, as the schedule reads it from the table: holiday indexes the
// schedule's names.
using Day = detail::MarkedDay;

// A YearInfo of a schedule; amendments runs over the amendments' texts.
struct Year {
    int year;
    Text notice;
    Run amendments;
    Text source;
};

// A region's schedule as Build makes it of the built-in files, each run over its table.
struct Schedule {
    Region region;
    Run days;
    Run names;
    Run years;
    Run statutoryYears;
};

// The tables of the files in the order BuiltInSources gives them and of the schedules in the
// order of kRegions.
struct Tables {
    std::string_view text;
    std::span<const DayLine> dayLines;
    std::span<const Block> blocks;
    std::span<const File> files;
    std::span<const Day> days;
    std::span<const Text> names;
    std::span<const Year> years;
    std::span<const Text> amendments;
    std::span<const int> statutoryYears;
    std::span<const Schedule> schedules;
};

// The generated tables (CompiledHolidaysData.cpp in the build tree).
Tables BuiltInTables() noexcept;

}  // namespace compiled

}  // namespace ChnCalendarUse::holidays
