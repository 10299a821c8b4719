// The 黄道 dots of the day cells, on the rendered pixels of the real widget: off by default and
// then nothing changes; when on, exactly the days whose 值神 is 黄道 (青龙 明堂 金匮 天德 玉堂
// 司命, 卷七 007-7b) carry a dot, clear of the day number and the lunar line and of the 休/班
// marks at every day-font size, at least a few pixels across, readable on a light and a dark
// ground. The program runs at scale factor 1, and again built with CNCAL_TEST_SCALE=2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/control/ChnCalendarRender.h"
#include "platform/qt/DrawGrid.h"
#include "tests/support/InkBox.h"
#include "tests/support/TestScale.h"

namespace chncal {
namespace {

using platform::EncodeCivilDate;

using Ink = testsupport::InkBox;

// The pixels of `area` where two renderings differ.
Ink InkBetween(const QImage& a, const QImage& b, const QRect& area) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ink.Add(x, y);
    return ink;
}

// The strongest contrast a pixel that `marked` changed has with the pixel under it in `plain`.
double BestContrast(const QImage& marked, const QImage& plain, const QRect& area) {
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y))
                best = std::max(best, render::ContrastRatio(QColor(marked.pixel(x, y)),
                                                            QColor(plain.pixel(x, y))));
    return best;
}

class HuangdaoMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), CNCAL_TEST_SCALE);
        cal = std::make_unique<TChnCalendar>();
        cal->SetClock([] { return EncodeCivilDate(2009, 9, 4); });
        cal->resize(313, 253);
        cal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
        grid = cal->findChild<platform::TDrawGrid*>(QStringLiteral("FGrid"));
        ASSERT_NE(grid, nullptr);
    }
    QImage GridImage() {
        QApplication::processEvents();
        return grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage GridImage(bool dots) {
        const bool was = cal->ShowHuangdao();
        cal->SetShowHuangdao(dots);
        const QImage image = GridImage();
        cal->SetShowHuangdao(was);
        return image;
    }
    QImage GridImage(bool dots, bool numbers, bool lunar) {
        const auto leaveOut = [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&,
                                 bool& draw) { draw = false; };
        cal->OnDrawDateCell = numbers ? TDrawDateCellEvent() : leaveOut;
        cal->OnDrawCnDateCell = lunar ? TDrawDateCellEvent() : leaveOut;
        const QImage image = GridImage(dots);
        cal->OnDrawDateCell = nullptr;
        cal->OnDrawCnDateCell = nullptr;
        return image;
    }
    QRect CellOf(int day) const {
        for (int i = 1; i <= 37; ++i) {
            const TcnDateInf& record = cal->DayRecord(i);
            if (!record.Valid || record.DayOfMonth != day) continue;
            const QRect r = grid->CellRect((i - 1) % 7 + 1, (i - 1) / 7 + 1);
            return QRect(r.left() * CNCAL_TEST_SCALE, r.top() * CNCAL_TEST_SCALE,
                         r.width() * CNCAL_TEST_SCALE, r.height() * CNCAL_TEST_SCALE);
        }
        ADD_FAILURE() << "no cell for day " << day;
        return {};
    }
    std::set<int> DaysThatDiffer(const QImage& a, const QImage& b) const {
        std::set<int> days;
        for (int day = 1; day <= TChnCalendar::DaysInMonthOf(cal->DateTime()); ++day)
            if (!InkBetween(a, b, CellOf(day)).Empty()) days.insert(day);
        return days;
    }

    std::unique_ptr<TChnCalendar> cal;
    platform::TDrawGrid* grid = nullptr;
};

// February 2024: 丑月 to 02-03 (青龙 on 戌), 寅月 from 立春 02-04 (青龙 on 子).
const std::set<int> kHuangdaoFeb2024{2, 4, 6, 7, 10, 11, 13, 16, 18, 19, 22, 23, 25, 28};

TEST_F(HuangdaoMarksTest, OffByDefaultAndThenNothingIsDrawnDifferently) {
    EXPECT_FALSE(cal->ShowHuangdao());
    cal->SetDateTime(EncodeCivilDate(2024, 2, 21));
    const QImage before = GridImage();
    cal->SetColorHuangdao(platform::clBlue);
    EXPECT_TRUE(GridImage() == before);
    cal->SetShowHuangdao(true);
    cal->SetShowHuangdao(false);
    EXPECT_TRUE(GridImage() == before);
}

TEST_F(HuangdaoMarksTest, OnlyTheHuangdaoDaysCarryADot) {
    // The selected day (21, 朱雀) is a 黑道 day, so its gradient plays no part.
    cal->SetDateTime(EncodeCivilDate(2024, 2, 21));
    EXPECT_EQ(DaysThatDiffer(GridImage(true), GridImage(false)), kHuangdaoFeb2024);
    // Together with the 休 and 班 marks, which stand on the other side of the number.
    cal->SetShowOfficialHolidays(true);
    EXPECT_EQ(DaysThatDiffer(GridImage(true), GridImage(false)), kHuangdaoFeb2024);
}

TEST_F(HuangdaoMarksTest, TheDotStaysClearAndLegibleAtEveryFontSize) {
    cal->SetDateTime(EncodeCivilDate(2024, 2, 21));
    for (int points = 9; points <= 14; ++points) {
        cal->FontDate().SetSize(points);
        cal->FontCnDate().SetSize(points);
        for (const QSize size :
             {cal->minimumSizeHint(), cal->minimumSizeHint().expandedTo(QSize(313, 253))}) {
            SCOPED_TRACE(std::to_string(points) + " pt, " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            cal->resize(size);
            const QImage bare = GridImage(false, false, false);
            const QImage dots = GridImage(true, false, false);
            const QImage numbers = GridImage(false, true, false);
            const QImage lunar = GridImage(false, false, true);
            // With the 休 and 班 marks as well: the dot keeps clear of them.
            cal->SetShowOfficialHolidays(true);
            const QImage marks = GridImage(false, false, false);
            const QImage both = GridImage(true, false, false);
            cal->SetShowOfficialHolidays(false);
            for (const int day : {2, 10, 11, 18, 28}) {
                const QRect cell = CellOf(day);
                const Ink dot = InkBetween(dots, bare, cell);
                ASSERT_FALSE(dot.Empty()) << "day " << day;
                EXPECT_FALSE(dot.Intersects(InkBetween(numbers, bare, cell))) << "day " << day;
                EXPECT_FALSE(dot.Intersects(InkBetween(lunar, bare, cell))) << "day " << day;
                const Ink dotBeside = InkBetween(both, marks, cell);
                ASSERT_FALSE(dotBeside.Empty()) << "day " << day;
                EXPECT_FALSE(dotBeside.Intersects(InkBetween(marks, bare, cell))) << "day " << day;
                EXPECT_FALSE(dotBeside.Intersects(InkBetween(numbers, bare, cell)))
                    << "day " << day;
                // At least four device-independent pixels across, inside the cell's frame.
                EXPECT_GE(dot.right - dot.left + 1, 4 * CNCAL_TEST_SCALE - 1) << "day " << day;
                const QRect inside = cell.adjusted(CNCAL_TEST_SCALE, CNCAL_TEST_SCALE,
                                                   -CNCAL_TEST_SCALE, -CNCAL_TEST_SCALE);
                EXPECT_TRUE(inside.contains(
                    QRect(QPoint(dot.left, dot.top), QPoint(dot.right, dot.bottom))))
                    << "day " << day;
            }
        }
    }
}

TEST_F(HuangdaoMarksTest, DotsReadOnLightAndDarkGroundsAndOnTheSelection) {
    const struct {
        const char* name;
        platform::TColor ground, backYear, backMonth;
    } grounds[] = {
        {"light", platform::clWhite, 0xDDE8FF, 0xEBEBEB},
        {"dark", platform::FromRgb(0x1E, 0x1E, 0x1E), platform::FromRgb(0x22, 0x2E, 0x3A),
         platform::FromRgb(0x30, 0x30, 0x30)},
    };
    for (const auto& g : grounds) {
        SCOPED_TRACE(g.name);
        cal->SetColorGround(g.ground);
        cal->SetColorBackYear(g.backYear);
        cal->SetColorBackMonth(g.backMonth);
        cal->SetDateTime(EncodeCivilDate(2024, 2, 10));  // selected, and a 黄道 day
        const QImage plain = GridImage(false);
        const QImage dotted = GridImage(true);
        for (const int day : kHuangdaoFeb2024)
            EXPECT_GE(BestContrast(dotted, plain, CellOf(day)), 3.0) << "day " << day;
    }
}

}  // namespace
}  // namespace chncal
