// Under whichever locale the program runs (CTest runs it under C, en_US.UTF-8 and zh_CN.UTF-8),
// every Chinese text of the calendar control and of its menus is drawn with a simplified-Chinese
// face, the lunar lines with the face of FontCnDate, and the weekday header shows whole names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/control/ChnCalendarRender.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Label.h"
#include "platform/qt/LocaleNames.h"

namespace chncal {
namespace {

// The faces that draw the glyphs of `text` in `font`, in order.
std::vector<QString> FacesDrawing(const QFont& font, const QString& text) {
    QTextLayout layout;
    layout.setFont(font);
    layout.setText(text);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) faces.push_back(run.rawFont().familyName());
    return faces;
}

bool HasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) return true;
    return false;
}

// Every CJK face among those drawing the text is a simplified-Chinese one.
::testing::AssertionResult DrawnInSimplifiedChinese(const QFont& font, const QString& text) {
    bool sawSc = false;
    for (const QString& face : FacesDrawing(font, text)) {
        if (!face.contains(QStringLiteral("CJK"), Qt::CaseInsensitive)) continue;
        if (!face.endsWith(QStringLiteral("CJK SC"), Qt::CaseInsensitive))
            return ::testing::AssertionFailure()
                   << text.toStdString() << " in " << font.toString().toStdString() << " uses "
                   << face.toStdString();
        sawSc = true;
    }
    if (!sawSc)
        return ::testing::AssertionFailure() << text.toStdString() << " uses no CJK SC face";
    return ::testing::AssertionSuccess();
}

class LocaleFacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        cal = std::make_unique<TChnCalendar>();
        cal->SetClock([] { return platform::EncodeCivilDate(2009, 9, 4); });
        cal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
        cal->SetDateTime(platform::EncodeCivilDate(2009, 9, 4) + 0.5);
    }
    std::unique_ptr<TChnCalendar> cal;
};

TEST_F(LocaleFacesTest, EveryChineseTextUsesASimplifiedChineseFace) {
    SCOPED_TRACE(std::string("LC_ALL=") + qgetenv("LC_ALL").constData());
    int checked = 0;
    for (const char* name : {"FTodayLabel", "FMonthUnitLabel", "FYearUnitLabel", "FStatusLabel"}) {
        // (The labels carry no meta-object of their own, so they are found by name.)
        auto* label =
            static_cast<platform::TLabel*>(cal->findChild<QWidget*>(QString::fromLatin1(name)));
        ASSERT_NE(label, nullptr) << name;
        ASSERT_TRUE(HasChinese(label->Text())) << name;
        EXPECT_TRUE(DrawnInSimplifiedChinese(label->Font(), label->Text()))
            << label->objectName().toStdString();
        ++checked;
    }
    for (int i = 1; i <= 42; ++i) {
        const TcnDateInf& record = cal->DayRecord(i);
        if (!record.Valid) continue;
        if (i <= 37) {
            EXPECT_TRUE(DrawnInSimplifiedChinese(cal->FontCnDate().ToQFont(), record.CnText));
        } else if (HasChinese(record.DayText)) {
            QFont titleFont = cal->font();
            titleFont.setFamily(QStringLiteral("宋体"));
            EXPECT_TRUE(DrawnInSimplifiedChinese(titleFont, record.DayText));
        }
        ++checked;
    }
    // The weekday header (in the control's font) and the menus (in the menus' font).
    for (int column = 1; column <= 7; ++column) {
        QString name;
        render::WeekDayCaption(column, false, name);
        EXPECT_TRUE(DrawnInSimplifiedChinese(cal->font(), name));
    }
    const QFont menuFont = QApplication::font("QMenu");
    for (const QString& entry : {QStringLiteral("今日"), QStringLiteral("历史日期")})
        EXPECT_TRUE(DrawnInSimplifiedChinese(menuFont, entry));
    // The desktop's plain font too (dialogs and other windows).
    EXPECT_TRUE(DrawnInSimplifiedChinese(QApplication::font(), QStringLiteral("今天农历")));
    EXPECT_GE(checked, 37);
}

TEST(DesktopFont, WhateverItsFamilyChineseFallsBackToSimplifiedChinese) {
    // A desktop whose default family (here one the font system lacks) holds no Chinese.
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setFamily(QStringLiteral("Desktop Face Without Chinese"));
    QApplication::setFont(desktop);
    platform::PreferSimplifiedChineseBehindDefaultFont();
    EXPECT_TRUE(DrawnInSimplifiedChinese(QApplication::font(), QStringLiteral("今日历史日期")));
    QApplication::setFont(before);
}

TEST_F(LocaleFacesTest, LunarLinesUseTheFaceOfFontCnDate) {
    const QFont lunar = cal->FontCnDate().ToQFont();
    const QString face = QFontInfo(lunar).family();
    EXPECT_TRUE(face.contains(QStringLiteral("Serif CJK SC"))) << face.toStdString();  // 宋体
    for (const QString& drawn : FacesDrawing(lunar, QStringLiteral("初一廿九白露")))
        EXPECT_EQ(drawn.toLower(), face.toLower());
}

TEST_F(LocaleFacesTest, TheWeekdayHeaderShowsWholeNames) {
    SCOPED_TRACE(std::string("LC_ALL=") + qgetenv("LC_ALL").constData());
    auto* grid = cal->findChild<platform::TDrawGrid*>(QStringLiteral("FGrid"));
    ASSERT_NE(grid, nullptr);
    cal->SetShowBackYearMonth(false);
    const QImage image = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QFontMetricsF metrics(cal->font());
    for (int column = 1; column <= 7; ++column) {
        const QRect cell = grid->CellRect(column, 0);
        int left = cell.right();
        int right = -1;
        for (int y = cell.top(); y < cell.bottom() - 5; ++y)  // above the rule
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, left) << "column " << column << " has no caption";
        const int ink = right - left + 1;
        QString full;
        QString single;
        render::WeekDayCaption(column, true, full);
        render::WeekDayCaption(column, false, single);
        // A name cut to "Tues…" matches neither the whole name nor the one-character one.
        const double fullWidth = metrics.tightBoundingRect(full).width();
        const double singleWidth = metrics.tightBoundingRect(single).width();
        const bool whole = std::abs(ink - fullWidth) <= 2 || std::abs(ink - singleWidth) <= 2;
        EXPECT_TRUE(whole) << "column " << column << ": ink " << ink << ", " << full.toStdString()
                           << " " << fullWidth << ", " << single.toStdString() << " "
                           << singleWidth;
        EXPECT_LE(right, cell.right() - 2);  // inside the caption's box
    }
}

}  // namespace
}  // namespace chncal
