// The face names the programs ask for, mapped onto fonts that the set-up installs.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Registers substitutes for "MS Sans Serif", "Arial", "Arial Black", "宋体" and "黑体", and puts
// the simplified-Chinese faces first behind the Latin faces and the desktop's default families
// (menus and dialogs included), so Chinese is never drawn with Japanese glyph forms, whatever
// the locale. Call before the first widget exists; calling it again changes nothing.
void InstallFontSubstitutions();

// Once the application object exists: puts the simplified-Chinese faces behind the family the
// desktop gives the application's default font (menus, dialogs), whatever its name. Calling it
// again changes nothing.
void PreferSimplifiedChineseBehindDefaultFont();

// The regional forms Chinese characters are drawn in: the same characters take different
// shapes in the mainland's, Taiwan's and Hong Kong's standards, and each has its own cut of
// the CJK faces (Noto Sans CJK SC, TC, HK).
enum class TChineseForms { Simplified, Taiwan, HongKong };

// Puts the CJK faces of `forms` first wherever InstallFontSubstitutions put the simplified
// ones (behind the Latin faces, the designed Chinese faces and the desktop's default
// families), with the simplified faces behind them and in their place when the region's are
// not installed. When text has been drawn already, Qt forgets the fonts it resolved, so the
// next paint takes the new forms; a font object that lived through one such change keeps its
// faces through the next, so a process changes its forms once, as its windows are made (new
// widgets after that follow every change). InstallFontSubstitutions starts with Simplified.
void UseChineseForms(TChineseForms forms);
TChineseForms ChineseFormsInUse();

// The family that draws the first Chinese character of `text` in `font`, for tests: "Noto
// Sans CJK TC" under Taiwan's forms; empty when `text` holds none.
QString FamilyDrawing(const QFont& font, const QString& text);

// A font of the named face whose glyphs are `pixelHeight` pixels high (a negative form height
// of -11 is 11 pixels; 8 points at 96 dpi).
QFont MakeFont(const QString& face, int pixelHeight, bool bold = false);

// The family that will actually draw text asked for in `face` (after substitution), for tests.
QString ResolvedFamily(const QString& face);

}  // namespace platform
