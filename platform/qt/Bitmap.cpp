#include "platform/qt/Bitmap.h"

#include <algorithm>

namespace platform {

namespace {
// Three bytes per pixel in blue, green, red order, as the blending code reads them.
constexpr QImage::Format kFormat = QImage::Format_BGR888;

QImage MakeImage(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    QImage image(width, height, kFormat);
    image.fill(Qt::white);
    return image;
}
}  // namespace

TBitmap::TBitmap() : scratch_(1, 1, kFormat) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() { EndCanvas(); }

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
    QImage resized = MakeImage(width, height);
    if (!resized.isNull() && !image_.isNull()) {
        QPainter copier(&resized);
        copier.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
    width_ = width;
    height_ = height;
}

std::uint8_t* TBitmap::ScanLine(int y) {
    if (y < 0 || y >= height_ || width_ == 0) return nullptr;
    EndCanvas();
    return image_.scanLine(y);
}

const std::uint8_t* TBitmap::ScanLine(int y) const {
    if (y < 0 || y >= height_ || width_ == 0) return nullptr;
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
        const QImage part = image_.copy(srcRect);
        QPainter& canvas = Canvas();
        canvas.save();
        canvas.setCompositionMode(QPainter::CompositionMode_Source);
        canvas.drawImage(dstRect, part, QRect(QPoint(0, 0), srcRect.size()));
        canvas.restore();
        return;
    }
    const QImage& source = src.Image();
    QPainter& canvas = Canvas();
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    canvas.drawImage(dstRect, source, srcRect);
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
    return image_.pixelColor(x, y);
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
