// The standalone calendar on the desktops people have: desktop fonts of 9, 11 and 14 points, a
// light and a dark palette, the window at its starting and at its smallest size, on months with
// short and long texts (2009-09, 2024-02 and 1312-06, whose era text is among the longest). The
// screen scale comes from the run (QT_SCALE_FACTOR 1, 1.5 or 2).
//
// Everything is judged on the window's rendered pixels. Each text's ink is found by drawing the
// window twice, once with that text left out or recoloured, and taking the pixels that differ.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AlmanacPane.h"
#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/StandaloneCalendar.h"
#include "calendar/control/ChnCalendarRender.h"
#include "calendar/dayinfo/DayJudgement.h"
#include "platform/qt/DesktopLook.h"
#include "platform/qt/DrawGrid.h"
#include "tests/support/InkBox.h"

namespace {

using chncal::TChnCalendar;
using platform::TDateTime;

TDateTime Day(int year, int month, int day) {
    return *platform::TryEncodeCivilDate(year, month, day);
}

using Ink = testsupport::InkBox;

// A pixel counts as ink when one of its channels moved by more than this: the faint edge of an
// antialiased stroke is left out, its body is not.
constexpr int kInkThreshold = 48;

bool Differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kInkThreshold ||
           std::abs(qGreen(a) - qGreen(b)) > kInkThreshold ||
           std::abs(qBlue(a) - qBlue(b)) > kInkThreshold;
}

// The pixels of `area` that differ between two renderings.
Ink InkBetween(const QImage& a, const QImage& b, const QRect& area) {
    Ink ink;
    const QRect inside = area.intersected(a.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (Differs(a.pixel(x, y), b.pixel(x, y))) ink.Add(x, y);
    return ink;
}

// The colour most pixels of `area` have.
QColor GroundOf(const QImage& image, const QRect& area) {
    std::map<QRgb, int> count;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++count[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (const auto& [rgb, n] : count)
        if (n > most) best = rgb, most = n;
    return QColor(best);
}

// The strongest contrast an ink pixel of `text` has with the ground. Ink is where `other`
// differs: `other` either leaves the text out, and then its pixel is the ground under the ink,
// or draws it in another colour, and then the ground is the cell's most common colour.
double TextContrast(const QImage& text, const QImage& other, const QRect& area,
                    bool otherIsGround = true) {
    const QColor ground = otherIsGround ? QColor() : GroundOf(text, area);
    double best = 1;
    const QRect inside = area.intersected(text.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (Differs(text.pixel(x, y), other.pixel(x, y)))
                best = std::max(best, chncal::render::ContrastRatio(
                                          QColor(text.pixel(x, y)),
                                          otherIsGround ? QColor(other.pixel(x, y)) : ground));
    return best;
}

struct Desktop {
    int points;
    bool dark;
};

std::string Describe(const Desktop& desktop, bool minimum, TDateTime date) {
    const auto parts = platform::TryDecodeCivilDate(date);
    return std::to_string(desktop.points) + " pt, " + (desktop.dark ? "dark" : "light") + ", " +
           (minimum ? "smallest" : "starting") + " size, " + std::to_string(parts->year) + "-" +
           std::to_string(parts->month) + ", scale " + qgetenv("QT_SCALE_FACTOR").toStdString();
}

// The standalone calendar's window as the program builds it, under one desktop.
class DesktopMatrix : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsDir.isValid());
        settings = std::make_unique<TCalendarSettings>(settingsDir.filePath("wannianli.conf"));
        lightPalette = QApplication::style()->standardPalette();
        defaultFont = QApplication::font();
    }
    void TearDown() override {
        window.reset();
        QApplication::setPalette(lightPalette);
        QApplication::setFont(defaultFont);
    }

    void Open(const Desktop& desktop, TDateTime date, bool minimum) {
        window.reset();
        QApplication::setPalette(desktop.dark ? platform::DarkPalette() : lightPalette);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPointSize(desktop.points);
        QApplication::setFont(font);
        window = std::make_unique<TForm2>();
        // Today far from every month shown, so no cell carries today's mark.
        Calendar()->SetClock([] { return Day(1900, 1, 1); });
        window->Standalone = new TStandaloneCalendar(*window, *settings);
        AttachAlmanacPane(*window);
        Calendar()->SetDateTime(date);
        ownDayHandler = Calendar()->OnDrawDateCell;
        ownLunarHandler = Calendar()->OnDrawCnDateCell;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (minimum) window->resize(window->minimumSize());
        QApplication::processEvents();
    }

    TChnCalendar* Calendar() const { return window->ChnCalendar1; }
    TCalendarView* View() const { return window->Standalone->View(); }
    platform::TDrawGrid* Grid() const {
        return Calendar()->findChild<platform::TDrawGrid*>(QStringLiteral("FGrid"));
    }

    // The window as it is drawn now.
    QImage Render() const {
        QApplication::processEvents();
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Device pixels of a rectangle of the control's own pixels, as the window shows them: the
    // pixels wholly inside it.
    QRect Pixels(const QRectF& own, qreal ratio) const {
        const qreal zoom = View()->Zoom();
        const QPointF origin = View()->viewport()->mapTo(window.get(), QPoint(0, 0));
        const int left = static_cast<int>(std::ceil((origin.x() + own.left() * zoom) * ratio));
        const int top = static_cast<int>(std::ceil((origin.y() + own.top() * zoom) * ratio));
        const int right = static_cast<int>(std::floor((origin.x() + own.right() * zoom) * ratio));
        const int bottom = static_cast<int>(std::floor((origin.y() + own.bottom() * zoom) * ratio));
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    QRect CellPixels(int col, int row, qreal ratio) const {
        return Pixels(QRectF(Grid()->CellRect(col, row).translated(Grid()->pos())), ratio);
    }

    // Draws the window with the day numbers and the lunar lines shown or left out.
    // The program's own handlers (today's mark, the colours of a dark palette) still run first.
    QImage RenderLines(bool days, bool lunar) {
        const auto leaveOut = [](const chncal::TDrawDateCellEvent& own, bool shown) {
            return [own, shown](TChnCalendar* sender, int day, QPainter& canvas, const QRect& r,
                                bool selected, QString& text, bool& draw) {
                if (own) own(sender, day, canvas, r, selected, text, draw);
                draw = draw && shown;
            };
        };
        Calendar()->OnDrawDateCell = leaveOut(ownDayHandler, days);
        Calendar()->OnDrawCnDateCell = leaveOut(ownLunarHandler, lunar);
        return Render();
    }

    void CheckWindow(const std::string& what, bool dark);

    QTemporaryDir settingsDir;
    std::unique_ptr<TCalendarSettings> settings;
    std::unique_ptr<TForm2> window;
    chncal::TDrawDateCellEvent ownDayHandler;
    chncal::TDrawDateCellEvent ownLunarHandler;
    QPalette lightPalette;
    QFont defaultFont;
};

// A colour no text or rule of the calendar has.
constexpr platform::TColor kMarker = 0x00FF00FF;  // magenta

void DesktopMatrix::CheckWindow(const std::string& what, bool dark) {
    SCOPED_TRACE(what);
    TChnCalendar* cal = Calendar();
    // The large year and month behind the grid would show through every recoloured text.
    cal->SetShowBackYearMonth(false);

    const QImage all = RenderLines(true, true);
    const QImage noDays = RenderLines(false, true);
    const QImage noLunar = RenderLines(true, false);
    const qreal ratio = all.devicePixelRatio();
    // The selection frame lies on the selected cell's outermost pixels and comes and goes with
    // the lunar line, so there ink is looked for inside them.
    const int frame = static_cast<int>(std::ceil(View()->Zoom() * ratio));
    const int selected = platform::TryDecodeCivilDate(cal->DateTime())->day;

    const platform::TColor week = cal->ColorTitleWeek();
    const platform::TColor weekEnd = cal->ColorTitleWeekEnd();
    cal->SetColorTitleWeek(kMarker);
    cal->SetColorTitleWeekEnd(kMarker);
    const QImage captions = Render();
    cal->SetColorTitleWeek(week);
    cal->SetColorTitleWeekEnd(weekEnd);
    const platform::TColor line = cal->ColorTitleWeekLine();
    cal->SetColorTitleWeekLine(kMarker);
    const QImage rule = Render();
    cal->SetColorTitleWeekLine(line);

    // Header: every caption above the rule, inside its cell, apart from its neighbours.
    Ink ruleInk;
    std::vector<Ink> captionInk;
    for (int col = 1; col <= 7; ++col) {
        const QRect cell = CellPixels(col, 0, ratio);
        const Ink r = InkBetween(all, rule, cell);
        ASSERT_FALSE(r.Empty()) << "no rule under header column " << col;
        if (ruleInk.Empty() || r.top < ruleInk.top) ruleInk = r;
        const Ink c = InkBetween(all, captions, cell);
        ASSERT_FALSE(c.Empty()) << "no caption in header column " << col;
        EXPECT_LT(c.bottom, r.top) << "caption " << col << " " << c << " meets the rule " << r;
        EXPECT_GT(c.left, cell.left()) << "caption " << col << " cut on the left " << c;
        EXPECT_LT(c.right, cell.right()) << "caption " << col << " cut on the right " << c;
        if (!captionInk.empty()) {
            EXPECT_GT(c.left, captionInk.back().right + 1)
                << "captions " << col - 1 << " and " << col << " run together";
        }
        captionInk.push_back(c);
        if (dark) {
            EXPECT_GE(TextContrast(all, captions, cell, false), 4.5) << "caption " << col;
        }
    }

    // Days: number above its lunar line, both inside the cell, each lunar line nearer its own
    // number than the next row's.
    std::map<int, Ink> dayInk;  // by record index
    std::map<int, Ink> lunarInk;
    for (int i = 1; i <= 37; ++i) {
        if (!cal->DayRecord(i).Valid) continue;
        const int col = (i - 1) % 7 + 1;
        const int row = (i - 1) / 7 + 1;
        const QRect whole = CellPixels(col, row, ratio);
        const int edge = cal->DayRecord(i).DayText.toInt() == selected ? frame + 1 : 0;
        const QRect cell = whole.adjusted(edge, edge, -edge, -edge);
        const Ink d = InkBetween(all, noDays, whole);
        const Ink l = InkBetween(all, noLunar, cell);
        SCOPED_TRACE("day " + cal->DayRecord(i).DayText.toStdString() + " " +
                     cal->DayRecord(i).CnText.toStdString());
        ASSERT_FALSE(d.Empty());
        ASSERT_FALSE(l.Empty());
        EXPECT_GT(d.top, whole.top()) << "number cut at the top " << d;
        // Within the selection frame a text may come as near the frame as it likes.
        if (edge == 0) {
            EXPECT_LT(l.bottom, cell.bottom()) << "lunar line cut at the bottom " << l;
            EXPECT_GT(std::min(d.left, l.left), cell.left()) << d << l;
            EXPECT_LT(std::max(d.right, l.right), cell.right()) << d << l;
        }
        EXPECT_LT(d.bottom, l.top) << "number " << d << " and lunar line " << l << " overlap";
        if (row == 1) {
            EXPECT_GT(d.top, ruleInk.bottom + 1) << "number touches the header rule";
        }
        dayInk[i] = d;
        lunarInk[i] = l;
        if (dark) {
            EXPECT_GE(TextContrast(all, noDays, cell), 4.5) << "day number";
            EXPECT_GE(TextContrast(all, noLunar, cell), 4.5) << "lunar line";
        }
    }
    for (const auto& [i, l] : lunarInk) {
        const auto below = dayInk.find(i + 7);
        if (below == dayInk.end()) continue;
        const int own = l.top - dayInk[i].bottom - 1;
        const int next = below->second.top - l.bottom - 1;
        EXPECT_LT(2 * own, next) << "the lunar line of " << cal->DayRecord(i).DayText.toStdString()
                                 << " sits " << own << " px from its number and " << next
                                 << " px from the next row's";
    }

    // The 黄道 dots: on the 黄道 days of 1901-2100 only, whole inside the cell, beside the number
    // and above the lunar line without touching either, large enough to see and standing out
    // from the ground as a graphic must (3:1).
    ASSERT_TRUE(cal->ShowHuangdao());
    cal->SetShowHuangdao(false);
    const QImage noDots = RenderLines(true, true);
    cal->SetShowHuangdao(true);
    RenderLines(true, false);  // the lines as the renderings before left them
    const std::optional<platform::DateParts> month = platform::TryDecodeCivilDate(cal->DateTime());
    ASSERT_TRUE(month.has_value());
    for (const auto& [i, d] : dayInk) {
        const int col = (i - 1) % 7 + 1;
        const int row = (i - 1) / 7 + 1;
        const QRect cell = CellPixels(col, row, ratio);
        const int day = cal->DayRecord(i).DayText.toInt();
        SCOPED_TRACE("黄道 dot of day " + std::to_string(day));
        const Ink dot = InkBetween(all, noDots, cell);
        const bool huangdao =
            ChnCalendarUse::IsHuangdaoDay(cncal::CivilDate{month->year, month->month, day});
        EXPECT_EQ(!dot.Empty(), huangdao) << dot;
        if (dot.Empty()) continue;
        EXPECT_GT(dot.left, cell.left()) << "cut on the left " << dot;
        EXPECT_LT(dot.right, cell.right()) << "cut on the right " << dot;
        EXPECT_TRUE(dot.right < d.left || dot.left > d.right) << dot << " on the number " << d;
        EXPECT_LT(dot.bottom, lunarInk[i].top) << dot << " on the lunar line " << lunarInk[i];
        EXPECT_GE(dot.right - dot.left + 1, std::lround(3 * ratio)) << "too small " << dot;
        EXPECT_GE(dot.bottom - dot.top + 1, std::lround(3 * ratio)) << "too small " << dot;
        EXPECT_GE(TextContrast(all, noDots, cell), 3.0) << "faint dot " << dot;
    }

    // Title information: constellation, year name and animal whole inside their cells.
    const platform::TColor constellation = cal->ColorTitleConstellation();
    const platform::TColor animals = cal->ColorTitleAnimalsYear();
    cal->SetColorTitleConstellation(kMarker);
    cal->SetColorTitleAnimalsYear(kMarker);
    Grid()->update();
    const QImage titles = Render();
    cal->SetColorTitleConstellation(constellation);
    cal->SetColorTitleAnimalsYear(animals);
    Grid()->update();
    for (int col = 5; col <= 7; ++col) {
        const QRect cell = CellPixels(col, 6, ratio);
        const Ink t = InkBetween(all, titles, cell);
        ASSERT_FALSE(t.Empty()) << "no title text in column " << col;
        EXPECT_LT(t.bottom, cell.bottom()) << "title text cut in column " << col;
        if (dark) {
            EXPECT_GE(TextContrast(all, titles, cell, false), 4.5) << "title text " << col;
        }
    }

    // The status line whole inside the control.
    const QWidget* status = cal->findChild<QWidget*>(QStringLiteral("FStatusLabel"));
    ASSERT_NE(status, nullptr);
    EXPECT_LE(status->geometry().right(), cal->width() - 2) << "status line runs off the control";
    EXPECT_LE(status->geometry().bottom(), cal->height() - 1) << "status line below the control";

    // The almanac pane: every line whole, the pane inside the window.
    const auto* pane = window->findChild<TAlmanacPane*>();
    ASSERT_NE(pane, nullptr);
    const QRect client(window->Client()->mapTo(window.get(), QPoint(0, 0)),
                       window->Client()->size());
    EXPECT_TRUE(client.contains(QRect(pane->mapTo(window.get(), QPoint(0, 0)), pane->size())))
        << "the pane reaches out of the window";
    EXPECT_GE(pane->height(), pane->heightForWidth(pane->width()))
        << "the pane is squeezed: window " << window->height() << ", client " << client.height();
    const QList<QLabel*> labels = pane->findChildren<QLabel*>();
    // Where a label lies in the pane, through the blocks it may sit in.
    const auto inPane = [pane](const QLabel* label) {
        return QRect(label->mapTo(pane, QPoint(0, 0)), label->size());
    };
    for (const QLabel* a : labels)
        for (const QLabel* b : labels)
            if (a != b && a->isVisible() && b->isVisible() && !a->text().isEmpty() &&
                !b->text().isEmpty()) {
                EXPECT_FALSE(inPane(a).intersects(inPane(b)))
                    << "the pane prints " << a->text().toStdString() << " over "
                    << b->text().toStdString();
            }
    for (const QLabel* label : labels) {
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_TRUE(pane->rect().contains(inPane(label)))
                << "out of the pane: " << label->text().toStdString();
        }
    }
    for (const QLabel* label : labels) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_GE(label->height(), needed) << "cut: " << label->text().toStdString();
        if (!label->wordWrap()) {
            EXPECT_GE(label->width(), label->sizeHint().width())
                << "cut: " << label->text().toStdString();
        }
    }
    cal->SetShowBackYearMonth(true);
}

const Desktop kDesktops[] = {{9, false}, {11, false}, {14, false},
                             {9, true},  {11, true},  {14, true}};

TEST_F(DesktopMatrix, TextsStayWholeApartAndPairedAtEveryFontSizeAndWindowSize) {
    for (const Desktop& desktop : kDesktops)
        for (const bool minimum : {false, true})
            for (const TDateTime date : {Day(2009, 9, 4), Day(2024, 2, 14), Day(1312, 6, 15)}) {
                Open(desktop, date, minimum);
                CheckWindow(Describe(desktop, minimum, date), desktop.dark);
            }
}

TEST_F(DesktopMatrix, TheCalendarKeepsItsWidthWhileMovingBetweenDates) {
    for (const Desktop& desktop : kDesktops) {
        SCOPED_TRACE(std::to_string(desktop.points) + " pt");
        Open(desktop, Day(1582, 10, 15), false);
        const int width = View()->width();
        const int windowWidth = window->width();
        for (const TDateTime date : {Day(1312, 6, 15), Day(2024, 2, 14), Day(1, 1, 1)}) {
            Calendar()->SetDateTime(date);
            QApplication::processEvents();
            EXPECT_EQ(View()->width(), width);
            EXPECT_EQ(window->width(), windowWidth);
        }
        // The window cannot be made smaller than what holds the month whole.
        window->resize(1, 1);
        QApplication::processEvents();
        EXPECT_GE(View()->Zoom(), 1.0);
    }
}

}  // namespace
