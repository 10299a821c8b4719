// Helpers shared by the engine's tests: walking civil dates across the 1582 reform, and the
// first line where a committed table and a fresh generation of it part.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "calendar/engine/CnCalendar.h"
#include "cncal/CivilDate.h"

namespace CnCalendar {

inline std::ostream& operator<<(std::ostream& os, const SolarDate& d) {
    return os << d.Year << '-' << d.Month << '-' << d.Day;
}

inline std::ostream& operator<<(std::ostream& os, const LunarDate& d) {
    return os << "lunar " << d.LunarYear << '/' << (d.IsLeap ? "leap " : "") << d.LunarMonth << '/'
              << d.LunarDay;
}

inline std::ostream& operator<<(std::ostream& os, const SolarTermMoment& m) {
    return os << m.Month << '/' << m.Day << ' ' << m.Hour << ':' << m.Minute;
}

}  // namespace CnCalendar

namespace enginetest {

// Where a committed generated table and a fresh generation first differ, for a stale table's
// message: "line N:" with both lines, or "none".
inline std::string FirstDifferentLine(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(sa, la));
        const bool moreB = static_cast<bool>(std::getline(sb, lb));
        if (!moreA && !moreB) return "none";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  committed: " + la +
                   "\n  generated: " + lb;
    }
}

// The civil day after d: Julian 1582-10-04 is followed by Gregorian 1582-10-15, and BC years
// run into AD 1 without a year zero.
inline CnCalendar::SolarDate NextCivilDay(CnCalendar::SolarDate d) {
    if (d.Year == 1582 && d.Month == 10 && d.Day == 4) return {1582, 10, 15};
    if (d.Day < CnCalendar::SolarMonthDays(d.Year, d.Month)) return {d.Year, d.Month, d.Day + 1};
    if (d.Month < 12) return {d.Year, d.Month + 1, 1};
    return {d.Year == -1 ? 1 : d.Year + 1, 1, 1};
}

// The civil years either side of a year; there is no year 0.
inline int YearBefore(int year) {
    return year == 1 ? -1 : year - 1;
}
inline int YearAfter(int year) {
    return year == -1 ? 1 : year + 1;
}

// A civil date -> its fixed day number (AD 1-01-01 Gregorian is day 1), BC dates included.
inline std::int64_t FixedDayOfCivilDate(const CnCalendar::SolarDate& d) {
    return cncal::JulianDayNumber({d.Year, d.Month, d.Day}) - 1721425;
}

// ΔT = TT - UT in seconds at a decimal year: the polynomials of F. Espenak and J. Meeus, "Five
// Millennium Canon of Solar Eclipses" (NASA/TP-2006-214141), section 2.6.
inline double DeltaTSeconds(double y) {
    if (y < -500) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 500) {
        const double u = y / 100;
        return 10583.6 - 1014.41 * u + 33.78311 * u * u - 5.952053 * std::pow(u, 3) -
               0.1798452 * std::pow(u, 4) + 0.022174192 * std::pow(u, 5) +
               0.0090316521 * std::pow(u, 6);
    }
    if (y < 1600) {
        const double u = (y - 1000) / 100;
        return 1574.2 - 556.01 * u + 71.23472 * u * u + 0.319781 * std::pow(u, 3) -
               0.8503463 * std::pow(u, 4) - 0.005050998 * std::pow(u, 5) +
               0.0083572073 * std::pow(u, 6);
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 - 0.9808 * t - 0.01532 * t * t + std::pow(t, 3) / 7129;
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * std::pow(t, 3) -
               std::pow(t, 4) / 1174000;
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) -
               0.00037436 * std::pow(t, 4) + 0.0000121272 * std::pow(t, 5) -
               0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) -
               0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) -
               0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) +
               0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

// The true new moon nearest a moment given as a fixed day with fraction (UTC+8), as such a
// moment: J. Meeus, "Astronomical Algorithms" (2nd ed., 1998), chapter 49, with its periodic
// and planetary terms (within a minute or so of a full ephemeris), and ΔT above. A reckoning
// of its own, independent of the engine's series.
inline double TrueNewMoonNear(double fixedMoment) {
    constexpr double kRad = 3.14159265358979323846 / 180;
    constexpr double kJulianDayOfFixedZero = 1721424.5;  // 00:00 of fixed day 0
    const double jd = fixedMoment + kJulianDayOfFixedZero - 8.0 / 24;
    const double k = std::round((jd - 2451550.09766) / 29.530588861);
    const double T = k / 1236.85;
    const double jde0 = 2451550.09766 + 29.530588861 * k + 0.00015437 * T * T -
                        0.000000150 * T * T * T + 0.00000000073 * T * T * T * T;
    const double E = 1 - 0.002516 * T - 0.0000074 * T * T;
    const double M = (2.5534 + 29.10535670 * k - 0.0000014 * T * T - 0.00000011 * T * T * T) * kRad;
    const double Mp = (201.5643 + 385.81693528 * k + 0.0107582 * T * T + 0.00001238 * T * T * T -
                       0.000000058 * T * T * T * T) *
                      kRad;
    const double F = (160.7108 + 390.67050284 * k - 0.0016118 * T * T - 0.00000227 * T * T * T +
                      0.000000011 * T * T * T * T) *
                     kRad;
    const double Om =
        (124.7746 - 1.56375588 * k + 0.0020672 * T * T + 0.00000215 * T * T * T) * kRad;
    double c = -0.40720 * std::sin(Mp) + 0.17241 * E * std::sin(M) + 0.01608 * std::sin(2 * Mp) +
               0.01039 * std::sin(2 * F) + 0.00739 * E * std::sin(Mp - M) -
               0.00514 * E * std::sin(Mp + M) + 0.00208 * E * E * std::sin(2 * M) -
               0.00111 * std::sin(Mp - 2 * F) - 0.00057 * std::sin(Mp + 2 * F) +
               0.00056 * E * std::sin(2 * Mp + M) - 0.00042 * std::sin(3 * Mp) +
               0.00042 * E * std::sin(M + 2 * F) + 0.00038 * E * std::sin(M - 2 * F) -
               0.00024 * E * std::sin(2 * Mp - M) - 0.00017 * std::sin(Om) -
               0.00007 * std::sin(Mp + 2 * M) + 0.00004 * std::sin(2 * Mp - 2 * F) +
               0.00004 * std::sin(3 * M) + 0.00003 * std::sin(Mp + M - 2 * F) +
               0.00003 * std::sin(2 * Mp + 2 * F) - 0.00003 * std::sin(Mp + M + 2 * F) +
               0.00003 * std::sin(Mp - M + 2 * F) - 0.00002 * std::sin(Mp - M - 2 * F) -
               0.00002 * std::sin(3 * Mp + M) + 0.00002 * std::sin(4 * Mp);
    const double a[14] = {299.77 + 0.107408 * k - 0.009173 * T * T,
                          251.88 + 0.016321 * k,
                          251.83 + 26.651886 * k,
                          349.42 + 36.412478 * k,
                          84.66 + 18.206239 * k,
                          141.74 + 53.303771 * k,
                          207.14 + 2.453732 * k,
                          154.84 + 7.306860 * k,
                          34.52 + 27.261239 * k,
                          207.19 + 0.121824 * k,
                          291.34 + 1.844379 * k,
                          161.72 + 24.198154 * k,
                          239.56 + 25.513099 * k,
                          331.55 + 3.592518 * k};
    const double w[14] = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
                          0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023};
    for (int i = 0; i < 14; ++i) c += w[i] * std::sin(a[i] * kRad);
    const double jde = jde0 + c;
    const double year = 2000.0 + (jde - 2451544.5) / 365.2425;
    return jde - DeltaTSeconds(year) / 86400 + 8.0 / 24 - kJulianDayOfFixedZero;
}

}  // namespace enginetest
