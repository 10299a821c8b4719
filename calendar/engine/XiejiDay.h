// The almanac's judgements of one civil day after 《钦定协纪辨方书》 (1741): the spirits that fall
// on it (神煞), its 黄道/黑道 spirit (值神), what it suits and what it forbids (宜忌) with the
// spirits and the rule behind every item, and its twelve hours (时辰). Pure C++, no GUI; every
// text UTF-8 in simplified characters.
//
// The inputs of a day are those the book reads (see XiejiMonthTable.h for the 月表 part): the
// month by 节, the day's stem and branch and officer, the solar terms around the date, the lunar
// date, the year. Everything is recomputed for each call; nothing is kept between calls, so every
// operation is safe to call from several threads at once. Days outside the years 1..2100 get no
// judgement (nullopt).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/CnCalendar.h"
#include "calendar/engine/MoonPhase.h"
#include "calendar/engine/XiejiNames.h"

namespace CnCalendar::xieji {

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 2100;

// ---------------------------------------------------------------------------------------------
// The inputs of a day
// ---------------------------------------------------------------------------------------------

// The solar terms' days of three civil years around a year, as Julian Day Numbers, for the
// rules that count days from a term. A bulk walk over
// many days keeps one and lets DayInputOf refill it when the year changes.
struct TermDays {
    int year = 0;  // the middle year; 0 before the first fill
    Reckoning reckoning = Reckoning::Ephemeris;
    std::array<std::int64_t, 72> days{};  // terms 0..23 (0 = 小寒) of year - 1, year, year + 1
    int last = 0;                         // where the last lookup found its term
    MoonPhaseMemo moon;                   // the moon's quarters computed lately
};

// Everything about a date that the rules read.
struct DayInput {
    int year = 0, month = 0, day = 0;  // the civil date
    std::int64_t dayNumber = 0;        // Julian Day Number of the date
    int monthIndex = 0;                // 0..11 from 正月 (寅), by 节 day
    int dayCycle = 0;                  // [0, 59]
    int monthCycle = 0;                // [0, 59], the month pillar
    int yearCycle = 0;                 // [0, 59], the year turning at 立春
    int officer = 0;                   // [0, 11] from 建
    int jiang = 0;                     // the 月将 (太阳), branch 0..11, changing at each 中气
    int termToday = -1;                // term index 0..23 (0 = 小寒) falling on the day, else -1
    int termTomorrow = -1;             // the same for the next day
    int daysAfterJie = 0;              // days since the 节 that opened the month (0 on it)
    int daysAfterPreviousJie = 0;      // and since the 节 before that one
    int jieTerm = 0;                   // term index of that 节 (even)
    bool tuWang = false;               // within the 18 days of 土王用事 before a 四立
    bool frostToSpring = false;        // 霜降 … the day before 立春
    bool rainToSummer = false;         // 雨水 … the day before 立夏
    bool winterToSpring = false;       // 立冬 … the day before 立春
    bool fuOrShe = false;              // the first day of a 伏 or a 社日
    std::optional<LunarDate> lunar;    // nullopt when the engine has no lunar date
    bool lastLunarDay = false;         // 晦: the next day is a first day
    int shuoBranch = -1;               // branch of the first day of the lunar month
    int moonPhase = -1;                // 0 朔, 1 上弦, 2 望, 3 下弦 on this day, else -1
};

// Civil date of the years 1..2100 -> its inputs; nullopt outside those years and for a date
// that does not exist. `terms`, when given, holds the term days between calls.
std::optional<DayInput> DayInputOf(int year, int month, int day,
                                   Reckoning reckoning = Reckoning::Ephemeris,
                                   TermDays* terms = nullptr) noexcept;

// ---------------------------------------------------------------------------------------------
// Spirits and 值神
// ---------------------------------------------------------------------------------------------

// The day's spirits: the 月表 cell of its month and day, with those of the solar terms, of the
// lunar date and of the year on top, and without those the book lifts (无禄 on a day of 天德,
// 月德, 填实 or 岁德会合, 010-67a–68a).
SpiritSet SpiritsOf(const DayInput& day) noexcept;

// (Month branch 0..11, day branch 0..11) -> the 黄道/黑道 spirit 0..11 of kZhishenNames: 青龙 on
// 子 in 寅申 months, 寅 in 卯酉, 辰 in 辰戌, 午 in 巳亥, 申 in 子午, 戌 in 丑未, then in order
// (卷七 007-7b). The same with the day branch and the hour branch gives the hour's spirit.
constexpr int ZhishenIndex(int monthBranch, int dayBranch) noexcept {
    const int mb = ((monthBranch % 12) + 12) % 12;
    const int start = (2 * (mb % 6) + 8) % 12;  // 青龙's branch
    return (((dayBranch - start) % 12) + 12) % 12;
}

// ---------------------------------------------------------------------------------------------
// 宜忌
// ---------------------------------------------------------------------------------------------

// How a spirit's 忌 stands on the day, after 卷十's rules.
enum class Treatment : std::uint8_t {
    Normal,  // 常例: 从忌不从宜
    Firm,    // 遇德犹忌: no 德 lifts it
    Lifted,  // 吉足胜凶, 从宜不从忌: only `acts` (what it still forbids) stay 忌
    Cancel,  // 吉凶相抵: what it forbids is not 宜, what is 宜 is not 忌 (忌则不宜，宜则不忌)
    All,    // 诸事皆忌
    Quiet,  // 不忌亦不注宜: its activities are neither 宜 nor 忌
};

// The grades of 卷十 (010-33b–34a), named in the reasons of the graded 凶神.
enum class Grade : std::uint8_t {
    None,    // not one of the graded spirits, or its common rule
    Top,     // 上: 吉足胜凶
    Second,  // 上次: 吉足抵凶
    Middle,  // 中: 吉不抵凶
    Fourth,  // 中次: 凶胜于吉
    Low,     // 下: 凶又逢凶
    Lowest,  // 最下: 凶叠大凶
};

// One spirit's part in the day's 宜忌: the activities it makes 宜 (`lucky`) or what it
// forbids and how.
struct Contribution {
    Spirit spirit{};
    bool lucky = false;
    Treatment treatment = Treatment::Normal;
    Grade grade = Grade::None;
    std::uint8_t rule = 0;  // the rule case that decided it (RuleText)
    ActSet acts;            // 宜 given, or 忌 laid (for Lifted: what stays 忌)
    ActSet freed;           // for Lifted: what its common rule forbids and this day does not
};

// What the day as a whole says, beside its lists.
enum class Verdict : std::uint8_t {
    None,
    AllJi,      // 诸事皆忌 (or 诸事不宜): every activity forbidden
    RestJi,     // 余事皆忌: all but a few forbidden (上朔 四离 四绝)
    OnlyNoted,  // 诸事不宜 but a few: only those few annotated (无禄, 月忌)
    NoJi,       // 诸事不忌 (铺注条例's eight cells, 010-77a)
};

struct Judgement {
    ActSet yi;  // 宜: every activity (the first kShownActCount are the 通书 list)
    ActSet ji;  // 忌
    Verdict verdict = Verdict::None;
    Spirit verdictBy{};  // the spirit the verdict comes from
    std::uint8_t verdictRule = 0;
    SpiritSet spirits;                // the day's spirits
    int dayCycle = 0;                 // the day's pillar [0, 59]
    int zhishen = 0;                  // 0..11, kZhishenNames
    std::vector<Contribution> parts;  // every spirit that gave or forbade something
};

// A day's inputs -> its judgement: the candidates of each spirit (卷十/十一), the grades and
// rules of 卷十, the day lists, the 止注 days and the 铺注条例 (010-73b–77a).
Judgement Judge(const DayInput& day);

// The judgement of a civil date; nullopt outside 1..2100 and for a date that does not exist.
std::optional<Judgement> JudgementOf(int year, int month, int day,
                                     Reckoning reckoning = Reckoning::Ephemeris);

// Only the two lists, for walks over many days: no contributions are kept.
struct YiJi {
    ActSet yi, ji;
    Verdict verdict = Verdict::None;
    SpiritSet spirits;
    int zhishen = 0;
};
YiJi JudgeLists(const DayInput& day);

// Why an activity is 宜 or 忌 on the day: the spirits behind it, the rule and its page.
struct Reason {
    Act act{};
    bool yi = false;              // true 宜, false 忌
    std::vector<Spirit> spirits;  // the spirits that made it so, in the book's order
    std::string rule;             // the rule in words, with its page ("卷十 010-32a")
};
// (Judgement, an activity that is in its yi or ji) -> the reason; nullopt for one in neither.
std::optional<Reason> ReasonOf(const Judgement& judgement, Act act);
// The reason as one line: "宜嫁娶：天愿、不将（卷十 010-11b、010-23b）".
std::string ReasonText(const Reason& reason);
// The day's verdict in words with its reason ("诸事皆忌：阴阳大会（卷十 010-48a）"); empty for
// Verdict::None.
std::string VerdictText(const Judgement& judgement);

// The name shown for a spirit of the day (the 百忌 entries as "寅日" or "甲日").
std::string SpiritName(Spirit spirit, int dayCycle);

// The 吉神 and 凶神 of the day to show, in the book's order (officers and the 百忌 left out:
// they stand in reasons only).
std::vector<Spirit> ShownSpirits(const SpiritSet& spirits, bool lucky);

}  // namespace CnCalendar::xieji
