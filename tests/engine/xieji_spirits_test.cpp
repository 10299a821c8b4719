// Where the spirits fall, held against the text of 《钦定协纪辨方书》: each spirit's positions in
// the twelve months as its 义例 entry gives them (卷四–六), the fixed lists of 卷五 and 卷九, the
// headers of the twelve 月表 (卷二十–三十一), and the readings where the text is ambiguous, each
// with the page it rests on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "XiejiTestSupport.h"
#include "calendar/engine/Almanac.h"
#include "calendar/engine/XiejiHours.h"

namespace {

using namespace xiejitest;

// The spirits that stand on one branch a month, as the 义例 prose gives them month by month
// (or as "正月起X逆/顺行…", written out), 正月 first.
struct BranchRow {
    Spirit spirit;
    const char* branches;  // twelve branches, "-" for a month without the spirit
    const char* source;
};

// clang-format off
const BranchRow kBranchRows[] = {
    {Spirit::YueJian, "寅卯辰巳午未申酉戌亥子丑", "卷四 004-43b 正月建寅顺行十二辰"},
    {Spirit::YuePo, "申酉戌亥子丑寅卯辰巳午未", "卷四 004-26b 月建所冲"},
    {Spirit::YueYan, "戌酉申未午巳辰卯寅丑子亥", "卷四 004-47a 正月在戌逆行十二辰"},
    {Spirit::DiHuo, "戌酉申未午巳辰卯寅丑子亥", "卷四 004-49a 正月起戌逆行十二辰"},
    {Spirit::YanDui, "辰卯寅丑子亥戌酉申未午巳", "卷四 004-50b 正月起辰逆行十二辰"},
    {Spirit::LiuYi, "辰卯寅丑子亥戌酉申未午巳", "卷四 004-50b 正月起辰逆行十二辰"},
    {Spirit::LiuHe, "亥戌酉申未午巳辰卯寅丑子", "卷六 006-26b 正月在亥逆行十二辰"},
    {Spirit::YueHai, "巳辰卯寅丑子亥戌酉申未午", "卷六 006-18b 正月起巳逆行十二辰"},
    {Spirit::TianCang, "寅丑子亥戌酉申未午巳辰卯", "卷六 006-32b 正月起寅逆行十二辰"},
    {Spirit::TianZei, "丑子亥戌酉申未午巳辰卯寅", "卷六 006-34b 正月在丑逆行十二辰"},
    {Spirit::YueXing, "巳子辰申午丑寅酉未亥卯戌", "卷二十–三十一 月刑在…"},
    {Spirit::LinRi, "午亥申丑戌卯子巳寅未辰酉", "卷六 006-6b"},
    {Spirit::YiMa, "申巳寅亥申巳寅亥申巳寅亥", "卷六 006-8b 正月起申逆行四孟"},
    {Spirit::TianHou, "申巳寅亥申巳寅亥申巳寅亥", "卷六 006-8b 天后与驿马同位"},
    {Spirit::TianMa, "午申戌子寅辰午申戌子寅辰", "卷六 006-51b 正月起午顺行六阳辰"},
    {Spirit::JieSha, "亥申巳寅亥申巳寅亥申巳寅", "卷六 006-11b 正月起亥逆行四孟"},
    {Spirit::ZaiSha, "子酉午卯子酉午卯子酉午卯", "卷六 006-15a 逆行四仲"},
    {Spirit::TianHuo, "子酉午卯子酉午卯子酉午卯", "卷六 006-15a 天火亦应逆行四仲"},
    {Spirit::YueSha, "丑戌未辰丑戌未辰丑戌未辰", "卷六 006-16b 正月起丑逆行四季"},
    {Spirit::DaShi, "卯子酉午卯子酉午卯子酉午", "卷六 006-20b 正月起卯逆行四仲"},
    {Spirit::YouHuo, "巳寅亥申巳寅亥申巳寅亥申", "卷六 006-22b 正月起巳逆行四孟"},
    {Spirit::TianLi, "酉午卯子酉午卯子酉午卯子", "卷六 006-24b 正月起酉逆行四仲"},
    {Spirit::WuFu, "亥寅巳申亥寅巳申亥寅巳申", "卷六 006-30b 正月起亥顺行四孟"},
    {Spirit::JiuKong, "辰丑戌未辰丑戌未辰丑戌未", "卷五 005-39b 正月在辰逆行四季"},
    {Spirit::JiuKan, "辰丑戌未卯子酉午寅亥申巳", "卷五 005-45b 正月辰 五月卯 九月寅"},
    {Spirit::JiuJiao, "辰丑戌未卯子酉午寅亥申巳", "卷五 005-45b"},
    {Spirit::TuFuSymbol, "丑巳酉寅午戌卯未亥辰申子", "卷六 006-59b"},
    {Spirit::DaSha, "戌巳午未寅卯辰亥子丑申酉", "卷六 006-61b"},
    {Spirit::WangWang, "寅巳申亥卯午酉子辰未戌丑", "卷六 006-65b"},
    {Spirit::BingJin, "寅子戌申午辰寅子戌申午辰", "卷六 006-52b 正月起寅逆行六阳辰"},
    {Spirit::YangDe, "戌子寅辰午申戌子寅辰午申", "卷六 006-48b 正月起戌顺行六阳辰"},
    {Spirit::YinDe, "酉未巳卯丑亥酉未巳卯丑亥", "卷六 006-49b 正月起酉逆行六阴辰"},
    {Spirit::JieShen, "申申戌戌子子寅寅辰辰午午", "卷五 005-59b"},
    {Spirit::GuiJi, "丑寅子丑寅子丑寅子丑寅子", "卷六 006-63b 孟月丑仲月寅季月子"},
    {Spirit::YaoAn, "寅申卯酉辰戌巳亥午子未丑", "卷六 006-35b"},
    {Spirit::YuYu, "卯酉辰戌巳亥午子未丑申寅", "卷六 006-36b"},
    {Spirit::JinTang, "辰戌巳亥午子未丑申寅酉卯", "卷六 006-37b"},
    {Spirit::JingAn, "未丑申寅酉卯戌辰亥巳子午", "卷六 006-38b"},
    {Spirit::PuHu, "申寅酉卯戌辰亥巳子午丑未", "卷六 006-39b"},
    {Spirit::FuSheng, "酉卯戌辰亥巳子午丑未寅申", "卷六 006-40b"},
    {Spirit::ShengXin, "亥巳子午丑未寅申卯酉辰戌", "卷六 006-41b"},
    {Spirit::YiHou, "子午丑未寅申卯酉辰戌巳亥", "卷六 006-43b"},
    {Spirit::XuShi, "丑未寅申卯酉辰戌巳亥午子", "卷六 006-44b"},
    {Spirit::XueJi, "丑未寅申卯酉辰戌巳亥午子", "卷六 006-2b 续世(血忌)"},
    {Spirit::TianGou, "------戌-----", "卷四 004-15a 天狗者戌日值满也…建必在申"},
    // By season (春夏秋冬 of the prose, written out month by month).
    {Spirit::ShiDe, "午午午辰辰辰子子子寅寅寅", "卷五 005-32b 春午夏辰秋子冬寅"},
    {Spirit::WangRi, "寅寅寅巳巳巳申申申亥亥亥", "卷五 005-34b"},
    {Spirit::GuanRi, "卯卯卯午午午酉酉酉子子子", "卷五 005-34b"},
    {Spirit::ShouRi, "辰辰辰未未未戌戌戌丑丑丑", "卷五 005-37b 从邵泰衢之改"},
    {Spirit::XiangRi, "巳巳巳申申申亥亥亥寅寅寅", "卷五 005-34b"},
    {Spirit::MinRi, "午午午酉酉酉子子子卯卯卯", "卷五 005-34b"},
    {Spirit::SiJi, "戌戌戌丑丑丑辰辰辰未未未", "卷五 005-38b 春戌夏丑秋辰冬未"},
};

// The spirits that stand on a stem a month; "-" where the month has no day of it.
const BranchRow kStemRows[] = {
    {Spirit::TianDe, "丁-壬辛-甲癸-丙乙-庚", "卷五 005-4b; 四仲 坤乾艮巽 have no day (005-13a)"},
    {Spirit::TianDeHe, "壬-丁丙-己戊-辛庚-乙", "卷五 005-12b"},
    {Spirit::YueDe, "丙甲壬庚丙甲壬庚丙甲壬庚", "卷五 005-10b"},
    {Spirit::YueDeHe, "辛己丁乙辛己丁乙辛己丁乙", "卷五 005-14b"},
    {Spirit::YueKong, "壬庚丙甲壬庚丙甲壬庚丙甲", "卷五 005-16b"},
    {Spirit::YueEn, "丙丁庚己戊辛壬癸庚乙甲辛", "卷五 005-28b"},
    {Spirit::FuRi, "甲乙戊丙丁己庚辛戊壬癸己", "卷五 005-61b, read month by month"},
};
// clang-format on

TEST(XiejiPositions, BranchSpiritsOfTheTwelveMonths) {
    for (const BranchRow& row : kBranchRows) {
        const std::vector<std::string> months = Chars(row.branches);
        ASSERT_EQ(months.size(), 12U) << Name(row.spirit);
        for (int m = 0; m < 12; ++m) {
            const int wanted = BranchIndex(months[static_cast<std::size_t>(m)]);
            for (int c = 0; c < 60; ++c)
                EXPECT_EQ(HasSpirit(Cell(m, c), row.spirit), c % 12 == wanted)
                    << Name(row.spirit) << " " << kMonthNames[m] << " " << SexagenaryName(c) << " ("
                    << row.source << ")";
        }
    }
}

TEST(XiejiPositions, StemSpiritsOfTheTwelveMonths) {
    for (const BranchRow& row : kStemRows) {
        const std::vector<std::string> months = Chars(row.branches);
        ASSERT_EQ(months.size(), 12U) << Name(row.spirit);
        for (int m = 0; m < 12; ++m) {
            const int wanted = StemIndex(months[static_cast<std::size_t>(m)]);
            for (int c = 0; c < 60; ++c)
                EXPECT_EQ(HasSpirit(Cell(m, c), row.spirit), c % 10 == wanted)
                    << Name(row.spirit) << " " << kMonthNames[m] << " " << SexagenaryName(c) << " ("
                    << row.source << ")";
        }
    }
}

// Spirits on more than one branch, or one set of branches a season.
TEST(XiejiPositions, SpiritsOnSeveralBranches) {
    const struct {
        Spirit spirit;
        const char* months[12];  // the branches of each month
        const char* source;
    } rows[] = {
        {Spirit::BingJi,
         {"子丑寅卯", "亥子丑寅", "戌亥子丑", "酉戌亥子", "申酉戌亥", "未申酉戌", "午未申酉",
          "巳午未申", "辰巳午未", "卯辰巳午", "寅卯辰巳", "丑寅卯辰"},
         "卷六 006-28b"},
        {Spirit::SanHe,
         {"午戌", "未亥", "子申", "丑酉", "寅戌", "卯亥", "子辰", "丑巳", "寅午", "卯未", "辰申",
          "巳酉"},
         "卷六 006-4b"},
        {Spirit::MuCang,
         {"亥子", "亥子", "亥子", "寅卯", "寅卯", "寅卯", "辰戌丑未", "辰戌丑未", "辰戌丑未",
          "申酉", "申酉", "申酉"},
         "卷五 005-26b (土王用事后巳午 with the date)"},
        {Spirit::WuXu,
         {"巳酉丑", "巳酉丑", "巳酉丑", "申子辰", "申子辰", "申子辰", "亥卯未", "亥卯未", "亥卯未",
          "寅午戌", "寅午戌", "寅午戌"},
         "卷五 005-47b"},
        {Spirit::WuHe,
         {"寅卯", "寅卯", "寅卯", "寅卯", "寅卯", "寅卯", "寅卯", "寅卯", "寅卯", "寅卯", "寅卯",
          "寅卯"},
         "卷五 005-57a"},
        {Spirit::WuLi,
         {"申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉",
          "申酉"},
         "卷五 005-58a"},
        {Spirit::ChuShen,
         {"申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉", "申酉",
          "申酉"},
         "卷九 009-32a"},
    };
    for (const auto& row : rows)
        for (int m = 0; m < 12; ++m) {
            std::set<int> wanted;
            for (const std::string& ch : Chars(row.months[m])) wanted.insert(BranchIndex(ch));
            for (int c = 0; c < 60; ++c)
                EXPECT_EQ(HasSpirit(Cell(m, c), row.spirit), wanted.count(c % 12) == 1)
                    << Name(row.spirit) << " " << kMonthNames[m] << " " << SexagenaryName(c) << " ("
                    << row.source << ")";
        }
}

// The spirits of given pillars: by season (春 夏 秋 冬), by month, or in every month.
TEST(XiejiPositions, SpiritsOfPillars) {
    const struct {
        Spirit spirit;
        const char* seasons[4];
        const char* source;
    } bySeason[] = {
        {Spirit::TianShe, {"戊寅", "甲午", "戊申", "甲子"}, "卷五 005-20b"},
        {Spirit::SiHao, {"壬子", "乙卯", "戊午", "辛酉"}, "卷五 005-41b"},
        {Spirit::SiFei, {"庚申 辛酉", "壬子 癸亥", "甲寅 乙卯", "丙午 丁巳"}, "卷五 005-42a"},
        {Spirit::SiJiDay, {"甲子", "丙子", "庚子", "壬子"}, "卷五 005-42a"},
        {Spirit::SiQiong, {"乙亥", "丁亥", "辛亥", "癸亥"}, "卷五 005-42b"},
        // The 按's reading, "春丁丑丁巳 夏甲申甲辰 秋丁未丁亥 冬甲戌甲寅" (005-49b).
        {Spirit::BaFeng, {"丁丑 丁巳", "甲申 甲辰", "丁未 丁亥", "甲戌 甲寅"}, "卷五 005-49b"},
    };
    for (const auto& row : bySeason)
        for (int m = 0; m < 12; ++m) {
            const std::vector<int> days = Pillars(row.seasons[m / 3]);
            for (int c = 0; c < 60; ++c)
                EXPECT_EQ(HasSpirit(Cell(m, c), row.spirit),
                          std::find(days.begin(), days.end(), c) != days.end())
                    << Name(row.spirit) << " " << kMonthNames[m] << " " << SexagenaryName(c) << " ("
                    << row.source << ")";
        }

    const struct {
        Spirit spirit;
        const char* months[12];
        const char* source;
    } byMonth[] = {
        // The book's mended list (005-25a), not the 历例's 正甲午 二甲戌 三乙酉 四丙子 ….
        {Spirit::TianYuan,
         {"乙亥", "甲戌", "乙酉", "丙申", "丁未", "戊午", "己巳", "庚辰", "辛卯", "壬寅", "癸丑",
          "甲子"},
         "卷五 005-25a"},
        {Spirit::WuMu,
         {"乙未", "乙未", "戊辰", "丙戌", "丙戌", "戊辰", "辛丑", "辛丑", "戊辰", "壬辰", "壬辰",
          "戊辰"},
         "卷五 005-40b"},
        // The book's mended list (006-57a/b), not the 历例's 二月癸未癸丑 ….
        {Spirit::DiNang,
         {"庚子 庚午", "乙未 癸丑", "甲子 壬午", "己卯 己酉", "壬戌 甲辰", "丙辰 丙戌", "丁巳 丁亥",
          "丙寅 丙申", "辛丑 辛未", "戊寅 戊申", "辛卯 辛酉", "癸酉 乙卯"},
         "卷六 006-57b"},
    };
    for (const auto& row : byMonth)
        for (int m = 0; m < 12; ++m) {
            const std::vector<int> days = Pillars(row.months[m]);
            for (int c = 0; c < 60; ++c)
                EXPECT_EQ(HasSpirit(Cell(m, c), row.spirit),
                          std::find(days.begin(), days.end(), c) != days.end())
                    << Name(row.spirit) << " " << kMonthNames[m] << " " << SexagenaryName(c) << " ("
                    << row.source << ")";
        }

    // 卷九's 日神取一定干支者 (009-31b–33a) and 卷五 (005-18b, 005-53b, 005-54b, 005-48b).
    const struct {
        Spirit spirit;
        const char* days;
    } everyMonth[] = {
        {Spirit::TianEn,
         "甲子 乙丑 丙寅 丁卯 戊辰 己卯 庚辰 辛巳 壬午 癸未 己酉 庚戌 辛亥 壬子 癸丑"},
        {Spirit::MingFei, "甲午 丙午 庚午 壬午 甲申 丙申 庚申 壬申 乙酉 丁酉 己酉 辛酉 癸酉"},
        {Spirit::MingFeiDui, "丙子 庚子 壬子 甲寅 丙寅 庚寅 壬寅 乙卯 丁卯 辛卯 癸卯"},
        {Spirit::BaoRi, "丁丑 丙戌 甲午 庚子 壬寅 癸卯 乙巳 丁未 戊申 己酉 辛亥 丙辰"},
        {Spirit::YiRi, "甲子 丙寅 丁卯 己巳 辛未 壬申 癸酉 乙亥 庚辰 辛丑 庚戌 戊午"},
        {Spirit::ZhiRiControl, "乙丑 甲戌 壬午 戊子 庚寅 辛卯 癸巳 乙未 丙申 丁酉 己亥 甲辰"},
        {Spirit::ZhuanRi, "戊辰 己丑 戊戌 丙午 壬子 甲寅 乙卯 丁巳 己未 庚申 辛酉 癸亥"},
        {Spirit::FaRi, "庚午 丙子 戊寅 己卯 辛巳 癸未 甲申 乙酉 丁亥 壬辰 癸丑 壬戌"},
        {Spirit::BaZhuan, "甲寅 丁未 己未 庚申 癸丑"},
        {Spirit::ChuShuiLong, "丙子 癸未 癸丑"},
        {Spirit::WuLu, "甲辰 乙巳 丙申 丁亥 戊戌 己丑 庚辰 辛巳 壬申 癸亥"},
    };
    for (const auto& row : everyMonth) {
        const std::vector<int> days = Pillars(row.days);
        for (int m = 0; m < 12; ++m)
            for (int c = 0; c < 60; ++c)
                EXPECT_EQ(HasSpirit(Cell(m, c), row.spirit),
                          std::find(days.begin(), days.end(), c) != days.end())
                    << Name(row.spirit) << " " << kMonthNames[m] << " " << SexagenaryName(c);
    }
}

// The officer of each day and its other names (卷四 004-1a): 建 兵福 小时 土府, 除 吉期 兵宝,
// 满 福德 天巫 (天狗 on 申月's 戌 only), 平 死神, 定 时阴 死气, 执 小耗, 破 大耗, 成 天医 天喜, 开
// 时阳 生气, 闭 血支.
TEST(XiejiPositions, OfficersAndTheirOtherNames) {
    const struct {
        int officer;
        std::vector<Spirit> names;
    } rows[] = {
        {kJian, {Spirit::JianRi, Spirit::BingFu, Spirit::XiaoShi, Spirit::TuFu, Spirit::YueJian}},
        {kChu, {Spirit::ChuRi, Spirit::JiQi, Spirit::BingBao}},
        {kMan, {Spirit::ManRi, Spirit::FuDe, Spirit::TianWu}},
        {kPing, {Spirit::PingRi, Spirit::SiShen}},
        {kDing, {Spirit::DingRi, Spirit::ShiYin, Spirit::SiQi}},
        {kZhi, {Spirit::ZhiRi, Spirit::XiaoHao}},
        {kPo, {Spirit::PoRi, Spirit::YuePo, Spirit::DaHao}},
        {kWei, {Spirit::WeiRi}},
        {kCheng, {Spirit::ChengRi, Spirit::TianYi, Spirit::TianXi}},
        {kShou, {Spirit::ShouRiHarvest}},
        {kKai, {Spirit::KaiRi, Spirit::ShiYang, Spirit::ShengQi}},
        {kBi, {Spirit::BiRi, Spirit::XueZhi}},
    };
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 60; ++c) {
            const int officer = OfficerOf(m, c % 12);
            EXPECT_EQ(officer, DayOfficerIndex(c, MonthBranch(m))) << m << " " << c;
            for (const auto& row : rows)
                for (const Spirit x : row.names)
                    EXPECT_EQ(HasSpirit(Cell(m, c), x), officer == row.officer)
                        << Name(x) << " " << kMonthNames[m] << " " << SexagenaryName(c);
        }
}

// The 月表 (卷二十–三十一) rows name each day's 纳音, its 宝义制专伐 and its officer:
// "甲子海中金义开日". A few rows of each month, as printed.
TEST(XiejiPositions, RowsOfTheMonthTables) {
    const struct {
        int month;
        const char* row;  // pillar, 宝义制专伐, officer
    } rows[] = {
        {0, "甲子义开"},  {0, "乙丑制闭"},  {0, "戊辰专满"},  {0, "庚午伐定"},  // 019-3a–6a
        {1, "甲子义收"},  {1, "戊辰专除"},  {1, "壬申义执"},                    // 020-3a–7a
        {2, "甲子义成"},  {3, "甲子义危"},  {4, "甲子义破"},  {5, "甲子义执"},
        {6, "甲子义定"},  {7, "甲子义平"},  {8, "甲子义满"},  {9, "甲子义除"},
        {10, "甲子义建"}, {11, "甲子义闭"}, {11, "乙丑制建"}, {11, "戊辰专平"},
        {11, "庚午伐执"}, {11, "辛未义破"}, {11, "壬申义危"},  // 030-3a–7a
    };
    for (const auto& r : rows) {
        const std::vector<std::string> c = Chars(r.row);
        const int pillar = PillarIndex(c[0] + c[1]);
        const SpiritSet s = Cell(r.month, pillar);
        const Spirit kind = c[2] == "宝"   ? Spirit::BaoRi
                            : c[2] == "义" ? Spirit::YiRi
                            : c[2] == "制" ? Spirit::ZhiRiControl
                            : c[2] == "专" ? Spirit::ZhuanRi
                                           : Spirit::FaRi;
        EXPECT_TRUE(HasSpirit(s, kind)) << kMonthNames[r.month] << " " << r.row;
        EXPECT_EQ(std::string(DayOfficerNames[OfficerOf(r.month, pillar % 12)]), c[3])
            << kMonthNames[r.month] << " " << r.row;
    }
}

// The headers of the twelve 月表: "天德在丁天德合在壬月德在丙月德合在辛月空在壬", "月建在寅月破在申
// 月厌在戌月刑在巳月害在巳劫煞在亥灾煞在子月煞在丑", "初七日长星 二十一日短星", the 四绝/四离 and
// 往亡 of the month's terms, and "雨水正月中日躔在亥宫为正月将宜用甲丙庚壬时".
TEST(XiejiPositions, HeadersOfTheTwelveMonthTables) {
    struct Header {
        const char* de;  // 天德 天德合 月德 月德合 月空 ("-" none; 坤乾艮巽 no day)
        const char* jian;  // 月建 月破 月厌 月刑 月害 劫煞 灾煞 月煞
        int changXing[2];
        int duanXing[2];
        int wangWangDays;   // days after the 节
        const char* jiang;  // the 将 of the month's 中气
        const char* hours;  // the 四大吉时
    };
    // clang-format off
    const Header headers[12] = {
        {"丁壬丙辛壬", "寅申戌巳巳亥子丑", {7, 0}, {21, 0}, 7, "亥", "甲丙庚壬"},    // 019-2a
        {"坤-甲己庚", "卯酉酉子辰申酉戌", {4, 0}, {19, 0}, 14, "戌", "艮巽坤乾"},    // 020-2a
        {"壬丁壬丁丙", "辰戌申辰卯巳午未", {1, 0}, {16, 0}, 21, "酉", "癸乙丁辛"},   // 021-2a
        {"辛丙庚乙甲", "巳亥未申寅寅卯辰", {9, 0}, {25, 0}, 8, "申", "甲丙庚壬"},    // 022-2a
        {"乾-丙辛壬", "午子午午丑亥子丑", {15, 0}, {25, 0}, 16, "未", "艮巽坤乾"},   // 023-2a
        {"甲己甲己庚", "未丑巳丑子申酉戌", {10, 0}, {20, 0}, 24, "午", "癸乙丁辛"},  // 024-2a
        {"癸戊壬丁丙", "申寅辰寅亥巳午未", {8, 0}, {22, 0}, 9, "巳", "甲丙庚壬"},    // 025-2a
        {"艮-庚乙甲", "酉卯卯酉戌寅卯辰", {2, 5}, {18, 19}, 18, "辰", "艮巽坤乾"},   // 026-2a
        {"丙辛丙辛壬", "戌辰寅未酉亥子丑", {3, 4}, {16, 17}, 27, "卯", "癸乙丁辛"},  // 027-2a
        {"乙庚甲己庚", "亥巳丑亥申申酉戌", {1, 0}, {14, 0}, 10, "寅", "甲丙庚壬"},   // 028-2a
        {"巽-壬丁丙", "子午子卯未巳午未", {12, 0}, {22, 0}, 20, "丑", "艮巽坤乾"},   // 029-2a
        {"庚乙庚乙甲", "丑未亥戌午寅卯辰", {9, 0}, {25, 0}, 30, "子", "癸乙丁辛"},   // 030-2a
    };
    // clang-format on
    for (int m = 0; m < 12; ++m) {
        const Header& h = headers[m];
        SCOPED_TRACE(kMonthNames[m]);
        // The 德: a stem names the days of that stem; a trigram or "-" names none.
        const std::vector<std::string> de = Chars(h.de);
        const Spirit deSpirits[] = {Spirit::TianDe, Spirit::TianDeHe, Spirit::YueDe,
                                    Spirit::YueDeHe, Spirit::YueKong};
        for (int k = 0; k < 5; ++k) {
            const int stem = StemIndex(de[static_cast<std::size_t>(k)]);
            for (int c = 0; c < 60; ++c)
                EXPECT_EQ(HasSpirit(Cell(m, c), deSpirits[k]), c % 10 == stem)
                    << Name(deSpirits[k]) << " " << SexagenaryName(c);
        }
        const std::vector<std::string> jian = Chars(h.jian);
        const Spirit jianSpirits[] = {Spirit::YueJian, Spirit::YuePo,  Spirit::YueYan,
                                      Spirit::YueXing, Spirit::YueHai, Spirit::JieSha,
                                      Spirit::ZaiSha,  Spirit::YueSha};
        for (int k = 0; k < 8; ++k) {
            const int b = BranchIndex(jian[static_cast<std::size_t>(k)]);
            for (int c = 0; c < 60; ++c)
                EXPECT_EQ(HasSpirit(Cell(m, c), jianSpirits[k]), c % 12 == b)
                    << Name(jianSpirits[k]) << " " << SexagenaryName(c);
        }
        // 长星 and 短星 on their lunar days of the month.
        for (int day = 1; day <= 30; ++day) {
            DayInput in;
            in.monthIndex = m;
            in.dayCycle = 0;
            in.lunar = LunarDate{2000, m + 1, day, false};
            const SpiritSet s = SpiritsOf(in);
            EXPECT_EQ(HasSpirit(s, Spirit::ChangXing),
                      day == h.changXing[0] || day == h.changXing[1])
                << day;
            EXPECT_EQ(HasSpirit(s, Spirit::DuanXing), day == h.duanXing[0] || day == h.duanXing[1])
                << day;
        }
        // 往亡 n days after the month's 节 ("立春…后七日往亡").
        for (int after = 0; after < 31; ++after) {
            DayInput in;
            in.monthIndex = m;
            in.jieTerm = (2 * m + 2) % 24;
            in.daysAfterJie = after;
            in.daysAfterPreviousJie = after + 40;  // never the previous 节's count
            EXPECT_EQ(HasSpirit(SpiritsOf(in), Spirit::QiWangWang), after == h.wangWangDays)
                << after;
        }
        // The 将 of the month's 中气 and its 四大吉时, each the upper four 刻 of an hour.
        const int jiang = BranchIndex(h.jiang);
        const std::vector<std::string> times = Chars(h.hours);
        const DayHours hours = HoursOf(0, jiang);
        std::set<int> wanted;
        for (const std::string& t : times) {
            // 甲 is the upper half of 卯, 艮 of 寅, 癸 of 丑 … (007-35a).
            const std::string ring = "壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥";
            const std::vector<std::string> r = Chars(ring);
            for (std::size_t i = 0; i < r.size(); ++i)
                if (r[i] == t) wanted.insert(BranchIndex(r[i + 1]));
        }
        for (int b = 0; b < 12; ++b)
            EXPECT_EQ(hours.hours[static_cast<std::size_t>(b)].spirits.Has(
                          static_cast<int>(HourSpirit::SiDaJi)),
                      wanted.count(b) == 1)
                << BranchNames[static_cast<std::size_t>(b)];
    }
}

// 四离 the day before 二分二至 and 四绝 the day before 四立, 土王用事 the 18 days before a 四立
// with 母仓 on its 巳午 days, as the 月表 headers say ("立春前一日四绝", "春分前一日四离",
// "土王用事后 忌修造动土巳午日添母仓"), on real dates of 2024.
TEST(XiejiPositions, DaysOfTheSolarTerms) {
    const auto spirits = [](int y, int m, int d) { return SpiritsOf(*DayInputOf(y, m, d)); };
    EXPECT_TRUE(HasSpirit(spirits(2024, 2, 3), Spirit::SiJue));  // 立春 2-4
    EXPECT_FALSE(HasSpirit(spirits(2024, 2, 4), Spirit::SiJue));
    EXPECT_TRUE(HasSpirit(spirits(2024, 3, 19), Spirit::SiLi));   // 春分 3-20
    EXPECT_TRUE(HasSpirit(spirits(2024, 12, 20), Spirit::SiLi));  // 冬至 12-21
    EXPECT_TRUE(HasSpirit(spirits(2024, 12, 21), Spirit::DongZhi));
    // 立夏 2024-05-05: 土王用事 from 04-17.
    EXPECT_FALSE(HasSpirit(spirits(2024, 4, 16), Spirit::TuWang));
    EXPECT_TRUE(HasSpirit(spirits(2024, 4, 17), Spirit::TuWang));
    EXPECT_TRUE(HasSpirit(spirits(2024, 5, 4), Spirit::TuWang));
    EXPECT_FALSE(HasSpirit(spirits(2024, 5, 5), Spirit::TuWang));
    for (cncal::CivilDate d{2024, 4, 17}; d.day != 5 || d.month != 5; d = cncal::NextDay(d)) {
        const int b = DayCycleIndex(d.year, d.month, d.day) % 12;
        if (b == branch::Si || b == branch::Wu) {
            EXPECT_TRUE(HasSpirit(spirits(d.year, d.month, d.day), Spirit::MuCang)) << d.day;
        }
    }
    // 气往亡 seven days after 立春 (2024-02-04): 02-11.
    EXPECT_TRUE(HasSpirit(spirits(2024, 2, 11), Spirit::QiWangWang));
    EXPECT_FALSE(HasSpirit(spirits(2024, 2, 10), Spirit::QiWangWang));
}

// The 日神 of the lunar date and the year: 月忌 初五 十四 廿三, 十五日, 人神, 晦日, 反支 by the
// branch of the 朔 (006-72b), 上朔 by the year stem (009-33a).
TEST(XiejiPositions, DaysOfTheLunarDateAndTheYear) {
    DayInput in;
    in.monthIndex = 0;
    for (int shuo = 0; shuo < 12; ++shuo) {
        in.shuoBranch = shuo;
        const int wanted = 6 - shuo / 2;  // 子丑 6 寅卯 5 辰巳 4 午未 3 申酉 2 戌亥 1
        for (int day = 1; day <= 10; ++day) {
            in.lunar = LunarDate{2000, 1, day, false};
            EXPECT_EQ(HasSpirit(SpiritsOf(in), Spirit::FanZhi), day == wanted)
                << shuo << " " << day;
        }
    }
    in.shuoBranch = 0;
    for (int day = 1; day <= 30; ++day) {
        in.lunar = LunarDate{2000, 3, day, false};
        const SpiritSet s = SpiritsOf(in);
        EXPECT_EQ(HasSpirit(s, Spirit::YueJi), day == 5 || day == 14 || day == 23) << day;
        EXPECT_EQ(HasSpirit(s, Spirit::ShiWuRi), day == 15) << day;
    }
    const char* const shangShuo[10] = {"癸亥", "己巳", "乙亥", "辛巳", "丁亥",
                                       "癸巳", "己亥", "乙巳", "辛亥", "丁巳"};
    for (int ys = 0; ys < 10; ++ys) {
        in.yearCycle = ys;
        for (int c = 0; c < 60; ++c) {
            in.dayCycle = c;
            EXPECT_EQ(HasSpirit(SpiritsOf(in), Spirit::ShangShuo),
                      SexagenaryName(c) == shangShuo[ys])
                << StemNames[static_cast<std::size_t>(ys)] << "年 " << SexagenaryName(c);
        }
    }
    // The last day of a lunar month is 晦 (2024-02-09, 除夕).
    EXPECT_TRUE(HasSpirit(SpiritsOf(*DayInputOf(2024, 2, 9)), Spirit::HuiRi));
    EXPECT_FALSE(HasSpirit(SpiritsOf(*DayInputOf(2024, 2, 10)), Spirit::HuiRi));
}

// ---------------------------------------------------------------------------------------------
// Readings of an ambiguous text, each a decision
// ---------------------------------------------------------------------------------------------

// 天德 in the 仲 months stands on 坤 乾 艮 巽, "四维无十干则不得有其日" (005-13a): no day has it,
// and 天德合 is absent too ("四仲之月天德居四维故无合也", 005-12b).
TEST(XiejiReadings, TianDeInTheMiddleMonthsFallsOnNoDay) {
    for (const int m : {1, 4, 7, 10})
        for (int c = 0; c < 60; ++c) {
            EXPECT_FALSE(HasSpirit(Cell(m, c), Spirit::TianDe)) << kMonthNames[m];
            EXPECT_FALSE(HasSpirit(Cell(m, c), Spirit::TianDeHe)) << kMonthNames[m];
        }
}

// 重日 "己亥二日也" (005-56b) read 巳 and 亥: 曹震圭's 巳 the height of 阳 and 亥 of 阴, every
// month.
TEST(XiejiReadings, ChongRiIsTheSiAndHaiDays) {
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 60; ++c)
            EXPECT_EQ(HasSpirit(Cell(m, c), Spirit::ChongRi),
                      c % 12 == branch::Si || c % 12 == branch::Hai)
                << kMonthNames[m] << " " << SexagenaryName(c);
}

// 阴阳不将 by its rule (004-52b) gives the 历例's list of 004-53a, month by month; the list's "八月
// …癸己" is 癸巳, as the rule (and 巳's parity with 癸) has it.
TEST(XiejiReadings, BuJiangByItsRuleIsTheListOfTheLiLi) {
    const char* const list[12] = {
        "辛亥 辛丑 辛卯 庚子 庚寅 己亥 己丑 己卯 丁亥 丁丑 丁卯 丙子 丙寅",
        "庚戌 庚子 庚寅 己亥 己丑 丁亥 丁丑 丙戌 丙子 丙寅 乙亥 乙丑",
        "己酉 己亥 己丑 丁酉 丁亥 丁丑 丙戌 丙子 乙酉 乙亥 乙丑 甲戌 甲子",
        "丁酉 丁亥 丙申 丙戌 丙子 乙酉 乙亥 甲申 甲戌 甲子 戊申 戊戌 戊子",
        "丙申 丙戌 乙未 乙酉 乙亥 甲申 甲戌 戊申 戊戌 癸未 癸酉 癸亥",
        "乙未 乙酉 甲午 甲申 甲戌 戊午 戊申 戊戌 癸未 癸酉 壬午 壬申 壬戌",
        "乙巳 乙未 乙酉 甲午 甲申 戊午 戊申 癸巳 癸未 癸酉 壬午 壬申",
        "甲辰 甲午 甲申 戊辰 戊午 戊申 癸巳 癸未 壬辰 壬午 壬申 辛巳 辛未",
        "戊辰 戊午 癸卯 癸巳 癸未 壬辰 壬午 辛卯 辛巳 辛未 庚辰 庚午",
        "癸卯 癸巳 壬寅 壬辰 壬午 辛卯 辛巳 庚寅 庚辰 庚午 己卯 己巳",
        "壬寅 壬辰 辛丑 辛卯 辛巳 庚寅 庚辰 己丑 己卯 己巳 丁丑 丁卯 丁巳",
        "辛丑 辛卯 庚子 庚寅 庚辰 己丑 己卯 丁丑 丁卯 丙子 丙寅 丙辰",
    };
    for (int m = 0; m < 12; ++m) {
        const std::vector<int> days = Pillars(list[m]);
        for (int c = 0; c < 60; ++c)
            EXPECT_EQ(HasSpirit(Cell(m, c), Spirit::BuJiang),
                      std::find(days.begin(), days.end(), c) != days.end())
                << kMonthNames[m] << " " << SexagenaryName(c);
    }
}

// 长星 and 短星 in a leap month take the days of the month it repeats: the 时宪书 kept them
// "无论月之大小有闰无闰每年皆然" (凡例 000-17b). 2023's 闰二月: 初四 长星, 十九 短星.
TEST(XiejiReadings, StarsOfALeapMonthAreThoseOfItsMonth) {
    const std::optional<SolarDate> chang = LunarToSolar(2023, 2, 4, true);
    const std::optional<SolarDate> duan = LunarToSolar(2023, 2, 19, true);
    ASSERT_TRUE(chang && duan);
    EXPECT_TRUE(HasSpirit(SpiritsOf(*DayInputOf(chang->Year, chang->Month, chang->Day)),
                          Spirit::ChangXing));
    EXPECT_TRUE(
        HasSpirit(SpiritsOf(*DayInputOf(duan->Year, duan->Month, duan->Day)), Spirit::DuanXing));
}

// 无禄 is not counted where 填实 fills the 禄 (010-67a–68a): 甲辰 (禄 寅) in a 寅 month or year, or
// under the 寅将 after 小雪; always counted on 癸亥.
TEST(XiejiReadings, WuLuLiftedWhereItsLuIsFilled) {
    // 2024-02-10 甲辰 in 寅月: not 无禄.
    EXPECT_FALSE(HasSpirit(SpiritsOf(*DayInputOf(2024, 2, 10)), Spirit::WuLu));
    // 2024-06-09 甲辰 in 午月, 甲辰年 (辰): 无禄.
    const std::optional<DayInput> june = DayInputOf(2024, 6, 9);
    ASSERT_EQ(SexagenaryName(june->dayCycle), "甲辰");
    EXPECT_TRUE(HasSpirit(SpiritsOf(*june), Spirit::WuLu));
    // 癸亥 in a 子 month: 癸禄在子, filled, yet 无禄 ("惟癸亥…仍以无禄论").
    const std::optional<DayInput> guiHai = FindDay(10, PillarIndex("癸亥"));
    ASSERT_TRUE(guiHai);
    EXPECT_TRUE(HasSpirit(SpiritsOf(*guiHai), Spirit::WuLu));
    // 天德 on a 无禄 day lifts it: 三月壬申 (天德 壬).
    const std::optional<DayInput> renShen = FindDay(2, PillarIndex("壬申"));
    ASSERT_TRUE(renShen);
    EXPECT_FALSE(HasSpirit(SpiritsOf(*renShen), Spirit::WuLu));
}

// The fetal god by its rule: the table's six contrary entries mended, the 54 others kept.
TEST(XiejiReadings, FetalGodByTheRuleOfStemAndBranch) {
    const std::set<int> mended{4, 23, 27, 38, 44, 59};
    for (int c = 0; c < 60; ++c)
        if (mended.count(c) == 0) {
            EXPECT_EQ(FetalGodPlace(c),
                      std::string(FetalGodPlaceNames[static_cast<std::size_t>(c)]))
                << SexagenaryName(c);
        }
    EXPECT_EQ(FetalGodPlace(4), "房床栖");   // 戊辰: 房床 and 辰 栖 (table 房床厕)
    EXPECT_EQ(FetalGodPlace(23), "仓库床");  // 丁亥: 仓库 and 亥 床 (table 仓库碓)
    EXPECT_EQ(FetalGodPlace(27), "厨灶门");  // 辛卯: 厨灶 and 卯 门 (table 厨灶炉)
    EXPECT_EQ(FetalGodPlace(38), "仓库炉");  // 壬寅 (table 仓库卢)
    EXPECT_EQ(FetalGodPlace(44), "房床炉");  // 戊申: 戊 房床 (table 仓库厕)
    EXPECT_EQ(FetalGodPlace(59), "占房床");  // 癸亥: 房床 meets 床 (table 占门床)
    EXPECT_EQ(FetalGodText(44), "房床炉 房内东");
    EXPECT_EQ(FetalGodText(INT_MIN), FetalGodText(WrapCycle(INT_MIN)));
}

}  // namespace
