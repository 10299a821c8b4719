// The Chinese calendar engine: name lookups, day arithmetic, solar terms, the lunar conversion
// and the sexagenary cycles. See CnCalendar.h for the contracts.
#include "calendar/engine/CnCalendar.h"

#include <cmath>
#include <mutex>

#include "calendar/engine/EngineMath.h"
#include "calendar/engine/LunarDirect.h"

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

// A value that depends on the year alone, kept for the last few years asked for so that the
// calls for one month cost one evaluation. Entries are whole values copied under the lock.
template <typename Value, std::size_t Slots>
class YearMemo {
public:
    template <typename Compute>
    Value Get(int year, Compute compute) {
        const std::size_t slot = static_cast<std::size_t>(static_cast<unsigned>(year) % Slots);
        {
            std::lock_guard lock(mutex_);
            const Entry& entry = entries_[slot];
            if (entry.filled && entry.year == year) return entry.value;
        }
        // Computed outside the lock: the computation may itself ask this or another memo.
        Value value = compute(year);
        std::lock_guard lock(mutex_);
        entries_[slot] = Entry{true, year, value};
        return value;
    }

private:
    struct Entry {
        bool filled = false;
        int year = 0;
        Value value{};
    };
    std::mutex mutex_;
    std::array<Entry, Slots> entries_{};
};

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
    return t1 + t2 + t3 - static_cast<long double>(FixedDayNumber(yi, 1, 0)) - 1721425.0L;
}

namespace {

// The moments of the terms 0 to 25 (冬至 of the year before to 小寒 of the next) of one year.
using YearTerms = std::array<long double, 26>;

YearTerms ComputeYearTerms(int year) noexcept {
    YearTerms terms{};
    for (int n = 0; n < 26; ++n)
        terms[static_cast<std::size_t>(n)] = direct::SolarTermDayOfYear(year, n);
    return terms;
}

YearMemo<YearTerms, 4>& YearTermsMemo() {
    static YearMemo<YearTerms, 4> memo;
    return memo;
}

}  // namespace

long double SolarTermDayOfYear(int year, int n) noexcept {
    if (n < 0 || n > 25) return direct::SolarTermDayOfYear(year, n);
    return YearTermsMemo().Get(year, ComputeYearTerms)[static_cast<std::size_t>(n)];
}

std::optional<SolarTermMoment> SolarTermDate(int year, int term) noexcept {
    if (term < 0 || term > 23) return std::nullopt;
    long double t = SolarTermDayOfYear(year, term + 1);
    // Far from the supported years the formula drifts by more days than an int holds.
    if (!std::isfinite(t) || t < -1.0e9L || t > 1.0e9L) return std::nullopt;
    SolarTermMoment moment;
    for (int m = 1; m <= 12; ++m) {
        const int length = SolarMonthDays(year, m);
        if (std::floor(t) <= length) {
            moment.Month = m;
            break;
        }
        t -= length;
    }
    const long double day = std::floor(t);
    moment.Day = static_cast<int>(day);
    t -= day;
    const long double hour = std::floor(t * 24);
    moment.Hour = static_cast<int>(hour);
    t = t * 24 - hour;
    // Halves round to even (the default rounding mode), and 60 is not carried into the hour.
    moment.Minute = static_cast<int>(detail::RoundHalfEven(t * 60));
    return moment;
}

// ---------------------------------------------------------------------------------------------
// Lunar calendar
// ---------------------------------------------------------------------------------------------

namespace {

YearMemo<direct::NewMoonDays, 8>& NewMoonMemo() {
    static YearMemo<direct::NewMoonDays, 8> memo;
    return memo;
}

YearMemo<std::optional<SolarDate>, 8>& LunarNewYearMemo() {
    static YearMemo<std::optional<SolarDate>, 8> memo;
    return memo;
}

const direct::Policy kMemoised{
    [](int year) { return NewMoonMemo().Get(year, direct::ComputeNewMoonDays); },
    [](int year) {
        return LunarNewYearMemo().Get(
            year, [](int y) { return direct::LunarToSolar(y, 1, 1, false, kMemoised); });
    }};

}  // namespace

int LunarDayOf(int year, int month, int day) noexcept {
    return direct::LunarDayOf(year, month, day, kMemoised);
}

int LunarMonthOf(int year, int month, int day) noexcept {
    return direct::LunarMonthOf(year, month, day, kMemoised);
}

std::optional<LunarMonthDay> SolarToLunarMonthDay(int year, int month, int day) noexcept {
    return direct::SolarToLunarMonthDay(year, month, day, kMemoised);
}

std::optional<LunarDate> SolarToLunar(int year, int month, int day) noexcept {
    return direct::SolarToLunar(year, month, day, kMemoised);
}

std::optional<SolarDate> LunarToSolar(int lunarYear, int lunarMonth, int lunarDay,
                                      bool isLeap) noexcept {
    return direct::LunarToSolar(lunarYear, lunarMonth, lunarDay, isLeap, kMemoised);
}

std::optional<SolarDate> LunarToSolar(const LunarDate& date) noexcept {
    return LunarToSolar(date.LunarYear, date.LunarMonth, date.LunarDay, date.IsLeap);
}

// ---------------------------------------------------------------------------------------------
// Sexagenary cycles, zodiac animal and constellation
// ---------------------------------------------------------------------------------------------

namespace {

// Day of the year on which a term falls (its moment's day, Floor of the formula).
long double TermDay(int year, int n) noexcept {
    return std::floor(SolarTermDayOfYear(year, n));
}

}  // namespace

int YearCycleIndexOfDate(int year, int month, int day) noexcept {
    const long double dayOfYear = static_cast<long double>(SolarDayOfYear(year, month, day));
    if (dayOfYear < TermDay(year, 3)) return detail::YearInCycle(static_cast<i64>(year) - 1, 60);
    return YearCycleIndex(year);
}

SolarTermMonth ToSolarTermMonth(int year, int month, int day) noexcept {
    const long double d = static_cast<long double>(SolarDayOfYear(year, month, day));
    if (d < TermDay(year, 3)) {
        // Before 立春: month 11 or 12 of the year before, split at this year's 小寒.
        return SolarTermMonth{static_cast<i64>(year) - 1, d < TermDay(year, 1) ? 11 : 12};
    }
    int termMonth = 1;
    for (int i = 2; i <= 12; ++i) {
        if (d < TermDay(year, 2 * i + 1)) break;
        termMonth = i;
    }
    return SolarTermMonth{year, termMonth};
}

int MonthCycleIndex(int year, int month, int day) noexcept {
    const SolarTermMonth tm = ToSolarTermMonth(year, month, day);
    const int yearStem = detail::YearInCycle(tm.Year, 60) % 10;
    // The first month's stem follows the year's stem: 甲/己 -> 丙, 乙/庚 -> 戊, 丙/辛 -> 庚,
    // 丁/壬 -> 壬, 戊/癸 -> 甲.
    static constexpr std::array<int, 5> kFirstMonthStem{2, 4, 6, 8, 0};
    int stem = kFirstMonthStem[static_cast<std::size_t>(yearStem % 5)] + (tm.Month - 1) % 10;
    if (stem >= 10) stem -= 10;
    const int branch = (tm.Month + 1) % 12;
    return SexagenaryIndex(stem, branch);
}

}  // namespace CnCalendar
