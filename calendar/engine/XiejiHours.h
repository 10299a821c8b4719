// The twelve double hours (时辰) of a day after 《钦定协纪辨方书》: each hour's stem and branch by
// 五鼠遁, its 黄道/黑道 spirit (宝光 in the 天德 place) and the hour spirits (时神) of 卷九
// (009-34b–37b) and 卷七. The book gives no activity lists for the hours (卷十 and 卷十一 have
// none); an hour is 吉 on 黄道 and 凶 on 黑道, "选时则诸事皆忌" (卷十 010-67a, 010-26a).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/engine/XiejiDay.h"

namespace CnCalendar::xieji {

// Where the hour 23:00–24:00 goes.
enum class ZiHour : std::uint8_t {
    // The day begins at 23:00: its 子 hour runs 23:00 of the day before to 01:00 and takes this
    // day's stems; the evening's 23:00–24:00 is the next day's 子 hour.
    Early,
    // The civil day keeps its evening: 00:00–01:00 is its early 子 (早子) and 23:00–24:00 its late
    // 子 (晚子, 夜子), which keeps the day's own spirits but takes the stem of the next 子 hour.
    Late,
};

// The hour spirits, in 卷九's order: those of the day stem, of the day branch, of the 月将, of the
// day's pillar and of its 旬.
enum class HourSpirit : std::uint8_t {
    RiLu,            // 日禄: the day stem's 禄
    TianYi,          // 天乙贵人 (阳贵 or 阴贵)
    XiShen,          // 喜神
    TianGuan,        // 天官贵人
    FuXing,          // 福星贵人
    WuBuYu,          // 五不遇: the hour stem overcomes the day stem
    LuKong,          // 路空 (截路空亡)
    RiJian,          // 日建
    RiHe,            // 日合
    RiMa,            // 日马
    RiPo,            // 日破
    RiHai,           // 日害
    RiXing,          // 日刑
    SiDaJi,          // 四大吉时 (its upper four 刻)
    GuiDengTianMen,  // 贵登天门
    JiuChou,         // 九丑
    XunKong,         // 旬空
    kCount
};
inline constexpr int kHourSpiritCount = static_cast<int>(HourSpirit::kCount);
using HourSpiritSet = Bits<kHourSpiritCount>;

inline constexpr std::array<std::string_view, kHourSpiritCount> kHourSpiritNames{
    "日禄", "天乙贵人", "喜神", "天官贵人", "福星贵人", "五不遇",   "路空", "日建", "日合",
    "日马", "日破",     "日害", "日刑",     "四大吉时", "贵登天门", "九丑", "旬空"};
// 吉 (true) or 凶 among the hour spirits.
inline constexpr std::array<bool, kHourSpiritCount> kHourSpiritLucky{
    true, true,  true,  true,  true, false, false, true, true,
    true, false, false, false, true, true,  false, false};

struct Hour {
    int branch = 0;         // 0..11, 子 … 亥
    bool lateZi = false;    // the 23:00–24:00 子 of ZiHour::Late
    int startMinute = 0;    // from the civil day's 00:00: -60 for 23:00 of the day before
    int endMinute = 0;      // exclusive
    int cycle = 0;          // the hour's stem and branch [0, 59] by 五鼠遁
    int zhishen = 0;        // 0..11, kHourZhishenNames
    bool huangdao = false;  // 黄道 (吉) or 黑道 (凶)
    HourSpiritSet spirits;
};

struct DayHours {
    ZiHour convention = ZiHour::Early;
    int count = 12;  // 12, or 13 with ZiHour::Late (its first and last are the two 子)
    std::array<Hour, 13> hours{};
};

// (Day's pillar [0, 59], its 月将 (太阳) branch, the convention) -> the hours of the day, from 子
// to 亥.
DayHours HoursOf(int dayCycle, int jiang, ZiHour convention = ZiHour::Early) noexcept;

// The hours of a civil date of 1..2100; empty (count 0) outside those years.
DayHours HoursOfDate(int year, int month, int day, ZiHour convention = ZiHour::Early,
                     Reckoning reckoning = Reckoning::Ephemeris) noexcept;

// (Hours, minute of the civil day 0..1439) -> index into hours of the hour that holds it.
int HourAt(const DayHours& hours, int minuteOfDay) noexcept;

// "23:00-01:00".
std::array<char, 12> HourRangeText(const Hour& hour) noexcept;

}  // namespace CnCalendar::xieji
