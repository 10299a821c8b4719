// The almanac (黄历) of civil dates for cncal: the lines --date adds and the rows of
// `cncal almanac`.
#pragma once

#include <string>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/engine/CnCalendar.h"
#include "calendar/engine/XiejiDay.h"
#include "calendar/engine/XiejiHours.h"
#include "cncal/Almanac.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/Ics.h"

namespace cli {

// The header line of `cncal almanac`, tab-separated, ending in a newline: the almanac's
// columns, then those of the judgements after the 协纪辨方书 (zhishen zhishen_kind jishen xiongsha
// yi ji).
std::string AlmanacHeader();

// A valid civil date -> appends its tab-separated almanac row (columns as AlmanacHeader) and a
// newline to out; with `script`, each text in that script (looked up once converted, so a long
// range costs no more than in simplified characters). The judgements' columns are empty outside
// the years 1..2100. `terms`, when given, keeps the solar terms' days between rows.
void AppendAlmanacRow(std::string& out, CivilDate date,
                      CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris,
                      ChnScript::Converter* script = nullptr,
                      CnCalendar::xieji::TermDays* terms = nullptr);

// A valid civil date -> the almanac lines of --date: "Name" padded to 15 columns, then the
// value, one field a line; then Zhishen, Yi, Ji, Jishen and Xiongsha (the items blank-separated),
// and with `why` one Why line for each 宜 and 忌 item and the day's verdict, saying why.
std::string RenderAlmanacReport(CivilDate date,
                                CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris,
                                bool why = false);

// The header line of `cncal hours`, tab-separated, ending in a newline.
std::string HoursHeader();
// A civil date of 1..2100 -> its hours as the public library gives them (cncal::HoursOf), one
// tab-separated line each (columns as HoursHeader), 子 to 亥 (and 晚子 last with ZiHour::Late).
std::string RenderHours(CivilDate date, cncal::ZiHour convention,
                        CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// A civil date of 1..2100 -> appends its almanac as one all-day iCalendar event: the summary
// names its 值神, the description its 宜, 忌, 吉神 and 凶神 and the source.
void AppendAlmanacIcsEvent(std::string& out, CivilDate date,
                           CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris,
                           CnCalendar::xieji::TermDays* terms = nullptr);

}  // namespace cli
