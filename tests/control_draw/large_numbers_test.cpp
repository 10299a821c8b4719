// The background's large numbers, drawn from kept glyph coverage, against Qt drawing the same
// text itself (opaque on white, centred and clipped as a cell text), at several densities. The
// painter puts glyphs on whole device pixels where Qt may use fractions, so shapes and boxes
// are compared to within one device pixel.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "calendar/control/ChnCalendarLargeNumbers.h"
#include "calendar/control/ChnCalendarRender.h"
#include "platform/qt/Bitmap.h"

namespace chncal::render {
namespace {

const QColor kGround(48, 128, 192);  // not white, so a number's white box shows
const QColor kInk(200, 30, 90);
constexpr QRect kStripe(0, 100, 320, 10);  // white already, where no box can be told apart

QFont LargeFont(int pixels) {
    QFont font;
    font.setFamily(QStringLiteral("Arial Black"));
    font.setPixelSize(pixels);
    return font;
}

// A 320 x 260 bitmap of the given density on the ground colour with a white stripe through it.
void Prepare(platform::TBitmap& bitmap, qreal ratio) {
    bitmap.SetDevicePixelRatio(ratio);
    bitmap.SetSize(320, 260);
    bitmap.Fill(QRect(0, 0, 320, 260), kGround);
    bitmap.Fill(kStripe, Qt::white);
}

QImage Pixels(const platform::TBitmap& bitmap) {
    return bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

// What Qt draws for the same call on the same ground.
QImage DrawnByQt(const platform::TBitmap& start, const Box& rect, const QString& text,
                 const QFont& font) {
    QImage image = Pixels(start);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    DrawCellText(painter, rect, text, Qt::AlignCenter);
    return image;
}

// The ink colour's green is far below both white's and the ground's.
bool SolidInk(QRgb pixel) {
    return qGreen(pixel) < 60;
}
bool SomeInk(QRgb pixel) {
    return qGreen(pixel) < 200 && qRed(pixel) > qBlue(pixel);
}

// Pixels solidly inked in `a` with no ink at all within one pixel in `b`.
int InkWithoutCounterpart(const QImage& a, const QImage& b) {
    int lonely = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!SolidInk(a.pixel(x, y))) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && SomeInk(b.pixel(x + dx, y + dy));
            lonely += !near;
        }
    return lonely;
}

// Bounds of the pure white pixels off the stripe: the number's box.
QRect WhiteBox(const QImage& image, qreal ratio) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        if (y >= kStripe.top() * ratio && y < (kStripe.bottom() + 1) * ratio) continue;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Pixels that differ between two images outside `keep` (device pixels).
int ChangedOutside(const QImage& a, const QImage& b, const QRect& keep) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            changed += !keep.contains(x, y) && a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

struct Case {
    const char* text;
    int pixels;
    Box rect;
};

class LargeNumbersTest : public ::testing::TestWithParam<qreal> {};

TEST_P(LargeNumbersTest, ShapesBoxesAndClippingFollowQtDrawingTheText) {
    const qreal ratio = GetParam();
    const Case cases[] = {
        {"2009", 64, Box{8, 46, 305, 126}},  // a year in its rectangle
        {"-849", 64, Box{8, 46, 305, 126}},  // the sign
        {"6", 120, Box{8, 120, 305, 240}},   // a month; its mirror image 9 must not pass
        {"12", 120, Box{8, 120, 305, 240}},
        {"2100", 64, Box{-40, 0, 90, 70}},       // cut by the rectangle and the bitmap's edge
        {"123456", 120, Box{20, 20, 200, 140}},  // wider than its rectangle: an ellipsis
    };
    LargeNumberPainter painter;  // one painter for all, as the control keeps one
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.pixels) + " px");
        const QString text = QString::fromLatin1(c.text);
        const QFont font = LargeFont(c.pixels);
        platform::TBitmap bitmap;
        Prepare(bitmap, ratio);
        const QImage before = Pixels(bitmap);
        const QImage expected = DrawnByQt(bitmap, c.rect, text, font);
        painter.Draw(bitmap, c.rect, text, font, kInk);
        const QImage drawn = Pixels(bitmap);

        EXPECT_EQ(InkWithoutCounterpart(drawn, expected), 0);
        EXPECT_EQ(InkWithoutCounterpart(expected, drawn), 0);
        const QRect box = WhiteBox(drawn, ratio);
        const QRect qtBox = WhiteBox(expected, ratio);
        const int slack = static_cast<int>(std::ceil(ratio));
        EXPECT_LE(std::abs(box.left() - qtBox.left()), slack);
        EXPECT_LE(std::abs(box.right() - qtBox.right()), slack);
        EXPECT_LE(std::abs(box.top() - qtBox.top()), slack);
        EXPECT_LE(std::abs(box.bottom() - qtBox.bottom()), slack);
        EXPECT_EQ(ChangedOutside(drawn, before, bitmap.ToPixels(ToQRect(c.rect))), 0);
    }
}

// Glyphs are kept per font: after a change of font, size or density the painter draws what a
// fresh one draws, and the colour is never kept.
TEST_P(LargeNumbersTest, KeptGlyphsNeverOutliveTheirFont) {
    const qreal ratio = GetParam();
    struct Step {
        const char* text;
        QFont font;
        QColor color;
        qreal ratio;
    };
    QFont serif = LargeFont(64);
    serif.setFamily(QStringLiteral("Noto Serif CJK SC"));
    const Step steps[] = {
        {"2009", LargeFont(64), kInk, ratio},     {"2009", LargeFont(64), Qt::darkGreen, ratio},
        {"2009", LargeFont(120), kInk, ratio},    {"2009", serif, kInk, ratio},
        {"2009", LargeFont(64), kInk, ratio * 2},
    };
    const Box rect{0, 0, 320, 200};
    LargeNumberPainter kept;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.font.key().toStdString());
        platform::TBitmap reused;
        platform::TBitmap fresh;
        Prepare(reused, step.ratio);
        Prepare(fresh, step.ratio);
        kept.Draw(reused, rect, QString::fromLatin1(step.text), step.font, step.color);
        LargeNumberPainter().Draw(fresh, rect, QString::fromLatin1(step.text), step.font,
                                  step.color);
        EXPECT_EQ(Pixels(reused), Pixels(fresh));
    }
}

TEST_P(LargeNumbersTest, DrawsNothingWithoutTextRoomOrPixels) {
    const qreal ratio = GetParam();
    const Case cases[] = {
        {"", 64, Box{0, 0, 320, 200}},        // no text
        {"2009", 64, Box{10, 10, 10, 200}},   // no width
        {"2009", 64, Box{400, 0, 600, 100}},  // beside the bitmap
        {"2009", 64, Box{20, 20, 22, 120}},   // too narrow even for the ellipsis
    };
    LargeNumberPainter painter;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" in " + std::to_string(c.rect.left) + ".." +
                     std::to_string(c.rect.right));
        platform::TBitmap bitmap;
        Prepare(bitmap, ratio);
        const QImage before = Pixels(bitmap);
        painter.Draw(bitmap, c.rect, QString::fromLatin1(c.text), LargeFont(c.pixels), kInk);
        EXPECT_EQ(Pixels(bitmap), before);
    }
    platform::TBitmap empty;
    painter.Draw(empty, Box{0, 0, 100, 100}, QStringLiteral("2009"), LargeFont(64), kInk);
    EXPECT_TRUE(empty.Image().isNull());
}

INSTANTIATE_TEST_SUITE_P(Densities, LargeNumbersTest, ::testing::Values(1.0, 1.5, 2.0));

}  // namespace
}  // namespace chncal::render
