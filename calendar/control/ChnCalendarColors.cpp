// TChnCalendarColors: the colour set that follows a host's palette.
#include "calendar/control/ChnCalendarColors.h"

#include <QColor>
#include <QPalette>

#include "platform/qt/DesktopLook.h"

namespace chncal {

namespace {

TColor FromQColor(const QColor& color) {
    return platform::FromRgb(color.red(), color.green(), color.blue());
}

// `percent` of the way from `ground` to `ink`.
TColor Mix(const QColor& ground, const QColor& ink, int percent) {
    const auto channel = [percent](int from, int to) { return from + (to - from) * percent / 100; };
    return platform::FromRgb(channel(ground.red(), ink.red()), channel(ground.green(), ink.green()),
                             channel(ground.blue(), ink.blue()));
}

}  // namespace

TChnCalendarColors ColorsFromPalette(const QPalette& palette) {
    TChnCalendarColors c =
        platform::IsDarkPalette(palette) ? TChnCalendarColors::Dark() : TChnCalendarColors::Light();
    const auto role = [&palette](QPalette::ColorRole r) {
        return palette.color(QPalette::Active, r);
    };
    const QColor base = role(QPalette::Base);
    const QColor text = role(QPalette::Text);
    const QColor faint = role(QPalette::PlaceholderText);
    const QColor line = role(QPalette::Mid);
    const QColor highlight = role(QPalette::Highlight);

    c.Ground = FromQColor(base);
    c.Date = c.TitleWeek = c.TitleUnits = FromQColor(text);
    c.TitleConstellation = c.TitleAnimalsYear = FromQColor(text);
    c.TitleSelected = c.WeekNum = FromQColor(faint);
    c.TitleWeekLine = c.ShowFrame = FromQColor(line);
    // The gradient runs from the highlight to a lighter shade of it; the frame is darker.
    c.SelectedStart = FromQColor(highlight);
    c.SelectedEnd = FromQColor(highlight.lighter(120));
    c.SelectedFrame = FromQColor(highlight.darker(130));
    // Faint enough to stay behind every text, as the presets' large numbers are.
    c.BackYear = Mix(base, highlight, 14);
    c.BackMonth = Mix(base, text, 8);
    return c;
}

}  // namespace chncal
