// The almanac's judgements and hours through the engine and the day information.
#include "cncal/Almanac.h"

#include "calendar/dayinfo/DayJudgement.h"
#include "calendar/library/Convert.h"

CNCAL_BEGIN_NAMESPACE

namespace xj = CnCalendar::xieji;
using libcncal::DateResult;
using libcncal::InRange;
using libcncal::ToEngine;

std::optional<AlmanacJudgement> JudgementOf(CivilDate date, Reckoning reckoning) {
    if (!InRange(date)) return std::nullopt;
    const std::optional<xj::Judgement> j =
        xj::JudgementOf(date.year, date.month, date.day, ToEngine(reckoning));
    if (!j) return std::nullopt;
    AlmanacJudgement out;
    out.zhishen = std::string(xj::kZhishenNames[static_cast<std::size_t>(j->zhishen)]);
    out.huangdao = xj::IsHuangdao(j->zhishen);
    for (const bool lucky : {true, false})
        for (const xj::Spirit s : xj::ShownSpirits(j->spirits, lucky)) {
            const xj::SpiritInfo& info = xj::kSpirits[static_cast<std::size_t>(xj::Index(s))];
            out.spirits.push_back({xj::SpiritName(s, j->dayCycle), lucky, std::string(info.place),
                                   std::string(info.rules)});
        }
    for (int i = 0; i < xj::kShownActCount; ++i) {
        const std::optional<xj::Reason> r = xj::ReasonOf(*j, static_cast<xj::Act>(i));
        if (!r) continue;
        AlmanacItem item{
            std::string(xj::kActNames[static_cast<std::size_t>(i)]), r->yi, {}, r->rule};
        for (const xj::Spirit s : r->spirits)
            item.spirits.push_back(xj::SpiritName(s, j->dayCycle));
        (r->yi ? out.suitable : out.unsuitable).push_back(std::move(item));
    }
    if (j->verdict != xj::Verdict::None) out.verdict = xj::VerdictText(*j);
    return out;
}

Result<AlmanacJudgement> JudgementOfOrError(CivilDate date, Reckoning reckoning) {
    return DateResult(JudgementOf(date, reckoning), date, Error::NotFound);
}

std::optional<std::vector<AlmanacHour>> HoursOf(CivilDate date, ZiHour convention,
                                                Reckoning reckoning) {
    if (!InRange(date)) return std::nullopt;
    const std::vector<ChnCalendarUse::HourText> hours = ChnCalendarUse::HoursTextOf(
        date, convention == ZiHour::Late ? xj::ZiHour::Late : xj::ZiHour::Early,
        ToEngine(reckoning));
    if (hours.empty()) return std::nullopt;
    std::vector<AlmanacHour> out;
    for (const ChnCalendarUse::HourText& h : hours)
        out.push_back({h.branch, h.name, h.range, h.ganzhi, h.zhishen, h.huangdao, h.spirits});
    return out;
}

Result<std::vector<AlmanacHour>> HoursOfOrError(CivilDate date, ZiHour convention,
                                                Reckoning reckoning) {
    return DateResult(HoursOf(date, convention, reckoning), date, Error::NotFound);
}

CNCAL_END_NAMESPACE
