// The up-down arrows: program positions are silent, user steps click only inside the range.
#include <gtest/gtest.h>

#include <QStyle>
#include <QTest>
#include <vector>

#include "platform/qt/UpDown.h"

using platform::TUpDown;
using platform::TUpDownButton;

namespace {

// Drives one up-down control through its setters and through synthesized mouse input, then
// compares its position with the clicks it reported. Before each test the fixture installs a
// handler that records the button and the position read at that moment, so a test can tell a
// silent change from a user step. Upper and Lower supply the points that hit the two arrows. gtest
// builds a new fixture for each test, so position, range and recorded clicks start afresh.
class UpDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        upDown.SetOnClick([this](TUpDownButton button) {
            clicks.push_back({button, upDown.Position()});
        });
    }

    struct Click {
        TUpDownButton button;
        int position;  // position seen by the handler
        friend bool operator==(const Click&, const Click&) = default;
    };

    // Both points lie one pixel inside the edge: a height of 24 gives y = 1 here and y = 22 in
    // Lower.
    QPoint Upper() const { return QPoint(upDown.width() / 2, 1); }
    QPoint Lower() const { return QPoint(upDown.width() / 2, upDown.height() - 2); }

    TUpDown upDown;
    std::vector<Click> clicks;
};

TEST_F(UpDownTest, PositionSetByProgramRaisesNoClickAndStaysInRange) {
    upDown.SetRange(1, 2100);
    upDown.SetPosition(2009);
    upDown.SetPosition(0);
    EXPECT_EQ(upDown.Position(), 1);
    upDown.SetPosition(2101);
    EXPECT_EQ(upDown.Position(), 2100);
    upDown.SetMax(50);
    EXPECT_EQ(upDown.Position(), 50);
    upDown.SetMin(60);  // past the other end: it moves along
    EXPECT_EQ(upDown.Max(), 60);
    EXPECT_EQ(upDown.Position(), 60);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, UserStepsClickOnlyInsideTheRange) {
    struct Case {
        int min, max, start;
        TUpDownButton button;
        int expected;
        bool clicked;
    };
    const Case cases[] = {
        {0, 13, 6, TUpDownButton::Up, 7, true},
        {0, 13, 6, TUpDownButton::Down, 5, true},
        {0, 13, 12, TUpDownButton::Up, 13, true},
        {0, 13, 1, TUpDownButton::Down, 0, true},
        {0, 13, 13, TUpDownButton::Up, 13, false},
        {0, 13, 0, TUpDownButton::Down, 0, false},
        {1, 2100, 2100, TUpDownButton::Up, 2100, false},
        {1, 2100, 1, TUpDownButton::Down, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " from " << c.start
                                        << (c.button == TUpDownButton::Up ? " up" : " down"));
        upDown.SetRange(c.min, c.max);
        upDown.SetPosition(c.start);
        // Drops the click of the row before; without this the second row would find two entries.
        clicks.clear();
        QTest::mouseClick(&upDown, Qt::LeftButton, {},
                          c.button == TUpDownButton::Up ? Upper() : Lower());
        EXPECT_EQ(upDown.Position(), c.expected);
        if (c.clicked) {
            // The recorded position must already be the new one, so this also fails if the handler
            // runs before the step is stored.
            EXPECT_EQ(clicks, (std::vector<Click>{{c.button, c.expected}}));
        } else {
            EXPECT_TRUE(clicks.empty());
        }
    }
}

TEST_F(UpDownTest, OtherButtonsDoNothing) {
    upDown.SetPosition(5);
    QTest::mouseClick(&upDown, Qt::RightButton, {}, Upper());
    QTest::mouseClick(&upDown, Qt::MiddleButton, {}, Lower());
    EXPECT_EQ(upDown.Position(), 5);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, HoldingAnArrowRepeatsUpToTheEndOfTheRange) {
    upDown.SetRange(0, 3);
    upDown.SetPosition(0);
    QTest::mousePress(&upDown, Qt::LeftButton, {}, Upper());
    // Three repeats fit into this wait, and the range end holds the position at 3 however many
    // more would follow.
    QTest::qWait(900);
    QTest::mouseRelease(&upDown, Qt::LeftButton, {}, Upper());
    EXPECT_EQ(upDown.Position(), 3);
    EXPECT_EQ(clicks.size(), 3u);
    // Released: no more steps.
    upDown.SetPosition(0);
    // Back at 0 there is room for steps again, so a repeat that outlived the release would show up
    // as clicks.
    clicks.clear();
    QTest::qWait(250);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, DefaultSizeIsOneScrollBarWideAndOneAndAHalfArrowsHigh) {
    const int extent = upDown.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &upDown);
    ASSERT_GT(extent, 0);
    // Integer arithmetic, rounded down: an extent of 17 gives a height of 25.
    EXPECT_EQ(upDown.size(), QSize(extent, extent * 3 / 2));
    EXPECT_EQ(upDown.Min(), 0);
    EXPECT_EQ(upDown.Position(), 0);
    EXPECT_EQ(upDown.Increment(), 1);
    EXPECT_EQ(upDown.focusPolicy(), Qt::NoFocus);
}

TEST_F(UpDownTest, LeavingIsReported) {
    int leaves = 0;
    upDown.SetOnMouseLeave([&] { ++leaves; });
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&upDown, &leave);
    EXPECT_EQ(leaves, 1);
}

}  // namespace
