// Pixel-exact checks of the control's rendering pieces: gradient bands, picture blend,
// picture placement, background rectangles, grid division and cell drawing primitives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <vector>

#include "calendar/control/ChnCalendarRender.h"
#include "platform/qt/LocaleNames.h"

namespace {

using chncal::render::Box;

// Selection colours of a new control: 0x0053AE00 to 0x0065D500 (0x00BBGGRR), with red moved
// to 0..128 so that some bands fall exactly half-way between two integers.
constexpr int kStartR = 0, kStartG = 0xAE, kStartB = 0x53;
constexpr int kEndR = 128, kEndG = 0xD5, kEndB = 0x65;

// start + nearest(fraction / 256 * (end - start)), halves to even, in integer arithmetic.
int Expected(int start, int end, int fraction256) {
    // All three channels rise from start to end, so the product is never negative. The division
    // and remainder below rely on that, because C++ truncates towards zero and a falling channel
    // would leave a negative rest that never rounds.
    const int scaled = fraction256 * (end - start);  // the step in 256ths, >= 0 here
    int whole = scaled / 256;
    const int rest = scaled % 256;
    // Red at 9/256 gives 1152, which is 4 with rest 128; 4 is even and stays. At 15/256 it gives
    // 1920, which is 7 with rest 128; 7 is odd and becomes 8.
    if (rest > 128 || (rest == 128 && whole % 2 == 1)) ++whole;
    return start + whole;
}

// Paints one gradient cell inside a white margin two pixels wide, so a test can also see paint
// that spills over an edge. Cell row r is therefore image row r + 2, and cell columns run from 2
// to width + 1.
QImage GradientCell(int width, int height) {
    QImage image(width + 4, height + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chncal::render::GradientFill(painter, QRect(2, 2, width, height), 256,
                                 QColor(kStartR, kStartG, kStartB), QColor(kEndR, kEndG, kEndB));
    return image;
}

// Each pixel row of a cell takes the colour of the one non-empty band that covers it; the
// fractions (in 256ths of the way) follow from the band rows nearest(k * h / 256).
TEST(GradientFillTest, RowsOfCellsSixteenAndTwentySixHigh) {
    struct Case {
        int height;
        std::vector<int> fractions;  // per row, top to bottom
    };
    // A band's fraction is its zero-based index plus one. At height 16, index 8 runs from
    // nearest(8/16) = 0 to nearest(9/16) = 1, so it covers row 0 with fraction 9. Index 23 runs
    // from nearest(23/16) = 1 to nearest(24/16) = 2 and gives row 1 the fraction 24. The uneven
    // steps of 15 and 17 come from rounding halves to even.
    const std::vector<Case> cases = {
        {16, {9, 24, 41, 56, 73, 88, 105, 120, 137, 152, 169, 184, 201, 216, 233, 248}},
        {26, {5,   15,  25,  35,  45,  55,  65,  74,  84,  94,  104, 114, 124,
              133, 143, 153, 163, 173, 183, 192, 202, 212, 222, 232, 242, 252}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const QImage image = GradientCell(40, c.height);
        // A table with too few rows would make the loop below read past the end of the vector, so
        // the test has to stop here.
        ASSERT_EQ(static_cast<int>(c.fractions.size()), c.height);
        for (int row = 0; row < c.height; ++row) {
            const QColor want(Expected(kStartR, kEndR, c.fractions[row]),
                              Expected(kStartG, kEndG, c.fractions[row]),
                              Expected(kStartB, kEndB, c.fractions[row]));
            // These are the first, one inner and the last column of a cell 40 wide that starts at
            // x = 2.
            for (int x : {2, 20, 41}) {
                EXPECT_EQ(image.pixelColor(x, row + 2), want) << "row " << row << " x " << x;
            }
        }
        // Nothing outside the rectangle is touched.
        for (int x = 0; x < image.width(); ++x) {
            // Image row 1 lies directly above the cell and row height + 2 directly below it, so
            // one row too many at either end shows up.
            EXPECT_EQ(image.pixelColor(x, 1), QColor(Qt::white));
            EXPECT_EQ(image.pixelColor(x, c.height + 2), QColor(Qt::white));
        }
        // Columns 1 and 42 are the direct neighbours of the cell's columns 2 to 41.
        for (int y = 0; y < image.height(); ++y) {
            EXPECT_EQ(image.pixelColor(1, y), QColor(Qt::white));
            EXPECT_EQ(image.pixelColor(42, y), QColor(Qt::white));
        }
    }
}

TEST(GradientFillTest, HalvesGoToTheEvenNeighbourAndEndsAreNeverReachedInSixteenRows) {
    const QImage image = GradientCell(10, 16);
    // Red runs 0..128: row 0 is 9/256 of the way, 4.5 -> 4; row 14 233/256, 116.5 -> 116.
    EXPECT_EQ(image.pixelColor(5, 2), QColor(4, 175, 84));
    // Row 1 is 24/256 of the way: green moves 3.66 of 39 and becomes 174 + 4 = 178, blue moves
    // 1.69 of 18 and becomes 83 + 2 = 85.
    EXPECT_EQ(image.pixelColor(5, 3), QColor(12, 178, 85));
    EXPECT_EQ(image.pixelColor(5, 16), QColor(116, 209, 99));
    // The last row is at 248/256, so red stops at 124, short of its end value 128.
    EXPECT_EQ(image.pixelColor(5, 17), QColor(124, 212, 100));
}

TEST(GradientFillTest, TallRectangleEndsOnTheEndColourAndBandsTileTheRows) {
    // With 600 rows for 256 bands each band is at least two rows high, so none is lost to rounding
    // and the count can be checked exactly.
    const auto bands = chncal::render::GradientBands(600, 256, {0, 0, 0}, {255, 255, 255});
    ASSERT_EQ(bands.size(), 256u);
    EXPECT_EQ(bands.front().top, 0);
    EXPECT_EQ(bands.back().bottom, 600);
    EXPECT_EQ(bands.back().color, (chncal::render::Rgb{255, 255, 255}));
    // The first band already lies one step along the way: 255/256 rounds to 1, so the pure start
    // colour does not appear. The doubled parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(bands.front().color, (chncal::render::Rgb{1, 1, 1}));
    // A band's bottom is exclusive, so equality with the next top means there is neither a gap nor
    // an overlap.
    for (std::size_t k = 1; k < bands.size(); ++k) EXPECT_EQ(bands[k].top, bands[k - 1].bottom);
    EXPECT_TRUE(chncal::render::GradientBands(16, 0, {}, {}).empty());
    EXPECT_TRUE(chncal::render::GradientBands(0, 256, {}, {}).empty());
}

QImage Filled(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

TEST(BlendBitmapTest, PercentIsTakenModuloHundredWithTruncatingDivision) {
    struct Case {
        int percent;
        QColor dst, src, want;
    };
    // Each channel is (dst * (100 - p) + src * p) / 100 with p = percent % 100. For 255 over 0 at
    // 30 this is 17850 / 100 = 178; subtracting a truncated step of 76 would give 179 instead. 100
    // and 200 reduce to 0 and leave the destination as it was.
    const std::vector<Case> cases = {
        {50, QColor(200, 200, 200), QColor(100, 100, 100), QColor(150, 150, 150)},
        {30, QColor(200, 200, 200), QColor(100, 100, 100), QColor(170, 170, 170)},
        {130, QColor(200, 200, 200), QColor(100, 100, 100), QColor(170, 170, 170)},
        {150, QColor(200, 200, 200), QColor(100, 100, 100), QColor(150, 150, 150)},
        {33, QColor(255, 255, 255), QColor(0, 0, 0), QColor(170, 170, 170)},
        {30, QColor(200, 10, 255), QColor(100, 250, 0), QColor(170, 82, 178)},
        {99, QColor(200, 10, 255), QColor(100, 250, 0), QColor(101, 247, 2)},
        {0, QColor(200, 10, 255), QColor(100, 250, 0), QColor(200, 10, 255)},
        {100, QColor(200, 10, 255), QColor(100, 250, 0), QColor(200, 10, 255)},
        {200, QColor(200, 10, 255), QColor(100, 250, 0), QColor(200, 10, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        QImage dst = Filled(3, 2, c.dst);
        QImage src = Filled(3, 2, c.src);
        // The last argument of -1 below makes the source's top-left pixel the key. Without a
        // distinct colour here the whole uniform source would match the key and nothing would be
        // blended.
        src.setPixelColor(0, 0, QColor(1, 2, 3));  // the key: only this pixel stays out
        chncal::render::BlendBitmap(dst, src, QPoint(0, 0), c.percent, -1);
        EXPECT_EQ(dst.pixelColor(0, 0), c.dst);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                if (x != 0 || y != 0) {
                    EXPECT_EQ(dst.pixelColor(x, y), c.want) << x << "," << y;
                }
            }
    }
}

TEST(BlendBitmapTest, EveryPixelOfTheKeyColourIsLeftOut) {
    QImage dst = Filled(4, 1, QColor(200, 200, 200));
    QImage src(4, 1, QImage::Format_RGB888);
    // The top-left pixel sets the key to white, and pixel 2 repeats it to show that the key works
    // by colour and not by position.
    src.setPixelColor(0, 0, Qt::white);
    src.setPixelColor(1, 0, QColor(100, 100, 100));
    src.setPixelColor(2, 0, Qt::white);
    src.setPixelColor(3, 0, QColor(255, 255, 254));  // near white is blended
    chncal::render::BlendBitmap(dst, src, QPoint(0, 0), 50, -1);
    EXPECT_EQ(dst.pixelColor(0, 0), QColor(200, 200, 200));
    EXPECT_EQ(dst.pixelColor(1, 0), QColor(150, 150, 150));
    EXPECT_EQ(dst.pixelColor(2, 0), QColor(200, 200, 200));
    // (200 * 50 + 254 * 50) / 100 = 227, so a difference of one in a single channel is enough to
    // miss the key.
    EXPECT_EQ(dst.pixelColor(3, 0), QColor(227, 227, 227));

    // An explicit key (0x00BBGGRR) instead of the top-left pixel.
    QImage dst2 = Filled(2, 1, QColor(200, 200, 200));
    QImage src2(2, 1, QImage::Format_RGB888);
    src2.setPixelColor(0, 0, QColor(100, 100, 100));
    src2.setPixelColor(1, 0, QColor(0x10, 0x20, 0x30));
    // 0x302010 holds blue 0x30, green 0x20 and red 0x10, which is the colour of the second pixel.
    // The top-left pixel is no longer special and gets blended.
    chncal::render::BlendBitmap(dst2, src2, QPoint(0, 0), 50, 0x302010);
    EXPECT_EQ(dst2.pixelColor(0, 0), QColor(150, 150, 150));
    EXPECT_EQ(dst2.pixelColor(1, 0), QColor(200, 200, 200));
}

TEST(BlendBitmapTest, OriginShiftsAndClipsAndFormatsAreConverted) {
    QImage dst(3, 3, QImage::Format_RGB32);
    dst.fill(QColor(200, 200, 200));
    QImage src = Filled(3, 3, QColor(100, 100, 100)).convertToFormat(QImage::Format_ARGB32);
    // The key pixel would land on (-1, 1), outside the destination, so it leaves no visible hole.
    src.setPixelColor(0, 0, QColor(9, 9, 9));
    chncal::render::BlendBitmap(dst, src, QPoint(-1, 1), 50, -1);
    // The call changes the format of the destination itself from RGB32 to BGR888, so a caller
    // can't count on the format it passed in.
    EXPECT_EQ(dst.format(), QImage::Format_BGR888);
    // Source (x, y) lands on (x - 1, y + 1); row 0 and column 2 of dst get nothing from
    // source columns 1..2 and rows 0..1 except where they land inside.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.pixelColor(x, 0), QColor(200, 200, 200));
    // This pixel comes from source (1, 0), the first source column left after the shift.
    EXPECT_EQ(dst.pixelColor(0, 1), QColor(150, 150, 150));
    EXPECT_EQ(dst.pixelColor(1, 1), QColor(150, 150, 150));
    // Column 2 would need source column 3, which does not exist.
    EXPECT_EQ(dst.pixelColor(2, 1), QColor(200, 200, 200));
    EXPECT_EQ(dst.pixelColor(0, 2), QColor(150, 150, 150));
    EXPECT_EQ(dst.pixelColor(2, 2), QColor(200, 200, 200));

    QImage untouched = Filled(2, 2, QColor(200, 200, 200));
    // A null source is accepted and leaves the destination's pixels as they are.
    chncal::render::BlendBitmap(untouched, QImage(), QPoint(0, 0), 50, -1);
    EXPECT_EQ(untouched.pixelColor(1, 1), QColor(200, 200, 200));
}

TEST(FitRectTest, WorkedExamplesInTheDefaultControl) {
    struct Case {
        int pw, ph;
        Box topLeft, centred;
    };
    // The picture is scaled to the full width unless it would then be too high, and divisions
    // truncate. 200x100 gives 313 * 100 / 200 = 156 rows, centred from (253 - 156) / 2 = 48.
    // 300x290 is wider than high, yet full width would need 302 rows, so the height rules: 253 *
    // 300 / 290 = 261 columns, centred from 26.
    const std::vector<Case> cases = {
        {200, 100, {0, 0, 313, 156}, {0, 48, 313, 204}},
        {100, 200, {0, 0, 126, 253}, {93, 0, 219, 253}},
        {100, 100, {0, 0, 253, 253}, {30, 0, 283, 253}},
        {400, 100, {0, 0, 313, 78}, {0, 87, 313, 165}},
        {300, 290, {0, 0, 261, 253}, {26, 0, 287, 253}},
        {640, 480, {0, 0, 313, 234}, {0, 9, 313, 243}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph);
        EXPECT_EQ(chncal::render::FitRect(c.pw, c.ph, 313, 253, false), c.topLeft);
        EXPECT_EQ(chncal::render::FitRect(c.pw, c.ph, 313, 253, true), c.centred);
    }
    // Small pictures grow, and a picture without height places nothing.
    EXPECT_EQ(chncal::render::FitRect(2, 1, 313, 253, false), (Box{0, 0, 313, 156}));
    // The result is an optional, and callers have to handle its empty state.
    EXPECT_EQ(chncal::render::FitRect(100, 0, 313, 253, true), std::nullopt);
    EXPECT_EQ(chncal::render::FitRect(0, 0, 313, 253, true), std::nullopt);
}

TEST(PlacePictureTest, CentreStretchCombinations) {
    // Natural size centred; larger than the control it is cut equally on both sides.
    EXPECT_EQ(chncal::render::PlacePicture(100, 50, 313, 253, true, false),
              (Box{106, 101, 206, 151}));
    // (313 - 413) / 2 = -50, so the box may start at negative coordinates and reach beyond the
    // control.
    EXPECT_EQ(chncal::render::PlacePicture(413, 353, 313, 253, true, false),
              (Box{-50, -50, 363, 303}));
    // The two flags are centre, then stretch. With neither, the picture keeps its size at the
    // top-left corner; with stretch the results match those of FitRect.
    EXPECT_EQ(chncal::render::PlacePicture(100, 50, 313, 253, false, false), (Box{0, 0, 100, 50}));
    EXPECT_EQ(chncal::render::PlacePicture(200, 100, 313, 253, true, true), (Box{0, 48, 313, 204}));
    EXPECT_EQ(chncal::render::PlacePicture(200, 100, 313, 253, false, true), (Box{0, 0, 313, 156}));
    EXPECT_EQ(chncal::render::PlacePicture(200, 0, 313, 253, false, true), std::nullopt);
}

TEST(BackgroundRectTest, YearAndMonthRectanglesOfBothLayouts) {
    const Box titled = chncal::render::GridBounds(true, 313, 253);
    EXPECT_EQ(titled, (Box{8, 40, 306, 226}));
    // The rectangles overlap by six rows, 113 to 119. The month starts at half the grid's bottom
    // edge, 226 / 2 = 113, and the year ends six rows below that, having started six rows below
    // the grid's top. The bare layout follows the same sums with 251 / 2 = 125.
    EXPECT_EQ(chncal::render::YearRect(titled), (Box{8, 46, 306, 119}));
    EXPECT_EQ(chncal::render::MonthRect(titled), (Box{8, 113, 306, 226}));

    const Box bare = chncal::render::GridBounds(false, 313, 253);
    EXPECT_EQ(bare, (Box{2, 2, 311, 251}));
    EXPECT_EQ(chncal::render::YearRect(bare), (Box{2, 8, 311, 131}));
    EXPECT_EQ(chncal::render::MonthRect(bare), (Box{2, 125, 311, 251}));

    // A control smaller than the title's margins gets an empty grid, never a negative one.
    const Box tiny = chncal::render::GridBounds(true, 10, 30);
    // The titled margins take 8 + 7 columns and 40 + 27 rows, so 10x30 would come out at -5 by -37
    // without the clamp.
    EXPECT_EQ(tiny.width(), 0);
    EXPECT_EQ(tiny.height(), 0);
}

TEST(LayoutGridTest, DefaultSizesWithAndWithoutWeekNumbersAndTitle) {
    using Rows = std::array<int, 7>;
    using Columns = std::array<int, 9>;
    // 186 and 298 are the titled grid's height and width, 249 and 309 the bare one's. After the
    // fixed first track, each middle track is the truncated equal share less one, and the last
    // takes what is left: (186 - 18) / 6 - 1 = 27, and 186 - 18 - 5 * 27 = 33.
    EXPECT_EQ(chncal::render::RowHeights(186, 18), (Rows{18, 27, 27, 27, 27, 27, 33}));
    EXPECT_EQ(chncal::render::ColumnWidths(298, 6), (Columns{6, 40, 40, 40, 40, 40, 40, 40, 12}));
    EXPECT_EQ(chncal::render::ColumnWidths(298, 18), (Columns{18, 39, 39, 39, 39, 39, 39, 39, 7}));
    EXPECT_EQ(chncal::render::RowHeights(249, 18), (Rows{18, 37, 37, 37, 37, 37, 46}));
    EXPECT_EQ(chncal::render::ColumnWidths(309, 6), (Columns{6, 42, 42, 42, 42, 42, 42, 42, 9}));
}

TEST(LayoutGridTest, TracksAddUpAndStayNonNegativeOnSmallGrids) {
    // The range includes sizes below the fixed 18 and sizes just above it, such as 20, where two
    // pixels are left for six rows and a share less one would be negative.
    for (int size = 0; size < 120; ++size) {
        const auto rows = chncal::render::RowHeights(size, 18);
        const auto columns = chncal::render::ColumnWidths(size, 18);
        int rowSum = 0, columnSum = 0;
        for (int r : rows) {
            EXPECT_GE(r, 0);
            rowSum += r;
        }
        for (int c : columns) {
            EXPECT_GE(c, 0);
            columnSum += c;
        }
        // Below 18 the sum stays at 18, so the tracks can reach beyond a very small grid.
        EXPECT_EQ(rowSum, std::max(size, 18)) << size;
        EXPECT_EQ(columnSum, std::max(size, 18)) << size;
    }
}

TEST(WeekDayCaptionTest, LongAndShortForms) {
    // 39 is the day column width of the default titled control with week numbers, so that layout
    // just keeps the long names.
    EXPECT_TRUE(chncal::render::UsesLongWeekDayNames(39));
    EXPECT_FALSE(chncal::render::UsesLongWeekDayNames(38));

    const std::array<const char16_t*, 7> shortNames = {u"日", u"一", u"二", u"三",
                                                       u"四", u"五", u"六"};
    for (int column = 1; column <= 7; ++column) {
        // The starting text makes a call that writes nothing fail the comparison.
        QString text = "x";
        chncal::render::WeekDayCaption(column, false, text);
        EXPECT_EQ(text, QString::fromUtf16(shortNames[column - 1]));
        chncal::render::WeekDayCaption(column, true, text);
        // 2009-09-06 was a Sunday: column 1 names the same weekday, and so on.
        EXPECT_EQ(text, platform::LongDayName(platform::EncodeDate(2009, 9, 5 + column)));
    }
    // Column 8 wraps round to column 1 in the long form only; the short form leaves the caller's
    // text alone. Columns 0 and 9 write nothing in the long form either.
    QString sunday, eighth, kept = "keep";
    chncal::render::WeekDayCaption(1, true, sunday);
    chncal::render::WeekDayCaption(8, true, eighth);
    EXPECT_EQ(eighth, sunday);
    chncal::render::WeekDayCaption(8, false, kept);
    EXPECT_EQ(kept, "keep");
    chncal::render::WeekDayCaption(0, true, kept);
    chncal::render::WeekDayCaption(9, true, kept);
    EXPECT_EQ(kept, "keep");
}

// Counts the pixels that are not pure white. QRect's right() and bottom() are the last pixels
// inside, hence the inclusive loops; the area has to lie within the image.
int CountNonWhite(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) ++count;
    return count;
}

TEST(CellPrimitivesTest, LinesLeaveOutTheirEndPointAndFramesStayOnTheEdge) {
    QImage image(10, 8, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read and filled again.
        QPainter painter(&image);
        chncal::render::HorizontalLine(painter, 0, 10, 4, Qt::red);
        chncal::render::VerticalLine(painter, 9, 0, 3, Qt::blue);
    }
    for (int x = 0; x < 10; ++x) EXPECT_EQ(image.pixelColor(x, 4), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(9, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(9, 3), QColor(Qt::white));
    // Ten red pixels and three blue ones, which don't cross because the vertical line stops above
    // row 4.
    EXPECT_EQ(CountNonWhite(image, image.rect()), 13);

    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chncal::render::FrameBox(painter, Box{0, 0, 10, 8}, Qt::green);
    }
    // Two full rows of ten and two sides of six, as the corners already belong to the rows: 32
    // pixels.
    EXPECT_EQ(CountNonWhite(image, image.rect()), 2 * 10 + 2 * 6);
    EXPECT_EQ(CountNonWhite(image, QRect(1, 1, 8, 6)), 0);
    // The box's right and bottom are exclusive, so its last corner pixel is (9, 7).
    EXPECT_EQ(image.pixelColor(9, 7), QColor(Qt::green));
}

TEST(CellPrimitivesTest, TextStaysInsideItsBoxAndEmptyTextDrawsNothing) {
    QImage image(120, 40, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(QFont(QStringLiteral("宋体"), 12));
        painter.setPen(Qt::black);
        // Fifteen characters have under three pixels each in a box 40 wide, so the text can't fit
        // and has to be cut off.
        chncal::render::DrawCellText(painter, Box{10, 5, 50, 30},
                                     QStringLiteral("国际劳动妇女节纪念日很长的一行"),
                                     Qt::AlignHCenter | Qt::AlignTop);
        chncal::render::DrawCellText(painter, Box{60, 5, 110, 30}, QString(), Qt::AlignHCenter);
    }
    // Makes sure that something was drawn; otherwise the comparison below would hold for a blank
    // image too.
    EXPECT_GT(CountNonWhite(image, QRect(10, 5, 40, 25)), 0);
    // Equal counts mean no ink outside the first box. The second box lies wholly outside it, so
    // this also covers the empty text.
    EXPECT_EQ(CountNonWhite(image, image.rect()), CountNonWhite(image, QRect(10, 5, 40, 25)));
}

}  // namespace
