// Drawing on a high-density screen (scale factor 2): bitmaps that keep their logical size while
// holding twice the pixels each way, a calendar control whose day numbers, lunar texts and
// background are drawn at the full resolution instead of being enlarged from a 1x drawing, and
// windows whose texts still fit their boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "app/CalendarWindow.h"
#include "app/NamingWindow.h"
#include "calendar/control/ChnCalendarPicker.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Label.h"

// Every case runs on a screen of scale 2. The variable is read when the application object
// starts, which the shared test main does after this program's globals are set up.
[[maybe_unused]] static const bool kScaleFactorSet = qputenv("QT_SCALE_FACTOR", "2");

namespace chncal {
struct TChnCalendarTestAccess {
    static platform::TBitmap& BackBitmap(TChnCalendar& c) { return c.FBackBitmap; }
    static platform::TBitmap& PictureBitmap(TChnCalendar& c) { return c.FPictureBitmap; }
    static platform::TBitmap& CellBitmap(TChnCalendar& c) { return c.FCellBitmap; }
    static platform::TDrawGrid& Grid(TChnCalendar& c) { return *c.FGrid; }
    static platform::TLabel& StatusLabel(TChnCalendar& c) { return *c.FStatusLabel; }
};
}  // namespace chncal

namespace {

using A = chncal::TChnCalendarTestAccess;
using platform::TBitmap;

// 2009-09-04 06:30:56, the date the calendar window was designed with.
constexpr platform::TDateTime kDesignedDate = 40060.27149178241;

// The colour of physical pixel (x, y) read through the bitmap's row memory.
QColor RowPixel(TBitmap& bitmap, int x, int y) {
    const std::uint8_t* row = bitmap.ScanLine(y);
    if (row == nullptr || x < 0 || x >= bitmap.PixelWidth()) return QColor();
    const std::uint8_t* p = row + 3 * x;
    return QColor(p[2], p[1], p[0]);
}

// Number of 2 x 2 pixel blocks at even positions inside `area` whose four pixels are not all the
// same. A drawing made at 1x and enlarged to 2x has none: every one of its pixels became such a
// block.
int MixedBlocks(const QImage& image, const QRect& area) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(rgb.rect());
    int mixed = 0;
    for (int y = inside.top() & ~1; y + 1 <= inside.bottom(); y += 2) {
        for (int x = inside.left() & ~1; x + 1 <= inside.right(); x += 2) {
            const QRgb p = rgb.pixel(x, y);
            if (rgb.pixel(x + 1, y) != p || rgb.pixel(x, y + 1) != p ||
                rgb.pixel(x + 1, y + 1) != p)
                ++mixed;
        }
    }
    return mixed;
}

// Bounding box of the pixels that are not white.
QRect InkBounds(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(HiDpiScreen, RunsAtScaleTwo) {
    // Everything below depends on it; a failure here means the scale factor did not take.
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0);
}

// ---------------------------------------------------------------------------------------------
// TBitmap at a device pixel ratio
// ---------------------------------------------------------------------------------------------

TEST(BitmapPixelRatio, PhysicalSizeAndRowsFollowTheRatio) {
    struct Case {
        qreal ratio;
        int width, height;
        int pixelWidth, pixelHeight;
        int pixelWidthWhenTwiceAsWide;
    };
    const Case cases[] = {
        {1.0, 4, 3, 4, 3, 8}, {2.0, 4, 3, 8, 6, 16}, {1.5, 5, 3, 8, 5, 15},  // 7.5 and 4.5 rounded
        {3.0, 0, 3, 0, 0, 0},                                                // empty stays empty
        {0.1, 2, 2, 1, 1, 1},  // a bitmap with an area keeps at least one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        TBitmap bitmap(c.width, c.height);
        bitmap.SetDevicePixelRatio(c.ratio);
        EXPECT_EQ(bitmap.Width(), c.width);
        EXPECT_EQ(bitmap.Height(), c.height);
        EXPECT_EQ(bitmap.PixelWidth(), c.pixelWidth);
        EXPECT_EQ(bitmap.PixelHeight(), c.pixelHeight);
        EXPECT_EQ(bitmap.Image().width(), c.pixelWidth);
        EXPECT_EQ(bitmap.Image().height(), c.pixelHeight);
        if (c.pixelHeight == 0) {
            EXPECT_EQ(bitmap.ScanLine(0), nullptr);
            continue;
        }
        EXPECT_GE(bitmap.BytesPerLine(), 3 * c.pixelWidth);
        EXPECT_NE(bitmap.ScanLine(c.pixelHeight - 1), nullptr);
        EXPECT_EQ(bitmap.ScanLine(c.pixelHeight), nullptr);
        EXPECT_EQ(RowPixel(bitmap, c.pixelWidth - 1, c.pixelHeight - 1), QColor(Qt::white));
        // Resizing keeps the ratio.
        bitmap.SetSize(c.width * 2, c.height);
        EXPECT_EQ(bitmap.PixelWidth(), c.pixelWidthWhenTwiceAsWide);
    }
}

TEST(BitmapPixelRatio, RatiosThatMeanNothingCountAsOne) {
    for (const qreal ratio : {0.0, -2.0, std::numeric_limits<qreal>::quiet_NaN(),
                              std::numeric_limits<qreal>::infinity()}) {
        TBitmap bitmap(3, 2);
        bitmap.SetDevicePixelRatio(2.0);
        bitmap.SetDevicePixelRatio(ratio);
        EXPECT_EQ(bitmap.DevicePixelRatio(), 1.0) << ratio;
        EXPECT_EQ(bitmap.PixelWidth(), 3);
        EXPECT_EQ(bitmap.PixelHeight(), 2);
    }
}

TEST(BitmapPixelRatio, CanvasDrawsLogicalCoordinatesAtTwiceThePixels) {
    TBitmap bitmap(5, 4);
    bitmap.SetDevicePixelRatio(2.0);
    bitmap.Fill(QRect(1, 1, 2, 1), Qt::red);
    bitmap.Canvas().fillRect(QRect(4, 3, 1, 1), Qt::blue);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            QColor expected(Qt::white);
            if (x >= 2 && x < 6 && y >= 2 && y < 4) expected = Qt::red;
            if (x >= 8 && y >= 6) expected = Qt::blue;
            EXPECT_EQ(RowPixel(bitmap, x, y), expected) << x << "," << y;
        }
    }
    // Pixel() speaks logical pixels.
    EXPECT_EQ(bitmap.Pixel(2, 1), QColor(Qt::red));
    EXPECT_EQ(bitmap.Pixel(3, 1), QColor(Qt::white));
    EXPECT_EQ(bitmap.Pixel(4, 3), QColor(Qt::blue));
    EXPECT_EQ(bitmap.Pixel(5, 3), QColor(Qt::black));  // outside
}

TEST(BitmapPixelRatio, RowsWrittenAreWhatTheImageShows) {
    TBitmap bitmap(2, 2);
    bitmap.SetDevicePixelRatio(2.0);
    // The odd physical pixel (3, 1) has no logical pixel of its own.
    std::uint8_t* row = bitmap.ScanLine(1);
    row[9] = 10;
    row[10] = 20;
    row[11] = 30;
    EXPECT_EQ(bitmap.Image().pixelColor(3, 1), QColor(30, 20, 10));
    EXPECT_EQ(bitmap.Image().pixelColor(2, 1), QColor(Qt::white));
}

TEST(BitmapPixelRatio, CopyRectAndResizeKeepEveryPhysicalPixel) {
    // A source whose every physical pixel differs from its neighbours.
    TBitmap source(6, 4);
    source.SetDevicePixelRatio(2.0);
    for (int y = 0; y < source.PixelHeight(); ++y) {
        std::uint8_t* row = source.ScanLine(y);
        for (int x = 0; x < source.PixelWidth(); ++x) {
            row[3 * x] = static_cast<std::uint8_t>(x * 20);
            row[3 * x + 1] = static_cast<std::uint8_t>(y * 30);
            row[3 * x + 2] = 7;
        }
    }
    const auto sourcePixel = [](int x, int y) { return QColor(7, y * 30, x * 20); };

    TBitmap cell(3, 2);
    cell.SetDevicePixelRatio(2.0);
    cell.CopyRect(QRect(0, 0, 3, 2), source, QRect(2, 1, 3, 2));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(RowPixel(cell, x, y), sourcePixel(x + 4, y + 2)) << x << "," << y;

    // Within one bitmap the copy reads the area before it writes.
    source.CopyRect(QRect(1, 0, 2, 1), source, QRect(0, 0, 2, 1));
    EXPECT_EQ(RowPixel(source, 2, 0), sourcePixel(0, 0));
    EXPECT_EQ(RowPixel(source, 5, 1), sourcePixel(3, 1));

    // Growing keeps the old pixels one for one; the new area is white.
    cell.SetSize(4, 3);
    EXPECT_EQ(RowPixel(cell, 5, 3), sourcePixel(9, 5));
    EXPECT_EQ(RowPixel(cell, 6, 0), QColor(Qt::white));
    EXPECT_EQ(RowPixel(cell, 0, 4), QColor(Qt::white));

    // A ratio change starts the image afresh at the new density.
    cell.SetDevicePixelRatio(1.0);
    EXPECT_EQ(cell.PixelWidth(), 4);
    EXPECT_EQ(RowPixel(cell, 0, 0), QColor(Qt::white));
}

TEST(BitmapPixelRatio, DrawOnAPainterOfTheSameRatioCopiesPixelForPixel) {
    TBitmap bitmap(2, 2);
    bitmap.SetDevicePixelRatio(2.0);
    bitmap.ScanLine(0)[3 * 1 + 2] = 0;  // physical (1, 0): no red
    QImage screen(10, 10, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2.0);
    screen.fill(Qt::black);
    {
        QPainter painter(&screen);
        bitmap.DrawOn(painter, QPoint(1, 1));
    }
    EXPECT_EQ(screen.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(screen.pixelColor(3, 2), QColor(0, 255, 255));
    EXPECT_EQ(screen.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(screen.pixelColor(6, 6), QColor(Qt::black));
    EXPECT_EQ(screen.pixelColor(1, 1), QColor(Qt::black));
}

TEST(BitmapPixelRatio, TextIsDrawnAtTheFullResolution) {
    const auto draw = [](qreal ratio) {
        auto bitmap = std::make_unique<TBitmap>(40, 20);
        bitmap->SetDevicePixelRatio(ratio);
        QPainter& canvas = bitmap->Canvas();
        canvas.setFont(platform::MakeFont(QStringLiteral("宋体"), 12));
        canvas.setPen(Qt::black);
        canvas.drawText(QRect(0, 0, 40, 20), Qt::AlignCenter, QStringLiteral("初八 8"));
        return bitmap;
    };
    const auto one = draw(1.0);
    const auto two = draw(2.0);
    const QRect inkOne = InkBounds(one->Image());
    const QRect inkTwo = InkBounds(two->Image());
    ASSERT_FALSE(inkOne.isEmpty());
    // Same place and size on the logical grid...
    EXPECT_NEAR(inkTwo.center().x(), 2 * inkOne.center().x(), 3);
    EXPECT_NEAR(inkTwo.center().y(), 2 * inkOne.center().y(), 3);
    EXPECT_NEAR(inkTwo.height(), 2 * inkOne.height(), 4);
    EXPECT_NEAR(inkTwo.width(), 2 * inkOne.width(), 6);
    // ...with detail finer than a logical pixel.
    EXPECT_GT(MixedBlocks(two->Image(), inkTwo), 20);
}

// ---------------------------------------------------------------------------------------------
// The calendar control on the scale-2 screen
// ---------------------------------------------------------------------------------------------

class ControlAtScaleTwo : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<QWidget>();
        form->resize(483, 480);
        cal = new chncal::TChnCalendar(form.get());
        cal->setGeometry(80, 80, 313, 253);
        cal->SetClock([] { return kDesignedDate; });
        form->show();
        QApplication::processEvents();
        cal->SetDateTime(kDesignedDate);
        QApplication::processEvents();
    }

    // The grid's area in physical pixels of a grab of the control.
    QRect GridPixels() const {
        const QRect grid = A::Grid(*cal).geometry();
        return QRect(2 * grid.left(), 2 * grid.top(), 2 * grid.width(), 2 * grid.height());
    }

    std::unique_ptr<QWidget> form;
    chncal::TChnCalendar* cal = nullptr;
};

TEST_F(ControlAtScaleTwo, BitmapsTakeTheScreensRatio) {
    for (platform::TBitmap* bitmap :
         {&A::BackBitmap(*cal), &A::PictureBitmap(*cal), &A::CellBitmap(*cal)})
        EXPECT_EQ(bitmap->DevicePixelRatio(), 2.0);
    EXPECT_EQ(A::BackBitmap(*cal).Width(), 313);
    EXPECT_EQ(A::BackBitmap(*cal).PixelWidth(), 626);
    EXPECT_EQ(A::BackBitmap(*cal).PixelHeight(), 506);
}

TEST_F(ControlAtScaleTwo, GridTextsAreDrawnAtTheFullResolution) {
    const QImage shot = cal->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(626, 506));
    // Day numbers, lunar texts and the large year and month all carry detail finer than a
    // logical pixel; an enlarged 1x drawing would have no mixed block at all.
    EXPECT_GT(MixedBlocks(shot, GridPixels()), 2000);
    // So does the background by itself (the large year and month).
    const QImage back = A::BackBitmap(*cal).Image();
    EXPECT_GT(MixedBlocks(back, GridPixels()), 500);
}

TEST_F(ControlAtScaleTwo, SelectionFrameAndRulesLieOnTheDoubledLayout) {
    const platform::TDrawGrid& grid = A::Grid(*cal);
    const QRect cell = grid.CellRect(grid.Col(), grid.Row());  // 4 September: the selected day
    ASSERT_FALSE(cell.isEmpty());
    const QImage shot = cal->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint corner = 2 * (grid.pos() + cell.topLeft());
    const QColor frame(0x00, 0x93, 0x46);  // default ColorSelectedFrame 0x469300
    // The one-pixel frame is two physical pixels wide on every side, and no wider.
    for (const QPoint offset : {QPoint(0, 0), QPoint(1, 1), QPoint(2 * cell.width() - 1, 4),
                                QPoint(4, 2 * cell.height() - 2)})
        EXPECT_EQ(shot.pixelColor(corner + offset), frame) << offset.x() << "," << offset.y();
    EXPECT_NE(shot.pixelColor(corner + QPoint(2, 2)), frame);
    EXPECT_NE(shot.pixelColor(corner + QPoint(-1, 4)), frame);

    // The header rule, 4 logical pixels above the header's bottom edge: physical rows 2 (h - 4)
    // and 2 (h - 4) + 1 of a cell that is not under any text.
    const QRect header = grid.CellRect(8, 0);
    const QColor rule(0xC5, 0xC5, 0xC5);  // default ColorTitleWeekLine
    const QPoint ruleAt = 2 * (grid.pos() + QPoint(header.left(), header.bottom() + 1 - 4));
    EXPECT_EQ(shot.pixelColor(ruleAt + QPoint(1, 0)), rule);
    EXPECT_EQ(shot.pixelColor(ruleAt + QPoint(1, 1)), rule);
    EXPECT_NE(shot.pixelColor(ruleAt + QPoint(1, 2)), rule);
    EXPECT_NE(shot.pixelColor(ruleAt + QPoint(1, -1)), rule);
}

TEST_F(ControlAtScaleTwo, PictureBlendCoversEveryPhysicalPixel) {
    // A 40 x 40 blue picture whose top-left pixel is white, at 50 percent, on a plain ground.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixelColor(0, 0, Qt::white);
    cal->SetShowFrame(false);
    cal->SetShowBackYearMonth(false);
    cal->SetCenter(false);
    cal->SetStretch(false);
    cal->SetAlphaBlend(50);
    cal->SetBackGround(picture);

    platform::TBitmap& back = A::BackBitmap(*cal);
    const QColor blended(127, 127, 255);
    const auto expectBlended = [&](const QRect& area) {
        EXPECT_EQ(RowPixel(back, area.left(), area.top()), blended);
        EXPECT_EQ(RowPixel(back, area.right(), area.bottom()), blended);
        EXPECT_EQ(RowPixel(back, area.right(), area.top()), blended);
        EXPECT_EQ(RowPixel(back, area.left() - 1, area.top()), QColor(Qt::white));
        EXPECT_EQ(RowPixel(back, area.right() + 1, area.bottom()), QColor(Qt::white));
        EXPECT_EQ(RowPixel(back, area.left(), area.bottom() + 1), QColor(Qt::white));
    };
    // At (0, 0): the key is the physical top-left pixel, the white one, now 2 x 2, which stays
    // out; the rest of the picture's 80 x 80 physical pixels is blended.
    EXPECT_EQ(RowPixel(back, 0, 0), QColor(Qt::white));
    EXPECT_EQ(RowPixel(back, 1, 1), QColor(Qt::white));
    EXPECT_EQ(RowPixel(back, 2, 0), blended);
    EXPECT_EQ(RowPixel(back, 0, 2), blended);
    EXPECT_EQ(RowPixel(back, 79, 79), blended);
    EXPECT_EQ(RowPixel(back, 80, 40), QColor(Qt::white));
    EXPECT_EQ(RowPixel(back, 40, 80), QColor(Qt::white));

    // Centred at logical (136, 106): its physical pixels reach past the control's logical
    // width, and the blend reaches them too. The key is now the white fill around it.
    picture.fill(Qt::blue);
    cal->SetCenter(true);
    cal->SetBackGround(picture);
    expectBlended(QRect(272, 212, 80, 80));
}

TEST_F(ControlAtScaleTwo, ScreenChangeRedrawsAtTheNewDensity) {
    // As if the control had been made on a screen of scale 1.
    for (platform::TBitmap* bitmap :
         {&A::BackBitmap(*cal), &A::PictureBitmap(*cal), &A::CellBitmap(*cal)})
        bitmap->SetDevicePixelRatio(1.0);
    int renders = 0;
    cal->SetRefreshObserver([&renders](chncal::TRefreshLevel level) {
        if (level == chncal::TRefreshLevel::RenderBackground) ++renders;
    });
    QEvent change(QEvent::ScreenChangeInternal);
    QApplication::sendEvent(cal, &change);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(A::BackBitmap(*cal).PixelWidth(), 626);
    EXPECT_EQ(A::CellBitmap(*cal).DevicePixelRatio(), 2.0);
    // Drawn again, not left blank: the frame and the large numbers are back.
    EXPECT_EQ(RowPixel(A::BackBitmap(*cal), 1, 100), QColor(128, 128, 128));
    EXPECT_GT(MixedBlocks(A::BackBitmap(*cal).Image(), GridPixels()), 500);
    // Nothing to do when the density is the same.
    QApplication::sendEvent(cal, &change);
    EXPECT_EQ(renders, 1);
}

// ---------------------------------------------------------------------------------------------
// The windows on the scale-2 screen: nothing cut off
// ---------------------------------------------------------------------------------------------

// Expects every visible text of `window` to fit in its box.
void ExpectTextsFit(QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        const QRect box = label->contentsRect();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), box.width())
            << qPrintable(label->text());
        EXPECT_LE(metrics.height(), box.height()) << qPrintable(label->text());
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const platform::TLabel*>(widget);  // no meta-object
        if (label == nullptr || !label->isVisibleTo(&window) || label->Text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->Text()), label->width())
            << qPrintable(label->Text());
        EXPECT_LE(metrics.height(), label->height()) << qPrintable(label->Text());
    }
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(&window)) continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        const QFontMetrics metrics(box->font());
        for (int i = 0; i < box->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(box->itemText(i)), field.width())
                << qPrintable(box->itemText(i));
        EXPECT_LE(metrics.height(), field.height()) << qPrintable(box->objectName());
    }
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // A combo box's own edit is measured with its box.
        if (!edit->isVisibleTo(&window) || qobject_cast<QComboBox*>(edit->parent())) continue;
        EXPECT_LE(QFontMetrics(edit->font()).height(), edit->contentsRect().height());
    }
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        const QFontMetrics metrics(bar->font());
        EXPECT_LE(metrics.height(), bar->height());
        for (QAction* action : bar->actions()) {
            const QString text = QString(action->text()).remove(QLatin1Char('&'));
            EXPECT_LE(metrics.horizontalAdvance(text), bar->actionGeometry(action).width())
                << qPrintable(text);
        }
    }
}

TEST(WindowsAtScaleTwo, NamingWindowShowsEveryTextWhole) {
    TForm1 form([](const QString&) { return true; });
    form.show();
    QApplication::processEvents();
    form.FlatButton1->click();  // fill the list
    QApplication::processEvents();
    ExpectTextsFit(form);

    // List rows keep their 24 pixels, 48 on the screen, and each line fits in its row.
    QListWidget* list = form.ListBox1;
    ASSERT_GT(list->count(), 0);
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i));
        EXPECT_EQ(row.height(), 24);
        EXPECT_LE(metrics.height(), row.height());
        EXPECT_LE(metrics.horizontalAdvance(list->item(i)->text()), list->viewport()->width());
    }
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(shot.size(), 2 * form.size());
}

TEST(WindowsAtScaleTwo, CalendarWindowShowsEveryTextWhole) {
    TForm2 form;
    form.ChnCalendar1->SetClock([] { return kDesignedDate; });
    form.show();
    QApplication::processEvents();
    ExpectTextsFit(form);
    EXPECT_EQ(form.grab().toImage().size(), 2 * form.size());
    // The status line (date and lunar date) was among the labels measured.
    EXPECT_FALSE(A::StatusLabel(*form.ChnCalendar1).Text().isEmpty());
}

}  // namespace
