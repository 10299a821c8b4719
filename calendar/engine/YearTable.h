// The per-year values of the lunar conversion and the solar terms for the solar years -849 to
// 2100, computed once by the formulas of LunarDirect.h (YearTableGenerator writes them to
// YearTable.inc) and compiled in as constant data: with them every conversion costs the same
// at any date, and no result depends on the platform's long double.
//
// One entry per year, 60 bytes: the year's new moons as the first one's day and a 29- or 30-day
// step each, the first day of the lunar year, and the 25 terms N = 1..25 as small day offsets
// with their hour and minute.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "calendar/engine/CnCalendar.h"
#include "calendar/engine/LunarDirect.h"

namespace CnCalendar::yeartable {

inline constexpr int kFirstYear = kFirstLunarYear;
inline constexpr int kLastYear = kLastLunarYear;
inline constexpr std::size_t kYears = kLastYear - kFirstYear + 1;  // year 0 included
inline constexpr int kTermCount = 25;  // term numbers N = 1 (小寒) .. 25 (小寒 of the next year)

struct YearEntry {
    std::int32_t FirstMoon;   // Julian Day Number of the day of new moon -1
    std::uint16_t MoonSteps;  // bit i set: new moon i + 1 comes 30 days after new moon i, else 29
    std::uint16_t NewYear;    // 0: not found; else years after Year << 9 | Month << 5 | Day
    std::int16_t TermBase;    // day of the year of term 1
    // Term N at index N - 1: (day - TermBase - TermSpacing(N) + 16) << 11 | Hour * 61 + Minute.
    std::array<std::uint16_t, kTermCount> Terms;
};
static_assert(sizeof(YearEntry) == 60, "the table's budget counts 60 bytes a year");

// The table itself (YearTable.cpp, from the generated YearTable.inc), entry i for year -849 + i.
extern const std::array<YearEntry, kYears> kYearTable;

// Year -> its entry; nullptr for a year the table does not cover.
inline const YearEntry* Find(int year) noexcept {
    if (year < kFirstYear || year > kLastYear) return nullptr;
    return &kYearTable[static_cast<std::size_t>(year - kFirstYear)];
}

// The same entries for the civil years 1900..2100 from the ephemeris: the new moons and the
// term moments computed with ERFA (tools/ephemeris writes them to EphemerisTable.inc), in
// UTC+8, each term's time rounded to the minute and kept within its day. The leap-month table
// and the rules of the month count are the formulas' own.
inline constexpr int kFirstEphemerisYear = CnCalendar::kFirstEphemerisYear;
inline constexpr int kLastEphemerisYear = CnCalendar::kLastEphemerisYear;
inline constexpr std::size_t kEphemerisYears = kLastEphemerisYear - kFirstEphemerisYear + 1;
extern const std::array<YearEntry, kEphemerisYears> kEphemerisTable;

// Year and reckoning -> whether the year's values come from the ephemeris.
constexpr bool FromEphemeris(int year, Reckoning reckoning) noexcept {
    return reckoning == Reckoning::Ephemeris && year >= kFirstEphemerisYear &&
           year <= kLastEphemerisYear;
}

// (Year, reckoning) -> its entry; nullptr for a year neither table covers.
inline const YearEntry* Find(int year, Reckoning reckoning) noexcept {
    if (FromEphemeris(year, reckoning))
        return &kEphemerisTable[static_cast<std::size_t>(year - kFirstEphemerisYear)];
    return Find(year);
}

// Published month starts that the ephemeris table takes over its computed new moons, each a
// day from the computed one.
//
// The new moon of September 2057 falls within a minute of midnight (UTC+8): the routines used
// here put it two seconds before, full-precision reckonings 40 s after, and their difference
// is within what ΔT's extrapolation and the Moon's series leave open. The month starts on
// 09-29 in the Hong Kong Observatory's table of Gregorian and lunar dates 1901..2100.
//
// The published month starts of 1914, 1916 and 1920 (the 历书 of 中央观象台, Beijing, for
// 民国三年, 五年 and 九年: 1914-11-17, 1916-02-03, 1920-11-10, a day before the day of their new
// moons in UTC+8) need no entry: the calendars before 1929 were reckoned for Beijing's meridian
// (7 h 45 m 40 s east of Greenwich), where these new moons came before midnight, and the table
// takes the day at that meridian for every new moon and term before 1929. H. Aslaksen, "The
// Mathematics of the Chinese Calendar" (2010), discusses these calendars.
inline constexpr std::array<SolarDate, 1> kPublishedMonthStarts{{
    {2057, 9, 29},  // 九月初一
}};

// Term number 1..25 -> days from term 1 to term N in a mean year, rounded.
constexpr int TermSpacing(int n) noexcept {
    return ((n - 1) * 15218427 + 500000) / 1000000;
}

// Everything the table holds for one year, as the formulas give it.
struct YearValues {
    direct::NewMoonDays Moons{};                       // ComputeNewMoonDays
    std::optional<SolarDate> NewYear;                  // LunarToSolar(Year, 1, 1, false)
    std::array<direct::TermTime, kTermCount> Terms{};  // TermTimeOf(Year, N), N = 1..25
    friend bool operator==(const YearValues&, const YearValues&) = default;
};

// ---------------------------------------------------------------------------------------------
// Decoding
// ---------------------------------------------------------------------------------------------

// Number of set bits of a 16-bit value (std::popcount may be a library call on plain x86-64).
constexpr int CountBits16(unsigned v) noexcept {
    v = v - ((v >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0f0fu;
    return static_cast<int>((v + (v >> 8)) & 0x1fu);
}

// The decoding below reads the fields that every per-year entry shares (FirstMoon, MoonSteps,
// TermBase, Terms), so it serves the reckoned table's entries (Reckoned.h) as well.

// (Entry, i in 0..14) -> the day (JDN) of new moon i - 1 of the entry's year.
template <typename Entry>
std::int64_t NewMoon(const Entry& e, int i) noexcept {
    const unsigned stepsBefore = e.MoonSteps & ((1u << i) - 1);
    return std::int64_t{e.FirstMoon} + 29 * i + CountBits16(stepsBefore);
}

// Entry -> the days (JDN) of its year's fifteen new moons.
template <typename Entry>
direct::NewMoonDays NewMoons(const Entry& e) noexcept {
    direct::NewMoonDays moons;
    for (int i = 0; i < static_cast<int>(moons.size()); ++i)
        moons[static_cast<std::size_t>(i)] = NewMoon(e, i);
    return moons;
}

// (Entry, day on the new moons' line) -> direct::DayAfterNewMoon of the entry's new moons, in a
// step or two: as they rise by 29 or 30 days, only the last one on or before the day can count.
template <typename Entry>
int DayAfterNewMoon(const Entry& e, std::int64_t day) noexcept {
    if (day < e.FirstMoon) return -1;
    // New moon i lies at most 30 i days after the first, so the last one on or before the day
    // is this one or later; it is at most one or two further on.
    int i = static_cast<int>(std::min<std::int64_t>((day - e.FirstMoon) / 30, 14));
    while (i < 14 && NewMoon(e, i + 1) <= day) ++i;
    const std::int64_t since = day - NewMoon(e, i);
    return since <= 29 ? static_cast<int>(since) + 1 : -1;
}

// (Entry, its year) -> the solar date of the first day of lunar year Year, if found.
inline std::optional<SolarDate> NewYear(const YearEntry& e, int year) noexcept {
    if (e.NewYear == 0) return std::nullopt;
    return SolarDate{year + (e.NewYear >> 9), (e.NewYear >> 5) & 15, e.NewYear & 31};
}

// (Entry, term number 1..25) -> the day of the year of that term (the day it counts on).
template <typename Entry>
std::int64_t TermDay(const Entry& e, int n) noexcept {
    return e.TermBase + TermSpacing(n) + (e.Terms[static_cast<std::size_t>(n - 1)] >> 11) - 16;
}

// (Entry, term number 1..25) -> day of the year, hour and minute of that term; an Hour of 24
// stands for a moment after midnight (UTC+8) that counts on the day before (see Reckoned.h).
template <typename Entry>
direct::TermTime Term(const Entry& e, int n) noexcept {
    const int clock = e.Terms[static_cast<std::size_t>(n - 1)] & 0x7ff;
    return direct::TermTime{TermDay(e, n), clock / 61, clock % 61};
}

// (Entry, its year) -> every value of the year.
inline YearValues Decode(const YearEntry& e, int year) noexcept {
    YearValues values;
    values.Moons = NewMoons(e);
    values.NewYear = NewYear(e, year);
    for (int n = 1; n <= kTermCount; ++n)
        values.Terms[static_cast<std::size_t>(n - 1)] = Term(e, n);
    return values;
}

// ---------------------------------------------------------------------------------------------
// Encoding
// ---------------------------------------------------------------------------------------------

// New moons -> FirstMoon and MoonSteps of an entry; false when a step is not 29 or 30 days or
// the first day does not fit.
template <typename Entry>
bool EncodeMoons(const direct::NewMoonDays& moons, Entry& e) noexcept {
    if (moons[0] < INT32_MIN || moons[0] > INT32_MAX) return false;
    e.FirstMoon = static_cast<std::int32_t>(moons[0]);
    e.MoonSteps = 0;
    for (std::size_t i = 0; i + 1 < moons.size(); ++i) {
        const std::int64_t step = moons[i + 1] - moons[i];
        if (step != 29 && step != 30) return false;
        if (step == 30) e.MoonSteps = static_cast<std::uint16_t>(e.MoonSteps | (1u << i));
    }
    return true;
}

// The 25 terms -> TermBase and Terms of an entry; false when a day lies too far from its mean
// place or a time is out of range. An Hour of 24 (with a minute below 15) marks a moment that
// counts on the day before.
template <typename Entry>
bool EncodeTerms(const std::array<direct::TermTime, kTermCount>& terms, Entry& e) noexcept {
    const std::int64_t base = terms[0].DayOfYear;
    if (base < INT16_MIN || base > INT16_MAX) return false;
    e.TermBase = static_cast<std::int16_t>(base);
    for (int n = 1; n <= kTermCount; ++n) {
        const direct::TermTime& t = terms[static_cast<std::size_t>(n - 1)];
        const std::int64_t offset = t.DayOfYear - base - TermSpacing(n) + 16;
        const bool clockFits = t.Hour >= 0 && t.Minute >= 0 &&
                               (t.Hour < 24 ? t.Minute <= 60 : t.Hour == 24 && t.Minute < 15);
        if (offset < 0 || offset > 31 || !clockFits) return false;
        e.Terms[static_cast<std::size_t>(n - 1)] =
            static_cast<std::uint16_t>(offset << 11 | (t.Hour * 61 + t.Minute));
    }
    return true;
}

// (Year, its values) -> the entry; nullopt when a value does not fit the entry's fields.
inline std::optional<YearEntry> Encode(int year, const YearValues& v) noexcept {
    YearEntry e{};
    if (!EncodeMoons(v.Moons, e)) return std::nullopt;
    if (v.NewYear) {
        const SolarDate& d = *v.NewYear;
        const int later = d.Year - year;
        if (later < 0 || later > 1 || d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > 31)
            return std::nullopt;
        e.NewYear = static_cast<std::uint16_t>(later << 9 | d.Month << 5 | d.Day);
    }
    if (!EncodeTerms(v.Terms, e)) return std::nullopt;
    return e;
}

}  // namespace CnCalendar::yeartable
