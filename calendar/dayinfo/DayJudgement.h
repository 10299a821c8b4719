// The almanac's judgements of a day as the calendar shows them: 值神, the 宜 and 忌 of the 通书
// list with their reasons, the day's 吉神 and 凶神 and its twelve hours, in words, after 《钦定
// 协纪辨方书》 (the engine's xieji operations). Pure C++, no GUI; texts UTF-8 in simplified
// characters, for the pane, cncal and the library.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/engine/XiejiDay.h"
#include "calendar/engine/XiejiHours.h"
#include "cncal/CivilDate.h"

namespace ChnCalendarUse {

// The line that names the source of every judgement.
inline constexpr std::string_view kJudgementSource = "据《协纪辨方书》";

// One item of a 宜 or 忌 line with why it is there.
struct JudgedItem {
    std::string
        text;  // "嫁娶", or a whole-day word: "诸事皆忌", "余事皆忌", "诸事不宜", "诸事不忌"
    std::string reason;  // "宜嫁娶：天愿（卷十 010-11a）；…" or the day's verdict in words
};

struct DayJudgementText {
    std::string zhishen;  // "青龙"
    bool huangdao = false;
    std::vector<JudgedItem> yi;  // as shown: the items, or a whole-day word
    std::vector<JudgedItem> ji;
    std::vector<std::string> jishen;    // 吉神 in the book's order
    std::vector<std::string> xiongsha;  // 凶神
    // The same spirits, each with what it allows and forbids and where the book says so.
    std::vector<JudgedItem> jishenItems;
    std::vector<JudgedItem> xiongshaItems;
    std::string verdict;  // the whole day's word with its reason; empty on most days
};

// Civil date of the years 1..2100 -> its judgement in words; nullopt outside those years and
// for a date that does not exist.
std::optional<DayJudgementText> JudgementTextOf(
    cncal::CivilDate date, CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// The same from an engine judgement.
DayJudgementText JudgementText(const CnCalendar::xieji::Judgement& judgement);

// A spirit in words: "天德：宜祭祀 祈福 …；忌畋猎 取鱼（卷五 005-4b；卷十 010-8a）", with the
// 通书's activities of its plain lists.
std::string SpiritDescription(CnCalendar::xieji::Spirit spirit, int dayCycle);

// Whether the day's 值神 is 黄道 (青龙 明堂 金匮 天德 玉堂 司命); false outside 1..2100.
bool IsHuangdaoDay(cncal::CivilDate date,
                   CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris) noexcept;

// One of the twelve hours in words.
struct HourText {
    std::string branch;   // "子"
    std::string name;     // "子时", "早子时", "晚子时"
    std::string range;    // "23:00-01:00"
    std::string ganzhi;   // "甲子"
    std::string zhishen;  // "金匮"
    bool huangdao = false;
    std::vector<std::string> spirits;  // the 时神, 卷九's order: "天乙贵人", "日合" …
    int startMinute = 0;  // minute of the civil day it starts (-60 for 23:00 the day before)
    int endMinute = 0;
};

// Civil date of 1..2100 -> its hours, 子 to 亥 (and the late 子 with ZiHour::Late); empty
// outside those years.
std::vector<HourText> HoursTextOf(
    cncal::CivilDate date, CnCalendar::xieji::ZiHour convention = CnCalendar::xieji::ZiHour::Early,
    CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris);

// The convention in words, for the line that says which is in force: "子时自23时起（23–24时属
// 次日）" or "分早晚子时（23–24时为本日晚子时）".
std::string ZiHourText(CnCalendar::xieji::ZiHour convention);

}  // namespace ChnCalendarUse
