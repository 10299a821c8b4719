#include "tools/engine_record/EngineRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <sstream>

#include "calendar/engine/CnCalendar.h"

namespace engine_record {
namespace {

namespace cc = CnCalendar;
using cc::SolarDate;

constexpr int YearBefore(int year) noexcept {
    return year == 1 ? -1 : year - 1;
}
constexpr int YearAfter(int year) noexcept {
    return year == -1 ? 1 : year + 1;
}

// The civil day after d: Julian 1582-10-04 is followed by 1582-10-15, 1 BC by AD 1.
SolarDate NextDay(SolarDate d) {
    if (d.Year == 1582 && d.Month == 10 && d.Day == 4) return {1582, 10, 15};
    if (d.Day < cc::SolarMonthDays(d.Year, d.Month)) return {d.Year, d.Month, d.Day + 1};
    if (d.Month < 12) return {d.Year, d.Month + 1, 1};
    return {YearAfter(d.Year), 1, 1};
}

// The first day of a lunar month, with a running count of civil days.
struct MonthStart {
    SolarDate date;
    std::int64_t dayCount = 0;
    cc::LunarDate lunar;
};

// Every first day of a lunar month from 1 January of `from` to 31 December of `to`, in order.
std::vector<MonthStart> MonthStarts(int from, int to) {
    std::vector<MonthStart> starts;
    SolarDate d{from, 1, 1};
    std::int64_t count = 0;
    int skip = 0;  // days that cannot be a first day: a month has at least 29
    while (d.Year <= to) {
        if (skip > 0) {
            --skip;
        } else if (const auto lunar = cc::SolarToLunar(d.Year, d.Month, d.Day);
                   lunar && lunar->LunarDay == 1) {
            starts.push_back({d, count, *lunar});
            skip = 25;  // look at every day from the 27th on, in case a month were short
        }
        d = NextDay(d);
        ++count;
    }
    return starts;
}

// d as seen from civil year `year`: MMDD, "<MMDD" in the year before, ">MMDD" in the year after.
std::string DateIn(int year, const SolarDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02d%02d",
                  d.Year == year               ? ""
                  : d.Year == YearBefore(year) ? "<"
                                               : ">",
                  d.Month, d.Day);
    return buf;
}

constexpr std::int64_t kTermOffsetDays = 64;

// The 24 terms of a year, four base-36 digits each.
std::string TermsOf(int year) {
    std::string out;
    for (int term = 0; term < 24; ++term) {
        const std::optional<cc::SolarTermMoment> m = cc::SolarTermDate(year, term);
        if (!m) {
            out += "????";
            continue;
        }
        // Month 0: beyond December, Day counting on past 31 December.
        const std::int64_t dayOfYear = m->Month >= 1 ? cc::SolarDayOfYear(year, m->Month, m->Day)
                                                     : m->Day + cc::SolarDayOfYear(year, 12, 31);
        std::int64_t v = (dayOfYear - 1 + kTermOffsetDays) * 1440 + m->Hour * 60 + m->Minute;
        if (v < 0 || v >= 36 * 36 * 36 * 36) {
            out += "????";
            continue;
        }
        char digits[5] = {};
        for (int i = 3; i >= 0; --i, v /= 36)
            digits[i] = "0123456789abcdefghijklmnopqrstuvwxyz"[v % 36];
        out += digits;
    }
    return out;
}

struct YearFacts {
    std::optional<MonthStart> newYear;
    std::vector<MonthStart> leapStarts;
};

std::map<int, YearFacts> FactsByYear(const std::vector<MonthStart>& starts) {
    std::map<int, YearFacts> facts;
    for (const MonthStart& s : starts) {
        // Each month to the lunar year the engine gives it: a first month that begins in
        // November or December opens the next year, a leap month of January or February can
        // close the year before.
        const int year = s.lunar.LunarYear;
        if (!s.lunar.IsLeap && s.lunar.LunarMonth == 1) {
            if (!facts[year].newYear) facts[year].newYear = s;
        } else if (s.lunar.IsLeap) {
            facts[year].leapStarts.push_back(s);
        }
    }
    return facts;
}

std::string MonthLengths(const std::optional<MonthStart>& from, const std::optional<MonthStart>& to,
                         const std::vector<MonthStart>& starts) {
    if (!from || !to) return "-";
    std::string out;
    std::int64_t previous = from->dayCount;
    for (const MonthStart& s : starts) {
        if (s.dayCount <= from->dayCount || s.dayCount > to->dayCount) continue;
        const std::int64_t length = s.dayCount - previous;
        out += length == 30 ? "L" : length == 29 ? "s" : "(" + std::to_string(length) + ")";
        previous = s.dayCount;
    }
    return out;
}

}  // namespace

std::vector<std::string> RecordLines(int fromYear, int toYear) {
    // The years either side hold the first days that open or close the years asked for.
    const int walkFrom = fromYear > kFirstYear ? YearBefore(fromYear) : kFirstYear;
    const int walkTo = toYear < kLastYear ? YearAfter(toYear) : kLastYear;
    const std::vector<MonthStart> starts = MonthStarts(walkFrom, walkTo);
    const std::map<int, YearFacts> facts = FactsByYear(starts);
    std::vector<std::string> lines;
    for (int year = fromYear; year <= toYear; year = YearAfter(year)) {
        if (year == 0) continue;
        const auto it = facts.find(year);
        const YearFacts none;
        const YearFacts& f = it == facts.end() ? none : it->second;
        const auto next = facts.find(YearAfter(year));
        std::ostringstream line;
        line << year << ' ' << (f.newYear ? DateIn(year, f.newYear->date) : "-") << ' '
             << MonthLengths(f.newYear, next == facts.end() ? std::nullopt : next->second.newYear,
                             starts)
             << ' ';
        const int leap = cc::LeapMonthOf(year);
        if (leap == 0 && f.leapStarts.empty()) {
            line << '0';
        } else if (f.leapStarts.empty()) {
            line << leap << '?';
        } else {
            for (std::size_t i = 0; i < f.leapStarts.size(); ++i) {
                const MonthStart& s = f.leapStarts[i];
                line << (i > 0 ? "," : "") << s.lunar.LunarMonth << '@' << DateIn(year, s.date);
            }
        }
        line << ' ' << TermsOf(year);
        lines.push_back(line.str());
    }
    return lines;
}

std::string EngineRecord() {
    std::string out =
        "# The calendar engine's record, written by tools/engine_record (cncal_engine_record):\n"
        "# what the engine says, kept to show any change to it; not a reference.\n"
        "# YEAR NEWYEAR MONTHS LEAP TERMS, one civil year a line (no year 0):\n"
        "# NEWYEAR the date of 正月初一 (MMDD, <MMDD in December before); MONTHS the lunar\n"
        "# months from it to the next 正月初一, L = 30 days, s = 29; LEAP the leap month and the\n"
        "# date of its first day (>MMDD in January after); TERMS the 24 terms 小寒..冬至, each\n"
        "# four base-36 digits: minutes from 00:00 of 1 January, plus 64 days, to the moment.\n";
    for (const std::string& line : RecordLines(kFirstYear, kLastYear)) out += line + "\n";
    return out;
}

std::string DescribeLine(const std::string& line) {
    std::istringstream in(line);
    std::string year, newYear, months, leap, terms;
    in >> year >> newYear >> months >> leap >> terms;
    std::string out = "year " + year + ": 正月初一 " + newYear + ", months " + months + ", leap " +
                      leap + ", terms";
    for (std::size_t term = 0; term < 24 && term * 4 + 4 <= terms.size(); ++term) {
        std::int64_t v = 0;
        bool ok = true;
        for (std::size_t i = term * 4; i < term * 4 + 4; ++i) {
            const char c = terms[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'z' ? c - 'a' + 10
                                                     : -1;
            if (digit < 0) ok = false;
            v = v * 36 + digit;
        }
        const std::string name(cc::SolarTermNames[(term + 22) % 24]);
        if (!ok) {
            out += " " + name + " ?";
            continue;
        }
        char buf[64];
        std::snprintf(buf, sizeof buf, " %s day %lld %02lld:%02lld", name.c_str(),
                      static_cast<long long>(v / 1440 - kTermOffsetDays + 1),
                      static_cast<long long>(v % 1440 / 60), static_cast<long long>(v % 60));
        out += buf;
    }
    return out;
}

}  // namespace engine_record
