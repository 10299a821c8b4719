// The almanac's judgements of a day after the Qing court's 《钦定协纪辨方书》 (1741): its 黄道/黑道
// spirit (值神), the spirits that fall on it (吉神 and 凶神), what it suits and what it forbids
// (宜 and 忌, the 通书's sixty activities) with the spirits and the rule behind every item, and its
// twelve double hours (时辰).
//
// As in DayInfo.h: dates of kFirstYear..kLastYear (1..2100), std::nullopt for a date that does
// not exist or lies outside those years (the OrError forms say which), texts UTF-8 in
// simplified characters, nothing throws except on running out of memory. The book is cited by
// chapter and page ("卷十 010-32a", the Kanseki Repository's page numbers).
//
// Threads: every function may be called from any number of threads at once. None keeps state
// between calls; the few tables built on first use are built once, under the C++ runtime's
// guard for static objects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cncal/CivilDate.h"
#include "cncal/Lunar.h"
#include "cncal/Result.h"

CNCAL_BEGIN_NAMESPACE

// A spirit of the day.
struct AlmanacSpirit {
    std::string name;   // "天德", "月破"
    bool auspicious;    // 吉神 or 凶神
    std::string place;  // where the book says on which days it falls ("卷五 005-4b")
    std::string rules;  // where 卷十 gives what it allows and forbids ("卷十 010-8a")
    friend bool operator==(const AlmanacSpirit&, const AlmanacSpirit&) = default;
};

// One activity that the day suits (宜) or forbids (忌), and why.
struct AlmanacItem {
    std::string activity;              // of the 通书's sixty: "嫁娶", "开市"
    bool suitable;                     // 宜 (true) or 忌
    std::vector<std::string> spirits;  // the spirits that made it so, "天愿", "不将"
    std::string rule;                  // those spirits and the rule in words, with pages
    friend bool operator==(const AlmanacItem&, const AlmanacItem&) = default;
};

struct AlmanacJudgement {
    std::string zhishen;                  // 值神: "青龙" … "勾陈"
    bool huangdao;                        // 黄道 (吉) or 黑道
    std::vector<AlmanacSpirit> spirits;   // 吉神 then 凶神, in the book's order
    std::vector<AlmanacItem> suitable;    // 宜, in the 通书's order
    std::vector<AlmanacItem> unsuitable;  // 忌
    // The whole day's word where there is one, with its reason: "诸事皆忌：阴阳大会（卷十
    // 010-48a）", "诸事不宜：无禄…", "余事皆忌：上朔…", "诸事不忌：…"; else nullopt.
    std::optional<std::string> verdict;
    friend bool operator==(const AlmanacJudgement&, const AlmanacJudgement&) = default;
};

// Civil date -> its judgement; nullopt for a date that does not exist or lies outside 1..2100.
[[nodiscard]] std::optional<AlmanacJudgement> JudgementOf(
    CivilDate date, Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: InvalidDate, ReformGap or YearOutOfRange.
[[nodiscard]] Result<AlmanacJudgement> JudgementOfOrError(
    CivilDate date, Reckoning reckoning = Reckoning::Ephemeris);

// Where the hour 23:00–24:00 goes: Early (the default) begins the day's stems at 23:00, the
// evening hour being the next day's 子; Late keeps it as the civil day's own late 子 (晚子).
enum class ZiHour { Early, Late };

struct AlmanacHour {
    std::string branch;                // "子" … "亥"
    std::string name;                  // "子时"; with ZiHour::Late "早子时" and "晚子时"
    std::string range;                 // "23:00-01:00"
    std::string ganzhi;                // the hour's stem and branch by 五鼠遁, "甲子"
    std::string zhishen;               // "青龙" … (宝光 in the 天德 place)
    bool huangdao;                     // 黄道 (吉) or 黑道 (凶)
    std::vector<std::string> spirits;  // the hour spirits (时神) of 卷九: "天乙贵人", "路空" …
    friend bool operator==(const AlmanacHour&, const AlmanacHour&) = default;
};

// Civil date -> its twelve hours from 子 to 亥 (thirteen with ZiHour::Late: 早子 first, 晚子
// last); nullopt as for JudgementOf.
[[nodiscard]] std::optional<std::vector<AlmanacHour>> HoursOf(
    CivilDate date, ZiHour convention = ZiHour::Early, Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: InvalidDate, ReformGap or YearOutOfRange.
[[nodiscard]] Result<std::vector<AlmanacHour>> HoursOfOrError(
    CivilDate date, ZiHour convention = ZiHour::Early, Reckoning reckoning = Reckoning::Ephemeris);

CNCAL_END_NAMESPACE
