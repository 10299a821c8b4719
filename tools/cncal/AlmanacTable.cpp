// The almanac of civil dates, straight from the engine (cncal keeps no texts between dates).
#include "tools/cncal/AlmanacTable.h"

#include <array>
#include <string_view>
#include <utility>

#include "calendar/dayinfo/DayJudgement.h"
#include "calendar/engine/Almanac.h"

namespace cli {

namespace cc = CnCalendar;
namespace xj = CnCalendar::xieji;

namespace {

// Looks up a name table by an index from the engine. Any index outside 0..N-1, a negative one
// included, gives an empty view, which ends up as an empty column rather than a read past the
// array. The sign is tested first because a negative int cast to size_t would turn into a huge
// number.
template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? table[static_cast<std::size_t>(index)]
               : std::string_view{};
}

// Texts of one date, in the order of the almanac columns.
struct AlmanacTexts {
    // The last two, fuText and shujiuText, are not columns: only the report prints them, where the
    // row has a name and a day number instead.
    std::string gzDay, nayin, officer, mansion, chong, chongAnimal, sha, fetalGod, pengzu, xiShen,
        fuShen, caiShen, fu, fuDay, shujiu, shujiuDay, fuText, shujiuText;
};

// Asks the engine once for the day and turns its indexes into texts. The table row and the --date
// report both start from here, so they name the same day alike.
AlmanacTexts TextsOf(CivilDate date, cc::Reckoning reckoning) {
    const cc::DayAlmanac a = cc::AlmanacOf(date.year, date.month, date.day, reckoning);
    AlmanacTexts t;
    t.gzDay = cc::SexagenaryName(a.DayCycle);
    t.nayin = At(cc::NayinNames, a.Nayin);
    t.officer = At(cc::DayOfficerNames, a.Officer);
    t.mansion = At(cc::MansionFullNames, a.Mansion);
    t.chong = cc::SexagenaryName(a.ClashDay);
    // The 60-day cycle passes through the twelve animals in order, so the remainder picks one: a
    // clash day of 30 gives animal 6.
    t.chongAnimal = cc::AnimalName(a.ClashDay % 12);
    t.sha = At(cc::ShaDirectionNames, a.Sha);
    t.fetalGod = cc::FetalGodText(a.DayCycle);
    t.pengzu = cc::PengzuText(a.DayCycle);
    t.xiShen = cc::XiShenDirection(a.DayCycle);
    t.fuShen = cc::FuShenDirection(a.DayCycle);
    t.caiShen = cc::CaiShenDirection(a.DayCycle);
    // A negative Period means the day lies in no such period. The three texts then stay empty,
    // which leaves blank columns in the row and a bare name in the report. Shujiu below works the
    // same way.
    if (a.Fu.Period >= 0) {
        t.fu = At(cc::FuNames, a.Fu.Period);
        t.fuDay = std::to_string(a.Fu.Day);
        t.fuText = cc::FuText(a.Fu);
    }
    if (a.Shujiu.Period >= 0) {
        t.shujiu = At(cc::ShujiuNames, a.Shujiu.Period);
        t.shujiuDay = std::to_string(a.Shujiu.Day);
        t.shujiuText = cc::ShujiuText(a.Shujiu);
    }
    return t;
}

// The names of the activities and of the listed spirits, each after its comma, kept once so
// that a row is joined by copying (or, in another script, by one lookup a name).
struct ListNames {
    std::array<std::string, xj::kActCount> acts;        // ",祭祀"
    std::array<std::string, xj::kSpiritCount> spirits;  // ",天德"; empty for the unlisted
    // Masks over spirit indexes, filled by the constructor. A spirit that is not listed is in
    // neither, so masking with them also drops it from the output.
    xj::SpiritSet lucky, unlucky;                       // the listed 吉神 and 凶神
    std::array<std::string, 12> zhishen;
    ListNames() {
        for (std::size_t k = 0; k < acts.size(); ++k) acts[k] = "," + std::string(xj::kActNames[k]);
        for (std::size_t k = 0; k < spirits.size(); ++k) {
            const xj::SpiritInfo& info = xj::kSpirits[k];
            if (!info.listed) continue;
            spirits[k] = "," + std::string(info.name);
            (info.lucky ? lucky : unlucky).Set(static_cast<int>(k));
        }
        for (std::size_t k = 0; k < 12; ++k) zhishen[k] = std::string(xj::kZhishenNames[k]);
    }
};
// Built on the first call and shared by all later rows. The names are stored as the tables give
// them; a converter is applied only when a list is appended.
const ListNames& Names() {
    static const ListNames names;
    return names;
}

// Appends a tab and the comma-joined names of the set.
template <int N, std::size_t M>
void AppendList(std::string& out, const xj::Bits<N>& set, const std::array<std::string, M>& names,
                ChnScript::Converter* script) {
    out += '\t';
    // Remembers where the list begins, after the tab, so that the end of the function can tell an
    // empty list from one with a leading comma.
    const std::size_t start = out.size();
    set.ForEach([&](int i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        if (script == nullptr) {
            out += name;
        } else {
            // The stored comma is one byte, so substr(1) hands the converter the bare name, and
            // the comma is written separately.
            out += ',';
            out += script->Show(name.substr(1));
        }
    });
    // ",A" and ",B" were appended as ",A,B" and become "A,B". With an empty set nothing follows
    // the tab, and erasing here would have no comma to remove.
    if (out.size() > start) out.erase(start, 1);  // the first comma
}

// The judgements' six columns, each after a tab.
void AppendJudgementColumns(std::string& out, CivilDate date, cc::Reckoning reckoning,
                            ChnScript::Converter* script, xj::TermDays* terms) {
    const std::optional<xj::DayInput> in =
        xj::DayInputOf(date.year, date.month, date.day, reckoning, terms);
    if (!in) {
        // One tab for each of the six columns, so a row without judgements has as many fields as
        // the header.
        out += "\t\t\t\t\t\t";
        return;
    }
    const xj::YiJi j = xj::JudgeLists(*in);
    const ListNames& names = Names();
    // Static strings, so that shown can return a reference to them and no row has to build them
    // again.
    static const std::string huang = "黄道", hei = "黑道";
    const auto shown = [script](const std::string& text) -> const std::string& {
        return script != nullptr ? script->Show(text) : text;
    };
    out += '\t';
    out += shown(names.zhishen[static_cast<std::size_t>(j.zhishen)]);
    out += '\t';
    out += shown(xj::IsHuangdao(j.zhishen) ? huang : hei);
    // The lists follow the header: jishen, xiongsha, yi, ji. The activities are cut down to
    // kShownActs before they are joined.
    AppendList(out, j.spirits & names.lucky, names.spirits, script);
    AppendList(out, j.spirits & names.unlucky, names.spirits, script);
    AppendList(out, j.yi & xj::kShownActs, names.acts, script);
    AppendList(out, j.ji & xj::kShownActs, names.acts, script);
}

// Takes only the text of each item; the reasons are left for the Why lines of the report.
std::string JoinedTexts(const std::vector<ChnCalendarUse::JudgedItem>& items) {
    std::string out;
    for (const ChnCalendarUse::JudgedItem& item : items) {
        if (!out.empty()) out += ' ';
        out += item.text;
    }
    return out;
}

// The separator goes in only once out holds something, so there is none at either end and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& words, const char* between) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += between;
        out += w;
    }
    return out;
}

}  // namespace

// The 23 names must stay in step with AppendAlmanacRow, which writes the date, then 16 texts, then
// the six judgement columns. A column added in one place has to be added in the other.
std::string AlmanacHeader() {
    return "date\tgz_day\tnayin\tofficer\tmansion\tchong\tchong_animal\tsha\tfetal_god\tpengzu\t"
           "xi_shen\tfu_shen\tcai_shen\tfu\tfu_day\tshujiu\tshujiu_day\tzhishen\tzhishen_kind\t"
           "jishen\txiongsha\tyi\tji\n";
}

void AppendAlmanacRow(std::string& out, CivilDate date, cc::Reckoning reckoning,
                      ChnScript::Converter* script, xj::TermDays* terms) {
    const AlmanacTexts t = TextsOf(date, reckoning);
    out += FormatCivilDate(date);
    // Each text is preceded by its tab even when it is empty, so later columns keep their place.
    // The date before them is never passed to the converter.
    for (const std::string* text :
         {&t.gzDay, &t.nayin, &t.officer, &t.mansion, &t.chong, &t.chongAnimal, &t.sha, &t.fetalGod,
          &t.pengzu, &t.xiShen, &t.fuShen, &t.caiShen, &t.fu, &t.fuDay, &t.shujiu, &t.shujiuDay}) {
        out += '\t';
        out += script != nullptr ? script->Show(*text) : *text;
    }
    AppendJudgementColumns(out, date, reckoning, script, terms);
    out += '\n';
}

std::string RenderAlmanacReport(CivilDate date, cc::Reckoning reckoning, bool why) {
    const AlmanacTexts t = TextsOf(date, reckoning);
    const std::pair<std::string_view, const std::string*> rows[] = {
        {"Nayin", &t.nayin},       {"DayOfficer", &t.officer},      {"Mansion", &t.mansion},
        {"ClashDay", &t.chong},    {"ClashAnimal", &t.chongAnimal}, {"Sha", &t.sha},
        {"Pengzu", &t.pengzu},     {"FetalGod", &t.fetalGod},       {"XiShen", &t.xiShen},
        {"FuShen", &t.fuShen},     {"CaiShen", &t.caiShen},         {"Fu", &t.fuText},
        {"Shujiu", &t.shujiuText},
    };
    std::string out;
    for (const auto& [name, value] : rows) {
        std::string line(name);
        if (!value->empty()) {
            // Pads the name to the value's column: "Nayin" gets ten blanks. The names are all
            // shorter than 15, so resize never cuts one. A name without a value is written without
            // trailing blanks.
            line.resize(15, ' ');
            line += *value;
        }
        out += line + "\n";
    }
    // The judgements (the years 1..2100 only).
    const std::optional<ChnCalendarUse::DayJudgementText> j = ChnCalendarUse::JudgementTextOf(
        cncal::CivilDate{date.year, date.month, date.day}, reckoning);
    const auto field = [&out](std::string_view name, const std::string& value) {
        std::string line(name);
        if (!value.empty()) {
            line.resize(15, ' ');
            line += value;
        }
        out += line + "\n";
    };
    // Without judgements these five fields are still printed, as bare names, so the report has the
    // same lines for every date.
    field("Zhishen", j ? j->zhishen + " " + (j->huangdao ? "黄道" : "黑道") : std::string());
    field("Yi", j ? JoinedTexts(j->yi) : std::string());
    field("Ji", j ? JoinedTexts(j->ji) : std::string());
    field("Jishen", j ? Joined(j->jishen, " ") : std::string());
    field("Xiongsha", j ? Joined(j->xiongsha, " ") : std::string());
    if (why && j) {
        // Reasons of the yi items come first, then those of the ji items. A reason equal to the
        // day's verdict is skipped here, since the verdict gets its own line at the end and would
        // otherwise be repeated for every item it decided.
        for (const auto* list : {&j->yi, &j->ji})
            for (const ChnCalendarUse::JudgedItem& item : *list)
                if (!item.reason.empty() && item.reason != j->verdict) field("Why", item.reason);
        if (!j->verdict.empty()) field("Why", j->verdict);
    }
    return out;
}

std::string HoursHeader() {
    return "branch\tname\trange\tgz\tzhishen\tluck\tspirits\n";
}

std::string RenderHours(CivilDate date, cncal::ZiHour convention, cc::Reckoning reckoning) {
    std::string out;
    // The engine and the public library each have their own Reckoning type, so the value is
    // translated. Anything but Formula becomes Ephemeris.
    const cncal::Reckoning publicReckoning = reckoning == cc::Reckoning::Formula
                                                 ? cncal::Reckoning::Formula
                                                 : cncal::Reckoning::Ephemeris;
    // If the library gives no hours for the date, the loop runs over an empty list and the result
    // is an empty string, without an error.
    for (const cncal::AlmanacHour& h : cncal::HoursOf(date, convention, publicReckoning)
                                           .value_or(std::vector<cncal::AlmanacHour>())) {
        out += h.branch + "\t" + h.name + "\t" + h.range + "\t" + h.ganzhi + "\t" + h.zhishen +
               "\t" + (h.huangdao ? "吉" : "凶") + "\t" + Joined(h.spirits, ",") + "\n";
    }
    return out;
}

void AppendAlmanacIcsEvent(std::string& out, CivilDate date, cc::Reckoning reckoning,
                           xj::TermDays* terms) {
    const std::optional<xj::DayInput> in =
        xj::DayInputOf(date.year, date.month, date.day, reckoning, terms);
    // A date without judgements adds no event at all, unlike the table row, which keeps its empty
    // columns.
    if (!in) return;
    // Uses Judge, where the table rows use JudgeLists, because the text form is made from the full
    // judgement.
    const ChnCalendarUse::DayJudgementText j = ChnCalendarUse::JudgementText(xj::Judge(*in));
    IcsEvent e;
    e.date = GregorianFromJulianDay(JulianDayNumber(date));
    // The uid depends on the date alone, so exporting the same day again gives the same uid,
    // whichever reckoning was asked for.
    e.uid = "almanac-" + IcsDate(e.date) + "@cncal";
    e.summary = "黄历 " + j.zhishen + (j.huangdao ? "黄道" : "黑道");
    e.description = "宜：" + JoinedTexts(j.yi) + "\n忌：" + JoinedTexts(j.ji) + "\n吉神：" +
                    Joined(j.jishen, " ") + "\n凶神：" + Joined(j.xiongsha, " ") + "\n" +
                    std::string(ChnCalendarUse::kJudgementSource);
    e.category = "黄历";
    AppendIcsEvent(out, e);
}

}  // namespace cli
