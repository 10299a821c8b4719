#include "platform/qt/DesktopLook.h"

#include <QApplication>
#include <QStringList>

namespace platform {

std::optional<QFont> ParseDesktopFont(const QString& text) {
    const int comma = text.lastIndexOf(QLatin1Char(','));
    if (comma <= 0) return std::nullopt;
    const QString family = text.left(comma).trimmed();
    bool ok = false;
    const double points = text.mid(comma + 1).trimmed().toDouble(&ok);
    if (family.isEmpty() || !ok || !(points >= 1 && points <= 72)) return std::nullopt;
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

QPalette DarkPalette() {
    // The colours of a common dark scheme (window #353535, text #eeeeee, base #232323).
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xEE, 0xEE, 0xEE);
    const QColor base(0x23, 0x23, 0x23);
    const QColor disabled(0x80, 0x80, 0x80);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(0x5A, 0xA9, 0xF0));
    palette.setColor(QPalette::LinkVisited, QColor(0xB0, 0x8C, 0xF0));
    palette.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

bool IsDarkPalette(const QPalette& palette) {
    // A dark scheme draws light text on a dark window; a grey light one still has dark text.
    return palette.color(QPalette::Active, QPalette::Window).lightness() <
           palette.color(QPalette::Active, QPalette::WindowText).lightness();
}

void ApplyDesktopLook(const std::optional<QFont>& font, bool dark) {
    if (font) QApplication::setFont(*font);
    if (dark) QApplication::setPalette(DarkPalette());
}

}  // namespace platform
