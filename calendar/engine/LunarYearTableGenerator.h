// Writes the lunar-year table (LunarYearTable.inc) from the conversion's definitions in
// LunarSearch.h: used by the generator program and by the test that checks the committed table
// against a fresh run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/engine/LunarYearTable.h"
#include "calendar/engine/YearTableGenerator.h"

namespace CnCalendar::lunartable {

// What the search answers for every lunar date of one year: the day (JDN) of day d (1..30) of
// month m (1..12), plain (leap 0) or leap (leap 1), at [m - 1][leap][d - 1].
using YearAnswers = std::array<std::array<std::array<std::optional<std::int64_t>, 30>, 2>, 12>;
YearAnswers SearchYear(int lunarYear, Reckoning reckoning) noexcept;

// One reckoning's table, before it is written.
struct ReckoningTable {
    std::array<YearMonths, kYears> years{};
    std::vector<MonthPiece> pieces;  // by year, month, leap flag and first day
    int regularYears = 0;            // years read from their entry
    int fallbackDays = 0;            // days of the range SolarToLunar leaves to the search
};

// The table of a reckoning, checked against the search on every lunar date of every year (and,
// for the default reckoning, against SolarToLunar on every day); nullopt with `error` set when a
// check fails.
std::optional<ReckoningTable> BuildReckoningTable(Reckoning reckoning, std::string& error);

// The text of LunarYearTable.inc for both reckonings; on failure the text is empty and error
// says why.
yeartable::GeneratedTable GenerateLunarYearTable();

}  // namespace CnCalendar::lunartable
