// Everything the calendar says about one civil date, computed afresh from the engine and the
// festival and era operations (never from texts kept between dates).
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/engine/CnCalendar.h"
#include "tools/cncal/CivilDate.h"

namespace cli {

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
    std::string solarTermTime;                   // its moment "HH:MM" (UTC+8), else empty
    std::string holiday;                         // Gregorian festival, else empty
    std::string cnHoliday;                       // lunar festival, else empty
    std::string cnMonthText;                     // "七月", "闰五"; empty without lunar
    std::string cnDayText;                       // "初一" ... "三十"; empty without lunar
    std::string eraText;                         // reign-era year, empty from 1949
    std::string lunarNote;                       // how the lunar date is reckoned, before 1368
    // The official day off or make-up working day the schedules name; nullopt for an ordinary
    // day and for every day of a year no schedule covers.
    std::optional<ChnCalendarUse::holidays::DayMark> official;
};

// Computes DayFacts, every column asked of the engine and the day information for the date
// (the engine keeps its own per-year memos); only the era texts are remembered per year.
class DayCalculator {
public:
    // Without a schedule no day gets an official mark.
    explicit DayCalculator(CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris)
        : reckoning_(reckoning) {}
    // The official days come from `schedule`, which must outlive the calculator.
    explicit DayCalculator(const ChnCalendarUse::holidays::Schedule& schedule,
                           CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris)
        : schedule_(&schedule), reckoning_(reckoning) {}

    DayFacts Compute(CivilDate date);

    // The official mark of `date` (DayFacts::official) alone, for the month grids, which take
    // the rest of their days from the month model.
    std::optional<ChnCalendarUse::holidays::DayMark> OfficialDay(CivilDate date) const;
    // Where the solar terms and new moons come from.
    CnCalendar::Reckoning Reckoning() const noexcept { return reckoning_; }

private:
    std::string EraTextFor(int year);

    const ChnCalendarUse::holidays::Schedule* schedule_ = nullptr;
    CnCalendar::Reckoning reckoning_;
    std::unordered_map<int, std::string> eraTexts_;
};

// Name of the solar term whose moment falls on a civil date (the engine's SolarTermOnDay).
std::string SolarTermOnDate(CivilDate date,
                            CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

}  // namespace cli
