// The moon's phases by Meeus's method. See MoonPhase.h.
#include "calendar/engine/MoonPhase.h"

#include <cmath>

namespace CnCalendar {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSynodicMonth = 29.530588861;
constexpr double kFirstNewMoonJde = 2451550.09766;  // the new moon of 2000-01-06 (lunation 0)

double Rad(double degrees) noexcept {
    return degrees * kPi / 180.0;
}

// ΔT = TT − UT in seconds: Morrison and Stephenson's long-term parabola, within a minute or two
// of the observed values over the 20th and 21st centuries, and of the right size (hours) at the
// start of the era; a phase a minute off moves its civil day only right at midnight.
double DeltaTSeconds(double year) noexcept {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}  // namespace

double MoonPhaseJde(std::int64_t lunation, int phase) noexcept {
    const double k = static_cast<double>(lunation) + phase / 4.0;
    const double t = k / 1236.85;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    double jde = kFirstNewMoonJde + kSynodicMonth * k + 0.00015437 * t2 - 0.000000150 * t3 +
                 0.00000000073 * t4;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double m = Rad(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mp =
        Rad(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    const double f =
        Rad(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    const double om = Rad(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
    using std::cos;
    using std::sin;
    double c = 0;
    if (phase == 0) {
        c = -0.40720 * sin(mp) + 0.17241 * e * sin(m) + 0.01608 * sin(2 * mp) +
            0.01039 * sin(2 * f) + 0.00739 * e * sin(mp - m) - 0.00514 * e * sin(mp + m) +
            0.00208 * e * e * sin(2 * m) - 0.00111 * sin(mp - 2 * f) - 0.00057 * sin(mp + 2 * f) +
            0.00056 * e * sin(2 * mp + m) - 0.00042 * sin(3 * mp) + 0.00042 * e * sin(m + 2 * f) +
            0.00038 * e * sin(m - 2 * f) - 0.00024 * e * sin(2 * mp - m) - 0.00017 * sin(om) -
            0.00007 * sin(mp + 2 * m) + 0.00004 * sin(2 * mp - 2 * f) + 0.00004 * sin(3 * m) +
            0.00003 * sin(mp + m - 2 * f) + 0.00003 * sin(2 * mp + 2 * f) -
            0.00003 * sin(mp + m + 2 * f) + 0.00003 * sin(mp - m + 2 * f) -
            0.00002 * sin(mp - m - 2 * f) - 0.00002 * sin(3 * mp + m) + 0.00002 * sin(4 * mp);
    } else if (phase == 2) {
        c = -0.40614 * sin(mp) + 0.17302 * e * sin(m) + 0.01614 * sin(2 * mp) +
            0.01043 * sin(2 * f) + 0.00734 * e * sin(mp - m) - 0.00515 * e * sin(mp + m) +
            0.00209 * e * e * sin(2 * m) - 0.00111 * sin(mp - 2 * f) - 0.00057 * sin(mp + 2 * f) +
            0.00056 * e * sin(2 * mp + m) - 0.00042 * sin(3 * mp) + 0.00042 * e * sin(m + 2 * f) +
            0.00038 * e * sin(m - 2 * f) - 0.00024 * e * sin(2 * mp - m) - 0.00017 * sin(om) -
            0.00007 * sin(mp + 2 * m) + 0.00004 * sin(2 * mp - 2 * f) + 0.00004 * sin(3 * m) +
            0.00003 * sin(mp + m - 2 * f) + 0.00003 * sin(2 * mp + 2 * f) -
            0.00003 * sin(mp + m + 2 * f) + 0.00003 * sin(mp - m + 2 * f) -
            0.00002 * sin(mp - m - 2 * f) - 0.00002 * sin(3 * mp + m) + 0.00002 * sin(4 * mp);
    } else {
        c = -0.62801 * sin(mp) + 0.17172 * e * sin(m) - 0.01183 * e * sin(mp + m) +
            0.00862 * sin(2 * mp) + 0.00804 * sin(2 * f) + 0.00454 * e * sin(mp - m) +
            0.00204 * e * e * sin(2 * m) - 0.00180 * sin(mp - 2 * f) - 0.00070 * sin(mp + 2 * f) -
            0.00040 * sin(3 * mp) - 0.00034 * e * sin(2 * mp - m) + 0.00032 * e * sin(m + 2 * f) +
            0.00032 * e * sin(m - 2 * f) - 0.00028 * e * e * sin(mp + 2 * m) +
            0.00027 * e * sin(2 * mp + m) - 0.00017 * sin(om) - 0.00005 * sin(mp - m - 2 * f) +
            0.00004 * sin(2 * mp + 2 * f) - 0.00004 * sin(mp + m + 2 * f) +
            0.00004 * sin(mp - 2 * m) + 0.00003 * sin(mp + m - 2 * f) + 0.00003 * sin(3 * m) +
            0.00002 * sin(2 * mp - 2 * f) + 0.00002 * sin(mp - m + 2 * f) -
            0.00002 * sin(3 * mp + m);
        const double w = 0.00306 - 0.00038 * e * cos(m) + 0.00026 * cos(mp) -
                         0.00002 * cos(mp - m) + 0.00002 * cos(mp + m) + 0.00002 * cos(2 * f);
        c += phase == 1 ? w : -w;
    }
    // The planetary arguments, a minute at most all together.
    constexpr double kA[14][3] = {
        {299.77, 0.107408, 0.000325},  {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
        {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
        {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
        {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
        {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023}};
    double a = 0;
    for (int i = 0; i < 14; ++i) {
        double arg = kA[i][0] + kA[i][1] * k;
        if (i == 0) arg -= 0.009173 * t2;
        a += kA[i][2] * sin(Rad(arg));
    }
    jde += c + a;
    return jde;
}

namespace {

// The civil day (its Julian Day Number) of a phase in UTC+8.
std::int64_t PhaseDay(std::int64_t lunation, int phase) noexcept {
    const double jde = MoonPhaseJde(lunation, phase);
    const double year = 2000.0 + (jde - 2451545.0) / 365.25;
    const double local = jde - DeltaTSeconds(year) / 86400.0 + 8.0 / 24.0;
    return static_cast<std::int64_t>(std::floor(local + 0.5));
}

}  // namespace

int QuarterOrFullMoonOnDay(std::int64_t jdn, MoonPhaseMemo* memo) noexcept {
    // Noon of the civil day as a Julian Day.
    const double noon = static_cast<double>(jdn);
    const auto k0 =
        static_cast<std::int64_t>(std::floor((noon - kFirstNewMoonJde) / kSynodicMonth));
    for (std::int64_t k = k0 - 1; k <= k0 + 1; ++k)
        for (int phase = 1; phase <= 3; ++phase) {
            const double mean =
                kFirstNewMoonJde + kSynodicMonth * (static_cast<double>(k) + phase / 4.0);
            // The true phase lies within a day of the mean one, and the civil day of UTC+8
            // reaches half a day and a third either side of noon: nothing further can fall today.
            if (std::abs(mean - noon) > 2.0) continue;
            std::int64_t day = 0;
            const std::int64_t key = k * 4 + phase + 1;
            const auto slot = static_cast<std::size_t>(((key % 8) + 8) % 8);
            if (memo != nullptr && memo->key[slot] == key) {
                day = memo->day[slot];
            } else {
                day = PhaseDay(k, phase);
                if (memo != nullptr) {
                    memo->key[slot] = key;
                    memo->day[slot] = day;
                }
            }
            if (day == jdn) return phase;
        }
    return -1;
}

}  // namespace CnCalendar
