// 宜忌 of a day held against 《钦定协纪辨方书》 卷十 and 卷十一: the worked examples of 卷十's
// rules, its day lists that are 诸事皆忌, the eight cells 诸事不忌 of the 铺注条例, 卷十一's
// activity lists as 卷十 read the other way round, and two properties over every day 1901–2100.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "XiejiTestSupport.h"
#include "calendar/engine/Almanac.h"
#include "calendar/engine/XiejiActs.h"

namespace {

using namespace xiejitest;

Judgement JudgeOn(const DayInput& in) {
    return Judge(in);
}

// ---------------------------------------------------------------------------------------------
// Worked examples of 卷十's rules
// ---------------------------------------------------------------------------------------------

// 平日 (010-32a): "亥月又值时德六合止忌安抚边境选将训兵出师求医疗病余皆不忌" — of the 通书 list
// only 求医疗病 stays 忌 for it; 申月 the same with 德 and the common rule without; 寅巳子月 follow
// 月刑, 辰戌丑未月 月煞.
TEST(XiejiRules, PingRiByItsMonth) {
    // 2024-11-10 戊寅: 亥月平日 with 相日 时德 六合.
    const std::optional<DayInput> hai = DayInputOf(2024, 11, 10);
    ASSERT_TRUE(hai);
    const Judgement j = JudgeOn(*hai);
    for (const Spirit x : {Spirit::XiangRi, Spirit::ShiDe, Spirit::LiuHe})
        EXPECT_TRUE(HasSpirit(j.spirits, x)) << Name(x);
    const Contribution* ping = PartOf(j, Spirit::PingRi);
    ASSERT_NE(ping, nullptr);
    EXPECT_EQ(ping->treatment, Treatment::Lifted);
    EXPECT_EQ(ping->grade, Grade::Top);
    EXPECT_EQ(ping->acts & kShownActs, Acts("求医疗病"));
    EXPECT_EQ(ping->acts, lists::kPingJi & kMilitaryAndMedicine);
    // What 平日 alone would forbid is 宜 where a 吉神 offers it (六合 嫁娶, 时德 上官赴任).
    EXPECT_TRUE(j.yi.Has(Index(Act::JiaQu)));
    EXPECT_TRUE(j.yi.Has(Index(Act::ShangGuanFuRen)));
    EXPECT_TRUE(j.ji.Has(Index(Act::QiuYiLiaoBing)));

    // 申月平日 (亥) with 德 and without: 七月癸亥 (天德 癸), 七月乙亥.
    const std::optional<DayInput> withDe = FindPlainDay(6, PillarIndex("癸亥"));
    const std::optional<DayInput> without = FindPlainDay(6, PillarIndex("乙亥"));
    ASSERT_TRUE(withDe && without);
    EXPECT_EQ(PartOf(Judge(*withDe), Spirit::PingRi)->treatment, Treatment::Lifted);
    EXPECT_EQ(PartOf(Judge(*without), Spirit::PingRi)->treatment, Treatment::Normal);

    // 寅月平日 (巳) follows 月刑 ("寅巳月值月刑从月刑论"): 月刑's 寅月 rule, 吉凶相抵 with 德
    // (正月丁巳, 天德 丁) and the common rule without (正月己巳).
    const Judgement dingSi = Judge(*FindPlainDay(0, PillarIndex("丁巳")));
    const Judgement jiSi = Judge(*FindPlainDay(0, PillarIndex("己巳")));
    EXPECT_EQ(PartOf(dingSi, Spirit::PingRi)->treatment, Treatment::Cancel);
    EXPECT_EQ(PartOf(dingSi, Spirit::YueXing)->treatment, Treatment::Cancel);
    EXPECT_EQ(PartOf(jiSi, Spirit::PingRi)->treatment, Treatment::Normal);
}

// The 三煞 (010-39a–43a): 寅申月劫煞 on 收日 with 六合 "即不与德愿并其吉已足胜凶"; 辰戌丑未月 on
// 除日 相日 相抵 without 德; 子午月 月破 with 灾煞 "不与德合并诸事皆忌"; 卯酉月 with 灾煞 and 月厌
// all 忌 even with 德.
TEST(XiejiRules, TheThreeShaAndTheBrokenDay) {
    const Judgement yinHai = Judge(*FindPlainDay(0, PillarIndex("乙亥")));  // 正月劫煞 亥
    EXPECT_EQ(PartOf(yinHai, Spirit::JieSha)->treatment, Treatment::Lifted);
    EXPECT_EQ(PartOf(yinHai, Spirit::JieSha)->grade, Grade::Top);
    EXPECT_EQ(PartOf(yinHai, Spirit::JieSha)->acts, lists::kShaJi & kMilitaryAndMedicine);

    const Judgement chenSi = Judge(*FindPlainDay(2, PillarIndex("乙巳")));  // 三月劫煞 巳 (除日)
    EXPECT_EQ(PartOf(chenSi, Spirit::JieSha)->treatment, Treatment::Cancel);

    // 十一月 午 is 月破 and 灾煞: 壬午 has 月德 (壬), 甲午 none.
    const Judgement renWu = Judge(*FindPlainDay(10, PillarIndex("壬午")));
    const Judgement jiaWu = Judge(*FindPlainDay(10, PillarIndex("甲午")));
    EXPECT_NE(renWu.verdict, Verdict::AllJi);
    EXPECT_TRUE(renWu.ji.Has(Index(Act::JieChu)));  // 仍忌解除
    EXPECT_FALSE(renWu.ji.Has(Index(Act::JiSi)));   // 不忌祭祀
    EXPECT_EQ(jiaWu.verdict, Verdict::AllJi);

    // 八月乙卯: 月破 灾煞 月厌 with 月德合 (乙): still 诸事皆忌.
    const Judgement yiMao = Judge(*FindDay(7, PillarIndex("乙卯")));
    EXPECT_TRUE(HasSpirit(yiMao.spirits, Spirit::YueDeHe));
    EXPECT_EQ(yiMao.verdict, Verdict::AllJi);

    // 月破 with 德 is still 忌 (010-29a): 正月丙申 (月德 丙) 忌嫁娶.
    const Judgement bingShen = Judge(*FindPlainDay(0, PillarIndex("丙申")));
    EXPECT_EQ(PartOf(bingShen, Spirit::YuePo)->treatment, Treatment::Firm);
    EXPECT_TRUE(bingShen.ji.Has(Index(Act::JiaQu)));
}

// 月建 (010-27b): with 德 only the earth works and 伐木 stay 忌; 子午月 厌建会 (010-48a): 诸事皆忌
// unless 天赦 comes too (2024-01-01 甲子, 冬天赦); 陽錯 treats 德 as 建 (六月己未).
TEST(XiejiRules, TheMonthsOwnDay) {
    const Judgement bingYin = Judge(*FindPlainDay(0, PillarIndex("丙寅")));  // 月德 丙 on 建
    const Contribution* jian = PartOf(bingYin, Spirit::YueJian);
    ASSERT_NE(jian, nullptr);
    EXPECT_EQ(jian->treatment, Treatment::Lifted);
    EXPECT_FALSE(bingYin.ji.Has(Index(Act::QiFu)));
    EXPECT_TRUE(bingYin.ji.Has(Index(Act::XiuZaoDongTu)));
    EXPECT_TRUE(bingYin.ji.Has(Index(Act::FaMu)));

    const Judgement jiaZi = Judge(*DayInputOf(2024, 1, 1));
    EXPECT_TRUE(HasSpirit(jiaZi.spirits, Spirit::TianShe));
    EXPECT_NE(jiaZi.verdict, Verdict::AllJi);
    EXPECT_TRUE(jiaZi.yi.Has(Index(Act::JiSi)));
    const Judgement bingZi = Judge(*FindDay(10, PillarIndex("丙子")));
    EXPECT_EQ(bingZi.verdict, Verdict::AllJi);
    EXPECT_NE(VerdictText(bingZi).find("厌建会"), std::string::npos) << VerdictText(bingZi);

    const Judgement jiWei = Judge(*FindPlainDay(5, PillarIndex("己未")));
    EXPECT_TRUE(HasSpirit(jiWei.spirits, Spirit::YangCuo));
    EXPECT_TRUE(HasSpirit(jiWei.spirits, Spirit::TianDeHe));
    EXPECT_EQ(PartOf(jiWei, Spirit::YueJian)->treatment, Treatment::Normal);
    EXPECT_EQ(PartOf(jiWei, Spirit::TianDeHe, true), nullptr);  // 不从德合所宜
}

// The lifting rules of the ungraded 凶神 (010-53b–66a).
TEST(XiejiRules, LiftedAndUnliftedSpirits) {
    // 游祸 遇德犹忌: 正月丁巳 (天德 丁) still 忌祈福.
    const Judgement dingSi = Judge(*FindPlainDay(0, PillarIndex("丁巳")));
    EXPECT_EQ(PartOf(dingSi, Spirit::YouHuo)->treatment, Treatment::Firm);
    EXPECT_TRUE(dingSi.ji.Has(Index(Act::QiFu)));
    // 重日 with 德 "不忌亦不注宜" (010-64a): 安葬 neither.
    EXPECT_EQ(PartOf(dingSi, Spirit::ChongRi)->treatment, Treatment::Quiet);
    // 正月乙亥, 天愿 on 四穷: "止忌安抚边境选将训兵出师余皆不忌" (010-59a).
    const Judgement yiHai = Judge(*FindPlainDay(0, PillarIndex("乙亥")));
    EXPECT_TRUE(HasSpirit(yiHai.spirits, Spirit::TianYuan));
    EXPECT_EQ(PartOf(yiHai, Spirit::SiQiong)->acts, kMilitary);
    // 四穷 elsewhere 遇德犹忌: 夏丁亥 (四月, 天德合 丙 no; any 四穷 day) forbids 嫁娶.
    const Judgement dingHai = Judge(*FindPlainDay(3, PillarIndex("丁亥")));
    EXPECT_EQ(PartOf(dingHai, Spirit::SiQiong)->treatment, Treatment::Firm);
    EXPECT_TRUE(PartOf(dingHai, Spirit::SiQiong)->acts.Has(Index(Act::JiaQu)));
    // 八专 with 天愿 (五月丁未) forbids only the military matters (010-66a).
    const Judgement dingWei = Judge(*FindPlainDay(4, PillarIndex("丁未")));
    EXPECT_EQ(PartOf(dingWei, Spirit::BaZhuan)->acts, kMilitary);
    // 五墓 with 月德 in 五月 (丙戌) is lifted (010-60b).
    const Judgement bingXu = Judge(*FindPlainDay(4, PillarIndex("丙戌")));
    EXPECT_EQ(PartOf(bingXu, Spirit::WuMu)->treatment, Treatment::Lifted);
    EXPECT_TRUE(PartOf(bingXu, Spirit::WuMu)->acts.None());
    // 四废 with 月破 (春庚申 in 正月) 诸事皆忌 (010-58a).
    const Judgement gengShen = Judge(*FindDay(0, PillarIndex("庚申")));
    EXPECT_EQ(gengShen.verdict, Verdict::AllJi);
}

// ---------------------------------------------------------------------------------------------
// 卷十's day lists and the 铺注条例's eight cells
// ---------------------------------------------------------------------------------------------

// Every cell of 卷十's lists of days 诸事皆忌 (010-48a–49b) gives a day all 忌.
TEST(XiejiDayLists, TheListedDaysAreAllForbidden) {
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> cells;
    } lists[] = {
        {"阴阳大会",
         {{0, "甲戌"},
          {1, "乙酉"},
          {4, "丙午"},
          {5, "丁巳"},
          {6, "庚辰"},
          {7, "辛卯"},
          {10, "壬子"},
          {11, "癸亥"}}},
        {"阴阳小会",
         {{1, "己卯"},
          {2, "戊辰"},
          {3, "己巳"},
          {4, "戊午"},
          {7, "己酉"},
          {8, "戊戌"},
          {9, "己亥"},
          {10, "戊子"}}},
        {"阴位", {{2, "庚辰"}, {8, "甲戌"}}},
        {"阴阳交破", {{3, "癸亥"}, {9, "丁巳"}}},
        {"阴阳击冲", {{4, "壬子"}, {10, "丙午"}}},
        {"阳破阴冲", {{5, "癸丑"}, {11, "丁未"}}},
        {"阴道冲阳", {{1, "己酉"}, {7, "己卯"}}},
        {"三阴", {{0, "辛酉"}, {6, "乙卯"}}},
        {"阴阳俱错", {{4, "丙午"}, {10, "壬子"}}},
        {"绝阴绝阳", {{3, "戊辰"}, {9, "戊戌"}}},
    };
    for (const auto& list : lists)
        for (const auto& [month, pillar] : list.cells) {
            const std::optional<DayInput> in = FindDay(month, PillarIndex(pillar));
            ASSERT_TRUE(in) << list.name << " " << kMonthNames[month] << pillar;
            const Judgement j = Judge(*in);
            EXPECT_EQ(j.verdict, Verdict::AllJi)
                << list.name << " " << kMonthNames[month] << pillar;
            EXPECT_TRUE(j.yi.None()) << list.name << " " << kMonthNames[month] << pillar;
            EXPECT_EQ(j.ji, ActSet::All());
        }
}

// 岁薄 and 逐阵 (铺注条例 010-77a): "所宜事照月厌所忌删，所忌仍从本日".
TEST(XiejiDayLists, SuiBoAndZhuZhenLoseWhatTheYanForbids) {
    for (const auto& [month, pillar] : std::vector<std::pair<int, const char*>>{{3, "丙午"},
                                                                                {3, "戊午"},
                                                                                {9, "壬子"},
                                                                                {9, "戊子"},
                                                                                {5, "丙午"},
                                                                                {5, "戊午"},
                                                                                {11, "壬子"},
                                                                                {11, "戊子"}}) {
        const Judgement j = Judge(*FindDay(month, PillarIndex(pillar)));
        EXPECT_TRUE((j.yi & lists::kYanJi).None()) << kMonthNames[month] << pillar;
    }
}

// "二月甲戌四月丙申六月甲子七月戊申八月庚辰九月辛卯十月甲子十二月甲子，德合与赦愿所会之辰，诸事
// 不忌" (010-77a). Its rule, applied to all 720 cells, gives these eight with 六月甲午 for the
// text's 六月甲子: in 六月 甲子 has 天德 and 月德 but neither 天赦 (夏 甲午) nor 天愿 (戊午), and
// 甲午 has all three.
TEST(XiejiDayLists, TheEightCellsWithoutAnyForbidden) {
    const std::set<std::pair<int, int>> cells{{1, PillarIndex("甲戌")}, {3, PillarIndex("丙申")},
                                              {5, PillarIndex("甲午")}, {6, PillarIndex("戊申")},
                                              {7, PillarIndex("庚辰")}, {8, PillarIndex("辛卯")},
                                              {9, PillarIndex("甲子")}, {11, PillarIndex("甲子")}};
    const auto has = [](const SpiritSet& s, Spirit x) { return s.Has(Index(x)); };
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 60; ++c) {
            const SpiritSet& s = Cell(m, c);
            const bool de = has(s, Spirit::TianDe) || has(s, Spirit::YueDe) ||
                            has(s, Spirit::TianDeHe) || has(s, Spirit::YueDeHe);
            const bool meet = (de && (has(s, Spirit::TianShe) || has(s, Spirit::TianYuan))) ||
                              (has(s, Spirit::TianShe) && has(s, Spirit::TianYuan));
            EXPECT_EQ(meet, cells.count({m, c}) == 1) << kMonthNames[m] << SexagenaryName(c);
        }
    const SpiritSet& liuJiaZi = Cell(5, PillarIndex("甲子"));
    EXPECT_TRUE(has(liuJiaZi, Spirit::TianDe) && has(liuJiaZi, Spirit::YueDe));
    EXPECT_FALSE(has(liuJiaZi, Spirit::TianShe) || has(liuJiaZi, Spirit::TianYuan));
    for (const auto& [m, c] : cells) {
        const std::optional<DayInput> in = FindPlainDay(m, c);
        ASSERT_TRUE(in) << kMonthNames[m] << SexagenaryName(c);
        const Judgement j = Judge(*in);
        EXPECT_TRUE(j.ji.None()) << kMonthNames[m] << SexagenaryName(c);
        EXPECT_TRUE(j.verdict == Verdict::NoJi || j.verdict == Verdict::OnlyNoted)
            << kMonthNames[m] << SexagenaryName(c);
    }
}

// The 止注 days: 无禄 (010-67a) and 月忌 (010-71a) annotate only their few, and say 诸事不宜; 上朔
// 四离 四绝 forbid all but their few (010-69a).
TEST(XiejiDayLists, DaysThatAnnotateOnlyAFew) {
    // 2024-02-04 戊戌, 无禄 in 寅月 (禄 巳 not filled).
    const Judgement wuLu = Judge(*DayInputOf(2024, 2, 4));
    EXPECT_EQ(wuLu.verdict, Verdict::OnlyNoted);
    EXPECT_TRUE((wuLu.yi - lists::kWuLuOnly).None());
    // 2024-02-03, the day before 立春: 四绝.
    const Judgement siJue = Judge(*DayInputOf(2024, 2, 3));
    EXPECT_TRUE(HasSpirit(siJue.spirits, Spirit::SiJue));
    EXPECT_TRUE((siJue.yi - lists::kShangShuoFree).None());
    EXPECT_EQ(siJue.ji | lists::kShangShuoFree, ActSet::All());
}

// ---------------------------------------------------------------------------------------------
// 卷十一: the same table read activity by activity
// ---------------------------------------------------------------------------------------------

// The spirits as 卷十一 names them.
Spirit SpiritNamed(const std::string& name) {
    static const std::map<std::string, Spirit> aliases{
        {"开日", Spirit::KaiRi},   {"除日", Spirit::ChuRi},  {"危日", Spirit::WeiRi},
        {"成日", Spirit::ChengRi}, {"满日", Spirit::ManRi},  {"收日", Spirit::ShouRiHarvest},
        {"执日", Spirit::ZhiRi},   {"平日", Spirit::PingRi}, {"闭日", Spirit::BiRi},
        {"定日", Spirit::DingRi},  {"破日", Spirit::PoRi},   {"建日", Spirit::JianRi},
    };
    if (const auto it = aliases.find(name); it != aliases.end()) return it->second;
    for (int i = 0; i < kSpiritCount; ++i)
        if (kSpirits[static_cast<std::size_t>(i)].name == name) return static_cast<Spirit>(i);
    ADD_FAILURE() << "no spirit " << name;
    return Spirit::TianDe;
}

std::set<std::string> Words(const char* list) {
    std::set<std::string> out;
    std::string word;
    for (const std::string& c : Chars(list)) {
        if (c == " ") {
            if (!word.empty()) out.insert(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.insert(word);
    return out;
}

// 卷十一's lists (011-6a–26a) of some activities, the 宜 and the 忌 spirits (its day-stem and
// day-branch entries, the 百忌, and its "又…并者" compounds left out: they are the 百忌 and the
// compounds of 卷十, tested with the days).
TEST(XiejiActivities, JuanElevenIsJuanTenReadTheOtherWay) {
    const struct {
        Act act;
        const char* yi;
        const char* ji;
    } rows[] = {
        {Act::JiSi,
         "天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 天巫 开日 普护 福生 圣心 益后 续世",
         "天狗"},
        {Act::JiaQu, "天德 月德 天德合 月德合 天赦 天愿 三合 天喜 六合 不将",
         "月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月害 月厌 厌对 大时 天吏 四废 四忌 四穷 五墓 "
         "往亡 八专"},
        {Act::RuXue, "成日 开日", ""},
        {Act::MuYu, "除日 解神 除神 亥子日", "伏社"},
        {Act::AnChuang, "危日", "月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 五墓"},
        {Act::KaiShi, "天愿 民日 满日 成日 开日 五富",
         "月破 大耗 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 天吏 小耗 四耗 四废 四穷 "
         "五墓 九空 "
         "长星 短星"},
        {Act::AnZang, "天德 月德 天德合 月德合 天赦 天愿 六合 鸣吠",
         "月建 月破 平日 收日 劫煞 灾煞 月煞 月刑 月害 月厌 四废 四忌 四穷 五墓 复日 重日"},
        {Act::PoTu, "鸣吠 鸣吠对",
         "月建 土府 月破 平日 收日 劫煞 灾煞 月煞 月刑 月害 月厌 四废 五墓 土符 地囊 复日 重日 "
         "土王用事"},
        {Act::ChuXing,
         "天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 王日 驿马 天马 建日 吉期 天喜 开日",
         "月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 天贼 四废 五墓 往亡"},
        {Act::QiuYiLiaoBing,
         "天德 月德 天德合 月德合 天赦 月恩 四相 时德 天后 除日 破日 天医 开日 解神 除神",
         "月建 平日 死神 收日 满日 闭日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 游祸 天吏 死气 四废 "
         "五墓 往亡 "
         "朔弦望 十五日"},
        {Act::YuanHui, "", "月厌 归忌"},
        {Act::ShanGai, "", "天火"},
        {Act::ZhenCi, "", "血支 血忌"},
        {Act::QuYu, "执日 危日 收日",
         "天德 月德 天德合 月德合 天赦 生气 招摇 咸池 八风 九坎 往亡 触水龙"},
    };
    // 长星 短星 forbid 开市 by 卷十 (010-71b); 卷十一 does not list them under it. 开日 forbids
    // 取鱼 under its other name 生气 in 卷十一, and 执日 危日 收日 give 取鱼 only after 雨水.
    for (const auto& row : rows) {
        SCOPED_TRACE(Name(row.act));
        std::set<Spirit> yi, ji, wantYi, wantJi;
        for (int i = 0; i < kSpiritCount; ++i) {
            if (kSpiritActs[static_cast<std::size_t>(i)].yi.Has(Index(row.act)))
                yi.insert(static_cast<Spirit>(i));
            if (kSpiritActs[static_cast<std::size_t>(i)].ji.Has(Index(row.act)))
                ji.insert(static_cast<Spirit>(i));
        }
        for (const std::string& w : Words(row.yi)) wantYi.insert(SpiritNamed(w));
        for (const std::string& w : Words(row.ji)) wantJi.insert(SpiritNamed(w));
        // 卷十 gives 往亡 and 气往亡 one entry (010-63b).
        if (wantJi.count(Spirit::WangWang) == 1) wantJi.insert(Spirit::QiWangWang);
        // The seasonal 宜 of 取鱼 come with the date, not the plain lists.
        if (row.act == Act::QuYu) {
            wantYi.clear();
            wantJi.erase(Spirit::ShengQi);
            wantJi.insert(Spirit::KaiRi);
        }
        // Aliases that share a list stand for one another: 天喜 is 成日, 生气 开日, 天巫 满日.
        EXPECT_EQ(yi, wantYi);
        EXPECT_EQ(ji, wantJi);
    }
}

// ---------------------------------------------------------------------------------------------
// Properties over every day
// ---------------------------------------------------------------------------------------------

TEST(XiejiProperties, NoActivityIsBothAllowedAndForbidden) {
    TermDays terms;
    int days = 0;
    for (cncal::CivilDate d{1901, 1, 1}; d.year <= 2100; d = cncal::NextDay(d), ++days) {
        const std::optional<DayInput> in =
            DayInputOf(d.year, d.month, d.day, Reckoning::Ephemeris, &terms);
        ASSERT_TRUE(in);
        // The inputs read the month and the year off the term days as the engine's pillars do.
        ASSERT_EQ(in->monthCycle, MonthCycleIndex(d.year, d.month, d.day))
            << d.year << "-" << d.month << "-" << d.day;
        ASSERT_EQ(in->yearCycle, YearCycleIndexOfDate(d.year, d.month, d.day));
        ASSERT_EQ(in->officer, DayOfficerIndex(in->dayCycle, in->monthCycle));
        const YiJi lists = JudgeLists(*in);
        ASSERT_TRUE((lists.yi & lists.ji).None()) << d.year << "-" << d.month << "-" << d.day;
        if (lists.verdict == Verdict::AllJi) {
            ASSERT_TRUE(lists.yi.None());
        }
    }
    EXPECT_EQ(days, 73049);
}

TEST(XiejiProperties, EveryItemHasItsReason) {
    TermDays terms;
    for (cncal::CivilDate d{1901, 1, 1}; d.year <= 2100; d = cncal::AddDays(d, 7)) {
        const std::optional<DayInput> in =
            DayInputOf(d.year, d.month, d.day, Reckoning::Ephemeris, &terms);
        const Judgement j = Judge(*in);
        const YiJi fast = JudgeLists(*in);
        ASSERT_EQ(j.yi, fast.yi) << d.year << "-" << d.month << "-" << d.day;
        ASSERT_EQ(j.ji, fast.ji) << d.year << "-" << d.month << "-" << d.day;
        for (int a = 0; a < kShownActCount; ++a) {
            const bool listed = j.yi.Has(a) || j.ji.Has(a);
            const std::optional<Reason> r = ReasonOf(j, static_cast<Act>(a));
            ASSERT_EQ(r.has_value(), listed)
                << d.year << "-" << d.month << "-" << d.day << " " << a;
            if (!r) continue;
            ASSERT_FALSE(r->spirits.empty())
                << d.year << "-" << d.month << "-" << d.day << " " << ReasonText(*r);
            ASSERT_FALSE(r->rule.empty()) << d.year << "-" << d.month << "-" << d.day;
            ASSERT_EQ(r->yi, j.yi.Has(a));
        }
        if (j.verdict != Verdict::None) {
            ASSERT_FALSE(VerdictText(j).empty());
        }
    }
}

}  // namespace
