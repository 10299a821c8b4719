// cncal_year_table: writes the per-year table from the formulas to the file given (or to
// standard output); exits with 1 when a year's values do not fit the table.
#include "calendar/engine/YearTableGenerator.h"

int main(int argc, char** argv) {
    namespace yt = CnCalendar::yeartable;
    return yt::WriteGeneratedTable(yt::GenerateYearTable(), "cncal_year_table", argc, argv);
}
