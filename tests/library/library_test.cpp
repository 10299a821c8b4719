// The library's public functions give what the engine and the day information give, in the
// library's own types and conventions; known values pin both.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/engine/Almanac.h"
#include "calendar/engine/CnCalendar.h"
#include "cncal/cncal.h"
#include "platform/DateTime.h"

namespace {

using cncal::CivilDate;
using cncal::LunarDate;
using cncal::Reckoning;

// The day information takes its dates as TDateTime, so this is the bridge from the library's
// CivilDate. It is called here only with dates that exist, from a walk or a fixed table.
platform::TDateTime At(CivilDate d) {
    return platform::EncodeCivilDate(d.year, d.month, d.day);
}

// The day information's texts of a date, for the comparisons below.
ChnCalendarUse::TChnCal DayTexts(CivilDate d) {
    // Calculate must come first: CalculateAlmanac takes no date and works on the object that
    // Calculate has just filled.
    ChnCalendarUse::TChnCal day;
    day.Calculate(At(d));
    day.CalculateAlmanac();
    return day;
}

// The day information writes "none" as an empty string where the library gives nullopt. Without
// this step a day with no festival would compare as different although both sides agree.
std::optional<std::string> Text(const std::string& s) {
    return s.empty() ? std::nullopt : std::optional<std::string>(s);
}

// Every `stride`-th day of the library's years (and the last one), with the reform gap skipped.
template <typename F>
void WalkDays(int stride, F&& check) {
    // The walk counts in Julian day numbers, which run on without a break. 1582-10-04 and
    // 1582-10-15 are neighbours there, so the callback is never handed one of the ten missing
    // dates.
    const std::int64_t first = cncal::JulianDayNumber({cncal::kFirstYear, 1, 1});
    const std::int64_t last = cncal::JulianDayNumber({cncal::kLastYear, 12, 31});
    // The stride must be positive, or the loop would not end.
    for (std::int64_t jdn = first; jdn <= last; jdn += stride)
        check(cncal::CivilFromJulianDay(jdn));
    // The last day is checked on its own because the stride need not land on it. When it does,
    // that day is checked twice, which does no harm since the callbacks only read and compare.
    check(cncal::CivilFromJulianDay(last));
}

// ---------------------------------------------------------------------------------------------
// Lunar dates
// ---------------------------------------------------------------------------------------------

struct ConversionCase {
    CivilDate civil;
    // The fields are year, month, day and the leap flag. The flag alone tells 闰二月 from 二月: {2023,
    // 2, 1, true} is 2023-03-22, a month after the plain 二月初一.
    LunarDate lunar;
};

// Checked against `cncal --date` and published lunar calendars.
const ConversionCase kConversions[] = {
    {{2024, 2, 10}, {2024, 1, 1, false}},    // 春节
    {{2024, 2, 9}, {2023, 12, 30, false}},   // 除夕: still the year before
    {{2023, 3, 22}, {2023, 2, 1, true}},     // 闰二月初一
    {{2023, 4, 19}, {2023, 2, 29, true}},    // the leap month's last day
    {{2020, 6, 21}, {2020, 5, 1, false}},    // 闰四月 ended, 五月 opens
    {{1582, 10, 4}, {1582, 9, 18, false}},   // the last Julian day
    {{1582, 10, 15}, {1582, 9, 19, false}},  // the next day, Gregorian
    {{2100, 12, 31}, {2100, 12, 1, false}},
};

// Each row is tested in three ways: library against engine, library against the written value, and
// the way back from lunar to civil.
TEST(LibraryLunar, ConvertsBothWaysAsTheEngine) {
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(testing::Message()
                     << c.civil.year << "-" << c.civil.month << "-" << c.civil.day);
        const auto engine = CnCalendar::SolarToLunar(c.civil.year, c.civil.month, c.civil.day);
        // The result is dereferenced just below, so a missing one has to end the test here.
        ASSERT_TRUE(engine);
        const LunarDate fromEngine{engine->LunarYear, engine->LunarMonth, engine->LunarDay,
                                   engine->IsLeap};
        EXPECT_EQ(cncal::SolarToLunar(c.civil), fromEngine);
        // Agreement with the engine would still hold if both were wrong in the same way. The
        // written value rules that out.
        EXPECT_EQ(cncal::SolarToLunar(c.civil), c.lunar);
        EXPECT_EQ(cncal::LunarToSolar(c.lunar), c.civil);
    }
}

TEST(LibraryLunar, EveryDayRoundTripsAndMatchesTheEngineInBothReckonings) {
    for (const Reckoning reckoning : {Reckoning::Ephemeris, Reckoning::Formula}) {
        // The library and the engine each have their own Reckoning type, so the choice is
        // translated by hand. Both sides must use the same reckoning, or the comparison would show
        // the difference between methods and not a fault in the conversion.
        const auto source = reckoning == Reckoning::Formula ? CnCalendar::Reckoning::Formula
                                                            : CnCalendar::Reckoning::Ephemeris;
        // A failed ASSERT inside the callback returns from the callback only, so the walk goes on
        // with the next sampled day. With a stride of 37 that is roughly twenty thousand days for
        // each reckoning.
        WalkDays(37, [&](CivilDate d) {
            const std::optional<LunarDate> lunar = cncal::SolarToLunar(d, reckoning);
            const auto engine = CnCalendar::SolarToLunar(d.year, d.month, d.day, source);
            ASSERT_TRUE(lunar && engine) << d.year << "-" << d.month << "-" << d.day;
            EXPECT_EQ(*lunar, (LunarDate{engine->LunarYear, engine->LunarMonth, engine->LunarDay,
                                         engine->IsLeap}));
            // Back again as the engine places it. The first lunar days of AD 1 lie in a lunar
            // year that began in 1 BC, whose civil date the library does not give.
            if (lunar->year < cncal::kFirstYear) return;
            const auto back = CnCalendar::LunarToSolar(lunar->year, lunar->month, lunar->day,
                                                       lunar->leap, source);
            ASSERT_TRUE(back);
            // The expected value is the engine's answer and not d, because in the early years the
            // two can differ. The stricter check against d follows only for the years where it
            // holds.
            EXPECT_EQ(cncal::LunarToSolar(*lunar, reckoning),
                      (CivilDate{back->Year, back->Month, back->Day}));
            // The engine's search places some lunar dates of the years 12 to 241 on another
            // day; from then on every day comes back to itself.
            if (d.year >= 242) {
                EXPECT_EQ(cncal::LunarToSolar(*lunar, reckoning), d)
                    << d.year << "-" << d.month << "-" << d.day;
            }
        });
    }
}

TEST(LibraryLunar, RefusesWhatDoesNotExist) {
    // In order: a day inside the reform gap, 29 February of a common year, year 0, a negative
    // year, the day after the last supported year, and month 13.
    for (const CivilDate d : {CivilDate{1582, 10, 10}, CivilDate{2023, 2, 29}, CivilDate{0, 1, 1},
                              CivilDate{-1, 6, 1}, CivilDate{2101, 1, 1}, CivilDate{2024, 13, 1}})
        EXPECT_FALSE(cncal::SolarToLunar(d)) << d.year << "-" << d.month << "-" << d.day;
    // Most of these have fields that look plausible one by one. {2100, 12, 30} is a good example:
    // 2100-12-31 is already 十二月初一, so day 30 of that month falls in 2101, past the library's
    // range.
    const LunarDate refused[] = {
        {2024, 2, 1, true},     // 2024 has no leap second month
        {2023, 13, 1, false},   // no month 13
        {2023, 1, 0, false},    // no day 0
        {2023, 1, 31, false},   // no day 31
        {2100, 12, 30, false},  // after 2100-12-31
        {2101, 1, 1, false},
    };
    for (const LunarDate& d : refused)
        EXPECT_FALSE(cncal::LunarToSolar(d)) << d.year << " " << d.month << " " << d.day;
    // A day 30 exists only in a month of 30 days, as the engine knows them.
    const bool engineHas30 = CnCalendar::LunarToSolar(2024, 1, 30, false).has_value();
    // The expectation is asked of the engine rather than written down, so the test holds whichever
    // length the month has there.
    EXPECT_EQ(cncal::LunarToSolar({2024, 1, 30, false}).has_value(), engineHas30);
}

TEST(LibraryLunar, LeapMonthsAndNames) {
    EXPECT_EQ(cncal::LeapMonthOf(2023), 2);
    EXPECT_EQ(cncal::LeapMonthOf(2020), 4);
    EXPECT_EQ(cncal::LeapMonthOf(2024), std::nullopt);
    // A year outside the range and a year without a leap month give the same nullopt. A caller
    // cannot tell the two apart from this result.
    EXPECT_EQ(cncal::LeapMonthOf(0), std::nullopt);
    EXPECT_EQ(cncal::LeapMonthOf(2101), std::nullopt);
    for (int year = cncal::kFirstYear; year <= cncal::kLastYear; ++year) {
        // The engine says "no leap month" with 0, which has to be mapped to nullopt before the
        // comparison.
        const int engine = CnCalendar::LeapMonthOf(year);
        EXPECT_EQ(cncal::LeapMonthOf(year),
                  engine == 0 ? std::nullopt : std::optional<int>(engine));
    }
    EXPECT_EQ(cncal::LunarMonthName(1), "正月");
    EXPECT_EQ(cncal::LunarMonthName(11), "冬月");
    // The second argument marks the leap month and puts 闰 in front of the ordinary name.
    EXPECT_EQ(cncal::LunarMonthName(4, true), "闰四月");
    EXPECT_EQ(cncal::LunarMonthName(0), std::nullopt);
    EXPECT_EQ(cncal::LunarMonthName(13), std::nullopt);
    EXPECT_EQ(cncal::LunarDayName(1), "初一");
    EXPECT_EQ(cncal::LunarDayName(20), "二十");
    EXPECT_EQ(cncal::LunarDayName(30), "三十");
    // The name table ends at 30, the longest a lunar month can be.
    EXPECT_EQ(cncal::LunarDayName(31), std::nullopt);
    EXPECT_EQ(cncal::LunarDateName({2023, 2, 1, true}), "闰二月初一");
    EXPECT_EQ(cncal::LunarDateName({2024, 8, 15, false}), "八月十五");
    // One part without a name makes the whole name none; there is no partial text such as the day
    // alone.
    EXPECT_EQ(cncal::LunarDateName({2024, 0, 15, false}), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Solar terms
// ---------------------------------------------------------------------------------------------

TEST(LibrarySolarTerms, TermOnADayWithItsMoment) {
    struct Case {
        CivilDate date;
        int index;
        const char* name;
        // This text pins the hour and minute, which the index and date checks would not notice if
        // they were wrong.
        const char* moment;  // as the day information writes it
    };
    const Case cases[] = {
        {{2024, 2, 4}, 2, "立春", "02-04 16:27"},
        {{2024, 12, 21}, 23, "冬至", "12-21 17:20"},
        {{2024, 1, 6}, 0, "小寒", "01-06 04:49"},
    };
    for (const Case& c : cases) {
        const std::optional<cncal::SolarTerm> term = cncal::SolarTermOnDay(c.date);
        ASSERT_TRUE(term) << c.name;
        EXPECT_EQ(term->index, c.index);
        EXPECT_EQ(term->name, c.name);
        EXPECT_EQ(term->date, c.date);
        // "02-04 16:27" is 11 characters and a terminator, so 16 bytes are enough.
        char moment[16];
        std::snprintf(moment, sizeof moment, "%02d-%02d %02d:%02d", c.date.month, c.date.day,
                      term->hour, term->minute);
        EXPECT_EQ(moment, ChnCalendarUse::SolarTermMomentOf(At(c.date)));
        // Without the std::string on one side, the comparison would be between two char pointers,
        // which differ even when the texts are equal.
        EXPECT_EQ(moment, std::string(c.moment));
    }
    // The day after 立春 has no term. The next two dates are refused for another reason, the gap and
    // the range, but the result looks the same.
    EXPECT_FALSE(cncal::SolarTermOnDay({2024, 2, 5}));
    EXPECT_FALSE(cncal::SolarTermOnDay({1582, 10, 10}));
    EXPECT_FALSE(cncal::SolarTermOnDay({2101, 1, 5}));
}

TEST(LibrarySolarTerms, TheYearsTermsAreTheDaysTermsInOrder) {
    // The list takes in the first and last years of the range, the reform year 1582 and the first
    // full Gregorian year after it.
    for (const int year : {1, 1000, 1582, 1583, 1899, 1900, 2024, 2100}) {
        for (const Reckoning reckoning : {Reckoning::Ephemeris, Reckoning::Formula}) {
            SCOPED_TRACE(year);
            const std::vector<cncal::SolarTerm> terms = cncal::SolarTermsOfYear(year, reckoning);
            // The loop below indexes up to 23, so a shorter list must stop the test before that.
            ASSERT_EQ(terms.size(), 24u);
            for (int i = 0; i < 24; ++i) {
                const cncal::SolarTerm& term = terms[static_cast<std::size_t>(i)];
                EXPECT_EQ(term.index, i);
                EXPECT_EQ(term.name, cncal::SolarTermName(i));
                // Julian years drift: their 小寒 may fall in December of the year before.
                EXPECT_TRUE(term.date.year == year || (i == 0 && term.date.year == year - 1))
                    << term.name << " " << term.date.year;
                // The list and the single-day lookup must agree on the whole term, its moment
                // included. The reckoning has to be passed on, since the two reckonings may place
                // a term differently.
                EXPECT_EQ(cncal::SolarTermOnDay(term.date, reckoning), term);
                if (i > 0) {
                    // The order is strict, so two terms on the same day would fail as well. The
                    // guard on i keeps the index from going below zero at the first term.
                    EXPECT_LT(terms[static_cast<std::size_t>(i - 1)].date, term.date);
                }
            }
        }
    }
    // A year out of range gives an empty list, not an optional as the single-day functions do.
    EXPECT_TRUE(cncal::SolarTermsOfYear(0).empty());
    EXPECT_TRUE(cncal::SolarTermsOfYear(2101).empty());
    EXPECT_EQ(cncal::SolarTermName(0), "小寒");
    EXPECT_EQ(cncal::SolarTermName(2), "立春");
    EXPECT_EQ(cncal::SolarTermName(23), "冬至");
    EXPECT_EQ(cncal::SolarTermName(24), std::nullopt);
}

TEST(LibrarySolarTerms, EveryTermDayMatchesTheDayInformation) {
    WalkDays(5, [](CivilDate d) {
        const std::optional<cncal::SolarTerm> term = cncal::SolarTermOnDay(d);
        // SolarTermOf gives an empty string on a day without a term, so the missing optional is
        // turned into one. This way days without a term are compared too, and a term reported on a
        // wrong day fails.
        EXPECT_EQ(term ? term->name : std::string(), ChnCalendarUse::SolarTermOf(At(d)))
            << d.year << "-" << d.month << "-" << d.day;
    });
}

// ---------------------------------------------------------------------------------------------
// Sexagenary names
// ---------------------------------------------------------------------------------------------

TEST(LibrarySexagenary, AroundTheTurnOfTheYear) {
    // There are two year names because the year turns twice. The year and month pillars change at
    // 立春, while the lunar year and its animal change at 春节. On 2024-02-04 the year is already 甲辰,
    // but the lunar year is still 癸卯 and the animal 兔.
    struct Case {
        CivilDate date;
        const char* year;
        const char* month;
        const char* day;
        const char* lunarYear;
        const char* animal;
    };
    const Case cases[] = {
        {{2024, 2, 3}, "癸卯", "乙丑", "丁酉", "癸卯", "兔"},   // before 立春
        {{2024, 2, 4}, "甲辰", "丙寅", "戊戌", "癸卯", "兔"},   // 立春, before 春节
        {{2024, 2, 10}, "甲辰", "丙寅", "甲辰", "甲辰", "龙"},  // 春节
        {{2000, 1, 1}, "己卯", "丙子", "戊午", "己卯", "兔"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const std::optional<cncal::Sexagenary> gz = cncal::SexagenaryOf(c.date);
        ASSERT_TRUE(gz);
        EXPECT_EQ(gz->yearName, c.year);
        EXPECT_EQ(gz->monthName, c.month);
        EXPECT_EQ(gz->dayName, c.day);
        EXPECT_EQ(gz->lunarYearName, c.lunarYear);
        EXPECT_EQ(gz->animalName, c.animal);
        // Index and text are separate fields, so they are checked against each other through the
        // name tables.
        EXPECT_EQ(cncal::SexagenaryName(gz->year), gz->yearName);
        EXPECT_EQ(cncal::SexagenaryName(gz->day), gz->dayName);
        EXPECT_EQ(cncal::AnimalName(gz->animal), gz->animalName);
    }
    // The cycle counts from 甲子 as 0. 戊午 is 54: 54 mod 10 is 4, the stem 戊, and 54 mod 12 is 6, the
    // branch 午.
    EXPECT_EQ(cncal::SexagenaryOf({2000, 1, 1})->day, 54);
    EXPECT_FALSE(cncal::SexagenaryOf({1582, 10, 5}));
    EXPECT_FALSE(cncal::SexagenaryOf({2101, 1, 1}));
}

TEST(LibrarySexagenary, EveryDayAsTheDayInformation) {
    // 11 has no factor in common with 60, so the walk meets all sixty day names.
    WalkDays(11, [](CivilDate d) {
        const std::optional<cncal::Sexagenary> gz = cncal::SexagenaryOf(d);
        ASSERT_TRUE(gz);
        const ChnCalendarUse::TChnCal day = DayTexts(d);
        EXPECT_EQ(gz->yearName, day.GzYear);
        EXPECT_EQ(gz->monthName, day.GzMonth);
        EXPECT_EQ(gz->dayName, day.GzDay);
        EXPECT_EQ(gz->lunarYearName, day.GzCnYear);
        EXPECT_EQ(gz->animalName, day.Animal);
        // The library gives the sign as an index, the day information as a text. Turning the index
        // into its name tests the index and the table together.
        const std::optional<int> sign = cncal::ConstellationIndex(d);
        ASSERT_TRUE(sign);
        EXPECT_EQ(cncal::ConstellationName(*sign), day.Constellation);
    });
}

TEST(LibrarySexagenary, NamesOutsideTheirTablesAreNone) {
    EXPECT_EQ(cncal::SexagenaryName(0), "甲子");
    EXPECT_EQ(cncal::SexagenaryName(59), "癸亥");
    EXPECT_EQ(cncal::SexagenaryName(60), std::nullopt);
    EXPECT_EQ(cncal::SexagenaryName(-1), std::nullopt);
    // Indexes start at 0 with 鼠, so 龙, the fifth animal, is 4.
    EXPECT_EQ(cncal::AnimalName(4), "龙");
    EXPECT_EQ(cncal::AnimalName(12), std::nullopt);
    EXPECT_EQ(cncal::ConstellationName(0), "白羊");
    EXPECT_EQ(cncal::ConstellationName(12), std::nullopt);
    // The table opens with 白羊 and not with the sign of January, so a January date has a high
    // index.
    EXPECT_EQ(cncal::ConstellationIndex({2024, 1, 20}), 10);  // 宝瓶
    EXPECT_EQ(cncal::ConstellationIndex({2023, 2, 29}), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Festivals, eras, the almanac
// ---------------------------------------------------------------------------------------------

TEST(LibraryDayInfo, Festivals) {
    struct Case {
        CivilDate date;
        const char* gregorian;  // nullptr: none
        const char* lunar;
    };
    // 除夕 is the last day of the lunar year, whatever its number. The year that ends on 2024-02-09
    // has a day 30 in its last month, and the one that ends on 2025-01-28 stops at 29, so a fixed
    // 12-30 would miss the second.
    const Case cases[] = {
        {{2024, 2, 10}, nullptr, "春节"},   {{2024, 2, 9}, nullptr, "除夕"},  // lunar 12-30
        {{2025, 1, 28}, nullptr, "除夕"},                                     // lunar 12-29
        {{2024, 5, 12}, "母亲节", nullptr},  // the second Sunday of May
        {{2024, 10, 1}, "国庆节", nullptr}, {{2024, 9, 17}, nullptr, "中秋节"},
        {{2023, 3, 26}, nullptr, nullptr},  // 闰二月初五: a leap month has none
        {{2024, 1, 1}, "元旦节", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        // The pointer is tested first because a std::string must not be built from nullptr.
        EXPECT_EQ(cncal::GregorianFestival(c.date),
                  c.gregorian ? std::optional<std::string>(c.gregorian) : std::nullopt);
        EXPECT_EQ(cncal::LunarFestival(c.date),
                  c.lunar ? std::optional<std::string>(c.lunar) : std::nullopt);
    }
    EXPECT_EQ(cncal::GregorianFestival({1582, 10, 10}), std::nullopt);
    EXPECT_EQ(cncal::LunarFestival({2101, 1, 1}), std::nullopt);
}

TEST(LibraryDayInfo, EveryFestivalAsTheDayInformation) {
    WalkDays(3, [](CivilDate d) {
        const ChnCalendarUse::TChnCal day = DayTexts(d);
        // Both texts come from one calculated day, and Text turns the empty ones into none, so
        // days without a festival are compared as well.
        EXPECT_EQ(cncal::GregorianFestival(d), Text(day.Holiday));
        EXPECT_EQ(cncal::LunarFestival(d), Text(day.CnHoliday));
    });
}

TEST(LibraryDayInfo, EraTexts) {
    // Guangxu's first year is 1875, so 1900 is 1900 - 1874 = 26.
    EXPECT_EQ(cncal::EraText(1900), "[清]德宗 爱新觉罗载湉 光绪26年");
    EXPECT_EQ(cncal::EraText(1949), std::nullopt);
    EXPECT_EQ(cncal::EraText(2024), std::nullopt);
    EXPECT_EQ(cncal::EraText(0), std::nullopt);
    for (int year = cncal::kFirstYear; year <= cncal::kLastYear; ++year)
        EXPECT_EQ(cncal::EraText(year), Text(ChnCalendarUse::EraTextOf(year))) << year;
}

TEST(LibraryDayInfo, AlmanacOfADay) {
    // This day is 庚寅, number 26 in the cycle. Its clash day 甲申 is number 20, six places back,
    // which sets the branch 寅 against 申 and gives the animal 猴.
    const std::optional<cncal::Almanac> almanac = cncal::AlmanacOf({2024, 7, 25});
    ASSERT_TRUE(almanac);
    EXPECT_EQ(almanac->nayin, "松柏木");
    EXPECT_EQ(almanac->dayOfficer, "危");
    EXPECT_EQ(almanac->mansion, "角木蛟");
    EXPECT_EQ(almanac->clashDay, "甲申");
    EXPECT_EQ(almanac->clashAnimal, "猴");
    EXPECT_EQ(almanac->sha, "北");
    EXPECT_EQ(almanac->pengzu, "庚不经络织机虚张 寅不祭祀神鬼不尝");
    EXPECT_EQ(almanac->fetalGod, "碓磨炉 外正北");
    EXPECT_EQ(almanac->xiShen, "西北");
    EXPECT_EQ(almanac->fuShen, "西南");
    EXPECT_EQ(almanac->caiShen, "正东");
    // 中伏 opens on the fourth 庚 day after the summer solstice. In 2024 these days are 06-25, 07-05,
    // 07-15 and 07-25, so this is its first day.
    EXPECT_EQ(almanac->fu, "中伏第1天");
    EXPECT_EQ(almanac->shujiu, std::nullopt);
    // The count of nines starts on the winter solstice, 2023-12-22, as day 1. 2024-02-10 is day
    // 51, and 51 - 45 = 6 puts it on the sixth day of the sixth nine.
    EXPECT_EQ(cncal::AlmanacOf({2024, 2, 10})->shujiu, "六九第6天");
    EXPECT_FALSE(cncal::AlmanacOf({1582, 10, 14}));
    EXPECT_FALSE(cncal::AlmanacOf({2101, 1, 1}));
}

TEST(LibraryDayInfo, EveryAlmanacAsTheDayInformation) {
    WalkDays(29, [](CivilDate d) {
        const std::optional<cncal::Almanac> almanac = cncal::AlmanacOf(d);
        ASSERT_TRUE(almanac);
        const ChnCalendarUse::TChnCal day = DayTexts(d);
        // The values are matched to the fields by position, and most are plain strings. If two
        // fields of cncal::Almanac changed places, this would still compile, so the order here has
        // to follow the struct. Only the last two can be none and go through Text.
        const cncal::Almanac expected{day.Nayin,       day.DayOfficer, day.Mansion, day.ClashDay,
                                      day.ClashAnimal, day.Sha,        day.Pengzu,  day.FetalGod,
                                      day.XiShen,      day.FuShen,     day.CaiShen, Text(day.Fu),
                                      Text(day.Shujiu)};
        EXPECT_EQ(*almanac, expected) << d.year << "-" << d.month << "-" << d.day;
    });
}

// ---------------------------------------------------------------------------------------------
// Official holidays
// ---------------------------------------------------------------------------------------------

// The judgements of 2024-11-10 (戊寅, 亥月平日 with 相日 时德 六合, 卷十 010-32a) as data.
TEST(LibraryAlmanac, JudgementOfADay) {
    const std::optional<cncal::AlmanacJudgement> j = cncal::JudgementOf({2024, 11, 10});
    ASSERT_TRUE(j);
    EXPECT_EQ(j->zhishen, "天牢");
    EXPECT_FALSE(j->huangdao);
    // Returns a copy of the first item with that activity, or an empty optional, so that a missing
    // activity fails at the ASSERT that follows and not on a dereference.
    const auto find = [](const std::vector<cncal::AlmanacItem>& items, const std::string& act) {
        for (const cncal::AlmanacItem& item : items)
            if (item.activity == act) return std::optional<cncal::AlmanacItem>(item);
        return std::optional<cncal::AlmanacItem>();
    };
    const std::optional<cncal::AlmanacItem> marry = find(j->suitable, "嫁娶");
    ASSERT_TRUE(marry);
    EXPECT_TRUE(marry->suitable);
    EXPECT_EQ(marry->spirits, std::vector<std::string>{"六合"});
    // Only the place in the source is looked for, so the rest of the rule's wording may change
    // without breaking the test.
    EXPECT_NE(marry->rule.find("010-32a"), std::string::npos) << marry->rule;
    const std::optional<cncal::AlmanacItem> doctor = find(j->unsuitable, "求医疗病");
    ASSERT_TRUE(doctor);
    EXPECT_FALSE(doctor->suitable);
    // Both flags start as false and are set only when the spirit is met, so a spirit missing from
    // the list fails just as one with the wrong quality does.
    bool xiangRi = false, youHuo = false;
    for (const cncal::AlmanacSpirit& s : j->spirits) {
        if (s.name == "相日") xiangRi = s.auspicious && s.place == "卷五 005-34b";
        if (s.name == "游祸") youHuo = !s.auspicious;
    }
    EXPECT_TRUE(xiangRi && youHuo);
    EXPECT_FALSE(j->verdict);
    // Every item of every day keeps its spirits and its rule.
    WalkDays(97, [](CivilDate d) {
        const std::optional<cncal::AlmanacJudgement> day = cncal::JudgementOf(d);
        ASSERT_TRUE(day);
        // The list holds pointers because an initializer list of the vectors themselves would copy
        // both for each day.
        for (const auto* list : {&day->suitable, &day->unsuitable})
            for (const cncal::AlmanacItem& item : *list) {
                EXPECT_FALSE(item.spirits.empty()) << d.year << "-" << d.month << "-" << d.day;
                EXPECT_FALSE(item.rule.empty());
            }
    });
    EXPECT_FALSE(cncal::JudgementOf({2101, 1, 1}));
    EXPECT_FALSE(cncal::JudgementOf({1582, 10, 10}));
}

TEST(LibraryAlmanac, HoursOfADay) {
    const std::optional<std::vector<cncal::AlmanacHour>> hours = cncal::HoursOf({2024, 2, 10});
    ASSERT_TRUE(hours);
    ASSERT_EQ(hours->size(), 12U);
    EXPECT_EQ(hours->front().name, "子时");
    EXPECT_EQ(hours->front().range, "23:00-01:00");
    EXPECT_EQ(hours->front().ganzhi, "甲子");
    // The hours run from 子 at index 0, so 辰 is index 4.
    EXPECT_EQ((*hours)[4].zhishen, "青龙");  // 辰日 青龙 on 辰
    EXPECT_TRUE((*hours)[4].huangdao);
    const std::optional<std::vector<cncal::AlmanacHour>> late =
        cncal::HoursOf({2024, 2, 10}, cncal::ZiHour::Late);
    ASSERT_TRUE(late);
    // With the late 子 hour the hour is split around midnight. The early half stays at the front
    // and the late half is added at the end, which makes 12 into 13.
    ASSERT_EQ(late->size(), 13U);
    EXPECT_EQ(late->front().name, "早子时");
    EXPECT_EQ(late->back().name, "晚子时");
    // The late half takes its stem from the day that follows. 2024-02-10 is a 甲 day and opens with
    // 甲子; the next is an 乙 day, whose 子 hour is 丙子.
    EXPECT_EQ(late->back().ganzhi, "丙子");
    EXPECT_FALSE(cncal::HoursOf({0, 1, 1}));
}

TEST(LibraryHolidays, MarksOfTheBuiltInSchedule) {
    const cncal::HolidaySchedule schedule = cncal::HolidaySchedule::BuiltIn();
    struct Case {
        CivilDate date;
        // No value means that the schedule has no mark for the day; it does not tell a working day
        // from a weekend.
        std::optional<cncal::DayKind> kind;
        const char* badge;
        const char* description;
    };
    const Case cases[] = {
        {{2024, 2, 10}, cncal::DayKind::Off, "休", "春节假期 第1天，共8天"},
        {{2024, 2, 12}, cncal::DayKind::Off, "休", "春节假期 第3天，共8天"},
        {{2024, 2, 4}, cncal::DayKind::Work, "班", "补班（春节调休）"},
        {{2024, 3, 12}, std::nullopt, "", ""},  // an ordinary day
        {{1990, 10, 1}, std::nullopt, "", ""},  // a year no notice covers
        {{2023, 2, 29}, std::nullopt, "", ""},  // no such day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        const std::optional<cncal::OfficialMark> mark = schedule.Lookup(c.date);
        const auto engine = ChnCalendarUse::holidays::BuiltIn().Lookup(c.date);
        ASSERT_EQ(mark.has_value(), c.kind.has_value());
        // Without a mark there is nothing more to compare, and the lines below would dereference
        // empty optionals.
        if (!mark) continue;
        ASSERT_TRUE(engine);
        EXPECT_EQ(mark->kind, *c.kind);
        EXPECT_EQ(mark->badge, c.badge);
        EXPECT_EQ(mark->description, c.description);
        EXPECT_EQ(mark->description, ChnCalendarUse::holidays::DescribeDay(*engine));
        EXPECT_EQ(mark->holiday, engine->holiday);
        EXPECT_EQ(mark->indexInRun, engine->indexInRun);
        EXPECT_EQ(mark->runLength, engine->runLength);
    }
    EXPECT_TRUE(schedule.CoversYear(2024));
    EXPECT_FALSE(schedule.CoversYear(1990));
    EXPECT_EQ(schedule.Years(), ChnCalendarUse::holidays::BuiltIn().Years());
    // IsWorkday joins the marks with the weekday: the marks override it in both directions, and a
    // date that does not exist is simply not a working day.
    EXPECT_TRUE(schedule.IsWorkday({2024, 2, 4}));    // a Sunday made a working day
    EXPECT_FALSE(schedule.IsWorkday({2024, 2, 12}));  // a Monday off
    EXPECT_FALSE(schedule.IsWorkday({1582, 10, 10}));
}

TEST(LibraryHolidays, WorkingDays) {
    const cncal::HolidaySchedule schedule = cncal::HolidaySchedule::BuiltIn();
    const auto count = cncal::WorkdaysBetween(schedule, {2024, 1, 1}, {2024, 12, 31});
    ASSERT_TRUE(count);
    EXPECT_EQ(count->workdays, 251);
    // plainYears lists the years in the span that no notice covers and that were counted by
    // weekday alone. 1990 below is one of them.
    EXPECT_TRUE(count->plainYears.empty());
    // With the ends swapped the count keeps its size and turns negative.
    EXPECT_EQ(cncal::WorkdaysBetween(schedule, {2024, 12, 31}, {2024, 1, 1})->workdays, -251);
    const auto plain = cncal::WorkdaysBetween(schedule, {1990, 1, 1}, {1990, 1, 31});
    const auto engine = ChnCalendarUse::holidays::WorkdaysBetween(
        ChnCalendarUse::holidays::BuiltIn(), {1990, 1, 1}, {1990, 1, 31});
    ASSERT_TRUE(plain && engine);
    EXPECT_EQ(plain->workdays, engine->workdays);
    EXPECT_EQ(plain->plainYears, std::vector<int>{1990});
    EXPECT_FALSE(cncal::WorkdaysBetween(schedule, {2024, 2, 30}, {2024, 3, 1}));

    // The start day itself is not counted. From 09-30 the first working day after it lies behind
    // the October holiday, on 10-08, and -1 from there leads back.
    EXPECT_EQ(cncal::NthWorkday(schedule, {2024, 9, 30}, 1)->date, (CivilDate{2024, 10, 8}));
    EXPECT_EQ(cncal::NthWorkday(schedule, {2024, 10, 8}, -1)->date, (CivilDate{2024, 9, 30}));
    // A count of 0 returns the start day as it is, even though 10-03 is a day off.
    EXPECT_EQ(cncal::NthWorkday(schedule, {2024, 10, 3}, 0)->date, (CivilDate{2024, 10, 3}));
    EXPECT_FALSE(cncal::NthWorkday(schedule, {9999, 12, 31}, 1));
}

// Counts at the ends of long long are refused, not negated past their range; the longest
// answerable walk, over all of the years 1..9999, still answers.
TEST(LibraryHolidays, NthWorkdayAtTheEndsOfLongLong) {
    const cncal::HolidaySchedule schedule = cncal::HolidaySchedule::BuiltIn();
    for (const CivilDate from :
         {CivilDate{1, 1, 1}, CivilDate{2024, 2, 10}, CivilDate{9999, 12, 31}})
        for (const long long n : {LLONG_MIN, LLONG_MIN + 1, LLONG_MAX, -4000000LL, 4000000LL}) {
            SCOPED_TRACE(testing::Message() << from.year << " " << n);
            EXPECT_FALSE(cncal::NthWorkday(schedule, from, n));
        }
    // The count starts on 1-01-02 because NthWorkday from 1-01-01 begins with the day after its
    // start. Both then cover the same days, so the count can be handed straight to NthWorkday.
    const auto all = cncal::WorkdaysBetween(schedule, {1, 1, 2}, {9999, 12, 31});
    ASSERT_TRUE(all);
    const auto last = cncal::NthWorkday(schedule, {1, 1, 1}, all->workdays);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->date, (CivilDate{9999, 12, 31}));  // a Friday
    // One step more would need a working day after 9999-12-31.
    EXPECT_FALSE(cncal::NthWorkday(schedule, {1, 1, 1}, all->workdays + 1));
    // Back again: the working days before that Friday, to the first Monday, 1-01-03.
    const auto first = cncal::NthWorkday(schedule, {9999, 12, 31}, 1 - all->workdays);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->date, (CivilDate{1, 1, 3}));
    // One step further back finds nothing, since 1-01-01 and 1-01-02 are a weekend.
    EXPECT_FALSE(cncal::NthWorkday(schedule, {9999, 12, 31}, -all->workdays));
}

// A schedule moved from reads as the empty one, and the one moved to as the original.
TEST(LibraryHolidays, AMovedFromScheduleIsEmpty) {
    cncal::HolidaySchedule source = cncal::HolidaySchedule::BuiltIn();
    // The move constructor and the move assignment are tested apart. The assignment goes onto a
    // schedule that already holds the built-in years.
    const cncal::HolidaySchedule moved = std::move(source);
    cncal::HolidaySchedule assigned = cncal::HolidaySchedule::BuiltIn();
    cncal::HolidaySchedule target = cncal::HolidaySchedule::BuiltIn();
    target = std::move(assigned);
    // Reading the moved-from schedules is the point.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    const cncal::HolidaySchedule* const emptied[] = {&source, &assigned};
    for (const cncal::HolidaySchedule* empty : emptied) {
        EXPECT_FALSE(empty->Lookup({2024, 2, 10}));
        EXPECT_FALSE(empty->CoversYear(2024));
        EXPECT_TRUE(empty->Years().empty());
        EXPECT_TRUE(empty->IsWorkday({2024, 2, 12}));  // a plain Monday now
        EXPECT_FALSE(empty->IsWorkday({2024, 2, 4}));  // a plain Sunday
        const auto count = cncal::WorkdaysBetween(*empty, {2024, 1, 1}, {2024, 12, 31});
        ASSERT_TRUE(count);
        // 2024 begins on a Monday and has 52 weeks and two days: 52 * 5 = 260, plus that last
        // Monday and Tuesday, is 262. Both end days are counted. With the built-in schedule the
        // same span gives 251.
        EXPECT_EQ(count->workdays, 262);
        EXPECT_EQ(count->plainYears, std::vector<int>{2024});
        // Without the holiday marks 10-01 is a plain Tuesday, so the walk stops there and not on
        // 10-08.
        EXPECT_EQ(cncal::NthWorkday(*empty, {2024, 9, 30}, 1)->date, (CivilDate{2024, 10, 1}));
    }
    const cncal::HolidaySchedule* const kept[] = {&moved, &target};
    for (const cncal::HolidaySchedule* full : kept) {
        EXPECT_TRUE(full->CoversYear(2024));
        EXPECT_EQ(cncal::NthWorkday(*full, {2024, 9, 30}, 1)->date, (CivilDate{2024, 10, 8}));
    }
}

TEST(LibraryHolidays, AUserFileAddsAYearAndReportsItsBadLines) {
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / "library_test_holidays.txt";
    {
        // The inner block closes the stream, so the text is on disk before LoadHolidays opens the
        // file.
        std::ofstream out(file);
        // The third line has a month 13. It must be reported and skipped without costing the valid
        // range above it.
        out << "year 2099 test notice\n"
               "2099-10-01..2099-10-03 off 国庆节\n"
               "2099-13-01 off 国庆节\n";
    }
    const std::vector<std::string> files{file.string()};
    const cncal::HolidayLoadResult loaded = cncal::LoadHolidays(files);
    // The file is removed before the first ASSERT, so a failed check does not leave it behind.
    std::filesystem::remove(file);
    ASSERT_EQ(loaded.diagnostics.size(), 1u);
    EXPECT_EQ(loaded.diagnostics[0].rfind(file.string() + ":3: ", 0), 0u) << loaded.diagnostics[0];
    const std::optional<cncal::OfficialMark> mark = loaded.schedule.Lookup({2099, 10, 2});
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->description, "国庆节假期 第2天，共3天");
    EXPECT_TRUE(loaded.schedule.CoversYear(2024));  // the built-in years stay
    // The loaded year belongs to the returned schedule only; a fresh built-in one does not know
    // it.
    EXPECT_FALSE(cncal::HolidaySchedule::BuiltIn().CoversYear(2099));
    // A file that does not exist is no problem.
    const std::vector<std::string> missing{
        (std::filesystem::path(testing::TempDir()) / "library_test_no_such_file.txt").string()};
    EXPECT_TRUE(cncal::LoadHolidays(missing).diagnostics.empty());
}

}  // namespace
