// Name tables and the lookups that turn an index into text.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "calendar/engine/CnCalendar.h"

namespace {

using namespace CnCalendar;

struct LookupCase {
    std::string (*lookup)(int);
    const char* what;
    int index;
    std::string expected;
};

TEST(NameLookups, InsideAndOutsideTheirTables) {
    const LookupCase cases[] = {
        {SexagenaryName, "SexagenaryName", 0, "甲子"},
        {SexagenaryName, "SexagenaryName", 1, "乙丑"},
        {SexagenaryName, "SexagenaryName", 10, "甲戌"},
        {SexagenaryName, "SexagenaryName", 11, "乙亥"},
        {SexagenaryName, "SexagenaryName", 12, "丙子"},
        {SexagenaryName, "SexagenaryName", 58, "壬戌"},
        {SexagenaryName, "SexagenaryName", 59, "癸亥"},
        {SexagenaryName, "SexagenaryName", 60, ""},
        {SexagenaryName, "SexagenaryName", -1, ""},
        {AnimalName, "AnimalName", 0, "鼠"},
        {AnimalName, "AnimalName", 11, "猪"},
        {AnimalName, "AnimalName", 12, ""},
        {AnimalName, "AnimalName", -1, ""},
        {SolarTermName, "SolarTermName", 0, "立春"},
        {SolarTermName, "SolarTermName", 21, "冬至"},
        {SolarTermName, "SolarTermName", 22, "小寒"},
        {SolarTermName, "SolarTermName", 23, "大寒"},
        {SolarTermName, "SolarTermName", 24, ""},
        {ConstellationName, "ConstellationName", 0, "白羊"},
        {ConstellationName, "ConstellationName", 11, "双鱼"},
        {ConstellationName, "ConstellationName", -1, ""},
        {ConstellationName, "ConstellationName", 12, ""},
        {LunarDayName, "LunarDayName", 1, "初一"},
        {LunarDayName, "LunarDayName", 9, "初九"},
        {LunarDayName, "LunarDayName", 10, "初十"},
        {LunarDayName, "LunarDayName", 11, "十一"},
        {LunarDayName, "LunarDayName", 19, "十九"},
        {LunarDayName, "LunarDayName", 20, "二十"},
        {LunarDayName, "LunarDayName", 21, "廿一"},
        {LunarDayName, "LunarDayName", 29, "廿九"},
        {LunarDayName, "LunarDayName", 30, "三十"},
        {LunarDayName, "LunarDayName", 0, ""},
        {LunarDayName, "LunarDayName", 31, ""},
        {LunarDayName, "LunarDayName", -5, ""},
    };
    for (const LookupCase& c : cases)
        EXPECT_EQ(c.lookup(c.index), c.expected) << c.what << '(' << c.index << ')';
}

TEST(NameLookups, LunarDayNamesNeverUseTheUnusedPieces) {
    for (int day = 1; day <= 30; ++day) {
        const std::string name = LunarDayName(day);
        EXPECT_EQ(name.size(), 6u) << day;  // two CJK characters
        EXPECT_EQ(name.find("卅"), std::string::npos) << day;
    }
}

TEST(SexagenaryNames, StemFollowedByBranchForEveryIndex) {
    const auto& names = SexagenaryNames();
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(names[i], std::string(StemNames[i % 10]) + std::string(BranchNames[i % 12])) << i;
        EXPECT_EQ(SexagenaryName(static_cast<int>(i)), names[i]);
    }
}

TEST(SexagenaryNames, BuildingAgainFromManyThreadsChangesNothing) {
    const std::string* const first = &SexagenaryNames()[0];
    // A copy, not a reference: it keeps the names from before the threads build them again.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::array<std::string, 60> before = SexagenaryNames();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) {
                BuildSexagenaryNames();
                EXPECT_EQ(SexagenaryName(i % 60),
                          SexagenaryNames()[static_cast<std::size_t>(i % 60)]);
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(SexagenaryNames(), before);
    EXPECT_EQ(&SexagenaryNames()[0], first);  // the same table, never rebuilt in place
}

// Every entry of every published table is one to three whole CJK characters of UTF-8.
template <std::size_t N>
void ExpectCjkEntries(const std::array<std::string_view, N>& table, const char* what,
                      std::size_t minChars, std::size_t maxChars) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view s = table[i];
        ASSERT_EQ(s.size() % 3, 0u) << what << '[' << i << ']';
        EXPECT_GE(s.size() / 3, minChars) << what << '[' << i << ']';
        EXPECT_LE(s.size() / 3, maxChars) << what << '[' << i << ']';
        for (std::size_t b = 0; b < s.size(); b += 3) {
            const auto lead = static_cast<unsigned char>(s[b]);
            EXPECT_TRUE(lead >= 0xE4 && lead <= 0xE9) << what << '[' << i << ']';
        }
    }
}

TEST(NameTables, EntriesAreWholeChineseCharacters) {
    ExpectCjkEntries(YinYangNames, "YinYangNames", 1, 1);
    ExpectCjkEntries(StemNames, "StemNames", 1, 1);
    ExpectCjkEntries(BranchNames, "BranchNames", 1, 1);
    ExpectCjkEntries(AnimalNames, "AnimalNames", 1, 1);
    ExpectCjkEntries(ConstellationNames, "ConstellationNames", 2, 2);
    ExpectCjkEntries(DayTensNames, "DayTensNames", 1, 1);
    ExpectCjkEntries(WeekdayNames, "WeekdayNames", 1, 1);
    ExpectCjkEntries(ElementNames, "ElementNames", 1, 1);
    ExpectCjkEntries(DayOfficerNames, "DayOfficerNames", 1, 1);
    ExpectCjkEntries(FuNames, "FuNames", 2, 2);
    ExpectCjkEntries(NineStarNames, "NineStarNames", 2, 2);
    ExpectCjkEntries(SolarTermNames, "SolarTermNames", 2, 2);
    ExpectCjkEntries(MansionNames, "MansionNames", 1, 1);
    ExpectCjkEntries(MansionFullNames, "MansionFullNames", 3, 3);
    ExpectCjkEntries(FetalGodPlaceNames, "FetalGodPlaceNames", 3, 3);
    ExpectCjkEntries(FetalGodDirectionNames, "FetalGodDirectionNames", 3, 3);
    EXPECT_EQ(NumeralNames[10], "");
}

TEST(NameTables, MansionFullNamesBeginWithTheShortName) {
    for (std::size_t i = 0; i < 28; ++i)
        EXPECT_EQ(MansionFullNames[i].substr(0, 3), MansionNames[i]) << i;
}

TEST(NameTables, FetalGodEntriesKeepTheirRepetitionsAndVariants) {
    EXPECT_EQ(FetalGodPlaceNames[0], "占门碓");
    EXPECT_EQ(FetalGodPlaceNames[38], "仓库卢");
    EXPECT_EQ(FetalGodPlaceNames[43], "仓库厕");
    EXPECT_EQ(FetalGodPlaceNames[44], "仓库厕");
    EXPECT_EQ(FetalGodPlaceNames[59], "占门床");

    struct Run {
        int first, last;
        std::string_view name;
    };
    const Run runs[] = {{0, 1, "外东南"},   {2, 6, "外正南"},   {7, 11, "外西南"},
                        {12, 12, "在西南"}, {13, 17, "外正西"}, {18, 22, "外西北"},
                        {23, 28, "外正北"}, {29, 33, "房内北"}, {34, 39, "房内南"},
                        {40, 44, "房内东"}, {45, 50, "外东北"}, {51, 55, "外正东"},
                        {56, 59, "外东南"}};
    for (const Run& run : runs)
        for (int i = run.first; i <= run.last; ++i)
            EXPECT_EQ(FetalGodDirectionNames[static_cast<std::size_t>(i)], run.name) << i;
}

}  // namespace
