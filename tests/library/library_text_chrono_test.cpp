// Dates as text (cncal/DateText.h) and to and from std::chrono (cncal/Chrono.h): what each form
// reads and refuses, and that what is written reads back, on walks over the calendar's days.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "cncal/cncal.h"

namespace {

using cncal::CivilDate;
using cncal::Error;
using cncal::LunarDate;
using cncal::LunarStyle;
namespace chr = std::chrono;

// ---------------------------------------------------------------------------------------------
// std::chrono
// ---------------------------------------------------------------------------------------------

constexpr chr::year_month_day Ymd(int y, unsigned m, unsigned d) {
    // year_month_day stores whatever it is given without checking it, so the refusal tests can
    // build 29 February 2023 or a month 13 here and hand them over as they are.
    return chr::year_month_day{chr::year{y}, chr::month{m}, chr::day{d}};
}

// Each row is checked in four directions: civil date to fields, civil date to day count, and both
// of those back. A civil date before the reform is Julian while std::chrono carries Gregorian
// rules back without end, so only the day must match, not the fields. Julian 1 January of AD 1
// lies two days behind the Gregorian date written alike, hence 30 December of year 0.
TEST(LibraryChrono, KeepsTheDayAcrossTheCalendars) {
    struct Case {
        CivilDate civil;
        chr::year_month_day gregorian;
    } const cases[] = {
        {{1970, 1, 1}, Ymd(1970, 1, 1)},
        {{2024, 2, 29}, Ymd(2024, 2, 29)},
        {{1582, 10, 15}, Ymd(1582, 10, 15)},  // the first Gregorian day: written alike
        {{1582, 10, 4}, Ymd(1582, 10, 14)},   // the day before it, Julian in the civil calendar
        {{1500, 2, 29}, Ymd(1500, 3, 10)},    // a Julian leap day, no Gregorian one
        {{1, 1, 1}, Ymd(0, 12, 30)},
        {{-1, 12, 31}, Ymd(0, 12, 29)},  // 1 BC is std::chrono's year 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cncal::FormatCivilDate(c.civil));
        EXPECT_EQ(cncal::ToYearMonthDay(c.civil), c.gregorian);
        EXPECT_EQ(cncal::ToSysDays(c.civil), chr::sys_days{c.gregorian});
        EXPECT_EQ(cncal::CivilDateOf(c.gregorian), c.civil);
        EXPECT_EQ(cncal::CivilDateOf(chr::sys_days{c.gregorian}), c.civil);
    }
}

// Every day of -100..2100: std::chrono's own calendar agrees with the conversions, and a day
// later is a day later in both.
TEST(LibraryChrono, AgreesWithTheStandardCalendarOnEveryDay) {
    // The bounds are Julian day numbers, one per day without gaps, so the loop crosses both the
    // missing year 0 and the ten dates dropped in 1582 by adding one. That makes over 800,000
    // days, and ASSERT stops the walk at the first that disagrees.
    const std::int64_t first = cncal::JulianDayNumber({-100, 1, 1});
    const std::int64_t last = cncal::JulianDayNumber({2100, 12, 31});
    for (std::int64_t jdn = first; jdn <= last; ++jdn) {
        const CivilDate civil = cncal::CivilFromJulianDay(jdn);
        const chr::sys_days day = cncal::ToSysDays(civil);
        // The left side gets its fields from the day count by the standard library's own
        // arithmetic, so the library's two conversions are checked against an outside answer and
        // not only against each other.
        ASSERT_EQ(chr::year_month_day{day}, cncal::ToYearMonthDay(civil)) << jdn;
        // This holds at the seams too. From 1582-10-04 the day count goes from 14 to 15 October in
        // std::chrono, while NextDay must jump to 1582-10-15; from -1-12-31 it must go to 1-1-1.
        ASSERT_EQ(cncal::CivilDateOf(day + chr::days{1}), cncal::NextDay(civil)) << jdn;
        ASSERT_EQ(cncal::CivilDateOf(cncal::ToYearMonthDay(civil)), civil) << jdn;
        // The fields can be compared only from the reform on, where both calendars write a day
        // alike. Without the condition the loop would fail on its early days, since 1582-10-04,
        // for one, is 14 October to std::chrono.
        if (jdn >= cncal::kReformJulianDay) {
            const chr::year_month_day ymd = cncal::ToYearMonthDay(civil);
            ASSERT_EQ(static_cast<int>(ymd.year()), civil.year) << jdn;
            ASSERT_EQ(static_cast<unsigned>(ymd.month()), static_cast<unsigned>(civil.month));
            ASSERT_EQ(static_cast<unsigned>(ymd.day()), static_cast<unsigned>(civil.day));
        }
    }
}

// Each refusal shows in two forms: CivilDateOf gives an empty optional, CivilDateOfOrError the
// reason. Dates are tried on both sides of a limit where there is one, so that a bound moved by
// one is noticed.
TEST(LibraryChrono, RefusesWhatHasNoDate) {
    EXPECT_EQ(cncal::CivilDateOf(Ymd(2023, 2, 29)), std::nullopt);
    EXPECT_EQ(cncal::CivilDateOfOrError(Ymd(2024, 13, 1)).error(), Error::InvalidDate);
    // year_month_day holds no year beyond 32767.
    EXPECT_FALSE(cncal::ToYearMonthDay({40000, 1, 1}).ok());
    // A civil year may be any int but zero, while std::chrono::year ends at 32767. The years
    // outside must be refused before they are narrowed, or they would come out as some other year.
    EXPECT_FALSE(cncal::ToYearMonthDay({INT_MIN, 1, 1}).ok());
    EXPECT_TRUE(cncal::ToYearMonthDay({32767, 12, 31}).ok());
    // Days beyond the int years, up to the ends of the count.
    for (const std::int64_t count :
         {std::int64_t{1} << 45, -(std::int64_t{1} << 45), INT64_MAX, INT64_MIN}) {
        // 2^45 days are roughly 96 billion years, far past the int years. At INT64_MAX even moving
        // the count from the 1970 epoch to another one would overflow, so the range has to be
        // checked before such a sum. The counts arrive whole only where chr::days has a 64-bit
        // representation.
        const chr::sys_days day{chr::days{count}};
        EXPECT_EQ(cncal::CivilDateOf(day), std::nullopt) << count;
        EXPECT_EQ(cncal::CivilDateOfOrError(day).error(), Error::YearOutOfRange) << count;
    }
    // The last day an int year can hold still makes the round trip, and the day after it is
    // refused instead of wrapping to a negative year.
    const CivilDate lastDay{INT_MAX, 12, 31};
    EXPECT_EQ(cncal::CivilDateOf(cncal::ToSysDays(lastDay)), lastDay);
    EXPECT_EQ(cncal::CivilDateOf(cncal::ToSysDays(lastDay) + chr::days{1}), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Civil dates as text
// ---------------------------------------------------------------------------------------------

TEST(LibraryText, ReadsCivilDatesAsYyyyMmDd) {
    // Syntax is the answer for text that does not have the shape of a date, the other errors for
    // text that has it but names no day: 2024-13-01 is read and then found invalid. Rows that
    // succeed carry Error{}, which is what error() must give on a result holding a date.
    struct Case {
        const char* text;
        std::optional<CivilDate> date;
        Error error;
    } const cases[] = {
        {"2024-02-10", CivilDate{2024, 2, 10}, Error{}},
        {"2024-2-1", CivilDate{2024, 2, 1}, Error{}},
        {"-0001-12-31", CivilDate{-1, 12, 31}, Error{}},
        {"999999999-12-31", CivilDate{999999999, 12, 31}, Error{}},
        {"1582-10-04", CivilDate{1582, 10, 4}, Error{}},
        {"1582-10-10", std::nullopt, Error::ReformGap},
        {"2023-02-29", std::nullopt, Error::InvalidDate},
        {"1900-02-29", std::nullopt, Error::InvalidDate},
        {"1500-02-29", CivilDate{1500, 2, 29}, Error{}},  // Julian
        {"0000-01-01", std::nullopt, Error::InvalidDate},
        {"2024-13-01", std::nullopt, Error::InvalidDate},
        {"2024-02-00", std::nullopt, Error::InvalidDate},
        {"1000000000-01-01", std::nullopt, Error::Syntax},  // ten digits
        {" 2024-02-10", std::nullopt, Error::Syntax},
        {"2024/02/10", std::nullopt, Error::Syntax},
        {"2024-02-10x", std::nullopt, Error::Syntax},
        {"", std::nullopt, Error::Syntax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cncal::ParseCivilDate(c.text), c.date);
        EXPECT_EQ(cncal::ParseCivilDateOrError(c.text).error(), c.error);
    }
}

// The sign stands outside the four-digit padding, so year -1 becomes -0001, and longer years are
// written in full. INT_MIN has no positive int counterpart, so its digits cannot be had by
// negating an int; that row checks the writing only. The walk then reads back about 560,000 dates,
// 13 days apart.
TEST(LibraryText, WritesCivilDatesThatReadBack) {
    EXPECT_EQ(cncal::FormatCivilDate({2024, 2, 10}), "2024-02-10");
    EXPECT_EQ(cncal::FormatCivilDate({-1, 1, 1}), "-0001-01-01");
    EXPECT_EQ(cncal::FormatCivilDate({12345, 6, 7}), "12345-06-07");
    EXPECT_EQ(cncal::FormatCivilDate({INT_MIN, 1, 1}), "-2147483648-01-01");
    for (std::int64_t jdn = cncal::JulianDayNumber({-9999, 1, 1});
         jdn <= cncal::JulianDayNumber({9999, 12, 31}); jdn += 13) {
        const CivilDate date = cncal::CivilFromJulianDay(jdn);
        ASSERT_EQ(cncal::ParseCivilDate(cncal::FormatCivilDate(date)), date) << jdn;
    }
}

// ---------------------------------------------------------------------------------------------
// Lunar dates as text
// ---------------------------------------------------------------------------------------------

TEST(LibraryText, ReadsLunarDatesInTheirForms) {
    // The last member of LunarDate marks a leap month. A date can be well formed and still be
    // refused by its year: L02 exists in 2023 but not in 2024. A missing day counts as an invalid
    // lunar date, a missing year as bad syntax.
    struct Case {
        const char* text;
        std::optional<LunarDate> date;
        Error error;
    } const cases[] = {
        {"2023-L02-01", LunarDate{2023, 2, 1, true}, Error{}},
        {"农历2023年闰二月初一", LunarDate{2023, 2, 1, true}, Error{}},
        {"2023 2 1 leap", LunarDate{2023, 2, 1, true}, Error{}},
        {"2024-08-15", LunarDate{2024, 8, 15, false}, Error{}},
        {"２０２４年八月十五", LunarDate{2024, 8, 15, false}, Error{}},  // full-width digits
        {"二〇二四年腊月廿三", LunarDate{2024, 12, 23, false}, Error{}},
        {"2024-L02-01", std::nullopt, Error::NoLeapMonth},
        {"2023-L02-30", std::nullopt, Error::NoThirtiethDay},  // 闰二月 of 2023 has 29 days
        {"2024-13-01", std::nullopt, Error::InvalidLunarDate},
        {"2024-01-31", std::nullopt, Error::InvalidLunarDate},
        {"2101-01-01", std::nullopt, Error::YearOutOfRange},
        {"2100-12-02", std::nullopt, Error::YearOutOfRange},             // its civil day is in 2101
        {"農曆2023年閏二月初一", LunarDate{2023, 2, 1, true}, Error{}},  // the reader's own words
        {"年八月十五", std::nullopt, Error::Syntax},                     // no year
        {"2024年八月", std::nullopt, Error::InvalidLunarDate},           // no day
        {"2024-08-15-01", std::nullopt, Error::Syntax},
        {"hello", std::nullopt, Error::Syntax},
        {"", std::nullopt, Error::Syntax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cncal::ParseLunarDate(c.text), c.date);
        EXPECT_EQ(cncal::ParseLunarDateOrError(c.text).error(), c.error);
    }
}

// Unlike a civil date, a lunar one may fail to be written, since its month and day are checked
// first; month 13 gives an empty optional and day 0 a reason. Year -1 is written as 公元前1年.
TEST(LibraryText, WritesLunarDatesThatReadBack) {
    EXPECT_EQ(cncal::FormatLunarDate({2023, 2, 1, true}), "2023-L02-01");
    EXPECT_EQ(cncal::FormatLunarDate({2023, 2, 1, true}, LunarStyle::Chinese),
              "农历2023年闰二月初一");
    EXPECT_EQ(cncal::FormatLunarDate({-1, 11, 20}, LunarStyle::Chinese), "农历公元前1年冬月二十");
    EXPECT_EQ(cncal::FormatLunarDate({2024, 13, 1}), std::nullopt);
    EXPECT_EQ(cncal::FormatLunarDateOrError({2024, 1, 0}).error(), Error::InvalidLunarDate);
    // Every lunar date of a walk over the civil days, in both styles; the reader takes no
    // lunar year before AD 1.
    for (std::int64_t jdn = cncal::JulianDayNumber({1, 1, 1});
         jdn <= cncal::JulianDayNumber({2100, 12, 31}); jdn += 7) {
        // With steps of 7 days, a lunar month of 29 or 30 days inside the walk is met at least
        // four times, leap months included.
        const std::optional<LunarDate> lunar = cncal::SolarToLunar(cncal::CivilFromJulianDay(jdn));
        ASSERT_TRUE(lunar) << jdn;
        for (const LunarStyle style : {LunarStyle::Numeric, LunarStyle::Chinese}) {
            // A date that could not be written turns into the empty text, which the reader
            // refuses, so for the years from 1 on the comparison below fails.
            const std::string text = cncal::FormatLunarDate(*lunar, style).value_or("");
            const cncal::Result<LunarDate> back = cncal::ParseLunarDateOrError(text);
            // The walk does reach such years: civil 1-1-1 is the 19th of the 11th month of lunar
            // year -1, so the first dates are written but must be refused on reading.
            if (lunar->year < 1)
                ASSERT_FALSE(back) << text;
            else
                ASSERT_EQ(back.optional(), lunar) << text;
        }
    }
}

}  // namespace
