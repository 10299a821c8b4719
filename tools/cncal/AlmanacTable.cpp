// The almanac of civil dates, straight from the engine (cncal keeps no texts between dates).
#include "tools/cncal/AlmanacTable.h"

#include <array>
#include <string_view>
#include <utility>

#include "calendar/engine/Almanac.h"

namespace cncal {

namespace cc = CnCalendar;

namespace {

template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? table[static_cast<std::size_t>(index)]
               : std::string_view{};
}

// Texts of one date, in the order of the almanac columns.
struct AlmanacTexts {
    std::string gzDay, nayin, officer, mansion, chong, chongAnimal, sha, fetalGod, pengzu, xiShen,
        fuShen, caiShen, fu, fuDay, shujiu, shujiuDay, fuText, shujiuText;
};

AlmanacTexts TextsOf(CivilDate date, cc::Reckoning reckoning) {
    const cc::DayAlmanac a = cc::AlmanacOf(date.year, date.month, date.day, reckoning);
    AlmanacTexts t;
    t.gzDay = cc::SexagenaryName(a.DayCycle);
    t.nayin = At(cc::NayinNames, a.Nayin);
    t.officer = At(cc::DayOfficerNames, a.Officer);
    t.mansion = At(cc::MansionFullNames, a.Mansion);
    t.chong = cc::SexagenaryName(a.ClashDay);
    t.chongAnimal = cc::AnimalName(a.ClashDay % 12);
    t.sha = At(cc::ShaDirectionNames, a.Sha);
    t.fetalGod = cc::FetalGodText(a.DayCycle);
    t.pengzu = cc::PengzuText(a.DayCycle);
    t.xiShen = cc::XiShenDirection(a.DayCycle);
    t.fuShen = cc::FuShenDirection(a.DayCycle);
    t.caiShen = cc::CaiShenDirection(a.DayCycle);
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

}  // namespace

std::string AlmanacHeader() {
    return "date\tgz_day\tnayin\tofficer\tmansion\tchong\tchong_animal\tsha\tfetal_god\tpengzu\t"
           "xi_shen\tfu_shen\tcai_shen\tfu\tfu_day\tshujiu\tshujiu_day\n";
}

void AppendAlmanacRow(std::string& out, CivilDate date, cc::Reckoning reckoning,
                      ChnScript::Converter* script) {
    const AlmanacTexts t = TextsOf(date, reckoning);
    out += FormatCivilDate(date);
    for (const std::string* text :
         {&t.gzDay, &t.nayin, &t.officer, &t.mansion, &t.chong, &t.chongAnimal, &t.sha, &t.fetalGod,
          &t.pengzu, &t.xiShen, &t.fuShen, &t.caiShen, &t.fu, &t.fuDay, &t.shujiu, &t.shujiuDay}) {
        out += '\t';
        out += script != nullptr ? script->Show(*text) : *text;
    }
    out += '\n';
}

std::string RenderAlmanacReport(CivilDate date, cc::Reckoning reckoning) {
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
            line.resize(15, ' ');
            line += *value;
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace cncal
