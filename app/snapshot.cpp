// snapshot DIR: runs the programs without a display and writes pictures of their windows as
// PNG files into DIR (created when missing): naming-window-start.png as the naming window
// opens, naming-window.png after one click on its button, calendar-window.png as the
// standalone calendar program opens. Exit code 0 on success, 1 when a file cannot be written,
// 2 on a usage error.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/Program.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshot DIR\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    CnCalendar::BuildSexagenaryNames();
    platform::InstallFontSubstitutions();
    QApplication qtApplication(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "snapshot: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    // The pictures are taken once the event loop runs, then each program is closed as a user
    // would; web links go nowhere.
    RunProgram([](const QString&) {}, [&] {
        QTimer::singleShot(0, [&] {
            ok = Save(Form1, dir, "naming-window-start.png") && ok;
            Form1->FlatButton1->click();
            ok = Save(Form1, dir, "naming-window.png") && ok;
            Form1->close();
        });
    });
    RunCalendarProgram([&] {
        QTimer::singleShot(0, [&] {
            ok = Save(Form2, dir, "calendar-window.png") && ok;
            Form2->close();
        });
    });
    return ok ? 0 : 1;
}
