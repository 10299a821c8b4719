// The whole public library (include/cncal/*.h) with arbitrary values, the ends of int and of the
// 64-bit day counts included: every function answers, or gives its documented "no answer", and
// the answers agree with each other as they go: the day count and its date both ways,
// consecutive days one day and one weekday apart, lunar dates back to their civil day, the
// sexagenary day one step on, the working-day counts and walks in agreement.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cncal/cncal.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using namespace cncal;

// A property that does not hold names its line before the fuzzer records the input.
void Fail(int line) {
    std::fprintf(stderr, "fuzz_library: the check on line %d fails\n", line);
    std::abort();
}
#define CHECK(...) ((__VA_ARGS__) ? void() : Fail(__LINE__))

constexpr CivilDate kNoDate{0, 0, 0};

// An int that is often of calendar size and sometimes one of the ends of the type.
int TakeValue(FuzzInput& in) {
    const auto selector = in.Take<std::uint8_t>();
    if (selector % 8 == 7) {
        constexpr int kEnds[] = {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, 0, -1, 1, 2100};
        return kEnds[(selector / 8) % 8];
    }
    return in.TakeInt();
}

// A day count or day number: raw, of calendar size, or one of the ends of int64_t.
std::int64_t TakeCount(FuzzInput& in) {
    const auto selector = in.Take<std::uint8_t>();
    const auto raw = in.Take<std::int64_t>();
    switch (selector % 4) {
        case 0:
            return raw;
        case 1:
            return raw % 4000000;
        case 2: {
            constexpr std::int64_t kEnds[] = {INT64_MIN, INT64_MIN + 1, INT64_MAX, INT64_MAX - 1};
            return kEnds[(selector / 4) % 4];
        }
        default:
            return raw % 800;
    }
}

// A date of the library's years, or any three ints.
CivilDate TakeDate(FuzzInput& in) {
    const auto selector = in.Take<std::uint8_t>();
    if (selector % 2 == 0) {
        const std::int64_t first = JulianDayNumber({kFirstYear, 1, 1});
        const std::int64_t last = JulianDayNumber({kLastYear, 12, 31});
        const auto offset = in.Take<std::uint32_t>() % static_cast<std::uint32_t>(last - first + 1);
        return CivilFromJulianDay(first + offset);
    }
    const int year = TakeValue(in), month = TakeValue(in), day = TakeValue(in);
    return {year, month, day};
}

bool InLibraryRange(CivilDate date) {
    return date.year >= kFirstYear && date.year <= kLastYear && IsCivilDate(date);
}

bool InScheduleRange(CivilDate date) {
    return date.year >= 1 && date.year <= 9999 && IsCivilDate(date);
}

Reckoning TakeReckoning(FuzzInput& in) {
    return in.Take<std::uint8_t>() % 2 == 0 ? Reckoning::Ephemeris : Reckoning::Formula;
}

// The lunar years from which lunar dates go back to their civil day. The ephemeris reckoning
// holds from its first lunar year (1 BC); by the formulas, some lunar dates of the years before
// 242 are placed on a neighbouring day and the lunar year that ends in AD 1 is numbered 0.
// Widen this when that reckoning is mended too.
int FirstRoundTripLunarYear(Reckoning reckoning) {
    return reckoning == Reckoning::Ephemeris ? INT_MIN : 242;
}

void CheckCivilCore(FuzzInput& in) {
    const CivilDate date = TakeDate(in);
    const std::int64_t count = TakeCount(in);
    // Rules of any int.
    (void)IsGregorianLeapYear(date.year);
    (void)IsCivilLeapYear(date.year);
    const int length = MonthLength(date.month, IsCivilLeapYear(date.year));
    CHECK(length == 0 || (length >= 28 && length <= 31));
    CHECK(CivilLastDayOfMonth(date.year, date.month) == length);
    const int days = CivilDaysInMonth(date.year, date.month);
    CHECK(days == length || (date.year == 1582 && date.month == 10 && days == 21));
    (void)InReformGap(date);

    // Defined for any date, a day number for any int64_t.
    const int week = IsoWeekOf(date);
    CHECK(week >= 1 && week <= 53);
    const int weekday = WeekdayOfJulianDay(count);
    CHECK(weekday >= 0 && weekday <= 6);
    const CivilDate fromNumber = CivilFromJulianDay(count);
    CHECK(fromNumber == kNoDate ||
          (IsCivilDate(fromNumber) && JulianDayNumber(fromNumber) == count));
    const GregorianDate gregorian = GregorianFromJulianDay(count);
    CHECK(gregorian == GregorianDate{0, 0, 0} || JulianDayFromGregorian(gregorian) == count);
    (void)JulianDayFromGregorian({date.year, date.month, date.day});
    (void)AddDays(date, count);

    if (!IsCivilDate(date)) return;
    const std::int64_t jdn = JulianDayNumber(date);
    CHECK(CivilFromJulianDay(jdn) == date);
    const int dayOfWeek = CivilWeekday(date);
    CHECK(dayOfWeek == WeekdayOfJulianDay(jdn));
    const CivilDate next = NextDay(date);
    if (date == CivilDate{INT_MAX, 12, 31}) {
        CHECK(next == kNoDate);
    } else {
        CHECK(IsCivilDate(next) && next > date && DaysBetween(date, next) == 1);
        CHECK(CivilWeekday(next) == (dayOfWeek + 1) % 7);
        CHECK(PreviousDay(next) == date);
        const int nextWeek = IsoWeekOf(next);
        CHECK(dayOfWeek == 0 ? nextWeek == week + 1 || (nextWeek == 1 && week >= 52)
                             : nextWeek == week);
    }
    const CivilDate previous = PreviousDay(date);
    CHECK(date == CivilDate{INT_MIN, 1, 1} ? previous == kNoDate
                                           : IsCivilDate(previous) && NextDay(previous) == date);
    const CivilDate moved = AddDays(date, count);
    CHECK(moved == kNoDate || (IsCivilDate(moved) && DaysBetween(date, moved) == count));
    const GregorianDate written = ToGregorian(date);
    if (written.month != 0) {
        CHECK(written.day >= 1 &&
              written.day <= MonthLength(written.month, IsGregorianLeapYear(written.year)));
        CHECK(JulianDayFromGregorian(written) == jdn);
    }
}

void CheckLunar(FuzzInput& in) {
    const CivilDate date = TakeDate(in);
    const Reckoning reckoning = TakeReckoning(in);
    const std::optional<LunarDate> lunar = SolarToLunar(date, reckoning);
    CHECK(lunar.has_value() == InLibraryRange(date));
    if (lunar) {
        CHECK(lunar->month >= 1 && lunar->month <= 12 && lunar->day >= 1 && lunar->day <= 30);
        // Numbered like the civil year in which most of it lies: the civil year, the one
        // before, or the one after where a year began in December (1 BC before AD 1, which the
        // formulas still number 0: see FirstRoundTripLunarYear).
        const bool formula = reckoning == Reckoning::Formula;
        CHECK(lunar->year == date.year || lunar->year == date.year + 1 ||
              lunar->year == (date.year != 1 ? date.year - 1
                              : formula      ? 0
                                             : -1));
        CHECK(LunarDateName(*lunar).has_value());
        if (lunar->year >= FirstRoundTripLunarYear(reckoning))
            CHECK(LunarToSolar(*lunar, reckoning) == date);
        // The next day is the next lunar day, or the first of the next month.
        const CivilDate next = NextDay(date);
        if (const std::optional<LunarDate> after = SolarToLunar(next, reckoning)) {
            const bool sameMonth = after->year == lunar->year && after->month == lunar->month &&
                                   after->leap == lunar->leap && after->day == lunar->day + 1;
            CHECK(sameMonth || (after->day == 1 && lunar->day >= 29));
        }
        // LeapMonthOf names the ephemeris reckoning's leap months (it takes no reckoning).
        if (lunar->leap && lunar->year >= kFirstYear && !formula)
            CHECK(LeapMonthOf(lunar->year) == lunar->month);
    }

    // Any lunar date: its civil day, if it has one, is a day of the library's years.
    const LunarDate asked{TakeValue(in), TakeValue(in), TakeValue(in),
                          in.Take<std::uint8_t>() % 2 == 1};
    if (const std::optional<CivilDate> civil = LunarToSolar(asked, reckoning)) {
        CHECK(InLibraryRange(*civil));
        CHECK(asked.month >= 1 && asked.month <= 12 && asked.day >= 1 && asked.day <= 30);
        if (asked.year >= FirstRoundTripLunarYear(reckoning))
            CHECK(SolarToLunar(*civil, reckoning) == asked);
    }
    // The leap months LeapMonthOf names are the ephemeris reckoning's: it takes no reckoning.
    const std::optional<int> leap = LeapMonthOf(asked.year);
    if (leap)
        CHECK(asked.year >= kFirstYear && asked.year <= kLastYear && *leap >= 1 && *leap <= 12);
    // The leap month of the last year may begin after its last civil day.
    if (reckoning == Reckoning::Ephemeris && asked.year >= kFirstYear && asked.year < kLastYear) {
        if (leap)
            CHECK(LunarToSolar({asked.year, *leap, 1, true}, reckoning).has_value());
        else
            CHECK(!LunarToSolar({asked.year, asked.month, 1, true}, reckoning));
    }
    const auto monthName = LunarMonthName(asked.month, asked.leap);
    CHECK(monthName.has_value() == (asked.month >= 1 && asked.month <= 12));
    const auto dayName = LunarDayName(asked.day);
    CHECK(dayName.has_value() == (asked.day >= 1 && asked.day <= 30));
    const auto name = LunarDateName(asked);
    CHECK(name.has_value() == (monthName && dayName));
    if (name) CHECK(*name == *monthName + *dayName);
}

void CheckSexagenary(FuzzInput& in) {
    const CivilDate date = TakeDate(in);
    const Reckoning reckoning = TakeReckoning(in);
    const std::optional<Sexagenary> names = SexagenaryOf(date, reckoning);
    CHECK(names.has_value() == InLibraryRange(date));
    if (names) {
        for (const int index : {names->year, names->month, names->day, names->lunarYear})
            CHECK(index >= 0 && index < 60);
        CHECK(names->animal == names->lunarYear % 12);
        CHECK(names->yearName == SexagenaryName(names->year));
        CHECK(names->monthName == SexagenaryName(names->month));
        CHECK(names->dayName == SexagenaryName(names->day));
        CHECK(names->lunarYearName == SexagenaryName(names->lunarYear));
        CHECK(names->animalName == AnimalName(names->animal));
        // AD 4 was a 甲子 year, and 1 BC follows AD 1 back. Lunar year 0, a number the civil
        // years do not have, is left out.
        const int lunarYear = SolarToLunar(date, reckoning)->year;
        const int shifted = lunarYear > 0 ? lunarYear - 4 : lunarYear - 3;
        if (lunarYear != 0) CHECK((shifted % 60 + 60) % 60 == names->lunarYear);
        if (const std::optional<Sexagenary> next = SexagenaryOf(NextDay(date), reckoning))
            CHECK(next->day == (names->day + 1) % 60);
    }
    const int index = TakeValue(in);
    CHECK(SexagenaryName(index).has_value() == (index >= 0 && index < 60));
    CHECK(AnimalName(index).has_value() == (index >= 0 && index < 12));
    CHECK(ConstellationName(index).has_value() == (index >= 0 && index < 12));
    const std::optional<int> sign = ConstellationIndex(date);
    CHECK(sign.has_value() == InLibraryRange(date));
    if (sign) CHECK(*sign >= 0 && *sign < 12);
}

void CheckSolarTerms(FuzzInput& in) {
    const CivilDate date = TakeDate(in);
    const Reckoning reckoning = TakeReckoning(in);
    if (const std::optional<SolarTerm> term = SolarTermOnDay(date, reckoning)) {
        CHECK(InLibraryRange(date) && term->date == date);
        CHECK(term->index >= 0 && term->index < 24 && term->name == SolarTermName(term->index));
        CHECK(term->hour >= 0 && term->hour < 24 && term->minute >= 0 && term->minute < 60);
    }
    const int index = TakeValue(in);
    CHECK(SolarTermName(index).has_value() == (index >= 0 && index < 24));
    if (in.Take<std::uint8_t>() % 16 != 0) return;  // a whole year is the slow part
    const int year = in.Take<std::uint8_t>() % 2 == 0 ? date.year : TakeValue(in);
    const std::vector<SolarTerm> terms = SolarTermsOfYear(year, reckoning);
    CHECK(terms.empty() || (year >= kFirstYear && year <= kLastYear));
    for (std::size_t i = 0; i < terms.size(); ++i) {
        CHECK(SolarTermOnDay(terms[i].date, reckoning) == terms[i]);
        if (i > 0) CHECK(terms[i].index > terms[i - 1].index && terms[i].date > terms[i - 1].date);
    }
}

void CheckDayInfo(FuzzInput& in) {
    const CivilDate date = TakeDate(in);
    const Reckoning reckoning = TakeReckoning(in);
    const bool inRange = InLibraryRange(date);
    if (GregorianFestival(date)) CHECK(inRange);
    if (LunarFestival(date, reckoning)) CHECK(inRange);
    const int year = TakeValue(in);
    CHECK(EraText(year).has_value() == (year >= kFirstYear && year < 1949));
    const std::optional<Almanac> almanac = AlmanacOf(date, reckoning);
    CHECK(almanac.has_value() == inRange);
    if (almanac)
        for (const std::string* text :
             {&almanac->nayin, &almanac->dayOfficer, &almanac->mansion, &almanac->clashDay,
              &almanac->clashAnimal, &almanac->sha, &almanac->pengzu, &almanac->fetalGod,
              &almanac->xiShen, &almanac->fuShen, &almanac->caiShen})
            CHECK(!text->empty());
    // The judgements after the 协纪辨方书 and the hours: every item with its rule, none both 宜
    // and 忌, twelve hours or thirteen with the late 子.
    const std::optional<AlmanacJudgement> judgement = JudgementOf(date, reckoning);
    CHECK(judgement.has_value() == inRange);
    if (judgement) {
        CHECK(!judgement->zhishen.empty());
        for (const AlmanacItem& item : judgement->suitable) {
            CHECK(item.suitable && !item.rule.empty() && !item.activity.empty());
            for (const AlmanacItem& other : judgement->unsuitable)
                CHECK(other.activity != item.activity);
        }
        for (const AlmanacItem& item : judgement->unsuitable)
            CHECK(!item.suitable && !item.rule.empty());
    }
    const ZiHour convention = in.Take<std::uint8_t>() % 2 == 0 ? ZiHour::Early : ZiHour::Late;
    const auto hours = HoursOf(date, convention, reckoning);
    CHECK(hours.has_value() == inRange);
    if (hours) CHECK(hours->size() == (convention == ZiHour::Late ? 13u : 12u));
}

// A count of working days: small, or one of the ends of long long and of the years' length.
long long TakeWorkdays(FuzzInput& in) {
    const auto selector = in.Take<std::uint8_t>();
    if (selector % 8 == 7) {
        constexpr long long kEnds[] = {LLONG_MIN, LLONG_MIN + 1, LLONG_MAX, LLONG_MAX - 1,
                                       -3652425,  3652425,       -3652426,  3652426};
        return kEnds[(selector / 8) % 8];
    }
    return in.TakeInt() % 5000;
}

void CheckHolidays(FuzzInput& in) {
    constexpr HolidayRegion kRegions[] = {HolidayRegion::Mainland, HolidayRegion::Taiwan,
                                          HolidayRegion::HongKong, HolidayRegion::Macau};
    const HolidayRegion region = kRegions[in.Take<std::uint8_t>() % 4];
    HolidaySchedule schedule = HolidaySchedule::BuiltIn(region);
    CHECK(schedule.Region() == region && !HolidayRegionName(region).empty());
    if (in.Take<std::uint8_t>() % 4 == 0) {
        const std::vector<int> years = schedule.Years();
        HolidaySchedule taken = std::move(schedule);  // `schedule` is now the empty one
        CHECK(taken.Region() == region && taken.Years() == years);
        CHECK(schedule.Years().empty() && (years.empty() || !schedule.CoversYear(years.front())));
    }
    const CivilDate date = TakeDate(in);
    const std::optional<OfficialMark> mark = schedule.Lookup(date);
    if (mark) {
        CHECK(InScheduleRange(date));
        CHECK(mark->kind != DayKind::Work || mark->badge == "班");
        CHECK(mark->badge == "休" || mark->badge == "班" || mark->badge == "法" ||
              mark->badge == "假");
        CHECK(!mark->holiday.empty() && !mark->description.empty());
        if (mark->kind == DayKind::Work)
            CHECK(mark->indexInRun == 0 && mark->runLength == 0);
        else
            CHECK(mark->indexInRun >= 1 && mark->indexInRun <= mark->runLength);
    }
    const bool workday = schedule.IsWorkday(date);
    if (!InScheduleRange(date)) {
        CHECK(!workday);
    } else {
        const int weekday = CivilWeekday(date);
        CHECK(workday == (mark ? mark->kind == DayKind::Work : weekday != 0 && weekday != 6));
        const auto one = WorkdaysBetween(schedule, date, date);
        CHECK(one && one->workdays == (workday ? 1 : 0));
    }

    const CivilDate other = TakeDate(in);
    const auto count = WorkdaysBetween(schedule, date, other);
    CHECK(count.has_value() == (InScheduleRange(date) && InScheduleRange(other)));
    if (count) {
        const auto back = WorkdaysBetween(schedule, other, date);
        // Counted the other way round, a range of more than one day is negated.
        CHECK(back && back->plainYears == count->plainYears &&
              back->statutoryYears == count->statutoryYears &&
              back->workdays == (date == other ? count->workdays : -count->workdays));
        CHECK(std::llabs(count->workdays) <= std::llabs(DaysBetween(date, other)) + 1);
    }

    const std::string code{static_cast<char>(in.Take<std::uint8_t>()),
                           static_cast<char>(in.Take<std::uint8_t>())};
    if (const std::optional<HolidayRegion> named = HolidayRegionOfCode(code))
        CHECK(code == "cn" || code == "tw" || code == "hk" || code == "mo");
    (void)HolidayRegionOfLocale(code);

    const long long n = TakeWorkdays(in);
    const auto nth = NthWorkday(schedule, date, n);
    if (!InScheduleRange(date)) CHECK(!nth);
    if (!nth) return;
    CHECK(InScheduleRange(nth->date));
    if (n == 0) {
        CHECK(nth->date == date && nth->plainYears.empty() && nth->statutoryYears.empty());
    } else {
        CHECK(schedule.IsWorkday(nth->date));
        // n working days from the day after `date` to the answer (or from it to the day before).
        const auto walked = n > 0 ? WorkdaysBetween(schedule, NextDay(date), nth->date)
                                  : WorkdaysBetween(schedule, nth->date, PreviousDay(date));
        CHECK(walked && walked->workdays == (n > 0 ? n : -n));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        CHECK(LibraryVersion() != nullptr);
        (void)DefaultHolidayFilePath();
        return true;
    }();
    (void)once;
    FuzzInput in(data, size);
    while (!in.Empty()) {
        switch (in.Take<std::uint8_t>() % 6) {
            case 0:
                CheckCivilCore(in);
                break;
            case 1:
                CheckLunar(in);
                break;
            case 2:
                CheckSexagenary(in);
                break;
            case 3:
                CheckSolarTerms(in);
                break;
            case 4:
                CheckDayInfo(in);
                break;
            default:
                CheckHolidays(in);
                break;
        }
    }
    return 0;
}
