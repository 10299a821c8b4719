// TChnCalendarColors: every colour the calendar control draws with, as one value, so a host
// sets a look in one call (TChnCalendar::SetColors) instead of colour by colour.
#pragma once

#include "platform/qt/Colors.h"

class QPalette;

namespace chncal {

using platform::TColor;

// Colour values as the control's properties hold them (0x00BBGGRR; negative values name system
// colours). Each field is the property of the same name with "Color" in front; a value-
// initialised set is the control's designed light look, the colours a new control has.
struct TChnCalendarColors {
    // Behind everything: the background, the cells, the boxes of the large year and month.
    TColor Ground = platform::clWhite;
    // Weekday header: the rule under it and the week separator, Sunday and Saturday, the rest.
    TColor TitleWeekLine = 0xC5C5C5;
    TColor TitleWeekEnd = platform::clRed;
    TColor TitleWeek = 0x4F4F4F;
    // Day numbers: Monday to Friday, and Saturday and Sunday.
    TColor Date = 0x4F4F4F;
    TColor DateWeekEnd = platform::clRed;
    // The lunar line: a lunar day, a lunar month's name on its first day, a Gregorian festival,
    // a solar term, a lunar festival.
    TColor CnDate = platform::clGreen;
    TColor CnMonthStart = platform::clRed;
    TColor Holiday = 0x0080FF;
    TColor LunarHolDay = 0xFF5353;
    TColor CnHolDay = 0x0080FF;
    // The selected day: gradient from top to bottom, and its frame.
    TColor SelectedStart = 0x53AE00;
    TColor SelectedEnd = 0x65D500;
    TColor SelectedFrame = 0x469300;
    TColor WeekNum = platform::clGray;
    TColor ShowFrame = platform::clGray;
    // The large year and month behind the grid.
    TColor BackYear = 0xDDE8FF;
    TColor BackMonth = 0xEBEBEB;
    // Title: the "今天" link, the month and year numbers, their "月" and "年", the status line.
    TColor TitleToday = platform::clBlue;
    TColor TitleMonth = 0xC08080;
    TColor TitleYear = platform::clBlue;
    TColor TitleUnits = platform::clBlack;
    TColor TitleSelected = platform::clGray;
    // Title-information cells: the constellation, the year name and animal.
    TColor TitleConstellation = platform::clBlack;
    TColor TitleAnimalsYear = platform::clBlack;
    // Marks: "休" of an official day off, "班" of a working weekend day, the 黄道 dot.
    TColor DayOff = platform::FromRgb(0xD0, 0x02, 0x1B);
    TColor WorkDay = platform::FromRgb(0x3A, 0x4F, 0x6A);
    TColor Huangdao = platform::FromRgb(0xB0, 0x78, 0x00);

    friend constexpr bool operator==(const TChnCalendarColors&,
                                     const TChnCalendarColors&) = default;

    // The designed look: dark texts on white, a green selection.
    static constexpr TChnCalendarColors Light() noexcept { return {}; }
    // For dark desktops: a near-black ground with the large numbers a shade lighter, light greys
    // for the plain texts, light tints of the light look's hues, and a darker green selection so
    // that the texts on it turn light as they do on the ground. Every text but the 黄道 dot keeps
    // a contrast of at least 4.5 with the ground and the large numbers.
    static constexpr TChnCalendarColors Dark() noexcept;
};

constexpr TChnCalendarColors TChnCalendarColors::Dark() noexcept {
    using platform::FromRgb;
    TChnCalendarColors c;
    c.Ground = FromRgb(0x1E, 0x1E, 0x1E);
    c.TitleWeekLine = FromRgb(0x5A, 0x5A, 0x5A);
    c.TitleWeekEnd = FromRgb(0xFF, 0x78, 0x78);
    c.TitleWeek = FromRgb(0xC8, 0xC8, 0xC8);
    c.Date = FromRgb(0xE6, 0xE6, 0xE6);
    c.DateWeekEnd = FromRgb(0xFF, 0x78, 0x78);
    c.CnDate = FromRgb(0x6F, 0xCF, 0x6F);
    c.CnMonthStart = FromRgb(0xFF, 0x78, 0x78);
    c.Holiday = FromRgb(0xFF, 0xA8, 0x50);
    c.LunarHolDay = FromRgb(0x98, 0x98, 0xFF);
    c.CnHolDay = FromRgb(0xFF, 0xA8, 0x50);
    c.SelectedStart = FromRgb(0x23, 0x7F, 0x47);
    c.SelectedEnd = FromRgb(0x2E, 0x9A, 0x58);
    c.SelectedFrame = FromRgb(0x5C, 0xD0, 0x80);
    c.WeekNum = FromRgb(0xA8, 0xA8, 0xA8);
    c.ShowFrame = FromRgb(0x6E, 0x6E, 0x6E);
    c.BackYear = FromRgb(0x3A, 0x2E, 0x22);
    c.BackMonth = FromRgb(0x30, 0x30, 0x30);
    c.TitleToday = FromRgb(0x7A, 0xB8, 0xFF);
    c.TitleMonth = FromRgb(0xB4, 0xB4, 0xF0);
    c.TitleYear = FromRgb(0x7A, 0xB8, 0xFF);
    c.TitleUnits = FromRgb(0xE0, 0xE0, 0xE0);
    c.TitleSelected = FromRgb(0xB4, 0xB4, 0xB4);
    c.TitleConstellation = FromRgb(0xE0, 0xE0, 0xE0);
    c.TitleAnimalsYear = FromRgb(0xE0, 0xE0, 0xE0);
    c.DayOff = FromRgb(0xFF, 0x80, 0x80);
    c.WorkDay = FromRgb(0xA8, 0xC4, 0xE6);
    // The light look's amber: the control draws the dot lighter where it would not read.
    c.Huangdao = FromRgb(0xB0, 0x78, 0x00);
    return c;
}

// A set for a host that follows its palette: Dark() under a palette of light text on dark
// grounds, Light() otherwise, with the ground (Base), the plain texts (Text), the faint texts
// (PlaceholderText), the lines (Mid) and the selection (Highlight) taken from the palette's
// active roles, and the large numbers faint mixes of the text and the highlight into the ground.
// The hues of weekends, festivals, solar terms, marks and the title stay the preset's.
TChnCalendarColors ColorsFromPalette(const QPalette& palette);

}  // namespace chncal
