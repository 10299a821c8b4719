// The moments of the 24 solar terms and of new moons from the IAU's astronomy routines (ERFA),
// and the per-year table of 1900..2100 written from them (EphemerisTable.inc). Used only by the
// generator program and by the test that checks the committed table against a fresh run; the
// calendar itself reads the committed table and never links ERFA.
#pragma once

#include "calendar/engine/YearTableGenerator.h"

namespace ephemeris {

// TT - UT in seconds at a Julian date (UT).
double DeltaT(double julianDate) noexcept;

// Apparent geocentric ecliptic longitudes of date, in degrees [0, 360), at a Julian date (TT).
double SunLongitude(double julianDateTT) noexcept;
double MoonLongitude(double julianDateTT) noexcept;

// Moments as Julian dates in Beijing time (UTC+8): term number N of a civil year (1 = 小寒,
// 24 = 冬至, 25 = 小寒 of the next year) and the new moon of lunation K counted from the new
// moon of January 1900 (K = 0, 1900-01-01 in UTC+8).
double TermMoment(int year, int n) noexcept;
double NewMoonMoment(long k) noexcept;

// Julian date in UTC+8 -> the Julian Day Number of its civil day.
long DayOf(double julianDate) noexcept;

// The text of EphemerisTable.inc; on failure the text is empty and error says why.
CnCalendar::yeartable::GeneratedTable GenerateEphemerisTable();

}  // namespace ephemeris
