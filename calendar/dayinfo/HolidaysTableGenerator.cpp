// The C++ source of the compiled holiday tables (CompiledHolidays.h).
#include <algorithm>
#include <cstdio>
#include <map>

#include "calendar/dayinfo/CompiledHolidays.h"
#include "calendar/dayinfo/OfficialHolidays.h"

namespace ChnCalendarUse::holidays {

namespace {

// Text -> a C++ string literal: UTF-8 as it is, quotes, backslashes and control bytes escaped
// in octal (which never runs into the characters after it).
std::string Literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string_view RegionEnumerator(Region region) {
    switch (region) {
        case Region::Mainland:
            return "Region::Mainland";
        case Region::Taiwan:
            return "Region::Taiwan";
        case Region::HongKong:
            return "Region::HongKong";
        case Region::Macau:
            return "Region::Macau";
    }
    return {};
}

std::string_view KindName(DayKind kind) {
    switch (kind) {
        case DayKind::None:
            return "DayKind::None";
        case DayKind::Off:
            return "DayKind::Off";
        case DayKind::Work:
            return "DayKind::Work";
        case DayKind::Statutory:
            return "DayKind::Statutory";
    }
    return {};
}

std::string Number(long long value) {
    return std::to_string(value);
}

// The tables being written: one character table and one table of each kind, appended to.
class Writer {
public:
    // A text as a piece of the character table; texts written before are shared.
    std::string Text(std::string_view text) {
        const auto [it, added] = offsets_.try_emplace(std::string(text), chars_.size());
        if (added) chars_ += text;
        return "{" + Number(static_cast<long long>(it->second)) + "," +
               Number(static_cast<long long>(text.size())) + "}";
    }
    // Appends a row to a table; returns its index.
    std::size_t Row(std::string& table, std::size_t& count, const std::string& row) {
        table += row + ",\n";
        return count++;
    }
    static std::string RunText(std::size_t first, std::size_t count) {
        return "{" + Number(static_cast<long long>(first)) + "," +
               Number(static_cast<long long>(count)) + "}";
    }
    // The character table as string literals of at most 100 bytes, one a line.
    std::string CharsLiteral() const {
        std::string out;
        for (std::size_t i = 0; i < chars_.size();) {
            std::size_t end = std::min(chars_.size(), i + 100);
            while (end < chars_.size() && (static_cast<unsigned char>(chars_[end]) & 0xC0) == 0x80)
                ++end;  // whole characters a line
            out += Literal(std::string_view(chars_).substr(i, end - i)) + "\n";
            i = end;
        }
        return out.empty() ? "\"\"\n" : out;
    }
    std::size_t CharCount() const { return chars_.size(); }

private:
    std::string chars_;
    std::map<std::string, std::size_t> offsets_;
};

// "constexpr std::array<T, N> name{{rows}};"
std::string Array(std::string_view type, std::string_view name, std::size_t count,
                  const std::string& rows) {
    return "constexpr std::array<" + std::string(type) + ", " +
           Number(static_cast<long long>(count)) + "> " + std::string(name) + "{{\n" + rows +
           "}};\n";
}

}  // namespace

std::string ScheduleTables::SourceOf(std::span<const ParsedFile> files,
                                     std::span<const Schedule> schedules) {
    Writer w;
    std::string dayLines, blocks, fileRows, days, names, years, amendments, statutory, scheduleRows;
    std::size_t dayLineCount = 0, blockCount = 0, fileCount = 0, dayCount = 0, nameCount = 0,
                yearCount = 0, amendmentCount = 0, statutoryCount = 0, scheduleCount = 0;
    for (const ParsedFile& file : files) {
        const std::size_t firstBlock = blockCount;
        for (const NoticeBlock& block : file.blocks) {
            const std::size_t firstDay = dayLineCount;
            for (const DayEntry& d : block.days)
                w.Row(dayLines, dayLineCount,
                      "{" + Number(d.firstDay) + "," + Number(d.lastDay) + "," +
                          std::string(KindName(d.kind)) + "," + w.Text(d.holiday) + "," +
                          Number(d.line) + "}");
            w.Row(blocks, blockCount,
                  "{" + std::string(RegionEnumerator(block.region)) + "," +
                      (block.amend ? "true" : "false") + "," + Number(block.year) + "," +
                      w.Text(block.notice) + "," + Number(block.line) + "," +
                      Writer::RunText(firstDay, block.days.size()) + "}");
        }
        w.Row(
            fileRows, fileCount,
            "{" + w.Text(file.name) + "," + Writer::RunText(firstBlock, file.blocks.size()) + "}");
    }
    for (const Schedule& schedule : schedules) {
        const std::size_t firstDay = dayCount, firstName = nameCount, firstYear = yearCount,
                          firstStatutory = statutoryCount;
        for (const Schedule::Day& d : schedule.days_)
            w.Row(days, dayCount,
                  "{" + Number(d.jdn) + "," + std::string(KindName(d.kind)) + "," +
                      Number(d.holiday) + "," + Number(d.year) + "," + Number(d.indexInRun) + "," +
                      Number(d.runLength) + "}");
        for (const std::string& name : schedule.names_) w.Row(names, nameCount, w.Text(name));
        for (const YearInfo& info : schedule.years_) {
            const std::size_t firstAmendment = amendmentCount;
            for (const std::string& a : info.amendments)
                w.Row(amendments, amendmentCount, w.Text(a));
            w.Row(years, yearCount,
                  "{" + Number(info.year) + "," + w.Text(info.notice) + "," +
                      Writer::RunText(firstAmendment, info.amendments.size()) + "," +
                      w.Text(info.source) + "}");
        }
        for (const int year : schedule.statutoryYears_)
            w.Row(statutory, statutoryCount, Number(year));
        w.Row(scheduleRows, scheduleCount,
              "{" + std::string(RegionEnumerator(schedule.region_)) + "," +
                  Writer::RunText(firstDay, schedule.days_.size()) + "," +
                  Writer::RunText(firstName, schedule.names_.size()) + "," +
                  Writer::RunText(firstYear, schedule.years_.size()) + "," +
                  Writer::RunText(firstStatutory, schedule.statutoryYears_.size()) + "}");
    }

    std::string tables = "constexpr char kText[] =\n" + w.CharsLiteral() + ";\n";
    tables += Array("DayLine", "kDayLines", dayLineCount, dayLines);
    tables += Array("Block", "kBlocks", blockCount, blocks);
    tables += Array("File", "kFiles", fileCount, fileRows);
    tables += Array("Day", "kDays", dayCount, days);
    tables += Array("Text", "kNames", nameCount, names);
    tables += Array("Year", "kYears", yearCount, years);
    tables += Array("Text", "kAmendments", amendmentCount, amendments);
    tables += Array("int", "kStatutoryYears", statutoryCount, statutory);
    tables += Array("Schedule", "kSchedules", scheduleCount, scheduleRows);

    return "// Generated from calendar/dayinfo/data/official-holidays*.txt by "
           "cncal_holidays_tables\n"
           "// (HolidaysTableGenerator.cpp) at build time; do not edit.\n"
           "#include <array>\n\n"
           "#include \"calendar/dayinfo/CompiledHolidays.h\"\n\n"
           "namespace ChnCalendarUse::holidays::compiled {\n\n"
           "namespace {\n"
           "// clang-format off\n" +
           tables +
           "// clang-format on\n"
           "}  // namespace\n\n"
           "Tables BuiltInTables() noexcept {\n"
           "    return {std::string_view(kText, " +
           Number(static_cast<long long>(w.CharCount())) +
           "), kDayLines, kBlocks, kFiles, kDays, kNames, kYears, kAmendments, kStatutoryYears,\n"
           "            kSchedules};\n"
           "}\n\n"
           "}  // namespace ChnCalendarUse::holidays::compiled\n";
}

}  // namespace ChnCalendarUse::holidays
