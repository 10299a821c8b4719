#include "calendar/control/ChnCalendarLargeNumbers.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace chncal::render {

namespace {

// Room around a glyph's outline bounds for what smoothing adds; runs keep only the ink.
constexpr int kGlyphMargin = 2;
// Texts laid out and kept per font: years and months of the whole range stay far below it.
constexpr std::size_t kMaxKeptLines = 4096;
constexpr int kBytes = platform::TBitmap::kBytesPerPixel;

// `ground` covered by `ink` to the extent `coverage` / 255.
inline std::uint8_t Mix(int ground, int ink, int coverage) {
    return static_cast<std::uint8_t>((ground * (255 - coverage) + ink * coverage + 127) / 255);
}

}  // namespace

CoverageRuns ToCoverageRuns(const QImage& coverage) {
    CoverageRuns result;
    result.coverage = coverage;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        int x = 0;
        while (x < coverage.width()) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const bool solid = row[x] == 255;
            const int left = x;
            while (x < coverage.width() && row[x] != 0 && (row[x] == 255) == solid) ++x;
            result.runs.push_back({y, left, x - left, solid});
        }
    }
    return result;
}

void BlendCoverage(platform::TBitmap& bitmap, const CoverageRuns& glyph, QPoint at,
                   const QRect& clip, const QColor& color) {
    const QRect area = clip.intersected(QRect(0, 0, bitmap.PixelWidth(), bitmap.PixelHeight()));
    if (area.isEmpty()) return;
    const std::uint8_t ink[kBytes] = {static_cast<std::uint8_t>(color.blue()),
                                      static_cast<std::uint8_t>(color.green()),
                                      static_cast<std::uint8_t>(color.red())};
    for (const CoverageRuns::Run& run : glyph.runs) {
        const int y = at.y() + run.y;
        if (y < area.top() || y > area.bottom()) continue;
        const int left = std::max(at.x() + run.left, area.left());
        const int right = std::min(at.x() + run.left + run.length, area.right() + 1);
        if (left >= right) continue;
        std::uint8_t* pixel = bitmap.ScanLine(y) + left * kBytes;
        if (run.solid) {
            for (int x = left; x < right; ++x, pixel += kBytes) std::memcpy(pixel, ink, kBytes);
            continue;
        }
        const uchar* source = glyph.coverage.constScanLine(run.y) + (left - at.x());
        for (int x = left; x < right; ++x, pixel += kBytes, ++source)
            for (int channel = 0; channel < kBytes; ++channel)
                pixel[channel] = Mix(pixel[channel], ink[channel], *source);
    }
}

std::size_t LargeNumberPainter::GlyphOf(const QRawFont& font, quint32 index) {
    for (std::size_t i = 0; i < glyphs_.size(); ++i)
        if (glyphs_[i].index == index && glyphs_[i].font == font) return i;

    Glyph glyph{font, index, QPoint(), CoverageRuns()};
    const QRectF bounds = font.boundingRect(index);  // y grows downwards from the baseline
    if (!bounds.isEmpty()) {
        const QPoint origin(static_cast<int>(std::floor(bounds.left())) - kGlyphMargin,
                            static_cast<int>(std::floor(bounds.top())) - kGlyphMargin);
        const QSize size(static_cast<int>(std::ceil(bounds.right())) + kGlyphMargin - origin.x(),
                         static_cast<int>(std::ceil(bounds.bottom())) + kGlyphMargin - origin.y());
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.setPen(Qt::black);
            QGlyphRun run;
            run.setRawFont(font);
            run.setGlyphIndexes({index});
            run.setPositions({QPointF(-origin.x(), -origin.y())});
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        glyph.offset = origin;
        glyph.ink = ToCoverageRuns(drawn.convertToFormat(QImage::Format_Alpha8));
    }
    glyphs_.push_back(std::move(glyph));
    return glyphs_.size() - 1;
}

const LargeNumberPainter::Line& LargeNumberPainter::LineOf(const QString& text) {
    if (const auto kept = lines_.find(text); kept != lines_.end()) return kept->second;

    QTextLayout layout(text, device_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    Line line;
    if (textLine.isValid()) {
        textLine.setLineWidth(1e6);  // one line whatever its width
        line.width = textLine.naturalTextWidth();
        line.height = textLine.height();
    }
    layout.endLayout();
    if (textLine.isValid()) {
        for (const QGlyphRun& run : textLine.glyphRuns()) {
            const QRawFont runFont = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();  // on the baseline
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
                line.glyphs.emplace_back(GlyphOf(runFont, indexes[i]), positions[i]);
        }
    }
    return lines_.emplace(text, std::move(line)).first->second;
}

void LargeNumberPainter::Draw(platform::TBitmap& bitmap, const Box& rect, const QString& text,
                              const QFont& font, const QColor& color) {
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0 || bitmap.Empty()) return;
    const QRect area = bitmap.ToPixels(ToQRect(rect));
    const QRect clip = area.intersected(QRect(0, 0, bitmap.PixelWidth(), bitmap.PixelHeight()));
    if (clip.isEmpty()) return;

    // Laid out in device pixels, so every glyph lands on a whole pixel and its kept coverage
    // fits wherever it stands.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QFont device = font;
    device.setPixelSize(std::max(1, qRound(pixels * bitmap.DevicePixelRatio())));
    if (const QString key = device.key(); key != fontKey_ || lines_.size() >= kMaxKeptLines) {
        fontKey_ = key;
        device_ = device;
        glyphs_.clear();
        lines_.clear();
    }

    const Line* line = &LineOf(text);
    if (line->width > area.width()) {
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
        if (shown.isEmpty()) return;
        line = &LineOf(shown);
    }

    // Centred as Qt centres a text, then every edge and glyph origin put on its nearest pixel.
    const QPointF corner(area.left() + (area.width() - line->width) / 2,
                         area.top() + (area.height() - line->height) / 2);
    const QPointF farCorner = corner + QPointF(line->width, line->height);
    const QRect box(QPoint(qRound(corner.x()), qRound(corner.y())),
                    QPoint(qRound(farCorner.x()) - 1, qRound(farCorner.y()) - 1));

    const QRect ground = box.intersected(clip);
    for (int y = ground.top(); y <= ground.bottom(); ++y)
        std::memset(bitmap.ScanLine(y) + ground.left() * kBytes, 0xFF,
                    static_cast<std::size_t>(ground.width()) * kBytes);

    for (const auto& [slot, position] : line->glyphs) {
        const Glyph& glyph = glyphs_[slot];
        const QPointF origin = corner + position;
        const QPoint at(qRound(origin.x()), qRound(origin.y()));
        BlendCoverage(bitmap, glyph.ink, at + glyph.offset, clip, color);
    }
}

}  // namespace chncal::render
