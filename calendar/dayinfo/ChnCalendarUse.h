// ChnCalendarUse: the day information of the calendar.
//
// TChnCal turns one date into every text the calendar shows about that day (lunar month and
// day, sexagenary names, animal, constellation, solar term, festivals, reign-era text). Beside
// it stand the festival rules and the reign-era chronology with its era-year text. Pure C++,
// no GUI; every text is UTF-8. The calendar engine (CnCalendar) does the astronomy.
//
// Dates come in as civil dates (cncal::CivilDate: Julian up to 1582-10-04, Gregorian from
// 1582-10-15, years before AD 1 negative, as the engine counts). Each operation also has a form
// that takes a platform::TDateTime value, split into its civil date once; a value that is not
// finite or lies outside the years 1..9999 is treated like a date the engine cannot convert.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/CnCalendar.h"
#include "cncal/CivilDate.h"
#include "platform/DateTime.h"

namespace ChnCalendarUse {

// ---------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------

// Lunar month names indexed by lunar month number 1..12 ("正" ... "腊"); entry 0 is empty so
// that the month number indexes the array directly.
inline constexpr std::array<std::string_view, 13> LunarMonthNames{
    "", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};

// (Lunar month 1..12, leap?) -> the month as a day's record names it: "七月", "冬月", "腊月";
// a leap month "闰五" (no "月"). Empty for a month outside 1..12.
std::string CnMonthText(int lunarMonth, bool isLeap);

// ---------------------------------------------------------------------------------------------
// Solar terms and festivals
// ---------------------------------------------------------------------------------------------

// The reckoning of the functions below is where solar terms and new moons come from: the
// ephemeris for 1900..2100 by default, or the formulas for every year (CnCalendar::Reckoning).

// Civil date -> name of the solar term whose moment falls on it ("立春" ...), whichever month
// or year the term belongs to; empty on other days and for a date that does not exist.
std::string SolarTermOf(cncal::CivilDate date,
                        CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);
// As above for the civil date of a date-time; empty for a value outside 1..9999.
std::string SolarTermOf(platform::TDateTime dateTime,
                        CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// Civil date -> the moment of the solar term on it as "12-07 00:09" (civil month and day, hour
// and minute in UTC+8; a moment in the day's last half minute reads 23:59); empty on other
// days and for a date that does not exist.
std::string SolarTermMomentOf(cncal::CivilDate date,
                              CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);
// As above for the civil date of a date-time; empty for a value outside 1..9999.
std::string SolarTermMomentOf(platform::TDateTime dateTime,
                              CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// Civil date -> its Gregorian festival, such as "元旦节" or "母亲节" (the weekday rules count the
// weekdays of the civil calendar, in every year); empty if none or for a date that does not
// exist.
std::string HolidayOf(cncal::CivilDate date);
// (Day of month, date-time giving year and month) -> the festival of that day of the value's
// civil month, as above; empty also for a day outside 1..31 and for a value outside 1..9999.
std::string HolidayOf(int day, platform::TDateTime dateTime);

// (Lunar month 1..12, lunar day 1..30 and leap flag of `date`, civil date) -> lunar festival
// such as "春节" or "除夕"; empty if none. A day of a leap month has no festival, except
// 除夕 on the last day of a leap twelfth month; the date is read only to see whether its next
// day is lunar 1/1 (New Year's Eve), which a date that does not exist never is.
std::string CnHolidayOf(int lunarMonth, int lunarDay, bool isLeap, cncal::CivilDate date,
                        CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);
// As above with the civil date of a date-time; a value outside 1..9999 is no New Year's Eve.
std::string CnHolidayOf(int lunarMonth, int lunarDay, bool isLeap, platform::TDateTime dateTime,
                        CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// Civil date -> the engine's lunar date of it, unchanged; nullopt for a date that does not
// exist or that the engine cannot convert (years outside -849..2100).
std::optional<CnCalendar::LunarDate> DateToCnDate(
    cncal::CivilDate date,
    CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris) noexcept;
// As above for the civil date of a date-time; nullopt also for a value outside 1..9999.
std::optional<CnCalendar::LunarDate> DateToCnDate(
    platform::TDateTime dateTime,
    CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris) noexcept;

// ---------------------------------------------------------------------------------------------
// Reign eras
// ---------------------------------------------------------------------------------------------

inline constexpr std::size_t kEraRowCount = 529;

// The chronology from -2069 to 1949: one row per reign era, seven comma-separated fields:
// start year, years of use, years the era had already run before the row, dynasty or period,
// ruler's title, ruler's personal name, era name (or the ruler's name where there is no era).
// A row covers the years from its start year up to the year before the next row's start.
// Negative years are counted astronomically here: 0 is 1 BC, -1 is 2 BC.
extern const std::array<std::string_view, kEraRowCount> EraTable;

// (Row, n from 1) -> the n-th comma-separated field of the row with leading and trailing
// blanks and control characters removed; empty when the row has fewer than n fields.
std::string RowField(std::string_view row, int n);

// Gregorian year -> era-year text such as "[清]德宗 爱新觉罗载湉 光绪26年" ("元年" for the first
// year of a row); empty for years before -2069 and from 1949 on.
std::string EraTextOf(int year);
// Civil year (-1 is 1 BC, no year 0) -> the era-year text of EraTextOf for that year.
std::string EraTextOfCivilYear(int year);

// A reign era of the chronology: the rows that carry one era name from one first year on. An
// era the next ruler kept (天福 under 出帝 from its 7th year, 显德 under 世宗 and 恭帝) is one
// era; the name taken up again later (建武 of 25, 317 and 494) is another. Rows without an era
// ("空") and the closing row are none.
struct ReignEra {
    std::string_view name;  // field 7, such as "光绪"
    int firstYear = 0;      // the year of its 元年, counted as EraTable counts years
    // The last year it was in use: a row's years of use (field 2) count the year of an era
    // change for the old era as well as the new one, as dates of its first months carried the
    // old name. kCountedOn for an era still counted after the chronology ends.
    int lastYear = 0;
    std::array<std::uint16_t, 4> rows{};  // its rows in EraTable, in table order
    std::size_t rowCount = 0;             // [1, 4]
};

// The last year of an era that is still counted: 民国, Taiwan's official year count.
inline constexpr int kCountedOn = 1'000'000'000;

// Every reign era of EraTable, in the order of their first rows.
std::span<const ReignEra> ReignEras() noexcept;

// (Era, year of the era from 1) -> the era's row of that year: the last of its rows that
// starts in that year or before (the ruler who used the era then).
std::string_view EraRowOf(const ReignEra& era, int eraYear) noexcept;

// (Era, year of the era from 1) -> the era-year text as EraTextOf writes it, with the ruler of
// that year: "[清]德宗 爱新觉罗载湉 光绪10年", "[五代/晋]出帝 石重贵 天福7年" ("元年" for 1).
std::string EraYearText(const ReignEra& era, int eraYear);

// Era -> the names a date may give it: its own and its customary longer ones ("中华民国").
std::vector<std::string_view> EraNames(const ReignEra& era);

// A dynasty or period as field 4 of a row writes it -> every name a date may give it before an
// era: the field itself ("南朝/齐"), its parts ("南朝", "齐") and their joining ("南朝齐"), a
// part without its compass or 前/后 word ("北魏" -> "魏"), and the customary names ("南齐",
// "萧齐"). Empty for a field no date names ("近、现代", "当代").
std::vector<std::string> DynastyNames(std::string_view dynasty);

// A row -> every name a date may give its ruler before an era: the title ("光武帝"), the title
// without 帝 ("光武"), the personal name ("刘秀"), the name after its clan ("忽必烈"), and the
// title followed by the name; empty forms left out.
std::vector<std::string> RulerNames(std::string_view row);

// A year as EraTable counts it (0 is 1 BC) -> the civil year (-1 is 1 BC), and back.
constexpr int CivilYearOfEraTableYear(int year) noexcept {
    return year <= 0 ? year - 1 : year;
}
constexpr int EraTableYearOfCivilYear(int year) noexcept {
    return year < 0 ? year + 1 : year;
}

// The first year whose lunar dates are those of the calendar then issued (明's 大统历 from
// 1368 on); before it they are computed.
inline constexpr int kFirstIssuedCalendarYear = 1368;

// Civil year -> what its lunar dates are, said before 1368 (empty from then on): computed from
// true new moons, they can differ by a day from the calendar then in use, whose months before
// 619 (the 戊寅历, the first to take true new moons) followed mean new moons.
std::string LunarReckoningNote(int year);

// ---------------------------------------------------------------------------------------------
// Day information
// ---------------------------------------------------------------------------------------------

// Every display text of one date. Construct it once and call Calculate for each date; read the
// fields right after the call. The year and month texts are kept between calls and rebuilt
// only when an input they depend on changes.
class TChnCal {
public:
    // Where the solar terms and new moons come from; set it before Calculate.
    CnCalendar::Reckoning Source = CnCalendar::Reckoning::Ephemeris;
    int KeptCnYear = 0;   // lunar year of the last year-text build; 0 before
    int KeptCnMonth = 0;  // lunar month 1..12 of the last month-text build; 0 before
    // The date passed to the last Calculate; for a civil date its value at 00:00, or NaN for
    // one that has no date-time (before AD 1, or no date at all).
    platform::TDateTime DateTime = 0;
    std::string SolarTerm;        // solar term on the day, such as "立春"; else empty
    std::string SolarTermMoment;  // its moment as "12-07 00:09" (UTC+8); else empty
    std::string Holiday;          // Gregorian festival, such as "元旦节"; else empty
    std::string CnMonth;          // "七月", "冬月", "腊月"; a leap month "闰五" (no "月")
    std::string GzDay;            // sexagenary name of the day
    std::string GzYear;           // sexagenary name of the year, which turns at 立春
    std::string GzMonth;          // sexagenary name of the solar-term month
    std::string CnHoliday;        // lunar festival, such as "春节" or "除夕"; else empty
    std::string CnYear;           // lunar year in decimal digits, such as "2009"
    // Sexagenary name of the lunar year, which turns at 春节 like Animal: the name to stand
    // beside the animal (甲辰 goes with 龙 only). Between 立春 and 春节 GzYear names the
    // neighbouring year.
    std::string GzCnYear;
    std::string CnDay;          // lunar day name "初一" ... "三十"
    std::string Animal;         // zodiac animal of the lunar year, such as "牛"
    std::string Constellation;  // Western zodiac sign, such as "处女"
    std::string EraText;        // era-year text of the civil year; empty from 1949

    // The almanac of the day, filled only by CalculateAlmanac (the month rebuild skips it).
    std::string Nayin;        // 纳音 of the day, such as "松柏木"
    std::string DayOfficer;   // 建除 officer, such as "危"
    std::string Mansion;      // lunar mansion with planet and animal, such as "角木蛟"
    std::string ClashDay;     // sexagenary name of the clashing day, such as "甲申"
    std::string ClashAnimal;  // animal of the clashing day's branch, such as "猴"
    std::string Sha;          // direction of the 煞, such as "北"
    std::string Pengzu;       // the two taboos of 彭祖, one blank between
    std::string FetalGod;     // place and direction of the fetal god, such as "碓磨炉 外正北"
    std::string XiShen;       // direction of the god of joy, such as "西北"
    std::string FuShen;       // direction of the god of fortune
    std::string CaiShen;      // direction of the god of wealth
    std::string Fu;           // place in 三伏, such as "中伏第1天"; else empty
    std::string Shujiu;       // place in 数九, such as "一九第1天"; else empty

    // Civil date -> fills the fields for it. For a date that does not exist or that the engine
    // cannot convert (years outside -849..2100), only DateTime, Date() and Lunar() change:
    // every text and both kept values stay those of the previous date.
    void Calculate(cncal::CivilDate date);
    // Date-time -> Calculate for its civil date, with DateTime the value as given. A value
    // outside the years 1..9999 counts as no date.
    void Calculate(platform::TDateTime dateTime);

    // Fills the almanac fields above for the civil date of the last Calculate; no date (a value
    // outside the years 1..9999, a date that does not exist) empties them. Leaves every other
    // field as it is.
    void CalculateAlmanac();

    // The civil date of the last Calculate; nullopt before the first and after one with no date.
    const std::optional<cncal::CivilDate>& Date() const noexcept { return date_; }
    // The lunar date of the last Calculate; nullopt when it had none, and then the texts are
    // still those of an earlier date.
    const std::optional<CnCalendar::LunarDate>& Lunar() const noexcept { return lunar_; }

private:
    // The texts of `date`, an existing civil date.
    void Fill(cncal::CivilDate date);

    std::optional<cncal::CivilDate> date_;
    std::optional<CnCalendar::LunarDate> lunar_;
    // The rest of what the kept texts depend on, so that they always belong to the last date.
    int keptGregorianYear_ = 0;
    int keptYearCycle_ = -1;
    bool keptLeap_ = false;
    int keptMonthCycle_ = -1;
};

}  // namespace ChnCalendarUse
