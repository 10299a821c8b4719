#include "platform/qt/Colors.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor ToQColor(TColor color) {
    if (color < 0) {
        const QPalette palette = QApplication::palette();
        switch (color & 0xFF) {
            case 5: return palette.color(QPalette::Active, QPalette::Base);
            case 8: return palette.color(QPalette::Active, QPalette::WindowText);
            case 13: return palette.color(QPalette::Active, QPalette::Highlight);
            case 14: return palette.color(QPalette::Active, QPalette::HighlightedText);
            case 15: return palette.color(QPalette::Active, QPalette::Button);
            // Inactive caption text: a light grey on light desktops, a dark grey under a dark
            // palette, always apart from the window text drawn on it.
            case 19: return palette.color(QPalette::Active, QPalette::Midlight);
            default: return palette.color(QPalette::Active, QPalette::WindowText);
        }
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace platform
