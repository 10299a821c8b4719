// TChnCalendar: composing the grid cells, rendering the background and painting.
//
// Everything the control shows is prepared off screen: RenderBackground builds FBackBitmap once
// per change of its inputs, painting copies it, and every grid cell is composed in FCellBitmap
// on a copy of its piece of that background, so the grid looks transparent.
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/control/ChnCalendarRender.h"
#include "calendar/control/ControlFailure.h"

namespace chncal {

namespace holidays = ChnCalendarUse::holidays;

namespace {

// Pixel heights of the point sizes used here, at the 96 dpi the control was designed at.
constexpr int kNinePointPixels = 12;
constexpr int kYearPixels = 64;    // 48 points
constexpr int kMonthPixels = 120;  // 90 points

const QString kSongTi = QStringLiteral("宋体");
// Texts whose ink stands for every day number and every lunar line.
const QString kDayInkReference = QStringLiteral("0123456789");
const QString kLunarInkReference = QStringLiteral("初十廿正腊月节");
const QString kArialBlack = QStringLiteral("Arial Black");

// The "休" and "班" marks: the smallest glyph height they are drawn at, and the distance of
// their ink from the cell's side (off the selection frame) and from the day number.
constexpr int kMinMarkPixels = 7;
constexpr double kMarkInset = 2;
constexpr double kMarkClearance = 1;

// "休", "班", "法" or "假", as the region writes the kind.
QString MarkText(holidays::DayKind kind, holidays::Region region) {
    const std::string_view badge = holidays::BadgeOf(kind, region);
    return QString::fromUtf8(badge.data(), static_cast<qsizetype>(badge.size()));
}

// The control's font turned into the 9-point "宋体" without style that week numbers and the
// title-information cells use.
QFont PlainSongTi(QFont font) {
    font.setFamily(kSongTi);
    font.setPixelSize(kNinePointPixels);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Grid cells
// ---------------------------------------------------------------------------------------------

int TChnCalendar::HeaderRowHeight() const {
    return render::HeaderRowHeightFor(font());
}

int TChnCalendar::WeekColumnWidth() const {
    return render::WeekColumnWidthFor(font(), PlainSongTi(font()));
}

// Where the texts of one day cell go and what they are drawn on, measured once per cell.
struct TChnCalendar::TDayCellLayout {
    QRect whole;               // (0, 0, w, h): the rectangle the owner-draw events receive
    render::Box cell;          // the same, as the text drawing clips to it
    render::Box span;          // the columns both lines are centred in
    QFont dayFont;             // FontDate as drawn
    QFont lunarFont;           // FontCnDate as drawn
    render::InkSpan dayInk;    // ink of every day number
    render::InkSpan lunarInk;  // ink of this cell's lunar line
    render::DayCellBaselines baselines;
    // The selection gradient's colours when the selection shows, else empty.
    std::vector<QColor> selection;
};

void TChnCalendar::DrawGridCell(int ACol, int ARow, const QRect& Rect,
                                platform::TGridDrawState State, QPainter& gridCanvas) {
    const int w = Rect.width();
    const int h = Rect.height();
    if (w <= 0 || h <= 0) return;

    // Everything is caught here: this runs inside the grid's paint handling.
    try {
        PrepareCellBitmap(w, h);
        CopyBackgroundUnderCell(Rect);
        try {
            ComposeCell(ACol, ARow, w, h, State);
        } catch (...) {
            // The cell ends here; what was composed so far is still shown below.
            qWarning("TChnCalendar: drawing cell (%d, %d) failed: %s", ACol, ARow,
                     FailureText(std::current_exception()));
        }
        FCellBitmap.DrawOn(gridCanvas, Rect.topLeft());
    } catch (...) {
        qWarning("TChnCalendar: cell (%d, %d) could not be shown: %s", ACol, ARow,
                 FailureText(std::current_exception()));
    }
}

void TChnCalendar::PrepareCellBitmap(int w, int h) {
    FCellBitmap.SetSize(w, h);
    QPainter& canvas = FCellBitmap.Canvas();
    // The canvas may outlive the cell: undo what an owner-draw handler may have left on it.
    canvas.setClipping(false);
    canvas.resetTransform();
    canvas.setOpacity(1.0);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.setFont(font());
}

void TChnCalendar::CopyBackgroundUnderCell(const QRect& Rect) {
    const int w = Rect.width();
    const int h = Rect.height();
    // Where the background does not reach (before the first layout) the ground is the
    // background's own ground.
    FCellBitmap.Fill(QRect(0, 0, w, h), platform::ToQColor(FColorGround));
    const QRect source(FGrid->x() + Rect.left(), FGrid->y() + Rect.top(), w, h);
    const QRect available =
        source.intersected(QRect(0, 0, FBackBitmap.Width(), FBackBitmap.Height()));
    if (!available.isEmpty())
        FCellBitmap.CopyRect(available.translated(-source.topLeft()), FBackBitmap, available);
    QPainter& canvas = FCellBitmap.Canvas();
    canvas.setBrush(Qt::NoBrush);
    canvas.setBackgroundMode(Qt::TransparentMode);
}

void TChnCalendar::ComposeCell(int ACol, int ARow, int w, int h, platform::TGridDrawState State) {
    if (ARow == 0)
        DrawHeaderCell(ACol, w, h);
    else if (ACol == 0)
        DrawWeekCell(ARow, w, h);
    else if (ACol >= 1 && ACol <= 7)
        DrawDayCell(ACol, ARow, w, h, State);
    // Column 8 is filler: the copied background only.
}

void TChnCalendar::DrawHeaderCell(int ACol, int w, int h) {
    using namespace render;
    QPainter& canvas = FCellBitmap.Canvas();
    // Weekday captions, the rule under them, the start of the week separator.
    QString caption;
    if (ACol == 0) {
        if (FShowWeekNum) caption = QStringLiteral("W");
    } else {
        // Full names only where every one of them fits, never cut.
        const bool longForm = UsesLongWeekDayNames(w) &&
                              LongWeekDayNamesFit(canvas.font(), HeaderCaptionRect(w, h).width());
        WeekDayText(ACol, longForm, caption);
    }
    const TColor color = ACol == 0                ? FColorWeekNum
                         : ACol == 1 || ACol == 7 ? FColorTitleWeekEnd
                                                  : FColorTitleWeek;
    canvas.setPen(platform::ToQColor(color));
    DrawCellText(canvas, HeaderCaptionRect(w, h), caption, Qt::AlignHCenter | Qt::AlignTop);
    const QColor line = platform::ToQColor(FColorTitleWeekLine);
    HorizontalLine(canvas, 0, w, h - 4, line);
    if (ACol == 0 && FShowWeekNum && FShowWeekNumLine) VerticalLine(canvas, w - 1, 0, h, line);
}

void TChnCalendar::DrawWeekCell(int ARow, int w, int h) {
    using namespace render;
    const QString& week = FWeekNums[ARow];
    if (!FShowWeekNum || week.isEmpty()) return;
    QPainter& canvas = FCellBitmap.Canvas();
    canvas.setFont(PlainSongTi(font()));
    canvas.setPen(platform::ToQColor(FColorWeekNum));
    DrawCellText(canvas, WeekNumberRect(w, h), week, Qt::AlignCenter);
    if (FShowWeekNumLine)
        VerticalLine(canvas, w - 1, 0, h, platform::ToQColor(FColorTitleWeekLine));
}

void TChnCalendar::DrawDayCell(int ACol, int ARow, int w, int h, platform::TGridDrawState State) {
    const bool showSelection = State.Selected && (!FHideSelection || State.Focused);
    if (showSelection) DrawSelectionGradient(w, h);

    const int i = (ARow - 1) * 7 + ACol;  // [1, 42]
    const TcnDateInf& record = FDays[i];
    if (!record.Valid) return;
    if (i >= kConstellationRecord) {
        DrawTitleInfoCell(i, w, h);
        return;
    }

    const int day = record.DayText.toInt();  // a decimal day number for cells 1..39
    const TDayCellLayout layout = LayOutDayCell(record, w, h, showSelection);
    DrawDayLine(record, day, layout, State.Selected);
    // The marks go over whatever the day line's handler drew, so that nothing drawn there
    // hides them.
    const std::optional<QRectF> officialMark =
        FShowOfficialHolidays ? DrawOfficialDayMark(record, day, layout) : std::nullopt;
    if (FShowHuangdao && IsHuangdaoDay(day)) DrawHuangdaoDot(layout, officialMark);
    if (!DrawLunarLine(record, day, layout, State.Selected)) return;
    if (showSelection) DrawSelectionFrame(w, h);
}

void TChnCalendar::DrawSelectionGradient(int w, int h) {
    GradientFill(FCellBitmap.Canvas(), QRect(0, 0, w, h), 256, FColorSelectedStart,
                 FColorSelectedEnd);
}

void TChnCalendar::DrawSelectionFrame(int w, int h) {
    render::FrameBox(FCellBitmap.Canvas(), render::Box{0, 0, w, h},
                     platform::ToQColor(FColorSelectedFrame));
}

void TChnCalendar::DrawTitleInfoCell(int index, int w, int h) {
    using namespace render;
    // The constellation, then the year name and animal as one phrase.
    const QString& text = FDays[index].DayText;
    if (text.isEmpty()) return;
    QPainter& canvas = FCellBitmap.Canvas();
    canvas.setFont(PlainSongTi(font()));
    canvas.setPen(platform::ToQColor(index == kConstellationRecord ? FColorTitleConstellation
                                                                   : FColorTitleAnimalsYear));
    const int alignment = index == kConstellationRecord ? Qt::AlignHCenter
                          : index == kYearNameRecord    ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    DrawCellText(canvas, TitleInfoRect(w, h), text, alignment | Qt::AlignTop);
}

TChnCalendar::TDayCellLayout TChnCalendar::LayOutDayCell(const TcnDateInf& record, int w, int h,
                                                         bool showSelection) const {
    using namespace render;
    TDayCellLayout layout;
    layout.whole = QRect(0, 0, w, h);
    layout.cell = Box{0, 0, w, h};
    layout.span = DayNumberRect(w, h);
    // The two lines are placed by their glyphs' ink, so each lunar line sits visibly under its
    // own day number whatever line boxes the faces have.
    layout.dayFont = FFontDate.ToQFont();
    layout.lunarFont = FFontCnDate.ToQFont();
    const double ratio = FCellBitmap.DevicePixelRatio();
    // The block is centred on the ink of all digits and of common lunar characters, so every
    // day number of a row stands at one height; the lunar line then hangs from its own ink's top.
    layout.dayInk = LineInk(layout.dayFont, kDayInkReference, QString(), ratio);
    const InkSpan typicalLunarInk = LineInk(layout.lunarFont, kLunarInkReference, QString(), ratio);
    layout.lunarInk = LineInk(layout.lunarFont, kLunarInkReference, record.CnText, ratio);
    const DayCellBaselines placed = PlaceDayCellLines(h, layout.dayInk, typicalLunarInk);
    // On whole device pixels, where the inks were measured. The gap between the lines rounds
    // down, so it never grows, but keeps one pixel where the room allows it (four pixels or
    // more, so that the gap to the next row stays more than twice as wide).
    const double spare = (h - layout.dayInk.height() - typicalLunarInk.height()) * ratio;
    double gap = std::floor(
        (placed.lunar - placed.day - layout.dayInk.below - typicalLunarInk.above) * ratio);
    if (gap < 1 && spare >= 4) gap = 1;
    layout.baselines.day = std::round(placed.day * ratio) / ratio;
    layout.baselines.lunar =
        layout.baselines.day + layout.dayInk.below + gap / ratio + layout.lunarInk.above;
    // On the selection every text takes a colour that stays readable on the gradient.
    if (showSelection)
        layout.selection = GradientColors(h, 256, platform::ToQColor(FColorSelectedStart),
                                          platform::ToQColor(FColorSelectedEnd));
    return layout;
}

QColor TChnCalendar::TextColor(TColor color, const TDayCellLayout& layout) {
    const QColor wanted = platform::ToQColor(color);
    return layout.selection.empty() ? wanted : render::ReadableOn(wanted, layout.selection);
}

void TChnCalendar::DrawDayLine(const TcnDateInf& record, int day, const TDayCellLayout& layout,
                               bool selected) {
    QPainter& canvas = FCellBitmap.Canvas();
    QString text = record.DayText;
    canvas.setFont(layout.dayFont);
    canvas.setPen(TextColor(record.DateColor, layout));
    bool defaultDraw = true;
    if (OnDrawDateCell)
        OnDrawDateCell(this, day, canvas, layout.whole, selected, text, defaultDraw);
    // The handler may have restyled the canvas; the default text uses what it left.
    if (defaultDraw)
        render::DrawTextOnBaseline(canvas, layout.span.left, layout.span.right,
                                   layout.baselines.day, text, layout.cell);
}

bool TChnCalendar::DrawLunarLine(const TcnDateInf& record, int day, const TDayCellLayout& layout,
                                 bool selected) {
    QPainter& canvas = FCellBitmap.Canvas();
    QString text = record.CnText;
    canvas.setFont(layout.lunarFont);
    canvas.setPen(TextColor(record.CnColor, layout));
    bool defaultDraw = true;
    if (OnDrawCnDateCell)
        OnDrawCnDateCell(this, day, canvas, layout.whole, selected, text, defaultDraw);
    if (!defaultDraw) return false;
    render::DrawTextOnBaseline(canvas, layout.span.left, layout.span.right, layout.baselines.lunar,
                               text, layout.cell);
    return true;
}

std::vector<QColor> TChnCalendar::MarkGrounds(const TDayCellLayout& layout) const {
    if (!layout.selection.empty()) return layout.selection;
    std::vector<QColor> under{platform::ToQColor(FColorGround)};
    if (FShowBackYearMonth) {
        under.push_back(platform::ToQColor(FColorBackYear));
        under.push_back(platform::ToQColor(FColorBackMonth));
    }
    return under;
}

std::optional<QRectF> TChnCalendar::UnitedDayNumbers(const TDayCellLayout& layout,
                                                     std::optional<QRectF> start) {
    std::optional<QRectF> united = start;
    for (int n = 10; n <= 31; ++n)
        if (const auto box =
                render::TextInkBox(layout.dayFont, layout.span.left, layout.span.right,
                                   layout.baselines.day, QString::number(n), layout.dayInk))
            united = united ? united->united(*box) : *box;
    return united;
}

std::optional<QRectF> TChnCalendar::DrawOfficialDayMark(const TcnDateInf& record, int day,
                                                        const TDayCellLayout& layout) {
    using namespace render;
    const std::optional<holidays::DayMark> mark = HolidayMarkOf(day);
    if (!mark) return std::nullopt;
    // Placed by the texts as the control draws them.
    const std::optional<QRectF> number =
        TextInkBox(layout.dayFont, layout.span.left, layout.span.right, layout.baselines.day,
                   record.DayText, layout.dayInk);
    if (!number) return std::nullopt;
    std::vector<QRectF> lunar;
    if (const auto box = TextInkBox(layout.lunarFont, layout.span.left, layout.span.right,
                                    layout.baselines.lunar, record.CnText, layout.lunarInk))
        lunar.push_back(*box);
    // Every mark of the month takes the size that stands beside any day number.
    const std::optional<QRectF> widest = UnitedDayNumbers(layout, number);
    return DrawHolidayMark(*mark, layout.whole.width(), *number, *widest, lunar,
                           MarkGrounds(layout));
}

void TChnCalendar::DrawHuangdaoDot(const TDayCellLayout& layout,
                                   const std::optional<QRectF>& officialMark) {
    if (const std::optional<QRectF> widest = UnitedDayNumbers(layout, std::nullopt))
        DrawHuangdaoMark(layout.whole.width(), *widest, officialMark, MarkGrounds(layout));
}

std::optional<ChnCalendarUse::holidays::DayMark> TChnCalendar::HolidayMarkOf(int day) const {
    const std::optional<platform::DateParts> shown = platform::TryDecodeCivilDate(FDateTime);
    if (!shown) return std::nullopt;
    std::optional<holidays::DayMark> mark =
        OfficialHolidays().Lookup(shown->year, shown->month, day);
    if (mark && mark->kind == holidays::DayKind::None) return std::nullopt;
    return mark;
}

std::optional<QRectF> TChnCalendar::DrawHolidayMark(const holidays::DayMark& mark, int w,
                                                    const QRectF& number,
                                                    const QRectF& widestNumber,
                                                    const std::vector<QRectF>& keepClear,
                                                    const std::vector<QColor>& grounds) {
    using namespace render;
    const QString text = MarkText(mark.kind, mark.region);
    // Days of rest in their red, statutory days among them; a working day in its own colour.
    const QColor color = ReadableOn(
        platform::ToQColor(mark.kind == holidays::DayKind::Work ? FColorWorkDay : FColorDayOff),
        grounds);

    // The day font's face without its weight: a bold character this small fills in.
    QFont font = FFontDate.ToQFont();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    const double ratio = FCellBitmap.DevicePixelRatio();
    // As large as stands beside every day number within its height, so that the marks of the
    // month have one size.
    const auto markFits = [&](const QRectF& ink, const QRectF& beside) {
        return PlaceCornerMark(w, ink.size(), beside, kMarkInset, kMarkClearance, keepClear);
    };
    for (int pixels = FFontDate.PixelHeight(); pixels >= kMinMarkPixels; --pixels) {
        font.setPixelSize(pixels);
        // Placed by the ink of every mark, so that all kinds have one size and one side.
        QRectF ink;
        for (const holidays::DayKind kind :
             {holidays::DayKind::Off, holidays::DayKind::Work, holidays::DayKind::Statutory})
            ink = ink.united(GlyphInk(font, MarkText(kind, mark.region), ratio));
        // On the same side of every cell, and clear of this day's number, which lies inside.
        const std::optional<QRectF> place =
            ink.isEmpty() ? std::nullopt : markFits(ink, widestNumber);
        if (!place || !markFits(ink, number)) continue;
        QPainter& canvas = FCellBitmap.Canvas();
        canvas.save();
        canvas.setFont(font);
        canvas.setPen(color);
        // The ink was measured on a baseline on a whole device row.
        canvas.drawText(QPointF(place->left() - ink.left(),
                                std::round((place->top() - ink.top()) * ratio) / ratio),
                        text);
        canvas.restore();
        return place;
    }
    return std::nullopt;
}

void TChnCalendar::GradientFill(QPainter& canvas, const QRect& rect, int steps, TColor startColor,
                                TColor endColor) {
    render::GradientFill(canvas, rect, steps, platform::ToQColor(startColor),
                         platform::ToQColor(endColor));
}

void TChnCalendar::WeekDayText(int column, bool longForm, QString& text) {
    render::WeekDayCaption(column, longForm, text);
}

// ---------------------------------------------------------------------------------------------
// Background
// ---------------------------------------------------------------------------------------------

void TChnCalendar::RenderBackground() {
    using namespace render;
    if (FRefreshObserver) FRefreshObserver(TRefreshLevel::RenderBackground);
    QPainter& canvas = FBackBitmap.Canvas();
    canvas.setFont(font());
    const QRect client(0, 0, width(), height());
    canvas.setBackgroundMode(Qt::TransparentMode);
    const QColor ground = platform::ToQColor(FColorGround);
    canvas.fillRect(client, ground);

    if (FShowFrame) {
        // No theme service here: the plain one-pixel outline in the frame colour.
        FrameBox(canvas, FromQRect(client), platform::ToQColor(FColorShowFrame));
    }

    if (FShowBackYearMonth) {
        if (const auto shown = platform::TryDecodeCivilDate(FDateTime)) {
            const Box grid = FromQRect(FGrid->geometry());
            // Each number covers its line's box with the ground, so where the month's box
            // reaches into the year's rectangle it hides the year's pixels.
            QFont large = font();
            large.setFamily(kArialBlack);
            large.setPixelSize(kYearPixels);
            FYearNumber.Draw(FBackBitmap, YearRect(grid), QString::number(shown->year), large,
                             platform::ToQColor(FColorBackYear), ground);
            large.setPixelSize(kMonthPixels);
            FMonthNumber.Draw(FBackBitmap, MonthRect(grid), QString::number(shown->month), large,
                              platform::ToQColor(FColorBackMonth), ground);
        }
    }

    if (FBackGround.isNull()) {
        FPictureBitmap.SetSize(0, 0);
        return;
    }
    FPictureBitmap.SetSize(width(), height());
    FPictureBitmap.Fill(QRect(0, 0, FPictureBitmap.Width(), FPictureBitmap.Height()), Qt::white);
    const int pw = FBackGround.width();
    const int ph = FBackGround.height();
    const std::optional<Box> place =
        PlacePicture(pw, ph, FPictureBitmap.Width(), FPictureBitmap.Height(), FCenter, FStretch);
    if (place) {
        if (FStretch)
            FPictureBitmap.StretchDraw(ToQRect(*place), FBackGround);
        else
            FPictureBitmap.Draw(place->left, place->top, FBackGround);
    }
    BlendBitmap(FBackBitmap, FPictureBitmap, QPoint(0, 0), FAlphaBlend, -1);
}

void TChnCalendar::BlendBitmap(platform::TBitmap& dst, platform::TBitmap& src, QPoint origin,
                               int percent, TColor key) {
    // The rows are physical: on a high-density screen every pixel of both bitmaps is blended,
    // and the origin moves by whole logical pixels of the destination.
    const QPoint at = dst.ToPixels(QRect(origin, QSize(1, 1))).topLeft();
    render::BlendRows(
        dst.PixelWidth(), dst.PixelHeight(), [&dst](int y) { return dst.ScanLine(y); },
        src.PixelWidth(), src.PixelHeight(),
        [&src](int y) { return static_cast<const std::uint8_t*>(src.ScanLine(y)); }, at, percent,
        key);
}

void TChnCalendar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    FBackBitmap.DrawOn(painter, QPoint(0, 0));
}

}  // namespace chncal
