// snapshot [--locale LOCALE] [--font "FAMILY,POINTS"] [--palette light|dark]
//          [--date YYYY-MM-DD [--size WxH|min] [--now HH:MM] [--name FILE.png]] [--notice FILE]
//          DIR:
// runs the programs without a display and writes pictures of their windows as PNG files into
// DIR (created when missing).
//
// Without --date: naming-window-start.png as the naming window opens, naming-window.png after
// one click on its button; and of the standalone calendar (wannianli), with today set to
// 2024-02-10 and 2024-02-14 selected: wannianli-window.png at its starting size,
// wannianli-resized.png after the window was made 1.4 times as large and a little wider (the
// calendar and its almanac pane grow together), go-to-date.png with its "转到日期" dialog
// holding a lunar date, and go-to-date-error.png after a date that does not exist was asked
// for, and wannianli-almanac.png on 2024-07-25 with its almanac pane filled.
// With --date: only wannianli-YYYY-MM-DD.png (or --name), the standalone calendar opened on that
// civil date (Julian up to 1582-10-04, Gregorian from 1582-10-15), at its starting size, at
// --size WxH, or at the smallest size it allows (--size min); with --now that day is today and
// the clock at HH:MM, so the almanac pane marks that hour.
// With --notice FILE: only holiday-import.png (or --name), the standalone calendar's
// "导入放假通知" dialog with the text of FILE pasted in and read.
//
// --font and --palette stand for the desktop's settings: its default font (for example
// "Noto Sans CJK SC,11") and a dark scheme, as a platform theme would hand them over.
//
// Exit code 0 on success, 1 when a file cannot be written, 2 on a usage error. --locale sets the
// locale the calendar's weekday and month names come from (LC_ALL, for example zh_CN.UTF-8);
// without it the user's own is used. With QT_SCALE_FACTOR=2 in the environment the pictures show
// a high-density screen, at twice the pixels each way. Window sizes are not remembered: the
// calendar's settings go to a temporary folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/DateInput.h"
#include "app/GoToDateDialog.h"
#include "app/HolidayImportDialog.h"
#include "app/NamingWindow.h"
#include "app/Program.h"
#include "app/StandaloneCalendar.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/DateTime.h"
#include "platform/ShownText.h"
#include "platform/qt/DesktopLook.h"
#include "platform/qt/Fonts.h"

namespace {

bool Save(QWidget* window, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name);
    if (!window->grab().save(path, "PNG")) {
        std::fprintf(stderr, "snapshot: cannot write %s\n",
                     platform::EscapeControls(path.toStdString()).c_str());
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: snapshot [--locale LOCALE] [--font \"FAMILY,POINTS\"] "
        "[--palette light|dark]\n"
        "                [--date YYYY-MM-DD [--size WxH|min] [--now HH:MM] [--name FILE.png]]\n"
        "                [--notice FILE [--name FILE.png]] DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* locale = nullptr;
    const char* dateText = nullptr;
    const char* directory = nullptr;
    const char* fontText = nullptr;
    const char* paletteText = nullptr;
    const char* sizeText = nullptr;
    const char* nameText = nullptr;
    const char* nowText = nullptr;
    const char* noticeText = nullptr;
    for (int i = 1; i < argc; ++i) {
        const auto option = [&](const char* name, const char*& value) {
            if (std::strcmp(argv[i], name) != 0 || i + 1 >= argc || value != nullptr) return false;
            value = argv[++i];
            return true;
        };
        if (option("--locale", locale) || option("--date", dateText) ||
            option("--font", fontText) || option("--palette", paletteText) ||
            option("--size", sizeText) || option("--name", nameText) ||
            option("--notice", noticeText) || option("--now", nowText)) {
            continue;
        } else if (argv[i][0] != '-' && !directory) {
            directory = argv[i];
        } else {
            return Usage();
        }
    }
    if (directory == nullptr) return Usage();
    if (sizeText != nullptr && dateText == nullptr) return Usage();
    if (nameText != nullptr && dateText == nullptr && noticeText == nullptr) return Usage();
    if (noticeText != nullptr && dateText != nullptr) return Usage();
    if (nowText != nullptr && dateText == nullptr) return Usage();
    // Minutes after midnight of --now.
    std::optional<int> nowMinute;
    if (nowText != nullptr) {
        const QStringList parts = QString::fromLatin1(nowText).split(QLatin1Char(':'));
        bool okH = false;
        bool okM = false;
        const int hour = parts.size() == 2 ? parts[0].toInt(&okH) : -1;
        const int minute = parts.size() == 2 ? parts[1].toInt(&okM) : -1;
        if (!okH || !okM || hour < 0 || hour > 23 || minute < 0 || minute > 59) return Usage();
        nowMinute = hour * 60 + minute;
    }
    std::optional<QFont> font;
    if (fontText != nullptr) {
        font = platform::ParseDesktopFont(QString::fromLocal8Bit(fontText));
        if (!font) return Usage();
    }
    const bool dark = paletteText != nullptr && std::strcmp(paletteText, "dark") == 0;
    if (paletteText != nullptr && !dark && std::strcmp(paletteText, "light") != 0) return Usage();
    // 0 x 0 for the smallest size the window allows; invalid for its starting size.
    QSize size;
    if (sizeText != nullptr) {
        if (std::strcmp(sizeText, "min") == 0) {
            size = QSize(0, 0);
        } else {
            const QStringList parts = QString::fromLatin1(sizeText).split(QLatin1Char('x'));
            bool okW = false;
            bool okH = false;
            if (parts.size() == 2) size = QSize(parts[0].toInt(&okW), parts[1].toInt(&okH));
            if (!okW || !okH || size.width() < 1 || size.height() < 1 || size.width() > 8000 ||
                size.height() > 8000)
                return Usage();
        }
    }
    std::optional<platform::TDateTime> date;
    if (dateText != nullptr) {
        const TDateInput input = ReadWesternDate(QString::fromLocal8Bit(dateText));
        if (!input.date) {
            std::fprintf(stderr, "snapshot: %s\n",
                         platform::EscapeControls(input.error.toStdString()).c_str());
            return 2;
        }
        date = input.date;
    }
    if (locale != nullptr) setenv("LC_ALL", locale, 1);  // read when the application object starts
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    CnCalendar::BuildSexagenaryNames();
    platform::InstallFontSubstitutions();
    QApplication qtApplication(argc, argv);
    platform::ApplyDesktopLook(font, dark);
    const QDir dir(QString::fromLocal8Bit(directory));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "snapshot: cannot create %s\n",
                     platform::EscapeControls(directory).c_str());
        return 1;
    }
    QTemporaryDir settingsDir;
    TCalendarSettings settings(settingsDir.filePath(QStringLiteral("wannianli.conf")));

    bool ok = true;
    if (noticeText != nullptr) {
        QFile file(QString::fromLocal8Bit(noticeText));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "snapshot: cannot read %s\n",
                         platform::EscapeControls(noticeText).c_str());
            return 2;
        }
        const QString text = QString::fromUtf8(file.readAll());
        const platform::TDateTime today = *platform::TryEncodeCivilDate(2026, 11, 6) + 0.5;
        RunCalendarProgram(settings, TCalendarStart{{}, [today] { return today; }}, [&] {
            QTimer::singleShot(0, [&] {
                // Where a user's file lies, not this machine's.
                Form2->Standalone->SetHolidayFile("/home/user/.local/share/cncal/holidays.txt");
                THolidayImportDialog* dialog = Form2->Standalone->OpenHolidayImport();
                dialog->NoticeEdit->setPlainText(text);
                dialog->Reread();
                ok = Save(dialog, dir,
                          nameText != nullptr ? QString::fromLocal8Bit(nameText)
                                              : QStringLiteral("holiday-import.png")) &&
                     ok;
                dialog->reject();
                Form2->close();
            });
        });
        return ok ? 0 : 1;
    }
    if (date) {
        std::function<platform::TDateTime()> clock;
        if (nowMinute) {
            const platform::TDateTime now = *date + *nowMinute / (24.0 * 60);
            clock = [now] { return now; };
        }
        RunCalendarProgram(settings, TCalendarStart{date, clock}, [&] {
            QTimer::singleShot(0, [&] {
                if (size.isValid()) {
                    Form2->resize(size.isEmpty() ? Form2->minimumSize() : size);
                    QApplication::processEvents();
                }
                const QString name =
                    nameText != nullptr
                        ? QString::fromLocal8Bit(nameText)
                        : QStringLiteral("wannianli-%1.png").arg(QString::fromLocal8Bit(dateText));
                ok = Save(Form2, dir, name) && ok;
                Form2->close();
            });
        });
        return ok ? 0 : 1;
    }

    // The pictures are taken once the event loop runs, then each program is closed as a user
    // would; web links go nowhere.
    RunProgram([](const QString&) { return true; },
               [&] {
                   QTimer::singleShot(0, [&] {
                       ok = Save(Form1, dir, "naming-window-start.png") && ok;
                       Form1->FlatButton1->click();
                       ok = Save(Form1, dir, "naming-window.png") && ok;
                       Form1->close();
                   });
               });
    const platform::TDateTime today = *platform::TryEncodeCivilDate(2024, 2, 10) + 0.5;
    RunCalendarProgram(
        settings,
        TCalendarStart{platform::TryEncodeCivilDate(2024, 2, 14), [today] { return today; }}, [&] {
            QTimer::singleShot(0, [&] {
                ok = Save(Form2, dir, "wannianli-window.png") && ok;
                // The almanac pane on a day that has all of its rows filled.
                Form2->ChnCalendar1->SetDateTime(*platform::TryEncodeCivilDate(2024, 7, 25));
                ok = Save(Form2, dir, "wannianli-almanac.png") && ok;
                Form2->ChnCalendar1->SetDateTime(*platform::TryEncodeCivilDate(2024, 2, 14));
                const QSize start = Form2->size();
                Form2->resize(start * 1.4 + QSize(60, 0));
                ok = Save(Form2, dir, "wannianli-resized.png") && ok;
                Form2->resize(start);
                TGoToDateDialog* dialog = Form2->Standalone->OpenGoToDate();
                dialog->DateEdit->setText(QStringLiteral("农历 2024 正月 十五"));
                ok = Save(dialog, dir, "go-to-date.png") && ok;
                dialog->DateEdit->setText(QStringLiteral("2023-02-29"));
                dialog->accept();
                ok = Save(dialog, dir, "go-to-date-error.png") && ok;
                // An era name that several eras carry: the eras to choose from.
                dialog->DateEdit->setText(QStringLiteral("建武二年三月初五"));
                dialog->accept();
                ok = Save(dialog, dir, "go-to-date-eras.png") && ok;
                dialog->reject();
                Form2->close();
            });
        });
    return ok ? 0 : 1;
}
