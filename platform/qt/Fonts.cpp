#include "platform/qt/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

namespace platform {

namespace {

TChineseForms gForms = TChineseForms::Simplified;
// Families given the CJK faces behind them at run time (the desktop's default font's).
QStringList gDefaultFamilies;

// "SC", "TC" or "HK": how the Noto CJK families name the region of their forms.
QString RegionOf(TChineseForms forms) {
    switch (forms) {
        case TChineseForms::Taiwan:
            return QStringLiteral("TC");
        case TChineseForms::HongKong:
            return QStringLiteral("HK");
        case TChineseForms::Simplified:
            break;
    }
    return QStringLiteral("SC");
}

bool Installed(const QString& family) {
    // Before the application object exists the font database cannot be asked; fontconfig
    // then takes an unknown family as the next in the list anyway.
    if (QGuiApplication::instance() == nullptr) return true;
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// `style` ("Sans" or "Serif") in the forms in use, with the simplified cut behind it.
QStringList CjkFaces(const QString& style) {
    const QString simplified = QStringLiteral("Noto %1 CJK SC").arg(style);
    const QString regional = QStringLiteral("Noto %1 CJK %2").arg(style, RegionOf(gForms));
    if (regional == simplified || !Installed(regional)) return {simplified};
    return {regional, simplified};
}

QStringList CjkSans() {
    return CjkFaces(QStringLiteral("Sans")) + CjkFaces(QStringLiteral("Serif"));
}
QStringList CjkSerif() {
    return CjkFaces(QStringLiteral("Serif")) + CjkFaces(QStringLiteral("Sans"));
}

// Replaces what `family` is substituted by (QFont only appends to a family's list).
void Substitute(const QString& family, const QStringList& substitutes) {
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, substitutes);
}

// The whole table for the forms in use: Latin faces first where the design asks for them,
// the Chinese faces of the forms behind them.
void FillSubstitutions() {
    const QStringList sans = CjkSans();
    const QStringList serif = CjkSerif();
    const QStringList latinSans = QStringList{"Liberation Sans", "DejaVu Sans"} + CjkFaces("Sans");
    // fonts-lato ships a Black weight as its own family; the heaviest Latin sans installed.
    const QStringList latinBlack =
        QStringList{"Lato Black", "Lato", "Liberation Sans"} + CjkFaces("Sans");
    Substitute("MS Sans Serif", latinSans);
    Substitute("Arial", latinSans);
    Substitute("Arial Black", latinBlack);
    Substitute(QStringLiteral("宋体"), serif);
    Substitute(QStringLiteral("黑体"), sans);
    Substitute("SimSun", serif);
    Substitute("SimHei", sans);
    // Fallbacks for Latin faces that lack Chinese glyphs.
    for (const char* latin : {"Liberation Sans", "Lato Black", "DejaVu Sans"})
        Substitute(QString::fromLatin1(latin), CjkFaces("Sans"));
    // The desktop's default faces (menus, dialogs) hold no Chinese, and the font system would
    // fall back to the locale's CJK face, Japanese outside a Chinese locale.
    for (const char* face : {"Sans Serif", "sans-serif", "Sans", "Monospace", "monospace",
                             "DejaVu Sans Mono", "Noto Sans", "Cantarell", "Ubuntu"})
        Substitute(QString::fromLatin1(face), sans);
    for (const char* face : {"Serif", "serif", "DejaVu Serif", "Liberation Serif", "Noto Serif"})
        Substitute(QString::fromLatin1(face), serif);
    for (const QString& family : gDefaultFamilies) Substitute(family, sans);
}

// Qt keeps the fonts it has resolved, with the faces that drew their missing glyphs, and only
// forgets them when the font database changes; adding and removing an application font (any
// installed file) is the public way to make it change.
void ForgetResolvedFonts() {
    if (QGuiApplication::instance() == nullptr || !FcInit()) return;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    if (pattern == nullptr) return;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return;
    FcChar8* file = nullptr;
    QString path;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
        path = QString::fromUtf8(reinterpret_cast<const char*>(file));
    FcPatternDestroy(match);
    if (path.isEmpty()) return;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id >= 0) QFontDatabase::removeApplicationFont(id);
    // A font object keeps the faces it resolved through such a change; the application's
    // default font, which new widgets start from, is replaced by a fresh copy of itself.
    QFont fresh = QGuiApplication::font();
    const bool kerning = fresh.kerning();
    fresh.setKerning(!kerning);  // a change of its own detaches the copy
    fresh.setKerning(kerning);
    QGuiApplication::setFont(fresh);
}

}  // namespace

void InstallFontSubstitutions() {
    FillSubstitutions();
}

void PreferSimplifiedChineseBehindDefaultFont() {
    if (QGuiApplication::instance() == nullptr) return;
    const QFont font = QGuiApplication::font();
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    const QStringList sans = CjkSans();
    for (const QString& family : families)
        if (!QFont::substitutes(family).contains(sans.front())) {
            if (!gDefaultFamilies.contains(family)) gDefaultFamilies << family;
            Substitute(family, sans);
        }
}

void UseChineseForms(TChineseForms forms) {
    if (forms == gForms) return;
    gForms = forms;
    FillSubstitutions();
    ForgetResolvedFonts();
}

TChineseForms ChineseFormsInUse() {
    return gForms;
}

QString FamilyDrawing(const QFont& font, const QString& text) {
    for (const QChar c : text) {
        if (c.script() != QChar::Script_Han) continue;
        QTextLayout layout(QString(c), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.isEmpty()) return {};
        // Spelt as the font database spells it, not as the substitution table asked for it.
        const QString drawn = runs.front().rawFont().familyName();
        for (const QString& family : QFontDatabase::families())
            if (family.compare(drawn, Qt::CaseInsensitive) == 0) return family;
        return drawn;
    }
    return {};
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
