// The almanac of a day. See Almanac.h for the contracts.
#include "calendar/engine/Almanac.h"

#include <climits>
#include <optional>

namespace CnCalendar {

namespace {

using i64 = std::int64_t;

constexpr int kSummerSolsticeTerm = 11;  // 夏至 as a SolarTermDate index
constexpr int kAutumnStartTerm = 14;     // 立秋
constexpr int kWinterSolsticeTerm = 23;  // 冬至
constexpr int kGengStem = 6;             // 庚

// Julian Day Number -> the first 庚 day on or after it.
i64 FirstGengFrom(i64 jdn) noexcept {
    return jdn + detail::FloorMod(kGengStem - DayCycleOfJulianDay(jdn) % 10, 10);
}

// Julian Day Number of the day a term of `year` falls on, from the JDN of the day before the
// year's 1 January; nullopt when the engine gives the term no date.
std::optional<i64> TermDayCount(int year, i64 yearStart, int term, Reckoning reckoning) noexcept {
    const std::optional<SolarTermMoment> moment = SolarTermDate(year, term, reckoning);
    if (!moment || moment->Month == 0) return std::nullopt;
    // Counted on from 1 January in civil days (a day of 0 or below is in the December before):
    // in 1582 the month and day of the moment would count the ten dropped days.
    return yearStart + SolarTermDayOfYearNumber(year, term + 1, reckoning);
}

// The same for a year whose start is not known yet.
std::optional<i64> TermDayCount(int year, int term, Reckoning reckoning) noexcept {
    return TermDayCount(year, DayNumber(year, 1, 0), term, reckoning);
}

// 三伏 of the day `today` (a JDN) of `year`, whose 1 January is the day after yearStart.
AlmanacPeriod FuPeriodOn(int year, i64 yearStart, i64 today, Reckoning reckoning) noexcept {
    const std::optional<i64> solstice =
        TermDayCount(year, yearStart, kSummerSolsticeTerm, reckoning);
    const std::optional<i64> autumn = TermDayCount(year, yearStart, kAutumnStartTerm, reckoning);
    if (!solstice || !autumn) return {};
    const i64 first = FirstGengFrom(*solstice) + 20;  // the third 庚 day
    const i64 middle = first + 10;                    // the fourth
    const i64 last = FirstGengFrom(*autumn);
    if (today >= first && today < first + 10) return {0, static_cast<int>(today - first + 1)};
    if (today >= middle && today < last) return {1, static_cast<int>(today - middle + 1)};
    if (today >= last && today < last + 10) return {2, static_cast<int>(today - last + 1)};
    return {};
}

// The civil year before a year: there is no year 0 (1 BC, -1, precedes AD 1), and year 0,
// which the formulas count like year 1, is given the same predecessor.
std::optional<int> YearBefore(int year) noexcept {
    if (year == INT_MIN) return std::nullopt;
    if (year == 0 || year == 1) return -1;
    return year - 1;
}

template <std::size_t N>
std::string PeriodText(const std::array<std::string_view, N>& names, AlmanacPeriod place) {
    if (place.Period < 0 || static_cast<std::size_t>(place.Period) >= N) return {};
    return std::string(names[static_cast<std::size_t>(place.Period)]) + "第" +
           std::to_string(place.Day) + "天";
}

}  // namespace

std::string PengzuText(int dayCycle) {
    const int cycle = WrapCycle(dayCycle);
    return std::string(PengzuStemTaboos[static_cast<std::size_t>(cycle % 10)]) + " " +
           std::string(PengzuBranchTaboos[static_cast<std::size_t>(cycle % 12)]);
}

std::string FetalGodPlace(int dayCycle) {
    const int cycle = WrapCycle(dayCycle);
    constexpr std::array<std::string_view, 5> stemPlaces{"门", "碓磨", "厨灶", "仓库", "房床"};
    constexpr std::array<std::string_view, 6> branchPlaces{"碓", "厕", "炉", "门", "鸡栖", "床"};
    const std::string_view stem = stemPlaces[static_cast<std::size_t>(cycle % 10 % 5)];
    const std::string_view branch = branchPlaces[static_cast<std::size_t>(cycle % 12 % 6)];
    if (stem == "门" && branch == "门") return "占大门";
    if (stem == "碓磨" && branch == "碓") return "占碓磨";
    if (stem == "房床" && branch == "床") return "占房床";
    // Three characters in all: "占" fills out a one-character stem place, and 鸡栖 is written
    // 栖 after a two-character one (碓磨栖) but whole after 门 (门鸡栖).
    if (stem == "门") return (branch == "鸡栖" ? "门" : "占门") + std::string(branch);
    return std::string(stem) + std::string(branch == "鸡栖" ? "栖" : branch);
}

std::string FetalGodText(int dayCycle) {
    const auto cycle = static_cast<std::size_t>(WrapCycle(dayCycle));
    return FetalGodPlace(dayCycle) + " " + std::string(FetalGodDirectionNames[cycle]);
}

AlmanacPeriod FuPeriodOf(int year, int month, int day, Reckoning reckoning) noexcept {
    return FuPeriodOn(year, DayNumber(year, 1, 0), DayNumber(year, month, day), reckoning);
}

namespace {

// 数九 of the day `today` (a JDN) of `year`, whose 1 January is the day after yearStart.
AlmanacPeriod ShujiuPeriodOn(int year, i64 yearStart, i64 today, Reckoning reckoning) noexcept {
    std::optional<i64> start = TermDayCount(year, yearStart, kWinterSolsticeTerm, reckoning);
    if (!start || today < *start) {
        const std::optional<int> before = YearBefore(year);
        start = before ? TermDayCount(*before, kWinterSolsticeTerm, reckoning) : std::nullopt;
    }
    if (!start || today < *start || today - *start >= 81) return {};
    const int k = static_cast<int>(today - *start);  // [0, 80]
    return {k / 9, k % 9 + 1};
}

}  // namespace

AlmanacPeriod ShujiuPeriodOf(int year, int month, int day, Reckoning reckoning) noexcept {
    return ShujiuPeriodOn(year, DayNumber(year, 1, 0), DayNumber(year, month, day), reckoning);
}

std::string FuText(AlmanacPeriod fu) {
    return PeriodText(FuNames, fu);
}

std::string ShujiuText(AlmanacPeriod shujiu) {
    return PeriodText(ShujiuNames, shujiu);
}

DayAlmanac AlmanacOf(int year, int month, int day, Reckoning reckoning) noexcept {
    // The day's JDN and its year's start, counted once for all that counts days.
    const i64 today = DayNumber(year, month, day);
    const i64 yearStart = DayNumber(year, 1, 0);
    DayAlmanac out;
    out.DayCycle = DayCycleOfJulianDay(today);
    out.MonthCycle = MonthCycleIndex(year, month, day, reckoning);
    out.Officer = DayOfficerIndex(out.DayCycle, out.MonthCycle);
    out.Mansion = MansionOfJulianDay(today);
    out.ClashDay = ClashDayIndex(out.DayCycle);
    out.Sha = ShaDirectionIndex(out.DayCycle);
    out.Nayin = NayinIndex(out.DayCycle);
    out.Fu = FuPeriodOn(year, yearStart, today, reckoning);
    out.Shujiu = ShujiuPeriodOn(year, yearStart, today, reckoning);
    return out;
}

}  // namespace CnCalendar
