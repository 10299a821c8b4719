// An off-screen 24-bit image with direct row access and a persistent drawing canvas.
//
// Sizes and drawing positions are logical pixels. On a high-density screen the bitmap is given
// that screen's device pixel ratio: its image then holds ratio x as many pixels each way, the
// canvas still draws in logical coordinates (so text and lines come out at the screen's full
// resolution), and the row access works on the physical pixels. At ratio 1 both are the same.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <cstdint>
#include <memory>

namespace platform {

class TBitmap {
public:
    static constexpr int kBytesPerPixel = 3;

    // An empty (0 x 0) bitmap.
    TBitmap();
    // A width x height bitmap filled white; negative sizes count as 0.
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap();

    // Logical size.
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    bool Empty() const noexcept { return width_ == 0 || height_ == 0; }
    // Size in physical pixels: the logical size times the device pixel ratio, rounded.
    int PixelWidth() const noexcept { return pixelWidth_; }
    int PixelHeight() const noexcept { return pixelHeight_; }
    // Resizes to width x height logical pixels (negative counts as 0). What fits of the old
    // content stays at the top left; new area is white. The canvas keeps its settings.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }

    // Physical pixels per logical pixel, 1 unless set.
    qreal DevicePixelRatio() const noexcept { return ratio_; }
    // Sets the physical pixels per logical pixel (a value that is not above 0, or not finite,
    // counts as 1). A change reallocates the image at the new density, filled white: the
    // content is meant to be drawn again. The logical size and the canvas settings stay.
    void SetDevicePixelRatio(qreal ratio);
    // The physical pixels that a logical rectangle covers (edges rounded to the nearest pixel).
    QRect ToPixels(const QRect& logical) const;

    // Physical row `y` (0 = top): PixelWidth() pixels of 3 bytes each in blue, green, red order.
    // nullptr for a row outside 0..PixelHeight()-1 (so always for an empty bitmap). The pointer
    // stays valid until the next resize or ratio change; drawing on the canvas is seen in the
    // rows and vice versa. At ratio 1 rows and pixels are the logical ones.
    std::uint8_t* ScanLine(int y);
    const std::uint8_t* ScanLine(int y) const;
    // Bytes from the start of one physical row to the next (at least 3 x PixelWidth()).
    int BytesPerLine() const noexcept;

    // The drawing canvas, kept between calls with its font, pen, brush, background and render
    // hints (as a canvas would be); other painter state starts afresh after row access, a resize
    // or a read of the image.
    // On an empty bitmap it draws into nothing.
    QPainter& Canvas();

    // Copies the `srcRect` area of `src` onto `dstRect` of this bitmap (both logical), scaling
    // when the sizes differ; parts outside either bitmap are left out. `src` may be this bitmap.
    // Between bitmaps of the same ratio, equal sizes copy pixel for pixel.
    void CopyRect(const QRect& dstRect, const TBitmap& src, const QRect& srcRect);
    // Draws a picture at its natural size with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage& picture);
    void Draw(int x, int y, const QPixmap& picture);
    // Draws a picture scaled to `rect`.
    void StretchDraw(const QRect& rect, const QImage& picture);
    void StretchDraw(const QRect& rect, const QPixmap& picture);
    // Fills `rect` (clipped to the bitmap) with one colour.
    void Fill(const QRect& rect, const QColor& color);

    // Colour of logical pixel (x, y) (its top-left physical pixel); black outside the bitmap.
    QColor Pixel(int x, int y) const;
    // The image itself (24-bit, blue-green-red bytes, PixelWidth() x PixelHeight(), carrying the
    // device pixel ratio), with everything drawn so far; a null image while empty.
    const QImage& Image() const;
    // Draws the whole bitmap onto `painter` with its top-left corner at `topLeft`, at its logical
    // size: on a painter of the same ratio that is pixel for pixel.
    void DrawOn(QPainter& painter, const QPoint& topLeft) const;

private:
    // Ends the canvas's painting (keeping its settings) so the image can be read or replaced.
    void EndCanvas() const;

    // A fresh white image of the current size and ratio (null while empty).
    QImage MakeImage() const;

    int width_ = 0;
    int height_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    qreal ratio_ = 1.0;
    mutable QImage image_;
    QImage scratch_;  // 1 x 1 target of the canvas while the bitmap is empty
    mutable std::unique_ptr<QPainter> painter_;
    // Canvas settings carried across the times the canvas is ended and begun again.
    mutable QFont font_;
    mutable QPen pen_;
    mutable QBrush brush_;
    mutable QBrush background_;
    mutable Qt::BGMode backgroundMode_ = Qt::TransparentMode;
    mutable QPainter::RenderHints renderHints_;
    mutable bool settingsSaved_ = false;
};

}  // namespace platform
