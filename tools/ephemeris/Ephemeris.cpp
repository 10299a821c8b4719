// Solar terms and new moons from ERFA, the BSD-licensed C edition of the IAU's SOFA routines:
// the Earth from eraEpv00, the Moon from eraMoon98, precession-nutation IAU 2006/2000A. Over
// 1900..2100 these put term moments within a few seconds and new moons within about 20 s of a
// full-precision ephemeris; the table keeps the day and the minute.
#include "tools/ephemeris/Ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "calendar/engine/LunarDirect.h"
#include "calendar/engine/Reckoned.h"
#include "calendar/engine/YearTable.h"

namespace ephemeris {

namespace {

namespace cc = CnCalendar;
namespace yt = CnCalendar::yeartable;

constexpr double kBeijing = 8.0 / 24;  // UTC+8 in days
// Julian date of 00:00 of fixed day 0, from which the engine's formulas count their moments.
constexpr double kFormulaMidnight = static_cast<double>(cc::kFixedDayZero) - 0.5;

// Degrees wrapped into [-180, 180).
double Wrap180(double degrees) noexcept {
    return degrees - 360.0 * std::floor((degrees + 180.0) / 360.0);
}

// A geocentric direction in the GCRS -> its ecliptic longitude of date in degrees: rotated to
// the true equator and equinox of date, then about the equinox by the true obliquity.
double EclipticLongitudeOfDate(const double gcrs[3], double tt1, double tt2) noexcept {
    double npb[3][3];
    eraPnm06a(tt1, tt2, npb);
    double ofDate[3];
    eraRxp(npb, const_cast<double*>(gcrs), ofDate);
    double dpsi = 0, deps = 0;
    eraNut06a(tt1, tt2, &dpsi, &deps);
    const double eps = eraObl06(tt1, tt2) + deps;
    const double y = ofDate[1] * std::cos(eps) + ofDate[2] * std::sin(eps);
    const double lon = std::atan2(y, ofDate[0]) * ERFA_DR2D;
    return lon < 0 ? lon + 360.0 : lon;
}

// The moment near guessTT (Julian date, TT) at which angle(t) - target is zero, by the secant
// method; the angle moves by about rate degrees a day.
double Solve(double guessTT, double target, double rate, double (*angle)(double)) noexcept {
    double t0 = guessTT;
    double f0 = Wrap180(angle(t0) - target);
    double t1 = t0 - f0 / rate;
    for (int i = 0; i < 30; ++i) {
        const double f1 = Wrap180(angle(t1) - target);
        if (f1 == f0) break;
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (std::fabs(t1 - t0) < 1e-9) break;  // below 0.1 ms
    }
    return t1;
}

// Julian date (TT) -> the same moment in UTC+8.
double BeijingOfTT(double tt) noexcept {
    double ut = tt - DeltaT(tt) / ERFA_DAYSEC;
    ut = tt - DeltaT(ut) / ERFA_DAYSEC;
    return ut + kBeijing;
}

// Julian date in UTC+8 -> TT.
double TTOfBeijing(double beijing) noexcept {
    const double ut = beijing - kBeijing;
    return ut + DeltaT(ut) / ERFA_DAYSEC;
}

// Moment (Julian date, UTC+8) of a term of year -> the table's day of the year and time: the
// civil day it falls on, and the time rounded to the minute but kept within that day. Before
// 1929 a moment before midnight at Beijing's meridian counts on the day before, which the table
// marks with an Hour of 24 (see Reckoned.h).
cc::direct::TermTime TermTimeOf(int year, double beijing) noexcept {
    const long day = DayOf(beijing);
    const double sinceMidnight = beijing + 0.5 - static_cast<double>(day);
    const int minutes = std::min(static_cast<int>(std::lround(sinceMidnight * 1440)), 1439);
    cc::direct::TermTime time{day - cc::DayNumber(year, 1, 0), minutes / 60, minutes % 60};
    const long atBeijing = DayOf(beijing - cc::reckoned::kMeridianLag);
    if (atBeijing < day && atBeijing < cc::reckoned::kFirstUtc8Day) {
        time.DayOfYear -= 1;
        time.Hour += 24;
    }
    return time;
}

}  // namespace

// Espenak and Meeus' polynomial expressions for ΔT: F. Espenak, J. Meeus, "Five Millennium
// Canon of Solar Eclipses: -1999 to +3000", NASA/TP-2006-214141 (2006), section 2.6, also
// published as "Polynomial Expressions for Delta T" on NASA's eclipse web site. y is the
// decimal year; the 2005-2050 and 2050-2150 pieces are that source's extrapolation.
double DeltaT(double julianDate) noexcept {
    const double y = 2000.0 + (julianDate - 2451544.5) / 365.2425;
    if (y < 1900) {  // the table starts in 1900: only the last days of 1899 come here
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
               0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double SunLongitude(double tt) noexcept {
    const double tt1 = ERFA_DJM0, tt2 = tt - ERFA_DJM0;
    double pvh[2][3], pvb[2][3];
    eraEpv00(tt1, tt2, pvh, pvb);
    // The Sun seen from the Earth: its motion about the barycentre during the light time
    // (about 8 minutes) moves it by a hundredth of an arcsecond, which is left out.
    double toSun[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
    double distance = 0, unit[3];
    eraPn(toSun, &distance, unit);
    // Annual aberration from the Earth's barycentric velocity, in units of c.
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] / ERFA_DC;
    const double bm1 = std::sqrt(1 - eraPm(v) * eraPm(v));
    double apparent[3];
    eraAb(unit, v, distance, bm1, apparent);
    return EclipticLongitudeOfDate(apparent, tt1, tt2);
}

double MoonLongitude(double tt) noexcept {
    const double tt1 = ERFA_DJM0, tt2 = tt - ERFA_DJM0;
    double pv[2][3];
    eraMoon98(tt1, tt2, pv);
    // Geocentric light time (about 1.3 s); the annual aberration and the Earth's motion during
    // the light time cancel for a body that moves with the Earth.
    const double lightTime = eraPm(pv[0]) / ERFA_DC;
    double p[3];
    for (int i = 0; i < 3; ++i) p[i] = pv[0][i] - pv[1][i] * lightTime;
    return EclipticLongitudeOfDate(p, tt1, tt2);
}

namespace {
double Elongation(double tt) noexcept {
    return MoonLongitude(tt) - SunLongitude(tt);
}
}  // namespace

long DayOf(double julianDate) noexcept {
    return static_cast<long>(std::floor(julianDate + 0.5));
}

double TermMoment(int year, int n) noexcept {
    // The formula's moment is within an hour or so; 小寒 (N = 1) is at 285 degrees.
    const double formula = static_cast<double>(cc::direct::SolarTermDayOfYear(year, n));
    const double guess = static_cast<double>(cc::DayNumber(year, 1, 0)) - 0.5 + formula;
    const double target = std::fmod(285.0 + 15.0 * (n - 1), 360.0);
    return BeijingOfTT(Solve(TTOfBeijing(guess), target, 360 / 365.2422, SunLongitude));
}

double NewMoonMoment(long k) noexcept {
    // Mean new moon of lunation k (Meeus' epoch 1900 January 0.5), within about a day.
    const double guess = 2415020.75933 + 29.53058868 * static_cast<double>(k);
    return BeijingOfTT(Solve(guess, 0.0, 360 / 29.530589, Elongation));
}

yt::GeneratedTable GenerateEphemerisTable() {
    yt::GeneratedTable out;
    constexpr int kFirst = yt::kFirstEphemerisYear;
    constexpr int kLast = yt::kLastEphemerisYear;
    std::vector<bool> published(yt::kPublishedMonthStarts.size(), false);

    // New moons of each year (and of the year after the last, for its lunar new year).
    std::vector<cc::direct::NewMoonDays> moons;
    for (int year = kFirst; year <= kLast + 1; ++year) {
        const cc::direct::NewMoonDays formula = cc::direct::ComputeNewMoonDays(year);
        const long first = static_cast<long>(std::floor((year - 1900) * 12.3685));
        cc::direct::NewMoonDays days{};
        for (std::size_t i = 0; i < days.size(); ++i) {
            // Before 1929 the day at Beijing's meridian.
            days[i] = cc::reckoned::NewMoonDay(NewMoonMoment(first + static_cast<long>(i) - 1) -
                                               kFormulaMidnight);
            if (days[i] < formula[i] - 1 || days[i] > formula[i] + 1) {
                out.error = "year " + std::to_string(year) + ": new moon " + std::to_string(i) +
                            " is more than a day from the formula's";
                return out;
            }
            for (std::size_t p = 0; p < published.size(); ++p) {
                const cc::SolarDate& d = yt::kPublishedMonthStarts[p];
                const long day = cc::DayNumber(d.Year, d.Month, d.Day);
                if (days[i] == day + 1 || days[i] == day - 1) {
                    days[i] = day;
                    published[p] = true;
                }
            }
        }
        moons.push_back(days);
    }
    for (std::size_t p = 0; p < published.size(); ++p) {
        if (!published[p]) {
            out.error =
                "no computed new moon falls a day from published month start " + std::to_string(p);
            return out;
        }
    }
    const auto moonsOf = [&](int year) -> const cc::direct::NewMoonDays& {
        return moons[static_cast<std::size_t>(year - kFirst)];
    };
    // Lunar month and day from these new moons, with no mended months.
    const auto monthDayOf = [&](const cc::SolarDate& d,
                                std::int64_t jdn) -> std::optional<cc::LunarMonthDay> {
        if (d.Year < kFirst || d.Year > kLast + 1) return std::nullopt;
        return cc::direct::MonthDayOfLunarDay(cc::direct::DayAfterNewMoon(moonsOf(d.Year), jdn),
                                              cc::direct::MonthCountOfYear(d.Year), d.Month, d.Day,
                                              jdn);
    };

    out.text =
        "// Generated from ERFA by cncal_ephemeris_table (tools/ephemeris); do not edit.\n"
        "// Regenerate with: cmake --build build --target regenerate_ephemeris_table\n"
        "// Per year 1900..2100: FirstMoon, MoonSteps, NewYear, TermBase, Terms[25] (see\n"
        "// YearTable.h); the published month starts of kPublishedMonthStarts are applied.\n"
        "// clang-format off\n";
    for (int year = kFirst; year <= kLast; ++year) {
        yt::YearValues values;
        values.Moons = moonsOf(year);
        values.NewYear = cc::direct::BisectLunarDate(year, 1, 1, false, monthDayOf);
        for (int n = 1; n <= yt::kTermCount; ++n)
            values.Terms[static_cast<std::size_t>(n - 1)] = TermTimeOf(year, TermMoment(year, n));
        if (!yt::AppendEntryLine(out.text, year, values)) {
            out.text.clear();
            out.error = "the values of year " + std::to_string(year) + " do not fit an entry";
            return out;
        }
    }
    out.text += "// clang-format on\n";
    return out;
}

}  // namespace ephemeris
