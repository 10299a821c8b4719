// The standalone calendar's colours: the window's own light ones, the dark set, and the mark of
// today, put on as the desktop's palette asks.
#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <optional>

#include "app/CalendarWindow.h"
#include "app/StandaloneCalendar.h"
#include "platform/qt/DesktopLook.h"

namespace {

// The control's dark set with the festivals in light tints of the program's own hues, and
// today's outline in an orange that stands out from the ground and the green selection.
constexpr TCalendarColors DarkColors() {
    TCalendarColors c{chncal::TChnCalendarColors::Dark(), platform::FromRgb(0xFF, 0x9A, 0x3C)};
    c.Calendar.Holiday = platform::FromRgb(0x6A, 0xB0, 0xFF);
    c.Calendar.LunarHolDay = platform::FromRgb(0xFF, 0x78, 0x78);
    c.Calendar.CnHolDay = platform::FromRgb(0xFF, 0x78, 0x78);
    return c;
}

// The day line's hook: outlines today's cell in `mark`, over whatever the cell shows.
chncal::TDrawDateCellEvent TodayMark(const QColor& mark) {
    return [mark](chncal::TChnCalendar* sender, int day, QPainter& canvas, const QRect& cell, bool,
                  QString&, bool&) {
        const std::optional<platform::DateParts> today =
            platform::TryDecodeCivilDate(sender->CurrentDateTime());
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(sender->DateTime());
        if (!today || !shown || today->year != shown->year || today->month != shown->month ||
            today->day != day)
            return;
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(mark, 2));
        canvas.drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        canvas.restore();
    };
}

}  // namespace

const TCalendarColors TStandaloneCalendar::kDarkColors = DarkColors();

void TStandaloneCalendar::SetUpColors() {
    chncal::TChnCalendar* calendar = FWindow.ChnCalendar1;
    // The official days off and working days, and the 黄道 days, carry their marks here.
    calendar->SetShowOfficialHolidays(true);
    calendar->SetShowHuangdao(true);
    // The window's colours, with the traditional festivals and solar terms in red and the
    // Western festivals apart from them.
    chncal::TChnCalendarColors light = calendar->Colors();
    light.CnHolDay = kTraditionalColor;
    light.LunarHolDay = kTraditionalColor;
    light.Holiday = kWesternColor;
    FLightColors = {light, kTodayColor};
    FollowPalette();
}

void TStandaloneCalendar::FollowPalette() {
    FDark = platform::IsDarkPalette(QApplication::palette());
    ApplyColors();
}

void TStandaloneCalendar::ApplyColors() {
    const TCalendarColors& colors = Colors();
    chncal::TChnCalendar* calendar = FWindow.ChnCalendar1;
    calendar->OnDrawDateCell = TodayMark(platform::ToQColor(colors.Today));
    calendar->SetColors(colors.Calendar);
    for (const auto& pane : FPaneColors) pane(colors, FDark);
}
