// A scope that makes a palette (a dark desktop's: platform::DarkPalette) the application's and
// puts the old one back.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <algorithm>

#include "calendar/control/ChnCalendarRender.h"
#include "platform/qt/DesktopLook.h"

// Makes `palette` the application's palette for the scope's lifetime. Windows hear of a new
// palette through posted events, so each change is followed by handling them.
class ApplicationPaletteScope {
public:
    explicit ApplicationPaletteScope(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }
    ~ApplicationPaletteScope() {
        QApplication::setPalette(saved_);
        QApplication::processEvents();
    }
    ApplicationPaletteScope(const ApplicationPaletteScope&) = delete;
    ApplicationPaletteScope& operator=(const ApplicationPaletteScope&) = delete;

private:
    QPalette saved_;
};

// The highest contrast any pixel of `image` has with `ground`: the ink of a text drawn on that
// ground reaches the text's own colour in its solid strokes.
inline double BestInkContrast(const QImage& image, const QColor& ground) {
    double best = 1;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            best = std::max(best, chncal::render::ContrastRatio(rgb.pixelColor(x, y), ground));
    return best;
}
