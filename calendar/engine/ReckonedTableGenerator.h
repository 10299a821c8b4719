// Writes the reckoned table (ReckonedTable.inc) from the mended formulas of Reckoned.h, the
// issued calendars' months (IssuedCalendar.h) and the lunar years' months: used by the
// generator program and by the test that checks the committed table against a fresh run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/engine/Reckoned.h"
#include "calendar/engine/YearTableGenerator.h"

namespace CnCalendar::reckoned {

// What the table holds for one civil year, before encoding.
struct YearValues {
    int Year = 0;
    direct::NewMoonDays Moons{};  // the days of the new moons -1..13 of the year's series
    std::int64_t NewYear = 0;     // day (JDN) of 正月初一 of lunar year Year
    std::array<direct::TermTime, yeartable::kTermCount> Terms{};  // ComputeTerm(Year, N)
};

// Every year of the table, -850..1899 without year 0; on failure the list is empty and error
// says why.
struct ComputedYears {
    std::vector<YearValues> years;
    std::string error;
};
ComputedYears ComputeYears();

// The text of ReckonedTable.inc; on failure the text is empty and error says why.
yeartable::GeneratedTable GenerateReckonedTable();

}  // namespace CnCalendar::reckoned
