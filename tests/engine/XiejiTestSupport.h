// Helpers of the almanac-judgement tests: the book's month, stem, branch and pillar names read
// into indexes, dates found by their month and day, and judgements looked at.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/CnCalendar.h"
#include "calendar/engine/XiejiDay.h"
#include "calendar/engine/XiejiMonthTable.h"
#include "calendar/engine/XiejiNames.h"
#include "cncal/CivilDate.h"

namespace xiejitest {

using namespace CnCalendar;
using namespace CnCalendar::xieji;

// A UTF-8 text -> its characters ("-" stands for none).
inline std::vector<std::string> Chars(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

inline int BranchIndex(std::string_view ch) {
    for (int i = 0; i < 12; ++i)
        if (BranchNames[static_cast<std::size_t>(i)] == ch) return i;
    return -1;
}
inline int StemIndex(std::string_view ch) {
    for (int i = 0; i < 10; ++i)
        if (StemNames[static_cast<std::size_t>(i)] == ch) return i;
    return -1;
}
// "甲子" -> 0.
inline int PillarIndex(std::string_view name) {
    for (int i = 0; i < 60; ++i)
        if (SexagenaryName(i) == name) return i;
    ADD_FAILURE() << "no pillar " << name;
    return -1;
}
// "甲子 乙丑" -> the pillars.
inline std::vector<int> Pillars(std::string_view names) {
    std::vector<int> out;
    const std::vector<std::string> c = Chars(names);
    for (std::size_t i = 0; i + 1 < c.size();) {
        if (c[i] == " ") {
            ++i;
            continue;
        }
        out.push_back(PillarIndex(c[i] + c[i + 1]));
        i += 2;
    }
    return out;
}

// The 月表 cell of a month 0..11 and a pillar 0..59.
inline const SpiritSet& Cell(int month, int pillar) {
    return kMonthTable[static_cast<std::size_t>(month)][static_cast<std::size_t>(pillar)];
}

inline bool HasSpirit(const SpiritSet& s, Spirit x) {
    return s.Has(Index(x));
}
inline std::string Name(Spirit x) {
    return std::string(kSpirits[static_cast<std::size_t>(Index(x))].name);
}
inline std::string Name(Act a) {
    return std::string(kActNames[static_cast<std::size_t>(Index(a))]);
}

// The months' names as the book writes them, 0 = 正月.
inline const char* const kMonthNames[] = {"正月", "二月", "三月", "四月", "五月",   "六月",
                                          "七月", "八月", "九月", "十月", "十一月", "十二月"};

// The first civil date from `fromYear` whose month (by 节) and pillar are these, and that `keep`
// accepts; nullopt if none within forty years.
template <typename Keep>
std::optional<DayInput> FindDay(int monthIndex, int pillar, int fromYear, Keep keep) {
    for (cncal::CivilDate d{fromYear, 1, 1}; d.year < fromYear + 40; d = cncal::NextDay(d)) {
        if (DayCycleIndex(d.year, d.month, d.day) != pillar) continue;
        const std::optional<DayInput> in = DayInputOf(d.year, d.month, d.day);
        if (in && in->monthIndex == monthIndex && keep(*in)) return in;
    }
    return std::nullopt;
}
inline std::optional<DayInput> FindDay(int monthIndex, int pillar, int fromYear = 1990) {
    return FindDay(monthIndex, pillar, fromYear, [](const DayInput&) { return true; });
}

// A day of the month and pillar with none of the date's own spirits that act on the whole day
// (四离 四绝 上朔 无禄's neighbours, 月忌, 晦日, 二分二至): where a month-table rule is to be seen
// alone.
inline std::optional<DayInput> FindPlainDay(int monthIndex, int pillar, int fromYear = 1990) {
    return FindDay(monthIndex, pillar, fromYear, [](const DayInput& in) {
        const SpiritSet s = SpiritsOf(in);
        for (const Spirit x :
             {Spirit::SiLi, Spirit::SiJue, Spirit::ShangShuo, Spirit::YueJi, Spirit::HuiRi,
              Spirit::DongZhi, Spirit::XiaZhi, Spirit::ChunFen, Spirit::QiuFen, Spirit::TuWang})
            if (s.Has(Index(x))) return false;
        return true;
    });
}

// The contribution of a spirit to a judgement; nullptr when it has none.
inline const Contribution* PartOf(const Judgement& j, Spirit x, bool lucky = false) {
    for (const Contribution& c : j.parts)
        if (c.spirit == x && c.lucky == lucky) return &c;
    return nullptr;
}

}  // namespace xiejitest
