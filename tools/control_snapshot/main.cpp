// control_snapshot: renders the calendar control headless into PNG files, for the documentation.
//
//   control_snapshot [--locale NAME] [--date YYYY-MM-DD] OUTPUT_DIR
//
// --locale sets the locale the weekday and month names come from (LC_ALL, for example
// zh_CN.UTF-8); without it the user's own locale is used. --date writes only
// calendar-YYYY-MM-DD.png: the calendar window's configuration on that civil date (Julian up to
// 1582-10-04, Gregorian from 1582-10-15, years 1 to 2100), that day selected.
// Without --date it writes calendar-2009-09.png (the calendar window's configuration on
// 2009-09-04), calendar-2009-09-weeknum.png (week numbers on), calendar-2009-09-notitle.png (no
// title) and calendar-2009-09-background.png (a background picture blended in). Exit status 0 when
// all four were written, 1 on a write failure, 2 on bad arguments. With QT_SCALE_FACTOR=2 in the
// environment the pictures show a high-density screen: twice the pixels each way
// (docs/hidpi-calendar-2009-09.png is calendar-2009-09.png taken so).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/dayinfo/DateReader.h"
#include "platform/DateTime.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Fonts.h"

namespace {

using chncal::TChnCalendar;
using chncal::TDayFont;

// 2009-09-04 06:30:56.89, the date the calendar window was designed with.
constexpr platform::TDateTime kDesignedDate = 40060.27149178241;

// The calendar window's settings for its control, written in their stored order.
void ApplyWindowConfiguration(TChnCalendar& cal) {
    cal.BeginLoading();
    cal.SetShowTitle(true);
    cal.SetShowWeekNum(false);
    cal.SetShowFrame(true);
    cal.SetShowWeekNumLine(true);
    cal.SetHideSelection(false);
    TDayFont date;
    date.SetName(QStringLiteral("黑体"));
    date.SetPixelHeight(12);
    date.SetBold(true);
    date.SetColor(platform::clWindowText);
    date.SetCharset(1);
    cal.SetFontDate(date);
    TDayFont lunar;
    lunar.SetName(QStringLiteral("宋体"));
    lunar.SetPixelHeight(12);
    lunar.SetColor(0xEEEEEE);
    lunar.SetCharset(134);
    cal.SetFontCnDate(lunar);
    cal.SetColorTitleWeekLine(0xC5C5C5);
    cal.SetColorTitleWeekEnd(platform::clRed);
    cal.SetColorTitleWeek(0x4F4F4F);
    cal.SetColorCnDate(platform::clGreen);
    cal.SetColorDate(0x4F4F4F);
    cal.SetColorHoliday(0x0080FF);
    cal.SetColorLunarHolDay(0xFF5353);
    cal.SetColorCnHolDay(0x0080FF);
    cal.SetColorSelectedStart(0x53AE00);
    cal.SetColorSelectedEnd(0x65D500);
    cal.SetColorSelectedFrame(0x469300);
    cal.SetColorWeekNum(platform::clGray);
    cal.SetColorShowFrame(platform::clGray);
    cal.SetColorBackYear(0xDDE8FF);
    cal.SetColorBackMonth(0xEBEBEB);
    cal.SetColorTitleToday(platform::clBlue);
    cal.SetColorTitleMonth(0xC08080);
    cal.SetColorTitleYear(platform::clBlue);
    cal.SetColorTitleSelected(platform::clGray);
    cal.SetColorTitleConstellation(platform::clBlack);
    cal.SetColorTitleAnimalsYear(platform::clBlack);
    cal.SetDateTime(kDesignedDate);
    cal.SetCnDate(QStringLiteral("七月十六"));
    cal.SetCnMonth(QStringLiteral("七月"));
    cal.SetCnDay(QStringLiteral("十六"));
    cal.SetCenter(false);
    cal.SetAlphaBlend(50);
    cal.EndLoading();
}

// A picture of our own: a red and gold disc with rings on white (white is left out of the
// blend, since the picture's top-left pixel is white).
QImage MakePicture() {
    QImage picture(240, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(QPointF(120, 100), 95);
    disc.setColorAt(0.0, QColor(255, 214, 102));
    disc.setColorAt(0.6, QColor(230, 80, 50));
    disc.setColorAt(1.0, QColor(170, 20, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(120, 100), 95, 95);
    painter.setBrush(Qt::NoBrush);
    for (int r = 20; r <= 80; r += 20) {
        painter.setPen(QPen(QColor(255, 240, 200), 3));
        painter.drawEllipse(QPointF(120, 100), r, r);
    }
    return picture;
}

// Builds a window like the calendar window around one configured control, lets `adjust` change
// it after the window exists, and saves the control's pixels.
bool Snapshot(const QString& path, const std::function<void(TChnCalendar&)>& adjust) {
    QWidget form;
    form.setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 11));
    form.setAutoFillBackground(true);
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, platform::ToQColor(platform::clBtnFace));
    form.setPalette(palette);
    form.resize(483, 480);

    auto* cal = new TChnCalendar(&form);
    cal->setGeometry(80, 80, 313, 253);
    // The window sets the clock's date when it is created; keep it on the designed date.
    cal->SetClock([] { return kDesignedDate; });
    ApplyWindowConfiguration(*cal);
    form.show();
    QApplication::processEvents();
    if (adjust) adjust(*cal);
    QApplication::processEvents();

    const bool saved = cal->grab().save(path, "PNG");
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write",
                 qPrintable(QDir::toNativeSeparators(path)));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    const char* outputDir = nullptr;
    const char* locale = nullptr;
    const char* dateText = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--locale") == 0 && i + 1 < argc && locale == nullptr) {
            locale = argv[++i];
        } else if (std::strcmp(argv[i], "--date") == 0 && i + 1 < argc && dateText == nullptr) {
            dateText = argv[++i];
        } else if (argv[i][0] != '-' && outputDir == nullptr) {
            outputDir = argv[i];
        } else {
            outputDir = nullptr;
            break;
        }
    }
    if (outputDir == nullptr) {
        std::fprintf(stderr,
                     "usage: control_snapshot [--locale NAME] [--date YYYY-MM-DD] OUTPUT_DIR\n");
        return 2;
    }
    std::optional<platform::TDateTime> date;
    if (dateText != nullptr) {
        // Read as the standalone calendar reads its --date (any Western form, its messages).
        const std::string typed = QString::fromLocal8Bit(dateText).toStdString();
        const DateReader::DateReading reading =
            DateReader::ReadTypedDate(typed, DateReader::TypedCalendars::Western);
        if (!reading.date) {
            std::fprintf(stderr, "control_snapshot: %s\n",
                         DateReader::ChineseRefusal(reading, typed).c_str());
            return 2;
        }
        date = platform::TryEncodeCivilDate(reading.date->year, reading.date->month,
                                            reading.date->day);
    }
    if (locale != nullptr) setenv("LC_ALL", locale, 1);  // read when the application object starts
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::InstallFontSubstitutions();
    QApplication app(argc, argv);

    const QDir dir(QString::fromLocal8Bit(outputDir));
    if (!dir.exists()) {
        std::fprintf(stderr, "no such directory: %s\n", outputDir);
        return 2;
    }
    if (date) {
        const QString name =
            QStringLiteral("calendar-%1.png").arg(QString::fromLocal8Bit(dateText));
        const bool saved =
            Snapshot(dir.filePath(name), [&](TChnCalendar& cal) { cal.SetDateTime(*date); });
        return saved ? 0 : 1;
    }
    bool ok = Snapshot(dir.filePath("calendar-2009-09.png"), {});
    ok = Snapshot(dir.filePath("calendar-2009-09-weeknum.png"),
                  [](TChnCalendar& cal) {
                      cal.SetShowWeekNum(true);
                      cal.SetShowTitle(true);  // shares the width out again around the wider column
                  }) &&
         ok;
    ok = Snapshot(dir.filePath("calendar-2009-09-notitle.png"),
                  [](TChnCalendar& cal) { cal.SetShowTitle(false); }) &&
         ok;
    ok = Snapshot(dir.filePath("calendar-2009-09-background.png"),
                  [](TChnCalendar& cal) {
                      cal.SetCenter(true);
                      cal.SetStretch(true);
                      cal.SetAlphaBlend(35);
                      cal.SetBackGround(MakePicture());
                  }) &&
         ok;
    return ok ? 0 : 1;
}
