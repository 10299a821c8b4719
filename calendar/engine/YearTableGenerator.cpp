// The per-year table from the formulas: one line per year.
#include "calendar/engine/YearTableGenerator.h"

#include <cstdio>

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
    char buffer[64];
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const YearValues values = ComputeYearValues(year);
        const std::optional<YearEntry> e = Encode(year, values);
        if (!e || Decode(*e, year) != values) {
            out.text.clear();
            out.error = "the values of year " + std::to_string(year) + " do not fit an entry";
            return out;
        }
        std::snprintf(buffer, sizeof buffer, "{%d,0x%04x,0x%04x,%d,{",
                      static_cast<int>(e->FirstMoon), e->MoonSteps, e->NewYear, e->TermBase);
        out.text += buffer;
        for (std::size_t i = 0; i < e->Terms.size(); ++i) {
            std::snprintf(buffer, sizeof buffer, i == 0 ? "0x%04x" : ",0x%04x", e->Terms[i]);
            out.text += buffer;
        }
        out.text += "}},  // " + std::to_string(year) + '\n';
    }
    out.text += "// clang-format on\n";
    return out;
}

}  // namespace CnCalendar::yeartable
