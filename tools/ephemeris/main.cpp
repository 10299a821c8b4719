// cncal_ephemeris_table: writes the per-year table of 1900..2100 computed with ERFA to the file
// given (or to standard output); exits with 1 when the computation fails a check.
#include "calendar/engine/YearTableGenerator.h"
#include "tools/ephemeris/Ephemeris.h"

int main(int argc, char** argv) {
    return CnCalendar::yeartable::WriteGeneratedTable(ephemeris::GenerateEphemerisTable(),
                                                      "cncal_ephemeris_table", argc, argv);
}
