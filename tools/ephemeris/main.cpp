// cncal_ephemeris_table: writes the per-year table of 1900..2100 computed with ERFA to the file
// given (or to standard output); exits with 1 when the computation fails a check.
#include <fstream>
#include <iostream>

#include "tools/ephemeris/Ephemeris.h"

int main(int argc, char** argv) {
    const ephemeris::GeneratedTable table = ephemeris::GenerateEphemerisTable();
    if (table.text.empty()) {
        std::cerr << "cncal_ephemeris_table: " << table.error << '\n';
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
        std::cerr << "cncal_ephemeris_table: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
