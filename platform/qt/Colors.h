// Colour values as the forms store them: 0x00BBGGRR, negative values naming system colours.
#pragma once

#include <QColor>
#include <cstdint>
#include <vector>

namespace platform {

using TColor = std::int32_t;

// Named colours of the forms.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;

// System colours: 0xFF000000 | index, so clWindowText is -16777208.
inline constexpr TColor kSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clBtnFace = kSystemColor | 15;
inline constexpr TColor clWindow = kSystemColor | 5;
inline constexpr TColor clWindowText = kSystemColor | 8;
inline constexpr TColor clHighlight = kSystemColor | 13;
inline constexpr TColor clHighlightText = kSystemColor | 14;
inline constexpr TColor clInactiveCaptionText = kSystemColor | 19;

// The colour drawn for a stored value; system colours come from the application palette.
QColor ToQColor(TColor color);
// The stored value of an RGB colour.
constexpr TColor FromRgb(int r, int g, int b) noexcept {
    return (b << 16) | (g << 8) | r;
}

// ---- Contrast ----

// Relative luminance of a colour, 0 (black) to 1 (white), as the WCAG contrast rule defines it.
double RelativeLuminance(const QColor& color) noexcept;
// Contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b) noexcept;
// A text colour for the ground colours: the colour itself when its contrast with each of them is
// at least minRatio, else the least mix of it toward black or toward white that reaches
// minRatio (black or white, whichever contrasts more, when no mix does). Keeps the hue as far
// as it can.
QColor ReadableOn(const QColor& text, const std::vector<QColor>& grounds, double minRatio = 4.5);

}  // namespace platform
