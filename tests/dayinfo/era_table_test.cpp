// The reign-era chronology: its shape, RowField and the era-year text.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/dayinfo/ChnCalendarUse.h"

namespace {

using ChnCalendarUse::EraTable;
using ChnCalendarUse::EraTextOf;
using ChnCalendarUse::RowField;

// Start year (field 1) of row i, 0-based.
int StartOf(std::size_t i) {
    const std::optional<int> year = platform::StrToInt(RowField(EraTable[i], 1));
    return year.value_or(INT_MIN);
}

// The fields of a row as a plain split at every comma, nothing trimmed.
std::vector<std::string_view> SplitRow(std::string_view row) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = row.find(',');
        fields.push_back(row.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        row.remove_prefix(comma + 1);
    }
}

bool IsDecimal(std::string_view text, bool allowSign) {
    if (allowSign && !text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> RowsWhere(int field, std::string_view value) {
    std::vector<std::string_view> rows;
    for (std::string_view row : EraTable)
        if (RowField(row, field) == value) rows.push_back(row);
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Shape of the table
// ---------------------------------------------------------------------------------------------

TEST(EraTableShape, EveryRowHasSevenCleanFields) {
    ASSERT_EQ(EraTable.size(), 529u);
    for (std::string_view row : EraTable) {
        SCOPED_TRACE(std::string(row));
        const std::vector<std::string_view> fields = SplitRow(row);
        ASSERT_EQ(fields.size(), 7u);
        for (int n = 1; n <= 7; ++n)  // no blanks around the separators
            EXPECT_EQ(RowField(row, n), fields[static_cast<std::size_t>(n - 1)]);
        EXPECT_TRUE(IsDecimal(fields[0], true));
        EXPECT_TRUE(IsDecimal(fields[1], false));
        EXPECT_TRUE(IsDecimal(fields[2], false));
        EXPECT_FALSE(fields[3].empty());
        EXPECT_FALSE(fields[6].empty());
    }
    EXPECT_EQ(EraTable.front(), "-2069,45,0,夏,禹,,禹");
    EXPECT_EQ(EraTable.back(), "1949,9999,1948,当代,中国,,公历");
}

struct Block {
    std::size_t firstRow;  // row numbers from 1
    std::size_t lastRow;
    std::string_view dynasty;
    int firstStart;
    int lastStart;
};

// Dynasties and periods in table order, with their rows and the start years of their first
// and last rows.
constexpr Block kBlocks[] = {
    {1, 19, "夏", -2069, -1652},       {20, 50, "商", -1599, -1074},
    {51, 63, "西周", -1045, -780},     {64, 87, "东周", -769, -313},
    {88, 90, "战国-秦", -305, -248},   {91, 93, "秦", -245, -208},
    {94, 138, "西汉", -205, 8},        {139, 141, "新", 9, 20},
    {142, 142, "西汉", 23, 23},        {143, 177, "东汉", 25, 196},
    {178, 187, "三国-魏", 220, 264},   {188, 198, "西晋", 265, 313},
    {199, 217, "东晋", 317, 419},      {218, 228, "南朝/宋", 420, 477},
    {229, 236, "南朝/齐", 479, 501},   {237, 249, "南朝/梁", 502, 556},
    {250, 256, "南朝/陈", 557, 587},   {257, 259, "南朝/后梁", 555, 586},
    {260, 299, "北朝/北魏", 386, 532}, {300, 303, "北朝/东魏", 534, 543},
    {304, 306, "北朝/西魏", 535, 554}, {307, 316, "北朝/北齐", 550, 577},
    {317, 326, "北朝/北周", 557, 581}, {327, 330, "隋", 581, 617},
    {331, 348, "唐", 618, 684},        {349, 366, "武周", 684, 705},
    {367, 407, "唐", 705, 905},        {408, 413, "五代/梁", 907, 921},
    {414, 418, "五代/唐", 923, 934},   {419, 421, "五代/晋", 936, 944},
    {422, 424, "五代/汉", 947, 948},   {425, 428, "五代/周", 951, 959},
    {429, 463, "北宋", 960, 1126},     {464, 485, "南宋", 1127, 1278},
    {486, 500, "元", 1271, 1341},      {501, 517, "明", 1368, 1628},
    {518, 527, "清", 1644, 1909},      {528, 528, "近、现代", 1912, 1912},
    {529, 529, "当代", 1949, 1949},
};

TEST(EraTableShape, BlocksComeInOrderWithTheirSizesAndYears) {
    std::size_t expectedFirst = 1;
    for (const Block& block : kBlocks) {
        SCOPED_TRACE(std::string(block.dynasty) + " from row " + std::to_string(block.firstRow));
        ASSERT_EQ(block.firstRow, expectedFirst);
        for (std::size_t row = block.firstRow; row <= block.lastRow; ++row) {
            EXPECT_EQ(RowField(EraTable[row - 1], 4), block.dynasty) << "row " << row;
            // Within one block the start years never go back.
            if (row > block.firstRow) {
                EXPECT_LE(StartOf(row - 2), StartOf(row - 1)) << "row " << row;
            }
        }
        EXPECT_EQ(StartOf(block.firstRow - 1), block.firstStart);
        EXPECT_EQ(StartOf(block.lastRow - 1), block.lastStart);
        expectedFirst = block.lastRow + 1;
    }
    EXPECT_EQ(expectedFirst, EraTable.size() + 1);
}

TEST(EraTableShape, QuotedRowsStandAsQuoted) {
    const std::string_view quoted[] = {
        "-2069,45,0,夏,禹,,禹",
        "-2024,10,0,夏,启,,启",
        "-440,1,0,东周,哀王-思王,姬去疾-姬叔,哀王-思王",
        "-1,2,0,西汉,哀帝,刘欣,元寿",
        "1,5,0,西汉,平帝,刘衍,元始",
        "9,5,0,新,,王莽,始建国",
        "14,6,0,新,,王莽,天凤",
        "20,3,0,新,,王莽,地皇",
        "557,1,0,北朝/北周,闵帝,宇文觉,空",
        "557,2,0,北朝/北周,明帝,宇文毓,空",
        "905,3,1,唐,昭宣帝,李祝,天佑",
        "913,3,2,五代/梁,末帝,朱友贞,乾化",
        "942,2,6,五代/晋,出帝,石重贵,天福",
        "959,2,5,五代/周,恭帝,郭宗训,显德",
        "1275,2,0,南宋,恭宗,赵(上“日”下“丝”),德祐",
        "1276,3,0,南宋,端宗,赵(上“日”下“正”),景炎",
        "1278,2,0,南宋,帝昺,赵昺,祥兴",
        "1271,24,7,元,世祖,孛儿只斤·忽必烈,至元",
        "1328,1,0,元,泰定帝,孛儿只斤·也孙铁木耳,至和",
        "1328,1,0,元,幼主,孛儿只斤·阿速吉八,天顺",
        "1328,3,0,元,文宗,孛儿只斤·图贴睦尔,天历",
        "1909,3,0,清,,爱新觉罗溥仪,宣统",
        "1912,37,0,近、现代,中华民国,,民国",
        "1949,9999,1948,当代,中国,,公历",
    };
    for (std::string_view row : quoted)
        EXPECT_EQ(std::count(EraTable.begin(), EraTable.end(), row), 1) << row;

    // Rows that the text quotes as neighbours.
    const auto indexOf = [](std::string_view row) {
        return static_cast<std::size_t>(std::find(EraTable.begin(), EraTable.end(), row) -
                                        EraTable.begin());
    };
    const std::pair<std::string_view, std::string_view> neighbours[] = {
        {"-1,2,0,西汉,哀帝,刘欣,元寿", "1,5,0,西汉,平帝,刘衍,元始"},
        {"1278,2,0,南宋,帝昺,赵昺,祥兴", "1271,24,7,元,世祖,孛儿只斤·忽必烈,至元"},
        {"1328,1,0,元,泰定帝,孛儿只斤·也孙铁木耳,至和", "1328,1,0,元,幼主,孛儿只斤·阿速吉八,天顺"},
        {"1328,1,0,元,幼主,孛儿只斤·阿速吉八,天顺", "1328,3,0,元,文宗,孛儿只斤·图贴睦尔,天历"},
    };
    for (const auto& [row, next] : neighbours) {
        const std::size_t i = indexOf(row);
        ASSERT_LT(i + 1, EraTable.size()) << row;
        EXPECT_EQ(EraTable[i + 1], next) << row;
    }
    EXPECT_EQ(RowsWhere(1, "0").size(), 0u) << "no row starts at year 0";
}

TEST(EraTableShape, CountsOfSpecialRows) {
    std::set<std::string_view> notLater;
    for (std::size_t i = 0; i + 1 < EraTable.size(); ++i)
        if (StartOf(i + 1) <= StartOf(i)) notLater.insert(EraTable[i]);
    EXPECT_EQ(notLater.size(), 39u);
    EXPECT_TRUE(notLater.count("1278,2,0,南宋,帝昺,赵昺,祥兴"));
    EXPECT_TRUE(notLater.count("1328,1,0,元,泰定帝,孛儿只斤·也孙铁木耳,至和"));
    EXPECT_TRUE(notLater.count("1328,1,0,元,幼主,孛儿只斤·阿速吉八,天顺"));
    EXPECT_FALSE(notLater.count("1328,3,0,元,文宗,孛儿只斤·图贴睦尔,天历"));

    EXPECT_EQ(RowsWhere(5, ""), (std::vector<std::string_view>{
                                    "9,5,0,新,,王莽,始建国", "14,6,0,新,,王莽,天凤",
                                    "20,3,0,新,,王莽,地皇", "1909,3,0,清,,爱新觉罗溥仪,宣统"}));

    const std::vector<std::string_view> noName = RowsWhere(6, "");
    EXPECT_EQ(noName.size(), 21u);
    EXPECT_EQ(std::count_if(noName.begin(), noName.end(),
                            [](std::string_view row) { return RowField(row, 4) == "夏"; }),
              19);
    EXPECT_TRUE(std::count(noName.begin(), noName.end(), "1912,37,0,近、现代,中华民国,,民国"));
    EXPECT_TRUE(std::count(noName.begin(), noName.end(), EraTable.back()));

    std::vector<std::string_view> carried;
    for (std::string_view row : EraTable)
        if (RowField(row, 3) != "0") carried.push_back(row);
    EXPECT_EQ(carried, (std::vector<std::string_view>{
                           "905,3,1,唐,昭宣帝,李祝,天佑", "913,3,2,五代/梁,末帝,朱友贞,乾化",
                           "942,2,6,五代/晋,出帝,石重贵,天福", "959,2,5,五代/周,恭帝,郭宗训,显德",
                           "1271,24,7,元,世祖,孛儿只斤·忽必烈,至元", EraTable.back()}));

    EXPECT_EQ(RowsWhere(7, "空"),
              (std::vector<std::string_view>{"557,1,0,北朝/北周,闵帝,宇文觉,空",
                                             "557,2,0,北朝/北周,明帝,宇文毓,空"}));
}

// ---------------------------------------------------------------------------------------------
// RowField
// ---------------------------------------------------------------------------------------------

struct FieldCase {
    std::string_view row;
    int n;
    std::string_view field;
};

TEST(RowField, SplitsAtCommasAndTrimsBlanksAndControls) {
    const FieldCase cases[] = {
        {"a,b,c", 1, "a"},
        {"a,b,c", 2, "b"},
        {"a,b,c", 3, "c"},
        {"a,b,c", 4, ""},  // fewer fields than asked for
        {"a,b,c", 0, ""},
        {"a,b,c", -1, ""},
        {"a,,c", 2, ""},  // empty fields count
        {"a,,c", 3, "c"},
        {",a", 1, ""},
        {"a,", 2, ""},
        {"", 1, ""},
        {"abc", 1, "abc"},
        {" a , b\t,\x01"
         "c\r\n",
         1, "a"},
        {" a , b\t,\x01"
         "c\r\n",
         2, "b"},
        {" a , b\t,\x01"
         "c\r\n",
         3, "c"},
        {" 孛儿只斤·忽必烈 ,x", 1, "孛儿只斤·忽必烈"},  // multi-byte characters stay whole
        {"-2069,45,0,夏,禹,,禹", 6, ""},
        {"-2069,45,0,夏,禹,,禹", 7, "禹"},
        {"-2069,45,0,夏,禹,,禹", 8, ""},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(RowField(c.row, c.n), c.field) << "row \"" << c.row << "\" field " << c.n;
}

// ---------------------------------------------------------------------------------------------
// Era-year text
// ---------------------------------------------------------------------------------------------

struct EraCase {
    int year;
    std::string_view text;
};

TEST(EraTextOf, NamesDynastyRulerEraAndYear) {
    const EraCase cases[] = {
        {-2069, "[夏]禹  禹元年"},
        {-2025, "[夏]禹  禹45年"},
        {-2024, "[夏]启  启元年"},
        {0, "[西汉]哀帝 刘欣 元寿2年"},  // no row starts at 0
        {1, "[西汉]平帝 刘衍 元始元年"},
        {450, "[南朝/宋]文帝 刘义隆 元嘉27年"},  // southern block first
        {587, "[隋]文帝 杨坚 开皇7年"},
        {1271, "[南宋]度宗 赵禥 咸淳7年"},
        {1278, "[元]世祖 孛儿只斤·忽必烈 至元8年"},
        {1328, "[元]文宗 孛儿只斤·图贴睦尔 天历元年"},
        {1900, "[清]德宗 爱新觉罗载湉 光绪26年"},
        {1908, "[清]德宗 爱新觉罗载湉 光绪34年"},
        {1909, "[清] 爱新觉罗溥仪 宣统元年"},    // empty ruler title
        {1911, "[清] 爱新觉罗溥仪 宣统3年"},     // the last Qing year
        {1912, "[近、现代]中华民国  民国元年"},  // empty personal name
        {1948, "[近、现代]中华民国  民国37年"},
        {1949, ""},
        {1950, ""},
        {2009, ""},
        {-2070, ""},
        {INT_MIN, ""},
        {INT_MAX, ""},
    };
    for (const EraCase& c : cases) EXPECT_EQ(EraTextOf(c.year), c.text) << "year " << c.year;
}

TEST(EraTextOf, EveryYearOfTheChronologyFindsARow) {
    for (int year = -2069; year <= 1948; ++year) {
        const std::string text = EraTextOf(year);
        ASSERT_FALSE(text.empty()) << "year " << year;
        ASSERT_EQ(text.front(), '[') << "year " << year;
        ASSERT_EQ(text.substr(text.size() - 3), "年") << "year " << year;
    }
}

TEST(EraTextOf, RowsWithoutLaterSuccessorAreNeverChosen) {
    // Such a row's own start year goes to the row that closes the run of equal starts.
    for (std::size_t i = 0; i + 1 < EraTable.size(); ++i) {
        if (StartOf(i + 1) > StartOf(i)) continue;
        const std::string text = EraTextOf(StartOf(i));
        const std::string own = "[" + RowField(EraTable[i], 4) + "]" + RowField(EraTable[i], 5) +
                                " " + RowField(EraTable[i], 6) + " " + RowField(EraTable[i], 7);
        EXPECT_NE(text.substr(0, own.size()), own) << EraTable[i];
    }
}

// ---------------------------------------------------------------------------------------------
// Reign eras for dates written with them
// ---------------------------------------------------------------------------------------------

using ChnCalendarUse::ReignEra;
using ChnCalendarUse::ReignEras;

std::vector<const ReignEra*> ErasNamed(std::string_view name) {
    std::vector<const ReignEra*> eras;
    for (const ReignEra& era : ReignEras())
        if (era.name == name) eras.push_back(&era);
    return eras;
}

TEST(ReignEras, EveryRowWithAnEraBelongsToExactlyOneEra) {
    std::vector<int> owners(EraTable.size(), 0);
    std::set<std::pair<std::string_view, int>> keys;
    for (const ReignEra& era : ReignEras()) {
        SCOPED_TRACE(std::string(era.name));
        ASSERT_GE(era.rowCount, 1u);
        EXPECT_LE(era.firstYear, era.lastYear);
        // One era per name and first year: the rows of one era are found close together.
        EXPECT_TRUE(keys.insert({era.name, era.firstYear}).second);
        // Each row starts where the era's years already run say (至元's first row, in the 元
        // block from 1271, carries seven).
        for (std::size_t k = 0; k < era.rowCount; ++k) {
            const std::size_t row = era.rows[k];
            ++owners[row];
            EXPECT_EQ(RowField(EraTable[row], 7), era.name);
            const int carried = platform::StrToInt(RowField(EraTable[row], 3)).value();
            EXPECT_EQ(StartOf(row) - carried, era.firstYear) << EraTable[row];
            if (k > 0) {
                EXPECT_GT(row, era.rows[k - 1]);
            }
        }
    }
    for (std::size_t i = 0; i < EraTable.size(); ++i) {
        const bool noEra = RowField(EraTable[i], 7) == "空" || i + 1 == EraTable.size();
        EXPECT_EQ(owners[i], noEra ? 0 : 1) << EraTable[i];
    }
}

struct SpanCase {
    std::string_view name;
    int firstYear, lastYear;  // as the table counts years
    std::size_t rows;
};

TEST(ReignEras, AnEraRunsItsYearsOfUseAcrossTheRulersWhoKeptIt) {
    const SpanCase cases[] = {
        {"建武", 25, 56, 1},  // 32 years of use: its 32nd is 建武中元's first
        {"建武中元", 56, 57, 1},
        {"天福", 936, 943, 2},  // 出帝 kept it from its 7th year
        {"乾化", 911, 915, 2},  // 末帝 took it up again after 凤历
        {"显德", 954, 960, 3},  // 太祖, 世宗 and 恭帝
        {"神龙", 705, 707, 2},  // begun under 武周, kept by 唐
        {"天佑", 904, 907, 2},
        {"光绪", 1875, 1908, 1},
        {"宣统", 1909, 1911, 1},
        {"元寿", -1, 0, 1},                             // 2 BC and 1 BC
        {"民国", 1912, ChnCalendarUse::kCountedOn, 1},  // still counted
    };
    for (const SpanCase& c : cases) {
        const ReignEra* found = nullptr;
        for (const ReignEra* era : ErasNamed(c.name))
            if (era->firstYear == c.firstYear) found = era;
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->lastYear, c.lastYear) << c.name;
        EXPECT_EQ(found->rowCount, c.rows) << c.name;
    }
    // The same name taken up again is another era.
    std::vector<std::pair<int, int>> jianwu;
    for (const ReignEra* era : ErasNamed("建武"))
        jianwu.emplace_back(era->firstYear, era->lastYear);
    EXPECT_EQ(jianwu, (std::vector<std::pair<int, int>>{{25, 56}, {317, 318}, {494, 498}}));
    std::vector<int> zhiyuan;
    for (const ReignEra* era : ErasNamed("至元")) zhiyuan.push_back(era->firstYear);
    EXPECT_EQ(zhiyuan, (std::vector<int>{1264, 1335}));  // 世祖's began before the 元 rows
    EXPECT_TRUE(ErasNamed("空").empty());
    EXPECT_TRUE(ErasNamed("公历").empty());
}

TEST(ReignEras, TheEraYearTextNamesTheRulerOfThatYear) {
    struct Case {
        std::string_view name;
        int eraYear;
        std::string_view text;
    };
    const Case cases[] = {
        {"天福", 6, "[五代/晋]高祖 石敬瑭 天福6年"},    {"天福", 7, "[五代/晋]出帝 石重贵 天福7年"},
        {"显德", 1, "[五代/周]世宗 柴荣 显德元年"},  // as the era text of 954
        {"显德", 6, "[五代/周]恭帝 郭宗训 显德6年"},    {"神龙", 1, "[唐]中宗 李显 神龙元年"},
        {"光绪", 10, "[清]德宗 爱新觉罗载湉 光绪10年"}, {"宣统", 1, "[清] 爱新觉罗溥仪 宣统元年"},
        {"民国", 113, "[近、现代]中华民国  民国113年"},
    };
    for (const Case& c : cases) {
        const std::vector<const ReignEra*> eras = ErasNamed(c.name);
        ASSERT_EQ(eras.size(), 1u) << c.name;
        EXPECT_EQ(ChnCalendarUse::EraYearText(*eras[0], c.eraYear), c.text);
    }
    // Where one row stands for the era, the era text of a year and the era-year text agree.
    for (const int year : {1, 450, 627, 1100, 1368, 1662, 1900, 1911, 1912, 1948}) {
        const std::string text = EraTextOf(year);
        bool agreed = false;
        for (const ReignEra& era : ReignEras())
            if (era.firstYear <= year && year <= era.lastYear &&
                ChnCalendarUse::EraYearText(era, year - era.firstYear + 1) == text)
                agreed = true;
        EXPECT_TRUE(agreed) << year << " " << text;
    }
}

TEST(ReignEras, DynastiesGoByTheirPartsAndCustomaryNames) {
    struct Case {
        std::string_view dynasty;
        std::vector<std::string> has;
        std::vector<std::string> hasNot;
    };
    const Case cases[] = {
        {"南朝/齐", {"南朝/齐", "南朝", "齐", "南朝齐", "南齐", "萧齐"}, {"朝", "南"}},
        {"北朝/北魏", {"北魏", "魏", "后魏", "元魏"}, {"朝"}},
        {"五代/晋", {"晋", "后晋", "五代晋"}, {"代"}},
        {"东汉", {"东汉", "汉", "后汉"}, {"东"}},
        {"三国-魏", {"魏", "曹魏", "三国魏"}, {}},
        {"清", {"清", "大清"}, {}},
        {"近、现代", {}, {"近、现代", "现代"}},
        {"当代", {}, {"当代"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> names = ChnCalendarUse::DynastyNames(c.dynasty);
        for (const std::string& name : c.has)
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end())
                << c.dynasty << " " << name;
        for (const std::string& name : c.hasNot)
            EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end())
                << c.dynasty << " " << name;
    }
}

TEST(ReignEras, RulersGoByTitleAndName) {
    struct Case {
        std::string_view row;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"25,32,0,东汉,光武帝,刘秀,建武", {"光武帝", "光武", "刘秀", "光武帝刘秀"}},
        {"1271,24,7,元,世祖,孛儿只斤·忽必烈,至元",
         {"世祖", "孛儿只斤·忽必烈", "忽必烈", "世祖孛儿只斤·忽必烈"}},
        {"-178,16,0,西汉,文帝,刘恒,前元", {"文帝", "刘恒", "文帝刘恒"}},  // no bare 文
        {"1909,3,0,清,,爱新觉罗溥仪,宣统", {"爱新觉罗溥仪"}},
        {"1912,37,0,近、现代,中华民国,,民国", {"中华民国"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChnCalendarUse::RulerNames(c.row), c.names) << c.row;
}

}  // namespace
