// The inputs of a day and its spirits. See XiejiDay.h; the 宜忌 are in XiejiJudgement.cpp.
#include "calendar/engine/XiejiDay.h"

#include <algorithm>

#include "calendar/engine/Almanac.h"
#include "calendar/engine/MoonPhase.h"
#include "calendar/engine/XiejiMonthTable.h"
#include "cncal/CivilDate.h"

namespace CnCalendar::xieji {

namespace {

using i64 = std::int64_t;

// Term indexes as SolarTermDate counts them, from 0 = 小寒.
constexpr int kLiChun = 2, kYuShui = 3, kChunFen = 5, kLiXia = 8, kXiaZhi = 11, kLiQiu = 14,
              kQiuFen = 17, kShuangJiang = 19, kLiDong = 20, kDongZhi = 23;

// The civil years either side of a year: there is no year 0.
int YearBefore(int year) noexcept {
    return year == 1 ? -1 : year - 1;
}

void FillTerms(TermDays& t, int year, Reckoning reckoning) noexcept {
    t.year = year;
    t.reckoning = reckoning;
    t.last = 0;
    const int years[3] = {YearBefore(year), year, year + 1};
    for (int k = 0; k < 3; ++k) {
        const i64 base = DayNumber(years[k], 1, 0);
        for (int n = 1; n <= 24; ++n)
            t.days[static_cast<std::size_t>(k * 24 + n - 1)] =
                base + SolarTermDayOfYearNumber(years[k], n, reckoning);
    }
}

// Julian Day Number -> the stem 0..9 of its day.
int StemOfDay(i64 jdn) noexcept {
    return DayCycleOfJulianDay(jdn) % 10;
}

// The 社日 of the term day of 春分 or 秋分 at `term`: "二分前后近戊为社" (卷十二 012-10b), the 戊
// day nearest it. A term day five days from a 戊 on either side takes the one before, as the
// text names 前 first.
i64 SheDay(i64 term) noexcept {
    const int ahead = ((stem::Wu - StemOfDay(term)) % 10 + 10) % 10;  // [0, 9] days to the next 戊
    return ahead < 5 ? term + ahead : term - (10 - ahead);
}

// 气往亡 (卷六 006-67b): days after each 节, "皆自交节日数之", by the 节's term index / 2:
// 小寒30 立春7 惊蛰14 清明21 立夏8 芒种16 小暑24 立秋9 白露18 寒露27 立冬10 大雪20. "后七日" is
// taken as seven days after the 节 day (the 节 day itself counting 0).
constexpr std::array<int, 12> kQiWangWangDays{30, 7, 14, 21, 8, 16, 24, 9, 18, 27, 10, 20};

// 长星 and 短星 by lunar month (卷九 009-33b, 卷二十–三十一's headers): the days of the month.
struct StarDays {
    int a, b;  // 0 for none
};
constexpr std::array<StarDays, 12> kChangXing{{{7, 0},
                                               {4, 0},
                                               {1, 0},
                                               {9, 0},
                                               {15, 0},
                                               {10, 0},
                                               {8, 0},
                                               {2, 5},
                                               {3, 4},
                                               {1, 0},
                                               {12, 0},
                                               {9, 0}}};
constexpr std::array<StarDays, 12> kDuanXing{{{21, 0},
                                              {19, 0},
                                              {16, 0},
                                              {25, 0},
                                              {25, 0},
                                              {20, 0},
                                              {22, 0},
                                              {18, 19},
                                              {16, 17},
                                              {14, 0},
                                              {22, 0},
                                              {25, 0}}};

bool Among(StarDays days, int day) noexcept {
    return day == days.a || (days.b != 0 && day == days.b);
}

// The branch of each 无禄 day's 禄 (卷五 005-54b: 甲禄在寅 …), for the exceptions of 填实.
int LuBranchOf(int cycle) noexcept {
    constexpr std::array<int, 10> lu{2, 3, 5, 6, 5, 6, 8, 9, 11, 0};  // 甲寅 乙卯 丙巳 丁午 戊巳 …
    return lu[static_cast<std::size_t>(StemOf(cycle))];
}

// 岁德 and 岁德合 of a year stem (卷三): 阳年 its own stem, 阴年 the stem it combines with; the
// 合 of each.
int SuiDe(int yearStem) noexcept {
    return yearStem % 2 == 0 ? yearStem : (yearStem + 5) % 10;
}
int SuiDeHe(int yearStem) noexcept {
    return (SuiDe(yearStem) + 5) % 10;
}

}  // namespace

std::optional<DayInput> DayInputOf(int year, int month, int day, Reckoning reckoning,
                                   TermDays* terms) noexcept {
    if (year < kFirstYear || year > kLastYear || !cncal::IsCivilDate(year, month, day))
        return std::nullopt;
    TermDays local;
    TermDays& t = terms != nullptr ? *terms : local;
    if (t.year != year || t.reckoning != reckoning) FillTerms(t, year, reckoning);

    DayInput in;
    in.year = year;
    in.month = month;
    in.day = day;
    in.dayNumber = DayNumber(year, month, day);
    in.dayCycle = DayCycleIndex(year, month, day);

    const i64 today = in.dayNumber;
    // The last term on or before today: the array runs from 小寒 of the year before to 冬至 of
    // the year after, so one always is, and one always follows.
    const auto& days = t.days;
    // A walk over the days finds each day's term at or just after the last one.
    int g =
        t.last > 0 && t.last < 72 && days[static_cast<std::size_t>(t.last)] <= today ? t.last : 0;
    while (g + 1 < static_cast<int>(days.size()) && days[static_cast<std::size_t>(g + 1)] <= today)
        ++g;
    t.last = g;
    const auto dayOf = [&days](int i) { return days[static_cast<std::size_t>(i)]; };
    if (dayOf(g) == today) in.termToday = g % 24;
    if (g + 1 < 72 && dayOf(g + 1) == today + 1) in.termTomorrow = (g + 1) % 24;
    const int jie = g % 2 == 0 ? g : g - 1;  // the 节 that opened the month
    in.jieTerm = jie % 24;
    // The month by its 节 (小寒 丑月, 立春 寅月 …), the year by 立春, the month's stem by 五虎遁
    // (甲己之年丙作首): the engine's month and year pillars, read off the same term days.
    in.monthIndex = Mod12(in.jieTerm / 2 - 1);
    in.yearCycle = YearCycleIndex(today >= dayOf(24 + kLiChun) ? year : YearBefore(year));
    in.monthCycle =
        Pillar((2 * (in.yearCycle % 10 % 5) + 2 + in.monthIndex) % 10, MonthBranch(in.monthIndex));
    in.officer = OfficerOf(in.monthIndex, in.dayCycle % 12);
    in.daysAfterJie = static_cast<int>(today - dayOf(jie));
    in.daysAfterPreviousJie = jie >= 2 ? static_cast<int>(today - dayOf(jie - 2)) : -1;
    const int zhong = g % 2 == 1 ? g : g - 1;  // the last 中气
    // 大寒 子将, 雨水 亥将 … 冬至 丑将: the sun's station moves back one branch each 中气.
    in.jiang = Mod12(-(((zhong % 24) - 1) / 2));
    // 土王用事: the eighteen days before each 四立.
    for (int h = g + 1; h < 72; ++h) {
        const int k = h % 24;
        if (k == kLiChun || k == kLiXia || k == kLiQiu || k == kLiDong) {
            in.tuWang = today >= dayOf(h) - 18;
            break;
        }
    }
    // The seasonal windows run from the day of a term to the day before another: which term
    // opened the current stretch says it.
    const int k = g % 24;
    in.frostToSpring = k >= kShuangJiang || k <= 1;  // 霜降 … 大寒
    in.rainToSummer = k >= kYuShui && k < kLiXia;    // 雨水 … 谷雨
    in.winterToSpring = k >= kLiDong || k <= 1;      // 立冬 … 大寒
    // 伏: the first days of 初伏, 中伏 and 末伏 ("夏至后三庚为初伏，四庚为中伏，立秋后初庚为末伏",
    // 卷十二 012-10b, the 庚 day of the term counting); 社: the 戊 day nearest 春分 or 秋分.
    {
        const auto firstGeng = [](i64 from) {
            return from + ((stem::Geng - StemOfDay(from)) % 10 + 10) % 10;
        };
        const i64 summer = dayOf(24 + kXiaZhi), autumn = dayOf(24 + kLiQiu);  // this year's
        const i64 chu = firstGeng(summer) + 20;
        in.fuOrShe = today == chu || today == chu + 10 || today == firstGeng(autumn);
    }
    // The 社 lies within five days of its term: the term is the day's or the next.
    for (int i = g; i <= g + 1 && i < 72 && !in.fuOrShe; ++i)
        if ((i % 24 == kChunFen || i % 24 == kQiuFen) && SheDay(dayOf(i)) == today)
            in.fuOrShe = true;

    in.lunar = SolarToLunar(year, month, day, reckoning);
    if (in.lunar) {
        const int lunarDay = in.lunar->LunarDay;
        if (lunarDay >= 30) {
            in.lastLunarDay = true;
        } else if (lunarDay == 29) {
            const cncal::CivilDate next = cncal::NextDay(cncal::CivilDate{year, month, day});
            in.lastLunarDay = LunarDayOf(next.year, next.month, next.day, reckoning) == 1;
        }
        in.shuoBranch = Mod12(in.dayCycle % 12 - (lunarDay - 1));
        if (lunarDay == 1) in.moonPhase = 0;
        // 上弦 falls on the lunar days 6..10, 望 13..18, 下弦 20..25 (the moon's age 7.4, 14.8 and
        // 22.1 days from the 朔, give or take its unequal motion).
        else if ((lunarDay >= 6 && lunarDay <= 10) || (lunarDay >= 13 && lunarDay <= 18) ||
                 (lunarDay >= 20 && lunarDay <= 25))
            in.moonPhase = QuarterOrFullMoonOnDay(today, &t.moon);
    }
    return in;
}

SpiritSet SpiritsOf(const DayInput& d) noexcept {
    SpiritSet s =
        kMonthTable[static_cast<std::size_t>(d.monthIndex)][static_cast<std::size_t>(d.dayCycle)];
    const auto set = [&s](Spirit x) { s.Set(Index(x)); };
    const int b = d.dayCycle % 12;

    // 母仓 "土王后巳午" (卷五 005-26b), as the 月表 of the 季 months add it ("巳午日添母仓").
    if (d.tuWang && (b == branch::Si || b == branch::Wu)) set(Spirit::MuCang);
    if (d.tuWang) set(Spirit::TuWang);
    // 四离 the day before 二分二至, 四绝 the day before 四立 (卷六 006-74a/b).
    if (d.termTomorrow == kChunFen || d.termTomorrow == kXiaZhi || d.termTomorrow == kQiuFen ||
        d.termTomorrow == kDongZhi)
        set(Spirit::SiLi);
    if (d.termTomorrow == kLiChun || d.termTomorrow == kLiXia || d.termTomorrow == kLiQiu ||
        d.termTomorrow == kLiDong)
        set(Spirit::SiJue);
    if (d.termToday == kDongZhi) set(Spirit::DongZhi);
    if (d.termToday == kXiaZhi) set(Spirit::XiaZhi);
    if (d.termToday == kChunFen) set(Spirit::ChunFen);
    if (d.termToday == kQiuFen) set(Spirit::QiuFen);
    // 气往亡: counted from the month's 节, or from the one before when the count runs past the
    // next 节 (小寒 + 30 can fall after 立春).
    {
        const auto due = [](int jieTerm) {
            return kQiWangWangDays[static_cast<std::size_t>(jieTerm / 2)];
        };
        const int previous = (d.jieTerm + 22) % 24;
        if (d.daysAfterJie == due(d.jieTerm) || d.daysAfterPreviousJie == due(previous))
            set(Spirit::QiWangWang);
    }
    if (d.fuOrShe) set(Spirit::FuShe);

    if (d.lunar) {
        // 长星 短星 by the lunar month; a leap month takes the days of the month it repeats, the
        // 时宪书 keeping them "无论月之大小有闰无闰每年皆然" (凡例 000-17b).
        const auto m = static_cast<std::size_t>(d.lunar->LunarMonth - 1);
        const int day = d.lunar->LunarDay;
        if (m < 12) {
            if (Among(kChangXing[m], day)) set(Spirit::ChangXing);
            if (Among(kDuanXing[m], day)) set(Spirit::DuanXing);
        }
        // 月忌 初五 十四 廿三 (卷六 006-74b), 十五日 (010-71a), 人神 (010-71b).
        if (day == 5 || day == 14 || day == 23) set(Spirit::YueJi);
        if (day == 15) set(Spirit::ShiWuRi);
        if (day == 1 || day == 6 || day == 12 || day == 15 || day == 19 || day == 21 || day == 23)
            set(Spirit::RenShen);
        if (d.lastLunarDay) set(Spirit::HuiRi);
        if (d.moonPhase >= 0) set(Spirit::ShuoXianWang);
        // 反支 (卷六 006-72b): 子丑朔 the 6th, 寅卯 5th, 辰巳 4th, 午未 3rd, 申酉 2nd, 戌亥 1st.
        if (day == 6 - d.shuoBranch / 2) set(Spirit::FanZhi);
    }

    // 上朔 (卷六 006-70b, 卷九 009-33a): 阳年 the year stem counted from 寅 to 亥, 阴年 from 丑 to
    // 巳: 甲年癸亥 乙年己巳 丙年乙亥 丁年辛巳 戊年丁亥 己年癸巳 庚年己亥 辛年乙巳 壬年辛亥
    // 癸年丁巳. The year is the one of the 干支 that turns at 立春.
    {
        const int ys = d.yearCycle % 10;
        const int shangShuo =
            ys % 2 == 0 ? Pillar((ys + 9) % 10, branch::Hai) : Pillar((ys + 4) % 10, branch::Si);
        if (d.dayCycle == shangShuo) set(Spirit::ShangShuo);
    }

    // 无禄 is not counted (卷十 010-67a–68a) with 天德 or 月德; where the year, the month or the
    // sun (月将) stands on the 禄 (填实); with 岁德合 meeting 月德合 or 天德合 meeting 岁德; with
    // the year's, month's and day's stems the same (天干三朋); always counted on 癸亥.
    if (s.Has(Index(Spirit::WuLu)) && d.dayCycle != 59) {
        const int lu = LuBranchOf(d.dayCycle);
        const int ds = d.dayCycle % 10;
        const int ys = d.yearCycle % 10;
        const bool lifted =
            s.Has(Index(Spirit::TianDe)) || s.Has(Index(Spirit::YueDe)) || lu == d.yearCycle % 12 ||
            lu == MonthBranch(d.monthIndex) || lu == d.jiang ||
            (ds == SuiDeHe(ys) &&
             ds == detail::kYueDeHeStem[static_cast<std::size_t>(TriadOf(d.monthIndex))]) ||
            (ds == SuiDe(ys) &&
             ds == detail::kTianDeHeStem[static_cast<std::size_t>(d.monthIndex)]) ||
            (ds == ys && ds == d.monthCycle % 10);
        if (lifted) s.Reset(Index(Spirit::WuLu));
    }
    return s;
}

std::string SpiritName(Spirit spirit, int dayCycle) {
    if (spirit == Spirit::BaiJiStem)
        return std::string(StemNames[static_cast<std::size_t>(StemOf(dayCycle))]) + "日";
    if (spirit == Spirit::BaiJiBranch)
        return std::string(BranchNames[static_cast<std::size_t>(BranchOf(dayCycle))]) + "日";
    return std::string(kSpirits[static_cast<std::size_t>(Index(spirit))].name);
}

std::vector<Spirit> ShownSpirits(const SpiritSet& spirits, bool lucky) {
    std::vector<Spirit> out;
    spirits.ForEach([&](int i) {
        const SpiritInfo& info = kSpirits[static_cast<std::size_t>(i)];
        if (info.listed && info.lucky == lucky) out.push_back(static_cast<Spirit>(i));
    });
    return out;
}

}  // namespace CnCalendar::xieji
