// The title label: sizing, alignment that holds an edge, font colour, clicks and its menu.
#include "platform/qt/Label.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QTest>

#include "platform/qt/Colors.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PopupMenu.h"

using platform::TAlignment;
using platform::TLabel;

namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent.resize(300, 100);
        label = new TLabel(&parent);
        label->SetFont(platform::MakeFont("Arial", 32, true));
        label->move(34, 3);
    }

    int TextWidth(const QString& text) const {
        return QFontMetrics(label->font()).horizontalAdvance(text);
    }

    QWidget parent;
    TLabel* label = nullptr;  // owned by parent
};

TEST_F(LabelTest, AutoSizesToItsTextAndFont) {
    label->SetText("2009");
    EXPECT_EQ(label->width(), TextWidth("2009"));
    EXPECT_EQ(label->height(), QFontMetrics(label->font()).height());
    // An empty text still measures one space, so the label never vanishes.
    label->SetText("");
    EXPECT_EQ(label->width(), TextWidth(" "));
    EXPECT_GT(label->width(), 0);
    // A font change re-sizes too.
    label->SetText("12");
    const int before = label->width();
    label->SetFont(platform::MakeFont("Arial", 16));
    EXPECT_LT(label->width(), before);
    EXPECT_EQ(label->width(), TextWidth("12"));
    // Without auto-size the size is left alone.
    label->SetAutoSize(false);
    label->resize(77, 20);
    label->SetText("a longer text");
    EXPECT_EQ(label->size(), QSize(77, 20));
}

TEST_F(LabelTest, RightAlignmentKeepsTheRightEdgeAndLeftAlignmentTheLeft) {
    const char* texts[] = {"9", "12", "1", "", "10"};
    label->SetAlignment(TAlignment::RightJustify);
    const int right = label->geometry().right();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        label->SetText(text);
        EXPECT_EQ(label->geometry().right(), right);
        EXPECT_EQ(label->y(), 3);
    }
    label->SetAlignment(TAlignment::LeftJustify);
    const int left = label->x();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        label->SetText(text);
        EXPECT_EQ(label->x(), left);
    }
}

TEST_F(LabelTest, FontColourReadsBackExactlyAndDrawsTheText) {
    for (const platform::TColor color :
         {platform::TColor{12615808}, platform::clBlue, platform::clBlack, platform::clWindowText,
          platform::clInactiveCaptionText}) {
        SCOPED_TRACE(color);
        label->SetFontColor(color);
        EXPECT_EQ(label->FontColor(), color);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), platform::ToQColor(color));
    }
    // The text is drawn in the font colour: some pixel of a bold "8" is pure red.
    label->SetFontColor(platform::clRed);
    label->SetText("8");
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label->render(&image);
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

TEST_F(LabelTest, TransparentLabelLetsTheParentShowThrough) {
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::green);
    parent.setPalette(pal);
    label->SetText(" ");  // nothing drawn: only the background counts
    const QPoint inside = label->geometry().center();
    EXPECT_EQ(parent.grab().toImage().pixelColor(inside), QColor(Qt::green));

    QPalette own = label->palette();
    own.setColor(QPalette::Window, Qt::yellow);
    label->setPalette(own);
    label->SetTransparent(false);
    EXPECT_EQ(parent.grab().toImage().pixelColor(inside), QColor(Qt::yellow));
}

TEST_F(LabelTest, ClickNeedsPressAndReleaseOverTheLabel) {
    int clicks = 0;
    label->SetOnClick([&] { ++clicks; });
    label->SetText("12");
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, 2));
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicks, 1);
}

TEST_F(LabelTest, RightClickPopsUpItsMenuAtThePointerAndLeavingIsReported) {
    platform::TPopupMenu menu;
    menu.Add("一月", "MenuMonth_0", 1);
    label->SetPopupMenu(&menu);
    label->SetText("9");
    const QPoint global = label->mapToGlobal(QPoint(3, 3));
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 3), global);
    QApplication::sendEvent(label, &request);
    EXPECT_TRUE(request.isAccepted());
    ASSERT_TRUE(menu.Menu()->isVisible());
    menu.Menu()->hide();

    int leaves = 0;
    label->SetOnMouseLeave([&] { ++leaves; });
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(leaves, 1);
}

TEST_F(LabelTest, NewLabelDefaults) {
    TLabel plain;
    EXPECT_TRUE(plain.Transparent());
    EXPECT_TRUE(plain.AutoSize());
    EXPECT_EQ(plain.Alignment(), TAlignment::LeftJustify);
    EXPECT_EQ(plain.FontColor(), platform::clWindowText);
}

}  // namespace
