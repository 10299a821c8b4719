// Runs the built cncal program and checks what it prints and how it exits.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "tools/cncal/TextWidth.h"

namespace {

using cncal_test::ProcessOptions;
using cncal_test::ProcessResult;
using cncal_test::RunProcess;

// Every run gets a fixed "today" and no NO_COLOR from the developer's shell.
ProcessResult Cncal(const std::vector<std::string>& args, ProcessOptions options = {}) {
    options.unset.push_back("NO_COLOR");
    if (!options.set.count("CNCAL_TODAY")) options.set["CNCAL_TODAY"] = "2024-02-10";
    return RunProcess(CNCAL_EXE, args, options);
}

ProcessOptions WithEnv(std::map<std::string, std::string> set) {
    ProcessOptions options;
    options.set = std::move(set);
    return options;
}

ProcessOptions StdoutTo(const std::string& path) {
    ProcessOptions options;
    options.stdoutPath = path;
    return options;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> SplitLines(const std::string& text, const std::string& eol = "\n") {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(eol, start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + eol.size();
    }
    return lines;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::string StripSgr(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            i = text.find('m', i);
            if (i == std::string::npos) break;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Terminal columns of a line, each wide character filling two; false where a wide character
// would straddle `column`.
bool ColumnIsBlank(const std::string& line, int column) {
    int at = 0;
    std::string_view rest = line;
    while (!rest.empty()) {
        const cncal::DecodedChar c = cncal::DecodeUtf8(rest);
        const int width = cncal::CodePointWidth(c.cp);
        if (column >= at && column < at + width) return c.cp == ' ';
        at += width;
        rest.remove_prefix(c.length);
    }
    return true;  // past the end of the line
}

// ---------------------------------------------------------------------------------------------
// Month grids
// ---------------------------------------------------------------------------------------------

TEST(CncalMonth, September2009MatchesExpectedFile) {
    const std::string expected = ReadFile(std::string(CNCAL_TEST_DATA) + "/month-2009-09.txt");
    const ProcessResult month = Cncal({"2009", "9"});
    EXPECT_EQ(month.exitCode, 0);
    EXPECT_EQ(month.err, "");
    EXPECT_EQ(month.out, expected);

    // With no arguments the month of today is shown.
    const ProcessResult current = Cncal({}, WithEnv({{"CNCAL_TODAY", "2009-09-04"}}));
    EXPECT_EQ(current.exitCode, 0);
    EXPECT_EQ(current.out, expected);
}

TEST(CncalMonth, ColourOnlyWhenAskedAndNeverChangesTheLayout) {
    const std::string plain = Cncal({"2009", "9"}).out;
    // Standard output is a pipe here, so auto means plain.
    EXPECT_EQ(Cncal({"--color=auto", "2009", "9"}).out, plain);
    EXPECT_EQ(Cncal({"--color=never", "2009", "9"}).out, plain);
    EXPECT_EQ(Cncal({"2009", "9"}, WithEnv({{"NO_COLOR", "1"}})).out, plain);

    const std::string coloured = Cncal({"--color=always", "2009", "9"}).out;
    EXPECT_NE(coloured, plain);
    EXPECT_NE(coloured.find("\x1b[31m6\x1b[0m"), std::string::npos) << "Sunday in red";
    EXPECT_NE(coloured.find("\x1b[32m十三\x1b[0m"), std::string::npos) << "lunar day in green";
    EXPECT_NE(coloured.find("\x1b[31m八月\x1b[0m"), std::string::npos) << "first lunar day in red";
    EXPECT_EQ(StripSgr(coloured), plain);

    // Today is marked, in colour only.
    const std::string today =
        Cncal({"--color=always", "2009", "9"}, WithEnv({{"CNCAL_TODAY", "2009-09-04"}})).out;
    EXPECT_NE(today.find("\x1b[7m"), std::string::npos);
    EXPECT_EQ(coloured.find("\x1b[7m"), std::string::npos);
}

TEST(CncalMonth, ColourByDefaultOnATerminalUnlessNoColorIsSet) {
    ProcessOptions terminal;
    terminal.stdoutTerminal = true;
    const ProcessResult coloured = Cncal({"2009", "9"}, terminal);
    EXPECT_EQ(coloured.exitCode, 0);
    EXPECT_NE(coloured.out.find("\x1b[31m"), std::string::npos);

    terminal.set["NO_COLOR"] = "1";
    const ProcessResult plain = Cncal({"2009", "9"}, terminal);
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out.find('\x1b'), std::string::npos);
    EXPECT_NE(plain.out.find("2009年9月"), std::string::npos);

    // An explicit choice wins over NO_COLOR.
    EXPECT_NE(Cncal({"--color=always", "2009", "9"}, WithEnv({{"NO_COLOR", "1"}})).out.find('\x1b'),
              std::string::npos);
}

// Every cell starts on a multiple of seven columns, whatever the width of its text.
TEST(CncalMonth, CellsStayAlignedWithWideText) {
    // Months with three-character festivals, a leap month, the reform and an era title.
    for (const auto& [year, month] :
         std::vector<std::pair<std::string, std::string>>{{"2009", "10"},
                                                          {"2023", "3"},
                                                          {"2020", "6"},
                                                          {"1582", "10"},
                                                          {"1900", "1"},
                                                          {"2100", "12"}}) {
        SCOPED_TRACE(year + "-" + month);
        const ProcessResult r = Cncal({year, month});
        ASSERT_EQ(r.exitCode, 0);
        const std::vector<std::string> lines = SplitLines(r.out);
        ASSERT_GE(lines.size(), 6u);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_LE(cncal::DisplayWidth(lines[i]), 48) << lines[i];
            for (int column = 6; column < 48; column += 7)
                EXPECT_TRUE(ColumnIsBlank(lines[i], column))
                    << "column " << column << ": " << lines[i];
        }
    }
}

TEST(CncalMonth, TitleNamesYearCycleAnimalAndEraBefore1949) {
    const std::string title1900 = SplitLines(Cncal({"1900", "1"}).out)[0];
    EXPECT_NE(title1900.find("1900年1月 己亥年 猪年 [清]德宗 爱新觉罗载湉 光绪26年"),
              std::string::npos)
        << title1900;
    const std::string title1949 = SplitLines(Cncal({"1949", "1"}).out)[0];
    EXPECT_NE(title1949.find("1949年1月 戊子年 鼠年"), std::string::npos) << title1949;
    EXPECT_EQ(title1949.find("["), std::string::npos);
}

TEST(CncalMonth, October1582SkipsTheReformDays) {
    const std::vector<std::string> lines = SplitLines(Cncal({"1582", "10"}).out);
    // Julian Thursday 4 October is followed by Gregorian Friday 15 October.
    bool found = false;
    for (const std::string& line : lines)
        if (line.find("  4     15     16") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    for (const std::string& line : lines)
        for (const char* gone : {" 5 ", " 9 ", " 14 "})
            EXPECT_EQ(line.find(gone), std::string::npos) << line;
}

TEST(CncalMonth, YearPrintsTwelveMonths) {
    const ProcessResult r = Cncal({"2024"});
    EXPECT_EQ(r.exitCode, 0);
    for (int month = 1; month <= 12; ++month)
        EXPECT_NE(r.out.find("2024年" + std::to_string(month) + "月 "), std::string::npos) << month;
    // February 2024 holds the lunar new year: 春节 on the 10th, 除夕 on the 9th.
    EXPECT_NE(r.out.find("除夕   春节"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// --date
// ---------------------------------------------------------------------------------------------

std::map<std::string, std::string> DateReport(const std::string& date) {
    const ProcessResult r = Cncal({"--date", date});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::map<std::string, std::string> fields;
    for (const std::string& line : SplitLines(r.out)) {
        const std::size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::size_t value =
            space == std::string::npos ? space : line.find_first_not_of(' ', space);
        fields[name] = value == std::string::npos ? "" : line.substr(value);
    }
    return fields;
}

TEST(CncalDate, LunarNewYear2023) {
    const auto f = DateReport("2023-01-22");
    EXPECT_EQ(f.at("Date"), "2023-01-22 星期日");
    EXPECT_EQ(f.at("LunarDate"), "2023-01-01 (癸卯年正月初一)");
    EXPECT_EQ(f.at("CnYear"), "2023");
    EXPECT_EQ(f.at("CnMonth"), "正月");
    EXPECT_EQ(f.at("CnDay"), "初一");
    EXPECT_EQ(f.at("GzYear"), "壬寅");  // the cycle year turns at 立春, 4 February
    EXPECT_EQ(f.at("GzMonth"), "癸丑");
    EXPECT_EQ(f.at("GzDay"), "庚辰");
    EXPECT_EQ(f.at("Animal"), "兔");
    EXPECT_EQ(f.at("Constellation"), "宝瓶");
    EXPECT_EQ(f.at("SolarTerm"), "");
    EXPECT_EQ(f.at("Holiday"), "");
    EXPECT_EQ(f.at("CnHoliday"), "春节");
    EXPECT_EQ(f.at("EraText"), "");
}

TEST(CncalDate, LunarNewYear1900WithEraText) {
    const auto f = DateReport("1900-01-31");
    EXPECT_EQ(f.at("Date"), "1900-01-31 星期三");
    EXPECT_EQ(f.at("LunarDate"), "1900-01-01 (庚子年正月初一)");
    EXPECT_EQ(f.at("CnMonth"), "正月");
    EXPECT_EQ(f.at("CnDay"), "初一");
    EXPECT_EQ(f.at("GzYear"), "己亥");
    EXPECT_EQ(f.at("GzDay"), "甲辰");
    EXPECT_EQ(f.at("Animal"), "鼠");
    EXPECT_EQ(f.at("CnHoliday"), "春节");
    EXPECT_EQ(f.at("EraText"), "[清]德宗 爱新觉罗载湉 光绪26年");
}

TEST(CncalDate, LeapMonthAndDesignDate) {
    const auto leap = DateReport("2023-03-22");
    EXPECT_EQ(leap.at("LunarDate"), "2023-02-01 leap (癸卯年闰二月初一)");
    EXPECT_EQ(leap.at("CnMonth"), "闰二");
    const auto design = DateReport("2009-09-04");
    EXPECT_EQ(design.at("CnMonth"), "七月");
    EXPECT_EQ(design.at("CnDay"), "十六");
    EXPECT_EQ(design.at("Constellation"), "处女");
}

// ---------------------------------------------------------------------------------------------
// dump
// ---------------------------------------------------------------------------------------------

constexpr const char* kDumpHeader =
    "date\tok\tlunar_year\tlunar_month\tis_leap\tlunar_day\tyear_cycle\tmonth_cycle\tday_cycle\t"
    "animal_index\tconstellation_index\tsolar_term\tholiday\tcn_holiday\tcn_month_text\t"
    "cn_day_text\tera_text";

// Rows of a dump by date.
std::map<std::string, std::vector<std::string>> Dump(const std::string& from, const std::string& to,
                                                     std::vector<std::string>* order = nullptr) {
    const ProcessResult r = Cncal({"dump", from, to});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = SplitLines(r.out);
    EXPECT_FALSE(lines.empty());
    if (!lines.empty()) {
        EXPECT_EQ(lines[0], kDumpHeader);
    }
    std::map<std::string, std::vector<std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields = SplitTabs(lines[i]);
        EXPECT_EQ(fields.size(), 17u) << lines[i];
        if (order) order->push_back(fields[0]);
        rows[fields[0]] = std::move(fields);
    }
    return rows;
}

TEST(CncalDump, RowsAcrossALeapMonth) {
    const auto rows = Dump("2023-03-20", "2023-04-21");
    ASSERT_EQ(rows.size(), 33u);
    using Row = std::vector<std::string>;
    // date ok lunar_year lunar_month is_leap lunar_day year_cycle month_cycle day_cycle
    // animal_index constellation_index solar_term holiday cn_holiday cn_month_text cn_day_text era
    EXPECT_EQ(rows.at("2023-03-21"), (Row{"2023-03-21", "1", "2023", "2", "0", "30", "39", "51",
                                          "14", "3", "0", "春分", "", "", "二月", "三十", ""}));
    EXPECT_EQ(rows.at("2023-03-22"), (Row{"2023-03-22", "1", "2023", "2", "1", "1", "39", "51",
                                          "15", "3", "0", "", "", "", "闰二", "初一", ""}));
    EXPECT_EQ(rows.at("2023-04-05").at(11), "清明");
    EXPECT_EQ(rows.at("2023-04-05").at(7), "52");  // 丙辰 from 清明 on
    EXPECT_EQ(rows.at("2023-04-19").at(14), "闰二");
    EXPECT_EQ(rows.at("2023-04-19").at(15), "廿九");
    EXPECT_EQ(rows.at("2023-04-20").at(4), "0");
    EXPECT_EQ(rows.at("2023-04-20").at(14), "三月");
    EXPECT_EQ(rows.at("2023-04-20").at(15), "初一");
    EXPECT_EQ(rows.at("2023-04-01").at(12), "愚人节");
}

TEST(CncalDump, ReformGapAndEraBoundariesInOrder) {
    std::vector<std::string> order;
    const auto rows = Dump("1582-10-03", "1582-10-16", &order);
    EXPECT_EQ(order,
              (std::vector<std::string>{"1582-10-03", "1582-10-04", "1582-10-15", "1582-10-16"}));
    EXPECT_EQ(rows.at("1582-10-04").at(3), "9");
    EXPECT_EQ(rows.at("1582-10-04").at(5), "18");
    EXPECT_EQ(rows.at("1582-10-04").at(8), "9");
    EXPECT_EQ(rows.at("1582-10-15").at(5), "19");
    EXPECT_EQ(rows.at("1582-10-15").at(8), "10");
    EXPECT_EQ(rows.at("1582-10-15").at(16), "[明]神宗 朱翊钧 万历10年");

    order.clear();
    const auto era = Dump("-0001-12-30", "0001-01-02", &order);
    EXPECT_EQ(order,
              (std::vector<std::string>{"-0001-12-30", "-0001-12-31", "0001-01-01", "0001-01-02"}));
    // 1 January AD 1: lunar year 0, month 11, day 19; cycles 57, 36, 13.
    EXPECT_EQ(era.at("0001-01-01"),
              (std::vector<std::string>{"0001-01-01", "1", "0", "11", "0", "19", "57", "36", "13",
                                        "9", "9", "", "元旦节", "", "冬月", "十九",
                                        "[西汉]平帝 刘衍 元始元年"}));
    EXPECT_EQ(era.at("-0001-12-31").at(16), "[西汉]哀帝 刘欣 元寿2年");  // 1 BC
}

TEST(CncalDump, DatesOutsideTheLunarYearsKeepEraAndEmptyLunarColumns) {
    const auto late = Dump("2100-12-31", "2101-01-01");
    EXPECT_EQ(late.at("2100-12-31").at(1), "1");
    EXPECT_EQ(late.at("2100-12-31").at(3), "12");
    EXPECT_EQ(late.at("2100-12-31").at(5), "1");
    const std::vector<std::string>& off = late.at("2101-01-01");
    EXPECT_EQ(off.at(1), "0");
    for (const int column : {2, 3, 4, 5, 9, 14, 15}) EXPECT_EQ(off.at(column), "") << column;
    EXPECT_EQ(off.at(12), "元旦节");
    EXPECT_EQ(off.at(16), "");

    const auto early = Dump("-0850-12-31", "-0849-01-01");
    EXPECT_EQ(early.at("-0850-12-31").at(1), "0");
    EXPECT_EQ(early.at("-0850-12-31").at(2), "");
    EXPECT_NE(early.at("-0850-12-31").at(16), "");  // the era table reaches back to -2069
    EXPECT_EQ(early.at("-0849-01-01").at(1), "1");
}

// ---------------------------------------------------------------------------------------------
// ics
// ---------------------------------------------------------------------------------------------

struct IcsEventRecord {
    std::map<std::string, std::string> props;  // unfolded "NAME;PARAMS" -> value
};

// Checks the physical form and returns the unfolded events.
std::vector<IcsEventRecord> ParseIcs(const std::string& text) {
    EXPECT_TRUE(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
    std::vector<std::string> logical;
    for (const std::string& physical : SplitLines(text, "\r\n")) {
        EXPECT_LE(physical.size(), 75u) << physical;
        // Every physical line is whole UTF-8: no character split by folding.
        std::string_view rest = physical;
        while (!rest.empty()) {
            const cncal::DecodedChar c = cncal::DecodeUtf8(rest);
            EXPECT_NE(c.cp, U'\uFFFD') << physical;
            rest.remove_prefix(c.length);
        }
        if (!physical.empty() && physical[0] == ' ') {
            EXPECT_FALSE(logical.empty());
            if (!logical.empty()) logical.back() += physical.substr(1);
        } else {
            logical.push_back(physical);
        }
    }
    EXPECT_EQ(logical.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(logical.back(), "END:VCALENDAR");
    std::vector<IcsEventRecord> events;
    bool inEvent = false;
    for (const std::string& line : logical) {
        if (line == "BEGIN:VEVENT") {
            EXPECT_FALSE(inEvent);
            inEvent = true;
            events.emplace_back();
        } else if (line == "END:VEVENT") {
            EXPECT_TRUE(inEvent);
            inEvent = false;
        } else if (inEvent) {
            const std::size_t colon = line.find(':');
            EXPECT_NE(colon, std::string::npos) << line;
            events.back().props[line.substr(0, colon)] = line.substr(colon + 1);
        }
    }
    EXPECT_FALSE(inEvent);
    return events;
}

const IcsEventRecord* FindEvent(const std::vector<IcsEventRecord>& events,
                                const std::string& summary) {
    for (const IcsEventRecord& e : events)
        if (e.props.at("SUMMARY") == summary) return &e;
    return nullptr;
}

TEST(CncalIcs, Year2024ParsesBackWithFestivalsAndTermsOnTheirDates) {
    const ProcessResult r = Cncal({"ics", "2024", "2024"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    bool folded = r.out.find("\r\n ") != std::string::npos;
    EXPECT_TRUE(folded) << "long lines are folded";
    const std::vector<IcsEventRecord> events = ParseIcs(r.out);

    struct Expect {
        const char* summary;
        const char* start;
        const char* end;
    };
    // Independently known dates of 2024: lunar new year 10 Feb, 清明 4 Apr, 端午 10 Jun,
    // 中秋 17 Sep, 立春 4 Feb, 冬至 21 Dec.
    for (const Expect& e :
         {Expect{"春节", "20240210", "20240211"}, Expect{"除夕", "20240209", "20240210"},
          Expect{"端午节", "20240610", "20240611"}, Expect{"中秋节", "20240917", "20240918"},
          Expect{"立春", "20240204", "20240205"}, Expect{"清明", "20240404", "20240405"},
          Expect{"冬至", "20241221", "20241222"}, Expect{"元旦节", "20240101", "20240102"},
          Expect{"圣诞节", "20241225", "20241226"}}) {
        SCOPED_TRACE(e.summary);
        const IcsEventRecord* event = FindEvent(events, e.summary);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->props.at("DTSTART;VALUE=DATE"), e.start);
        EXPECT_EQ(event->props.at("DTEND;VALUE=DATE"), e.end);
        EXPECT_TRUE(event->props.count("DTSTAMP"));
    }
    // 24 solar terms, 18 Gregorian festivals, 8 lunar festivals (除夕 included).
    std::map<std::string, int> byCategory;
    std::set<std::string> uids;
    for (const IcsEventRecord& e : events) {
        ++byCategory[e.props.at("CATEGORIES")];
        EXPECT_TRUE(uids.insert(e.props.at("UID")).second) << "duplicate UID " << e.props.at("UID");
    }
    EXPECT_EQ(byCategory["节气"], 24);
    EXPECT_EQ(byCategory["公历节日"], 18);
    EXPECT_EQ(byCategory["农历节日"], 8);
    // Line breaks in the description are escaped.
    EXPECT_NE(FindEvent(events, "春节")->props.at("DESCRIPTION").find("\\n农历 甲辰年正月初一"),
              std::string::npos);
}

TEST(CncalIcs, SameEventsGetTheSameBytesAndUidsOnEveryRun) {
    const ProcessResult once = Cncal({"ics", "2024", "2024"});
    const ProcessResult again =
        Cncal({"ics", "2024", "2024"}, WithEnv({{"CNCAL_TODAY", "2030-01-01"}}));
    EXPECT_TRUE(once.out == again.out);
    const ProcessResult wider = Cncal({"ics", "2023", "2025"});
    const std::vector<IcsEventRecord> a = ParseIcs(once.out);
    const std::vector<IcsEventRecord> b = ParseIcs(wider.out);
    const IcsEventRecord* chunjie = FindEvent(a, "春节");
    ASSERT_NE(chunjie, nullptr);
    int matches = 0;
    for (const IcsEventRecord& e : b)
        if (e.props.at("UID") == chunjie->props.at("UID")) {
            ++matches;
            EXPECT_EQ(e.props.at("DTSTART;VALUE=DATE"), "20240210");
        }
    EXPECT_EQ(matches, 1);
}

TEST(CncalIcs, JulianDatesAreWrittenInTheGregorianCalendar) {
    // Julian 1 January 1500 is Gregorian 10 January 1500.
    const std::vector<IcsEventRecord> events = ParseIcs(Cncal({"ics", "1500", "1500"}).out);
    const IcsEventRecord* newYear = FindEvent(events, "元旦节");
    ASSERT_NE(newYear, nullptr);
    EXPECT_EQ(newYear->props.at("DTSTART;VALUE=DATE"), "15000110");
    EXPECT_EQ(newYear->props.at("DTEND;VALUE=DATE"), "15000111");
}

// ---------------------------------------------------------------------------------------------
// Bad input and --help
// ---------------------------------------------------------------------------------------------

TEST(CncalErrors, BadInputGivesOneLineOnStandardErrorAndExitCode2) {
    struct Case {
        std::vector<std::string> args;
        std::string today;     // CNCAL_TODAY, "" for the default
        std::string mentions;  // a piece of the message
    };
    const std::vector<Case> cases{
        {{"2009", "13"}, "", "month"},
        {{"2009", "0"}, "", "month"},
        {{"2009", "x"}, "", "month"},
        {{"0", "1"}, "", "year"},
        {{"2101"}, "", "1..2100"},
        {{"-5", "1"}, "", "1..2100"},
        {{"20o9"}, "", "year"},
        {{"2009", "9", "1"}, "", "unexpected"},
        {{"hello"}, "", "unknown command"},
        {{"--bogus"}, "", "unknown option"},
        {{"-x"}, "", "unknown option"},
        {{"--color=sometimes"}, "", "--color"},
        {{"--date"}, "", "--date"},
        {{"--date", "2023-02-30"}, "", "no such day"},
        {{"--date", "1900-02-29"}, "", "no such day"},
        {{"--date", "1582-10-10"}, "", "1582"},
        {{"--date", "2023-1"}, "", "YYYY-MM-DD"},
        {{"--date", "2023-01-22x"}, "", "YYYY-MM-DD"},
        {{"--date", "2101-01-01"}, "", "1..2100"},
        {{"--date", "2023-01-22", "2023"}, "", "unexpected"},
        {{"dump", "2023-01-02", "2023-01-01"}, "", "reversed"},
        {{"dump", "0000-01-01", "0001-01-01"}, "", "year 0"},
        {{"dump", "2023-01-01"}, "", "dump"},
        {{"dump", "2023-01-01", "10000-01-01"}, "", "-9999..9999"},
        {{"ics", "2025", "2024"}, "", "reversed"},
        {{"ics", "0", "2000"}, "", "1..2100"},
        {{"ics", "2000", "2101"}, "", "1..2100"},
        {{"ics", "2000"}, "", "ics"},
        {{}, "2200-01-01", "1..2100"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown + (c.today.empty() ? "" : "with CNCAL_TODAY=" + c.today));
        ProcessOptions options;
        if (!c.today.empty()) options.set["CNCAL_TODAY"] = c.today;
        const ProcessResult r = Cncal(c.args, options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.err.rfind("cncal: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

TEST(CncalErrors, UnwritableOutputGivesExitCode1) {
    const ProcessResult r = Cncal({"dump", "2023-01-01", "2023-12-31"}, StdoutTo("/dev/full"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST(CncalHelp, DocumentsEveryCommand) {
    for (const char* flag : {"--help", "-h"}) {
        const ProcessResult r = Cncal({flag});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        for (const char* piece : {"YEAR MONTH", "cncal [--color[=WHEN]] YEAR ", "--date YYYY-MM-DD",
                                  "dump FROM TO", "ics FROM_YEAR TO_YEAR", "NO_COLOR",
                                  "CNCAL_TODAY", "--color[=WHEN]", "cn_month_text", "Exit status"})
            EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
    }
}

}  // namespace
