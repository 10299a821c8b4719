// The parts of cncal in process: the civil-date walk, text widths, iCalendar folding, the day
// facts against the engine and the day-information object, the command line, anniversaries and
// the year view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/DateTime.h"
#include "tools/cncal/Anniversary.h"
#include "tools/cncal/Args.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/DayFacts.h"
#include "tools/cncal/Ics.h"
#include "tools/cncal/Render.h"
#include "tools/cncal/TextWidth.h"

namespace cli {
namespace {

// ---------------------------------------------------------------------------------------------
// Civil dates
// ---------------------------------------------------------------------------------------------

// One walk over every day from 1000 BC to AD 2100: consecutive days must get consecutive
// numbers in both our count and the engine's, the weekday must step by one, and every step
// must be undone by PreviousDay. Catches faults at month ends, BC leap years, the missing
// year 0 and the 1582 reform.
TEST(CivilDate, WalkAgreesWithTheEngineDayCountAndStepsByOneDay) {
    // The four trackers hold the values for date and move on together at the foot of the loop. The
    // engine's count is only ever compared with its own value of the day before, so it may start
    // from another day than the Julian day number does.
    CivilDate date{-1000, 1, 1};
    std::int64_t jdn = JulianDayNumber(date);
    std::int64_t engineDay = CnCalendar::CycleDayNumber(date.year, date.month, date.day);
    int weekday = CivilWeekday(date);
    long days = 0;
    bool sawReform = false, sawEraTurn = false;
    // About 1.13 million steps over 3100 years, -1000..-1 and then 1..2100. The checks are ASSERTs
    // so that the first bad day ends the walk; going on would repeat the same offset error on each
    // later day.
    while (date != CivilDate{2100, 12, 31}) {
        const CivilDate next = NextDay(date);
        ASSERT_TRUE(IsValidCivilDate(next.year, next.month, next.day)) << FormatCivilDate(next);
        ASSERT_EQ(PreviousDay(next), date) << FormatCivilDate(next);
        ASSERT_EQ(JulianDayNumber(next), jdn + 1) << FormatCivilDate(next);
        ASSERT_EQ(CnCalendar::CycleDayNumber(next.year, next.month, next.day), engineDay + 1)
            << FormatCivilDate(next);
        ASSERT_EQ(CivilWeekday(next), (weekday + 1) % 7) << FormatCivilDate(next);
        // Each flag is set on just one date of the walk. It stays false both when that date gets
        // the wrong successor and when the walk never reaches the date, so the checks after the
        // loop catch either.
        if (date == CivilDate{1582, 10, 4}) sawReform = next == CivilDate{1582, 10, 15};
        if (date == CivilDate{-1, 12, 31}) sawEraTurn = next == CivilDate{1, 1, 1};
        date = next;
        // The expected counts are stepped by hand and not read back from the functions, so they
        // stay independent of what is being checked. The weekday can be read back, as it was just
        // found equal to the stepped one.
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

// Fixed values pin what the walk cannot: a count shifted by the same amount everywhere would still
// step by one each day.
TEST(CivilDate, KnownDayNumbersWeekdaysAndGregorianDates) {
    struct Case {
        CivilDate date;
        std::int64_t jdn;
        int weekday;  // 0 = Sunday
        // The Gregorian calendar carried back before the reform, with a year 0, which civil dates
        // lack. Civil 0001-01-01 is a Julian date two days off from the Gregorian one, so it
        // becomes year 0, 12-30.
        GregorianDate gregorian;
    };
    // The two reform rows belong together: 1582-10-04 is day 2299160, a Thursday, and 1582-10-15
    // is day 2299161, a Friday. The count, the weekday and the Gregorian date (14, then 15
    // October) run on without a gap while the civil date jumps.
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
        // The way back from the Gregorian date must give the same day number, which ties both
        // conversions to one count.
        EXPECT_EQ(JulianDayFromGregorian(c.gregorian), c.jdn);
    }
    // From the reform on, the civil date is the platform's date, day for day.
    for (CivilDate d{1582, 10, 15}; d.year <= 2100; d = NextDay(d)) {
        const GregorianDate g = ToGregorian(d);
        ASSERT_EQ((CivilDate{g.year, g.month, g.day}), d);
        // The constant is the Julian day number of the day that EncodeDate numbers 0. For
        // 2000-01-01 that is 2451545 - 2415019 = 36526. A change of either count's starting day
        // breaks the equality on the first date of the loop.
        ASSERT_EQ(JulianDayNumber(d) - 2415019, platform::EncodeDate(d.year, d.month, d.day));
    }
}

// The civil rules and the engine each work out leap years and month lengths, and both are used for
// the same dates, so they must not drift apart. 1500 counts as a leap year and 1700 does not,
// because the Julian rule holds before the reform.
TEST(CivilDate, MonthLengthsAgreeWithTheEngine) {
    for (int year = -900; year <= 2100; ++year) {
        // Civil years go from -1 straight to 1, so there is no year 0 to ask about.
        if (year == 0) continue;
        EXPECT_EQ(IsCivilLeapYear(year), CnCalendar::IsSolarLeapYear(year)) << year;
        for (int month = 1; month <= 12; ++month)
            ASSERT_EQ(CivilLastDayOfMonth(year, month), CnCalendar::SolarMonthDays(year, month))
                << year << "-" << month;
    }
}

TEST(CivilDate, FormatAndParse) {
    // The text is what the user may type and formatted is the one form written back. A year, month
    // or day may be typed with fewer digits, as in -1-12-31, but it is written with the year
    // padded to four digits after the sign: -0001-12-31.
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
        const ParsedDate parsed = ParseDateArgument(c.text);
        // The date is optional, so it has to be checked before it is dereferenced below; on
        // failure the parser's own message is printed.
        ASSERT_TRUE(parsed.date) << parsed.error;
        EXPECT_EQ(*parsed.date, c.date);
        EXPECT_EQ(FormatCivilDate(c.date), c.formatted);
    }
    // The reason is a part of the message, not all of it. A text of the wrong shape gets the
    // expected pattern, while a well-formed text with an impossible value gets a reason of its
    // own. Thus an eleven-digit year is a fault of shape, but 10000 is a fault of range.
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
          Bad{"2023-02-29", "no such day, 2023-02 has 28 days"},
          Bad{"1700-02-29", "no such day, 1700-02 has 28 days"},
          Bad{"2023-13-01", "month 13 does not exist"}, Bad{"2100-13-01", "month 13 does not"},
          Bad{"2023-00-05", "month 0 does not exist"}, Bad{"2023-04-31", "2023-04 has 30 days"},
          Bad{"2023-01-00", "no such day"}, Bad{"1582-10-05", "1582-10-15"}}) {
        SCOPED_TRACE(b.text);
        const ParsedDate parsed = ParseDateArgument(b.text);
        EXPECT_FALSE(parsed.date);
        // The reason matters as much as the refusal. 1582-10-05 was dropped by the reform and its
        // message must name 1582-10-15, and a missing day must be answered with the length of that
        // month.
        EXPECT_NE(parsed.error.find(b.reason), std::string::npos) << parsed.error;
    }
}

// ---------------------------------------------------------------------------------------------
// Text width
// ---------------------------------------------------------------------------------------------

TEST(TextWidth, ColumnsOfMixedText) {
    // Width is counted in terminal columns: 2 for a Chinese character or a full-width bracket, 1
    // for ASCII and the middle dot, 0 for a combining accent. So 2009年9月 is 4 + 2 + 1 + 2 = 9.
    // Malformed UTF-8 counts one column for each byte, which is why the cut-off two-byte sequence
    // gives 2.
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
    // An odd number of spare columns puts the extra one on the right: 7 - 4 = 3 splits into 1
    // before and 2 after.
    EXPECT_EQ(Center("初一", 7), " 初一  ");
    // A text wider than the field comes back whole. These 8 columns in a field of 6 push the line
    // out instead of losing a character.
    EXPECT_EQ(PadRight("元旦节日", 6), "元旦节日");
}

// Arguments reach messages escaped, on one line and cut short.
TEST(TextWidth, ShowArgumentEscapesAndCuts) {
    // Control characters would let an argument drive the terminal or break the line, so their
    // bytes are shown as \xNN. That includes the two-byte control U+009B and the direction
    // override U+202E, which are valid UTF-8, as well as bytes that are no UTF-8 at all. Ordinary
    // Chinese text stays readable.
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const Case& c :
         {Case{"2024", "'2024'"}, Case{"八月", "'八月'"}, Case{"\x1b[31mred", "'\\x1b[31mred'"},
          Case{"a\nb\r", "'a\\x0ab\\x0d'"}, Case{"\x7f", "'\\x7f'"},
          Case{"\xc2\x9b", "'\\xc2\\x9b'"}, Case{"\xff\xfe", "'\\xff\\xfe'"},
          Case{"\xe2\x80\xae", "'\\xe2\\x80\\xae'"}, Case{std::string("a\0b", 3), "'a\\x00b'"}}) {
        EXPECT_EQ(ShowArgument(c.text), c.shown);
    }
    // The limit is 60 characters: 61 are cut to 60 with dots inside the closing quote, and exactly
    // 60 pass unchanged.
    EXPECT_EQ(ShowArgument(std::string(61, 'x')), "'" + std::string(60, 'x') + "...'");
    EXPECT_EQ(ShowArgument(std::string(60, 'x')), "'" + std::string(60, 'x') + "'");
    // Each of these characters takes 3 bytes and 2 columns, so 60 of them are 180 bytes and 120
    // columns. A limit counted in bytes or in columns would cut at another place.
    std::string wide;
    for (int i = 0; i < 70; ++i) wide += "龙";
    std::string cut;
    for (int i = 0; i < 60; ++i) cut += "龙";
    EXPECT_EQ(ShowArgument(wide), "'" + cut + "...'");  // cut by characters, never inside one
    // EscapeControls adds no quotes and escapes the tab as well.
    EXPECT_EQ(EscapeControls("a\tb"), "a\\x09b");
}

// ---------------------------------------------------------------------------------------------
// Command line
// ---------------------------------------------------------------------------------------------

ParsedCommand Parse(const std::vector<std::string_view>& args) {
    // Taking a vector lets each call write its arguments as a braced list. The elements are views,
    // so the text they point at must outlive the use of them; the string literals used here do.
    return ParseCommandLine(args);
}

TEST(Args, LunarIcsOptionsAndBareColor) {
    const ParsedCommand lunar = Parse({"lunar", "2024", "八月", "十五"});
    ASSERT_TRUE(lunar.command) << lunar.error;
    EXPECT_EQ(lunar.command->kind, CommandKind::Lunar);
    // The words after lunar are joined with single spaces and kept as text, so a date may be typed
    // as one quoted argument or as several.
    EXPECT_EQ(lunar.command->lunarText, "2024 八月 十五");

    // Options may stand before, between or after the two years, and the value may follow as the
    // next argument or after an equals sign. Both forms of --event add to one list, in the order
    // typed.
    const ParsedCommand ics =
        Parse({"ics", "2025", "--event", "妈妈生日=08-15", "2035", "--event=爷爷忌日=L03-10",
               "--events", "family.txt", "--only", "lunar,western"});
    ASSERT_TRUE(ics.command) << ics.error;
    EXPECT_EQ(ics.command->kind, CommandKind::Ics);
    EXPECT_EQ(ics.command->fromYear, 2025);
    EXPECT_EQ(ics.command->toYear, 2035);
    EXPECT_EQ(ics.command->events, (std::vector<std::string>{"妈妈生日=08-15", "爷爷忌日=L03-10"}));
    EXPECT_EQ(ics.command->eventFiles, std::vector<std::string>{"family.txt"});
    // The four flags stand for lunar, terms, western and holidays in that order, as the --only
    // cases here show together. The order in which the kinds are typed makes no difference:
    // holidays,lunar sets the first and the last.
    EXPECT_EQ(ics.command->only, (IcsSelection{true, false, true, false}));
    EXPECT_EQ(Parse({"ics", "2025", "2025"}).command->only, IcsSelection{});
    // The comparison above sets a default against a default and would hold whatever the default
    // is. This line pins that the official days are off unless asked for.
    EXPECT_EQ(Parse({"ics", "2025", "2025"}).command->only.officialDays, false);
    EXPECT_EQ(Parse({"ics", "2025", "2025", "--only=terms"}).command->only,
              (IcsSelection{false, true, false, false}));
    EXPECT_EQ(Parse({"ics", "2025", "2025", "--only=holidays,lunar"}).command->only,
              (IcsSelection{true, false, false, true}));

    // The working-day commands; a negative N is a number, not an option.
    const ParsedCommand workdays = Parse({"workdays", "2024-12-31", "2024-01-01"});
    ASSERT_TRUE(workdays.command) << workdays.error;
    EXPECT_EQ(workdays.command->kind, CommandKind::Workdays);
    // The first date is later than the second and must stay so: the parser keeps the order as
    // typed and does not swap the two.
    EXPECT_EQ(workdays.command->from, (CivilDate{2024, 12, 31}));
    EXPECT_EQ(workdays.command->to, (CivilDate{2024, 1, 1}));
    // Leading zeros do not count towards the nine digits allowed, so the thirteen digits of
    // 0000000000005 are still 5. A plus sign is accepted, and -0 is plain 0.
    for (const auto& [text, n] :
         std::vector<std::pair<std::string_view, long long>>{{"1", 1},
                                                             {"-1", -1},
                                                             {"+7", 7},
                                                             {"0", 0},
                                                             {"-0", 0},
                                                             {"999999999", 999999999},
                                                             {"-999999999", -999999999},
                                                             {"0000000000005", 5},
                                                             {"000", 0}}) {
        const ParsedCommand workday = Parse({"workday", "2024-09-30", text});
        ASSERT_TRUE(workday.command) << workday.error;
        EXPECT_EQ(workday.command->kind, CommandKind::Workday);
        EXPECT_EQ(workday.command->date, (CivilDate{2024, 9, 30}));
        EXPECT_EQ(workday.command->count, n) << text;
    }

    // A count of more digits is too large, not "not a whole number"; what is no whole number
    // says so at any length.
    for (const auto& [text, says] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"1234567890", "'1234567890': too large (at most 999999999)"},
             {"-1000000000", "'-1000000000': too large (at most 999999999)"},
             {"99999999999999999999999", "too large (at most 999999999)"},
             {"12345678901x", "expected a whole number such as 5 or -5"},
             {"+-5", "expected a whole number such as 5 or -5"},
             {"", "expected a whole number such as 5 or -5"}}) {
        // The size limit applies to the number without its sign, so -1000000000 is too large just
        // like its positive twin. The whole text has to be looked at before its length is judged,
        // or 12345678901x would be called too large.
        const ParsedCommand workday = Parse({"workday", "2024-09-30", text});
        ASSERT_FALSE(workday.command) << text;
        EXPECT_NE(workday.error.find(says), std::string::npos) << workday.error;
    }

    // A bare --color takes no value from the next argument, so 2024 remains the year. A mode can
    // be given only after an equals sign.
    EXPECT_EQ(Parse({"--color", "2024", "1"}).command->color, ColorMode::Always);
    EXPECT_EQ(Parse({"--color=never", "2024", "1"}).command->color, ColorMode::Never);

    // Each row must fail, with says somewhere in the message. Options of ics are refused with any
    // of the other commands tried here instead of being ignored, and a message for one argument
    // too many names both the argument and the command.
    struct Bad {
        std::vector<std::string_view> args;
        std::string_view says;
    };
    // Some rows look alike but fail for different reasons. A trailing comma in --only leaves an
    // empty last kind, reported as ''. After -- nothing is an option any more, so --event becomes
    // a surplus third argument. Year -5 is a valid civil date but lies outside the years 1..9999
    // of workdays, while year 10000 already fails as a date.
    for (const Bad& b :
         {Bad{{"lunar"}, "lunar needs a lunar date"},
          Bad{{"2024", "--event", "a=08-15"}, "--event goes with ics"},
          Bad{{"--only", "terms"}, "--only goes with ics"},
          Bad{{"--date", "2024-01-01", "--events", "f"}, "--events goes with ics"},
          Bad{{"lunar", "2024", "8", "15", "--event", "a=1-1"}, "goes with ics"},
          Bad{{"ics", "2025", "2025", "--only", "lunar,moon"}, "'moon'"},
          Bad{{"ics", "2025", "2025", "--only", ""}, "--only kind ''"},
          Bad{{"ics", "2025", "2025", "--only", "terms,"}, "--only kind ''"},
          Bad{{"ics", "2025", "2025", "--event"}, "--event needs"},
          Bad{{"ics", "2025", "2025", "--events"}, "--events needs"},
          Bad{{"ics", "2024", "2024", "--", "--event"},
              "unexpected argument '--event' after the two years of ics"},
          Bad{{"ics", "2024"}, "ics needs two years"},
          Bad{{"almanac", "2024-01-01", "2024-01-02", "x"},
              "unexpected argument 'x' after the two dates of almanac"},
          Bad{{"workday", "2024-01-01", "1", "2"},
              "unexpected argument '2' after the date and number of workday"},
          Bad{{"workday", "2024-01-01", "1000000000"}, "number of working days"},
          // Too long to add up without overflow.
          Bad{{"workday", "2024-01-01", "66666666666666666666"}, "number of working days"},
          Bad{{"workday", "2024-01-01", "1-"}, "number of working days"},
          Bad{{"workday", "2024-01-01", "1e3"}, "number of working days"},
          Bad{{"workdays", "10000-01-01", "2024-01-01"}, "-9999..9999"},
          Bad{{"workdays", "-0005-01-01", "2024-01-01"}, "years 1..9999"}}) {
        const ParsedCommand parsed = Parse(b.args);
        EXPECT_FALSE(parsed.command) << b.says;
        EXPECT_NE(parsed.error.find(b.says), std::string::npos) << parsed.error;
    }
}

// Every line of --help fits 80 columns.
TEST(Args, HelpFitsEightyColumns) {
    const std::string help = HelpText();
    for (std::size_t start = 0; start < help.size();) {
        const std::size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        // Measured in columns, not bytes, since a Chinese character takes three bytes but only two
        // columns.
        EXPECT_LE(DisplayWidth(line), 80) << line;
        start = end + 1;
    }
}

// The help gives the limits the reader keeps.
TEST(Args, HelpGivesTheLimitsOfEventsFiles) {
    const std::string help = HelpText();
    // The numbers come from the constants the reader uses, so raising a limit without changing the
    // help fails here.
    EXPECT_NE(help.find("at most " + std::to_string(kMaxAnniversaryLineBytes) + " bytes"),
              std::string::npos);
    EXPECT_NE(help.find("at most " + std::to_string(kMaxAnniversaries) + "\n"), std::string::npos);
    // The sentence wraps in the help, so the text looked for holds the line break and the indent
    // of the next line. Wrapping the help anew means changing this string too.
    EXPECT_NE(help.find("at most\n                      " + std::to_string(kMaxAnniversaryLines) +
                        " lines"),
              std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Anniversaries
// ---------------------------------------------------------------------------------------------

TEST(Anniversary, ReadsNameAndLunarDay) {
    // The lunar day is written as month, day and leap flag; either an L before the digits or 闰
    // before the month sets the flag. The text splits at its last equals sign, so a=b=闰三月初十 has
    // the name a=b. Blanks around the name and the day are dropped.
    struct Case {
        std::string_view text;
        Anniversary expected;
    };
    for (const Case& c : {Case{"妈妈生日=08-15", {"妈妈生日", {8, 15, false}}},
                          Case{" 爷爷忌日 = L03-10 ", {"爷爷忌日", {3, 10, true}}},
                          Case{"a=b=闰三月初十", {"a=b", {3, 10, true}}},
                          Case{"Grandma's day=腊月三十", {"Grandma's day", {12, 30, false}}}}) {
        std::string error;
        const std::optional<Anniversary> a = ParseAnniversary(c.text, error);
        ASSERT_TRUE(a) << c.text << ": " << error;
        EXPECT_EQ(*a, c.expected) << c.text;
    }
    // Day 31 is refused for each month because a lunar month has 30 days at most. A day 30 in a
    // short month is accepted here and settled later, when the day is placed in a given year.
    for (const auto& [text, says] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"08-15", "expected NAME=MM-DD"},
             {"=08-15", "the name is empty"},
             {"a=13-01", "is not a lunar month"},
             {"a=08-31", "is not a lunar day"},
             {"a\x1b[2J=08-15", "control characters"},
             {"\xff=08-15", "not UTF-8"}}) {
        std::string error;
        EXPECT_FALSE(ParseAnniversary(text, error)) << text;
        EXPECT_NE(error.find(says), std::string::npos) << error;
        // The name with an escape character must be refused without the raw character coming back
        // in the message, which goes to the terminal.
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    }
}

TEST(Anniversary, FileSkipsCommentsAndBlankLinesAndNamesTheBadLine) {
    AnniversaryReader reader;
    std::string error;
    // Covers both kinds of line ending in one file, a comment with blanks before its mark, and a
    // last line with no line break at all, which still has to be read.
    ASSERT_TRUE(reader.AddFileText("# family\r\n\r\n妈妈生日=08-15\r\n  # old\n爷爷忌日=L03-10",
                                   "family.txt", error))
        << error;
    EXPECT_EQ(reader.Take(), (std::vector<Anniversary>{{"妈妈生日", {8, 15, false}},
                                                       {"爷爷忌日", {3, 10, true}}}));
    EXPECT_FALSE(reader.AddFileText("a=01-01\n\nb=02-31\n", "family.txt", error));
    EXPECT_NE(error.find("family.txt:3: "), std::string::npos) << error;
    EXPECT_NE(error.find("day '31'"), std::string::npos) << error;
}

// A byte-order mark opens the file, not the first name: "mom" after it is the "mom" of
// --event and is written once.
TEST(Anniversary, ByteOrderMarkAtTheStartIsSkippedAndRepeatsAreDropped) {
    AnniversaryReader reader;
    std::string error;
    ASSERT_TRUE(reader.AddText("mom=08-15", error)) << error;
    // Left in place, the mark would become part of the name and the first line would be a fourth,
    // separate anniversary. The leap-month mom is no repeat, since the flag differs. In the
    // literal, \xBF ends before the m only because m is no hex digit; a name starting with a to f
    // would be swallowed by the escape.
    ASSERT_TRUE(reader.AddFileText("\xEF\xBB\xBFmom=08-15\r\ndad=08-15\r\nmom=L08-15\r\ndad=08-15",
                                   "f", error))
        << error;
    // The mark has to go before the line is tested for a comment, or this line would be read as a
    // faulty anniversary.
    ASSERT_TRUE(reader.AddFileText("\xEF\xBB\xBF# only a comment\r\n", "g", error)) << error;
    EXPECT_EQ(reader.Take(),
              (std::vector<Anniversary>{
                  {"mom", {8, 15, false}}, {"dad", {8, 15, false}}, {"mom", {8, 15, true}}}));
}

TEST(Anniversary, RemovingRepeatsKeepsTheFirstOfEachInOrder) {
    std::vector<Anniversary> list;
    std::vector<Anniversary> expected;
    // Many distinct ones, each repeated at once and again at the end, names sharing a prefix
    // and days differing only in the leap flag.
    for (int i = 0; i < 5000; ++i) {
        // Each name appears with both values of the leap flag, so a comparison by name alone, or
        // by name, month and day, would drop too many. The 5000 rounds put 15000 entries in the
        // list, 10000 of them distinct.
        const Anniversary a{"n" + std::to_string(i), {i % 12 + 1, i % 30 + 1, i % 7 == 0}};
        list.push_back(a);
        list.push_back(a);
        expected.push_back(a);
        const Anniversary other{a.name, {a.day.LunarMonth, a.day.LunarDay, !a.day.IsLeap}};
        list.push_back(other);
        expected.push_back(other);
    }
    // The second run is appended backwards, so keeping the last of each repeat instead of the
    // first would turn the order round and be noticed.
    list.insert(list.end(), expected.rbegin(), expected.rend());
    RemoveDuplicateAnniversaries(list);
    EXPECT_EQ(list, expected);
}

// The limits hold for every way in: the longest line, with and without its CR, with a BOM
// before it; the count of anniversaries across --event and files, repeats included; the
// error names the file and the line.
TEST(Anniversary, LimitsOnLineLengthAndCount) {
    // The ending "=08-15" is 6 bytes, so the name takes 4096 - 6 = 4090 and the line is exactly as
    // long as allowed.
    const std::string name(kMaxAnniversaryLineBytes - 6, 'a');  // + "=08-15" = the longest line
    struct Case {
        std::string text;
        bool ok;
        std::string says;
    };
    // The line break, the one CR before it and the byte-order mark do not count towards the
    // length. One blank more makes 4097 bytes and fails, and so does a second CR, since only one
    // belongs to the line ending. Comment lines are held to the same limit, as the last row shows.
    for (const Case& c : std::vector<Case>{
             {name + "=08-15\n", true, ""},
             {name + "=08-15\r\n", true, ""},
             {"\xEF\xBB\xBF" + name + "=08-15\r\n", true, ""},
             {name + "=08-15", true, ""},
             {"# c\n" + name + "=8-15\r\n", true, ""},
             {"# c\n" + name + "=08-15 \n", false, "f.txt:2: line longer than 4096 bytes"},
             {"# c\n" + name + "=08-15\r\r\n", false, "f.txt:2: line longer than 4096 bytes"},
             {name + "=08-15 ", false, "f.txt:1: line longer than 4096 bytes"},
             {"\n\n#" + std::string(kMaxAnniversaryLineBytes, '#'), false, "f.txt:3: line longer"},
         }) {
        // The texts run to about 4 KiB and differ mostly at the end, so only the last 8 bytes go
        // into the trace.
        SCOPED_TRACE(c.text.substr(c.text.size() - 8));
        AnniversaryReader reader;
        std::string error;
        EXPECT_EQ(reader.AddFileText(c.text, "f.txt", error), c.ok) << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
    {
        AnniversaryReader reader;
        std::string error;
        EXPECT_TRUE(reader.AddText(name + "=08-15", error)) << error;
        EXPECT_FALSE(reader.AddText(name + "=08-15 ", error));
        EXPECT_NE(error.find("longer than 4096 bytes"), std::string::npos) << error;
    }

    AnniversaryReader reader(AnniversaryLimits{64, 3});
    std::string error;
    ASSERT_TRUE(reader.AddText("a=01-01", error)) << error;
    ASSERT_TRUE(reader.AddFileText("# x\na=01-01\n\n", "one", error)) << error;
    EXPECT_FALSE(reader.AddFileText("# y\n\nb=01-02\nc=01-03\n", "two", error));
    EXPECT_EQ(error, "two:4: more than 3 anniversaries, the most cncal reads");
    // A refusal does not free a place: the reader stays full, and for a text that came from no
    // file the message has no file and line in front.
    EXPECT_FALSE(reader.AddText("d=01-04", error));
    EXPECT_EQ(error, "more than 3 anniversaries, the most cncal reads");

    // Every line counts against the lines read in all, blank lines and comments too, across
    // the files; --event texts are no lines of a file.
    AnniversaryReader lines(AnniversaryLimits{64, 3, 5});
    ASSERT_TRUE(lines.AddText("a=01-01", error)) << error;
    ASSERT_TRUE(lines.AddFileText("\n# x\n", "one", error)) << error;
    EXPECT_FALSE(lines.AddFileText("\n\n\n\n", "two", error));
    EXPECT_EQ(error, "two:4: more than 5 lines, the most cncal reads");
    AnniversaryReader blank(AnniversaryLimits{64, 3, 5});
    EXPECT_FALSE(blank.AddFileText(std::string(1000, '\n'), "blank", error));
    EXPECT_EQ(error, "blank:6: more than 5 lines, the most cncal reads");
}

// Read from a file, lines are cut across the reads of 64 KiB the same as in memory; a stream
// without a line break stops at the first line's limit instead of filling the memory.
TEST(Anniversary, FilesAreReadLineByLine) {
    std::string text = "\xEF\xBB\xBF";
    // The padding grows by 37 bytes a line and wraps at 3000, so line breaks, CRs and names fall
    // at ever different offsets from the 64 KiB reads, of which 300000 bytes need five. The
    // longest line stays below the limit of 4096.
    for (int i = 0; text.size() < 300000; ++i) {
        text += "name" + std::to_string(i) +
                std::string(static_cast<std::size_t>(i * 37 % 3000), 'x') + "=" +
                std::to_string(i % 12 + 1) + "-" + std::to_string(i % 30 + 1) +
                (i % 3 ? "\r\n" : "\n");
        if (i % 11 == 0) text += "# comment\n\n";
    }
    const std::string path = ::testing::TempDir() + "cncal-lines.txt";
    {
        // Binary mode keeps the mixed LF and CRLF endings as they are in the string, so that both
        // readers get the same bytes.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    AnniversaryReader fromMemory, fromFile;
    std::string error;
    ASSERT_TRUE(fromMemory.AddFileText(text, path, error)) << error;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(fromFile.AddFile(file, path, error)) << error;
    // The caller opened the file and closes it; AddFile only reads from it.
    std::fclose(file);
    const std::vector<Anniversary> expected = fromMemory.Take();
    // Two empty lists would compare equal too, so the size is checked before the comparison.
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(fromFile.Take(), expected);

    // This stream never ends and holds no line break, so a reader that looks for the end of the
    // line before checking its length would not return.
    std::FILE* zero = std::fopen("/dev/zero", "rb");
    ASSERT_NE(zero, nullptr);
    AnniversaryReader endless;
    EXPECT_FALSE(endless.AddFile(zero, "/dev/zero", error));
    std::fclose(zero);
    EXPECT_EQ(error, "/dev/zero:1: line longer than 4096 bytes, the longest cncal reads");
}

TEST(Anniversary, UidsAreStableAndDistinct) {
    const Anniversary mother{"妈妈生日", {8, 15, false}};
    EXPECT_EQ(AnniversaryUid(mother, 2025), AnniversaryUid(mother, 2025));
    // The prefix is 17 characters long, 5 for the year with its dash and 12 for the word with its
    // dash, so substr(17, 16) picks out the 16 characters in the middle. Calendar programs tell
    // events apart by the UID, so changing its form makes events already imported appear a second
    // time.
    EXPECT_EQ(AnniversaryUid(mother, 2025),
              "2025-anniversary-" + AnniversaryUid(mother, 2025).substr(17, 16) + "@cncal");
    // Four anniversaries, the last three each differing from the first in the name, the day or the
    // leap flag, times three years. Sorting puts equal UIDs side by side, where adjacent_find sees
    // them.
    std::vector<std::string> uids;
    for (const Anniversary& a :
         {mother, Anniversary{"爸爸生日", {8, 15, false}}, Anniversary{"妈妈生日", {8, 16, false}},
          Anniversary{"妈妈生日", {8, 15, true}}})
        for (int year : {2024, 2025, 2100}) uids.push_back(AnniversaryUid(a, year));
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(std::adjacent_find(uids.begin(), uids.end()), uids.end());
}

// Every event of the years fromYear..toYear, asked day by day as cncal ics does, and the notes.
std::vector<AnniversaryEvent> AnniversaryEvents(const std::vector<Anniversary>& list, int fromYear,
                                                int toYear, std::vector<std::string>& unplaced) {
    // The notes are gathered first and the days are then asked in rising order. The callback
    // returns true to go on to the next event of the day; EventsOn gives back false once a
    // callback refuses.
    AnniversarySchedule schedule(list, fromYear, toYear);
    schedule.ForEachUnplacedNote([&](const std::string& note) { unplaced.push_back(note); });
    std::vector<AnniversaryEvent> out;
    for (CivilDate date{fromYear, 1, 1}; date.year <= toYear; date = NextDay(date))
        EXPECT_TRUE(schedule.EventsOn(date, [&](const AnniversaryEvent& e) {
            EXPECT_EQ(e.date, date);
            out.push_back(e);
            return true;
        }));
    return out;
}

std::vector<CivilDate> DatesOf(const std::vector<AnniversaryEvent>& events) {
    std::vector<CivilDate> dates;
    for (const AnniversaryEvent& e : events) dates.push_back(e.date);
    return dates;
}

// Day 30 falls on day 29 where the twelfth month is short: the anniversary on 腊月三十 is
// always New Year's Eve, the day before the lunar new year.
TEST(Anniversary, Day30IsAlwaysTheLastDayOfTheMonth) {
    std::vector<std::string> unplaced;
    const std::vector<AnniversaryEvent> events =
        AnniversaryEvents({{"除夕", {12, 30, false}}}, 2000, 2040, unplaced);
    EXPECT_TRUE(unplaced.empty());
    ASSERT_EQ(events.size(), 41u);  // one eve in each civil year (January or February)
    // Counts the events whose description says that day 30 was kept on day 29. Without such years
    // in the range, the check below would pass on long months alone.
    int moved = 0;
    for (const AnniversaryEvent& e : events) {
        const CivilDate next = NextDay(e.date);
        const auto lunar = CnCalendar::SolarToLunar(next.year, next.month, next.day);
        ASSERT_TRUE(lunar);
        EXPECT_EQ(lunar->LunarMonth, 1) << FormatCivilDate(e.date);
        EXPECT_EQ(lunar->LunarDay, 1) << FormatCivilDate(e.date);
        if (e.event.description.find("三十按廿九") != std::string::npos) ++moved;
    }
    EXPECT_GT(moved, 5);
}

TEST(Anniversary, LeapMonthPresentAndAbsent) {
    // Of the three years only 2025 has a leap sixth month. In 2024 and 2026 the day falls back to
    // the ordinary sixth month, and the description has to say so; in 2025 it must not.
    std::vector<std::string> unplaced;
    const std::vector<AnniversaryEvent> events =
        AnniversaryEvents({{"闰六", {6, 1, true}}}, 2024, 2026, unplaced);
    EXPECT_EQ(DatesOf(events),
              (std::vector<CivilDate>{{2024, 7, 6}, {2025, 7, 25}, {2026, 7, 14}}));
    EXPECT_NE(events[0].event.description.find("本年无闰六月，按六月"), std::string::npos);
    EXPECT_EQ(events[1].event.description.find("本年无"), std::string::npos);
    EXPECT_NE(events[1].event.description.find("闰六月初一"), std::string::npos);
}

// Across the 1582 reform and the end of the supported days, and in years the calendar cannot
// place.
TEST(Anniversary, EdgesOf1582And2100AndUnplacedYears) {
    std::vector<std::string> unplaced;
    // Lunar 9-18 is 1582-10-04 and lunar 9-19 is 1582-10-15. They are neighbouring days although
    // the civil dates lie eleven apart.
    EXPECT_EQ(DatesOf(AnniversaryEvents({{"a", {9, 19, false}}}, 1582, 1583, unplaced)),
              (std::vector<CivilDate>{{1582, 10, 15}, {1583, 11, 2}}));
    EXPECT_EQ(DatesOf(AnniversaryEvents({{"b", {9, 18, false}}}, 1582, 1582, unplaced)),
              (std::vector<CivilDate>{{1582, 10, 4}}));
    // Lunar 2099's 腊月初二 falls in January 2100; lunar 2100's would fall in 2101.
    const auto end =
        AnniversaryEvents({{"c", {12, 1, false}}, {"d", {12, 2, false}}}, 2100, 2100, unplaced);
    // The first two dates belong to lunar 2099. The 1st of the twelfth month of lunar 2100 is
    // 2100-12-31, so only c gets a second event and d, one day later, falls outside the range.
    EXPECT_EQ(DatesOf(end), (std::vector<CivilDate>{{2100, 1, 10}, {2100, 1, 11}, {2100, 12, 31}}));
    // A day that can be placed but lies outside the years asked for is left out silently; notes
    // are kept for days the calendar cannot place.
    EXPECT_TRUE(unplaced.empty());
    // Lunar year 8 (初始元年) has no 十二月, which became 始建国元年正月: the day is named in a
    // note and civil 8 gets no event for it.
    const auto early = AnniversaryEvents({{"e", {12, 1, false}}}, 8, 8, unplaced);
    EXPECT_TRUE(DatesOf(early).empty());
    ASSERT_EQ(unplaced.size(), 1u);
    EXPECT_NE(unplaced[0].find("e: the calendar cannot place 12-01 in the lunar year 8"),
              std::string::npos)
        << unplaced[0];
    // Events come sorted by day, whatever the order of the anniversaries.
    const auto sorted =
        AnniversaryEvents({{"x", {12, 1, false}}, {"y", {1, 1, false}}}, 2024, 2025, unplaced);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const auto& a, const auto& b) { return a.date < b.date; }));
    // Two anniversaries over two civil years. The one in the twelfth month is given first but its
    // lunar year ends in the next civil year, so placing the days lunar year by lunar year would
    // not yield them in civil order.
    EXPECT_EQ(sorted.size(), 4u);
}

// Day by day, the schedule gives what placing every anniversary in every lunar year and
// sorting the lot by day gives (anniversaries in the order given within a day, and the earlier
// lunar year first where the early calendar puts one month-day of two lunar years on one day):
// every month-day, some twice under other names and out of order, over the early years, the
// reform and the end of the calendar.
TEST(Anniversary, ScheduleAgreesWithPlacingEverything) {
    std::vector<Anniversary> list;
    for (int leap = 0; leap < 2; ++leap)
        for (int month = 12; month >= 1; --month)
            for (int day = 1; day <= 30; ++day)
                list.push_back(
                    {"m" + std::to_string(month) + "d" + std::to_string(day) + (leap ? "L" : ""),
                     {month, day, leap == 1}});
    // The extra entries repeat days under new names, so they are no repeats and share a day with
    // an earlier entry. The highest index is 99 * 7 = 693, inside the 720 entries made above.
    for (int i = 0; i < 100; ++i) list.push_back({"again" + std::to_string(i), list[i * 7].day});

    struct Expected {
        CivilDate date;
        std::string uid;
        std::string summary;
    };
    for (const auto& [fromYear, toYear] :
         std::vector<std::pair<int, int>>{{1, 40}, {1578, 1586}, {2095, 2100}}) {
        SCOPED_TRACE(std::to_string(fromYear) + ".." + std::to_string(toYear));
        std::vector<Expected> expected;
        // The lunar year before fromYear is included because its last months reach into the first
        // weeks of fromYear. Days that land outside the civil years are dropped after placing.
        for (const Anniversary& a : list)
            for (int lunarYear = fromYear - 1; lunarYear <= toYear; ++lunarYear) {
                const auto placed = LunarDateText::LunarAnniversary(lunarYear, a.day);
                if (!placed) continue;
                const CivilDate date{placed->solar.Year, placed->solar.Month, placed->solar.Day};
                if (date.year >= fromYear && date.year <= toYear)
                    expected.push_back({date, AnniversaryUid(a, lunarYear), a.name});
            }
        // The sort must be stable: entries were added by anniversary and then by lunar year, and
        // that is the order wanted within one day. An unstable sort could swap two events of the
        // same date.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Expected& x, const Expected& y) { return x.date < y.date; });

        std::vector<std::string> unplaced;
        const std::vector<AnniversaryEvent> events =
            AnniversaryEvents(list, fromYear, toYear, unplaced);
        // The loop below indexes both lists with one counter, so unequal sizes must end the test
        // here.
        ASSERT_EQ(events.size(), expected.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            SCOPED_TRACE(FormatCivilDate(expected[i].date) + " " + expected[i].summary);
            EXPECT_EQ(events[i].date, expected[i].date);
            EXPECT_EQ(events[i].event.uid, expected[i].uid);
            EXPECT_EQ(events[i].event.summary, expected[i].summary);
            // One event missing or out of place would shift all that follow, so the loop stops at
            // the first difference.
            if (::testing::Test::HasFailure()) break;
        }
        // Only the range 1..40 holds days the calendar cannot place; the two later ranges must
        // give no notes.
        EXPECT_EQ(unplaced.empty(), fromYear > 1000);
    }
}

// A refusing writer stops the day at once.
TEST(Anniversary, ScheduleStopsWhenTheWriterRefuses) {
    const std::vector<Anniversary> list{{"a", {8, 15, false}}, {"b", {8, 15, false}}};
    AnniversarySchedule schedule(list, 2024, 2024);
    int calls = 0;
    // Both anniversaries fall on 2024-09-17. Once the first is refused the second must not be
    // offered, so one call is made and the refusal comes back as false.
    EXPECT_FALSE(schedule.EventsOn({2024, 9, 17}, [&](const AnniversaryEvent&) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------------------------------------
// Year view
// ---------------------------------------------------------------------------------------------

TEST(YearView, MonthsPerRowByTerminalWidth) {
    // A row of n months needs n * kGridWidth + (n - 1) * kYearGap columns, with no gap after the
    // last. Each limit is tried exactly and one column short. Three is the most however wide the
    // terminal is, and a width of zero or less still gives one.
    for (const auto& [columns, months] :
         std::vector<std::pair<int, int>>{{0, 1},
                                          {-1, 1},
                                          {80, 1},
                                          {2 * kGridWidth + kYearGap - 1, 1},
                                          {2 * kGridWidth + kYearGap, 2},
                                          {3 * kGridWidth + 2 * kYearGap - 1, 2},
                                          {3 * kGridWidth + 2 * kYearGap, 3},
                                          {1000, 3}})
        EXPECT_EQ(MonthsPerRow(columns), months) << columns;
}

// Months side by side are the very month grids, each starting at its own column.
TEST(YearView, SideBySideMonthsAreTheMonthGrids) {
    DayCalculator calculator;
    const GridStyle plain{};
    // Thirteen places, so that the month number is the index; place 0 stays empty.
    std::vector<std::string> months(13);
    std::string stacked;
    for (int m = 1; m <= 12; ++m) {
        const std::size_t i = static_cast<std::size_t>(m);
        months[i] = RenderMonth(1582, m, calculator, plain, std::nullopt);
        // Stacked months are separated by one blank line, with none before January. One month per
        // row must give exactly this text.
        stacked += (m > 1 ? "\n" : "") + months[i];
    }
    EXPECT_EQ(RenderYear(1582, calculator, plain, std::nullopt, 1), stacked);
    for (int perRow : {2, 3}) {
        SCOPED_TRACE(perRow);
        const std::string year = RenderYear(1582, calculator, plain, std::nullopt, perRow);
        // Cut each line at the columns where the months start.
        std::vector<std::string> rebuilt(13);
        int rowFirst = 1;  // month at the left of the current row
        for (std::size_t start = 0; start < year.size();) {
            const std::size_t end = year.find('\n', start);
            const std::string line = year.substr(start, end - start);
            start = end + 1;
            // A blank line ends a row of months, so the next line belongs to the month perRow
            // further on.
            if (line.empty()) {
                rowFirst += perRow;
                continue;
            }
            std::string_view rest = line;
            for (int k = 0; k < perRow; ++k) {
                std::string piece;
                // The line is cut by columns, a character at a time, since Chinese characters are
                // two columns wide and cutting by bytes would miss the border or split one. Each
                // piece takes a grid and the gap after it; the last month in a row takes whatever
                // is left.
                for (int width = 0; !rest.empty() && width < kGridWidth + kYearGap;) {
                    const DecodedChar c = DecodeUtf8(rest);
                    piece.append(rest.substr(0, c.length));
                    width += CodePointWidth(c.cp);
                    rest.remove_prefix(c.length);
                }
                while (!piece.empty() && piece.back() == ' ') piece.pop_back();
                // The padding that brings a piece to its full width is stripped first, because a
                // month drawn alone has none. 12 divides by both 2 and 3, so the index never
                // passes 12.
                rebuilt[static_cast<std::size_t>(rowFirst + k)] += piece + "\n";
            }
        }
        for (int m = 1; m <= 12; ++m) {
            std::string got = rebuilt[static_cast<std::size_t>(m)];
            // A month shorter than its neighbours has blank lines below it.
            while (got.ends_with("\n\n")) got.pop_back();
            EXPECT_EQ(got, months[static_cast<std::size_t>(m)]) << "month " << m;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// iCalendar
// ---------------------------------------------------------------------------------------------

std::string Unfold(const std::string& folded) {
    // Takes out each CR, LF and blank that folding put in. The step of 2 and the loop's own
    // increment skip the three octets together. A break with no blank after it is a real line end
    // and stays.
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
            // The text before the characters is 13 octets, so the 21st character takes octets 74
            // to 76. The fold has to come before it, leaving a first piece of 73 octets.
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
            // The blank that opens a continuation line counts towards the 75, so later pieces
            // carry at most 74 octets of the text.
            EXPECT_LE(piece.size(), 75u);
            EXPECT_EQ(piece[0] == ' ', pieces > 0);
            for (std::string_view rest = piece; !rest.empty();) {
                const DecodedChar c = DecodeUtf8(rest);
                // A character cut by a fold would leave broken UTF-8 at the edge of a piece, and
                // U+FFFD is taken as the sign of it. Decoding piece by piece is needed, as the
                // unfolded line is whole again either way.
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
    // The backslash itself is escaped too, but the ones added by escaping are not escaped again.
    // LF and CRLF both become the two characters \n, so a text value never breaks its line.
    EXPECT_EQ(IcsEscapeText("a,b;c\\d\ne\r\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
    EXPECT_EQ(IcsEscapeText("春节"), "春节");
}

TEST(Ics, AllDayEventEndsOnTheNextDay) {
    IcsEvent event;
    event.date = {2024, 2, 29};
    event.uid = "x@cncal";
    // The summary is handed over raw and IcsEventText escapes it; escaping it beforehand would
    // double the backslashes.
    event.summary = "a;b";
    const std::string text = IcsEventText(event);
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20240229\r\n"), std::string::npos);
    // In iCalendar DTEND is the first day no longer part of the event, so a one-day event ends on
    // the date after it. Going from 29 February to 1 March and from 31 December to 1 January shows
    // that the end is a calendar step and not the day number plus one.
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
    // One calculator serves all the dates while the object it is compared with is made anew for
    // each, so anything carried over from an earlier date would show as a difference.
    DayCalculator calculator;
    int checked = 0;
    for (CivilDate d{1, 1, 1}; d.year <= 2100; d = NextDay(d)) {
        // 37 shares no factor with 7 or 60, so the sample runs through all the weekdays and all
        // the places in the sixty-day cycle.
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
        // The object holds finished texts, while the facts hold numbers for the year, the cycles,
        // the animal and the constellation; these go through the engine's name tables before they
        // are compared.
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
    // Guards against a filter that skips nearly everything: about 767000 days divided by 37 give
    // some 20700, before the two full years are added.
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
    // 1500-02-29 exists only in the Julian calendar. It still has to get a lunar date.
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
    // Both days of each pair lie in the same civil year, so over whole years the counts must
    // agree. An eve that was missed leaves a New Year without a partner, which the checks inside
    // the loop cannot see.
    EXPECT_EQ(eves, newYears);
    // Ten civil years are walked; the lower bound keeps the equality from holding with no eves
    // found at all.
    EXPECT_GE(eves, 9);
}

}  // namespace
}  // namespace cli
