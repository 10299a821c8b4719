// The owner-drawn grid driven with synthesized mouse, key and wheel events.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/DrawGrid.h"
#include "platform/qt/PopupMenu.h"

namespace platform {
// Readable cells in failure messages.
void PrintTo(const TGridCoord& cell, std::ostream* os) {
    *os << "(" << cell.X << ", " << cell.Y << ")";
}
}  // namespace platform

using platform::TDrawGrid;
using platform::TGridCoord;
using platform::TGridDrawState;

namespace {

// Columns 20 pixels wide and rows 10 high, so cell (c, r) spans x 20c..20c+19, y 10r..10r+9.
class DrawGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetColCount(9);
        grid.SetRowCount(7);
        grid.SetDefaultColWidth(20);
        grid.SetDefaultRowHeight(10);
        grid.resize(180, 70);
        grid.SetOnSelectCell([this](int col, int row, bool& canSelect) {
            EXPECT_TRUE(canSelect) << "the query must start with yes";
            log.push_back("ask " + std::to_string(col) + "," + std::to_string(row));
            asked.push_back({col, row});
            canSelect = allow;
        });
        grid.SetOnMouseDown([this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
            log.push_back("down " + std::to_string(static_cast<int>(button)) + " at " +
                          std::to_string(x) + "," + std::to_string(y) + " sel " +
                          std::to_string(grid.Col()) + "," + std::to_string(grid.Row()));
        });
        grid.SetOnClick([this] {
            log.push_back("click sel " + std::to_string(grid.Col()) + "," +
                          std::to_string(grid.Row()));
        });
    }

    static QPoint Center(int col, int row) { return QPoint(col * 20 + 10, row * 10 + 5); }

    TDrawGrid grid;
    bool allow = true;
    std::vector<TGridCoord> asked;
    std::vector<std::string> log;
};

TEST_F(DrawGridTest, EveryKindOfMoveAsksFirstAndARefusalKeepsTheSelection) {
    struct Move {
        const char* name;
        std::function<void(TDrawGrid&)> act;
        TGridCoord target;
    };
    // Each move starts with cell (3, 3) selected.
    const std::vector<Move> moves = {
        {"press",
         [](TDrawGrid& g) { QTest::mouseClick(&g, Qt::LeftButton, {}, Center(5, 2)); },
         {5, 2}},
        {"drag",
         [](TDrawGrid& g) {
             // The press lands on the selected cell itself, the drag enters (4, 3).
             QTest::mousePress(&g, Qt::LeftButton, {}, Center(3, 3));
             QTest::mouseMove(&g, Center(4, 3));
             QTest::mouseRelease(&g, Qt::LeftButton, {}, Center(4, 3));
         },
         {4, 3}},
        {"key right", [](TDrawGrid& g) { QTest::keyClick(&g, Qt::Key_Right); }, {4, 3}},
        {"key left", [](TDrawGrid& g) { QTest::keyClick(&g, Qt::Key_Left); }, {2, 3}},
        {"key up", [](TDrawGrid& g) { QTest::keyClick(&g, Qt::Key_Up); }, {3, 2}},
        {"key down", [](TDrawGrid& g) { QTest::keyClick(&g, Qt::Key_Down); }, {3, 4}},
        {"key home", [](TDrawGrid& g) { QTest::keyClick(&g, Qt::Key_Home); }, {0, 3}},
        {"key end", [](TDrawGrid& g) { QTest::keyClick(&g, Qt::Key_End); }, {8, 3}},
        {"wheel towards user",
         [](TDrawGrid& g) {
             QWheelEvent e(QPointF(30, 30), g.mapToGlobal(QPointF(30, 30)), QPoint(),
                           QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&g, &e);
         },
         {3, 4}},
        {"wheel away from user",
         [](TDrawGrid& g) {
             QWheelEvent e(QPointF(30, 30), g.mapToGlobal(QPointF(30, 30)), QPoint(),
                           QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&g, &e);
         },
         {3, 2}},
        {"program row", [](TDrawGrid& g) { g.SetRow(6); }, {3, 6}},
        {"program col", [](TDrawGrid& g) { g.SetCol(7); }, {7, 3}},
        {"program cell", [](TDrawGrid& g) { g.Select(1, 1); }, {1, 1}},
    };
    for (const Move& move : moves) {
        for (const bool allowed : {true, false}) {
            SCOPED_TRACE(std::string(move.name) + (allowed ? " allowed" : " refused"));
            allow = true;
            ASSERT_TRUE(grid.Select(3, 3));
            asked.clear();
            allow = allowed;
            move.act(grid);
            ASSERT_FALSE(asked.empty());
            EXPECT_EQ(asked.back(), move.target);
            EXPECT_EQ(grid.Selection(), (allowed ? move.target : TGridCoord{3, 3}));
        }
    }
}

TEST_F(DrawGridTest, PressAsksAgainForTheSelectedCellButNotOutsideTheCellsOrForOtherButtons) {
    ASSERT_TRUE(grid.Select(2, 2));
    asked.clear();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, Center(2, 2));
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{2, 2}}));

    // Below the last row there is no cell; a right press moves nothing either.
    grid.resize(180, 90);
    asked.clear();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(30, 80));
    QTest::mouseClick(&grid, Qt::RightButton, {}, Center(5, 5));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(grid.Selection(), (TGridCoord{2, 2}));
}

TEST_F(DrawGridTest, ArrowKeysAtTheEdgeAskNothing) {
    ASSERT_TRUE(grid.Select(0, 0));
    asked.clear();
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Up);
    ASSERT_TRUE(grid.Select(8, 6));
    asked.clear();
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(grid.Selection(), (TGridCoord{8, 6}));
}

TEST_F(DrawGridTest, ClickOrderFollowsTheSelectionMove) {
    // Press: ask, move, mouse-down (already seeing the new cell); release: click.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, Center(4, 2));
    EXPECT_EQ(log,
              (std::vector<std::string>{"ask 4,2", "down 1 at 90,25 sel 4,2", "click sel 4,2"}));

    // A refused press still reports the press and the click; the selection stays.
    log.clear();
    allow = false;
    QTest::mouseClick(&grid, Qt::LeftButton, {}, Center(1, 0));
    EXPECT_EQ(log,
              (std::vector<std::string>{"ask 1,0", "down 1 at 30,5 sel 4,2", "click sel 4,2"}));

    // Keyboard and wheel moves raise no click; a right click raises the press only.
    log.clear();
    allow = true;
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::mouseClick(&grid, Qt::RightButton, {}, Center(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"ask 4,3", "down 2 at 10,5 sel 4,3"}));
}

TEST_F(DrawGridTest, ReleaseOutsideTheGridRaisesNoClick) {
    QTest::mousePress(&grid, Qt::LeftButton, {}, Center(1, 1));
    QTest::mouseMove(&grid, QPoint(300, 5));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(300, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"ask 1,1", "down 1 at 30,15 sel 1,1"}));
}

TEST_F(DrawGridTest, DragAsksOncePerCellEntered) {
    QTest::mousePress(&grid, Qt::LeftButton, {}, Center(1, 1));
    QTest::mouseMove(&grid, Center(1, 1) + QPoint(3, 0));  // same cell
    QTest::mouseMove(&grid, Center(2, 1));
    QTest::mouseMove(&grid, Center(2, 1) + QPoint(0, 2));  // same cell
    QTest::mouseMove(&grid, QPoint(500, 500));             // off the cells: nothing
    QTest::mouseMove(&grid, Center(2, 2));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, Center(2, 2));
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{1, 1}, {2, 1}, {2, 2}}));
    EXPECT_EQ(grid.Selection(), (TGridCoord{2, 2}));
}

TEST_F(DrawGridTest, NestedMovesFromInsideTheQueryLandAndTheOuterMoveThenCompletes) {
    // The way a calendar re-selects its own day while a pick is being applied.
    bool nested = false;
    grid.SetOnSelectCell([&](int col, int row, bool&) {
        asked.push_back({col, row});
        if (nested) return;
        nested = true;
        EXPECT_TRUE(grid.SetRow(row));
        EXPECT_TRUE(grid.SetCol(col));
        nested = false;
    });
    QTest::mouseClick(&grid, Qt::LeftButton, {}, Center(6, 4));
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{6, 4}, {0, 4}, {6, 4}}));
    EXPECT_EQ(grid.Selection(), (TGridCoord{6, 4}));
}

TEST_F(DrawGridTest, CellLookupAndRectangles) {
    grid.SetColWidth(0, 6);
    grid.SetColWidth(1, 0);  // a column of no width is never hit
    grid.SetRowHeight(0, 18);
    struct Case {
        QPoint point;
        TGridCoord cell;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},    {{5, 17}, {0, 0}},   {{6, 17}, {2, 0}},     {{25, 18}, {2, 1}},
        {{26, 27}, {3, 1}},  {{145, 77}, {8, 6}}, {{146, 77}, {-1, -1}}, {{10, 78}, {-1, -1}},
        {{-1, 5}, {-1, -1}}, {{5, -1}, {-1, -1}},
    };
    grid.resize(200, 100);  // wider and taller than the cells
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x() << "," << c.point.y());
        EXPECT_EQ(grid.MouseCoord(c.point.x(), c.point.y()), c.cell);
        int col = 99, row = 99;
        grid.MouseToCell(c.point.x(), c.point.y(), col, row);
        EXPECT_EQ(col, c.cell.X);
        EXPECT_EQ(row, c.cell.Y);
    }
    // Points outside the widget are outside every cell even where the cells would reach.
    grid.resize(30, 30);
    EXPECT_EQ(grid.MouseCoord(40, 5), (TGridCoord{-1, -1}));

    EXPECT_EQ(grid.CellRect(0, 0), QRect(0, 0, 6, 18));
    EXPECT_EQ(grid.CellRect(2, 1), QRect(6, 18, 20, 10));
    EXPECT_EQ(grid.CellRect(8, 6), QRect(126, 68, 20, 10));
    EXPECT_TRUE(grid.CellRect(9, 0).isEmpty());
    EXPECT_TRUE(grid.CellRect(0, -1).isEmpty());
}

TEST_F(DrawGridTest, SizesCountsAndDefaults) {
    TDrawGrid fresh;
    EXPECT_EQ(fresh.ColCount(), 5);
    EXPECT_EQ(fresh.RowCount(), 5);
    EXPECT_EQ(fresh.ColWidth(4), TDrawGrid::kDefaultColWidth);
    EXPECT_EQ(fresh.RowHeight(4), TDrawGrid::kDefaultRowHeight);
    EXPECT_EQ(fresh.Selection(), (TGridCoord{0, 0}));

    grid.SetColWidth(2, 33);
    grid.SetColWidth(9, 50);  // outside: ignored
    grid.SetRowHeight(3, -4);
    EXPECT_EQ(grid.ColWidth(2), 33);
    EXPECT_EQ(grid.ColWidth(9), 0);
    EXPECT_EQ(grid.RowHeight(3), 0);

    // Shrinking pulls the selection inside without asking; counts stay at least 1.
    ASSERT_TRUE(grid.Select(8, 6));
    asked.clear();
    grid.SetColCount(4);
    grid.SetRowCount(0);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Selection(), (TGridCoord{3, 0}));
    EXPECT_TRUE(asked.empty());
    grid.SetRowCount(3);
    EXPECT_EQ(grid.RowHeight(2), 10);  // new rows get the default
    EXPECT_FALSE(grid.SetRow(3));
    EXPECT_FALSE(grid.Select(-1, 0));
}

TEST_F(DrawGridTest, PaintsEveryCellOnceThroughTheCallbackClippedToTheCell) {
    ASSERT_TRUE(grid.Select(2, 1));
    std::vector<std::pair<TGridCoord, TGridDrawState>> drawn;
    grid.SetOnDrawCell(
        [&](int col, int row, const QRect& rect, TGridDrawState state, QPainter& painter) {
            EXPECT_EQ(rect, grid.CellRect(col, row));
            drawn.push_back({{col, row}, state});
            // Paint far beyond the cell: the clip keeps it inside.
            painter.fillRect(rect.adjusted(-50, -50, 50, 50), state.Selected ? Qt::red : Qt::blue);
        });
    QImage image(grid.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    grid.render(&image);
    ASSERT_EQ(drawn.size(), 9u * 7u);
    int selected = 0;
    for (const auto& [cell, state] : drawn) {
        EXPECT_EQ(state.Selected, cell == (TGridCoord{2, 1}));
        EXPECT_FALSE(state.Focused);  // the grid has no focus
        selected += state.Selected;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(image.pixelColor(Center(2, 1)), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(QPoint(40, 10)), QColor(Qt::red));  // top-left pixel of (2, 1)
    EXPECT_EQ(image.pixelColor(QPoint(39, 10)), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(QPoint(40, 9)), QColor(Qt::blue));
}

TEST_F(DrawGridTest, FocusedStateMarksTheSelectedCellOfAFocusedGrid) {
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    ASSERT_TRUE(grid.hasFocus());
    std::vector<TGridCoord> focused;
    grid.SetOnDrawCell([&](int col, int row, const QRect&, TGridDrawState state, QPainter&) {
        if (state.Focused) focused.push_back({col, row});
    });
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);
    EXPECT_EQ(focused, (std::vector<TGridCoord>{{0, 0}}));
}

TEST_F(DrawGridTest, RightClickPopsUpTheMenuAndLeavingIsReported) {
    platform::TPopupMenu menu;
    menu.Add("one", "One");
    grid.SetPopupMenu(&menu);
    const QPoint global = grid.mapToGlobal(Center(3, 3));
    QContextMenuEvent request(QContextMenuEvent::Mouse, Center(3, 3), global);
    QApplication::sendEvent(&grid, &request);
    EXPECT_TRUE(request.isAccepted());
    EXPECT_TRUE(menu.Menu()->isVisible());
    menu.Menu()->hide();

    // Without a menu the request goes on to the parent.
    grid.SetPopupMenu(nullptr);
    QContextMenuEvent again(QContextMenuEvent::Mouse, Center(3, 3), global);
    QApplication::sendEvent(&grid, &again);
    EXPECT_FALSE(again.isAccepted());

    int leaves = 0;
    grid.SetOnMouseLeave([&] { ++leaves; });
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&grid, &leave);
    EXPECT_EQ(leaves, 1);
}

}  // namespace
