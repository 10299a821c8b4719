// The window layer under the programs: the application object's ownership and ending rules,
// window closing, the list box's row drawing and the flat combo box's item handling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <cstdlib>

#include "QtPrinters.h"
#include "platform/qt/Application.h"
#include "platform/qt/Colors.h"
#include "platform/qt/FlatControls.h"
#include "platform/qt/ListBox.h"

namespace {

using platform::TCloseAction;

// A window whose close handler picks a given action and counts its calls.
class ProbeForm : public platform::TForm {
public:
    // CreateForm passes its extra arguments on to this constructor, so a test picks the close
    // action when it creates the window.
    explicit ProbeForm(TCloseAction chosen = TCloseAction::caHide) : FChosen(chosen) {}
    int closes = 0;

protected:
    void FormClose(QObject*, TCloseAction& action) override {
        // The parameter works both ways: it arrives as caHide, and whatever the handler leaves in
        // it decides what the close does. EXPECT does not return, so a wrong default is reported
        // and the close still goes on.
        EXPECT_EQ(action, TCloseAction::caHide) << "the action arrives at its default";
        ++closes;
        action = FChosen;
    }

private:
    TCloseAction FChosen;
};

TEST(Application, FirstWindowIsMainAndWindowsLiveUntilTheEnd) {
    // Both pointers live outside the inner block so that they can be read after the application is
    // gone. CreateForm takes them by reference, and the application sets them back to null when it
    // destroys the windows.
    ProbeForm* first = nullptr;
    ProbeForm* second = nullptr;
    {
        platform::TApplication application;
        EXPECT_EQ(platform::Application(), &application);
        EXPECT_EQ(application.MainForm(), nullptr);
        application.CreateForm(first);
        application.CreateForm(second);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(application.MainForm(), first);
        EXPECT_FALSE(first->isVisible());
        EXPECT_FALSE(second->isVisible());
    }
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(platform::Application(), nullptr);
}

TEST(Application, TerminateBeforeRunEndsAtOnceAfterShowing) {
    platform::TApplication application;
    ProbeForm* main = nullptr;
    application.CreateForm(main);
    bool shown = false;
    // The timer is tied to this object. If the loop never runs, the pending timer dies with it at
    // the end of the test instead of firing in a later test's event loop and reporting a failure
    // there.
    QObject guard;
    QTimer::singleShot(0, &guard, [] { ADD_FAILURE() << "the event loop ran"; });
    application.Terminate();
    // Returning false lets every event travel on to the window. The result goes through a pointer
    // to a local because the window no longer exists once Run has returned.
    struct Watch : QObject {
        bool* shown;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) *shown = true;
            return false;
        }
    } watch;
    watch.shown = &shown;
    main->installEventFilter(&watch);
    EXPECT_EQ(application.Run(), 0);
    EXPECT_TRUE(shown);
    // Run itself destroys the windows before it returns, ahead of the application's destructor, so
    // `main` must not be dereferenced from here on.
    EXPECT_EQ(main, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
}

TEST(Application, ClosingFollowsTheHandlersAction) {
    platform::TApplication application;
    ProbeForm* main = nullptr;
    ProbeForm* hides = nullptr;
    ProbeForm* stays = nullptr;
    application.CreateForm(main, TCloseAction::caNone);
    application.CreateForm(hides);
    application.CreateForm(stays, TCloseAction::caNone);
    for (ProbeForm* form : {main, hides, stays}) form->show();

    // close() returns true when the window accepted the close, as with caHide, and false when
    // caNone refused it.
    EXPECT_TRUE(hides->close());
    EXPECT_FALSE(hides->isVisible());
    EXPECT_FALSE(stays->close());
    EXPECT_TRUE(stays->isVisible());
    // caNone keeps even the main window open and the program running.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(application.Terminated());
    // One close per window gives 1 + 1 + 1 = 3, so a handler that ran twice, or not at all, for a
    // single close shows up here.
    EXPECT_EQ(main->closes + hides->closes + stays->closes, 3);
}

TEST(Application, ClosingTheMainWindowEndsTheProgramWhateverElseIsOpen) {
    platform::TApplication application;
    ProbeForm* main = nullptr;
    ProbeForm* other = nullptr;
    // caMinimize is neither the default nor a refusal: for the main window it has to end the
    // program just the same.
    application.CreateForm(main, TCloseAction::caMinimize);
    application.CreateForm(other);
    other->show();
    // The close has to happen inside the event loop, so it is queued as a zero timer that fires
    // once Run has started the loop.
    QTimer::singleShot(0, [&] { main->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    // Without this a loop that never ends would hang the whole test run. The flag is what tells a
    // forced exit from a normal one, since the result of Run is not looked at.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(10000);
    application.Run();
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(application.Terminated());
}

TEST(Application, ClosingWithoutAnApplicationObjectOnlyHides) {
    // No application object exists here and the window is on the stack, so closing may hide it but
    // must not delete it.
    ProbeForm form;
    form.show();
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.closes, 1);
}

// ---- list box

// Number of pixels in `rect` that differ from `background`.
int Ink(const QImage& image, const QRect& rect, QRgb background) {
    // QRect's bottom() and right() are the last pixels inside, hence <= in both loops: a 2 by 24
    // rectangle visits 48 pixels. The match is exact, so a faintly smoothed glyph edge counts as
    // ink. `rect` must lie within the image.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != background) ++count;
    return count;
}

class ListBoxDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // Four rows of 24 take 96 of the 200 pixels, so all of them are in view and in the grabbed
        // picture without scrolling.
        list.resize(300, 200);
        list.SetItemHeight(24);
        list.SetColor(platform::clCream);
        list.Append("Hamburg");
        list.Append("&");
        list.Append("&&");
        list.Append(QStringLiteral("上海市通软电子科技有限公司"));
        list.show();
        // Lets the pending layout and paint events run before a test asks for row positions or
        // pixels.
        QApplication::processEvents();
    }
    QImage Grab() {
        // The viewport is grabbed, not the whole list, because visualRect answers in viewport
        // coordinates and Row() can then index the picture directly. RGB32 reads back as opaque,
        // which lets pixels compare equal to `cream`.
        return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRect Row(int index) { return list.visualRect(list.model()->index(index, 0)); }

    platform::TListBox list;
    const QRgb cream = platform::ToQColor(platform::clCream).rgb();
};

TEST_F(ListBoxDrawing, RowsHaveTheFixedHeightAndTheListsColour) {
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(Row(i).height(), 24) << i;
        EXPECT_EQ(Row(i).top(), 24 * i) << i;
    }
    const QImage image = Grab();
    // Text begins 2 pixels in: the first two columns of every row are plain background.
    for (int i = 0; i < list.Count(); ++i) {
        const QRect row = Row(i);
        EXPECT_EQ(Ink(image, QRect(row.left(), row.top(), 2, row.height()), cream), 0) << i;
        // Proves that text was drawn at all; on a blank row the margin check above would pass for
        // nothing.
        EXPECT_GT(Ink(image, row, cream), 0) << i;
    }
}

TEST_F(ListBoxDrawing, TextIsOneLineCentredInItsRow) {
    const QImage image = Grab();
    const QRect row = Row(0);
    // -1 means no inked line found yet. The scan takes the row in strips one pixel high: `top`
    // keeps the first strip with ink, `bottom` the last.
    int top = -1, bottom = -1;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        if (Ink(image, QRect(row.left(), y, row.width(), 1), cream) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    ASSERT_GE(top, 0);
    const double inkCentre = (top + bottom) / 2.0;
    EXPECT_NEAR(inkCentre, row.center().y(), 3.0);
}

TEST_F(ListBoxDrawing, AmpersandsAreDrawnAsTheyStand) {
    const QImage image = Grab();
    const int one = Ink(image, Row(1), cream);
    const int two = Ink(image, Row(2), cream);
    // With no ink in the single row, one stray pixel would satisfy the comparison below. With 20
    // pixels here the other row needs more than 30: two glyphs give about 40, one only 20.
    ASSERT_GT(one, 0);
    // As a mnemonic prefix "&&" would draw a single "&"; drawn as text it has twice the ink.
    EXPECT_GT(two, one * 3 / 2);
}

TEST_F(ListBoxDrawing, SelectedRowTakesTheHighlightColour) {
    list.setCurrentRow(3);
    QApplication::processEvents();
    const QImage image = Grab();
    const QRect row = Row(3);
    const QRgb highlight = platform::ToQColor(platform::clHighlight).rgb();
    // One pixel in lies within the margin before the text, so this samples pure background; the
    // sample near the right edge shows that the highlight spans the row.
    EXPECT_EQ(image.pixel(row.left() + 1, row.center().y()), highlight);
    EXPECT_EQ(image.pixel(row.right() - 1, row.center().y()), highlight);
    EXPECT_EQ(image.pixel(Row(0).right() - 1, Row(0).center().y()), cream);
}

TEST_F(ListBoxDrawing, LinesReadBackAndOutOfRangeIsEmpty) {
    EXPECT_EQ(list.Line(0), QStringLiteral("Hamburg"));
    // -1 and Count() are the nearest indexes outside the valid range on either side. After Clear
    // even 0 is outside it.
    EXPECT_EQ(list.Line(-1), QString());
    EXPECT_EQ(list.Line(list.Count()), QString());
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Line(0), QString());
}

// The list's colour, clInactiveCaptionText, comes from the palette like the other system
// colours: the window text drawn on it stays readable under a light and under a dark palette.
TEST(SystemColours, InactiveCaptionTextFollowsThePalette) {
    // The palette belongs to the whole process, so it is put back at the end. The checks in the
    // loop are EXPECTs for that reason: an ASSERT would return early and leave the changed palette
    // to later tests.
    const QPalette saved = QApplication::palette();
    // This constructor derives the other shades, Midlight among them, from the button colour given
    // first; the text colour is then set explicitly.
    QPalette light(QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef));
    light.setColor(QPalette::WindowText, Qt::black);
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::WindowText, Qt::white);
    for (const QPalette& palette : {light, dark}) {
        QApplication::setPalette(palette);
        const QColor list = platform::ToQColor(platform::clInactiveCaptionText);
        const QColor text = platform::ToQColor(platform::clWindowText);
        EXPECT_EQ(list, palette.color(QPalette::Active, QPalette::Midlight));
        // Lightness runs from 0 to 255. Against black text the list colour must be above 100,
        // against white text below 155.
        EXPECT_GT(std::abs(list.lightness() - text.lightness()), 100)
            << qPrintable(list.name()) << " under " << qPrintable(text.name());
    }
    QApplication::setPalette(saved);
}

// ---- flat combo box

TEST(FlatComboBox, AddingItemsKeepsTheTextAndSelectsNothing) {
    for (const QString& text : {QString(), QStringLiteral("二字"), QStringLiteral("不在列表里")}) {
        platform::TFlatComboBox box;
        box.SetText(text);
        // A plain QComboBox selects the first item added to an empty box, which would replace the
        // text. Here the text must survive and the index stay at -1, also when the text is empty.
        box.AddItem(QStringLiteral("甲"));
        box.AddItem(QStringLiteral("乙"));
        EXPECT_EQ(box.Text(), text);
        EXPECT_EQ(box.ItemIndex(), -1);
        EXPECT_EQ(box.count(), 2);
    }
    // A chosen item stays chosen.
    platform::TFlatComboBox box;
    box.AddItem("a");
    box.AddItem("b");
    box.setCurrentIndex(1);
    box.AddItem("c");
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(box.Text(), QStringLiteral("b"));
}

TEST(FlatComboBox, TypedTextIsReadExactly) {
    // One box serves all the texts, so each must fully replace the one before, with outer spaces
    // and the tab kept.
    platform::TFlatComboBox box;
    for (const QString& text :
         {QStringLiteral("  二字 "), QString(5000, QChar(u'字')), QStringLiteral("a\tb")}) {
        box.SetText(text);
        EXPECT_EQ(box.Text(), text);
    }
}

// Typing the first character of an item leaves that character alone, whether it comes as a
// key press or from an input method: no item completes it.
TEST(FlatComboBox, TypedTextIsNotCompleted) {
    platform::TFlatComboBox box;
    for (const char* item : {"二字", "三字", "四字"}) box.AddItem(QString::fromUtf8(item));
    box.show();
    QApplication::processEvents();
    for (const QString& typed :
         {QStringLiteral("三"), QStringLiteral("二"), QStringLiteral("四")}) {
        box.SetText(QString());
        // The line edit inserts the event's text, so the key code does not matter. sendEvent
        // delivers at once, and the result can be read on the next line.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(box.lineEdit(), &press);
        EXPECT_EQ(box.Text(), typed);
        // Emptied again so that the input method starts from nothing; otherwise the second
        // character would be added to the first.
        box.SetText(QString());
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(box.lineEdit(), &commit);
        EXPECT_EQ(box.Text(), typed);
    }
    EXPECT_EQ(box.ItemIndex(), -1);
}

TEST(FlatEdit, LongTextsAreKeptWhole) {
    // 40001 characters are more than the 32767 a QLineEdit holds by default. The different last
    // character makes a cut at the end visible.
    const QString text = QString(40000, QChar(u'长')) + QStringLiteral("尾");
    platform::TFlatEdit edit;
    edit.SetText(text);
    EXPECT_EQ(edit.Text(), text);
    platform::TFlatComboBox box;
    box.SetText(text);
    EXPECT_EQ(box.Text(), text);
}

TEST(FlatButton, CaptionAndClick) {
    platform::TFlatButton button;
    button.SetCaption(QStringLiteral("开始起名"));
    EXPECT_EQ(button.Caption(), QStringLiteral("开始起名"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    // click() emits the signal synchronously, so the count is final without running an event loop.
    button.click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
