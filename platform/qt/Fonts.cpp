#include "platform/qt/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

namespace platform {

namespace {
// Simplified-Chinese faces first; the Latin sans keeps Latin text looking like the designed one.
const QStringList kLatinSans = {"Liberation Sans", "DejaVu Sans", "Noto Sans CJK SC"};
const QStringList kCjkSerif = {"Noto Serif CJK SC", "Noto Sans CJK SC"};
const QStringList kCjkSans = {"Noto Sans CJK SC", "Noto Serif CJK SC"};
// fonts-lato ships a Black weight as its own family; the heaviest Latin sans installed.
const QStringList kLatinBlack = {"Lato Black", "Lato", "Liberation Sans", "Noto Sans CJK SC"};
}  // namespace

void InstallFontSubstitutions() {
    QFont::insertSubstitutions("MS Sans Serif", kLatinSans);
    QFont::insertSubstitutions("Arial", kLatinSans);
    QFont::insertSubstitutions("Arial Black", kLatinBlack);
    QFont::insertSubstitutions(QStringLiteral("宋体"), kCjkSerif);
    QFont::insertSubstitutions(QStringLiteral("黑体"), kCjkSans);
    QFont::insertSubstitutions("SimSun", kCjkSerif);
    QFont::insertSubstitutions("SimHei", kCjkSans);
    // Fallbacks for Latin faces that lack Chinese glyphs.
    QFont::insertSubstitutions("Liberation Sans", {"Noto Sans CJK SC"});
    QFont::insertSubstitutions("Lato Black", {"Noto Sans CJK SC"});
    QFont::insertSubstitutions("DejaVu Sans", {"Noto Sans CJK SC"});
    // The desktop's default faces (menus, dialogs) hold no Chinese, and the font system would
    // fall back to the locale's CJK face, Japanese outside a Chinese locale.
    for (const char* sans : {"Sans Serif", "sans-serif", "Sans", "Monospace", "monospace",
                             "DejaVu Sans Mono", "Noto Sans", "Cantarell", "Ubuntu"})
        QFont::insertSubstitutions(QString::fromLatin1(sans), kCjkSans);
    for (const char* serif : {"Serif", "serif", "DejaVu Serif", "Liberation Serif", "Noto Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(serif), kCjkSerif);
}

void PreferSimplifiedChineseBehindDefaultFont() {
    if (QGuiApplication::instance() == nullptr) return;
    const QFont font = QGuiApplication::font();
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    for (const QString& family : families)
        if (!QFont::substitutes(family).contains(kCjkSans.front()))
            QFont::insertSubstitutions(family, kCjkSans);
}

QFont MakeFont(const QString& face, int pixelHeight, bool bold) {
    QFont font(face);
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    font.setBold(bold);
    return font;
}

QString ResolvedFamily(const QString& face) {
    QFont font(face);
    return QFontInfo(font).family();
}

}  // namespace platform
