#include "platform/qt/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Three bytes per pixel in blue, green, red order, as the blending code reads them.
constexpr QImage::Format kFormat = QImage::Format_BGR888;

// A logical coordinate on the physical grid of `ratio`, kept within int; at ratio 1 the
// coordinate itself.
int ToPixel(int logical, qreal ratio) noexcept {
    if (ratio == 1.0) return logical;
    const double scaled = std::round(static_cast<double>(logical) * ratio);
    return static_cast<int>(std::clamp(scaled, -2147483648.0, 2147483647.0));
}

// The physical length of a logical size: a size that is not empty keeps at least one pixel.
int ToPixelSize(int logical, qreal ratio) noexcept {
    return logical <= 0 ? 0 : std::max(ToPixel(logical, ratio), 1);
}
}  // namespace

QImage TBitmap::MakeImage() const {
    if (pixelWidth_ <= 0 || pixelHeight_ <= 0) return {};
    QImage image(pixelWidth_, pixelHeight_, kFormat);
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::white);
    return image;
}

TBitmap::TBitmap() : scratch_(1, 1, kFormat) {}

TBitmap::TBitmap(int width, int height) : TBitmap() {
    SetSize(width, height);
}

TBitmap::~TBitmap() {
    EndCanvas();
}

void TBitmap::EndCanvas() const {
    if (!painter_) return;
    font_ = painter_->font();
    pen_ = painter_->pen();
    brush_ = painter_->brush();
    background_ = painter_->background();
    backgroundMode_ = painter_->backgroundMode();
    renderHints_ = painter_->renderHints();
    settingsSaved_ = true;
    painter_->end();
    painter_.reset();
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    EndCanvas();
    width_ = width;
    height_ = height;
    pixelWidth_ = width == 0 || height == 0 ? 0 : ToPixelSize(width, ratio_);
    pixelHeight_ = width == 0 || height == 0 ? 0 : ToPixelSize(height, ratio_);
    QImage resized = MakeImage();
    if (!resized.isNull() && !image_.isNull()) {
        // Same ratio on both sides, so the old pixels are copied one for one.
        QPainter copier(&resized);
        copier.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
}

void TBitmap::SetDevicePixelRatio(qreal ratio) {
    if (!std::isfinite(ratio) || ratio <= 0) ratio = 1.0;
    if (ratio == ratio_) return;
    EndCanvas();
    ratio_ = ratio;
    // The canvas's scratch target follows, so an empty bitmap's canvas has the same scale.
    scratch_.setDevicePixelRatio(ratio);
    const bool empty = width_ == 0 || height_ == 0;
    pixelWidth_ = empty ? 0 : ToPixelSize(width_, ratio_);
    pixelHeight_ = empty ? 0 : ToPixelSize(height_, ratio_);
    image_ = MakeImage();
}

QRect TBitmap::ToPixels(const QRect& logical) const {
    const int left = ToPixel(logical.left(), ratio_);
    const int top = ToPixel(logical.top(), ratio_);
    const int right = ToPixel(logical.left() + logical.width(), ratio_);
    const int bottom = ToPixel(logical.top() + logical.height(), ratio_);
    return QRect(left, top, right - left, bottom - top);
}

std::uint8_t* TBitmap::ScanLine(int y) {
    if (y < 0 || y >= pixelHeight_ || pixelWidth_ == 0) return nullptr;
    EndCanvas();
    return image_.scanLine(y);
}

const std::uint8_t* TBitmap::ScanLine(int y) const {
    if (y < 0 || y >= pixelHeight_ || pixelWidth_ == 0) return nullptr;
    EndCanvas();
    return image_.constScanLine(y);
}

int TBitmap::BytesPerLine() const noexcept {
    return image_.isNull() ? 0 : static_cast<int>(image_.bytesPerLine());
}

QPainter& TBitmap::Canvas() {
    if (painter_) return *painter_;
    painter_ = std::make_unique<QPainter>();
    // An empty bitmap still hands out a working canvas; what it draws goes nowhere.
    painter_->begin(image_.isNull() ? &scratch_ : &image_);
    if (settingsSaved_) {
        painter_->setFont(font_);
        painter_->setPen(pen_);
        painter_->setBrush(brush_);
        painter_->setBackground(background_);
        painter_->setBackgroundMode(backgroundMode_);
        painter_->setRenderHints(renderHints_);
    }
    return *painter_;
}

void TBitmap::CopyRect(const QRect& dstRect, const TBitmap& src, const QRect& srcRect) {
    if (Empty() || src.Empty() || dstRect.isEmpty() || srcRect.isEmpty()) return;
    if (&src == this) {
        // Reading and writing the same pixels: copy the source area out first.
        EndCanvas();
        const QRect pixels = ToPixels(srcRect);
        const QImage part = image_.copy(pixels);
        QPainter& canvas = Canvas();
        canvas.save();
        canvas.setCompositionMode(QPainter::CompositionMode_Source);
        canvas.drawImage(dstRect, part, QRect(QPoint(0, 0), pixels.size()));
        canvas.restore();
        return;
    }
    const QImage& source = src.Image();
    QPainter& canvas = Canvas();
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    // The target is logical (the canvas scales it); the source area is in the source's pixels.
    canvas.drawImage(dstRect, source, src.ToPixels(srcRect));
    canvas.restore();
}

void TBitmap::Draw(int x, int y, const QImage& picture) {
    if (Empty() || picture.isNull()) return;
    Canvas().drawImage(x, y, picture);
}

void TBitmap::Draw(int x, int y, const QPixmap& picture) {
    if (Empty() || picture.isNull()) return;
    Canvas().drawPixmap(x, y, picture);
}

void TBitmap::StretchDraw(const QRect& rect, const QImage& picture) {
    if (Empty() || picture.isNull() || rect.isEmpty()) return;
    QPainter& canvas = Canvas();
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(rect, picture);
    canvas.restore();
}

void TBitmap::StretchDraw(const QRect& rect, const QPixmap& picture) {
    if (Empty() || picture.isNull() || rect.isEmpty()) return;
    QPainter& canvas = Canvas();
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawPixmap(rect, picture);
    canvas.restore();
}

void TBitmap::Fill(const QRect& rect, const QColor& color) {
    if (Empty() || rect.isEmpty()) return;
    Canvas().fillRect(rect, color);
}

QColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return QColor(Qt::black);
    EndCanvas();
    const int px = std::min(ToPixel(x, ratio_), pixelWidth_ - 1);
    const int py = std::min(ToPixel(y, ratio_), pixelHeight_ - 1);
    return image_.pixelColor(px, py);
}

const QImage& TBitmap::Image() const {
    EndCanvas();
    return image_;
}

void TBitmap::DrawOn(QPainter& painter, const QPoint& topLeft) const {
    if (Empty()) return;
    painter.drawImage(topLeft, Image());
}

}  // namespace platform
