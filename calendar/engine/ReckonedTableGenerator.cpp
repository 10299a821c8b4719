// The reckoned table from the mended formulas: one line per civil year.
#include "calendar/engine/ReckonedTableGenerator.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace CnCalendar::reckoned {

namespace {

using i64 = std::int64_t;

// Astronomical year -> the number of its first lunation counted from the new moon of January
// 1900, as the series counts it.
long FirstLunation(int astronomicalYear) noexcept {
    return static_cast<long>(
        std::floor((static_cast<long double>(astronomicalYear) - 1900) * 12.3685L));
}

std::string DateText(const SolarDate& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

// The day of every lunation the table's years need, each from the series of the year that
// counts it as its own (so that neighbouring years agree on it), at Beijing's meridian; from
// 1900 on the ephemeris table's days, which the calendar uses there.
std::map<long, i64> LunationDays() {
    std::map<long, i64> days;
    const int first = AstronomicalYear(kFirstYear) - 2;
    const int last = AstronomicalYear(kLastYear) + 1;
    for (int y = first; y <= last; ++y) {
        const direct::NewMoonMoments moments = direct::ComputeNewMoonMoments(y);
        const long k = FirstLunation(y);
        const long own = FirstLunation(y + 1) - k;  // lunations counted in year y
        for (long w = y == first ? -1 : 0; w < own; ++w)
            days[k + w] = NewMoonDay(moments[static_cast<std::size_t>(w + 1)]);
    }
    const yeartable::YearEntry* e1900 = yeartable::Find(kFirstEphemerisYear, Reckoning::Ephemeris);
    const long k1900 = FirstLunation(kFirstEphemerisYear);
    for (int i = 0; i < 15; ++i) days[k1900 - 1 + i] = yeartable::NewMoon(*e1900, i);
    return days;
}

}  // namespace

ComputedYears ComputeYears() {
    ComputedYears out;
    std::map<long, i64> days = LunationDays();

    // The issued calendars' month starts, each a day from the computed new moon.
    for (const issued::MonthStartFact& f : issued::kMonthStarts) {
        const i64 day = DayNumber(f.Date.Year, f.Date.Month, f.Date.Day);
        bool found = false;
        for (auto& [k, d] : days) {
            if (d == day - 1 || d == day + 1) {
                d = day;
                found = true;
                break;
            }
        }
        if (!found) {
            out.error = "issued month start " + DateText(f.Date) + " lies no day from a new moon";
            return out;
        }
    }

    // The lunar new years, counted back month by month from that of 1900 (1900-01-31), with
    // each lunar year's number of months.
    std::map<int, long> newYearLunation;
    {
        const std::optional<SolarDate> ny1900 = yeartable::NewYear(
            *yeartable::Find(kFirstEphemerisYear, Reckoning::Ephemeris), kFirstEphemerisYear);
        const i64 anchor = DayNumber(ny1900->Year, ny1900->Month, ny1900->Day);
        long k = 0;
        bool found = false;
        for (const auto& [lunation, d] : days)
            if (d == anchor) {
                k = lunation;
                found = true;
            }
        if (!found) {
            out.error = "no new moon on the lunar new year of 1900";
            return out;
        }
        for (int y = kLastYear; y >= kFirstYear; y = YearBefore(y)) {
            k -= MonthsInYear(y);
            newYearLunation[y] = k;
        }
    }

    // The months named by the issued calendar must come out with those names.
    for (const issued::MonthStartFact& f : issued::kMonthStarts) {
        const i64 day = DayNumber(f.Date.Year, f.Date.Month, f.Date.Day);
        long k = 0;
        for (const auto& [lunation, d] : days)
            if (d == day) k = lunation;
        const long place = k - newYearLunation[f.LunarYear];
        const LunarMonthDay m = MonthAt(f.LunarYear, static_cast<int>(place));
        if (place < 0 || place >= MonthsInYear(f.LunarYear) || m.LunarMonth != f.Month ||
            m.IsLeap != f.IsLeap) {
            out.error = "issued month start " + DateText(f.Date) + " is not the month it names";
            return out;
        }
    }

    for (int y = kFirstYear; y <= kLastYear; y = YearAfter(y)) {
        YearValues v;
        v.Year = y;
        // The year's first new moon is the last one on or before 1 January (in the Julian
        // years before AD 1 the series' own first lunation can come after it).
        long k = FirstLunation(AstronomicalYear(y)) + 1;
        while (days.count(k) && days[k] > DayNumber(y, 1, 1)) --k;
        for (int i = 0; i < 15; ++i) {
            const auto it = days.find(k + i);
            if (it == days.end()) {
                out.error = "year " + std::to_string(y) + ": a lunation has no day";
                return out;
            }
            v.Moons[static_cast<std::size_t>(i)] = it->second;
        }
        // Every day of the year must lie within a month of the year's first new moon on.
        if (v.Moons[0] > DayNumber(y, 1, 1) || v.Moons[14] <= DayNumber(y, 12, 31)) {
            out.error = "year " + std::to_string(y) + ": the new moons do not cover the year";
            return out;
        }
        v.NewYear = days[newYearLunation[y]];
        for (int n = 1; n <= yeartable::kTermCount; ++n) {
            const std::optional<direct::TermTime> t = ComputeTerm(y, n);
            if (!t) {
                out.error = "year " + std::to_string(y) + ": a term has no moment";
                return out;
            }
            v.Terms[static_cast<std::size_t>(n - 1)] = *t;
        }
        out.years.push_back(v);
    }
    return out;
}

yeartable::GeneratedTable GenerateReckonedTable() {
    yeartable::GeneratedTable out;
    const ComputedYears computed = ComputeYears();
    if (!computed.error.empty()) {
        out.error = computed.error;
        return out;
    }
    out.text =
        "// Generated from the mended formulas by cncal_reckoned_table "
        "(ReckonedTableGenerator.cpp);\n"
        "// do not edit. Regenerate with: cmake --build build --target regenerate_reckoned_table\n"
        "// Per civil year -850..1899: FirstMoon, MoonSteps, NewYear, TermBase, Terms[25] (see\n"
        "// Reckoned.h).\n"
        "// clang-format off\n";
    for (const YearValues& v : computed.years) {
        Entry e{};
        const i64 newYear = v.NewYear - v.Moons[0];
        if (!yeartable::EncodeMoons(v.Moons, e) || !yeartable::EncodeTerms(v.Terms, e) ||
            newYear < INT16_MIN || newYear > INT16_MAX) {
            out.error = "the values of year " + std::to_string(v.Year) + " do not fit an entry";
            return out;
        }
        e.NewYear = static_cast<std::int16_t>(newYear);
        // Decoding must give the values back.
        bool same = NewYearDay(e) == v.NewYear;
        for (int i = 0; i < 15; ++i)
            same = same && yeartable::NewMoon(e, i) == v.Moons[static_cast<std::size_t>(i)];
        for (int n = 1; n <= yeartable::kTermCount; ++n)
            same = same && yeartable::Term(e, n) == v.Terms[static_cast<std::size_t>(n - 1)];
        if (!same) {
            out.error = "year " + std::to_string(v.Year) + " does not come back from its entry";
            return out;
        }
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "{%d,0x%04x,%d,%d,{", static_cast<int>(e.FirstMoon),
                      e.MoonSteps, e.NewYear, e.TermBase);
        out.text += buffer;
        for (std::size_t i = 0; i < e.Terms.size(); ++i) {
            std::snprintf(buffer, sizeof buffer, i == 0 ? "0x%04x" : ",0x%04x", e.Terms[i]);
            out.text += buffer;
        }
        out.text += "}},  // " + std::to_string(v.Year) + '\n';
    }
    out.text += "// clang-format on\n";
    return out;
}

}  // namespace CnCalendar::reckoned
