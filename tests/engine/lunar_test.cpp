// Solar-to-lunar conversion: the leap-month table, lunar days and months, the bisection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "EngineTestSupport.h"
#include "calendar/engine/IssuedCalendar.h"

namespace {

using namespace CnCalendar;

TEST(LeapMonthTable, DigitsAndDerivedCounts) {
    ASSERT_EQ(LeapMonthDigits.size(), 2950u);
    EXPECT_EQ(LeapMonthDigits.substr(0, 20), "0c0080050010a0070030");
    EXPECT_EQ(std::count_if(LeapMonthDigits.begin(), LeapMonthDigits.end(),
                            [](char c) { return c != '0'; }),
              1084);
    EXPECT_EQ(LeapMonthCode(-1), 11);
    EXPECT_EQ(LeapMonthCode(0), 0);
    EXPECT_EQ(LeapMonthCode(1), 0);
    EXPECT_EQ(LeapMonthCode(2023), 2);
    EXPECT_EQ(LeapMonthCode(1574), 12);
    EXPECT_EQ(LeapMonthCode(-850), -1);
    EXPECT_EQ(LeapMonthCode(2101), -1);
    EXPECT_EQ(LeapMonthOf(2101), 0);
    EXPECT_EQ(LeapMonthOf(2033), 11);
    // The calendar's own leap months read the table by astronomical year before AD 1 (1 BC has
    // the digit of year 0) and follow the issued calendars of 1368..1911.
    EXPECT_EQ(LeapMonthOf(-1), 0);
    EXPECT_EQ(LeapMonthOf(-2), 11);
    EXPECT_EQ(LeapMonthOf(-1, Reckoning::Formula), 11);
    EXPECT_EQ(LeapMonthOf(1648), 4);
    EXPECT_EQ(LeapMonthOf(1648, Reckoning::Formula), 3);

    const struct {
        int year, count;
    } samples[] = {{-849, 0},    {-1, 311},    {0, 311},     {1, 311},
                   {1199, 752},  {1200, 753},  {1499, 863},  {1500, 863},
                   {1900, 1011}, {2000, 1047}, {2023, 1056}, {2100, 1084}};
    for (const auto& s : samples) EXPECT_EQ(LeapMonthsThrough(s.year), s.count) << s.year;
    EXPECT_EQ(LeapMonthCounts.front(), 0);
    EXPECT_EQ(LeapMonthCounts.back(), 1084);
    EXPECT_EQ(LeapMonthsThrough(-850), -1);
    EXPECT_EQ(LeapMonthsThrough(2101), -1);
}

struct LunarCase {
    SolarDate solar;
    LunarDate lunar;
};

// Dates checked against published Chinese calendars; the two days either side of the reform,
// which follow each other (Julian 1582-10-04, then Gregorian 1582-10-15), so their lunar days
// do too; and the three ranges with hard-wired or mended new moons.
const LunarCase kLunarCases[] = {
    {{2023, 1, 21}, {2022, 12, 30, false}},
    {{2023, 1, 22}, {2023, 1, 1, false}},
    {{2023, 3, 21}, {2023, 2, 30, false}},
    {{2023, 3, 22}, {2023, 2, 1, true}},
    {{2023, 4, 19}, {2023, 2, 29, true}},
    {{2023, 4, 20}, {2023, 3, 1, false}},
    {{2020, 5, 23}, {2020, 4, 1, true}},
    {{2033, 12, 22}, {2033, 11, 1, true}},
    {{2034, 1, 20}, {2033, 12, 1, false}},
    {{2034, 2, 19}, {2034, 1, 1, false}},
    {{2025, 7, 25}, {2025, 6, 1, true}},
    {{2025, 8, 23}, {2025, 7, 1, false}},
    // Hard-wired corrections of 1924 and 2018.
    {{1924, 3, 4}, {1924, 1, 29, false}},
    {{1924, 3, 5}, {1924, 2, 1, false}},
    {{1924, 4, 3}, {1924, 2, 30, false}},
    {{1924, 4, 4}, {1924, 3, 1, false}},
    {{2018, 11, 7}, {2018, 9, 30, false}},
    {{2018, 11, 8}, {2018, 10, 1, false}},
    {{2018, 12, 6}, {2018, 10, 29, false}},
    {{2018, 12, 7}, {2018, 11, 1, false}},
    // 2025: the fourth month begins on 28 April (new moon at 03:31 Beijing time).
    {{2025, 4, 26}, {2025, 3, 29, false}},
    {{2025, 4, 27}, {2025, 3, 30, false}},
    {{2025, 4, 28}, {2025, 4, 1, false}},
    {{2025, 5, 26}, {2025, 4, 29, false}},
    {{2025, 5, 27}, {2025, 5, 1, false}},
    {{1900, 1, 31}, {1900, 1, 1, false}},
    {{2100, 2, 8}, {2099, 12, 30, false}},
    {{2100, 2, 9}, {2100, 1, 1, false}},
    {{2100, 12, 31}, {2100, 12, 1, false}},
    // Julian dates on both sides of the reform.
    {{1582, 10, 4}, {1582, 9, 18, false}},
    {{1582, 10, 15}, {1582, 9, 19, false}},
    // 1 BC runs into AD 1 within lunar year -1: there is no lunar year 0.
    {{-1, 12, 31}, {-1, 11, 18, false}},
    {{1, 1, 1}, {-1, 11, 19, false}},
    // The 春秋 records 桓公三年七月壬辰朔 with the eclipse of 17 July 709 BC.
    {{-709, 7, 16}, {-709, 6, 29, false}},
    {{-709, 7, 17}, {-709, 7, 1, false}},
    // Beijing's meridian: the new moon of 1896-02-14 00:12 (UTC+8) came at 23:58 in Beijing,
    // and 春节 of 1896 is 13 February.
    {{1896, 2, 12}, {1895, 12, 29, false}},
    {{1896, 2, 13}, {1896, 1, 1, false}},
    // The 时宪历 as issued: 顺治五年闰四月, 顺治八年闰二月.
    {{1648, 4, 23}, {1648, 4, 1, false}},
    {{1648, 5, 22}, {1648, 4, 1, true}},
    {{1651, 3, 21}, {1651, 2, 1, true}},
    {{1651, 4, 20}, {1651, 3, 1, false}},
    // The years 1200 to 1499 are numbered like their neighbours: 1368-01-23, the first day
    // of the Hongwu era, is the fourth day of the first month.
    {{1368, 1, 22}, {1368, 1, 3, false}},
    {{1368, 1, 23}, {1368, 1, 4, false}},
    {{1350, 2, 6}, {1349, 12, 29, false}},
    {{1350, 2, 7}, {1350, 1, 1, false}},
    // Years whose leap month follows month 12 ("c"): the year still opens with its first
    // month, and the January and February after it hold its twelfth and leap twelfth months.
    {{1574, 1, 22}, {1573, 12, 30, false}},
    {{1574, 1, 23}, {1574, 1, 1, false}},
    {{1574, 2, 21}, {1574, 2, 1, false}},
    {{1536, 1, 23}, {1536, 1, 1, false}},
    {{1536, 2, 6}, {1536, 1, 15, false}},
    {{1537, 1, 11}, {1536, 12, 30, false}},
    {{1537, 1, 12}, {1536, 12, 1, true}},
    {{1537, 2, 9}, {1536, 12, 29, true}},
    {{1537, 2, 10}, {1537, 1, 1, false}},
    // A leap first month that begins in February.
    {{1640, 2, 21}, {1640, 1, 30, false}},
    {{1640, 2, 22}, {1640, 1, 1, true}},
};

TEST(SolarToLunar, KnownDates) {
    for (const LunarCase& c : kLunarCases) {
        EXPECT_EQ(SolarToLunar(c.solar.Year, c.solar.Month, c.solar.Day), c.lunar) << c.solar;
        const std::optional<LunarMonthDay> md =
            SolarToLunarMonthDay(c.solar.Year, c.solar.Month, c.solar.Day);
        ASSERT_TRUE(md) << c.solar;
        EXPECT_EQ(*md, (LunarMonthDay{c.lunar.LunarMonth, c.lunar.LunarDay, c.lunar.IsLeap}))
            << c.solar;
        EXPECT_EQ(LunarDayOf(c.solar.Year, c.solar.Month, c.solar.Day), c.lunar.LunarDay);
        EXPECT_EQ(LunarMonthOf(c.solar.Year, c.solar.Month, c.solar.Day),
                  c.lunar.IsLeap ? -c.lunar.LunarMonth : c.lunar.LunarMonth);
    }
}

// Where history renamed the months, the renaming falls on a year's end: a year without its
// 十二月 or with a second one (闰十二月), so that every lunar year keeps 12 or 13 months. The
// 建丑 years of 王莽 (9..23) and of 景初 (237..239), and the months of the table's 春秋 and
// 战国 years, which run three months ahead of the 夏正 until the end of 周.
TEST(SolarToLunar, MonthsRenamedAtTheEndOfAYear) {
    const LunarCase cases[] = {
        // 初始元年 (8) ends with its 十一月; 始建国元年正月朔癸酉 is 9-01-15 (汉书·王莽传).
        {{8, 12, 16}, {8, 11, 1, false}},
        {{9, 1, 15}, {9, 1, 1, false}},
        // 地皇四年 (23) ends with a second 十二月; 24 takes the 寅 month for 正月 again.
        {{23, 12, 2}, {23, 12, 1, false}},
        {{23, 12, 31}, {23, 12, 1, true}},
        {{24, 1, 30}, {24, 1, 1, false}},
        // 景初: 236 ends with its 十一月, 237 has 建丑 names (景初元年四月丁酉朔 is 237-04-12),
        // 景初二年 has 闰十一月戊子朔 and 景初三年 a second 十二月 (壬午朔, 240-01-12) before
        // 正始元年正月; the first days of these months as tabulated from 二十史朔闰表.
        {{236, 12, 16}, {236, 11, 1, false}},
        {{237, 1, 14}, {237, 1, 1, false}},
        {{237, 4, 12}, {237, 4, 1, false}},
        {{238, 11, 24}, {238, 11, 1, true}},
        {{239, 12, 13}, {239, 12, 1, false}},
        {{240, 1, 12}, {239, 12, 1, true}},
        {{240, 2, 10}, {240, 1, 1, false}},
        // The end of 周: three leapless years end with a second 十二月; from -254 on the 夏正.
        {{-258, 11, 7}, {-258, 12, 1, true}},
        {{-255, 12, 3}, {-255, 12, 1, false}},
        {{-254, 1, 2}, {-255, 12, 1, true}},
        {{-254, 1, 31}, {-254, 1, 1, false}},
    };
    for (const LunarCase& c : cases) {
        EXPECT_EQ(SolarToLunar(c.solar.Year, c.solar.Month, c.solar.Day), c.lunar) << c.solar;
        EXPECT_EQ(LunarToSolar(c.lunar), c.solar) << c.lunar;
    }
    EXPECT_EQ(SexagenaryName(DayCycleIndex(9, 1, 15)), "癸酉");
    EXPECT_EQ(SexagenaryName(DayCycleIndex(237, 4, 12)), "丁酉");
    EXPECT_EQ(SexagenaryName(DayCycleIndex(238, 11, 24)), "戊子");
    EXPECT_EQ(SexagenaryName(DayCycleIndex(240, 1, 12)), "壬午");
    // The years without a 十二月 have none to find.
    EXPECT_EQ(LunarToSolar(8, 12, 1, false), std::nullopt);
    EXPECT_EQ(LunarToSolar(236, 12, 1, false), std::nullopt);
}

// Eclipses the 春秋 records on the first day of a month, with their day names: the months of
// the table's 春秋 years are the 春秋's own. Julian dates of the eclipses as computed in
// F. Espenak, J. Meeus, "Five Millennium Canon of Solar Eclipses" (NASA/TP-2006-214141).
TEST(SolarToLunar, EclipsesOfTheChunqiuOnTheFirstOfTheirMonths) {
    const struct {
        SolarDate date;
        int month;
        std::string_view day;
        std::string_view record;
    } cases[] = {
        {{-709, 7, 17}, 7, "壬辰", "桓公三年秋七月壬辰朔，日有食之"},
        {{-669, 5, 27}, 6, "辛未", "庄公二十五年六月辛未朔，日有食之"},
        {{-664, 8, 28}, 9, "庚午", "庄公三十年九月庚午朔，日有食之"},
        {{-655, 8, 19}, 9, "戊申", "僖公五年九月戊申朔，日有食之"},
        {{-549, 6, 19}, 7, "甲子", "襄公二十四年秋七月甲子朔，日有食之，既"},
        {{-535, 3, 18}, 4, "甲辰", "昭公七年夏四月甲辰朔，日有食之"},
        {{-505, 2, 16}, 3, "辛亥", "定公五年春王三月辛亥朔，日有食之"},
        {{-481, 4, 19}, 5, "庚申", "哀公十四年五月庚申朔，日有食之"},
    };
    for (const auto& c : cases) {
        const std::optional<LunarDate> lunar = SolarToLunar(c.date.Year, c.date.Month, c.date.Day);
        ASSERT_TRUE(lunar) << c.record;
        EXPECT_EQ(lunar->LunarDay, 1) << c.record;
        EXPECT_EQ(lunar->LunarMonth, c.month) << c.record;
        EXPECT_FALSE(lunar->IsLeap) << c.record;
        EXPECT_EQ(SexagenaryName(DayCycleIndex(c.date.Year, c.date.Month, c.date.Day)), c.day)
            << c.record;
    }
}

// New moons that the series puts within seconds of midnight (UTC+8): the smallest change to one
// of its constants moves the first day of the month to the day before.
TEST(LunarDayOf, NewMoonsAtMidnight) {
    const struct {
        SolarDate firstDay;
        int dayBefore;  // lunar day of the day before: 29 or 30
    } cases[] = {
        {{952, 10, 22}, 30}, {{651, 9, 20}, 29},  {{988, 3, 20}, 29},  {{354, 11, 1}, 29},
        {{149, 5, 25}, 30},  {{1630, 4, 12}, 29}, {{1780, 7, 31}, 29}, {{985, 12, 14}, 29},
        {{1119, 7, 10}, 30}, {{204, 2, 18}, 29},  {{246, 7, 1}, 30},
    };
    for (const auto& c : cases) {
        const SolarDate& d = c.firstDay;
        EXPECT_EQ(LunarDayOf(d.Year, d.Month, d.Day, Reckoning::Formula), 1) << d;
        EXPECT_EQ(LunarDayOf(d.Year, d.Month, d.Day - 1, Reckoning::Formula), c.dayBefore) << d;
    }
}

TEST(SolarToLunar, YearsOutsideTheTableFail) {
    for (const SolarDate d : {SolarDate{2101, 1, 1}, SolarDate{-850, 6, 1}, SolarDate{-850, 12, 31},
                              SolarDate{INT_MAX, 1, 1}, SolarDate{INT_MIN, 1, 1}}) {
        EXPECT_EQ(SolarToLunar(d.Year, d.Month, d.Day), std::nullopt) << d;
        EXPECT_EQ(SolarToLunarMonthDay(d.Year, d.Month, d.Day), std::nullopt) << d;
    }
}

// Dates that do not exist get no lunar date rather than a "success" with lunar day -1.
TEST(SolarToLunar, DatesThatDoNotExistFail) {
    for (const SolarDate d :
         {SolarDate{1582, 10, 5}, SolarDate{1582, 10, 10}, SolarDate{1582, 10, 14},
          SolarDate{1582, 327690, 131087}, SolarDate{2023, 1, 2000000}}) {
        EXPECT_EQ(SolarToLunar(d.Year, d.Month, d.Day), std::nullopt) << d;
        EXPECT_EQ(SolarToLunarMonthDay(d.Year, d.Month, d.Day), std::nullopt) << d;
    }
    // The days either side of the reform still convert.
    EXPECT_NE(SolarToLunar(1582, 10, 4), std::nullopt);
    EXPECT_NE(SolarToLunar(1582, 10, 15), std::nullopt);
}

TEST(LunarToSolar, FindsFirstDaysOfMonths) {
    for (const LunarCase& c : kLunarCases) {
        if (c.lunar.LunarDay != 1 || c.solar.Year < 1583) continue;
        EXPECT_EQ(LunarToSolar(c.lunar), c.solar) << c.lunar;
    }
    EXPECT_EQ(LunarToSolar(2023, 2, 15, true), (SolarDate{2023, 4, 5}));
    EXPECT_EQ(LunarToSolar(2023, 2, 15, false), (SolarDate{2023, 3, 6}));
    EXPECT_EQ(LunarToSolar(2024, 1, 1, false), (SolarDate{2024, 2, 10}));
}

// Lunar new years (Julian dates) across and just outside the years 1200 to 1499, whose leap
// months are counted like those of every other year.
TEST(LunarToSolar, LunarNewYearsFrom1200To1499) {
    const struct {
        int year;
        SolarDate newYear;
    } cases[] = {{1199, {1199, 1, 28}}, {1200, {1200, 1, 18}}, {1250, {1250, 2, 3}},
                 {1300, {1300, 1, 23}}, {1350, {1350, 2, 7}},  {1368, {1368, 1, 20}},
                 {1400, {1400, 1, 26}}, {1450, {1450, 1, 14}}, {1499, {1499, 2, 10}},
                 {1500, {1500, 1, 31}}};
    for (const auto& c : cases) {
        EXPECT_EQ(LunarToSolar(c.year, 1, 1, false), c.newYear) << c.year;
        EXPECT_EQ(SolarToLunar(c.newYear.Year, c.newYear.Month, c.newYear.Day),
                  (LunarDate{c.year, 1, 1, false}))
            << c.year;
    }
}

// The winter solstice falls in the eleventh month (or a leap eleventh month) in every year of
// 1200 to 1499 and of the years around them.
TEST(SolarToLunar, WinterSolsticeFallsInTheEleventhMonth) {
    for (int year = 1150; year <= 1550; ++year) {
        const std::optional<SolarTermMoment> solstice = SolarTermDate(year, 23);
        ASSERT_TRUE(solstice) << year;
        const std::optional<LunarDate> lunar = SolarToLunar(year, solstice->Month, solstice->Day);
        ASSERT_TRUE(lunar) << year;
        EXPECT_EQ(lunar->LunarMonth, 11) << year << ' ' << *lunar;
    }
}

TEST(LunarToSolar, ReportsWhatItCannotFind) {
    for (const Reckoning r : {Reckoning::Ephemeris, Reckoning::Formula}) {
        // A leap flag for a month that is not the year's leap month.
        EXPECT_EQ(LunarToSolar(2023, 3, 1, true, r), std::nullopt);
        EXPECT_EQ(LunarToSolar(2024, 1, 1, true, r), std::nullopt);
        // There is no lunar year 0, and nothing after the table's last day.
        EXPECT_EQ(LunarToSolar(0, 1, 1, false, r), std::nullopt);
        EXPECT_EQ(LunarToSolar(2100, 12, 29, false, r), std::nullopt);
        EXPECT_EQ(LunarToSolar(2101, 1, 1, false, r), std::nullopt);
        EXPECT_EQ(LunarToSolar(2023, 13, 1, false, r), std::nullopt);
        EXPECT_EQ(LunarToSolar(2023, 1, 31, false, r), std::nullopt);
    }
    EXPECT_EQ(LunarToSolar(-851, 6, 1, false), std::nullopt);
    EXPECT_EQ(LunarToSolar(1648, 3, 1, true), std::nullopt);  // 顺治五年闰四月, not 闰三月
    // The formulas' search looks in the solar years of the lunar year and the one after: it
    // misses the first months of 13, 16 and 19, which begin in December of the year before, and
    // has no day numbers before AD 1.
    for (const int year : {13, 16, 19})
        EXPECT_EQ(LunarToSolar(year, 1, 1, false, Reckoning::Formula), std::nullopt) << year;
    EXPECT_EQ(LunarToSolar(-500, 6, 1, false, Reckoning::Formula), std::nullopt);
    EXPECT_EQ(LunarToSolar(16, 1, 1, false), (SolarDate{15, 12, 30}));
    EXPECT_EQ(LunarToSolar(-500, 6, 1, false), (SolarDate{-500, 5, 19}));
}

// The lunar new year is found in every year of the calendar's own reckoning, also in those
// whose first month begins in December or November of the civil year before; the formulas'
// search misses 13, 16 and 19 from AD 1 on.
TEST(LunarToSolar, LunarNewYearsThatAreMissed) {
    std::vector<int> missed;
    std::vector<int> missedByFormula;
    for (int year = -850; year <= 2100; ++year) {
        if (year == 0) continue;
        if (!LunarToSolar(year, 1, 1, false)) missed.push_back(year);
        if (year >= 1 && !LunarToSolar(year, 1, 1, false, Reckoning::Formula))
            missedByFormula.push_back(year);
    }
    EXPECT_EQ(missed, (std::vector<int>{-850}));  // its first day lies before the table's years
    EXPECT_EQ(missedByFormula, (std::vector<int>{13, 16, 19}));
    int leapTwelfthYears = 0;
    for (int year = 1; year <= 2100; ++year) {
        if (LeapMonthCode(year) != 12) continue;
        ++leapTwelfthYears;
        EXPECT_TRUE(LunarToSolar(year, 12, 1, true, Reckoning::Formula)) << year;
        EXPECT_TRUE(LunarToSolar(year, 12, 1, true)) << year;
    }
    EXPECT_EQ(leapTwelfthYears, 56);
}

// The issued calendars of 1368..1911 where they part from the computation: each month start of
// the table is the first day of the month it names, and each leap month is the year's.
TEST(IssuedCalendar, MonthStartsAndLeapMonthsAsIssued) {
    for (const issued::MonthStartFact& f : issued::kMonthStarts) {
        const SolarDate& d = f.Date;
        EXPECT_EQ(SolarToLunar(d.Year, d.Month, d.Day),
                  (LunarDate{f.LunarYear, f.Month, 1, f.IsLeap}))
            << d;
    }
    EXPECT_EQ(issued::kMonthStarts.size(), 49u);
    for (const issued::LeapMonthFact& f : issued::kLeapMonths) {
        EXPECT_EQ(LeapMonthOf(f.Year), f.Month) << f.Year;
        EXPECT_NE(LeapMonthOf(f.Year, Reckoning::Formula), f.Month) << f.Year;
        if (f.Month != 0) {
            EXPECT_TRUE(LunarToSolar(f.Year, f.Month, 1, true)) << f.Year;
        }
    }
    // 成化十八年闰八月 begins on 1482-09-13 (Julian), 景泰元年闰正月 on 1450-02-12.
    EXPECT_EQ(LunarToSolar(1482, 8, 1, true), (SolarDate{1482, 9, 13}));
    EXPECT_EQ(LunarToSolar(1450, 1, 1, true), (SolarDate{1450, 2, 12}));
}

TEST(CompareLunarDates, LeapMonthFollowsItsPlainMonth) {
    EXPECT_EQ(CompareLunarDates(2023, 2, 1, true, 2023, 2, 29, false), 1);
    EXPECT_EQ(CompareLunarDates(2023, 2, 29, false, 2023, 2, 1, true), -1);
    EXPECT_EQ(CompareLunarDates(2023, 2, 1, true, 2023, 2, 1, true), 0);
    EXPECT_EQ(CompareLunarDates(2023, 2, 1, true, 2023, 2, 2, true), -1);
    EXPECT_EQ(CompareLunarDates(2023, 3, 1, false, 2023, 2, 29, true), 1);
    EXPECT_EQ(CompareLunarDates(2022, 12, 30, false, 2023, 1, 1, false), -1);
    EXPECT_EQ(CompareLunarDates(LunarDate{2023, 1, 1, false}, LunarDate{2023, 1, 1, false}), 0);
}

}  // namespace
