// The calendar control's event handlers failing while the toolkit is calling the control: no
// exception may go back into Qt's event handling, the failure is logged with qWarning, and the
// rebuild or the cell ends as the control's rules say. Also the clock handing over values that
// are no date of the years 1..2100.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "calendar/control/ChnCalendarPicker.h"
#include "tests/control/ChnCalendarTestAccess.h"
#include "tests/robustness/control_consistency.h"

namespace chncal {
namespace {

using A = TChnCalendarTestAccess;
using platform::EncodeDate;
using platform::TDateTime;

// Collects the warnings logged while it is installed.
class WarningLog {
public:
    WarningLog() { previous_ = qInstallMessageHandler(&Handler); }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    // The number of logged warnings that contain `part`.
    static int Count(const QString& part) {
        int count = 0;
        for (const QString& message : messages_) count += message.contains(part) ? 1 : 0;
        return count;
    }
    static void Clear() { messages_.clear(); }
    static std::string All() { return messages_.join(QStringLiteral(" | ")).toStdString(); }

private:
    static void Handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) messages_ << message;
    }
    inline static QStringList messages_;
    QtMessageHandler previous_ = nullptr;
};

class HandlerFailureTest : public ::testing::Test {
public:  // the tables of user actions below drive the fixture
    void SetUp() override {
        cal = std::make_unique<TChnCalendar>();
        cal->SetClock([this] { return now; });
        cal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
        cal->SetDateTime(EncodeDate(2009, 9, 10));
        WarningLog::Clear();
    }

    platform::TDrawGrid& Grid() { return children::Grid(*cal); }
    QPoint CenterOfDay(int day) {
        for (int i = 1; i <= 37; ++i)
            if (cal->DayRecord(i).Valid && cal->DayRecord(i).DayOfMonth == day)
                return Grid().CellRect((i - 1) % 7 + 1, (i - 1) / 7 + 1).center();
        ADD_FAILURE() << "day " << day << " not shown";
        return {};
    }
    // Mouse button events delivered the way the toolkit delivers them.
    static void Button(QWidget* target, QEvent::Type type, QPoint at) {
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    void ClickDay(int day) { Click(&Grid(), CenterOfDay(day)); }
    static void Click(QWidget* target, QPoint at) {
        QCursor::setPos(target->mapToGlobal(at));
        Button(target, QEvent::MouseButtonPress, at);
        Button(target, QEvent::MouseButtonRelease, at);
    }

    TDateTime now = EncodeDate(2009, 9, 4) + 0.25;
    std::unique_ptr<TChnCalendar> cal;
    WarningLog warnings;
};

// ---------------------------------------------------------------------------------------------
// OnChange, raised at the end of a rebuild that one of the user's actions started
// ---------------------------------------------------------------------------------------------

struct ChangeEntry {
    const char* name;
    std::function<void(HandlerFailureTest&, TChnCalendar&)> act;
    TDateTime expected;
};

class FailingOnChangeTest : public HandlerFailureTest, public ::testing::WithParamInterface<int> {};

const ChangeEntry& ChangeEntryAt(int index) {
    static const ChangeEntry entries[] = {
        {"grid click", [](HandlerFailureTest& t, TChnCalendar&) { t.ClickDay(20); },
         EncodeDate(2009, 9, 20)},
        {"arrow key",
         [](HandlerFailureTest&, TChnCalendar& c) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
             QCoreApplication::sendEvent(&children::Grid(c), &key);
         },
         EncodeDate(2009, 9, 11)},
        {"wheel",
         [](HandlerFailureTest&, TChnCalendar& c) {
             const QPointF at(5, 5);
             QWheelEvent wheel(at, children::Grid(c).mapToGlobal(at), QPoint(), QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(&children::Grid(c), &wheel);
         },
         EncodeDate(2009, 9, 17)},
        {"month up-down",
         [](HandlerFailureTest&, TChnCalendar& c) {
             platform::TUpDown& upDown = children::MonthUpDown(c);
             HandlerFailureTest::Click(&upDown, QPoint(upDown.width() / 2, 1));
         },
         EncodeDate(2009, 10, 10)},
        {"year menu entry",
         [](HandlerFailureTest&, TChnCalendar& c) {
             children::YearMenu(c).FindItem(QStringLiteral("MenuYear_1995"))->Action()->trigger();
         },
         EncodeDate(1995, 9, 10)},
        {"today link",
         [](HandlerFailureTest&, TChnCalendar& c) {
             HandlerFailureTest::Click(&children::TodayLabel(c),
                                       children::TodayLabel(c).rect().center());
         },
         EncodeDate(2009, 9, 4) + 0.25},
    };
    return entries[index];
}

TEST_P(FailingOnChangeTest, RebuildIsCompleteAndTheFailureIsLogged) {
    const ChangeEntry& entry = ChangeEntryAt(GetParam());
    int raised = 0;
    cal->OnChange = [&raised](TChnCalendar*) {
        ++raised;
        throw std::runtime_error("change handler failed");
    };
    EXPECT_NO_THROW(entry.act(*this, *cal)) << entry.name;
    EXPECT_EQ(raised, 1) << entry.name;
    EXPECT_EQ(cal->DateTime(), entry.expected) << entry.name;
    // OnChange comes last: the records, the selection and the labels are all done.
    EXPECT_EQ(Inconsistency(*cal), "") << entry.name;
    EXPECT_EQ(children::YearLabel(*cal).Text(),
              QString::number(platform::DecodeDate(entry.expected).year))
        << entry.name;
    EXPECT_EQ(WarningLog::Count(QStringLiteral("change handler failed")), 1)
        << entry.name << ": " << WarningLog::All();
    EXPECT_FALSE(A::SelectingCell(*cal));
}

INSTANTIATE_TEST_SUITE_P(UserActions, FailingOnChangeTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = ChangeEntryAt(info.param).name;
                             for (char& ch : name)
                                 if (ch == ' ' || ch == '-') ch = '_';
                             return name;
                         });

// ---------------------------------------------------------------------------------------------
// OnDateClick and OnDateSelect, raised from the grid's mouse handling
// ---------------------------------------------------------------------------------------------

TEST_F(HandlerFailureTest, FailingDateClickIsLoggedAndTheControlGoesToToday) {
    ClickDay(12);                                       // the first click sets the press flag
    cal->OnDateClick = [](TChnCalendar*) { throw 7; };  // not even a standard exception
    EXPECT_NO_THROW(ClickDay(20));
    EXPECT_EQ(cal->DateTime(), now);
    EXPECT_EQ(Inconsistency(*cal), "");
    EXPECT_EQ(WarningLog::Count(QStringLiteral("picking a day failed")), 1) << WarningLog::All();
}

TEST_F(HandlerFailureTest, FailingDateSelectIsLoggedAndThePickStays) {
    cal->OnDateSelect = [](TChnCalendar*) { throw std::runtime_error("select handler failed"); };
    EXPECT_NO_THROW(ClickDay(12));
    EXPECT_EQ(cal->DateTime(), EncodeDate(2009, 9, 12));
    EXPECT_EQ(Inconsistency(*cal), "");
    EXPECT_EQ(WarningLog::Count(QStringLiteral("select handler failed")), 1) << WarningLog::All();
}

// ---------------------------------------------------------------------------------------------
// The two draw events, raised from the grid's paint handling
// ---------------------------------------------------------------------------------------------

using DrawEvent = TDrawDateCellEvent;

DrawEvent Throwing() {
    return [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&, bool&) {
        throw std::runtime_error("draw handler failed");
    };
}
DrawEvent NoDefault() {
    return [](TChnCalendar*, int, QPainter&, const QRect&, bool, QString&, bool& defaultDraw) {
        defaultDraw = false;
    };
}

// The whole grid as the toolkit paints it, the selected cell shown with its frame.
QImage PaintGrid(TChnCalendar& cal) {
    children::Grid(cal).setFocus();
    return children::Grid(cal).grab().toImage();
}

TEST_F(HandlerFailureTest, FailingNumberLineEndsEachDayCellAfterItsSelectionFill) {
    cal->SetShowBackYearMonth(false);
    // A failing number line ends the cell: no number, no lunar line, no frame, which is what
    // two handlers that turn both lines off leave.
    cal->OnDrawDateCell = NoDefault();
    cal->OnDrawCnDateCell = NoDefault();
    const QImage expected = PaintGrid(*cal);
    bool lunarRaised = false;
    cal->OnDrawDateCell = Throwing();
    cal->OnDrawCnDateCell = [&lunarRaised](TChnCalendar*, int, QPainter&, const QRect&, bool,
                                           QString&, bool&) { lunarRaised = true; };
    QImage painted;
    EXPECT_NO_THROW(painted = PaintGrid(*cal));
    EXPECT_FALSE(lunarRaised);
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(WarningLog::Count(QStringLiteral("draw handler failed")), 30) << WarningLog::All();
}

TEST_F(HandlerFailureTest, FailingLunarLineKeepsTheNumberAndEndsTheCell) {
    cal->SetShowBackYearMonth(false);
    cal->OnDrawCnDateCell = NoDefault();
    const QImage expected = PaintGrid(*cal);
    cal->OnDrawCnDateCell = Throwing();
    QImage painted;
    EXPECT_NO_THROW(painted = PaintGrid(*cal));
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(WarningLog::Count(QStringLiteral("draw handler failed")), 30) << WarningLog::All();
    // The numbers are there: the picture differs from one without any day text.
    cal->OnDrawDateCell = NoDefault();
    EXPECT_NE(PaintGrid(*cal), expected);
}

// ---------------------------------------------------------------------------------------------
// A clock that hands over no usable date
// ---------------------------------------------------------------------------------------------

TEST_F(HandlerFailureTest, TodayFromAClockWithoutAUsableDateChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TDateTime values[] = {nan,
                                inf,
                                -inf,
                                1e308,
                                -1e308,
                                EncodeDate(9999, 12, 31) + 1,
                                EncodeDate(2101, 1, 1),
                                platform::EncodeCivilDate(1, 1, 1) - 1};
    const TDateTime shown = cal->DateTime();
    int changes = 0;
    cal->OnChange = [&changes](TChnCalendar*) { ++changes; };
    for (const TDateTime value : values) {
        now = value;
        EXPECT_NO_THROW(
            Click(&children::TodayLabel(*cal), children::TodayLabel(*cal).rect().center()));
        EXPECT_NO_THROW(
            children::MonthMenu(*cal).FindItem(QStringLiteral("MenuMonth_ToDay"))->Click());
        EXPECT_EQ(cal->DateTime(), shown) << value;
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Inconsistency(*cal), "");
    // A clock that fails outright is logged.
    cal->SetClock([]() -> TDateTime { throw std::runtime_error("clock failed"); });
    EXPECT_NO_THROW(Click(&children::TodayLabel(*cal), children::TodayLabel(*cal).rect().center()));
    EXPECT_EQ(cal->DateTime(), shown);
    EXPECT_EQ(WarningLog::Count(QStringLiteral("clock failed")), 1) << WarningLog::All();
}

}  // namespace
}  // namespace chncal
