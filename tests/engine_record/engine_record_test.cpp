// The engine record against the engine: a change detector. The record is what the engine said
// when it was last written, so this test proves only that nothing has changed since; any
// change to a rule or a constant of the lunar conversion or the solar terms shows here, year by
// year. Whether the engine is right is for the tests against published calendars
// (tests/engine). After a deliberate change, write the record afresh
// (cmake --build build --target regenerate_engine_record) and review its diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/engine_record/EngineRecord.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(EngineRecord, EngineStillSaysWhatTheRecordSays) {
    std::ifstream file(CNCAL_ENGINE_RECORD_FILE, std::ios::binary);
    ASSERT_TRUE(file) << CNCAL_ENGINE_RECORD_FILE;
    std::ostringstream committed;
    committed << file.rdbuf();
    const std::vector<std::string> expected = Lines(committed.str());
    const std::vector<std::string> actual = Lines(engine_record::EngineRecord());
    ASSERT_EQ(actual.size(), expected.size()) << "lines in " << CNCAL_ENGINE_RECORD_FILE;
    int differing = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        if (++differing <= 10)
            ADD_FAILURE() << "committed: " << engine_record::DescribeLine(expected[i])
                          << "\nengine:    " << engine_record::DescribeLine(actual[i]);
    }
    EXPECT_EQ(differing, 0)
        << "lines differ; if the change is meant, regenerate_engine_record and review the diff";
    // One line per civil year from -849 to 2100 (no year 0) after the '#' lines.
    const auto years = std::count_if(actual.begin(), actual.end(),
                                     [](const std::string& line) { return line[0] != '#'; });
    EXPECT_EQ(years, 2949);
}

// The record's lines for a few years alone, each field where the header says: the first year;
// 2023 as the official calendar has it (正月初一 on 22 January, 闰二月 from 22 March, 立春 at
// 10:42 Beijing time); 1574, whose leap month follows the twelfth (万历二年闰十二月, from
// 12 January 1575); 13, whose 正月初一 falls in December of AD 12; 2100, the last year, whose
// months cannot be counted to a next 正月初一.
TEST(EngineRecord, LinesOfKnownYears) {
    const std::vector<std::string> ends = engine_record::RecordLines(-849, -848);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].substr(0, 5), "-849 ");
    const std::vector<std::string> y2023 = engine_record::RecordLines(2023, 2023);
    ASSERT_EQ(y2023.size(), 1u);
    EXPECT_EQ(y2023[0].substr(0, 27), "2023 0122 sLssLLsLLsLsL 2@0");
    // 立春 2023 at its official moment, 10:42 (the formula said 10:34).
    EXPECT_NE(engine_record::DescribeLine(y2023[0]).find("立春 day 35 10:42"), std::string::npos)
        << engine_record::DescribeLine(y2023[0]);
    EXPECT_EQ(engine_record::RecordLines(1574, 1574).at(0).substr(0, 32),
              "1574 0123 sLssLssLLsLLL 12@>0112");
    EXPECT_EQ(engine_record::RecordLines(13, 13).at(0).substr(0, 9), "13 <1231 ");
    EXPECT_EQ(engine_record::RecordLines(2100, 2100).at(0).substr(0, 12), "2100 0209 - ");
}

}  // namespace
