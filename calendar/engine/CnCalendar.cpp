// The Chinese calendar engine: name lookups, day arithmetic, solar terms, the lunar conversion
// and the sexagenary cycles. See CnCalendar.h for the contracts.
#include "calendar/engine/CnCalendar.h"

#include <cmath>
#include <cstdint>
#include <mutex>

#include "calendar/engine/EngineMath.h"
#include "calendar/engine/LunarDirect.h"
#include "calendar/engine/LunarSearch.h"
#include "calendar/engine/Reckoned.h"
#include "calendar/engine/YearTable.h"

namespace CnCalendar {

namespace {

using i64 = std::int64_t;

// Table entry as a fresh string, or the empty text when the index is outside the table.
template <std::size_t N>
std::string Lookup(const std::array<std::string_view, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return std::string(table[static_cast<std::size_t>(index)]);
}

struct SexagenaryTable {
    std::once_flag built;
    std::array<std::string, 60> names;
};

SexagenaryTable& SexagenaryStorage() {
    static SexagenaryTable table;
    return table;
}

// The engine's start-up: the names are there before any caller's code runs.
[[maybe_unused]] const bool kSexagenaryNamesBuiltAtStartUp = (BuildSexagenaryNames(), true);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Name tables
// ---------------------------------------------------------------------------------------------

void BuildSexagenaryNames() {
    SexagenaryTable& table = SexagenaryStorage();
    std::call_once(table.built, [&table] {
        for (std::size_t i = 0; i < 60; ++i) {
            table.names[i] = std::string(StemNames[i % 10]);
            table.names[i] += BranchNames[i % 12];
        }
    });
}

const std::array<std::string, 60>& SexagenaryNames() {
    BuildSexagenaryNames();
    return SexagenaryStorage().names;
}

std::string SexagenaryName(int index) {
    if (index < 0 || index >= 60) return {};
    return SexagenaryNames()[static_cast<std::size_t>(index)];
}

std::string AnimalName(int index) {
    return Lookup(AnimalNames, index);
}

std::string SolarTermName(int index) {
    return Lookup(SolarTermNames, index);
}

std::string ConstellationName(int index) {
    return Lookup(ConstellationNames, index);
}

std::string LunarDayName(int day) {
    if (day < 1 || day > 30) return {};
    const int tens = day / 10;   // [0, 3]
    const int units = day % 10;  // [0, 9]
    std::string name;
    if (units == 0) {
        // 10, 20 and 30 read 初十, 二十, 三十 (never 十十 or 卅).
        name = DayTensNames[tens == 1 ? 0 : tens == 2 ? 4 : 5];
        name += NumeralNames[9];
    } else {
        name = DayTensNames[static_cast<std::size_t>(tens)];
        name += NumeralNames[static_cast<std::size_t>(units - 1)];
    }
    return name;
}

// ---------------------------------------------------------------------------------------------
// Solar terms
// ---------------------------------------------------------------------------------------------

long double direct::SolarTermDayOfYear(int year, int n) noexcept {
    // Year 1 BC counts as 0 and year 0 as 1, so the formula's year line has no gap.
    const int yi = year > 0 ? year : year + 1;
    const long double y = yi;
    const long double N = n;
    const long double c = y - 100;
    const long double t1 =
        y * (365.2423112L - 6.4e-14L * c * c - 3.047e-8L * c) + 15.218427L * N + 1721050.71301L;
    const long double a = 0.0003L * y - 0.372781384L - 0.2617913325L * N;
    const long double t2 =
        (1.945L * std::sin(a) - 0.01206L * std::sin(2 * a)) * (1.048994L - 0.00002583L * y);
    const long double b = 2.313908653L * y - 0.439822951L - 3.0443L * N;
    const long double t3 = -0.0018L * std::sin(b);
    // T1 is a Julian-day-like count; the two constants turn it into a day of the year.
    return t1 + t2 + t3 - static_cast<long double>(FixedDayNumber(yi, 1, 0)) -
           static_cast<long double>(kFixedDayZero);
}

std::optional<direct::TermTime> direct::TermTimeOf(int year, int n) noexcept {
    long double t = SolarTermDayOfYear(year, n);
    // Far from the supported years the formula drifts by more days than an int holds.
    if (!std::isfinite(t) || t < -1.0e9L || t > 1.0e9L) return std::nullopt;
    TermTime time;
    const long double day = std::floor(t);
    time.DayOfYear = static_cast<i64>(day);
    t -= day;
    const long double hour = std::floor(t * 24);
    time.Hour = static_cast<int>(hour);
    t = t * 24 - hour;
    // Halves round to even (the default rounding mode), and 60 is not carried into the hour.
    time.Minute = static_cast<int>(detail::RoundHalfEven(t * 60));
    return time;
}

SolarTermMoment direct::SplitTermTime(int year, const TermTime& time) noexcept {
    SolarTermMoment moment;
    i64 day = time.DayOfYear;
    for (int m = 1; m <= 12; ++m) {
        const int length = SolarMonthDays(year, m);
        if (day <= length) {
            moment.Month = m;
            break;
        }
        day -= length;
    }
    moment.Day = static_cast<int>(day);
    moment.Hour = time.Hour;
    moment.Minute = time.Minute;
    return moment;
}

std::optional<SolarTermMoment> direct::SolarTermDate(int year, int term) noexcept {
    if (term < 0 || term > 23) return std::nullopt;
    const std::optional<TermTime> time = TermTimeOf(year, term + 1);
    if (!time) return std::nullopt;
    return SplitTermTime(year, *time);
}

i64 direct::TermDay(int year, int n) noexcept {
    const long double day = std::floor(SolarTermDayOfYear(year, n));
    // Only absurd years come near the ends of the range; a NaN compares like the lowest day.
    if (!(day > -9.0e18L)) return INT64_MIN;
    if (day > 9.0e18L) return INT64_MAX;
    return static_cast<i64>(day);
}

long double SolarTermDayOfYear(int year, int n) noexcept {
    return direct::SolarTermDayOfYear(year, n);
}

namespace {

// The default reckoning's years before the ephemeris (other than year 0, which no civil date
// has): the reckoned calendar's.
constexpr bool IsReckoned(int year, Reckoning reckoning) noexcept {
    return reckoning == Reckoning::Ephemeris && year < kFirstEphemerisYear && year != 0;
}

// (Year, term number N) -> the term as the tables keep it (an Hour of 24 counting on the day
// before its moment's day), or the formula's for the years and numbers no table covers.
std::optional<direct::TermTime> TableTerm(int year, int n, Reckoning reckoning) noexcept {
    if (IsReckoned(year, reckoning)) return reckoned::TermOf(year, n);
    const yeartable::YearEntry* entry = yeartable::Find(year, reckoning);
    if (!entry || n < 1 || n > yeartable::kTermCount) return direct::TermTimeOf(year, n);
    return yeartable::Term(*entry, n);
}

}  // namespace

std::optional<SolarTermMoment> reckoned::TermOnItsDay(int year, int term,
                                                      Reckoning reckoning) noexcept {
    if (term < 0 || term > 23) return std::nullopt;
    const std::optional<direct::TermTime> t = TableTerm(year, term + 1, reckoning);
    if (!t) return std::nullopt;
    return direct::SplitTermTime(year, OnItsDay(*t));
}

std::optional<SolarTermMoment> SolarTermDate(int year, int term, Reckoning reckoning) noexcept {
    if (term < 0 || term > 23) return std::nullopt;
    const std::optional<direct::TermTime> t = TableTerm(year, term + 1, reckoning);
    if (!t) return std::nullopt;
    return direct::SplitTermTime(year, reckoned::MomentOf(*t));
}

// ---------------------------------------------------------------------------------------------
// Lunar calendar
// ---------------------------------------------------------------------------------------------

namespace {

// Lunar day of a date in the year of entry, whose FormulaDayNumber is formulaDay: the formulas'
// mended months apply to the formulas' new moons only.
int LunarDayFromTable(const yeartable::YearEntry& entry, int year, int month, int day,
                      i64 formulaDay, Reckoning reckoning) noexcept {
    const int r = yeartable::DayAfterNewMoon(entry, formulaDay);
    if (yeartable::FromEphemeris(year, reckoning)) return r;
    return direct::CorrectedLunarDay(r, year, month, day);
}

// Lunar month and day of a date in the year of entry and count, whose FormulaDayNumber is
// formulaDay.
std::optional<LunarMonthDay> MonthDayFromTable(const yeartable::YearEntry& entry,
                                               const direct::YearMonthCount& count, int year,
                                               int month, int day, i64 formulaDay,
                                               Reckoning reckoning) noexcept {
    const int lunarDay = LunarDayFromTable(entry, year, month, day, formulaDay, reckoning);
    return direct::MonthDayOfLunarDay(lunarDay, count, month, day, formulaDay);
}

}  // namespace

int LeapMonthOf(int year, Reckoning reckoning) noexcept {
    if (IsReckoned(year, reckoning)) return reckoned::LeapMonth(year);
    const int code = LeapMonthCode(year);
    return code < 0 ? 0 : code;
}

int LunarDayOf(int year, int month, int day, Reckoning reckoning) noexcept {
    if (IsReckoned(year, reckoning) && year >= kFirstLunarYear) {
        const std::optional<LunarDate> lunar = reckoned::SolarToLunar(year, month, day);
        return lunar ? lunar->LunarDay : -1;
    }
    const yeartable::YearEntry* entry = yeartable::Find(year, reckoning);
    if (!entry) return direct::LunarDayOf(year, month, day);
    if (cncal::InReformGap(year, month, day)) return -1;  // no such day
    return LunarDayFromTable(*entry, year, month, day, FormulaDayNumber(year, month, day),
                             reckoning);
}

int LunarMonthOf(int year, int month, int day, Reckoning reckoning) noexcept {
    if (IsReckoned(year, reckoning) && year >= kFirstLunarYear) {
        const std::optional<LunarDate> lunar = reckoned::SolarToLunar(year, month, day);
        if (!lunar) return 0;
        return lunar->IsLeap ? -lunar->LunarMonth : lunar->LunarMonth;
    }
    if (cncal::InReformGap(year, month, day)) return 0;
    return direct::MonthOfDay(year, month, day, LunarDayOf(year, month, day, reckoning));
}

std::optional<LunarMonthDay> SolarToLunarMonthDay(int year, int month, int day,
                                                  Reckoning reckoning) noexcept {
    if (IsReckoned(year, reckoning)) {
        const std::optional<LunarDate> lunar = reckoned::SolarToLunar(year, month, day);
        if (!lunar) return std::nullopt;
        return LunarMonthDay{lunar->LunarMonth, lunar->LunarDay, lunar->IsLeap};
    }
    const yeartable::YearEntry* entry = yeartable::Find(year, reckoning);
    if (!entry) return std::nullopt;  // the conversion covers the table's years only
    if (cncal::InReformGap(year, month, day)) return std::nullopt;
    return MonthDayFromTable(*entry, direct::MonthCountOfYear(year), year, month, day,
                             FormulaDayNumber(year, month, day), reckoning);
}

std::optional<LunarDate> search::SolarToLunar(int year, int month, int day,
                                              Reckoning reckoning) noexcept {
    if (IsReckoned(year, reckoning)) return reckoned::SolarToLunar(year, month, day);
    const yeartable::YearEntry* entry = yeartable::Find(year, reckoning);
    if (!entry) return std::nullopt;
    if (cncal::InReformGap(year, month, day)) return std::nullopt;
    const std::optional<LunarMonthDay> md =
        MonthDayFromTable(*entry, direct::MonthCountOfYear(year), year, month, day,
                          FormulaDayNumber(year, month, day), reckoning);
    if (!md) return std::nullopt;
    return direct::WithLunarYear(*md, yeartable::NewYear(*entry, year), year, month, day);
}

std::optional<SolarDate> search::LunarToSolar(int lunarYear, int lunarMonth, int lunarDay,
                                              bool isLeap, Reckoning reckoning) noexcept {
    if (IsReckoned(lunarYear, reckoning))
        return reckoned::LunarToSolar(lunarYear, lunarMonth, lunarDay, isLeap);
    const auto anyYear = [reckoning](const SolarDate& d, i64 /*jdn*/) {
        return SolarToLunarMonthDay(d.Year, d.Month, d.Day, reckoning);
    };
    const yeartable::YearEntry* entry = yeartable::Find(lunarYear, reckoning);
    if (!entry) return direct::BisectLunarDate(lunarYear, lunarMonth, lunarDay, isLeap, anyYear);
    // The probes lie in the solar years lunarYear and lunarYear + 1 and come with their day
    // numbers; the parts of the month count of those two years are worked out once.
    const yeartable::YearEntry* nextEntry = yeartable::Find(lunarYear + 1, reckoning);
    const direct::YearMonthCount count = direct::MonthCountOfYear(lunarYear);
    const direct::YearMonthCount nextCount = direct::MonthCountOfYear(lunarYear + 1);
    return direct::BisectLunarDate(
        lunarYear, lunarMonth, lunarDay, isLeap, [&](const SolarDate& d, i64 jdn) {
            // The probes are AD days, whose FormulaDayNumber is their JDN.
            if (d.Year == lunarYear)
                return MonthDayFromTable(*entry, count, d.Year, d.Month, d.Day, jdn, reckoning);
            if (nextEntry && d.Year == lunarYear + 1)
                return MonthDayFromTable(*nextEntry, nextCount, d.Year, d.Month, d.Day, jdn,
                                         reckoning);
            return anyYear(d, jdn);
        });
}

// ---------------------------------------------------------------------------------------------
// Sexagenary cycles, zodiac animal and constellation
// ---------------------------------------------------------------------------------------------

i64 SolarTermDayOfYearNumber(int year, int n, Reckoning reckoning) noexcept {
    if (IsReckoned(year, reckoning)) {
        const std::optional<direct::TermTime> t = reckoned::TermOf(year, n);
        return t ? t->DayOfYear : direct::TermDay(year, n);
    }
    const yeartable::YearEntry* entry = yeartable::Find(year, reckoning);
    if (!entry || n < 1 || n > yeartable::kTermCount) return direct::TermDay(year, n);
    return yeartable::TermDay(*entry, n);
}

int direct::MonthCycleIndexOf(const SolarTermMonth& tm) noexcept {
    const int yearStem = detail::YearInCycle(tm.Year, 60) % 10;
    // The first month's stem follows the year's stem: 甲/己 -> 丙, 乙/庚 -> 戊, 丙/辛 -> 庚,
    // 丁/壬 -> 壬, 戊/癸 -> 甲.
    static constexpr std::array<int, 5> kFirstMonthStem{2, 4, 6, 8, 0};
    int stem = kFirstMonthStem[static_cast<std::size_t>(yearStem % 5)] + (tm.Month - 1) % 10;
    if (stem >= 10) stem -= 10;
    const int branch = (tm.Month + 1) % 12;
    return SexagenaryIndex(stem, branch);
}

int direct::YearCycleIndexOfDate(int year, int month, int day) noexcept {
    return YearCycleIndexOfDate(year, month, day, direct::TermDay);
}

SolarTermMonth direct::ToSolarTermMonth(int year, int month, int day) noexcept {
    return ToSolarTermMonth(year, month, day, direct::TermDay);
}

int direct::MonthCycleIndex(int year, int month, int day) noexcept {
    return MonthCycleIndexOf(ToSolarTermMonth(year, month, day));
}

int YearCycleIndexOfDate(int year, int month, int day, Reckoning reckoning) noexcept {
    const auto termDay = [reckoning](int y, int n) {
        return SolarTermDayOfYearNumber(y, n, reckoning);
    };
    // Before 立春 of AD 1 the year is 1 BC (-1), where the formulas' year line takes year 0.
    if (reckoning == Reckoning::Ephemeris && year == 1 &&
        SolarDayOfYear(year, month, day) < termDay(year, 3))
        return YearCycleIndex(-1);
    return direct::YearCycleIndexOfDate(year, month, day, termDay);
}

SolarTermMonth ToSolarTermMonth(int year, int month, int day, Reckoning reckoning) noexcept {
    SolarTermMonth termMonth = direct::ToSolarTermMonth(
        year, month, day,
        [reckoning](int y, int n) { return SolarTermDayOfYearNumber(y, n, reckoning); });
    if (reckoning == Reckoning::Ephemeris && termMonth.Year == 0) termMonth.Year = -1;  // 1 BC
    return termMonth;
}

int MonthCycleIndex(int year, int month, int day, Reckoning reckoning) noexcept {
    return direct::MonthCycleIndexOf(ToSolarTermMonth(year, month, day, reckoning));
}

}  // namespace CnCalendar
