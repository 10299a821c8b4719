// cncal_year_table: writes the per-year table from the formulas to the file given (or to
// standard output); exits with 1 when a year's values do not fit the table.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "calendar/engine/YearTableGenerator.h"

int main(int argc, char** argv) {
    const CnCalendar::yeartable::GeneratedTable table = CnCalendar::yeartable::GenerateYearTable();
    if (table.text.empty()) {
        std::cerr << "cncal_year_table: " << table.error << '\n';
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
        std::cerr << "cncal_year_table: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
