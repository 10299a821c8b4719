// The standalone calendar in traditional characters: the 文字 menu turns every text of the
// window (menus, status line with its 民國 year, grid, almanac pane, go-to-date dialog, copied
// day) into Taiwan's or Hong Kong's script and its fonts into that region's forms; the choice is
// remembered, the locale decides when none is; simplified stays exactly as it was; the naming
// program's windows never change; without OpenCC's data the window stays simplified.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "CivilDays.h"
#include "QtPrinters.h"
#include "app/AlmanacPane.h"
#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/GoToDateDialog.h"
#include "app/NamingWindow.h"
#include "app/ShownScript.h"
#include "app/StandaloneCalendar.h"
#include "calendar/dayinfo/ChnScript.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Label.h"

namespace {

using ChnScript::Script;
using platform::TDateTime;

// The standalone window with its almanac pane on a fixed "today" (2024-02-10, 春节), its
// settings in a folder of its own; `source` as the program would pass it.
class TraditionalScript : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsDir.isValid());
        settings = std::make_unique<TCalendarSettings>(settingsDir.filePath("wannianli.conf"));
    }
    void TearDown() override { window.reset(); }

    void Open(const TScriptSource& source = {QStringLiteral("zh_CN"), {}}) {
        window.reset();
        settings->sync();
        window = std::make_unique<TForm2>();
        Calendar()->SetClock([] { return Day(2024, 2, 10) + 0.5; });
        standalone = new TStandaloneCalendar(*window, *settings, source);
        window->Standalone = standalone;
        pane = AttachAlmanacPane(*window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
    }

    chncal::TChnCalendar* Calendar() const { return window->ChnCalendar1; }

    // The lunar line of day `day` of the shown month, as the grid keeps it.
    QString LunarLineOf(int day) const {
        for (int i = 1; i <= 37; ++i)
            if (Calendar()->DayRecord(i).Valid && Calendar()->DayRecord(i).DayOfMonth == day)
                return Calendar()->DayRecord(i).CnText;
        return QStringLiteral("(no such day)");
    }
    QString StatusLine() const {
        const auto* label =
            Calendar()->findChild<platform::TLabel*>(QStringLiteral("FStatusLabel"));
        return label != nullptr ? label->Text() : QStringLiteral("(no status line)");
    }
    // The captions of the menu bar's menus and of every action under them, in order.
    QStringList MenuTexts() const {
        QStringList texts;
        for (QMenu* menu : {standalone->DateMenu, standalone->ViewMenu, standalone->ScriptMenu}) {
            texts << menu->title();
            for (const QAction* action : menu->actions())
                if (!action->isSeparator() && action->menu() == nullptr) texts << action->text();
        }
        return texts;
    }
    // Everything the window shows of the selected day and its month, for comparing two windows.
    QStringList AllTexts() const {
        QStringList texts{StatusLine(), pane->TitleText(), pane->LunarText(), pane->HolidayText()};
        for (int i = 1; i <= 37; ++i) texts << Calendar()->DayRecord(i).CnText;
        for (int i = 40; i <= 42; ++i) texts << Calendar()->DayRecord(i).DayText;
        return texts << MenuTexts();
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<TCalendarSettings> settings;
    std::unique_ptr<TForm2> window;
    TStandaloneCalendar* standalone = nullptr;  // owned by the window
    TAlmanacPane* pane = nullptr;               // owned by the window
};

TEST_F(TraditionalScript, TheMenuTurnsEveryTextOfTheWindowIntoTheChosenScript) {
    Open();
    ASSERT_EQ(standalone->Script(), Script::Hans);
    struct Case {
        Script script;
        const char* action;
        // What the window shows on 2024-02-12 (a day of the 春节 holiday) ...
        const char* status;
        const char* lunar;
        const char* holiday;
        const char* menus;  // the menu texts joined with "|"
        // ... on 2024-03-05 (驚蟄) and in January 2024 (臘月 begins on the 11th).
        const char* termRow;
        const char* termCell;
        const char* monthCell;
    };
    const Case cases[] = {
        {Script::HantTw, "ScriptAction_hant-tw", "2024-02-12 民國113年 農曆正月初三",
         "農曆正月初三", "春節假期 第3天，共8天",
         "日期|轉到日期…|複製這一天的資訊|匯入放假通知…|今天|上個月|下個月|上一年|下一年|檢視|"
         "顯示週數|文字|"
         "简体中文|繁體中文（台灣，民國紀年）|繁體中文（香港、澳門）",
         "驚蟄 03-05 10:23  九九第3天", "驚蟄", "臘月"},
        {Script::HantHk, "ScriptAction_hant-hk", "2024-02-12 農曆正月初三", "農曆正月初三",
         "春節假期 第3天，共8天",
         "日期|轉到日期…|複製這一天的信息|導入放假通知…|今天|上個月|下個月|上一年|下一年|查看|"
         "顯示週數|文字|"
         "简体中文|繁體中文（台灣，民國紀年）|繁體中文（香港、澳門）",
         "驚蟄 03-05 10:23  九九第3天", "驚蟄", "臘月"},
        {Script::Hans, "ScriptAction_hans", "2024-02-12 农历正月初三", "农历正月初三",
         "春节假期 第3天，共8天",
         "日期|转到日期…|复制这一天的信息|导入放假通知…|今天|上个月|下个月|上一年|下一年|查看|"
         "显示周数|文字|"
         "简体中文|繁體中文（台灣，民國紀年）|繁體中文（香港、澳門）",
         "惊蛰 03-05 10:23  九九第3天", "惊蛰", "腊月"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* action = window->findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(standalone->Script(), c.script);
        EXPECT_TRUE(action->isChecked());

        Calendar()->SetDateTime(Day(2024, 2, 12));
        EXPECT_EQ(StatusLine(), QString::fromUtf8(c.status));
        EXPECT_EQ(pane->TitleText(), QStringLiteral("2024年2月12日 星期一"));
        EXPECT_EQ(pane->LunarText(), QString::fromUtf8(c.lunar));
        EXPECT_EQ(pane->HolidayText(), QString::fromUtf8(c.holiday));
        EXPECT_EQ(MenuTexts().join(QLatin1Char('|')), QString::fromUtf8(c.menus));
        EXPECT_EQ(LunarLineOf(10),
                  c.script == Script::Hans ? QStringLiteral("春节") : QStringLiteral("春節"));
        // The title's year name and animal.
        EXPECT_EQ(Calendar()->DayRecord(42).DayText,
                  c.script == Script::Hans ? QStringLiteral("龙年") : QStringLiteral("龍年"));

        Calendar()->SetDateTime(Day(2024, 3, 5));
        EXPECT_EQ(pane->RowText(QStringLiteral("节气")), QString::fromUtf8(c.termRow));
        EXPECT_EQ(LunarLineOf(5), QString::fromUtf8(c.termCell));
        Calendar()->SetDateTime(Day(2024, 1, 11));
        EXPECT_EQ(LunarLineOf(11), QString::fromUtf8(c.monthCell));
    }
}

TEST_F(TraditionalScript, TheStatusLineNamesTheMinguoYearOnlyInTaiwansScriptAndFrom1912) {
    Open({QStringLiteral("zh_TW"), {}});
    ASSERT_EQ(standalone->Script(), Script::HantTw);
    struct Case {
        int year, month, day;
        const char* status;
    };
    const Case cases[] = {
        {2026, 2, 10, "2026-02-10 民國115年 農曆臘月廿三"},
        {1949, 10, 1, "1949-10-01 民國38年 農曆八月初十"},
        // Before 1949 the line opens with the era, which names 民國 itself.
        {1912, 2, 18, "[近、現代]中華民國  民國元年 農曆正月初一"},
        {1900, 1, 31, "[清]德宗 愛新覺羅載湉 光緒26年 農曆正月初一"},
    };
    for (const Case& c : cases) {
        Calendar()->SetDateTime(Day(c.year, c.month, c.day));
        EXPECT_EQ(StatusLine(), QString::fromUtf8(c.status)) << c.year;
    }
}

TEST_F(TraditionalScript, TheGoToDateDialogSpeaksAndReadsTraditionalDates) {
    Open({QStringLiteral("zh_HK"), {}});
    ASSERT_EQ(standalone->Script(), Script::HantHk);
    TGoToDateDialog* dialog = standalone->OpenGoToDate();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("轉到日期"));
    EXPECT_TRUE(dialog->Hint->text().contains(QStringLiteral("農曆日期")))
        << dialog->Hint->text().toStdString();
    EXPECT_TRUE(dialog->Hint->text().contains(QStringLiteral("閏月寫作 閏四月")))
        << dialog->Hint->text().toStdString();
    EXPECT_EQ(dialog->Buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("轉到"));
    // A complaint comes in the window's script too.
    dialog->DateEdit->setText(QStringLiteral("農曆 2024 閏二月 初一"));
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(dialog->Message->isVisible());
    EXPECT_EQ(dialog->Message->text(),
              QStringLiteral("農曆 2024 閏二月 初一：農曆2024年沒有閏二月"));
    dialog->reject();

    struct Case {
        const char* text;
        const char* day;
    };
    const Case cases[] = {
        {"農曆2024年臘月初一", "2024-12-31"},  // 臘月 of the lunar year 2024
        {"農曆 2023 臘月 初一", "2024-01-11"},   {"農曆 2023 閏二月 初一", "2023-03-22"},
        {"农历 2023 闰二月 初一", "2023-03-22"},  // simplified still reads
        {"農曆 2020 閏四月 十五", "2020-06-06"}, {"農曆2024年正月初一", "2024-02-10"},
    };
    for (const Case& c : cases) {
        Calendar()->SetDateTime(Day(2000, 1, 1));
        dialog = standalone->OpenGoToDate();
        dialog->DateEdit->setText(QString::fromUtf8(c.text));
        QTest::keyClick(dialog->DateEdit, Qt::Key_Return);
        EXPECT_EQ(Civil(Calendar()->DateTime()), c.day) << c.text;
        EXPECT_FALSE(dialog->isVisible()) << c.text;
        QApplication::processEvents();
    }
}

TEST_F(TraditionalScript, CopyingTheDayCopiesItInTheWindowsScript) {
    Open({QStringLiteral("zh_TW"), {}});
    // The mainland's days in Taiwan's script: not the locale's region, so it is named.
    standalone->SetHolidayRegion(ChnCalendarUse::holidays::Region::Mainland);
    Calendar()->SetDateTime(Day(2024, 2, 12));
    QApplication::clipboard()->clear();
    QTest::keyClick(standalone->View(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(
        QStringLiteral("2024年2月12日 星期一\n農曆甲辰年正月初三\n甲辰年 丙寅月 丙午日\n"
                       "中國大陸：春節假期 第3天，共8天\n")))
        << copied.toStdString();
    // The judgements and hours too, in the window's script.
    const QStringList lines = copied.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("值神：白虎（黑道）")));
    EXPECT_TRUE(lines.contains(QStringLiteral("忌：求醫療病 苫蓋 畋獵 取魚")));
    EXPECT_EQ(lines.back(), QStringLiteral("據《協紀辨方書》"));
}

TEST_F(TraditionalScript, TheChoiceIsRememberedAndTheLocaleDecidesWhenNoneIs) {
    struct Case {
        const char* locale;
        Script script;
    };
    const Case cases[] = {
        {"zh_TW", Script::HantTw}, {"zh_HK", Script::HantHk}, {"zh_MO", Script::HantHk},
        {"zh_CN", Script::Hans},   {"en_US", Script::Hans},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        settings->clear();
        Open({QString::fromLatin1(c.locale), {}});
        EXPECT_EQ(standalone->Script(), c.script);
        EXPECT_TRUE(standalone->ScriptActions[static_cast<int>(c.script)]->isChecked());
        // Nothing is remembered until a choice is made.
        EXPECT_FALSE(settings->contains(QString::fromLatin1(TStandaloneCalendar::kScriptKey)));
    }

    // A choice outlives the window and outweighs the locale.
    settings->clear();
    Open({QStringLiteral("en_US"), {}});
    standalone->ScriptActions[static_cast<int>(Script::HantHk)]->trigger();
    Open({QStringLiteral("zh_TW"), {}});
    EXPECT_EQ(standalone->Script(), Script::HantHk);
    EXPECT_EQ(StatusLine(), QStringLiteral("2024-02-10 農曆正月初一"));
    standalone->ScriptActions[static_cast<int>(Script::Hans)]->trigger();
    Open({QStringLiteral("zh_HK"), {}});
    EXPECT_EQ(standalone->Script(), Script::Hans);
    EXPECT_EQ(settings->value(QString::fromLatin1(TStandaloneCalendar::kScriptKey)).toString(),
              QStringLiteral("hans"));
}

// Simplified is what the window showed before it had a script at all: the same texts, byte for
// byte, as the bare control beside it, after a trip through Taiwan's script too.
TEST_F(TraditionalScript, SimplifiedLeavesEveryTextAsTheDayInformationWritesIt) {
    Open();
    TForm2 bare;
    bare.ChnCalendar1->SetClock([] { return Day(2024, 2, 10) + 0.5; });
    standalone->ScriptActions[static_cast<int>(Script::HantTw)]->trigger();
    standalone->ScriptActions[static_cast<int>(Script::Hans)]->trigger();
    for (const TDateTime day : {Day(2024, 2, 12), Day(1900, 1, 31), Day(2023, 4, 20)}) {
        Calendar()->SetDateTime(day);
        bare.ChnCalendar1->SetDateTime(day);
        for (int i = 1; i <= 37; ++i)
            EXPECT_EQ(Calendar()->DayRecord(i).CnText, bare.ChnCalendar1->DayRecord(i).CnText)
                << Civil(day) << " cell " << i;
        for (int i = 40; i <= 42; ++i)
            EXPECT_EQ(Calendar()->DayRecord(i).DayText, bare.ChnCalendar1->DayRecord(i).DayText)
                << Civil(day) << " cell " << i;
        const auto* status =
            bare.ChnCalendar1->findChild<platform::TLabel*>(QStringLiteral("FStatusLabel"));
        EXPECT_EQ(StatusLine(), status->Text()) << Civil(day);
    }
    EXPECT_EQ(platform::ChineseFormsInUse(), platform::TChineseForms::Simplified);
}

// Traditional text is drawn in its region's cut of the CJK faces: the designed Song and Hei
// faces, the Latin faces' Chinese fallback and the desktop's default face alike, in fonts that
// were resolved before the window took its script too. A script chosen from the menu takes its
// forms at the next start; closing the window gives the designed faces their simplified forms
// back.
TEST_F(TraditionalScript, TraditionalTextIsDrawnInTheRegionsFormsOfTheFaces) {
    const auto drawing = [](const QFont& font) {
        return platform::FamilyDrawing(font, QStringLiteral("臘"));
    };
    const QFont song = platform::MakeFont(QStringLiteral("宋体"), 12);
    const QFont latin = platform::MakeFont(QStringLiteral("Arial"), 12);
    ASSERT_EQ(drawing(song), QStringLiteral("Noto Serif CJK SC"));
    ASSERT_EQ(drawing(latin), QStringLiteral("Noto Sans CJK SC"));

    Open({QStringLiteral("zh_TW"), {}});
    EXPECT_EQ(drawing(Calendar()->FontCnDate().ToQFont()), QStringLiteral("Noto Serif CJK TC"));
    EXPECT_EQ(drawing(Calendar()->FontDate().ToQFont()), QStringLiteral("Noto Sans CJK TC"));
    EXPECT_EQ(drawing(standalone->DateMenu->font()), QStringLiteral("Noto Sans CJK TC"));
    EXPECT_EQ(drawing(Calendar()->font()), QStringLiteral("Noto Sans CJK TC"));  // status line
    for (const QLabel* label : pane->findChildren<QLabel*>())
        EXPECT_TRUE(drawing(label->font()).endsWith(QStringLiteral(" CJK TC")))
            << label->text().toStdString() << ": " << drawing(label->font()).toStdString();
    // Fonts resolved before follow; Latin text keeps its Latin face.
    EXPECT_EQ(drawing(song), QStringLiteral("Noto Serif CJK TC"));
    EXPECT_EQ(drawing(latin), QStringLiteral("Noto Sans CJK TC"));
    EXPECT_EQ(QFontInfo(latin).family(), QStringLiteral("Liberation Sans"));

    // A choice from the menu changes the texts now and the forms at the next start.
    standalone->ScriptActions[static_cast<int>(Script::HantHk)]->trigger();
    EXPECT_EQ(drawing(Calendar()->FontCnDate().ToQFont()), QStringLiteral("Noto Serif CJK TC"));
    Open({QStringLiteral("zh_TW"), {}});
    EXPECT_EQ(drawing(Calendar()->FontCnDate().ToQFont()), QStringLiteral("Noto Serif CJK HK"));
    EXPECT_EQ(drawing(platform::MakeFont(QStringLiteral("黑体"), 12, true)),
              QStringLiteral("Noto Sans CJK HK"));

    window.reset();
    EXPECT_EQ(platform::ChineseFormsInUse(), platform::TChineseForms::Simplified);
    EXPECT_EQ(drawing(platform::MakeFont(QStringLiteral("宋体"), 13)),
              QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(drawing(platform::MakeFont(QStringLiteral("Arial"), 13)),
              QStringLiteral("Noto Sans CJK SC"));
}

// The naming program's windows (the naming window and its calendar window) keep the texts and
// the simplified forms they were designed with, whatever the locale says.
TEST(TraditionalScriptElsewhere, TheNamingProgramsWindowsStaySimplifiedUnderTaiwansLocale) {
    const QByteArray before = qgetenv("LC_ALL");
    qputenv("LC_ALL", "zh_TW.UTF-8");
    ASSERT_EQ(ChnScript::ScriptOfEnvironment(), Script::HantTw);
    TForm2 calendarWindow;
    calendarWindow.ChnCalendar1->SetDateTime(Day(2024, 1, 11));
    TForm1 naming([](const QString&) { return true; });
    if (before.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", before);

    EXPECT_EQ(calendarWindow.windowTitle(), QStringLiteral("万年历"));
    EXPECT_EQ(naming.windowTitle(), QStringLiteral("公司起名软件"));
    const chncal::TChnCalendar& calendar = *calendarWindow.ChnCalendar1;
    QStringList lunar;
    for (int i = 1; i <= 37; ++i)
        if (calendar.DayRecord(i).Valid) lunar << calendar.DayRecord(i).CnText;
    EXPECT_TRUE(lunar.contains(QStringLiteral("腊月"))) << lunar.join(' ').toStdString();
    EXPECT_FALSE(lunar.contains(QStringLiteral("臘月")));
    const auto* status = calendar.findChild<platform::TLabel*>(QStringLiteral("FStatusLabel"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Text(), QStringLiteral("2024-01-11 农历腊月初一"));
    EXPECT_EQ(platform::FamilyDrawing(calendar.FontCnDate().ToQFont(), QStringLiteral("腊")),
              QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(platform::FamilyDrawing(naming.font(), QStringLiteral("公司")),
              QStringLiteral("Noto Sans CJK SC"));
}

// Without OpenCC's profiles the chosen script cannot be shown: the window stays simplified in
// every text and font, says so with its menu's check mark, and keeps working.
TEST_F(TraditionalScript, WithoutOpenCCsDataTheWindowStaysSimplified) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    Open({QStringLiteral("zh_TW"), empty.path().toStdString()});
    EXPECT_EQ(standalone->Script(), Script::Hans);
    EXPECT_TRUE(standalone->ScriptActions[static_cast<int>(Script::Hans)]->isChecked());
    const QStringList simplified = AllTexts();
    EXPECT_TRUE(StatusLine().contains(QStringLiteral("农历"))) << StatusLine().toStdString();
    EXPECT_EQ(pane->LunarText(), QStringLiteral("农历正月初一"));

    for (const Script wanted : {Script::HantTw, Script::HantHk}) {
        standalone->ScriptActions[static_cast<int>(wanted)]->trigger();
        EXPECT_EQ(standalone->Script(), Script::Hans);
        EXPECT_TRUE(standalone->ScriptActions[static_cast<int>(Script::Hans)]->isChecked());
        EXPECT_FALSE(standalone->ScriptActions[static_cast<int>(wanted)]->isChecked());
        EXPECT_EQ(AllTexts(), simplified);
        EXPECT_EQ(platform::ChineseFormsInUse(), platform::TChineseForms::Simplified);
    }
    // Still a working calendar.
    standalone->StepMonths(1);
    EXPECT_EQ(Civil(Calendar()->DateTime()), "2024-03-10");
    EXPECT_EQ(LunarLineOf(5), QStringLiteral("惊蛰"));
    TGoToDateDialog* dialog = standalone->OpenGoToDate();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("转到日期"));
    dialog->DateEdit->setText(QStringLiteral("农历2024年腊月初一"));
    QTest::keyClick(dialog->DateEdit, Qt::Key_Return);
    EXPECT_EQ(Civil(Calendar()->DateTime()), "2024-12-31");
}

}  // namespace

// Lines that carry a date are new on every day browsed: what is kept stays bounded, and a text
// converted again after the cache started over reads the same.
TEST(TraditionalScriptCache, KeepsABoundedNumberOfTextsHoweverManyDaysAreShown) {
    TShownScript shown(ChnScript::Script::HantTw);
    ASSERT_EQ(shown.Script(), ChnScript::Script::HantTw);
    const QString first = shown.Show(QStringLiteral("0001 农历腊月廿三"));
    for (int i = 0; i < 3 * TShownScript::kMaxKept; ++i) {
        shown.Show(QStringLiteral("%1 农历腊月廿三").arg(i, 4, 10, QLatin1Char('0')));
        ASSERT_LE(shown.KeptCount(), TShownScript::kMaxKept);
    }
    EXPECT_EQ(shown.Show(QStringLiteral("0001 农历腊月廿三")), first);
    EXPECT_EQ(first, QStringLiteral("0001 農曆臘月廿三"));
}
