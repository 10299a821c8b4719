// The golden table in tests/golden against the engine: any change to a rule or a constant of
// the lunar conversion or the solar terms shows here, year by year. After a deliberate change,
// write the table afresh with build/tools/golden/cncal_golden and review its diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/golden/GoldenTable.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GoldenTable, CommittedTableIsWhatTheEngineSays) {
    std::ifstream file(CNCAL_GOLDEN_FILE, std::ios::binary);
    ASSERT_TRUE(file) << CNCAL_GOLDEN_FILE;
    std::ostringstream committed;
    committed << file.rdbuf();
    const std::vector<std::string> expected = Lines(committed.str());
    const std::vector<std::string> actual = Lines(golden::GoldenTable());
    ASSERT_EQ(actual.size(), expected.size()) << "lines in " << CNCAL_GOLDEN_FILE;
    int differing = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        if (++differing <= 10)
            ADD_FAILURE() << "committed: " << golden::DescribeLine(expected[i])
                          << "\nengine:    " << golden::DescribeLine(actual[i]);
    }
    EXPECT_EQ(differing, 0) << "lines differ; regenerate with cncal_golden if the change is meant";
    // One line per civil year from -849 to 2100 (no year 0) after the '#' lines.
    const auto years = std::count_if(actual.begin(), actual.end(),
                                     [](const std::string& line) { return line[0] != '#'; });
    EXPECT_EQ(years, 2949);
}

// Lines for a few years alone, and facts that other tests establish by other means.
TEST(GoldenTable, KnownYears) {
    const std::vector<std::string> ends = golden::GoldenLines(-849, -848);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].substr(0, 5), "-849 ");
    const std::vector<std::string> y2023 = golden::GoldenLines(2023, 2023);
    ASSERT_EQ(y2023.size(), 1u);
    EXPECT_EQ(y2023[0].substr(0, 27), "2023 0122 sLssLLsLLsLsL 2@0");
    // 立春 2023 at its official moment, 10:42 (the formula said 10:34).
    EXPECT_NE(golden::DescribeLine(y2023[0]).find("立春 day 35 10:42"), std::string::npos)
        << golden::DescribeLine(y2023[0]);
    EXPECT_EQ(golden::GoldenLines(1574, 1574).at(0).substr(0, 32),
              "1574 0123 sLssLssLLsLLL 12@>0112");
    EXPECT_EQ(golden::GoldenLines(13, 13).at(0).substr(0, 9), "13 <1231 ");
    EXPECT_EQ(golden::GoldenLines(2100, 2100).at(0).substr(0, 12), "2100 0209 - ");
}

}  // namespace
