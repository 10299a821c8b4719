// The standalone calendar (wannianli): dates as typed, the go-to-date dialog, keys and wheel,
// the mark of today, the colours of the two kinds of festival, the window that grows with the
// calendar and the size it remembers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CivilDays.h"
#include "DarkPalette.h"
#include "QtPrinters.h"
#include "app/AlmanacPane.h"
#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/DateInput.h"
#include "app/GoToDateDialog.h"
#include "app/Program.h"
#include "app/StandaloneCalendar.h"
#include "calendar/control/ChnCalendarRender.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/AtomicFile.h"
#include "platform/qt/DrawGrid.h"

namespace {

using platform::TDateTime;

// ---- Dates as typed ----

TEST(DateInput, TheDayCountFollowsTheCivilCalendarAcrossTheReform) {
    EXPECT_EQ(Day(1899, 12, 30), 0);
    EXPECT_EQ(Day(2009, 9, 4), 40060);
    // Julian 1582-10-04 is followed directly by Gregorian 1582-10-15.
    EXPECT_EQ(Day(1582, 10, 15) - Day(1582, 10, 4), 1);
    EXPECT_EQ(platform::TryEncodeCivilDate(1582, 10, 10), std::nullopt);
    // 1500 is a Julian leap year, 1700 a Gregorian common year.
    EXPECT_TRUE(platform::TryEncodeCivilDate(1500, 2, 29).has_value());
    EXPECT_EQ(platform::TryEncodeCivilDate(1700, 2, 29), std::nullopt);
    for (const TDateTime value :
         {Day(1, 1, 1), Day(1574, 1, 23), Day(1582, 10, 4), Day(1582, 10, 15), Day(2100, 12, 31)}) {
        // The day of a value is its integer part, so a time of day keeps it on a day of 1900 on.
        const std::optional<platform::DateParts> back =
            platform::TryDecodeCivilDate(value >= 0 ? value + 0.75 : value);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(platform::TryEncodeCivilDate(back->year, back->month, back->day), value);
    }
}

TEST(DateInput, ReadsWesternAndLunarDatesAndSaysWhyNot) {
    struct Case {
        const char* text;
        const char* day;      // the civil day it names, or nullptr when refused
        const char* because;  // a piece of the message when refused
    };
    const Case cases[] = {
        {"2024-02-10", "2024-02-10", nullptr},
        {" 2024-2-9 ", "2024-02-09", nullptr},
        {"1574-01-23", "1574-01-23", nullptr},  // a Julian date
        {"1582-10-15", "1582-10-15", nullptr},
        {"2023-02-29", nullptr, "公历2023年2月没有29日"},
        {"2024-13-01", nullptr, "公历没有13月"},
        {"1582-10-10", nullptr, "1582年10月5日至14日不存在"},
        {"2101-01-01", nullptr, "公元1年至2100年"},
        {"0-01-01", nullptr, "公元1年至2100年"},
        {"", nullptr, "请输入日期"},
        {"tomorrow", nullptr, "不是公历日期"},
        {"2024/02/10x", nullptr, "不是公历日期"},
        {"农历 2024 正月 初一", "2024-02-10", nullptr},
        {"农历2024年正月十五", "2024-02-24", nullptr},
        {"2024 八月 十五", "2024-09-17", nullptr},
        {"农历 2023 闰二月 初一", "2023-03-22", nullptr},
        {"农历 2023 二月 初一", "2023-02-20", nullptr},
        {"农历 2024 闰二月 初一", nullptr, "农历2024年没有闰二月"},
        {"农历 2024 正月 三十", nullptr, "农历2024年正月没有三十"},
        {"农历 2101 正月 初一", nullptr, "公元1年至2100年"},
        {"农历 二〇二四 十三月 初一", nullptr, "没有这个农历月份"},
        {"农历 什么", nullptr, "农历年份须是1至2100"},
        {"农历 2024 正月 初一 早上", nullptr, "不是农历日期"},
    };
    for (const Case& c : cases) {
        const TDateInput input = ReadDateInput(QString::fromUtf8(c.text));
        if (c.day != nullptr) {
            ASSERT_TRUE(input.date.has_value()) << c.text << ": " << input.error.toStdString();
            EXPECT_EQ(Civil(*input.date), c.day) << c.text;
            EXPECT_TRUE(input.error.isEmpty()) << c.text;
            EXPECT_EQ(*input.date, std::floor(*input.date)) << c.text;
        } else {
            EXPECT_FALSE(input.date.has_value()) << c.text;
            EXPECT_TRUE(input.error.contains(QString::fromUtf8(c.because)))
                << c.text << ": " << input.error.toStdString();
        }
    }
}

// ---- The window ----

// The standalone window on a fixed "today" (2024-02-10, 春节), its settings in a folder of its
// own.
class Standalone : public ::testing::Test {
protected:
    static constexpr double kTodayTime = 0.625;

    void SetUp() override {
        ASSERT_TRUE(settingsDir.isValid());
        settings = std::make_unique<TCalendarSettings>(settingsDir.filePath("wannianli.conf"));
        Open();
    }
    void TearDown() override { window.reset(); }

    void Open() {
        window = std::make_unique<TForm2>();
        Calendar()->SetClock([] { return Day(2024, 2, 10) + kTodayTime; });
        standalone = new TStandaloneCalendar(*window, *settings);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }

    chncal::TChnCalendar* Calendar() const { return window->ChnCalendar1; }
    std::string Shown() const { return Civil(Calendar()->DateTime()); }
    platform::TDrawGrid* Grid() const {
        return dynamic_cast<platform::TDrawGrid*>(
            Calendar()->findChild<QWidget*>(QStringLiteral("FGrid")));
    }

    // The cell of day `day` of the shown month, in the control's own pixels.
    QRect CellOf(int day) const {
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(Calendar()->DateTime());
        const int weekday =
            static_cast<int>(CnCalendar::FixedDayNumber(shown->year, shown->month, 1) % 7);
        const int index = weekday + day - 1;  // 0-based from Sunday of the first row
        return Grid()->CellRect(index % 7 + 1, index / 7 + 1).translated(Grid()->pos());
    }

    // Pixels of the picture close to `color` inside `area`.
    static int CountNear(const QImage& image, const QRect& area, QColor color, int tolerance = 40) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (!image.rect().contains(x, y)) continue;
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                        std::abs(c.blue() - color.blue()) <=
                    tolerance)
                    ++count;
            }
        return count;
    }
    QImage Picture() const {
        QApplication::processEvents();
        QImage image = Calendar()->grab().toImage();
        image.setDevicePixelRatio(1);
        return image.scaled(Calendar()->size());
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<TCalendarSettings> settings;
    std::unique_ptr<TForm2> window;
    TStandaloneCalendar* standalone = nullptr;  // owned by the window
};

TEST_F(Standalone, OpensOnTodayWithTheCalendarFillingTheWindow) {
    EXPECT_EQ(Shown(), "2024-02-10");
    EXPECT_EQ(window->Standalone, nullptr);  // only RunCalendarProgram records it
    TCalendarView* view = standalone->View();
    // The window is the menu and the calendar: no margins around the view, and the control,
    // scaled, covers the view exactly.
    EXPECT_EQ(view->width(), window->width());
    EXPECT_EQ(view->height() + window->menuBar()->height(), window->height());
    EXPECT_EQ(view->geometry().topLeft(), QPoint(0, 0));
    const QSizeF drawn = QSizeF(Calendar()->size()) * Calendar()->Zoom();
    EXPECT_NEAR(drawn.width(), view->viewport()->width(), Calendar()->Zoom());
    EXPECT_NEAR(drawn.height(), view->viewport()->height(), Calendar()->Zoom());
    EXPECT_NEAR(Calendar()->Zoom(), TStandaloneCalendar::kStartZoom, 0.01);
}

TEST_F(Standalone, PageKeysStepMonthsAndYearsAndHomeGoesToToday) {
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    };
    const Step steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, "2024-03-10"},
        {Qt::Key_PageDown, Qt::NoModifier, "2024-04-10"},
        {Qt::Key_PageUp, Qt::NoModifier, "2024-03-10"},
        {Qt::Key_PageDown, Qt::ControlModifier, "2025-03-10"},
        {Qt::Key_PageUp, Qt::ControlModifier, "2024-03-10"},
        {Qt::Key_PageUp, Qt::ControlModifier, "2023-03-10"},
        {Qt::Key_Home, Qt::NoModifier, "2024-02-10"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(standalone->View(), static_cast<Qt::Key>(step.key), step.modifiers);
        EXPECT_EQ(Shown(), step.shown)
            << QKeySequence(step.key | step.modifiers).toString().toStdString();
    }
    // Home gives today with the time of day, as the today link does.
    EXPECT_DOUBLE_EQ(Calendar()->DateTime(), Day(2024, 2, 10) + kTodayTime);
    // A month step clamps the day: 31 January -> 29 February (2024 is a leap year).
    Calendar()->SetDateTime(Day(2024, 1, 31));
    QTest::keyClick(standalone->View(), Qt::Key_PageDown);
    EXPECT_EQ(Shown(), "2024-02-29");
    // The calendar ends with 2100: a step beyond it changes nothing.
    Calendar()->SetDateTime(Day(2100, 12, 5));
    QTest::keyClick(standalone->View(), Qt::Key_PageDown);
    QTest::keyClick(standalone->View(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "2100-12-05");
}

TEST_F(Standalone, ArrowKeysMoveTheDayAndCrossIntoTheNeighbouringMonths) {
    struct Step {
        Qt::Key key;
        const char* from;
        const char* to;
    };
    const Step steps[] = {
        {Qt::Key_Right, "2024-02-10", "2024-02-11"},
        {Qt::Key_Left, "2024-02-01", "2024-01-31"},
        {Qt::Key_Right, "2024-02-29", "2024-03-01"},
        {Qt::Key_Up, "2024-02-03", "2024-01-27"},
        {Qt::Key_Down, "2024-02-27", "2024-03-05"},
        {Qt::Key_Down, "2023-12-28", "2024-01-04"},
        // The days the 1582 reform removed are stepped over.
        {Qt::Key_Right, "1582-10-04", "1582-10-15"},
        {Qt::Key_Left, "1582-10-15", "1582-10-04"},
    };
    for (const Step& step : steps) {
        const TDateInput from = ReadWesternDate(QString::fromUtf8(step.from));
        Calendar()->SetDateTime(*from.date);
        QTest::keyClick(standalone->View(), step.key);
        EXPECT_EQ(Shown(), step.to) << step.from;
        // The grid's selection follows the day (CellOf lays out civil months, which the control
        // does from 1583 on).
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(Calendar()->DateTime());
        if (shown->year <= 1582) continue;
        const QRect cell = CellOf(shown->day);
        EXPECT_TRUE(Grid()->CellRect(Grid()->Col(), Grid()->Row()).translated(Grid()->pos()) ==
                    cell)
            << step.from;
    }
}

TEST_F(Standalone, TheWheelOverTheTitleStepsMonthsAndOverTheGridDoesNot) {
    TCalendarView* view = standalone->View();
    const qreal zoom = Calendar()->Zoom();
    const auto wheel = [&](QPointF calendarPoint, int delta) {
        const QPointF at = calendarPoint * zoom;
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    const QPointF title(150, 20);
    wheel(title, -120);
    EXPECT_EQ(Shown(), "2024-03-10");
    wheel(title, 120);
    wheel(title, 120);
    EXPECT_EQ(Shown(), "2024-01-10");
    // Half notches add up to one step.
    wheel(title, -60);
    EXPECT_EQ(Shown(), "2024-01-10");
    wheel(title, -60);
    EXPECT_EQ(Shown(), "2024-02-10");
    // Over the day grid the wheel does not step months.
    wheel(QPointF(150, Grid()->y() + 60), -120);
    EXPECT_EQ(Shown().substr(0, 7), "2024-02");
}

TEST_F(Standalone, TodayStaysMarkedWhileAnotherDayIsSelected) {
    const QColor mark = platform::ToQColor(TStandaloneCalendar::kTodayColor);
    EXPECT_GT(CountNear(Picture(), CellOf(10), mark), 20);

    Calendar()->SetDateTime(Day(2024, 2, 21));
    const QImage picture = Picture();
    EXPECT_GT(CountNear(picture, CellOf(10), mark), 20);
    // Only today's cell carries the mark.
    EXPECT_EQ(CountNear(picture, CellOf(21), mark), 0);
    EXPECT_EQ(CountNear(picture, CellOf(11), mark), 0);

    // In another month the 10th is not today.
    Calendar()->SetDateTime(Day(2024, 3, 21));
    EXPECT_EQ(CountNear(Picture(), Grid()->geometry(), mark), 0);
}

TEST_F(Standalone, TraditionalFestivalsAndTermsAreRedAndWesternOnesApart) {
    EXPECT_EQ(Calendar()->ColorCnHolDay(), TStandaloneCalendar::kTraditionalColor);
    EXPECT_EQ(Calendar()->ColorLunarHolDay(), TStandaloneCalendar::kTraditionalColor);
    EXPECT_NE(Calendar()->ColorHoliday(), TStandaloneCalendar::kTraditionalColor);

    // February 2024: 立春 on the 4th (a term), 情人节 on the 14th (Western), 元宵节 on the
    // 24th (traditional). Away from the selection, each lunar line shows its colour.
    Calendar()->SetDateTime(Day(2024, 2, 27));
    const QImage picture = Picture();
    const QColor red = platform::ToQColor(TStandaloneCalendar::kTraditionalColor);
    const QColor western = platform::ToQColor(TStandaloneCalendar::kWesternColor);
    const auto lowerHalf = [&](int day) {
        const QRect cell = CellOf(day);
        return cell.adjusted(0, cell.height() / 2, 0, 0);
    };
    EXPECT_GT(CountNear(picture, lowerHalf(4), red), 5);
    EXPECT_GT(CountNear(picture, lowerHalf(24), red), 5);
    EXPECT_EQ(CountNear(picture, lowerHalf(14), red), 0);
    EXPECT_GT(CountNear(picture, lowerHalf(14), western), 5);
}

TEST_F(Standalone, GrowingTheWindowGrowsCellsAndTexts) {
    TCalendarView* view = standalone->View();
    // Only the day numbers are drawn, so the dark pixels of a cell are its number's.
    Calendar()->OnDrawCnDateCell = [](chncal::TChnCalendar*, int, QPainter&, const QRect&, bool,
                                      QString&, bool& draw) { draw = false; };
    const auto inkHeightOfDay = [&](int day) {
        // The day number's dark pixels in the view's own picture (window pixels).
        QApplication::processEvents();
        QImage image = view->grab().toImage();
        image.setDevicePixelRatio(1);
        const qreal zoom = Calendar()->Zoom() * image.width() / view->width();
        const QRect cell = CellOf(day);
        const QRect inView(
            QPoint(std::lround(cell.left() * zoom), std::lround(cell.top() * zoom)),
            QPoint(std::lround(cell.right() * zoom), std::lround(cell.bottom() * zoom)));
        int top = -1, bottom = -1;
        for (int y = inView.top(); y <= inView.bottom(); ++y)
            for (int x = inView.left(); x <= inView.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    };
    Calendar()->SetDateTime(Day(2024, 2, 27));
    const qreal zoomBefore = Calendar()->Zoom();
    const int cellBefore = Grid()->CellRect(3, 3).width();
    const int inkBefore = inkHeightOfDay(14);
    ASSERT_GT(inkBefore, 0);

    window->resize(window->size() * 2);
    QApplication::processEvents();
    EXPECT_NEAR(Calendar()->Zoom(), zoomBefore * 2, 0.05);
    // The control keeps its own layout; on screen every cell is twice as large ...
    EXPECT_EQ(Grid()->CellRect(3, 3).width(), cellBefore);
    const QSizeF drawn = QSizeF(Calendar()->size()) * Calendar()->Zoom();
    EXPECT_NEAR(drawn.width(), view->viewport()->width(), Calendar()->Zoom());
    EXPECT_NEAR(drawn.height(), view->viewport()->height(), Calendar()->Zoom());
    // ... and so are the texts, drawn at the larger size rather than blown up.
    const int inkAfter = inkHeightOfDay(14);
    EXPECT_NEAR(inkAfter, inkBefore * 2, 3);

    // A window wider than the calendar's proportions: the calendar's own width grows (wider
    // cells), its height stays, and still nothing is left empty.
    window->resize(window->width() + 200, window->height());
    QApplication::processEvents();
    EXPECT_GT(Grid()->CellRect(3, 3).width(), cellBefore);
    EXPECT_EQ(Calendar()->height(), view->BaseSize().height());
    const QSizeF wide = QSizeF(Calendar()->size()) * Calendar()->Zoom();
    EXPECT_NEAR(wide.width(), view->viewport()->width(), Calendar()->Zoom());
}

TEST_F(Standalone, TheZoomDrawsTheCalendarSharpInsteadOfBlowingItUp) {
    // Twice the starting size: the view scales the control's painting by about 3.
    window->resize(window->size() * 2);
    QApplication::processEvents();
    TCalendarView* view = standalone->View();
    const qreal zoom = Calendar()->Zoom();
    ASSERT_GT(zoom, 2.5);
    Calendar()->SetDateTime(Day(2024, 2, 27));
    // Pixels of the day numbers' area that are neither ground nor ink: the blur at glyph edges.
    const auto blurredPixels = [&] {
        QApplication::processEvents();
        QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (const int day : {12, 13, 15, 16, 19, 20}) {
            const QRect cell = CellOf(day);
            const int middle = cell.top() + cell.height() / 2;  // the pixel row, not a fraction
            const QRect area(
                QPoint(std::lround(cell.left() * zoom), std::lround(cell.top() * zoom)),
                QPoint(std::lround(cell.right() * zoom), std::lround(middle * zoom)));
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const int gray = qGray(image.pixel(x, y));
                    if (gray > 110 && gray < 200) ++count;
                }
        }
        return count;
    };
    const int sharp = blurredPixels();
    // The same view with the control's bitmaps left at their own pixels: blown up, blurred.
    Calendar()->SetZoom(1);
    const int blownUp = blurredPixels();
    EXPECT_LT(sharp * 3, blownUp * 2) << sharp << " blurred pixels against " << blownUp;

    // The zoom keeps to its range and ignores what is no number.
    Calendar()->SetZoom(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Calendar()->Zoom(), 1);
    Calendar()->SetZoom(100);
    EXPECT_EQ(Calendar()->Zoom(), chncal::TChnCalendar::kMaxZoom);
    Calendar()->SetZoom(0);
    EXPECT_EQ(Calendar()->Zoom(), chncal::TChnCalendar::kMinZoom);
}

TEST_F(Standalone, TheWindowSizeIsRememberedForTheNextStart) {
    const QSize size = window->size() + QSize(123, 77);
    window->resize(size);
    QApplication::processEvents();
    window->close();
    window.reset();
    settings->sync();

    Open();
    EXPECT_EQ(window->size(), size);
    // A remembered size that makes no sense is not used.
    window.reset();
    settings->setValue(TStandaloneCalendar::kSizeKey, QSize(5, 5));
    Open();
    EXPECT_EQ(window->size(), standalone->View()->SizeAt(TStandaloneCalendar::kStartZoom) +
                                  QSize(0, window->menuBar()->sizeHint().height()));
}

// A save that fails (here a disk that is full) keeps the old file byte for byte and is told:
// a note over the calendar that stays until clicked, and one line on standard error, said once
// while the saves fail for the same reason; with room again the next save writes the file.
TEST_F(Standalone, AFailedSaveIsToldAndTheOldFileStays) {
    settings->setValue(TStandaloneCalendar::kSizeKey, window->size());
    ASSERT_TRUE(settings->sync());
    const QString path = settings->fileName();
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray old = contents();
    ASSERT_FALSE(old.isEmpty());

    platform::detail::SetWriteFunctionForTesting([](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    ::testing::internal::CaptureStderr();
    standalone->WeekNumbersAction->trigger();
    const bool first = settings->sync();
    standalone->WeekNumbersAction->trigger();
    const bool second = settings->sync();
    const std::string said = ::testing::internal::GetCapturedStderr();
    platform::detail::SetWriteFunctionForTesting(nullptr);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(contents(), old);
    const std::string reason =
        "cannot save '" + path.toStdString() + "': cannot write: No space left on device";
    EXPECT_EQ(said, std::string(program_invocation_short_name) + ": " + reason + "\n");
    const QLabel* note = standalone->View()->findChild<QLabel*>(QStringLiteral("EdgeNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("设置未能保存，原来的设置文件保持不变（单击关闭）：\n") +
                                QString::fromStdString(reason));
    // Still there a while later: it waits to be read.
    QTest::qWait(50);
    EXPECT_TRUE(note->isVisible());

    EXPECT_TRUE(settings->sync());
    EXPECT_NE(contents(), old);
    EXPECT_TRUE(contents().contains("weekNumbers=false"));
}

TEST_F(Standalone, ARememberedSizeIsBoundedByTheScreenItOpensOn) {
    const QSize screen = window->screen()->availableGeometry().size();
    const QSize smallest = window->minimumSize();
    ASSERT_TRUE(smallest.width() < screen.width() && smallest.height() < screen.height());
    const QSize between((smallest.width() + screen.width()) / 2,
                        (smallest.height() + screen.height()) / 2);
    struct Case {
        QSize remembered, opened;
    };
    const Case cases[] = {
        {{9999, 9999}, screen},
        {{20000, 20000}, screen},
        {{9999, between.height()}, {screen.width(), between.height()}},
        {{between.width(), 9999}, {between.width(), screen.height()}},
        {between, between},
    };
    for (const Case& c : cases) {
        window.reset();
        settings->setValue(TStandaloneCalendar::kSizeKey, c.remembered);
        Open();
        EXPECT_EQ(window->size(), c.opened) << c.remembered.width() << "x" << c.remembered.height();
    }
}

TEST_F(Standalone, GoToDateJumpsToWesternLunarAndLeapDates) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"2024-02-10", "2024-02-10"},
        {"1949-10-01", "1949-10-01"},
        {"农历 2024 正月 初一", "2024-02-10"},
        {"农历 2023 闰二月 初一", "2023-03-22"},
        {"农历 2020 闰四月 十五", "2020-06-06"},
        {"1582-10-15", "1582-10-15"},
        {"光绪十年三月初五", "1884-03-31"},
        {"民国元年1月1日", "1912-01-01"},
    };
    for (const Case& c : cases) {
        Calendar()->SetDateTime(Day(2000, 1, 1));
        TGoToDateDialog* dialog = standalone->OpenGoToDate();
        ASSERT_TRUE(dialog->isVisible());
        dialog->DateEdit->setText(QString::fromUtf8(c.text));
        QTest::keyClick(dialog->DateEdit, Qt::Key_Return);
        EXPECT_EQ(Shown(), c.shown) << c.text;
        EXPECT_FALSE(dialog->isVisible()) << c.text;
        QApplication::processEvents();
    }
}

TEST_F(Standalone, GoToDateRefusesWhatIsNoDateInTheDialogAndChangesNothing) {
    const char* const refused[] = {
        "2023-02-29", "1582-10-10", "农历 2024 闰二月 初一", "农历 2024 正月 三十", "2101-01-01",
        "garbage",    "农历 x"};
    Calendar()->SetDateTime(Day(2024, 2, 21));
    const TDateTime before = Calendar()->DateTime();
    TGoToDateDialog* dialog = standalone->OpenGoToDate();
    for (const char* text : refused) {
        dialog->DateEdit->setText(QString::fromUtf8(text));
        dialog->Buttons->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(dialog->isVisible()) << text;
        EXPECT_TRUE(dialog->Message->isVisible()) << text;
        EXPECT_EQ(dialog->Message->text(), ReadDateInput(QString::fromUtf8(text)).error) << text;
        EXPECT_EQ(Calendar()->DateTime(), before) << text;
    }
    // Typing again clears the complaint; Cancel leaves the date alone.
    QTest::keyClick(dialog->DateEdit, Qt::Key_Backspace);
    EXPECT_FALSE(dialog->Message->isVisible());
    dialog->Buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Calendar()->DateTime(), before);
}

// The middle of a row of the era list, on its viewport, where a click lands.
QPoint RowCentre(const QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

TEST_F(Standalone, GoToDateOffersTheErasOfAnAmbiguousNameAndGoesToTheOneChosen) {
    Calendar()->SetDateTime(Day(2024, 2, 21));
    const TDateTime before = Calendar()->DateTime();
    TGoToDateDialog* dialog = standalone->OpenGoToDate();
    EXPECT_FALSE(dialog->Choices->isVisible());
    dialog->DateEdit->setText(QStringLiteral("建武二年三月初五"));
    QPushButton* go = dialog->Buttons->button(QDialogButtonBox::Ok);
    go->click();
    // The dialog stays, says why and lists the three eras; the calendar waits.
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Message->isVisible());
    ASSERT_TRUE(dialog->Choices->isVisible());
    ASSERT_EQ(dialog->Choices->count(), 3);
    EXPECT_TRUE(dialog->Choices->item(1)->text().startsWith(QStringLiteral("东晋元帝建武")));
    EXPECT_EQ(Calendar()->DateTime(), before);
    // 转到 without a choice reads the text again and keeps the list.
    go->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Choices->count(), 3);
    EXPECT_EQ(Calendar()->DateTime(), before);
    // A click on 东晋's row and 转到 go to its day.
    QTest::mouseClick(dialog->Choices->viewport(), Qt::LeftButton, {},
                      RowCentre(dialog->Choices, 1));
    go->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Calendar()->DateTime(), *ReadDateInput(QStringLiteral("东晋建武二年三月初五")).date);
}

TEST_F(Standalone, GoToDateTakesAnEraByTheKeyboardAndNeverOneWithoutThatDay) {
    Calendar()->SetDateTime(Day(2024, 2, 21));
    const TDateTime before = Calendar()->DateTime();
    TGoToDateDialog* dialog = standalone->OpenGoToDate();
    dialog->DateEdit->setText(QStringLiteral("汉高祖元年三月初五"));
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(dialog->Choices->count(), 2);
    // 西汉's 206 BC is no year the calendar shows: its row cannot be taken.
    EXPECT_FALSE(dialog->Choices->item(0)->flags() & Qt::ItemIsEnabled);
    QTest::mouseClick(dialog->Choices->viewport(), Qt::LeftButton, {},
                      RowCentre(dialog->Choices, 0));
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Calendar()->DateTime(), before);
    // A new text clears the list with the complaint.
    QTest::keyClick(dialog->DateEdit, Qt::Key_End);
    QTest::keyClick(dialog->DateEdit, Qt::Key_Backspace);
    EXPECT_FALSE(dialog->Choices->isVisible());
    EXPECT_FALSE(dialog->Message->isVisible());
    dialog->DateEdit->setText(QStringLiteral("汉高祖元年三月初五"));
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(dialog->Choices->count(), 2);
    // Down to 后汉's row and Return, in the list.
    dialog->Choices->setFocus();
    QTest::keyClick(dialog->Choices, Qt::Key_Down);
    if (dialog->Choices->currentRow() != 1) QTest::keyClick(dialog->Choices, Qt::Key_Down);
    ASSERT_EQ(dialog->Choices->currentRow(), 1);
    QTest::keyClick(dialog->Choices, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Calendar()->DateTime(), *ReadDateInput(QStringLiteral("后汉高祖元年三月初五")).date);
}

TEST_F(Standalone, CtrlGAndTheMenuOpenTheDialog) {
    EXPECT_EQ(standalone->GoToDateAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_TRUE(standalone->DateMenu->actions().contains(standalone->GoToDateAction));
    QTest::keyClick(standalone->View(), Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    auto* dialog = window->findChild<TGoToDateDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
}

// ---- Week numbers, copying and dark palettes ----

TEST_F(Standalone, TheWeekNumberSwitchIsRememberedForTheNextStart) {
    EXPECT_TRUE(standalone->ViewMenu->actions().contains(standalone->WeekNumbersAction));
    EXPECT_EQ(standalone->WeekNumbersAction->text(), QStringLiteral("显示周数"));
    EXPECT_TRUE(standalone->WeekNumbersAction->isCheckable());
    EXPECT_FALSE(standalone->WeekNumbersAction->isChecked());
    EXPECT_FALSE(Calendar()->ShowWeekNum());

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        standalone->WeekNumbersAction->trigger();
        EXPECT_EQ(Calendar()->ShowWeekNum(), on);
        EXPECT_EQ(Grid()->ColWidth(0), on ? 18 : 6);
        window->close();
        window.reset();
        settings->sync();

        // A second window on the same settings file starts as the first was left.
        Open();
        EXPECT_EQ(standalone->WeekNumbersAction->isChecked(), on);
        EXPECT_EQ(Calendar()->ShowWeekNum(), on);
        EXPECT_EQ(Calendar()->WeekNumText(1).isEmpty(), false);
    }
}

// 查看 → 放假安排: whose days are marked, remembered, and the data in use named below.
TEST_F(Standalone, TheHolidayRegionIsChosenRememberedAndNamed) {
    namespace hol = ChnCalendarUse::holidays;
    const auto checked = [this] {
        QStringList names;
        for (const QAction* action : standalone->HolidayRegionActions)
            if (action->isChecked()) names << action->text();
        return names.join(QLatin1Char(','));
    };
    const auto info = [this] {
        QStringList lines;
        for (const QAction* action : standalone->HolidayInfoActions) {
            EXPECT_FALSE(action->isEnabled());
            lines << action->text();
        }
        return lines;
    };
    const auto copied = [this](int year, int month, int day) {
        Calendar()->SetDateTime(Day(year, month, day));
        standalone->CopyDayAction->trigger();
        // The day's facts end where the judgements begin.
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        const auto judgements = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(QStringLiteral("值神："));
        });
        return judgements == lines.begin() ? QString() : *std::prev(judgements);
    };
    // The test runs in a locale whose region is the mainland's.
    ASSERT_EQ(standalone->DefaultHolidayRegion(), hol::Region::Mainland);
    EXPECT_EQ(checked(), QStringLiteral("中国大陆"));
    EXPECT_TRUE(Calendar()->ShowOfficialHolidays());
    QStringList lines = info();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("内置数据：2001-"))) << lines[0].toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("年：仅法定假日（放假安排尚未发布）")))
        << lines.last().toStdString();
    EXPECT_EQ(copied(2024, 10, 1), QStringLiteral("国庆节假期 第1天，共7天"));

    standalone->HolidayRegionActions[static_cast<int>(hol::Region::Taiwan)]->trigger();
    EXPECT_EQ(checked(), QStringLiteral("台灣"));
    EXPECT_EQ(Calendar()->OfficialHolidays().region(), hol::Region::Taiwan);
    EXPECT_EQ(settings->value(TStandaloneCalendar::kHolidayRegionKey).toString(), "tw");
    EXPECT_EQ(info()[0], QStringLiteral("内置数据：2020-2027年"));
    // Not the locale's region: named on the copied line; no list yet: said so.
    EXPECT_EQ(copied(2024, 10, 10), QStringLiteral("台灣：國慶日 放假"));
    EXPECT_EQ(copied(2028, 10, 10), QStringLiteral("台灣2028年的放假安排尚未收录"));
    // The festival's line is the last: no mark of the mainland's 国庆 holiday.
    EXPECT_EQ(copied(2024, 10, 1), QStringLiteral("国庆节"));

    standalone->HolidayRegionActions[4]->trigger();
    EXPECT_EQ(checked(), QStringLiteral("不显示"));
    EXPECT_FALSE(Calendar()->ShowOfficialHolidays());
    EXPECT_EQ(info(), QStringList{QStringLiteral("不标出放假与调休")});
    EXPECT_EQ(copied(2024, 10, 1), QStringLiteral("国庆节")) << "no holiday line";

    // The next start begins as this one was left.
    window.reset();
    settings->sync();
    Open();
    EXPECT_EQ(checked(), QStringLiteral("不显示"));
    EXPECT_FALSE(Calendar()->ShowOfficialHolidays());
}

// With nothing remembered the locale decides, and its own region is not named.
TEST_F(Standalone, TheLocaleChoosesTheHolidayRegionWhenNoneIsRemembered) {
    namespace hol = ChnCalendarUse::holidays;
    const struct {
        const char* locale;
        hol::Region region;
        const char* line;  // of 2024-10-11
    } cases[] = {
        {"zh_HK", hol::Region::HongKong, "公眾假期：重陽節"},
        {"zh_MO", hol::Region::Macau, "公眾假期：重陽節"},
        {"zh_TW", hol::Region::Taiwan, nullptr},
        {"zh_CN", hol::Region::Mainland, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        window.reset();
        QTemporaryDir dir;
        TCalendarSettings fresh(dir.filePath("wannianli.conf"));
        window = std::make_unique<TForm2>();
        auto* own = new TStandaloneCalendar(*window, fresh, {QString::fromLatin1(c.locale), {}});
        EXPECT_EQ(own->HolidayRegion(), c.region);
        EXPECT_EQ(own->DefaultHolidayRegion(), c.region);
        EXPECT_EQ(Calendar()->OfficialHolidays().region(), c.region);
        const QString facts = TStandaloneCalendar::DayFactsText(
            Day(2024, 10, 11), &Calendar()->OfficialHolidays(), false);
        EXPECT_EQ(facts.split(QLatin1Char('\n')).size(), c.line ? 5 : 4) << facts.toStdString();
        if (c.line) {
            EXPECT_TRUE(facts.endsWith(QString::fromUtf8(c.line))) << facts.toStdString();
        }
        window.reset();
    }
    Open();
}

TEST_F(Standalone, CtrlCCopiesTheSelectedDaysFactsAsText) {
    EXPECT_EQ(standalone->CopyDayAction->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_TRUE(standalone->DateMenu->actions().contains(standalone->CopyDayAction));
    QApplication::clipboard()->clear();
    QTest::keyClick(standalone->View(), Qt::Key_C, Qt::ControlModifier);
    // The day's facts, then the pane's judgements and hours after the 协纪辨方书.
    const QString facts = QStringLiteral(
        "2024年2月10日 星期六\n农历甲辰年正月初一\n甲辰年 丙寅月 甲辰日\n春节\n"
        "春节假期 第1天，共8天");
    EXPECT_EQ(QApplication::clipboard()->text(),
              facts + QLatin1Char('\n') +
                  JudgementFactsText(Day(2024, 2, 10), CnCalendar::xieji::ZiHour::Early));
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // 寅月 puts 青龙 on 子 days, so a 辰 day has 金匮 (卷九 009-39a), and the 甲 day's 辰 hour
    // is 戊辰 (五鼠遁) under the 辰 day's 青龙.
    EXPECT_TRUE(lines.contains(QStringLiteral("值神：金匮（黄道）")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("  辰时 07:00-09:00 戊辰 青龙 吉"));
    }));
    EXPECT_EQ(lines.back(), QStringLiteral("据《协纪辨方书》"));

    Calendar()->SetDateTime(Day(2024, 2, 4));
    standalone->CopyDayAction->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        QStringLiteral("2024年2月4日 星期日\n农历癸卯年腊月廿五\n甲辰年 丙寅月 戊戌日\n立春\n"
                       "补班（春节调休）\n值神：")));

    // With the late 子 the hours copied end in the evening's 晚子时.
    standalone->ZiHourActions[static_cast<int>(CnCalendar::xieji::ZiHour::Late)]->trigger();
    standalone->CopyDayAction->trigger();
    EXPECT_TRUE(
        QApplication::clipboard()->text().contains(QStringLiteral("\n  晚子时 23:00-24:00 ")));
}

TEST(DayFactsText, EveryFactOfTheDayOneALine) {
    const struct {
        int year, month, day;
        const char* text;
    } cases[] = {
        // An ordinary day: no term or festival line.
        {2024, 7, 26, "2024年7月26日 星期五\n农历甲辰年六月廿一\n甲辰年 辛未月 辛卯日"},
        // A leap month, and a term and a Western festival on one line.
        {2023, 3, 22, "2023年3月22日 星期三\n农历癸卯年闰二月初一\n癸卯年 乙卯月 己卯日"},
        {2024, 4, 4, "2024年4月4日 星期四\n农历甲辰年二月廿六\n甲辰年 戊辰月 戊戌日\n清明"},
        {2001, 10, 1,
         "2001年10月1日 星期一\n农历辛巳年八月十五\n辛巳年 丁酉月 丁酉日\n国庆节 中秋节"},
        // Before 1949 the era; 春节 before 立春 gives two year names.
        {1900, 1, 31,
         "1900年1月31日 星期三\n农历庚子年正月初一\n己亥年 丁丑月 甲辰日\n春节\n"
         "[清]德宗 爱新觉罗载湉 光绪26年"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStandaloneCalendar::DayFactsText(Day(c.year, c.month, c.day)).toStdString(),
                  c.text)
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(TStandaloneCalendar::DayFactsText(std::numeric_limits<double>::quiet_NaN()),
              QString());

    // With a schedule, a day's place in an official holiday follows its festivals; an ordinary
    // day, and a day of a year before the notices, have no such line; a year whose notice is
    // not out yet has its statutory days.
    const ChnCalendarUse::holidays::Schedule& official = ChnCalendarUse::holidays::BuiltIn();
    const struct {
        int year, month, day;
        const char* line;  // nullptr for none
    } marked[] = {
        {2024, 2, 12, "春节假期 第3天，共8天"},
        {2024, 2, 18, "补班（春节调休）"},
        {2024, 2, 9, nullptr},  // 除夕 of 2024 was a working day
        {2030, 2, 4, "法定假日（2030年放假安排尚未发布）"},
        {2030, 2, 6, nullptr},
        {2000, 2, 5, nullptr},  // before the notices: nothing
    };
    for (const auto& c : marked) {
        const TDateTime day = Day(c.year, c.month, c.day);
        QString expected = TStandaloneCalendar::DayFactsText(day);
        if (c.line != nullptr) expected += QStringLiteral("\n") + QString::fromUtf8(c.line);
        EXPECT_EQ(TStandaloneCalendar::DayFactsText(day, &official), expected)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// Every text colour the calendar draws with, beside the name it goes by.
std::vector<std::pair<const char*, QColor>> TextColors(const chncal::TChnCalendar& calendar) {
    const chncal::TChnCalendarColors c = calendar.Colors();
    using platform::ToQColor;
    return {{"TitleWeekEnd", ToQColor(c.TitleWeekEnd)},
            {"TitleWeek", ToQColor(c.TitleWeek)},
            {"CnDate", ToQColor(c.CnDate)},
            {"CnMonthStart", ToQColor(c.CnMonthStart)},
            {"Date", ToQColor(c.Date)},
            {"DateWeekEnd", ToQColor(c.DateWeekEnd)},
            {"Holiday", ToQColor(c.Holiday)},
            {"LunarHolDay", ToQColor(c.LunarHolDay)},
            {"CnHolDay", ToQColor(c.CnHolDay)},
            {"WeekNum", ToQColor(c.WeekNum)},
            {"TitleToday", ToQColor(c.TitleToday)},
            {"TitleMonth", ToQColor(c.TitleMonth)},
            {"TitleYear", ToQColor(c.TitleYear)},
            {"TitleUnits", ToQColor(c.TitleUnits)},
            {"TitleSelected", ToQColor(c.TitleSelected)},
            {"TitleConstellation", ToQColor(c.TitleConstellation)},
            {"TitleAnimalsYear", ToQColor(c.TitleAnimalsYear)}};
}

// Share of the picture's pixels darker than mid grey.
double DarkShare(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (chncal::render::RelativeLuminance(image.pixelColor(x, y)) < 0.18) ++dark;
    return static_cast<double>(dark) / (image.width() * image.height());
}

TEST_F(Standalone, ADarkPaletteGivesTheCalendarReadableDarkColours) {
    for (const bool whileOpen : {false, true}) {
        SCOPED_TRACE(whileOpen ? "palette changed while open" : "palette set before");
        window.reset();
        std::unique_ptr<ApplicationPaletteScope> dark;
        if (!whileOpen) dark = std::make_unique<ApplicationPaletteScope>(platform::DarkPalette());
        Open();
        if (whileOpen) dark = std::make_unique<ApplicationPaletteScope>(platform::DarkPalette());
        ASSERT_TRUE(standalone->Dark());
        // Through colours alone: the calendar wears the dark set, and no hook recolours a line.
        EXPECT_TRUE(Calendar()->Colors() == TStandaloneCalendar::kDarkColors.Calendar);
        EXPECT_FALSE(static_cast<bool>(Calendar()->OnDrawCnDateCell));

        // Every text on the ground and on the large year and month behind the grid.
        const QColor ground = platform::ToQColor(Calendar()->ColorGround());
        const std::vector<QColor> grounds = {ground,
                                             platform::ToQColor(Calendar()->ColorBackYear()),
                                             platform::ToQColor(Calendar()->ColorBackMonth())};
        EXPECT_LT(chncal::render::RelativeLuminance(ground), 0.05);
        for (const auto& [name, color] : TextColors(*Calendar()))
            for (const QColor& under : grounds)
                EXPECT_GE(chncal::render::ContrastRatio(color, under), 4.5)
                    << name << " " << color.name().toStdString() << " on "
                    << under.name().toStdString();
        // The selection and today's outline stand out from the ground.
        for (const platform::TColor mark :
             {Calendar()->ColorSelectedFrame(), standalone->Colors().Today})
            EXPECT_GE(chncal::render::ContrastRatio(platform::ToQColor(mark), ground), 3.0);

        // Drawn: mostly dark, no pure red left, the weekend and 初一 reds readable, today marked.
        Calendar()->SetDateTime(Day(2024, 2, 21));
        const QImage picture = Picture();
        EXPECT_GT(DarkShare(picture), 0.7);
        EXPECT_EQ(CountNear(picture, Grid()->geometry().translated(0, 0), QColor(255, 0, 0), 0), 0);
        for (const int day : {3, 4, 9, 10, 11}) {  // Saturday, Sunday, 除夕, 春节 (today), Sunday
            const QImage cell = picture.copy(CellOf(day));
            EXPECT_GE(BestInkContrast(cell, ground), 4.5) << day;
        }
        EXPECT_GT(CountNear(picture, CellOf(10), platform::ToQColor(standalone->Colors().Today)),
                  20);
        // Drawn on the selection the texts still read.
        EXPECT_GE(BestInkContrast(picture.copy(CellOf(21)),
                                  platform::ToQColor(Calendar()->ColorSelectedEnd())),
                  4.5);
    }
}

// The program shows the official days off and working days; their marks read on its light
// and its dark colours, 休 red and 班 not.
TEST_F(Standalone, MarksTheOfficialHolidaysReadablyInBothPalettes) {
    EXPECT_TRUE(Calendar()->ShowOfficialHolidays());
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        window.reset();
        std::unique_ptr<ApplicationPaletteScope> palette;
        if (dark) palette = std::make_unique<ApplicationPaletteScope>(platform::DarkPalette());
        Open();
        ASSERT_EQ(standalone->Dark(), dark);
        Calendar()->SetDateTime(Day(2024, 2, 21));
        const QImage marked = Picture();
        Calendar()->SetShowOfficialHolidays(false);
        const QImage plain = Picture();
        Calendar()->SetShowOfficialHolidays(true);
        const auto strongest = [&](int day) {
            // The changed pixel that contrasts most with what lay there before.
            std::pair<double, QColor> best{1, QColor()};
            const QRect cell = CellOf(day);
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (marked.pixel(x, y) != plain.pixel(x, y))
                        best = std::max(
                            best,
                            std::pair{chncal::render::ContrastRatio(marked.pixelColor(x, y),
                                                                    plain.pixelColor(x, y)),
                                      marked.pixelColor(x, y)},
                            [](const auto& a, const auto& b) { return a.first < b.first; });
            return best;
        };
        // Today (the 10th) too, its outline under the mark; 9 (除夕) is a working day as usual.
        for (const int day : {4, 10, 11, 12, 13, 14, 15, 16, 17, 18})
            EXPECT_GE(strongest(day).first, 4.5) << day;
        EXPECT_EQ(strongest(9).first, 1);
        const QColor off = strongest(12).second;
        const QColor work = strongest(4).second;
        EXPECT_GT(off.red(), std::max(off.green(), off.blue()) + 60) << off.name().toStdString();
        EXPECT_LT(work.red(), std::max(work.green(), work.blue())) << work.name().toStdString();
    }
}

TEST_F(Standalone, ALightPaletteKeepsTheWindowsOwnColours) {
    EXPECT_FALSE(standalone->Dark());
    EXPECT_FALSE(static_cast<bool>(Calendar()->OnDrawCnDateCell));
    // The light colours are those the window sets up, as before the dark set existed.
    TForm2 plain;
    plain.ChnCalendar1->SetColorCnHolDay(TStandaloneCalendar::kTraditionalColor);
    plain.ChnCalendar1->SetColorLunarHolDay(TStandaloneCalendar::kTraditionalColor);
    plain.ChnCalendar1->SetColorHoliday(TStandaloneCalendar::kWesternColor);
    const auto expected = TextColors(*plain.ChnCalendar1);
    const auto shown = TextColors(*Calendar());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shown[i].second.name(), expected[i].second.name()) << shown[i].first;
    EXPECT_TRUE(Calendar()->Colors() == plain.ChnCalendar1->Colors());
    EXPECT_EQ(Calendar()->ColorGround(), platform::clWhite);
    EXPECT_EQ(standalone->Colors().Today, TStandaloneCalendar::kTodayColor);

    // A dark palette and back again: the light colours return.
    {
        const ApplicationPaletteScope dark(platform::DarkPalette());
        EXPECT_TRUE(standalone->Dark());
    }
    EXPECT_FALSE(standalone->Dark());
    EXPECT_TRUE(Calendar()->Colors() == plain.ChnCalendar1->Colors());
    const auto back = TextColors(*Calendar());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(back[i].second.name(), expected[i].second.name()) << back[i].first;
    EXPECT_FALSE(static_cast<bool>(Calendar()->OnDrawCnDateCell));
}

// ---- The program ----

// A user's holiday file under XDG_DATA_HOME, read at start-up, wins over the built-in days it
// names; its bad lines are reported with their line numbers and the rest is read.
TEST(CalendarProgramRun, AUserHolidayFileReadAtStartUpOverridesTheBuiltInDays) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ASSERT_TRUE(QDir(data.path()).mkpath("cncal"));
    QFile file(data.filePath("cncal/holidays.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "# 除夕 given as a day off by a local arrangement\n"
        "amend 2024 本地安排\n"
        "2024-02-09 off 春节\n"
        "2024-02-30 off 春节\n"
        "year 2031 测试\n"
        "2031-01-01 off 元旦\n");
    file.close();
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    std::vector<std::string> reported;
    ChnCalendarUse::holidays::Schedule holidays =
        LoadCalendarHolidays(ChnCalendarUse::holidays::Region::Mainland,
                             [&](const std::string& line) { reported.push_back(line); });
    if (wasSet)
        qputenv("XDG_DATA_HOME", saved);
    else
        qunsetenv("XDG_DATA_HOME");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].rfind(data.filePath("cncal/holidays.txt").toStdString() + ":4: ", 0), 0u)
        << reported[0];

    QTemporaryDir settingsDir;
    TCalendarSettings settings(settingsDir.filePath("wannianli.conf"));
    QString pane9, pane12, pane2031, note, noteAfterClick;
    bool marked9 = false;
    RunCalendarProgram(
        settings,
        TCalendarStart{Day(2024, 2, 9), [] { return Day(2024, 7, 1); }, std::move(holidays),
                       reported},
        [&] {
            QTimer::singleShot(0, [&] {
                chncal::TChnCalendar* calendar = Form2->ChnCalendar1;
                const auto* pane = Form2->findChild<TAlmanacPane*>();
                // The file's bad line is shown in the window until the user clicks it away.
                note = Form2->Standalone->HolidayNoteText();
                if (auto* label =
                        Form2->Standalone->View()->findChild<QLabel*>(QStringLiteral("EdgeNote")))
                    QTest::mouseClick(label, Qt::LeftButton);
                noteAfterClick = Form2->Standalone->HolidayNoteText();
                pane9 = pane->HolidayText();
                // Drawn: the 9th's cell changes when the marks go.
                const auto picture = [calendar] { return calendar->grab().toImage(); };
                const QImage with = picture();
                calendar->SetShowOfficialHolidays(false);
                marked9 = with != picture();
                calendar->SetShowOfficialHolidays(true);
                calendar->SetDateTime(Day(2024, 2, 12));
                pane12 = pane->HolidayText();
                calendar->SetDateTime(Day(2031, 1, 1));
                pane2031 = pane->HolidayText();
                Form2->close();
            });
        });
    EXPECT_TRUE(note.contains(data.filePath("cncal/holidays.txt") + QStringLiteral(":4: ")))
        << note.toStdString();
    EXPECT_TRUE(note.startsWith(QStringLiteral("放假安排文件中有1处无法读取")))
        << note.toStdString();
    EXPECT_EQ(noteAfterClick, QString());
    EXPECT_EQ(pane9, QStringLiteral("春节假期 第1天，共9天"));
    EXPECT_TRUE(marked9);
    EXPECT_EQ(pane12, QStringLiteral("春节假期 第4天，共9天"));
    EXPECT_EQ(pane2031, QStringLiteral("元旦假期 共1天"));
}

TEST(CalendarProgramRun, OpensOnTheAskedDayAndKeepsTodayMarkedThere) {
    QTemporaryDir settingsDir;
    TCalendarSettings settings(settingsDir.filePath("wannianli.conf"));
    std::string shown;
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    const TDateTime asked = *ReadWesternDate("1574-01-23").date;
    RunCalendarProgram(settings, TCalendarStart{asked, [] { return Day(2024, 2, 10); }}, [&] {
        watchdog.start(10000);
        QTimer::singleShot(0, [&] {
            shown = Civil(Form2->ChnCalendar1->DateTime());
            EXPECT_NE(Form2->Standalone, nullptr);
            Form2->close();
        });
    });
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(shown, "1574-01-23");
}

}  // namespace
