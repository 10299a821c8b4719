#include "platform/qt/Colors.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace platform {

QColor ToQColor(TColor color) {
    if (color < 0) {
        const QPalette palette = QApplication::palette();
        switch (color & 0xFF) {
            case 5:
                return palette.color(QPalette::Active, QPalette::Base);
            case 8:
                return palette.color(QPalette::Active, QPalette::WindowText);
            case 13:
                return palette.color(QPalette::Active, QPalette::Highlight);
            case 14:
                return palette.color(QPalette::Active, QPalette::HighlightedText);
            case 15:
                return palette.color(QPalette::Active, QPalette::Button);
            // Inactive caption text: a light grey on light desktops, a dark grey under a dark
            // palette, always apart from the window text drawn on it.
            case 19:
                return palette.color(QPalette::Active, QPalette::Midlight);
            default:
                return palette.color(QPalette::Active, QPalette::WindowText);
        }
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

double RelativeLuminance(const QColor& color) noexcept {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) noexcept {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const std::vector<QColor>& grounds, double minRatio) {
    const auto worst = [&grounds](const QColor& color) {
        double ratio = 21;
        for (const QColor& ground : grounds) ratio = std::min(ratio, ContrastRatio(color, ground));
        return ratio;
    };
    if (worst(text) >= minRatio) return text;
    const auto mix = [&text](int target, int step) {
        const auto channel = [&](int c) { return c + (target - c) * step / 64; };
        return QColor(channel(text.red()), channel(text.green()), channel(text.blue()));
    };
    for (int step = 1; step <= 64; ++step) {
        const QColor darker = mix(0, step);
        const QColor lighter = mix(255, step);
        const double darkRatio = worst(darker);
        const double lightRatio = worst(lighter);
        if (darkRatio >= minRatio || lightRatio >= minRatio)
            return darkRatio >= lightRatio ? darker : lighter;
    }
    return worst(Qt::black) >= worst(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace platform
