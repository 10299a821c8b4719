// Gregorian and lunar festivals, and the lunar date of a date-time value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "calendar/dayinfo/ChnCalendarUse.h"

namespace {

using ChnCalendarUse::CnHolidayOf;
using ChnCalendarUse::DateToCnDate;
using ChnCalendarUse::HolidayOf;
using platform::EncodeDate;
using platform::TDateTime;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values that are no date of the years 1..9999.
const TDateTime kBadValues[] = {
    kNaN,  kInf,  -kInf, platform::EncodeCivilDate(1, 1, 1) - 1, EncodeDate(9999, 12, 31) + 1,
    1e300, -1e300};

// ---------------------------------------------------------------------------------------------
// Gregorian festivals
// ---------------------------------------------------------------------------------------------

struct HolidayCase {
    int year, month, day;
    std::string_view name;
};

TEST(HolidayOf, NamedDaysAndWeekdayRules) {
    const HolidayCase cases[] = {
        {2009, 1, 1, "元旦节"},
        {2009, 2, 14, "情人节"},
        {2009, 3, 8, "妇女节"},
        {2009, 4, 1, "愚人节"},
        {2009, 5, 1, "劳动节"},
        {2009, 5, 4, "青年节"},
        {2009, 5, 10, "母亲节"},
        {2009, 5, 3, ""},
        {2009, 5, 17, ""},
        {2009, 6, 1, "儿童节"},
        {2009, 6, 21, "父亲节"},
        {2009, 6, 14, ""},
        {2009, 7, 1, "建党节"},
        {2009, 8, 1, "建军节"},
        {2009, 9, 10, "教师节"},
        {2009, 10, 1, "国庆节"},
        {2009, 10, 6, "老人节"},
        {2009, 10, 31, "万圣节"},
        {2009, 11, 8, "记者日"},
        {2009, 11, 26, "感恩节"},
        {2009, 11, 19, ""},
        {2009, 12, 25, "圣诞节"},
        {2009, 12, 24, ""},
        {2009, 2, 15, ""},
        // 2011: May 1 is a Sunday of week 0, so it stays Labour Day.
        {2011, 5, 1, "劳动节"},
        {2011, 5, 8, "母亲节"},
        {2011, 5, 15, ""},
        // Thanksgiving on the 28th, the last day of week 3.
        {2013, 11, 28, "感恩节"},
        {2013, 11, 21, ""},
        // Father's Day on the 15th, the first day of week 2.
        {2014, 6, 15, "父亲节"},
    };
    for (const HolidayCase& c : cases)
        EXPECT_EQ(HolidayOf(c.day, EncodeDate(c.year, c.month, c.day)), c.name)
            << c.year << "-" << c.month << "-" << c.day;
}

// n-th (from 1) weekday (1 = Sunday) of a month, found by walking its days.
int NthWeekday(int year, int month, int weekday, int n) {
    for (int day = 1; day <= platform::DaysInMonth(year, month); ++day)
        if (platform::DayOfWeek(EncodeDate(year, month, day)) == weekday && --n == 0) return day;
    return 0;
}

TEST(HolidayOf, WeekdayFestivalsFallOnTheirSundayOrThursdayEveryYear) {
    for (int year = 1900; year <= 2100; ++year) {
        const struct {
            int month, weekday, n;
            std::string_view name;
        } rules[] = {{5, 1, 2, "母亲节"}, {6, 1, 3, "父亲节"}, {11, 5, 4, "感恩节"}};
        for (const auto& rule : rules) {
            const int festival = NthWeekday(year, rule.month, rule.weekday, rule.n);
            for (int day = 1; day <= platform::DaysInMonth(year, rule.month); ++day) {
                const std::string name = HolidayOf(day, EncodeDate(year, rule.month, day));
                if (day == festival)
                    EXPECT_EQ(name, rule.name) << year << "-" << rule.month << "-" << day;
                else
                    EXPECT_NE(name, rule.name) << year << "-" << rule.month << "-" << day;
            }
        }
    }
}

TEST(HolidayOf, TakesYearAndMonthFromTheValueAndTheDayFromItsArgument) {
    EXPECT_EQ(HolidayOf(25, EncodeDate(2009, 12, 1)), "圣诞节");
    EXPECT_EQ(HolidayOf(10, EncodeDate(2009, 5, 31) + 0.75), "母亲节");
    EXPECT_EQ(HolidayOf(1, EncodeDate(2009, 12, 25)), "");
}

TEST(HolidayOf, OddDaysAndValuesGiveNothing) {
    for (int day :
         {0, -1, -6, 29, 32, 40, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        for (int month : {5, 6, 11})
            EXPECT_EQ(HolidayOf(day, EncodeDate(2009, month, 1)), "") << month << " day " << day;
    for (TDateTime value : kBadValues) {
        EXPECT_EQ(HolidayOf(1, value), "") << value;
        EXPECT_EQ(HolidayOf(10, value), "") << value;
    }
}

// ---------------------------------------------------------------------------------------------
// Lunar festivals
// ---------------------------------------------------------------------------------------------

struct CnHolidayCase {
    int lunarMonth, lunarDay;
    std::string_view name;
};

TEST(CnHolidayOf, DayFirstThenMonth) {
    // A date-time far from any lunar new year, so that no New Year's Eve can match.
    const TDateTime midsummer = EncodeDate(2009, 7, 1);
    const CnHolidayCase cases[] = {
        {1, 1, "春节"},    {5, 5, "端午节"},  {7, 7, "七夕节"}, {12, 8, "腊八节"}, {9, 9, "重阳节"},
        {8, 15, "中秋节"}, {1, 15, "元宵节"}, {2, 1, ""},       {12, 1, ""},       {1, 5, ""},
        {8, 8, ""},        {7, 9, ""},        {9, 7, ""},       {5, 15, ""},       {12, 15, ""},
        {12, 29, ""},      {12, 30, ""},      {0, 1, ""},       {13, 15, ""},      {1, 0, ""},
        {1, 31, ""},       {-1, -1, ""},
    };
    for (const CnHolidayCase& c : cases) {
        EXPECT_EQ(CnHolidayOf(c.lunarMonth, c.lunarDay, false, midsummer), c.name)
            << c.lunarMonth << "/" << c.lunarDay;
        // A leap month repeating the number has no festival of its own.
        EXPECT_EQ(CnHolidayOf(c.lunarMonth, c.lunarDay, true, midsummer), "")
            << "leap " << c.lunarMonth << "/" << c.lunarDay;
    }
}

// 除夕 is the day before 正月初一, also when it closes a leap twelfth month.
TEST(CnHolidayOf, NewYearsEveAlsoInALeapTwelfthMonth) {
    const TDateTime eve = EncodeDate(2023, 1, 21);  // 2023-01-22 is 正月初一
    EXPECT_EQ(CnHolidayOf(12, 30, false, eve), "除夕");
    EXPECT_EQ(CnHolidayOf(12, 30, true, eve), "除夕");
    EXPECT_EQ(CnHolidayOf(12, 29, true, eve), "除夕");
    EXPECT_EQ(CnHolidayOf(12, 8, true, eve), "");  // named days stay named days
    EXPECT_EQ(CnHolidayOf(11, 30, true, eve), "");
    EXPECT_EQ(CnHolidayOf(12, 29, true, EncodeDate(2023, 1, 20)), "");
}

// Lunar festival of a real date, from its own lunar date.
std::string CnHolidayOfDate(int year, int month, int day) {
    const TDateTime value = EncodeDate(year, month, day);
    const std::optional<CnCalendar::LunarDate> lunar = DateToCnDate(value);
    if (!lunar) return "(no lunar date)";
    return CnHolidayOf(lunar->LunarMonth, lunar->LunarDay, lunar->IsLeap, value);
}

TEST(CnHolidayOf, NewYearsEveIsTheDayBeforeTheNewYearWhateverTheMonthsLength) {
    const HolidayCase cases[] = {
        // 2022-01-31 is 腊月廿九, the last day of a 29-day month.
        {2022, 1, 30, ""},
        {2022, 1, 31, "除夕"},
        {2022, 2, 1, "春节"},
        // 2023-01-21 is 腊月三十; its 29th is no eve.
        {2023, 1, 20, ""},
        {2023, 1, 21, "除夕"},
        {2023, 1, 22, "春节"},
        // 2024: 立春 falls inside 腊月, which changes nothing.
        {2024, 2, 8, ""},
        {2024, 2, 9, "除夕"},
        {2024, 2, 10, "春节"},
        // 2009 and 2028: the fifth day of the leap fifth month is no second 端午节.
        {2009, 5, 28, "端午节"},
        {2009, 6, 27, ""},
        {2009, 6, 28, ""},
        {2028, 5, 28, "端午节"},
        {2028, 6, 27, ""},
        // 1640 and 1659: the leap first month has no 春节 and no 元宵节.
        {1640, 1, 23, "春节"},
        {1640, 2, 6, "元宵节"},
        {1640, 2, 22, ""},
        {1640, 3, 7, ""},
        {1659, 1, 23, "春节"},
        {1659, 2, 21, ""},
        {2009, 10, 3, "中秋节"},
        {2010, 2, 28, "元宵节"},
        {2010, 1, 22, "腊八节"},
    };
    for (const HolidayCase& c : cases)
        EXPECT_EQ(CnHolidayOfDate(c.year, c.month, c.day), c.name)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(CnHolidayOf, ExactlyOneEveBeforeEachSpringFestival) {
    int eves = 0;
    for (TDateTime value = EncodeDate(2000, 1, 1); value <= EncodeDate(2030, 12, 31); value += 1) {
        const std::optional<CnCalendar::LunarDate> lunar = DateToCnDate(value);
        ASSERT_TRUE(lunar) << platform::FormatDateISO(value);
        if (CnHolidayOf(lunar->LunarMonth, lunar->LunarDay, lunar->IsLeap, value) != "除夕")
            continue;
        ++eves;
        const std::optional<CnCalendar::LunarDate> next = DateToCnDate(value + 1);
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->LunarMonth == 1 && next->LunarDay == 1 && !next->IsLeap)
            << platform::FormatDateISO(value);
        EXPECT_EQ(lunar->LunarMonth, 12);
        EXPECT_TRUE(lunar->LunarDay == 29 || lunar->LunarDay == 30);
    }
    EXPECT_EQ(eves, 31);  // the lunar new years 2000 to 2030 fall inside the walk
}

TEST(CnHolidayOf, EveTestThatCannotConvertTomorrowGivesNothing) {
    EXPECT_EQ(CnHolidayOf(12, 30, false, EncodeDate(9999, 12, 31)), "");  // past 9999
    EXPECT_EQ(CnHolidayOf(12, 29, false, EncodeDate(2100, 12, 31)), "");  // past 2100
    for (TDateTime value : kBadValues) EXPECT_EQ(CnHolidayOf(12, 30, false, value), "") << value;
    // Named days keep their festival whatever the value.
    EXPECT_EQ(CnHolidayOf(1, 1, false, kNaN), "春节");
}

// ---------------------------------------------------------------------------------------------
// Lunar date of a date-time value
// ---------------------------------------------------------------------------------------------

TEST(DateToCnDate, GivesTheEnginesLunarDateOfTheDay) {
    const struct {
        int year, month, day;
        CnCalendar::LunarDate lunar;
    } cases[] = {
        {2023, 1, 21, {2022, 12, 30, false}}, {2023, 1, 22, {2023, 1, 1, false}},
        {2023, 3, 22, {2023, 2, 1, true}},    {2009, 9, 4, {2009, 7, 16, false}},
        {1900, 1, 31, {1900, 1, 1, false}},   {2100, 12, 31, {2100, 12, 1, false}},
    };
    for (const auto& c : cases) {
        const TDateTime value = EncodeDate(c.year, c.month, c.day);
        EXPECT_EQ(DateToCnDate(value), c.lunar) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(DateToCnDate(value + 0.99), c.lunar) << "the time of day plays no part";
    }
}

TEST(DateToCnDate, RefusesValuesOutsideTheDatesAndTheEnginesYears) {
    for (TDateTime value : kBadValues) EXPECT_EQ(DateToCnDate(value), std::nullopt) << value;
    EXPECT_EQ(DateToCnDate(EncodeDate(2101, 1, 1)), std::nullopt);
    EXPECT_EQ(DateToCnDate(EncodeDate(9999, 12, 31)), std::nullopt);
}

}  // namespace
