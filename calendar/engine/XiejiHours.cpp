// The hours of a day. See XiejiHours.h.
#include "calendar/engine/XiejiHours.h"

#include "calendar/engine/XiejiMonthTable.h"

namespace CnCalendar::xieji {

namespace {

using namespace branch;

// 日禄 of each stem (卷七 007-23b, 八禄): 甲寅 乙卯 丙戊巳 丁己午 庚申 辛酉 壬亥 癸子.
constexpr std::array<int, 10> kLu{Yin, Mao, Si, Wu, Si, Wu, Shen, You, Hai, Zi};
// 天乙贵人 (卷七 007-13b, 蠡海集's 阳贵 and 阴贵; 卷三十二's 六十日时辰定局 has both on each day).
constexpr std::array<int, 10> kYangGui{Wei, Shen, You, Hai, Chou, Zi, Chou, Yin, Mao, Si};
constexpr std::array<int, 10> kYinGui{Chou, Zi, Hai, You, Wei, Shen, Wei, Wu, Si, Mao};
// 喜神 (007-21b): 甲己寅 乙庚戌 丙辛申 丁壬午 戊癸辰, where the day's 五虎遁 reaches 丙.
constexpr std::array<int, 5> kXiShen{Yin, Xu, Shen, Wu, Chen};
// 天官贵人 (007-19b): the branch that hides the stem which rules the day stem (甲酉 乙申 丙子 丁亥
// 戊卯 己寅 庚午 辛巳 壬丑未 癸辰戌).
struct TwoBranches {
    int a, b;
};
constexpr std::array<TwoBranches, 10> kTianGuan{{{You, -1},
                                                 {Shen, -1},
                                                 {Zi, -1},
                                                 {Hai, -1},
                                                 {Mao, -1},
                                                 {Yin, -1},
                                                 {Wu, -1},
                                                 {Si, -1},
                                                 {Chou, Wei},
                                                 {Chen, Xu}}};
// 日刑 (007-24b): 子卯 相刑, 寅巳申, 丑戌未, 辰午酉亥 自刑.
constexpr std::array<int, 12> kXing{Mao, Xu, Si, Zi, Chen, Shen, Wu, Chou, Yin, You, Wei, Hai};
// 九丑 (007-42b–44a): the ten days of 乙戊己辛壬 on 子午卯酉.
constexpr std::array<int, 10> kJiuChouDays{24, 54, 48, 18, 51, 15, 27, 21, 45, 57};

// 贵登天门 by day or by night: "晝用阳贵夜用阴贵", the day reckoned from sunrise to sunset ("自当
// 以日出入为定", 007-18a) and the hours of dawn and dusk counting for both ("卯酉辰戌时兼占昼夜",
// 007-33b). By the 月将: from 谷雨 to 处暑 (酉 申 未 午将) the day holds 寅 to 戌; from 小雪 to
// 大寒 (寅 丑将) 辰 to 申; otherwise 卯 to 酉; the night the rest with the same two edges. This is
// sunrise and sunset at the capital in the middle of each 将's month; it gives 卷三十二's
// 贵登天门时 定局 (031-28a–37a) but for six of its 137 entries, which lie at the edges of day and
// night.
bool InSpan(int branch, int first, int last) noexcept {
    return Mod12(branch - first) <= Mod12(last - first);
}
bool DayHour(int jiang, int b) noexcept {
    if (jiang == You || jiang == Shen || jiang == Wei || jiang == Wu) return InSpan(b, Yin, Xu);
    if (jiang == Yin || jiang == Chou) return InSpan(b, Chen, Shen);
    return InSpan(b, Mao, You);
}
bool NightHour(int jiang, int b) noexcept {
    if (jiang == You || jiang == Shen || jiang == Wei || jiang == Wu) return InSpan(b, Xu, Yin);
    if (jiang == Yin || jiang == Chou) return InSpan(b, Shen, Chen);
    return InSpan(b, You, Mao);
}

Hour MakeHour(int dayCycle, int jiang, int b, int stemShift) noexcept {
    const int ds = StemOf(dayCycle);
    const int db = BranchOf(dayCycle);
    Hour h;
    h.branch = b;
    // 五鼠遁: 甲己日起甲子, 乙庚丙子, 丙辛戊子, 丁壬庚子, 戊癸壬子.
    const int hs = (2 * (ds % 5) + b + stemShift) % 10;
    h.cycle = Pillar(hs, b);
    h.zhishen = ZhishenIndex(db, b);
    h.huangdao = IsHuangdao(h.zhishen);
    const auto set = [&h](HourSpirit x) { h.spirits.Set(static_cast<int>(x)); };
    if (b == kLu[static_cast<std::size_t>(ds)]) set(HourSpirit::RiLu);
    if (b == kYangGui[static_cast<std::size_t>(ds)] || b == kYinGui[static_cast<std::size_t>(ds)])
        set(HourSpirit::TianYi);
    if (b == kXiShen[static_cast<std::size_t>(ds % 5)]) set(HourSpirit::XiShen);
    const TwoBranches guan = kTianGuan[static_cast<std::size_t>(ds)];
    if (b == guan.a || b == guan.b) set(HourSpirit::TianGuan);
    // 福星贵人 (007-20b): "日干生时干", the stem the day's stem produces with its own polarity.
    if (hs == (ds + 2) % 10) set(HourSpirit::FuXing);
    // 五不遇 (007-37b): "时干尅日干", by 神煞起例's stems alone, as the 日表 marks it.
    if (hs == (ds + 6) % 10) set(HourSpirit::WuBuYu);
    // 路空 (007-47b): the hours that 五鼠遁 gives 壬 and 癸.
    if (hs == stem::Ren || hs == stem::Gui) set(HourSpirit::LuKong);
    if (b == db) set(HourSpirit::RiJian);
    if (Mod12(b + db) == 1) set(HourSpirit::RiHe);
    if (b == std::array{Yin, Hai, Shen, Si}[static_cast<std::size_t>(db % 4)])
        set(HourSpirit::RiMa);
    if (b == Mod12(db + 6)) set(HourSpirit::RiPo);
    if (Mod12(b + db) == 7) set(HourSpirit::RiHai);
    if (b == kXing[static_cast<std::size_t>(db)]) set(HourSpirit::RiXing);
    // 四大吉时 (007-25b): 将 in the 四孟 甲丙庚壬时, in the 四仲 癸乙丁辛, in the 四季 艮巽坤乾;
    // each stem or trigram is the upper four 刻 of the hour after it ("壬时为子时上四刻", 007-35a).
    {
        const int kind = jiang % 3;  // 0 子午卯酉 (仲), 1 丑辰未戌 (季), 2 寅巳申亥 (孟)
        const int first = kind == 2 ? Zi : kind == 0 ? Chou : Yin;
        if (Mod12(b - first) % 3 == 0) set(HourSpirit::SiDaJi);
    }
    // 贵登天门 (007-32a): with the 将 laid on the hour, the 贵人 stands on 亥.
    if ((Mod12(Hai - kYangGui[static_cast<std::size_t>(ds)] + jiang) == b && DayHour(jiang, b)) ||
        (Mod12(Hai - kYinGui[static_cast<std::size_t>(ds)] + jiang) == b && NightHour(jiang, b)))
        set(HourSpirit::GuiDengTianMen);
    // 九丑 (007-43b): on its ten days, the hour on which 大吉 (丑) falls under the day's branch
    // ("内一层为子…戊子日则丑时为九丑").
    for (const int day : kJiuChouDays)
        if (dayCycle == day && b == Mod12(Chou - db + jiang)) set(HourSpirit::JiuChou);
    // 旬空 (007-45b): the two branches the day's 旬 leaves out.
    {
        const int start = Mod60(dayCycle - ds) % 12;  // branch of the 旬's 甲
        if (b == Mod12(start + 10) || b == Mod12(start + 11)) set(HourSpirit::XunKong);
    }
    return h;
}

}  // namespace

DayHours HoursOf(int dayCycle, int jiang, ZiHour convention) noexcept {
    dayCycle = Mod60(dayCycle);
    jiang = Mod12(jiang);
    DayHours out;
    out.convention = convention;
    for (int b = 0; b < 12; ++b) {
        Hour h = MakeHour(dayCycle, jiang, b, 0);
        h.startMinute = b == 0 ? -60 : 120 * b - 60;
        h.endMinute = 120 * b + 60;
        out.hours[static_cast<std::size_t>(b)] = h;
    }
    if (convention == ZiHour::Late) {
        out.count = 13;
        out.hours[0].startMinute = 0;
        Hour late = MakeHour(dayCycle, jiang, Zi, 12);
        late.lateZi = true;
        late.startMinute = 23 * 60;
        late.endMinute = 24 * 60;
        out.hours[12] = late;
    }
    return out;
}

DayHours HoursOfDate(int year, int month, int day, ZiHour convention,
                     Reckoning reckoning) noexcept {
    const std::optional<DayInput> in = DayInputOf(year, month, day, reckoning);
    if (!in) {
        DayHours none;
        none.count = 0;
        return none;
    }
    return HoursOf(in->dayCycle, in->jiang, convention);
}

int HourAt(const DayHours& hours, int minuteOfDay) noexcept {
    for (int i = 0; i < hours.count; ++i) {
        const Hour& h = hours.hours[static_cast<std::size_t>(i)];
        if (minuteOfDay >= h.startMinute && minuteOfDay < h.endMinute) return i;
    }
    return -1;
}

std::array<char, 12> HourRangeText(const Hour& hour) noexcept {
    // Whole hours 0..24 only, so each field is two digits.
    const auto hourOf = [](int minute) {
        const int h = minute >= 24 * 60 ? 24 : ((minute / 60) % 24 + 24) % 24;  // [0, 24]
        return static_cast<unsigned>(h);
    };
    const unsigned from = hourOf(hour.startMinute) % 24, to = hourOf(hour.endMinute);
    std::array<char, 12> out{};
    const char text[12] = {static_cast<char>('0' + from / 10),
                           static_cast<char>('0' + from % 10),
                           ':',
                           '0',
                           '0',
                           '-',
                           static_cast<char>('0' + to / 10),
                           static_cast<char>('0' + to % 10),
                           ':',
                           '0',
                           '0',
                           '\0'};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = text[i];
    return out;
}

}  // namespace CnCalendar::xieji
