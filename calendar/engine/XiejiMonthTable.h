// Where each spirit falls, from the 义例 of 《钦定协纪辨方书》 (卷四–六) and the fixed-day lists of
// 卷九 and 卷十: the part that depends only on the month (by 节) and the day's stem and branch,
// built at compile time as the book's own 月表 (卷二十–三十一), twelve months of sixty days.
//
// Months are counted 0..11 from 正月 = 寅月, which opens on the day of 立春 ("立春正月节", 卷二十
// 019-2a); the whole 节 day belongs to the new month, as the month pillar does. Seasons are the
// month's group of three: 寅卯辰 spring, 巳午未 summer, 申酉戌 autumn, 亥子丑 winter.
#pragma once

#include <array>

#include "calendar/engine/XiejiNames.h"

namespace CnCalendar::xieji {

// Stems 0..9 from 甲, branches 0..11 from 子.
namespace stem {
inline constexpr int Jia = 0, Yi = 1, Bing = 2, Ding = 3, Wu = 4, Ji = 5, Geng = 6, Xin = 7,
                     Ren = 8, Gui = 9;
}
namespace branch {
inline constexpr int Zi = 0, Chou = 1, Yin = 2, Mao = 3, Chen = 4, Si = 5, Wu = 6, Wei = 7,
                     Shen = 8, You = 9, Xu = 10, Hai = 11;
}

constexpr int Mod12(int v) noexcept {
    return ((v % 12) + 12) % 12;
}
constexpr int Mod60(int v) noexcept {
    return ((v % 60) + 60) % 60;
}
// Month 0..11 (正月 = 0) -> its branch (正月 寅).
constexpr int MonthBranch(int month) noexcept {
    return Mod12(month + 2);
}
// Month branch -> month 0..11.
constexpr int MonthOfBranch(int branch) noexcept {
    return Mod12(branch - 2);
}
// Month -> season 0 spring, 1 summer, 2 autumn, 3 winter.
constexpr int SeasonOf(int month) noexcept {
    return Mod12(month) / 3;
}
// Month -> 0 孟, 1 仲, 2 季.
constexpr int PlaceInSeason(int month) noexcept {
    return Mod12(month) % 3;
}
// Month -> the 三合 group of its branch: 0 申子辰 (water), 1 巳酉丑 (metal), 2 寅午戌 (fire),
// 3 亥卯未 (wood).
constexpr int TriadOf(int month) noexcept {
    return MonthBranch(month) % 4;
}
// Sexagenary index -> stem, branch.
constexpr int StemOf(int cycle) noexcept {
    return Mod60(cycle) % 10;
}
constexpr int BranchOf(int cycle) noexcept {
    return Mod60(cycle) % 12;
}
// (Stem, branch) of equal parity -> sexagenary index; -1 for a pair that is no day.
constexpr int Pillar(int s, int b) noexcept {
    for (int v = s; v < 60; v += 10)
        if (v % 12 == b) return v;
    return -1;
}
// Day branch and month -> the day officer 0..11 from 建 (卷四 004-3b: the 建 on the day whose
// branch is the month's, then on through the branches).
constexpr int OfficerOf(int month, int dayBranch) noexcept {
    return Mod12(dayBranch - MonthBranch(month));
}
// The officers' names, 0 = 建.
inline constexpr int kJian = 0, kChu = 1, kMan = 2, kPing = 3, kDing = 4, kZhi = 5, kPo = 6,
                     kWei = 7, kCheng = 8, kShou = 9, kKai = 10, kBi = 11;

// Five phases of stems and branches for 宝义制专伐 (卷五 005-51b): 0 wood, 1 fire, 2 earth,
// 3 metal, 4 water.
constexpr int StemPhase(int s) noexcept {
    return s / 2;
}
constexpr int BranchPhase(int b) noexcept {
    constexpr std::array<int, 12> phases{4, 2, 0, 0, 2, 1, 1, 2, 3, 3, 2, 4};
    return phases[static_cast<std::size_t>(Mod12(b))];
}
// Phase a produces b (木生火 …).
constexpr bool Produces(int a, int b) noexcept {
    return (a + 1) % 5 == b;
}
// Phase a overcomes b (木克土 …).
constexpr bool Overcomes(int a, int b) noexcept {
    return (a + 2) % 5 == b;
}

namespace detail {

// Months 0..11 -> value, for the spirits that the book lists month by month.
using MonthList = std::array<int, 12>;

// 卷五 005-4b (堪舆经): 正丁 二坤 三壬 四辛 五乾 六甲 七癸 八艮 九丙 十乙 十一巽 十二庚. In the 仲
// months 天德 stands on a trigram (坤 乾 艮 巽), which no day has: "四维无十干则不得有其日"
// (005-13a), and the 月表 of those months name no day (卷二十一 020-2a "天德在坤"). -1 for no day.
inline constexpr MonthList kTianDeStem{stem::Ding, -1, stem::Ren,  stem::Xin, -1, stem::Jia,
                                       stem::Gui,  -1, stem::Bing, stem::Yi,  -1, stem::Geng};
// 卷五 005-12b: 正壬 三丁 四丙 六己 七戊 九辛 十庚 十二乙; none in the 仲 months.
inline constexpr MonthList kTianDeHeStem{stem::Ren, -1, stem::Ding, stem::Bing, -1, stem::Ji,
                                         stem::Wu,  -1, stem::Xin,  stem::Geng, -1, stem::Yi};
// By triad (申子辰, 巳酉丑, 寅午戌, 亥卯未): 月德 壬 庚 丙 甲 (005-10b), 月德合 丁 乙 辛 己
// (005-14b), 月空 丙 甲 壬 庚 (005-16b).
inline constexpr std::array<int, 4> kYueDeStem{stem::Ren, stem::Geng, stem::Bing, stem::Jia};
inline constexpr std::array<int, 4> kYueDeHeStem{stem::Ding, stem::Yi, stem::Xin, stem::Ji};
inline constexpr std::array<int, 4> kYueKongStem{stem::Bing, stem::Jia, stem::Ren, stem::Geng};
// 卷五 005-28b: 正丙 二丁 三庚 四己 五戊 六辛 七壬 八癸 九庚 十乙 十一甲 十二辛.
inline constexpr MonthList kYueEnStem{stem::Bing, stem::Ding, stem::Geng, stem::Ji,
                                      stem::Wu,   stem::Xin,  stem::Ren,  stem::Gui,
                                      stem::Geng, stem::Yi,   stem::Jia,  stem::Xin};
// 卷五 005-61b: 复日 is the stem the month's own branch holds (曹震圭: "本建之辰与所遇之干同"; 地理
// 新书: 正月甲 七月庚 二月乙 八月辛 四月丙 十月壬 五月丁 十一月癸 三月九月戊 六月十二月己), so
// "正七月 甲庚" reads 正月甲 and 七月庚, not both stems in both months.
inline constexpr MonthList kFuRiStem{stem::Jia,  stem::Yi,  stem::Wu,   stem::Bing,
                                     stem::Ding, stem::Ji,  stem::Geng, stem::Xin,
                                     stem::Wu,   stem::Ren, stem::Gui,  stem::Ji};
// 卷六 006-6b: 临日 正午 二亥 三申 四丑 五戌 六卯 七子 八巳 九寅 十未 十一辰 十二酉.
inline constexpr MonthList kLinRiBranch{6, 11, 8, 1, 10, 3, 0, 5, 2, 7, 4, 9};
// 月刑 (卷二十–三十一 headers, "月刑在巳" …): 正巳 二子 三辰 四申 五午 六丑 七寅 八酉 九未 十亥
// 十一卯 十二戌.
inline constexpr MonthList kYueXingBranch{5, 0, 4, 8, 6, 1, 2, 9, 7, 11, 3, 10};
// 卷六 006-59b: 土符 正丑 二巳 三酉 四寅 五午 六戌 七卯 八未 九亥 十辰 十一申 十二子.
inline constexpr MonthList kTuFuSymbolBranch{1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 0};
// 卷六 006-61b: 大煞 正戌 二巳 三午 四未 五寅 六卯 七辰 八亥 九子 十丑 十一申 十二酉.
inline constexpr MonthList kDaShaBranch{10, 5, 6, 7, 2, 3, 4, 11, 0, 1, 8, 9};
// 卷六 006-65b: 往亡 正寅 二巳 三申 四亥 五卯 六午 七酉 八子 九辰 十未 十一戌 十二丑.
inline constexpr MonthList kWangWangBranch{2, 5, 8, 11, 3, 6, 9, 0, 4, 7, 10, 1};
// 卷五 005-45b: 九坎 正月辰逆行四季, 五月卯逆行四仲, 九月寅逆行四孟.
inline constexpr MonthList kJiuKanBranch{4, 1, 10, 7, 3, 0, 9, 6, 2, 11, 8, 5};
// 卷五 005-59b: 解神 正二申 三四戌 五六子 七八寅 九十辰 十一十二午.
inline constexpr MonthList kJieShenBranch{8, 8, 10, 10, 0, 0, 2, 2, 4, 4, 6, 6};
// 卷五 005-25a: 天愿 as the book mends it from 神煞起例 ("二十四字中误十三字", the 历例 list being
// corrupt): 正乙亥 二甲戌 三乙酉 四丙申 五丁未 六戊午 七己巳 八庚辰 九辛卯 十壬寅 十一癸丑
// 十二甲子. 卷十 relies on this list (010-59a 正月乙亥, 010-66a 五月丁未 十一月癸丑).
inline constexpr MonthList kTianYuanPillar{11, 10, 21, 32, 43, 54, 5, 16, 27, 38, 49, 0};
// 卷六 006-57a/b: 地囊 as the book mends it ("今推其义而改正之": the inner and outer first lines'
// 纳甲 of each season's 三合 trigrams): 正庚子庚午 二乙未癸丑 三甲子壬午 四己卯己酉 五壬戌甲辰
// 六丙辰丙戌 七丁巳丁亥 八丙寅丙申 九辛丑辛未 十戊寅戊申 十一辛卯辛酉 十二癸酉乙卯.
inline constexpr std::array<std::array<int, 2>, 12> kDiNangPillars{{{36, 6},
                                                                    {31, 49},
                                                                    {0, 18},
                                                                    {15, 45},
                                                                    {58, 40},
                                                                    {52, 22},
                                                                    {53, 23},
                                                                    {2, 32},
                                                                    {37, 7},
                                                                    {14, 44},
                                                                    {27, 57},
                                                                    {9, 51}}};

// One (month, pillar) cell of a day list.
struct MonthPillar {
    int month;
    int pillar;
};

// 卷十 月厌 (010-48a–49b), months 0 = 正月.
// 阴阳大会: 正甲戌 二乙酉 五丙午 六丁巳 七庚辰 八辛卯 十一壬子 十二癸亥.
inline constexpr MonthPillar kDaHui[] = {{0, 10}, {1, 21}, {4, 42},  {5, 53},
                                         {6, 16}, {7, 27}, {10, 48}, {11, 59}};
// 阴阳小会: 二己卯 三戊辰 四己巳 五戊午 八己酉 九戊戌 十己亥 十一戊子. 卷四 004-68b notes that 明原
// swaps 二月己酉/己卯 and 八月己卯/己酉 between 小会 and 阴道冲阳; 卷十's lists, followed here,
// give the corrected ones.
inline constexpr MonthPillar kXiaoHui[] = {{1, 15}, {2, 4},  {3, 5},  {4, 54},
                                           {7, 45}, {8, 34}, {9, 35}, {10, 24}};
inline constexpr MonthPillar kDanYin[] = {{2, 4}};                     // 三月 (戊辰)
inline constexpr MonthPillar kChunYang[] = {{3, 5}};                   // 四月 (己巳)
inline constexpr MonthPillar kGuYang[] = {{8, 34}};                    // 九月 (戊戌)
inline constexpr MonthPillar kChunYin[] = {{9, 35}};                   // 十月 (己亥)
inline constexpr MonthPillar kYinWei[] = {{2, 16}, {8, 10}};           // 三庚辰 九甲戌
inline constexpr MonthPillar kJiaoPo[] = {{3, 59}, {9, 53}};           // 四癸亥 十丁巳
inline constexpr MonthPillar kJiChong[] = {{4, 48}, {10, 42}};         // 五壬子 十一丙午
inline constexpr MonthPillar kYangPoYinChong[] = {{5, 49}, {11, 43}};  // 六癸丑 十二丁未
inline constexpr MonthPillar kYinDaoChongYang[] = {{1, 45}, {7, 15}};  // 二己酉 八己卯
inline constexpr MonthPillar kSuiBo[] = {
    {3, 42}, {3, 54}, {9, 48}, {9, 24}};  // 四丙午戊午 十壬子戊子
inline constexpr MonthPillar kZhuZhen[] = {{5, 42}, {5, 54}, {11, 48}, {11, 24}};  // 六 / 十二
inline constexpr MonthPillar kSanYin[] = {{0, 57}, {6, 51}};  // 正辛酉 七乙卯
// 阳错: 正甲寅 二乙卯 三甲辰 四丁巳己巳 六丁未己未 七庚申 八辛酉 九庚戌 十癸亥 十二癸丑.
inline constexpr MonthPillar kYangCuo[] = {{0, 50}, {1, 51}, {2, 40}, {3, 53}, {3, 5},  {5, 43},
                                           {5, 55}, {6, 56}, {7, 57}, {8, 46}, {9, 59}, {11, 49}};
// 阴错: 正庚戌 二辛酉 三庚申 四丁未己未 六丁巳己巳 七甲辰 八乙卯 九甲寅 十癸丑 十二癸亥.
inline constexpr MonthPillar kYinCuo[] = {{0, 46}, {1, 57}, {2, 56}, {3, 43}, {3, 55}, {5, 53},
                                          {5, 5},  {6, 40}, {7, 51}, {8, 50}, {9, 49}, {11, 59}};
inline constexpr MonthPillar kJuCuo[] = {{4, 42}, {10, 48}};  // 五丙午 十一壬子
inline constexpr MonthPillar kJueYin[] = {{3, 4}};            // 四戊辰
inline constexpr MonthPillar kJueYang[] = {{9, 34}};          // 十戊戌

template <std::size_t N>
constexpr bool InList(const MonthPillar (&list)[N], int month, int pillar) {
    for (const MonthPillar& c : list)
        if (c.month == month && c.pillar == pillar) return true;
    return false;
}

// 阴阳不将 (卷四 004-52b, 天宝历): "厌前干配厌后枝者为阴阳不将" — a stem from the stretch before
// the 月厌 with a branch from the stretch after it. On the ring of the twenty-four directions the
// 月厌 (阴建, 正月戌, moving back one branch a month) and its opposite 厌对 part the ring; the
// branches strictly after the 厌 up to the 厌对 and the stems strictly between the 厌对 and the 厌
// pair up, 戊 standing at 艮 and 己 at 坤 ("戊为阳土寄于艮，己为阴土寄于坤"). This reproduces the
// 历例 list of 004-53a (tested), whose "八月…癸己" is 癸巳, and gives the 经's
// "春冬己不将秋夏戊不将" by itself. Ring positions 0..23 from 壬:
// 壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥.
constexpr int StemRingPosition(int s) noexcept {
    constexpr std::array<int, 10> positions{6, 8, 12, 14, 4, 16, 18, 20, 0, 2};
    return positions[static_cast<std::size_t>(s)];
}
constexpr bool BuJiang(int month, int pillar) noexcept {
    const int s = StemOf(pillar);
    const int b = BranchOf(pillar);
    const int yan = Mod12(10 - month);  // 月厌
    const int after = Mod12(b - yan);   // branch steps after the 厌
    if (after < 1 || after > 5) return false;
    // Stems between the 厌对 (ring 2 (yan + 6) + 1) and the 厌 (ring 2 yan + 1), going forward.
    const int from = (2 * (yan + 6) + 1) % 24;
    const int steps = ((StemRingPosition(s) - from) % 24 + 24) % 24;
    return steps >= 1 && steps <= 11;
}

}  // namespace detail

// (Month 0..11, sexagenary day 0..59) -> the spirits of that cell of the 月表: those the month
// and the day's stem and branch decide. 母仓 of 土王用事 and the spirits of the solar terms, of
// the lunar date and of the year come on top (XiejiDay.h).
constexpr SpiritSet MonthTableSpirits(int month, int cycle) noexcept {
    month = Mod12(month);
    cycle = Mod60(cycle);
    SpiritSet out;
    const auto set = [&out](Spirit s) { out.Set(Index(s)); };
    const int s = StemOf(cycle);
    const int b = BranchOf(cycle);
    const int mb = MonthBranch(month);
    const int season = SeasonOf(month);
    const int triad = TriadOf(month);
    const int place = PlaceInSeason(month);
    const int officer = OfficerOf(month, b);
    using namespace detail;

    // --- Keyed on the day stem (卷五) ---
    if (kTianDeStem[static_cast<std::size_t>(month)] == s) set(Spirit::TianDe);
    if (kTianDeHeStem[static_cast<std::size_t>(month)] == s) set(Spirit::TianDeHe);
    if (kYueDeStem[static_cast<std::size_t>(triad)] == s) set(Spirit::YueDe);
    if (kYueDeHeStem[static_cast<std::size_t>(triad)] == s) set(Spirit::YueDeHe);
    if (kYueKongStem[static_cast<std::size_t>(triad)] == s) set(Spirit::YueKong);
    if (kYueEnStem[static_cast<std::size_t>(month)] == s) set(Spirit::YueEn);
    // 四相 (005-30b): 春丙丁 夏戊己 秋壬癸 冬甲乙, the stems the season's phase produces.
    {
        constexpr std::array<int, 4> first{stem::Bing, stem::Wu, stem::Ren, stem::Jia};
        const int f = first[static_cast<std::size_t>(season)];
        if (s == f || s == f + 1) set(Spirit::SiXiang);
    }
    if (kFuRiStem[static_cast<std::size_t>(month)] == s) set(Spirit::FuRi);

    // --- Keyed on the day branch, relative to the month (卷四–六) ---
    // 时德 (005-32b): 春午 夏辰 秋子 冬寅.
    if (b == std::array{6, 4, 0, 2}[static_cast<std::size_t>(season)]) set(Spirit::ShiDe);
    // 王 官 守 相 民 (005-34b). 王日 寅巳申亥 and 官日 卯午酉子 as the old 历例 had them (the book
    // keeps them against the later exchange, 005-36a); 守日 the season's earth branch 春辰 夏未
    // 秋戌 冬丑, the book taking 邵泰衢's mend of the 历例's 守日/牢日 ("守与牢二字相近而讹",
    // 005-37b).
    if (b == std::array{2, 5, 8, 11}[static_cast<std::size_t>(season)]) set(Spirit::WangRi);
    if (b == std::array{3, 6, 9, 0}[static_cast<std::size_t>(season)]) set(Spirit::GuanRi);
    if (b == std::array{4, 7, 10, 1}[static_cast<std::size_t>(season)]) set(Spirit::ShouRi);
    if (b == std::array{5, 8, 11, 2}[static_cast<std::size_t>(season)]) set(Spirit::XiangRi);
    if (b == std::array{6, 9, 0, 3}[static_cast<std::size_t>(season)]) set(Spirit::MinRi);
    // 母仓 (005-26b): 春亥子 夏寅卯 秋辰戌丑未 冬申酉; 巳午 in 土王用事 come with the date.
    {
        const bool mucang = season == 0   ? (b == 11 || b == 0)
                            : season == 1 ? (b == 2 || b == 3)
                            : season == 2 ? (b == 4 || b == 10 || b == 1 || b == 7)
                                          : (b == 8 || b == 9);
        if (mucang) set(Spirit::MuCang);
    }
    // 三合 (006-4b): the other two branches of the month's triad.
    if (b != mb && b % 4 == mb % 4) set(Spirit::SanHe);
    if (b == kLinRiBranch[static_cast<std::size_t>(month)]) set(Spirit::LinRi);
    // The triad's four fixed branches, by triad (申子辰, 巳酉丑, 寅午戌, 亥卯未):
    constexpr std::array<int, 4> yima{2, 11, 8, 5};    // 驿马 正申 逆行四孟 (006-8b)
    constexpr std::array<int, 4> jiesha{5, 2, 11, 8};  // 劫煞 正亥 逆行四孟 (006-11b)
    constexpr std::array<int, 4> zaisha{6, 3, 0, 9};  // 灾煞 正子 逆行四仲 (006-12b, 006-15a)
    constexpr std::array<int, 4> yuesha{7, 4, 1, 10};  // 月煞 正丑 逆行四季 (006-16b)
    constexpr std::array<int, 4> dashi{9, 6, 3, 0};    // 大时 正卯 逆行四仲 (006-20b)
    constexpr std::array<int, 4> youhuo{11, 8, 5, 2};  // 游祸 正巳 逆行四孟 (006-22b)
    constexpr std::array<int, 4> tianli{3, 0, 9, 6};   // 天吏 正酉 逆行四仲 (006-24b)
    const auto triadIs = [&](const std::array<int, 4>& list) {
        return b == list[static_cast<std::size_t>(triad)];
    };
    if (triadIs(yima)) {
        set(Spirit::YiMa);
        set(Spirit::TianHou);  // "天后与驿马同位" (006-8b)
    }
    if (triadIs(jiesha)) set(Spirit::JieSha);
    if (triadIs(zaisha)) {
        set(Spirit::ZaiSha);
        // 天火: the book moves it to 灾煞's place ("天火亦应逆行四仲", 006-15a; 卷十 "灾煞(天火)").
        set(Spirit::TianHuo);
    }
    if (triadIs(yuesha)) {
        set(Spirit::YueSha);
        set(Spirit::YueXu);
    }
    if (triadIs(dashi)) {
        set(Spirit::DaShi);
        set(Spirit::DaBai);
        set(Spirit::XianChi);
    }
    if (triadIs(youhuo)) set(Spirit::YouHuo);
    if (triadIs(tianli)) {
        set(Spirit::TianLi);
        set(Spirit::ZhiSi);
    }
    // 天马 (006-51b): 正午 顺行六阳辰.
    if (b == Mod12(6 + 2 * month)) set(Spirit::TianMa);
    if (b == kYueXingBranch[static_cast<std::size_t>(month)]) set(Spirit::YueXing);
    if (b == Mod12(5 - month)) set(Spirit::YueHai);  // 月害 正巳 逆行十二辰 (006-18b)
    if (b == Mod12(11 - month)) set(Spirit::LiuHe);  // 六合 正亥 逆行十二辰 (006-26b)
    // 兵吉 (006-28b): 正子丑寅卯, the four moving back a branch each month.
    if (Mod12(b + month) <= 3) set(Spirit::BingJi);
    // 五富 (006-30b): 正亥 顺行四孟.
    if (b == std::array{11, 2, 5, 8}[static_cast<std::size_t>(month % 4)]) set(Spirit::WuFu);
    if (b == Mod12(2 - month)) set(Spirit::TianCang);  // 天仓 正寅 逆行 (006-32b)
    if (b == Mod12(1 - month)) set(Spirit::TianZei);   // 天贼 正丑 逆行 (006-34b)
    // The nine spirits (006-35b–44b, "以六阴月与六阳月对冲"): each starts at its 正月 branch, the
    // 阳 months step on by one, the 阴 months stand opposite.
    {
        const auto nine = [&](int first) {
            return b == (month % 2 == 0 ? Mod12(first + month / 2) : Mod12(first + 6 + month / 2));
        };
        if (nine(2)) set(Spirit::YaoAn);
        if (nine(3)) set(Spirit::YuYu);
        if (nine(4)) set(Spirit::JinTang);
        if (nine(7)) set(Spirit::JingAn);
        if (nine(8)) set(Spirit::PuHu);
        if (nine(9)) set(Spirit::FuSheng);
        if (nine(11)) set(Spirit::ShengXin);
        if (nine(0)) set(Spirit::YiHou);
        if (nine(1)) {
            set(Spirit::XuShi);
            set(Spirit::XueJi);  // "续世(血忌)" (006-2b)
        }
    }
    if (b == Mod12(10 + 2 * month)) set(Spirit::YangDe);  // 阳德 正戌 顺行六阳辰 (006-48b)
    if (b == Mod12(9 - 2 * month)) set(Spirit::YinDe);    // 阴德 正酉 逆行六阴辰 (006-49b)
    if (b == Mod12(2 - 2 * month)) set(Spirit::BingJin);  // 兵禁 正寅 逆行六阳辰 (006-52b)
    if (b == kTuFuSymbolBranch[static_cast<std::size_t>(month)]) set(Spirit::TuFuSymbol);
    if (b == kDaShaBranch[static_cast<std::size_t>(month)]) set(Spirit::DaSha);
    if (b == std::array{1, 2, 0}[static_cast<std::size_t>(place)])
        set(Spirit::GuiJi);  // 孟丑 仲寅 季子
    if (b == kWangWangBranch[static_cast<std::size_t>(month)]) set(Spirit::WangWang);
    // 月厌 (地火) 正戌 逆行十二辰 (004-47a, 004-49a); 厌对 (招摇, 六仪) opposite it (004-50b).
    const int yan = Mod12(10 - month);
    if (b == yan) {
        set(Spirit::YueYan);
        set(Spirit::DiHuo);
    }
    if (b == Mod12(yan + 6)) {
        set(Spirit::YanDui);
        set(Spirit::ZhaoYao);
        set(Spirit::LiuYi);
    }
    if (b == std::array{10, 1, 4, 7}[static_cast<std::size_t>(season)]) set(Spirit::SiJi);  // 四击
    if (b == std::array{4, 1, 10, 7}[static_cast<std::size_t>(month % 4)])
        set(Spirit::JiuKong);  // 九空
    if (b == kJiuKanBranch[static_cast<std::size_t>(month)]) {
        set(Spirit::JiuKan);
        set(Spirit::JiuJiao);
    }
    // 五虚 (005-47b): 春巳酉丑 夏申子辰 秋亥卯未 冬寅午戌, the triad whose phase the season kills.
    if (b % 4 == std::array{1, 0, 3, 2}[static_cast<std::size_t>(season)]) set(Spirit::WuXu);
    if (b == kJieShenBranch[static_cast<std::size_t>(month)]) set(Spirit::JieShen);
    // 天狗: the 戌 day of the 申 month alone, "天狗为申建之戌止一位" (004-15a/16a).
    if (mb == 8 && b == 10) set(Spirit::TianGou);
    // 五合 寅卯, 五离 and 除神 申酉 (005-56b–58a).
    if (b == 2 || b == 3) set(Spirit::WuHe);
    if (b == 8 || b == 9) {
        set(Spirit::WuLi);
        set(Spirit::ChuShen);
    }
    // 重日 (005-56b): "重日者己亥二日也", read 巳亥: 曹震圭 explains them as 亥 the height of 阴
    // and 巳 the height of 阳 ("亥为阴极之位…巳为阳极之位"), and 卷十 calls them "阴阳尽日"
    // (010-64b).
    if (b == 5 || b == 11) set(Spirit::ChongRi);
    if (b == 11 || b == 0) set(Spirit::HaiZiRi);
    if (b == 6 || b == 8) set(Spirit::WuShenRi);

    // --- The officer and its other names (卷四 004-1a) ---
    switch (officer) {
        case kJian:
            set(Spirit::JianRi);
            set(Spirit::BingFu);
            set(Spirit::YueJian);
            set(Spirit::XiaoShi);
            set(Spirit::TuFu);
            break;
        case kChu:
            set(Spirit::ChuRi);
            set(Spirit::JiQi);
            set(Spirit::BingBao);
            break;
        case kMan:
            set(Spirit::ManRi);
            set(Spirit::TianWu);
            set(Spirit::FuDe);
            break;
        case kPing:
            set(Spirit::PingRi);
            set(Spirit::SiShen);
            break;
        case kDing:
            set(Spirit::DingRi);
            set(Spirit::ShiYin);
            set(Spirit::SiQi);
            break;
        case kZhi:
            set(Spirit::ZhiRi);
            set(Spirit::XiaoHao);
            break;
        case kPo:
            set(Spirit::PoRi);
            set(Spirit::YuePo);
            set(Spirit::DaHao);
            break;
        case kWei:
            set(Spirit::WeiRi);
            break;
        case kCheng:
            set(Spirit::ChengRi);
            set(Spirit::TianXi);  // the book takes 天喜 = 成日 (004-29b)
            set(Spirit::TianYi);
            break;
        case kShou:
            set(Spirit::ShouRiHarvest);
            break;
        case kKai:
            set(Spirit::KaiRi);
            set(Spirit::ShiYang);
            set(Spirit::ShengQi);
            break;
        case kBi:
            set(Spirit::BiRi);
            set(Spirit::XueZhi);
            break;
        default:
            break;
    }

    // --- Keyed on the day's pillar ---
    // 天恩 (005-18b): 甲子–戊辰, 己卯–癸未, 己酉–癸丑.
    if (cycle <= 4 || (cycle >= 15 && cycle <= 19) || (cycle >= 45 && cycle <= 49))
        set(Spirit::TianEn);
    // 天赦 (005-20b): 春戊寅 夏甲午 秋戊申 冬甲子.
    if (cycle == std::array{14, 30, 44, 0}[static_cast<std::size_t>(season)]) set(Spirit::TianShe);
    if (cycle == kTianYuanPillar[static_cast<std::size_t>(month)]) set(Spirit::TianYuan);
    // 四耗 (005-41b): 春壬子 夏乙卯 秋戊午 冬辛酉.
    if (cycle == std::array{48, 51, 54, 57}[static_cast<std::size_t>(season)]) set(Spirit::SiHao);
    // 四废 (005-42a): 春庚申辛酉 夏壬子癸亥 秋甲寅乙卯 冬丙午丁巳.
    {
        constexpr std::array<std::array<int, 2>, 4> sifei{{{56, 57}, {48, 59}, {50, 51}, {42, 53}}};
        const auto& days = sifei[static_cast<std::size_t>(season)];
        if (cycle == days[0] || cycle == days[1]) set(Spirit::SiFei);
    }
    // 四忌 春甲子 夏丙子 秋庚子 冬壬子, 四穷 春乙亥 夏丁亥 秋辛亥 冬癸亥 (005-42a/b).
    if (cycle == std::array{0, 12, 36, 48}[static_cast<std::size_t>(season)]) set(Spirit::SiJiDay);
    if (cycle == std::array{11, 23, 47, 59}[static_cast<std::size_t>(season)]) set(Spirit::SiQiong);
    // 五墓 (005-40b): 正二月乙未 四五月丙戌 七八月辛丑 十十一月壬辰 四季月戊辰.
    if (cycle ==
        std::array{31, 31, 4, 22, 22, 4, 37, 37, 4, 28, 28, 4}[static_cast<std::size_t>(month)])
        set(Spirit::WuMu);
    // 八风 (005-48b/49b): the book's own reading in its 按, "春丁丑丁巳 夏甲申甲辰 秋丁未丁亥
    // 冬甲戌 甲寅" — the season's 五虚 without its 正位 — against the 历例's 春丁丑己酉 秋辛未丁未.
    {
        constexpr std::array<std::array<int, 2>, 4> bafeng{
            {{13, 53}, {20, 40}, {43, 23}, {10, 50}}};
        const auto& days = bafeng[static_cast<std::size_t>(season)];
        if (cycle == days[0] || cycle == days[1]) set(Spirit::BaFeng);
    }
    if (cycle == 12 || cycle == 19 || cycle == 49) set(Spirit::ChuShuiLong);  // 丙子 癸未 癸丑
    // 宝 义 制 专 伐 (005-51b): 干生支 宝, 支生干 义, 干克支 制, 支克干 伐, the same phase 专.
    {
        const int sp = StemPhase(s);
        const int bp = BranchPhase(b);
        if (sp == bp)
            set(Spirit::ZhuanRi);
        else if (Produces(sp, bp))
            set(Spirit::BaoRi);
        else if (Produces(bp, sp))
            set(Spirit::YiRi);
        else if (Overcomes(sp, bp))
            set(Spirit::ZhiRiControl);
        else
            set(Spirit::FaRi);
    }
    // 八专 (005-53b): 甲寅 丁未 己未 庚申 癸丑.
    if (cycle == 50 || cycle == 43 || cycle == 55 || cycle == 56 || cycle == 49)
        set(Spirit::BaZhuan);
    // 无禄 (005-54b): 甲辰 乙巳 丙申 丁亥 戊戌 己丑 庚辰 辛巳 壬申 癸亥, the day's 禄 in its 旬空;
    // the exceptions of 卷十 (010-67a–68a) are applied with the date.
    if (cycle == 40 || cycle == 41 || cycle == 32 || cycle == 23 || cycle == 34 || cycle == 25 ||
        cycle == 16 || cycle == 17 || cycle == 8 || cycle == 59)
        set(Spirit::WuLu);
    {
        const auto& nang = kDiNangPillars[static_cast<std::size_t>(month)];
        if (cycle == nang[0] || cycle == nang[1]) set(Spirit::DiNang);
    }
    // 鸣吠 and 鸣吠对 as 卷五's 立成 gives them (005-68a, 卷九 009-32a).
    {
        constexpr std::array<int, 13> mingfei{6, 18, 30, 42, 8, 20, 32, 56, 9, 21, 33, 45, 57};
        constexpr std::array<int, 11> dui{39, 51, 3, 27, 38, 50, 2, 26, 36, 48, 12};
        for (const int c : mingfei)
            if (cycle == c) set(Spirit::MingFei);
        for (const int c : dui)
            if (cycle == c) set(Spirit::MingFeiDui);
    }
    if (BuJiang(month, cycle)) set(Spirit::BuJiang);

    // --- 卷十's day lists ---
    if (InList(kDaHui, month, cycle)) set(Spirit::DaHui);
    if (InList(kXiaoHui, month, cycle)) set(Spirit::XiaoHui);
    if (InList(kDanYin, month, cycle)) set(Spirit::DanYin);
    if (InList(kChunYang, month, cycle)) set(Spirit::ChunYang);
    if (InList(kGuYang, month, cycle)) set(Spirit::GuYang);
    if (InList(kChunYin, month, cycle)) set(Spirit::ChunYin);
    if (InList(kYinWei, month, cycle)) set(Spirit::YinWei);
    if (InList(kJiaoPo, month, cycle)) set(Spirit::JiaoPo);
    if (InList(kJiChong, month, cycle)) set(Spirit::JiChong);
    if (InList(kYangPoYinChong, month, cycle)) set(Spirit::YangPoYinChong);
    if (InList(kYinDaoChongYang, month, cycle)) set(Spirit::YinDaoChongYang);
    if (InList(kSuiBo, month, cycle)) set(Spirit::SuiBo);
    if (InList(kZhuZhen, month, cycle)) set(Spirit::ZhuZhen);
    if (InList(kSanYin, month, cycle)) set(Spirit::SanYin);
    if (InList(kYangCuo, month, cycle)) set(Spirit::YangCuo);
    if (InList(kYinCuo, month, cycle)) set(Spirit::YinCuo);
    if (InList(kJuCuo, month, cycle)) set(Spirit::JuCuo);
    if (InList(kJueYin, month, cycle)) set(Spirit::JueYin);
    if (InList(kJueYang, month, cycle)) set(Spirit::JueYang);
    // The 百忌 of the day's stem and branch (010-72a) are judged with the day itself.
    set(Spirit::BaiJiStem);
    set(Spirit::BaiJiBranch);
    return out;
}

namespace detail {
constexpr std::array<std::array<SpiritSet, 60>, 12> BuildMonthTable() noexcept {
    std::array<std::array<SpiritSet, 60>, 12> out{};
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 60; ++c)
            out[static_cast<std::size_t>(m)][static_cast<std::size_t>(c)] = MonthTableSpirits(m, c);
    return out;
}
}  // namespace detail

// The 月表 of the twelve months, [month][sexagenary day].
inline constexpr std::array<std::array<SpiritSet, 60>, 12> kMonthTable = detail::BuildMonthTable();

}  // namespace CnCalendar::xieji
