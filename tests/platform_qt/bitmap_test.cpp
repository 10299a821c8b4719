// The 24-bit off-screen bitmap: row bytes, canvas, copies, picture drawing and empty sizes.
#include "platform/qt/Bitmap.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cstdint>

using platform::TBitmap;

namespace {

QImage Solid(int width, int height, const QColor& color) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels until it is filled.
    image.fill(color);
    return image;
}

TEST(BitmapTest, RowsHoldThreeBytesPerPixelInBlueGreenRedOrder) {
    TBitmap bitmap(4, 3);
    // Four pixels need 12 bytes; a row may be longer because of padding, so step between rows by
    // BytesPerLine or ScanLine, not by width times three.
    EXPECT_GE(bitmap.BytesPerLine(), 12);
    bitmap.Canvas().fillRect(QRect(1, 1, 2, 1), QColor(10, 20, 30));
    const std::uint8_t* row = bitmap.ScanLine(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row[0], 255);  // pixel 0 keeps the white fill
    EXPECT_EQ(row[3 + 0], 30);
    EXPECT_EQ(row[3 + 1], 20);
    EXPECT_EQ(row[3 + 2], 10);
    EXPECT_EQ(row[6 + 0], 30);

    // Writing bytes is seen by the canvas side and by later drawing.
    std::uint8_t* last = bitmap.ScanLine(2);
    // Pixel 3 starts at byte 3 * 3 = 9.
    last[9] = 1;   // blue of pixel 3
    last[10] = 2;  // green
    last[11] = 3;  // red
    EXPECT_EQ(bitmap.Pixel(3, 2), QColor(3, 2, 1));
    bitmap.Canvas().fillRect(QRect(0, 2, 1, 1), Qt::black);
    // The row is fetched again after drawing. Byte 11 still holds the red written by hand, so
    // painting pixel 0 left the rest of the row alone.
    EXPECT_EQ(bitmap.ScanLine(2)[11], 3);
    EXPECT_EQ(bitmap.ScanLine(2)[0], 0);

    EXPECT_EQ(bitmap.ScanLine(-1), nullptr);
    EXPECT_EQ(bitmap.ScanLine(3), nullptr);
}

TEST(BitmapTest, EmptySizesAreHandled) {
    // One side at zero or below is enough to make a bitmap empty, and the other side keeps its
    // value: -3 x 4 reports 0 x 4.
    for (const QSize size : {QSize(0, 0), QSize(0, 5), QSize(5, 0), QSize(-3, 4)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        TBitmap bitmap(size.width(), size.height());
        EXPECT_EQ(bitmap.Width(), std::max(size.width(), 0));
        EXPECT_EQ(bitmap.Height(), std::max(size.height(), 0));
        EXPECT_TRUE(bitmap.Empty());
        EXPECT_EQ(bitmap.ScanLine(0), nullptr);
        // Every drawing operation is a harmless no-op.
        bitmap.Canvas().fillRect(QRect(0, 0, 10, 10), Qt::red);
        bitmap.Canvas().drawText(QRect(0, 0, 10, 10), Qt::AlignCenter, "x");
        TBitmap other(3, 3);
        bitmap.CopyRect(QRect(0, 0, 3, 3), other, QRect(0, 0, 3, 3));
        // Copying from an empty source must leave the target's white fill, which the check of
        // other below confirms.
        other.CopyRect(QRect(0, 0, 3, 3), bitmap, QRect(0, 0, 3, 3));
        bitmap.Draw(0, 0, Solid(2, 2, Qt::red));
        bitmap.StretchDraw(QRect(0, 0, 4, 4), Solid(2, 2, Qt::red));
        EXPECT_EQ(other.Pixel(1, 1), QColor(Qt::white));
        // Reading a pixel that does not exist gives black, not the white of a fresh bitmap.
        EXPECT_EQ(bitmap.Pixel(0, 0), QColor(Qt::black));
    }
    // Growing out of an empty size gives a white, drawable bitmap.
    TBitmap bitmap;
    // The pen is set while there are no pixels to paint on. It has to survive SetSize, since the
    // point below is drawn without setting it again.
    bitmap.Canvas().setPen(Qt::blue);
    bitmap.SetSize(2, 2);
    ASSERT_NE(bitmap.ScanLine(1), nullptr);
    EXPECT_EQ(bitmap.Pixel(1, 1), QColor(Qt::white));
    bitmap.Canvas().drawPoint(1, 1);
    EXPECT_EQ(bitmap.Pixel(1, 1), QColor(Qt::blue));
}

TEST(BitmapTest, ResizingKeepsTheTopLeftAndTheCanvasSettings) {
    TBitmap bitmap(3, 3);
    bitmap.Fill(QRect(0, 0, 3, 3), Qt::red);
    QFont font = bitmap.Canvas().font();
    font.setPixelSize(17);
    bitmap.Canvas().setFont(font);
    bitmap.Canvas().setBrush(Qt::green);
    bitmap.Canvas().setBackgroundMode(Qt::OpaqueMode);
    // One call widens and shortens the bitmap: columns 3 and 4 are new and white, row 2 is gone,
    // and what lies in both sizes stays red.
    bitmap.SetSize(5, 2);
    EXPECT_EQ(bitmap.Pixel(2, 1), QColor(Qt::red));
    EXPECT_EQ(bitmap.Pixel(3, 1), QColor(Qt::white));
    EXPECT_EQ(bitmap.Canvas().font().pixelSize(), 17);
    EXPECT_EQ(bitmap.Canvas().brush().color(), QColor(Qt::green));
    EXPECT_EQ(bitmap.Canvas().backgroundMode(), Qt::OpaqueMode);
    // Row access in between keeps them too.
    bitmap.ScanLine(0);
    EXPECT_EQ(bitmap.Canvas().font().pixelSize(), 17);
}

TEST(BitmapTest, CopyRectCopiesPixelForPixelAndClips) {
    TBitmap source(6, 4);
    // Blue encodes the column and green the row, so a pixel tells where it came from. The largest
    // values, 5 * 40 = 200 and 3 * 60 = 180, fit a byte.
    for (int y = 0; y < 4; ++y) {
        std::uint8_t* row = source.ScanLine(y);
        for (int x = 0; x < 6; ++x) {
            row[3 * x] = static_cast<std::uint8_t>(x * 40);
            row[3 * x + 1] = static_cast<std::uint8_t>(y * 60);
            row[3 * x + 2] = 7;
        }
    }
    TBitmap cell(3, 2);
    cell.CopyRect(QRect(0, 0, 3, 2), source, QRect(2, 1, 3, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // The copy starts at source pixel (2, 1), so cell (0, 0) must show blue 2 * 40 = 80
            // and green 1 * 60 = 60.
            EXPECT_EQ(cell.Pixel(x, y), QColor(7, (y + 1) * 60, (x + 2) * 40));
        }
    }
    // A source area reaching past the source leaves the rest of the target as it was.
    TBitmap edge(3, 2);
    // Only columns 4 and 5 of row 3 exist in the 6 x 4 source, so two of the six target pixels are
    // written.
    edge.CopyRect(QRect(0, 0, 3, 2), source, QRect(4, 3, 3, 2));
    EXPECT_EQ(edge.Pixel(0, 0), QColor(7, 180, 160));
    EXPECT_EQ(edge.Pixel(1, 0), QColor(7, 180, 200));
    EXPECT_EQ(edge.Pixel(2, 0), QColor(Qt::white));
    EXPECT_EQ(edge.Pixel(0, 1), QColor(Qt::white));
    // Within one bitmap, overlapping areas copy from the old pixels.
    source.CopyRect(QRect(1, 0, 3, 1), source, QRect(0, 0, 3, 1));
    // Copying pixel by pixel from the left in place would spread the blue 0 of pixel 0 over all
    // three. The values 0, 40 and 80 show that the old pixels were read.
    EXPECT_EQ(source.Pixel(1, 0), QColor(7, 0, 0));
    EXPECT_EQ(source.Pixel(2, 0), QColor(7, 0, 40));
    EXPECT_EQ(source.Pixel(3, 0), QColor(7, 0, 80));
}

TEST(BitmapTest, DrawsPicturesAtNaturalSizeOrStretched) {
    TBitmap bitmap(8, 8);
    // The picture covers -2 to 1 both ways, so only its lower right quarter lands on the bitmap.
    bitmap.Draw(-2, -2, Solid(4, 4, Qt::red));  // cut on the top and left
    EXPECT_EQ(bitmap.Pixel(0, 0), QColor(Qt::red));
    EXPECT_EQ(bitmap.Pixel(1, 1), QColor(Qt::red));
    EXPECT_EQ(bitmap.Pixel(2, 2), QColor(Qt::white));
    // The same calls accept a QPixmap, which, unlike QImage, needs a QGuiApplication to exist.
    bitmap.Draw(6, 6, QPixmap::fromImage(Solid(4, 4, Qt::blue)));
    EXPECT_EQ(bitmap.Pixel(7, 7), QColor(Qt::blue));
    EXPECT_EQ(bitmap.Pixel(5, 7), QColor(Qt::white));

    TBitmap stretched(8, 8);
    // The rectangle covers columns 2 to 7 and rows 2 to 5. The checks take two opposite corners
    // inside it and one pixel just outside on the left and below.
    stretched.StretchDraw(QRect(2, 2, 6, 4), Solid(2, 1, Qt::green));
    EXPECT_EQ(stretched.Pixel(2, 2), QColor(Qt::green));
    EXPECT_EQ(stretched.Pixel(7, 5), QColor(Qt::green));
    EXPECT_EQ(stretched.Pixel(1, 2), QColor(Qt::white));
    EXPECT_EQ(stretched.Pixel(7, 6), QColor(Qt::white));
    stretched.StretchDraw(QRect(0, 0, 8, 8), QPixmap::fromImage(Solid(1, 1, Qt::blue)));
    EXPECT_EQ(stretched.Pixel(4, 4), QColor(Qt::blue));
}

TEST(BitmapTest, ImageIsTwentyFourBitAndDrawsOntoAnotherPainter) {
    TBitmap bitmap(2, 2);
    bitmap.Fill(QRect(0, 0, 1, 2), Qt::red);
    EXPECT_EQ(bitmap.Image().depth(), 24);
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(Qt::black);
    QPainter painter(&target);
    bitmap.DrawOn(painter, QPoint(1, 1));
    // The painter is ended before the target is read, so its drawing is complete.
    painter.end();
    EXPECT_EQ(target.pixelColor(1, 1), QColor(Qt::red));
    // The 2 x 2 bitmap lands on pixels 1 and 2 both ways, so this is its white lower right pixel,
    // while (3, 3) keeps the target's black.
    EXPECT_EQ(target.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(3, 3), QColor(Qt::black));
}

}  // namespace
