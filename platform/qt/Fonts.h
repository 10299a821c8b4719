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

// A font of the named face whose glyphs are `pixelHeight` pixels high (a negative form height
// of -11 is 11 pixels; 8 points at 96 dpi).
QFont MakeFont(const QString& face, int pixelHeight, bool bold = false);

// The family that will actually draw text asked for in `face` (after substitution), for tests.
QString ResolvedFamily(const QString& face);

}  // namespace platform
