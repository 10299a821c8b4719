// What each spirit allows (宜) and forbids (忌), in the words of 《钦定协纪辨方书》 卷十 (宜忌,
// 010-8a–72a), as sets of activities built at compile time. 卷十一 (用事, 011-6a–26a) is the same
// table read the other way round, activity by activity; the tests hold the two against each
// other. The conditional rules (the six grades, 遇德犹忌, the lifting by 德) live in
// XiejiJudgement.cpp; here are only the plain lists.
#pragma once

#include "calendar/engine/XiejiNames.h"

namespace CnCalendar::xieji {

struct SpiritActs {
    ActSet yi;  // what the spirit alone makes 宜
    ActSet ji;  // what it forbids under the common rule (常例)
};

namespace lists {

// 天德 月德 天德合 月德合 (010-8a); 天赦 the same without 出师 (010-10a).
inline constexpr ActSet kDeYi = Acts(
    "祭祀 祈福 求嗣 上册进表章 颁诏 覃恩 肆赦 施恩封拜 诏命公卿招贤 举正直 施恩惠恤孤惸 宣政事 "
    "行惠爱雪冤枉缓刑狱 庆赐赏贺 宴会 行幸遣使 安抚边境 选将训兵 出师 上官赴任 临政亲民 结婚姻 "
    "纳采问名 "
    "嫁娶 般移 解除 求医疗病 裁制 营建宫室 缮城郭 兴造动土 竖柱上梁 修仓库 栽种 牧养 纳畜 安葬");
inline constexpr ActSet kHuntFish = Acts("畋猎 取鱼");
// 天愿 (010-11b).
inline constexpr ActSet kTianYuanYi = Acts(
    "祭祀 祈福 求嗣 上册进表章 颁诏 覃恩 肆赦 施恩封拜 诏命公卿招贤 举正直 施恩惠恤孤惸 宣政事 "
    "行惠爱雪冤枉缓刑狱 庆赐赏贺 宴会 行幸遣使 安抚边境 选将训兵 上官赴任 临政亲民 结婚姻 纳采问名 "
    "嫁娶 "
    "进人口 般移 裁制 营建宫室 缮城郭 兴造动土 竖柱上梁 修仓库 经络 酝酿 开市 立券交易 纳财 栽种 "
    "牧养 "
    "纳畜 安葬");
// 月恩 四相 时德 (010-12b).
inline constexpr ActSet kYueEnYi = Acts(
    "祭祀 祈福 求嗣 施恩封拜 举正直 庆赐赏贺 宴会 行幸遣使 上官赴任 临政亲民 结婚姻 纳采问名 般移 "
    "解除 "
    "求医疗病 裁制 修宫室 缮城郭 兴造动土 竖柱上梁 纳财 开仓库出货财 栽种 牧养");
// 母仓 (010-10b).
inline constexpr ActSet kMuCangYi = Acts("纳财 栽种 牧养 纳畜");
// 王日 (010-13b).
inline constexpr ActSet kWangRiYi = Acts(
    "颁诏 覃恩 肆赦 施恩封拜 诏命公卿招贤 举正直 施恩惠恤孤惸 宣政事 行惠爱雪冤枉缓刑狱 庆赐赏贺 "
    "宴会 "
    "行幸遣使 安抚边境 选将训兵 上官赴任 临政亲民 裁制");
// 三合 (010-15a).
inline constexpr ActSet kSanHeYi = Acts(
    "庆赐赏贺 宴会 结婚姻 纳采问名 嫁娶 进人口 裁制 修宫室 缮城郭 兴造动土 竖柱上梁 修仓库 经络 "
    "酝酿 "
    "立券交易 纳财 安碓硙 纳畜");
// 开日 (010-21b).
inline constexpr ActSet kKaiRiYi = Acts(
    "祭祀 祈福 求嗣 上册进表章 颁诏 覃恩 肆赦 施恩封拜 诏命公卿招贤 举正直 施恩惠恤孤惸 宣政事 "
    "行惠爱雪冤枉缓刑狱 庆赐赏贺 宴会 入学 行幸遣使 上官赴任 临政亲民 般移 解除 求医疗病 裁制 "
    "修宫室 "
    "缮城郭 兴造动土 竖柱上梁 开市 修置产室 开渠穿井 安碓硙 栽种 牧养");
inline constexpr ActSet kKaiRiJi = Acts("伐木 畋猎 取鱼");
// 开日's 破土 安葬 启攢: "凡开日不注宜破土安葬启攒亦不注忌，遇忌则注" (铺注条例 010-76b).
inline constexpr ActSet kBurial = Acts("破土 安葬 启攒");

// 月建 (010-27a); "正月建日又忌出师".
inline constexpr ActSet kJianJi = Acts(
    "祈福 求嗣 上册进表章 结婚姻 纳采问名 解除 整容剃头 整手足甲 求医疗病 营建宫室 修宫室 缮城郭 "
    "兴造动土 "
    "竖柱上梁 修仓库 开仓库出货财 修置产室 破屋坏垣 伐木 栽种 破土 安葬 启攒");
// 土府 (010-27a), also 土符 地囊 (010-62a) and 土王用事 (010-70a).
inline constexpr ActSet kEarthJi = Acts(
    "营建宫室 修宫室 缮城郭 筑堤防 兴造动土 修仓库 修置产室 开渠穿井 安碓硙 补垣 修饰垣墙 平治道涂 "
    "破屋坏垣 栽种 破土");
// What 月建 keeps with 德 (010-27b): the earth works and 伐木.
inline constexpr ActSet kJianWithDeJi = kEarthJi | Acts("伐木");
// 月破 (010-28b) and 大耗 (010-29a).
inline constexpr ActSet kPoJi = Acts(
    "祈福 求嗣 上册进表章 颁诏 施恩封拜 诏命公卿招贤 举正直 宣布政事 庆赐赏贺 宴会 冠带 行幸遣使 "
    "安抚边境 "
    "选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 进人口 般移 安床 整容剃头 整手足甲 裁制 "
    "营建宫室 修宫室 缮城郭 筑堤防 兴造动土 竖柱上梁 修仓库 鼓铸 经络 酝酿 开市 立券交易 纳财 "
    "开仓库出货财 修置产室 开渠穿井 安碓硙 补垣塞穴 修饰垣墙 伐木 栽种 牧养 纳畜 破土 安葬 启攒");
inline constexpr ActSet kHaoJi = Acts("修仓库 开市 立券交易 纳财 开仓库出货财");
// 月破 with 德 where it meets 灾煞 or 月刑 (010-29b): 不忌祭祀覃恩肆赦等事, 仍忌解除求医疗病
// 破屋坏垣 — what is not forbidden then.
inline constexpr ActSet kPoWithDeFree =
    Acts("祭祀 覃恩 肆赦 施恩惠恤孤惸 行惠爱雪冤枉缓刑狱 入学 沐浴 扫舍宇 平治道涂 捕捉 畋猎 取鱼");
// 平日 (010-31a) and 死神 (010-31b).
inline constexpr ActSet kPingJi = Acts(
    "祈福 求嗣 上册进表章 颁诏 施恩封拜 诏命公卿招贤 举正直 宣布政事 庆赐赏贺 宴会 冠带 行幸遣使 "
    "安抚边境 "
    "选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 进人口 般移 安床 解除 求医疗病 裁制 "
    "营建宫室 "
    "修宫室 缮城郭 筑堤防 兴造动土 竖柱上梁 修仓库 鼓铸 经络 酝酿 开市 立券交易 纳财 开仓库出货财 "
    "修置产室 开渠穿井 栽种 牧养 纳畜 破土 安葬 启攒");
inline constexpr ActSet kSiShenJi =
    Acts("安抚边境 选将训兵 出师 进人口 解除 求医疗病 修置产室 栽种 牧养 纳畜");
// 收日 (010-34b).
inline constexpr ActSet kShouJi = Acts(
    "祈福 求嗣 上册进表章 颁诏 施恩封拜 诏命公卿招贤 举正直 宣布政事 庆赐赏贺 宴会 冠带 行幸遣使 "
    "安抚边境 "
    "选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 般移 安床 解除 求医疗病 裁制 营建宫室 "
    "修宫室 "
    "缮城郭 筑堤防 兴造动土 竖柱上梁 鼓铸 经络 酝酿 开市 立券交易 开仓库出货财 修置产室 开渠穿井 "
    "破土 "
    "安葬 启攒");
// 满日 (010-36b).
inline constexpr ActSet kManJi =
    Acts("施恩封拜 诏命公卿招贤 举正直 上官赴任 临政亲民 结婚姻 纳采问名 求医疗病");
// 闭日 (010-37a).
inline constexpr ActSet kBiJi = Acts(
    "上册进表章 颁诏 施恩封拜 诏命公卿招贤 举正直 宣布政事 庆赐赏贺 宴会 行幸遣使 出师 上官赴任 "
    "临政亲民 "
    "结婚姻 纳采问名 嫁娶 进人口 般移 安床 求医疗目 营建宫室 修宫室 兴造动土 竖柱上梁 开市 "
    "开仓库出货财 "
    "修置产室 开渠穿井");
// 劫煞 (010-38b); 灾煞 and 月煞 "忌同劫煞" (010-40b, 010-41b); 月刑 the same list (010-43b).
inline constexpr ActSet kShaJi = Acts(
    "祈福 求嗣 上册进表章 颁诏 施恩封拜 诏命公卿招贤 举正直 宣布政事 庆赐赏贺 宴会 冠带 行幸遣使 "
    "安抚边境 "
    "选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 进人口 般移 安床 解除 整容剃头 整手足甲 "
    "求医疗病 裁制 营建宫室 修宫室 缮城郭 筑堤防 兴造动土 竖柱上梁 修仓库 鼓铸 经络 酝酿 开市 "
    "立券交易 "
    "纳财 开仓库出货财 修置产室 开渠穿井 安碓硙 补垣塞穴 修饰垣墙 破屋坏垣 栽种 牧养 纳畜 破土 "
    "安葬 启攒");
// 月害 (010-45a).
inline constexpr ActSet kHaiJi = Acts(
    "祈福 求嗣 上册进表章 庆赐赏贺 宴会 安抚边境 选将训兵 出师 结婚姻 纳采问名 嫁娶 进人口 "
    "求医疗病 修仓库 "
    "经络 酝酿 开市 立券交易 纳财 开仓库出货财 置产室 牧养 纳畜 破土 安葬 启攒");
// 月厌 (010-46b) and 地火 (010-47b).
inline constexpr ActSet kYanJi = Acts(
    "祈福 求嗣 上册进表章 颁诏 施恩封拜 诏命公卿招贤 举正直 宣布政事 庆赐赏贺 宴会 冠带 行幸遣使 "
    "安抚边境 "
    "选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 进人口 般移 远回 安床 解除 整容剃头 "
    "整手足甲 "
    "求医疗病 裁制 营建宫室 修宫室 缮城郭 筑堤防 兴造动土 竖柱上梁 修仓库 鼓铸 经络 酝酿 开市 "
    "立券交易 "
    "纳财 开仓库出货财 修置产室 开渠穿井 安碓硙 补垣塞穴 修饰垣墙 平治道涂 破屋坏垣 伐木 栽种 牧养 "
    "纳畜 "
    "破土 安葬 启攒");
inline constexpr ActSet kDiHuoJi = Acts("栽种 修筑园圃");
// What 月厌 keeps where 德 lifts it in 寅申月 成日 and 丑未月 开日 (010-47b).
inline constexpr ActSet kYanWithDeJi = Acts(
    "行幸遣使 安抚边境 选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 求医疗病 般移 远回 "
    "栽种");
// 大时 (010-52a); 天吏 the same list (010-54a).
inline constexpr ActSet kDaShiJi = Acts(
    "祈福 求嗣 上册进表章 施恩封拜 诏命公卿招贤 举正直 冠带 行幸遣使 安抚边境 选将训兵 出师 "
    "上官赴任 "
    "临政亲民 结婚姻 纳采问名 嫁娶 进人口 般移 安床 解除 求医疗病 营建宫室 修宫室 缮城郭 筑堤防 "
    "兴造动土 "
    "竖柱上梁 修仓库 开市 立券交易 纳财 开仓库出货财 修置产室 栽种 牧养 纳畜");
inline constexpr ActSet kWaterJi = Acts("取鱼 乘船渡水");  // 招摇 咸池 八风 触水龙
// 四废 (010-57b).
inline constexpr ActSet kSiFeiJi = Acts(
    "祈福 求嗣 上册进表章 颁诏 施恩封拜 诏命公卿招贤 举正直 宣布政事 庆赐赏贺 宴会 冠带 行幸遣使 "
    "安抚边境 "
    "选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 进人口 般移 安床 解除 求医疗病 裁制 "
    "营建宫室 "
    "修宫室 缮城郭 筑堤防 兴造动土 竖柱上梁 修仓库 鼓铸 经络 酝酿 开市 立券交易 纳财 开仓库出货财 "
    "修置产室 开渠穿井 安碓硙 补垣塞穴 修饰垣墙 栽种 牧养 纳畜 破土 安葬 启攒");
// 五墓 (010-60b).
inline constexpr ActSet kWuMuJi = Acts(
    "冠带 行幸遣使 安抚边境 选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 进人口 般移 安床 "
    "解除 "
    "求医疗病 营建宫室 修宫室 兴造动土 竖柱上梁 开市 立券交易 修置产室 栽种 牧养 纳畜 破土 安葬 "
    "启攒");
// 往亡 气往亡 (010-63b).
inline constexpr ActSet kWangWangJi = Acts(
    "上册进表章 颁诏 诏命公卿招贤 宣政事 行幸遣使 安抚边境 选将训兵 出师 上官赴任 临政亲民 嫁娶 "
    "进人口 "
    "般移 求医疗病 捕捉 畋猎 取鱼");
// 上朔 四离 四绝 晦日: "止不忌" these (010-69a); 无禄 "止注" almost the same (010-67a).
inline constexpr ActSet kShangShuoFree =
    Acts("祭祀 解除 沐浴 整容剃头 整手足甲 补垣塞穴 扫舍宇 修饰垣墙 平治道涂 破屋坏垣 伐木");
inline constexpr ActSet kWuLuOnly =
    Acts("祭祀 解除 沐浴 整容剃头 整手足甲 扫舍宇 修饰垣墙 平治道涂 破屋坏垣 伐木");
// 月忌 "止注" (010-71a).
inline constexpr ActSet kYueJiOnly =
    Acts("祭祀 宴会 沐浴 整容剃头 整手足甲 求医疗病 补垣 扫舍宇 修饰垣墙 平治道涂");
// 二分二至 "不注" (010-70a); 冬至 又不注伐木.
inline constexpr ActSet kFenZhiUnnoted = Acts(
    "上册进表章 庆赐赏贺 宴会 行幸遣使 安抚边境 选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 "
    "嫁娶 "
    "进人口 般移 开市 立券交易 捕捉 畋猎 取鱼");
// 长星 短星 (010-71b).
inline constexpr ActSet kStarJi = Acts("进人口 裁制 经络 开市 立券交易 纳财 纳畜");

consteval std::array<SpiritActs, kSpiritCount> Build() {
    std::array<SpiritActs, kSpiritCount> t{};
    const auto yi = [&t](Spirit s, ActSet a) { t[static_cast<std::size_t>(Index(s))].yi |= a; };
    const auto ji = [&t](Spirit s, ActSet a) { t[static_cast<std::size_t>(Index(s))].ji |= a; };
    using S = Spirit;
    for (const S s : {S::TianDe, S::YueDe, S::TianDeHe, S::YueDeHe}) {
        yi(s, kDeYi);
        ji(s, kHuntFish);  // "忌畋猎取鱼…恐伤生气也" (010-8b)
    }
    yi(S::YueKong, Acts("上表章"));
    yi(S::TianEn, Acts("覃恩 肆赦 施恩惠恤孤惸 布政事 行惠爱雪冤枉缓刑狱 庆赐赏贺 宴会"));
    yi(S::TianShe, kDeYi - Acts("出师"));
    ji(S::TianShe, kHuntFish);
    yi(S::MuCang, kMuCangYi);
    yi(S::TianYuan, kTianYuanYi);
    for (const S s : {S::YueEn, S::SiXiang, S::ShiDe}) yi(s, kYueEnYi);
    for (const S s : {S::YangDe, S::YinDe}) yi(s, Acts("施恩惠恤孤惸 行惠爱雪冤枉缓刑狱"));
    yi(S::WangRi, kWangRiYi);
    for (const S s : {S::GuanRi, S::ShouRi, S::XiangRi}) yi(s, Acts("袭爵受封 上官赴任 临政亲民"));
    yi(S::ShouRi, Acts("安抚边境"));
    yi(S::MinRi, Acts("宴会 结婚姻 纳采问名 进人口 般移 开市 立券交易 纳财 栽种 牧养 纳畜"));
    yi(S::SanHe, kSanHeYi);
    yi(S::LinRi, Acts("上册进表章 上官赴任 临政亲民 陈词讼"));
    yi(S::YiMa, Acts("行幸遣使 般移"));
    yi(S::TianHou, Acts("求医疗病"));
    yi(S::TianMa, Acts("行幸遣使 般移"));
    yi(S::JianRi, Acts("施恩封拜 诏命公卿招贤 举正直 行幸遣使 上官赴任 临政亲民"));
    yi(S::BingFu, kMilitary);
    yi(S::ChuRi, Acts("解除 沐浴 整容剃头 整手足甲 求医疗病 扫舍宇"));
    yi(S::JiQi, Acts("施恩封拜 举正直 行幸遣使 上官赴任 临政亲民"));
    yi(S::BingBao, kMilitary);
    yi(S::ManRi, Acts("进人口 裁制 修仓库 经络 开市 立券交易 纳财 开仓库出货财 补垣塞穴"));
    yi(S::TianWu, Acts("祭祀 祈福"));
    yi(S::FuDe, Acts("上册进表章 庆赐赏贺 宴会 修宫室 缮城郭"));
    yi(S::PingRi, Acts("修饰垣墙 平治道涂"));
    yi(S::DingRi, Acts("冠带"));
    yi(S::ShiYin, Acts("运谋算画计策"));
    yi(S::ZhiRi, Acts("捕捉"));
    yi(S::PoRi, Acts("求医疗病 破屋坏垣"));
    yi(S::WeiRi, Acts("安抚边境 选将训兵 安床"));
    yi(S::ChengRi, Acts("入学 安抚边境 般移 筑堤防 开市"));
    yi(S::TianXi,
       Acts("施恩封拜 举正直 庆赐赏贺 宴会 行幸遣使 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶"));
    yi(S::TianYi, Acts("求医疗病"));
    yi(S::ShouRiHarvest, Acts("进人口 纳财 捕捉 纳畜"));
    yi(S::KaiRi, kKaiRiYi);
    ji(S::KaiRi, kKaiRiJi);
    yi(S::BiRi, Acts("筑堤防 补垣塞穴"));
    yi(S::BingJi, kMilitary);
    yi(S::LiuHe, Acts("宴会 结婚姻 嫁娶 进人口 经络 酝酿 立券交易 纳财 纳畜 安葬"));
    yi(S::LiuYi, Acts("临政亲民"));
    yi(S::WuFu, Acts("经络 酝酿 开市 立券交易 纳财 开仓库出货财 栽种 牧养 纳畜"));
    yi(S::TianCang, Acts("进人口 纳财 纳畜"));
    yi(S::BuJiang, Acts("嫁娶"));
    for (const S s : {S::YaoAn, S::JingAn}) yi(s, Acts("安神"));
    for (const S s : {S::YuYu, S::JinTang}) yi(s, Acts("修祠宇"));
    for (const S s : {S::PuHu, S::FuSheng, S::ShengXin}) yi(s, Acts("祭祀 祈福"));
    for (const S s : {S::YiHou, S::XuShi}) yi(s, Acts("祭祀 祈福 求嗣"));
    yi(S::JieShen, Acts("上表章 陈词讼 解除 沐浴 整容剃头 整手足甲 求医疗病"));
    yi(S::ChuShen, Acts("解除 沐浴 整容剃头 整手足甲 求医疗病 扫舍宇"));
    yi(S::WuHe, Acts("宴会 结婚姻 立券交易"));
    yi(S::MingFei, Acts("破土 安葬"));
    yi(S::MingFeiDui, Acts("破土 启攒"));
    yi(S::HaiZiRi, Acts("沐浴"));
    yi(S::FuRi, Acts("裁制"));  // "复日又宜裁制" (010-64a)

    ji(S::YueJian, kJianJi);
    ji(S::TuFu, kEarthJi);
    ji(S::YuePo, kPoJi);
    ji(S::DaHao, kHaoJi);
    ji(S::PingRi, kPingJi);
    ji(S::SiShen, kSiShenJi);
    ji(S::ShouRiHarvest, kShouJi);
    ji(S::ManRi, kManJi);
    ji(S::TianGou, Acts("祭祀"));
    ji(S::BiRi, kBiJi);
    ji(S::XueZhi, Acts("针刺"));
    for (const S s : {S::JieSha, S::ZaiSha, S::YueSha, S::YueXing}) ji(s, kShaJi);
    ji(S::TianHuo, Acts("苫盖"));
    ji(S::YueXu, Acts("修仓库 开仓库出货财"));
    ji(S::YueHai, kHaiJi);
    ji(S::YueYan, kYanJi);
    ji(S::DiHuo, kDiHuoJi);
    ji(S::YanDui, Acts("嫁娶"));
    ji(S::ZhaoYao, kWaterJi);
    ji(S::DaShi, kDaShiJi);
    ji(S::XianChi, kWaterJi);
    ji(S::YouHuo, Acts("祈福 求嗣 解除 求医疗病"));
    ji(S::TianLi, kDaShiJi);
    ji(S::SiQi, Acts("安抚边境 选将训兵 出师 解除 求医疗病 修置产室 栽种"));
    ji(S::XiaoHao, kHaoJi);
    ji(S::TianZei, Acts("行幸遣使 修仓库 开仓库出货财"));
    ji(S::SiJi, kMilitary);
    ji(S::SiHao, kMilitary | kHaoJi);
    ji(S::SiFei, kSiFeiJi);
    ji(S::SiJiDay, kMilitary | Acts("结婚姻 纳采问名 嫁娶 安葬"));
    ji(S::SiQiong, kMilitary | Acts("结婚姻 纳采问名 嫁娶 安葬 进人口") | kHaoJi);
    ji(S::WuXu, Acts("修仓库 开仓库出货财"));
    ji(S::BaFeng, kWaterJi);
    ji(S::WuMu, kWuMuJi);
    ji(S::JiuKong, Acts("进人口") | kHaoJi);
    ji(S::JiuKan, Acts("补垣塞穴 取鱼 乘船渡水"));
    ji(S::JiuJiao, Acts("鼓铸 栽种 修筑园圃"));
    ji(S::TuFuSymbol, kEarthJi);
    ji(S::DiNang, kEarthJi);
    ji(S::BingJin, kMilitary);
    ji(S::DaSha, kMilitary);
    ji(S::GuiJi, Acts("般移 远回"));
    ji(S::XueJi, Acts("针刺"));
    ji(S::WangWang, kWangWangJi);
    ji(S::QiWangWang, kWangWangJi);
    ji(S::FuRi, kBurial);
    ji(S::ChongRi, kBurial);
    ji(S::WuLi, Acts("庆赐赏贺 宴会 结婚姻 纳采问名 立券交易"));
    ji(S::BaZhuan, kMilitary | Acts("结婚姻 纳采问名 嫁娶"));
    ji(S::ChuShuiLong, kWaterJi);
    ji(S::ZhuanRi, kMilitary);
    ji(S::FaRi, kMilitary);
    ji(S::FanZhi, Acts("上册进表章 陈词讼"));
    ji(S::TuWang, kEarthJi);
    ji(S::FuShe, Acts("沐浴"));
    ji(S::ShuoXianWang, Acts("求医疗病"));
    ji(S::ShiWuRi, Acts("求医疗病"));
    ji(S::ChangXing, kStarJi);
    ji(S::DuanXing, kStarJi);
    // 无禄, 上朔 四离 四绝 晦日, 月忌, 二分二至, 人神, the 百忌 and 卷十's day lists act on the
    // whole day or by the date; XiejiJudgement.cpp applies them.
    return t;
}

}  // namespace lists

// [spirit] -> its plain 宜 and 忌.
inline constexpr std::array<SpiritActs, kSpiritCount> kSpiritActs = lists::Build();

}  // namespace CnCalendar::xieji
