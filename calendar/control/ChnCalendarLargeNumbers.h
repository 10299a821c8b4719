// The background's large year and month numbers, drawn from glyph coverage kept between
// rebuilds.
//
// Glyphs this large are outlines to Qt: drawing one hints and rasterises it again on every
// call, and on a 24-bit bitmap fills it through the generic pixel path, which costs far more
// than everything else a month change does. A painter keeps each glyph's coverage once per font
// and density and lays the glyphs on whole device pixels, so changing the month only lays out
// the digits and copies their kept coverage onto the bitmap's rows.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "calendar/control/ChnCalendarRender.h"
#include "platform/qt/Bitmap.h"

namespace chncal::render {

// A glyph's coverage (0..255 per device pixel) as the runs of its rows that have ink: a solid
// run is all 255, a partial run holds the values between.
struct CoverageRuns {
    struct Run {
        int y = 0;
        int left = 0;
        int length = 0;
        bool solid = false;
    };
    QImage coverage;  // Format_Alpha8, the values the partial runs read
    std::vector<Run> runs;
};

class LargeNumberPainter {
public:
    // Draws `text` on one line centred in `rect` (logical pixels of `bitmap`), in `font` and
    // `color`, cut with an ellipsis where it is wider than `rect`. The line's box (its advance
    // width by the font's line height) is filled with `ground` first, so a number hides what
    // lies under it; nothing outside `rect` changes.
    void Draw(platform::TBitmap& bitmap, const Box& rect, const QString& text, const QFont& font,
              const QColor& color, const QColor& ground = Qt::white);

private:
    struct Glyph {
        QRawFont font;
        quint32 index = 0;
        QPoint offset;  // of the coverage's top-left pixel from the glyph's origin
        CoverageRuns ink;
    };
    // A laid-out text: its advance width and line height, and its glyphs with their origins
    // on the baseline, from the line's top-left corner (device pixels).
    struct Line {
        qreal width = 0;
        qreal height = 0;
        std::vector<std::pair<std::size_t, QPointF>> glyphs;  // index into glyphs_, origin
    };

    std::size_t GlyphOf(const QRawFont& font, quint32 index);
    Line LayOut(const QString& text);

    // The font, at its device size, that the kept glyphs were made for; another starts afresh.
    QFont device_;
    QString fontKey_;
    std::vector<Glyph> glyphs_;
};

}  // namespace chncal::render
