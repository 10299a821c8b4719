#include "tools/cncal/DayFacts.h"

#include <cmath>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "platform/DateTime.h"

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
// the proleptic Gregorian calendar repeats every 400 years, so a year 400k later stands in.
platform::TDateTime MonthDateTime(int year, int month) {
    int y = Astronomical(year);
    if (y < 1) y = ((y - 1) % 400 + 400) % 400 + 1;  // [1, 400], same weekdays as y
    return platform::EncodeDate(y, month, 1);
}

// Stand-ins for the New Year's Eve test, for dates whose date-time next day is not their civil
// next day: 2023-01-21 is followed by lunar new year's day 2023-01-22, 2023-01-20 is not.
constexpr int kEveStandIn[3] = {2023, 1, 21};
constexpr int kNotEveStandIn[3] = {2023, 1, 20};

}  // namespace

std::string SolarTermOnDate(CivilDate date) {
    // Month m holds the terms 2(m-1) and 2(m-1)+1 of the engine's count from 小寒.
    for (int k = 2 * (date.month - 1); k <= 2 * (date.month - 1) + 1; ++k) {
        const std::optional<cc::SolarTermMoment> moment = cc::SolarTermDate(date.year, k);
        if (moment && moment->Month == date.month && moment->Day == date.day)
            return cc::SolarTermName((k + 22) % 24);
    }
    return {};
}

std::string LunarMonthText(int lunarMonth, bool isLeap) {
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    const std::string name(cu::LunarMonthNames[static_cast<std::size_t>(lunarMonth)]);
    return isLeap ? "闰" + name : name + "月";
}

const DayCalculator::TermYear& DayCalculator::TermsOf(int year) {
    const auto it = terms_.find(year);
    if (it != terms_.end()) return it->second;
    if (terms_.size() >= 16) terms_.clear();  // a walk needs only the current and previous year
    TermYear t;
    for (int i = 0; i < 13; ++i)
        t.openingDay[static_cast<std::size_t>(i)] =
            std::floor(cc::SolarTermDayOfYear(year, 2 * i + 1));
    for (int k = 0; k < 24; ++k) t.moment[static_cast<std::size_t>(k)] = cc::SolarTermDate(year, k);
    return terms_.emplace(year, t).first->second;
}

// The engine's YearCycleIndexOfDate on memoised term days: the year turns on the day of 立春.
int DayCalculator::YearCycleOf(CivilDate date) {
    if (direct_) return cc::YearCycleIndexOfDate(date.year, date.month, date.day);
    const auto d = static_cast<long double>(cc::SolarDayOfYear(date.year, date.month, date.day));
    if (d < TermsOf(date.year).openingDay[1]) return cc::YearCycleIndex(date.year - 1);
    return cc::YearCycleIndex(date.year);
}

// The engine's MonthCycleIndex on memoised term days: the solar-term month of the date (before
// 立春 month 11 or 12 of the year before, split at the year's 小寒), and its stem from the year's.
int DayCalculator::MonthCycleOf(CivilDate date) {
    if (direct_) return cc::MonthCycleIndex(date.year, date.month, date.day);
    const TermYear& t = TermsOf(date.year);
    const auto d = static_cast<long double>(cc::SolarDayOfYear(date.year, date.month, date.day));
    int termYear = date.year;
    int termMonth = 1;  // [1, 12]
    if (d < t.openingDay[1]) {
        termYear = date.year - 1;
        termMonth = d < t.openingDay[0] ? 11 : 12;
    } else {
        for (int i = 2; i <= 12; ++i) {
            if (d < t.openingDay[static_cast<std::size_t>(i)]) break;
            termMonth = i;
        }
    }
    static constexpr std::array<int, 5> kFirstMonthStem{2, 4, 6, 8, 0};  // by year stem mod 5
    const int yearStem = cc::YearCycleIndex(termYear) % 10;
    const int stem =
        (kFirstMonthStem[static_cast<std::size_t>(yearStem % 5)] + (termMonth - 1)) % 10;
    return cc::SexagenaryIndex(stem, (termMonth + 1) % 12);
}

// The solar term on the date, by the day information's rule (see SolarTermOnDate).
std::string DayCalculator::SolarTermOf(CivilDate date) {
    if (direct_) {
        const std::optional<platform::TDateTime> dateTime =
            platform::TryEncodeDate(date.year, date.month, date.day);
        return dateTime ? cu::SolarTermOf(*dateTime) : SolarTermOnDate(date);
    }
    const TermYear& t = TermsOf(date.year);
    for (int k = 2 * (date.month - 1); k <= 2 * (date.month - 1) + 1; ++k) {
        const std::optional<cc::SolarTermMoment>& moment = t.moment[static_cast<std::size_t>(k)];
        if (moment && moment->Month == date.month && moment->Day == date.day)
            return cc::SolarTermName((k + 22) % 24);
    }
    return {};
}

std::string DayCalculator::EraTextFor(int year) {
    if (direct_) return cu::EraTextOf(Astronomical(year));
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
    f.lunar = cc::SolarToLunar(y, m, d);
    f.yearCycle = YearCycleOf(date);
    f.monthCycle = MonthCycleOf(date);
    f.dayCycle = cc::DayCycleIndex(y, m, d);
    f.constellationIndex = cc::ConstellationIndex(m, d);

    // The date-time of this year, month and day, where one exists (AD 1..9999, and not the
    // Julian leap days that the Gregorian calendar lacks).
    const std::optional<platform::TDateTime> dateTime = platform::TryEncodeDate(y, m, d);
    f.solarTerm = SolarTermOf(date);
    f.holiday = cu::HolidayOf(d, dateTime ? *dateTime : MonthDateTime(y, m));

    if (f.lunar) {
        const cc::LunarDate& lunar = *f.lunar;
        f.animalIndex = cc::AnimalIndex(lunar.LunarYear);
        f.cnMonthText = LunarMonthText(lunar.LunarMonth, lunar.IsLeap);
        f.cnDayText = cc::LunarDayName(lunar.LunarDay);

        // CnHolidayOf looks at the date-time's next day for New Year's Eve. That is the civil
        // next day except before AD 1, on Julian leap days and at the 1582 reform; there the
        // civil next day decides and a stand-in date-time carries the answer.
        platform::TDateTime festivalDateTime = 0;
        const CivilDate next = NextDay(date);
        std::optional<platform::DateParts> dateTimeNext;
        if (dateTime) dateTimeNext = platform::TryDecodeDate(*dateTime + 1);
        if (dateTimeNext && *dateTimeNext == platform::DateParts{next.year, next.month, next.day}) {
            festivalDateTime = *dateTime;
        } else {
            const std::optional<cc::LunarMonthDay> after =
                lunar.LunarMonth == 12 ? cc::SolarToLunarMonthDay(next.year, next.month, next.day)
                                       : std::nullopt;
            const bool eve = after && after->LunarMonth == 1 && after->LunarDay == 1;
            const int* standIn = eve ? kEveStandIn : kNotEveStandIn;
            festivalDateTime = platform::EncodeDate(standIn[0], standIn[1], standIn[2]);
        }
        f.cnHoliday = cu::CnHolidayOf(lunar.LunarMonth, lunar.LunarDay, festivalDateTime);
    }
    f.eraText = EraTextFor(y);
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
