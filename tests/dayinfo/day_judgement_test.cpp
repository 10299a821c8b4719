// The judgements of a day in words (DayJudgement): the whole-day words standing for the lists
// they cover, the hours in words under both 子时 conventions, 黄道 days, and the almanac's words
// in traditional characters as the 协纪辨方书 writes them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/DayJudgement.h"
#include "calendar/engine/XiejiDay.h"
#include "calendar/engine/XiejiHours.h"
#include "calendar/engine/XiejiNames.h"
#include "cncal/CivilDate.h"

namespace {

namespace xj = CnCalendar::xieji;
using ChnScript::Script;

std::set<std::string> TextsOf(const std::vector<ChnCalendarUse::JudgedItem>& items) {
    std::set<std::string> out;
    for (const auto& i : items) out.insert(i.text);
    return out;
}

// The words that stand for a whole list appear alone in it, with the day's verdict as their
// reason; every other item is an activity of the 通书's sixty with its own reason, and no
// activity is on both lists. Over every day of 2023-2024.
TEST(DayJudgementText, WholeDayWordsStandAloneAndEveryItemHasItsReason) {
    const std::set<std::string> words = {"诸事皆忌", "余事皆忌", "诸事不宜", "诸事不忌"};
    std::set<std::string> activities;
    for (int i = 0; i < xj::kShownActCount; ++i)
        activities.emplace(xj::kActNames[static_cast<std::size_t>(i)]);
    int wordDays = 0;
    for (int year = 2023; year <= 2024; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= cncal::CivilDaysInMonth(year, month); ++day) {
                SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" +
                             std::to_string(day));
                const auto text = ChnCalendarUse::JudgementTextOf({year, month, day});
                ASSERT_TRUE(text.has_value());
                const auto j = xj::JudgementOf(year, month, day);
                ASSERT_TRUE(j.has_value());
                EXPECT_EQ(text->verdict.empty(), j->verdict == xj::Verdict::None);
                for (const auto* list : {&text->yi, &text->ji})
                    for (const auto& item : *list) {
                        EXPECT_FALSE(item.reason.empty()) << item.text;
                        if (words.count(item.text)) {
                            EXPECT_EQ(item.reason, text->verdict) << item.text;
                            ++wordDays;
                        } else {
                            EXPECT_TRUE(activities.count(item.text)) << item.text;
                            // "宜嫁娶：…" or "忌嫁娶：…"
                            EXPECT_EQ(
                                item.reason.find((list == &text->yi ? "宜" : "忌") + item.text), 0u)
                                << item.reason;
                        }
                    }
                const std::set<std::string> yi = TextsOf(text->yi);
                for (const std::string& item : TextsOf(text->ji))
                    EXPECT_FALSE(yi.count(item) && activities.count(item)) << item;
                switch (j->verdict) {
                    case xj::Verdict::AllJi:
                        EXPECT_EQ(yi, (std::set<std::string>{"诸事不宜"}));
                        EXPECT_EQ(TextsOf(text->ji), (std::set<std::string>{"诸事皆忌"}));
                        break;
                    case xj::Verdict::RestJi:
                        EXPECT_EQ(text->ji.back().text, "余事皆忌");
                        break;
                    case xj::Verdict::NoJi:
                        EXPECT_EQ(TextsOf(text->ji), (std::set<std::string>{"诸事不忌"}));
                        break;
                    default:
                        break;
                }
                // The spirits in words match the names, each with where the book puts it.
                ASSERT_EQ(text->jishen.size(), text->jishenItems.size());
                ASSERT_EQ(text->xiongsha.size(), text->xiongshaItems.size());
                for (std::size_t i = 0; i < text->jishen.size(); ++i) {
                    EXPECT_EQ(text->jishenItems[i].text, text->jishen[i]);
                    EXPECT_EQ(text->jishenItems[i].reason.rfind(text->jishen[i], 0), 0u);
                    EXPECT_NE(text->jishenItems[i].reason.find("卷"), std::string::npos);
                }
                for (std::size_t i = 0; i < text->xiongsha.size(); ++i)
                    EXPECT_EQ(text->xiongshaItems[i].text, text->xiongsha[i]);
            }
    EXPECT_GT(wordDays, 0) << "two years without a whole-day word";
}

// The 值神 in words, and IsHuangdaoDay (the control's dot) agreeing with it on every day of
// 2024; nothing outside the years.
TEST(DayJudgementText, HuangdaoDaysAreTheDaysOfTheSixLuckySpirits) {
    const std::set<std::string> lucky = {"青龙", "明堂", "金匮", "天德", "玉堂", "司命"};
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= cncal::CivilDaysInMonth(2024, month); ++day) {
            const auto text = ChnCalendarUse::JudgementTextOf({2024, month, day});
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(text->huangdao, lucky.count(text->zhishen) == 1) << text->zhishen;
            EXPECT_EQ(ChnCalendarUse::IsHuangdaoDay({2024, month, day}), text->huangdao)
                << month << "-" << day;
        }
    EXPECT_FALSE(ChnCalendarUse::JudgementTextOf({2101, 1, 1}).has_value());
    EXPECT_FALSE(ChnCalendarUse::JudgementTextOf({2023, 2, 29}).has_value());
    EXPECT_FALSE(ChnCalendarUse::IsHuangdaoDay({2101, 1, 1}));
    EXPECT_FALSE(ChnCalendarUse::IsHuangdaoDay({0, 12, 31}));
}

// The hours: 子 to 亥 with the 五鼠遁 stems, and under the late 子 a thirteenth hour that takes
// the next day's 子 stem.
TEST(HoursText, TwelveHoursOrThirteenWithTheLateZi) {
    // 2024-02-10 甲辰: 甲己还加甲 — 子 hour 甲子 (卷九).
    const auto early = ChnCalendarUse::HoursTextOf({2024, 2, 10});
    ASSERT_EQ(early.size(), 12u);
    const char* const branches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                    "午", "未", "申", "酉", "戌", "亥"};
    const char* const stems[] = {"甲", "乙", "丙", "丁", "戊", "己",
                                 "庚", "辛", "壬", "癸", "甲", "乙"};
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(early[i].branch, branches[i]);
        EXPECT_EQ(early[i].name, std::string(branches[i]) + "时");
        EXPECT_EQ(early[i].ganzhi, std::string(stems[i]) + branches[i]);
        EXPECT_EQ(early[i].endMinute - early[i].startMinute, 120) << i;
    }
    EXPECT_EQ(early[0].range, "23:00-01:00");
    EXPECT_EQ(early[0].startMinute, -60);
    EXPECT_EQ(early[11].range, "21:00-23:00");

    const auto late = ChnCalendarUse::HoursTextOf({2024, 2, 10}, xj::ZiHour::Late);
    ASSERT_EQ(late.size(), 13u);
    EXPECT_EQ(late[0].name, "早子时");
    EXPECT_EQ(late[0].range, "00:00-01:00");
    EXPECT_EQ(late[0].ganzhi, "甲子");
    EXPECT_EQ(late[12].name, "晚子时");
    EXPECT_EQ(late[12].range, "23:00-24:00");
    EXPECT_EQ(late[12].ganzhi, "丙子");  // 乙巳's 子: 乙庚丙作初
    EXPECT_EQ(late[12].startMinute, 23 * 60);
    EXPECT_EQ(late[12].endMinute, 24 * 60);

    EXPECT_TRUE(ChnCalendarUse::HoursTextOf({2101, 1, 1}).empty());
    EXPECT_EQ(ChnCalendarUse::ZiHourText(xj::ZiHour::Early), "子时自23时起（23–24时属次日）");
}

// In traditional characters the almanac's words come out as the book writes them: 凶 stays 凶
// (OpenCC's profiles make a lone 凶 兇), the branch 丑 stays 丑 (a lone one becomes 醜), while
// the spirit 九丑 is the book's 九醜 and 益后 its 益後.
TEST(DayJudgementScript, TheAlmanacsWordsInTraditionalAreTheBooks) {
    const struct {
        std::string_view hans, hant;
    } cases[] = {
        {"凶", "凶"},
        {"子时 甲子 天牢 凶", "子時 甲子 天牢 凶"},
        {"丑", "丑"},
        {"丑\t丑时\t01:00-03:00\t乙丑", "丑\t丑時\t01:00-03:00\t乙丑"},
        {"九丑", "九醜"},
        {"凶神：九丑 游祸", "凶神：九醜 遊禍"},
        {"益后", "益後"},
        {"吉足胜凶", "吉足勝凶"},
        {"据《协纪辨方书》", "據《協紀辨方書》"},
    };
    for (const Script script : {Script::HantTw, Script::HantHk}) {
        ChnScript::Converter converter(script);
        if (converter.script() == Script::Hans) GTEST_SKIP() << "no OpenCC data";
        for (const auto& c : cases) {
            EXPECT_EQ(converter.ShowOnce(c.hans), c.hant) << c.hans;
            EXPECT_EQ(converter.Show(std::string(c.hans)), c.hant) << c.hans;
        }
        // No name of the almanac comes out with 兇, nor with 醜 but in 九醜.
        std::vector<std::string> names;
        for (const std::string_view n : xj::kActNames) names.emplace_back(n);
        for (const xj::SpiritInfo& s : xj::kSpirits) names.emplace_back(s.name);
        for (const std::string_view n : xj::kHourSpiritNames) names.emplace_back(n);
        for (const std::string_view n : xj::kZhishenNames) names.emplace_back(n);
        for (const std::string& name : names) {
            const std::string shown = converter.ShowOnce(name);
            EXPECT_EQ(shown.find("兇"), std::string::npos) << name;
            const std::size_t chou = shown.find("醜");
            EXPECT_TRUE(chou == std::string::npos || shown.substr(0, chou).ends_with("九"))
                << name << " -> " << shown;
        }
    }
}

}  // namespace
