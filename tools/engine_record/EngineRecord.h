// The engine record: what the engine says now about every year from -849 to 2100, one line a
// year, committed so that a change to any rule or constant of the lunar conversion or the solar
// terms shows as a difference in it. A change detector, not a reference: the record was written
// by the engine itself, so agreeing with it proves only that nothing changed.
#pragma once

#include <string>
#include <vector>

#include "calendar/engine/CnCalendar.h"

namespace engine_record {

// The years of the lunar conversion.
inline constexpr int kFirstYear = CnCalendar::kFirstLunarYear;
inline constexpr int kLastYear = CnCalendar::kLastLunarYear;

// The whole record: a few '#' lines saying what the fields are, then one line per civil year
// kFirstYear..kLastYear (there is no year 0). Each line is
//
//   YEAR NEWYEAR MONTHS LEAP TERMS
//
// NEWYEAR  the civil date of 正月初一 as MMDD, "<MMDD" in December of the year before; "-"
//          when no day of the year has it
// MONTHS   the lengths of the lunar months from that day to the next 正月初一: one character
//          per month, "L" for 30 days and "s" for 29; "-" when either end is unknown
// LEAP     "0" when the year has no leap month, else the month it follows and the civil date
//          of its first day, "6@0725", ">0112" for January of the next year, "?" if no day has it
// TERMS    the 24 terms 小寒 .. 冬至 of the year as the engine gives them by default (the
//          ephemeris in 1900..2100, the formulas elsewhere): four base-36 digits each, the
//          minutes from 00:00 of 1 January to the moment (hour and minute as SolarTermDate
//          gives them), plus 64 days so that a moment in December before stays positive.
std::string EngineRecord();

// The lines of the record for the years from..to, without the '#' lines.
std::vector<std::string> RecordLines(int fromYear, int toYear);

// A line of the record -> the same facts in words ("year 2023: 正月初一 0122, ..., 立春 02-04
// 10:34, ..."), for messages about a line that differs.
std::string DescribeLine(const std::string& line);

}  // namespace engine_record
