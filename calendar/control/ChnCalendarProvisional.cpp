// Plain stand-ins for the control's drawing, navigation and layout members, so the control links
// and runs until ChnCalendarDraw.cpp and ChnCalendarNav.cpp take their place (this file goes
// then). They keep the calls and their order; the looks are kept minimal.
#include <QCursor>
#include <QPainter>
#include <algorithm>

#include "calendar/control/ChnCalendarPicker.h"

namespace chncal {

// Header cells take their caption from WeekDayText, which leaves it empty for columns 0 and 8, so
// those two stay blank. Below the header the same two columns keep just the white fill.
void TChnCalendar::DrawGridCell(int ACol, int ARow, const QRect& Rect,
                                platform::TGridDrawState State, QPainter& gridCanvas) {
    gridCanvas.fillRect(Rect, Qt::white);
    if (ARow == 0) {
        QString caption;
        WeekDayText(ACol, false, caption);
        gridCanvas.setPen(Qt::black);
        gridCanvas.drawText(Rect, Qt::AlignCenter, caption);
        return;
    }
    if (ACol < 1 || ACol > 7) return;
    // Days are counted from 1, row by row: row 2, column 3 gives (2 - 1) * 7 + 3 = 10, and row 6,
    // column 7 gives 42.
    const int i = (ARow - 1) * 7 + ACol;
    const TcnDateInf& record = FDays[i];
    // The selection is painted before the Valid check, so a selected cell without a valid day
    // still shows the colour, but no text.
    if (State.Selected) GradientFill(gridCanvas, Rect, 256, FColorSelectedStart, FColorSelectedEnd);
    if (!record.Valid) return;
    gridCanvas.setPen(platform::ToQColor(record.DateColor));
    gridCanvas.drawText(Rect, Qt::AlignCenter, record.DayText);
}

void TChnCalendar::GradientFill(QPainter& canvas, const QRect& rect, int /*steps*/,
                                TColor /*startColor*/, TColor endColor) {
    canvas.fillRect(rect, platform::ToQColor(endColor));
}

// Outside columns 1 to 7 the caller's text is left as it was.
void TChnCalendar::WeekDayText(int column, bool /*longForm*/, QString& text) {
    static const char* const kShort[] = {"日", "一", "二", "三", "四", "五", "六"};
    if (column >= 1 && column <= 7) text = QString::fromUtf8(kShort[column - 1]);
}

// Fills the whole back bitmap, so that bitmap must already have the control's size; TitleLayout
// sets it first.
void TChnCalendar::RenderBackground() {
    FBackBitmap.Fill(QRect(0, 0, FBackBitmap.Width(), FBackBitmap.Height()), Qt::white);
    if (FBackGround.isNull()) FPictureBitmap.SetSize(0, 0);
}

// Scales pw by ph to fit bw by bh with its proportions kept. A 400 by 200 picture in a 100 by 30
// area first gets 100 by 50, is too high, and ends as 60 by 30. With ph zero, r is not touched.
void TChnCalendar::FitRect(int pw, int ph, int bw, int bh, bool centre, QRect& r) {
    if (ph == 0) return;
    const double ratio = static_cast<double>(pw) / ph;
    int w = bw;
    int h = bh;
    if (ph < pw) {
        h = static_cast<int>(bw / ratio);
        if (h > bh) h = bh, w = static_cast<int>(bh * ratio);
    } else {
        w = static_cast<int>(bh * ratio);
        if (w > bw) w = bw, h = static_cast<int>(bw / ratio);
    }
    r = QRect(0, 0, w, h);
    if (centre) r.translate((bw - w) / 2, (bh - h) / 2);
}

void TChnCalendar::BlendBitmap(platform::TBitmap& /*dst*/, platform::TBitmap& /*src*/,
                               QPoint /*origin*/, int /*percent*/, TColor /*key*/) {}

void TChnCalendar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    FBackBitmap.DrawOn(painter, QPoint(0, 0));
}

void TChnCalendar::GoToday() { SetDateTime(CurrentDateTime()); }

// Positions 0 and 13 mean a step past the year's end: 13 while December 2023 is shown becomes
// January 2024. A step out of years 1 to 2100 puts both controls back to the shown date.
void TChnCalendar::MonthUpDownClick() {
    const platform::DateParts shown = platform::DecodeDate(FDateTime);
    int year = shown.year;
    int position = FMonthUpDown->Position();
    if (position == 13) ++year, position = 1;
    if (position == 0) --year, position = 12;
    if (year < 1 || year > 2100) {
        FYearUpDown->SetPosition(shown.year);
        FMonthUpDown->SetPosition(shown.month);
        return;
    }
    FYearUpDown->SetPosition(year);
    FMonthUpDown->SetPosition(position);
    // The day is cut to the new month's length: 31 January 2024 moves to 29 February.
    const int day = std::min(shown.day, platform::DaysInMonth(year, position));
    SetDateTime(platform::EncodeDate(year, position, day));
}

void TChnCalendar::YearUpDownClick() {
    const platform::DateParts shown = platform::DecodeDate(FDateTime);
    const int year = FYearUpDown->Position();
    const int day = std::min(shown.day, platform::DaysInMonth(year, shown.month));
    SetDateTime(platform::EncodeDate(year, shown.month, day));
}

// Setting the position and running the click handler gives a menu choice the same day limit as the
// up-down control.
void TChnCalendar::MonthItemClick(platform::TMenuItem& Sender) {
    FMonthUpDown->SetPosition(Sender.Tag());
    MonthUpDownClick();
}

void TChnCalendar::YearItemClick(platform::TMenuItem& Sender) {
    FYearUpDown->SetPosition(Sender.Tag());
    YearUpDownClick();
}

void TChnCalendar::ShowMonthMenu() { FMonthMenu->Popup(QCursor::pos()); }

void TChnCalendar::ShowYearMenu() { FYearMenu->Popup(QCursor::pos()); }

// LayoutGrid reads the header height and the first column's width, so both are set before it runs.
void TChnCalendar::BuildMenus() {
    FGrid->SetColWidth(0, 6);
    FGrid->SetRowHeight(0, 18);
    LayoutGrid();
}

// Order matters: the grid gets its geometry before LayoutGrid divides it, and the bitmaps their
// size before RenderBackground fills them. Without the title the year menu moves to the grid.
void TChnCalendar::TitleLayout(bool showTitle) {
    FShowTitle = showTitle;
    FYearUpDown->setVisible(showTitle);
    FMonthUpDown->setVisible(showTitle);
    if (showTitle) {
        FGrid->setGeometry(8, 40, std::max(0, width() - 15), std::max(0, height() - 67));
        FGrid->SetPopupMenu(nullptr);
    } else {
        FGrid->setGeometry(2, 2, std::max(0, width() - 4), std::max(0, height() - 4));
        FGrid->SetPopupMenu(FYearMenu.get());
    }
    LayoutGrid();
    FBackBitmap.SetSize(width(), height());
    FPictureBitmap.SetSize(width(), height());
    RenderBackground();
    RefreshGrid();
}

// Row 6 and column 8 take what the division leaves over. With a height of 200 and a header of 18,
// rows 1 to 5 get 182 / 6 - 1 = 29 and row 6 gets 200 - 163 = 37.
void TChnCalendar::LayoutGrid() {
    const int h0 = FGrid->RowHeight(0);
    const int w0 = FGrid->ColWidth(0);
    const int s = std::max(0, (FGrid->height() - h0) / 6 - 1);
    const int t = std::max(0, (FGrid->width() - w0) / 7 - 1);
    for (int row = 1; row <= 5; ++row) FGrid->SetRowHeight(row, s);
    FGrid->SetRowHeight(6, std::max(0, FGrid->height() - (h0 + 5 * s)));
    for (int col = 1; col <= 7; ++col) FGrid->SetColWidth(col, t);
    FGrid->SetColWidth(8, std::max(0, FGrid->width() - (w0 + 7 * t)));
}

}  // namespace chncal
