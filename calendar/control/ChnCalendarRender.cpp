/*
 * Computes and paints the pieces of a calendar's look: gradients, placed and blended pictures,
 * captions, fitted text, corner marks and thin lines. Most geometry is worked out by functions
 * that need no painter, and the drawing functions then use the results, so a caller can ask where
 * something will land without drawing it. Text goes through PlaceTextBetween for both drawing and
 * measuring, which keeps the two in step. Ink sizes come from rasterising the text once and are
 * remembered in static maps shared by later calls. Boxes leave out their right and bottom edges.
 */
#include "calendar/control/ChnCalendarRender.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/qt/LocaleNames.h"

namespace chncal::render {

// Splits a height into steps bands, from the top down. Height 10 in 3 steps gives the edges 0, 3,
// 7 and 10. No steps or no height gives an empty list.
std::vector<GradientBand> GradientBands(int height, int steps, Rgb start, Rgb end) {
    std::vector<GradientBand> bands;
    if (steps <= 0 || height <= 0) return bands;
    bands.reserve(static_cast<std::size_t>(steps));
    const double dr = static_cast<double>(end.r - start.r) / steps;
    const double dg = static_cast<double>(end.g - start.g) / steps;
    const double db = static_cast<double>(end.b - start.b) / steps;
    const double bandHeight = static_cast<double>(height) / steps;
    for (int k = 0; k < steps; ++k) {
        GradientBand band;
        // Band k is (k + 1) / steps of the way, so the start colour itself never shows.
        band.color =
            Rgb{start.r + RoundHalfEven((k + 1) * dr), start.g + RoundHalfEven((k + 1) * dg),
                start.b + RoundHalfEven((k + 1) * db)};
        // A band's bottom comes from the same product as the next band's top, so rounding leaves
        // neither gap nor overlap. With more steps than pixels some bands are empty: height 1 in 3
        // steps has edges 0, 0, 1, 1, and callers must skip the first and last.
        band.top = RoundHalfEven(k * bandHeight);
        band.bottom = RoundHalfEven((k + 1) * bandHeight);
        bands.push_back(band);
    }
    return bands;
}

// Bands are relative to the rectangle, so its top is added to each one before painting.
void GradientFill(QPainter& painter, const QRect& rect, int steps, const QColor& start,
                  const QColor& end) {
    const Rgb from{start.red(), start.green(), start.blue()};
    const Rgb to{end.red(), end.green(), end.blue()};
    for (const GradientBand& band : GradientBands(rect.height(), steps, from, to)) {
        if (band.bottom <= band.top) continue;
        painter.fillRect(
            QRect(rect.left(), rect.top() + band.top, rect.width(), band.bottom - band.top),
            QColor(band.color.r, band.color.g, band.color.b));
    }
}

// Fits a picture into bw by bh with its proportions kept, trying one side first and falling back
// to the other when the result overflows. A 400 by 200 picture in 100 by 100 becomes 100 by 50;
// centred, its box is 0, 25, 100, 75.
std::optional<Box> FitRect(int pw, int ph, int bw, int bh, bool centre) noexcept {
    // A picture without height has no aspect ratio; the caller keeps its rectangle.
    if (ph <= 0 || pw < 0) return std::nullopt;
    // A zero pw gives ratio 0, but it takes the second branch, which multiplies first; with a bw
    // of zero or more the division there is not reached.
    const double ratio = static_cast<double>(pw) / ph;
    int width = 0;
    int height = 0;
    if (ph < pw) {  // landscape: fill the width first
        width = bw;
        height = static_cast<int>(bw / ratio);
        if (height > bh) {
            height = bh;
            width = static_cast<int>(bh * ratio);
        }
    } else {  // portrait or square: fill the height first
        height = bh;
        width = static_cast<int>(bh * ratio);
        if (width > bw) {
            width = bw;
            height = static_cast<int>(bw / ratio);
        }
    }
    Box box{0, 0, width, height};
    if (centre) {
        const int dx = (bw - width) / 2;
        const int dy = (bh - height) / 2;
        box = Box{dx, dy, dx + width, dy + height};
    }
    return box;
}

// Stretch wins over a plain centring and is the one path that can return nullopt. Without it the
// picture keeps its size, so a large one may start at a negative position: width 300 in 200 runs
// from -50 to 250.
std::optional<Box> PlacePicture(int pw, int ph, int w, int h, bool center, bool stretch) noexcept {
    if (stretch) return FitRect(pw, ph, w, h, center);
    if (center) {
        const int left = (w - pw) / 2;
        const int top = (h - ph) / 2;
        return Box{left, top, left + pw, top + ph};
    }
    return Box{0, 0, pw, ph};
}

// Mixes the source into the destination, three bytes a pixel, and skips pixels of the key colour.
// The row callbacks must give rows of at least the stated widths; they are asked just for rows
// inside the images.
void BlendRows(int dstWidth, int dstHeight, const RowOf& dstRow, int srcWidth, int srcHeight,
               const ConstRowOf& srcRow, QPoint origin, int percent, platform::TColor key) {
    if (srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) return;
    // A key of -1 means that the source's first pixel names the transparent colour.
    if (key == -1) key = ColorOfPixel(srcRow(0));  // read once, not per pixel
    const int p = percent % 100;  // the picture's weight; the background keeps 100 - p
    for (int y = 0; y < srcHeight; ++y) {
        // The sum is made in 64 bits so that an extreme origin cannot overflow before the bounds
        // check.
        const long long dy = static_cast<long long>(origin.y()) + y;
        if (dy < 0 || dy >= dstHeight) continue;
        const std::uint8_t* in = srcRow(y);
        std::uint8_t* out = dstRow(static_cast<int>(dy));
        for (int x = 0; x < srcWidth; ++x) {
            const long long dx = static_cast<long long>(origin.x()) + x;
            if (dx < 0 || dx >= dstWidth) continue;
            const std::uint8_t* s = in + 3 * x;
            if (ColorOfPixel(s) == key) continue;
            std::uint8_t* d = out + 3 * dx;
            for (int channel = 0; channel < 3; ++channel) {
                // With p = 30, a background of 200 and a picture value of 100 give (70 * 200 + 30
                // * 100) / 100 = 170.
                const int mixed = ((100 - p) * d[channel] + p * s[channel]) / 100;
                d[channel] = static_cast<std::uint8_t>(std::clamp(mixed, 0, 255));
            }
        }
    }
}

// Both images must be in the three-byte format, since BlendRows steps through them by 3 bytes. The
// destination is converted in place and stays in that format; the source is converted as a copy,
// so the caller's image is unchanged.
void BlendBitmap(QImage& dst, const QImage& src, QPoint origin, int percent, platform::TColor key) {
    if (dst.format() != QImage::Format_BGR888) dst.convertTo(QImage::Format_BGR888);
    if (src.isNull() || dst.isNull()) return;
    const QImage source =
        src.format() == QImage::Format_BGR888 ? src : src.convertToFormat(QImage::Format_BGR888);
    BlendRows(
        dst.width(), dst.height(), [&dst](int y) { return dst.scanLine(y); }, source.width(),
        source.height(), [&source](int y) { return source.constScanLine(y); }, origin, percent,
        key);
}

// The long form also takes column 8, which is a Sunday again; the short form stops at 7. Any other
// column leaves text as it was, so callers should pass in the value they want for that case.
void WeekDayCaption(int column, bool longForm, QString& text) {
    static const char16_t* const kShort[7] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};
    if (longForm) {
        // Day 1 of the date-time count is 1899-12-31, a Sunday, so the column is the date.
        if (column >= 1 && column <= 8)
            text = platform::LongDayName(static_cast<platform::TDateTime>(column));
    } else if (column >= 1 && column <= 7) {
        text = QString::fromUtf16(kShort[column - 1]);
    }
}

// Grows with the font but never goes below the fixed height: a line of 15.2 pixels is rounded up
// to 16 and needs 21.
int HeaderRowHeightFor(const QFont& font) {
    const int line = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    return std::max(kHeaderRowHeight, line + 5);
}

int WeekColumnWidthFor(const QFont& headerFont, const QFont& weekFont) {
    const double w = QFontMetricsF(headerFont).horizontalAdvance(QStringLiteral("W"));
    // 53 is the highest week number a year can have, so it stands for the widest text in the
    // column.
    const double digits = QFontMetricsF(weekFont).horizontalAdvance(QStringLiteral("53"));
    // The header caption's box ends 2 pixels short of the column and the separator takes its
    // last pixel; a pixel to spare beside each text.
    const int needed = static_cast<int>(std::ceil(std::max(w + 4, digits + 3)));
    // With a W of 9.2 and digits of 12.5 pixels, the needs are 13.2 and 15.5, so 16 is asked for,
    // unless the fixed minimum is larger.
    return std::max(kWeekColumnWidthShown, needed);
}

// Measures sample characters instead of the texts of one month, so the minimum does not change as
// the user moves between months. Ink heights are used because font line heights include empty
// space: inks of 9 and 11 pixels need 9 + 11 + 5 = 25.
QSize MinimumDayCellFor(const QFont& dayFont, const QFont& lunarFont) {
    const InkSpan day = LineInk(dayFont, QStringLiteral("0123456789"), QString(), 1);
    const InkSpan lunar = LineInk(lunarFont, QStringLiteral("初十廿正腊月节"), QString(), 1);
    const QFontMetricsF lunarMetrics(lunarFont);
    const QFontMetricsF dayMetrics(dayFont);
    // Texts stand 2 pixels in from each side of the cell.
    const double width = std::max(lunarMetrics.horizontalAdvance(QStringLiteral("腊八节")),
                                  dayMetrics.horizontalAdvance(QStringLiteral("30"))) +
                         4;
    // One pixel between the lines, at least four over the two margins to the next row.
    const double height = day.height() + lunar.height() + 5;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

// One name that is too wide decides for all seven, so a header can use one form throughout.
bool LongWeekDayNamesFit(const QFont& font, int width) {
    const QFontMetrics metrics(font);
    for (int column = 1; column <= 7; ++column) {
        QString name;
        WeekDayCaption(column, true, name);
        if (metrics.horizontalAdvance(name) > width) return false;
    }
    return true;
}

// Shortens the text with the painter's current font, so the caller must set the font first. The
// clip is intersected with the one already set, and save and restore keep it from reaching later
// drawing.
void DrawCellText(QPainter& painter, const Box& box, const QString& text, int alignment) {
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0) return;
    const QRect rect = ToQRect(box);
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    if (shown.isEmpty()) return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, alignment | Qt::TextSingleLine, shown);
    painter.restore();
}

namespace {

// The pixels a text's glyphs cover, found by drawing it: outline bounds miss what hinting and
// smoothing add at small sizes. Relative to the pen's start on the baseline; nullopt when the
// text has no ink.
std::optional<QRectF> RasterBox(const QFont& font, const QString& text, double ratio) {
    if (text.isEmpty()) return std::nullopt;
    const QFontMetricsF metrics(font);
    // The image leaves one em free at each side, two above the baseline and one below, so that
    // glyphs reaching past their advance are still caught. The lower limit of 1 keeps the image
    // from having no size.
    const double em = std::max(metrics.height(), 1.0);
    const int width =
        static_cast<int>(std::ceil((metrics.horizontalAdvance(text) + 2 * em) * ratio));
    const int height = static_cast<int>(std::ceil(3 * em * ratio));
    const int baseline = static_cast<int>(std::ceil(2 * em * ratio));  // device row
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The ratio must be set before the painter starts: from then on drawing uses logical units,
    // while the scan below counts device pixels.
    image.setDevicePixelRatio(ratio);
    {
        // This block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(em, baseline / ratio), text);
    }
    int first = -1;
    int last = -1;
    int leftmost = width;
    int rightmost = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0) continue;
            if (first < 0) first = y;
            last = y;
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
    }
    if (first < 0) return std::nullopt;
    // Turns device pixels back into logical units around the pen's start. With ratio 2 and em 10
    // the baseline is row 40, so ink in rows 24 to 39 gives a top of -8 and a bottom of 0. The + 1
    // makes the right and bottom edges exclusive.
    return QRectF(QPointF(leftmost / ratio - em, (first - baseline) / ratio),
                  QPointF((rightmost + 1) / ratio - em, (last + 1 - baseline) / ratio));
}

std::optional<InkSpan> RasterInk(const QFont& font, const QString& text, double ratio) {
    const std::optional<QRectF> box = RasterBox(font, text, ratio);
    if (!box) return std::nullopt;
    // The top is negative above the baseline, so its sign is turned. The part below is negative
    // for ink that ends above the baseline, such as a hyphen.
    return InkSpan{-box->top(), box->bottom()};
}

}  // namespace

// Measures the text, or the reference when the text is empty or has no ink, so a blank line still
// gets a usable height. The map has no lock, so calls must not overlap on several threads.
InkSpan LineInk(const QFont& font, const QString& reference, const QString& text, double ratio) {
    static std::map<std::pair<QString, QString>, InkSpan> remembered;
    const std::pair key{font.key() + QString::number(ratio), text.isEmpty() ? reference : text};
    if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
    std::optional<InkSpan> ink = RasterInk(font, key.second, ratio);
    if (!ink) ink = RasterInk(font, reference, ratio);
    const InkSpan result = ink.value_or(InkSpan{});
    // Clearing before the insert bounds the map and still keeps the newest entry; the result is a
    // copy and is not affected.
    if (remembered.size() > 4096) remembered.clear();
    remembered.emplace(key, result);
    return result;
}

// Gives the full ink box of one text, with no reference to fall back on. Text without ink gives an
// empty rectangle, which is remembered too, so callers must allow for it.
QRectF GlyphInk(const QFont& font, const QString& text, double ratio) {
    static std::map<std::pair<QString, QString>, QRectF> remembered;
    const std::pair key{font.key() + QString::number(ratio), text};
    if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
    const QRectF result = RasterBox(font, text, ratio).value_or(QRectF());
    if (remembered.size() > 4096) remembered.clear();
    remembered.emplace(key, result);
    return result;
}

std::optional<PlacedText> PlaceTextBetween(const QFont& font, int left, int right,
                                           const QString& text) {
    if (text.isEmpty() || right <= left) return std::nullopt;
    // A text a little too wide (a three-character festival in a narrow column) is drawn a few
    // pixels smaller rather than cut.
    QFont fitted = font;
    const int size = fitted.pixelSize();
    // Each pass tests the current size before going one pixel down, so the loop stops at the first
    // size that fits. A 12 pixel font may go to 11, 10 and 9, and after that the text is elided. A
    // font set in points reports a pixel size of -1 and is never shrunk.
    for (int pixels = size - 1; pixels >= size * 3 / 4 && pixels > 0 &&
                                QFontMetricsF(fitted).horizontalAdvance(text) > right - left;
         --pixels)
        fitted.setPixelSize(pixels);
    const QFontMetricsF metrics(fitted);
    QString shown = metrics.elidedText(text, Qt::ElideRight, right - left);
    if (shown.isEmpty()) return std::nullopt;
    // Centred on the width of the text as finally shown: 40 pixels between 10 and 70 start at 20.
    const double x = left + (right - left - metrics.horizontalAdvance(shown)) / 2;
    return PlacedText{fitted, std::move(shown), x};
}

// The span from left to right decides size and centring, while clip just limits what is painted.
// The fitted font is set inside save and restore, so the painter keeps its own.
void DrawTextOnBaseline(QPainter& painter, int left, int right, double baseline,
                        const QString& text, const Box& clip) {
    if (clip.width() <= 0 || clip.height() <= 0) return;
    const std::optional<PlacedText> placed = PlaceTextBetween(painter.font(), left, right, text);
    if (!placed) return;
    painter.save();
    painter.setFont(placed->font);
    painter.setClipRect(ToQRect(clip), Qt::IntersectClip);
    painter.drawText(QPointF(placed->x, baseline), placed->shown);
    painter.restore();
}

// Tells where DrawTextOnBaseline would put the same text, provided font, left, right and baseline
// match. The sides come from the glyphs, but top and bottom come from the ink passed in, so texts
// given the same ink share one height.
std::optional<QRectF> TextInkBox(const QFont& font, int left, int right, double baseline,
                                 const QString& text, InkSpan ink) {
    const std::optional<PlacedText> placed = PlaceTextBetween(font, left, right, text);
    if (!placed) return std::nullopt;
    const QRectF glyphs = QFontMetricsF(placed->font).tightBoundingRect(placed->shown);
    return QRectF(QPointF(placed->x + glyphs.left(), baseline - ink.above),
                  QPointF(placed->x + glyphs.right(), baseline + ink.below));
}

// Tries the right corner first, then the left, with the mark's top level with the number's. With w
// = 60, inset 2 and a mark 12 wide, the right try spans 46 to 58. A mark that is taller than the
// number, or fits in neither corner, gives nullopt.
std::optional<QRectF> PlaceCornerMark(int w, QSizeF size, const QRectF& number, double inset,
                                      double clearance, const std::vector<QRectF>& keepClear) {
    if (size.isEmpty() || size.height() > number.height()) return std::nullopt;
    const auto fits = [&](const QRectF& mark) {
        if (mark.left() < inset || mark.right() > w - inset) return false;
        // The mark fails only if it comes too near from both directions, that is, if it overlaps
        // the number widened by the clearance on each side.
        if (mark.right() + clearance > number.left() && mark.left() - clearance < number.right())
            return false;
        return std::none_of(keepClear.begin(), keepClear.end(),
                            [&mark](const QRectF& text) { return mark.intersects(text); });
    };
    for (const double left : {w - inset - size.width(), inset}) {
        const QRectF mark(QPointF(left, number.top()), size);
        if (fits(mark)) return mark;
    }
    return std::nullopt;
}

// Lists the colours GradientFill would paint for the same height, top to bottom. It must skip the
// same empty bands, or the list would hold colours that never appear.
std::vector<QColor> GradientColors(int height, int steps, const QColor& start, const QColor& end) {
    std::vector<QColor> colors;
    const Rgb from{start.red(), start.green(), start.blue()};
    const Rgb to{end.red(), end.green(), end.blue()};
    for (const GradientBand& band : GradientBands(height, steps, from, to))
        if (band.bottom > band.top) colors.emplace_back(band.color.r, band.color.g, band.color.b);
    return colors;
}

void HorizontalLine(QPainter& painter, int x0, int x1, int y, const QColor& color) {
    // The end point is left out, whichever way the line runs.
    const int left = x0 <= x1 ? x0 : x1 + 1;
    const int right = x0 <= x1 ? x1 : x0 + 1;
    if (right > left) painter.fillRect(QRect(left, y, right - left, 1), color);
}

// Follows the same rule for rows: y0 is painted and y1 is not. Using fillRect leaves the painter's
// pen alone.
void VerticalLine(QPainter& painter, int x, int y0, int y1, const QColor& color) {
    const int top = y0 <= y1 ? y0 : y1 + 1;
    const int bottom = y0 <= y1 ? y1 : y0 + 1;
    if (bottom > top) painter.fillRect(QRect(x, top, 1, bottom - top), color);
}

// The box's right and bottom lie just outside it, so the last column and row are drawn at right -
// 1 and bottom - 1, and the frame stays within the box.
void FrameBox(QPainter& painter, const Box& box, const QColor& color) {
    if (box.width() <= 0 || box.height() <= 0) return;
    HorizontalLine(painter, box.left, box.right, box.top, color);
    HorizontalLine(painter, box.left, box.right, box.bottom - 1, color);
    VerticalLine(painter, box.left, box.top, box.bottom, color);
    VerticalLine(painter, box.right - 1, box.top, box.bottom, color);
}

}  // namespace chncal::render
