// The month grid as people read it, measured on the rendered pixels of the real widget: each
// lunar line sits nearer its own day number than the next row's, the selected day's texts stay
// readable on the selection gradient, and no text of the grid or the status line is cut. The
// program runs at scale factor 1, and again built with CNCAL_TEST_SCALE=2 at scale factor 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/control/ChnCalendarRender.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/Label.h"
#include "tests/support/TestScale.h"

namespace chncal {
namespace {

using platform::EncodeCivilDate;

// Rows [top, bottom] of a cell's ink, in physical pixels of the grid image; empty when none.
struct InkRows {
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
    bool empty() const { return top < 0; }
};

// The pixels of `area` that differ from `ground(y)`, the colour the area has without text.
template <typename Ground>
InkRows InkOf(const QImage& image, const QRect& area, Ground ground) {
    InkRows ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == ground(y)) continue;
            if (ink.empty()) ink = InkRows{y, y, x, x};
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

const auto kWhite = [](int) { return qRgb(255, 255, 255); };

class ReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), CNCAL_TEST_SCALE);
        cal = std::make_unique<TChnCalendar>();
        cal->SetClock([] { return EncodeCivilDate(2009, 9, 4); });
        cal->resize(313, 253);  // the calendar window's size for it
        cal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
        cal->SetShowBackYearMonth(false);  // white behind every text
        grid = cal->findChild<platform::TDrawGrid*>(QStringLiteral("FGrid"));
        ASSERT_NE(grid, nullptr);
    }

    // The grid as painted, in physical pixels.
    QImage GridImage() { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Cell (col, row) in physical pixels of the grid image.
    QRect PixelCell(int col, int row) const {
        const QRect r = grid->CellRect(col, row);
        return QRect(r.left() * CNCAL_TEST_SCALE, r.top() * CNCAL_TEST_SCALE,
                     r.width() * CNCAL_TEST_SCALE, r.height() * CNCAL_TEST_SCALE);
    }

    // The grid drawn with only the day numbers, or only the lunar lines.
    QImage OnlyNumbers() {
        cal->OnDrawDateCell = nullptr;
        cal->OnDrawCnDateCell = [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&,
                                   bool& draw) { draw = false; };
        const QImage image = GridImage();
        cal->OnDrawCnDateCell = nullptr;
        return image;
    }
    QImage OnlyLunarLines() {
        cal->OnDrawDateCell = [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&,
                                 bool& draw) { draw = false; };
        const QImage image = GridImage();
        cal->OnDrawDateCell = nullptr;
        return image;
    }

    std::unique_ptr<TChnCalendar> cal;
    platform::TDrawGrid* grid = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Pairing: a day number and its own lunar line
// ---------------------------------------------------------------------------------------------

TEST_F(ReadingTest, EachLunarLineIsNearerItsOwnDayThanTheNextRowsDay) {
    cal->SetHideSelection(true);  // no gradient: every cell on white
    const int months[][2] = {{2009, 9}, {2024, 2}, {1582, 10}, {1312, 12}, {2100, 12}};
    for (const auto& month : months) {
        cal->SetDateTime(EncodeCivilDate(month[0], month[1], 1));
        const QImage numbers = OnlyNumbers();
        const QImage lunar = OnlyLunarLines();
        if (qEnvironmentVariableIsSet("CNCAL_DUMP")) {
            numbers.save(QStringLiteral("/tmp/ctl/numbers-%1.png").arg(CNCAL_TEST_SCALE));
            lunar.save(QStringLiteral("/tmp/ctl/lunar-%1.png").arg(CNCAL_TEST_SCALE));
        }
        int pairs = 0;
        for (int row = 1; row <= 5; ++row) {
            for (int col = 1; col <= 7; ++col) {
                const int index = (row - 1) * 7 + col;
                // The selected cell stands on its gradient; the rest on white.
                if (!cal->DayRecord(index).Valid || index + 7 > 37 ||
                    !cal->DayRecord(index + 7).Valid || (col == grid->Col() && row == grid->Row()))
                    continue;
                SCOPED_TRACE(std::to_string(month[0]) + "-" + std::to_string(month[1]) + " cell " +
                             std::to_string(index));
                const InkRows day = InkOf(numbers, PixelCell(col, row), kWhite);
                const InkRows line = InkOf(lunar, PixelCell(col, row), kWhite);
                const InkRows next = InkOf(numbers, PixelCell(col, row + 1), kWhite);
                ASSERT_FALSE(day.empty() || line.empty() || next.empty());
                const int own = line.top - day.bottom - 1;  // blank rows between them
                const int apart = next.top - line.bottom - 1;
                EXPECT_GE(own, 0) << "the lunar line touches its day number";
                EXPECT_LT(2 * own, apart) << "own gap " << own << ", gap to the next row " << apart
                                          << " " << cal->DayRecord(index).CnText.toStdString();
                ++pairs;
            }
        }
        EXPECT_GE(pairs, 10);
    }
}

// ---------------------------------------------------------------------------------------------
// Contrast on the selection
// ---------------------------------------------------------------------------------------------

// The colour of each pixel row of the selection gradient in a cell of `height` physical rows.
std::vector<QRgb> GradientRows(const QImage& image, const QRect& cell) {
    std::vector<QRgb> rows;
    // Inside the frame, which is one logical pixel wide.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        rows.push_back(image.pixel(cell.left() + 2 * CNCAL_TEST_SCALE, y));
    return rows;
}

// The highest contrast of a text pixel in `area` with the gradient row under it: the text's own
// colour where a glyph covers a whole pixel.
double TextContrast(const QImage& image, const QRect& area, const std::vector<QRgb>& ground,
                    int top) {
    double best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QColor under = QColor::fromRgb(ground[static_cast<std::size_t>(y - top)]);
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, render::ContrastRatio(QColor::fromRgb(image.pixel(x, y)), under));
    }
    return best;
}

TEST_F(ReadingTest, SelectedTextsContrastAtLeastFourAndAHalfToOneWithTheGradient) {
    // A lunar festival on a Sunday (red number), a term, a lunar day and a month's first day.
    const int dates[][3] = {{2009, 10, 3}, {2010, 2, 14}, {2009, 9, 7},
                            {2009, 9, 4},  {2009, 9, 19}, {2009, 10, 1}};
    for (const auto& d : dates) {
        cal->SetDateTime(EncodeCivilDate(d[0], d[1], d[2]));
        SCOPED_TRACE(std::to_string(d[0]) + "-" + std::to_string(d[1]) + "-" +
                     std::to_string(d[2]));
        const QRect cell = PixelCell(grid->Col(), grid->Row());
        // The frame's outermost pixels are left out: they are the frame, not text.
        const QRect inside =
            cell.adjusted(CNCAL_TEST_SCALE, CNCAL_TEST_SCALE, -CNCAL_TEST_SCALE, -CNCAL_TEST_SCALE);
        for (const bool numbersOnly : {true, false}) {
            const QImage image = numbersOnly ? OnlyNumbers() : OnlyLunarLines();
            const std::vector<QRgb> ground = GradientRows(image, cell);
            const InkRows ink = InkOf(image, inside, [&](int y) {
                return ground[static_cast<std::size_t>(y - cell.top())];
            });
            ASSERT_FALSE(ink.empty());
            const QRect text(QPoint(ink.left, ink.top), QPoint(ink.right, ink.bottom));
            EXPECT_GE(TextContrast(image, text, ground, cell.top()), 4.5)
                << (numbersOnly ? "day number" : "lunar line");
        }
    }
}

TEST(ReadableOn, KeepsReadableColoursAndDarkensOrLightensTheRest) {
    const std::vector<QColor> green{QColor(0, 0xAE, 0x53), QColor(0, 0xD5, 0x65)};
    EXPECT_EQ(render::ReadableOn(Qt::black, green), QColor(Qt::black));
    for (const QColor wanted : {QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 128, 0),
                                QColor(83, 83, 255), QColor(238, 238, 238)}) {
        const QColor got = render::ReadableOn(wanted, green);
        for (const QColor& ground : green) EXPECT_GE(render::ContrastRatio(got, ground), 4.5);
        EXPECT_NE(got, wanted);
        // Still of its own hue: mixing with black or white keeps the order of the channels.
        const int w[3] = {wanted.red(), wanted.green(), wanted.blue()};
        const int g[3] = {got.red(), got.green(), got.blue()};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                if (w[a] > w[b]) {
                    EXPECT_GE(g[a], g[b]) << wanted.name().toStdString();
                }
    }
    // White on a light grey turns dark; dark grey on it stays as it is.
    const QColor onGrey = render::ReadableOn(Qt::white, {QColor(200, 200, 200)});
    EXPECT_GE(render::ContrastRatio(onGrey, QColor(200, 200, 200)), 4.5);
    EXPECT_EQ(render::ReadableOn(QColor(40, 40, 40), {QColor(200, 200, 200)}), QColor(40, 40, 40));
    EXPECT_DOUBLE_EQ(render::ContrastRatio(Qt::black, Qt::white), 21.0);
}

// ---------------------------------------------------------------------------------------------
// Whole texts
// ---------------------------------------------------------------------------------------------

TEST_F(ReadingTest, LunarLinesAreDrawnWhole) {
    cal->SetHideSelection(true);
    const QFontMetricsF metrics(cal->FontCnDate().ToQFont());
    // With week numbers the columns are a pixel narrower than three characters.
    for (const auto& [year, month, weekNumbers] :
         {std::tuple{2009, 9, false}, std::tuple{2009, 10, false}, std::tuple{2024, 2, false},
          std::tuple{2009, 9, true}, std::tuple{2009, 10, true}, std::tuple{2009, 5, true}}) {
        cal->SetShowWeekNum(weekNumbers);
        cal->SetShowTitle(true);  // shares the width out again
        cal->SetDateTime(EncodeCivilDate(year, month, 1));
        const QImage lunar = OnlyLunarLines();
        for (int index = 1; index <= 37; ++index) {
            const TcnDateInf& record = cal->DayRecord(index);
            if (!record.Valid) continue;
            const InkRows ink =
                InkOf(lunar, PixelCell((index - 1) % 7 + 1, (index - 1) / 7 + 1), kWhite);
            // A cut text keeps one glyph fewer and ends in "…", a third narrower for three
            // characters; a whole one drawn a little smaller loses at most a quarter.
            const double whole =
                metrics.tightBoundingRect(record.CnText).width() * CNCAL_TEST_SCALE;
            EXPECT_GE(ink.right - ink.left + 1, 0.8 * whole - CNCAL_TEST_SCALE)
                << record.CnText.toStdString() << " with week numbers " << weekNumbers;
        }
    }
}

TEST_F(ReadingTest, TheStatusLineFitsInsideTheFrameForEveryYearsEraText) {
    {
        // The years walked on a control that is not shown, so nothing is painted per year.
        TChnCalendar walker;
        walker.resize(cal->size());
        walker.SetShowBackYearMonth(false);
        auto* status = walker.findChild<platform::TLabel*>(QStringLiteral("FStatusLabel"));
        ASSERT_NE(status, nullptr);
        for (int year = 1; year <= 2100; year += year < 1200 || year > 1400 ? 7 : 1) {
            walker.SetDateTime(EncodeCivilDate(year, 12, 20));
            SCOPED_TRACE(status->Text().toStdString());
            const int text = QFontMetrics(status->Font()).horizontalAdvance(status->Text());
            EXPECT_LE(text, status->width());
            EXPECT_LE(status->geometry().right(), walker.width() - 2);  // inside the frame
        }
    }
    auto* status = cal->findChild<platform::TLabel*>(QStringLiteral("FStatusLabel"));
    ASSERT_NE(status, nullptr);
    // The line of 1312-12, cut before, on the pixels: its ink ends inside the frame.
    cal->SetDateTime(EncodeCivilDate(1312, 12, 20));
    const QImage shown = cal->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect line(status->x() * CNCAL_TEST_SCALE, status->y() * CNCAL_TEST_SCALE,
                     (cal->width() - status->x() - 1) * CNCAL_TEST_SCALE - 1,
                     status->height() * CNCAL_TEST_SCALE);
    const InkRows ink = InkOf(shown, line, kWhite);
    ASSERT_FALSE(ink.empty());
    const double whole =
        QFontMetricsF(status->Font()).tightBoundingRect(status->Text()).width() * CNCAL_TEST_SCALE;
    EXPECT_GE(ink.right - ink.left + 1, whole - 2 * CNCAL_TEST_SCALE);
    EXPECT_LT(ink.right, (cal->width() - 1) * CNCAL_TEST_SCALE);
}

}  // namespace
}  // namespace chncal
