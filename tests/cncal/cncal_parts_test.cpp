// The parts of cncal in process: the civil-date walk, text widths, iCalendar folding, and the
// day facts against the engine and the day-information object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/DateTime.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/Ics.h"
#include "tools/cncal/TextWidth.h"

namespace cncal {
namespace {

// ---------------------------------------------------------------------------------------------
// Civil dates
// ---------------------------------------------------------------------------------------------

// One walk over every day from 1000 BC to AD 2100: consecutive days must get consecutive
// numbers in both our count and the engine's, the weekday must step by one, and every step
// must be undone by PreviousDay. Catches faults at month ends, BC leap years, the missing
// year 0 and the 1582 reform.
TEST(CivilDate, WalkAgreesWithTheEngineDayCountAndStepsByOneDay) {
    CivilDate date{-1000, 1, 1};
    std::int64_t jdn = JulianDayNumber(date);
    std::int64_t engineDay = CnCalendar::CycleDayNumber(date.year, date.month, date.day);
    int weekday = CivilWeekday(date);
    long days = 0;
    bool sawReform = false, sawEraTurn = false;
    while (date != CivilDate{2100, 12, 31}) {
        const CivilDate next = NextDay(date);
        ASSERT_TRUE(IsValidCivilDate(next.year, next.month, next.day)) << FormatCivilDate(next);
        ASSERT_EQ(PreviousDay(next), date) << FormatCivilDate(next);
        ASSERT_EQ(JulianDayNumber(next), jdn + 1) << FormatCivilDate(next);
        ASSERT_EQ(CnCalendar::CycleDayNumber(next.year, next.month, next.day), engineDay + 1)
            << FormatCivilDate(next);
        ASSERT_EQ(CivilWeekday(next), (weekday + 1) % 7) << FormatCivilDate(next);
        if (date == CivilDate{1582, 10, 4}) sawReform = next == CivilDate{1582, 10, 15};
        if (date == CivilDate{-1, 12, 31}) sawEraTurn = next == CivilDate{1, 1, 1};
        date = next;
        ++jdn;
        ++engineDay;
        weekday = CivilWeekday(next);
        ++days;
    }
    EXPECT_TRUE(sawReform);
    EXPECT_TRUE(sawEraTurn);
    // 1000 BC to AD 2100: the Julian days to 1582-10-04, then the Gregorian days.
    EXPECT_EQ(days, JulianDayNumber({2100, 12, 31}) - JulianDayNumber({-1000, 1, 1}));
}

TEST(CivilDate, KnownDayNumbersWeekdaysAndGregorianDates) {
    struct Case {
        CivilDate date;
        std::int64_t jdn;
        int weekday;  // 0 = Sunday
        GregorianDate gregorian;
    };
    const Case cases[] = {
        {{2000, 1, 1}, 2451545, 6, {2000, 1, 1}},     {{1582, 10, 4}, 2299160, 4, {1582, 10, 14}},
        {{1582, 10, 15}, 2299161, 5, {1582, 10, 15}}, {{1500, 1, 1}, 2268933, 3, {1500, 1, 10}},
        {{1, 1, 1}, 1721424, 6, {0, 12, 30}},         {{-1, 12, 31}, 1721423, 5, {0, 12, 29}},
        {{2023, 1, 22}, 2459967, 0, {2023, 1, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatCivilDate(c.date));
        EXPECT_EQ(JulianDayNumber(c.date), c.jdn);
        EXPECT_EQ(CivilWeekday(c.date), c.weekday);
        EXPECT_EQ(ToGregorian(c.date), c.gregorian);
        EXPECT_EQ(JulianDayFromGregorian(c.gregorian), c.jdn);
    }
    // From the reform on, the civil date is the platform's date, day for day.
    for (CivilDate d{1582, 10, 15}; d.year <= 2100; d = NextDay(d)) {
        const GregorianDate g = ToGregorian(d);
        ASSERT_EQ((CivilDate{g.year, g.month, g.day}), d);
        ASSERT_EQ(JulianDayNumber(d) - 2415019, platform::EncodeDate(d.year, d.month, d.day));
    }
}

TEST(CivilDate, MonthLengthsAgreeWithTheEngine) {
    for (int year = -900; year <= 2100; ++year) {
        if (year == 0) continue;
        EXPECT_EQ(IsCivilLeapYear(year), CnCalendar::IsSolarLeapYear(year)) << year;
        for (int month = 1; month <= 12; ++month)
            ASSERT_EQ(CivilMonthDays(year, month), CnCalendar::SolarMonthDays(year, month))
                << year << "-" << month;
    }
}

TEST(CivilDate, FormatAndParse) {
    struct Case {
        const char* text;
        CivilDate date;
        const char* formatted;
    };
    for (const Case& c : {Case{"-0849-01-01", {-849, 1, 1}, "-0849-01-01"},
                          Case{"0001-01-01", {1, 1, 1}, "0001-01-01"},
                          Case{"-1-12-31", {-1, 12, 31}, "-0001-12-31"},
                          Case{"2023-1-2", {2023, 1, 2}, "2023-01-02"},
                          Case{"9999-12-31", {9999, 12, 31}, "9999-12-31"},
                          Case{"1500-02-29", {1500, 2, 29}, "1500-02-29"},
                          Case{"-9999-01-01", {-9999, 1, 1}, "-9999-01-01"}}) {
        SCOPED_TRACE(c.text);
        const ParsedDate parsed = ParseCivilDate(c.text);
        ASSERT_TRUE(parsed.date) << parsed.error;
        EXPECT_EQ(*parsed.date, c.date);
        EXPECT_EQ(FormatCivilDate(c.date), c.formatted);
    }
    struct Bad {
        const char* text;
        const char* reason;
    };
    for (const Bad& b :
         {Bad{"", "YYYY-MM-DD"}, Bad{"2023", "YYYY-MM-DD"}, Bad{"2023-01", "YYYY-MM-DD"},
          Bad{"2023-01-01-", "YYYY-MM-DD"}, Bad{"2023--1-01", "YYYY-MM-DD"},
          Bad{"+2023-01-01", "YYYY-MM-DD"}, Bad{"2023-001-01", "YYYY-MM-DD"},
          Bad{"2023-01-01 ", "YYYY-MM-DD"}, Bad{"99999999999-01-01", "YYYY-MM-DD"},
          Bad{"0000-06-01", "year 0"}, Bad{"10000-01-01", "-9999..9999"},
          Bad{"2023-02-29", "no such day"}, Bad{"1700-02-29", "no such day"},
          Bad{"2023-13-01", "no such day"}, Bad{"2023-04-31", "no such day"},
          Bad{"2023-01-00", "no such day"}, Bad{"1582-10-05", "1582-10-15"}}) {
        SCOPED_TRACE(b.text);
        const ParsedDate parsed = ParseCivilDate(b.text);
        EXPECT_FALSE(parsed.date);
        EXPECT_NE(parsed.error.find(b.reason), std::string::npos) << parsed.error;
    }
}

// ---------------------------------------------------------------------------------------------
// Text width
// ---------------------------------------------------------------------------------------------

TEST(TextWidth, ColumnsOfMixedText) {
    struct Case {
        std::string text;
        int width;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"abc", 3}, Case{"初一", 4}, Case{"元旦节", 6}, Case{"2009年9月", 9},
          Case{"孛儿只斤·忽必烈", 15}, Case{"e\u0301", 1}, Case{"（）", 4}, Case{"\xe5\x88", 2},
          Case{"\xff", 1}, Case{"\xc0\xaf", 2}, Case{"𠀀", 2}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DisplayWidth(c.text), c.width);
    }
    EXPECT_EQ(PadRight("初一", 6), "初一  ");
    EXPECT_EQ(PadLeft("初一", 6), "  初一");
    EXPECT_EQ(Center("初一", 7), " 初一  ");
    EXPECT_EQ(PadRight("元旦节日", 6), "元旦节日");
}

// ---------------------------------------------------------------------------------------------
// iCalendar
// ---------------------------------------------------------------------------------------------

std::string Unfold(const std::string& folded) {
    std::string out;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (folded.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        out += folded[i];
    }
    return out;
}

TEST(Ics, FoldsAt75OctetsWithoutSplittingCharacters) {
    const std::vector<std::string> lines{
        "SUMMARY:short",
        "DESCRIPTION:" + std::string(200, 'x'),
        "DESCRIPTION:" + std::string(63, 'y'),  // exactly 75 octets: not folded
        "DESCRIPTION:" + std::string(64, 'y'),  // 76 octets: folded once
        [] {
            std::string s = "DESCRIPTION:a";
            for (int i = 0; i < 60; ++i) s += "节";  // a 3-octet character straddles octet 75
            return s;
        }(),
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 20));
        const std::string folded = IcsFoldLine(line);
        ASSERT_GE(folded.size(), 2u);
        EXPECT_EQ(folded.substr(folded.size() - 2), "\r\n");
        EXPECT_EQ(Unfold(folded), line + "\r\n");
        std::size_t start = 0;
        int pieces = 0;
        while (start < folded.size()) {
            const std::size_t end = folded.find("\r\n", start);
            const std::string piece = folded.substr(start, end - start);
            EXPECT_LE(piece.size(), 75u);
            EXPECT_EQ(piece[0] == ' ', pieces > 0);
            for (std::string_view rest = piece; !rest.empty();) {
                const DecodedChar c = DecodeUtf8(rest);
                EXPECT_NE(c.cp, U'\uFFFD');
                rest.remove_prefix(c.length);
            }
            ++pieces;
            start = end + 2;
        }
        EXPECT_EQ(pieces == 1, line.size() <= 75);
    }
}

TEST(Ics, EscapesTextValues) {
    EXPECT_EQ(IcsEscapeText("a,b;c\\d\ne\r\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
    EXPECT_EQ(IcsEscapeText("春节"), "春节");
}

TEST(Ics, AllDayEventEndsOnTheNextDay) {
    IcsEvent event;
    event.date = {2024, 2, 29};
    event.uid = "x@cncal";
    event.summary = "a;b";
    const std::string text = IcsEventText(event);
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20240229\r\n"), std::string::npos);
    EXPECT_NE(text.find("DTEND;VALUE=DATE:20240301\r\n"), std::string::npos);
    EXPECT_NE(text.find("SUMMARY:a\\;b\r\n"), std::string::npos);
    event.date = {2023, 12, 31};
    EXPECT_NE(IcsEventText(event).find("DTEND;VALUE=DATE:20240101\r\n"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Day facts
// ---------------------------------------------------------------------------------------------

// The texts computed afresh per date are the ones a fresh day-information object gives.
TEST(DayFacts, AgreeWithAFreshDayInformationObject) {
    DayCalculator calculator;
    int checked = 0;
    for (CivilDate d{1, 1, 1}; d.year <= 2100; d = NextDay(d)) {
        const std::int64_t n = JulianDayNumber(d);
        // Every 37th day, and every day of 1582 and 2023.
        if (n % 37 != 0 && d.year != 1582 && d.year != 2023) continue;
        const std::optional<platform::TDateTime> dateTime =
            platform::TryEncodeCivilDate(d.year, d.month, d.day);
        ASSERT_TRUE(dateTime);  // every civil day of AD 1..2100 has its date-time
        SCOPED_TRACE(FormatCivilDate(d));
        ChnCalendarUse::TChnCal cal;
        cal.Calculate(*dateTime);
        const DayFacts f = calculator.Compute(d);
        ASSERT_TRUE(f.lunar);
        ASSERT_EQ(cal.CnYear, std::to_string(f.lunar->LunarYear));
        ASSERT_EQ(cal.CnMonth, f.cnMonthText);
        ASSERT_EQ(cal.CnDay, f.cnDayText);
        ASSERT_EQ(cal.GzYear, CnCalendar::SexagenaryName(f.yearCycle));
        ASSERT_EQ(cal.GzMonth, CnCalendar::SexagenaryName(f.monthCycle));
        ASSERT_EQ(cal.GzDay, CnCalendar::SexagenaryName(f.dayCycle));
        ASSERT_EQ(cal.Animal, CnCalendar::AnimalName(f.animalIndex));
        ASSERT_EQ(cal.Constellation, CnCalendar::ConstellationName(f.constellationIndex));
        ASSERT_EQ(cal.SolarTerm, f.solarTerm);
        ASSERT_EQ(cal.Holiday, f.holiday);
        ASSERT_EQ(cal.CnHoliday, f.cnHoliday);
        ASSERT_EQ(cal.EraText, f.eraText);
        ++checked;
    }
    EXPECT_GT(checked, 20000);
}

// Julian leap days and BC dates have no date-time; the rules still apply to them.
TEST(DayFacts, DatesWithoutADateTime) {
    DayCalculator calculator;
    // Solar terms match the engine's term dates.
    for (CivilDate d{-5, 1, 1}; d.year <= 5; d = NextDay(d)) {
        const DayFacts f = calculator.Compute(d);
        ASSERT_EQ(f.solarTerm, SolarTermOnDate(d)) << FormatCivilDate(d);
    }
    const DayFacts leapDay = calculator.Compute({1500, 2, 29});
    EXPECT_TRUE(leapDay.lunar);
    EXPECT_EQ(leapDay.holiday, "");
    // 元旦节 on 1 January also before AD 1.
    EXPECT_EQ(calculator.Compute({-100, 1, 1}).holiday, "元旦节");
    // New Year's Eve before AD 1 is decided by the civil next day.
    int eves = 0, newYears = 0;
    for (CivilDate d{-20, 1, 1}; d.year <= -11; d = NextDay(d)) {
        const DayFacts f = calculator.Compute(d);
        if (f.cnHoliday == "除夕") {
            ++eves;
            const DayFacts next = calculator.Compute(NextDay(d));
            EXPECT_EQ(next.lunar->LunarMonth, 1) << FormatCivilDate(d);
            EXPECT_EQ(next.lunar->LunarDay, 1) << FormatCivilDate(d);
        }
        if (f.cnHoliday == "春节") ++newYears;
    }
    EXPECT_EQ(eves, newYears);
    EXPECT_GE(eves, 9);
}

}  // namespace
}  // namespace cncal
