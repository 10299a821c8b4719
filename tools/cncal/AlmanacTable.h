// The almanac (黄历) of civil dates for cncal: the lines --date adds and the rows of
// `cncal almanac`.
#pragma once

#include <string>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/engine/CnCalendar.h"
#include "tools/cncal/CivilDate.h"

namespace cncal {

// The header line of `cncal almanac`, tab-separated, ending in a newline.
std::string AlmanacHeader();

// A valid civil date -> appends its tab-separated almanac row (columns as AlmanacHeader) and a
// newline to out; with `script`, each text in that script (looked up once converted, so a long
// range costs no more than in simplified characters).
void AppendAlmanacRow(std::string& out, CivilDate date,
                      CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris,
                      ChnScript::Converter* script = nullptr);

// A valid civil date -> the almanac lines of --date: "Name" padded to 15 columns, then the
// value, one field a line.
std::string RenderAlmanacReport(
    CivilDate date, CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

}  // namespace cncal
