// The calendar control under a long seeded stream of random user events and property writes.
// After every event the control must still show one consistent month: the date within the
// years 1..2100, the grid's selection on that date's cell and the day records of that month.
// A failure prints the seed and the last events; CNCAL_SEED=<seed> replays the run, and
// CNCAL_EVENTS=<count> sets its length (10,000 events unless given).
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "tests/control/ChnCalendarTestAccess.h"
#include "tests/robustness/control_consistency.h"
#include "tests/robustness/random_events_support.h"

#ifndef CNCAL_ROBUST_CONTROL_EVENTS
// Applies random user input, property writes, failing handlers and odd clock values to one
// calendar control and checks its state as it goes. The test reads the seed and the length, builds
// the driver, checks the starting state, then hands DriveEvents one function that steps and one
// that checks. Step draws a number and passes control to one helper, which acts on the control or
// a child widget and returns a short text saying what it did. The helpers share the control, one
// random source and the clock settings, so a held button or a throwing handler left by one step is
// still there for later ones. This default length counts only when the build has not defined the
// macro.
#define CNCAL_ROBUST_CONTROL_EVENTS 10000
#endif

namespace chncal {
namespace {

using A = TChnCalendarTestAccess;
using platform::TDateTime;

// Owns the control and everything random about a run. A seed stands for one sequence of draws, so
// adding, removing or reordering a draw in any helper changes what an already noted seed replays.
class CalendarRandomEvents {
public:
    CalendarRandomEvents(std::uint64_t seed) : rnd(seed) {
        cal = std::make_unique<TChnCalendar>();
        // Set before show(), so that any reading of the clock while the window is created already
        // yields the fixed `now`. The lambda keeps `this`, so the driver must stay where it was
        // built for as long as the control lives.
        cal->SetClock([this] { return Now(); });
        cal->show();  // the window-creation hook sets the date and the title
        // Mostly hidden afterwards: a shown control repaints its grid at once on every change,
        // which would make the run slow; Hosting() shows it now and then, Paint() grabs it.
        cal->hide();
    }

    // Runs one random event and says what it was.
    std::string Step() {
        // Weighted towards what users do most; painting and hosting changes are rarer.
        const int kind = rnd.Int(0, 39);
        // The distance between one limit and the next is the weight of an event: Property() takes
        // 22 to 26, five of the 40 numbers. A new event needs its own slice, and the upper bound
        // of the draw has to grow with it.
        if (kind < 8) return MouseOnGrid();
        if (kind < 10) return Drag();
        if (kind < 15) return Key();
        if (kind < 17) return Wheel();
        if (kind < 19) return MenuChoice();
        if (kind < 21) return UpDown();
        if (kind < 22) return TodayLabel();
        if (kind < 27) return Property();
        if (kind < 29) return SetDate();
        if (kind < 30) return Picture();
        if (kind < 32) return Resize();
        if (kind < 34) return Leave();
        if (kind < 35) return Handlers();
        if (kind < 36) return ContextMenu();
        if (kind < 37) return ClockChange();
        if (kind < 38) return Hosting();
        if (kind < 39) return Paint();
        return MouseOnGrid();
    }

    TChnCalendar& Control() { return *cal; }

private:
    TDateTime Now() {
        // The exception starts inside whatever control code asked for the time, so it tests that
        // caller and not only this driver.
        if (clockThrows) throw std::runtime_error("clock failed");
        return now;
    }

    QPoint RandomPointIn(const QWidget& w) {
        // Anywhere in and around the widget, its edges and outside it included.
        return QPoint(rnd.Int(-30, w.width() + 30), rnd.Int(-30, w.height() + 30));
    }

    static void Send(QWidget* target, QEvent& event) {
        // Delivery is synchronous: the event is fully handled before the call returns. That is why
        // the callers may build their events on the stack and need no event loop.
        QCoreApplication::sendEvent(target, &event);
    }

    void MouseButton(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
        // Qt's held-buttons value describes the state after the event, so a press includes its own
        // button and a release no longer does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        Send(target, event);
    }

    std::string MouseOnGrid() {
        QWidget* grid = &children::Grid(*cal);
        const QPoint down = RandomPointIn(*grid);
        // In most cases the button comes up where it went down, as in a real click; otherwise the
        // release lands on another point, perhaps outside the grid.
        const QPoint up = rnd.Chance(70) ? down : RandomPointIn(*grid);
        const Qt::MouseButton button = rnd.Chance(85) ? Qt::LeftButton : Qt::RightButton;
        const int kind = rnd.Int(0, 2);  // click, press only, release only
        // Kind 1 leaves the press without its release and kind 2 sends a release that had no
        // press, so the control also meets half-finished clicks, and the next step starts from
        // them.
        if (kind != 2) MouseButton(grid, QEvent::MouseButtonPress, down, button);
        if (kind != 1) {
            // A synthesized event does not move the real cursor. Placing it at the release point
            // keeps code that asks for the global cursor position in agreement with the event.
            QCursor::setPos(grid->mapToGlobal(up));
            MouseButton(grid, QEvent::MouseButtonRelease, up, button);
        }
        std::ostringstream out;
        out << "grid mouse kind " << kind << " button " << button << " (" << down.x() << ","
            << down.y() << ")->(" << up.x() << "," << up.y() << ")";
        return out.str();
    }

    std::string Drag() {
        QWidget* grid = &children::Grid(*cal);
        const QPoint from = RandomPointIn(*grid);
        MouseButton(grid, QEvent::MouseButtonPress, from, Qt::LeftButton);
        const int moves = rnd.Int(1, 6);
        QPoint at = from;
        for (int k = 0; k < moves; ++k) {
            at = RandomPointIn(*grid);
            // A move has no button of its own, hence NoButton, but it reports the left one as
            // held, which is what makes it a drag.
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(grid->mapToGlobal(at)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            Send(grid, move);
        }
        // The release happens at the last move's point. In about one drag of five it is left out,
        // and the following events arrive with the drag still open.
        if (rnd.Chance(80)) MouseButton(grid, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        return "drag with " + std::to_string(moves) + " moves";
    }

    std::string Key() {
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
                                       Qt::Key_Down,   Qt::Key_Home,     Qt::Key_End,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_A,
                                       Qt::Key_Return, Qt::Key_Space,    Qt::Key_Escape};
        const Qt::Key key = rnd.Pick(keys);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Sent straight to the grid, so the key arrives whether or not the grid has the focus,
        // which matters while the control is hidden.
        Send(&children::Grid(*cal), press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        Send(&children::Grid(*cal), release);
        return "key " + std::to_string(key);
    }

    std::string Wheel() {
        // Qt counts 120 per wheel notch. The list therefore has whole notches, ten at once,
        // halves, and small values such as 15 and -7 that make a notch only when added up over
        // several events.
        static const int deltas[] = {120, -120, 240, -240, 60, -60, 1200, -1200, 15, -7};
        const int delta = rnd.Pick(deltas);
        QWidget* grid = &children::Grid(*cal);
        const QPointF at = RandomPointIn(*grid);
        // The pixel delta is left empty, so the turn is carried by the vertical angle delta alone,
        // as from an ordinary mouse wheel.
        QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        Send(grid, wheel);
        return "wheel " + std::to_string(delta);
    }

    // Every item of `item`'s subtree that does something when chosen.
    static void Leaves(platform::TMenuItem& item, std::vector<platform::TMenuItem*>& out) {
        // Walks depth first. An item with children is replaced by its children and is not
        // collected itself; separators are dropped. The collected pointers still belong to the
        // menu, so they are good only while its items exist.
        for (int i = 0; i < item.Count(); ++i) {
            platform::TMenuItem* child = item.Item(i);
            if (child->Count() > 0)
                Leaves(*child, out);
            else if (!child->IsSeparator())
                out.push_back(child);
        }
    }

    std::string MenuChoice() {
        platform::TPopupMenu& menu =
            rnd.Chance(50) ? children::MonthMenu(*cal) : children::YearMenu(*cal);
        std::vector<platform::TMenuItem*> items;
        Leaves(menu.Items(), items);
        // Without this return there would be nothing for Pick to choose from.
        if (items.empty()) return "menu empty";
        platform::TMenuItem* item = rnd.Pick(items);
        // Takes either of two ways into the same item: the direct call, or the Qt action that a
        // real menu triggers. An item without an action is left alone in the second case, though
        // the returned text still names it.
        if (rnd.Chance(50))
            item->Click();
        else if (item->Action() != nullptr)
            item->Action()->trigger();
        return "menu " + item->Name().toStdString();
    }

    std::string UpDown() {
        platform::TUpDown& upDown =
            rnd.Chance(50) ? children::MonthUpDown(*cal) : children::YearUpDown(*cal);
        const bool up = rnd.Chance(50);
        // Half of the steps call Press directly and half go through the mouse handling, with a
        // point one pixel inside the top or bottom edge to hit the wanted arrow.
        if (rnd.Chance(50)) {
            upDown.Press(up ? platform::TUpDownButton::Up : platform::TUpDownButton::Down);
        } else {
            const QPoint at(upDown.width() / 2, up ? 1 : upDown.height() - 2);
            MouseButton(&upDown, QEvent::MouseButtonPress, at, Qt::LeftButton);
            MouseButton(&upDown, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        }
        return upDown.objectName().toStdString() + (up ? " up" : " down");
    }

    std::string TodayLabel() {
        QWidget* label = &children::TodayLabel(*cal);
        // Mostly the middle, where a click surely lands on the label; the rest may fall on its
        // edges or miss it.
        const QPoint at = rnd.Chance(80) ? label->rect().center() : RandomPointIn(*label);
        MouseButton(label, QEvent::MouseButtonPress, at, Qt::LeftButton);
        MouseButton(label, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        return "today label";
    }

    TColor RandomColor() {
        switch (rnd.Int(0, 3)) {
            case 0:
                // All the bits are random here, the top byte included, so many of these values are
                // neither plain RGB nor a system colour.
                return static_cast<TColor>(rnd.Bits());
            case 1:
                // The top byte marks the value and the low part is the index: a draw of 5 gives
                // 0xFF000005.
                return static_cast<TColor>(0xFF000000u | rnd.Int(0, 40));  // system colours
            default:
                // The mask clears the top byte and leaves a plain 24-bit colour. This branch takes
                // two of the four draws, so ordinary colours are the most frequent.
                return static_cast<TColor>(rnd.Bits() & 0xFFFFFF);
        }
    }

    TDayFont RandomFont() {
        static const char* const faces[] = {
            "",          "宋体", "黑体", "Arial", "Arial Black", "No Such Face", "MS Sans Serif",
            "Lato Black"};
        TDayFont font;
        font.SetName(QString::fromUtf8(rnd.Pick(faces)));
        // The range goes past both ends of a byte, so negative charsets and charsets above 255
        // occur too.
        font.SetCharset(rnd.Int(-5, 300));
        // Nine times in ten the height is close to a usable one, zero and small negatives
        // included; the tenth reaches extremes such as -100000.
        font.SetPixelHeight(rnd.Chance(90) ? rnd.Int(-3, 40) : rnd.Int(-100000, 2000));
        // Comes after the pixel height, so some fonts have their size written twice, in two
        // different units.
        if (rnd.Chance(20)) font.SetSize(rnd.Int(-50, 300));
        font.SetBold(rnd.Chance(50));
        font.SetItalic(rnd.Chance(30));
        font.SetUnderline(rnd.Chance(30));
        font.SetStrikeOut(rnd.Chance(30));
        font.SetColor(RandomColor());
        return font;
    }

    QString RandomText() {
        switch (rnd.Int(0, 3)) {
            case 0:
                return QString();
            case 1:
                // One character repeated up to 3000 times, far wider than any day cell.
                return QString(rnd.Int(1, 3000), QChar(0x9F8D));
            case 2:
                // Control characters, then a character that takes two UTF-16 units, then a high
                // surrogate without its partner, which is not valid UTF-16.
                return QStringLiteral("\x01\t\n🐉") + QChar(0xD800);
            default:
                return QStringLiteral("七月十六");
        }
    }

    std::string Property() {
        const int which = rnd.Int(0, 34);
        const bool flag = rnd.Chance(50);
        // The flag and the colour are drawn before the switch, whichever property is chosen. The
        // returned text prints both, even for cases such as 29 that use neither.
        const TColor color = RandomColor();
        TChnCalendar& c = *cal;
        switch (which) {
            case 0:
                c.SetShowTitle(flag);
                break;
            case 1:
                c.SetShowWeekNum(flag);
                break;
            case 2:
                c.SetShowFrame(flag);
                break;
            case 3:
                c.SetShowBackYearMonth(flag);
                break;
            case 4:
                c.SetShowWeekNumLine(flag);
                break;
            case 5:
                c.SetHideSelection(flag);
                break;
            case 6:
                c.SetFontDate(RandomFont());
                break;
            case 7:
                c.SetFontCnDate(RandomFont());
                break;
            case 8:
                c.SetColorTitleWeekLine(color);
                break;
            case 9:
                c.SetColorTitleWeekEnd(color);
                break;
            case 10:
                c.SetColorTitleWeek(color);
                break;
            case 11:
                c.SetColorCnDate(color);
                break;
            case 12:
                c.SetColorDate(color);
                break;
            case 13:
                c.SetColorHoliday(color);
                break;
            case 14:
                c.SetColorLunarHolDay(color);
                break;
            case 15:
                c.SetColorCnHolDay(color);
                break;
            case 16:
                c.SetColorSelectedStart(color);
                break;
            case 17:
                c.SetColorSelectedEnd(color);
                break;
            case 18:
                c.SetColorSelectedFrame(color);
                break;
            case 19:
                c.SetColorWeekNum(color);
                break;
            case 20:
                c.SetColorShowFrame(color);
                break;
            case 21:
                c.SetColorBackYear(color);
                break;
            case 22:
                c.SetColorBackMonth(color);
                break;
            case 23:
                c.SetColorTitleToday(color);
                break;
            case 24:
                c.SetColorTitleMonth(color);
                break;
            case 25:
                c.SetColorTitleYear(color);
                break;
            case 26:
                c.SetColorTitleSelected(color);
                break;
            case 27:
                c.SetColorTitleConstellation(color);
                break;
            case 28:
                c.SetColorTitleAnimalsYear(color);
                break;
            case 29:
                c.SetCnDate(RandomText());
                break;
            case 30:
                // Month and day texts are drawn separately, so one can be empty while the other is
                // very long.
                c.SetCnMonth(RandomText());
                c.SetCnDay(RandomText());
                break;
            case 31:
                c.SetCenter(flag);
                break;
            case 32:
                c.SetStretch(flag);
                break;
            case 33:
                c.SetTransparent(flag);
                break;
            default:
                // Number 34, the last of the draw, ends up here; a new property needs its own case
                // and a higher upper bound above.
                c.SetAlphaBlend(static_cast<std::uint8_t>(rnd.Int(0, 255)));
                break;
        }
        return "property " + std::to_string(which) + " flag " + std::to_string(flag) + " colour " +
               std::to_string(color);
    }

    std::string SetDate() {
        const double value = rnd.OddDouble();
        cal->SetDateTime(value);
        std::ostringstream out;
        // Seventeen significant digits are enough to restore any double exactly. The stream's
        // default of six would print 40060.25 as 40060.2, and the failing value could not be
        // entered again.
        out.precision(17);
        out << "DateTime := " << value;
        return out.str();
    }

    std::string Picture() {
        static const int sides[] = {0, 1, 2, 3, 17, 64, 313, 1000};
        int w = rnd.Pick(sides);
        int h = rnd.Pick(sides);
        // Rarely the picture is much larger than the control: either a strip one pixel high or
        // 2500 by 1800. Such sizes are slow to scale, hence the small share.
        if (rnd.Chance(3)) {
            w = 2500;
            h = rnd.Chance(50) ? 1 : 1800;
        }
        QImage picture;  // often none: blending a picture is the slowest part of a render
        if (rnd.Chance(60)) {
            static const QImage::Format formats[] = {
                QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8,
                QImage::Format_Mono,  QImage::Format_RGB16,  QImage::Format_Grayscale8};
            const QImage::Format format = rnd.Pick(formats);
            picture = QImage(w, h, format);
            // An indexed image has no colours until it gets a table. Two entries are enough,
            // because the fill below uses only the indexes 0 and 1.
            if (format == QImage::Format_Indexed8)
                picture.setColorTable({qRgb(1, 2, 3), qRgb(200, 0, 9)});
            if (format == QImage::Format_Mono)
                picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
            // A side of 0 gives a null image, which has no pixels to fill. In the formats without
            // a table the values 0 and 1 are raw pixel values.
            if (!picture.isNull()) picture.fill(rnd.Int(0, 1));
        }
        // When no image was made above, this passes a null picture. The returned text still gives
        // the sides that were drawn, so it does not tell the two cases apart.
        cal->SetBackGround(picture);
        return "picture " + std::to_string(w) + "x" + std::to_string(h);
    }

    std::string Resize() {
        int w = rnd.Int(0, 450);
        int h = rnd.Int(0, 380);
        // Half of the draws, 5 to 9, keep the random size. The others force the edge cases: no
        // area at all, one side of zero, or only a few pixels.
        switch (rnd.Int(0, 9)) {
            case 0:
                w = h = 0;
                break;
            case 1:
                w = 0;
                break;
            case 2:
                h = 0;
                break;
            case 3:
                w = rnd.Int(1, 3);
                h = rnd.Int(1, 3);
                break;
            case 4:
                // One draw in ten of this case, about one resize in a hundred, gets the large
                // size; the others keep the random one.
                if (rnd.Chance(10)) {
                    w = 1400;
                    h = 1000;
                }
                break;
            default:
                break;
        }
        // While the control is hidden, Qt holds its resize event back until before it is next
        // shown, so the layout may follow several steps later.
        cal->resize(w, h);
        return "resize " + std::to_string(w) + "x" + std::to_string(h);
    }

    std::vector<QWidget*> Widgets() {
        // The control itself comes first, then its children. The pointers are only borrowed, and
        // nobody may delete them through this list.
        return {cal.get(),
                &children::Grid(*cal),
                &children::TodayLabel(*cal),
                &children::MonthLabel(*cal),
                &children::MonthUnitLabel(*cal),
                &children::YearLabel(*cal),
                &children::YearUnitLabel(*cal),
                &children::StatusLabel(*cal),
                &children::MonthUpDown(*cal),
                &children::YearUpDown(*cal)};
    }

    std::string Leave() {
        auto widgets = Widgets();
        QWidget* target = rnd.Pick(widgets);
        QEvent leave(QEvent::Leave);
        // No matching Enter event is sent, so a widget can be told that the mouse left although it
        // never came in.
        Send(target, leave);
        return "leave " + target->objectName().toStdString();
    }

    std::string ContextMenu() {
        auto widgets = Widgets();
        QWidget* target = rnd.Pick(widgets);
        const QPoint at = RandomPointIn(*target);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        // Qt passes a context menu event that the target ignores on to its parent, so a child
        // without a menu of its own can still lead to the control's.
        Send(target, event);
        // A title label's left click pops its menu up too.
        if (rnd.Chance(30)) {
            QWidget* label = rnd.Chance(50) ? static_cast<QWidget*>(&children::MonthLabel(*cal))
                                            : &children::YearUnitLabel(*cal);
            MouseButton(label, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
            MouseButton(label, QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton);
        }
        // Each step has to end without an open popup, or the menu would still be up while the
        // following steps send their input.
        ClosePopups();
        return "context menu on " + target->objectName().toStdString();
    }

    // Asks for the active popup again after each close, because closing a submenu makes the menu
    // below it the active one.
    static void ClosePopups() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // Handlers that do nothing, throw a standard or a foreign exception, or look around.
    template <typename Handler, typename Throwing, typename Quiet>
    void Choose(Handler& handler, Throwing throwing, Quiet quiet) {
        // Two of the four draws install the throwing handler, one the quiet one and one removes
        // it. The choice stays in force until a later step picks the same event again.
        switch (rnd.Int(0, 3)) {
            case 0:
                handler = nullptr;
                break;
            case 1:
                handler = quiet;
                break;
            default:
                handler = throwing;
                break;
        }
    }

    std::string Handlers() {
        const int which = rnd.Int(0, 4);
        const int what = rnd.Int(0, 1);  // std::exception or something else
        // Captures by value, and the handlers below copy this lambda in turn: they are stored in
        // the control and run long after this function has returned, when a reference to `what`
        // would be dangling.
        const auto fail = [what] {
            if (what == 0) throw std::runtime_error("handler failed");
            // An int is not caught by a handler for std::exception, so this reaches code that
            // catches only standard exceptions.
            throw 42;
        };
        const auto notifyThrows = [fail](TChnCalendar*) { fail(); };
        // Reads the date back while the control is still raising the event, so a call from inside
        // a handler is covered too.
        const auto notifyQuiet = [](TChnCalendar* sender) { (void)sender->DateTime(); };
        const auto drawThrows = [fail](TChnCalendar*, int, QPainter& canvas, const QRect&, bool,
                                       QString& text, bool&) {
            // Leaves the canvas in a strange state first.
            canvas.translate(3, 4);
            // Together with the shift above, this would move and fade whatever is painted next,
            // unless the caller restores the painter after the failure.
            canvas.setOpacity(0.3);
            text = QStringLiteral("🐉");
            fail();
        };
        const auto drawQuiet = [](TChnCalendar*, int day, QPainter& canvas, const QRect& r, bool,
                                  QString& text, bool& defaultDraw) {
            // The narrower clip is left set on return, so even the quiet handler hands back a
            // changed painter.
            canvas.setClipRect(r.adjusted(2, 2, -2, -2));
            text = QString::number(day * 3);
            // Odd days turn the default drawing off and even days keep it: day 7 sets the text 21
            // and suppresses it, day 8 sets 24 and lets it be drawn.
            defaultDraw = day % 2 == 0;
        };
        switch (which) {
            case 0:
                Choose(cal->OnChange, notifyThrows, notifyQuiet);
                break;
            case 1:
                Choose(cal->OnDateSelect, notifyThrows, notifyQuiet);
                break;
            case 2:
                Choose(cal->OnDateClick, notifyThrows, notifyQuiet);
                break;
            case 3:
                Choose(cal->OnDrawDateCell, drawThrows, drawQuiet);
                break;
            default:
                Choose(cal->OnDrawCnDateCell, drawThrows, drawQuiet);
                break;
        }
        // Names the event only; whether its handler was removed, made quiet or made to throw is
        // not in the text.
        return "handler " + std::to_string(which);
    }

    std::string ClockChange() {
        // Holds until the next clock change, so every reading in the steps between fails as well.
        clockThrows = rnd.Chance(10);
        // Day 28 is the last one that February has in every year, so the draw needs no month
        // lengths. An hour of 6 adds 0.25 to the date.
        now = rnd.Chance(70)
                  ? platform::EncodeDate(rnd.Int(1, 2100), rnd.Int(1, 12), rnd.Int(1, 28)) +
                        rnd.Int(0, 23) / 24.0
                  : rnd.OddDouble();
        return "clock " + std::to_string(now) + (clockThrows ? " throwing" : "");
    }

    std::string Hosting() {
        switch (rnd.Int(0, 4)) {
            case 0:
                // Flips the current state, so two of these steps bring back the earlier mode.
                cal->SetDesigning(!cal->Designing());
                return "designing toggled";
            case 1:
                // Begin and end are drawn independently, so loading may start twice, end without a
                // start, or stay open over many other events.
                cal->BeginLoading();
                return "loading";
            case 2:
                cal->EndLoading();
                return "loaded";
            case 3:
                // Hidden is the likelier outcome, which keeps the run fast. The text reports what
                // isVisible() says afterwards, not what was asked for.
                cal->setVisible(rnd.Chance(30));
                return cal->isVisible() ? "shown" : "hidden";
            default:
                cal->setFont(QFont(QStringLiteral("宋体"), rnd.Int(1, 30)));
                return "control font";
        }
    }

    std::string Paint() {
        // grab() renders the widget even while it is hidden, so this is where the draw handlers
        // run during the long hidden stretches.
        const QPixmap whole = cal->grab();
        if (rnd.Chance(50)) (void)children::Grid(*cal).grab();
        // Delivers what Qt has queued so far, such as posted events and due timers; the directly
        // sent events of the other helpers do not do this.
        QCoreApplication::processEvents();
        return "paint " + std::to_string(whole.width()) + "x" + std::to_string(whole.height());
    }

    robust::Random rnd;
    std::unique_ptr<TChnCalendar> cal;
    // A fixed start, six in the morning, keeps the run independent of the machine's date. As a
    // member initializer it is in place before the constructor body shows the control.
    TDateTime now = platform::EncodeDate(2009, 9, 4) + 0.25;
    bool clockThrows = false;
};

TEST(CalendarRandomEvents, EveryEventLeavesOneConsistentMonth) {
    const std::uint64_t seed = robust::SeedFromEnvironment();
    const long events = robust::EventCountFromEnvironment(CNCAL_ROBUST_CONTROL_EVENTS);
    robust::AnnounceRun("calendar", seed, events);
    // Declared before the driver, so it exists before the control is built and is destroyed after
    // it.
    const robust::QuietMessages quiet;
    CalendarRandomEvents run(seed);
    // Checks the state before the first event, so that a bad start is not blamed on that event.
    ASSERT_EQ(Inconsistency(run.Control()), "") << "after showing, seed " << seed;
    robust::DriveEvents(
        "calendar", seed, events, [&] { return run.Step(); },
        [&] { return Inconsistency(run.Control()); });
}

}  // namespace
}  // namespace chncal
