// CnCalendar: the Chinese calendar engine.
//
// Stateless operations over constant tables: the calendar's name tables, Julian and Gregorian
// day arithmetic across the 1582 reform, the 24 solar terms by formula, lunar months and leap
// months from a leap-month table and computed new moons, sexagenary cycles, zodiac animal and
// constellation. Pure C++, no GUI. Every text is UTF-8.
//
// For the civil years 1900 to 2100 the solar terms and the new moons come by default from an
// ephemeris (the moments computed once with the IAU's routines and kept as a table, see
// YearTable.h); before 1900 from the formulas, mended as the calendar was reckoned then (years
// before AD 1 counted astronomically, whole lunar years, Beijing's meridian before 1929, the
// issued calendars' months of 1368..1911: Reckoned.h). The formulas as they stand stay
// reachable by passing Reckoning::Formula.
//
// Solar dates are dates of the Western civil calendar: Julian up to 1582-10-04, Gregorian from
// 1582-10-15; negative years are BC years without a year zero (-1 is 1 BC). Year 0 is accepted
// and handled by the formulas as they stand. The lunar conversion supports the solar years
// -849 to 2100.
//
// Every operation accepts any int arguments (INT_MIN and INT_MAX included) without undefined
// behaviour; day counts are widened to 64 bits so that no formula overflows. The engine keeps no
// state: all operations are safe to call from several threads at once. For the years -849 to
// 2100 the lunar conversion and the solar terms read their per-year values from a constant
// table generated from the formulas (YearTable.h), so every call costs the same at any date.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cncal/CivilDate.h"

namespace CnCalendar {

// ---------------------------------------------------------------------------------------------
// Name tables
// ---------------------------------------------------------------------------------------------

inline constexpr std::array<std::string_view, 2> YinYangNames{"阴", "阳"};

// Heavenly stems, 0 = 甲.
inline constexpr std::array<std::string_view, 10> StemNames{"甲", "乙", "丙", "丁", "戊",
                                                            "己", "庚", "辛", "壬", "癸"};

// Earthly branches, 0 = 子.
inline constexpr std::array<std::string_view, 12> BranchNames{"子", "丑", "寅", "卯", "辰", "巳",
                                                              "午", "未", "申", "酉", "戌", "亥"};

// Zodiac animals by branch, 0 = 鼠.
inline constexpr std::array<std::string_view, 12> AnimalNames{"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                              "马", "羊", "猴", "鸡", "狗", "猪"};

// Western zodiac signs, 0 = 白羊 (Aries).
inline constexpr std::array<std::string_view, 12> ConstellationNames{
    "白羊", "金牛", "双子", "巨蟹", "狮子", "处女", "天秤", "天蝎", "射手", "摩羯", "宝瓶", "双鱼"};

// Digits one to ten; the eleventh entry is empty.
inline constexpr std::array<std::string_view, 11> NumeralNames{"一", "二", "三", "四", "五", "六",
                                                               "七", "八", "九", "十", ""};

// Tens prefixes of lunar day names.
inline constexpr std::array<std::string_view, 6> DayTensNames{"初", "十", "廿", "卅", "二", "三"};

// Weekdays, Sunday first.
inline constexpr std::array<std::string_view, 7> WeekdayNames{"日", "一", "二", "三",
                                                              "四", "五", "六"};

inline constexpr std::array<std::string_view, 5> ElementNames{"金", "木", "水", "火", "土"};

inline constexpr std::array<std::string_view, 12> DayOfficerNames{
    "建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};

inline constexpr std::array<std::string_view, 3> FuNames{"初伏", "中伏", "末伏"};

inline constexpr std::array<std::string_view, 9> NineStarNames{
    "一白", "二黑", "三碧", "四绿", "五黄", "六白", "七赤", "八白", "九紫"};

// The 24 solar terms, starting with the start of spring. The solar-term computation numbers
// them from 小寒 instead: name index = (term index + 22) mod 24.
inline constexpr std::array<std::string_view, 24> SolarTermNames{
    "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑", "大暑",
    "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

// The 28 lunar mansions, 0 = 角.
inline constexpr std::array<std::string_view, 28> MansionNames{
    "角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虚", "危", "室", "壁",
    "奎", "娄", "胃", "昴", "毕", "觜", "参", "井", "鬼", "柳", "星", "张", "翼", "轸"};

// The 28 mansions with their planet and animal, same order as MansionNames.
inline constexpr std::array<std::string_view, 28> MansionFullNames{
    "角木蛟", "亢金龙", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹",
    "斗木獬", "牛金牛", "女土蝠", "虚日鼠", "危月燕", "室火猪", "壁水獝",
    "奎木狼", "娄金狗", "胃土雉", "昴日鸡", "毕月乌", "觜火猴", "参水猿",
    "井木犴", "鬼金羊", "柳土獐", "星日马", "张月鹿", "翼火蛇", "轸水蚓"};

// Place of the fetal god by sexagenary day 0 to 59 (the repetitions are part of the tradition
// as handed down and are kept).
inline constexpr std::array<std::string_view, 60> FetalGodPlaceNames{
    "占门碓", "碓磨厕", "厨灶炉", "仓库门", "房床厕", "占门床", "占碓磨", "厨灶厕", "仓库炉",
    "房床门", "门鸡栖", "碓磨床", "厨灶碓", "仓库厕", "房床炉", "占大门", "碓磨栖", "厨灶床",
    "仓库碓", "房床厕", "占门炉", "碓磨门", "厨灶栖", "仓库碓", "房床碓", "占门厕", "碓磨炉",
    "厨灶炉", "仓库栖", "占房床", "占门碓", "碓磨厕", "厨灶炉", "仓库门", "房床栖", "占门床",
    "占碓磨", "厨灶厕", "仓库卢", "房床门", "门鸡栖", "碓磨床", "厨灶碓", "仓库厕", "仓库厕",
    "占大门", "碓磨栖", "厨灶床", "仓库碓", "房床厕", "占门炉", "碓磨门", "厨灶栖", "仓库床",
    "房床碓", "占门厕", "碓磨炉", "厨灶门", "仓库栖", "占门床"};

namespace detail {
struct DirectionRun {
    std::string_view name;
    int last;  // last sexagenary day of the run, [0, 59]
};
// Direction of the fetal god in runs of consecutive sexagenary days.
// clang-format off
inline constexpr std::array<DirectionRun, 13> kFetalGodDirectionRuns{{
    {"外东南", 1}, {"外正南", 6}, {"外西南", 11}, {"在西南", 12}, {"外正西", 17},
    {"外西北", 22}, {"外正北", 28}, {"房内北", 33}, {"房内南", 39}, {"房内东", 44},
    {"外东北", 50}, {"外正东", 55}, {"外东南", 59}}};
// clang-format on
constexpr std::array<std::string_view, 60> ExpandFetalGodDirections() {
    std::array<std::string_view, 60> out{};
    int day = 0;
    for (const DirectionRun& run : kFetalGodDirectionRuns)
        for (; day <= run.last; ++day) out[static_cast<std::size_t>(day)] = run.name;
    return out;
}
}  // namespace detail

// Direction of the fetal god by sexagenary day 0 to 59.
inline constexpr std::array<std::string_view, 60> FetalGodDirectionNames =
    detail::ExpandFetalGodDirections();

// First day of each Western zodiac sign as Month * 100 + Day, from 宝瓶 (20 January) on.
inline constexpr std::array<int, 12> ZodiacSignStarts{120, 219, 321, 421,  521,  622,
                                                      723, 823, 923, 1023, 1123, 1222};

// Fills the sixty stem-branch names (0 甲子 ... 59 癸亥). Runs once at start-up; calling it
// again (from any thread) does nothing.
void BuildSexagenaryNames();

// The sixty stem-branch names, entry i = StemNames[i % 10] + BranchNames[i % 12].
// Built on first use if start-up has not built them yet.
const std::array<std::string, 60>& SexagenaryNames();

// Cycle index 0..59 -> its stem-branch name; empty text outside 0..59.
std::string SexagenaryName(int index);
// Branch index 0..11 -> zodiac animal name; empty text outside 0..11.
std::string AnimalName(int index);
// Name index 0..23 (0 = 立春) -> solar term name; empty text outside 0..23.
std::string SolarTermName(int index);
// Sign index 0..11 (0 = 白羊) -> constellation name; empty text outside 0..11.
std::string ConstellationName(int index);
// Lunar day 1..30 -> its name, 初一 ... 初十, 十一 ... 十九, 二十, 廿一 ... 廿九, 三十; empty
// text outside 1..30.
std::string LunarDayName(int day);

// ---------------------------------------------------------------------------------------------
// Julian and Gregorian day arithmetic
// ---------------------------------------------------------------------------------------------

struct SolarDate {
    int Year = 0;   // civil year, negative BC years
    int Month = 0;  // [1, 12]
    int Day = 0;    // [1, 31]
    friend bool operator==(const SolarDate&, const SolarDate&) = default;
};

// Calendar kind of a solar date.
enum : int {
    kReformGap = 0,  // 1582-10-05 to 1582-10-14: these dates do not exist
    kJulian = 1,     // up to 1582-10-04
    kGregorian = 2,  // from 1582-10-15
};

// Integer divisions below truncate toward zero and % keeps the dividend's sign, as the day
// numbers are defined with; day counts are 64-bit so that no int argument overflows them.

// (Year, Month, Day) -> 1 Julian (before 1582-10-05), 0 reform gap, 2 Gregorian; any ints.
constexpr int SolarCalendarKind(int year, int month, int day) noexcept {
    if (year != 1582) return year < 1582 ? kJulian : kGregorian;
    if (month != 10) return month < 10 ? kJulian : kGregorian;
    if (day <= 4) return kJulian;
    return day <= 14 ? kReformGap : kGregorian;
}

// Year -> leap year? Gregorian rule from 1583, Julian for 0..1582, (Year - 3) mod 4 = 0 below 0
// (1 BC, 5 BC ... are leap): the civil calendar's rule, for any int.
constexpr bool IsSolarLeapYear(int year) noexcept {
    return cncal::IsCivilLeapYear(year);
}

// (Year, Month) -> days of the month (October 1582 has 31); 0 for a month outside 1..12.
constexpr int SolarMonthDays(int year, int month) noexcept {
    return cncal::CivilLastDayOfMonth(year, month);
}

// Two solar dates -> 1 if the first is later, 0 if equal, -1 if earlier (field by field).
constexpr int CompareSolarDates(int y1, int m1, int d1, int y2, int m2, int d2) noexcept {
    if (y1 != y2) return y1 > y2 ? 1 : -1;
    if (m1 != m2) return m1 > m2 ? 1 : -1;
    if (d1 != d2) return d1 > d2 ? 1 : -1;
    return 0;
}

namespace detail {
// Days of a common year before each month 1..12, and 365 after the last, from the civil
// calendar's month lengths.
constexpr std::array<int, 13> DeriveDaysBeforeMonth() {
    std::array<int, 13> out{};
    for (int month = 1; month <= 12; ++month)
        out[static_cast<std::size_t>(month)] =
            out[static_cast<std::size_t>(month - 1)] + cncal::MonthLength(month, false);
    return out;
}
inline constexpr std::array<int, 13> kDaysBeforeMonth = DeriveDaysBeforeMonth();
}  // namespace detail

// (Year, Month, Day) -> day of year, 1 for 1 January; Day is added as given, unchecked, and
// months outside 1..12 add no days of their own.
constexpr std::int64_t SolarDayOfYear(int year, int month, int day) noexcept {
    if (month <= 1) return day;
    const int full = month > 13 ? 12 : month - 1;  // [1, 12] whole months before the date
    const int leapDay = full >= 2 && IsSolarLeapYear(year) ? 1 : 0;  // 29 February
    return std::int64_t{day} + detail::kDaysBeforeMonth[static_cast<std::size_t>(full)] + leapDay;
}

// The engine counts days as the core does, by the Julian Day Number (cncal/CivilDate.h). Two
// counts of the calendar's own definitions remain, each the JDN less a fixed offset, for the
// operations that are defined by them: CycleDayNumber, on which the sexagenary day was first
// counted, and FixedDayNumber, from which the solar-term formula measures its years and over
// which the lunar conversion's bisection searches.
inline constexpr std::int64_t kCycleDayZero = 1721423;  // JDN of CycleDayNumber 0, 1 BC-12-31
inline constexpr std::int64_t kFixedDayZero = 1721425;  // JDN of fixed day 0 (Gregorian 0-12-31):
                                                        // fixed day 1 is Gregorian AD 1-01-01

// (Year, Month, Day) -> the Julian Day Number of the date, with the arguments read as the
// engine reads any ints: Day added as given, a Month below 1 read as January and above 13 as
// 13 (January of the next year), and year 0, which no civil date has, counted like year 1
// with a leap day (the civil rule's reading of 0).
constexpr std::int64_t DayNumber(int year, int month, int day) noexcept {
    // The dates of the calendar's years straight to the core's count of them.
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31 && year != 0 &&
        year > -cncal::detail::kNarrowYears && year < cncal::detail::kNarrowYears)
        return cncal::detail::NarrowJulianDayOf(year, month, day);
    if (year == 0) return cncal::JulianDayNumber({1, 1, 0}) + SolarDayOfYear(year, month, day);
    const int m = month < 1 ? 1 : month > 13 ? 13 : month;
    return cncal::JulianDayNumber({year, m, day});
}

// (Year, Month, Day) -> continuous day count: AD 1-01-01 is day 1, Julian 1582-10-04 day
// 577737, Gregorian 1582-10-15 day 577738; gap dates count like 15..24 October.
constexpr std::int64_t CycleDayNumber(int year, int month, int day) noexcept {
    return DayNumber(year, month, day) - kCycleDayZero;
}

namespace detail {
// Days by which FixedDayNumber's count of a year before AD 1 lies off the JDN: its formula,
// 365 (Year - 1) + (Year - 1) div 4 - 2 + day of year, divides truncating and by the civil
// year number, not the astronomical one. 0 from AD 1 on.
constexpr std::int64_t FixedDayShift(int year) noexcept {
    const std::int64_t y = year;
    // (y - 3) / 4 is y / 4 rounded down for y <= 0; computed for every year and chosen without
    // a branch, which random years before and after AD 1 would mispredict.
    const std::int64_t beforeAd = -365 + (y - 1) / 4 - (y - 3) / 4;
    return year >= 1 ? 0 : beforeAd;
}
}  // namespace detail

// (Year, Month, Day) -> the day as the formulas of the lunar conversion count it, on the JDN's
// line: the JDN from AD 1 on, and before it FixedDayNumber's own count (so that the formulas'
// years before AD 1 stay as they are), moved by kFixedDayZero. A date of the reform's gap gets
// the JDN of its Julian reading; the conversions give such a date no lunar date.
constexpr std::int64_t FormulaDayNumber(int year, int month, int day) noexcept {
    return DayNumber(year, month, day) + detail::FixedDayShift(year);
}

// (Year, Month, Day) -> fixed day number: Gregorian AD 1-01-01 is day 1, Julian 1582-10-04 day
// 577735, 1582-10-15 day 577736; 0 for a date in the reform gap. From AD 1 on it is the JDN less
// kFixedDayZero; before, the formula's own count (Julian AD 1-01-01 is day -1, 1 BC-12-31 day
// -366).
constexpr std::int64_t FixedDayNumber(int year, int month, int day) noexcept {
    if (SolarCalendarKind(year, month, day) == kReformGap) return 0;
    return FormulaDayNumber(year, month, day) - kFixedDayZero;
}

namespace detail {
// Month 1..12 of each day of the year 0..366 in a common year (index 0) and a leap year
// (index 1): day 0 reads month 1, day 366 of a common year month 12.
constexpr std::array<std::array<std::uint8_t, 367>, 2> DeriveMonthOfDayOfYear() {
    std::array<std::array<std::uint8_t, 367>, 2> out{};
    for (int leap = 0; leap < 2; ++leap) {
        int month = 1;
        int monthEnd = 31;  // day of the year on which the month ends
        for (int d = 0; d <= 366; ++d) {
            if (d > monthEnd && month < 12) {
                ++month;
                monthEnd += cncal::MonthLength(month, leap == 1);
            }
            out[static_cast<std::size_t>(leap)][static_cast<std::size_t>(d)] =
                static_cast<std::uint8_t>(month);
        }
    }
    return out;
}
inline constexpr std::array<std::array<std::uint8_t, 367>, 2> kMonthOfDayOfYear =
    DeriveMonthOfDayOfYear();

// Day of year 1..366 -> the date in that year by the engine's month lengths.
constexpr SolarDate SplitDayOfYear(int year, std::int64_t dayOfYear) noexcept {
    const int leapDay = IsSolarLeapYear(year) ? 1 : 0;
    const int month =
        kMonthOfDayOfYear[static_cast<std::size_t>(leapDay)][static_cast<std::size_t>(dayOfYear)];
    const int before =
        kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + (month > 2 ? leapDay : 0);
    return SolarDate{year, month, static_cast<int>(dayOfYear - before)};
}
}  // namespace detail

// Julian Day Number -> the civil date of that day as a solar date; {0, 0, 0} when its year does
// not fit an int.
constexpr SolarDate SolarDateOfJulianDay(std::int64_t jdn) noexcept {
    const cncal::CivilDate d = cncal::CivilFromJulianDay(jdn);
    return SolarDate{d.year, d.month, d.day};
}

// Fixed day number N >= 0 -> its solar date (Julian up to day 577735, Gregorian from 577736),
// the exact inverse of FixedDayNumber; nullopt for N < 0 or a year beyond the int range.
constexpr std::optional<SolarDate> FixedDayToSolar(std::int64_t n) noexcept {
    if (n < 0 || n > cncal::detail::kLastCivilDay - kFixedDayZero) return std::nullopt;
    const cncal::CivilDate d = cncal::CivilFromJulianDay(n + kFixedDayZero);
    return SolarDate{d.year, d.month, d.day};
}

// ---------------------------------------------------------------------------------------------
// Solar terms
// ---------------------------------------------------------------------------------------------

// Where the moments of the solar terms and the days of the new moons come from. The choice is
// an argument of each operation that depends on it, never a setting of the engine.
enum class Reckoning : std::uint8_t {
    Ephemeris,  // 1900..2100 from the ephemeris table, other years from the formulas
    Formula,    // the formulas for every year
};

// The first and last civil years the ephemeris covers.
inline constexpr int kFirstEphemerisYear = 1900;
inline constexpr int kLastEphemerisYear = cncal::kLastYear;

struct SolarTermMoment {
    int Month = 0;  // [1, 12]; 0 when the moment lies beyond the year's last month
    int Day = 0;    // day of the month; 0 or below for a 小寒 in late December of the year before
    int Hour = 0;   // [0, 23]
    int Minute = 0;  // [0, 60]: rounded half to even and not carried into the hour
    friend bool operator==(const SolarTermMoment&, const SolarTermMoment&) = default;
};

// (Year, term number N: 1 = 小寒 ... 24 = 冬至, 0 and 25 the neighbours) -> moment as a day of
// the year with the time of day as fraction, in UTC+8 civil time; any ints.
long double SolarTermDayOfYear(int year, int n) noexcept;
// (Year, term index 0..23, 0 = 小寒) -> month, day, hour and minute of the term; nullopt for
// an index outside 0..23 (or a moment that no int day can hold, for absurd years). From the
// ephemeris the time is rounded to the minute and kept within its day (never 24:00).
std::optional<SolarTermMoment> SolarTermDate(int year, int term,
                                             Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// (Year, term number N: 1 = 小寒 ... 25 = 小寒 of the next year) -> the civil day of its moment
// counted in days from 31 December of the year before (1 = 1 January; 0 or below in December
// of that year), on the days of the civil calendar, so that the 1582 reform's dropped days do
// not count; INT64_MIN or INT64_MAX for absurd years.
std::int64_t SolarTermDayOfYearNumber(int year, int n,
                                      Reckoning reckoning = Reckoning::Ephemeris) noexcept;

// A solar term falling on a civil day, with its moment's time on that day.
struct DaySolarTerm {
    int Year = 0;    // the year whose terms hold it: the date's year or a civil year either side
    int Term = 0;    // [0, 23] term index, 0 = 小寒; its name index is (Term + 22) mod 24
    int Hour = 0;    // [0, 23], UTC+8
    int Minute = 0;  // [0, 59]: rounded to the minute, a moment in the day's last half minute
                     // shows 23:59 so that it never reads as 24:00 of the same day
    friend bool operator==(const DaySolarTerm&, const DaySolarTerm&) = default;
};

// Civil date -> the solar term whose moment falls on that day, looking at the 24 terms of the
// date's year and of the civil years before and after it (in Julian years terms drift across
// month and year ends); nullopt on other days and for a date in the 1582 reform gap.
std::optional<DaySolarTerm> SolarTermOnDay(int year, int month, int day,
                                           Reckoning reckoning = Reckoning::Ephemeris) noexcept;

// ---------------------------------------------------------------------------------------------
// Lunar calendar
// ---------------------------------------------------------------------------------------------

inline constexpr int kFirstLunarYear = -849;  // supported solar years of the lunar conversion
inline constexpr int kLastLunarYear = cncal::kLastYear;

// One character per year from -849 to 2100 (year 0 included, at position Year + 849): the
// month after which that year's leap month comes, "0" none, "1".."9", "a".."c" for 10..12.
inline constexpr std::string_view LeapMonthDigits =
    "0c0080050010a0070030c0080050010a0070030c0080050020"   // from -849
    "a0070030c0080050020a0070030c0090050020a0070030c009"   // from -799
    "0050020a0060030c0060030c00900600c0c0060c00c00c00c0"   // from -749
    "c000600c0c0006090303030006000c00c060c0006c00000c0c"   // from -699
    "0c0060003030006c00009009c0090c00c00900030003090603"   // from -649
    "0030c0c00060c00090c0060600c0030060c00c003006009060"   // from -599
    "030c0060060c0090900c00090c0090c00c0060300060600030"   // from -549
    "30c0c00030c0060030c0090060030c0090300c0080050020a0"   // from -499
    "060030c0080050020b0070030c0090050010a0070030b00900"   // from -449
    "60020a0070040c0080050020a0060030c0080050020b007003"   // from -399
    "0c0090050010a0070030b0090060020a0070040c0080050020"   // from -349
    "a0060030c0080050020b0070030c0090050000c00900909009"   // from -299
    "00909009009009090090090900900900909009009090090090"   // from -249
    "09090090090900900900909009009090090090900900900909"   // from -199
    "00900909009009009090090090900900900909009009090060"   // from -149
    "030c0090050010a0070030b008005001090070040c00800500"   // from -99
    "20a0060030c0090040010a0060030c0090050010a0070030b0"   // from -49
    "080050010a008005001090050020a0060030c0080040010a00"   // from 1
    "60030c0090050010a0070030b0080050010a0070030b008005"   // from 51
    "001090070040c0080050020a0060030c0080040010a0060030"   // from 101
    "c0090050010a0070030b008005001090070040c0080050020a"   // from 151
    "0060030c0080040010a0060030c0090050010a0060030c0090"   // from 201
    "050010a0070030b008005001090070040c0080050020a00600"   // from 251
    "30c0080040010a0070030b0080050010a0070040c008005002"   // from 301
    "0a0060030c0080040010a0070030c0090050010a0070030b00"   // from 351
    "80050020a0060030c0080040010a0060030c0090050050020a"   // from 401
    "0060030c0090050010b0070030c0090050010a0070040c0080"   // from 451
    "040020a0060030c0080050020a0060030c0090050010a00700"   // from 501
    "30b0080040020a0060040c0090050020b0070030c00a005001"   // from 551
    "0a0070030b0090050020a0070030c0080040020a0060030c00"   // from 601
    "90050010a0070030c0090050030b007005001090050020a007"   // from 651
    "004001090060020c0070050c0090060030b0080040020a0060"   // from 701
    "030b0080040010a0060030b0080050010a0050040c00800500"   // from 751
    "10a0060030c0080050010b0070030c007005001090070030b0"   // from 801
    "070040020a0060030c0080040020a0070030b0090050010a00"   // from 851
    "60040c0080050020a0060040c0080050010b0070030c007005"   // from 901
    "001090070030c0080050020a0070030c0090050020a0070030"   // from 951
    "c0090050020a0060040c0090050020a0060040c0090050010b"   // from 1001
    "0070030c0080050030b007004001090060020c008004002090"   // from 1051
    "060020a008004001090050030b0080040020a0060040b00800"   // from 1101
    "40c00a0060020b007005001090060030b0070050020a006002"   // from 1151
    "0c008004002090070030c008005002090070040c0080040020"   // from 1201
    "a0060040b0090050010a0060030b0080050020a0060040c008"   // from 1251
    "0050010b00700300108005001090070030c0080050020a0070"   // from 1301
    "03001090050030a0070030b0090050020a0060040c00900500"   // from 1351
    "30b0070040c0090050010c0070040c0080060020b00700400a"   // from 1401
    "090060020b007003002090060020a005004001090050030b00"   // from 1451
    "7004001090050040c0080040c00a0060020c00700500109006"   // from 1501
    "0030b0070050020a0060020c008004002090060030b0080040"   // from 1551
    "02090060030b0080040020a0060040b0080040010b0060030b"   // from 1601
    "0070050010a006004002070050030800600400307005003070"   // from 1651
    "06004003070050030800600400307005004090060040030700"   // from 1701
    "500409006005002070050030a0060050030700500400206004"   // from 1751
    "00206005003002060040030700500409006004003070050040"   // from 1801
    "8007005003080050040a006005003070050040020600500308"   // from 1851
    "00500400206005002070050040020600500307006004002070"   // from 1901
    "050030800600400307005004080060040a0060050030800500"   // from 1951
    "40020700500409006004002060050030b00600500207005003"   // from 2001
    "08006004003070050040800600400307005004080060040020";  // from 2051

namespace detail {
constexpr int LeapDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'c') return c - 'a' + 10;
    return -1;
}
// Running count of leap years from -849 on, one entry per year without year 0.
constexpr std::array<int, 2949> DeriveLeapMonthCounts() {
    std::array<int, 2949> out{};
    int count = 0;
    std::size_t slot = 0;
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        if (year == 0) continue;
        const char digit = LeapMonthDigits[static_cast<std::size_t>(year - kFirstLunarYear)];
        if (digit != '0') ++count;
        out[slot++] = count;
    }
    return out;
}
}  // namespace detail

// Leap months counted from -849 through each year (years -849..-1 then 1..2100).
inline constexpr std::array<int, 2949> LeapMonthCounts = detail::DeriveLeapMonthCounts();

namespace detail {
// The digits of LeapMonthDigits as numbers, read once at compile time.
constexpr std::array<std::int8_t, LeapMonthDigits.size()> DeriveLeapMonthCodes() {
    std::array<std::int8_t, LeapMonthDigits.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int8_t>(LeapDigitValue(LeapMonthDigits[i]));
    return out;
}
inline constexpr std::array<std::int8_t, LeapMonthDigits.size()> kLeapMonthCodes =
    DeriveLeapMonthCodes();
}  // namespace detail

struct LunarDate {
    int LunarYear = 0;
    int LunarMonth = 0;   // [1, 12]
    int LunarDay = 0;     // [1, 30]
    bool IsLeap = false;  // a leap month carries the number of the month it follows
    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

struct LunarMonthDay {
    int LunarMonth = 0;  // [1, 12]
    int LunarDay = 0;    // [1, 30]
    bool IsLeap = false;
    friend bool operator==(const LunarMonthDay&, const LunarMonthDay&) = default;
};

// Year -> LeapMonthCounts entry of the year (year 0 reads year -1); -1 outside -849..2100.
constexpr int LeapMonthsThrough(int year) noexcept {
    if (year < kFirstLunarYear || year > kLastLunarYear) return -1;
    const int slot = year < 0    ? year - kFirstLunarYear       // [0, 848]
                     : year == 0 ? -1 - kFirstLunarYear         // 848, the entry of year -1
                                 : year - kFirstLunarYear - 1;  // [849, 2948]
    return LeapMonthCounts[static_cast<std::size_t>(slot)];
}

// Year -> the year's leap-month digit as a number 0..12; -1 outside -849..2100.
constexpr int LeapMonthCode(int year) noexcept {
    if (year < kFirstLunarYear || year > kLastLunarYear) return -1;
    return detail::kLeapMonthCodes[static_cast<std::size_t>(year - kFirstLunarYear)];
}

// Lunar year -> month 1..12 after which the year's leap month comes, 0 for none or outside
// the lunar years. By default the calendar's own (before 1900 the reckoned calendar's, which
// reads the table by astronomical year before AD 1 and follows the issued calendars of
// 1368..1911, see Reckoned.h); Reckoning::Formula gives LeapMonthCode with -1 turned into 0.
int LeapMonthOf(int year, Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Solar date -> lunar day 1..30 from the new moons of the date's year (UTC+8); -1 if no new
// moon fits. Meaningful for the years -849..2100, defined for any ints.
int LunarDayOf(int year, int month, int day, Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Solar date -> lunar month 1..12, negated for a leap month; 0 for a date in the 1582 reform
// gap. Meaningful for -849..2100.
int LunarMonthOf(int year, int month, int day, Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Solar date -> lunar month, day and leap flag; nullopt for a year outside -849..2100 and for a
// date no new moon of its year fits (the reform gap 1582-10-05..14, a day far outside the year).
std::optional<LunarMonthDay> SolarToLunarMonthDay(
    int year, int month, int day, Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Solar date -> full lunar date; nullopt as for SolarToLunarMonthDay. The lunar year is the
// one whose 正月初一 is the last on or before the date (the civil year, the one before, or
// before AD 1 also the one after, whose first month can begin in November or December); with
// Reckoning::Formula it stays the solar year when that first day cannot be found.
std::optional<LunarDate> SolarToLunar(int year, int month, int day,
                                      Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Lunar date -> its solar date, read from the lunar-year table (LunarYearTable.h) in constant
// time; the answers are those of the bisection over the days the lunar year can span (with
// Reckoning::Formula, and from 1900 on, over the solar years LunarYear and LunarYear + 1) that
// defines them (LunarSearch.h). nullopt when not found (or a leap flag for a month that is not
// the year's leap month).
std::optional<SolarDate> LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeap,
                                      Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Lunar date -> its solar date, as the field-wise form above.
std::optional<SolarDate> LunarToSolar(const LunarDate& date,
                                      Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Two lunar dates -> 1 if the first is later, 0 if equal, -1 if earlier; with equal year and
// month a leap month is later than the plain month whatever the days.
constexpr int CompareLunarDates(int y1, int m1, int d1, bool leap1, int y2, int m2, int d2,
                                bool leap2) noexcept {
    if (y1 != y2) return y1 > y2 ? 1 : -1;
    if (m1 != m2) return m1 > m2 ? 1 : -1;
    if (leap1 != leap2) return leap1 ? 1 : -1;  // a leap month follows its plain month
    if (d1 != d2) return d1 > d2 ? 1 : -1;
    return 0;
}

// Two lunar dates -> the same order as the field-wise form above.
constexpr int CompareLunarDates(const LunarDate& a, const LunarDate& b) noexcept {
    return CompareLunarDates(a.LunarYear, a.LunarMonth, a.LunarDay, a.IsLeap, b.LunarYear,
                             b.LunarMonth, b.LunarDay, b.IsLeap);
}

// ---------------------------------------------------------------------------------------------
// Sexagenary cycles, zodiac animal and constellation
// ---------------------------------------------------------------------------------------------

struct StemBranch {
    int Stem = -1;    // [0, 9]
    int Branch = -1;  // [0, 11]
    friend bool operator==(const StemBranch&, const StemBranch&) = default;
};

struct SolarTermMonth {
    std::int64_t Year = 0;  // the year of the term month (one below the date's year in January)
    int Month = 0;          // [1, 12]: 1 opens on 立春, 12 on 小寒
    friend bool operator==(const SolarTermMonth&, const SolarTermMonth&) = default;
};

// (Stem 0..9, Branch 0..11) -> cycle index 0..59; -1 for a pair of different parity or out of
// range.
constexpr int SexagenaryIndex(int stem, int branch) noexcept {
    if (stem < 0 || stem > 9 || branch < 0 || branch > 11) return -1;
    for (int v = stem; v < 60; v += 10)
        if (v % 12 == branch) return v;
    return -1;
}

// Cycle index 0..59 -> (Stem, Branch); nullopt outside 0..59.
constexpr std::optional<StemBranch> SplitSexagenary(int index) noexcept {
    if (index < 0 || index > 59) return std::nullopt;
    return StemBranch{index % 10, index % 12};
}

namespace detail {
// Place of a year in a cycle of the given length: AD 4 was 甲子, and year 0 counts like year 1
// since the year line of the formula skips zero.
constexpr int YearInCycle(std::int64_t year, int length) noexcept {
    const std::int64_t v = year > 0 ? year - 4 : year - 3;
    const std::int64_t r = v % length;
    return static_cast<int>(r < 0 ? r + length : r);  // [0, length - 1]
}
}  // namespace detail

// Year -> cycle index 0..59 of the year (1984 = 0 甲子; year 0 counts like year 1).
constexpr int YearCycleIndex(int year) noexcept {
    return detail::YearInCycle(year, 60);
}

// Year -> branch (animal) index 0..11 of the year (2024 = 4, the dragon).
constexpr int YearBranchIndex(int year) noexcept {
    return detail::YearInCycle(year, 12);
}

// Lunar year -> zodiac animal index 0..11, the same as YearBranchIndex.
constexpr int AnimalIndex(int year) noexcept {
    return YearBranchIndex(year);
}
// Solar date -> cycle index 0..59 of its year, which changes on the day of 立春.
int YearCycleIndexOfDate(int year, int month, int day,
                         Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Solar date -> its solar-term month and that month's year (months change on the days of the
// odd terms, 1 = 立春 ... 12 = 小寒).
SolarTermMonth ToSolarTermMonth(int year, int month, int day,
                                Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Solar date -> cycle index 0..59 of its solar-term month.
int MonthCycleIndex(int year, int month, int day,
                    Reckoning reckoning = Reckoning::Ephemeris) noexcept;
// Julian Day Number -> cycle index 0..59 of that day (JDN 0 was 癸丑, 49).
constexpr int DayCycleOfJulianDay(std::int64_t jdn) noexcept {
    const std::int64_t r = (jdn + 49) % 60;
    return static_cast<int>(r < 0 ? r + 60 : r);  // [0, 59]
}

// Solar date -> cycle index 0..59 of the day (2000-01-01 = 54 戊午).
constexpr int DayCycleIndex(int year, int month, int day) noexcept {
    return DayCycleOfJulianDay(DayNumber(year, month, day));
}

// (Month, Day) -> sign index 0..11 (0 = 白羊) by the fixed boundaries of ZodiacSignStarts;
// invalid values fall into a row by Month * 100 + Day.
constexpr int ConstellationIndex(int month, int day) noexcept {
    const std::int64_t v = std::int64_t{month} * 100 + day;
    for (std::size_t i = 0; i < ZodiacSignStarts.size(); ++i) {
        if (v < ZodiacSignStarts[i]) return static_cast<int>((i + 9) % 12);
        if (i < 11 && v < ZodiacSignStarts[i + 1]) return static_cast<int>((i + 10) % 12);
    }
    return 9;  // 摩羯 from 22 December on
}

}  // namespace CnCalendar
