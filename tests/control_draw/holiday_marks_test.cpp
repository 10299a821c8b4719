// The "休" and "班" marks of official days off and working weekend days, on the rendered pixels
// of the real widget: off by default and then nothing changes; when on, exactly the days the
// schedule names carry a mark, clear of the day number and the lunar line at every day-font
// size, readable on a light and a dark ground, the two kinds in colours of their own. The
// program runs at scale factor 1, and again built with CNCAL_TEST_SCALE=2 at scale factor 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calendar/control/ChnCalendarPicker.h"
#include "calendar/control/ChnCalendarRender.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "platform/qt/DrawGrid.h"
#include "tests/support/InkBox.h"
#include "tests/support/TestScale.h"

namespace chncal {
namespace {

namespace holidays = ChnCalendarUse::holidays;
using platform::EncodeCivilDate;

using Ink = testsupport::InkBox;

// The pixels of `area` where two renderings differ.
Ink InkBetween(const QImage& a, const QImage& b, const QRect& area) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ink.Add(x, y);
    return ink;
}

// The strongest contrast a pixel that `marked` changed has with the pixel under it in `plain`.
double BestContrast(const QImage& marked, const QImage& plain, const QRect& area) {
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y))
                best = std::max(best, render::ContrastRatio(QColor(marked.pixel(x, y)),
                                                            QColor(plain.pixel(x, y))));
    return best;
}

// The colour of the changed pixel that contrasts most with the ground: the mark's own colour.
QColor StrongestInk(const QImage& marked, const QImage& plain, const QRect& area) {
    QColor strongest;
    double best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                const double c =
                    render::ContrastRatio(QColor(marked.pixel(x, y)), QColor(plain.pixel(x, y)));
                if (c > best) best = c, strongest = QColor(marked.pixel(x, y));
            }
    return strongest;
}

// A schedule read from text in the data file's format.
holidays::Schedule ScheduleOf(const char* text) {
    const holidays::ParsedFile parsed[] = {holidays::Parse(text, "test")};
    EXPECT_TRUE(parsed[0].diagnostics.empty());
    return holidays::Schedule::Build(parsed);
}

class HolidayMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), CNCAL_TEST_SCALE);
        cal = std::make_unique<TChnCalendar>();
        cal->SetClock([] { return EncodeCivilDate(2009, 9, 4); });
        cal->resize(313, 253);  // the calendar window's size for it
        cal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
        grid = cal->findChild<platform::TDrawGrid*>(QStringLiteral("FGrid"));
        ASSERT_NE(grid, nullptr);
    }

    // The grid as painted, in physical pixels.
    QImage GridImage() {
        QApplication::processEvents();
        return grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The grid painted with the marks on or off.
    QImage GridImage(bool marks) {
        const bool was = cal->ShowOfficialHolidays();
        cal->SetShowOfficialHolidays(marks);
        const QImage image = GridImage();
        cal->SetShowOfficialHolidays(was);
        return image;
    }
    // The grid with the day numbers and the lunar lines drawn or left out.
    QImage GridImage(bool marks, bool numbers, bool lunar) {
        const auto leaveOut = [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&,
                                 bool& draw) { draw = false; };
        cal->OnDrawDateCell = numbers ? TDrawDateCellEvent() : leaveOut;
        cal->OnDrawCnDateCell = lunar ? TDrawDateCellEvent() : leaveOut;
        const QImage image = GridImage(marks);
        cal->OnDrawDateCell = nullptr;
        cal->OnDrawCnDateCell = nullptr;
        return image;
    }

    // The cell of day `day` of the shown month, in physical pixels of the grid image.
    QRect CellOf(int day) const {
        for (int i = 1; i <= 37; ++i) {
            const TcnDateInf& record = cal->DayRecord(i);
            if (!record.Valid || record.DayOfMonth != day) continue;
            const QRect r = grid->CellRect((i - 1) % 7 + 1, (i - 1) / 7 + 1);
            return QRect(r.left() * CNCAL_TEST_SCALE, r.top() * CNCAL_TEST_SCALE,
                         r.width() * CNCAL_TEST_SCALE, r.height() * CNCAL_TEST_SCALE);
        }
        ADD_FAILURE() << "no cell for day " << day;
        return {};
    }

    // The days of the shown month whose cells differ between the two pictures.
    std::set<int> DaysThatDiffer(const QImage& a, const QImage& b) const {
        std::set<int> days;
        for (int day = 1; day <= TChnCalendar::DaysInMonthOf(cal->DateTime()); ++day)
            if (!InkBetween(a, b, CellOf(day)).Empty()) days.insert(day);
        return days;
    }

    std::unique_ptr<TChnCalendar> cal;
    platform::TDrawGrid* grid = nullptr;
};

TEST_F(HolidayMarksTest, OffByDefaultAndThenNothingIsDrawnDifferently) {
    EXPECT_FALSE(cal->ShowOfficialHolidays());
    cal->SetDateTime(EncodeCivilDate(2024, 2, 21));
    const QImage before = GridImage();
    // Another schedule and other colours change nothing while the marks are off.
    cal->SetOfficialHolidays(ScheduleOf("year 2024 N\n2024-02-21..2024-02-29 off 测试\n"));
    cal->SetColorDayOff(platform::clBlue);
    cal->SetColorWorkDay(platform::clGreen);
    EXPECT_TRUE(GridImage() == before);
    // Nor does switching them on and off again.
    cal->SetShowOfficialHolidays(true);
    cal->SetShowOfficialHolidays(false);
    EXPECT_TRUE(GridImage() == before);
}

TEST_F(HolidayMarksTest, OnlyTheDaysTheScheduleNamesCarryAMark) {
    const struct {
        int year, month;
        std::set<int> marked;
    } months[] = {
        // 春节 2024: 02-10..02-17 off, Sundays 02-04 and 02-18 working; 除夕 (02-09) an
        // ordinary working day.
        {2024, 2, {4, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        // 国庆节 2024: 10-01..10-07 off, Saturday 10-12 working (its other working day,
        // 09-29, lies in September).
        {2024, 10, {1, 2, 3, 4, 5, 6, 7, 12}},
        {2024, 9, {14, 15, 16, 17, 29}},
        // A year whose arrangement is not published: the law's days alone (除夕 to 初三,
        // 国庆's three), no guess at a 调休.
        {2030, 2, {2, 3, 4, 5}},
        {2030, 10, {1, 2, 3}},
        // Years before the notices: nothing.
        {2000, 10, {}},
    };
    for (const auto& m : months) {
        SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month));
        // The selected day is one that no schedule marks, so its gradient plays no part.
        cal->SetDateTime(EncodeCivilDate(m.year, m.month, 27));
        const QImage plain = GridImage(false);
        const QImage marked = GridImage(true);
        EXPECT_EQ(DaysThatDiffer(marked, plain), m.marked);
        // Outside the day cells, and in the header, nothing changes.
        QImage outside = marked;
        QImage outsidePlain = plain;
        for (const int day : m.marked) {
            const QRect cell = CellOf(day);
            for (QImage* image : {&outside, &outsidePlain})
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x) image->setPixel(x, y, 0);
        }
        EXPECT_TRUE(outside == outsidePlain);
    }
}

TEST_F(HolidayMarksTest, AGivenScheduleIsTheOneMarked) {
    cal->SetShowOfficialHolidays(true);
    cal->SetDateTime(EncodeCivilDate(2030, 2, 27));
    const QImage none = GridImage(false);
    const QImage statutory = GridImage(true);
    EXPECT_EQ(DaysThatDiffer(statutory, none), (std::set<int>{2, 3, 4, 5}));
    // A user's year 2030, and a 2024 that replaces the built-in one wholly. Its days off are
    // marked otherwise than the law's days were.
    cal->SetOfficialHolidays(
        ScheduleOf("year 2030 N\n2030-02-01..2030-02-07 off 春节\n"
                   "2030-02-09 work 春节\n"));
    const QImage noticed = GridImage(true);
    EXPECT_EQ(DaysThatDiffer(noticed, none), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 9}));
    EXPECT_EQ(DaysThatDiffer(noticed, statutory), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 9}));
    cal->SetDateTime(EncodeCivilDate(2024, 2, 27));
    EXPECT_TRUE(DaysThatDiffer(GridImage(true), GridImage(false)).empty());
}

// The mark's ink never meets the day number's or the lunar line's, with day fonts of 9 to 14
// points, in the control at its smallest size for them (where the cells are tightest) and at
// its designed size; it keeps off the selection frame; and it is drawn at every one of these
// sizes.
TEST_F(HolidayMarksTest, TheMarkStaysClearOfTheNumberAndTheLunarLineAtEveryFontSize) {
    cal->SetShowOfficialHolidays(true);
    cal->SetDateTime(EncodeCivilDate(2024, 2, 27));
    for (int points = 9; points <= 14; ++points) {
        cal->FontDate().SetSize(points);
        cal->FontCnDate().SetSize(points);
        for (const QSize size :
             {cal->minimumSizeHint(), cal->minimumSizeHint().expandedTo(QSize(313, 253))}) {
            SCOPED_TRACE(std::to_string(points) + " pt, " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            cal->resize(size);
            const QImage bare = GridImage(false, false, false);
            const QImage marks = GridImage(true, false, false);
            const QImage numbers = GridImage(false, true, false);
            const QImage lunar = GridImage(false, false, true);
            // 除夕 (9) stands between a 班 (4) and the 休 days; 14 is a day of two digits and
            // 情人节, a lunar line of three characters.
            for (const int day : {4, 10, 14, 17, 18}) {
                const QRect cell = CellOf(day);
                const Ink mark = InkBetween(marks, bare, cell);
                const Ink number = InkBetween(numbers, bare, cell);
                const Ink line = InkBetween(lunar, bare, cell);
                ASSERT_FALSE(mark.Empty()) << "day " << day;
                ASSERT_FALSE(number.Empty()) << "day " << day;
                EXPECT_FALSE(mark.Intersects(number))
                    << "day " << day << ": mark " << mark << ", number " << number;
                EXPECT_FALSE(mark.Intersects(line))
                    << "day " << day << ": mark " << mark << ", lunar " << line;
                // Off the cell's outermost pixels, where the selection frame goes.
                const QRect inside = cell.adjusted(CNCAL_TEST_SCALE, CNCAL_TEST_SCALE,
                                                   -CNCAL_TEST_SCALE, -CNCAL_TEST_SCALE);
                EXPECT_TRUE(inside.contains(
                    QRect(QPoint(mark.left, mark.top), QPoint(mark.right, mark.bottom))))
                    << "day " << day << ": mark " << mark;
            }
        }
    }
}

TEST_F(HolidayMarksTest, MarksReadOnLightAndDarkGroundsAndTheTwoKindsDifferInColour) {
    cal->SetShowOfficialHolidays(true);
    const struct {
        const char* name;
        platform::TColor ground, backYear, backMonth;
    } grounds[] = {
        {"light", platform::clWhite, 0xDDE8FF, 0xEBEBEB},
        {"dark", platform::FromRgb(0x1E, 0x1E, 0x1E), platform::FromRgb(0x22, 0x2E, 0x3A),
         platform::FromRgb(0x30, 0x30, 0x30)},
    };
    for (const auto& g : grounds) {
        SCOPED_TRACE(g.name);
        cal->SetColorGround(g.ground);
        cal->SetColorBackYear(g.backYear);
        cal->SetColorBackMonth(g.backMonth);
        // The 17th is selected: its 休 sits on the selection gradient.
        cal->SetDateTime(EncodeCivilDate(2024, 2, 17));
        const QImage plain = GridImage(false);
        const QImage marked = GridImage(true);
        // Every mark: the large year or month lies behind many of them.
        for (const int day : {4, 10, 11, 12, 13, 14, 15, 16, 17, 18})
            EXPECT_GE(BestContrast(marked, plain, CellOf(day)), 4.5) << "day " << day;
        // 休 is a red, 班 is not: its red does not stand out of its green and blue.
        const QColor off = StrongestInk(marked, plain, CellOf(12));
        const QColor work = StrongestInk(marked, plain, CellOf(4));
        EXPECT_GT(off.red(), std::max(off.green(), off.blue()) + 60) << off.name().toStdString();
        EXPECT_LT(work.red(), std::max(work.green(), work.blue())) << work.name().toStdString();
    }
}

}  // namespace
}  // namespace chncal
