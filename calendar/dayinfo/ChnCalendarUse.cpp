// Day information: solar term of a day, festival rules and TChnCal::Calculate.
#include "calendar/dayinfo/ChnCalendarUse.h"

#include <cstddef>
#include <cstdio>
#include <limits>

namespace ChnCalendarUse {

namespace {

using platform::TDateTime;

// A day's week of its month: days 1..7 are week 0, 8..14 week 1 and so on; day in [1, 31].
constexpr int WeekOfMonth(int day) noexcept {
    return (day - 1) / 7;
}

// The weekdays of the festival rules: the civil weekday, 0 = Sunday.
constexpr int kSunday = 0;
constexpr int kThursday = 4;

// True when the weekday rule "weekday `weekday` in week `week`" names `date`, an existing date.
bool IsNthWeekday(cncal::CivilDate date, int weekday, int week) noexcept {
    return WeekOfMonth(date.day) == week && cncal::CivilWeekday(date) == weekday;
}

// True for a lunar date whose month and day lie inside their ranges.
constexpr bool IsLunarDate(const CnCalendar::LunarDate& date) noexcept {
    return date.LunarMonth >= 1 && date.LunarMonth <= 12 && date.LunarDay >= 1 &&
           date.LunarDay <= 30;
}

// The solar term whose moment falls on an existing civil date, wherever the Julian calendar
// has moved it.
std::optional<CnCalendar::DaySolarTerm> TermOnDay(cncal::CivilDate date,
                                                  CnCalendar::Reckoning reckoning) noexcept {
    if (!cncal::IsCivilDate(date)) return std::nullopt;
    return CnCalendar::SolarTermOnDay(date.year, date.month, date.day, reckoning);
}

// The lunar festival of a lunar month and day; `date` (nullopt for none) only decides New
// Year's Eve.
std::string LunarFestival(int lunarMonth, int lunarDay, bool isLeap,
                          const std::optional<cncal::CivilDate>& date,
                          CnCalendar::Reckoning reckoning) {
    // A festival belongs to the ordinary month of its number: a leap month that repeats the
    // number has none of its own.
    const auto named = [isLeap](bool inItsMonth, const char* name) {
        return inItsMonth && !isLeap ? std::string(name) : std::string();
    };
    // The day is tested first: days 1, 5, 7, 8, 9 and 15 name a festival only in their own
    // months and never reach the New Year's Eve test.
    switch (lunarDay) {
        case 1:
            return named(lunarMonth == 1, "春节");
        case 5:
            return named(lunarMonth == 5, "端午节");
        case 7:
            return named(lunarMonth == 7, "七夕节");
        case 8:
            return named(lunarMonth == 12, "腊八节");
        case 9:
            return named(lunarMonth == 9, "重阳节");
        case 15:
            if (lunarMonth == 8) return named(true, "中秋节");
            return named(lunarMonth == 1, "元宵节");
        default:
            break;
    }
    if (lunarMonth != 12 || !date || !cncal::IsCivilDate(*date)) return {};
    // The last month may have 29 or 30 days, and may be a leap twelfth month: it is New
    // Year's Eve when tomorrow is 1/1.
    const std::optional<CnCalendar::LunarDate> next =
        DateToCnDate(cncal::NextDay(*date), reckoning);
    if (next && next->LunarMonth == 1 && next->LunarDay == 1) return "除夕";
    return {};
}

}  // namespace

std::string CnMonthText(int lunarMonth, bool isLeap) {
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    const std::string name(LunarMonthNames[static_cast<std::size_t>(lunarMonth)]);
    return isLeap ? "闰" + name : name + "月";
}

std::string SolarTermOf(cncal::CivilDate date, CnCalendar::Reckoning reckoning) {
    // The name table counts from 立春, two terms after the engine's 小寒.
    const std::optional<CnCalendar::DaySolarTerm> term = TermOnDay(date, reckoning);
    return term ? CnCalendar::SolarTermName((term->Term + 22) % 24) : std::string();
}

std::string SolarTermOf(TDateTime dateTime, CnCalendar::Reckoning reckoning) {
    const std::optional<cncal::CivilDate> date = platform::TryDecodeCivilDate(dateTime);
    return date ? SolarTermOf(*date, reckoning) : std::string();
}

std::string SolarTermMomentOf(cncal::CivilDate date, CnCalendar::Reckoning reckoning) {
    const std::optional<CnCalendar::DaySolarTerm> term = TermOnDay(date, reckoning);
    if (!term) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d", date.month, date.day, term->Hour,
                  term->Minute);
    return text;
}

std::string SolarTermMomentOf(TDateTime dateTime, CnCalendar::Reckoning reckoning) {
    const std::optional<cncal::CivilDate> date = platform::TryDecodeCivilDate(dateTime);
    return date ? SolarTermMomentOf(*date, reckoning) : std::string();
}

std::string HolidayOf(cncal::CivilDate date) {
    if (!cncal::IsCivilDate(date)) return {};
    const int day = date.day;
    switch (date.month) {
        case 1:
            if (day == 1) return "元旦节";
            break;
        case 2:
            if (day == 14) return "情人节";
            break;
        case 3:
            if (day == 8) return "妇女节";
            break;
        case 4:
            if (day == 1) return "愚人节";
            break;
        case 5:
            if (day == 1) return "劳动节";
            if (day == 4) return "青年节";
            if (IsNthWeekday(date, kSunday, 1)) return "母亲节";
            break;
        case 6:
            if (day == 1) return "儿童节";
            if (IsNthWeekday(date, kSunday, 2)) return "父亲节";
            break;
        case 7:
            if (day == 1) return "建党节";
            break;
        case 8:
            if (day == 1) return "建军节";
            break;
        case 9:
            if (day == 10) return "教师节";
            break;
        case 10:
            if (day == 1) return "国庆节";
            if (day == 6) return "老人节";
            if (day == 31) return "万圣节";
            break;
        case 11:
            if (day == 8) return "记者日";
            if (IsNthWeekday(date, kThursday, 3)) return "感恩节";
            break;
        case 12:
            if (day == 25) return "圣诞节";
            break;
        default:
            break;
    }
    return {};
}

std::string HolidayOf(int day, TDateTime dateTime) {
    if (day < 1 || day > 31) return {};  // no month has such a day
    const std::optional<cncal::CivilDate> month = platform::TryDecodeCivilDate(dateTime);
    if (!month) return {};
    return HolidayOf(cncal::CivilDate{month->year, month->month, day});
}

std::string CnHolidayOf(int lunarMonth, int lunarDay, bool isLeap, cncal::CivilDate date,
                        CnCalendar::Reckoning reckoning) {
    return LunarFestival(lunarMonth, lunarDay, isLeap, date, reckoning);
}

std::string CnHolidayOf(int lunarMonth, int lunarDay, bool isLeap, TDateTime dateTime,
                        CnCalendar::Reckoning reckoning) {
    return LunarFestival(lunarMonth, lunarDay, isLeap, platform::TryDecodeCivilDate(dateTime),
                         reckoning);
}

std::optional<CnCalendar::LunarDate> DateToCnDate(cncal::CivilDate date,
                                                  CnCalendar::Reckoning reckoning) noexcept {
    if (!cncal::IsCivilDate(date)) return std::nullopt;
    return CnCalendar::SolarToLunar(date.year, date.month, date.day, reckoning);
}

std::optional<CnCalendar::LunarDate> DateToCnDate(TDateTime dateTime,
                                                  CnCalendar::Reckoning reckoning) noexcept {
    const std::optional<cncal::CivilDate> date = platform::TryDecodeCivilDate(dateTime);
    if (!date) return std::nullopt;
    return DateToCnDate(*date, reckoning);
}

std::string EraTextOfCivilYear(int year) {
    // The chronology counts years before AD 1 astronomically: civil -1 (1 BC) is its year 0.
    return EraTextOf(year < 0 ? year + 1 : year);
}

std::string LunarReckoningNote(int year) {
    if (year >= kFirstIssuedCalendarYear) return {};
    return "1368年以前的农历按真朔推算，与当时行用的历法可能相差一日（619年以前的历法用平朔）";
}

void TChnCal::Calculate(cncal::CivilDate date) {
    const std::optional<TDateTime> value =
        platform::TryEncodeCivilDate(date.year, date.month, date.day);
    DateTime = value ? *value : std::numeric_limits<TDateTime>::quiet_NaN();
    date_.reset();
    lunar_.reset();
    if (cncal::IsCivilDate(date)) Fill(date);
}

void TChnCal::Calculate(TDateTime dateTime) {
    DateTime = dateTime;
    date_.reset();
    lunar_.reset();
    if (const std::optional<cncal::CivilDate> date = platform::TryDecodeCivilDate(dateTime))
        Fill(*date);
}

void TChnCal::Fill(cncal::CivilDate date) {
    date_ = date;
    const int y = date.year;
    const int m = date.month;
    const int d = date.day;
    const std::optional<CnCalendar::LunarDate> lunar = CnCalendar::SolarToLunar(y, m, d, Source);
    // Outside the engine's years the date has no lunar day: no date, no texts.
    if (!lunar || !IsLunarDate(*lunar)) return;
    lunar_ = lunar;

    // The kept texts are rebuilt whenever anything they are made of differs from the last
    // build, not only the lunar year and month number: the sexagenary year turns at 立春,
    // the era follows the Gregorian year, and a leap month shares its number.
    const int yearCycle = CnCalendar::YearCycleIndexOfDate(y, m, d, Source);
    const bool yearChanged =
        lunar->LunarYear != KeptCnYear || yearCycle != keptYearCycle_ || y != keptGregorianYear_;
    if (yearChanged) {
        KeptCnYear = lunar->LunarYear;
        keptYearCycle_ = yearCycle;
        keptGregorianYear_ = y;
        CnYear = platform::IntToStr(lunar->LunarYear);
        GzYear = CnCalendar::SexagenaryName(yearCycle);
        GzCnYear = CnCalendar::SexagenaryName(CnCalendar::YearCycleIndex(lunar->LunarYear));
        Animal = CnCalendar::AnimalName(CnCalendar::AnimalIndex(lunar->LunarYear));
        EraText = EraTextOfCivilYear(y);
    }

    const int monthCycle = CnCalendar::MonthCycleIndex(y, m, d, Source);
    if (yearChanged || lunar->LunarMonth != KeptCnMonth || lunar->IsLeap != keptLeap_ ||
        monthCycle != keptMonthCycle_) {
        KeptCnMonth = lunar->LunarMonth;
        keptLeap_ = lunar->IsLeap;
        keptMonthCycle_ = monthCycle;
        CnMonth = CnMonthText(lunar->LunarMonth, lunar->IsLeap);
        GzMonth = CnCalendar::SexagenaryName(monthCycle);
    }

    CnDay = CnCalendar::LunarDayName(lunar->LunarDay);
    GzDay = CnCalendar::SexagenaryName(CnCalendar::DayCycleIndex(y, m, d));
    Constellation = CnCalendar::ConstellationName(CnCalendar::ConstellationIndex(m, d));
    Holiday = HolidayOf(date);
    CnHoliday = CnHolidayOf(lunar->LunarMonth, lunar->LunarDay, lunar->IsLeap, date, Source);
    SolarTerm = SolarTermOf(date, Source);
    SolarTermMoment = SolarTermMomentOf(date, Source);
}

}  // namespace ChnCalendarUse
