// Runs the built cncal program and checks what it prints and how it exits.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "calendar/dayinfo/HolidayNotice.h"
#include "tools/cncal/TextWidth.h"

namespace {

using cncal_test::ProcessOptions;
using cncal_test::ProcessResult;
using cncal_test::RunProcess;

// Every run gets a fixed "today", no NO_COLOR, TERM or COLUMNS from the developer's shell and
// no holiday file of the developer's own (unless the test sets them).
ProcessResult Cncal(const std::vector<std::string>& args, ProcessOptions options = {}) {
    // Options arrive by value, so these additions never reach the caller's copy. A name may stand
    // in both lists: the colour tests put NO_COLOR in options.set and expect the program to see
    // it, which works only while RunProcess applies the set list after the unset list.
    options.unset.push_back("NO_COLOR");
    options.unset.push_back("TERM");
    options.unset.push_back("COLUMNS");
    // The default goes in unless the test has set a value of its own, and options.unset is not
    // consulted here. A test that needs CNCAL_TODAY really absent therefore has to call RunProcess
    // itself, as EmptyTodayCountsAsUnset does. Grids of other months carry no today mark with this
    // date, since it lies in February 2024.
    if (!options.set.count("CNCAL_TODAY")) options.set["CNCAL_TODAY"] = "2024-02-10";
    // Here the unset list does count: a test that removes XDG_DATA_HOME, to make the program fall
    // back to HOME, must not get it back. The default names a directory that does not exist, so no
    // personal holiday file can alter the marks or a count such as the 251 working days of 2024.
    if (!options.set.count("XDG_DATA_HOME") && std::find(options.unset.begin(), options.unset.end(),
                                                         "XDG_DATA_HOME") == options.unset.end())
        options.set["XDG_DATA_HOME"] = "/nonexistent/cncal-test-data";
    return RunProcess(CNCAL_EXE, args, options);
}

// Builds options that differ from the defaults in the environment alone. The caller can still add
// to the result, as the tests do that set a time limit or a standard input afterwards. Names given
// here win over the defaults of Cncal, which looks in options.set before filling them in.
ProcessOptions WithEnv(std::map<std::string, std::string> set) {
    ProcessOptions options;
    options.set = std::move(set);
    return options;
}

// Redirects standard output to a path. It serves the test with /dev/full, the device on Linux that
// accepts an open but fails writes with "no space left".
ProcessOptions StdoutTo(const std::string& path) {
    ProcessOptions options;
    options.stdoutPath = path;
    return options;
}

// Reads in binary, so that CR LF pairs and other bytes are compared as they lie on disk. A file
// that cannot be read fails the test by EXPECT, which does not stop it: the caller goes on with an
// empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A final line end adds no empty line, while empty lines inside the text are kept: "a\n\nb\n"
// gives "a", "", "b", and "" gives no lines. Text after the last line end counts as a line. The
// separator may be longer than one byte, as "\r\n" is for calendar files, but must not be empty,
// or the search would never move forward.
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

// Unlike SplitLines it keeps empty fields at the end, so there is one field more than there are
// tabs: "a\t\t" gives "a", "", "" and "" gives one empty field. The check for 20 columns rests on
// this, since the last columns of a dump row are empty on ordinary days.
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

// Removes colour sequences, from ESC [ up to the next 'm', and so gives the text whose layout is
// compared: "\x1b[31m6\x1b[0m" becomes "6". It knows only sequences that end in 'm'; another kind
// would take the text after it along, up to the next 'm'.
std::string StripSgr(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            // The index lands on the closing 'm' and the loop's increment steps past it. A
            // sequence without an 'm' drops the rest of the text.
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
    // `at` is the column where the current character begins, and the character covers the columns
    // from at up to at + width. A wide 休 that begins in column 4 covers 4 and 5, so asking for 5
    // finds 休 and answers false. The loop ends because each step removes the bytes of the decoded
    // character.
    int at = 0;
    std::string_view rest = line;
    while (!rest.empty()) {
        const cli::DecodedChar c = cli::DecodeUtf8(rest);
        const int width = cli::CodePointWidth(c.cp);
        if (column >= at && column < at + width) return c.cp == ' ';
        at += width;
        rest.remove_prefix(c.length);
    }
    return true;  // past the end of the line
}

// The search resumes one byte after each hit, so overlapping hits count as well: "aa" occurs twice
// in "aaa". The words counted by these tests do not overlap themselves, which makes the result the
// plain number of appearances.
std::size_t Occurrences(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Month grids
// ---------------------------------------------------------------------------------------------

// data/month-2009-09.txt is the month grid's layout, reviewed by eye once and kept to catch a
// change to it. Its facts have sources of their own: the lunar days and terms are the 2009
// calendar's (七月十三 on 1 September, 八月 from 19 September, 白露 on the 7th, 秋分 on the
// 23rd), and 27 September the working day of the 2009 notice (official-holidays.txt).
TEST(CncalMonth, September2009KeepsItsLayout) {
    // The expected grid is compared byte for byte, so trailing spaces and the final newline are
    // part of the layout. Anyone who changes the grid on purpose has to renew this data file as
    // well.
    const std::string expected = ReadFile(std::string(CNCAL_TEST_DATA) + "/month-2009-09.txt");
    const ProcessResult month = Cncal({"2009", "9"});
    EXPECT_EQ(month.exitCode, 0);
    EXPECT_EQ(month.err, "");
    EXPECT_EQ(month.out, expected);

    // With no arguments the month of today is shown.
    const ProcessResult current = Cncal({}, WithEnv({{"CNCAL_TODAY", "2009-09-04"}}));
    // The same expected file serves although today, 4 September, lies inside the month: the mark
    // of today exists only in coloured output, and standard output is a pipe here.
    EXPECT_EQ(current.exitCode, 0);
    EXPECT_EQ(current.out, expected);
}

// The plain grid is the yardstick: each way of switching colour off must give exactly its bytes,
// and coloured output must give them once its sequences are stripped. A change that pads after
// colouring, counting escape bytes as columns, would fail the last comparison.
TEST(CncalMonth, ColourOnlyWhenAskedAndNeverChangesTheLayout) {
    const std::string plain = Cncal({"2009", "9"}).out;
    // Standard output is a pipe here, so auto means plain.
    EXPECT_EQ(Cncal({"--color=auto", "2009", "9"}).out, plain);
    EXPECT_EQ(Cncal({"--color=never", "2009", "9"}).out, plain);
    EXPECT_EQ(Cncal({"2009", "9"}, WithEnv({{"NO_COLOR", "1"}})).out, plain);

    const std::string coloured = Cncal({"--color=always", "2009", "9"}).out;
    EXPECT_NE(coloured, plain);
    // Each search includes the reset sequence right after the text, so it also proves that the
    // colour ends with the word and does not run into the padding. 6 September 2009 is a Sunday,
    // the 4th is 七月十六, and 八月 stands in the cell of the 19th in place of 初一.
    EXPECT_NE(coloured.find("\x1b[31m6\x1b[0m"), std::string::npos) << "Sunday in red";
    EXPECT_NE(coloured.find("\x1b[32m十三\x1b[0m"), std::string::npos) << "lunar day in green";
    EXPECT_NE(coloured.find("\x1b[31m八月\x1b[0m"), std::string::npos) << "first lunar day in red";
    EXPECT_EQ(StripSgr(coloured), plain);

    // Today is marked, in colour only.
    const std::string today =
        Cncal({"--color=always", "2009", "9"}, WithEnv({{"CNCAL_TODAY", "2009-09-04"}})).out;
    // The sequence is reverse video. The earlier coloured run had the default today in February
    // 2024, outside the month shown, and so must not contain it; only the run with 4 September
    // 2009 as today does.
    EXPECT_NE(today.find("\x1b[7m"), std::string::npos);
    EXPECT_EQ(coloured.find("\x1b[7m"), std::string::npos);
}

// A run on a terminal gets "\r\n" line ends, so its output is not compared with the plain grid as
// a whole; the tests look for pieces. TERM is removed by Cncal, which means that colour by default
// does not need TERM to be set.
TEST(CncalMonth, ColourByDefaultOnATerminalUnlessNoColorIsSet) {
    ProcessOptions terminal;
    terminal.stdoutTerminal = true;
    const ProcessResult coloured = Cncal({"2009", "9"}, terminal);
    EXPECT_EQ(coloured.exitCode, 0);
    EXPECT_NE(coloured.out.find("\x1b[31m"), std::string::npos);

    // The options object is reused with one more variable, so the two runs differ in NO_COLOR
    // alone and the missing colour can have no other cause.
    terminal.set["NO_COLOR"] = "1";
    const ProcessResult plain = Cncal({"2009", "9"}, terminal);
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out.find('\x1b'), std::string::npos);
    // Without this check an empty output would pass as "no escape found". The title shows that the
    // month was really printed.
    EXPECT_NE(plain.out.find("2009年9月"), std::string::npos);

    // An explicit choice wins over NO_COLOR.
    EXPECT_NE(Cncal({"--color=always", "2009", "9"}, WithEnv({{"NO_COLOR", "1"}})).out.find('\x1b'),
              std::string::npos);
}

// Goes through what decides about colour when standard output is a terminal: an empty NO_COLOR has
// no effect, TERM=dumb switches colour off for the default and for --color=auto, and an explicit
// --color overrides it. One options object is changed step by step, so the order of the statements
// matters.
TEST(CncalMonth, EmptyNoColorCountsAsUnsetAndDumbTerminalsGetNoColour) {
    ProcessOptions terminal;
    terminal.stdoutTerminal = true;
    terminal.set["NO_COLOR"] = "";
    EXPECT_NE(Cncal({"2009", "9"}, terminal).out.find("\x1b[31m"), std::string::npos)
        << "empty NO_COLOR is unset";

    // NO_COLOR is removed before TERM is set, which leaves TERM=dumb as the only reason for the
    // missing colour in the runs that follow.
    terminal.set.erase("NO_COLOR");
    terminal.set["TERM"] = "dumb";
    const ProcessResult dumb = Cncal({"2009", "9"}, terminal);
    EXPECT_EQ(dumb.exitCode, 0);
    EXPECT_EQ(dumb.out.find('\x1b'), std::string::npos);
    EXPECT_NE(dumb.out.find("2009年9月"), std::string::npos);
    EXPECT_EQ(Cncal({"--color=auto", "2009", "9"}, terminal).out.find('\x1b'), std::string::npos);
    // Asked for, colour comes on a dumb terminal too; a bare --color means always.
    EXPECT_NE(Cncal({"--color", "2009", "9"}, terminal).out.find('\x1b'), std::string::npos);
    // Standard output is a pipe in this run, so only "always" can explain the colour. It also
    // shows that 2009 after a bare --color is read as the year: the option takes a value only when
    // it is joined by "=".
    EXPECT_NE(Cncal({"--color", "2009", "9"}).out.find('\x1b'), std::string::npos);
    terminal.set["TERM"] = "xterm-256color";
    EXPECT_NE(Cncal({"2009", "9"}, terminal).out.find('\x1b'), std::string::npos);
}

// A bad CNCAL_TODAY is reported once and ignored: months still print.
TEST(CncalMonth, BadTodayIsReportedOnceAndIgnored) {
    // The month without a bad value. A later run with the impossible month 2024-13-01 has to print
    // the same bytes, so a value of the right shape that names no day is ignored just as garbage
    // is.
    const std::string plain = Cncal({"2024", "1"}).out;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"2024", "1"}, {"2024"}, {"--color=always", "2024", "1"}, {}}) {
        // The argument count tells the cases apart in a failure message: 2, 1, 3 and 0. The last
        // case has no month given, so the program has to fall back on a date of its own and still
        // print a grid.
        SCOPED_TRACE(args.size());
        const ProcessResult r = Cncal(args, WithEnv({{"CNCAL_TODAY", "garbage\x1b[2J"}}));
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_NE(r.out.find("年"), std::string::npos);
        // The first newline must be the last byte, which means one line and no more. For an empty
        // text both sides would be npos and still agree, so the searches for the variable's name
        // and value after it are what proves that a report was written.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "exactly one line: " << r.err;
        EXPECT_NE(r.err.find("CNCAL_TODAY"), std::string::npos) << r.err;
        // The value is quoted with its escape byte written out as the four characters \x1b, so a
        // value from the environment cannot clear the screen through the message.
        EXPECT_NE(r.err.find("'garbage\\x1b[2J'"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Cncal({"2024", "1"}, WithEnv({{"CNCAL_TODAY", "2024-13-01"}})).out, plain);
    // Commands that have no today say nothing about it.
    EXPECT_EQ(Cncal({"--date", "2024-01-01"}, WithEnv({{"CNCAL_TODAY", "garbage"}})).err, "");
}

// An empty CNCAL_TODAY is no bad value but no value, as an empty NO_COLOR is: today is the
// system's date, marked, and nothing is reported.
TEST(CncalMonth, EmptyTodayCountsAsUnset) {
    ProcessOptions unset;
    // RunProcess is called directly because Cncal would fill in its fixed date. The other colour
    // and width variables that Cncal removes are therefore listed by hand.
    unset.unset = {"CNCAL_TODAY", "NO_COLOR", "TERM", "COLUMNS"};
    // The copy keeps CNCAL_TODAY in its unset list and also sets it to the empty string. The
    // program is to see a variable that exists and is empty, which again needs the set list to
    // win.
    ProcessOptions empty = unset;
    empty.set["CNCAL_TODAY"] = "";
    const ProcessResult withoutToday = RunProcess(CNCAL_EXE, {"--color=always"}, unset);
    const ProcessResult emptyToday = RunProcess(CNCAL_EXE, {"--color=always"}, empty);
    EXPECT_EQ(emptyToday.exitCode, 0);
    EXPECT_EQ(emptyToday.err, "");
    EXPECT_NE(emptyToday.out.find("\x1b[7m"), std::string::npos) << "today is marked";
    // The month and the marked day must both agree with the run that had no variable at all, so an
    // empty value leads to the very same date.
    EXPECT_EQ(emptyToday.out, withoutToday.out);
}

// Every cell starts on a multiple of seven columns, whatever the width of its text.
TEST(CncalMonth, CellsStayAlignedWithWideText) {
    // Months with three-character festivals, a leap month, the reform, an era title, and
    // official days off and make-up working days beside one- and two-digit days.
    for (const auto& [year, month] :
         std::vector<std::pair<std::string, std::string>>{{"2009", "10"},
                                                          {"2024", "2"},
                                                          {"2024", "10"},
                                                          {"2023", "3"},
                                                          {"2020", "6"},
                                                          {"1582", "10"},
                                                          {"1900", "1"},
                                                          {"2100", "12"}}) {
        SCOPED_TRACE(year + "-" + month);
        const ProcessResult r = Cncal({year, month});
        ASSERT_EQ(r.exitCode, 0);
        const std::vector<std::string> lines = SplitLines(r.out);
        // ASSERT leaves the test at once when the output is too short. With an EXPECT the loop
        // over the lines could run zero times and the month would seem aligned.
        ASSERT_GE(lines.size(), 6u);
        // Starts after the title, which is centred free text and does not follow the cells.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // Seven cells of six columns and six blank columns between them make 7 * 6 + 6 = 48.
            // The width is measured in terminal columns, where a Chinese character counts two, not
            // in bytes.
            EXPECT_LE(cli::DisplayWidth(lines[i]), 48) << lines[i];
            // The legend of the marks is free text, the last line.
            if (lines[i].find(" = ") != std::string::npos) {
                // A line with " = " anywhere but at the end would mean that the legend had been
                // printed inside the grid; the check keeps this exception from hiding such a line.
                EXPECT_EQ(i, lines.size() - 1) << lines[i];
                continue;
            }
            // Visits the separators 6, 13, 20, 27, 34 and 41. A three-character festival such as
            // 元宵节 fills its cell to the last column, 0 to 5 in the first cell, and must leave
            // column 6 blank; a text one character longer would be found here.
            for (int column = 6; column < 48; column += 7)
                EXPECT_TRUE(ColumnIsBlank(lines[i], column))
                    << "column " << column << ": " << lines[i];
        }
    }
}

// The era stands in square brackets after the animal for a month of 1900 and is absent from 1949
// on, so a missing '[' means no era text. In January 1900 the year name is still 己亥, the lunar
// year that runs until 31 January, while the era text already counts the civil year as 光绪26年.
TEST(CncalMonth, TitleNamesYearCycleAnimalAndEraBefore1949) {
    const std::string title1900 = SplitLines(Cncal({"1900", "1"}).out)[0];
    EXPECT_NE(title1900.find("1900年1月 己亥年 猪年 [清]德宗 爱新觉罗载湉 光绪26年"),
              std::string::npos)
        << title1900;
    const std::string title1949 = SplitLines(Cncal({"1949", "1"}).out)[0];
    EXPECT_NE(title1949.find("1949年1月 戊子年 鼠年"), std::string::npos) << title1949;
    EXPECT_EQ(title1949.find('['), std::string::npos);
}

// The title's year name and animal both name the lunar year of the 1st, also when the 1st
// lies between 春节 and 立春 (2023-02-01) or in a lunar year that began before 立春 (1574-02).
TEST(CncalMonth, TitleYearNameGoesWithItsAnimal) {
    // February and March 2024 lie on the two sides of 春节, 10 February: the 1st of February still
    // belongs to 癸卯年 and the 1st of March to 甲辰年. Name and animal are searched for as one string,
    // so one cannot change without the other.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"2023", "2"}, "2023年2月 癸卯年 兔年"},
        {{"2024", "2"}, "2024年2月 癸卯年 兔年"},
        {{"2024", "3"}, "2024年3月 甲辰年 龙年"},
        {{"1574", "2"}, "1574年2月 甲戌年 狗年"},
    };
    for (const auto& [args, expected] : cases) {
        const std::string title = SplitLines(Cncal(args).out)[0];
        EXPECT_NE(title.find(expected), std::string::npos) << title;
    }
}

TEST(CncalMonth, October1582SkipsTheReformDays) {
    // Looks at the printed grid rather than at dates. The three numbers side by side show that 15
    // follows 4 in the next cell of the same week, so no cells are left empty for the ten days
    // that were dropped.
    const std::vector<std::string> lines = SplitLines(Cncal({"1582", "10"}).out);
    // Julian Thursday 4 October is followed by Gregorian Friday 15 October.
    bool found = false;
    for (const std::string& line : lines)
        if (line.find("  4     15     16") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    // The blanks on both sides are part of the search: " 5 " is not found in 15 or 25, so only a
    // cell that holds the number 5 by itself would fail. The title escapes too, since its numbers
    // are followed by 年 and 月.
    for (const std::string& line : lines)
        for (const char* gone : {" 5 ", " 9 ", " 14 "})
            EXPECT_EQ(line.find(gone), std::string::npos) << line;
}

// Each title is searched with the year in front and 月 and a blank behind, so month 1 is not
// satisfied by the titles of months 11 or 12. The pair 除夕 and 春节 is found in neighbouring cells of
// one text line, which needs the 9th and 10th of February to fall in the same week.
TEST(CncalMonth, YearPrintsTwelveMonths) {
    const ProcessResult r = Cncal({"2024"});
    EXPECT_EQ(r.exitCode, 0);
    for (int month = 1; month <= 12; ++month)
        EXPECT_NE(r.out.find("2024年" + std::to_string(month) + "月 "), std::string::npos) << month;
    // February 2024 holds the lunar new year: 春节 on the 10th, 除夕 on the 9th.
    EXPECT_NE(r.out.find("除夕   春节"), std::string::npos);
}

// Lines of a run on a terminal, which writes "\r\n" for "\n".
std::vector<std::string> TerminalLines(const std::string& out) {
    // Dropping the carriage returns lets terminal output be split and compared like piped output.
    // It removes them wherever they stand, not only before a newline.
    std::string text;
    for (const char c : out)
        if (c != '\r') text += c;
    return SplitLines(text);
}

// Titles of the months on one line of a year view.
int MonthTitlesOn(const std::string& line) {
    // Counts the text "2024年", so it fits a view of 2024 only. It also relies on the legend not
    // naming the year, which holds for 2024; the legend of a year without a published arrangement,
    // such as 2030, does name it and would be counted as a title.
    int titles = 0;
    for (std::size_t at = line.find("2024年"); at != std::string::npos;
         at = line.find("2024年", at + 1))
        ++titles;
    return titles;
}

// The number of months side by side depends on the width of the terminal. Each case checks the
// titles on the first line, that all twelve months are still there, and that no line is wider than
// COLUMNS, or than the 48 columns of one grid when months stand one below the other.
TEST(CncalMonth, YearViewUsesTheTerminalWidth) {
    const std::string piped = Cncal({"2024"}).out;
    struct Case {
        std::string columns;  // COLUMNS, "" for unset
        bool terminal;
        int perRow;
    };
    // The cases stand on both sides of each limit. Grids are 48 columns wide and four more
    // separate them, so two need 48 * 2 + 4 = 100 and three need 48 * 3 + 4 * 2 = 152: 99 gives
    // one, 100 and 151 give two, 152 gives three. A value that is no number gives one, and a pipe
    // ignores COLUMNS however large it is.
    for (const Case& c : {Case{"160", true, 3}, Case{"152", true, 3}, Case{"151", true, 2},
                          Case{"100", true, 2}, Case{"99", true, 1}, Case{"80", true, 1},
                          Case{"", true, 1}, Case{"junk", true, 1}, Case{"200", false, 1}}) {
        SCOPED_TRACE(c.columns + (c.terminal ? " on a terminal" : " into a pipe"));
        ProcessOptions options;
        options.stdoutTerminal = c.terminal;
        // An empty string stands for "leave it out" here, since Cncal removes COLUMNS from the
        // environment. Setting it to the empty value would be a different case.
        if (!c.columns.empty()) options.set["COLUMNS"] = c.columns;
        // Colour would be on by default for the terminal cases, and its sequences would be counted
        // in the widths; --color=never keeps the lines plain.
        const ProcessResult r = Cncal({"--color=never", "2024"}, options);
        EXPECT_EQ(r.exitCode, 0);
        const std::vector<std::string> lines = TerminalLines(r.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(MonthTitlesOn(lines[0]), c.perRow) << lines[0];
        int titles = 0;
        for (const std::string& line : lines) {
            titles += MonthTitlesOn(line);
            // std::stoi runs only when several months share a row, and in those cases COLUMNS is a
            // number. For "" and "junk" the limit is the constant 48, so the conversion, which
            // would throw on them, is not reached.
            EXPECT_LE(cli::DisplayWidth(line), c.perRow == 1 ? 48 : std::stoi(c.columns));
        }
        EXPECT_EQ(titles, 12);
        // With one month to a row the terminal view must equal the piped one byte for byte. The
        // lines are joined again with "\n" because TerminalLines has taken the line ends away.
        if (c.perRow == 1) {
            std::string joined;
            for (const std::string& line : lines) joined += line + "\n";
            EXPECT_EQ(joined, piped);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// --date
// ---------------------------------------------------------------------------------------------

std::map<std::string, std::string> DateReportWith(const std::string& date,
                                                  const ProcessOptions& options) {
    // Turns the report into a map from field name to value. The exit code is checked with EXPECT,
    // so after a failure the map is merely short; the tests then fail on at(), which throws for a
    // missing field.
    const ProcessResult r = Cncal({"--date", date}, options);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::map<std::string, std::string> fields;
    for (const std::string& line : SplitLines(r.out)) {
        // The name ends at the first blank and the value begins at the next character that is not
        // one, so "CnYear         2023" gives CnYear and 2023. A line with a name alone, with or
        // without padding after it, gives an empty value; blanks inside a value are kept.
        const std::size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::size_t value =
            space == std::string::npos ? space : line.find_first_not_of(' ', space);
        fields[name] = value == std::string::npos ? "" : line.substr(value);
    }
    return fields;
}

std::map<std::string, std::string> DateReport(const std::string& date) {
    return DateReportWith(date, {});
}

// Reads fields with at(), so that a field missing from the report is a failure and not an empty
// value: SolarTerm and EraText must be present and empty. The year is named by two rules in one
// report: LunarDate and Animal change at 春节, this very day, while GzYear waits for 立春 and is still
// 壬寅.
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

// The same split as in 2023 on a date that also has an era: 31 January 1900 opens the lunar year
// 庚子 with the animal 鼠, but GzYear stays 己亥 until 立春 in February. LunarNote is expected as an
// empty field, since the year is far later than 1368.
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
    EXPECT_EQ(f.at("LunarNote"), "");
}

// Before 1368 the report says that the lunar date is computed, not the calendar then issued.
TEST(CncalDate, LunarNoteBefore1368) {
    EXPECT_EQ(DateReport("1367-12-31").at("LunarNote"),
              "1368年以前的农历按真朔推算，与当时行用的历法可能相差一日（619年以前的历法用平朔）");
    // The first day without the note, next to 1367-12-31 as the last with it. The limit is a civil
    // date, 1 January 1368, and not a lunar new year.
    EXPECT_EQ(DateReport("1368-01-01").at("LunarNote"), "");
    // 1 BC runs on into AD 1 in lunar year -1.
    EXPECT_EQ(DateReport("0001-01-01").at("LunarDate"), "-1-11-19 (庚申年冬月十九)");
}

// A leap month shows in three ways: the word leap after the numeric date, 闰 in the written date,
// and CnMonth as 闰二 without 月, where an ordinary month reads 七月. Code that compares month names
// has to expect both shapes.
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
    "cn_day_text\tera_text\tsolar_term_time\tofficial_day\tofficial_holiday";

// Rows of a dump by date.
std::map<std::string, std::vector<std::string>> Dump(const std::string& from, const std::string& to,
                                                     std::vector<std::string>* order = nullptr) {
    // Runs one dump, checks its header and the number of columns of each row, and returns the rows
    // by date. Failures are recorded without stopping, so callers that index a row use at().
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
        EXPECT_EQ(fields.size(), 20u) << lines[i];
        // The map sorts its keys as text and keeps one row for a date, so the sequence of the
        // output and a date printed twice can be seen only here. Dates are appended; a vector used
        // for two dumps has to be cleared in between.
        if (order) order->push_back(fields[0]);
        // std::move is only a cast at this point: the first field has been read as the key before
        // the assignment takes the strings out of the vector.
        rows[fields[0]] = std::move(fields);
    }
    return rows;
}

// Term days and moments from the ephemeris, and the formulas behind --formula: --date, dump,
// the ICS event and the almanac agree on the day and the minute.
TEST(CncalTermMoments, EphemerisByDefaultFormulaOnRequest) {
    // Moments close to midnight are chosen because a few minutes then change the day. 大雪 of 2020
    // falls at 00:09 on 7 December by the ephemeris and at 23:59 on 6 December by the formula, so
    // a command that mixed the two would name the wrong date and not merely another minute.
    const struct {
        std::vector<std::string> args;
        std::string date, term, time;
    } cases[] = {
        {{}, "2020-12-07", "大雪", "00:09"}, {{"--formula"}, "2020-12-06", "大雪", "23:59"},
        {{}, "2016-07-07", "小暑", "00:03"}, {{"--formula"}, "2016-07-06", "小暑", "23:47"},
        {{}, "2083-02-03", "立春", "23:58"},
    };
    for (const auto& c : cases) {
        // The reckoning comes first and the command after it, so --formula is given as a global
        // option before --date, dump and ics alike.
        std::vector<std::string> date = c.args;
        date.insert(date.end(), {"--date", c.date});
        const ProcessResult r = Cncal(date);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Both fields are searched as one string, so the time must stand on the line directly
        // after the term. The blanks fill the names up to 15 characters, the column where the
        // values of the report begin.
        EXPECT_NE(r.out.find("SolarTerm      " + c.term + "\nSolarTermTime  " + c.time + "\n"),
                  std::string::npos)
            << c.date << '\n'
            << r.out;

        std::vector<std::string> dump = c.args;
        dump.insert(dump.end(), {"dump", c.date, c.date});
        const ProcessResult d = Cncal(dump);
        ASSERT_EQ(d.exitCode, 0) << d.err;
        // Element 0 is the header, so the single row of a one-day dump is element 1. In the
        // fields, counted from 0, 11 is solar_term and 17 is solar_term_time.
        const std::vector<std::string> fields = SplitTabs(SplitLines(d.out).at(1));
        ASSERT_EQ(fields.size(), 20u);
        EXPECT_EQ(fields[11], c.term) << c.date;
        EXPECT_EQ(fields[17], c.time) << c.date;

        std::vector<std::string> ics = c.args;
        const std::string year = c.date.substr(0, 4);
        // A term may share its day with a festival. With --only terms the file holds no other
        // kind, and the first event found on the date is the term's own.
        ics.insert(ics.end(), {"ics", year, year, "--only", "terms"});
        const ProcessResult e = Cncal(ics);
        ASSERT_EQ(e.exitCode, 0) << e.err;
        // Calendar files write dates without hyphens: characters 5 and 6 of 2020-12-07 are the
        // month and 8 and 9 the day, which gives 20201207.
        const std::size_t at =
            e.out.find("DTSTART;VALUE=DATE:" + year + c.date.substr(5, 2) + c.date.substr(8, 2));
        ASSERT_NE(at, std::string::npos) << c.date;
        // Equal positions mean that the first SUMMARY after the date is the one with this term,
        // and not one of a later event. The description is tested in the same way: "DESCRIPTION:"
        // has 12 characters, so its value must begin with the time of the term.
        EXPECT_EQ(e.out.find("SUMMARY:" + c.term, at), e.out.find("SUMMARY:", at)) << c.date;
        EXPECT_EQ(e.out.find("交节 " + c.time + " (北京时间)", at),
                  e.out.find("DESCRIPTION:", at) + 12)
            << c.date;
    }
    // The day before and after, from the other reckoning, has no term.
    EXPECT_EQ(DateReport("2020-12-06").at("SolarTerm"), "");
    EXPECT_EQ(DateReport("2020-12-06").at("SolarTermTime"), "");
}

// Month starts that move: 2057's ninth month, and 春节 1916 on the published day.
TEST(CncalTermMoments, MonthStartsFromTheEphemeris) {
    EXPECT_EQ(DateReport("2057-09-29").at("CnDay"), "初一");
    EXPECT_EQ(DateReport("1916-02-03").at("CnHoliday"), "春节");
    // By the formula 春节 of 1916 falls a day later than by the ephemeris, 4 instead of 3 February.
    // The cases below take the same pair of dates through the commands that start from a lunar
    // date.
    const ProcessResult r = Cncal({"--formula", "--date", "1916-02-04"});
    EXPECT_NE(r.out.find("CnHoliday      春节"), std::string::npos) << r.out;

    // A typed lunar date and a lunar anniversary follow the same reckoning as the grid.
    const struct {
        std::vector<std::string> reckoning;
        std::string day;
    } cases[] = {{{}, "1916-02-03"}, {{"--formula"}, "1916-02-04"}};
    for (const auto& c : cases) {
        std::vector<std::string> lunar = c.reckoning;
        lunar.insert(lunar.end(), {"lunar", "1916-01-01"});
        const ProcessResult typed = Cncal(lunar);
        ASSERT_EQ(typed.exitCode, 0) << typed.err;
        // rfind with position 0 can match only at the very beginning, so it tests a prefix: the
        // report of the typed date must open with the expected civil date.
        EXPECT_EQ(typed.out.rfind("Date           " + c.day, 0), 0u) << typed.out;

        std::vector<std::string> ics = c.reckoning;
        // The anniversary 01-01 is the first day of the lunar year and so has to move with 春节 when
        // the reckoning changes.
        ics.insert(ics.end(), {"ics", "1916", "1916", "--only", "lunar", "--event", "A=01-01"});
        const ProcessResult events = Cncal(ics);
        ASSERT_EQ(events.exitCode, 0) << events.err;
        const std::string start = "DTSTART;VALUE=DATE:" + c.day.substr(0, 4) + c.day.substr(5, 2) +
                                  c.day.substr(8, 2) + "\r\n";
        // The search goes backwards from the summary because DTSTART stands before SUMMARY within
        // an event. The date string ends with the line end, so it cannot match a longer value.
        const std::size_t at = events.out.find("SUMMARY:A");
        ASSERT_NE(at, std::string::npos) << events.out;
        EXPECT_NE(events.out.rfind(start, at), std::string::npos) << c.day;
    }
}

// A repeated --event is written once, and stderr says so.
TEST(CncalIcs, RepeatedAnniversaryIsMergedWithANote) {
    const ProcessResult r = Cncal(
        {"ics", "2024", "2024", "--only", "lunar", "--event", "A=08-15", "--event", "A=08-15"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("1 repeated anniversary"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("merged"), std::string::npos) << r.err;
    std::size_t events = 0;
    // The exact text SUMMARY:A is counted through the whole file. Two identical requests must
    // leave one event for the single year asked for.
    for (std::size_t at = r.out.find("SUMMARY:A"); at != std::string::npos;
         at = r.out.find("SUMMARY:A", at + 1))
        ++events;
    EXPECT_EQ(events, 1u);
    // The counterpart: one --event of the same kind leaves standard error empty, so the note
    // appears only when something was merged.
    const ProcessResult single = Cncal({"ics", "2024", "2024", "--event", "A=08-15"});
    EXPECT_EQ(single.err, "");
}

// Follows the change from the second month to the leap second month and on to the third. The cycle
// columns count from 0 at 甲子: 癸卯, the fortieth pair, is written as 39. Animals count from 0 at 鼠
// as well, so 兔 is 3.
TEST(CncalDump, RowsAcrossALeapMonth) {
    const auto rows = Dump("2023-03-20", "2023-04-21");
    // Twelve days from 20 to 31 March and twenty-one of April make 33, both ends included.
    ASSERT_EQ(rows.size(), 33u);
    using Row = std::vector<std::string>;
    // date ok lunar_year lunar_month is_leap lunar_day year_cycle month_cycle day_cycle
    // animal_index constellation_index solar_term holiday cn_holiday cn_month_text cn_day_text era
    // solar_term_time, official_day, official_holiday
    EXPECT_EQ(rows.at("2023-03-21"),
              (Row{"2023-03-21", "1",    "2023", "2", "0",    "30",   "39", "51",    "14", "3",
                   "0",          "春分", "",     "",  "二月", "三十", "",   "05:24", "",   ""}));
    // Compared with the day before, the leap flag turns to 1 and the lunar day restarts at 1 while
    // lunar_month stays 2. month_cycle stays 51, because it changes with the solar terms, at 清明 on
    // 5 April, and not with the lunar month.
    EXPECT_EQ(rows.at("2023-03-22"),
              (Row{"2023-03-22", "1", "2023", "2", "1",    "1",    "39", "51", "15", "3",
                   "0",          "",  "",     "",  "闰二", "初一", "",   "",   "",   ""}));
    EXPECT_EQ(rows.at("2023-04-05").at(11), "清明");
    EXPECT_EQ(rows.at("2023-04-05").at(7), "52");  // 丙辰 from 清明 on
    EXPECT_EQ(rows.at("2023-04-19").at(14), "闰二");
    EXPECT_EQ(rows.at("2023-04-19").at(15), "廿九");
    // The leap month has 29 days, so 廿九 on 19 April is followed by 初一 of 三月 on the 20th, where the
    // leap flag goes back to 0.
    EXPECT_EQ(rows.at("2023-04-20").at(4), "0");
    EXPECT_EQ(rows.at("2023-04-20").at(14), "三月");
    EXPECT_EQ(rows.at("2023-04-20").at(15), "初一");
    EXPECT_EQ(rows.at("2023-04-01").at(12), "愚人节");
}

// Covers the two places where civil dates jump: the ten days dropped in October 1582 and the
// missing year 0. In both the lunar day and the day cycle run on without a break, so a dump that
// merely added one to the civil day would fail.
TEST(CncalDump, ReformGapAndEraBoundariesInOrder) {
    std::vector<std::string> order;
    const auto rows = Dump("1582-10-03", "1582-10-16", &order);
    EXPECT_EQ(order,
              (std::vector<std::string>{"1582-10-03", "1582-10-04", "1582-10-15", "1582-10-16"}));
    // Lunar month 9, day 18 and day cycle 9 on 4 October are followed by day 19 and cycle 10 on 15
    // October: two neighbouring days with eleven between their numbers.
    EXPECT_EQ(rows.at("1582-10-04").at(3), "9");
    EXPECT_EQ(rows.at("1582-10-04").at(5), "18");
    EXPECT_EQ(rows.at("1582-10-04").at(8), "9");
    EXPECT_EQ(rows.at("1582-10-15").at(5), "19");
    EXPECT_EQ(rows.at("1582-10-15").at(8), "10");
    EXPECT_EQ(rows.at("1582-10-15").at(16), "[明]神宗 朱翊钧 万历10年");

    // Dump appends to the vector, so the four dates of the first range have to go before the
    // second is compared.
    order.clear();
    // The year -0001 is 1 BC and the next is 0001. The sequence is compared through `order` and
    // not through the map, which sorts its keys as text.
    const auto era = Dump("-0001-12-30", "0001-01-02", &order);
    EXPECT_EQ(order,
              (std::vector<std::string>{"-0001-12-30", "-0001-12-31", "0001-01-01", "0001-01-02"}));
    // 1 January AD 1: lunar year -1 (1 BC), month 11, day 19; cycles 56 (庚申), 24, 13.
    EXPECT_EQ(era.at("0001-01-01"), (std::vector<std::string>{"0001-01-01",
                                                              "1",
                                                              "-1",
                                                              "11",
                                                              "0",
                                                              "19",
                                                              "56",
                                                              "24",
                                                              "13",
                                                              "8",
                                                              "9",
                                                              "",
                                                              "元旦节",
                                                              "",
                                                              "冬月",
                                                              "十九",
                                                              "[西汉]平帝 刘衍 元始元年",
                                                              "",
                                                              "",
                                                              ""}));
    EXPECT_EQ(era.at("-0001-12-31").at(16), "[西汉]哀帝 刘欣 元寿2年");  // 1 BC
}

// The civil calendar reaches further than the lunar one. Beyond its ends a row is still written,
// with ok as 0, the lunar columns empty, and the Gregorian festival or the era kept where there is
// one.
TEST(CncalDump, DatesOutsideTheLunarYearsKeepEraAndEmptyLunarColumns) {
    const auto late = Dump("2100-12-31", "2101-01-01");
    EXPECT_EQ(late.at("2100-12-31").at(1), "1");
    EXPECT_EQ(late.at("2100-12-31").at(3), "12");
    EXPECT_EQ(late.at("2100-12-31").at(5), "1");
    const std::vector<std::string>& off = late.at("2101-01-01");
    EXPECT_EQ(off.at(1), "0");
    // These are lunar year, month, leap flag and day, the animal, and the written month and day,
    // counted from 0.
    for (const int column : {2, 3, 4, 5, 9, 14, 15}) EXPECT_EQ(off.at(column), "") << column;
    EXPECT_EQ(off.at(12), "元旦节");
    EXPECT_EQ(off.at(16), "");

    // The two dates are the limit at the early end: the lunar columns are empty on the last day of
    // -850 and ok turns to 1 on the next day, the first of -849. The era is filled even on the day
    // without lunar data.
    const auto early = Dump("-0850-12-31", "-0849-01-01");
    EXPECT_EQ(early.at("-0850-12-31").at(1), "0");
    EXPECT_EQ(early.at("-0850-12-31").at(2), "");
    EXPECT_NE(early.at("-0850-12-31").at(16), "");  // the era table reaches back to -2069
    EXPECT_EQ(early.at("-0849-01-01").at(1), "1");
}

// ---------------------------------------------------------------------------------------------
// lunar
// ---------------------------------------------------------------------------------------------

// Every form of a lunar date prints the --date report of its civil date.
TEST(CncalLunar, InputFormsPrintTheDateReportOfTheCivilDate) {
    struct Case {
        std::vector<std::string> args;
        std::string civil;
    };
    // The forms include numerals, Chinese month and day names, one joined text and a leap month
    // marked as "leap", as L or as 闰. Without such a mark 2023-02-01 is the ordinary second month,
    // 20 February, and with it the leap one, 22 March. The "--" ends the options, after which
    // plain arguments still work.
    const std::vector<Case> cases{
        {{"lunar", "2024", "8", "15"}, "2024-09-17"},
        {{"lunar", "2024-08-15"}, "2024-09-17"},
        {{"lunar", "2024", "八月", "十五"}, "2024-09-17"},
        {{"lunar", "农历2024年八月十五"}, "2024-09-17"},
        {{"lunar", "2024", "八月", "15"}, "2024-09-17"},
        {{"lunar", "2023", "2", "1", "leap"}, "2023-03-22"},
        {{"lunar", "2023-L02-01"}, "2023-03-22"},
        {{"lunar", "2023", "闰二月", "初一"}, "2023-03-22"},
        {{"lunar", "2023", "2", "1"}, "2023-02-20"},  // the ordinary month before it
        {{"lunar", "2023", "正月", "初一"}, "2023-01-22"},
        {{"lunar", "2022", "腊月", "三十"}, "2023-01-21"},
        {{"lunar", "1582", "九月", "十八"}, "1582-10-04"},
        {{"lunar", "1582", "九月", "十九"}, "1582-10-15"},
        {{"lunar", "2100", "腊月", "初一"}, "2100-12-31"},
        {{"lunar", "--", "2024", "8", "15"}, "2024-09-17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " -> " + c.civil);
        const ProcessResult r = Cncal(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // The whole report is compared with that of --date, so the form in which a date was typed
        // leaves no trace in the output. Both runs come from the program; the civil date in the
        // table is the independent fact.
        EXPECT_EQ(r.out, Cncal({"--date", c.civil}).out);
    }
    EXPECT_NE(Cncal({"lunar", "2023-L02-01"}).out.find("2023-02-01 leap (癸卯年闰二月初一)"),
              std::string::npos);
}

// A date written with a reign era prints the report of its civil date with the era and the date
// as typed after the era text; the Qing days agree with ICU's Chinese calendar.
TEST(CncalLunar, AnEraDateAddsItsEraToTheReport) {
    struct Case {
        std::vector<std::string> args;
        std::string civil;
        std::string eraDate;
    };
    // A date in the era 民国 is read in two ways. With a lunar day name, 正月初一, it is a lunar date
    // and falls on 1912-02-18; in numerals, 1月1日, it is a civil date and falls on 1912-01-01. The
    // EraDate line repeats the day in the form that was understood.
    const std::vector<Case> cases{
        {{"lunar", "光绪十年三月初五"}, "1884-03-31", "[清]德宗 爱新觉罗载湉 光绪10年三月初五"},
        {{"lunar", "清光緒10年3月5日"}, "1884-03-31", "[清]德宗 爱新觉罗载湉 光绪10年三月初五"},
        {{"lunar", "光绪十年", "三月", "初五"},
         "1884-03-31",
         "[清]德宗 爱新觉罗载湉 光绪10年三月初五"},
        {{"lunar", "康熙3年正月初一"}, "1664-01-28", "[清]圣祖 爱新觉罗玄烨 康熙3年正月初一"},
        // The last day of 光绪's last year falls in 1909, whose era text is 宣统's.
        {{"lunar", "光绪三十四年腊月三十"}, "1909-01-21", "[清]德宗 爱新觉罗载湉 光绪34年腊月三十"},
        {{"lunar", "民国元年正月初一"}, "1912-02-18", "[近、现代]中华民国  民国元年正月初一"},
        {{"lunar", "民国元年1月1日"}, "1912-01-01", "[近、现代]中华民国  民国元年1月1日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " -> " + c.civil);
        const ProcessResult r = Cncal(c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        std::string expected = Cncal({"--date", c.civil}).out;
        // The search for "\nEraText" plus one gives the start of that line, and the search for
        // '\n' from there gives its end. The new line goes right behind it, so the expected report
        // equals that of --date with one line more and nothing else changed.
        const std::size_t after = expected.find('\n', expected.find("\nEraText") + 1);
        ASSERT_NE(after, std::string::npos);
        expected.insert(after + 1, "EraDate        " + c.eraDate + "\n");
        EXPECT_EQ(r.out, expected);
    }
}

// An era name that fits several rulers is not resolved by a guess: the program exits with 2,
// prints no report and lists each candidate with the name to type and the date it would give. At
// least four lines are needed, the question and three candidates.
TEST(CncalLunar, AnAmbiguousEraListsItsCandidatesAndIsBadInput) {
    const ProcessResult r = Cncal({"lunar", "建武二年三月初五"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> lines = SplitLines(r.err, "\n");
    ASSERT_GE(lines.size(), 4u) << r.err;
    EXPECT_EQ(
        lines[0],
        "cncal: ambiguous date '建武二年三月初五': 3 eras called 建武 have a year 2; write the "
        "dynasty or the ruler before the era, one of:");
    // Only the beginning of each candidate line is fixed, up to the year. The rest of the date is
    // tested by feeding one of the proposals back in.
    EXPECT_EQ(lines[1].rfind("cncal:   东汉 光武帝 建武 (25-56): 0026-", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("cncal:   东晋 元帝 建武 (317-318): 0318-", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("cncal:   南朝/齐 明帝 建武 (494-498): 0495-", 0), 0u) << lines[3];
    // Each candidate's date is what the qualified text gives.
    const std::string han = Cncal({"lunar", "东汉建武二年三月初五"}).out;
    // The date is the last word of the candidate line, found after its last blank. Typing the era
    // with its dynasty must give a report that opens with that date, so the list cannot promise
    // something the command does not keep.
    EXPECT_NE(han.find("Date           " + lines[1].substr(lines[1].rfind(' ') + 1)),
              std::string::npos)
        << han;
}

TEST(CncalLunar, EraRefusalsSayWhyInEnglish) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Messages are compared in full with their line ends, so rewording one means changing it here.
    // Each refusal has its own cause: a year beyond the era's end, a dynasty without that era, a
    // missing year, a leap month that year did not have, a year outside the range, and a day that
    // the civil month lacks.
    const Case cases[] = {
        {"光绪三十五年正月初一",
         "cncal: invalid date '光绪三十五年正月初一': 清 德宗 光绪 (1875-1908) has no year 35\n"},
        {"北魏建武二年三月初五",
         "cncal: invalid date '北魏建武二年三月初五': 北魏 had no era 建武; 建武 is an era of:\n"
         "cncal:   东汉 光武帝 建武 (25-56)\ncncal:   东晋 元帝 建武 (317-318)\n"
         "cncal:   南朝/齐 明帝 建武 (494-498)\n"},
        {"宣统",
         "cncal: invalid date '宣统': the era 宣统 needs its year, such as 宣统元年 or "
         "宣统10年\n"},
        {"光绪十年闰二月初一",
         "cncal: invalid date '光绪十年闰二月初一': 光绪10年 (lunar year 1884) has no leap month "
         "2 (its leap month is 5)\n"},
        {"元寿元年三月初五",
         "cncal: invalid date '元寿元年三月初五': 元寿元年 (lunar year -2) lies outside the years "
         "1..2100\n"},
        {"民国元年2月30日",
         "cncal: invalid date '民国元年2月30日': 民国 dates in numerals are civil dates: 1912-02 "
         "has no day 30\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = Cncal({"lunar", c.text});
        EXPECT_EQ(r.exitCode, 2) << c.text;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
}

// ---------------------------------------------------------------------------------------------
// ics
// ---------------------------------------------------------------------------------------------

struct IcsEventRecord {
    // The key keeps the parameters, so a start date is found under "DTSTART;VALUE=DATE" and not
    // under DTSTART. A property that occurs twice in an event keeps the later value.
    std::map<std::string, std::string> props;  // unfolded "NAME;PARAMS" -> value
};

// Checks the physical form and returns the unfolded events.
std::vector<IcsEventRecord> ParseIcs(const std::string& text) {
    // The file must end with a complete line, CR and LF. After it each LF is checked for the CR
    // before it, since a single bare LF makes a calendar file invalid for strict readers.
    EXPECT_TRUE(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
    // Holds the lines after unfolding. The checks on length and encoding have to see the physical
    // lines first, because joining would hide a line that is too long or a character cut in two.
    std::vector<std::string> logical;
    for (const std::string& physical : SplitLines(text, "\r\n")) {
        // RFC 5545 limits a line to 75 octets without its line end. The size is in bytes, so
        // Chinese text, three bytes a character, reaches it after about 25 characters.
        EXPECT_LE(physical.size(), 75u) << physical;
        // Every physical line is whole UTF-8: no character split by folding.
        std::string_view rest = physical;
        while (!rest.empty()) {
            const cli::DecodedChar c = cli::DecodeUtf8(rest);
            // A malformed sequence is expected to come out of the decoder as U+FFFD. If folding
            // cut a character in the middle, its halves would stand on two lines and neither would
            // decode.
            EXPECT_NE(c.cp, U'\uFFFD') << physical;
            rest.remove_prefix(c.length);
        }
        // A line that begins with a blank continues the one before it, and exactly one blank is
        // removed; further blanks belong to the text.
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
        // Reads events one after the other. BEGIN:VEVENT must not occur inside an event nor
        // END:VEVENT outside one, and properties of the calendar itself, outside the events, are
        // passed over.
        if (line == "BEGIN:VEVENT") {
            EXPECT_FALSE(inEvent);
            inEvent = true;
            events.emplace_back();
        } else if (line == "END:VEVENT") {
            EXPECT_TRUE(inEvent);
            inEvent = false;
        } else if (inEvent) {
            // Only the first colon separates name and value, so a value with a time or an address
            // in it stays whole.
            const std::size_t colon = line.find(':');
            EXPECT_NE(colon, std::string::npos) << line;
            events.back().props[line.substr(0, colon)] = line.substr(colon + 1);
        }
    }
    EXPECT_FALSE(inEvent);
    return events;
}

// Gives the first event with this summary, in file order, or null. The pointer leads into the
// vector passed in and is good only as long as that vector lives, so a caller that wants to read
// the event must keep the vector in a variable.
const IcsEventRecord* FindEvent(const std::vector<IcsEventRecord>& events,
                                const std::string& summary) {
    for (const IcsEventRecord& e : events)
        if (e.props.at("SUMMARY") == summary) return &e;
    return nullptr;
}

// Reads the file back and compares it with dates known from elsewhere. All events are for whole
// days, for which the end date is exclusive: 春节 on 10 February ends on the 11th.
TEST(CncalIcs, Year2024ParsesBackWithFestivalsAndTermsOnTheirDates) {
    const ProcessResult r = Cncal({"ics", "2024", "2024"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The year's events contain lines longer than the limit. Without a folded line in the file,
    // the unfolding in ParseIcs would not have been exercised.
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
        // insert tells through `second` whether the value was new. Calendar programs recognise an
        // event by its UID, so two events sharing one would replace each other on import.
        EXPECT_TRUE(uids.insert(e.props.at("UID")).second) << "duplicate UID " << e.props.at("UID");
    }
    EXPECT_EQ(byCategory["节气"], 24);
    EXPECT_EQ(byCategory["公历节日"], 18);
    EXPECT_EQ(byCategory["农历节日"], 8);
    // Line breaks in the description are escaped.
    EXPECT_NE(FindEvent(events, "春节")->props.at("DESCRIPTION").find("\\n农历 甲辰年正月初一"),
              std::string::npos);
}

// Importing a file again must update events and not double them. The output may therefore depend
// neither on the day of the run nor on the range asked for, and each event has to keep its UID.
TEST(CncalIcs, SameEventsGetTheSameBytesAndUidsOnEveryRun) {
    const ProcessResult once = Cncal({"ics", "2024", "2024"});
    // Another today, six years later, shows that the date of the run does not enter the file, not
    // even through DTSTAMP.
    const ProcessResult again =
        Cncal({"ics", "2024", "2024"}, WithEnv({{"CNCAL_TODAY", "2030-01-01"}}));
    // The comparison is made inside EXPECT_TRUE, so a difference is reported as false without
    // printing two whole calendars.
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
    // The event of 春节 2024 must occur exactly once in the file for 2023 to 2025, under the same
    // UID and on the same day; its neighbours of 2023 and 2025 must have UIDs of their own.
    EXPECT_EQ(matches, 1);
}

TEST(CncalIcs, JulianDatesAreWrittenInTheGregorianCalendar) {
    // Julian 1 January 1500 is Gregorian 10 January 1500.
    const std::vector<IcsEventRecord> events = ParseIcs(Cncal({"ics", "1500", "1500"}).out);
    const IcsEventRecord* newYear = FindEvent(events, "元旦节");
    ASSERT_NE(newYear, nullptr);
    // The two calendars are nine days apart at this point, and 1 + 9 = 10. The difference grows to
    // ten only after the Julian 29 February 1500, a day the Gregorian calendar does not have.
    EXPECT_EQ(newYear->props.at("DTSTART;VALUE=DATE"), "15000110");
    EXPECT_EQ(newYear->props.at("DTEND;VALUE=DATE"), "15000111");
}

// Like FindEvent, but gives all events with the summary in the order of the file. The pointers
// lead into the vector passed in, which has to outlive them.
std::vector<const IcsEventRecord*> EventsNamed(const std::vector<IcsEventRecord>& events,
                                               const std::string& summary) {
    std::vector<const IcsEventRecord*> out;
    for (const IcsEventRecord& e : events)
        if (e.props.at("SUMMARY") == summary) out.push_back(&e);
    return out;
}

// "Date           2024-09-17 星期二" of a lunar date -> "20240917"; "" when it does not exist.
std::string LunarToIcsDate(const std::string& lunar) {
    // Asks the program itself for the civil date. A lunar date that does not exist in its year,
    // such as a leap month the year lacks, ends with an exit code other than 0 and gives "", which
    // callers use to find out whether a year has the leap month.
    const ProcessResult r = Cncal({"lunar", lunar});
    if (r.exitCode != 0) return "";
    // "Date" is padded to 15 characters and the date after it has ten, so positions 15 to 24 hold
    // 2024-09-17.
    const std::string date = r.out.substr(15, 10);
    return date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
}

// Anniversaries for 2025..2035 read back as RFC 5545, each on the day its rules give: 八月十五
// is 中秋节, 腊月三十 is always 除夕 (day 29 where the month is short), and a leap-month day
// stays in its leap month only in the year that has it.
TEST(CncalIcs, AnniversariesParseBackOnTheirDays) {
    const std::vector<std::string> args{"ics",
                                        "2025",
                                        "2035",
                                        "--event",
                                        "妈妈生日=08-15",
                                        "--event",
                                        "爷爷忌日=L03-10",
                                        "--event",
                                        "除夕祭祖=腊月三十",
                                        "--event",
                                        "闰六月纪念=L06-01"};
    const ProcessResult r = Cncal(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<IcsEventRecord> events = ParseIcs(r.out);  // CRLF, folding, UTF-8
    std::set<std::string> uids;
    for (const IcsEventRecord& e : events)
        EXPECT_TRUE(uids.insert(e.props.at("UID")).second) << "duplicate UID " << e.props.at("UID");

    // Collects the start dates of one summary in file order. Comparing two such lists checks the
    // number of events, their days and their sequence at once.
    const auto starts = [&](const std::string& summary) {
        std::vector<std::string> dates;
        for (const IcsEventRecord* e : EventsNamed(events, summary))
            dates.push_back(e->props.at("DTSTART;VALUE=DATE"));
        return dates;
    };
    for (const IcsEventRecord& e : events) {
        if (e.props.at("UID").find("anniversary") != std::string::npos) {
            EXPECT_EQ(e.props.at("CATEGORIES"), "纪念日");
        }
    }
    EXPECT_EQ(starts("妈妈生日"), starts("中秋节"));
    // The years 2025 to 2035, both included, are eleven.
    EXPECT_EQ(starts("妈妈生日").size(), 11u);
    EXPECT_EQ(starts("除夕祭祖"), starts("除夕"));
    EXPECT_EQ(starts("除夕祭祖").size(), 11u);  // lunar 2024's in January 2025, not 2035's

    std::vector<std::string> leapThree, leapSix;
    // Builds the expected days from the lunar command: the leap month where the year has it, and
    // the ordinary month of the same number otherwise. The rule for anniversaries is thus checked
    // against a different command than the one that writes the file.
    int keptLeap = 0;
    for (int year = 2025; year <= 2035; ++year) {
        const std::string y = std::to_string(year);
        std::string date = LunarToIcsDate(y + "-L03-10");
        if (date.empty()) {
            date = LunarToIcsDate(y + "-03-10");
        } else {
            ++keptLeap;
        }
        leapThree.push_back(date);
        const std::string six = LunarToIcsDate(y + "-L06-01");
        leapSix.push_back(six.empty() ? LunarToIcsDate(y + "-06-01") : six);
    }
    EXPECT_EQ(keptLeap, 1);  // 2031 has a leap third month
    EXPECT_EQ(starts("爷爷忌日"), leapThree);
    EXPECT_EQ(starts("闰六月纪念"), leapSix);
    EXPECT_EQ(starts("闰六月纪念").front(), "20250725");  // 2025 has a leap sixth month
    // The events come in order of time, so the first is the one of 2025, the year that has the
    // leap month, and the next is that of 2026. Only the description of the second has to explain
    // that the ordinary sixth month was taken.
    const IcsEventRecord* leap2025 = EventsNamed(events, "闰六月纪念").front();
    EXPECT_NE(leap2025->props.at("DESCRIPTION").find("闰六月初一"), std::string::npos);
    const IcsEventRecord* plain2026 = EventsNamed(events, "闰六月纪念")[1];
    EXPECT_NE(plain2026->props.at("DESCRIPTION").find("本年无闰六月，按六月"), std::string::npos);

    // The same arguments give the same bytes; UIDs do not depend on the range asked for.
    EXPECT_TRUE(Cncal(args).out == r.out);
    const std::vector<IcsEventRecord> one =
        ParseIcs(Cncal({"ics", "2030", "2030", "--event", "妈妈生日=08-15"}).out);
    const std::vector<const IcsEventRecord*> in2030 = EventsNamed(one, "妈妈生日");
    // The file for 2030 alone has one such event, and its UID must already be among those of the
    // long range.
    ASSERT_EQ(in2030.size(), 1u);
    EXPECT_TRUE(uids.count(in2030[0]->props.at("UID")));
}

// --only selects among the kinds the program computes; the anniversaries given by --event are
// written whatever it says. The runs differ only in the arguments added at the end, so the counts
// by category can be compared directly.
TEST(CncalIcs, OnlyChoosesKindsAndKeepsAnniversaries) {
    const auto count = [](const std::vector<std::string>& extra) {
        std::vector<std::string> args{"ics", "2024", "2024", "--event", "生日=08-15"};
        args.insert(args.end(), extra.begin(), extra.end());
        const ProcessResult r = Cncal(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::map<std::string, int> byCategory;
        for (const IcsEventRecord& e : ParseIcs(r.out)) ++byCategory[e.props.at("CATEGORIES")];
        return byCategory;
    };
    // Without --only the terms and the two kinds of festivals are written. The official days off
    // are not among them and have to be asked for.
    EXPECT_EQ(count({}), (std::map<std::string, int>{
                             {"节气", 24}, {"公历节日", 18}, {"农历节日", 8}, {"纪念日", 1}}));
    EXPECT_EQ(count({"--only", "lunar"}),
              (std::map<std::string, int>{{"农历节日", 8}, {"纪念日", 1}}));
    EXPECT_EQ(count({"--only=terms,western"}),
              (std::map<std::string, int>{{"节气", 24}, {"公历节日", 18}, {"纪念日", 1}}));
    // The three kinds in another order equal the default, so neither the order of the names nor a
    // separate value in place of "=" makes a difference.
    EXPECT_EQ(count({"--only", "western,lunar,terms"}), count({}));
}

// Takes the file of anniversaries through its accepted forms and then through the years where a
// lunar day moves or is missing: the reform of 1582, the last year of the calendar and a year
// without the month asked for.
TEST(CncalIcs, EventsFromAFileAndAcrossTheEdges) {
    const std::string path = ::testing::TempDir() + "cncal-family.txt";
    {
        std::ofstream file(path, std::ios::binary);
        // The text mixes CR LF and LF ends and has a comment, an empty line, an indented comment
        // and blanks around "=". The inner block closes the stream at its end, so the file is
        // complete before the program opens it.
        file << "# 家里的日子\r\n\r\n妈妈生日=08-15\r\n  # 旧的\n奶奶生日 = 闰三月初十\n";
    }
    const ProcessResult r =
        Cncal({"ics", "2031", "2031", "--events", path, "--event", "妈妈生日=08-15"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<IcsEventRecord> events = ParseIcs(r.out);
    EXPECT_EQ(EventsNamed(events, "妈妈生日").size(), 1u) << "given twice, written once";
    ASSERT_EQ(EventsNamed(events, "奶奶生日").size(), 1u);
    EXPECT_EQ(EventsNamed(events, "奶奶生日")[0]->props.at("DTSTART;VALUE=DATE"),
              LunarToIcsDate("2031-L03-10"));

    {
        std::ofstream file(path, std::ios::binary);
        // The wrong day is on the third line. Comments count as lines too, so the number in the
        // message agrees with what an editor shows.
        file << "a=01-01\n# fine\nb=02-31\n";
    }
    const ProcessResult bad = Cncal({"ics", "2031", "2031", "--events", path});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("cncal-family.txt:3: "), std::string::npos) << bad.err;

    // 1582: the Julian 九月十八 and the Gregorian 九月十九, written in the Gregorian calendar.
    const std::vector<IcsEventRecord> reform =
        ParseIcs(Cncal({"ics", "1582", "1582", "--event", "a=09-18", "--event", "b=09-19"}).out);
    // 九月十八 is the Julian 4 October, which is 14 October in the Gregorian calendar, and 九月十九 is
    // already the Gregorian 15 October. The two events are neighbours in the file although the
    // civil dates of that year jump.
    EXPECT_EQ(EventsNamed(reform, "a").at(0)->props.at("DTSTART;VALUE=DATE"), "15821014");
    EXPECT_EQ(EventsNamed(reform, "b").at(0)->props.at("DTSTART;VALUE=DATE"), "15821015");
    // 2100: lunar 2099's 腊月初二 in January, lunar 2100's would fall in 2101.
    const ProcessResult end = Cncal({"ics", "2100", "2100", "--event", "c=12-02"});
    EXPECT_EQ(end.err, "");
    const std::vector<IcsEventRecord> last = ParseIcs(end.out);
    ASSERT_EQ(EventsNamed(last, "c").size(), 1u);
    EXPECT_EQ(EventsNamed(last, "c")[0]->props.at("DTSTART;VALUE=DATE"), "21000111");
    // A lunar year the calendar cannot place the day in is named in a note (初始元年, 8, has no
    // 十二月); the file is still written.
    const ProcessResult early = Cncal({"ics", "8", "8", "--event", "e=12-01"});
    EXPECT_EQ(early.exitCode, 0);
    EXPECT_NE(early.err.find("note: e: the calendar cannot place 12-01 in the lunar year 8"),
              std::string::npos)
        << early.err;
    EXPECT_NE(early.out.find("END:VCALENDAR"), std::string::npos);
}

// Writes `count` distinct anniversaries, one a line, over every lunar month and day, some
// leap, some long enough to be folded, some with characters that are escaped.
std::string WriteAnniversaries(const std::string& name, int count) {
    // The number i makes each name different. For i = 10 the name has the long Chinese text, ten x
    // and "10", and the date is L11-11, since 10 % 12 + 1 = 11 and 70 % 30 + 1 = 11. For i = 9999
    // the line is day9999=4-4. Month and day stay within 1 to 12 and 1 to 30. The stream is closed
    // on return, before a program reads the file.
    const std::string path = ::testing::TempDir() + name;
    std::ofstream file(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        file << (i % 5 == 0
                     ? "纪念日，很长的名字；" + std::string(static_cast<std::size_t>(i % 40), 'x')
                     : std::string("day"))
             << i << "=" << (i % 10 == 0 ? "L" : "") << i % 12 + 1 << "-" << i * 7 % 30 + 1 << "\n";
    }
    return path;
}

// The sanitizers whose shadow memory no address-space limit leaves room for.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CNCAL_SHADOW_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The inner #if stands apart on purpose: a preprocessor without __has_feature could not parse the
// call in the same condition as the defined() test, not even behind a && that is false.
#define CNCAL_SHADOW_MEMORY 1
#endif
#endif

// What a run under a memory limit wrote: standard output is counted and dropped as it comes,
// so that the test does not hold the file either.
struct LimitedRun {
    // Stays -1 when the pipes cannot be made, and is also the value for a program ended by a
    // signal, so it never looks like a normal exit.
    int exitCode = -1;
    std::size_t outBytes = 0;
    std::size_t anniversaryEvents = 0;  // lines CATEGORIES:纪念日
    std::string tail;                   // the last bytes of standard output
    std::string err;
};

// Starts the program by fork and execve instead of RunProcess, because the limit on memory has to
// be set in the child and the huge output must be counted without being stored. The attribute is
// needed where the sanitizer variant of the only caller skips the run and leaves the function
// without a use.
[[maybe_unused]] LimitedRun RunWithAddressSpace(const std::vector<std::string>& args,
                                                rlim_t bytes) {
    // Owns the bytes that argv points to. It is filled completely before the first pointer is
    // taken, since growing the vector later would move the strings.
    std::vector<std::string> argStore{CNCAL_EXE};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string today = "CNCAL_TODAY=2024-02-10";
    // The child gets this single variable. Nothing of the developer's shell, neither HOME nor
    // XDG_DATA_HOME, can bring in a holiday file or a setting.
    char* envp[] = {today.data(), nullptr};

    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit limit{bytes, bytes};
        // The limit is set in the child, so the test program is not restricted, and it stays in
        // force across execve. The exit codes keep the causes apart: 126 for a limit that was
        // refused, 127 for a program that could not be started. _exit leaves without running the
        // exit handlers inherited from the test.
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // After dup2 the program needs only its standard descriptors. The copies of the pipe ends
        // are closed so that it does not inherit them.
        for (const int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        execve(argv[0], argv.data(), envp);
        _exit(127);
    }
    // The parent has to give up its copies of the write ends. While one of them is open, read does
    // not report the end of the data after the child has exited, and the loop would wait for ever.
    close(out[1]);
    close(err[1]);
    LimitedRun run;
    const std::string mark = "\r\nCATEGORIES:纪念日\r\n";
    std::string carry;  // the end of the previous read, where a mark may begin
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    std::vector<char> buf(1 << 16);
    // Both pipes are read in one loop. Reading one to its end first could block both sides: the
    // child would stop on the full other pipe while the parent waited for more. The loop ends when
    // both have been closed.
    while (open > 0 && poll(fds, 2, -1) >= 0) {
        for (int i = 0; i < 2; ++i) {
            // poll passes over entries with a negative descriptor, which is how a finished pipe is
            // marked below. POLLHUP has to be accepted too, because a closed pipe may report that
            // alone, and the read is what finds the end.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[i].fd, buf.data(), buf.size());
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
                continue;
            }
            const std::string_view got(buf.data(), static_cast<std::size_t>(n));
            if (i == 1) {
                run.err += got;
                continue;
            }
            run.outBytes += got.size();
            // The new bytes are searched together with the end of the read before, so a mark cut
            // in two by the size of the buffer is still found.
            std::string window = carry;
            window += got;
            for (std::size_t at = window.find(mark); at != std::string::npos;
                 at = window.find(mark, at + mark.size()))
                ++run.anniversaryEvents;
            // Keeps one byte less than the mark. With its 24 bytes that is 23: enough for any
            // beginning of a mark, and too few for a whole one, so a mark already counted is not
            // counted again in the next round.
            const std::size_t keep = std::min(window.size(), mark.size() - 1);
            carry = window.substr(window.size() - keep);
            // Keeps the last 64 bytes. With a tail of 64 and 100 new bytes the sum is 164 and the
            // cut falls at 100; while the sum is 64 or less nothing is cut.
            run.tail =
                (run.tail + std::string(got))
                    .substr(run.tail.size() + got.size() > 64 ? run.tail.size() + got.size() - 64
                                                              : 0);
        }
    }
    int status = 0;
    // Called once both pipes have ended, so the child cannot be stuck on writing. It also removes
    // the finished process and gives its status.
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The whole range with a thousand anniversaries, two million events and about 800 MB of
// text, fits in an address space of 64 MB: the calendar is written as it is computed.
TEST(CncalIcs, AThousandAnniversariesOverEveryYearIn64MB) {
#ifdef CNCAL_SHADOW_MEMORY
    GTEST_SKIP() << "the sanitizer reserves more address space than any limit allows";
#else
    const std::string path = WriteAnniversaries("cncal-thousand.txt", 1000);
    // 64 << 20 is 67,108,864 bytes. The limit covers the address space as a whole, the program's
    // code and libraries included, so a calendar held in memory before it is written could not
    // fit.
    const LimitedRun run = RunWithAddressSpace({"ics", "1", "2100", "--events", path}, 64 << 20);
    // A run over the early years may write many notes; the failure message shows only the first
    // 2000 characters of them.
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    for (const std::string& line : SplitLines(run.err))
        EXPECT_EQ(line.rfind("cncal: note: ", 0), 0u) << line;
    // The two closing lines are 27 bytes with their line ends and fit in the 64 kept. They show
    // that the output was finished and not cut off when memory ran out.
    EXPECT_TRUE(run.tail.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n")) << run.tail;
    // Every anniversary in every year but the few early ones the calendar cannot place.
    EXPECT_LE(run.anniversaryEvents, 1000u * 2100u);
    // Allows for up to 50 of the 2100 years without an event, on average for each anniversary.
    // Lower counts would mean that events were lost and not merely that some early days could not
    // be placed.
    EXPECT_GE(run.anniversaryEvents, 1000u * 2050u);
    EXPECT_GT(run.outBytes, 500u << 20);
#endif
}

// Past a limit of the events file: one line naming the file and the line, exit 2, and not a
// byte of the calendar.
TEST(CncalIcs, EventsFileLimits) {
    // /dev/zero never ends and holds no newline, so its first line has no end either. The reader
    // has to give up at the length limit instead of collecting the line.
    const ProcessResult zero = Cncal({"ics", "2024", "2024", "--events", "/dev/zero"});
    EXPECT_EQ(zero.exitCode, 2);
    EXPECT_EQ(zero.out, "");
    EXPECT_EQ(zero.err,
              "cncal: /dev/zero:1: line longer than 4096 bytes, the longest cncal reads\n");

    const std::string many = WriteAnniversaries("cncal-many.txt", 10001);
    const ProcessResult tooMany = Cncal({"ics", "2024", "2024", "--events", many});
    EXPECT_EQ(tooMany.exitCode, 2);
    EXPECT_EQ(tooMany.out, "");
    EXPECT_EQ(tooMany.err.find('\n'), tooMany.err.size() - 1) << tooMany.err;
    EXPECT_NE(tooMany.err.find("cncal-many.txt:10001: more than 10000 anniversaries"),
              std::string::npos)
        << tooMany.err;
    // With --event the file's last line is one too many.
    const std::string enough = WriteAnniversaries("cncal-enough.txt", 10000);
    const ProcessResult full = Cncal({"ics", "2024", "2024", "--events", enough});
    EXPECT_EQ(full.exitCode, 0) << full.err;
    // Each at least once; those of lunar months 11 and 12 also from the lunar year before.
    EXPECT_GE(Occurrences(full.out, "CATEGORIES:纪念日"), 10000u);
    // The line is day9999=4-4. A day in the fourth month falls in a civil year once, while one in
    // the last months may come from two lunar years.
    EXPECT_EQ(Occurrences(full.out, "SUMMARY:day9999\r\n"), 1u);
    const ProcessResult over =
        Cncal({"ics", "2024", "2024", "--event", "a=08-15", "--events", enough});
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_EQ(over.out, "");
    EXPECT_NE(over.err.find("cncal-enough.txt:10000: more than"), std::string::npos) << over.err;

    const std::string path = ::testing::TempDir() + "cncal-long.txt";
    {
        std::ofstream file(path, std::ios::binary);
        // The long line is the third, behind a valid anniversary and a comment. That nothing is
        // printed shows that the valid line before it was not written out in advance.
        file << "a=08-15\r\n# fine\r\n" << std::string(5000, 'x') << "=08-15\r\n";
    }
    const ProcessResult longLine = Cncal({"ics", "2024", "2024", "--events", path});
    EXPECT_EQ(longLine.exitCode, 2);
    EXPECT_EQ(longLine.out, "");
    EXPECT_NE(longLine.err.find("cncal-long.txt:3: line longer than 4096 bytes"), std::string::npos)
        << longLine.err;
}

// A file named on the command line may be a pipe: it is read, and one that never ends stops
// at a limit, whatever it sends: blank lines, comments, or the same anniversary over and over.
TEST(CncalIcs, AnEndlessPipeStopsAtALimit) {
    struct Case {
        std::string repeated;
        std::string error;
    };
    const Case cases[] = {
        {"\n", "cncal: /dev/stdin:100001: more than 100000 lines, the most cncal reads\n"},
        {"# a comment\r\n",
         "cncal: /dev/stdin:100001: more than 100000 lines, the most cncal reads\n"},
        {"mom=08-15\n\n",
         "cncal: /dev/stdin:20001: more than 10000 anniversaries, the most cncal reads\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cli::ShowArgument(c.repeated));
        ProcessOptions options;
        options.stdinRepeated = c.repeated;
        // A program that did not stop would be ended here, and the test would report the timeout
        // instead of hanging.
        options.timeoutMs = 30000;
        const ProcessResult r = Cncal({"ics", "2024", "2024", "--events", "/dev/stdin"}, options);
        EXPECT_FALSE(r.timedOut) << "still reading the pipe";
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.error);
    }
}

// A byte-order mark before the first name is no part of it: "mom" from a file saved with one
// is the "mom" of --event, written once, with the UID of --event.
TEST(CncalIcs, ByteOrderMarkIsSkipped) {
    const std::string path = ::testing::TempDir() + "cncal-bom.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << "\xEF\xBB\xBFmom=08-15\r\n";
    }
    const ProcessResult fromFile =
        Cncal({"ics", "2024", "2024", "--events", path, "--only", "terms"});
    // The file and the argument name the same anniversary. If the mark were taken as part of the
    // name, the two would differ, and the file would hold two events with different UIDs.
    const ProcessResult both =
        Cncal({"ics", "2024", "2024", "--events", path, "--event", "mom=08-15", "--only", "terms"});
    const ProcessResult fromArgument =
        Cncal({"ics", "2024", "2024", "--event", "mom=08-15", "--only", "terms"});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(Occurrences(both.out, "SUMMARY:mom\r\n"), 1u);
    // --only terms keeps the files short without dropping the anniversary. Equal bytes cover the
    // UID, the name and the text of the event at once.
    EXPECT_TRUE(fromFile.out == fromArgument.out);
    EXPECT_TRUE(both.out == fromArgument.out);
}

// ---------------------------------------------------------------------------------------------
// Official days off (休) and make-up working days (班)
// ---------------------------------------------------------------------------------------------

// The days of 2024 by its notice: 春节 02-10..02-17 off with the Sundays 02-04 and 02-18
// working; before it the last working day is Friday 02-09 (除夕 was a working day that year).
TEST(CncalWorkdays, CountsAndStepsByTheSchedules) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
        std::string plain;      // the years a note names as counted by plain weekdays
        std::string statutory;  // the years a note names as having only their statutory days
    };
    // The count includes both ends: one make-up Sunday by itself gives 1. A step of 1 from 30
    // September goes over the seven days off and lands on 8 October; a step of 0 returns the date
    // itself, even 12 February, which is a day off. A reversed range gives the negative count.
    const std::vector<Case> cases{
        {{"workdays", "2024-01-01", "2024-12-31"}, "251\n", "", ""},
        {{"workdays", "2024-12-31", "2024-01-01"}, "-251\n", "", ""},  // reversed: negated
        {{"workdays", "2024-02-04", "2024-02-04"}, "1\n", "", ""},     // a make-up Sunday
        {{"workdays", "2024-02-10", "2024-02-17"}, "0\n", "", ""},
        {{"workdays", "2024-02-03", "2024-02-18"}, "7\n", "", ""},  // 04, 05..09, 18
        {{"workday", "2024-09-30", "1"}, "2024-10-08\n", "", ""},
        {{"workday", "2024-10-08", "-1"}, "2024-09-30\n", "", ""},
        {{"workday", "2024-02-09", "1"}, "2024-02-18\n", "", ""},
        {{"workday", "2024-02-18", "-1"}, "2024-02-09\n", "", ""},
        {{"workday", "2024-02-09", "-3"}, "2024-02-06\n", "", ""},
        {{"workday", "2024-02-12", "0"}, "2024-02-12\n", "", ""},
        {{"workday", "2024-02-09", "+2"}, "2024-02-19\n", "", ""},
        // A year whose arrangement is not published: Monday to Friday (261 in 2030) less the
        // law's eleven days on weekdays (01-01; 02-04, 02-05 of 春节; 04-05; 05-01, 05-02;
        // 06-05; 09-12; 10-01..03), and no make-up working day.
        {{"workdays", "2030-01-01", "2030-12-31"}, "250\n", "", "2030"},
        {{"workday", "2029-12-31", "3"}, "2030-01-04\n", "", "2030"},  // 01-01 is 元旦
        // Years no schedule covers are counted by plain weekdays, and named.
        {{"workday", "2026-12-31", "3"}, "2027-01-06\n", "", ""},  // over 元旦 of 2027
        {{"workday", "2001-01-02", "-2"}, "2000-12-28\n", "2000", ""},
        // 2100-12-27..31 and 2101-01-03..07, Monday to Friday: past the calendar's years.
        {{"workdays", "2100-12-27", "2101-01-07"}, "10\n", "2101", "2100"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const ProcessResult r = Cncal(c.args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, c.out);
        // Each kind of note takes one line, so the expected number is 0, 1 or 2. The range from
        // 2100-12-27 to 2101-01-07 needs both: 2100 has only its statutory days and 2101 has no
        // schedule at all.
        const std::size_t notes = (c.plain.empty() ? 0 : 1) + (c.statutory.empty() ? 0 : 1);
        EXPECT_EQ(Occurrences(r.err, "\n"), notes) << "one line a note: " << r.err;
        if (!c.plain.empty()) {
            EXPECT_NE(r.err.find("no official holiday schedule for " + c.plain + ":"),
                      std::string::npos)
                << r.err;
        }
        if (!c.statutory.empty()) {
            EXPECT_NE(r.err.find("the arrangement of " + c.statutory + " is not published"),
                      std::string::npos)
                << r.err;
        }
    }
    // Across the edge of the calendar's years, the count is the sum of its parts.
    const auto count = [](const char* from, const char* to) {
        return std::stoll(Cncal({"workdays", from, to}).out);
    };
    // The long range passes through years with a schedule, with statutory days only and with
    // neither. Adding up the parts shows that no day is lost or counted twice where one kind of
    // counting passes into the next.
    EXPECT_EQ(count("2026-12-28", "2101-01-04"), count("2026-12-28", "2026-12-31") +
                                                     count("2027-01-01", "2100-12-31") +
                                                     count("2101-01-01", "2101-01-04"));
}

// Marks must not move the columns. A number with its mark, as in "  11休", fills exactly the six
// columns of a cell, and the grid of the plain month is fixed here in full, so any shift or change
// of wording is found.
TEST(CncalOfficialDays, GridMarksKeepTheColumns) {
    const ProcessResult r = Cncal({"2024", "2"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "             2024年2月 癸卯年 兔年\n"
              "  日     一     二     三     四     五     六\n"
              "                               1      2      3\n"
              "                             廿二   廿三   廿四\n"
              "   4班    5      6      7      8      9     10休\n"
              " 立春   廿六   廿七   廿八   廿九   除夕   春节\n"
              "  11休   12休   13休   14休   15休   16休   17休\n"
              " 初二   初三   初四  情人节  初六   初七   初八\n"
              "  18班   19     20     21     22     23     24\n"
              " 初九   雨水   十一   十二   十三   十四  元宵节\n"
              "  25     26     27     28     29\n"
              " 十六   十七   十八   十九   二十\n"
              "        休 = 放假  班 = 补班（调休上班）\n");

    // A month without marks has no legend; nor has a year no schedule covers.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"2024", "3"}, {"2000", "10"}}) {
        // " = " occurs only in the legend, so its absence shows that there is none. The second
        // month lies in 2000, before the schedules begin, and has festivals but no marks.
        const std::string month = Cncal(args).out;
        EXPECT_EQ(month.find(" = "), std::string::npos) << month;
        EXPECT_EQ(month.find("休"), std::string::npos) << month;
        EXPECT_EQ(month.find("班"), std::string::npos) << month;
    }

    // A year whose arrangement is not published shows the law's days as such, and says so.
    const std::string statutory = Cncal({"2030", "10"}).out;
    EXPECT_NE(statutory.find("   1法    2法    3法    4      5\n"), std::string::npos) << statutory;
    EXPECT_TRUE(statutory.ends_with("法 = 法定假日（2030年放假安排尚未发布）\n")) << statutory;
    EXPECT_EQ(statutory.find("休"), std::string::npos) << statutory;
    EXPECT_EQ(statutory.find("班"), std::string::npos) << statutory;

    // Colour keeps the layout: 休 in red, and the make-up Sunday 18 not red, 11 to 17 red.
    const std::string coloured = Cncal({"--color=always", "2024", "2"}).out;
    // The coloured grid without its sequences must equal the plain one, legend included.
    EXPECT_EQ(StripSgr(coloured), r.out);
    // Number and mark are coloured each for itself and each reset. The 18th is a Sunday at work:
    // its number stands without colour and 班 is bold, while the 25th is an ordinary Sunday in red.
    EXPECT_NE(coloured.find("\x1b[31m14\x1b[0m\x1b[31m休\x1b[0m"), std::string::npos);
    EXPECT_NE(coloured.find("  18\x1b[1m班\x1b[0m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[31m25\x1b[0m"), std::string::npos) << "an ordinary Sunday";

    // The year: the grids as the months show them, one legend at the end.
    const std::string year = Cncal({"2024"}).out;
    EXPECT_NE(year.find("   4班    5      6      7      8      9     10休\n"), std::string::npos);
    // One legend has two equal signs, one for 休 and one for 班. Two in the whole year therefore
    // mean a single legend, not one for each month.
    EXPECT_EQ(Occurrences(year, " = "), 2u);
    EXPECT_TRUE(year.ends_with(" 腊月\n\n        休 = 放假  班 = 补班（调休上班）\n"))
        << year.substr(year.size() - 100);
}

// The same day is asked for in two ways, by the report and by a dump of one day, and both must
// name the same kind and holiday. 12 February is the third of the eight days from the 10th to the
// 17th. 9 February, a working day although it is 除夕, has no entry.
TEST(CncalOfficialDays, DateReportAndDumpColumns) {
    struct Case {
        std::string date;
        std::string kind, holiday, text;
    };
    for (const Case& c :
         {Case{"2024-02-12", "off", "春节", "春节假期 第3天，共8天"},
          Case{"2024-02-04", "work", "春节", "补班（春节调休）"},
          Case{"2024-10-07", "off", "国庆节", "国庆节假期 第7天，共7天"},
          Case{"2024-02-09", "", "", ""},
          Case{"2030-02-03", "statutory", "春节", "法定假日（2030年放假安排尚未发布）"},
          Case{"2030-02-06", "", "", ""}, Case{"2000-10-01", "", "", ""}}) {
        SCOPED_TRACE(c.date);
        std::map<std::string, std::string> report = DateReport(c.date);
        EXPECT_EQ(report["Official"], c.kind);
        EXPECT_EQ(report["OfficialName"], c.holiday);
        EXPECT_EQ(report["OfficialText"], c.text);
        EXPECT_TRUE(report.count("OfficialText"));
        EXPECT_EQ(report["EraText"], "");
        EXPECT_TRUE(report.count("Nayin")) << "the almanac follows";

        const auto rows = Dump(c.date, c.date);
        ASSERT_EQ(rows.size(), 1u);
        // Counted from 0, columns 18 and 19 are official_day and official_holiday, the last two of
        // a row.
        EXPECT_EQ(rows.begin()->second.at(18), c.kind);
        EXPECT_EQ(rows.begin()->second.at(19), c.holiday);
    }
    // The columns before the new ones are those of the other dates of the same kind.
    const auto rows = Dump("2024-02-04", "2024-02-12");
    EXPECT_EQ(rows.at("2024-02-04").at(11), "立春");
    EXPECT_EQ(rows.at("2024-02-10").at(13), "春节");
    EXPECT_EQ(rows.at("2024-02-10").at(16), "");
}

// Each run of days off is one event, each make-up working day an event of its own: 7 + 8 = 15 for
// 2024. The end date is exclusive, so the eight days from 10 to 17 February end on the 18th.
TEST(CncalOfficialDays, IcsHolidaysAreAllDayEventsOverTheRuns) {
    const ProcessResult r = Cncal({"ics", "2024", "2024", "--only", "holidays"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<IcsEventRecord> events = ParseIcs(r.out);
    // Seven holidays and the eight make-up working days of the 2024 notice.
    ASSERT_EQ(events.size(), 15u);
    const IcsEventRecord* chunjie = FindEvent(events, "春节假期");
    ASSERT_NE(chunjie, nullptr);
    EXPECT_EQ(chunjie->props.at("DTSTART;VALUE=DATE"), "20240210");
    EXPECT_EQ(chunjie->props.at("DTEND;VALUE=DATE"), "20240218");
    EXPECT_NE(chunjie->props.at("DESCRIPTION").find("共8天"), std::string::npos);
    std::set<std::string> makeUp, uids;
    for (const IcsEventRecord& e : events) {
        EXPECT_TRUE(uids.insert(e.props.at("UID")).second) << e.props.at("UID");
        if (e.props.at("SUMMARY").starts_with("补班（")) {
            // Adding 1 to the date as a number works because none of these make-up days is the
            // last of its month: 20240929 gives 20240930. A year with one on the last day of a
            // month would need real date arithmetic here.
            EXPECT_EQ(e.props.at("DTEND;VALUE=DATE"),
                      std::to_string(std::stoi(e.props.at("DTSTART;VALUE=DATE")) + 1));
            makeUp.insert(e.props.at("DTSTART;VALUE=DATE") + " " + e.props.at("SUMMARY"));
        }
    }
    EXPECT_EQ(makeUp, (std::set<std::string>{
                          "20240204 补班（春节调休）", "20240218 补班（春节调休）",
                          "20240407 补班（清明节调休）", "20240428 补班（劳动节调休）",
                          "20240511 补班（劳动节调休）", "20240914 补班（中秋节调休）",
                          "20240929 补班（国庆节调休）", "20241012 补班（国庆节调休）"}));

    // Not written unless asked for; written beside the other kinds when asked for.
    EXPECT_EQ(FindEvent(ParseIcs(Cncal({"ics", "2024", "2024"}).out), "春节假期"), nullptr);
    const std::vector<IcsEventRecord> both =
        ParseIcs(Cncal({"ics", "2024", "2024", "--only", "lunar,holidays"}).out);
    EXPECT_NE(FindEvent(both, "春节"), nullptr);
    EXPECT_NE(FindEvent(both, "春节假期"), nullptr);

    // A run from late December is written whole, once, in either year's file, with one UID.
    for (const std::vector<std::string>& years :
         {std::vector<std::string>{"2019", "2019"}, {"2018", "2019"}}) {
        SCOPED_TRACE(years[0]);
        const std::vector<IcsEventRecord> list =
            ParseIcs(Cncal({"ics", years[0], years[1], "--only", "holidays"}).out);
        // The run begins on 30 December 2018 and ends with 1 January 2019. It must be found in the
        // file of 2019 alone, although it starts in the year before, and only once when both years
        // are asked for. Its UID is made from the first day, so it is the same in both files.
        int found = 0;
        for (const IcsEventRecord& e : list)
            if (e.props.at("SUMMARY") == "元旦假期" &&
                e.props.at("DTSTART;VALUE=DATE") == "20181230") {
                ++found;
                EXPECT_EQ(e.props.at("DTEND;VALUE=DATE"), "20190102");
                EXPECT_EQ(e.props.at("UID"), "20181230-day-off@cncal");
            }
        EXPECT_EQ(found, 1);
    }

    // Years no schedule covers give no such events, and a note names them.
    const ProcessResult early = Cncal({"ics", "1999", "2000", "--only", "holidays"});
    EXPECT_EQ(early.exitCode, 0);
    EXPECT_NE(early.err.find("for 1999-2000:"), std::string::npos) << early.err;
    // ParseIcs still checks the form, so a calendar without events has to be complete, with its
    // opening and closing lines.
    EXPECT_TRUE(ParseIcs(early.out).empty());

    // Years whose arrangement is not published: one event a statutory day, which says so.
    const ProcessResult late = Cncal({"ics", "2030", "2030", "--only", "holidays"});
    EXPECT_EQ(late.exitCode, 0);
    EXPECT_NE(late.err.find("the arrangement of 2030 is not published"), std::string::npos)
        << late.err;
    const std::vector<IcsEventRecord> statutory = ParseIcs(late.out);
    EXPECT_EQ(statutory.size(), 13u);  // 中秋 (09-12) is a day of its own in 2030
    // The statutory days are not joined into runs, so four events share this summary. The first in
    // file order is 2 February, and each lasts a single day.
    const IcsEventRecord* eve = FindEvent(statutory, "春节（法定假日）");
    ASSERT_NE(eve, nullptr);
    EXPECT_EQ(eve->props.at("DTSTART;VALUE=DATE"), "20300202");  // 除夕, the first of four
    EXPECT_EQ(eve->props.at("DTEND;VALUE=DATE"), "20300203");
    EXPECT_NE(eve->props.at("DESCRIPTION").find("2030年放假安排尚未发布"), std::string::npos);
    for (const IcsEventRecord& e : statutory) {
        EXPECT_EQ(e.props.at("CATEGORIES"), "法定假日");
        EXPECT_TRUE(e.props.at("SUMMARY").ends_with("（法定假日）")) << e.props.at("SUMMARY");
        EXPECT_FALSE(e.props.at("SUMMARY").starts_with("补班")) << "no make-up day is invented";
    }
}

// A FIFO (or a directory) standing where the user's holiday file belongs is refused at once
// with one line naming it, and the answer comes from the built-in schedule: reading the FIFO
// would wait for a writer for ever.
TEST(CncalOfficialDays, AHolidayFileThatIsNoRegularFileIsOneLineAndNoWait) {
    // The process number keeps runs at the same time apart, and removing the directory first
    // clears what an interrupted run with the same number may have left; mkfifo fails where
    // something already exists.
    const std::string root = ::testing::TempDir() + "cncal-fifo-" + std::to_string(::getpid());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/fifo/cncal");
    std::filesystem::create_directories(root + "/folder/cncal/holidays.txt");
    const std::string fifo = root + "/fifo/cncal/holidays.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string dataHome, says;
    } cases[] = {
        {root + "/fifo", fifo + ": is a FIFO (named pipe), not a regular file; not read"},
        {root + "/folder",
         root + "/folder/cncal/holidays.txt: is a directory, not a regular file; not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataHome);
        ProcessOptions options = WithEnv({{"XDG_DATA_HOME", c.dataHome}});
        options.timeoutMs = 30000;
        const ProcessResult r = Cncal({"workdays", "2024-01-01", "2024-12-31"}, options);
        EXPECT_FALSE(r.timedOut) << "waiting on the FIFO";
        EXPECT_EQ(r.exitCode, 0);
        // 251 is the count of the built-in schedule, so refusing the file leaves the answer as if
        // there had been none, and the exit code stays 0.
        EXPECT_EQ(r.out, "251\n");
        EXPECT_EQ(r.err, "cncal: " + c.says + "\n");
    }
    std::filesystem::remove_all(root);
}

// --region: whose days, in their words; the locale chooses when it is not given.
TEST(CncalOfficialDays, EachRegionsDaysByOptionOrLocale) {
    // The marked days of a dump: date -> "kind holiday".
    const auto marked = [](const std::vector<std::string>& args,
                           const ProcessOptions& options = {}) {
        const ProcessResult r = Cncal(args, options);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::map<std::string, std::string> out;
        const std::vector<std::string> lines = SplitLines(r.out);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> columns = SplitTabs(lines[i]);
            // The size is tested before the columns are used, since only the first part of the
            // condition makes index 18 valid. Days without an official kind are left out, which
            // turns a month of rows into the few marked days.
            if (columns.size() == 20 && !columns[18].empty())
                out[columns[0]] = columns[18] + " " + columns[19];
        }
        return out;
    };
    using Days = std::map<std::string, std::string>;
    // Taiwan: 國慶日 on Thursday 10-10, and Saturday 10-12 an ordinary weekend day.
    EXPECT_EQ(marked({"--region", "tw", "dump", "2024-10-01", "2024-10-31"}),
              (Days{{"2024-10-10", "off 國慶日"}}));
    // Hong Kong: 重陽節 and the first weekday after Christmas.
    const Days hk = marked({"--region=hk", "dump", "2024-10-01", "2024-12-31"});
    // 26 December is named as the first weekday after Christmas, so the names are those of the
    // region's own list and are not converted from the mainland's.
    EXPECT_EQ(hk.at("2024-10-11"), "off 重陽節");
    EXPECT_EQ(hk.at("2024-12-26"), "off 聖誕節後第一個周日");
    EXPECT_EQ(marked({"--region", "none", "dump", "2024-10-01", "2024-10-31"}), Days{});
    // Without --region the locale decides; the option wins over it.
    EXPECT_EQ(marked({"dump", "2024-10-10", "2024-10-10"}, WithEnv({{"LANG", "zh_TW.UTF-8"}})),
              (Days{{"2024-10-10", "off 國慶日"}}));
    // The locale alone would choose Taiwan and mark 10 October. The option turns this to the
    // mainland's schedule, in which the day is an ordinary one, so nothing is marked.
    EXPECT_EQ(marked({"--region", "cn", "dump", "2024-10-10", "2024-10-10"},
                     WithEnv({{"LANG", "zh_TW.UTF-8"}})),
              Days{});
    EXPECT_EQ(marked({"dump", "2024-10-01", "2024-10-01"}, WithEnv({{"LC_ALL", "zh_MO.UTF-8"}})),
              (Days{{"2024-10-01", "off 中華人民共和國國慶日"}}));

    // Marks, legend and texts in the region's words.
    const std::string december = Cncal({"--region", "hk", "2024", "12"}).out;
    EXPECT_NE(december.find("  25假   26假"), std::string::npos) << december;
    EXPECT_TRUE(december.ends_with("假 = 公眾假期\n")) << december;
    EXPECT_EQ(DateReportWith("2024-10-11", WithEnv({{"LANG", "zh_HK.UTF-8"}}))["OfficialText"],
              "公眾假期：重陽節");
    EXPECT_NE(Cncal({"--region", "tw", "--date", "2024-02-17"}).out.find("補行上班（春節）"),
              std::string::npos);

    // A region's year without a list: nothing, and the count says so; no law's days elsewhere.
    const ProcessResult later = Cncal({"--region", "tw", "workdays", "2030-01-01", "2030-12-31"});
    // 261 is the plain number of Mondays to Fridays in 2030. The mainland's count for the same
    // year is 250, as its eleven statutory weekdays are taken off; that rule must not spill over
    // into another region.
    EXPECT_EQ(later.out, "261\n");
    EXPECT_NE(later.err.find("no official holiday schedule of the region tw for 2030"),
              std::string::npos)
        << later.err;
    EXPECT_EQ(Cncal({"--region", "xx", "2024"}).exitCode, 2);
}

// A user's file in the XDG data directory adds a year and overrides a day; a bad line is
// reported with the file and line number while the rest is used.
TEST(CncalOfficialDays, UserFileAddsAndOverridesAndReportsBadLines) {
    const std::string root = ::testing::TempDir() + "cncal-xdg";
    std::filesystem::create_directories(root + "/data/cncal");
    std::filesystem::create_directories(root + "/home/.local/share/cncal");
    const std::string text =
        "# a schedule of our own\n"
        "year 2099 本地通知\n"
        "2099-01-02 off 元旦\n"  // instead of the law's 01-01
        "2099-02-30 off 春节\n"  // line 4: no such day
        "amend 2024 本公司通知\n"
        "2024-02-18 normal\n";  // the make-up Sunday becomes a Sunday again
    // The same text goes to both places, so the cases differ only in the path that the message
    // names, and that path shows which file was read.
    for (const std::string& path :
         {root + "/data/cncal/holidays.txt", root + "/home/.local/share/cncal/holidays.txt"}) {
        std::ofstream file(path, std::ios::binary);
        file << text;
    }
    struct Case {
        std::string name;
        ProcessOptions options;
        std::string file;  // the file read, "" for none
    };
    std::vector<Case> cases(4);
    cases[0] = {"XDG_DATA_HOME", WithEnv({{"XDG_DATA_HOME", root + "/data"}}),
                root + "/data/cncal/holidays.txt"};
    cases[1] = {"HOME without XDG_DATA_HOME", WithEnv({{"HOME", root + "/home"}}),
                root + "/home/.local/share/cncal/holidays.txt"};
    // Cncal would otherwise fill in its own XDG_DATA_HOME, and the fallback to .local/share under
    // HOME would not be reached.
    cases[1].options.unset.push_back("XDG_DATA_HOME");
    // A relative path in XDG_DATA_HOME is passed over as if the variable were not set, and the
    // file under HOME is read. The XDG base directory rules ask for absolute paths.
    cases[2] = {"relative XDG_DATA_HOME",
                WithEnv({{"XDG_DATA_HOME", "data"}, {"HOME", root + "/home"}}),
                root + "/home/.local/share/cncal/holidays.txt"};
    cases[3] = {"no file", WithEnv({{"XDG_DATA_HOME", root + "/none"}, {"HOME", root + "/none"}}),
                ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool read = !c.file.empty();
        const ProcessResult count = Cncal({"workdays", "2024-01-01", "2024-12-31"}, c.options);
        EXPECT_EQ(count.exitCode, 0);
        // The file turns the make-up Sunday, 18 February, back into a day off, which takes one
        // from 251. The count also shows that the wrong line did not stop the lines after it from
        // being used.
        EXPECT_EQ(count.out, read ? "250\n" : "251\n");
        if (read) {
            EXPECT_EQ(count.err, "cncal: " + c.file +
                                     ":4: not a date: '2099-02-30' (expected "
                                     "YYYY-MM-DD or YYYY-MM-DD..YYYY-MM-DD)\n");
        } else {
            EXPECT_EQ(count.err, "");
        }
        // 2099 is the file's: its 01-02 off instead of the law's 01-01, and no note that the
        // year's arrangement is not published.
        const ProcessResult added = Cncal({"workday", "2098-12-31", "1"}, c.options);
        // 1 January 2099 is a Thursday. With the file it is a working day, because the file's year
        // replaces the law's days and frees only 2 January; without the file it is 元旦, and the
        // next working day is the 2nd.
        EXPECT_EQ(added.out, read ? "2099-01-01\n" : "2099-01-02\n");
        if (read) {
            EXPECT_EQ(added.err, count.err);
        } else {
            EXPECT_NE(added.err.find("the arrangement of 2099 is not published"), std::string::npos)
                << added.err;
        }
        // The grid and --date follow the file too; the rest of 2024 is the built-in one.
        const std::string month = Cncal({"2024", "2"}, c.options).out;
        // The test is an equality of two truth values: the mark of the 18th must be missing
        // exactly when the file was read. The mark of the 4th stays in both cases, since the file
        // amends one day and not the year.
        EXPECT_EQ(month.find("  18班") == std::string::npos, read) << month;
        EXPECT_NE(month.find("   4班"), std::string::npos) << month;
        EXPECT_EQ(DateReportWith("2024-02-18", c.options)["Official"], read ? "" : "work");
    }
}

// ---------------------------------------------------------------------------------------------
// holidays parse and import
// ---------------------------------------------------------------------------------------------

// A notice's fixture without its first line (which says where it was read), in a file of its own.
std::string NoticeFile(const std::string& fixture, const std::string& edit_from = "",
                       const std::string& edit_to = "") {
    std::string text = ReadFile(std::string(CNCAL_NOTICE_FIXTURES) + "/" + fixture);
    text = text.substr(text.find('\n') + 1);
    // Replaces the first occurrence only. The text to be replaced has to be in the fixture:
    // otherwise find gives npos and replace throws, so a changed fixture cannot silently leave the
    // notice unedited.
    if (!edit_from.empty()) text.replace(text.find(edit_from), edit_from.size(), edit_to);
    const std::string path =
        ::testing::TempDir() + "cncal-notice-" + std::to_string(getpid()) + "-" +
        std::to_string(std::hash<std::string>{}(fixture + edit_from + edit_to)) + ".txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is returned. The name is made from the process number and a hash of
    // fixture and edit, so different edits do not overwrite each other.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The command must print what the library gives for the same notice. Since both sides share that
// code, the first line of the expected text is also checked against a fixed string. The loop reads
// the notice once from its path and once from standard input, for which the argument is "-".
TEST(CncalHolidays, ParsePrintsTheYearInTheDataFormat) {
    const std::string file = NoticeFile("2027.txt");
    const std::string expected = ChnCalendarUse::holidays::FormatReading(
        ChnCalendarUse::holidays::ReadNotice(ReadFile(file)));
    ASSERT_EQ(expected.rfind("year 2027 国办发明电〔2026〕10号\n", 0), 0u);
    for (const bool standardInput : {false, true}) {
        SCOPED_TRACE(standardInput ? "standard input" : "file");
        ProcessOptions options;
        if (standardInput) options.stdinPath = file;
        const ProcessResult r = Cncal({"holidays", "parse", standardInput ? "-" : file}, options);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, expected);
    }
    // Traditional output does not convert it: it is data, written in simplified characters.
    const ProcessResult traditional = Cncal({"--script", "hant-tw", "holidays", "parse", file});
    EXPECT_EQ(traditional.out, expected);
}

// The fixture is made contradictory by giving 8 May 2027, a Saturday, as a Sunday. The notice is
// then refused as a whole: nothing is printed on standard output, and the message quotes the
// clause and says what does not agree.
TEST(CncalHolidays, ARefusedNoticeQuotesTheSentenceAndExitsWith2) {
    const ProcessResult r =
        Cncal({"holidays", "parse", NoticeFile("2027.txt", "5月8日（周六）", "5月8日（周日）")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(
        r.err,
        "cncal: cannot read the notice: cannot read '5月8日（周日）上班': the text gives 5月8日 as "
        "周日, but 2027-05-08 is a Saturday\n");
    // Wrong uses of the command itself: no subcommand, an unknown one, no file, one argument too
    // many and a file that does not exist. Each gives one line and the same exit code as a refused
    // notice.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"holidays"}, "holidays needs parse or import"},
        {{"holidays", "show", "x"}, "unknown holidays command 'show'"},
        {{"holidays", "parse"}, "holidays parse needs the notice's file"},
        {{"holidays", "import", "a", "b"}, "unexpected argument 'b'"},
        {{"holidays", "parse", "/nonexistent/notice.txt"},
         "cannot read '/nonexistent/notice.txt': No such file"},
    };
    for (const auto& c : cases) {
        const ProcessResult bad = Cncal(c.args);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.err.find(c.message), std::string::npos) << bad.err;
        EXPECT_EQ(bad.err.find('\n'), bad.err.size() - 1) << bad.err;
    }
}

// import keeps the rest of the user's file byte for byte, says what changed, and the schedules
// read afterwards follow it.
TEST(CncalHolidays, ImportMergesTheYearIntoTheUsersFile) {
    const std::string root = ::testing::TempDir() + "cncal-import-" + std::to_string(getpid());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/cncal");
    const std::string path = root + "/cncal/holidays.txt";
    // The start of the file, with a comment and another year, which the import must leave as it
    // is. The block for Taiwan that follows the draft has the same year, 2027, so the year alone
    // is not enough to find the block to replace: the region counts as well.
    const std::string head = "# my own\nyear 2025 本单位安排\n2025-01-02 off 元旦\n\n";
    const std::string taiwan =
        "region tw\nyear 2027 行政院人事行政總處\n2027-01-01 off 開國紀念日\n";
    std::ofstream(path, std::ios::binary)
        << head + "year 2027 草稿\n2027-02-14 off 春节\n\n" + taiwan;
    const ProcessOptions options = WithEnv({{"XDG_DATA_HOME", root}});

    // A copy, so that the plain options stay without a standard input for the later count.
    ProcessOptions fromStdin = options;
    fromStdin.stdinPath = NoticeFile("2027.txt");
    const ProcessResult r = Cncal({"holidays", "import", "-"}, fromStdin);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = SplitLines(r.out);
    ASSERT_GE(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0],
              "saved " + path +
                  ": year 2027 (国办发明电〔2026〕10号) in place of the block that was there");
    EXPECT_EQ(lines[1], "added    2027-01-01..2027-01-03 off 元旦");
    // The whole line must be there. The draft had 14 February as a day off and the notice makes it
    // a working day, so the difference is reported as a change and not as a removal and an
    // addition.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "changed  2027-02-14 off 春节 -> work 春节"),
              lines.end())
        << r.out;
    const std::string saved = ReadFile(path);
    // Beginning and end are compared as bytes; the end is one byte longer than the block because
    // the blank line before it must remain. Between them the draft's title must be gone.
    EXPECT_EQ(saved.substr(0, head.size()), head);
    EXPECT_EQ(saved.substr(saved.size() - taiwan.size() - 1), "\n" + taiwan);
    EXPECT_EQ(saved.find("草稿"), std::string::npos);

    EXPECT_EQ(Cncal({"workdays", "2027-01-01", "2027-12-31"}, options).out, "248\n");
    // Again: nothing to do, nothing written.
    fromStdin.stdinPath = NoticeFile("2027.txt");
    const ProcessResult again = Cncal({"holidays", "import", "-"}, fromStdin);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_NE(again.out.find("already holds the year 2027"), std::string::npos) << again.out;
    // A second import finds the year as it is and leaves the bytes of the file unchanged, so
    // repeating the command does no harm to it.
    EXPECT_EQ(ReadFile(path), saved);
    std::filesystem::remove_all(root);
}

// Failing to write is kept apart from bad input: the exit code is 1 here and 2 for a notice that
// cannot be read. The notice itself is valid, and nothing about it appears on standard output, so
// no success is reported. The file that stands in the way must keep its content.
TEST(CncalHolidays, AFileThatCannotBeWrittenGivesExitCode1) {
    // XDG_DATA_HOME names a file, so the holiday file's directory cannot be made.
    const std::string blocker =
        ::testing::TempDir() + "cncal-import-blocker-" + std::to_string(getpid());
    std::ofstream(blocker) << "not a directory\n";
    const ProcessResult r = Cncal({"holidays", "import", NoticeFile("2027.txt")},
                                  WithEnv({{"XDG_DATA_HOME", blocker}}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot import into"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(blocker), "not a directory\n");
    std::filesystem::remove(blocker);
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
    // Each row names only a piece of its message. The rows include neighbours of valid input:
    // 1900-02-29 in a year that is no leap year, 2100-12-2 a day after the last one covered, and
    // "--event" behind "--", where it is an argument and no longer an option. The last row has a
    // real date as today, but outside the years 1 to 2100: with no month given that is an error,
    // where garbage is ignored.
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
        {{"ics", "2024", "2024", "--", "--event"}, "", "unexpected argument '--event'"},
        {{"dump", "2024-01-01", "2024-01-02", "2024-01-03"}, "", "unexpected argument"},
        {{"--date", "2100-13-01"}, "", "month 13 does not exist"},
        {{"--date", "2023-02-29"}, "", "2023-02 has 28 days"},
        {{"lunar"}, "", "lunar needs a lunar date"},
        {{"lunar", "2024", "13", "1"}, "", "month '13' is not a lunar month"},
        {{"lunar", "2100-13-01"}, "", "month '13'"},
        {{"lunar", "2024", "八月", "卅一"}, "", "is not a lunar day"},
        {{"lunar", "2101", "1", "1"}, "", "year 2101 lies outside the lunar years 1..2100"},
        {{"lunar", "2024", "8", "1", "leap"}, "", "lunar year 2024 has no leap month"},
        {{"lunar", "2023", "闰三月", "初一"}, "", "no leap month 3 (its leap month is 2)"},
        {{"lunar", "2023-L02-30"}, "", "leap month 2 of lunar year 2023 has 29 days, no day 30"},
        {{"lunar", "2100", "12", "2"}, "", "after 2100-12-31"},
        {{"ics", "2025", "2025", "--event", "妈妈生日"}, "", "expected NAME=MM-DD"},
        {{"ics", "2025", "2025", "--event", "a=13-01"}, "", "is not a lunar month"},
        {{"ics", "2025", "2025", "--event", "=08-15"}, "", "the name is empty"},
        {{"ics", "2025", "2025", "--events", "/nonexistent/family.txt"}, "", "cannot read"},
        {{"ics", "2025", "2025", "--only", "moon"},
         "",
         "expected lunar, terms, western, holidays or almanac"},
        {{"hours"}, "", "hours needs a date"},
        {{"hours", "2024-02-30"}, "", "2024-02 has 29 days"},
        {{"hours", "2101-01-01"}, "", "outside the supported years 1..2100"},
        {{"hours", "2024-01-01", "x"}, "", "unexpected argument 'x'"},
        {{"hours", "2024-01-01", "--zishi", "noon"}, "", "expected early or late"},
        {{"--date", "2024-01-01", "--zishi", "late"}, "", "--zishi goes with hours"},
        {{"almanac", "2024-01-01", "2024-01-02", "--why"}, "", "--why goes with --date or lunar"},
        {{"workdays", "2024-01-01"}, "", "workdays needs two dates"},
        {{"workdays", "2024-01-01", "2024-13-01"}, "", "month 13 does not exist"},
        {{"workdays", "2024-01-01", "2024-12-31", "x"}, "", "unexpected argument 'x'"},
        {{"workdays", "-0001-01-01", "2024-01-01"}, "", "1..9999"},
        {{"workday", "2024-01-01"}, "", "workday needs a date and a number"},
        {{"workday", "2024-02-30", "1"}, "", "2024-02 has 29 days"},
        {{"workday", "2024-01-01", "x"}, "", "invalid number of working days 'x'"},
        {{"workday", "2024-01-01", "1.5"}, "", "invalid number of working days"},
        {{"workday", "2024-01-01", "+"}, "", "invalid number of working days"},
        {{"workday", "2024-01-01", "1234567890"}, "", "invalid number of working days"},
        {{"workday", "9999-12-31", "1"}, "", "outside the supported years 1..9999"},
        {{"workday", "0001-01-01", "-1"}, "", "outside the supported years 1..9999"},
        {{"workday", "2024-01-01", "1", "--only", "holidays"}, "", "--only goes with ics"},
        {{"2024", "1", "--event", "a=08-15"}, "", "--event goes with ics"},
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
        // Must come before the check for one line: for an empty message size() - 1 would wrap
        // round to npos, which is also what find returns without a newline, and the two would
        // agree.
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.err.rfind("cncal: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

// Hostile arguments reach standard error escaped, cut and on one line, wherever they stand.
TEST(CncalErrors, ArgumentsAreShownSafely) {
    // Longer than the 60 characters that a message shows of an argument, so it has to be cut.
    const std::string longArg(200, 'x');
    const std::vector<std::string> hostile{"\x1b]0;owned\x07", "\x1b[2J\x1b[31mred", "two\nlines",
                                           "cr\rreturn", "\x7f\x01",
                                           // Two literals: a hex escape would take "31".
                                           "\xc2\x9b"  // NOLINT(bugprone-suspicious-missing-comma)
                                           "31m",
                                           "\xff\xfe",
                                           "\xe2\x80\xae"
                                           "evil",
                                           longArg};
    // Puts the argument where different parts of the program read it: as command, month, date,
    // option name, option value, lunar date, anniversary, kind, file name and number. A new option
    // that quotes its value in a message belongs in this list.
    const auto places = [](const std::string& arg) {
        return std::vector<std::vector<std::string>>{
            {arg},
            {"2024", arg},
            {"--date", arg},
            {"--color=" + arg},
            {"--" + arg},
            {"lunar", arg},
            {"lunar", "2024", arg, "1"},
            {"dump", arg, "2024-01-01"},
            {"ics", arg, "2024"},
            {"ics", "2024", "2024", "--event", arg},
            {"ics", "2024", "2024", "--event", "a=" + arg},
            {"ics", "2024", "2024", "--only", arg},
            {"ics", "2024", "2024", "--events", "/nonexistent/" + arg},
            {"workdays", "2024-01-01", arg},
            {"workday", "2024-01-01", arg}};
    };
    for (const std::string& arg : hostile) {
        for (const std::vector<std::string>& args : places(arg)) {
            SCOPED_TRACE(cli::ShowArgument(args.back()));
            const ProcessResult r = Cncal(args);
            EXPECT_EQ(r.exitCode, 2);
            ASSERT_FALSE(r.err.empty());
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
            // Stops before the last byte, which is the newline that ends the message. All bytes
            // before it have to be printable or part of a longer character.
            for (std::size_t i = 0; i + 1 < r.err.size(); ++i) {
                // char may be signed, and the bytes of Chinese or other multi-byte characters
                // would then be negative and fail the comparison with 0x20.
                const auto c = static_cast<unsigned char>(r.err[i]);
                EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "raw control byte in " << r.err;
                // In UTF-8 the byte c2 followed by 80 to 9f is a control character of the C1
                // range, which some terminals obey like an escape sequence. From a0 on the pair is
                // an ordinary character.
                if (c == 0xc2 && i + 2 < r.err.size()) {
                    EXPECT_GE(static_cast<unsigned char>(r.err[i + 1]), 0xa0) << "C1 in " << r.err;
                }
            }
            EXPECT_EQ(r.err.find("\xe2\x80\xae"), std::string::npos) << "bidi override";
            // A run of 61 x would mean that more than 60 characters of the argument were shown.
            // The limit of 400 bytes on the message holds also when each byte shown has been
            // written as an escape.
            EXPECT_EQ(r.err.find(std::string(61, 'x')), std::string::npos) << "cut at 60";
            EXPECT_LT(r.err.size(), 400u);
        }
    }
    const ProcessResult escaped = Cncal({"two\nlines"});
    EXPECT_NE(escaped.err.find("'two\\x0alines'"), std::string::npos) << escaped.err;
    const ProcessResult cut = Cncal({"--date", longArg});
    // Sixty characters and three dots inside the quotes, so the reader can see that the argument
    // was longer.
    EXPECT_NE(cut.err.find("'" + std::string(60, 'x') + "...'"), std::string::npos) << cut.err;
}

// ---------------------------------------------------------------------------------------------
// Manual page
// ---------------------------------------------------------------------------------------------

const std::vector<std::string> kDumpColumns{"date",
                                            "ok",
                                            "lunar_year",
                                            "lunar_month",
                                            "is_leap",
                                            "lunar_day",
                                            "year_cycle",
                                            "month_cycle",
                                            "day_cycle",
                                            "animal_index",
                                            "constellation_index",
                                            "solar_term",
                                            "holiday",
                                            "cn_holiday",
                                            "cn_month_text",
                                            "cn_day_text",
                                            "era_text",
                                            "solar_term_time",
                                            "official_day",
                                            "official_holiday"};

// Every command names the years it covers, and the column names are kept from hyphenation.
TEST(CncalManPage, GivesEveryRangeAndKeepsColumnNamesWhole) {
    const std::string page = ReadFile(CNCAL_MAN_PAGE);
    const std::size_t commands = page.find(".SH COMMANDS");
    const std::size_t options = page.find(".SH OPTIONS");
    ASSERT_NE(commands, std::string::npos);
    ASSERT_NE(options, std::string::npos);
    // Only the part between the two headings is searched, so an option's text cannot make up for a
    // range missing from a command.
    const std::string section = page.substr(commands, options - commands);
    int items = 0;
    // The loop has no step of its own: `at` moves to the next .TP at the end of the body. The
    // search for it starts one byte further on, since it would find the current one again
    // otherwise, and the last item reaches to the end of the section.
    for (std::size_t at = section.find(".TP\n"); at != std::string::npos;) {
        const std::size_t next = section.find(".TP\n", at + 1);
        const std::string item = section.substr(at, next == std::string::npos ? next : next - at);
        // The page is read as roff source, where a minus sign is written "\-". The import command
        // is the one item allowed without a range of years.
        EXPECT_TRUE(item.find("1 to 2100") != std::string::npos ||
                    item.find("\\-9999 to 9999") != std::string::npos ||
                    item.find("years 1 to 9999") != std::string::npos ||
                    item.find("years 2 to 9998") != std::string::npos ||
                    item.find(".BI \"holidays import \"") != std::string::npos)
            << item;
        ++items;
        at = next;
    }
    // none, YEAR MONTH, YEAR, --date, lunar, dump, almanac, hours, ics, workdays, workday,
    // holidays parse, holidays import
    EXPECT_EQ(items, 13);
    // These pieces are source text too, with escapes and, in one case, a line break between two
    // words. Filling a paragraph of the page anew can therefore break a search although the
    // typeset text stays the same.
    for (const char* piece : {"day 30 falls on day 29",
                              "ordinary month of the same number",
                              "A bare",
                              "TERM",
                              "COLUMNS",
                              "empty string it counts as unset",
                              "reported once on standard error",
                              "at most 4096\nbytes",
                              "at most 10000 anniversaries",
                              "at most 100000 lines",
                              "byte\\-order mark",
                              "counts as unset, without a report",
                              ".BI \\-\\-event",
                              ".BI \\-\\-events",
                              ".BI \\-\\-only",
                              ".B \\%holidays",
                              "XDG_DATA_HOME/cncal/holidays.txt",
                              "official\\-holidays.txt",
                              ".SH OFFICIAL HOLIDAYS",
                              "cncal workdays 2024\\-01\\-01"})
        EXPECT_NE(page.find(piece), std::string::npos) << piece;
    // In roff "\%" before a word forbids hyphenating it. It has to stand before each column name,
    // because a name broken at the end of a line could not be searched for or copied.
    for (const std::string& column : kDumpColumns)
        EXPECT_NE(page.find("\\%" + column), std::string::npos) << column;
    // The almanac's columns of the 协纪辨方书's judgements and the columns of hours.
    for (const char* column : {"zhishen", "zhishen_kind", "jishen", "xiongsha", "yi", "ji", "luck"})
        EXPECT_NE(page.find(std::string("\\%") + column), std::string::npos) << column;

    // Typeset at many widths, every column name stays in one piece.
    if (access("/usr/bin/groff", X_OK) != 0) GTEST_SKIP() << "no groff to typeset the page";
    // Eleven widths from 30 to 80 columns make the lines break at different places, so a name that
    // can be split is likely to meet the edge in one of them.
    for (int width = 30; width <= 80; width += 5) {
        SCOPED_TRACE(width);
        // The width is passed as the line length, and -P-cbou asks the terminal driver for output
        // without colour sequences and overstriking. Without it, bold or underlined names would be
        // mixed with control characters and not be found.
        const ProcessResult r =
            RunProcess("/usr/bin/groff", {"-k", "-man", "-Tutf8", "-P-cbou",
                                          "-rLL=" + std::to_string(width) + "n", CNCAL_MAN_PAGE});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const std::string& column : kDumpColumns) {
            if (column.find('_') == std::string::npos) continue;  // plain words occur in prose
            // A name that was split at some line end would be missing from the typeset text, which
            // would then have fewer occurrences than the source.
            EXPECT_EQ(Occurrences(r.out, column), Occurrences(page, column)) << column;
        }
    }
}

// /dev/full accepts the open and fails the writes. Output is usually buffered, so the error may
// show only when the last bytes are flushed; a program that did not look at the result then would
// exit with 0 and leave the user with a cut file.
TEST(CncalErrors, UnwritableOutputGivesExitCode1) {
    const ProcessResult r = Cncal({"dump", "2023-01-01", "2023-12-31"}, StdoutTo("/dev/full"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

// Asking for help is no error: the text goes to standard output and the exit code is 0. The pieces
// searched for include line breaks and indents of the help text, so wrapping a paragraph
// differently needs a change here.
TEST(CncalHelp, DocumentsEveryCommand) {
    for (const char* flag : {"--help", "-h"}) {
        const ProcessResult r = Cncal({flag});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        for (const char* piece : {"YEAR MONTH",
                                  "cncal [--color[=WHEN]] YEAR ",
                                  "--date YYYY-MM-DD",
                                  "dump FROM TO",
                                  "ics FROM_YEAR TO_YEAR",
                                  "NO_COLOR",
                                  "CNCAL_TODAY",
                                  "--color[=WHEN]",
                                  "cn_month_text",
                                  "Exit status",
                                  "lunar YEAR MONTH DAY [leap]",
                                  "--event NAME=MM-DD",
                                  "--events FILE",
                                  "--only KINDS",
                                  "a bare --color",
                                  "means always",
                                  "TERM",
                                  "COLUMNS",
                                  "an anniversary on day 30 falls on\n    day 29",
                                  "a leap-month anniversary falls\n    on the ordinary month",
                                  "workdays FROM TO",
                                  "workday DATE N",
                                  "official_holiday",
                                  "holidays (official days off",
                                  "$XDG_DATA_HOME/cncal/holidays.txt",
                                  "printed negated",
                                  "holidays parse FILE|-",
                                  "holidays import FILE|-",
                                  "与周末连休",
                                  "region cn"})
            EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
        // Measured in terminal columns, not in bytes, because the help contains Chinese words; 80
        // columns is the width the text must fit.
        for (const std::string& line : SplitLines(r.out))
            EXPECT_LE(cli::DisplayWidth(line), 80) << line;
    }
}

}  // namespace
