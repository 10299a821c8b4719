// snapshot DIR: renders the program's windows without a display and writes them as PNG files
// into DIR (created when missing): naming-window-start.png as the window opens,
// naming-window.png after one click on its button, calendar-window.png. Exit code 0 on success,
// 1 when a file cannot be written, 2 on a usage error.
#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"

namespace {

bool Save(QWidget* window, const QDir& dir, const QString& name) {
    window->show();
    QApplication::processEvents();
    const QString path = dir.filePath(name);
    if (!window->grab().save(path, "PNG")) {
        std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshot DIR\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::InstallFontSubstitutions();
    QApplication qtApplication(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "snapshot: cannot create %s\n", argv[1]);
        return 1;
    }

    // Web links would go nowhere here.
    platform::TApplication application;
    application.CreateForm(Form1, [](const QString&) {});
    application.CreateForm(Form2);

    bool ok = Save(Form1, dir, "naming-window-start.png");
    Form1->FlatButton1->click();
    ok = Save(Form1, dir, "naming-window.png") && ok;
    ok = Save(Form2, dir, "calendar-window.png") && ok;
    return ok ? 0 : 1;
}
