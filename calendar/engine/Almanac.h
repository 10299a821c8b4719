// Almanac: the traditional almanac (黄历) of a day, read from the day's sexagenary values and
// the solar terms: day officer (建除), lunar mansion (星宿), clash and 煞, 纳音, the taboos of
// 彭祖, the fetal god, the directions of the gods of joy, fortune and wealth, and the places of
// the day in 三伏 and 数九. Pure C++, no GUI; every text is UTF-8.
//
// Like the rest of the engine every operation accepts any int arguments without undefined
// behaviour; a sexagenary index is read modulo 60, so out-of-range indexes wrap round.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/engine/CnCalendar.h"

namespace CnCalendar {

// ---------------------------------------------------------------------------------------------
// Name tables
// ---------------------------------------------------------------------------------------------

// 纳音 by pair of sexagenary indexes: entry i names the indexes 2i and 2i + 1, 0 = 海中金.
inline constexpr std::array<std::string_view, 30> NayinNames{
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土",
    "白蜡金", "杨柳木", "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金",
    "山下火", "平地木", "壁上土", "金箔金", "覆灯火", "天河水", "大驿土", "钗钏金",
    "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

// 彭祖百忌: the taboo of each day stem, 0 = 甲.
inline constexpr std::array<std::string_view, 10> PengzuStemTaboos{
    "甲不开仓财物耗散", "乙不栽植千株不长", "丙不修灶必见灾殃", "丁不剃头头必生疮",
    "戊不受田田主不祥", "己不破券二比并亡", "庚不经络织机虚张", "辛不合酱主人不尝",
    "壬不泱水更难提防", "癸不词讼理弱敌强"};

// 彭祖百忌: the taboo of each day branch, 0 = 子.
inline constexpr std::array<std::string_view, 12> PengzuBranchTaboos{
    "子不问卜自惹祸殃", "丑不冠带主不还乡", "寅不祭祀神鬼不尝", "卯不穿井水泉不香",
    "辰不哭泣必主重丧", "巳不远行财物伏藏", "午不苫盖屋主更张", "未不服药毒气入肠",
    "申不安床鬼祟入房", "酉不会客醉坐颠狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎"};

// Direction of the 煞 by day branch mod 4: 申子辰 南, 巳酉丑 东, 寅午戌 北, 亥卯未 西.
inline constexpr std::array<std::string_view, 4> ShaDirectionNames{"南", "东", "北", "西"};

// Directions of 喜神, 福神 and 财神 by day stem, 0 = 甲.
inline constexpr std::array<std::string_view, 10> XiShenDirectionNames{
    "东北", "西北", "西南", "正南", "东南", "东北", "西北", "西南", "正南", "东南"};
inline constexpr std::array<std::string_view, 10> FuShenDirectionNames{
    "正北", "西南", "西北", "东南", "东北", "正北", "西南", "西北", "东南", "东北"};
inline constexpr std::array<std::string_view, 10> CaiShenDirectionNames{
    "东北", "东北", "西南", "西南", "正北", "正北", "正东", "正东", "正南", "正南"};

// The nine periods of 数九, 0 = 一九.
inline constexpr std::array<std::string_view, 9> ShujiuNames{"一九", "二九", "三九", "四九", "五九",
                                                             "六九", "七九", "八九", "九九"};

// ---------------------------------------------------------------------------------------------
// Day rules
// ---------------------------------------------------------------------------------------------

namespace detail {
// v mod n in [0, n - 1] for any v and n > 0.
constexpr int FloorMod(std::int64_t v, int n) noexcept {
    const std::int64_t r = v % n;
    return static_cast<int>(r < 0 ? r + n : r);
}
}  // namespace detail

// Sexagenary index, any int -> its place 0..59 in the cycle (mod 60).
constexpr int WrapCycle(int index) noexcept {
    return detail::FloorMod(index, 60);
}

// (Sexagenary day, sexagenary month; any ints, mod 60) -> day officer 0..11 (DayOfficerNames,
// 0 = 建 on the day whose branch is the month's).
constexpr int DayOfficerIndex(int dayCycle, int monthCycle) noexcept {
    return detail::FloorMod(std::int64_t{WrapCycle(dayCycle) % 12} - WrapCycle(monthCycle) % 12,
                            12);
}

// The fixed-length reference of the mansion cycle: 2024-07-25 is 角 (0).
inline constexpr std::int64_t kMansionEpochDay = DayNumber(2024, 7, 25);

// Julian Day Number, or solar date of any ints -> lunar mansion 0..27 (MansionNames, 0 = 角): a
// 28-day cycle on the same day count as DayCycleIndex, so it runs on across the 1582 reform.
constexpr int MansionOfJulianDay(std::int64_t jdn) noexcept {
    return detail::FloorMod(jdn - kMansionEpochDay, 28);
}
constexpr int MansionIndex(int year, int month, int day) noexcept {
    return MansionOfJulianDay(DayNumber(year, month, day));
}

// Sexagenary day (any int, mod 60) -> the day it clashes with, 0..59: stem + 4, branch + 6
// (庚寅 clashes with 甲申).
constexpr int ClashDayIndex(int dayCycle) noexcept {
    // -6 moves the stem by 4 (mod 10) and the branch by 6 (mod 12) at once.
    return WrapCycle(WrapCycle(dayCycle) - 6);
}

// Sexagenary day (any int, mod 60) -> branch 0..11 of the clashing day, which is also the
// index of its animal in AnimalNames.
constexpr int ClashBranchIndex(int dayCycle) noexcept {
    return ClashDayIndex(dayCycle) % 12;
}

// Sexagenary day (any int, mod 60) -> direction of the 煞, 0..3 into ShaDirectionNames.
constexpr int ShaDirectionIndex(int dayCycle) noexcept {
    return WrapCycle(dayCycle) % 12 % 4;
}

// Sexagenary index (any int, mod 60) -> 纳音 0..29 (NayinNames).
constexpr int NayinIndex(int cycle) noexcept {
    return WrapCycle(cycle) / 2;
}

// Sexagenary day (any int, mod 60) -> the two taboos of 彭祖, stem's then branch's, one blank
// between ("庚不经络织机虚张 寅不祭祀神鬼不尝").
std::string PengzuText(int dayCycle);

// Sexagenary day (any int, mod 60) -> place of the fetal god by the rule behind the table: the
// place of the day stem (甲己门, 乙庚碓磨, 丙辛厨灶, 丁壬仓库, 戊癸房床) with the place of the
// branch (子午碓, 丑未厕, 寅申炉, 卯酉门, 辰戌鸡栖, 巳亥床), "占" before a place of one character,
// and the two places written once where they meet (门 and 门 占大门, 碓磨 and 碓 占碓磨, 房床 and
// 床 占房床). It mends the six entries of FetalGodPlaceNames that contradict the rule (4 戊辰, 23
// 丁亥, 27 辛卯, 38 壬寅, 44 戊申, 59 癸亥); the other 54 read as the table does.
std::string FetalGodPlace(int dayCycle);

// Sexagenary day (any int, mod 60) -> place and direction of the fetal god, one blank between
// ("碓磨炉 外正北"): FetalGodPlace and the direction of FetalGodDirectionNames, which runs
// through the sixty days.
std::string FetalGodText(int dayCycle);

// Sexagenary day (any int, mod 60) -> direction of 喜神, 福神 or 财神 ("西北").
constexpr std::string_view XiShenDirection(int dayCycle) noexcept {
    return XiShenDirectionNames[static_cast<std::size_t>(WrapCycle(dayCycle) % 10)];
}
constexpr std::string_view FuShenDirection(int dayCycle) noexcept {
    return FuShenDirectionNames[static_cast<std::size_t>(WrapCycle(dayCycle) % 10)];
}
constexpr std::string_view CaiShenDirection(int dayCycle) noexcept {
    return CaiShenDirectionNames[static_cast<std::size_t>(WrapCycle(dayCycle) % 10)];
}

// ---------------------------------------------------------------------------------------------
// Periods counted from solar terms
// ---------------------------------------------------------------------------------------------

// A day's place in 三伏 or 数九.
struct AlmanacPeriod {
    int Period = -1;  // 三伏: 0..2 (FuNames); 数九: 0..8 (ShujiuNames); -1 outside
    int Day = 0;      // 1-based day within the period; 0 outside
    friend bool operator==(const AlmanacPeriod&, const AlmanacPeriod&) = default;
};

// Solar date, any ints -> its place in 三伏: 初伏 from the third 庚 day counted from the day of
// 夏至 (which counts itself), 中伏 from the fourth until 末伏, 末伏 from the first 庚 day counted
// from the day of 立秋; 初伏 and 末伏 last 10 days, 中伏 10 or 20. Term days are the engine's,
// and the days are counted on the civil calendar (the 1582 reform's dropped days do not count).
AlmanacPeriod FuPeriodOf(int year, int month, int day,
                         Reckoning reckoning = Reckoning::Ephemeris) noexcept;

// Solar date, any ints -> its place in 数九: nine periods of nine days from the day of 冬至
// (一九 day 1, possibly the year before), counted on the civil calendar; Period -1 on the other
// days.
AlmanacPeriod ShujiuPeriodOf(int year, int month, int day,
                             Reckoning reckoning = Reckoning::Ephemeris) noexcept;

// 三伏 place -> "中伏第1天"; empty outside 三伏 or for a period outside 0..2.
std::string FuText(AlmanacPeriod fu);
// 数九 place -> "一九第1天"; empty outside 数九 or for a period outside 0..8.
std::string ShujiuText(AlmanacPeriod shujiu);

// ---------------------------------------------------------------------------------------------
// A whole day
// ---------------------------------------------------------------------------------------------

// Every almanac value of one date as indexes into the tables above.
struct DayAlmanac {
    int DayCycle = 0;    // [0, 59], DayCycleIndex
    int MonthCycle = 0;  // [0, 59], MonthCycleIndex (the month by 节)
    int Officer = 0;     // [0, 11], DayOfficerNames
    int Mansion = 0;     // [0, 27], MansionNames / MansionFullNames
    int ClashDay = 0;    // [0, 59], the clashing day; its branch % 12 gives the animal
    int Sha = 0;         // [0, 3], ShaDirectionNames
    int Nayin = 0;       // [0, 29], NayinNames of the day
    AlmanacPeriod Fu;
    AlmanacPeriod Shujiu;
    friend bool operator==(const DayAlmanac&, const DayAlmanac&) = default;
};

// Solar date, any ints -> its almanac values.
DayAlmanac AlmanacOf(int year, int month, int day,
                     Reckoning reckoning = Reckoning::Ephemeris) noexcept;

}  // namespace CnCalendar
