// The background's large year and month numbers, drawn from glyph coverage kept between
// rebuilds.
//
// Glyphs this large are outlines to Qt: drawing one hints and rasterises it again on every
// call, and on a 24-bit bitmap fills it through the generic pixel path, which costs far more
// than everything else a month change does. A painter keeps each glyph's coverage, and each
// number's line of glyphs, once per font and density, and lays the glyphs on whole device
// pixels, so changing the month only copies the kept coverage onto the bitmap's rows.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <unordered_map>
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

// The runs of an 8-bit coverage image.
CoverageRuns ToCoverageRuns(const QImage& coverage);

// Blends coverage in `color` onto the bitmap's 24-bit rows with the coverage's top-left pixel at
// `at`, leaving out everything outside `clip` (device pixels).
void BlendCoverage(platform::TBitmap& bitmap, const CoverageRuns& glyph, QPoint at,
                   const QRect& clip, const QColor& color);

class LargeNumberPainter {
public:
    // Draws `text` on one line centred in `rect` (logical pixels of `bitmap`), in `font` and
    // `color`, cut with an ellipsis where it is wider than `rect`. The line's box (its advance
    // width by the font's line height) is filled white first, so a number hides what lies under
    // it; nothing outside `rect` changes.
    void Draw(platform::TBitmap& bitmap, const Box& rect, const QString& text, const QFont& font,
              const QColor& color);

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
    const Line& LineOf(const QString& text);

    // The font, at its device size, that everything kept was made for; another starts afresh.
    QFont device_;
    QString fontKey_;
    std::vector<Glyph> glyphs_;
    std::unordered_map<QString, Line> lines_;
};

}  // namespace chncal::render
