// The draw grid's wheel handling with wheel turns far beyond any real device's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWheelEvent>
#include <limits>

#include "platform/qt/DrawGrid.h"

namespace {

void Turn(platform::TDrawGrid& grid, int delta) {
    const QPointF at(1, 1);
    QWheelEvent wheel(at, grid.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&grid, &wheel);
}

TEST(DrawGridWheel, HugeTurnsStopAtTheEdgeAndKeepTheirDirection) {
    platform::TDrawGrid grid;
    ASSERT_TRUE(grid.Select(2, 2));
    int asked = 0;
    grid.SetOnSelectCell([&asked](int, int, bool&) { ++asked; });
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();

    Turn(grid, kMax);  // away from the user: up to the first row
    EXPECT_EQ(grid.Row(), 0);
    // What is left of the first turn plus another huge one is still a turn upwards.
    Turn(grid, kMax);
    EXPECT_EQ(grid.Row(), 0);
    Turn(grid, kMin);
    EXPECT_EQ(grid.Row(), grid.RowCount() - 1);
    Turn(grid, kMin);
    EXPECT_EQ(grid.Row(), grid.RowCount() - 1);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(asked, 2 + 4);  // one ask per row actually moved

    // What is left of a huge turn adds up with the next notches as usual.
    platform::TDrawGrid fresh;
    ASSERT_TRUE(fresh.Select(2, 2));
    Turn(fresh, kMax);  // leaves a remainder of 7
    EXPECT_EQ(fresh.Row(), 0);
    Turn(fresh, 120 - 7);  // one full notch up, at the edge already
    Turn(fresh, -120);
    Turn(fresh, -120);
    EXPECT_EQ(fresh.Row(), 2);
}

}  // namespace
