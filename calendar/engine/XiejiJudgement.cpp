// 宜忌 of a day: the merging 卷十 describes. See XiejiDay.h.
//
// 1. Every spirit of the day offers its 宜 (卷十's first half, with the compound rules: 天恩 with
//    驿马 天马 建日 for 颁诏, 月恩 四相 时德 with a horse for 诏命公卿, the 修仓库 pairs, the
//    seasonal 畋猎 取鱼 伐木).
// 2. Every 凶神 lays its 忌 under the treatment its own rule gives on this day: the six grades of
//    the graded ones (平日 收日 闭日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 天吏, 010-33b–34a),
//    遇德犹忌 for those 德 cannot lift, the lifting by 德, 六合 or 三合 of the others; where one
//    rule sends the day to a heavier spirit ("从月刑论") that spirit's treatment governs.
// 3. Common (常例) and firm 忌 win over 宜; a cancelling one (吉凶相抵) takes an activity off both
//    lists where a 吉神 offers it, and forbids it where none does.
// 4. The editorial rules of 铺注条例 (010-73b–77a), the days 诸事皆忌 of 卷十's lists, the 止注
//    days (无禄, 月忌), 上朔 四离 四绝 晦日, 二分二至 and the eight cells 诸事不忌.
#include <algorithm>
#include <string>

#include "calendar/engine/XiejiActs.h"
#include "calendar/engine/XiejiDay.h"
#include "calendar/engine/XiejiMonthTable.h"

namespace CnCalendar::xieji {

namespace {

using S = Spirit;

// ---------------------------------------------------------------------------------------------
// The rules, as the reasons name them
// ---------------------------------------------------------------------------------------------

struct RuleCase {
    std::string_view text;  // empty: the spirit's own 宜 or its 常例
    std::string_view page;  // empty: the spirit's rules page
};

// An id is the index of its row in kRules, so a new enumerator and its row must go in at the same
// position in both lists, or every later reason quotes its neighbour's text. Treated carries the
// id in a std::uint8_t, which leaves room for 256 rows. kOwn has to stay 0, since PartText falls
// back to row 0 for an id out of range.
enum RuleId : std::uint8_t {
    kOwn = 0,           // the spirit's own 宜 or 忌
    kFirm,              // 遇德犹忌
    kCompoundEnHorse,   // 天恩 with 驿马 天马 建日
    kCompoundEnGong,    // 月恩 四相 时德 with 驿马 天马
    kCompoundQiTianMa,  // 吉期 in 十月, 天喜 in 五月, with 天马
    kCompoundCang,      // the 修仓库 pairs
    kSanHeSheng,        // 三合 on 长生
    kSanHeWang,         // 三合 on 帝旺
    kSeasonHunt,        // 执 危 收 after 霜降
    kSeasonFish,        // after 雨水
    kSeasonWood,        // 危日, 午申日 after 立冬
    kLikeMedicine,      // 疗目 针刺 as 求医疗病
    kLikeBuilding,      // 鼓铸 苫盖 as 修造
    kJianYangCuo,
    kJianDe,
    kJianFirstMonth,
    kPoFirm,
    kPoDeSpecial,
    kPoAll,
    kPoAllYan,
    kPingHai,
    kPingShen,
    kPingShenNo,
    kPingTianLi,
    kPingTianLiNo,
    kShouTop,
    kShouTopNo,
    kShouDaShi,
    kShouDaShiNo,
    kManShou,
    kTianGou,
    kBiDe,
    kBiNo,
    kJieShaTop,
    kJieShaMid,
    kJieShaMidNo,
    kJieShaSecond,
    kJieShaSecondNo,
    kJieShaFourth,
    kJieShaFourthNo,
    kZaiShaSecond,
    kZaiShaSecondNo,
    kZaiShaMid,
    kZaiShaMidNo,
    kYueShaSecond,
    kYueShaSecondNo,
    kYueShaFourth,
    kYueShaFourthNo,
    kYueShaLow,
    kYueShaLowNo,
    kXingSecond,
    kXingSecondNo,
    kXingFourth,
    kXingFourthNo,
    kXingLow,
    kXingLowNo,
    kHaiMid,
    kHaiMidNo,
    kHaiFourth,
    kHaiFourthNo,
    kYanMid,
    kYanMidNo,
    kYanFourth,
    kYanFourthNo,
    kYanJianShe,
    kYanJianAll,
    kYanAll,
    kYanYinCuo,
    kYanDuiDe,
    kYanDuiPo,
    kDaShiTop,
    kDaShiMid,
    kDaShiMidNo,
    kDaShiFourth,
    kDaShiFourthNo,
    kDaShiDeath,
    kTianLiMid,
    kTianLiMidNo,
    kTianLiFourth,
    kTianLiFourthNo,
    kSiQiDe,
    kSiQiYan,
    kXiaoHaoDe,
    kXiaoHaoJie,
    kSiHaoDe,
    kSiFeiPo,
    kSiQiongYuan,
    kWuXuDe,
    kBaFengDe,
    kWuMuDe,
    kJiuKongDe,
    kFuChongDe,
    kWuLiDe,
    kBaZhuanYuan,
    kKaiRiBurial,
    kDayList,
    kDayListYangCuo,
    kDeAsJian,
    kSuiBoYi,
    kWuLu,
    kYueJi,
    kShangShuo,
    kHui,
    kFenZhi,
    kNoJi,
    kFirmDate,
    kBaiJi,
    kZhiYiNotQiFu,
    kSiRiChuShi,
    kYouRi,
    kZhaoMing,
    kYanFuZhao,
    kXuanToBu,
    kSiJiBurial,
    kRuleCount
};

// clang-format off
constexpr RuleCase kRules[kRuleCount] = {
    {"", ""},
    {"与德合赦愿并犹忌", ""},
    {"天恩与驿马、天马、建日并，宜颁诏、宣政事", "卷十 010-9b"},
    {"月恩、四相、时德与驿马、天马并，宜诏命公卿招贤", "卷十 010-12b"},
    {"十月吉期、五月天喜与天马并，宜诏命公卿招贤", "卷十 010-17b、010-20b"},
    {"收日、母仓、六合、五富与月恩、四相、时德并，母仓、天仓与月恩、四相、开日并，宜修仓库", "卷十 010-21a"},
    {"寅申巳亥为三合长生，所宜并同母仓", "卷十 010-15a"},
    {"子午卯酉为三合帝旺，所宜并同王日", "卷十 010-15a"},
    {"霜降后立春前宜畋猎", "卷十 010-19b"},
    {"雨水后立夏前宜取鱼", "卷十 010-19b"},
    {"立冬后立春前宜伐木", "卷十 010-20a、010-26b"},
    {"疗目、针刺无宜日，与疗病同", "卷十一 011-26a"},
    {"鼓铸、苫盖无宜日，与修造同", "卷十一 011-26a"},
    {"阳错，德作建论，从建所忌", "卷十 010-49a、010-51a"},
    {"与德、天赦、月恩、四相并，止忌土功与伐木，余皆不忌", "卷十 010-27b"},
    {"正月建日又忌出师", "卷十 010-27a"},
    {"德神临此失力，与德并犹忌", "卷十 010-29a"},
    {"值灾煞或月刑，与德合并，不忌祭祀、覃恩等事，仍忌解除、求医疗病、破屋坏垣", "卷十 010-29b"},
    {"值灾煞或月刑，不与德合并，诸事皆忌", "卷十 010-29b"},
    {"卯酉月值灾煞又值月厌，虽与德合并仍诸事皆忌", "卷十 010-29b"},
    {"亥月平日值相日、时德、六合，吉足胜凶，止忌军事、疗病", "卷十 010-32a"},
    {"申月平日值月害，与德并则吉胜，止忌军事、疗病", "卷十 010-32a"},
    {"申月平日值月害，不与德并，如常例", "卷十 010-32a"},
    {"子午卯酉月平日值天吏，与德并，吉凶仅足相抵，忌则不宜，宜则不忌", "卷十 010-32a"},
    {"子午卯酉月平日值天吏，不与德并，如常例", "卷十 010-32a"},
    {"辰未月收日与德合并，止忌军事、疗病", "卷十 010-35a"},
    {"辰未月收日不与德合并，如常例", "卷十 010-35a"},
    {"子午酉月收日值大时，与德并，忌则不注宜，宜亦不注忌", "卷十 010-35a"},
    {"子午酉月收日值大时，不与德并，如常例", "卷十 010-35a"},
    {"寅申月满日值守日、子午卯酉月值相日，与德、月恩、四相并则不忌", "卷十 010-36b"},
    {"申月满日为天狗，忌祭祀，与德合并犹忌", "卷十 010-36b"},
    {"子午卯酉月闭日值王日、辰戌丑未月值官日天吏，与德合赦愿并，忌则不注宜，宜亦不注忌", "卷十 010-37b"},
    {"子午卯酉月闭日值王日、辰戌丑未月值官日天吏，不与德并，如常例", "卷十 010-37b"},
    {"寅申月劫煞值收日、六合，吉足胜凶，止忌军事、疗病", "卷十 010-39a"},
    {"巳亥月劫煞值收日、月害，与德并则吉胜，止忌军事、疗病", "卷十 010-39a"},
    {"巳亥月劫煞值收日、月害，不与德并，如常例", "卷十 010-39a"},
    {"辰戌丑未月劫煞值除日、相日，与德并，止忌军事、疗病", "卷十 010-39b"},
    {"辰戌丑未月劫煞值除日、相日，不与德并，吉凶相抵，忌则不注宜，宜亦不注忌", "卷十 010-39b"},
    {"子午卯酉月劫煞值执日，与德并，吉凶相抵，忌则不注宜，宜亦不注忌", "卷十 010-39b"},
    {"子午卯酉月劫煞值执日，不与德并，如常例", "卷十 010-39b"},
    {"寅申巳亥月灾煞值开日，与德并，止忌军事、疗病", "卷十 010-41a"},
    {"寅申巳亥月灾煞值开日，不与德并，忌则不注宜，宜亦不注忌", "卷十 010-41a"},
    {"辰戌丑未月灾煞值满日，与德并，止忌军事、疗病", "卷十 010-41a"},
    {"辰戌丑未月灾煞值满日，不与德并，如常例", "卷十 010-41a"},
    {"卯酉月月煞值六合、危日，与月德、天愿并，止忌军事、疗病", "卷十 010-41b"},
    {"卯酉月月煞值六合、危日，不与德愿并，忌则不注宜，宜亦不注忌", "卷十 010-42a"},
    {"子午月月煞值月害，与德合并，忌则不注宜，宜亦不注忌", "卷十 010-42a"},
    {"子午月月煞值月害，不与德合并，如常例", "卷十 010-42a"},
    {"寅申巳亥月月煞值闭日、辰戌丑未月值平日，与德并，如常例", "卷十 010-42a"},
    {"寅申巳亥月月煞值闭日、辰戌丑未月值平日，不与德并，诸事皆忌", "卷十 010-42a"},
    {"巳月月刑值平日、相日、六合，与德愿并，止忌军事、疗病", "卷十 010-44a"},
    {"巳月月刑值平日、相日、六合，不与德愿并，忌则不注宜，宜亦不注忌", "卷十 010-44a"},
    {"寅月月刑值平日相日六害、辰酉亥月值建日、丑戌月值收日，与德并，忌则不注宜，宜亦不注忌", "卷十 010-44a"},
    {"寅月月刑值平日相日六害、辰酉亥月值建日、丑戌月值收日，不与德并，如常例", "卷十 010-44b"},
    {"子月月刑值平日天吏、卯月值收日大时、未申月值月破，与德并，如常例", "卷十 010-44b"},
    {"子月月刑值平日天吏、卯月值收日大时、未申月值月破，不与德并，诸事皆忌", "卷十 010-44b"},
    {"卯酉月月害值除日守日、丑未月值执日大时，与二德并，止忌军事、疗病", "卷十 010-45b"},
    {"卯酉月月害值除日守日、丑未月值执日大时，不与二德并，如常例", "卷十 010-45b"},
    {"辰戌月月害值闭日官日天吏，与德合并，忌则不注宜，宜亦不注忌", "卷十 010-45b"},
    {"辰戌月月害值闭日官日天吏，不与德合并，如常例", "卷十 010-45b"},
    {"寅申月月厌值成日、丑未月值开日，与德并，止忌行幸、出师、上官、婚姻、疗病、般移、远回、栽种", "卷十 010-47b"},
    {"寅申月月厌值成日、丑未月值开日，不与德并，如常例", "卷十 010-47b"},
    {"辰戌月月厌值定日、巳亥月值满日，与德并，忌则不注宜，宜亦不注忌", "卷十 010-47b"},
    {"辰戌月月厌值定日、巳亥月值满日，不与德并，如常例", "卷十 010-48a"},
    {"子午月厌建会，与天赦并，如常例", "卷十 010-48a"},
    {"子午月厌建会，不与天赦并，诸事皆忌", "卷十 010-48a"},
    {"卯酉月月厌值月破、灾煞，虽与德合并仍诸事皆忌", "卷十 010-48a"},
    {"阴错，德作建论，从厌所忌", "卷十 010-49a、010-51a"},
    {"厌对与德、天赦并则不忌", "卷十 010-51b"},
    {"子午月厌对与月破并，尤忌", "卷十 010-52a"},
    {"寅申巳亥月大时值除日官日、辰戌月值执日六合，不以败论，止忌军事", "卷十 010-52b"},
    {"丑未月大时值执日六害，与二德并，止忌军事", "卷十 010-52b"},
    {"丑未月大时值执日六害，不与二德并，如常例", "卷十 010-52b"},
    {"子午酉月大时值收日，与德并，忌则不注宜，宜亦不注忌", "卷十 010-52b"},
    {"子午酉月大时值收日，不与德并，如常例", "卷十 010-53a"},
    {"天吏大时遇四废、岁薄、逐阵，仍以死败论", "铺注条例 010-76b"},
    {"寅申巳亥月天吏值危日，与德并则吉胜，止忌军事、疗病", "卷十 010-54a"},
    {"寅申巳亥月天吏值危日，不与德并，如常例", "卷十 010-54b"},
    {"辰戌丑未月天吏值闭日，与德合赦愿并，忌则不注宜，宜亦不注忌", "卷十 010-54b"},
    {"辰戌丑未月天吏值闭日，不与德合赦愿并，如常例", "卷十 010-54b"},
    {"死气与德并，止忌军事、疗病", "卷十 010-55b"},
    {"辰戌月死气值月厌，虽与德合并犹忌", "卷十 010-55b"},
    {"小耗与德合、天愿并则不忌", "卷十 010-56a"},
    {"子午卯酉月小耗值劫煞，虽与德合并犹忌", "卷十 010-56a"},
    {"四耗与德合或三合并，止忌军事", "卷十 010-57a"},
    {"四废与月破并，诸事皆忌", "卷十 010-58a"},
    {"正月乙亥为天愿，止忌军事", "卷十 010-59a"},
    {"五虚与德合、六合并则不忌", "卷十 010-59b"},
    {"八风与德合、六合并则不忌", "卷十 010-60a"},
    {"五月、十一月五墓与月德并则不忌", "卷十 010-60b"},
    {"九空与德合并则不忌", "卷十 010-61a"},
    {"复日、重日与德、天赦、六合并，则不忌亦不注宜", "卷十 010-64a"},
    {"五离与德合、天赦、三合、六合并则不忌", "卷十 010-65a"},
    {"八专与天愿并，止忌军事", "卷十 010-66a"},
    {"开日不注宜破土、安葬、启攒，亦不注忌", "铺注条例 010-76b"},
    {"诸事皆忌", ""},
    {"阳错从建所忌，德作建论", "卷十 010-49a"},
    {"德作建论，不从德合所宜", "卷十 010-49a"},
    {"所宜事照月厌所忌删，所忌仍从本日", "铺注条例 010-77a"},
    {"止注祭祀、解除、沐浴、整容剃头、整手足甲、扫舍宇、修饰垣墙、平治道涂、破屋坏垣、伐木，余事不注", "卷十 010-67a"},
    {"止注祭祀、宴会、沐浴、整容剃头、整手足甲、求医疗病、补垣、扫舍宇、修饰垣墙、平治道涂，余事不注", "卷十 010-71a"},
    {"止不忌祭祀、解除、沐浴、整容剃头、整手足甲、补垣塞穴、扫舍宇、修饰垣墙、平治道涂、破屋坏垣、伐木，余事皆忌", "卷十 010-69a"},
    {"亦止宜祭祀等事，余事虽不忌亦不注宜", "卷十 010-69b"},
    {"二分二至，虽吉日亦不注此数事", "卷十 010-70a"},
    {"德合与赦愿所会之辰，诸事不忌", "铺注条例 010-77a"},
    {"与德合赦愿义不相属，与并犹忌", "卷十 010-69b"},
    {"百忌日", "卷十 010-72a"},
    {"天狗、寅日忌祭祀，不注宜祈福、求嗣", "铺注条例 010-74a"},
    {"巳日忌出行，不注宜出师、遣使", "铺注条例 010-74a"},
    {"酉日忌宴会，亦不注宜庆赐赏贺", "铺注条例 010-74b"},
    {"忌诏命公卿招贤不注宜施恩封拜、举正直、袭爵受封，反之亦然", "铺注条例 010-74b"},
    {"月厌忌行幸、上官，不注宜颁诏、施恩封拜、诏命公卿招贤、举正直", "铺注条例 010-75a"},
    {"宜宣政事遇往亡、月厌则改宣为布", "铺注条例 010-74b"},
    {"四忌四穷止忌安葬，遇鸣吠、鸣吠对亦不注宜破土、启攒", "铺注条例 010-76b"},
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Treatments
// ---------------------------------------------------------------------------------------------

struct Treated {
    // The defaults stand for a plain 忌: it applies in full, has no grade, and is explained by the
    // spirit's own page.
    Treatment treatment = Treatment::Normal;
    // The grade only adds words to the reason; the treatment decides the lists. The two go
    // together in the Rule functions: Top lifts on any day, Second lifts with 德 and cancels
    // without, Middle lifts with and is Normal without, Fourth cancels with and is Normal without,
    // Low is Normal with and All without, Lowest is All. RulePo departs from this, lifting at Low.
    // Which spirits count as 德 differs from rule to rule.
    Grade grade = Grade::None;
    std::uint8_t rule = kOwn;
    // Holds what stays 忌 after the lifting, not what is freed, so an empty set frees the spirit's
    // whole list. Forbid intersects it with the spirit's own acts, and it may therefore name acts
    // the spirit does not forbid.
    ActSet kept;  // for Lifted
};

// Turns a spirit's presence into a treatment for this one day. Each Rule function picks a case by
// month branch and then by the helpful spirits present, or passes the day on to the rule of a
// heavier spirit. These calls must stay free of cycles: RuleYan, RulePo, RuleYueSha and RuleJieSha
// call no other rule, RuleXing calls only RuleYan, and RuleZaiSha only RulePo.
class DayRules {
public:
    DayRules(const DayInput& d, const SpiritSet& s)
        : d_(d), s_(s), mb_(MonthBranch(d.monthIndex)), cycle_(d.dayCycle) {}

    bool Has(S x) const { return s_.Has(Index(x)); }
    // 德: 天德 月德 天德合 月德合.
    bool De() const {
        return Has(S::TianDe) || Has(S::YueDe) || Has(S::TianDeHe) || Has(S::YueDeHe);
    }
    // Wider than De() by 天赦 and 天愿. RuleBi and RuleTianLi use it; the rules that accept just one
    // of the two, or other helpers such as 月恩, spell out their own test, so widening De() itself
    // would change nearly all of them.
    bool DeSheYuan() const { return De() || Has(S::TianShe) || Has(S::TianYuan); }
    // Month branch in a set ("寅申巳亥月" …).
    bool MonthIn(std::initializer_list<int> branches) const {
        return std::find(branches.begin(), branches.end(), mb_) != branches.end();
    }

    // The treatment of spirit x's 忌 on this day.
    Treated Treat(S x) const;

private:
    static Treated T(Treatment t, Grade g, std::uint8_t rule, ActSet kept = {}) {
        return {t, g, rule, kept};
    }
    // A lifted 忌 needs its kept set spelled out by the caller, unlike T, where it defaults to
    // empty because the other treatments do not read it.
    static Treated Lift(Grade g, std::uint8_t rule, ActSet kept) {
        return {Treatment::Lifted, g, rule, kept};
    }
    Treated RuleJian() const;
    Treated RulePo() const;
    Treated RulePing() const;
    Treated RuleShou() const;
    Treated RuleMan() const;
    Treated RuleBi() const;
    Treated RuleJieSha() const;
    Treated RuleZaiSha() const;
    Treated RuleYueSha() const;
    Treated RuleXing() const;
    Treated RuleHai() const;
    Treated RuleYan() const;
    Treated RuleDaShi() const;
    Treated RuleTianLi() const;

    // Both are references, so the day and its spirit set must outlive this object. Merger meets
    // this by building its DayRules from the same arguments it refers to itself.
    const DayInput& d_;
    const SpiritSet& s_;
    int mb_;
    int cycle_;
};

using namespace branch;

// 阳错 is tested before the month, so on such a day neither 德 nor the heavier 月厌 or 月刑 rules change
// the full 忌 of 建. After that 子午 months follow RuleYan and 辰酉亥 months RuleXing, which leaves seven
// months for the lifting below.
Treated DayRules::RuleJian() const {
    if (Has(S::YangCuo)) return T(Treatment::Normal, Grade::None, kJianYangCuo);
    // "子午月值月厌、辰午酉亥月值月刑从刑厌论" (010-27b).
    if (MonthIn({Zi, Wu})) return RuleYan();
    if (MonthIn({Chen, You, Hai})) return RuleXing();
    // 天愿 is not among the helpers here, while 月恩 and 四相 are. What stays forbidden is
    // kJianWithDeJi, so this is a partial lifting and not a release of the day.
    if (De() || Has(S::TianShe) || Has(S::YueEn) || Has(S::SiXiang))
        return Lift(Grade::None, kJianDe, lists::kJianWithDeJi);
    return T(Treatment::Normal, Grade::None, kOwn);
}

// Three outcomes by month: 卯酉 forbids the whole day whatever 德 is present, 子午未申 depends on De(),
// and the other six months keep a firm 忌 that 德 does not touch. RuleZaiSha and the 九空 case of
// Treat end here too, so a change reaches those spirits as well.
Treated DayRules::RulePo() const {
    if (MonthIn({Mao, You})) return T(Treatment::All, Grade::Lowest, kPoAllYan);
    if (MonthIn({Zi, Wu, Wei, Shen})) {
        // The kept set is a complement: everything stays forbidden except kPoWithDeFree. If 月破
        // lists an act that is in kPoWithDeFree the act is freed; any other act on its list
        // remains 忌.
        if (De()) return Lift(Grade::Low, kPoDeSpecial, ActSet::All() - lists::kPoWithDeFree);
        return T(Treatment::All, Grade::Lowest, kPoAll);
    }
    return T(Treatment::Firm, Grade::None, kPoFirm);
}

// The month decides which other spirit 平日 falls together with, and that one governs. 亥 lifts
// without asking for 德, 申 and 午卯酉 weigh De(), 寅巳子 go to RuleXing, and the four months left over,
// 辰戌丑未, reach the last line.
Treated DayRules::RulePing() const {
    if (MonthIn({Hai})) return Lift(Grade::Top, kPingHai, kMilitaryAndMedicine);
    if (MonthIn({Shen}))
        return De() ? Lift(Grade::Middle, kPingShen, kMilitaryAndMedicine)
                    : T(Treatment::Normal, Grade::Middle, kPingShenNo);
    if (MonthIn({Yin, Si, Zi})) return RuleXing();
    if (MonthIn({Wu, Mao, You}))
        return De() ? T(Treatment::Cancel, Grade::Fourth, kPingTianLi)
                    : T(Treatment::Normal, Grade::Fourth, kPingTianLiNo);
    return RuleYueSha();  // 辰戌丑未: "值月煞从月煞论"
}

// The month tests cover ten branches, so the final return speaks for 辰 and 未 only. In 卯 the day
// passes to RuleXing, where it is graded Low: Normal with 德, and the whole day forbidden without
// it.
Treated DayRules::RuleShou() const {
    if (MonthIn({Yin, Shen, Si, Hai})) return RuleJieSha();
    if (MonthIn({Zi, Wu, You}))
        return De() ? T(Treatment::Cancel, Grade::Fourth, kShouDaShi)
                    : T(Treatment::Normal, Grade::Fourth, kShouDaShiNo);
    if (MonthIn({Mao, Chou, Xu})) return RuleXing();
    return De() ? Lift(Grade::Middle, kShouTop, kMilitaryAndMedicine)
                : T(Treatment::Normal, Grade::Middle, kShouTopNo);  // 辰未
}

Treated DayRules::RuleMan() const {
    if (MonthIn({Chen, Xu, Chou, Wei})) return RuleZaiSha();
    if (MonthIn({Si, Hai})) return RuleYan();
    // 寅申月 守日, 子午卯酉月 相日 (天德 cannot meet it; 天赦 天愿 never do).
    if (Has(S::YueDe) || Has(S::TianDeHe) || Has(S::YueDeHe) || Has(S::YueEn) || Has(S::SiXiang))
        return Lift(Grade::None, kManShou, {});
    return T(Treatment::Normal, Grade::None, kOwn);
}

// In 寅申巳亥 months 闭日 takes the treatment of 月煞, which can forbid the whole day. In the other eight,
// a helper from DeSheYuan() turns the full 忌 into a cancelling one.
Treated DayRules::RuleBi() const {
    if (MonthIn({Yin, Shen, Si, Hai})) return RuleYueSha();
    return DeSheYuan() ? T(Treatment::Cancel, Grade::Fourth, kBiDe)
                       : T(Treatment::Normal, Grade::Fourth, kBiNo);
}

// A leaf of the rule graph, shared by RuleShou and RuleHai. Note how the third case differs from
// the last: in 辰戌丑未 months a day without 德 already cancels and 德 lifts, while in 子午卯酉 months 德
// only brings it as far as cancelling.
Treated DayRules::RuleJieSha() const {
    if (MonthIn({Yin, Shen})) return Lift(Grade::Top, kJieShaTop, kMilitaryAndMedicine);
    if (MonthIn({Si, Hai}))
        return De() ? Lift(Grade::Middle, kJieShaMid, kMilitaryAndMedicine)
                    : T(Treatment::Normal, Grade::Middle, kJieShaMidNo);
    if (MonthIn({Chen, Xu, Chou, Wei}))
        return De() ? Lift(Grade::Second, kJieShaSecond, kMilitaryAndMedicine)
                    : T(Treatment::Cancel, Grade::Second, kJieShaSecondNo);
    return De() ? T(Treatment::Cancel, Grade::Fourth, kJieShaFourth)
                : T(Treatment::Normal, Grade::Fourth, kJieShaFourthNo);
}

Treated DayRules::RuleZaiSha() const {
    if (MonthIn({Yin, Shen, Si, Hai}))
        return De() ? Lift(Grade::Second, kZaiShaSecond, kMilitaryAndMedicine)
                    : T(Treatment::Cancel, Grade::Second, kZaiShaSecondNo);
    if (MonthIn({Chen, Xu, Chou, Wei}))
        return De() ? Lift(Grade::Middle, kZaiShaMid, kMilitaryAndMedicine)
                    : T(Treatment::Normal, Grade::Middle, kZaiShaMidNo);
    return RulePo();  // 子午卯酉: "值破日从月破论"
}

// 天愿 counts as a helper in 卯酉 months alone; elsewhere the test is De(). The last return serves the
// eight months 寅申巳亥 and 辰戌丑未, where even with 德 the full 忌 applies and without it the whole day is
// lost.
Treated DayRules::RuleYueSha() const {
    if (MonthIn({Mao, You}))
        return De() || Has(S::TianYuan) ? Lift(Grade::Second, kYueShaSecond, kMilitaryAndMedicine)
                                        : T(Treatment::Cancel, Grade::Second, kYueShaSecondNo);
    if (MonthIn({Zi, Wu}))
        return De() ? T(Treatment::Cancel, Grade::Fourth, kYueShaFourth)
                    : T(Treatment::Normal, Grade::Fourth, kYueShaFourthNo);
    return De() ? T(Treatment::Normal, Grade::Low, kYueShaLow)
                : T(Treatment::All, Grade::Low, kYueShaLowNo);
}

// 巳 is the mildest month, and 天愿 helps there beside 德. 午 passes to RuleYan, which looks at 天赦 and
// not at De(), so an ordinary 德 does not save that day. The final return covers 子卯未申.
Treated DayRules::RuleXing() const {
    if (MonthIn({Si}))
        return De() || Has(S::TianYuan) ? Lift(Grade::Second, kXingSecond, kMilitaryAndMedicine)
                                        : T(Treatment::Cancel, Grade::Second, kXingSecondNo);
    if (MonthIn({Wu})) return RuleYan();
    if (MonthIn({Yin, Chen, You, Hai, Chou, Xu}))
        return De() ? T(Treatment::Cancel, Grade::Fourth, kXingFourth)
                    : T(Treatment::Normal, Grade::Fourth, kXingFourthNo);
    return De() ? T(Treatment::Normal, Grade::Low, kXingLow)
                : T(Treatment::All, Grade::Low, kXingLowNo);  // 子 卯 未 申
}

// The helpers are narrower than De(): in 卯酉丑未 months only 天德 or 月德 count, in 辰戌 only 天德合 or 月德合.
// With 天德合 alone in a 卯 month the 忌 therefore stays Normal, although De() would be true.
Treated DayRules::RuleHai() const {
    if (MonthIn({Mao, You, Chou, Wei}))
        return Has(S::TianDe) || Has(S::YueDe) ? Lift(Grade::Middle, kHaiMid, kMilitaryAndMedicine)
                                               : T(Treatment::Normal, Grade::Middle, kHaiMidNo);
    if (MonthIn({Chen, Xu}))
        return Has(S::TianDeHe) || Has(S::YueDeHe)
                   ? T(Treatment::Cancel, Grade::Fourth, kHaiFourth)
                   : T(Treatment::Normal, Grade::Fourth, kHaiFourthNo);
    // "子午月值月煞、巳亥月值劫煞、寅月值月刑、申月值平日，各从重论" (010-46a).
    if (MonthIn({Zi, Wu})) return RuleYueSha();
    if (MonthIn({Si, Hai})) return RuleJieSha();
    if (MonthIn({Yin})) return RuleXing();
    // Eleven months have returned by now, leaving 申, which RulePing settles by its own 申 case.
    // That is why the two functions do not call each other in a loop.
    return RulePing();  // 申
}

// The order of the tests matters. 卯酉 and 子午 months are settled first, so 阴错 cannot soften a day
// that is wholly forbidden; it is then tested before De(), so that 德 brings no lifting or
// cancelling on such a day.
Treated DayRules::RuleYan() const {
    if (MonthIn({Mao, You})) return T(Treatment::All, Grade::Lowest, kYanAll);
    if (MonthIn({Zi, Wu}))
        return Has(S::TianShe) ? T(Treatment::Normal, Grade::Low, kYanJianShe)
                               : T(Treatment::All, Grade::Low, kYanJianAll);
    if (Has(S::YinCuo)) return T(Treatment::Normal, Grade::None, kYanYinCuo);
    if (MonthIn({Yin, Shen, Chou, Wei}))
        return De() ? Lift(Grade::Middle, kYanMid, lists::kYanWithDeJi)
                    : T(Treatment::Normal, Grade::Middle, kYanMidNo);
    return De() ? T(Treatment::Cancel, Grade::Fourth, kYanFourth)
                : T(Treatment::Normal, Grade::Fourth, kYanFourthNo);  // 辰戌 巳亥
}

// 卯 returns the result of RuleXing directly and so skips the 死败 check at the end. The other months
// store their result in t first, because that check may still replace it.
Treated DayRules::RuleDaShi() const {
    Treated t;
    if (MonthIn({Yin, Shen, Si, Hai, Chen, Xu}))
        t = Lift(Grade::Top, kDaShiTop, kMilitary);
    else if (MonthIn({Chou, Wei}))
        t = Has(S::TianDe) || Has(S::YueDe) ? Lift(Grade::Middle, kDaShiMid, kMilitary)
                                            : T(Treatment::Normal, Grade::Middle, kDaShiMidNo);
    else if (MonthIn({Mao}))
        return RuleXing();
    else
        t = De() ? T(Treatment::Cancel, Grade::Fourth, kDaShiFourth)
                 : T(Treatment::Normal, Grade::Fourth, kDaShiFourthNo);
    // Takes back any relief: with 四废, 岁薄 or 逐阵 present, a Lifted or Cancel result becomes Normal.
    // A 寅 month gives Top and Lifted; with 四废 it becomes Normal, still marked Top, with the reason
    // kDaShiDeath. A result that is Normal already keeps its own reason.
    if (t.treatment != Treatment::Normal && (Has(S::SiFei) || Has(S::SuiBo) || Has(S::ZhuZhen)))
        return T(Treatment::Normal, t.grade, kDaShiDeath);
    return t;
}

// 寅申巳亥 months lift on De(), while 辰戌丑未 months also take 天赦 or 天愿 but only cancel. 子, 午, 卯 and 酉
// return the result of another rule, before the 死败 check below.
Treated DayRules::RuleTianLi() const {
    Treated t;
    if (MonthIn({Yin, Shen, Si, Hai}))
        t = De() ? Lift(Grade::Middle, kTianLiMid, kMilitaryAndMedicine)
                 : T(Treatment::Normal, Grade::Middle, kTianLiMidNo);
    else if (MonthIn({Chen, Xu, Chou, Wei}))
        t = DeSheYuan() ? T(Treatment::Cancel, Grade::Fourth, kTianLiFourth)
                        : T(Treatment::Normal, Grade::Fourth, kTianLiFourthNo);
    else if (MonthIn({Zi}))
        return RuleXing();
    else
        return RulePing();  // 午卯酉
    if (t.treatment != Treatment::Normal && (Has(S::SiFei) || Has(S::SuiBo) || Has(S::ZhuZhen)))
        return T(Treatment::Normal, t.grade, kDaShiDeath);
    return t;
}

// Maps each spirit to its rule. Spirits that fall on the same day share one case, for instance 平日
// with 死神, and so get the same rule id, which lets ReasonParts join their names. A spirit not
// named here gets its full 忌 with no special reason, so a new one that 德 must not lift needs its
// own case.
Treated DayRules::Treat(S x) const {
    const Treated firm = T(Treatment::Firm, Grade::None, kFirm);
    switch (x) {
        case S::YueJian:
        case S::TuFu:
            return RuleJian();
        case S::YuePo:
        case S::DaHao:
            return RulePo();
        case S::PingRi:
        case S::SiShen:
            return RulePing();
        case S::ShouRiHarvest:
            return RuleShou();
        case S::ManRi:
            return RuleMan();
        case S::TianGou:
            return T(Treatment::Firm, Grade::None, kTianGou);
        case S::BiRi:
            return RuleBi();
        case S::XueZhi:
            return firm;  // "又为血支专忌针刺"
        case S::JieSha:
            return RuleJieSha();
        case S::ZaiSha:
        case S::TianHuo:
            return RuleZaiSha();
        case S::YueSha:
        case S::YueXu:
            return RuleYueSha();
        case S::YueXing:
            return RuleXing();
        case S::YueHai:
            return RuleHai();
        case S::YueYan:
        case S::DiHuo:
            return RuleYan();
        case S::YanDui:
        case S::ZhaoYao:
            // The month is tested before 德, so in 子午 months the 忌 stays firm even on a 德 day.
            if (MonthIn({Zi, Wu})) return T(Treatment::Firm, Grade::None, kYanDuiPo);
            if (De() || Has(S::TianShe)) return Lift(Grade::None, kYanDuiDe, {});
            return T(Treatment::Normal, Grade::None, kOwn);
        case S::DaShi:
        case S::XianChi:
            return RuleDaShi();
        case S::TianLi:
            return RuleTianLi();
        case S::SiQi:
            // Without 德 the other cases do not matter. With it, a 辰戌 month day that also carries
            // 月厌 is turned from Lifted into Firm, so this test has to come before the lifting.
            if (!De()) return T(Treatment::Normal, Grade::None, kOwn);
            if (MonthIn({Chen, Xu}) && Has(S::YueYan))
                return T(Treatment::Firm, Grade::None, kSiQiYan);
            return Lift(Grade::None, kSiQiDe, kMilitaryAndMedicine);
        case S::XiaoHao:
            if (!De() && !Has(S::TianYuan)) return T(Treatment::Normal, Grade::None, kOwn);
            if (MonthIn({Zi, Wu, Mao, You}) && Has(S::JieSha))
                return T(Treatment::Firm, Grade::None, kXiaoHaoJie);
            return Lift(Grade::None, kXiaoHaoDe, {});
        case S::SiHao:
            // Each clause names the helper accepted in that month: 天德 or 月德 in 辰, 天德合 in 寅申, 月德合
            // in 巳, 三合 in 辰戌丑未. A 天德合 in a 辰 month lifts nothing unless one of the other clauses
            // holds.
            if ((MonthIn({Chen}) && (Has(S::TianDe) || Has(S::YueDe))) ||
                (MonthIn({Yin, Shen}) && Has(S::TianDeHe)) || (MonthIn({Si}) && Has(S::YueDeHe)) ||
                (MonthIn({Chen, Xu, Chou, Wei}) && Has(S::SanHe)))
                return Lift(Grade::None, kSiHaoDe, kMilitary);
            return T(Treatment::Normal, Grade::None, kOwn);
        case S::SiFei:
            // Together with 月破 this forbids the whole day; alone it is a firm 忌 on its own acts.
            if (Has(S::YuePo)) return T(Treatment::All, Grade::None, kSiFeiPo);
            return firm;
        case S::SiJiDay:
        case S::SiQiong:
            // monthIndex counts from 正月 as 0 and the cycle from 甲子 as 0, so 0 and 11 are 正月 and
            // 乙亥. On any other day the 忌 is firm, even if 天愿 is present.
            if (d_.monthIndex == 0 && cycle_ == 11 && Has(S::TianYuan))
                return Lift(Grade::None, kSiQiongYuan, kMilitary);
            return firm;
        case S::WuXu:
            if (De() || Has(S::LiuHe)) return Lift(Grade::None, kWuXuDe, {});
            return T(Treatment::Normal, Grade::None, kOwn);
        case S::BaFeng:
            if (De() || Has(S::LiuHe)) return Lift(Grade::None, kBaFengDe, {});
            return T(Treatment::Normal, Grade::None, kOwn);
        case S::WuMu:
            if ((mb_ == Wu || mb_ == Zi) && Has(S::YueDe)) return Lift(Grade::None, kWuMuDe, {});
            return T(Treatment::Normal, Grade::None, kOwn);
        case S::JiuKong:
            // 九空 has no rule of its own in six months. 巳亥 months follow RuleYan; 辰戌丑未 follow
            // RulePo, which gives a firm 忌 in 辰戌丑 but in 未 a partial lifting or a day wholly
            // forbidden, depending on 德.
            if (MonthIn({Si, Hai})) return RuleYan();
            if (MonthIn({Chen, Xu, Chou, Wei})) return RulePo();
            if (Has(S::YueDe) || Has(S::TianDeHe) || Has(S::YueDeHe))
                return Lift(Grade::None, kJiuKongDe, {});
            return T(Treatment::Normal, Grade::None, kOwn);
        case S::FuRi:
        case S::ChongRi:
            // Quiet is not the same as Lifted: Resolve takes the acts off 宜 without putting them
            // on 忌, where a lifted act may still be 宜 if another spirit offers it.
            if (De() || Has(S::TianShe) || Has(S::LiuHe))
                return T(Treatment::Quiet, Grade::None, kFuChongDe);
            return T(Treatment::Normal, Grade::None, kOwn);
        case S::WuLi:
            if (De() || Has(S::TianShe) || Has(S::SanHe) || Has(S::LiuHe))
                return Lift(Grade::None, kWuLiDe, {});
            return T(Treatment::Normal, Grade::None, kOwn);
        case S::BaZhuan:
            if (Has(S::TianYuan)) return Lift(Grade::None, kBaZhuanYuan, kMilitary);
            return firm;
        case S::YouHuo:
        case S::TianZei:
        case S::SiJi:
        case S::JiuKan:
        case S::JiuJiao:
        case S::TuFuSymbol:
        case S::DiNang:
        case S::BingJin:
        case S::DaSha:
        case S::GuiJi:
        case S::XueJi:
        case S::WangWang:
        case S::QiWangWang:
        case S::ChuShuiLong:
        case S::ZhuanRi:
        case S::FaRi:
        case S::FanZhi:
            return firm;
        // After 上朔 …: "与德合赦愿并犹忌，以下并同" (010-69a): the date's 忌 are all firm.
        case S::TuWang:
        case S::FuShe:
        case S::ShuoXianWang:
        case S::ShiWuRi:
        case S::RenShen:
        case S::ChangXing:
        case S::DuanXing:
            return T(Treatment::Firm, Grade::None, kFirmDate);
        case S::BaiJiStem:
        case S::BaiJiBranch:
            return T(Treatment::Firm, Grade::None, kBaiJi);
        default:
            return T(Treatment::Normal, Grade::None, kOwn);
    }
}

// The 忌 of the 百忌 (010-72a) of a day's stem and branch.
ActSet BaiJiStemActs(int stem) {
    // Stems without a case return an empty set, and ForbidAll then drops the spirit before asking
    // for its treatment.
    switch (stem) {
        case stem::Jia:
            return Acts("开仓库出货财");
        case stem::Yi:
            return Acts("栽种");
        case stem::Ding:
            return Acts("剃头");
        case stem::Geng:
            return Acts("经络");
        case stem::Xin:
            return Acts("酝酿");
        case stem::Ren:
            return Acts("开渠");
        default:
            return {};
    }
}
ActSet BaiJiBranchActs(int b) {
    // Three of these bans reach further in Resolve: 寅 with 祭祀 also takes 祈福 and 求嗣 off 宜, 巳 with
    // 出行 takes off 出师遣使, and 酉 with 宴会 takes off 庆赐赏贺. Resolve tests the branch itself for these,
    // so a change here does not carry over.
    switch (b) {
        case Chou:
            return Acts("冠带");
        case Yin:
            return Acts("祭祀");
        case Mao:
            return Acts("穿井");
        case Si:
            return Acts("出行");
        case Wu:
            return Acts("苫盖");
        case Wei:
            return Acts("求医疗病");
        case Shen:
            return Acts("安床");
        case You:
            return Acts("宴会");
        case Hai:
            return Acts("嫁娶");
        default:
            return {};
    }
}

// 人神 (010-71b): 十二日、十五日忌剃头; 一 六 十五 十九 二十一 二十三日忌整手足甲.
ActSet RenShenActs(int lunarDay) {
    // The two tests are independent and add up: day 15 gives both 剃头 and 整手足甲, day 12 only the
    // first, day 6 only the second, and day 2 nothing.
    ActSet out;
    if (lunarDay == 12 || lunarDay == 15) out |= Acts("剃头");
    if (lunarDay == 1 || lunarDay == 6 || lunarDay == 15 || lunarDay == 19 || lunarDay == 21 ||
        lunarDay == 23)
        out |= Acts("整手足甲");
    return out;
}

// The spirits whose whole day is 诸事皆忌 by 卷十's lists (010-48a–49b), in the order named.
constexpr S kAllJiLists[] = {S::DaHui,   S::XiaoHui,        S::DanYin,          S::ChunYang,
                             S::GuYang,  S::ChunYin,        S::YinWei,          S::JiaoPo,
                             S::JiChong, S::YangPoYinChong, S::YinDaoChongYang, S::SanYin,
                             S::JuCuo,   S::JueYin,         S::JueYang};

// The eight cells where 德合 meets 赦愿, "诸事不忌" (铺注条例 010-77a): the text reads 二月甲戌
// 四月 丙申 六月甲子 七月戊申 八月庚辰 九月辛卯 十月甲子 十二月甲子. Its own rule puts the 六月
// cell on 甲午 — 天德 月德 and 夏 天赦 — while 六月甲子 has 德 but neither 赦 nor 愿; the rule is
// followed.
bool NoJiCell(const SpiritSet& s) {
    // Treats 德, 天赦 and 天愿 as three groups and asks for two of them. 天德 with 月德 is one group and
    // fails; 天德 with 天赦 passes, and so does 天赦 with 天愿 without any 德.
    const auto has = [&s](S x) { return s.Has(Index(x)); };
    const bool de = has(S::TianDe) || has(S::YueDe) || has(S::TianDeHe) || has(S::YueDeHe);
    const bool she = has(S::TianShe);
    const bool yuan = has(S::TianYuan);
    return (de && (she || yuan)) || (she && yuan);
}

// ---------------------------------------------------------------------------------------------
// The merging
// ---------------------------------------------------------------------------------------------

// Any of 德合赦愿 月恩 四相 时德 on the day (铺注条例 010-74a).
bool HasDeLike(const SpiritSet& s) {
    // The widest of the helper tests: De() plus 天赦, 天愿, 月恩, 四相 and 时德. Forbid uses it to word a
    // firm 忌 and Resolve to drop cancelling 忌, so adding a spirit here changes both reasons and
    // lists.
    for (const S x : {S::TianDe, S::YueDe, S::TianDeHe, S::YueDeHe, S::TianShe, S::TianYuan,
                      S::YueEn, S::SiXiang, S::ShiDe})
        if (s.Has(Index(x))) return true;
    return false;
}

// Collects the offers and bans of the day's spirits into sets that Resolve then weighs. With
// KeepParts false, Keep compiles to nothing and parts may be null. Nothing in the merging may
// therefore read its facts from parts, or Judge and JudgeLists would give different lists.
template <bool KeepParts>
struct Merger {
    const DayInput& d;
    const SpiritSet& s;
    DayRules rules;
    std::vector<Contribution>* parts;

    // yi gathers all offers before any ban is weighed. normal holds the acts of Normal and Firm 忌
    // and what Lifted ones keep; cancel and quiet hold those of their own treatments. The sets may
    // overlap: an act can be offered, cancelled and fully forbidden at once, and Resolve sets the
    // precedence.
    ActSet yi, normal, cancel, quiet;
    bool all = false;
    S allBy{};
    std::uint8_t allRule = 0;

    Merger(const DayInput& day, const SpiritSet& spirits, std::vector<Contribution>* out)
        : d(day), s(spirits), rules(day, spirits), parts(out) {}

    bool Has(S x) const { return s.Has(Index(x)); }

    void Keep(const Contribution& c) {
        if constexpr (KeepParts) parts->push_back(c);
    }

    void Grant(S x, ActSet acts, std::uint8_t rule = kOwn) {
        if (acts.None()) return;
        yi |= acts;
        Keep({x, true, Treatment::Normal, Grade::None, rule, acts, {}});
    }

    // Files one spirit's acts under the set its treatment calls for and records the part for the
    // reasons. An empty list is dropped unless the treatment is All, because the day-list spirits
    // arrive with no acts and still forbid everything.
    void Forbid(S x, ActSet acts, Treated t) {
        if (acts.None() && t.treatment != Treatment::All) return;
        // 犹忌 is worth saying only where a 德 stands beside it.
        if (t.treatment == Treatment::Firm && (t.rule == kFirm || t.rule == kFirmDate) &&
            !HasDeLike(s))
            t.rule = kOwn;
        Contribution c{x, false, t.treatment, t.grade, t.rule, acts, {}};
        switch (t.treatment) {
            case Treatment::Normal:
            case Treatment::Firm:
                normal |= acts;
                break;
            case Treatment::Lifted:
                // Splits the acts in two. With acts A, B, C and kept B, D the part forbids B and
                // records A and C as freed; only B joins normal. ReasonOf later uses the freed set
                // to name the spirit that was outweighed.
                c.acts = acts & t.kept;
                c.freed = acts - t.kept;
                normal |= c.acts;
                break;
            case Treatment::Cancel:
                cancel |= acts;
                break;
            case Treatment::Quiet:
                quiet |= acts;
                break;
            case Treatment::All:
                // The first spirit to forbid the whole day gives the verdict its name and rule.
                // Later ones are still recorded as parts but do not replace it.
                if (!all) {
                    all = true;
                    allBy = x;
                    allRule = t.rule;
                }
                c.acts = ActSet::All();
                break;
        }
        // A lifted spirit that forbids nothing more is still named: it is why the day is free.
        Keep(c);
    }

    void GrantAll() {
        // The spirits that give anything of their own.
        static constexpr SpiritSet kGiving = [] {
            // The mask is worked out at compile time from kSpiritActs, so the loop below visits
            // only spirits that have a 宜 list. A spirit whose 宜 comes from a compound alone is
            // handled by the explicit tests further down.
            SpiritSet out;
            for (int i = 0; i < kSpiritCount; ++i)
                if (kSpiritActs[static_cast<std::size_t>(i)].yi.Any()) out.Set(i);
            return out;
        }();
        const int m = d.monthIndex;
        const int c = d.dayCycle;
        // "六月己未亦不从德合所宜", "六月己巳亦不从德合所宜" (010-49a);
        // "四月丙午六月戊午亦不从德愿所宜" (010-48b).
        const bool noDe = m == 5 && (c == 55 || c == 5);
        // Month and cycle count from 0, so 3 and 42 are 四月丙午, 5 and 54 六月戊午; for noDe, 55 and 5 in
        // month 5 are 六月己未 and 六月己巳. On all four the 德 spirits give nothing, and on the two here
        // 天赦 and 天愿 are silent as well.
        const bool noDeYuan = (m == 3 && c == 42) || (m == 5 && c == 54);
        (s & kGiving).ForEach([&](int i) {
            const S x = static_cast<S>(i);
            const bool de = x == S::TianDe || x == S::YueDe || x == S::TianDeHe || x == S::YueDeHe;
            // The return leaves the lambda, not GrantAll, so just this spirit is skipped. Its
            // presence still counts for De() and the treatments of the bans.
            if ((noDe || noDeYuan) && de) return;
            if (noDeYuan && (x == S::TianShe || x == S::TianYuan)) return;
            Grant(x, kSpiritActs[static_cast<std::size_t>(i)].yi);
        });
        // Compounds.
        if (Has(S::TianEn) && (Has(S::YiMa) || Has(S::TianMa) || Has(S::JianRi)))
            Grant(S::TianEn, Acts("颁诏 宣政事"), kCompoundEnHorse);
        // 建日 counts as a partner for 天恩 above but not here, so it is left out of horse.
        const bool horse = Has(S::YiMa) || Has(S::TianMa);
        for (const S x : {S::YueEn, S::SiXiang, S::ShiDe})
            if (Has(x) && horse) Grant(x, Acts("诏命公卿招贤"), kCompoundEnGong);
        if ((Has(S::JiQi) && m == 9 && Has(S::TianMa)) ||
            (Has(S::TianXi) && m == 4 && Has(S::TianMa)))
            Grant(Has(S::JiQi) ? S::JiQi : S::TianXi, Acts("诏命公卿招贤"), kCompoundQiTianMa);
        // Two sets of partners that look alike: 时德 belongs to the first and 开日 to the second. 收日,
        // 六合 and 五富 use the first, 母仓 and 天仓 the second, so 五富 on a 开日 gains no 修仓库 from that
        // alone.
        const bool enXiangDe = Has(S::YueEn) || Has(S::SiXiang) || Has(S::ShiDe);
        const bool enXiangKai = Has(S::YueEn) || Has(S::SiXiang) || Has(S::KaiRi);
        for (const S x : {S::ShouRiHarvest, S::LiuHe, S::WuFu})
            if (Has(x) && enXiangDe) Grant(x, Acts("修仓库"), kCompoundCang);
        for (const S x : {S::MuCang, S::TianCang})
            if (Has(x) && enXiangKai) Grant(x, Acts("修仓库"), kCompoundCang);
        if (Has(S::SanHe)) {
            // The day's branch decides what 三合 adds. Cycle 11 is 亥 and brings the acts of 母仓;
            // cycle 0 is 子 and brings those of 王日; cycle 4 is 辰 and adds nothing beyond the
            // spirit's own list.
            const int b = c % 12;
            if (b == Yin || b == Shen || b == Si || b == Hai)
                Grant(S::SanHe, lists::kMuCangYi, kSanHeSheng);
            if (b == Zi || b == Wu || b == Mao || b == You)
                Grant(S::SanHe, lists::kWangRiYi, kSanHeWang);
        }
        for (const S x : {S::ZhiRi, S::WeiRi, S::ShouRiHarvest}) {
            if (!Has(x)) continue;
            // By the rule texts the hunting season ends at 立春 and the fishing season starts at 雨水,
            // which comes later, so the two do not overlap. The 伐木 season lies inside the hunting
            // one, so a 危日 after 立冬 can gain both 畋猎 and 伐木.
            if (d.frostToSpring) Grant(x, Acts("畋猎"), kSeasonHunt);
            if (d.rainToSummer) Grant(x, Acts("取鱼"), kSeasonFish);
        }
        if (d.winterToSpring)
            for (const S x : {S::WeiRi, S::WuShenRi})
                if (Has(x)) Grant(x, Acts("伐木"), kSeasonWood);
    }

    void ForbidAll() {
        // The spirits that forbid anything: those with a list, the 百忌 and 人神 of the day, and
        // 卷十's day lists.
        static constexpr SpiritSet kForbidding = [] {
            // 百忌 and 人神 are added by hand because their acts depend on the day and not on the
            // table, and the day-list spirits because they forbid everything without a list. If
            // left out of this mask they would not be visited at all.
            SpiritSet out;
            for (int i = 0; i < kSpiritCount; ++i)
                if (kSpiritActs[static_cast<std::size_t>(i)].ji.Any()) out.Set(i);
            for (const S x : {S::BaiJiStem, S::BaiJiBranch, S::RenShen}) out.Set(Index(x));
            for (const S x : kAllJiLists) out.Set(Index(x));
            return out;
        }();
        (s & kForbidding).ForEach([&](int i) {
            const S x = static_cast<S>(i);
            // The table's list is the starting point; 百忌 replaces it by stem or branch, 人神 by the
            // lunar day where one is known. Cycle 11 has stem 1 and branch 11, 乙 and 亥, and so
            // gives 栽种 and 嫁娶.
            ActSet acts = kSpiritActs[static_cast<std::size_t>(i)].ji;
            if (x == S::BaiJiStem) acts = BaiJiStemActs(d.dayCycle % 10);
            if (x == S::BaiJiBranch) acts = BaiJiBranchActs(d.dayCycle % 12);
            if (x == S::RenShen && d.lunar) acts = RenShenActs(d.lunar->LunarDay);
            // monthIndex 0 is 正月. 出师 is added before the treatment is asked for, so it is lifted
            // or kept together with the rest of 建日's acts.
            if (x == S::YueJian && d.monthIndex == 0) acts.Set(Index(Act::ChuShi));
            // 开日: 伐木 畋猎 取鱼 under the common rule, the burials neither 宜 nor 忌.
            if (x == S::KaiRi) {
                Forbid(x, acts, {Treatment::Normal, Grade::None, kOwn, {}});
                // A second entry for the same spirit, with its own treatment: the burial acts are
                // taken off 宜 but do not appear as 忌, while the first entry forbids in full.
                Forbid(x, lists::kBurial, {Treatment::Quiet, Grade::None, kKaiRiBurial, {}});
                return;
            }
            if (x == S::TianDe || x == S::YueDe || x == S::TianDeHe || x == S::YueDeHe ||
                x == S::TianShe) {
                // A helpful spirit's own bans do not go through Treat, since its own presence must
                // not lift them.
                Forbid(x, acts, {Treatment::Normal, Grade::None, kOwn, {}});
                return;
            }
            for (const S list : kAllJiLists)
                if (x == list) {
                    // No acts are passed; the All treatment makes Forbid fill in the complete set.
                    // These spirits skip Treat, so no 德 on the day softens them.
                    Forbid(x, {}, {Treatment::All, Grade::Lowest, kDayList, {}});
                    return;
                }
            // On a day without an act for this spirit, such as a 丙 stem under 百忌, nothing is
            // recorded and its rule is not evaluated.
            if (acts.None()) return;
            Forbid(x, acts, rules.Treat(x));
        });
    }
};

template <bool KeepParts>
void Resolve(const DayInput& d, const SpiritSet& s, ActSet& yiOut, ActSet& jiOut, Verdict& verdict,
             S& verdictBy, std::uint8_t& verdictRule, std::vector<Contribution>* parts) {
    // Merging comes first and weighing after it, since what a cancelling 忌 does depends on the
    // offers of all spirits. verdict has to be None on entry: the steps below set it only when no
    // earlier one has.
    Merger<KeepParts> m(d, s, parts);
    m.GrantAll();
    m.ForbidAll();
    const auto has = [&s](S x) { return s.Has(Index(x)); };

    ActSet yi, ji;
    if (m.all) {
        // One All outweighs everything, including the editorial rules and the 诸事不忌 cells, which
        // are handled only in the other branch. 宜 stays empty.
        ji = ActSet::All();
        verdict = Verdict::AllJi;
        verdictBy = m.allBy;
        verdictRule = m.allRule;
    } else {
        // A copy of the offers that stays unchanged while yi shrinks, so that later steps still
        // ask what was offered and not what survived.
        const ActSet candidates = m.yi;
        // Say 祭祀, 嫁娶 and 安葬 are offered, 祭祀 is in normal, 嫁娶 and 开市 in cancel, 安葬 in quiet. Then 宜
        // is empty and 忌 has 祭祀 and 开市. 嫁娶 and 安葬 stand on neither list, 嫁娶 because offer and ban
        // met, 安葬 because it is quiet.
        yi = candidates - m.normal - m.cancel - m.quiet;
        ji = m.normal | (m.cancel - candidates);
        // 铺注条例 (010-73b–77a).
        const ActSet cancelOnly = (m.cancel - candidates) - m.normal;
        // Acts that dropped off both lists through a meeting of offer and ban. In the example
        // above this is 嫁娶, while cancelOnly is 开市. An act that a full 忌 also forbids belongs to
        // neither set, as it stays 忌 regardless.
        const ActSet cancelled = (candidates & m.cancel) - m.normal;
        // Releases only 忌 that rest on a cancelling spirit alone. Members under a Normal or Firm 忌
        // stay on the list, so the groups below can be named generously.
        const auto free = [&](ActSet members) { ji -= members & cancelOnly; };
        const auto isCancelled = [&](Act a) { return cancelled.Has(Index(a)); };
        // 德合赦愿月恩四相时德 days annotate no 忌 of these unless firm or 从忌不从宜.
        if (HasDeLike(s)) free(Acts("进人口 安床 经络 酝酿 开市 立券交易 纳财 开仓库出货财"));
        // The groups that go together when 吉凶相抵 clears one of them.
        if (isCancelled(Act::JieHunYin)) free(Acts("冠带 纳采问名 嫁娶 进人口"));
        if (isCancelled(Act::JiaQu)) {
            // Not where only 不将 kept 嫁娶 off the list (then the others stay 忌).
            bool onlyBuJiang = true;
            // Goes through the day's spirits and their table lists instead of the recorded parts,
            // which do not exist when KeepParts is false.
            s.ForEach([&](int i) {
                const S x = static_cast<S>(i);
                if (x != S::BuJiang &&
                    kSpiritActs[static_cast<std::size_t>(i)].yi.Has(Index(Act::JiaQu)))
                    onlyBuJiang = false;
            });
            if (!onlyBuJiang) free(Acts("冠带 结婚姻 纳采问名 进人口 般移 安床"));
        }
        if (isCancelled(Act::YiXi)) free(Acts("安床"));
        if (isCancelled(Act::AnChuang)) free(Acts("般移"));
        if (isCancelled(Act::JieChu)) free(Acts("整容剃头 整手足甲"));
        if (isCancelled(Act::XiuZaoDongTu) || isCancelled(Act::ShuZhuShangLiang))
            free(Acts(
                "修宫室 缮城郭 筑堤防 修仓库 鼓铸 苫盖 修置产室 开渠穿井 安碓硙 补垣塞穴 修饰垣墙 "
                "平治道涂 破屋坏垣"));
        // 纳财 can release the market group here but is missing from the next test, so a cancelled
        // 纳财 alone leaves 开仓库出货财 on 忌.
        if (isCancelled(Act::KaiShi) || isCancelled(Act::LiQuan) || isCancelled(Act::JiaoYi) ||
            isCancelled(Act::NaCai))
            free(Acts("开市 立券交易 纳财"));
        // "不注忌开市立券交易亦不注忌开仓库出货财，如遇专忌之日则仍注忌" (专忌 are firm, kept).
        if (isCancelled(Act::KaiShi) || isCancelled(Act::LiQuan) || isCancelled(Act::JiaoYi))
            free(Acts("开仓库出货财"));
        if (isCancelled(Act::MuYang)) free(Acts("纳畜"));
        if (isCancelled(Act::NaChu)) free(Acts("牧养"));
        if (cancelled.Any() || cancelOnly.Any()) {
            // Unlike the groups above, this pair is driven by what is still 宜: if 安葬 is good
            // today, a merely cancelling 忌 on 启攒 is dropped, and the same the other way round.
            if (yi.Has(Index(Act::AnZang))) free(Acts("启攒"));
            if (yi.Has(Index(Act::QiZan))) free(Acts("安葬"));
        }
        if (isCancelled(Act::QiFu)) free(Acts("求嗣"));
        // 天狗、寅日忌祭祀不注宜祈福求嗣.
        if (ji.Has(Index(Act::JiSi)) && (has(S::TianGou) || d.dayCycle % 12 == Yin))
            yi -= Acts("祈福 求嗣");
        // Tests the branch alone, since 巳 forbids 出行 by 百忌. The acts only leave 宜 and do not
        // become 忌; the 酉 line below works alike.
        if (d.dayCycle % 12 == Si) yi -= Acts("出师遣使");
        if (d.dayCycle % 12 == You) yi -= Acts("庆赐赏贺");
        // The two groups exclude each other from 宜. Both tests read ji and both change yi, so one
        // cannot set off the other and their order does not matter.
        if (ji.Has(Index(Act::ZhaoMingGongQing)) || ji.Has(Index(Act::ZhaoXian)))
            yi -= Acts("施恩封拜 举正直");
        if (ji.Intersects(Acts("施恩封拜 举正直"))) yi -= Acts("诏命公卿招贤");
        // Asks for the 忌 as well as for 月厌 itself, because a 月厌 that was lifted or cancelled may
        // no longer forbid going out. This must run after ji has been thinned by the groups above.
        const bool yanForbidsGoing = has(S::YueYan) && ji.Intersects(Acts("出行 上官赴任"));
        if (yanForbidsGoing) yi -= Acts("颁诏 施恩封拜 诏命公卿招贤 举正直");
        if (yi.Has(Index(Act::XuanZhengShi)) && (yanForbidsGoing || has(S::WangWang))) {
            yi.Reset(Index(Act::XuanZhengShi));
            // 布政事 takes the place of 宣政事 unless it is forbidden itself; then neither is noted.
            if (!ji.Has(Index(Act::BuZhengShi))) yi.Set(Index(Act::BuZhengShi));
        }
        // On a day where 宣政事 survived, 布政事 is dropped, so that at most one of the two stands under
        // 宜.
        if (yi.Has(Index(Act::XuanZhengShi))) yi.Reset(Index(Act::BuZhengShi));
        // "疗目针刺无宜日与疗病同也，鼓铸苫盖无宜日与修造同也" (卷十一 011-26a): they are 宜 where
        // 求医疗病 and 修造动土 are, their own 忌 apart.
        const auto follow = [&](Act leader, std::initializer_list<Act> followers) {
            // Followers copy the leader as it stands at this point, so this has to come after the
            // steps above that take acts off 宜. A follower with a 忌 of its own is skipped.
            for (const Act f : followers)
                if (yi.Has(Index(leader)) && !ji.Has(Index(f))) yi.Set(Index(f));
        };
        follow(Act::QiuYiLiaoBing, {Act::LiaoMu, Act::ZhenCi});
        follow(Act::XiuZaoDongTu, {Act::GuZhu, Act::ShanGai});
        if (yi.Has(Index(Act::YingJianGongShi))) yi.Reset(Index(Act::XiuGongShi));
        // Removed from 宜 only. These spirits' own 忌 are already in ji, and nothing is added to
        // them here.
        if (has(S::SiJiDay) || has(S::SiQiong)) yi -= Acts("破土 启攒");
        // 岁薄 逐阵: "所宜事照月厌所忌删，所忌仍从本日".
        if (has(S::SuiBo) || has(S::ZhuZhen)) yi -= lists::kYanJi | lists::kDiHuoJi;
        // 二分二至 不注 (冬至 also 伐木).
        if (has(S::DongZhi) || has(S::XiaZhi) || has(S::ChunFen) || has(S::QiuFen)) {
            yi -= lists::kFenZhiUnnoted;
            if (has(S::DongZhi)) yi.Reset(Index(Act::FaMu));
        }
        // The days of a few: 上朔 四离 四绝 "止不忌 … 余事皆忌", 晦日 "亦止宜祭祀等事", 无禄 and
        // 月忌 "止注".
        for (const S x : {S::ShangShuo, S::SiLi, S::SiJue})
            if (has(x)) {
                // Every act outside the free list becomes 忌 and 宜 is cut down to that list. A free
                // act already forbidden by some spirit stays 忌, so the list limits the blanket ban
                // and grants nothing.
                ji |= ActSet::All() - lists::kShangShuoFree;
                yi &= lists::kShangShuoFree;
                // The first rule to reach a verdict keeps it, which gives the order 上朔, 四离, 四绝,
                // then 无禄, 月忌 and last 诸事不忌. The changes to the lists are made even when the
                // verdict belongs to another rule.
                if (verdict == Verdict::None) {
                    verdict = Verdict::RestJi;
                    verdictBy = x;
                    verdictRule = kShangShuo;
                }
            }
        // 晦日 narrows 宜 like the days above but adds no 忌 and gives no verdict.
        if (has(S::HuiRi)) yi &= lists::kShangShuoFree;
        if (has(S::WuLu)) {
            yi &= lists::kWuLuOnly;
            if (verdict == Verdict::None) {
                verdict = Verdict::OnlyNoted;
                verdictBy = S::WuLu;
                verdictRule = kWuLu;
            }
        }
        if (has(S::YueJi)) {
            yi &= lists::kYueJiOnly;
            if (verdict == Verdict::None) {
                verdict = Verdict::OnlyNoted;
                verdictBy = S::YueJi;
                verdictRule = kYueJi;
            }
        }
        if (NoJiCell(s)) {
            // Clears 忌 without giving anything back to 宜: an act that a 忌 had already removed from
            // the offers ends on neither list.
            ji = {};
            if (verdict == Verdict::None) {
                verdict = Verdict::NoJi;
                verdictBy = has(S::TianYuan) ? S::TianYuan : S::TianShe;
                verdictRule = kNoJi;
            }
        }
        // Guarantees that no act stands on both lists. ReasonOf looks at 宜 first and would explain
        // such an act as good only.
        yi -= ji;
    }
    yiOut = yi;
    jiOut = ji;
}

}  // namespace

// The full result, with a Contribution for each spirit that offers, forbids or is lifted, which
// ReasonOf needs. The spirit set must be filled before Resolve, which reads it by reference while
// writing the other members.
Judgement Judge(const DayInput& day) {
    Judgement j;
    j.dayCycle = day.dayCycle;
    j.spirits = SpiritsOf(day);
    j.zhishen = ZhishenIndex(MonthBranch(day.monthIndex), day.dayCycle % 12);
    Resolve<true>(day, j.spirits, j.yi, j.ji, j.verdict, j.verdictBy, j.verdictRule, &j.parts);
    return j;
}

// Runs the same merging as Judge and so gives the same lists and verdict, but collects no parts.
// The verdict's spirit and rule are received in locals and dropped, so no reasons can be told from
// the result.
YiJi JudgeLists(const DayInput& day) {
    YiJi out;
    out.spirits = SpiritsOf(day);
    out.zhishen = ZhishenIndex(MonthBranch(day.monthIndex), day.dayCycle % 12);
    S by{};
    std::uint8_t rule = 0;
    Resolve<false>(day, out.spirits, out.yi, out.ji, out.verdict, by, rule, nullptr);
    return out;
}

std::optional<Judgement> JudgementOf(int year, int month, int day, Reckoning reckoning) {
    const std::optional<DayInput> in = DayInputOf(year, month, day, reckoning);
    // A date for which DayInputOf gives no input has no judgement either, as opposed to one with
    // empty lists.
    if (!in) return std::nullopt;
    return Judge(*in);
}

// ---------------------------------------------------------------------------------------------
// Reasons
// ---------------------------------------------------------------------------------------------

namespace {

std::string_view GradeName(Grade g) {
    switch (g) {
        case Grade::Top:
            return "上";
        case Grade::Second:
            return "上次";
        case Grade::Middle:
            return "中";
        case Grade::Fourth:
            return "中次";
        case Grade::Low:
            return "下";
        case Grade::Lowest:
            return "最下";
        case Grade::None:
            break;
    }
    // Empty for Grade::None; PartText leaves out the grade words in that case and does not call
    // this.
    return {};
}

std::string_view VerdictName(Verdict v) {
    switch (v) {
        case Verdict::AllJi:
            return "诸事皆忌";
        case Verdict::RestJi:
            return "余事皆忌";
        case Verdict::OnlyNoted:
            return "诸事不宜";
        case Verdict::NoJi:
            return "诸事不忌";
        case Verdict::None:
            break;
    }
    return {};
}

// One spirit's part in words: "天愿（卷十 010-11a）", "平日：上，亥月平日值…（卷十 010-32a）".
// Where 卷十 gives the 忌 of the officers that also have 宜 of their own.
std::string_view ForbiddingPage(Spirit spirit) {
    // These four officers have 宜 and 忌 on different pages, and their table entry is used for the 宜
    // side. For all other spirits the one page serves both.
    switch (spirit) {
        case Spirit::ManRi:
            return "卷十 010-36b";
        case Spirit::PingRi:
            return "卷十 010-31a";
        case Spirit::ShouRiHarvest:
            return "卷十 010-34b";
        case Spirit::BiRi:
            return "卷十 010-37a";
        default:
            return kSpirits[static_cast<std::size_t>(Index(spirit))].rules;
    }
}

// Builds a name, then an optional grade and rule text, then the page. The rule's own page comes
// first; without one the spirit's page is used, chosen by lucky. kPingHai at Top gives
// 平日：上等，亥月平日值…（卷十 010-32a）, while kOwn has no text and gives just the name and page.
std::string PartText(Spirit spirit, int dayCycle, Grade grade, std::uint8_t rule, bool lucky) {
    std::string out = SpiritName(spirit, dayCycle);
    const RuleCase& r = kRules[rule < kRuleCount ? rule : 0];
    const std::string_view page = !r.page.empty() ? r.page
                                  : lucky ? kSpirits[static_cast<std::size_t>(Index(spirit))].rules
                                          : ForbiddingPage(spirit);
    if (r.text.empty()) return out + "（" + std::string(page) + "）";
    out += "：";
    if (grade != Grade::None) out += std::string(GradeName(grade)) + "等，";
    return out + std::string(r.text) + "（" + std::string(page) + "）";
}

void AddUnique(std::vector<Spirit>& list, Spirit s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

// The parts of a reason: spirits that share one rule stand together ("平日、死神：…").
struct ReasonParts {
    struct Entry {
        std::string names;
        std::string tail;  // "（卷十 010-12b）" or "：上等，…（卷十 010-32a）"
        // Set for entries under kOwn. They are not joined, because two spirits with the same page
        // still have separate grounds, whereas a shared rule is one ground.
        bool own;
    };
    std::vector<Entry> entries;

    void Add(Spirit spirit, int dayCycle, Grade grade, std::uint8_t rule, bool lucky) {
        const std::string full = PartText(spirit, dayCycle, grade, rule, lucky);
        const std::string name = SpiritName(spirit, dayCycle);
        // Cuts the name off the front to leave the part that can be compared. This works only
        // while PartText begins with exactly SpiritName(spirit, dayCycle); text put before the
        // name would spoil the cut.
        const std::string tail = full.substr(name.size());
        const bool own = rule == kOwn;
        for (Entry& e : entries)
            if (!own && !e.own && e.tail == tail) {
                // Joins a further spirit to a rule already told, as in 平日、死神：…, and leaves the
                // names alone if this one is there. The grade is part of the tail, so the same
                // rule under two grades would stay two entries.
                if (e.names.find(name) == std::string::npos) e.names += "、" + name;
                return;
            }
        // Drops an exact repeat, for example a spirit that offers the same act both by its own
        // list and by another entry under kOwn.
        for (const Entry& e : entries)
            if (e.names == name && e.tail == tail) return;
        entries.push_back({name, tail, own});
    }
    std::string Text() const {
        std::string out;
        for (const Entry& e : entries) {
            if (!out.empty()) out += "；";
            out += e.names + e.tail;
        }
        return out;
    }
};

}  // namespace

// Explains one act from the recorded parts, repeating the precedence of Resolve: an act on 宜 names
// the spirits that offer it, an act on 忌 those whose ban counted. It needs a Judgement from Judge,
// and a change to how Resolve weighs the sets must be matched here.
std::optional<Reason> ReasonOf(const Judgement& j, Act act) {
    const int a = Index(act);
    // 疗目 针刺 鼓铸 苫盖 are 宜 as 求医疗病 or 修造动土 are.
    const bool medicineLike = act == Act::LiaoMu || act == Act::ZhenCi;
    const bool buildingLike = act == Act::GuZhu || act == Act::ShanGai;
    if ((medicineLike || buildingLike) && j.yi.Has(a)) {
        // Calls itself once at most, since neither leader is one of the four followers. The
        // leader's reason is taken over with the act replaced and a note added. Under 忌 this path
        // is not used, and the follower's own spirits are named.
        std::optional<Reason> leader =
            ReasonOf(j, medicineLike ? Act::QiuYiLiaoBing : Act::XiuZaoDongTu);
        if (leader) {
            leader->act = act;
            leader->rule += std::string("；") +
                            std::string(kRules[medicineLike ? kLikeMedicine : kLikeBuilding].text) +
                            "（卷十一 011-26a）";
            return leader;
        }
    }
    Reason r;
    r.act = act;
    ReasonParts texts;
    const int cycle = j.dayCycle;
    if (j.yi.Has(a)) {
        r.yi = true;
        for (const Contribution& c : j.parts)
            if (c.lucky && c.acts.Has(a)) {
                AddUnique(r.spirits, c.spirit);
                texts.Add(c.spirit, cycle, c.grade, c.rule, true);
            }
        // The 凶神 whose 忌 the day's 吉神 outweigh.
        for (const Contribution& c : j.parts)
            if (!c.lucky && c.treatment == Treatment::Lifted && c.freed.Has(a))
                texts.Add(c.spirit, cycle, c.grade, c.rule, false);
    } else if (j.ji.Has(a)) {
        r.yi = false;
        // The day as a whole is forbidden, so only the spirit that settled it is named and not
        // each one that bans this act.
        if (j.verdict == Verdict::AllJi) {
            AddUnique(r.spirits, j.verdictBy);
            texts.Add(j.verdictBy, cycle, Grade::None, j.verdictRule, false);
        } else {
            // Whether any lucky part offers the act, even if it did not reach 宜. This is the
            // counterpart of the candidates in Resolve and must be known before the bans are read,
            // as it decides if a cancelling one counts.
            bool offered = false;
            for (const Contribution& c : j.parts)
                if (c.lucky && c.acts.Has(a)) offered = true;
            for (const Contribution& c : j.parts) {
                // For a Lifted part acts holds just what was kept, so a spirit that freed this act
                // is passed over here.
                if (c.lucky || !c.acts.Has(a)) continue;
                if (c.treatment == Treatment::Quiet) continue;
                // A cancelling 凶神 forbids only what no 吉神 offers.
                if (c.treatment == Treatment::Cancel && offered) continue;
                AddUnique(r.spirits, c.spirit);
                texts.Add(c.spirit, cycle, c.grade, c.rule, false);
            }
            // No spirit forbids the act by itself; it is 忌 through the blanket ban of 上朔, 四离 or
            // 四绝, and so the verdict's spirit is named.
            if (r.spirits.empty() && j.verdict == Verdict::RestJi) {
                AddUnique(r.spirits, j.verdictBy);
                texts.Add(j.verdictBy, cycle, Grade::None, j.verdictRule, false);
            }
            if (r.spirits.empty())
                // A 忌 that only the whole day's rule lays (上朔 and the like) where a spirit with
                // 忌 of its own stands too: name every such day rule present.
                for (const Spirit x : {Spirit::ShangShuo, Spirit::SiLi, Spirit::SiJue})
                    if (j.spirits.Has(Index(x))) {
                        AddUnique(r.spirits, x);
                        texts.Add(x, cycle, Grade::None, kShangShuo, false);
                    }
        }
    } else {
        // The act is on neither list, because nothing concerns it or because offer and ban cleared
        // each other. Callers have to allow for this empty result.
        return std::nullopt;
    }
    r.rule = texts.Text();
    return r;
}

std::string ReasonText(const Reason& reason) {
    // Gives 宜 or 忌, the act's name and the collected grounds, for example 宜祭祀：天愿（卷十 010-11a）.
    return std::string(reason.yi ? "宜" : "忌") +
           std::string(kActNames[static_cast<std::size_t>(Index(reason.act))]) + "：" + reason.rule;
}

std::string VerdictText(const Judgement& j) {
    // An ordinary day has no verdict and gives an empty string, not a heading without a reason. No
    // grade is passed below, so the text carries the rule and page without a 等.
    if (j.verdict == Verdict::None) return {};
    return std::string(VerdictName(j.verdict)) + "：" +
           PartText(j.verdictBy, j.dayCycle, Grade::None, j.verdictRule,
                    j.verdict == Verdict::NoJi);
}

}  // namespace CnCalendar::xieji
