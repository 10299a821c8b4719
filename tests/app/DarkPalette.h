// A dark desktop palette as dark colour schemes give it (white texts on near-black grounds), and
// a scope that makes it the application's palette and puts the old one back.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <algorithm>

#include "calendar/control/ChnCalendarRender.h"

inline QPalette DarkDesktopPalette() {
    QPalette palette(/*windowText*/ QColor(0xFF, 0xFF, 0xFF), /*button*/ QColor(0x3A, 0x3A, 0x3A),
                     /*light*/ QColor(0x50, 0x50, 0x50), /*dark*/ QColor(0x20, 0x20, 0x20),
                     /*mid*/ QColor(0x30, 0x30, 0x30), /*text*/ QColor(0xFF, 0xFF, 0xFF),
                     /*brightText*/ QColor(0xFF, 0xFF, 0xFF), /*base*/ QColor(0x1E, 0x1E, 0x1E),
                     /*window*/ QColor(0x2D, 0x2D, 0x2D));
    palette.setColor(QPalette::ButtonText, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    palette.setColor(QPalette::Highlight, QColor(0x3D, 0x7A, 0xD6));
    palette.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    palette.setColor(QPalette::Link, QColor(0x6A, 0xB0, 0xFF));
    return palette;
}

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
