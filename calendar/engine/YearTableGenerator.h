// Writes the per-year table (YearTable.inc) from the formulas of LunarDirect.h. Used by the
// generator program and by the test that checks the committed table against a fresh run.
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

}  // namespace CnCalendar::yeartable
