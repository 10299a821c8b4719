// The per-year table, as generated from the formulas into YearTable.inc.
#include "calendar/engine/YearTable.h"

namespace CnCalendar::yeartable {

const std::array<YearEntry, kYears> kYearTable{{
#include "calendar/engine/YearTable.inc"
}};

}  // namespace CnCalendar::yeartable
