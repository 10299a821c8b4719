// Writes the per-year table (YearTable.inc) from the formulas of LunarDirect.h. Used by the
// generator program and by the test that checks the committed table against a fresh run; the
// ephemeris table's generator writes its lines and its file the same way.
#pragma once

#include <string>

#include "calendar/engine/YearTable.h"

namespace CnCalendar::yeartable {

// Year -> its values evaluated afresh by the formulas (-849..2100; about 0.1 ms a year).
YearValues ComputeYearValues(int year) noexcept;

// The text of YearTable.inc for every year -849..2100; on failure the text is empty and error
// names the year whose values do not fit an entry.
struct GeneratedTable {
    std::string text;
    std::string error;
};
GeneratedTable GenerateYearTable();

// Appends the table line of `year` ("{...},  // YEAR"); false, appending nothing, when the
// values do not fit an entry or do not come back from it unchanged.
bool AppendEntryLine(std::string& text, int year, const YearValues& values);

// The body of a generator program: writes the table to the file argv[1], or to standard output
// without one; on failure says why on standard error after "program: ". Returns the exit code.
int WriteGeneratedTable(const GeneratedTable& table, const char* program, int argc, char** argv);

}  // namespace CnCalendar::yeartable
