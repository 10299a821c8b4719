// cncal_golden: writes the golden table of the calendar to standard output.
#include <cstdio>

#include "tools/golden/GoldenTable.h"

int main() {
    const std::string table = golden::GoldenTable();
    return std::fwrite(table.data(), 1, table.size(), stdout) == table.size() ? 0 : 1;
}
