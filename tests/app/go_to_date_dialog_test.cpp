// The "转到日期" dialog's reason line: readable on the dialog's own background whatever the
// palette, and never widening the dialog past the screen whatever was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "QtPrinters.h"
#include "app/DateInput.h"
#include "app/GoToDateDialog.h"
#include "calendar/control/ChnCalendarRender.h"

namespace {

using chncal::render::ContrastRatio;

const QColor kDesignedRed(0xC0, 0x00, 0x00);

QPalette Palette(QColor text, QColor window) {
    QPalette palette(text, window);
    palette.setColor(QPalette::Base, window);
    palette.setColor(QPalette::Text, text);
    return palette;
}

// The dialog under the application's palette; the palette is put back afterwards.
class GoToDateDialogTest : public ::testing::Test {
protected:
    void TearDown() override {
        dialog.reset();
        QApplication::setPalette(saved);
    }

    void Open() {
        dialog =
            std::make_unique<TGoToDateDialog>(nullptr, [](platform::TDateTime) { return true; });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void Refuse(const QString& text) {
        dialog->DateEdit->setText(text);
        dialog->Buttons->button(QDialogButtonBox::Ok)->click();
        QApplication::processEvents();
        ASSERT_TRUE(dialog->isVisible());
        ASSERT_TRUE(dialog->Message->isVisible());
    }

    QColor Ground() const { return dialog->palette().color(QPalette::Window); }
    QColor Red() const { return dialog->Message->palette().color(QPalette::WindowText); }

    // The strongest contrast of any pixel of the reason line, as drawn, against the ground:
    // the core of the glyphs' strokes is drawn in the text colour itself.
    double InkContrast() const {
        const QImage image = dialog->grab(dialog->Message->geometry()).toImage();
        double best = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, ContrastRatio(image.pixelColor(x, y), Ground()));
        return best;
    }

    QPalette saved = QApplication::palette();
    std::unique_ptr<TGoToDateDialog> dialog;
};

TEST_F(GoToDateDialogTest, TheReasonIsTheDesignedRedOnALightPaletteAndALightRedOnADarkOne) {
    QApplication::setPalette(Palette(Qt::black, QColor(0xEF, 0xEF, 0xEF)));
    Open();
    Refuse(QStringLiteral("2024年2月30日"));
    EXPECT_EQ(Red(), kDesignedRed);

    // The desktop turns dark while the dialog is open; then a dialog opened on the dark one.
    const QColor nearBlack(0x1E, 0x1E, 0x1E);
    QApplication::setPalette(Palette(QColor(0xE0, 0xE0, 0xE0), nearBlack));
    QApplication::processEvents();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "palette changed while open" : "opened on the dark palette");
        ASSERT_EQ(Ground(), nearBlack);
        EXPECT_GE(ContrastRatio(Red(), Ground()), 4.5) << Red().name().toStdString();
        EXPECT_GT(Red().red(), Red().green() + 40);  // still a red
        EXPECT_EQ(Red().green(), Red().blue());
        EXPECT_GE(InkContrast(), 4.5);
        if (pass == 0) {
            Open();
            Refuse(QStringLiteral("2024年2月30日"));
        }
    }
}

TEST(GoToDateDialogColor, TheRedReadsOnEveryGroundAndStaysAsDesignedWhereItAlreadyDid) {
    for (int grey = 0; grey <= 255; grey += 15) {
        const QColor ground(grey, grey, grey);
        const QColor red = TGoToDateDialog::MessageColor(ground);
        EXPECT_GE(ContrastRatio(red, ground), 4.5) << grey;
        if (ContrastRatio(kDesignedRed, ground) >= 4.5) {
            EXPECT_EQ(red, kDesignedRed) << grey;
        }
    }
}

TEST_F(GoToDateDialogTest, ALongTextDoesNotWidenTheDialogPastTheScreen) {
    Open();
    const int screenWidth = dialog->screen()->availableGeometry().width();
    Refuse(QStringLiteral("2024年2月30日"));
    const int width = dialog->width();
    for (const QString& text : {QString(300, u'9'), QStringLiteral("2024-02-") + QString(300, u'3'),
                                QStringLiteral("农历 2024 正月 初一 ") + QString(300, u'x')}) {
        Refuse(text);
        EXPECT_TRUE(dialog->Message->text().contains(QStringLiteral("…")));
        EXPECT_LE(dialog->width(), screenWidth) << dialog->Message->text().toStdString();
        // No wider than half again what an everyday refusal needs.
        EXPECT_LE(dialog->width(), width * 3 / 2) << dialog->Message->text().toStdString();
        // The reason is shown whole: the label is as tall as its wrapped text needs.
        EXPECT_GE(dialog->Message->height(),
                  dialog->Message->heightForWidth(dialog->Message->width()));
    }
}

}  // namespace
