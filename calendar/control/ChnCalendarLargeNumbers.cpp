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
constexpr int kBytes = platform::TBitmap::kBytesPerPixel;

// `ground` covered by `ink` to the extent `coverage` / 255, rounded.
inline std::uint8_t Mix(int ground, int ink, int coverage) {
    // Dividing by 255 through shifts: exact for every sum up to 255 * 255 + 128.
    const int sum = ground * (255 - coverage) + ink * coverage + 128;
    return static_cast<std::uint8_t>((sum + (sum >> 8)) >> 8);
}

// The runs of an 8-bit coverage image.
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

// A bitmap's physical rows, fetched once: every row fetch ends the bitmap's canvas again.
struct Rows {
    std::uint8_t* first = nullptr;
    qsizetype stride = 0;
    std::uint8_t* Row(int y) const { return first + y * stride; }
};

// Blends coverage in `color` onto 24-bit rows with the coverage's top-left pixel at `at`,
// leaving out everything outside `clip` (device pixels inside the rows).
void BlendCoverage(const Rows& rows, const CoverageRuns& glyph, QPoint at, const QRect& clip,
                   const QColor& color) {
    const std::uint8_t ink[kBytes] = {static_cast<std::uint8_t>(color.blue()),
                                      static_cast<std::uint8_t>(color.green()),
                                      static_cast<std::uint8_t>(color.red())};
    const uchar* coverage = glyph.coverage.constBits();
    const qsizetype coverageStride = glyph.coverage.bytesPerLine();
    for (const CoverageRuns::Run& run : glyph.runs) {
        const int y = at.y() + run.y;
        if (y < clip.top() || y > clip.bottom()) continue;
        const int left = std::max(at.x() + run.left, clip.left());
        const int right = std::min(at.x() + run.left + run.length, clip.right() + 1);
        if (left >= right) continue;
        std::uint8_t* pixel = rows.Row(y) + left * kBytes;
        if (run.solid) {
            for (int x = left; x < right; ++x, pixel += kBytes) std::memcpy(pixel, ink, kBytes);
            continue;
        }
        const uchar* source = coverage + run.y * coverageStride + (left - at.x());
        for (int x = left; x < right; ++x, pixel += kBytes, ++source)
            for (int channel = 0; channel < kBytes; ++channel)
                pixel[channel] = Mix(pixel[channel], ink[channel], *source);
    }
}

}  // namespace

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

LargeNumberPainter::Line LargeNumberPainter::LayOut(const QString& text) {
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
    return line;
}

void LargeNumberPainter::Draw(platform::TBitmap& bitmap, const Box& rect, const QString& text,
                              const QFont& font, const QColor& color, const QColor& ground) {
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0 || bitmap.Empty()) return;
    const QRect area = bitmap.ToPixels(ToQRect(rect));
    const QRect clip = area.intersected(QRect(0, 0, bitmap.PixelWidth(), bitmap.PixelHeight()));
    if (clip.isEmpty()) return;

    // Laid out in device pixels, so every glyph lands on a whole pixel and its kept coverage
    // fits wherever it stands.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QFont device = font;
    device.setPixelSize(std::max(1, qRound(pixels * bitmap.DevicePixelRatio())));
    if (const QString key = device.key(); key != fontKey_) {
        fontKey_ = key;
        device_ = device;
        glyphs_.clear();
    }

    Line line = LayOut(text);
    if (line.width > area.width()) {
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
        if (shown.isEmpty()) return;
        line = LayOut(shown);
    }

    // Centred as Qt centres a text, then every edge and glyph origin put on its nearest pixel.
    const QPointF corner(area.left() + (area.width() - line.width) / 2,
                         area.top() + (area.height() - line.height) / 2);
    const QPointF farCorner = corner + QPointF(line.width, line.height);
    const QRect box(QPoint(qRound(corner.x()), qRound(corner.y())),
                    QPoint(qRound(farCorner.x()) - 1, qRound(farCorner.y()) - 1));

    const Rows rows{bitmap.ScanLine(0), bitmap.BytesPerLine()};
    const QRect covered = box.intersected(clip);
    const std::uint8_t fill[kBytes] = {static_cast<std::uint8_t>(ground.blue()),
                                       static_cast<std::uint8_t>(ground.green()),
                                       static_cast<std::uint8_t>(ground.red())};
    const bool grey = fill[0] == fill[1] && fill[1] == fill[2];
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        std::uint8_t* row = rows.Row(y) + covered.left() * kBytes;
        if (grey) {
            std::memset(row, fill[0], static_cast<std::size_t>(covered.width()) * kBytes);
            continue;
        }
        for (int x = 0; x < covered.width(); ++x, row += kBytes) std::memcpy(row, fill, kBytes);
    }

    for (const auto& [slot, position] : line.glyphs) {
        const Glyph& glyph = glyphs_[slot];
        const QPointF origin = corner + position;
        const QPoint at(qRound(origin.x()), qRound(origin.y()));
        BlendCoverage(rows, glyph.ink, at + glyph.offset, clip, color);
    }
}

}  // namespace chncal::render
