// The Chinese calendar engine: name lookups, day arithmetic, solar terms, the lunar conversion
// and the sexagenary cycles. See CnCalendar.h for the contracts.
#include "calendar/engine/CnCalendar.h"

#include <climits>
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

std::string AnimalName(int index) { return Lookup(AnimalNames, index); }

std::string SolarTermName(int index) { return Lookup(SolarTermNames, index); }

std::string ConstellationName(int index) { return Lookup(ConstellationNames, index); }

std::string LunarDayName(int day) {
    if (day < 1 || day > 30) return {};
    const int tens = day / 10;  // [0, 3]
    const int units = day % 10; // [0, 9]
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
// Julian and Gregorian day arithmetic
// ---------------------------------------------------------------------------------------------

int SolarCalendarKind(int year, int month, int day) noexcept {
    if (year < 1582) return kJulian;
    if (year > 1582) return kGregorian;
    if (month < 10) return kJulian;
    if (month > 10) return kGregorian;
    if (day <= 4) return kJulian;
    if (day <= 14) return kReformGap;
    return kGregorian;
}

bool IsSolarLeapYear(int year) noexcept {
    if (year > 1582) return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (year >= 0) return year % 4 == 0;
    // BC years have no year zero: 1 BC (-1), 5 BC (-5) ... are the leap years.
    return (static_cast<i64>(year) - 3) % 4 == 0;
}

int SolarMonthDays(int year, int month) noexcept {
    switch (month) {
        case 2: return IsSolarLeapYear(year) ? 29 : 28;
        case 4: case 6: case 9: case 11: return 30;
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        default: return 0;
    }
}

int CompareSolarDates(int y1, int m1, int d1, int y2, int m2, int d2) noexcept {
    if (y1 != y2) return y1 > y2 ? 1 : -1;
    if (m1 != m2) return m1 > m2 ? 1 : -1;
    if (d1 != d2) return d1 > d2 ? 1 : -1;
    return 0;
}

i64 SolarDayOfYear(int year, int month, int day) noexcept {
    // Days before each month of a common year; months above 12 add nothing further.
    static constexpr std::array<int, 13> kDaysBefore{0,   31,  59,  90,  120, 151, 181,
                                                     212, 243, 273, 304, 334, 365};
    if (month <= 1) return day;
    const int full = month > 13 ? 12 : month - 1;  // [1, 12] months before this one
    const int leapDay = full >= 2 && IsSolarLeapYear(year) ? 1 : 0;  // 29 February
    return static_cast<i64>(day) + kDaysBefore[static_cast<std::size_t>(full)] + leapDay;
}

i64 PlainDayCount(int year, int month, int day) noexcept {
    const i64 y = year;
    return 365 * (y > 0 ? y - 1 : y) + SolarDayOfYear(year, month, day);
}

i64 LeapDayCount(int year, int month, int day) noexcept {
    const i64 y = year;
    if (y < 0) return -((3 - y) / 4);
    i64 correction = 0;  // days the Gregorian reform dropped by this date
    if (SolarCalendarKind(year, month, day) == kGregorian) {
        correction = 10;
        if (y > 1700) correction += (y - 1701) / 100 + 1 - (y - 1601) / 400;
    }
    return (y - 1) / 4 - correction;
}

i64 CycleDayNumber(int year, int month, int day) noexcept {
    return PlainDayCount(year, month, day) + LeapDayCount(year, month, day);
}

i64 FixedDayNumber(int year, int month, int day) noexcept {
    const i64 e = static_cast<i64>(year) - 1;
    const i64 d = SolarDayOfYear(year, month, day);
    switch (SolarCalendarKind(year, month, day)) {
        case kJulian: return d + 365 * e + e / 4 - 2;
        case kGregorian: return d + 365 * e + e / 4 - e / 100 + e / 400;
        default: return 0;
    }
}

namespace {

// Day of year d (1-based, within the year's length) -> month and day by the engine's month
// lengths.
SolarDate SplitDayOfYear(int year, i64 d) noexcept {
    int month = 1;
    for (; month < 12; ++month) {
        const int length = SolarMonthDays(year, month);
        if (d <= length) break;
        d -= length;
    }
    return SolarDate{year, month, static_cast<int>(d)};
}

constexpr i64 kLastJulianFixedDay = 577735;  // 1582-10-04

}  // namespace

std::optional<SolarDate> FixedDayToSolar(i64 n) noexcept {
    if (n < 0) return std::nullopt;
    if (n <= kLastJulianFixedDay) {
        // Julian years e = Year - 1 start at 365 e + e div 4 days after 1 January AD 1, which
        // is fixed day -1.
        const i64 k = n + 1;                // [1, 577736] days since 1 January AD 1
        const i64 e = (4 * k + 3) / 1461;   // [0, 1581]
        const i64 dayOfYear = k - (365 * e + e / 4) + 1;  // [1, 366]
        return SplitDayOfYear(static_cast<int>(e + 1), dayOfYear);
    }
    // Gregorian: whole 400-, 100-, 4- and 1-year cycles since fixed day 1.
    const i64 d0 = n - 1;
    const i64 n400 = d0 / 146097;
    const i64 d1 = d0 % 146097;       // [0, 146096]
    const i64 n100 = d1 / 36524;      // [0, 4]
    const i64 d2 = d1 % 36524;        // [0, 36523]
    const i64 n4 = d2 / 1461;         // [0, 24]
    const i64 d3 = d2 % 1461;         // [0, 1460]
    const i64 n1 = d3 / 365;          // [0, 4]
    i64 year = 400 * n400 + 100 * n100 + 4 * n4 + n1;
    if (n100 != 4 && n1 != 4) ++year;  // otherwise n is the last day of a leap year
    if (year > INT_MAX) return std::nullopt;
    const i64 e = year - 1;
    const i64 dayOfYear = n - (365 * e + e / 4 - e / 100 + e / 400);  // [1, 366]
    return SplitDayOfYear(static_cast<int>(year), dayOfYear);
}

// ---------------------------------------------------------------------------------------------
// Solar terms
// ---------------------------------------------------------------------------------------------

long double SolarTermDayOfYear(int year, int n) noexcept {
    // Year 1 BC counts as 0 and year 0 as 1, so the formula's year line has no gap.
    const int yi = year > 0 ? year : year + 1;
    const long double y = yi;
    const long double N = n;
    const long double c = y - 100;
    const long double t1 = y * (365.2423112L - 6.4e-14L * c * c - 3.047e-8L * c) +
                           15.218427L * N + 1721050.71301L;
    const long double a = 0.0003L * y - 0.372781384L - 0.2617913325L * N;
    const long double t2 =
        (1.945L * std::sin(a) - 0.01206L * std::sin(2 * a)) * (1.048994L - 0.00002583L * y);
    const long double b = 2.313908653L * y - 0.439822951L - 3.0443L * N;
    const long double t3 = -0.0018L * std::sin(b);
    // T1 is a Julian-day-like count; the two constants turn it into a day of the year.
    return t1 + t2 + t3 - static_cast<long double>(FixedDayNumber(yi, 1, 0)) - 1721425.0L;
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

int LeapMonthsThrough(int year) noexcept {
    if (year < kFirstLunarYear || year > kLastLunarYear) return -1;
    if (year == 0) year = -1;
    const int slot = year < 0 ? year - kFirstLunarYear : year - kFirstLunarYear - 1;
    return LeapMonthCounts[static_cast<std::size_t>(slot)];
}

int LeapMonthCode(int year) noexcept {
    if (year < kFirstLunarYear || year > kLastLunarYear) return -1;
    return detail::LeapDigitValue(LeapMonthDigits[static_cast<std::size_t>(year - kFirstLunarYear)]);
}

int LeapMonthOf(int year) noexcept {
    const int code = LeapMonthCode(year);
    return code < 0 ? 0 : code;
}

namespace {

// The fixed day numbers of the fifteen new moons of a year, and the first day of its lunar
// year, each depend on the year alone. The last few years asked for are kept, so that a month
// of calls costs one evaluation; entries are whole values copied under the lock.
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
        return LunarNewYearMemo().Get(year, [](int y) {
            return direct::LunarToSolar(y, 1, 1, false, kMemoised);
        });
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

int CompareLunarDates(int y1, int m1, int d1, bool leap1, int y2, int m2, int d2,
                      bool leap2) noexcept {
    if (y1 != y2) return y1 > y2 ? 1 : -1;
    if (m1 != m2) return m1 > m2 ? 1 : -1;
    if (leap1 != leap2) return leap1 ? 1 : -1;  // a leap month follows its plain month
    if (d1 != d2) return d1 > d2 ? 1 : -1;
    return 0;
}

int CompareLunarDates(const LunarDate& a, const LunarDate& b) noexcept {
    return CompareLunarDates(a.LunarYear, a.LunarMonth, a.LunarDay, a.IsLeap, b.LunarYear,
                             b.LunarMonth, b.LunarDay, b.IsLeap);
}

// ---------------------------------------------------------------------------------------------
// Sexagenary cycles, zodiac animal and constellation
// ---------------------------------------------------------------------------------------------

namespace {

int YearCycleIndex64(i64 year) noexcept {
    // 4 AD was 甲子; the formula's year line skips zero, so year 0 counts like year 1.
    const i64 v = year > 0 ? year - 4 : year - 3;
    i64 r = v % 60;
    if (r < 0) r += 60;
    return static_cast<int>(r);  // [0, 59]
}

int YearBranchIndex64(i64 year) noexcept {
    const i64 v = year > 0 ? year - 4 : year - 3;
    i64 r = v % 12;
    if (r < 0) r += 12;
    return static_cast<int>(r);  // [0, 11]
}

// Day of the year on which a term falls (its moment's day, Floor of the formula).
long double TermDay(int year, int n) noexcept { return std::floor(SolarTermDayOfYear(year, n)); }

}  // namespace

int SexagenaryIndex(int stem, int branch) noexcept {
    if (stem < 0 || stem > 9 || branch < 0 || branch > 11) return -1;
    for (int v = stem; v < 60; v += 10)
        if (v % 12 == branch) return v;
    return -1;
}

std::optional<StemBranch> SplitSexagenary(int index) noexcept {
    if (index < 0 || index > 59) return std::nullopt;
    return StemBranch{index % 10, index % 12};
}

int YearCycleIndex(int year) noexcept { return YearCycleIndex64(year); }

int YearBranchIndex(int year) noexcept { return YearBranchIndex64(year); }

int AnimalIndex(int year) noexcept { return YearBranchIndex(year); }

int YearCycleIndexOfDate(int year, int month, int day) noexcept {
    const long double dayOfYear = static_cast<long double>(SolarDayOfYear(year, month, day));
    if (dayOfYear < TermDay(year, 3)) return YearCycleIndex64(static_cast<i64>(year) - 1);
    return YearCycleIndex64(year);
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
    const int yearStem = YearCycleIndex64(tm.Year) % 10;
    // The first month's stem follows the year's stem: 甲/己 -> 丙, 乙/庚 -> 戊, 丙/辛 -> 庚,
    // 丁/壬 -> 壬, 戊/癸 -> 甲.
    static constexpr std::array<int, 5> kFirstMonthStem{2, 4, 6, 8, 0};
    int stem = kFirstMonthStem[static_cast<std::size_t>(yearStem % 5)] + (tm.Month - 1) % 10;
    if (stem >= 10) stem -= 10;
    const int branch = (tm.Month + 1) % 12;
    return SexagenaryIndex(stem, branch);
}

int DayCycleIndex(int year, int month, int day) noexcept {
    i64 r = (CycleDayNumber(year, month, day) + 12) % 60;
    if (r < 0) r += 60;
    return static_cast<int>(r);  // [0, 59]
}

int ConstellationIndex(int month, int day) noexcept {
    const i64 v = static_cast<i64>(month) * 100 + day;
    for (std::size_t i = 0; i < ZodiacSignStarts.size(); ++i) {
        if (v < ZodiacSignStarts[i]) return static_cast<int>((i + 9) % 12);
        if (i < 11 && v < ZodiacSignStarts[i + 1]) return static_cast<int>((i + 10) % 12);
    }
    return 9;  // 摩羯 from 22 December on
}

}  // namespace CnCalendar
