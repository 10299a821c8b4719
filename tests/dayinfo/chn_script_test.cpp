// The calendar's texts in traditional characters (OpenCC's Taiwan and Hong Kong profiles), the
// script a locale asks for, 民國 years, and lunar dates typed in traditional characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/ShownText.h"

namespace {

using ChnScript::Converter;
using ChnScript::Script;

// One simplified text and what each traditional profile makes of it.
struct ConvertCase {
    std::string_view hans, tw, hk;
};

// Both regions write the calendar's own vocabulary alike; the tables show where they part.
const ConvertCase kMonthNames[] = {
    {"正月", "正月", "正月"},       {"二月", "二月", "二月"},
    {"闰二月", "閏二月", "閏二月"}, {"闰四月", "閏四月", "閏四月"},
    {"冬月", "冬月", "冬月"},       {"腊月", "臘月", "臘月"},
    {"闰五", "閏五", "閏五"},       {"闰十一月", "閏十一月", "閏十一月"},
    {"初一", "初一", "初一"},       {"廿三", "廿三", "廿三"},
};

const ConvertCase kSolarTerms[] = {
    {"立春", "立春", "立春"}, {"雨水", "雨水", "雨水"}, {"惊蛰", "驚蟄", "驚蟄"},
    {"春分", "春分", "春分"}, {"清明", "清明", "清明"}, {"谷雨", "穀雨", "穀雨"},
    {"立夏", "立夏", "立夏"}, {"小满", "小滿", "小滿"}, {"芒种", "芒種", "芒種"},
    {"夏至", "夏至", "夏至"}, {"小暑", "小暑", "小暑"}, {"大暑", "大暑", "大暑"},
    {"立秋", "立秋", "立秋"}, {"处暑", "處暑", "處暑"}, {"白露", "白露", "白露"},
    {"秋分", "秋分", "秋分"}, {"寒露", "寒露", "寒露"}, {"霜降", "霜降", "霜降"},
    {"立冬", "立冬", "立冬"}, {"小雪", "小雪", "小雪"}, {"大雪", "大雪", "大雪"},
    {"冬至", "冬至", "冬至"}, {"小寒", "小寒", "小寒"}, {"大寒", "大寒", "大寒"},
};

const ConvertCase kFestivals[] = {
    {"春节", "春節", "春節"},       {"元宵节", "元宵節", "元宵節"}, {"端午节", "端午節", "端午節"},
    {"七夕节", "七夕節", "七夕節"}, {"中秋节", "中秋節", "中秋節"}, {"重阳节", "重陽節", "重陽節"},
    {"腊八节", "臘八節", "臘八節"}, {"除夕", "除夕", "除夕"},       {"劳动节", "勞動節", "勞動節"},
    {"儿童节", "兒童節", "兒童節"}, {"国庆节", "國慶節", "國慶節"}, {"圣诞节", "聖誕節", "聖誕節"},
};

// Era texts as the era table writes them; 天启 is where the two regions' forms differ.
const ConvertCase kEraTexts[] = {
    {"[清]德宗 爱新觉罗载湉 光绪26年", "[清]德宗 愛新覺羅載湉 光緒26年",
     "[清]德宗 愛新覺羅載湉 光緒26年"},
    {"[明]熹宗 朱由校 天启5年", "[明]熹宗 朱由校 天啟5年", "[明]熹宗 朱由校 天啓5年"},
    {"[清]圣祖 爱新觉罗玄烨 康熙元年", "[清]聖祖 愛新覺羅玄燁 康熙元年",
     "[清]聖祖 愛新覺羅玄燁 康熙元年"},
};

// Lines of the almanac, and texts of the menus where Taiwan's words differ from Hong Kong's.
const ConvertCase kOtherTexts[] = {
    {"农历甲辰年腊月廿三", "農曆甲辰年臘月廿三", "農曆甲辰年臘月廿三"},
    {"彭祖 甲不开仓财物耗散 子不问卜自惹祸殃", "彭祖 甲不開倉財物耗散 子不問卜自惹禍殃",
     "彭祖 甲不開倉財物耗散 子不問卜自惹禍殃"},
    {"纳音 海中金", "納音 海中金", "納音 海中金"},
    {"龙年", "龍年", "龍年"},
    {"转到日期…", "轉到日期…", "轉到日期…"},
    {"显示周数", "顯示週數", "顯示週數"},
};

class ProfileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tw_ = new Converter(Script::HantTw);
        hk_ = new Converter(Script::HantHk);
    }
    static void TearDownTestSuite() {
        delete tw_;
        delete hk_;
    }

    template <std::size_t N>
    static void Check(const ConvertCase (&cases)[N]) {
        ASSERT_EQ(tw_->script(), Script::HantTw) << "OpenCC's Taiwan profile did not load";
        ASSERT_EQ(hk_->script(), Script::HantHk) << "OpenCC's Hong Kong profile did not load";
        for (const ConvertCase& c : cases) {
            const std::string hans(c.hans);
            EXPECT_EQ(tw_->Show(hans), c.tw) << c.hans;
            EXPECT_EQ(hk_->Show(hans), c.hk) << c.hans;
            EXPECT_EQ(tw_->ShowOnce(hans), c.tw) << c.hans;
        }
    }

    static Converter* tw_;
    static Converter* hk_;
};
Converter* ProfileTest::tw_ = nullptr;
Converter* ProfileTest::hk_ = nullptr;

TEST_F(ProfileTest, MonthAndDayNames) {
    Check(kMonthNames);
}
TEST_F(ProfileTest, SolarTerms) {
    Check(kSolarTerms);
}
TEST_F(ProfileTest, Festivals) {
    Check(kFestivals);
}
TEST_F(ProfileTest, EraTexts) {
    Check(kEraTexts);
}
TEST_F(ProfileTest, AlmanacAndMenuTexts) {
    Check(kOtherTexts);
}

// The tables above are what the engine and the era table actually write.
TEST_F(ProfileTest, TablesHoldTheDayInformationsOwnTexts) {
    for (std::size_t i = 0; i < CnCalendar::SolarTermNames.size(); ++i)
        EXPECT_EQ(kSolarTerms[i].hans, CnCalendar::SolarTermNames[i]);
    EXPECT_EQ(ChnCalendarUse::EraTextOf(1900), kEraTexts[0].hans);
    EXPECT_EQ(ChnCalendarUse::EraTextOf(1625), kEraTexts[1].hans);
    EXPECT_EQ(ChnCalendarUse::EraTextOf(1662), kEraTexts[2].hans);
}

// A whole page converts as its texts do one by one, blanks, digits and line ends untouched.
TEST_F(ProfileTest, PageOfTextKeepsEverythingButTheCharacters) {
    const std::string page = "2024年2月 甲辰年 龙年\n 日  一\n10 春节\t谷雨\r\n";
    EXPECT_EQ(tw_->ShowOnce(page), "2024年2月 甲辰年 龍年\n 日  一\n10 春節\t穀雨\r\n");
}

TEST(ConverterTest, EachTextIsConvertedOnceAndKept) {
    Converter tw(Script::HantTw);
    ASSERT_EQ(tw.script(), Script::HantTw);
    // The fixed vocabulary is ready before the first drawing asks for it.
    const std::size_t vocabulary = tw.KeptCount();
    EXPECT_GE(vocabulary, ChnScript::FixedVocabulary().size() / 2);
    const std::string& first = tw.Show("谷雨");
    EXPECT_EQ(tw.KeptCount(), vocabulary);
    const std::string era = ChnCalendarUse::EraTextOf(1900);
    const std::string& converted = tw.Show(era);
    EXPECT_EQ(tw.KeptCount(), vocabulary + 1);
    EXPECT_EQ(&tw.Show(era), &converted);
    EXPECT_EQ(&tw.Show("谷雨"), &first);
}

TEST(ConverterTest, VocabularyHoldsEveryKindOfText) {
    const std::vector<std::string>& words = ChnScript::FixedVocabulary();
    for (std::string_view word : {"腊月", "闰二月", "闰二", "廿三", "惊蛰", "春节", "除夕",
                                  "腊八节", "中秋节", "劳动节", "龙年", "双子", "农历"})
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
}

TEST(ConverterTest, SimplifiedLeavesTextsAlone) {
    Converter hans(Script::Hans);
    EXPECT_EQ(hans.script(), Script::Hans);
    const std::string text = "腊月";
    EXPECT_EQ(&hans.Show(text), &text);
    EXPECT_EQ(hans.ShowOnce("惊蛰"), "惊蛰");
}

// The line names the program, as every line of its own does, and the profile with OpenCC's
// reason.
TEST(ConverterTest, MissingDataFallsBackToSimplifiedWithOneLine) {
    ::testing::internal::CaptureStderr();
    Converter tw(Script::HantTw, "/nonexistent-opencc-data");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(tw.script(), Script::Hans);
    EXPECT_EQ(tw.Show("腊月"), "腊月");
    EXPECT_EQ(tw.ShowOnce("惊蛰"), "惊蛰");
    EXPECT_EQ(tw.Problem(),
              "cannot load OpenCC's /nonexistent-opencc-data/s2twp.json (/nonexistent-opencc-data/"
              "s2twp.json not found or not accessible.): showing simplified characters instead");
    EXPECT_EQ(said, std::string(program_invocation_short_name) + ": " + tw.Problem() + "\n");
    EXPECT_EQ(Converter(Script::HantTw).Problem(), "");
}

// A NUL and bytes that are not UTF-8 come through as they are, and the text around them is
// converted: OpenCC would stop at the NUL and refuse the whole text for one bad byte.
TEST(ConverterTest, NulAndBytesThatAreNotUtf8ComeThroughAndTheRestIsConverted) {
    Converter tw(Script::HantTw);
    ASSERT_EQ(tw.script(), Script::HantTw);
    using namespace std::string_literals;
    const struct {
        std::string text, shown;
    } cases[] = {
        {"\xff\xfe 腊月"s, "\xff\xfe 臘月"s},
        {"腊月\0惊蛰"s, "臘月\0驚蟄"s},
        {"腊月\xe8\x85"s, "臘月\xe8\x85"s},  // a character cut short at the end
        {"\xed\xa0\x80谷雨\xc0\xaf"s, "\xed\xa0\x80穀雨\xc0\xaf"s},  // a surrogate, an overlong /
        {"\0"s, "\0"s},
        {""s, ""s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::EscapeControls(c.text));
        EXPECT_EQ(tw.ShowOnce(c.text), c.shown);
        EXPECT_EQ(tw.Show(c.text), c.shown);
    }
}

// Sixteen threads load converters at once, some from data that is not there: each failure
// names its own profile, although OpenCC keeps the reason in one global string, and the
// converters that loaded convert in parallel. Built with ThreadSanitizer, this also shows that
// nothing is shared unguarded.
TEST(ConverterTest, ConvertersAreMadeAndUsedInSixteenThreadsAtOnce) {
    constexpr int kThreads = 16;
    std::vector<std::string> problems(kThreads), shown(kThreads);
    ::testing::internal::CaptureStderr();
    {
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([i, &problems, &shown] {
                for (int round = 0; round < 4; ++round) {
                    const Converter missing(i % 2 == 0 ? Script::HantTw : Script::HantHk,
                                            "/nonexistent-opencc-" + std::to_string(i));
                    problems[static_cast<std::size_t>(i)] = missing.Problem();
                    const Converter loaded(i % 2 == 0 ? Script::HantHk : Script::HantTw);
                    shown[static_cast<std::size_t>(i)] = loaded.ShowOnce("\xff谷雨腊月");
                    (void)ChnScript::ToSimplified("\xfe穀雨臘月");
                }
            });
        for (std::thread& thread : threads) thread.join();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        const std::string profile = "/nonexistent-opencc-" + std::to_string(i) + "/" +
                                    (i % 2 == 0 ? "s2twp.json" : "s2hk.json");
        const std::string problem = problems[static_cast<std::size_t>(i)];
        EXPECT_EQ(problem, "cannot load OpenCC's " + profile + " (" + profile +
                               " not found or not accessible.): showing simplified characters "
                               "instead");
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], "\xff穀雨臘月");
        // Four lines of its own, each whole.
        std::size_t lines = 0;
        for (std::size_t at = said.find(problem); at != std::string::npos;
             at = said.find(problem, at + 1))
            ++lines;
        EXPECT_EQ(lines, 4u) << said;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4 * kThreads);
}

// ---------------------------------------------------------------------------------------------
// Scripts and locales
// ---------------------------------------------------------------------------------------------

TEST(ScriptTest, LocaleChoosesTheScript) {
    const struct {
        std::string_view locale;
        Script script;
    } cases[] = {
        {"zh_TW.UTF-8", Script::HantTw},
        {"zh_TW", Script::HantTw},
        {"zh-Hant-TW", Script::HantTw},
        {"zh_TW@euro", Script::HantTw},
        {"zh_HK.UTF-8", Script::HantHk},
        {"zh_MO.UTF-8", Script::HantHk},
        {"zh-Hant-HK", Script::HantHk},
        {"zh_CN.UTF-8", Script::Hans},
        {"zh_SG", Script::Hans},
        {"zh", Script::Hans},
        {"en_US.UTF-8", Script::Hans},
        {"C", Script::Hans},
        {"", Script::Hans},
        {"zhx_TW", Script::Hans},
        {"en_TW.UTF-8", Script::Hans},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChnScript::ScriptOfLocale(c.locale), c.script) << c.locale;
}

TEST(ScriptTest, NamesGoBothWays) {
    for (Script s : {Script::Hans, Script::HantTw, Script::HantHk})
        EXPECT_EQ(ChnScript::ScriptNamed(ChnScript::NameOf(s)), s);
    for (std::string_view bad : {"", "hant", "HANS", "zh_TW", "hant-mo"})
        EXPECT_FALSE(ChnScript::ScriptNamed(bad)) << bad;
}

TEST(ScriptTest, MinguoYears) {
    const struct {
        int year;
        std::string_view text;
    } cases[] = {{2026, "民國115年"}, {1912, "民國元年"}, {1913, "民國2年"},
                 {1949, "民國38年"},  {1911, ""},         {1, ""}};
    for (const auto& c : cases) EXPECT_EQ(ChnScript::MinguoYearText(c.year), c.text) << c.year;
    EXPECT_TRUE(ChnScript::ShowsMinguoYears(Script::HantTw));
    EXPECT_FALSE(ChnScript::ShowsMinguoYears(Script::HantHk));
    EXPECT_FALSE(ChnScript::ShowsMinguoYears(Script::Hans));
}

// ---------------------------------------------------------------------------------------------
// Typed traditional dates
// ---------------------------------------------------------------------------------------------

TEST(TypedTraditionalTest, ReadAsTheirSimplifiedForms) {
    const struct {
        std::string_view typed;
        CnCalendar::SolarDate solar;
    } cases[] = {
        {"農曆2024年臘月初一", {2024, 12, 31}}, {"農曆 2024 正月 初一", {2024, 2, 10}},
        {"2023年閏二月初一", {2023, 3, 22}},    {"陰曆2024年八月十五", {2024, 9, 17}},
        {"2020年閏四月十五號", {2020, 6, 6}},   {"農曆2023年臘月廿九", {2024, 2, 8}},
        {"农历2024年腊月初一", {2024, 12, 31}},  // simplified stays as it is
    };
    for (const auto& c : cases) {
        const std::string simplified = ChnScript::ToSimplified(c.typed);
        const LunarDateText::ParsedLunarDate parsed = LunarDateText::ParseLunarDate(simplified);
        ASSERT_TRUE(parsed.ok()) << c.typed << " -> " << simplified << ": " << parsed.message;
        EXPECT_EQ(parsed.solar.Year, c.solar.Year) << c.typed;
        EXPECT_EQ(parsed.solar.Month, c.solar.Month) << c.typed;
        EXPECT_EQ(parsed.solar.Day, c.solar.Day) << c.typed;
    }
}

TEST(TypedTraditionalTest, ConversionKeepsDigitsAndSeparators) {
    EXPECT_EQ(ChnScript::ToSimplified("2024-02-10"), "2024-02-10");
    EXPECT_EQ(ChnScript::ToSimplified("閏2月1日 leap"), "闰2月1日 leap");
    EXPECT_EQ(ChnScript::ToSimplified(""), "");
}

}  // namespace
