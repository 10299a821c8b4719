// The vocabulary of the almanac's judgements, from 《钦定协纪辨方书》 (1741): the spirits (神煞)
// of 卷四–七 and 卷九–十, and the activities (用事) of 卷十一. Texts are UTF-8 in simplified
// characters; a citation "卷十 010-8a" names the chapter and the page of the book's 文渊阁
// copy as the Kanseki Repository numbers it (from 卷十五 on its files run one behind the
// chapter, so 卷二十's pages are 019-…).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/engine/XiejiBits.h"

namespace CnCalendar::xieji {

// ---------------------------------------------------------------------------------------------
// Activities
// ---------------------------------------------------------------------------------------------

// The 通书选择六十事 (卷十一 011-4a–5a) in the book's order, which is the list users see, then the
// 御用 activities and the few others that 卷十 names, which the rules need but nobody is shown.
enum class Act : std::uint8_t {
    // 通书选择六十事
    JiSi,
    QiFu,
    QiuSi,
    ShangCeShouFeng,
    ShangBiaoZhang,
    XiJueShouFeng,
    HuiQinYou,
    RuXue,
    GuanDai,
    ChuXing,
    ShangGuanFuRen,
    LinZhengQinMin,
    JieHunYin,
    NaCaiWenMing,
    JiaQu,
    JinRenKou,
    YiXi,
    YuanHui,
    AnChuang,
    JieChu,
    MuYu,
    TiTou,
    ZhengShouZuJia,
    QiuYiLiaoBing,
    LiaoMu,
    ZhenCi,
    CaiYi,
    ZhuDiFang,
    XiuZaoDongTu,
    ShuZhuShangLiang,
    XiuCangKu,
    GuZhu,
    ShanGai,
    JingLuo,
    YunNiang,
    KaiShi,
    LiQuan,
    JiaoYi,
    NaCai,
    KaiCangKu,
    ChuHuoCai,
    XiuZhiChanShi,
    KaiQuChuanJing,
    AnDuiWei,
    BuYuanSaiXue,
    SaoSheYu,
    XiuShiYuanQiang,
    PingZhiDaoTu,
    PoWuHuaiYuan,
    FaMu,
    BuZhuo,
    TianLie,
    QuYu,
    ChengChuanDuShui,
    ZaiZhong,
    MuYang,
    NaChu,
    PoTu,
    AnZang,
    QiZan,
    // 御用 activities without a 通书 name of their own, and the others of 卷十
    BanZhao,
    TanEn,
    SiShe,
    ShiEnFengBai,
    ZhaoMingGongQing,
    ZhaoXian,
    JuZhengZhi,
    ShiEnHui,
    XuGuQiong,
    XuanZhengShi,
    BuZhengShi,
    XingHuiAi,
    XueYuanWang,
    HuanXingYu,
    QingCi,
    ShangHe,
    XingXing,
    QianShi,
    AnFuBianJing,
    XuanJiangXunBing,
    ChuShi,
    YingJianGongShi,
    XiuGongShi,
    ShanChengGuo,
    ChenCiSong,
    YunMou,
    AnShen,
    XiuCiYu,
    XiuZhuYuanPu,
    kCount
};
inline constexpr int kActCount = static_cast<int>(Act::kCount);
// The first kShownActCount activities are the 通书 list.
inline constexpr int kShownActCount = 60;
using ActSet = Bits<kActCount>;

constexpr int Index(Act a) noexcept {
    return static_cast<int>(a);
}

inline constexpr std::array<std::string_view, kActCount> kActNames{
    "祭祀",     "祈福",         "求嗣",     "上册受封", "上表章",   "袭爵受封", "会亲友",
    "入学",     "冠带",         "出行",     "上官赴任", "临政亲民", "结婚姻",   "纳采问名",
    "嫁娶",     "进人口",       "移徙",     "远回",     "安床",     "解除",     "沐浴",
    "剃头",     "整手足甲",     "求医疗病", "疗目",     "针刺",     "裁衣",     "筑堤防",
    "修造动土", "竖柱上梁",     "修仓库",   "鼓铸",     "苫盖",     "经络",     "酝酿",
    "开市",     "立券",         "交易",     "纳财",     "开仓库",   "出货财",   "修置产室",
    "开渠穿井", "安碓硙",       "补垣塞穴", "扫舍宇",   "修饰垣墙", "平治道涂", "破屋坏垣",
    "伐木",     "捕捉",         "畋猎",     "取鱼",     "乘船渡水", "栽种",     "牧养",
    "纳畜",     "破土",         "安葬",     "启攒",     "颁诏",     "覃恩",     "肆赦",
    "施恩封拜", "诏命公卿",     "招贤",     "举正直",   "施恩惠",   "恤孤惸",   "宣政事",
    "布政事",   "行惠爱",       "雪冤枉",   "缓刑狱",   "庆赐",     "赏贺",     "行幸",
    "遣使",     "安抚边境",     "选将训兵", "出师",     "营建宫室", "修宫室",   "缮城郭",
    "陈词讼",   "运谋算画计策", "安神",     "修祠宇",   "修筑园圃"};
static_assert(!kActNames.back().empty(), "one name for each activity");

namespace detail {

struct ActAlias {
    std::string_view name;
    std::array<Act, 3> acts;
    int count;
};

// The names 卷十 writes for one or more activities of the list above: "上册进表章" stands for
// 上册受封 and 上表章 ("上册受封上表章同", 010-8a), "施恩封拜" also for 袭爵受封 ("同后仿此"),
// 宴会 for 会亲友, 行幸遣使 for 出行, 般移 for 移徙, 整容剃头 for 剃头, 裁制 for 裁衣, 兴造动土 for
// 修造动土 (卷十一's "同" notes, 011-6b–18b), and the joined names (立券交易, 开仓库出货财 …) for
// each of their parts.
inline constexpr ActAlias kActAliases[] = {
    {"上册进表章", {Act::ShangCeShouFeng, Act::ShangBiaoZhang}, 2},
    {"施恩封拜", {Act::ShiEnFengBai, Act::XiJueShouFeng}, 2},
    {"诏命公卿招贤", {Act::ZhaoMingGongQing, Act::ZhaoXian}, 2},
    {"施恩惠恤孤惸", {Act::ShiEnHui, Act::XuGuQiong}, 2},
    {"行惠爱雪冤枉缓刑狱", {Act::XingHuiAi, Act::XueYuanWang, Act::HuanXingYu}, 3},
    {"庆赐赏贺", {Act::QingCi, Act::ShangHe}, 2},
    {"宴会", {Act::HuiQinYou}, 1},
    {"行幸遣使", {Act::ChuXing, Act::XingXing, Act::QianShi}, 3},
    {"般移", {Act::YiXi}, 1},
    {"整容剃头", {Act::TiTou}, 1},
    {"裁制", {Act::CaiYi}, 1},
    {"兴造动土", {Act::XiuZaoDongTu}, 1},
    {"立券交易", {Act::LiQuan, Act::JiaoYi}, 2},
    {"开仓库出货财", {Act::KaiCangKu, Act::ChuHuoCai}, 2},
    {"宣布政事", {Act::XuanZhengShi, Act::BuZhengShi}, 2},
    // 土府, 土符 and 土王用事 write 补垣 alone (010-27a, 010-62a): the 补 of 补垣塞穴.
    {"补垣", {Act::BuYuanSaiXue}, 1},
    // 闭日's list writes "求医疗目" (010-37b); 卷十一 puts 闭日 under both 求医疗病 and 疗目.
    {"求医疗目", {Act::QiuYiLiaoBing, Act::LiaoMu}, 2},
    {"置产室", {Act::XiuZhiChanShi}, 1},  // 月害's list (010-45b)
    {"开渠", {Act::KaiQuChuanJing}, 1},   // the 壬日 of 百忌 (010-72a)
    {"穿井", {Act::KaiQuChuanJing}, 1},   // the 卯日 of 百忌
    {"出师遣使", {Act::ChuShi, Act::QianShi}, 2},
};

// The book's names first: 施恩封拜 is both a name of the list and the name 卷十 writes for it
// together with 袭爵受封.
constexpr bool AddAct(ActSet& out, std::string_view word) {
    for (const ActAlias& alias : kActAliases)
        if (alias.name == word) {
            for (int k = 0; k < alias.count; ++k)
                out.Set(Index(alias.acts[static_cast<std::size_t>(k)]));
            return true;
        }
    for (int i = 0; i < kActCount; ++i)
        if (kActNames[static_cast<std::size_t>(i)] == word) {
            out.Set(i);
            return true;
        }
    return false;
}

}  // namespace detail

// Activity names separated by blanks, in the book's words -> the set. Evaluated at compile
// time, an unknown name stops the build.
consteval ActSet Acts(std::string_view list) {
    ActSet out;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(' ', start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start && !detail::AddAct(out, list.substr(start, end - start)))
            throw "unknown activity name";
        start = end + 1;
    }
    return out;
}

// The military matters (军事) and medicine that most lifted 凶神 still forbid: "止忌安抚边境
// 选将训兵出师求医疗病" (卷十 010-32a and often after).
inline constexpr ActSet kMilitary = Acts("安抚边境 选将训兵 出师");
inline constexpr ActSet kMilitaryAndMedicine = Acts("安抚边境 选将训兵 出师 求医疗病");
inline constexpr ActSet kShownActs = [] {
    ActSet out;
    for (int i = 0; i < kShownActCount; ++i) out.Set(i);
    return out;
}();

// ---------------------------------------------------------------------------------------------
// Spirits
// ---------------------------------------------------------------------------------------------

// The spirits of a day: the 吉神 of 卷十's first half (010-1b–4a) and the 凶神 of its second
// (010-4a–7b), the twelve officers' days among them, then the day lists of 卷十's 月厌 entry.
enum class Spirit : std::uint8_t {
    // 吉神
    TianDe,
    YueDe,
    TianDeHe,
    YueDeHe,
    YueKong,
    TianEn,
    TianShe,
    MuCang,
    TianYuan,
    YueEn,
    SiXiang,
    ShiDe,
    YangDe,
    YinDe,
    WangRi,
    GuanRi,
    ShouRi,
    XiangRi,
    MinRi,
    SanHe,
    LinRi,
    YiMa,
    TianHou,
    TianMa,
    JianRi,
    BingFu,
    ChuRi,
    JiQi,
    BingBao,
    ManRi,
    TianWu,
    FuDe,
    DingRi,
    ShiYin,
    ZhiRi,
    PoRi,
    WeiRi,
    ChengRi,
    TianXi,
    TianYi,
    KaiRi,
    ShiYang,
    ShengQi,
    BiRi,
    BingJi,
    LiuHe,
    LiuYi,
    WuFu,
    TianCang,
    BuJiang,
    YaoAn,
    JingAn,
    YuYu,
    JinTang,
    PuHu,
    FuSheng,
    ShengXin,
    YiHou,
    XuShi,
    JieShen,
    ChuShen,
    WuHe,
    BaoRi,
    YiRi,
    ZhiRiControl,
    MingFei,
    MingFeiDui,
    HaiZiRi,
    WuShenRi,
    // 凶神
    YueJian,
    XiaoShi,
    TuFu,
    YuePo,
    DaHao,
    PingRi,
    SiShen,
    ShouRiHarvest,
    TianGou,
    XueZhi,
    JieSha,
    ZaiSha,
    TianHuo,
    YueSha,
    YueXu,
    YueXing,
    YueHai,
    YueYan,
    DiHuo,
    YanDui,
    ZhaoYao,
    DaShi,
    DaBai,
    XianChi,
    YouHuo,
    TianLi,
    ZhiSi,
    SiQi,
    XiaoHao,
    TianZei,
    SiJi,
    SiHao,
    SiFei,
    SiJiDay,
    SiQiong,
    WuXu,
    BaFeng,
    WuMu,
    JiuKong,
    JiuKan,
    JiuJiao,
    TuFuSymbol,
    DiNang,
    BingJin,
    DaSha,
    GuiJi,
    XueJi,
    WangWang,
    QiWangWang,
    FuRi,
    ChongRi,
    WuLi,
    BaZhuan,
    ChuShuiLong,
    ZhuanRi,
    FaRi,
    WuLu,
    FanZhi,
    ShangShuo,
    SiLi,
    SiJue,
    HuiRi,
    DongZhi,
    XiaZhi,
    ChunFen,
    QiuFen,
    TuWang,
    FuShe,
    ShuoXianWang,
    YueJi,
    ShiWuRi,
    RenShen,
    ChangXing,
    DuanXing,
    BaiJiStem,
    BaiJiBranch,
    // 卷十 月厌 (010-48a–49b): the day lists of 堪舆 (卷四 004-54b–65a)
    DaHui,
    XiaoHui,
    DanYin,
    ChunYang,
    GuYang,
    ChunYin,
    YinWei,
    JiaoPo,
    JiChong,
    YangPoYinChong,
    YinDaoChongYang,
    SuiBo,
    ZhuZhen,
    SanYin,
    YangCuo,
    YinCuo,
    JuCuo,
    JueYin,
    JueYang,
    kCount
};
inline constexpr int kSpiritCount = static_cast<int>(Spirit::kCount);
using SpiritSet = Bits<kSpiritCount>;

constexpr int Index(Spirit s) noexcept {
    return static_cast<int>(s);
}

struct SpiritInfo {
    std::string_view name;
    bool lucky;   // 吉神 (宜) or 凶神 (忌)
    bool listed;  // shown among the day's 吉神/凶神; the officers and the 百忌 days
                  // only stand in reasons (the officer has its own line)
    std::string_view place;  // where the book says on which days it falls
    std::string_view rules;  // where 卷十 gives what it allows and forbids
};

// clang-format off
inline constexpr std::array<SpiritInfo, kSpiritCount> kSpirits{{
    {"天德", true, true, "卷五 005-4b", "卷十 010-8a"},
    {"月德", true, true, "卷五 005-10b", "卷十 010-8a"},
    {"天德合", true, true, "卷五 005-12b", "卷十 010-8a"},
    {"月德合", true, true, "卷五 005-14b", "卷十 010-8a"},
    {"月空", true, true, "卷五 005-16b", "卷十 010-9a"},
    {"天恩", true, true, "卷五 005-18b", "卷十 010-9a"},
    {"天赦", true, true, "卷五 005-20b", "卷十 010-10a"},
    {"母仓", true, true, "卷五 005-26b", "卷十 010-10b"},
    {"天愿", true, true, "卷五 005-25a", "卷十 010-11a"},
    {"月恩", true, true, "卷五 005-28b", "卷十 010-12b"},
    {"四相", true, true, "卷五 005-30b", "卷十 010-12b"},
    {"时德", true, true, "卷五 005-32b", "卷十 010-12b"},
    {"阳德", true, true, "卷六 006-48b", "卷十 010-13a"},
    {"阴德", true, true, "卷六 006-49b", "卷十 010-13a"},
    {"王日", true, true, "卷五 005-34b", "卷十 010-13b"},
    {"官日", true, true, "卷五 005-34b", "卷十 010-14a"},
    {"守日", true, true, "卷五 005-37b", "卷十 010-14a"},
    {"相日", true, true, "卷五 005-34b", "卷十 010-14a"},
    {"民日", true, true, "卷五 005-34b", "卷十 010-14a"},
    {"三合", true, true, "卷六 006-4b", "卷十 010-14b"},
    {"临日", true, true, "卷六 006-6b", "卷十 010-15b"},
    {"驿马", true, true, "卷六 006-8b", "卷十 010-16a"},
    {"天后", true, true, "卷六 006-8b", "卷十 010-16a"},
    {"天马", true, true, "卷六 006-51b", "卷十 010-16b"},
    {"建日", true, false, "卷四 004-3b", "卷十 010-17a"},
    {"兵福", true, true, "卷四 004-9b", "卷十 010-17a"},
    {"除日", true, false, "卷四 004-3b", "卷十 010-17b"},
    {"吉期", true, true, "卷四 004-12b", "卷十 010-17b"},
    {"兵宝", true, true, "卷四 004-12b", "卷十 010-18a"},
    {"满日", true, false, "卷四 004-3b", "卷十 010-18a"},
    {"天巫", true, true, "卷四 004-14a", "卷十 010-18b"},
    {"福德", true, true, "卷四 004-13b", "卷十 010-18b"},
    {"定日", true, false, "卷四 004-3b", "卷十 010-19a"},
    {"时阴", true, true, "卷四 004-21b", "卷十 010-19a"},
    {"执日", true, false, "卷四 004-3b", "卷十 010-19b"},
    {"破日", true, false, "卷四 004-3b", "卷十 010-19b"},
    {"危日", true, false, "卷四 004-3b", "卷十 010-19b"},
    {"成日", true, false, "卷四 004-3b", "卷十 010-20a"},
    {"天喜", true, true, "卷四 004-28b", "卷十 010-20b"},
    {"天医", true, true, "卷四 004-28b", "卷十 010-20b"},
    {"开日", true, false, "卷四 004-3b", "卷十 010-21b"},
    {"时阳", true, true, "卷四 004-31b", "卷十 010-21b"},
    {"生气", true, true, "卷四 004-31b", "卷十 010-21b"},
    {"闭日", true, false, "卷四 004-3b", "卷十 010-22a"},
    {"兵吉", true, true, "卷六 006-28b", "卷十 010-22b"},
    {"六合", true, true, "卷六 006-26b", "卷十 010-22b"},
    {"六仪", true, true, "卷四 004-50b", "卷十 010-23a"},
    {"五富", true, true, "卷六 006-30b", "卷十 010-23a"},
    {"天仓", true, true, "卷六 006-32b", "卷十 010-23b"},
    {"不将", true, true, "卷四 004-52b", "卷十 010-23b"},
    {"要安", true, true, "卷六 006-35b", "卷十 010-24a"},
    {"敬安", true, true, "卷六 006-38b", "卷十 010-24a"},
    {"玉宇", true, true, "卷六 006-36b", "卷十 010-24a"},
    {"金堂", true, true, "卷六 006-37b", "卷十 010-24a"},
    {"普护", true, true, "卷六 006-39b", "卷十 010-24a"},
    {"福生", true, true, "卷六 006-40b", "卷十 010-24a"},
    {"圣心", true, true, "卷六 006-41b", "卷十 010-24a"},
    {"益后", true, true, "卷六 006-43b", "卷十 010-24a"},
    {"续世", true, true, "卷六 006-44b", "卷十 010-24b"},
    {"解神", true, true, "卷五 005-59b", "卷十 010-24b"},
    {"除神", true, true, "卷五 005-58a", "卷十 010-25a"},
    {"五合", true, true, "卷五 005-56b", "卷十 010-25a"},
    {"宝日", true, true, "卷五 005-51b", "卷十 010-25a"},
    {"义日", true, true, "卷五 005-51b", "卷十 010-25a"},
    {"制日", true, true, "卷五 005-51b", "卷十 010-25a"},
    {"鸣吠", true, true, "卷五 005-64b", "卷十 010-26a"},
    {"鸣吠对", true, true, "卷五 005-64b", "卷十 010-26a"},
    {"亥子日", true, false, "卷十 010-26b", "卷十 010-26b"},
    {"午申日", true, false, "卷十 010-26b", "卷十 010-26b"},
    {"月建", false, true, "卷四 004-43b", "卷十 010-26b"},
    {"小时", false, true, "卷四 004-9b", "卷十 010-26b"},
    {"土府", false, true, "卷四 004-10a", "卷十 010-27a"},
    {"月破", false, true, "卷四 004-26b", "卷十 010-28b"},
    {"大耗", false, true, "卷四 004-26b", "卷十 010-29a"},
    {"平日", false, false, "卷四 004-3b", "卷十 010-31a"},
    {"死神", false, true, "卷四 004-17b", "卷十 010-31b"},
    {"收日", false, false, "卷四 004-3b", "卷十 010-34b"},
    {"天狗", false, true, "卷四 004-15a", "卷十 010-36b"},
    {"血支", false, true, "卷四 004-34b", "卷十 010-37b"},
    {"劫煞", false, true, "卷六 006-11b", "卷十 010-38b"},
    {"灾煞", false, true, "卷六 006-12b", "卷十 010-40b"},
    {"天火", false, true, "卷六 006-15a", "卷十 010-40b"},
    {"月煞", false, true, "卷六 006-16b", "卷十 010-41b"},
    {"月虚", false, true, "卷六 006-16b", "卷十 010-41b"},
    {"月刑", false, true, "卷六 006-17b", "卷十 010-43a"},
    {"月害", false, true, "卷六 006-18b", "卷十 010-45a"},
    {"月厌", false, true, "卷四 004-47a", "卷十 010-46b"},
    {"地火", false, true, "卷四 004-49a", "卷十 010-47b"},
    {"厌对", false, true, "卷四 004-50b", "卷十 010-51b"},
    {"招摇", false, true, "卷四 004-50b", "卷十 010-51b"},
    {"大时", false, true, "卷六 006-20b", "卷十 010-52a"},
    {"大败", false, true, "卷六 006-20b", "卷十 010-52a"},
    {"咸池", false, true, "卷六 006-20b", "卷十 010-52b"},
    {"游祸", false, true, "卷六 006-22b", "卷十 010-53b"},
    {"天吏", false, true, "卷六 006-24b", "卷十 010-54a"},
    {"致死", false, true, "卷六 006-24b", "卷十 010-54a"},
    {"死气", false, true, "卷四 004-22a", "卷十 010-55a"},
    {"小耗", false, true, "卷四 004-24b", "卷十 010-56a"},
    {"天贼", false, true, "卷六 006-34b", "卷十 010-56b"},
    {"四击", false, true, "卷五 005-38b", "卷十 010-56b"},
    {"四耗", false, true, "卷五 005-41b", "卷十 010-57a"},
    {"四废", false, true, "卷五 005-42a", "卷十 010-57b"},
    {"四忌", false, true, "卷五 005-42a", "卷十 010-58b"},
    {"四穷", false, true, "卷五 005-42b", "卷十 010-58b"},
    {"五虚", false, true, "卷五 005-47b", "卷十 010-59b"},
    {"八风", false, true, "卷五 005-48b", "卷十 010-60a"},
    {"五墓", false, true, "卷五 005-40b", "卷十 010-60b"},
    {"九空", false, true, "卷五 005-39b", "卷十 010-61a"},
    {"九坎", false, true, "卷五 005-45b", "卷十 010-61b"},
    {"九焦", false, true, "卷五 005-45b", "卷十 010-61b"},
    {"土符", false, true, "卷六 006-59b", "卷十 010-62a"},
    {"地囊", false, true, "卷六 006-57a", "卷十 010-62a"},
    {"兵禁", false, true, "卷六 006-52b", "卷十 010-62b"},
    {"大煞", false, true, "卷六 006-61b", "卷十 010-62b"},
    {"归忌", false, true, "卷六 006-63b", "卷十 010-63a"},
    {"血忌", false, true, "卷六 006-2b", "卷十 010-63a"},
    {"往亡", false, true, "卷六 006-65b", "卷十 010-63b"},
    {"气往亡", false, true, "卷六 006-67b", "卷十 010-63b"},
    {"复日", false, true, "卷五 005-61b", "卷十 010-64a"},
    {"重日", false, true, "卷五 005-56b", "卷十 010-64a"},
    {"五离", false, true, "卷五 005-58a", "卷十 010-65a"},
    {"八专", false, true, "卷五 005-53b", "卷十 010-65b"},
    {"触水龙", false, true, "卷五 005-48b", "卷十 010-66b"},
    {"专日", false, true, "卷五 005-51b", "卷十 010-66b"},
    {"伐日", false, true, "卷五 005-51b", "卷十 010-66b"},
    {"无禄", false, true, "卷五 005-54b", "卷十 010-67a"},
    {"反支", false, true, "卷六 006-72b", "卷十 010-68b"},
    {"上朔", false, true, "卷六 006-70b", "卷十 010-69a"},
    {"四离", false, true, "卷六 006-74a", "卷十 010-69a"},
    {"四绝", false, true, "卷六 006-74b", "卷十 010-69a"},
    {"晦日", false, true, "卷十 010-69b", "卷十 010-69a"},
    {"冬至", false, false, "卷十 010-69b", "卷十 010-70a"},
    {"夏至", false, false, "卷十 010-69b", "卷十 010-70a"},
    {"春分", false, false, "卷十 010-69b", "卷十 010-70a"},
    {"秋分", false, false, "卷十 010-69b", "卷十 010-70a"},
    {"土王用事", false, true, "卷十 010-70a", "卷十 010-70a"},
    {"伏社", false, true, "卷十二 012-10b", "卷十 010-70b"},
    {"朔弦望", false, true, "卷十 010-70b", "卷十 010-71a"},
    {"月忌", false, true, "卷六 006-74b", "卷十 010-71a"},
    {"十五日", false, false, "卷十 010-71a", "卷十 010-71b"},
    {"人神", false, true, "卷十 010-71b", "卷十 010-71b"},
    {"长星", false, true, "卷九 009-33b", "卷十 010-71b"},
    {"短星", false, true, "卷九 009-33b", "卷十 010-71b"},
    {"日干百忌", false, false, "卷十 010-72a", "卷十 010-72a"},
    {"日支百忌", false, false, "卷十 010-72a", "卷十 010-72a"},
    {"阴阳大会", false, true, "卷四 004-54b", "卷十 010-48a"},
    {"阴阳小会", false, true, "卷四 004-56a", "卷十 010-48a"},
    {"单阴", false, true, "卷四 004-59b", "卷十 010-48a"},
    {"纯阳", false, true, "卷四 004-60a", "卷十 010-48a"},
    {"孤阳", false, true, "卷四 004-60a", "卷十 010-48a"},
    {"纯阴", false, true, "卷四 004-60a", "卷十 010-48a"},
    {"阴位", false, true, "卷四 004-62b", "卷十 010-48b"},
    {"阴阳交破", false, true, "卷四 004-61a", "卷十 010-48b"},
    {"阴阳击冲", false, true, "卷四 004-61b", "卷十 010-48b"},
    {"阳破阴冲", false, true, "卷四 004-62a", "卷十 010-48b"},
    {"阴道冲阳", false, true, "卷四 004-62a", "卷十 010-48b"},
    {"岁薄", false, true, "卷四 004-60b", "卷十 010-48b"},
    {"逐阵", false, true, "卷四 004-61a", "卷十 010-48b"},
    {"三阴", false, true, "卷四 004-62b", "卷十 010-48b"},
    {"阳错", false, true, "卷四 004-63a", "卷十 010-48b"},
    {"阴错", false, true, "卷四 004-63b", "卷十 010-49a"},
    {"阴阳俱错", false, true, "卷四 004-64a", "卷十 010-49a"},
    {"绝阴", false, true, "卷四 004-64b", "卷十 010-49b"},
    {"绝阳", false, true, "卷四 004-64b", "卷十 010-49b"},
}};
// clang-format on
static_assert(!kSpirits.back().name.empty(), "one entry for each spirit");

// The twelve 黄道/黑道 spirits of a day in their order from 青龙 (卷七 007-3b, 007-7b). The
// book writes 元武 for 玄武 (the 玄 of the Kangxi emperor's name avoided); users know 玄武.
inline constexpr std::array<std::string_view, 12> kZhishenNames{
    "青龙", "明堂", "天刑", "朱雀", "金匮", "天德", "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"};
// For the hours the 天德 place is named 宝光 (卷七 007-12a, 卷九 009-35b).
inline constexpr std::array<std::string_view, 12> kHourZhishenNames{
    "青龙", "明堂", "天刑", "朱雀", "金匮", "宝光", "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"};
// 黄道: 青龙 明堂 金匮 天德 玉堂 司命 (卷七 007-3b).
constexpr bool IsHuangdao(int zhishen) noexcept {
    return zhishen == 0 || zhishen == 1 || zhishen == 4 || zhishen == 5 || zhishen == 7 ||
           zhishen == 10;
}

}  // namespace CnCalendar::xieji
