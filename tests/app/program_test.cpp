// Whole runs of the naming program through its event loop: what ends it, what each run opens,
// and the calendar window staying hidden.
#include "app/Program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "QtPrinters.h"
#include "app/CalendarWindow.h"
#include "app/NamingWindow.h"
#include "platform/qt/Application.h"

namespace {

const QString kSite = QString::fromUtf8(SiteBaseAddress.data(), SiteBaseAddress.size());
const QString kNamingAddress = kSite + QStringLiteral("/index.asp?gsqm");
const QString kFortuneAddress = kSite + QStringLiteral("/chouqian/index.asp?gsqm");

// Notes every time a window is shown.
class ShowWatch : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        return false;
    }
};

// One run of the program. `steps` runs inside the event loop once it has started. A run that
// has not ended after a few seconds is stopped, so a fault fails the test instead of hanging it.
struct ProgramRunRecord {
    QStringList opened;
    ShowWatch calendarShows;
    bool timedOut = false;
    bool calendarVisibleAtStart = true;
    bool namingWindowIsMain = false;

    void Start(const std::function<void()>& steps) {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            timedOut = true;
            QApplication::exit(1);
        });
        RunProgram(
            [this](const QString& address) {
                opened << address;
                return true;
            },
            [&] {
                Form2->installEventFilter(&calendarShows);
                calendarVisibleAtStart = Form2->isVisible();
                namingWindowIsMain = platform::Application()->MainForm() == Form1;
                watchdog.start(10000);
                QTimer::singleShot(0, steps);
            });
        watchdog.stop();
    }
};

TEST(ProgramRun, ClosingTheNamingWindowOpensOnePageAndEndsTheProgram) {
    ProgramRunRecord run;
    run.Start([] {
        ASSERT_TRUE(Form1->isVisible());
        Form1->close();
    });
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(run.namingWindowIsMain);
    EXPECT_EQ(run.opened, QStringList({kNamingAddress}));
    EXPECT_FALSE(run.calendarVisibleAtStart);
    EXPECT_EQ(run.calendarShows.shows, 0);
    // The application destroyed both windows at the end.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(platform::Application(), nullptr);
}

TEST(ProgramRun, SecondClickOpensTheSiteTwiceRefillsAndEndsTheProgram) {
    ProgramRunRecord run;
    QStringList linesAfterSecondClick;
    bool visibleAfterSecondClick = true;
    bool stillRunningAfterFirstClick = false;
    bool loopWentOn = false;
    QObject laterSteps;  // its timers die with it, so none reaches a later event loop
    run.Start([&] {
        QTest::mouseClick(Form1->FlatButton1, Qt::LeftButton);
        ASSERT_TRUE(run.opened.isEmpty());
        Form1->FlatEdit1->SetText(QStringLiteral("深圳市"));
        // The first click leaves the program running: the next step still comes round.
        QTimer::singleShot(0, [&] {
            stillRunningAfterFirstClick = !platform::Application()->Terminated();
            QTest::mouseClick(Form1->FlatButton1, Qt::LeftButton);
            visibleAfterSecondClick = Form1->isVisible();
            for (int i = 0; i < Form1->ListBox1->Count(); ++i)
                linesAfterSecondClick << Form1->ListBox1->Line(i);
            // Nothing after the second click's handler runs: the loop ends first.
            QTimer::singleShot(0, &laterSteps, [&] { loopWentOn = true; });
        });
    });
    EXPECT_FALSE(run.timedOut);
    EXPECT_FALSE(loopWentOn);
    EXPECT_TRUE(stillRunningAfterFirstClick);
    EXPECT_EQ(run.opened, QStringList({kNamingAddress, kNamingAddress}));
    EXPECT_FALSE(visibleAfterSecondClick);
    ASSERT_EQ(linesAfterSecondClick.size(), 11);
    EXPECT_EQ(linesAfterSecondClick.front(), QStringLiteral("深圳市通软电子科技有限公司"));
    EXPECT_EQ(run.calendarShows.shows, 0);
    EXPECT_EQ(Form1, nullptr);
}

TEST(ProgramRun, MenuItemsOpenTheirPagesAndTheProgramKeepsRunning) {
    ProgramRunRecord run;
    bool runningAfterMenus = false;
    run.Start([&] {
        for (QAction* item : {Form1->N1, Form1->N2, Form1->N3, Form1->N4}) item->trigger();
        QTimer::singleShot(0, [&] {
            runningAfterMenus = !platform::Application()->Terminated() && Form1->isVisible();
            Form1->close();
        });
    });
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(runningAfterMenus);
    EXPECT_EQ(run.opened, QStringList({kNamingAddress, kNamingAddress, kFortuneAddress,
                                       kNamingAddress, kNamingAddress}));
    EXPECT_EQ(run.calendarShows.shows, 0);
}

TEST(ProgramRun, ClosingTheCalendarWindowBringsBackTheNamingWindowAndKeepsRunning) {
    ProgramRunRecord run;
    bool namingShown = false, calendarHidden = false, running = false;
    run.Start([&] {
        Form1->hide();
        Form2->show();
        Form2->close();
        namingShown = Form1->isVisible();
        calendarHidden = !Form2->isVisible();
        QTimer::singleShot(0, [&] {
            running = !platform::Application()->Terminated();
            Form1->close();
        });
    });
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(namingShown);
    EXPECT_TRUE(calendarHidden);
    EXPECT_TRUE(running);
    // Only the naming window's closing opened a page.
    EXPECT_EQ(run.opened, QStringList({kNamingAddress}));
}

TEST(ProgramRun, TheHiddenCalendarWindowDoesNotKeepTheProgramAlive) {
    // Hiding the naming window some other way does not end the program; closing it does, with
    // the calendar window still existing.
    ProgramRunRecord run;
    bool runningWhileHidden = false;
    run.Start([&] {
        Form1->hide();
        QTimer::singleShot(0, [&] {
            runningWhileHidden = !platform::Application()->Terminated();
            ASSERT_NE(Form2, nullptr);
            Form1->close();
        });
    });
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(runningWhileHidden);
    EXPECT_EQ(run.opened, QStringList({kNamingAddress}));
}

}  // namespace
