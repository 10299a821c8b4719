// The per-year tables, as generated from the formulas into YearTable.inc and from the
// ephemeris into EphemerisTable.inc.
#include "calendar/engine/YearTable.h"

namespace CnCalendar::yeartable {

const std::array<YearEntry, kYears> kYearTable{{
#include "calendar/engine/YearTable.inc"
}};

const std::array<YearEntry, kEphemerisYears> kEphemerisTable{{
#include "calendar/engine/EphemerisTable.inc"
}};

}  // namespace CnCalendar::yeartable
