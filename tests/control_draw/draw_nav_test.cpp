// The calendar control's drawing, background, navigation, menus and layout, driven through the
// real widget (headless) with an injected clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/control/ChnCalendarRender.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/LocaleNames.h"
#include "tests/control/ChnCalendarTestAccess.h"

namespace chncal {

namespace {

using platform::EncodeDate;
using platform::TDateTime;
using platform::TMenuItem;
using platform::TUpDownButton;
using A = TChnCalendarTestAccess;

// Builds a whole-day value, so its time of day is midnight. Tests add a fraction for the time:
// Date(2009, 9, 4) + 0.25 is six in the morning of that day.
TDateTime Date(int y, int m, int d) {
    return EncodeDate(y, m, d);
}

// Cell() fills its image with this magenta before the control draws, so a pixel that still has it
// afterwards was never painted. A test that counts it can prove that the drawing covered the whole
// cell.
const QColor kSentinel(255, 0, 255);

// Gives each test a fresh control that is already on screen. Settings that must be made before the
// window is first shown therefore can't be tested through this fixture.
class DrawNavTest : public ::testing::Test {
protected:
    void SetUp() override {
        cal = std::make_unique<TChnCalendar>();
        // The calendar window's font, for which the layout's pixel sizes were designed.
        cal->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 11));
        // The lambda reads the member at each call instead of copying its value, so a test that
        // assigns now later on also moves the control's idea of the current time.
        cal->SetClock([this] { return now; });
        cal->show();
        // A fatal failure in SetUp makes googletest skip the test body, so no test measures a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
    }

    platform::TDrawGrid& Grid() { return children::Grid(*cal); }

    // Grid cell (column, row) of day `day` of the shown month.
    QPoint CellOfDay(int day) {
        // A month needs at most 37 cells: 31 days whose 1st stands in the seventh column end at 6
        // + 31. Cell i maps to column (i - 1) % 7 + 1 and row (i - 1) / 7 + 1, so cell 17 is
        // column 3, row 3. Column 0 and row 0 are skipped because they hold the week numbers and
        // the header.
        for (int i = 1; i <= 37; ++i) {
            const TcnDateInf& r = cal->DayRecord(i);
            if (r.Valid && r.DayOfMonth == day) return QPoint((i - 1) % 7 + 1, (i - 1) / 7 + 1);
        }
        // This failure is not fatal, so the function still has to return a cell. The test is
        // marked as failed and carries on with the first day cell.
        ADD_FAILURE() << "day " << day << " is not shown";
        return QPoint(1, 1);
    }

    // Composes cell (col, row) as the grid would and returns just that cell's pixels.
    QImage Cell(int col, int row, platform::TGridDrawState state = {}) {
        // CellRect gives grid coordinates while the image holds this one cell. Shifting the
        // painter by the negated corner lets DrawCell receive the same rectangle as in a real
        // paint and still land at the image's (0, 0). In the state argument, callers pass the
        // selected flag first and the focused flag second.
        const QRect rect = Grid().CellRect(col, row);
        QImage image(rect.size(), QImage::Format_RGB32);
        image.fill(kSentinel);
        QPainter painter(&image);
        painter.translate(-rect.topLeft());
        A::DrawCell(*cal, col, row, rect, state, painter);
        return image;
    }

    // The piece of the background behind cell (col, row).
    QImage BackgroundOf(int col, int row) {
        // The background bitmap spans the whole control, so the cell's rectangle must be moved by
        // the grid's position, such as (8, 40) in the default layout, before it is cut out. The
        // conversion gives it the same format as Cell()'s image, so that raw pixel values of the
        // two can be compared.
        const QRect rect = Grid().CellRect(col, row).translated(Grid().pos());
        return A::BackBitmap(*cal).Image().copy(rect).convertToFormat(QImage::Format_RGB32);
    }

    // Row 0 is the header and rows 1 to 6 are the weeks.
    std::vector<int> RowHeights() {
        std::vector<int> rows;
        for (int r = 0; r < 7; ++r) rows.push_back(Grid().RowHeight(r));
        return rows;
    }
    // Column 0 is for week numbers, columns 1 to 7 are the weekdays and column 8 is the filler at
    // the right edge.
    std::vector<int> ColumnWidths() {
        std::vector<int> columns;
        for (int c = 0; c < 9; ++c) columns.push_back(Grid().ColWidth(c));
        return columns;
    }

    // Declared before cal so that it is destroyed after it: the control's clock reads this member.
    TDateTime now = Date(2009, 9, 4) + 0.25;
    std::unique_ptr<TChnCalendar> cal;
};

// Horizontal extent of the pixels in rows [top, bottom) that differ from the background.
int InkWidth(const QImage& cell, const QImage& background, int top, int bottom) {
    // The starting values are an empty extent, with left beyond the last pixel and right before
    // the first. If no pixel differs, right stays -1 and the result is 0. Ink from x = 10 to x =
    // 14 gives 14 - 10 + 1 = 5.
    int left = cell.width();
    int right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixel(x, y) != background.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? 0 : right - left + 1;
}

// Counts exact matches only, so the blended edge pixels of smoothed text are left out. The area is
// clipped to the image first, which lets callers pass a rectangle larger than the cell.
int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// Compares rows top up to but not including bottom. The width comes from the first image, so the
// second must be at least as wide, and both must reach down to bottom.
bool SameRows(const QImage& a, const QImage& b, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Up-downs
// ---------------------------------------------------------------------------------------------

struct StepRow {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters and digits.
    const char* name;
    TDateTime from;
    // True presses the year up-down, false the month up-down.
    bool yearButton;
    TUpDownButton button;
    TDateTime to;
};

class UpDownTest : public DrawNavTest, public ::testing::WithParamInterface<StepRow> {};

// Runs once for each row of kStepRows. The dates are compared as exact values, so a row that
// starts with a time of day and expects a plain date also checks that the step drops the time.
TEST_P(UpDownTest, StepsClampTheDayWrapTheMonthAndRefuseTheEnds) {
    const StepRow& row = GetParam();
    cal->SetDateTime(row.from);
    platform::TUpDown& upDown =
        row.yearButton ? children::YearUpDown(*cal) : children::MonthUpDown(*cal);
    upDown.Press(row.button);
    EXPECT_EQ(cal->DateTime(), row.to);
    // The up-downs always end on the shown year and month, never on 0 or 13.
    const platform::DateParts shown = platform::DecodeDate(cal->DateTime());
    EXPECT_EQ(children::YearUpDown(*cal).Position(), shown.year);
    EXPECT_EQ(children::MonthUpDown(*cal).Position(), shown.month);
}

// The day is cut to the length of the target month: 31 January up gives 28 February in 2009 but 29
// February in 2008. A month step past December or January carries into the next or previous year,
// except at January of year 1 and December of 2100, where the date stays as it was. The year steps
// stop at the same two years.
const StepRow kStepRows[] = {
    {"JanuaryThirtyFirstUp", Date(2009, 1, 31) + 0.5, false, TUpDownButton::Up, Date(2009, 2, 28)},
    {"JanuaryThirtyFirstUpLeap", Date(2008, 1, 31), false, TUpDownButton::Up, Date(2008, 2, 29)},
    {"MarchThirtyFirstDown", Date(2009, 3, 31), false, TUpDownButton::Down, Date(2009, 2, 28)},
    {"MarchThirtyFirstUp", Date(2009, 3, 31), false, TUpDownButton::Up, Date(2009, 4, 30)},
    {"DecemberUp", Date(2009, 12, 15) + 0.75, false, TUpDownButton::Up, Date(2010, 1, 15)},
    {"JanuaryDown", Date(2009, 1, 15), false, TUpDownButton::Down, Date(2008, 12, 15)},
    {"LeapDayYearUp", Date(2000, 2, 29), true, TUpDownButton::Up, Date(2001, 2, 28)},
    {"YearDown", Date(2009, 9, 4) + 0.5, true, TUpDownButton::Down, Date(2008, 9, 4)},
    {"JanuaryOfYearOneDownRefused", Date(1, 1, 10), false, TUpDownButton::Down, Date(1, 1, 10)},
    {"DecemberOf2100UpRefused", Date(2100, 12, 10), false, TUpDownButton::Up, Date(2100, 12, 10)},
    {"YearOneDownDoesNothing", Date(1, 6, 1), true, TUpDownButton::Down, Date(1, 6, 1)},
    {"Year2100UpDoesNothing", Date(2100, 6, 1), true, TUpDownButton::Up, Date(2100, 6, 1)},
};

INSTANTIATE_TEST_SUITE_P(Steps, UpDownTest, ::testing::ValuesIn(kStepRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawNavTest, RefusedMonthStepRaisesNoChange) {
    cal->SetDateTime(Date(2100, 12, 10));
    int changes = 0;
    // Attached after SetDateTime, so that only the refused step could raise the count.
    cal->OnChange = [&changes](TChnCalendar*) { ++changes; };
    children::MonthUpDown(*cal).Press(TUpDownButton::Up);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(children::YearUpDown(*cal).Position(), 2100);
    EXPECT_EQ(children::MonthUpDown(*cal).Position(), 12);
}

TEST_F(DrawNavTest, TodayLinkGivesTheCurrentDateAndTime) {
    cal->SetDateTime(Date(1990, 1, 1));
    // The time 0.625 is three in the afternoon. Comparing with the exact value shows that the link
    // keeps the time of day, whereas the up-down steps drop it.
    now = Date(2011, 11, 11) + 0.625;
    QTest::mouseClick(cal->findChild<QWidget*>("FTodayLabel"), Qt::LeftButton);
    EXPECT_EQ(cal->DateTime(), now);
}

// ---------------------------------------------------------------------------------------------
// Menus
// ---------------------------------------------------------------------------------------------

TEST_F(DrawNavTest, MonthMenuEntriesInOrder) {
    platform::TPopupMenu& menu = children::MonthMenu(*cal);
    EXPECT_FALSE(menu.AutoHotkeys());
    // Today's entry and a separator come before the twelve months, so month m is item m + 1.
    ASSERT_EQ(menu.Count(), 14);
    TMenuItem* today = menu.Items().Item(0);
    EXPECT_EQ(today->Caption(), QStringLiteral("今日"));
    EXPECT_EQ(today->Name(), "MenuMonth_ToDay");
    EXPECT_EQ(today->Tag(), 0);
    EXPECT_TRUE(today->Default());
    TMenuItem* separator = menu.Items().Item(1);
    EXPECT_TRUE(separator->IsSeparator());
    EXPECT_EQ(separator->Name(), "MenuMonth_ToDay_");
    for (int m = 1; m <= 12; ++m) {
        TMenuItem* item = menu.Items().Item(m + 1);
        EXPECT_EQ(item->Caption(), platform::LongMonthName(Date(2004, m, 1)));
        // Names count the months from 0 and tags from 1: April is MenuMonth_3 with tag 4. Code
        // that looks an entry up by name must allow for the difference.
        EXPECT_EQ(item->Name(), QStringLiteral("MenuMonth_%1").arg(m - 1));
        EXPECT_EQ(item->Tag(), m);
        EXPECT_FALSE(item->Default());
    }
}

TEST_F(DrawNavTest, YearMenuEntriesInOrder) {
    platform::TPopupMenu& menu = children::YearMenu(*cal);
    EXPECT_FALSE(menu.AutoHotkeys());
    // Four leading entries (today, a separator, the history submenu and another separator) and
    // twenty decades make 24.
    ASSERT_EQ(menu.Count(), 24);
    TMenuItem& root = menu.Items();
    EXPECT_EQ(root.Item(0)->Caption(), QStringLiteral("今日"));
    EXPECT_EQ(root.Item(0)->Name(), "MenuYear_ToDay");
    EXPECT_TRUE(root.Item(0)->Default());
    EXPECT_TRUE(root.Item(1)->IsSeparator());
    EXPECT_EQ(root.Item(1)->Name(), "MenuYear_ToDay_1");
    TMenuItem* history = root.Item(2);
    EXPECT_EQ(history->Caption(), QStringLiteral("历史日期"));
    EXPECT_EQ(history->Name(), "MenuYear_History");
    EXPECT_TRUE(root.Item(3)->IsSeparator());
    EXPECT_EQ(root.Item(3)->Name(), "MenuYear_ToDay_2");

    ASSERT_EQ(history->Count(), 19);
    for (int k = 0; k <= 18; ++k) {
        TMenuItem* group = history->Item(k);
        EXPECT_EQ(group->Caption(), QString::number(100 * k));
        // A history group is named after its first year, not its caption: for k = 18 the caption
        // is 1800, the name ends in 1810 and the entries run from 1810 to 1900 in steps of ten.
        // The group and its first entry therefore share one name.
        EXPECT_EQ(group->Name(), QStringLiteral("MenuYear_History_%1").arg(100 * k + 10));
        EXPECT_EQ(group->Tag(), 0);
        ASSERT_EQ(group->Count(), 10);
        for (int j = 0; j < 10; ++j) {
            const int year = 100 * k + 10 * (j + 1);
            EXPECT_EQ(group->Item(j)->Caption(), QString::number(year));
            EXPECT_EQ(group->Item(j)->Name(), QStringLiteral("MenuYear_History_%1").arg(year));
            EXPECT_EQ(group->Item(j)->Tag(), year);
        }
    }
    EXPECT_EQ(history->Item(18)->Item(0)->Caption(), "1810");
    EXPECT_EQ(history->Item(18)->Item(9)->Caption(), "1900");

    for (int d = 0; d < 20; ++d) {
        // The decades run from 1900 to 2090 and hold single years, unlike the history groups with
        // their steps of ten. The group for 1900 starts with 1900 itself, so that year can be
        // reached from both parts of the menu.
        const int decade = 1900 + 10 * d;
        TMenuItem* group = root.Item(4 + d);
        EXPECT_EQ(group->Caption(), QString::number(decade));
        EXPECT_EQ(group->Name(), QStringLiteral("MenuYear_%1").arg(decade));
        ASSERT_EQ(group->Count(), 10);
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(group->Item(j)->Caption(), QString::number(decade + j));
            EXPECT_EQ(group->Item(j)->Name(), QStringLiteral("MenuYear_%1").arg(decade + j));
            EXPECT_EQ(group->Item(j)->Tag(), decade + j);
        }
    }
}

TEST_F(DrawNavTest, ChoosingEntriesMovesTheDate) {
    // 1810 from the group captioned 1800: current month and day, clamped.
    cal->SetDateTime(Date(2008, 2, 29) + 0.5);
    // The name belongs both to the group and to its first entry, so this line relies on FindItem
    // returning the group. The year 1810 has no 29 February, so the day drops to 28, and the noon
    // time is dropped as well.
    children::YearMenu(*cal).FindItem("MenuYear_History_1810")->Item(0)->Click();
    EXPECT_EQ(cal->DateTime(), Date(1810, 2, 28));

    // A decade entry.
    children::YearMenu(*cal).FindItem("MenuYear_2090")->Item(9)->Click();
    // The step started from 28 February 1810, the result of the previous click. The day that was
    // cut from 29 to 28 is not remembered.
    EXPECT_EQ(cal->DateTime(), Date(2099, 2, 28));

    // A month entry keeps the year and clamps the day.
    cal->SetDateTime(Date(2009, 3, 31));
    children::MonthMenu(*cal).FindItem("MenuMonth_3")->Click();  // April
    EXPECT_EQ(cal->DateTime(), Date(2009, 4, 30));

    // Both "今日" entries give now, time of day included.
    now = Date(2015, 6, 7) + 0.3;
    children::MonthMenu(*cal).FindItem("MenuMonth_ToDay")->Click();
    EXPECT_EQ(cal->DateTime(), now);
    // Moves the date away from now, so that the next check can't pass on the result of the month
    // menu's click.
    cal->SetDateTime(Date(2000, 1, 1));
    children::YearMenu(*cal).FindItem("MenuYear_ToDay")->Click();
    EXPECT_EQ(cal->DateTime(), now);
}

TEST_F(DrawNavTest, TitleLabelsPopUpTheirMenusWithoutWaiting) {
    // The number label and the unit label of a title part share one menu, so both menus occur
    // twice in the table.
    const struct {
        const char* label;
        platform::TPopupMenu& menu;
    } rows[] = {{"FMonthLabel", children::MonthMenu(*cal)},
                {"FMonthUnitLabel", children::MonthMenu(*cal)},
                {"FYearLabel", children::YearMenu(*cal)},
                {"FYearUnitLabel", children::YearMenu(*cal)}};
    for (const auto& row : rows) {
        QWidget* label = cal->findChild<QWidget*>(row.label);
        ASSERT_NE(label, nullptr) << row.label;
        QTest::mouseClick(label, Qt::LeftButton);  // returns: the menu does not block
        EXPECT_TRUE(row.menu.Menu()->isVisible()) << row.label;
        // Closed before the next row: the following label may open the same menu, and one left
        // open would make its visibility check pass without a click having worked.
        row.menu.Menu()->hide();
    }
}

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------

TEST_F(DrawNavTest, ALargerFontGrowsTheHeaderAndTheWeekColumnAndTheirTextsFit) {
    // Column 0 needs room for its "W" caption only when week numbers are on.
    cal->SetShowWeekNum(true);
    for (const int pixels : {11, 15, 19, 25}) {
        SCOPED_TRACE(pixels);
        const QFont font = platform::MakeFont(QStringLiteral("Noto Sans CJK SC"), pixels);
        cal->setFont(font);
        const QFontMetrics metrics(font);
        // The caption stands above the rule drawn 4 pixels over the header's bottom.
        EXPECT_GE(Grid().RowHeight(0), std::max(18, metrics.height() + 5));
        // The width of 18 is a lower limit for small fonts. A larger font takes over once the
        // letter and 4 spare pixels need more.
        EXPECT_GE(Grid().ColWidth(0),
                  std::max(18, metrics.horizontalAdvance(QStringLiteral("W")) + 4));
        // Rows and columns still share out the whole grid.
        const auto rows = RowHeights();
        EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), Grid().height());
        // The layout with a title leaves 67 pixels of height outside the grid, as the sizes in the
        // next test show: 253 - 186 at the default size and 300 - 233 after the resize. The
        // minimum height must cover that and the grown header.
        EXPECT_GE(cal->minimumSizeHint().height(), 67 + Grid().RowHeight(0));
    }
}

TEST_F(DrawNavTest, ShowTitleTogglesTheLayout) {
    using V = std::vector<int>;
    // The sizes in this test add up to the grid's own. The last row and the filler column take
    // what equal division leaves over: 186 - 18 - 5 * 27 = 33 for the row and 298 - 6 - 7 * 40 =
    // 12 for the column.
    EXPECT_EQ(Grid().geometry(), QRect(8, 40, 298, 186));
    EXPECT_EQ(RowHeights(), (V{18, 27, 27, 27, 27, 27, 33}));
    EXPECT_EQ(ColumnWidths(), (V{6, 40, 40, 40, 40, 40, 40, 40, 12}));
    EXPECT_EQ(Grid().PopupMenu(), nullptr);

    cal->SetShowTitle(false);
    EXPECT_FALSE(cal->ShowTitle());
    // Only the up-downs are really hidden. The title labels stay visible as widgets and are merely
    // covered by the grown grid, so isVisible() can't tell whether the user sees them.
    EXPECT_FALSE(children::YearUpDown(*cal).isVisible());
    EXPECT_FALSE(children::MonthUpDown(*cal).isVisible());
    EXPECT_TRUE(cal->findChild<QWidget*>("FYearLabel")->isVisible());
    EXPECT_EQ(Grid().geometry(), QRect(2, 2, 309, 249));
    EXPECT_EQ(RowHeights(), (V{18, 37, 37, 37, 37, 37, 46}));
    EXPECT_EQ(ColumnWidths(), (V{6, 42, 42, 42, 42, 42, 42, 42, 9}));
    // With the title labels covered there is nothing left to click for the year menu, so the grid
    // carries it as its context menu until the title comes back.
    EXPECT_EQ(Grid().PopupMenu(), &children::YearMenu(*cal));
    EXPECT_EQ(A::BackBitmap(*cal).Width(), 313);
    // The grid now covers the title labels.
    QWidget* yearLabel = cal->findChild<QWidget*>("FYearLabel");
    EXPECT_EQ(cal->childAt(yearLabel->geometry().center()), &Grid());

    cal->SetShowTitle(true);
    EXPECT_TRUE(children::YearUpDown(*cal).isVisible());
    EXPECT_TRUE(children::MonthUpDown(*cal).isVisible());
    EXPECT_EQ(Grid().geometry(), QRect(8, 40, 298, 186));
    EXPECT_EQ(ColumnWidths(), (V{6, 40, 40, 40, 40, 40, 40, 40, 12}));
    EXPECT_EQ(Grid().PopupMenu(), nullptr);
    EXPECT_EQ(cal->childAt(yearLabel->geometry().center()), yearLabel);

    // Week numbers widen column 0 at once; the next layout shares out the rest.
    cal->SetShowWeekNum(true);
    // For the moment the widths add up to 310, which is 12 more than the grid's 298, because the
    // other columns have not been recalculated.
    EXPECT_EQ(ColumnWidths(), (V{18, 40, 40, 40, 40, 40, 40, 40, 12}));
    // The title is already shown, yet the call is not idle: the setter lays the grid out again
    // even when the value stays the same. The day columns shrink to 39 and the filler takes 298 -
    // 18 - 7 * 39 = 7.
    cal->SetShowTitle(true);
    EXPECT_EQ(ColumnWidths(), (V{18, 39, 39, 39, 39, 39, 39, 39, 7}));
    cal->resize(400, 300);
    EXPECT_EQ(Grid().geometry(), QRect(8, 40, 385, 233));
    EXPECT_EQ(RowHeights(), (V{18, 34, 34, 34, 34, 34, 45}));
    EXPECT_EQ(ColumnWidths(), (V{18, 51, 51, 51, 51, 51, 51, 51, 10}));
}

// Builds its own control because the fixture would already have shown the window. The week column
// must survive the first layout, and the day columns must be 39 wide, the same as after a later
// layout with week numbers on.
TEST(DrawNavCreationTest, WeekNumbersSetBeforeTheWindowKeepTheirWideColumn) {
    TChnCalendar cal;
    cal.setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 11));
    cal.SetShowWeekNum(true);
    cal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cal));
    EXPECT_EQ(children::Grid(cal).ColWidth(0), 18);
    EXPECT_EQ(children::Grid(cal).ColWidth(1), 39);
    EXPECT_EQ(children::Grid(cal).RowHeight(0), 18);
}

// ---------------------------------------------------------------------------------------------
// Cells
// ---------------------------------------------------------------------------------------------

TEST_F(DrawNavTest, HeaderShowsFullNamesFromThirtyNinePixels) {
    cal->SetDateTime(Date(2009, 9, 4));
    // Sets the width of the third column, Tuesday's, and measures the caption's ink. The
    // background is cut out after the width is set, since the cell's rectangle changes with it.
    // The lowest 4 pixel rows are left out because the header rule is drawn there and would count
    // as ink across the whole cell.
    const auto headerInk = [this](int width) {
        Grid().SetColWidth(3, width);
        const QImage cell = Cell(3, 0);
        return InkWidth(cell, BackgroundOf(3, 0), 0, Grid().RowHeight(0) - 4);
    };
    // One pixel below the limit of 39, so the short name must appear whatever the font.
    const int narrow = headerInk(38);
    // "二" alone is at most one glyph wide; the full name is clearly wider.
    EXPECT_LE(narrow, 14);
    EXPECT_GT(headerInk(90), narrow + 6);
    // From 39 pixels the full names show where every one of them fits ("星期二"), never cut
    // ("Tues…"); where one does not, the header keeps the one-character names.
    const bool fit = render::LongWeekDayNamesFit(cal->font(), 37);
    // Whether the long names fit depends on the fonts of the machine, so the test asks the same
    // helper and accepts either outcome. It passes 37, two pixels less than the column's 39.
    if (fit) {
        EXPECT_GT(headerInk(39), narrow + 6);
    } else {
        EXPECT_LE(headerInk(39), 14);
    }
}

TEST_F(DrawNavTest, HeaderRuleAndWeekSeparator) {
    cal->SetDateTime(Date(2009, 9, 4));
    const QColor line = platform::ToQColor(cal->ColorTitleWeekLine());
    // With a header 18 pixels high, the rule lies on pixel row 14, and row 13 just above it must
    // be free of the line colour.
    const int h = Grid().RowHeight(0);
    for (int col = 0; col <= 8; ++col) {
        const QImage cell = Cell(col, 0);
        EXPECT_EQ(CountColour(cell, QRect(0, h - 4, cell.width(), 1), line), cell.width()) << col;
        EXPECT_EQ(cell.pixelColor(0, h - 5) == line, false) << col;
    }
    // Column 0: no separator and no "W" while week numbers are off.
    const QImage off = Cell(0, 0);
    // The single pixel is where the header rule crosses the right edge. A separator would fill the
    // whole height.
    EXPECT_EQ(CountColour(off, QRect(off.width() - 1, 0, 1, h), line), 1);

    cal->SetShowWeekNum(true);
    // Forces a new layout, since SetShowWeekNum alone widens column 0 without shrinking the other
    // columns.
    cal->SetShowTitle(true);
    const QImage on = Cell(0, 0);
    EXPECT_EQ(CountColour(on, QRect(on.width() - 1, 0, 1, h), line), h);
    EXPECT_GT(InkWidth(on, BackgroundOf(0, 0), 0, h - 4), 0);  // "W"

    // Week cells: number and separator segment; a row without a week shows neither.
    const QImage week = Cell(0, 1);
    EXPECT_EQ(CountColour(week, QRect(week.width() - 1, 0, 1, week.height()), line), week.height());
    EXPECT_GT(InkWidth(week, BackgroundOf(0, 1), 0, week.height()), 1);
    const QImage empty = Cell(0, 6);  // September 2009 uses five rows
    EXPECT_TRUE(SameRows(empty, BackgroundOf(0, 6), 0, empty.height()));

    cal->SetShowWeekNumLine(false);
    const QImage noLine = Cell(0, 1);
    // Rules out only an unbroken line. Single pixels of the same colour are tolerated.
    EXPECT_LT(CountColour(noLine, QRect(noLine.width() - 1, 0, 1, noLine.height()), line),
              noLine.height());
}

TEST_F(DrawNavTest, EmptyFillerAndTitleCells) {
    // The 1st is cell 3 and the 30th is cell 32, which is column 4 of row 5. Cells (1, 1) and (2,
    // 1) therefore lie just before the month and (5, 5) just after it.
    cal->SetDateTime(Date(2009, 9, 4));  // Tuesday 1st .. Wednesday 30th: rows 1..5
    // Outside the month, cells 38 and 39, and the filler column show only the background.
    for (QPoint cell : {QPoint(1, 1), QPoint(2, 1), QPoint(5, 5), QPoint(3, 6), QPoint(4, 6),
                        QPoint(8, 1), QPoint(8, 6)}) {
        const QImage image = Cell(cell.x(), cell.y());
        EXPECT_TRUE(SameRows(image, BackgroundOf(cell.x(), cell.y()), 0, image.height()))
            << cell.x() << "," << cell.y();
    }
    // The title cells show their texts from 8 pixels down.
    for (int col = 5; col <= 7; ++col) {
        // Row 6 starts at cell 36, so columns 5 to 7 are cells 40 to 42, past the 37 that can hold
        // a day.
        const QImage image = Cell(col, 6);
        const QImage back = BackgroundOf(col, 6);
        EXPECT_TRUE(SameRows(image, back, 0, 8)) << col;
        EXPECT_GT(InkWidth(image, back, 8, image.height()), 0) << col;
    }
    // 41 is right-aligned, 42 left-aligned: they meet at the border between them.
    const QImage name = Cell(6, 6);
    const QImage animal = Cell(7, 6);
    const QImage nameBack = BackgroundOf(6, 6);
    const QImage animalBack = BackgroundOf(7, 6);
    // Both start at values that fail the checks below, so a cell without any ink can't pass as
    // aligned.
    int nameRight = -1, animalLeft = animal.width();
    for (int y = 8; y < name.height(); ++y) {
        for (int x = 0; x < name.width(); ++x)
            if (name.pixel(x, y) != nameBack.pixel(x, y)) nameRight = std::max(nameRight, x);
        for (int x = 0; x < animal.width(); ++x)
            if (animal.pixel(x, y) != animalBack.pixel(x, y)) animalLeft = std::min(animalLeft, x);
    }
    EXPECT_GE(nameRight, name.width() - 4);
    EXPECT_LE(animalLeft, 3);
}

TEST_F(DrawNavTest, SelectionGradientFrameAndHideSelection) {
    cal->SetDateTime(Date(2009, 9, 4));
    const QPoint day = CellOfDay(4);
    const QColor frame = platform::ToQColor(cal->ColorSelectedFrame());
    const QImage back = BackgroundOf(day.x(), day.y());

    const QImage selected = Cell(day.x(), day.y(), {true, false});
    const int w = selected.width();
    const int h = selected.height();
    // The frame is one pixel wide and lies on the cell's outermost pixels, so two opposite corners
    // show that it reaches all four sides.
    EXPECT_EQ(selected.pixelColor(0, 0), frame);
    EXPECT_EQ(selected.pixelColor(w - 1, h - 1), frame);
    // Just inside the frame: the gradient's second pixel row (27 rows high).
    const auto bands = render::GradientBands(h, 256, {0, 0xAE, 0x53}, {0, 0xD5, 0x65});
    QColor second;
    // Bands include their top row and exclude their bottom row, so exactly the band that covers
    // pixel row 1 supplies the colour.
    for (const auto& band : bands)
        if (band.top <= 1 && 1 < band.bottom)
            second = QColor(band.color.r, band.color.g, band.color.b);
    EXPECT_EQ(selected.pixelColor(1, 1), second);

    // Hidden while the grid has no focus, shown with it.
    cal->SetHideSelection(true);
    // The cell is still the selected one, but without focus neither the gradient nor the frame may
    // be drawn. The background colour at (1, 1) shows the first and the corner shows the second.
    const QImage hidden = Cell(day.x(), day.y(), {true, false});
    EXPECT_EQ(hidden.pixelColor(1, 1), back.pixelColor(1, 1));
    EXPECT_NE(hidden.pixelColor(0, 0), frame);
    const QImage focused = Cell(day.x(), day.y(), {true, true});
    EXPECT_EQ(focused.pixelColor(0, 0), frame);
    EXPECT_EQ(focused.pixelColor(1, 1), second);
}

TEST_F(DrawNavTest, DrawHandlersSeeTheCellAndMayReplaceTextOrDrawingIt) {
    // Days 4 and 15 are compared pixel by pixel below. The large year and month numbers would lie
    // differently behind the two cells and spoil that.
    cal->SetShowBackYearMonth(false);  // plain white behind every cell
    cal->SetDateTime(Date(2009, 9, 4));
    const QPoint four = CellOfDay(4);      // Friday
    const QPoint fifteen = CellOfDay(15);  // Tuesday: same colours of number
    const QImage plainFifteen = Cell(fifteen.x(), fifteen.y());
    const int h = plainFifteen.height();
    const int w = plainFifteen.width();

    // A copy of what a handler was given. Text, pen and font must be saved during the call,
    // because the handler may change the text and the painter is only valid while the cell is
    // being drawn.
    struct Seen {
        int day = 0;
        QRect r;
        bool selected = false;
        QString text;
        QColor pen;
        int pixelHeight = 0;
    };
    std::vector<Seen> seen;
    cal->OnDrawDateCell = [&](TChnCalendar* sender, int day, QPainter& canvas, const QRect& r,
                              bool selected, QString& text, bool& defaultDraw) {
        EXPECT_EQ(sender, cal.get());
        EXPECT_TRUE(defaultDraw);
        seen.push_back({day, r, selected, text, canvas.pen().color(), canvas.font().pixelSize()});
        // The text was recorded before this change, so the record still holds the control's own
        // "4" while the cell is drawn with "15".
        if (day == 4) text = QStringLiteral("15");
    };
    cal->OnDrawCnDateCell = [&](TChnCalendar*, int day, QPainter& canvas, const QRect& r,
                                bool selected, QString& text, bool& defaultDraw) {
        EXPECT_TRUE(defaultDraw);
        seen.push_back({day, r, selected, text, canvas.pen().color(), canvas.font().pixelSize()});
    };
    const QImage replaced = Cell(four.x(), four.y(), {true, false});
    // One call for the day number and one for the lunar line, in that order. The checks on seen[0]
    // and seen[1] depend on it.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].day, 4);
    EXPECT_EQ(seen[1].day, 4);
    // The handlers get a rectangle that starts at (0, 0) and not at the cell's place in the grid,
    // so they must draw relative to the cell.
    EXPECT_EQ(seen[0].r, QRect(0, 0, w, h));
    EXPECT_EQ(seen[1].r, QRect(0, 0, w, h));
    EXPECT_TRUE(seen[0].selected);
    EXPECT_EQ(seen[0].text, "4");
    // Turns column and row back into the record's number: day 4 is at column 6 of row 1, which
    // gives (1 - 1) * 7 + 6 = 6.
    EXPECT_EQ(seen[1].text, cal->DayRecord((four.y() - 1) * 7 + four.x()).CnText);
    // Not FontDate's colour: the record's, made readable on the selection gradient.
    const std::vector<QColor> gradient =
        render::GradientColors(h, 256, platform::ToQColor(cal->ColorSelectedStart()),
                               platform::ToQColor(cal->ColorSelectedEnd()));
    EXPECT_EQ(seen[0].pen, render::ReadableOn(platform::ToQColor(cal->ColorDate()), gradient));
    EXPECT_EQ(
        seen[1].pen,
        render::ReadableOn(
            platform::ToQColor(cal->DayRecord((four.y() - 1) * 7 + four.x()).CnColor), gradient));
    EXPECT_EQ(seen[0].pixelHeight, cal->FontDate().PixelHeight());
    EXPECT_EQ(seen[1].pixelHeight, cal->FontCnDate().PixelHeight());

    // The replaced day number is drawn just as day 15's own (compare inside the frame).
    const QImage unselected = Cell(four.x(), four.y());
    // (The day number's ink lies in the upper third, above the lunar line's.)
    EXPECT_TRUE(SameRows(unselected.copy(1, 1, w - 2, h / 3), plainFifteen.copy(1, 1, w - 2, h / 3),
                         0, h / 3));

    // defaultDraw false on the lunar line: no lunar text and no frame, the gradient stays.
    cal->OnDrawDateCell = nullptr;
    cal->OnDrawCnDateCell = [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&,
                               bool& defaultDraw) { defaultDraw = false; };
    const QImage noLunar = Cell(four.x(), four.y(), {true, false});
    // The expected picture is painted here with the same gradient routine and colours, on the
    // white that stands behind the cell.
    const QImage gradientOnly = [&] {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        render::GradientFill(painter, QRect(0, 0, w, h), 256,
                             platform::ToQColor(cal->ColorSelectedStart()),
                             platform::ToQColor(cal->ColorSelectedEnd()));
        return image;
    }();
    // (The lunar ink lies in the lowest third, the day number's in the upper half.)
    EXPECT_TRUE(SameRows(noLunar, gradientOnly, 2 * h / 3, h));
    // The frame belongs to the lunar line's default drawing, so a handler that turns that drawing
    // off also loses the frame and must draw its own if it wants one.
    EXPECT_NE(noLunar.pixelColor(0, 0), platform::ToQColor(cal->ColorSelectedFrame()));
    EXPECT_FALSE(SameRows(noLunar, gradientOnly, 0, h / 2));  // the day number is there

    // defaultDraw false on the day line leaves its half blank; a restyled pen is used.
    cal->OnDrawCnDateCell = nullptr;
    cal->OnDrawDateCell = [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&,
                             bool& defaultDraw) { defaultDraw = false; };
    const QImage noDay = Cell(four.x(), four.y());
    EXPECT_TRUE(SameRows(noDay, BackgroundOf(four.x(), four.y()), 0, h / 3));
    cal->OnDrawDateCell = [](TChnCalendar*, int, QPainter& canvas, const QRect&, bool, QString&,
                             bool&) { canvas.setPen(QColor(1, 2, 250)); };
    const QImage blue = Cell(four.x(), four.y());
    // The handler leaves defaultDraw true and changes only the pen, so the control must draw the
    // number with the pen as the handler left it.
    EXPECT_GT(CountColour(blue, QRect(0, 0, w, h / 2), QColor(1, 2, 250)), 0);
}

TEST_F(DrawNavTest, WhatAHandlerLeavesOnTheCanvasDoesNotReachTheNextCell) {
    cal->SetShowBackYearMonth(false);
    cal->SetDateTime(Date(2009, 9, 4));
    const QPoint fifteen = CellOfDay(15);
    const QImage before = Cell(fifteen.x(), fifteen.y());
    cal->OnDrawCnDateCell = [](TChnCalendar*, int day, QPainter& canvas, const QRect&, bool,
                               QString&, bool&) {
        // Only day 4 disturbs the painter. Day 15 is drawn with the same handler installed but
        // untouched, so a difference can come only from state carried over between cells.
        if (day != 4) return;
        canvas.setClipRect(QRect(0, 0, 1, 1));
        canvas.translate(7, 5);
        canvas.setOpacity(0.2);
    };
    const QPoint four = CellOfDay(4);
    (void)Cell(four.x(), four.y());
    // A leaked clip, offset or opacity would each change this cell: cut it to one pixel, move its
    // text or make it paler.
    EXPECT_TRUE(SameRows(Cell(fifteen.x(), fifteen.y()), before, 0, before.height()));
}

TEST_F(DrawNavTest, AThrowingHandlerStillShowsThePartlyComposedCell) {
    cal->SetShowBackYearMonth(false);
    cal->SetDateTime(Date(2009, 9, 4));
    const QPoint day = CellOfDay(4);
    cal->OnDrawDateCell = [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&, bool&) {
        throw std::runtime_error("handler failed");
    };
    bool lunarRaised = false;
    cal->OnDrawCnDateCell = [&](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&,
                                bool&) { lunarRaised = true; };
    QImage image;
    // The exception must not leave the cell's drawing. An exception that escaped from a paint
    // event would pass through Qt's event handling, which doesn't support that.
    EXPECT_NO_THROW(image = Cell(day.x(), day.y(), {true, false}));
    // The lunar line comes after the day number, so the failure in the first handler skips the
    // second one.
    EXPECT_FALSE(lunarRaised);
    // The gradient was drawn before the failure and reaches the grid; nothing else does.
    const int h = image.height();
    // No magenta is left, so the half-finished cell was still copied out over its full area.
    EXPECT_EQ(CountColour(image, image.rect(), kSentinel), 0);
    EXPECT_NE(image.pixelColor(0, 0), platform::ToQColor(cal->ColorSelectedFrame()));
    EXPECT_NE(image.pixelColor(1, h / 2), QColor(Qt::white));

    // A real paint of the whole grid survives it too, and the next cell draws normally.
    EXPECT_NO_THROW(Grid().grab());
    cal->OnDrawDateCell = nullptr;
    const QImage again = Cell(day.x(), day.y(), {true, false});
    // The failure leaves no lasting state behind: once the handler is gone, the same cell gets its
    // frame again.
    EXPECT_EQ(again.pixelColor(0, 0), platform::ToQColor(cal->ColorSelectedFrame()));
}

// ---------------------------------------------------------------------------------------------
// Background and painting
// ---------------------------------------------------------------------------------------------

TEST_F(DrawNavTest, BackgroundHasWhiteGroundFrameAndLargeNumbers) {
    cal->SetDateTime(Date(2009, 9, 4));
    const QImage& back = A::BackBitmap(*cal).Image();
    const QColor gray = platform::ToQColor(platform::clGray);
    EXPECT_EQ(back.size(), QSize(313, 253));
    // The frame is one pixel wide on each edge, and counting full lengths of 313 and 253 also
    // shows that nothing is drawn over it.
    EXPECT_EQ(CountColour(back, QRect(0, 0, 313, 1), gray), 313);
    EXPECT_EQ(CountColour(back, QRect(0, 252, 313, 1), gray), 313);
    EXPECT_EQ(CountColour(back, QRect(0, 0, 1, 253), gray), 253);
    EXPECT_EQ(CountColour(back, QRect(312, 0, 1, 253), gray), 253);
    EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::white));

    // The large numbers keep to their rectangles (solid pixels of exactly their colours).
    const QColor year = platform::ToQColor(cal->ColorBackYear());
    const QColor month = platform::ToQColor(cal->ColorBackMonth());
    const QRect yearRect = render::ToQRect(render::YearRect(render::FromQRect(Grid().geometry())));
    const QRect monthRect =
        render::ToQRect(render::MonthRect(render::FromQRect(Grid().geometry())));
    EXPECT_GT(CountColour(back, yearRect, year), 100);
    // Equal counts for the whole bitmap and for the rectangle mean that no pixel of this colour
    // lies outside it. The lower limits on the counts keep the check from passing when no number
    // was drawn at all.
    EXPECT_EQ(CountColour(back, back.rect(), year), CountColour(back, yearRect, year));
    EXPECT_GT(CountColour(back, monthRect, month), 500);
    EXPECT_EQ(CountColour(back, back.rect(), month), CountColour(back, monthRect, month));

    cal->SetShowBackYearMonth(false);
    cal->SetShowFrame(false);
    const QImage& bare = A::BackBitmap(*cal).Image();
    // With the numbers and the frame both off, nothing but the ground may remain, so all 79189
    // pixels must be white.
    EXPECT_EQ(CountColour(bare, bare.rect(), QColor(Qt::white)), 313 * 253);

    // The paint copies the background; the title labels draw over it.
    const QImage shown = cal->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
    cal->SetShowFrame(true);
    EXPECT_EQ(cal->grab().toImage().pixelColor(0, 0), gray);
}

// A ground of another colour takes white's place everywhere: behind the frame, in the boxes the
// large numbers clear, and in the cells, which copy it; the numbers keep their own colours.
TEST_F(DrawNavTest, GroundColourReplacesTheWhiteGroundEverywhere) {
    cal->SetDateTime(Date(2009, 9, 4));
    const QColor ground(0x1E, 0x1E, 0x1E);
    cal->SetColorGround(platform::FromRgb(ground.red(), ground.green(), ground.blue()));
    const QImage& back = A::BackBitmap(*cal).Image();
    EXPECT_EQ(back.pixelColor(1, 1), ground);
    EXPECT_EQ(back.pixelColor(0, 0), platform::ToQColor(platform::clGray));  // the frame
    // One white pixel anywhere would betray a place that still clears to white instead of to the
    // ground colour.
    EXPECT_EQ(CountColour(back, back.rect(), QColor(Qt::white)), 0);
    EXPECT_GT(CountColour(back, back.rect(), ground), 313 * 253 / 2);
    const QColor month = platform::ToQColor(cal->ColorBackMonth());
    EXPECT_GT(CountColour(back, back.rect(), month), 500);

    // Cells are composed on it, filler and title cells included.
    for (const QPoint cell : {QPoint(8, 4), QPoint(5, 6), CellOfDay(10)}) {
        // The three cells are a filler cell, a title cell and an ordinary day, so each takes a
        // different way through the cell drawing.
        const QImage image = Cell(cell.x(), cell.y());
        EXPECT_EQ(CountColour(image, image.rect(), QColor(Qt::white)), 0) << cell.x() << cell.y();
        EXPECT_GT(CountColour(image, image.rect(), ground), 0) << cell.x() << cell.y();
    }
    const QImage shown = cal->grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, 3), ground);
    EXPECT_EQ(CountColour(shown, Grid().geometry(), QColor(Qt::white)), 0);
}

TEST_F(DrawNavTest, BackgroundPictureIsBlendedAndKeyedOnItsTopLeftPixel) {
    cal->SetShowBackYearMonth(false);
    cal->SetDateTime(Date(2009, 9, 4));
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    picture.setPixelColor(0, 0, Qt::white);  // the key: white is left out everywhere
    picture.setPixelColor(10, 10, Qt::white);
    cal->SetCenter(false);
    // Neither centred nor stretched, the picture keeps its 100 by 50 pixels and starts at the
    // control's top left corner, so points in the picture and in the background have the same
    // coordinates.
    cal->SetStretch(false);
    cal->SetAlphaBlend(50);
    cal->SetBackGround(picture);
    const QImage& back = A::BackBitmap(*cal).Image();
    // Half blue over white: red and green become 255 / 2 = 127, rounded down, while blue is 255 in
    // both and stays.
    EXPECT_EQ(back.pixelColor(50, 25), QColor(127, 127, 255));
    EXPECT_EQ(back.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(back.pixelColor(0, 0), platform::ToQColor(platform::clGray));  // frame kept
    EXPECT_EQ(back.pixelColor(150, 25), QColor(Qt::white));  // the white fill around it

    cal->SetAlphaBlend(130);  // 30 percent
    // The setting works here like its remainder after division by 100, so 130 blends 30 percent:
    // red and green are 255 * 0.7 = 178, rounded down. By the same rule 200 blends nothing and
    // leaves the ground white.
    EXPECT_EQ(A::BackBitmap(*cal).Image().pixelColor(50, 25), QColor(178, 178, 255));
    cal->SetAlphaBlend(200);  // 0 percent
    EXPECT_EQ(A::BackBitmap(*cal).Image().pixelColor(50, 25), QColor(Qt::white));

    // Centred at natural size: ((313 - 100) div 2, (253 - 50) div 2) = (106, 101).
    cal->SetAlphaBlend(50);
    cal->SetCenter(true);
    const QImage& centred = A::BackBitmap(*cal).Image();
    // The picture covers columns 106 to 205 and rows 101 to 150. The checks stand on both sides of
    // its left and right edges, and two of them use its last row, 150.
    EXPECT_EQ(centred.pixelColor(105, 120), QColor(Qt::white));
    EXPECT_EQ(centred.pixelColor(107, 120), QColor(127, 127, 255));
    EXPECT_EQ(centred.pixelColor(205, 150), QColor(127, 127, 255));
    EXPECT_EQ(centred.pixelColor(206, 150), QColor(Qt::white));

    // An empty picture: nothing blended.
    cal->SetBackGround(QImage());
    // This point lay inside the centred picture a moment ago, so white shows that the old picture
    // was really removed.
    EXPECT_EQ(A::BackBitmap(*cal).Image().pixelColor(150, 120), QColor(Qt::white));
}

TEST_F(DrawNavTest, CellsShowTheBackgroundThrough) {
    cal->SetDateTime(Date(2009, 9, 4));
    // The large month "9" lies behind the lower rows: an empty cell there copies it exactly.
    const QImage image = Cell(8, 4);
    EXPECT_TRUE(SameRows(image, BackgroundOf(8, 4), 0, image.height()));
    bool hasMonthInk = false;
    const QColor month = platform::ToQColor(cal->ColorBackMonth());
    // Searches the lower rows until one cell shows the month's colour, because which cells the
    // digit touches depends on the font. The 60 by 60 area is larger than a cell and is clipped to
    // it by CountColour.
    for (int row = 3; row <= 6 && !hasMonthInk; ++row)
        for (int col = 1; col <= 7 && !hasMonthInk; ++col)
            hasMonthInk = CountColour(Cell(col, row), QRect(0, 0, 60, 60), month) > 0;
    EXPECT_TRUE(hasMonthInk);
}

}  // namespace
}  // namespace chncal
