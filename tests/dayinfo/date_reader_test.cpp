// Dates typed by people or given on a command line: the YYYY-MM-DD form, the typed Western and
// lunar forms, the reason for each refusal, and how a message quotes the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/DateReader.h"

namespace {

using cncal::CivilDate;
using DateReader::DateCalendar;
using DateReader::DateError;
using DateReader::DateMarker;
using DateReader::DateReading;
using DateReader::ReadCivilDate;
using DateReader::ReadTypedDate;
using DateReader::TypedCalendars;

std::string Iso(CivilDate d) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d", d.year < 0 ? "-" : "",
                  d.year < 0 ? -d.year : d.year, d.month, d.day);
    return buf;
}

const char* ErrorName(DateError e) {
    switch (e) {
        case DateError::None:
            return "None";
        case DateError::Empty:
            return "Empty";
        case DateError::Form:
            return "Form";
        case DateError::YearZero:
            return "YearZero";
        case DateError::YearRange:
            return "YearRange";
        case DateError::Month:
            return "Month";
        case DateError::Day:
            return "Day";
        case DateError::ReformGap:
            return "ReformGap";
        case DateError::LunarYear:
            return "LunarYear";
        case DateError::LunarMonth:
            return "LunarMonth";
        case DateError::LunarLeapMonth:
            return "LunarLeapMonth";
        case DateError::LunarDay:
            return "LunarDay";
        case DateError::LunarUnplaced:
            return "LunarUnplaced";
        case DateError::EraYear:
            return "EraYear";
        case DateError::EraQualifier:
            return "EraQualifier";
        case DateError::EraAmbiguous:
            return "EraAmbiguous";
        case DateError::EraPastEnd:
            return "EraPastEnd";
    }
    return "?";
}

// A reading as a test message shows it.
std::string Shown(const DateReading& r) {
    return std::string(ErrorName(r.error)) + (r.date ? " " + Iso(*r.date) : std::string());
}

// ---------------------------------------------------------------------------------------------
// YYYY-MM-DD
// ---------------------------------------------------------------------------------------------

struct CivilCase {
    std::string_view text;
    int firstYear, lastYear;
    DateError error;
    CivilDate date;  // when error is None
};

constexpr int kWide = -9999;  // cncal's years: four digits either side of the era
constexpr int kWideLast = 9999;

const CivilCase kCivilCases[] = {
    {"2024-02-10", 1, 2100, DateError::None, {2024, 2, 10}},
    {"2023-1-2", 1, 2100, DateError::None, {2023, 1, 2}},
    {"000002024-02-10", 1, 2100, DateError::None, {2024, 2, 10}},  // nine digits at most
    {"-0849-01-01", kWide, kWideLast, DateError::None, {-849, 1, 1}},
    {"-1-12-31", kWide, kWideLast, DateError::None, {-1, 12, 31}},  // 1 BC, a leap year
    {"-1-02-29", kWide, kWideLast, DateError::None, {-1, 2, 29}},
    {"1500-02-29", 1, 2100, DateError::None, {1500, 2, 29}},  // Julian
    {"1582-10-04", 1, 2100, DateError::None, {1582, 10, 4}},
    {"1582-10-15", 1, 2100, DateError::None, {1582, 10, 15}},
    // The form: ASCII digits and '-' only, a month and a day of one or two digits.
    {"", 1, 2100, DateError::Form, {}},
    {"2023-01", 1, 2100, DateError::Form, {}},
    {"2023-01-01-", 1, 2100, DateError::Form, {}},
    {"2023--1-01", 1, 2100, DateError::Form, {}},
    {"--2023-01-01", kWide, kWideLast, DateError::Form, {}},
    {"+2023-01-01", 1, 2100, DateError::Form, {}},
    {"2023-001-01", 1, 2100, DateError::Form, {}},
    {"2023-01-001", 1, 2100, DateError::Form, {}},
    {" 2023-01-01", 1, 2100, DateError::Form, {}},
    {"2023-01-01 ", 1, 2100, DateError::Form, {}},
    {"2023/01/01", 1, 2100, DateError::Form, {}},
    {"20230101", 1, 2100, DateError::Form, {}},
    {"2023年1月1日", 1, 2100, DateError::Form, {}},
    {"\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x93-01-01", 1, 2100, DateError::Form, {}},
    {"0000002023-01-01", kWide, kWideLast, DateError::Form, {}},  // ten digits
    // Then the year, the month, the reform and the day, in that order.
    {"0000-13-45", kWide, kWideLast, DateError::YearZero, {}},
    {"-0-01-01", kWide, kWideLast, DateError::YearZero, {}},
    {"10000-13-01", kWide, kWideLast, DateError::YearRange, {}},
    {"-10000-01-01", kWide, kWideLast, DateError::YearRange, {}},
    {"999999999-01-01", kWide, kWideLast, DateError::YearRange, {}},
    {"2101-01-01", 1, 2100, DateError::YearRange, {}},
    {"-0001-01-01", 1, 2100, DateError::YearRange, {}},
    {"2023-13-01", 1, 2100, DateError::Month, {}},
    {"2023-00-05", 1, 2100, DateError::Month, {}},
    {"1582-10-05", 1, 2100, DateError::ReformGap, {}},
    {"1582-10-14", 1, 2100, DateError::ReformGap, {}},
    {"2023-02-29", 1, 2100, DateError::Day, {}},
    {"1700-02-29", 1, 2100, DateError::Day, {}},  // Gregorian by then
    {"2023-04-31", 1, 2100, DateError::Day, {}},
    {"2023-01-00", 1, 2100, DateError::Day, {}},
    {"-2-02-29", kWide, kWideLast, DateError::Day, {}},  // 2 BC is common
};

TEST(DateReader, ReadsYyyyMmDdOrSaysWhyNot) {
    for (const CivilCase& c : kCivilCases) {
        SCOPED_TRACE(std::string(c.text));
        const DateReading r = ReadCivilDate(c.text, c.firstYear, c.lastYear);
        EXPECT_EQ(r.error, c.error) << Shown(r);
        EXPECT_EQ(r.date.has_value(), c.error == DateError::None);
        if (r.date) {
            EXPECT_EQ(*r.date, c.date);
        }
    }
}

TEST(DateReader, ARefusalKeepsTheFieldsForTheMessage) {
    const DateReading day = ReadCivilDate("2023-04-31");
    EXPECT_EQ(day.error, DateError::Day);
    EXPECT_EQ(day.year, 2023);
    EXPECT_EQ(day.month, 4);
    EXPECT_EQ(day.dayDigits, "31");

    const DateReading month = ReadCivilDate("2023-00-05");
    EXPECT_EQ(month.month, 0);
    EXPECT_EQ(month.monthDigits, "00");

    const DateReading bc = ReadCivilDate("-0044-03-15", 1, 2100);
    EXPECT_EQ(bc.error, DateError::YearRange);
    EXPECT_EQ(bc.year, -44);
}

// Data files and the status line write four digits, two and two, and nothing else.
TEST(DateReader, TheFixedFormTakesFourTwoAndTwoDigits) {
    struct Case {
        std::string_view text;
        DateError error;
    };
    const Case cases[] = {
        {"2024-02-10", DateError::None},  {"0001-01-01", DateError::None},
        {"2024-2-10", DateError::Form},   {"2024-02-1", DateError::Form},
        {"02024-02-10", DateError::Form}, {"-024-02-10", DateError::Form},
        {"2024-02-10 ", DateError::Form}, {"0000-01-01", DateError::YearZero},
        {"2024-02-30", DateError::Day},   {"1582-10-05", DateError::ReformGap},
        {"2024-13-01", DateError::Month},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateReader::ReadFixedCivilDate(c.text, 1, 9999).error, c.error) << c.text;
    EXPECT_EQ(DateReader::ReadFixedCivilDate("2101-01-01").error, DateError::YearRange);
}

// Every day from 850 BC to 2100, written YYYY-MM-DD, reads back as itself, and the day after
// each month's last reads as no such day (the ten days of the 1582 reform as the reform's).
TEST(DateReader, EveryDayReadsBackAndNoMonthRunsOver) {
    int wrong = 0;
    for (CivilDate d{-849, 1, 1}; d <= CivilDate{2100, 12, 31} && wrong < 5;
         d = cncal::NextDay(d)) {
        const DateReading r = ReadCivilDate(Iso(d), kWide, kWideLast);
        if (!r.date || *r.date != d) {
            ++wrong;
            ADD_FAILURE() << Iso(d) << ": " << Shown(r);
        }
        if (d.day != 1) continue;
        const CivilDate over{d.year, d.month, cncal::CivilLastDayOfMonth(d.year, d.month) + 1};
        const DateReading past = ReadCivilDate(Iso(over), kWide, kWideLast);
        if (past.error != DateError::Day) {
            ++wrong;
            ADD_FAILURE() << Iso(over) << ": " << Shown(past);
        }
    }
    EXPECT_EQ(wrong, 0);
    for (int day = 5; day <= 14; ++day)
        EXPECT_EQ(ReadCivilDate(Iso({1582, 10, day})).error, DateError::ReformGap) << day;
}

// ---------------------------------------------------------------------------------------------
// Typed dates
// ---------------------------------------------------------------------------------------------

struct TypedCase {
    std::string_view text;
    TypedCalendars calendars;
    DateError error;
    DateCalendar calendar;
    DateMarker marker;
    CivilDate date;  // when error is None
};

constexpr TypedCalendars kWestern = TypedCalendars::Western;
constexpr TypedCalendars kBoth = TypedCalendars::WesternOrLunar;
constexpr DateCalendar kSolar = DateCalendar::Western;
constexpr DateCalendar kLunar = DateCalendar::Lunar;

const TypedCase kTypedCases[] = {
    // Western forms, full-width digits and separators, blanks between the parts.
    {"2024年2月10日", kBoth, DateError::None, kSolar, DateMarker::None, {2024, 2, 10}},
    {" 2024 年 2 月 10 号 ", kBoth, DateError::None, kSolar, DateMarker::None, {2024, 2, 10}},
    {"2024/02/10", kWestern, DateError::None, kSolar, DateMarker::None, {2024, 2, 10}},
    {"2024 . 2 . 10", kWestern, DateError::None, kSolar, DateMarker::None, {2024, 2, 10}},
    {"20240210", kBoth, DateError::None, kSolar, DateMarker::None, {2024, 2, 10}},
    {"\xe3\x80\x80公历\xe3\x80\x80２０２４－０２－１０",
     kBoth,
     DateError::None,
     kSolar,
     DateMarker::Western,
     {2024, 2, 10}},
    {"公曆2024年2月10日", kBoth, DateError::None, kSolar, DateMarker::Western, {2024, 2, 10}},
    {"公元1582.10.4", kWestern, DateError::None, kSolar, DateMarker::Western, {1582, 10, 4}},
    // Lunar: a lunar prefix, lunar names or Chinese numerals, traditional characters too.
    {"农历 2024 正月 初一", kBoth, DateError::None, kLunar, DateMarker::Lunar, {2024, 2, 10}},
    {"農曆 2024 正月 初一", kBoth, DateError::None, kLunar, DateMarker::Lunar, {2024, 2, 10}},
    {"2020年閏四月十五", kBoth, DateError::None, kLunar, DateMarker::None, {2020, 6, 6}},
    {"2024年臘月廿三", kBoth, DateError::None, kLunar, DateMarker::None, {2025, 1, 22}},
    {"农历 2024-02-10", kBoth, DateError::None, kLunar, DateMarker::Lunar, {2024, 3, 19}},
    // ... but only when lunar dates are asked for, and not after a Western prefix.
    {"农历 2024 正月 初一", kWestern, DateError::Form, kSolar, DateMarker::None, {}},
    {"公历2024年正月初一", kBoth, DateError::Form, kSolar, DateMarker::Western, {}},
    // Refusals of Western dates.
    {"", kBoth, DateError::Empty, kSolar, DateMarker::None, {}},
    {" \t\xe3\x80\x80", kWestern, DateError::Empty, kSolar, DateMarker::None, {}},
    {"2024-2/10", kBoth, DateError::Form, kSolar, DateMarker::None, {}},
    {"2024 2 10", kBoth, DateError::Form, kSolar, DateMarker::None, {}},
    {"2024\xc2\xa0-2-10", kBoth, DateError::Form, kSolar, DateMarker::None, {}},  // no-break space
    {"公元前2024年2月10日后", kBoth, DateError::Form, kSolar, DateMarker::BeforeCommonEra, {}},
    {"0000-01-01", kBoth, DateError::YearZero, kSolar, DateMarker::None, {}},
    {"公元前5年1月1日", kBoth, DateError::YearRange, kSolar, DateMarker::BeforeCommonEra, {}},
    {"－５－１－１", kWestern, DateError::YearRange, kSolar, DateMarker::None, {}},
    {"2101-13-45", kBoth, DateError::YearRange, kSolar, DateMarker::None, {}},
    {"2024-13-01", kBoth, DateError::Month, kSolar, DateMarker::None, {}},
    {"1582-10-10", kBoth, DateError::ReformGap, kSolar, DateMarker::None, {}},
    {"2023年2月29日", kBoth, DateError::Day, kSolar, DateMarker::None, {}},
    // Refusals of lunar dates.
    {"农历 什么", kBoth, DateError::LunarYear, kLunar, DateMarker::Lunar, {}},
    {"农历 2101 正月 初一", kBoth, DateError::YearRange, kLunar, DateMarker::Lunar, {}},
    {"农历 -5 正月 初一", kBoth, DateError::YearRange, kLunar, DateMarker::Lunar, {}},
    {"农历 2100 腊月 廿五", kBoth, DateError::YearRange, kLunar, DateMarker::Lunar, {}},
    {"农历 二〇二四 十三月 初一", kBoth, DateError::LunarMonth, kLunar, DateMarker::Lunar, {}},
    {"2024年闰二月初一", kBoth, DateError::LunarLeapMonth, kLunar, DateMarker::None, {}},
    {"农历 2024 正月 三十", kBoth, DateError::LunarDay, kLunar, DateMarker::Lunar, {}},
    {"农历 8-12-01", kBoth, DateError::LunarUnplaced, kLunar, DateMarker::Lunar, {}},
    {"农历 2024 正月 初一 早上", kBoth, DateError::Form, kLunar, DateMarker::Lunar, {}},
};

TEST(DateReader, ReadsTypedDatesInTheCalendarTheyName) {
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(std::string(c.text));
        const DateReading r = ReadTypedDate(c.text, c.calendars);
        EXPECT_EQ(r.error, c.error) << Shown(r);
        EXPECT_EQ(r.calendar, c.calendar);
        EXPECT_EQ(r.marker, c.marker);
        EXPECT_EQ(r.date.has_value(), c.error == DateError::None);
        if (r.date) {
            EXPECT_EQ(*r.date, c.date);
        }
    }
}

TEST(DateReader, TheCallersYearsBoundBothCalendars) {
    // A year before AD 1 is a date when the caller takes such years.
    const DateReading bc = ReadTypedDate("公元前5年1月1日", kWestern, -100, 100);
    ASSERT_TRUE(bc.date) << Shown(bc);
    EXPECT_EQ(*bc.date, (CivilDate{-5, 1, 1}));
    // A lunar date whose civil day falls outside the caller's years.
    EXPECT_EQ(ReadTypedDate("农历 2024 正月 初一", kBoth, 1, 2023).error, DateError::YearRange);
    EXPECT_EQ(ReadTypedDate("2024-02-10", kBoth, 1, 2023).error, DateError::YearRange);
}

TEST(DateReader, DigitRunsBeyondAnyIntegerNeitherOverflowNorWrap) {
    const std::string nines(300, '9');
    const std::string zeros(300, '0');
    EXPECT_EQ(ReadTypedDate(nines + "-01-01", kBoth).error, DateError::YearRange);
    EXPECT_EQ(ReadTypedDate("4294969320-01-01", kBoth).error, DateError::YearRange);  // 2024+2^32
    const DateReading month = ReadTypedDate("2024-" + nines + "-01", kBoth);
    EXPECT_EQ(month.error, DateError::Month);
    EXPECT_EQ(month.monthDigits, nines);
    EXPECT_EQ(ReadTypedDate("2024-02-" + nines, kBoth).error, DateError::Day);
    // Leading zeros are no part of a number's size.
    const DateReading padded =
        ReadTypedDate(zeros + "2024-" + zeros + "2-" + zeros + "10", kWestern);
    ASSERT_TRUE(padded.date) << Shown(padded);
    EXPECT_EQ(*padded.date, (CivilDate{2024, 2, 10}));
}

// ---------------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------------

TEST(DateReader, AQuoteIsTrimmedAndCutToFortyCodeUnits) {
    const std::string x39(39, 'x');
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {" a\nb\x01 ", "a b "},
        {std::string(40, 'x'), std::string(40, 'x')},
        {std::string(41, 'x'), std::string(40, 'x') + "…"},
        // A character outside the basic plane takes two units and is never cut in half.
        {x39 + "😀z", x39 + "…"},
        {std::string(38, 'x') + "😀", std::string(38, 'x') + "😀"},
        // Chinese characters take one unit each.
        {std::string("年") + std::string(40, '1'), "年" + std::string(39, '1') + "…"},
        {"\xff", "\xef\xbf\xbd"},  // a byte that is no character
    };
    for (const Case& c : cases) EXPECT_EQ(DateReader::QuotedText(c.text), c.quoted) << c.text;
}

TEST(DateReader, TheChineseRefusalFitsWhatWasAsked) {
    struct Case {
        std::string_view text;
        TypedCalendars calendars;
        std::string_view message;
    };
    const Case cases[] = {
        {"2024年2月30日", kWestern, "2024年2月30日：公历2024年2月没有30日"},
        {"2024-"
         "0013"
         "-01",
         kBoth, "2024-0013-01：公历没有13月，月份须是1至12"},
        {"2101-01-01", kWestern, "万年历只显示公元1年至2100年的日期。"},
        {"0-1-1", kBoth, "万年历只显示公元1年至2100年的日期。"},
        {"", kBoth, "请输入日期，例如 2024-02-10、2024年2月10日 或 农历 2024 正月 初一。"},
        {" ", kWestern, "：不是公历日期（例如 2024-02-10 或 2024年2月10日）"},
        {"明天", kBoth,
         "明天：不是公历日期，也不是农历日期（例如 2024-02-10、2024年2月10日 或 农历 2024 正月 "
         "初一）"},
        {"公元前x", kBoth, "公元前x：不是公历日期"},
        {"农历 2024 正月 三十", kBoth,
         "农历 2024 正月 三十：农历2024年正月没有三十：这个月只有二十九天"},
        {"2024年2月初一", kWestern,
         "2024年2月初一：不是公历日期（例如 2024-02-10 或 2024年2月10日）"},
    };
    for (const Case& c : cases) {
        const DateReading r = ReadTypedDate(c.text, c.calendars);
        EXPECT_EQ(DateReader::ChineseRefusal(r, c.text), c.message) << c.text;
    }
    EXPECT_EQ(DateReader::ChineseRefusal(ReadTypedDate("2024-02-10", kBoth), "2024-02-10"), "");
}

// ---------------------------------------------------------------------------------------------
// Dates written with a reign era
// ---------------------------------------------------------------------------------------------

// The era-year text of a reading that found one era, else "".
std::string EraTextOf(const DateReading& r) {
    return r.era && r.era->eras.size() == 1 ? r.era->eras.front().text : std::string();
}

struct EraDateCase {
    std::string_view text;
    DateCalendar calendar;
    CivilDate date;
    std::string_view eraText;
};

// Qing and Republican dates whose month starts lie hours away from midnight, so that no
// reckoning of the new moons before 1929 moves them; each civil day agrees with ICU's Chinese
// calendar, and the treaty and uprising days with the historical record.
const EraDateCase kEraDateCases[] = {
    {"光绪十年三月初五", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    // Arabic numerals, full-width ones, blanks, the dynasty, the ruler, traditional characters.
    {"光绪10年3月5日", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"光绪１０年３月５日", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {" 光绪 十 年 三月 初五 ", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"清光绪十年三月初五", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"大清光绪十年三月初五日", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"清德宗光绪十年三月初五", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"清 德宗 光绪十年三月初五", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"光緒十年三月初五", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"農曆光緒十年三月初五", kLunar, {1884, 3, 31}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"光绪十年闰五月初一", kLunar, {1884, 6, 23}, "[清]德宗 爱新觉罗载湉 光绪10年"},
    {"康熙3年正月初一", kLunar, {1664, 1, 28}, "[清]圣祖 爱新觉罗玄烨 康熙3年"},
    {"康熙二十八年七月二十四日", kLunar, {1689, 9, 7}, "[清]圣祖 爱新觉罗玄烨 康熙28年"},
    // The first and last years of eras, the last days of a lunar year in the next civil year.
    {"光绪元年正月初一", kLunar, {1875, 2, 6}, "[清]德宗 爱新觉罗载湉 光绪元年"},
    {"光绪三十四年腊月三十", kLunar, {1909, 1, 21}, "[清]德宗 爱新觉罗载湉 光绪34年"},
    {"康熙六十一年腊月廿九", kLunar, {1723, 2, 4}, "[清]圣祖 爱新觉罗玄烨 康熙61年"},
    {"雍正元年正月初一", kLunar, {1723, 2, 5}, "[清]世宗 爱新觉罗胤禛 雍正元年"},
    {"光绪二十一年三月二十三日", kLunar, {1895, 4, 17}, "[清]德宗 爱新觉罗载湉 光绪21年"},  // 马关
    {"宣统三年八月十九", kLunar, {1911, 10, 10}, "[清] 爱新觉罗溥仪 宣统3年"},  // 武昌起义
    // 民国: lunar with a lunar mark, civil without one, and counted on past 1948.
    {"民国元年正月初一", kLunar, {1912, 2, 18}, "[近、现代]中华民国  民国元年"},
    {"民国元年农历八月十五", kLunar, {1912, 9, 25}, "[近、现代]中华民国  民国元年"},
    {"民国元年1月1日", kSolar, {1912, 1, 1}, "[近、现代]中华民国  民国元年"},
    {"民國元年1月1號", kSolar, {1912, 1, 1}, "[近、现代]中华民国  民国元年"},
    {"中华民国元年1月1日", kSolar, {1912, 1, 1}, "[近、现代]中华民国  民国元年"},
    {"民国元年八月十五", kSolar, {1912, 8, 15}, "[近、现代]中华民国  民国元年"},
    {"民国38年10月1日", kSolar, {1949, 10, 1}, "[近、现代]中华民国  民国38年"},
    {"中華民國一百一十三年一月一日", kSolar, {2024, 1, 1}, "[近、现代]中华民国  民国113年"},
    {"民国一百零三年十二月三十一日", kSolar, {2014, 12, 31}, "[近、现代]中华民国  民国103年"},
    {"民国189年12月31日", kSolar, {2100, 12, 31}, "[近、现代]中华民国  民国189年"},
};

TEST(EraDates, ReadTheEraYearAndTheDateInIt) {
    for (const EraDateCase& c : kEraDateCases) {
        SCOPED_TRACE(std::string(c.text));
        for (const DateReading& r :
             {ReadTypedDate(c.text, kBoth), *DateReader::ReadEraDate(c.text)}) {
            ASSERT_EQ(r.error, DateError::None)
                << Shown(r) << " " << DateReader::ChineseRefusal(r, "");
            EXPECT_EQ(*r.date, c.date) << Shown(r);
            EXPECT_EQ(r.calendar, c.calendar);
            EXPECT_EQ(EraTextOf(r), c.eraText);
        }
    }
}

struct EarlyEraCase {
    std::string_view text;
    int civilYear;  // of 三月初五 in that era year
    std::string_view eraText;
};

// Before 1368 the lunar months may yet move by a day, so these pin the era and its year, not
// the day: 三月 lies inside its civil year whatever the month starts.
const EarlyEraCase kEarlyEraCases[] = {
    {"东汉建武二年三月初五", 26, "[东汉]光武帝 刘秀 建武2年"},
    {"東漢建武二年三月初五", 26, "[东汉]光武帝 刘秀 建武2年"},
    {"后汉建武二年三月初五", 26, "[东汉]光武帝 刘秀 建武2年"},
    {"汉光武帝建武二年三月初五", 26, "[东汉]光武帝 刘秀 建武2年"},
    {"光武建武二年三月初五", 26, "[东汉]光武帝 刘秀 建武2年"},
    {"刘秀建武二年三月初五", 26, "[东汉]光武帝 刘秀 建武2年"},
    {"东晋建武二年三月初五", 318, "[东晋]元帝 司马睿 建武2年"},
    {"晋元帝建武二年三月初五", 318, "[东晋]元帝 司马睿 建武2年"},
    {"南齐建武二年三月初五", 495, "[南朝/齐]明帝 萧鸾 建武2年"},
    {"南朝/齐建武二年三月初五", 495, "[南朝/齐]明帝 萧鸾 建武2年"},
    {"齐明帝建武二年三月初五", 495, "[南朝/齐]明帝 萧鸾 建武2年"},
    // Only one era of the name has that year.
    {"建武十年三月初五", 34, "[东汉]光武帝 刘秀 建武10年"},
    {"至元二十年三月初五", 1283, "[元]世祖 孛儿只斤·忽必烈 至元20年"},
    // The longer name wins: 建武中元 is no 中元 after a qualifier 建武.
    {"建武中元二年三月初五", 57, "[东汉]光武帝 刘秀 建武中元2年"},
    {"元世祖至元五年三月初五", 1268, "[元]世祖 孛儿只斤·忽必烈 至元5年"},
    {"忽必烈至元五年三月初五", 1268, "[元]世祖 孛儿只斤·忽必烈 至元5年"},
    {"元顺帝至元五年三月初五", 1339, "[元]顺帝 孛儿只斤·妥懽帖睦尔 至元5年"},
    // An era kept by the next ruler is one era, named with the ruler of the year.
    {"天福六年三月初五", 941, "[五代/晋]高祖 石敬瑭 天福6年"},
    {"后晋天福七年三月初五", 942, "[五代/晋]出帝 石重贵 天福7年"},
    {"显德七年三月初五", 960, "[五代/周]恭帝 郭宗训 显德7年"},
    // OpenCC reads even the simplified 乾 as 干: the era names are matched the same way.
    {"乾化三年三月初五", 913, "[五代/梁]末帝 朱友贞 乾化3年"},
    {"后梁乾化三年三月初五", 913, "[五代/梁]末帝 朱友贞 乾化3年"},
    {"太平二年三月初五", 557, "[南朝/梁]敬帝 萧方智 太平2年"},
    {"贞观元年三月初五", 627, "[唐]太宗 李世民 贞观元年"},
};

TEST(EraDates, EarlyErasAreFoundByNameDynastyAndRuler) {
    for (const EarlyEraCase& c : kEarlyEraCases) {
        SCOPED_TRACE(std::string(c.text));
        const DateReading r = ReadTypedDate(c.text, kBoth);
        ASSERT_EQ(r.error, DateError::None) << Shown(r) << " " << DateReader::ChineseRefusal(r, "");
        EXPECT_EQ(r.date->year, c.civilYear);
        EXPECT_EQ(r.lunar.LunarYear, c.civilYear);
        EXPECT_EQ(r.lunar.LunarMonth, 3);
        EXPECT_EQ(r.lunar.LunarDay, 5);
        EXPECT_EQ(EraTextOf(r), c.eraText);
    }
}

// The year of an era change belongs to both eras (the chronology counts it in the years of use
// of each, and the table keeps no months): 建武三十二年 is 建武中元元年, whatever the month.
TEST(EraDates, TheYearOfAnEraChangeGoesByBothNames) {
    struct Pair {
        std::string_view oldName, newName;
        int civilYear;
    };
    const Pair pairs[] = {
        {"建武三十二年正月初一", "建武中元元年正月初一", 56},  // changed in the fourth month
        {"建武三十二年八月初一", "建武中元元年八月初一", 56},
        {"光绪三十四年腊月三十", "宣统元年正月初一", 1909},  // changed at the new year
    };
    for (const Pair& p : pairs) {
        const DateReading before = ReadTypedDate(p.oldName, kBoth);
        const DateReading after = ReadTypedDate(p.newName, kBoth);
        ASSERT_TRUE(before.date) << p.oldName << " " << Shown(before);
        ASSERT_TRUE(after.date) << p.newName << " " << Shown(after);
        EXPECT_EQ(before.date->year, p.civilYear) << p.oldName;
        if (p.civilYear == 1909) {
            EXPECT_EQ(cncal::NextDay(*before.date), *after.date);
        } else {
            EXPECT_EQ(*before.date, *after.date) << p.oldName << " / " << p.newName;
        }
    }
}

struct EraRefusalCase {
    std::string_view text;
    DateError error;
    std::string_view name;        // the era found
    int year;                     // its year as read
    std::vector<int> firstYears;  // civil first years of the eras listed
};

const EraRefusalCase kEraRefusals[] = {
    // Several eras of the name have the year: each is listed, none is guessed.
    {"建武二年三月初五", DateError::EraAmbiguous, "建武", 2, {25, 317, 494}},
    {"至元五年三月初五", DateError::EraAmbiguous, "至元", 5, {1264, 1335}},
    {"永兴二年三月初五", DateError::EraAmbiguous, "永兴", 2, {153, 304, 409}},  // 532's had one
    {"汉建武二年三月初五", DateError::None, "建武", 2, {25}},  // 晋 and 齐 are no 汉
    {"汉高祖元年正月初一", DateError::EraAmbiguous, "高祖", 1, {-206, 947}},
    // Past the era's end, or of every era of the name.
    {"光绪三十五年正月初一", DateError::EraPastEnd, "光绪", 35, {1875}},
    {"宣统四年正月初一", DateError::EraPastEnd, "宣统", 4, {1909}},
    {"康熙六十二年正月初一", DateError::EraPastEnd, "康熙", 62, {1662}},
    {"建武四十年三月初五", DateError::EraPastEnd, "建武", 40, {25, 317, 494}},
    {"东晋建武三年三月初五", DateError::EraPastEnd, "建武", 3, {317}},
    {"光绪999999999999年正月初一", DateError::EraPastEnd, "光绪", DateReader::kHugeField, {1875}},
    // A dynasty or ruler that had no era of that name.
    {"北魏建武二年三月初五", DateError::EraQualifier, "建武", 2, {25, 317, 494}},
    {"明光绪十年三月初五", DateError::EraQualifier, "光绪", 10, {1875}},
    // No year, year zero, a numeral that is no number.
    {"光绪三月初五", DateError::EraYear, "光绪", 0, {1875}},
    {"光绪〇年三月初五", DateError::EraYear, "光绪", 0, {1875}},
    {"光绪0年三月初五", DateError::EraYear, "光绪", 0, {1875}},
    {"光绪一一年三月初五", DateError::EraYear, "光绪", 0, {1875}},
    {"光绪", DateError::EraYear, "光绪", 0, {1875}},
    // The date inside the era year.
    {"光绪十年闰二月初一", DateError::LunarLeapMonth, "光绪", 10, {1875}},
    {"光绪十年二月三十", DateError::LunarDay, "光绪", 10, {1875}},
    {"光绪十年十三月初一", DateError::LunarMonth, "光绪", 10, {1875}},
    {"光绪十年", DateError::LunarMonth, "光绪", 10, {1875}},
    {"光绪十年三月初五 早上", DateError::Form, "光绪", 10, {1875}},
    {"元寿元年三月初五", DateError::YearRange, "元寿", 1, {-2}},  // 2 BC
    {"民国190年1月1日", DateError::YearRange, "民国", 190, {1912}},
    {"民国元年2月30日", DateError::Day, "民国", 1, {1912}},
    {"民国元年13月1日", DateError::Month, "民国", 1, {1912}},
};

TEST(EraDates, EachRefusalNamesItsReasonAndTheErasConcerned) {
    for (const EraRefusalCase& c : kEraRefusals) {
        SCOPED_TRACE(std::string(c.text));
        const DateReading r = ReadTypedDate(c.text, kBoth);
        EXPECT_EQ(r.error, c.error) << Shown(r);
        EXPECT_EQ(r.date.has_value(), c.error == DateError::None);
        ASSERT_TRUE(r.era);
        EXPECT_EQ(r.era->name, c.name);
        EXPECT_EQ(r.era->year, c.year);
        std::vector<int> firstYears;
        for (const DateReader::EraChoice& era : r.era->eras) firstYears.push_back(era.firstYear);
        EXPECT_EQ(firstYears, c.firstYears);
        EXPECT_EQ(DateReader::ChineseRefusal(r, c.text).empty(), c.error == DateError::None);
    }
}

TEST(EraDates, AnAmbiguousEraListsTheDateInEachOfItsEras) {
    const DateReading r = ReadTypedDate("建武二年三月初五", kBoth);
    ASSERT_EQ(r.error, DateError::EraAmbiguous);
    ASSERT_EQ(r.era->eras.size(), 3u);
    const DateReader::EraChoice& han = r.era->eras[0];
    EXPECT_EQ(han.dynasty, "东汉");
    EXPECT_EQ(han.ruler, "光武帝");
    EXPECT_EQ(han.lastYear, 56);
    EXPECT_EQ(han.text, "[东汉]光武帝 刘秀 建武2年");
    int shown = 0;
    for (const DateReader::EraChoice& era : r.era->eras) {
        ASSERT_TRUE(era.date) << era.text;
        EXPECT_EQ(era.error, DateError::None);
        // The same date as the qualified text gives.
        const DateReading qualified =
            ReadTypedDate(era.dynasty + era.ruler + "建武二年三月初五", kBoth);
        ASSERT_TRUE(qualified.date) << era.dynasty << era.ruler << " " << Shown(qualified);
        EXPECT_EQ(*qualified.date, *era.date);
        ++shown;
    }
    EXPECT_EQ(shown, 3);
    // An era of the list whose day the calendar cannot show has no date, and says why.
    const DateReading gaozu = ReadTypedDate("汉高祖元年三月初五", kBoth);
    ASSERT_EQ(gaozu.era->eras.size(), 2u);
    EXPECT_FALSE(gaozu.era->eras[0].date);
    EXPECT_EQ(gaozu.era->eras[0].error, DateError::YearRange);
    EXPECT_TRUE(gaozu.era->eras[1].date);
}

// Every era of the chronology is found by its name, by its dynasty and name, and by its
// ruler's title and name, in the characters the table writes.
TEST(EraDates, EveryEraOfTheChronologyIsFoundByItsNameAndQualifiers) {
    int wrong = 0;
    for (const ChnCalendarUse::ReignEra& era : ChnCalendarUse::ReignEras()) {
        const std::string row(ChnCalendarUse::EraRowOf(era, 1));
        const std::string name(era.name);
        const int first = ChnCalendarUse::CivilYearOfEraTableYear(era.firstYear);
        for (const std::string& qualifier :
             {std::string(), ChnCalendarUse::RowField(row, 4), ChnCalendarUse::RowField(row, 5)}) {
            if (name == "民国" && !qualifier.empty()) continue;  // a period, not a dynasty
            const std::string text = qualifier + name + "元年三月初五";
            const std::optional<DateReading> r = DateReader::ReadEraDate(text);
            bool listed = false;
            if (r && r->era && r->era->name == name)
                for (const DateReader::EraChoice& choice : r->era->eras)
                    listed = listed || choice.firstYear == first;
            if (!listed && ++wrong <= 5) ADD_FAILURE() << text << ": " << (r ? Shown(*r) : "none");
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(EraDates, TextsWithoutAnEraAreNoEraDates) {
    for (const std::string_view text :
         {"2024年正月初一", "农历 2024 正月 初一", "2024-02-10", "明天", "", "正月初一", "元年"}) {
        EXPECT_FALSE(DateReader::ReadEraDate(text)) << text;
        EXPECT_FALSE(ReadTypedDate(text, kBoth).era) << text;
    }
    // Only where lunar dates are asked for.
    EXPECT_EQ(ReadTypedDate("光绪十年三月初五", kWestern).error, DateError::Form);
    EXPECT_FALSE(ReadTypedDate("公历光绪十年三月初五", kBoth).era);
}

TEST(EraDates, TheChineseRefusalNamesTheEras) {
    struct Case {
        std::string_view text;
        std::string_view message;
    };
    const Case cases[] = {
        {"建武二年三月初五",
         "建武二年三月初五：“建武”是几个年号：东汉光武帝建武（25—56年）、东晋元帝建武（317—318年）"
         "、"
         "南朝齐明帝建武（494—498年），请选择一个，或在年号前写明朝代或皇帝"},
        {"光绪三十五年正月初一", "光绪三十五年正月初一：光绪只有34年（1875—1908年），没有光绪35年"},
        {"建武四十年三月初五",
         "建武四十年三月初五：“建武”这几个年号都没有40年：东汉光武帝建武（25—56年）、东晋元帝建武"
         "（317—318年）、南朝齐明帝建武（494—498年）"},
        {"明光绪十年三月初五", "明光绪十年三月初五：明没有年号“光绪”（清德宗光绪（1875—1908年））"},
        {"光绪三月初五", "光绪三月初五：年号“光绪”后须写年份，例如 光绪元年 或 光绪十年"},
        {"光绪十年闰二月初一", "光绪十年闰二月初一：光绪10年（农历1884年）没有闰二月"},
        {"汉高祖元年正月初一",
         "汉高祖元年正月初一：“高祖”是几个年号：西汉高祖（公元前206—前195年）、五代汉高祖（947年）"
         "，"
         "请选择一个，或在年号前写明朝代或皇帝"},
        {"元寿元年三月初五", "万年历只显示公元1年至2100年的日期。"},
        {"民国元年2月30日", "民国元年2月30日：公历1912年2月没有30日"},
    };
    for (const Case& c : cases) {
        const DateReading r = ReadTypedDate(c.text, kBoth);
        EXPECT_EQ(DateReader::ChineseRefusal(r, c.text), c.message) << c.text;
    }
}

TEST(EraDates, EveryAmbiguousNameIsRefusedInAMessageOfBoundedLength) {
    // The longest list: an era name carried by the most eras, all of which have a first year.
    for (const ChnCalendarUse::ReignEra& era : ChnCalendarUse::ReignEras()) {
        const std::string text = std::string(era.name) + "元年正月初一";
        const DateReading r = ReadTypedDate(text, kBoth);
        if (r.error != DateError::EraAmbiguous) continue;
        const std::string message = DateReader::ChineseRefusal(r, text);
        // The dialog's bound: 200 characters, each of one UTF-16 unit here.
        const auto characters = std::count_if(message.begin(), message.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        EXPECT_LE(characters, 200) << message;
    }
}

}  // namespace
