// The judgements of a day in words. See DayJudgement.h.
#include "calendar/dayinfo/DayJudgement.h"

#include "calendar/engine/XiejiActs.h"

namespace ChnCalendarUse {

namespace xj = CnCalendar::xieji;

namespace {

// The items of one list, each with its reason.
std::vector<JudgedItem> Items(const xj::Judgement& j, const xj::ActSet& acts) {
    // Keeps the order in which the set yields its activities. An index at or past kShownActCount
    // is skipped, so a set that is not empty can still give an empty list; the callers test the
    // result, not the set.
    std::vector<JudgedItem> out;
    acts.ForEach([&](int i) {
        // Leaves the lambda for this index only; the walk over the set goes on.
        if (i >= xj::kShownActCount) return;
        const auto act = static_cast<xj::Act>(i);
        const std::optional<xj::Reason> reason = xj::ReasonOf(j, act);
        // An activity without a reason stays in the list with an empty reason text.
        out.push_back({std::string(xj::kActNames[static_cast<std::size_t>(i)]),
                       reason ? xj::ReasonText(*reason) : std::string()});
    });
    return out;
}

}  // namespace

// Builds name, activities and source in that order: with the activities A and B favoured and C
// forbidden, "name：宜A B；忌C（place；rules）". The part after the name is dropped when neither list has
// a shown activity.
std::string SpiritDescription(xj::Spirit spirit, int dayCycle) {
    const xj::SpiritInfo& info = xj::kSpirits[static_cast<std::size_t>(xj::Index(spirit))];
    const xj::SpiritActs& acts = xj::kSpiritActs[static_cast<std::size_t>(xj::Index(spirit))];
    const auto names = [](const xj::ActSet& set) {
        std::string out;
        (set & xj::kShownActs).ForEach([&](int i) {
            if (!out.empty()) out += ' ';
            out += xj::kActNames[static_cast<std::size_t>(i)];
        });
        return out;
    };
    std::string what;
    const std::string yi = names(acts.yi), ji = names(acts.ji);
    if (!yi.empty()) what += "宜" + yi;
    // The "；" only separates 忌 from a 宜 part before it; alone, the text starts with "忌".
    if (!ji.empty()) what += (what.empty() ? "忌" : "；忌") + ji;
    // For these spirits the phrase replaces whatever the lists above gave, a 宜 part included, so
    // this must run after them.
    for (const xj::Spirit x :
         {xj::Spirit::DaHui, xj::Spirit::XiaoHui, xj::Spirit::DanYin, xj::Spirit::ChunYang,
          xj::Spirit::GuYang, xj::Spirit::ChunYin, xj::Spirit::YinWei, xj::Spirit::JiaoPo,
          xj::Spirit::JiChong, xj::Spirit::YangPoYinChong, xj::Spirit::YinDaoChongYang,
          xj::Spirit::SanYin, xj::Spirit::JuCuo, xj::Spirit::JueYin, xj::Spirit::JueYang})
        if (spirit == x) what = "诸事皆忌";
    std::string out = xj::SpiritName(spirit, dayCycle);
    if (!what.empty()) out += "：" + what;
    // When place and rules are the same text it is written once, without the "；".
    return out + "（" + std::string(info.place) +
           (info.place == info.rules ? "" : "；" + std::string(info.rules)) + "）";
}

// The name lists and their item lists are filled in step, so entry i of jishen and of jishenItems
// is the same spirit. The verdict then decides how yi and ji are filled.
DayJudgementText JudgementText(const xj::Judgement& j) {
    DayJudgementText out;
    out.zhishen = std::string(xj::kZhishenNames[static_cast<std::size_t>(j.zhishen)]);
    out.huangdao = xj::IsHuangdao(j.zhishen);
    out.verdict = xj::VerdictText(j);
    for (const xj::Spirit s : xj::ShownSpirits(j.spirits, true)) {
        out.jishen.push_back(xj::SpiritName(s, j.dayCycle));
        // Takes the name just pushed, so the push above must come first.
        out.jishenItems.push_back({out.jishen.back(), SpiritDescription(s, j.dayCycle)});
    }
    for (const xj::Spirit s : xj::ShownSpirits(j.spirits, false)) {
        out.xiongsha.push_back(xj::SpiritName(s, j.dayCycle));
        out.xiongshaItems.push_back({out.xiongsha.back(), SpiritDescription(s, j.dayCycle)});
    }

    // The whole-day words stand for the lists they cover: 诸事皆忌 for a 忌 of every activity,
    // 余事皆忌 after the few a 上朔 or 四离 day still forbids by other spirits.
    switch (j.verdict) {
        case xj::Verdict::AllJi:
            out.yi.push_back({"诸事不宜", out.verdict});
            out.ji.push_back({"诸事皆忌", out.verdict});
            return out;
        case xj::Verdict::RestJi: {
            // Only the forbidden activities also in kShangShuoFree are listed by name; the closing
            // 余事皆忌 covers the others, so it has to be the last entry.
            const xj::ActSet free = j.ji & xj::lists::kShangShuoFree;
            out.yi = Items(j, j.yi);
            out.ji = Items(j, free);
            out.ji.push_back({"余事皆忌", out.verdict});
            return out;
        }
        case xj::Verdict::OnlyNoted:
            out.yi = Items(j, j.yi);
            // Tests the finished list, so a day whose favoured activities are all unshown gets the
            // phrase too.
            if (out.yi.empty()) out.yi.push_back({"诸事不宜", out.verdict});
            out.ji = Items(j, j.ji);
            return out;
        case xj::Verdict::NoJi:
            out.yi = Items(j, j.yi);
            out.ji.push_back({"诸事不忌", out.verdict});
            return out;
        case xj::Verdict::None:
            break;
    }
    // Without a whole-day verdict both lists stay as they are, and an empty one gets no phrase.
    out.yi = Items(j, j.yi);
    out.ji = Items(j, j.ji);
    return out;
}

std::optional<DayJudgementText> JudgementTextOf(cncal::CivilDate date,
                                                CnCalendar::Reckoning reckoning) {
    const std::optional<xj::Judgement> j =
        xj::JudgementOf(date.year, date.month, date.day, reckoning);
    if (!j) return std::nullopt;
    return JudgementText(*j);
}

// Works from the two cycle indices alone, without building a judgement. False also stands for a
// date that does not exist or lies outside the supported years, which is checked before any index
// is computed.
bool IsHuangdaoDay(cncal::CivilDate date, CnCalendar::Reckoning reckoning) noexcept {
    if (date.year < xj::kFirstYear || date.year > xj::kLastYear || !cncal::IsCivilDate(date))
        return false;
    // Twelve divides the cycle of sixty, so the remainder is the branch: indices 13 and 25 both
    // give 1.
    const int month = CnCalendar::MonthCycleIndex(date.year, date.month, date.day, reckoning) % 12;
    const int day = CnCalendar::DayCycleIndex(date.year, date.month, date.day) % 12;
    return xj::IsHuangdao(xj::ZhishenIndex(month, day));
}

std::vector<HourText> HoursTextOf(cncal::CivilDate date, xj::ZiHour convention,
                                  CnCalendar::Reckoning reckoning) {
    const xj::DayHours hours =
        xj::HoursOfDate(date.year, date.month, date.day, convention, reckoning);
    std::vector<HourText> out;
    // Only the first count entries of the array are read.
    for (int i = 0; i < hours.count; ++i) {
        const xj::Hour& h = hours.hours[static_cast<std::size_t>(i)];
        HourText t;
        t.branch = std::string(CnCalendar::BranchNames[static_cast<std::size_t>(h.branch)]);
        // Branch 0 is 子. Under Late it is told apart as 早子时 or 晚子时 by lateZi; under the other
        // convention it is plain 子时.
        t.name = convention == xj::ZiHour::Late && h.branch == 0
                     ? std::string(h.lateZi ? "晚" : "早") + t.branch + "时"
                     : t.branch + "时";
        t.range = HourRangeText(h).data();
        t.ganzhi = CnCalendar::SexagenaryName(h.cycle);
        t.zhishen = std::string(xj::kHourZhishenNames[static_cast<std::size_t>(h.zhishen)]);
        t.huangdao = h.huangdao;
        h.spirits.ForEach([&](int k) {
            t.spirits.emplace_back(xj::kHourSpiritNames[static_cast<std::size_t>(k)]);
        });
        t.startMinute = h.startMinute;
        t.endMinute = h.endMinute;
        out.push_back(std::move(t));
    }
    return out;
}

// Pass the convention given to HoursTextOf, or the note will contradict the hour names shown.
std::string ZiHourText(xj::ZiHour convention) {
    return convention == xj::ZiHour::Late ? "分早晚子时（23–24时为本日晚子时）"
                                          : "子时自23时起（23–24时属次日）";
}

}  // namespace ChnCalendarUse
