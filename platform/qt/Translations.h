// Qt's own texts (the buttons of its dialogs and message boxes, the edit fields' context menus)
// in the language of the programs' own texts, simplified Chinese, on a Chinese desktop.
#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace platform {

// Qt's folder of translations (QLibraryInfo::TranslationsPath).
QString QtTranslationsFolder();

// Under a Chinese `locale`, loads Qt's simplified-Chinese texts ("qtbase_zh_CN" from `folder`)
// into the running application and returns the translator that holds them: they apply until it
// is destroyed. Null, with Qt's English texts left as they are, for any other language and
// when the file is missing or unreadable. Needs the QApplication.
std::unique_ptr<QTranslator> InstallQtTranslation(const QLocale& locale = QLocale::system(),
                                                  const QString& folder = QtTranslationsFolder());

}  // namespace platform
