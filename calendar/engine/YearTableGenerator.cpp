// The per-year table from the formulas: one line per year.
#include "calendar/engine/YearTableGenerator.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace CnCalendar::yeartable {

YearValues ComputeYearValues(int year) noexcept {
    YearValues values;
    values.Moons = direct::ComputeNewMoonDays(year);
    values.NewYear = direct::LunarToSolar(year, 1, 1, false);
    for (int n = 1; n <= kTermCount; ++n) {
        // Within -849..2100 every moment is a finite day of the year or near it.
        const std::optional<direct::TermTime> t = direct::TermTimeOf(year, n);
        if (t) values.Terms[static_cast<std::size_t>(n - 1)] = *t;
    }
    return values;
}

GeneratedTable GenerateYearTable() {
    GeneratedTable out;
    out.text =
        "// Generated from the engine's formulas by cncal_year_table (YearTableGenerator.cpp);\n"
        "// do not edit. Regenerate with: cmake --build build --target regenerate_year_table\n"
        "// Per year: FirstMoon, MoonSteps, NewYear, TermBase, Terms[25] (see YearTable.h).\n"
        "// clang-format off\n";
    for (int year = kFirstYear; year <= kLastYear; ++year)
        if (!AppendEntryLine(out.text, year, ComputeYearValues(year))) {
            out.text.clear();
            out.error = "the values of year " + std::to_string(year) + " do not fit an entry";
            return out;
        }
    out.text += "// clang-format on\n";
    return out;
}

bool AppendEntryLine(std::string& text, int year, const YearValues& values) {
    const std::optional<YearEntry> e = Encode(year, values);
    if (!e || Decode(*e, year) != values) return false;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "{%d,0x%04x,0x%04x,%d,{", static_cast<int>(e->FirstMoon),
                  e->MoonSteps, e->NewYear, e->TermBase);
    text += buffer;
    for (std::size_t i = 0; i < e->Terms.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, i == 0 ? "0x%04x" : ",0x%04x", e->Terms[i]);
        text += buffer;
    }
    text += "}},  // " + std::to_string(year) + '\n';
    return true;
}

int WriteGeneratedTable(const GeneratedTable& table, const char* program, int argc, char** argv) {
    if (table.text.empty()) {
        std::cerr << program << ": " << table.error << '\n';
        return 1;
    }
    if (argc < 2) {
        std::cout << table.text;
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << table.text;
    file.close();
    if (!file) {
        std::cerr << program << ": cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}

}  // namespace CnCalendar::yeartable
