// TChnCal: every display text of one date, and the texts kept from call to call.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "calendar/dayinfo/ChnCalendarUse.h"

namespace {

using ChnCalendarUse::SolarTermOf;
using ChnCalendarUse::TChnCal;
using platform::EncodeCivilDate;
using platform::EncodeDate;
using platform::TDateTime;

// Every text field, so that whole objects can be compared and printed.
struct Texts {
    std::string SolarTerm, Holiday, CnMonth, GzDay, GzYear, GzMonth, CnHoliday, CnYear, CnDay,
        Animal, Constellation, EraText, GzCnYear;
    friend bool operator==(const Texts&, const Texts&) = default;
};

Texts TextsOf(const TChnCal& cal) {
    return {cal.SolarTerm,     cal.Holiday,   cal.CnMonth, cal.GzDay, cal.GzYear,
            cal.GzMonth,       cal.CnHoliday, cal.CnYear,  cal.CnDay, cal.Animal,
            cal.Constellation, cal.EraText,   cal.GzCnYear};
}

std::ostream& operator<<(std::ostream& out, const Texts& t) {
    return out << "{term " << t.SolarTerm << ", holiday " << t.Holiday << ", month " << t.CnMonth
               << ", gzday " << t.GzDay << ", gzyear " << t.GzYear << ", gzmonth " << t.GzMonth
               << ", cnholiday " << t.CnHoliday << ", year " << t.CnYear << ", day " << t.CnDay
               << ", animal " << t.Animal << ", sign " << t.Constellation << ", era " << t.EraText
               << ", lunar year " << t.GzCnYear << "}";
}

// The texts a new object computes for a date: what any object must show after that date.
Texts FreshTexts(TDateTime value) {
    TChnCal cal;
    cal.Calculate(value);
    return TextsOf(cal);
}

TEST(TChnCal, StartsWithZerosAndEmptyTexts) {
    const TChnCal cal;
    EXPECT_EQ(cal.KeptCnYear, 0);
    EXPECT_EQ(cal.KeptCnMonth, 0);
    EXPECT_EQ(cal.DateTime, 0.0);
    EXPECT_EQ(TextsOf(cal), Texts{});
}

TEST(TChnCal, FirstCallSetsEveryText) {
    TChnCal cal;
    cal.Calculate(EncodeDate(2009, 9, 4) + 0.5);
    EXPECT_EQ(cal.DateTime, EncodeDate(2009, 9, 4) + 0.5);
    EXPECT_EQ(cal.KeptCnYear, 2009);
    EXPECT_EQ(cal.KeptCnMonth, 7);
    EXPECT_EQ(TextsOf(cal), (Texts{"", "", "七月", "壬子", "己丑", "壬申", "", "2009", "十六", "牛",
                                   "处女", "", "己丑"}));

    // A day before 1949 that is also a festival and a solar-term day.
    TChnCal old;
    old.Calculate(EncodeDate(1900, 1, 31));
    EXPECT_EQ(TextsOf(old), (Texts{"", "", "正月", "甲辰", "己亥", "丁丑", "春节", "1900", "初一",
                                   "鼠", "宝瓶", "[清]德宗 爱新觉罗载湉 光绪26年", "庚子"}));
}

struct MonthCase {
    int year, month, day;
    std::string_view cnMonth, cnDay;
};

TEST(TChnCal, MonthNamesOfOrdinaryAndLeapMonths) {
    const MonthCase cases[] = {
        {2023, 1, 22, "正月", "初一"}, {2023, 12, 13, "冬月", "初一"},
        {2024, 1, 11, "腊月", "初一"}, {2023, 3, 22, "闰二", "初一"},
        {2020, 5, 23, "闰四", "初一"}, {2009, 6, 27, "闰五", "初五"},
        {2023, 4, 19, "闰二", "廿九"}, {2023, 4, 20, "三月", "初一"},
        {2023, 1, 21, "腊月", "三十"},
    };
    for (const MonthCase& c : cases) {
        const Texts texts = FreshTexts(EncodeDate(c.year, c.month, c.day));
        EXPECT_EQ(texts.CnMonth, c.cnMonth) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(texts.CnDay, c.cnDay) << c.year << "-" << c.month << "-" << c.day;
    }
}

struct SequenceCase {
    std::string_view what;
    int fromYear, fromMonth, fromDay;
    int toYear, toMonth, toDay;
};

// Pairs of dates whose lunar year and month number agree while a kept text differs.
TEST(TChnCal, KeptTextsAlwaysBelongToTheLastDate) {
    const SequenceCase cases[] = {
        {"leap month after the ordinary month", 2023, 3, 21, 2023, 3, 22},
        {"ordinary month after the leap month", 2023, 3, 22, 2023, 3, 21},
        {"立春 before the new year, from before 立春", 2024, 1, 20, 2024, 2, 5},
        {"before 立春, from after 立春 in the same lunar year", 2024, 2, 5, 2024, 1, 20},
        {"new year before 立春, from after it", 2023, 2, 10, 2023, 1, 25},
        {"month cycle turns at 惊蛰", 2024, 3, 4, 2024, 3, 5},
        {"era of a new Gregorian year", 1908, 12, 31, 1909, 1, 5},
        {"era year number of a new Gregorian year", 1911, 12, 31, 1912, 1, 1},
        {"same month number, another lunar year", 2023, 1, 21, 2024, 1, 20},
        {"same date twice", 2009, 9, 4, 2009, 9, 4},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        TChnCal cal;
        cal.Calculate(EncodeDate(c.fromYear, c.fromMonth, c.fromDay));
        const TDateTime to = EncodeDate(c.toYear, c.toMonth, c.toDay);
        cal.Calculate(to);
        EXPECT_EQ(TextsOf(cal), FreshTexts(to));
    }
}

TEST(TChnCal, NarrowKeyCasesReadTheRightTexts) {
    TChnCal cal;
    cal.Calculate(EncodeDate(2023, 3, 21));
    EXPECT_EQ(cal.CnMonth, "二月");
    cal.Calculate(EncodeDate(2023, 3, 22));
    EXPECT_EQ(cal.CnMonth, "闰二");
    EXPECT_EQ(cal.KeptCnMonth, 2);

    cal.Calculate(EncodeDate(2024, 1, 20));
    EXPECT_EQ(cal.GzYear, "癸卯");
    cal.Calculate(EncodeDate(2024, 2, 5));  // after 立春, lunar year still 2023
    EXPECT_EQ(cal.GzYear, "甲辰");
    EXPECT_EQ(cal.CnYear, "2023");
    EXPECT_EQ(cal.Animal, "兔");
    EXPECT_EQ(cal.KeptCnYear, 2023);

    cal.Calculate(EncodeDate(2023, 2, 10));
    EXPECT_EQ(cal.GzYear, "癸卯");
    cal.Calculate(EncodeDate(2023, 1, 25));  // lunar 2023 already, before 立春
    EXPECT_EQ(cal.GzYear, "壬寅");
}

struct YearNameCase {
    std::string_view what;
    int year, month, day;
    std::string_view gzYear, gzCnYear, animal;
};

// The cycle year turns at 立春, the lunar year with its name and animal at 春节.
TEST(TChnCal, LunarYearNameAndAnimalBelongToOneYear) {
    const YearNameCase cases[] = {
        {"立春 2024, lunar 2023 still", 2024, 2, 4, "甲辰", "癸卯", "兔"},
        {"除夕 2024", 2024, 2, 9, "甲辰", "癸卯", "兔"},
        {"春节 2024", 2024, 2, 10, "甲辰", "甲辰", "龙"},
        {"the day before 立春 2024", 2024, 2, 3, "癸卯", "癸卯", "兔"},
        {"春节 2023 before 立春", 2023, 1, 22, "壬寅", "癸卯", "兔"},
        {"the day before 立春 2023", 2023, 2, 3, "壬寅", "癸卯", "兔"},
        {"立春 2023", 2023, 2, 4, "癸卯", "癸卯", "兔"},
        {"除夕 2023", 2023, 1, 21, "壬寅", "壬寅", "虎"},
        {"Julian 1574, 春节 before 立春", 1574, 1, 23, "癸酉", "甲戌", "狗"},
        {"the design date", 2009, 9, 4, "己丑", "己丑", "牛"},
    };
    for (const YearNameCase& c : cases) {
        SCOPED_TRACE(c.what);
        TChnCal cal;
        cal.Calculate(EncodeCivilDate(c.year, c.month, c.day));
        EXPECT_EQ(cal.GzYear, c.gzYear);
        EXPECT_EQ(cal.GzCnYear, c.gzCnYear);
        EXPECT_EQ(cal.Animal, c.animal);
    }
}

// Index of `name` in `names`, -1 when absent.
template <std::size_t N>
int IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// Every day the calendar shows, in order through one object: the lunar year's name always has
// the animal's branch (甲辰 never beside 兔) and moves on one step with the lunar year, which
// from 1583 on turns exactly at 春节. (Before 1583 the lunar year sometimes keeps its number
// across a 春节, where the first day of a year cannot be found; its name and animal stay
// together all the same.)
TEST(TChnCal, LunarYearNameHasTheAnimalsBranchOnEveryDay) {
    const auto& names = CnCalendar::SexagenaryNames();
    const auto cycleIndex = [&names](const std::string& name) {
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                        names.begin());
    };
    TChnCal cal;
    std::string previousName;
    int previousYear = 0;
    int newYearsFrom1583 = 0;
    for (TDateTime value = EncodeCivilDate(1, 1, 1); value <= EncodeDate(2100, 12, 31);
         value += 1) {
        cal.Calculate(value);
        const platform::DateParts civil = platform::DecodeCivilDate(value);
        const std::string day = std::to_string(civil.year) + "-" + std::to_string(civil.month) +
                                "-" + std::to_string(civil.day);
        const std::string& name = cal.GzCnYear;
        ASSERT_EQ(name.size(), 6u) << day;
        const int branch = IndexIn(CnCalendar::BranchNames, std::string_view(name).substr(3));
        ASSERT_NE(branch, -1) << day << ": " << name;
        ASSERT_EQ(branch, IndexIn(CnCalendar::AnimalNames, cal.Animal))
            << day << ": " << name << " beside " << cal.Animal;

        const int year = std::stoi(cal.CnYear);
        if (!previousName.empty()) {
            if (year == previousYear) {
                ASSERT_EQ(name, previousName) << day;
            } else {
                // Lunar year 1 follows lunar year -1 (1 BC): there is no year 0.
                ASSERT_EQ(year, previousYear == -1 ? 1 : previousYear + 1) << day;
                ASSERT_EQ(name, names[(cycleIndex(previousName) + 1) % 60]) << day;
            }
            if (value >= EncodeDate(1583, 1, 1)) {
                const bool newYear = cal.CnHoliday == "春节";
                ASSERT_EQ(year != previousYear, newYear) << day;
                if (newYear) ++newYearsFrom1583;
            }
        }
        previousName = name;
        previousYear = year;
    }
    EXPECT_EQ(newYearsFrom1583, 2100 - 1583 + 1);
}

TEST(TChnCal, WalkingDaysAndJumpingAboutMatchesFreshObjects) {
    TChnCal cal;
    // Consecutive days over two lunar new years, a leap month and many solar terms.
    for (TDateTime value = EncodeDate(2022, 12, 1); value <= EncodeDate(2024, 3, 31); value += 1) {
        cal.Calculate(value);
        ASSERT_EQ(TextsOf(cal), FreshTexts(value)) << platform::FormatDateISO(value);
    }
    // The control's pattern: its own date, then every day of another month.
    const TDateTime jumps[] = {EncodeDate(1911, 12, 28), EncodeDate(1900, 1, 15),
                               EncodeDate(2009, 9, 4),   EncodeDate(1948, 12, 31),
                               EncodeDate(1949, 1, 1),   EncodeDate(2020, 5, 22)};
    for (TDateTime start : jumps)
        for (TDateTime value = start; value < start + 40; value += 1) {
            cal.Calculate(value);
            ASSERT_EQ(TextsOf(cal), FreshTexts(value)) << platform::FormatDateISO(value);
        }
}

TEST(TChnCal, FestivalAndTermTextsAreClearedOnTheNextDay) {
    TChnCal cal;
    cal.Calculate(EncodeDate(2001, 10, 1));  // 国庆节 and 中秋节 on one day
    EXPECT_EQ(cal.Holiday, "国庆节");
    EXPECT_EQ(cal.CnHoliday, "中秋节");
    cal.Calculate(EncodeDate(2001, 10, 2));
    EXPECT_EQ(cal.Holiday, "");
    EXPECT_EQ(cal.CnHoliday, "");

    cal.Calculate(EncodeDate(2019, 2, 4));  // 立春 and 除夕 on one day
    EXPECT_EQ(cal.SolarTerm, "立春");
    EXPECT_EQ(cal.CnHoliday, "除夕");
    cal.Calculate(EncodeDate(2019, 2, 6));
    EXPECT_EQ(cal.SolarTerm, "");
    EXPECT_EQ(cal.CnHoliday, "");
    EXPECT_EQ(cal.Holiday, "");
}

TEST(TChnCal, EraTextOnlyBefore1949) {
    TChnCal cal;
    cal.Calculate(EncodeDate(1948, 12, 31));
    EXPECT_EQ(cal.EraText, "[近、现代]中华民国  民国37年");
    cal.Calculate(EncodeDate(1949, 1, 1));  // still lunar 1948
    EXPECT_EQ(cal.CnYear, "1948");
    EXPECT_EQ(cal.EraText, "");
    cal.Calculate(EncodeCivilDate(1, 1, 1));  // still lunar year -1 (1 BC)
    EXPECT_EQ(cal.CnYear, "-1");
    EXPECT_EQ(cal.EraText, "[西汉]平帝 刘衍 元始元年");
}

// The first days of AD 1 belong to lunar year -1 (1 BC); there is no lunar year 0, the value
// kept before any call, so the first call sets the year texts.
TEST(TChnCal, FirstDaysOfAD1BelongToLunarYearMinus1) {
    TChnCal cal;
    cal.Calculate(EncodeCivilDate(1, 1, 1));
    EXPECT_EQ(cal.KeptCnYear, -1);
    EXPECT_EQ(cal.CnYear, "-1");
    EXPECT_EQ(cal.GzYear, "庚申");
    EXPECT_EQ(cal.Animal, "猴");
    EXPECT_EQ(cal.CnMonth, "冬月");
}

TEST(TChnCal, UnconvertibleValuesKeepTheTextsAndStoreOnlyTheValue) {
    const TDateTime bad[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        EncodeCivilDate(1, 1, 1) - 1,  // year 0 (1 BC)
        EncodeDate(9999, 12, 31) + 1,  // year 10000
        1e300,
        EncodeDate(2101, 1, 1),  // past the engine's years
        EncodeDate(9999, 12, 31),
    };
    for (TDateTime value : bad) {
        SCOPED_TRACE(value);
        TChnCal cal;
        cal.Calculate(EncodeDate(2009, 9, 4));
        const Texts before = TextsOf(cal);
        cal.Calculate(value);
        EXPECT_EQ(TextsOf(cal), before);
        EXPECT_EQ(cal.KeptCnYear, 2009);
        EXPECT_EQ(cal.KeptCnMonth, 7);
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(cal.DateTime));  // stored as given
        } else {
            EXPECT_EQ(cal.DateTime, value);
        }
        cal.Calculate(EncodeDate(2009, 9, 5));  // and the next good date works again
        EXPECT_EQ(cal.CnDay, "十七");
    }
}

TEST(TChnCal, DaysAroundTheCalendarReformAreCivilDays) {
    // The value after 1582-10-04 (Julian) is 1582-10-15 (Gregorian): consecutive lunar days.
    const TDateTime fourth = EncodeCivilDate(1582, 10, 4);
    EXPECT_EQ(EncodeCivilDate(1582, 10, 15), fourth + 1);
    EXPECT_EQ(FreshTexts(fourth).CnDay, "十八");
    EXPECT_EQ(FreshTexts(fourth + 1).CnDay, "十九");
    // Before the reform the value's day is read as a Julian date: proleptic Gregorian
    // 1582-10-10 is Julian 1582-09-30, 十四 of the ninth month.
    EXPECT_EQ(FreshTexts(EncodeDate(1582, 10, 10)).CnDay, "十四");
    EXPECT_EQ(FreshTexts(EncodeDate(1582, 10, 10)).CnMonth, "九月");
    // 1500-02-29 exists only in the Julian calendar.
    EXPECT_FALSE(FreshTexts(EncodeCivilDate(1500, 2, 29)).CnDay.empty());
}

// ---------------------------------------------------------------------------------------------
// Solar term of a day
// ---------------------------------------------------------------------------------------------

TEST(SolarTermOf, TwoTermsInEveryMonthInOrder) {
    static constexpr std::string_view kByMonth[12][2] = {
        {"小寒", "大寒"}, {"立春", "雨水"}, {"惊蛰", "春分"}, {"清明", "谷雨"},
        {"立夏", "小满"}, {"芒种", "夏至"}, {"小暑", "大暑"}, {"立秋", "处暑"},
        {"白露", "秋分"}, {"寒露", "霜降"}, {"立冬", "小雪"}, {"大雪", "冬至"}};
    for (int year : {1900, 2023, 2024, 2100}) {
        for (int month = 1; month <= 12; ++month) {
            int found = 0;
            for (int day = 1; day <= platform::DaysInMonth(year, month); ++day) {
                const std::string term = SolarTermOf(EncodeDate(year, month, day));
                if (term.empty()) continue;
                ASSERT_LT(found, 2) << year << "-" << month << "-" << day;
                EXPECT_EQ(term, kByMonth[month - 1][found]) << year << "-" << month << "-" << day;
                ++found;
            }
            EXPECT_EQ(found, 2) << year << "-" << month;
        }
    }
}

TEST(SolarTermOf, KnownDays) {
    const struct {
        int year, month, day;
        std::string_view term;
    } cases[] = {
        {2023, 1, 5, "小寒"},  {2023, 1, 20, "大寒"},  {2023, 2, 4, "立春"},
        {2023, 2, 19, "雨水"}, {2023, 12, 22, "冬至"}, {2024, 2, 4, "立春"},
        {2024, 2, 3, ""},      {2024, 2, 5, ""},       {2023, 12, 21, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SolarTermOf(EncodeDate(c.year, c.month, c.day)), c.term)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(SolarTermOf(EncodeDate(c.year, c.month, c.day) + 0.999), c.term);
    }
    EXPECT_EQ(SolarTermOf(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(SolarTermOf(EncodeDate(9999, 12, 31) + 1), "");
}

// Before the reform the Julian calendar moves terms into the neighbouring month or year; each
// is still named on its day: over centuries of days the names come one after another in the
// order of the year, none missing and none twice, and about every fifteenth day.
TEST(SolarTermOf, EveryTermInTurnAcrossJulianCenturies) {
    const auto position = [](const std::string& name) {
        for (int i = 0; i < 24; ++i)
            if (CnCalendar::SolarTermName(i) == name) return i;
        return -1;
    };
    int previous = -1;
    int count = 0;
    TDateTime previousDay = 0;
    for (TDateTime value = EncodeDate(1200, 1, 1); value < EncodeDate(1582, 1, 1); value += 1) {
        const std::string term = SolarTermOf(value);
        if (term.empty()) continue;
        const int at = position(term);
        ASSERT_GE(at, 0) << term;
        if (previous >= 0) {
            ASSERT_EQ(at, (previous + 1) % 24) << platform::FormatDateISO(value);
            ASSERT_GE(value - previousDay, 13);
            ASSERT_LE(value - previousDay, 17);
        }
        previous = at;
        previousDay = value;
        ++count;
    }
    EXPECT_GE(count, 382 * 24 - 1);
    EXPECT_LE(count, 382 * 24 + 1);
}

}  // namespace
