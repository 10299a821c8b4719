// The almanac pane of the standalone calendar: what it shows for a day, and that it follows the
// calendar's selected day through every change, held keys included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "DarkPalette.h"
#include "QtPrinters.h"
#include "app/AlmanacPane.h"
#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/NamingWindow.h"
#include "app/Program.h"
#include "app/StandaloneCalendar.h"
#include "platform/DateTime.h"

namespace {

using platform::EncodeDate;

class AlmanacPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm2>();
        pane = AttachAlmanacPane(*form);
    }
    chncal::TChnCalendar& Calendar() { return *form->ChnCalendar1; }
    // The title the pane must show for the calendar's date.
    QString ExpectedTitle() const {
        const platform::DateParts p = platform::DecodeDate(form->ChnCalendar1->DateTime());
        static const char* const kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
        return QStringLiteral("%1年%2月%3日 星期%4")
            .arg(p.year)
            .arg(p.month)
            .arg(p.day)
            .arg(QString::fromUtf8(
                kWeekdays[platform::DayOfWeek(form->ChnCalendar1->DateTime()) - 1]));
    }

    std::unique_ptr<TForm2> form;
    TAlmanacPane* pane = nullptr;
};

TEST_F(AlmanacPaneTest, ShowsEveryTextOfTheSelectedDay) {
    Calendar().SetDateTime(EncodeDate(2024, 7, 25));
    EXPECT_EQ(pane->TitleText(), QStringLiteral("2024年7月25日 星期四"));
    EXPECT_EQ(pane->LunarText(), QStringLiteral("农历六月二十"));
    const struct {
        const char *caption, *text;
    } rows[] = {
        {"干支", "甲辰年 辛未月 庚寅日"},
        {"生肖", "属龙"},
        {"纳音", "松柏木"},
        {"节气", "中伏第1天"},
        {"建除", "危"},
        {"星宿", "角木蛟"},
        {"冲煞", "冲猴(甲申) 煞北"},
        {"彭祖", "庚不经络织机虚张\n寅不祭祀神鬼不尝"},
        {"胎神", "碓磨炉 外正北"},
        {"方位", "喜神西北 福神西南 财神正东"},
        {"纪年", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(pane->RowText(QString::fromUtf8(r.caption)), QString::fromUtf8(r.text))
            << r.caption;
    EXPECT_EQ(pane->RowText(QStringLiteral("没有")), QString());
    // Chinese text is drawn with the simplified-Chinese faces.
    for (const QLabel* label : pane->findChildren<QLabel*>())
        EXPECT_TRUE(QFontInfo(label->font()).family().contains(QStringLiteral("CJK SC")))
            << label->text().toStdString() << ": "
            << QFontInfo(label->font()).family().toStdString();

    // A solar term with its moment (Beijing time) and a period share their row; the era
    // appears before 1949.
    Calendar().SetDateTime(EncodeDate(2024, 12, 21));
    EXPECT_EQ(pane->RowText(QStringLiteral("节气")), QStringLiteral("冬至 12-21 17:20  一九第1天"));
    Calendar().SetDateTime(EncodeDate(2020, 12, 7));
    EXPECT_EQ(pane->RowText(QStringLiteral("节气")), QStringLiteral("大雪 12-07 00:09"));
    Calendar().SetDateTime(EncodeDate(1900, 1, 31));
    EXPECT_EQ(pane->LunarText(), QStringLiteral("农历正月初一"));
    EXPECT_EQ(pane->RowText(QStringLiteral("纪年")),
              QStringLiteral("[清]德宗 爱新觉罗载湉 光绪26年"));
    EXPECT_EQ(pane->RowText(QStringLiteral("节气")), QStringLiteral("五九第5天"));
    Calendar().SetDateTime(EncodeDate(2024, 3, 20));
    EXPECT_EQ(pane->RowText(QStringLiteral("节气")), QStringLiteral("春分 03-20 11:06"));
    EXPECT_EQ(pane->RowText(QStringLiteral("纪年")), QString());
    // Before 1368 the lunar line says, when pointed at, that the lunar date is computed.
    Calendar().SetDateTime(platform::EncodeCivilDate(1367, 12, 31));
    EXPECT_EQ(pane->LunarNoteText(), QStringLiteral("1368年以前的农历按真朔推算，与当时行用的历法"
                                                    "可能相差一日（619年以前的历法用平朔）"));
    Calendar().SetDateTime(platform::EncodeCivilDate(1368, 1, 1));
    EXPECT_EQ(pane->LunarNoteText(), QString());
}

// Between 立春 and 春节 the two kinds of year have different animals: the pane names both and
// says which each follows; on other days it names the one animal. The 干支 row's year stays
// the one that begins at 立春.
TEST_F(AlmanacPaneTest, AnimalRowNamesEachYearBetweenLichunAndSpringFestival) {
    const struct {
        int year, month, day;
        const char *animal, *pillarYear;
    } cases[] = {
        {2024, 2, 3, "属兔", "癸卯年"},
        {2024, 2, 4, "兔（按春节）· 龙（按立春）", "甲辰年"},
        {2024, 2, 9, "兔（按春节）· 龙（按立春）", "甲辰年"},
        {2024, 2, 10, "属龙", "甲辰年"},
        {2023, 1, 21, "属虎", "壬寅年"},
        {2023, 1, 22, "兔（按春节）· 虎（按立春）", "壬寅年"},
        {2023, 2, 3, "兔（按春节）· 虎（按立春）", "壬寅年"},
        {2023, 2, 4, "属兔", "癸卯年"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        Calendar().SetDateTime(EncodeDate(c.year, c.month, c.day));
        EXPECT_EQ(pane->RowText(QStringLiteral("生肖")).toStdString(), c.animal);
        EXPECT_TRUE(
            pane->RowText(QStringLiteral("干支")).startsWith(QString::fromUtf8(c.pillarYear)))
            << pane->RowText(QStringLiteral("干支")).toStdString();
    }
}

TEST_F(AlmanacPaneTest, StandsBesideTheCalendarInsideTheWindow) {
    form->show();
    const QRect calendar = Calendar().geometry();
    const QRect box = pane->geometry();
    EXPECT_GT(box.left(), calendar.right());
    EXPECT_EQ(box.top(), calendar.top());
    EXPECT_GE(box.height(), calendar.height());
    EXPECT_TRUE(form->Client()->rect().contains(box)) << box.right() << ' ' << box.bottom();
    // The texts of the widest day fit without being cut.
    Calendar().SetDateTime(EncodeDate(1275, 3, 1));
    EXPECT_GE(box.height(), pane->sizeHint().height());
    // It keeps to the calendar's side when the calendar moves.
    Calendar().setGeometry(calendar.translated(-40, -20));
    EXPECT_EQ(pane->geometry().topLeft(),
              QPoint(calendar.right() + 1 - 40 + 12, calendar.top() - 20));
}

TEST_F(AlmanacPaneTest, FollowsHeldKeysDayByDayAndLeavesOnChangeToTheHost) {
    int earlier = 0;
    // A handler assigned before the pane, or after it, is still called, and the pane follows.
    auto other = std::make_unique<TForm2>();
    other->ChnCalendar1->OnChange = [&](chncal::TChnCalendar*) { ++earlier; };
    TAlmanacPane* otherPane = AttachAlmanacPane(*other);
    other->ChnCalendar1->SetDateTime(EncodeDate(2025, 3, 11));
    EXPECT_EQ(earlier, 1);
    int later = 0;
    other->ChnCalendar1->OnChange = [&](chncal::TChnCalendar*) { ++later; };
    other->ChnCalendar1->SetDateTime(EncodeDate(2025, 3, 10));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(otherPane->RowText(QStringLiteral("节气")), QStringLiteral("九九第8天"));
    other->ChnCalendar1->SetDateTime(EncodeDate(2025, 3, 11));
    EXPECT_EQ(otherPane->RowText(QStringLiteral("节气")), QStringLiteral("九九第9天"));

    form->show();
    Calendar().SetDateTime(EncodeDate(2024, 7, 1));
    QWidget* grid = Calendar().findChild<QWidget*>(QStringLiteral("FGrid"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    int changes = 0;
    platform::TDateTime last = Calendar().DateTime();
    for (int i = 0; i < 12; ++i) {
        const Qt::Key key = i < 6 ? Qt::Key_Right : Qt::Key_Down;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), /*autorep=*/i > 0);
        QApplication::sendEvent(grid, &press);
        if (Calendar().DateTime() != last) ++changes;
        last = Calendar().DateTime();
        ASSERT_EQ(pane->TitleText(), ExpectedTitle()) << i;
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
    EXPECT_GE(changes, 8);
    EXPECT_EQ(pane->TitleText(), ExpectedTitle());
}

// The standalone calendar's window with its pane, remembering its settings in a folder of its own.
class AlmanacPaneStandalone : public ::testing::Test {
protected:
    AlmanacPaneStandalone() {
        window.Standalone = new TStandaloneCalendar(window, settings);
        pane = AttachAlmanacPane(window);
    }
    QTemporaryDir settingsDir;
    TCalendarSettings settings{settingsDir.filePath("wannianli.conf")};
    TForm2 window;
    TAlmanacPane* pane = nullptr;
};

// In the standalone window the pane grows with the window as the calendar does, and never
// below its starting size.
TEST_F(AlmanacPaneStandalone, GrowsTogetherWithTheCalendar) {
    // A change of font reaches the window's layout through a chain of posted layout requests.
    const auto settle = [] {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    };
    window.show();
    settle();
    const auto fontSizes = [this] {
        std::vector<int> sizes;
        for (const QLabel* label : pane->findChildren<QLabel*>())
            sizes.push_back(label->font().pixelSize());
        return sizes;
    };
    const QSize start = window.size();
    const std::vector<int> startSizes = fontSizes();
    const qreal startZoom = window.ChnCalendar1->Zoom();
    EXPECT_EQ(pane->Scale(), 1);

    window.resize(start * 2);
    settle();
    EXPECT_NEAR(pane->Scale(), 2, 0.01);
    const std::vector<int> grown = fontSizes();
    ASSERT_EQ(grown.size(), startSizes.size());
    for (std::size_t i = 0; i < grown.size(); ++i) EXPECT_EQ(grown[i], 2 * startSizes[i]) << i;
    // The calendar keeps its share of the window; the pane stays whole beside it.
    EXPECT_NEAR(window.ChnCalendar1->Zoom(), 2 * startZoom, 0.1 * startZoom);
    const QRect box = pane->geometry();
    EXPECT_GT(box.left(), window.Standalone->View()->geometry().right());
    EXPECT_TRUE(window.Client()->rect().contains(box)) << box.right() << ' ' << box.bottom();
    EXPECT_GE(box.width(), pane->sizeHint().width());
    EXPECT_GE(box.height(), pane->sizeHint().height());

    // Growing one way only, or shrinking back, leaves the pane at its starting size.
    for (const QSize size : {QSize(start.width() * 2, start.height()), start}) {
        window.resize(size);
        settle();
        EXPECT_EQ(pane->Scale(), 1);
        EXPECT_EQ(fontSizes(), startSizes);
    }
}

// In the standalone window the pane names the day's place in an official holiday, and the
// rows under that line stay where they are whether a day has one or not.
TEST_F(AlmanacPaneStandalone, NamesTheOfficialHolidayAndKeepsItsRoomOnOtherDays) {
    window.show();
    const QLabel* pillars = nullptr;
    for (const QLabel* label : pane->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("干支")) pillars = label;
    ASSERT_NE(pillars, nullptr);
    const struct {
        int year, month, day;
        const char* line;
    } days[] = {
        {2024, 2, 12, "春节假期 第3天，共8天"},
        {2024, 2, 4, "补班（春节调休）"},
        {2024, 2, 9, ""},  // 除夕 of 2024 was a working day
        {2024, 10, 7, "国庆节假期 第7天，共7天"},
        {2024, 1, 1, "元旦假期 第3天，共3天"},
        {2030, 10, 1, "法定假日（2030年放假安排尚未发布）"},  // no notice yet: the law's day
        {2030, 10, 4, ""},
    };
    std::optional<int> rowsTop;
    std::optional<QSize> size;
    for (const auto& d : days) {
        window.ChnCalendar1->SetDateTime(EncodeDate(d.year, d.month, d.day));
        QApplication::processEvents();
        EXPECT_EQ(pane->HolidayText(), QString::fromUtf8(d.line))
            << d.year << "-" << d.month << "-" << d.day;
        if (!rowsTop) rowsTop = pillars->y(), size = pane->size();
        EXPECT_EQ(pillars->y(), *rowsTop) << d.year << "-" << d.month << "-" << d.day;
        EXPECT_EQ(pane->size(), *size) << d.year << "-" << d.month << "-" << d.day;
    }
}

// Beside the calendar of the designed window, whose marks are off, the line stays empty.
TEST_F(AlmanacPaneTest, ShowsNoHolidayLineWhileTheCalendarShowsNoMarks) {
    ASSERT_FALSE(Calendar().ShowOfficialHolidays());
    Calendar().SetDateTime(EncodeDate(2024, 2, 12));
    EXPECT_EQ(pane->HolidayText(), QString());
    Calendar().SetShowOfficialHolidays(true);
    Calendar().SetDateTime(EncodeDate(2024, 2, 13));
    EXPECT_EQ(pane->HolidayText(), QStringLiteral("春节假期 第4天，共8天"));
}

TEST(AlmanacPaneProgram, OnlyTheStandaloneCalendarHasThePane) {
    bool standalone = false, naming = true;
    QTemporaryDir settingsDir;
    TCalendarSettings settings(settingsDir.filePath("wannianli.conf"));
    const TCalendarStart start{std::nullopt, [] { return EncodeDate(2024, 7, 25) + 0.5; }};
    RunCalendarProgram(settings, start, [&] {
        QTimer::singleShot(0, [&] {
            const auto* found = Form2->findChild<TAlmanacPane*>();
            standalone = found != nullptr && found->isVisible() &&
                         found->TitleText() == QStringLiteral("2024年7月25日 星期四");
            Form2->close();
        });
    });
    RunProgram([](const QString&) { return true; },
               [&] {
                   naming = Form2->findChild<TAlmanacPane*>() != nullptr;
                   QTimer::singleShot(0, [&] { Form1->close(); });
               });
    EXPECT_TRUE(standalone);
    EXPECT_FALSE(naming);
}

// Under a dark desktop palette the pane takes the calendar's dark ground and inks, each text
// readable there, also when the palette turns while the window is open; back to light, white.
TEST_F(AlmanacPaneStandalone, FollowsTheWindowIntoADarkPaletteAndBack) {
    window.ChnCalendar1->SetDateTime(platform::EncodeDate(2024, 2, 4));  // a 补班 day
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(pane->palette().color(QPalette::Window), QColor(Qt::white));
    {
        const ApplicationPaletteScope dark(platform::DarkPalette());
        ASSERT_TRUE(window.Standalone->Dark());
        const QColor ground = pane->palette().color(QPalette::Window);
        EXPECT_EQ(ground, platform::ToQColor(window.ChnCalendar1->ColorGround()));
        EXPECT_LT(platform::RelativeLuminance(ground), 0.05);
        ASSERT_FALSE(pane->HolidayText().isEmpty());
        for (const QLabel* label : pane->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            EXPECT_GE(platform::ContrastRatio(label->palette().color(QPalette::WindowText), ground),
                      4.5)
                << label->text().toStdString();
        }
        const TAlmanacPaneColors& colors = pane->Colors();
        EXPECT_EQ(colors.WorkDay, TStandaloneCalendar::kDarkColors.Calendar.WorkDay);
        // The holiday line keeps the colour of its kind through the change.
        for (const QLabel* label : pane->findChildren<QLabel*>()) {
            if (label->text() != pane->HolidayText()) continue;
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      platform::ToQColor(colors.WorkDay));
        }
    }
    EXPECT_FALSE(window.Standalone->Dark());
    EXPECT_EQ(pane->palette().color(QPalette::Window), QColor(Qt::white));
}

}  // namespace
