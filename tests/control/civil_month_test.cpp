// The calendar control in the civil calendar: every month from the year 1 to 2100 shows the same
// days, in the same weekday columns and with the same lunar lines, as cncal's month grid; and
// the month of the calendar reform shows its 21 days.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "platform/DateTime.h"
#include "platform/qt/UpDown.h"
#include "tools/cncal/Render.h"
#include "tools/cncal/TextWidth.h"

namespace chncal {
namespace {

// One week of cncal's grid: the day number and the lunar line of each weekday column.
struct GridWeek {
    std::array<std::string, 7> numbers;
    std::array<std::string, 7> lunar;
};

// A grid line cut into its seven cells by display columns, each cell trimmed of blanks.
std::array<std::string, 7> Cells(const std::string& line) {
    std::array<std::string, 7> cells;
    int column = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        const cli::DecodedChar c = cli::DecodeUtf8(std::string_view(line).substr(at));
        const auto cell = static_cast<std::size_t>(column / (cli::kCellWidth + 1));
        if (cell < cells.size() && c.cp != U' ') cells[cell] += line.substr(at, c.length);
        column += cli::CodePointWidth(c.cp);
        at += c.length;
    }
    return cells;
}

// cncal's grid of a month without colour: the weeks below its title and weekday header.
std::vector<GridWeek> CncalGrid(int year, int month, cli::DayCalculator& calculator) {
    const std::string text = cli::RenderMonth(year, month, calculator, {}, std::nullopt);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    std::vector<GridWeek> weeks;
    for (std::size_t i = 2; i + 1 < lines.size(); i += 2)
        weeks.push_back(GridWeek{Cells(lines[i]), Cells(lines[i + 1])});
    return weeks;
}

// The control's records laid out as the grid's rows 1..6.
std::vector<GridWeek> ControlGrid(const TChnCalendar& cal) {
    std::vector<GridWeek> weeks;
    for (int row = 1; row <= 6; ++row) {
        GridWeek week;
        bool any = false;
        for (int col = 1; col <= 7; ++col) {
            const int index = (row - 1) * 7 + col;
            if (index > 37) break;
            const TcnDateInf& record = cal.DayRecord(index);
            if (!record.Valid) continue;
            any = true;
            const auto c = static_cast<std::size_t>(col - 1);
            week.numbers[c] = record.DayText.toStdString();
            week.lunar[c] = record.CnText.toStdString();
        }
        if (any) weeks.push_back(week);
    }
    return weeks;
}

TEST(CivilMonths, EveryMonthFromYearOneTo2100MatchesCncalsGrid) {
    TChnCalendar cal;  // never shown: the records are what is compared, not the painting
    cal.SetShowBackYearMonth(false);  // nothing to paint per month keeps the walk quick
    cli::DayCalculator calculator;
    int compared = 0;
    for (int year = 1; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            cal.SetDateTime(platform::EncodeCivilDate(year, month, 1));
            const std::vector<GridWeek> expected = CncalGrid(year, month, calculator);
            const std::vector<GridWeek> shown = ControlGrid(cal);
            ASSERT_EQ(shown.size(), expected.size()) << year << "-" << month;
            for (std::size_t w = 0; w < expected.size(); ++w) {
                ASSERT_EQ(shown[w].numbers, expected[w].numbers) << year << "-" << month;
                ASSERT_EQ(shown[w].lunar, expected[w].lunar)
                    << year << "-" << month << " week " << w;
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, 2100 * 12);
}

TEST(CivilMonths, TheReformMonthHas21DaysFromThursdayTheFourthToFridayTheFifteenth) {
    TChnCalendar cal;
    cal.SetDateTime(platform::EncodeCivilDate(1582, 10, 4));
    EXPECT_EQ(TChnCalendar::DaysInMonthOf(cal.DateTime()), 21);
    std::vector<int> days;
    int fourth = 0;
    for (int i = 1; i <= 37; ++i) {
        const TcnDateInf& record = cal.DayRecord(i);
        if (!record.Valid) continue;
        days.push_back(record.DayOfMonth);
        if (record.DayOfMonth == 4) fourth = i;
    }
    std::vector<int> expected{1, 2, 3, 4};
    for (int d = 15; d <= 31; ++d) expected.push_back(d);
    EXPECT_EQ(days, expected);
    ASSERT_NE(fourth, 0);
    EXPECT_EQ((fourth - 1) % 7 + 1, 5);  // Thursday's column
    EXPECT_EQ(cal.DayRecord(fourth + 1).DayOfMonth, 15);
    EXPECT_EQ(fourth % 7 + 1, 6);  // the 15th in Friday's column
    // The 4th and the 15th are consecutive days, so their lunar days are too.
    EXPECT_EQ(cal.DayRecord(fourth).CnText, QStringLiteral("十八"));
    EXPECT_EQ(cal.DayRecord(fourth + 1).CnText, QStringLiteral("十九"));
}

// The platform's civil-date building and splitting around the reform and at the range's start.
TEST(CivilDates, EncodingAndSplittingRoundTripAcrossTheReform) {
    struct Case {
        int y, m, d;
        double value;  // days since 1899-12-30
        int weekday;   // 1 = Sunday
    } const cases[] = {
        {1582, 10, 4, -115859, 5},   // Thursday, the last Julian day
        {1582, 10, 15, -115858, 6},  // Friday, the first Gregorian day
        {1, 1, 1, -693595, 7},       // Julian 0001-01-01 was a Saturday
        {1899, 12, 30, 0, 7},       {2009, 9, 4, 40060, 6},
        {1500, 2, 29, -146027, 0},  // a Julian leap day (weekday left unchecked)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        const auto value = platform::TryEncodeCivilDate(c.y, c.m, c.d);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
        EXPECT_EQ(platform::DecodeCivilDate(*value + (c.value < 0 ? -0.75 : 0.75)),
                  (platform::DateParts{c.y, c.m, c.d}));
        if (c.weekday != 0) {
            EXPECT_EQ(platform::CivilDayOfWeek(*value), c.weekday);
        }
    }
    EXPECT_FALSE(platform::TryEncodeCivilDate(1582, 10, 10));
    EXPECT_FALSE(platform::TryEncodeCivilDate(1700, 2, 29));  // not leap in the Gregorian rule
    EXPECT_TRUE(platform::TryEncodeCivilDate(1500, 2, 29));
}

}  // namespace
}  // namespace chncal

namespace chncal {
namespace {

// The up-downs step by civil months and years and keep the day to one that exists.
TEST(CivilMonths, UpDownStepsCrossTheReformAndTheJulianLeapDays) {
    TChnCalendar cal;
    auto* month = cal.findChild<platform::TUpDown*>(QStringLiteral("FMonthUpDown"));
    auto* year = cal.findChild<platform::TUpDown*>(QStringLiteral("FYearUpDown"));
    ASSERT_NE(month, nullptr);
    ASSERT_NE(year, nullptr);
    const auto shown = [&cal] { return platform::DecodeCivilDate(cal.DateTime()); };
    using platform::DateParts;
    using platform::TUpDownButton;

    cal.SetDateTime(platform::EncodeCivilDate(1582, 11, 10));
    month->Press(TUpDownButton::Down);
    EXPECT_EQ(shown(), (DateParts{1582, 10, 4}));  // the 10th was lost: the last day before it
    month->Press(TUpDownButton::Down);
    EXPECT_EQ(shown(), (DateParts{1582, 9, 4}));
    month->Press(TUpDownButton::Up);
    month->Press(TUpDownButton::Up);
    EXPECT_EQ(shown(), (DateParts{1582, 11, 4}));

    cal.SetDateTime(platform::EncodeCivilDate(1500, 2, 29));  // a Julian leap day
    EXPECT_EQ(shown(), (DateParts{1500, 2, 29}));
    EXPECT_EQ(cal.DayRecord(platform::CivilDayOfWeek(platform::EncodeCivilDate(1500, 2, 1)) + 28)
                  .DayOfMonth,
              29);
    year->Press(TUpDownButton::Up);
    EXPECT_EQ(shown(), (DateParts{1501, 2, 28}));
    cal.SetDateTime(platform::EncodeCivilDate(1504, 2, 29));
    year->Press(TUpDownButton::Up);
    EXPECT_EQ(shown(), (DateParts{1505, 2, 28}));
}

}  // namespace
}  // namespace chncal
