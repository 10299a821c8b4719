#include "tools/cncal/DayFacts.h"

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "platform/DateTime.h"

#include <cstdio>

namespace cncal {
namespace {

namespace cc = CnCalendar;
namespace cu = ChnCalendarUse;

// Astronomical year (1 BC = 0), as the era chronology and the proleptic Gregorian calendar
// count years before AD 1.
constexpr int Astronomical(int year) noexcept {
    return year < 0 ? year + 1 : year;
}

// A date-time carrying the year and month of a civil date for the Gregorian festival rules,
// which read only the year (for weekdays) and the month. Years before AD 1 have no date-time;
// the Julian calendar repeats every 28 years, so a year 28k later stands in.
platform::TDateTime MonthDateTime(int year, int month) {
    int y = Astronomical(year);
    if (y < 1) y = ((y - 1) % 28 + 28) % 28 + 1;  // [1, 28], same weekdays as y
    return platform::EncodeCivilDate(y, month, 1);
}

// Stand-ins for the New Year's Eve test, for dates whose date-time next day is not their civil
// next day: 2023-01-21 is followed by lunar new year's day 2023-01-22, 2023-01-20 is not.
constexpr int kEveStandIn[3] = {2023, 1, 21};
constexpr int kNotEveStandIn[3] = {2023, 1, 20};

}  // namespace

std::string SolarTermOnDate(CivilDate date, cc::Reckoning reckoning) {
    const std::optional<cc::DaySolarTerm> term =
        cc::SolarTermOnDay(date.year, date.month, date.day, reckoning);
    return term ? cc::SolarTermName((term->Term + 22) % 24) : std::string();
}

std::string LunarMonthText(int lunarMonth, bool isLeap) {
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    const std::string name(cu::LunarMonthNames[static_cast<std::size_t>(lunarMonth)]);
    return isLeap ? "闰" + name : name + "月";
}

std::string DayCalculator::EraTextFor(int year) {
    const auto it = eraTexts_.find(year);
    if (it != eraTexts_.end()) return it->second;
    if (eraTexts_.size() >= 64) eraTexts_.clear();
    // The chronology counts years before AD 1 astronomically; civil -1 (1 BC) is its year 0.
    std::string text = cu::EraTextOf(Astronomical(year));
    eraTexts_.emplace(year, text);
    return text;
}

DayFacts DayCalculator::Compute(CivilDate date) {
    const int y = date.year, m = date.month, d = date.day;
    DayFacts f;
    f.date = date;
    f.weekday = CivilWeekday(date);
    f.lunar = cc::SolarToLunar(y, m, d, reckoning_);
    f.yearCycle = cc::YearCycleIndexOfDate(y, m, d, reckoning_);
    f.monthCycle = cc::MonthCycleIndex(y, m, d, reckoning_);
    f.dayCycle = cc::DayCycleIndex(y, m, d);
    f.constellationIndex = cc::ConstellationIndex(m, d);

    // The date-time of this civil date, where one exists (AD 1..9999).
    const std::optional<platform::TDateTime> dateTime = platform::TryEncodeCivilDate(y, m, d);
    // The day information's rule where a date-time exists; the same rule on the civil date
    // where none does.
    f.solarTerm =
        dateTime ? cu::SolarTermOf(*dateTime, reckoning_) : SolarTermOnDate(date, reckoning_);
    if (const std::optional<cc::DaySolarTerm> term = cc::SolarTermOnDay(y, m, d, reckoning_)) {
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d", term->Hour, term->Minute);
        f.solarTermTime = time;
    }
    f.holiday = cu::HolidayOf(d, dateTime ? *dateTime : MonthDateTime(y, m));

    if (f.lunar) {
        const cc::LunarDate& lunar = *f.lunar;
        f.animalIndex = cc::AnimalIndex(lunar.LunarYear);
        f.cnMonthText = LunarMonthText(lunar.LunarMonth, lunar.IsLeap);
        f.cnDayText = cc::LunarDayName(lunar.LunarDay);

        // CnHolidayOf looks at the date-time's next day for New Year's Eve. That is the civil
        // next day except before AD 1; there the civil next day decides and a stand-in
        // date-time carries the answer.
        platform::TDateTime festivalDateTime = 0;
        const CivilDate next = NextDay(date);
        std::optional<platform::DateParts> dateTimeNext;
        if (dateTime) dateTimeNext = platform::TryDecodeCivilDate(*dateTime + 1);
        if (dateTimeNext && *dateTimeNext == platform::DateParts{next.year, next.month, next.day}) {
            festivalDateTime = *dateTime;
        } else {
            const std::optional<cc::LunarMonthDay> after =
                lunar.LunarMonth == 12
                    ? cc::SolarToLunarMonthDay(next.year, next.month, next.day, reckoning_)
                    : std::nullopt;
            const bool eve = after && after->LunarMonth == 1 && after->LunarDay == 1;
            const int* standIn = eve ? kEveStandIn : kNotEveStandIn;
            festivalDateTime = platform::EncodeDate(standIn[0], standIn[1], standIn[2]);
        }
        f.cnHoliday = cu::CnHolidayOf(lunar.LunarMonth, lunar.LunarDay, lunar.IsLeap,
                                      festivalDateTime, reckoning_);
    }
    f.eraText = EraTextFor(y);
    // The schedules count civil years from AD 1.
    if (schedule_ != nullptr && y >= 1) f.official = schedule_->Lookup(y, m, d);
    return f;
}

DayFacts::LineKind DayFacts::LunarLineKind() const {
    if (!cnHoliday.empty()) return LineKind::CnHoliday;
    if (!solarTerm.empty()) return LineKind::SolarTerm;
    if (!holiday.empty()) return LineKind::Holiday;
    if (!lunar) return LineKind::None;
    return cnDayText == "初一" ? LineKind::LunarMonth : LineKind::LunarDay;
}

std::string DayFacts::LunarLine() const {
    switch (LunarLineKind()) {
        case LineKind::CnHoliday:
            return cnHoliday;
        case LineKind::SolarTerm:
            return solarTerm;
        case LineKind::Holiday:
            return holiday;
        case LineKind::LunarMonth:
            return cnMonthText;
        case LineKind::LunarDay:
            return cnDayText;
        case LineKind::None:
            break;
    }
    return {};
}

}  // namespace cncal
