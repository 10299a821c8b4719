// Runs the built cncal program for the almanac: `cncal almanac FROM TO` and the almanac lines of
// --date.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RunProcess.h"

namespace {

using cncal_test::ProcessOptions;
using cncal_test::ProcessResult;
using cncal_test::RunProcess;

ProcessResult Cncal(const std::vector<std::string>& args, ProcessOptions options = {}) {
    options.unset.push_back("NO_COLOR");
    options.set["CNCAL_TODAY"] = "2024-02-10";
    return RunProcess(CNCAL_EXE, args, options);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Lines of standard output without the newline after the last one.
std::vector<std::string> Lines(const std::string& out) {
    EXPECT_TRUE(out.empty() || out.back() == '\n');
    return Split(out.empty() ? out : out.substr(0, out.size() - 1), '\n');
}

// The almanac's columns, then the judgements' six after them.
constexpr const char* kAlmanacColumns =
    "date\tgz_day\tnayin\tofficer\tmansion\tchong\tchong_animal\tsha\tfetal_god\tpengzu\t"
    "xi_shen\tfu_shen\tcai_shen\tfu\tfu_day\tshujiu\tshujiu_day";
constexpr const char* kHeader =
    "date\tgz_day\tnayin\tofficer\tmansion\tchong\tchong_animal\tsha\tfetal_god\tpengzu\t"
    "xi_shen\tfu_shen\tcai_shen\tfu\tfu_day\tshujiu\tshujiu_day\tzhishen\tzhishen_kind\tjishen\t"
    "xiongsha\tyi\tji";
constexpr std::size_t kAlmanacColumnCount = 17;

// A row's first 17 columns, the almanac's own, joined again.
std::string AlmanacPart(const std::string& row) {
    std::vector<std::string> fields = Split(row, '\t');
    fields.resize(kAlmanacColumnCount);
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "\t" : "") + fields[i];
    return out;
}

// The rows of `cncal almanac FROM TO` in order, each split at its tabs.
std::vector<std::vector<std::string>> Almanac(const std::string& from, const std::string& to) {
    const ProcessResult r = Cncal({"almanac", from, to});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    EXPECT_EQ(lines.at(0), kHeader);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rows.push_back(Split(lines[i], '\t'));
        EXPECT_EQ(rows.back().size(), 23u) << lines[i];
    }
    return rows;
}

TEST(CncalAlmanac, WorkedExamples) {
    const std::map<std::string, std::string> expected{
        {"2024-07-25",
         "2024-07-25\t庚寅\t松柏木\t危\t角木蛟\t甲申\t猴\t北\t碓磨炉 外正北\t"
         "庚不经络织机虚张 寅不祭祀神鬼不尝\t西北\t西南\t正东\t中伏\t1\t\t"},
        {"2024-12-21",
         "2024-12-21\t己未\t天上火\t危\t女土蝠\t癸丑\t牛\t西\t占门厕 外正东\t"
         "己不破券二比并亡 未不服药毒气入肠\t东北\t正北\t正北\t\t\t一九\t1"},
        {"2025-03-11",
         "2025-03-11\t己卯\t城头土\t建\t尾火虎\t癸酉\t鸡\t西\t占大门 外正西\t"
         "己不破券二比并亡 卯不穿井水泉不香\t东北\t正北\t正北\t\t\t九九\t9"},
        {"2025-03-12",
         "2025-03-12\t庚辰\t白蜡金\t除\t箕水豹\t甲戌\t狗\t南\t碓磨栖 外正西\t"
         "庚不经络织机虚张 辰不哭泣必主重丧\t西北\t西南\t正东\t\t\t\t"},
    };
    for (const auto& [date, row] : expected) {
        const ProcessResult r = Cncal({"almanac", date, date});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 2u) << r.out;
        EXPECT_EQ(lines[0], kHeader);
        EXPECT_EQ(AlmanacPart(lines[1]), row) << date;
    }
    EXPECT_EQ(std::string(kHeader).substr(0, std::string(kAlmanacColumns).size()), kAlmanacColumns);
}

// The judgements' columns after the 协纪辨方书: 2024-11-10 (戊寅, 亥月平日 with 相日 时德 六合,
// "止忌…求医疗病", 卷十 010-32a), 2024-02-10 (甲辰, 寅月 满日 金匮), 1992-01-01 (丙子, 子月厌建会
// without 天赦: 诸事皆忌, every activity in ji) and a day outside the years of the judgements.
TEST(CncalAlmanac, JudgementColumns) {
    const auto row = [](const std::string& date) {
        const std::vector<std::vector<std::string>> rows = Almanac(date, date);
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? std::vector<std::string>(23) : rows[0];
    };
    const auto has = [](const std::string& list, const std::string& item) {
        for (const std::string& i : Split(list, ','))
            if (i == item) return true;
        return false;
    };
    const std::vector<std::string> ping = row("2024-11-10");
    EXPECT_EQ(ping[17], "天牢");
    EXPECT_EQ(ping[18], "黑道");
    EXPECT_TRUE(has(ping[19], "相日") && has(ping[19], "时德") && has(ping[19], "六合"))
        << ping[19];
    EXPECT_TRUE(has(ping[20], "死神")) << ping[20];
    EXPECT_TRUE(has(ping[21], "嫁娶")) << ping[21];
    EXPECT_TRUE(has(ping[22], "求医疗病")) << ping[22];
    EXPECT_FALSE(has(ping[22], "嫁娶"));
    const std::vector<std::string> spring = row("2024-02-10");
    EXPECT_EQ(spring[17], "金匮");
    EXPECT_EQ(spring[18], "黄道");
    EXPECT_EQ(Split(row("1992-01-01")[22], ',').size(), 60u);
    EXPECT_EQ(row("1992-01-01")[21], "");
    const std::vector<std::string> bc = row("-0100-01-01");
    for (std::size_t i = 17; i < 23; ++i) EXPECT_EQ(bc[i], "") << i;
}

// cncal hours: the hours of 2024-02-10, 甲辰 (五鼠遁 甲子 at 子, 辰日 青龙 on 辰, 宝光 on 酉).
TEST(CncalAlmanac, HoursOfADay) {
    const ProcessResult r = Cncal({"hours", "2024-02-10"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 13u) << r.out;
    EXPECT_EQ(lines[0], "branch\tname\trange\tgz\tzhishen\tluck\tspirits");
    const char* const first[12][5] = {
        {"子", "23:00-01:00", "甲子", "天牢", "凶"}, {"丑", "01:00-03:00", "乙丑", "玄武", "凶"},
        {"寅", "03:00-05:00", "丙寅", "司命", "吉"}, {"卯", "05:00-07:00", "丁卯", "勾陈", "凶"},
        {"辰", "07:00-09:00", "戊辰", "青龙", "吉"}, {"巳", "09:00-11:00", "己巳", "明堂", "吉"},
        {"午", "11:00-13:00", "庚午", "天刑", "凶"}, {"未", "13:00-15:00", "辛未", "朱雀", "凶"},
        {"申", "15:00-17:00", "壬申", "金匮", "吉"}, {"酉", "17:00-19:00", "癸酉", "宝光", "吉"},
        {"戌", "19:00-21:00", "甲戌", "白虎", "凶"}, {"亥", "21:00-23:00", "乙亥", "玉堂", "吉"}};
    for (int i = 0; i < 12; ++i) {
        const std::vector<std::string> f = Split(lines[static_cast<std::size_t>(i + 1)], '\t');
        ASSERT_EQ(f.size(), 7u) << lines[static_cast<std::size_t>(i + 1)];
        EXPECT_EQ(f[0], first[i][0]);
        EXPECT_EQ(f[1], std::string(first[i][0]) + "时");
        EXPECT_EQ(f[2], first[i][1]);
        EXPECT_EQ(f[3], first[i][2]);
        EXPECT_EQ(f[4], first[i][3]);
        EXPECT_EQ(f[5], first[i][4]);
    }
    // 甲日: 日禄 and 喜神 at 寅, 天乙贵人 at 丑 and 未, 五不遇 at 午 (庚午).
    EXPECT_NE(lines[3].find("日禄"), std::string::npos);
    EXPECT_NE(lines[7].find("五不遇"), std::string::npos);
    const ProcessResult late = Cncal({"hours", "2024-02-10", "--zishi", "late"});
    const std::vector<std::string> lateLines = Lines(late.out);
    ASSERT_EQ(lateLines.size(), 14u) << late.out;
    EXPECT_EQ(lateLines[1].substr(0, std::string("子\t早子时\t00:00-01:00\t甲子").size()),
              "子\t早子时\t00:00-01:00\t甲子");
    EXPECT_EQ(lateLines[13].substr(0, std::string("子\t晚子时\t23:00-24:00\t丙子").size()),
              "子\t晚子时\t23:00-24:00\t丙子");
    const ProcessResult hant = Cncal({"hours", "2024-02-10", "--script", "hant-tw"});
    EXPECT_NE(hant.out.find("寶光"), std::string::npos) << hant.out;
}

// --date adds the judgements after the almanac, --why the reason of each item.
TEST(CncalAlmanac, DateReportJudgementLines) {
    const ProcessResult r = Cncal({"--date", "2024-11-10"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\nZhishen        天牢 黑道\n"), std::string::npos) << r.out;
    for (const char* line :
         {"\nYi             ", "\nJi             ", "\nJishen         ", "\nXiongsha       "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    EXPECT_EQ(r.out.find("\nWhy"), std::string::npos);
    const ProcessResult why = Cncal({"--date", "2024-11-10", "--why"});
    ASSERT_EQ(why.exitCode, 0) << why.err;
    EXPECT_NE(
        why.out.find("\nWhy            宜嫁娶：六合（卷十 010-22b）；平日：上等，亥月平日值相日、"
                     "时德、六合，吉足胜凶，止忌军事、疗病（卷十 010-32a）\n"),
        std::string::npos)
        << why.out;
    // Every item of Yi and Ji has its Why line.
    std::size_t items = 0, reasons = 0;
    for (const std::string& line : Lines(why.out)) {
        if (line.rfind("Yi ", 0) == 0 || line.rfind("Ji ", 0) == 0)
            items += Split(line.substr(15), ' ').size();
        if (line.rfind("Why", 0) == 0) ++reasons;
    }
    EXPECT_EQ(items, reasons);
    // A day 诸事皆忌 says so, and why.
    const ProcessResult all = Cncal({"--date", "1992-01-01", "--why"});
    EXPECT_NE(all.out.find("\nJi             诸事皆忌\n"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("厌建会"), std::string::npos) << all.out;
}

// ics --only almanac: one all-day event a day with the day's 宜 and 忌 in its description.
TEST(CncalAlmanac, IcsOfTheAlmanac) {
    const ProcessResult r = Cncal({"ics", "2024", "2024", "--only", "almanac"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::size_t events = 0;
    for (std::size_t at = 0; (at = r.out.find("BEGIN:VEVENT", at)) != std::string::npos; ++at)
        ++events;
    EXPECT_EQ(events, 366u);
    EXPECT_NE(r.out.find("X-WR-CALNAME:黄历 2024"), std::string::npos);
    EXPECT_NE(r.out.find("UID:almanac-20241110@cncal\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("SUMMARY:黄历 天牢黑道\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("DESCRIPTION:宜："), std::string::npos);
    EXPECT_NE(r.out.find("CATEGORIES:黄历"), std::string::npos);
    // Not without being asked.
    const ProcessResult plain = Cncal({"ics", "2024", "2024"});
    EXPECT_EQ(plain.out.find("almanac-"), std::string::npos);
}

TEST(CncalAlmanac, RunsOnAcrossTheReformAndIntoAD1LikeDump) {
    const std::vector<std::vector<std::string>> rows = Almanac("1582-10-03", "1582-10-16");
    ASSERT_EQ(rows.size(), 4u);
    const char* const dates[] = {"1582-10-03", "1582-10-04", "1582-10-15", "1582-10-16"};
    const char* const days[] = {"壬申", "癸酉", "甲戌", "乙亥"};
    const char* const mansions[] = {"箕水豹", "斗木獬", "牛金牛", "女土蝠"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], dates[i]);
        EXPECT_EQ(rows[i][1], days[i]);
        EXPECT_EQ(rows[i][4], mansions[i]);
    }
    // The dates are dump's dates, BC into AD without a year 0.
    const ProcessResult dump = Cncal({"dump", "-0001-12-30", "0001-01-02"});
    ASSERT_EQ(dump.exitCode, 0);
    std::vector<std::string> dumpDates;
    for (const std::string& line : Lines(dump.out)) dumpDates.push_back(Split(line, '\t')[0]);
    dumpDates.erase(dumpDates.begin());
    std::vector<std::string> almanacDates;
    for (const auto& row : Almanac("-0001-12-30", "0001-01-02")) almanacDates.push_back(row[0]);
    EXPECT_EQ(almanacDates, dumpDates);
}

TEST(CncalAlmanac, PeriodsAreCountedFromOneWithoutGaps) {
    // From spring 2024 to spring 2025: 三伏 of 10 + 20 + 10 days, then the nine nines from 冬至.
    std::map<std::string, int> lastDay;
    for (const auto& row : Almanac("2024-03-20", "2025-03-31")) {
        for (std::size_t column : {13u, 15u}) {
            const std::string& period = row[column];
            ASSERT_EQ(period.empty(), row[column + 1].empty()) << row[0];
            if (period.empty()) continue;
            const int day = std::stoi(row[column + 1]);
            EXPECT_EQ(day, lastDay[period] + 1) << row[0];
            lastDay[period] = day;
        }
    }
    const std::map<std::string, int> expected{
        {"初伏", 10}, {"中伏", 20}, {"末伏", 10}, {"一九", 9}, {"二九", 9}, {"三九", 9},
        {"四九", 9},  {"五九", 9},  {"六九", 9},  {"七九", 9}, {"八九", 9}, {"九九", 9}};
    EXPECT_EQ(lastDay, expected);
}

// 数九 of 1582 starts on the civil day of 冬至, 12-22: the ten days the reform dropped are not
// counted.
TEST(CncalAlmanac, NinesOf1582StartOnTheDayOfTheSolstice) {
    for (const auto& row : Almanac("1582-12-10", "1582-12-23")) {
        const bool nines = row[0] >= "1582-12-22";
        EXPECT_EQ(row[15], nines ? "一九" : "") << row[0];
        EXPECT_EQ(row[16], row[0] == "1582-12-22"   ? "1"
                           : row[0] == "1582-12-23" ? "2"
                                                    : "")
            << row[0];
    }
}

TEST(CncalAlmanac, DateReportEndsWithTheAlmanacAndItsJudgements) {
    const ProcessResult r = Cncal({"--date", "2024-07-25"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string tail =
        "EraText\n"
        "LunarNote\n"
        "Nayin          松柏木\n"
        "DayOfficer     危\n"
        "Mansion        角木蛟\n"
        "ClashDay       甲申\n"
        "ClashAnimal    猴\n"
        "Sha            北\n"
        "Pengzu         庚不经络织机虚张 寅不祭祀神鬼不尝\n"
        "FetalGod       碓磨炉 外正北\n"
        "XiShen         西北\n"
        "FuShen         西南\n"
        "CaiShen        正东\n"
        "Fu             中伏第1天\n"
        "Shujiu\n"
        "Zhishen        金匮 黄道\n";
    EXPECT_NE(r.out.find(tail), std::string::npos) << r.out;
    // The judgements' five lines end the report.
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[lines.size() - 5].substr(0, 7), "Zhishen");
    EXPECT_EQ(lines.back().substr(0, 8), "Xiongsha");
    const ProcessResult winter = Cncal({"--date", "2024-12-21"});
    EXPECT_NE(winter.out.find("\nShujiu         一九第1天\n"), std::string::npos) << winter.out;
    EXPECT_NE(winter.out.find("\nFu\n"), std::string::npos) << winter.out;
}

TEST(CncalAlmanac, SameErrorsAndExitCodesAsDump) {
    const std::vector<std::vector<std::string>> bad{
        {"2023-01-02", "2023-01-01"},
        {"0000-01-01", "0001-01-01"},
        {"2023-01-01"},
        {"2023-01-01", "10000-01-01"},
        {"1582-10-10", "1582-10-20"},
        {"2023-02-30", "2023-03-01"},
        {"2023-01-01", "2023-01-02", "2023-01-03"},
    };
    for (const auto& args : bad) {
        std::vector<std::string> dumpArgs{"dump"}, almanacArgs{"almanac"};
        dumpArgs.insert(dumpArgs.end(), args.begin(), args.end());
        almanacArgs.insert(almanacArgs.end(), args.begin(), args.end());
        const ProcessResult dump = Cncal(dumpArgs);
        const ProcessResult almanac = Cncal(almanacArgs);
        SCOPED_TRACE(almanac.err);
        EXPECT_EQ(almanac.exitCode, 2);
        EXPECT_EQ(dump.exitCode, 2);
        EXPECT_EQ(almanac.out, "");
        EXPECT_EQ(almanac.err.find('\n'), almanac.err.size() - 1);
        // The same message, with the command's own name where dump names itself.
        std::string expected = dump.err;
        for (std::size_t at; (at = expected.find("dump")) != std::string::npos;)
            expected.replace(at, 4, "almanac");
        EXPECT_EQ(almanac.err, expected);
    }
    ProcessOptions full;
    full.stdoutPath = "/dev/full";
    const ProcessResult r = Cncal({"almanac", "2023-01-01", "2023-12-31"}, full);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST(CncalAlmanac, HelpDocumentsTheCommandAndItsColumns) {
    const ProcessResult r = Cncal({"--help"});
    ASSERT_EQ(r.exitCode, 0);
    for (const char* piece : {"almanac FROM TO", "gz_day nayin officer mansion chong",
                              "xi_shen fu_shen cai_shen fu fu_day shujiu shujiu_day", "Shujiu",
                              "zhishen_kind jishen xiongsha yi ji", "hours YYYY-MM-DD", "--zishi",
                              "--why", "almanac (each day's"})
        EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
}

}  // namespace
