// Everything the calendar says about one civil date, computed afresh from the engine and the
// festival and era operations (never from texts kept between dates).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "calendar/engine/CnCalendar.h"
#include "tools/cncal/CivilDate.h"

namespace cncal {

struct DayFacts {
    CivilDate date;
    int weekday = 0;                             // 0 = Sunday ... 6 = Saturday
    std::optional<CnCalendar::LunarDate> lunar;  // nullopt outside the years -849..2100
    int yearCycle = 0;                           // [0, 59], the year turning at 立春
    int monthCycle = 0;                          // [0, 59], the solar-term month
    int dayCycle = 0;                            // [0, 59]
    int animalIndex = -1;                        // [0, 11] of the lunar year; -1 without lunar
    int constellationIndex = 0;                  // [0, 11], 0 = 白羊
    std::string solarTerm;                       // term falling on the day, else empty
    std::string holiday;                         // Gregorian festival, else empty
    std::string cnHoliday;                       // lunar festival, else empty
    std::string cnMonthText;                     // "七月", "闰五"; empty without lunar
    std::string cnDayText;                       // "初一" ... "三十"; empty without lunar
    std::string eraText;                         // reign-era year, empty from 1949

    // The line under the day number in a month grid, and what kind of text it is.
    enum class LineKind { LunarDay, LunarMonth, Holiday, SolarTerm, CnHoliday, None };
    std::string LunarLine() const;
    LineKind LunarLineKind() const;
};

// Computes DayFacts. A walk over many dates repeats the same per-year work: the solar-term
// moments of the year (each one a costly series) and the era text. By default these are
// computed once per year and the engine's rules for the sexagenary year and month and for the
// solar term of a day are applied to them; with `direct` every column is asked of the engine
// and the day information for each date. Both give the same results.
class DayCalculator {
public:
    explicit DayCalculator(bool direct = false) : direct_(direct) {}
    DayFacts Compute(CivilDate date);

    // Per-year solar-term values, as the engine computes them.
    struct TermYear {
        // Floor(SolarTermDayOfYear(year, 2i + 1)) for i = 0..12: the days of year on which the
        // month-opening terms 小寒, 立春, 惊蛰 ... and the next 小寒 fall.
        std::array<long double, 13> openingDay{};
        // SolarTermDate(year, k) for k = 0..23.
        std::array<std::optional<CnCalendar::SolarTermMoment>, 24> moment{};
    };

private:
    const TermYear& TermsOf(int year);
    int YearCycleOf(CivilDate date);
    int MonthCycleOf(CivilDate date);
    std::string SolarTermOf(CivilDate date);
    std::string EraTextFor(int year);

    bool direct_;
    std::unordered_map<int, TermYear> terms_;
    std::unordered_map<int, std::string> eraTexts_;
};

// Name of the solar term that falls on a civil date, by the rule the day information uses:
// the two terms of the date's month, matched on month and day.
std::string SolarTermOnDate(CivilDate date);

// Lunar month text: "闰" + name for a leap month, name + "月" otherwise.
std::string LunarMonthText(int lunarMonth, bool isLeap);

}  // namespace cncal
