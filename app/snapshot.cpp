// snapshot [--locale LOCALE] DIR: runs the programs without a display and writes pictures of their
// windows as PNG files into DIR (created when missing): naming-window-start.png as the naming
// window opens, naming-window.png after one click on its button, wannianli-window.png as the
// standalone calendar program (wannianli) opens. Exit code 0 on success, 1 when a file
// cannot be written, 2 on a usage error. --locale sets the locale the calendar's weekday and
// month names come from (LC_ALL, for example zh_CN.UTF-8); without it the user's own is used.
// With QT_SCALE_FACTOR=2 in the environment the pictures show a high-density screen, at twice
// the pixels each way (docs/hidpi-naming-window.png is naming-window.png taken so).
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Program.h"
#include "app/CalendarWindow.h"
#include "app/NamingWindow.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/qt/Fonts.h"

namespace {

bool Save(QWidget* window, const QDir& dir, const QString& name) {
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
    const bool withLocale = argc == 4 && std::strcmp(argv[1], "--locale") == 0;
    if (argc != 2 && !withLocale) {
        std::fprintf(stderr, "usage: snapshot [--locale LOCALE] DIR\n");
        return 2;
    }
    if (withLocale) setenv("LC_ALL", argv[2], 1);  // read when the application object starts
    const char* const directory = argv[argc - 1];
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    CnCalendar::BuildSexagenaryNames();
    platform::InstallFontSubstitutions();
    QApplication qtApplication(argc, argv);
    const QDir dir(QString::fromLocal8Bit(directory));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "snapshot: cannot create %s\n", directory);
        return 1;
    }

    bool ok = true;
    // The pictures are taken once the event loop runs, then each program is closed as a user
    // would; web links go nowhere.
    RunProgram([](const QString&) {},
               [&] {
                   QTimer::singleShot(0, [&] {
                       ok = Save(Form1, dir, "naming-window-start.png") && ok;
                       Form1->FlatButton1->click();
                       ok = Save(Form1, dir, "naming-window.png") && ok;
                       Form1->close();
                   });
               });
    RunCalendarProgram([&] {
        QTimer::singleShot(0, [&] {
            ok = Save(Form2, dir, "wannianli-window.png") && ok;
            Form2->close();
        });
    });
    return ok ? 0 : 1;
}
