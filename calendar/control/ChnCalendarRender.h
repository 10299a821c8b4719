// Rendering pieces of the calendar control that need no widget: the selection gradient, the
// picture blend, picture placement, the rectangles of the large year and month, the division of
// the day grid into rows and columns, and the cell text rectangles. Everything here works on
// plain values or on QImage/QPainter, so it can be checked pixel by pixel without a window.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt/Colors.h"

class QPainter;

namespace chncal::render {

// A rectangle as left, top, right, bottom with right and bottom exclusive (the drawing
// coordinates of the control), so (0, 0, w, h) is a whole w x h cell.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int width() const noexcept { return right - left; }
    constexpr int height() const noexcept { return bottom - top; }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

// Box -> the QRect covering the same pixels (empty when the box has no area).
inline QRect ToQRect(const Box& box) {
    return QRect(box.left, box.top, box.width(), box.height());
}
// QRect -> Box over the same pixels.
inline constexpr Box FromQRect(const QRect& rect) noexcept {
    return Box{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The integer nearest to x, halves going to the even neighbour; x must fit in an int.
constexpr int RoundHalfEven(double x) noexcept {
    long long whole = static_cast<long long>(x);             // truncated toward zero
    if (static_cast<double>(whole) > x) --whole;             // now the floor
    const double fraction = x - static_cast<double>(whole);  // [0, 1)
    if (fraction > 0.5) return static_cast<int>(whole + 1);
    if (fraction < 0.5) return static_cast<int>(whole);
    return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
}

// ---- Selection gradient ----

struct Rgb {
    int r = 0;  // [0, 255]
    int g = 0;  // [0, 255]
    int b = 0;  // [0, 255]
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// One horizontal band of the gradient: rows [top, bottom) relative to the rectangle's top.
struct GradientBand {
    int top = 0;
    int bottom = 0;  // top == bottom for a band that covers no row
    Rgb color;
};

// The `steps` bands of a gradient over a rectangle `height` rows high, top to bottom: band k
// lies (k + 1) / steps of the way from start to end, so only the last band has the end colour,
// and runs from row nearest(k * height / steps) to nearest((k + 1) * height / steps). Empty for
// steps <= 0 or height <= 0.
std::vector<GradientBand> GradientBands(int height, int steps, Rgb start, Rgb end);

// Fills `rect` on the painter with the bands of GradientBands (solid fills, full width).
void GradientFill(QPainter& painter, const QRect& rect, int steps, const QColor& start,
                  const QColor& end);

// ---- Picture placement and blending ----

// The largest rectangle with the picture's aspect ratio (pw x ph) that fits in a bw x bh box,
// at the box's top-left corner or centred in it; small pictures are scaled up too. nullopt
// (nothing to place) for a picture without height or with a negative width.
std::optional<Box> FitRect(int pw, int ph, int bw, int bh, bool centre) noexcept;

// Where a pw x ph picture goes on a w x h background: natural size at (0, 0) or centred
// ((w - pw) div 2, (h - ph) div 2; negative when larger, so it is cut equally on both sides),
// or scaled by FitRect when stretched. nullopt when a stretched picture has no height.
std::optional<Box> PlacePicture(int pw, int ph, int w, int h, bool center, bool stretch) noexcept;

// The colour value (0x00BBGGRR) of one pixel of a 24-bit row (blue, green, red bytes).
constexpr platform::TColor ColorOfPixel(const std::uint8_t* bgr) noexcept {
    return static_cast<platform::TColor>(bgr[2] | (bgr[1] << 8) | (bgr[0] << 16));
}

// Row access to a 24-bit image: row(y) for y in 0..height-1 gives width pixels of 3 bytes in
// blue, green, red order.
using RowOf = std::function<std::uint8_t*(int y)>;
using ConstRowOf = std::function<const std::uint8_t*(int y)>;

// Mixes every pixel of the source whose colour differs from `key` into the destination at
// origin + its own position: byte := ((100 - P) * dst + P * src) div 100 per channel, with
// P = percent mod 100. key -1 stands for the colour of the source's top-left pixel. Pixels
// that fall outside the destination are skipped; an empty source blends nothing.
void BlendRows(int dstWidth, int dstHeight, const RowOf& dstRow, int srcWidth, int srcHeight,
               const ConstRowOf& srcRow, QPoint origin, int percent, platform::TColor key);

// BlendRows over two images, taken as 24 bits per pixel (dst is converted in place to
// QImage::Format_BGR888 when it has another format).
void BlendBitmap(QImage& dst, const QImage& src, QPoint origin, int percent, platform::TColor key);

// ---- Background rectangles ----

// The large year's rectangle for a grid with these bounds (control coordinates): the grid's
// bounds with bottom := bottom div 2, moved 6 pixels down.
constexpr Box YearRect(const Box& grid) noexcept {
    return Box{grid.left, grid.top + 6, grid.right, grid.bottom / 2 + 6};
}
// The large month's rectangle: the grid's bounds with top := bottom div 2.
constexpr Box MonthRect(const Box& grid) noexcept {
    return Box{grid.left, grid.bottom / 2, grid.right, grid.bottom};
}

// ---- Layout ----

// Title layout: the grid's bounds in a control of the given size, under the title (left 8,
// top 40, width - 15, height - 67) or filling the control less 2 pixels on each side. Sizes
// never go below 0.
constexpr Box GridBounds(bool showTitle, int controlWidth, int controlHeight) noexcept {
    const int left = showTitle ? 8 : 2;
    const int top = showTitle ? 40 : 2;
    const int width = controlWidth - (showTitle ? 15 : 4);
    const int height = controlHeight - (showTitle ? 67 : 4);
    return Box{left, top, left + (width > 0 ? width : 0), top + (height > 0 ? height : 0)};
}

inline constexpr int kGridRows = 7;
inline constexpr int kGridColumns = 9;
// Sizes of the header row and of the week-number column the menus' set-up gives the grid.
inline constexpr int kHeaderRowHeight = 18;
inline constexpr int kWeekColumnWidth = 6;
inline constexpr int kWeekColumnWidthShown = 18;

// Height of the weekday header for captions drawn in `font`: the designed 18 pixels, or, for a
// font whose line does not fit above the rule (drawn 4 pixels above the header's bottom), its
// line height and 5 pixels more, so the rule stays clear of the captions.
int HeaderRowHeightFor(const QFont& font);
// Width of the week-number column while week numbers are shown: the designed 18 pixels, or what
// holds the header's "W" in `headerFont` and a two-digit week number in `weekFont`, beside the
// separator, with a pixel to spare.
int WeekColumnWidthFor(const QFont& headerFont, const QFont& weekFont);

// The smallest day cell (width, height) that holds a day number in `dayFont` over a lunar line
// in `lunarFont` whole and paired: three Chinese characters side by side, both lines' ink one
// above the other with at least a pixel between them and more below.
QSize MinimumDayCellFor(const QFont& dayFont, const QFont& lunarFont);

// Row heights for a grid `clientHeight` high whose row 0 is h0 high: rows 1..5 get
// S - 1 with S = (clientHeight - h0) div 6, row 6 the rest (6 plus the remainder). No height
// goes below 0 on a grid too small for its rows.
constexpr std::array<int, kGridRows> RowHeights(int clientHeight, int h0) noexcept {
    std::array<int, kGridRows> rows{};
    rows[0] = h0;
    int s = (clientHeight - h0) / 6 - 1;
    if (s < 0) s = 0;
    for (int r = 1; r <= 5; ++r) rows[r] = s;
    const int last = clientHeight - (h0 + 5 * s);
    rows[6] = last > 0 ? last : 0;
    return rows;
}

// Column widths for a grid `clientWidth` wide whose column 0 is w0 wide: columns 1..7 get
// T - 1 with T = (clientWidth - w0) div 7, column 8 the rest (7 plus the remainder). No width
// goes below 0.
constexpr std::array<int, kGridColumns> ColumnWidths(int clientWidth, int w0) noexcept {
    std::array<int, kGridColumns> columns{};
    columns[0] = w0;
    int t = (clientWidth - w0) / 7 - 1;
    if (t < 0) t = 0;
    for (int c = 1; c <= 7; ++c) columns[c] = t;
    const int last = clientWidth - (w0 + 7 * t);
    columns[8] = last > 0 ? last : 0;
    return columns;
}

// ---- Cell composition ----

// True when a header cell w pixels wide shows full weekday names (w - 2 > 36).
constexpr bool UsesLongWeekDayNames(int cellWidth) noexcept {
    return cellWidth - 2 > 36;
}

// True when each of the locale's full weekday names fits `width` pixels in `font`; where one
// does not ("Wednesday" in a 40-pixel column), the header shows the one-character names.
bool LongWeekDayNamesFit(const QFont& font, int width);

// The caption of header column 1..8 (1 and 8 Sunday ... 7 Saturday): the locale's full
// weekday name, or "日" "一" .. "六" for the short form (empty for column 8). Any other column
// leaves `text` as it is.
void WeekDayCaption(int column, bool longForm, QString& text);

// Text rectangles of a w x h cell, in cell coordinates.
constexpr Box HeaderCaptionRect(int w, int h) noexcept {
    return Box{0, 0, w - 2, h};
}
constexpr Box WeekNumberRect(int w, int h) noexcept {
    return Box{0, 0, w, h};
}
constexpr Box DayNumberRect(int w, int h) noexcept {
    return Box{2, 0, w - 2, h / 2};
}
constexpr Box LunarLineRect(int w, int h) noexcept {
    return Box{2, h / 2, w - 2, h};
}
constexpr Box TitleInfoRect(int w, int h) noexcept {
    return Box{0, 8, w, h};
}

// ---- The day number and its lunar line ----

// How far a line's ink reaches above and below its baseline, in pixels (both may be negative
// for ink that lies wholly on one side).
struct InkSpan {
    double above = 0;
    double below = 0;
    constexpr double height() const noexcept { return above + below; }
};

// Baselines (cell coordinates) of a day cell's two lines.
struct DayCellBaselines {
    double day = 0;
    double lunar = 0;
};

// (Cell height h, the ink of the day-number line and of the lunar line) -> their baselines. The
// two inks form one block centred in the cell, with a sixth of the room left over between them,
// so a lunar line is always much nearer its own day number than the next row's (whose gap is the
// other five sixths: the bottom and top margins of two cells). Line boxes play no part: the
// fonts' ascents and line gaps differ far more between faces than their glyphs do.
constexpr DayCellBaselines PlaceDayCellLines(double h, InkSpan day, InkSpan lunar) noexcept {
    const double spare = h - day.height() - lunar.height();
    const double gap = spare > 0 ? spare / 6 : 0;
    const double top = (h - day.height() - gap - lunar.height()) / 2;
    const double dayBaseline = top + day.above;
    return DayCellBaselines{dayBaseline, dayBaseline + day.below + gap + lunar.above};
}

// The ink of `text` in `font` as it is rasterized at the device pixel ratio `ratio` (on a whole
// device pixel baseline), or that of `reference` (a text that stands for the line: digits for
// the day number, common lunar characters for the lunar line) when the text has no ink. Each
// line is placed by its own ink, so the gaps hold for every text, whatever its glyphs; the
// answers are remembered.
InkSpan LineInk(const QFont& font, const QString& reference, const QString& text, double ratio);

// The box the ink of `text` in `font` covers when drawn at the device pixel ratio `ratio` with
// its pen starting at x = 0 on the baseline y = 0 (so its top is negative), found as LineInk
// finds it; empty for a text without ink. The answers are remembered.
QRectF GlyphInk(const QFont& font, const QString& text, double ratio);

// Draws `text` on one line, its baseline at `baseline`, centred between x = left and x = right,
// clipped to `clip`. A text wider than that takes a smaller size of the painter's font, down to
// three quarters of it, and only then is cut with "…". An empty text draws nothing.
void DrawTextOnBaseline(QPainter& painter, int left, int right, double baseline,
                        const QString& text, const Box& clip);

// How DrawTextOnBaseline sets `text` between left and right in `font`: the font it takes
// (perhaps a little smaller), the text shown (perhaps cut) and the x of its left end. nullopt
// when nothing is drawn.
struct PlacedText {
    QFont font;
    QString shown;
    double x = 0;
};
std::optional<PlacedText> PlaceTextBetween(const QFont& font, int left, int right,
                                           const QString& text);

// The box the glyphs of `text` cover when DrawTextOnBaseline draws it in `font` between left
// and right on `baseline`: across, the glyphs' own bounds; up and down, `ink` (LineInk of the
// line). nullopt when nothing is drawn.
std::optional<QRectF> TextInkBox(const QFont& font, int left, int right, double baseline,
                                 const QString& text, InkSpan ink);

// ---- Corner marks ----

// Where a mark whose ink is `size` goes in a cell w pixels wide beside its day number, whose
// ink is `number`: level with the number's top, against the cell's right edge `inset` pixels
// in, else against the left edge likewise; at least `clearance` pixels from the number and
// meeting no box of `keepClear` (the lunar line). A mark no taller than the number stays as
// clear of the lunar line as the number is. nullopt when the mark is taller than the number or
// neither side has the room.
std::optional<QRectF> PlaceCornerMark(int w, QSizeF size, const QRectF& number, double inset,
                                      double clearance, const std::vector<QRectF>& keepClear);

// ---- Readable text on the selection ----

// Contrast of colours (platform/qt/Colors.h).
using platform::ContrastRatio;
using platform::ReadableOn;
using platform::RelativeLuminance;

// The colours a gradient of `steps` bands from start to end shows over `height` rows.
std::vector<QColor> GradientColors(int height, int steps, const QColor& start, const QColor& end);

// Draws `text` on one line in `box` with the painter's font and pen, aligned by `alignment`
// (Qt::Alignment flags), with no background, cut with "…" at the end when it is too wide and
// clipped to the box. An empty text or box draws nothing.
void DrawCellText(QPainter& painter, const Box& box, const QString& text, int alignment);

// A one-pixel horizontal line from (x0, y) up to, not including, (x1, y).
void HorizontalLine(QPainter& painter, int x0, int x1, int y, const QColor& color);
// A one-pixel vertical line from (x, y0) up to, not including, (x, y1).
void VerticalLine(QPainter& painter, int x, int y0, int y1, const QColor& color);
// A one-pixel outline on the outermost pixels of `box`; the inside is left as it is.
void FrameBox(QPainter& painter, const Box& box, const QColor& color);

}  // namespace chncal::render
