// A desktop's look, set from outside: the default font and a light or dark palette, as a
// desktop's platform theme would hand them to the programs. For pictures and tests that must
// show the windows under settings other than the machine's own.
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

namespace platform {

// "Family,points" (for example "Noto Sans CJK SC,11"; points 1..72, a fraction allowed) -> the
// font; nullopt for anything else.
std::optional<QFont> ParseDesktopFont(const QString& text);

// A dark palette as dark desktop schemes give it: light text on near-black grounds.
QPalette DarkPalette();

// True when `palette` draws dark grounds with light text, as a dark desktop scheme does.
bool IsDarkPalette(const QPalette& palette);

// Once the application object exists: makes `font` the application's default font and, with
// `dark`, DarkPalette() its palette, as a platform theme would.
void ApplyDesktopLook(const std::optional<QFont>& font, bool dark);

}  // namespace platform
