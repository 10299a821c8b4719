// Reading the notices on the arrangement of holidays: the text of every notice 2001-2027 as it
// was published (tests/dayinfo/data/notices), its reposts in other forms, and what is refused.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/HolidayNotice.h"
#include "calendar/dayinfo/OfficialHolidays.h"

namespace {

namespace hol = ChnCalendarUse::holidays;
using hol::DayKind;

// Reads notices with ReadNotice and compares the days they give with the built-in data file.
// DaysOf spreads a block's ranges over single days and Differences puts two such maps side by
// side, so an empty string means they agree and a failure names the dates. One group does this for
// each fixture, also after a round trip through FormatReading and Parse; others put one text into
// several encodings, damage one phrase of a good text to see what the refusal quotes, or use JSON
// lists. Amending notices are read against OriginalNotices, the built-in years without their
// amendments.
const std::string kNotices = CNCAL_NOTICE_FIXTURES;

// A file that cannot be opened gives an empty string; in Notice that shows up as the failed check
// of the first line.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fixture's text without its first line, which says where the text was read.
std::string Notice(const std::string& name) {
    const std::string text = Slurp(kNotices + "/" + name);
    // rfind with position 0 looks at the start only, so 0 means "starts with". This keeps the
    // removal below honest: a fixture without the source line would lose its first line of real
    // text.
    EXPECT_EQ(text.rfind("# Read from: ", 0), 0u) << name << " names no source on its first line";
    return text.substr(text.find('\n') + 1);
}

// Takes a Julian day number. Ten characters and the terminator fit the buffer for years of four
// digits; snprintf would cut a longer text and not overrun.
std::string DateText(std::int64_t jdn) {
    const cncal::CivilDate d = cncal::CivilFromJulianDay(jdn);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

// What a block says of each day: its kind and holiday.
using Days = std::map<std::int64_t, std::pair<DayKind, std::string>>;

// Writes day by day, so where entries overlap the later one wins. The holiday's name is dropped
// for kind None: two blocks that both make a day ordinary agree even if they file it under
// different holidays.
Days DaysOf(const hol::NoticeBlock& block) {
    Days days;
    for (const hol::DayEntry& entry : block.days)
        for (std::int64_t d = entry.firstDay; d <= entry.lastDay; ++d)
            days[d] = {entry.kind, entry.kind == DayKind::None ? std::string() : entry.holiday};
    return days;
}

// Whatever is neither off nor work comes out as "normal", DayKind::None included.
std::string KindText(DayKind kind) {
    return kind == DayKind::Off ? "off" : kind == DayKind::Work ? "work" : "normal";
}

// The days on which two blocks differ, one line each.
std::string Differences(const Days& got, const Days& want) {
    std::string out;
    // The union of both sides' days, so a day missing from either one is seen. The set is ordered,
    // so the lines come out by date.
    std::set<std::int64_t> all;
    for (const auto& [d, v] : got) all.insert(d);
    for (const auto& [d, v] : want) all.insert(d);
    for (const std::int64_t d : all) {
        // A day without an entry is "-", which differs from "normal": a notice that makes a day
        // ordinary is not the same as one that doesn't mention it.
        const auto g = got.find(d), w = want.find(d);
        const std::string gs =
            g == got.end() ? "-" : KindText(g->second.first) + " " + g->second.second;
        const std::string ws =
            w == want.end() ? "-" : KindText(w->second.first) + " " + w->second.second;
        // A line reads, for example, "2027-02-14: read off 春节, data file work 春节".
        if (gs != ws) out += DateText(d) + ": read " + gs + ", data file " + ws + "\n";
    }
    return out;
}

// The built-in data file's block: the year's own, or the amendment of that year with that notice.
const hol::NoticeBlock* BuiltInBlock(int year, bool amend, std::string_view notice = {}) {
    // Returns the first match, and an empty `notice` matches any title. The result points into
    // BuiltInSource's own list and is nullptr when there is no such block.
    for (const hol::NoticeBlock& block : hol::BuiltInSource().blocks)
        if (block.year == year && block.amend == amend &&
            (notice.empty() || block.notice == notice))
            return &block;
    return nullptr;
}

// The schedule the original notices give, without any amendment: what an amending notice
// changes.
const hol::Schedule& OriginalNotices() {
    // Built on the first call and kept, as many tests ask for it. The amendments are erased from a
    // copy, so the built-in source keeps them for BuiltInBlock.
    static const hol::Schedule schedule = [] {
        hol::ParsedFile years = hol::BuiltInSource();
        std::erase_if(years.blocks, [](const hol::NoticeBlock& b) { return b.amend; });
        // Schedule::Build takes a list of files; this is a list of one, made from the address of
        // the local copy.
        return hol::Schedule::Build(std::span<const hol::ParsedFile>(&years, 1));
    }();
    return schedule;
}

struct NoticeCase {
    // Name within the fixture directory. It must end in a dot and three letters, since the test's
    // name is made by cutting four characters, and no two may be alike.
    std::string file;
    int year;
    // Chooses which built-in block the text is held against: the year's own or the amendment of
    // that year.
    bool amend;
    std::string notice;  // the number the text gives; empty where the copy read has none
};

// Every notice 2001-2027 whose text was found (the national texts of 2002 and 2003 were not:
// the data file's days of those years rest on other sources), the reposts in traditional
// characters, and the later notices that changed a year.
const NoticeCase kNoticeCases[] = {
    {"2001.txt", 2001, false, "国办发明电〔2001〕1号"},
    {"2003-amend.txt", 2003, true, ""},
    {"2004.txt", 2004, false, ""},
    {"2005.txt", 2005, false, ""},
    {"2006.txt", 2006, false, "国办发明电〔2005〕35号"},
    {"2007.txt", 2007, false, "国办发明电〔2006〕49号"},
    {"2008.txt", 2008, false, ""},
    {"2009.txt", 2009, false, "国办发明电〔2008〕42号"},
    {"2010.txt", 2010, false, "国办发明电〔2009〕27号"},
    {"2011.txt", 2011, false, "国办发明电〔2010〕40号"},
    {"2011-hant.txt", 2011, false, "国办发明电〔2010〕40号"},
    {"2012.txt", 2012, false, "国办发明电〔2011〕45号"},
    {"2012-hant.txt", 2012, false, "国办发明电〔2011〕45号"},
    {"2013.txt", 2013, false, "国办发明电〔2012〕33号"},
    {"2014.txt", 2014, false, "国办发明电〔2013〕28号"},
    {"2015.txt", 2015, false, "国办发明电〔2014〕28号"},
    {"2015-amend.txt", 2015, true, "国发明电〔2015〕1号"},
    {"2016.txt", 2016, false, "国办发明电〔2015〕18号"},
    {"2016-hant.txt", 2016, false, "国办发明电〔2015〕18号"},
    {"2017.txt", 2017, false, "国办发明电〔2016〕17号"},
    {"2018.txt", 2018, false, "国办发明电〔2017〕12号"},
    {"2019.txt", 2019, false, "国办发明电〔2018〕15号"},
    {"2019-amend.txt", 2019, true, "国办发明电〔2019〕3号"},
    {"2020.txt", 2020, false, "国办发明电〔2019〕16号"},
    {"2020-amend.txt", 2020, true, "国办发明电〔2020〕1号"},
    {"2021.txt", 2021, false, "国办发明电〔2020〕27号"},
    {"2022.txt", 2022, false, "国办发明电〔2021〕11号"},
    {"2023.txt", 2023, false, "国办发明电〔2022〕16号"},
    {"2023-hant.txt", 2023, false, ""},
    {"2024.txt", 2024, false, "国办发明电〔2023〕7号"},
    {"2025.txt", 2025, false, "国办发明电〔2024〕12号"},
    {"2026.txt", 2026, false, ""},
    {"2027.txt", 2027, false, "国办发明电〔2026〕10号"},
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter; without
// it a failure would print the struct's raw bytes.
void PrintTo(const NoticeCase& c, std::ostream* out) {
    *out << c.file;
}

class EveryNotice : public ::testing::TestWithParam<NoticeCase> {};

// Each text gives exactly the days of its block in the data file, and its own output reads back
// to them.
TEST_P(EveryNotice, GivesTheDaysOfTheDataFile) {
    const NoticeCase& c = GetParam();
    // The schedule has to be the one without amendments. In the full built-in schedule an amending
    // notice's changes are already made, so it would be read against its own outcome.
    const hol::NoticeReading reading = hol::ReadNotice(Notice(c.file), &OriginalNotices());
    ASSERT_TRUE(reading.ok()) << c.file << ": " << hol::FormatRefusal(*reading.refusal);
    EXPECT_EQ(reading.block.year, c.year);
    EXPECT_EQ(reading.block.amend, c.amend);
    // An empty title in the table leaves the title unchecked; the days are still compared in full.
    if (!c.notice.empty()) {
        EXPECT_EQ(reading.block.notice, c.notice);
    }
    // Asks without a title, so for an amending notice this is the first amendment of that year in
    // the data file.
    const hol::NoticeBlock* want = BuiltInBlock(c.year, c.amend);
    ASSERT_NE(want, nullptr) << c.file;
    EXPECT_EQ(Differences(DaysOf(reading.block), DaysOf(*want)), "") << c.file;

    // The second half of the check: the output must parse without a single diagnostic, give
    // exactly one block and hold the same days. An error in FormatReading shows here even when the
    // reading itself was right.
    const std::string written = hol::FormatReading(reading);
    const hol::ParsedFile again = hol::Parse(written, c.file);
    // ADD_FAILURE doesn't stop the test, so all diagnostics are listed, not just the first.
    for (const hol::Diagnostic& d : again.diagnostics) ADD_FAILURE() << hol::FormatDiagnostic(d);
    ASSERT_EQ(again.blocks.size(), 1u) << written;
    EXPECT_EQ(Differences(DaysOf(again.blocks[0]), DaysOf(*want)), "") << written;
}

INSTANTIATE_TEST_SUITE_P(Notices, EveryNotice, ::testing::ValuesIn(kNoticeCases),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "2019-amend.txt" becomes "y2019_amend".
                             std::string name =
                                 "y" + info.param.file.substr(0, info.param.file.size() - 4);
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// ---------------------------------------------------------------------------------------------
// The same notice in the other forms it reaches people in
// ---------------------------------------------------------------------------------------------

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text. Starting again at `pos` would never end for
    // "\n" to "\r\n", where the replacement contains what is searched for. `from` must not be
    // empty, and a text without `from` comes back unchanged.
    for (std::size_t pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

// The page as a browser saves it: markup, entities, a script and a style with dates of their own.
std::string AsHtml(const std::string& text) {
    // The title is fixed to the 2027 notice and carries a site's suffix, which the reader has to
    // drop. The style and the script hold dates worded like a notice's, so reading either of them
    // as text would add days or cause a refusal.
    std::string html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>国务院办公厅关于2027年部分节假日"
        "安排的通知_国务院文件_中国政府网</title><style>p { margin: 1em } /* 9月9日放假 */</style>"
        "<script>var note = '5月6日（周四）上班';</script></head><body><div "
        "class=\"pages_content\">";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The ampersand goes first. Done after the parenthesis, it would turn "&#65288;" into
        // "&amp;#65288;", which shows as literal text.
        line = Replace(line, "&", "&amp;");
        // 65288 is U+FF08, the full-width left parenthesis, so the weekday remarks can be read
        // only if numeric entities are decoded.
        line = Replace(line, "（", "&#65288;");
        // Every line gets an indent of non-breaking spaces and is followed by a comment with
        // another false date, so stray dates also lie between the paragraphs.
        html += "<p style=\"text-indent: 2em\">&nbsp;&nbsp;" + line + "</p>\n<!-- 10月8日放假 -->";
    }
    return html + "</div><p>扫一扫在手机打开当前页</p></body></html>";
}

std::string AsUtf16(const std::string& utf8, bool little) {
    // The byte-order mark comes first, FF FE for little-endian and FE FF for big-endian.
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        // The lead byte gives the length and the top bits, and each further byte adds six bits. 年
        // is E5 B9 B4: 5, then 0x39, then 0x34 give U+5E74. The input must be well-formed UTF-8,
        // as the fixtures are meant to be.
        int n;
        if (b < 0x80)
            c = b, n = 1;
        else if (b < 0xE0)
            c = b & 0x1F, n = 2;
        else if (b < 0xF0)
            c = b & 0x0F, n = 3;
        else
            c = b & 0x07, n = 4;
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(n);
        // Characters beyond U+FFFF take two units. For U+1F600 the rest is 0xF600: its upper part
        // 0x3D gives D83D, its lower ten bits 0x200 give DE00.
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    for (const char16_t u : units) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        // The braces make a string of exactly two bytes, so the zero byte that comes with each
        // ASCII character is kept.
        out += little ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
}

std::string AsGb18030(const std::string& utf8) {
    // The target encoding comes first in iconv_open, the source second.
    iconv_t converter = iconv_open("GB18030", "UTF-8");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    // Twice the input is always enough: ASCII stays one byte, and the longest GB18030 form is four
    // bytes, for characters that take at least two in UTF-8.
    std::string in = utf8, out(utf8.size() * 2, '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t fromLeft = in.size(), toLeft = out.size();
    EXPECT_NE(iconv(converter, &from, &fromLeft, &to, &toLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    // iconv has lowered toLeft by what it wrote, so this cuts off the unused rest, which would
    // otherwise be read as NUL bytes.
    out.resize(out.size() - toLeft);
    return out;
}

// Full-width digits, as some pastes have them.
std::string WideDigits(const std::string& text) {
    std::string out;
    // Going byte by byte is fine in UTF-8: the bytes of longer characters are all 0x80 or above
    // and never look like a digit.
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Full-width digits start at U+FF10 and take three bytes: '7' becomes U+FF17, which is
            // EF BC 97.
            const char32_t wide = U'０' + static_cast<char32_t>(c - '0');
            out += static_cast<char>(0xE0 | (wide >> 12));
            out += static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (wide & 0x3F));
        } else {
            out += c;
        }
    }
    return out;
}

TEST(NoticeForms, EveryFormGivesTheSameDays) {
    const std::string text = Notice("2027.txt");
    const Days want = DaysOf(*BuiltInBlock(2027, false));
    // The GB18030 page still declares utf-8 in its meta tag, so the encoding has to be found from
    // the bytes and not from what the page says. The form on one line shows that paragraphs are
    // found without line breaks.
    const struct {
        std::string name;
        std::string bytes;
    } forms[] = {
        {"plain", text},
        {"saved page", AsHtml(text)},
        {"UTF-16LE", AsUtf16(text, true)},
        {"UTF-16BE", AsUtf16(text, false)},
        {"GB18030", AsGb18030(text)},
        {"GB18030 page", AsGb18030(AsHtml(text))},
        {"byte-order mark and CRLF", "\xEF\xBB\xBF" + Replace(text, "\n", "\r\n")},
        {"full-width digits", WideDigits(text)},
        {"one line, as some pages paste", Replace(text, "\n", " ")},
    };
    for (const auto& form : forms) {
        // No schedule is passed: a full year's notice has to be readable by itself.
        const hol::NoticeReading reading = hol::ReadNotice(form.bytes);
        ASSERT_TRUE(reading.ok()) << form.name << ": " << hol::FormatRefusal(*reading.refusal);
        EXPECT_EQ(Differences(DaysOf(reading.block), want), "") << form.name;
        EXPECT_EQ(reading.block.notice, "国办发明电〔2026〕10号") << form.name;
        // For the saved page this also shows that the site's suffix in the title element isn't
        // taken as part of the title.
        EXPECT_EQ(reading.title, "国务院办公厅关于2027年部分节假日安排的通知") << form.name;
        // The text shown for it reads the same, a page's markup gone.
        const std::optional<std::string> shown = hol::NoticeText(form.bytes);
        ASSERT_TRUE(shown) << form.name;
        EXPECT_EQ(shown->find("<p"), std::string::npos) << form.name;
        // At most one blank line in a row may be left where markup was taken out.
        EXPECT_EQ(shown->find("\n\n\n"), std::string::npos) << form.name;
        // The shown text is read again, so what the user sees holds all that is needed for the
        // same days.
        EXPECT_EQ(Differences(DaysOf(hol::ReadNotice(*shown).block), want), "") << form.name;
    }
    hol::NoticeRefusal why;
    // The length is given because the first byte is NUL. NoticeText refuses as ReadNotice does,
    // with the reason in `why`.
    EXPECT_FALSE(hol::NoticeText(std::string("\0\1", 2), &why));
    EXPECT_NE(why.reason.find("NUL"), std::string::npos);
}

// The output is the data file's format, each paragraph quoted above its days, within about
// 100 columns.
TEST(NoticeForms, TheOutputQuotesEachParagraphAboveItsDays) {
    const hol::NoticeReading reading = hol::ReadNotice(Notice("2027.txt"));
    ASSERT_TRUE(reading.ok());
    const std::string written = hol::FormatReading(reading);
    // Compares the start of the output only. The days off come before the working days of the same
    // holiday, so 31 January stands after the February run, and the long paragraph is broken into
    // two lines that each begin with "# ".
    EXPECT_EQ(written.rfind("year 2027 国办发明电〔2026〕10号\n"
                            "# 国务院办公厅关于2027年部分节假日安排的通知\n"
                            "# 一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n"
                            "2027-01-01..2027-01-03 off 元旦\n"
                            "# "
                            "二、春节：2月5日（农历除夕、周五）至13日（农历正月初八、周六）放假调休"
                            "，共9天。1月31日（周日）、\n"
                            "# 2月14日（周日）上班。\n"
                            "2027-02-05..2027-02-13 off 春节\n"
                            "2027-01-31 work 春节\n"
                            "2027-02-14 work 春节\n",
                            0),
              0u)
        << written;
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        // Counts width, not bytes: continuation bytes are skipped, a lead byte from 0xE0 up counts
        // as two columns and the rest as one. "# 2月" is 1 + 1 + 1 + 2 = 5.
        int columns = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
                columns += static_cast<unsigned char>(line[i]) >= 0xE0 ? 2 : 1;
        EXPECT_LE(columns, 100) << line;
    }
}

// ---------------------------------------------------------------------------------------------
// What is refused, and how it is said
// ---------------------------------------------------------------------------------------------

struct RefusalCase {
    // More than a label: the loops pick out a few cases by this name to treat them differently, so
    // a renamed case must be renamed there too.
    std::string name;
    std::string text;
    // An empty piece is found in any text, so cases that leave it empty don't check the quote.
    std::string sentence;  // a piece of the quoted sentence
    std::string reason;    // a piece of the English reason
};

TEST(NoticeRefusals, TheSentenceIsQuotedWithTheReason) {
    // Most cases change one phrase in one of these texts. The phrase must match the fixture to the
    // character, and the 2024 text has ASCII colons and parentheses where the 2027 text has
    // full-width ones. If nothing matches, the notice is still good and the case fails because it
    // was not refused.
    const std::string notice2024 = Notice("2024.txt");
    const std::string notice2027 = Notice("2027.txt");
    // The first sentence is the paragraph's proper one, so the refusal has to point at the second.
    // The 60 letters take that one past the limit for a quote.
    const std::string longSentence =
        "五、端午节:6月10日放假,与周末连休。6月15日(星期六)" + std::string(60, 'x') + "轮班。";
    const RefusalCase cases[] = {
        {"a wrong weekday", Replace(notice2024, "2月4日(星期日)", "2月4日(星期六)"),
         "2月4日(星期六)", "2024-02-04 is a Sunday"},
        {"a wrong count", Replace(notice2024, "共8天", "共9天"), "2月10日至17日",
         "says 9 days, but gives 8"},
        {"a weekday worked", Replace(notice2024, "4月7日(星期日)上班", "4月8日(星期一)上班"),
         "4月8日", "2024-04-08 is a Monday: a make-up working day falls on a Saturday or Sunday"},
        {"a wrong lunar remark", Replace(notice2027, "农历除夕、周五", "农历腊月二十八、周五"),
         "2月5日", "2027-02-05 is 农历腊月廿九"},
        {"a holiday listed but missing",
         Replace(notice2024, "五、端午节:6月10日放假,与周末连休。", ""), "现将2024年元旦",
         "lists 端午节 but no paragraph"},
        {"a word not understood", Replace(notice2024, "9月14日(星期六)上班", "9月14日(星期六)轮班"),
         "9月14日(星期六)轮班", "not understood"},
        {"与周末连休 on a Wednesday", Replace(notice2024, "6月10日放假", "6月12日放假"),
         "6月12日放假", "2024-06-12 is a Wednesday: no weekend lies next to it"},
        {"a day without its month", Replace(notice2024, "三、清明节:4月4日", "三、清明节:4日"),
         "4日至6日", "without its month"},
        {"a day that does not exist", Replace(notice2024, "2月10日至17日", "2月30日至17日"),
         "2月30日", "there is no day 2024-02-30"},
        {"days off not one run",
         Replace(notice2024, "一、元旦:1月1日放假,与周末连休。", "一、元旦:1月1日、1月3日放假。"),
         "一、元旦", "are not one run"},
        {"a holiday twice", Replace(notice2024, "五、端午节:6月10日放假", "五、劳动节:6月10日放假"),
         "五、劳动节", "劳动节 has two paragraphs"},
        {"no year", "各省、自治区、直辖市人民政府：\n一、元旦：1月1日放假。\n", "", "which year"},
        {"no paragraph",
         "国务院办公厅关于2030年部分节假日安排的通知\n经国务院批准，现将2030年元旦安排通知如下。\n",
         "", "no paragraph such as"},
        {"nothing after the title, on several lines",
         "国务院办公厅关于2030年部分节假日安排的通知\n各省、自治区：\n另行通知。\n",
         "国务院办公厅关于2030年部分节假日安排的通知 各省、自治区：", "no paragraph such as"},
        {"a paragraph alone is no year", "2029年\n一、元旦：1月1日放假，共1天。\n", "一、元旦",
         "a year's notice is read whole"},
        {"a long sentence, cut short",
         Replace(notice2024, "五、端午节:6月10日放假,与周末连休。", longSentence),
         "6月15日(星期六)xxxx", "not understood"},
        {"NUL bytes", std::string("year\0 2027", 10), "", "NUL"},
        {"neither UTF-8 nor GB18030", "\xFF\xFF\xFE\x80\x80", "",
         "neither UTF-8, UTF-16 nor GB18030"},
        {"lengthened without the schedule", Notice("2020-amend.txt"), "延长2020年春节",
         "not at hand"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One case is read without a schedule: the notice that lengthens a holiday cannot be
        // worked out unless the days it starts from are known.
        const hol::NoticeReading reading = hol::ReadNotice(
            c.text, c.name == "lengthened without the schedule" ? nullptr : &OriginalNotices());
        ASSERT_FALSE(reading.ok()) << hol::FormatReading(reading);
        const hol::NoticeRefusal& refusal = *reading.refusal;
        EXPECT_NE(refusal.sentence.find(c.sentence), std::string::npos) << refusal.sentence;
        EXPECT_NE(refusal.reason.find(c.reason), std::string::npos) << refusal.reason;
        EXPECT_FALSE(refusal.reasonZh.empty());
        // Quoted and cut short: at most 40 characters and the mark that it was cut.
        std::size_t characters = 0;
        // Adds one for each byte that isn't a continuation byte, which counts characters and not
        // bytes.
        for (const char ch : refusal.sentence)
            characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        EXPECT_LE(characters, hol::kMaxQuoteChars + 1);
        if (c.name == "a long sentence, cut short") {
            // The mark "…" is a single character but three bytes in UTF-8, hence size() - 3 here
            // and the one extra character allowed above.
            EXPECT_EQ(refusal.sentence.substr(refusal.sentence.size() - 3), "…");
        }
        const std::string line = hol::FormatRefusal(refusal);
        // The message must fit on one line even when the quote was taken from several; the case
        // with a title on its own line expects a space where the line break was.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // Without a sentence there is nothing to quote, so the opening words are checked only when
        // there is one.
        if (!refusal.sentence.empty()) {
            EXPECT_EQ(line.rfind("cannot read '" + refusal.sentence + "': ", 0), 0u) << line;
            EXPECT_EQ(
                hol::FormatRefusalZh(refusal).rfind("无法读取“" + refusal.sentence + "”：", 0), 0u);
        }
    }
}

// A notice that changes a year gives what changes: read without the schedule it changes, it
// says so and lists no ordinary days.
TEST(NoticeRefusals, AnAmendmentReadAloneSaysWhatItCannotKnow) {
    const hol::NoticeReading alone = hol::ReadNotice(Notice("2003-amend.txt"));
    ASSERT_TRUE(alone.ok());
    // Stops the test before notes[0] is reached in an empty list.
    ASSERT_FALSE(alone.notes.empty());
    EXPECT_NE(alone.notes[0].find("Read without the schedule it changes"), std::string::npos);
    // 1 to 5 May, both ends included. Any further entry, such as a day made ordinary, would show
    // in Differences.
    Days want;
    for (std::int64_t d = cncal::JulianDayNumber({2003, 5, 1});
         d <= cncal::JulianDayNumber({2003, 5, 5}); ++d)
        want[d] = {DayKind::Off, "劳动节"};
    EXPECT_EQ(Differences(DaysOf(alone.block), want), "");
}

// ---------------------------------------------------------------------------------------------
// JSON files of the year's days
// ---------------------------------------------------------------------------------------------

// The year's days as such a file lists them: each day of the block, but the weekend days joined
// to a single day off only "与周末连休".
std::string JsonOf(int year, const std::set<std::int64_t>& leftOut) {
    // The "$schema" and "papers" keys are there because the reader has to cope with more than the
    // year and the days; the paper's address is looked for in the output later.
    std::string json =
        "{\"$schema\":\"https://example.org/schema.json\",\"year\":" + std::to_string(year) +
        ",\"papers\":[\"https://www.gov.cn/zhengce/content/notice.htm\"],\"days\":[";
    bool first = true;
    // The map is ordered by day, so the list comes out by date. A block of a year can begin in the
    // December before it.
    for (const auto& [day, value] : DaysOf(*BuiltInBlock(year, false))) {
        if (leftOut.count(day)) continue;
        // Names go in unescaped, which works as long as no holiday's name has a quote or a
        // backslash. Any kind but Off is written as false, meaning a working day.
        json += std::string(first ? "" : ",") + "\n  {\"name\":\"" + value.second +
                "\",\"date\":\"" + DateText(day) +
                "\",\"isOffDay\":" + (value.first == DayKind::Off ? "true" : "false") + "}";
        first = false;
    }
    return json + "\n]}\n";
}

TEST(NoticeJson, ReadsTheDaysAndSaysWhatSuchFilesLeaveOut) {
    // The weekends next to Monday 1 January and Monday 10 June 2024. The data file has them as
    // days off, while a list of this kind may leave them out.
    const std::set<std::int64_t> weekends = {
        cncal::JulianDayNumber({2023, 12, 30}), cncal::JulianDayNumber({2023, 12, 31}),
        cncal::JulianDayNumber({2024, 6, 8}), cncal::JulianDayNumber({2024, 6, 9})};
    const hol::NoticeReading reading = hol::ReadNotice(JsonOf(2024, weekends));
    ASSERT_TRUE(reading.ok()) << hol::FormatRefusal(*reading.refusal);
    EXPECT_TRUE(reading.fromJson);
    EXPECT_EQ(reading.block.year, 2024);
    Days want = DaysOf(*BuiltInBlock(2024, false));
    // The reader must not fill in the missing weekends: the expected days are the data file's
    // without them, and the output has to mention them in words instead.
    for (const std::int64_t d : weekends) want.erase(d);
    EXPECT_EQ(Differences(DaysOf(reading.block), want), "");
    const std::string written = hol::FormatReading(reading);
    EXPECT_NE(written.find("与周末连休"), std::string::npos) << written;
    EXPECT_NE(written.find("https://www.gov.cn/zhengce/content/notice.htm"), std::string::npos);
    const hol::ParsedFile again = hol::Parse(written, "json");
    EXPECT_TRUE(again.diagnostics.empty());
    ASSERT_EQ(again.blocks.size(), 1u);
    EXPECT_EQ(Differences(DaysOf(again.blocks[0]), want), "");
}

TEST(NoticeJson, RefusesWhatItCannotRead) {
    // Each text has one thing wrong and is otherwise as plain as can be, so the reason found
    // belongs to that fault. The year 1e20 is a valid JSON number but far beyond any integer type
    // used for years, so it has to be caught before it is converted.
    const RefusalCase cases[] = {
        {"not JSON", "{\"year\": 2027, \"days\": [", "", "the text ends early"},
        {"no year", "{\"days\": []}", "", "\"year\" is missing"},
        {"a year too large", "{\"year\": 1e20, \"days\": []}", "1e20", "not a year"},
        {"no days", "{\"year\": 2027}", "", "\"days\" is missing"},
        {"an empty list", "{\"year\": 2027, \"days\": []}", "", "lists no days"},
        {"a day without its kind",
         "{\"year\": 2027, \"days\": [{\"name\": \"元旦\", \"date\": \"2027-01-01\"}]}",
         "{\"name\": \"元旦\"", "needs \"name\", \"date\" and \"isOffDay\""},
        {"a bad date",
         "{\"year\": 2027, \"days\": [{\"name\": \"元旦\", \"date\": \"2027-02-30\", \"isOffDay\": "
         "true}]}",
         "2027-02-30", "a date YYYY-MM-DD"},
        {"a weekday worked",
         "{\"year\": 2027, \"days\": [{\"name\": \"春节\", \"date\": \"2027-02-01\", \"isOffDay\": "
         "false}]}",
         "2027-02-01", "is a Monday"},
        {"a day twice",
         "{\"year\": 2027, \"days\": [{\"name\": \"元旦\", \"date\": \"2027-01-01\", \"isOffDay\": "
         "true},"
         "{\"name\": \"元旦\", \"date\": \"2027-01-01\", \"isOffDay\": true}]}",
         "2027-01-01", "given twice"},
        {"another year's day",
         "{\"year\": 2027, \"days\": [{\"name\": \"元旦\", \"date\": \"2030-01-01\", \"isOffDay\": "
         "true}]}",
         "2030-01-01", "outside the arrangement of 2027"},
        {"nested too deep", std::string(200, '['), "", "nested too deep"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the 200 brackets into the value of a key, so the nesting is met inside an object.
        // The reader has to stop at a depth limit and say so, not report an early end of the text.
        const std::string text = c.name == "nested too deep" ? "{\"year\": " + c.text : c.text;
        const hol::NoticeReading reading = hol::ReadNotice(text);
        ASSERT_FALSE(reading.ok());
        EXPECT_NE(reading.refusal->sentence.find(c.sentence), std::string::npos)
            << reading.refusal->sentence;
        EXPECT_NE(reading.refusal->reason.find(c.reason), std::string::npos)
            << reading.refusal->reason;
    }
}

}  // namespace
