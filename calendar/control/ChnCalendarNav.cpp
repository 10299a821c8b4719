// TChnCalendar: navigation by the up-downs, the today link and the pop-up menus; the menus'
// entries; the title layout and the division of the grid into rows and columns.
//
// Every path ends in SetDateTime, which refuses what lies outside the years 1..2100. These
// handlers run inside Qt's event handling, so no failure may leave them.
#include <QCursor>
#include <exception>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/control/ChnCalendarRender.h"
#include "calendar/control/ControlFailure.h"
#include "platform/qt/LocaleNames.h"

namespace chncal {

namespace {

// Runs `step`, logging instead of passing on any failure.
template <typename Step>
void Guarded(const char* what, Step&& step) {
    try {
        step();
    } catch (...) {
        qWarning("TChnCalendar: %s failed: %s", what, FailureText(std::current_exception()));
    }
}

// The largest day not above `day` that exists in year-month; 0 when none does.
int ClampDay(int year, int month, int day) {
    for (int d = day; d >= 1; --d)
        if (platform::IsCivilDate(year, month, d)) return d;
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Navigation
// ---------------------------------------------------------------------------------------------

void TChnCalendar::GoToday() {
    Guarded("going to today", [this] { SetDateTime(CurrentDateTime()); });
}

void TChnCalendar::MonthUpDownClick() {
    Guarded("the month step", [this] {
        const platform::DateParts shown = platform::DecodeCivilDate(FDateTime);
        int year = shown.year;
        // Positions 0 and 13 stand for the neighbouring years' December and January.
        const int position = FMonthUpDown->Position();
        if (position == 13) {
            ++year;
            FYearUpDown->SetPosition(year);
            FMonthUpDown->SetPosition(1);
        } else if (position == 0) {
            --year;
            FYearUpDown->SetPosition(year);
            FMonthUpDown->SetPosition(12);
        }
        if (year < cncal::kFirstYear || year > cncal::kLastYear) {  // the year up-down's range
            FYearUpDown->SetPosition(shown.year);
            FMonthUpDown->SetPosition(shown.month);
            return;
        }
        const int month = FMonthUpDown->Position();
        const int day = ClampDay(year, month, shown.day);  // 31 March -> 30 April
        SetDateTime(platform::EncodeCivilDate(year, month, day));
    });
}

void TChnCalendar::YearUpDownClick() {
    Guarded("the year step", [this] {
        const platform::DateParts shown = platform::DecodeCivilDate(FDateTime);
        const int year = FYearUpDown->Position();
        const int day = ClampDay(year, shown.month, shown.day);  // 29 February -> 28 February
        SetDateTime(day > 0 ? platform::EncodeCivilDate(year, shown.month, day)
                            : CurrentDateTime());
    });
}

void TChnCalendar::MonthItemClick(platform::TMenuItem& Sender) {
    FMonthUpDown->SetPosition(Sender.Tag());
    MonthUpDownClick();
}

void TChnCalendar::YearItemClick(platform::TMenuItem& Sender) {
    FYearUpDown->SetPosition(Sender.Tag());
    YearUpDownClick();
}

void TChnCalendar::ShowMonthMenu() {
    FMonthMenu->Popup(QCursor::pos());
}

void TChnCalendar::ShowYearMenu() {
    FYearMenu->Popup(QCursor::pos());
}

// ---------------------------------------------------------------------------------------------
// Menus
// ---------------------------------------------------------------------------------------------

void TChnCalendar::BuildMenus() {
    const QString today = QStringLiteral("今日");
    const QString separator = QStringLiteral("-");
    const auto goToday = [this](platform::TMenuItem&) { GoToday(); };
    const auto month = [this](platform::TMenuItem& item) { MonthItemClick(item); };
    const auto year = [this](platform::TMenuItem& item) { YearItemClick(item); };

    FMonthMenu->Clear();
    FMonthMenu->SetAutoHotkeys(false);
    FMonthMenu->Add(today, QStringLiteral("MenuMonth_ToDay"), 0, goToday)->SetDefault(true);
    FMonthMenu->Add(separator, QStringLiteral("MenuMonth_ToDay_"));
    for (int m = 1; m <= 12; ++m) {
        // Month names as the user's locale writes them (2004 is just a year with every month).
        const QString caption = platform::LongMonthName(platform::EncodeDate(2004, m, 1));
        FMonthMenu->Add(caption, QStringLiteral("MenuMonth_%1").arg(m - 1), m, month);
    }

    FYearMenu->Clear();
    FYearMenu->SetAutoHotkeys(false);
    FYearMenu->Add(today, QStringLiteral("MenuYear_ToDay"), 0, goToday)->SetDefault(true);
    FYearMenu->Add(separator, QStringLiteral("MenuYear_ToDay_1"));
    platform::TMenuItem* history =
        FYearMenu->Add(Shown(QStringLiteral("历史日期")), QStringLiteral("MenuYear_History"));
    for (int k = 0; k <= 18; ++k) {
        // Group "100 k" offers the years 100 k + 10 .. 100 k + 100.
        const int base = 100 * k;
        platform::TMenuItem* group = history->Add(
            QString::number(base), QStringLiteral("MenuYear_History_%1").arg(base + 10));
        for (int y = base + 10; y <= base + 100; y += 10)
            group->Add(QString::number(y), QStringLiteral("MenuYear_History_%1").arg(y), y, year);
    }
    FYearMenu->Add(separator, QStringLiteral("MenuYear_ToDay_2"));
    for (int decade = 1900; decade <= 2090; decade += 10) {
        platform::TMenuItem* group =
            FYearMenu->Add(QString::number(decade), QStringLiteral("MenuYear_%1").arg(decade));
        for (int y = decade; y <= decade + 9; ++y)
            group->Add(QString::number(y), QStringLiteral("MenuYear_%1").arg(y), y, year);
    }

    // Row 0 is the header. Column 0 follows ShowWeekNum, so week numbers set before the window
    // existed are not squeezed into the narrow column.
    // Both grow past their designed sizes for a larger font.
    FGrid->SetColWidth(0, FShowWeekNum ? WeekColumnWidth() : render::kWeekColumnWidth);
    FGrid->SetRowHeight(0, HeaderRowHeight());
    LayoutGrid();
}

QSize TChnCalendar::minimumSizeHint() const {
    const QSize cell = render::MinimumDayCellFor(FFontDate.ToQFont(), FFontCnDate.ToQFont());
    const int header = HeaderRowHeight();
    const int week = FShowWeekNum ? WeekColumnWidth() : render::kWeekColumnWidth;
    // Columns 1..7 are T - 1 wide and column 8 at least 7; rows 1..5 are S - 1 high and row 6
    // at least 6 more, which holds the title information a line below its top.
    const int gridWidth = week + 7 * (cell.width() + 1);
    const int gridHeight = header + 6 * (cell.height() + 1);
    const render::Box origin = render::GridBounds(FShowTitle, 0, 0);
    const render::Box designed = render::GridBounds(FShowTitle, 313, 253);
    int width = gridWidth + (313 - designed.width());
    const int height = gridHeight + (253 - designed.height());
    // The title's labels keep their designed places.
    if (FShowTitle) width = std::max(width, FTodayLabel->geometry().right() + 1 + origin.left);
    return QSize(width, height);
}

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------

void TChnCalendar::TitleLayout(bool showTitle) {
    FShowTitle = showTitle;
    // The labels stay where they are; without the title the grid covers them.
    FYearUpDown->setVisible(showTitle);
    FMonthUpDown->setVisible(showTitle);
    FGrid->setGeometry(render::ToQRect(render::GridBounds(showTitle, width(), height())));
    // The grid lies over the labels (the up-downs, shown only with the title, over the grid).
    FGrid->raise();
    FMonthUpDown->raise();
    FYearUpDown->raise();
    // Without the title the year menu is reachable from the grid.
    FGrid->SetPopupMenu(showTitle ? nullptr : FYearMenu.get());
    LayoutGrid();
    // The status line keeps its place under the grid when a zoomed host makes the control
    // taller than its designed 253 pixels (at that height it stands at y = 236).
    FStatusLabel->move(FStatusLabel->x(), height() - kStatusLineFromBottom);
    FitStatusLine();
    AdoptPixelRatio();  // rendered below in any case
    FBackBitmap.SetSize(width(), height());
    FPictureBitmap.SetSize(width(), height());
    RenderBackground();
    RefreshGrid();
}

void TChnCalendar::LayoutGrid() {
    // A font set after the window was made changes the header's height.
    if (FWindowCreated) {
        FGrid->SetRowHeight(0, HeaderRowHeight());
        if (FShowWeekNum) FGrid->SetColWidth(0, WeekColumnWidth());
    }
    const auto rows = render::RowHeights(FGrid->height(), FGrid->RowHeight(0));
    const auto columns = render::ColumnWidths(FGrid->width(), FGrid->ColWidth(0));
    for (int row = 1; row < render::kGridRows; ++row) FGrid->SetRowHeight(row, rows[row]);
    for (int col = 1; col < render::kGridColumns; ++col) FGrid->SetColWidth(col, columns[col]);
}

bool TChnCalendar::AdoptPixelRatio() {
    const qreal ratio = devicePixelRatioF() * FZoom;
    if (ratio == FBackBitmap.DevicePixelRatio()) return false;
    FBackBitmap.SetDevicePixelRatio(ratio);
    FPictureBitmap.SetDevicePixelRatio(ratio);
    FCellBitmap.SetDevicePixelRatio(ratio);
    return true;
}

}  // namespace chncal
