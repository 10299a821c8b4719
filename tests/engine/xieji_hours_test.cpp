// The twelve hours, held against 《钦定协纪辨方书》: 五鼠遁, the 黄道/黑道 of the hours with 宝光,
// the 时神 of 卷九 as 卷三十二's 六十日时辰定局 gives them day by day, and the examples of 卷七.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "XiejiTestSupport.h"
#include "calendar/engine/XiejiHours.h"

namespace {

using namespace xiejitest;

std::set<std::string> NamesAt(const Hour& h) {
    std::set<std::string> out{std::string(kHourZhishenNames[static_cast<std::size_t>(h.zhishen)])};
    h.spirits.ForEach([&](int i) {
        const auto s = static_cast<HourSpirit>(i);
        // The 月将's spirits are not in the 定局 of the sixty days.
        if (s == HourSpirit::SiDaJi || s == HourSpirit::GuiDengTianMen || s == HourSpirit::JiuChou)
            return;
        out.insert(std::string(kHourSpiritNames[static_cast<std::size_t>(i)]));
    });
    return out;
}

// 卷三十二 六十日时辰定局 (031-2a–), a few of its days whole, the book's 元武 written 玄武.
TEST(XiejiHours, TheSixtyDaysTableOfJuanThirtyTwo) {
    const struct {
        const char* day;
        std::map<std::string, std::string> hours;  // hour -> its spirits, blank-separated
    } days[] = {
        {"甲子",
         {{"子", "日建 金匮"},
          {"丑", "天乙贵人 日合 宝光"},
          {"寅", "日禄 白虎 喜神 福星贵人 日马"},
          {"卯", "玉堂 日刑"},
          {"辰", "天牢"},
          {"巳", "玄武"},
          {"午", "司命 日破 五不遇"},
          {"未", "天乙贵人 日害 勾陈"},
          {"申", "青龙 路空"},
          {"酉", "天官贵人 路空 明堂"},
          {"戌", "天刑 旬空"},
          {"亥", "朱雀 旬空"}}},
        {"乙丑",
         {{"子", "天乙贵人 天刑 日合"},
          {"丑", "福星贵人 朱雀 日建"},
          {"寅", "金匮"},
          {"卯", "日禄 宝光"},
          {"辰", "白虎"},
          {"巳", "玉堂 五不遇"},
          {"午", "路空 日害 天牢"},
          {"未", "路空 日破 玄武"},
          {"申", "天乙贵人 天官贵人 司命"},
          {"酉", "勾陈"},
          {"戌", "喜神 日刑 青龙 旬空"},
          {"亥", "福星贵人 旬空 日马 明堂"}}},
        {"壬申",
         {{"子", "青龙"},
          {"丑", "天官贵人 明堂"},
          {"寅", "日马 路空 日破 日刑 天刑"},
          {"卯", "天乙贵人 路空 朱雀"},
          {"辰", "福星贵人 金匮"},
          {"巳", "天乙贵人 日合 宝光"},
          {"午", "喜神 白虎"},
          {"未", "天官贵人 玉堂"},
          {"申", "日建 五不遇 天牢"},
          {"酉", "玄武"},
          {"戌", "司命 旬空"},
          {"亥", "日禄 日害 勾陈 旬空"}}},
        {"己巳",  // 五不遇 twice: 乙丑 and 乙亥 of a 己 day
         {{"子", "天乙贵人 白虎"},
          {"丑", "玉堂 五不遇"},
          {"寅", "喜神 日害 天官贵人 天牢"},
          {"卯", "玄武"},
          {"辰", "司命"},
          {"巳", "日建 勾陈"},
          {"午", "日禄 青龙"},
          {"未", "福星贵人 明堂"},
          {"申", "天乙贵人 日刑 日合 路空 天刑"},
          {"酉", "路空 朱雀"},
          {"戌", "金匮 旬空"},
          {"亥", "日马 五不遇 日破 宝光 旬空"}}},
    };
    for (const auto& d : days) {
        const int cycle = PillarIndex(d.day);
        const DayHours hours = HoursOf(cycle, 0);
        ASSERT_EQ(hours.count, 12);
        for (int b = 0; b < 12; ++b) {
            const std::string branch(BranchNames[static_cast<std::size_t>(b)]);
            std::set<std::string> want;
            std::string word;
            for (const std::string& c : Chars(d.hours.at(branch))) {
                if (c == " ") {
                    want.insert(word);
                    word.clear();
                } else {
                    word += c;
                }
            }
            want.insert(word);
            EXPECT_EQ(NamesAt(hours.hours[static_cast<std::size_t>(b)]), want)
                << d.day << " " << branch;
        }
    }
}

// 五鼠遁: 甲己日起甲子, 乙庚丙子, 丙辛戊子, 丁壬庚子, 戊癸壬子; the hours' 黄道 start at 青龙 on 申
// for a 子 day ("子日申时起青龙", 卷七 007-8a) and the 天德 place is 宝光.
TEST(XiejiHours, StemsAndYellowPathOfTheHours) {
    const char* const firstZi[5] = {"甲子", "丙子", "戊子", "庚子", "壬子"};
    for (int c = 0; c < 60; ++c) {
        const DayHours h = HoursOf(c, 0);
        EXPECT_EQ(SexagenaryName(h.hours[0].cycle), firstZi[c % 10 % 5]) << SexagenaryName(c);
        for (int b = 1; b < 12; ++b)
            EXPECT_EQ(h.hours[static_cast<std::size_t>(b)].cycle, Mod60(h.hours[0].cycle + b));
    }
    const DayHours zi = HoursOf(PillarIndex("丙子"), 0);
    EXPECT_EQ(kHourZhishenNames[static_cast<std::size_t>(zi.hours[8].zhishen)], "青龙");
    EXPECT_EQ(kHourZhishenNames[static_cast<std::size_t>(zi.hours[1].zhishen)], "宝光");
    EXPECT_TRUE(zi.hours[1].huangdao);
    EXPECT_FALSE(zi.hours[2].huangdao);  // 寅 白虎
}

// The late 子 hour: by default the day begins at 23:00; with ZiHour::Late the civil day keeps its
// 23:00–24:00 as a 13th hour with the next 子's stem.
TEST(XiejiHours, TheTwoConventionsOfTheZiHour) {
    const DayHours early = HoursOf(PillarIndex("甲子"), 0, ZiHour::Early);
    EXPECT_EQ(early.count, 12);
    EXPECT_EQ(early.hours[0].startMinute, -60);
    EXPECT_EQ(std::string(HourRangeText(early.hours[0]).data()), "23:00-01:00");
    EXPECT_EQ(std::string(HourRangeText(early.hours[11]).data()), "21:00-23:00");
    EXPECT_EQ(HourAt(early, 23 * 60 + 30), -1);  // already the next day's 子
    EXPECT_EQ(HourAt(early, 30), 0);
    const DayHours late = HoursOf(PillarIndex("甲子"), 0, ZiHour::Late);
    EXPECT_EQ(late.count, 13);
    EXPECT_EQ(std::string(HourRangeText(late.hours[0]).data()), "00:00-01:00");
    EXPECT_EQ(std::string(HourRangeText(late.hours[12]).data()), "23:00-24:00");
    EXPECT_TRUE(late.hours[12].lateZi);
    EXPECT_EQ(SexagenaryName(late.hours[12].cycle), "丙子");   // 乙丑's 子, the next day's
    EXPECT_EQ(late.hours[12].zhishen, late.hours[0].zhishen);  // the day's own 黄道
    EXPECT_EQ(HourAt(late, 23 * 60 + 30), 12);
}

// 贵登天门 (卷七 007-34b–35a): "雨水后甲日卯时…阳贵登天门", "雨水后甲日酉时…阴贵", "大寒后甲日辰时
// 阳贵", "大寒后甲日戌时阴贵"; 九丑 (007-44a): "内一层为子…戊子日则丑时为九丑，戊午日则未时".
TEST(XiejiHours, TheExamplesOfJuanSeven) {
    const auto has = [](const DayHours& h, const char* hour, HourSpirit s) {
        return h.hours[static_cast<std::size_t>(BranchIndex(hour))].spirits.Has(
            static_cast<int>(s));
    };
    const int jia = PillarIndex("甲子");
    const DayHours yuShui = HoursOf(jia, branch::Hai);
    const DayHours daHan = HoursOf(jia, branch::Zi);
    EXPECT_TRUE(has(yuShui, "卯", HourSpirit::GuiDengTianMen));
    EXPECT_TRUE(has(yuShui, "酉", HourSpirit::GuiDengTianMen));
    EXPECT_TRUE(has(daHan, "辰", HourSpirit::GuiDengTianMen));
    EXPECT_TRUE(has(daHan, "戌", HourSpirit::GuiDengTianMen));
    for (const char* other : {"子", "丑", "寅", "巳", "午", "未", "申", "亥"})
        EXPECT_FALSE(has(yuShui, other, HourSpirit::GuiDengTianMen)) << other;
    EXPECT_TRUE(has(HoursOf(PillarIndex("戊子"), branch::Zi), "丑", HourSpirit::JiuChou));
    EXPECT_TRUE(has(HoursOf(PillarIndex("戊午"), branch::Zi), "未", HourSpirit::JiuChou));
    EXPECT_FALSE(has(HoursOf(PillarIndex("甲子"), branch::Zi), "丑", HourSpirit::JiuChou));
}

// cncal hours 2024-02-10 (甲辰, 雨水 not yet: 子将): the hours of the day the issue names.
TEST(XiejiHours, HoursOfSpringFestival2024) {
    const DayHours h = HoursOfDate(2024, 2, 10);
    ASSERT_EQ(h.count, 12);
    EXPECT_EQ(SexagenaryName(h.hours[0].cycle), "甲子");
    // 辰 day: 青龙 on 辰 (辰戌日起辰).
    EXPECT_EQ(kHourZhishenNames[static_cast<std::size_t>(h.hours[4].zhishen)], "青龙");
    EXPECT_TRUE(h.hours[4].spirits.Has(static_cast<int>(HourSpirit::RiJian)));
    EXPECT_EQ(HoursOfDate(0, 1, 1).count, 0);
}

}  // namespace
