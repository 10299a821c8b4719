// The almanac pane's judgements after the 协纪辨方书 and its twelve hours: what it shows for a
// day, the reason of each item by hover, click and keyboard, the current hour on today, the
// 子时 switch of the standalone calendar, and a size that holds every day of 1901-2100.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "QtPrinters.h"
#include "app/AlmanacJudgement.h"
#include "app/AlmanacPane.h"
#include "app/CalendarSettings.h"
#include "app/CalendarWindow.h"
#include "app/StandaloneCalendar.h"
#include "calendar/dayinfo/DayJudgement.h"
#include "cncal/CivilDate.h"
#include "platform/DateTime.h"

namespace {

namespace xj = CnCalendar::xieji;
using platform::TDateTime;

TDateTime Day(int year, int month, int day) {
    return *platform::TryEncodeCivilDate(year, month, day);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList TextsOf(const std::vector<ChnCalendarUse::JudgedItem>& items) {
    QStringList out;
    for (const auto& i : items) out << Q(i.text);
    return out;
}

// The calendar window with its pane, on a clock the test sets.
class JudgementPane : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm2>();
        pane = AttachAlmanacPane(*form);
        pane->SetClock([this] { return now; });
    }
    void ShowDay(int year, int month, int day) {
        form->ChnCalendar1->SetDateTime(Day(year, month, day));
    }
    TJudgementBlock* Block() const { return pane->Judgement(); }

    TDateTime now = Day(1900, 1, 1);
    std::unique_ptr<TForm2> form;
    TAlmanacPane* pane = nullptr;
};

// 2024-02-10 (甲辰日 of the 寅 month): 寅月 puts 青龙 on 子 days, so 辰 has 金匮, a 黄道 spirit
// (卷九 009-39a); its lists are the day's judgement, each item with its reason.
TEST_F(JudgementPane, ShowsTheDaysZhishenListsAndSpiritsWithTheSource) {
    ShowDay(2024, 2, 10);
    const auto day = ChnCalendarUse::JudgementTextOf({2024, 2, 10});
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(Block()->ZhishenText(), QStringLiteral("金匮（黄道）"));
    EXPECT_EQ(Block()->YiItems(), TextsOf(day->yi));
    EXPECT_EQ(Block()->JiItems(), TextsOf(day->ji));
    EXPECT_EQ(Block()->JishenItems(), TextsOf(day->jishenItems));
    EXPECT_EQ(Block()->XiongshaItems(), TextsOf(day->xiongshaItems));
    EXPECT_TRUE(Block()->YiItems().contains(QStringLiteral("祭祀")));
    EXPECT_TRUE(Block()->JiItems().contains(QStringLiteral("嫁娶")));
    // Spring's 守日 falls on its earth branch 辰 (卷五 005-37b).
    EXPECT_TRUE(Block()->JishenItems().contains(QStringLiteral("守日")));
    const auto* source = pane->findChild<QLabel*>(QStringLiteral("SourceLine"));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->text(), QStringLiteral("据《协纪辨方书》"));
    EXPECT_TRUE(source->isVisible() || !form->isVisible());
    // The reason line asks for a choice until one is made.
    EXPECT_EQ(Block()->ReasonText(), QStringLiteral("点选、悬停或以Tab键选一项，可见其依据"));

    // 黑道: 2024-02-12 丙午, 白虎.
    ShowDay(2024, 2, 12);
    EXPECT_EQ(Block()->ZhishenText(), QStringLiteral("白虎（黑道）"));
}

// Every item shown has its reason, and no activity is both 宜 and 忌, on every day of a year
// and on the days of the whole-day words.
TEST_F(JudgementPane, EveryItemHasAReasonAndNoActivityIsBothYiAndJi) {
    const QRegularExpression kPage(QStringLiteral("\\b\\d{3}-\\d{1,3}[ab]\\b"));
    std::vector<TDateTime> days;
    for (TDateTime d = Day(2024, 1, 1); d <= Day(2024, 12, 31); d += 1) days.push_back(d);
    for (const cncal::CivilDate& d : {cncal::CivilDate{1901, 1, 1}, TJudgementBlock::kLongestDay,
                                      cncal::CivilDate{2100, 12, 31}})
        days.push_back(Day(d.year, d.month, d.day));
    for (const TDateTime d : days) {
        form->ChnCalendar1->SetDateTime(d);
        const auto parts = platform::TryDecodeCivilDate(d);
        SCOPED_TRACE(testing::Message() << parts->year << "-" << parts->month << "-" << parts->day);
        const QStringList yi = Block()->YiItems();
        const QStringList ji = Block()->JiItems();
        EXPECT_FALSE(yi.isEmpty() && ji.isEmpty());
        for (const QString& item : yi) EXPECT_FALSE(ji.contains(item)) << item.toStdString();
        const std::pair<const char*, QStringList> lines[] = {
            {"yi", yi},
            {"ji", ji},
            {"jishen", Block()->JishenItems()},
            {"xiongsha", Block()->XiongshaItems()}};
        for (const auto& [line, items] : lines) {
            for (int i = 0; i < items.size(); ++i) {
                ASSERT_TRUE(Block()->ShowReason(QString::fromLatin1(line), i)) << line << i;
                const QString reason = Block()->ReasonText();
                EXPECT_FALSE(reason.isEmpty()) << line << " " << items[i].toStdString();
                // A reason names its page of the book, like 010-11a.
                EXPECT_TRUE(reason.contains(kPage)) << reason.toStdString();
            }
            EXPECT_FALSE(
                Block()->ShowReason(QString::fromLatin1(line), static_cast<int>(items.size())));
        }
    }
    EXPECT_FALSE(Block()->ShowReason(QStringLiteral("none"), 0));
}

// The reason of an item comes up when the pointer rests on it, when it is clicked, and when
// the keyboard reaches it with Tab and takes it with Enter.
TEST_F(JudgementPane, HoverClickAndKeyboardShowTheReason) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ShowDay(2024, 2, 10);
    const auto day = ChnCalendarUse::JudgementTextOf({2024, 2, 10});
    ASSERT_TRUE(day.has_value());
    ASSERT_GE(day->yi.size(), 2u);
    ASSERT_GE(day->ji.size(), 1u);
    QLabel* yi = Block()->YiLabel();
    QLabel* ji = Block()->JiLabel();

    emit yi->linkHovered(QStringLiteral("yi:1"));
    EXPECT_EQ(Block()->ReasonText(), Q(day->yi[1].reason));
    // Leaving the item keeps its reason in the line.
    emit yi->linkHovered(QString());
    EXPECT_EQ(Block()->ReasonText(), Q(day->yi[1].reason));
    emit ji->linkActivated(QStringLiteral("ji:0"));
    EXPECT_EQ(Block()->ReasonText(), Q(day->ji[0].reason));

    // The keyboard: the 宜 line takes the focus, Tab moves to its first item, Enter takes it.
    yi->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(yi->hasFocus());
    EXPECT_EQ(yi->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(yi, Qt::Key_Tab);
    QTest::keyClick(yi, Qt::Key_Return);
    EXPECT_EQ(Block()->ReasonText(), Q(day->yi[0].reason));
    QTest::keyClick(yi, Qt::Key_Tab);
    QTest::keyClick(yi, Qt::Key_Return);
    EXPECT_EQ(Block()->ReasonText(), Q(day->yi[1].reason));

    // A reason longer than the line's room ends in "…" and is whole in its tooltip.
    const auto* line = pane->findChild<TReasonLine*>();
    ASSERT_NE(line, nullptr);
    QString longest;
    for (const auto* list : {&day->yi, &day->ji})
        for (const auto& item : *list)
            if (Q(item.reason).size() > longest.size()) longest = Q(item.reason);
    const_cast<TReasonLine*>(line)->SetFullText(longest.repeated(20));
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026))) << line->text().toStdString();
    EXPECT_EQ(line->toolTip(), longest.repeated(20));
    EXPECT_LE(line->text().count(QLatin1Char('\n')) + 1, line->Lines());
}

// On today the hour that holds the clock's time is marked; not on other days. Under the early
// 子 the hour after 23:00 belongs to the next day; under the late one it is the day's 晚子时.
TEST_F(JudgementPane, MarksTheCurrentHourOnTodayOnly) {
    const struct {
        TDateTime now;
        xj::ZiHour convention;
        int shown[3];  // the day shown
        int marked;    // index of the hour marked, -1 for none
        const char* text;
    } cases[] = {
        {Day(2024, 2, 10) + 8.5 / 24, xj::ZiHour::Early, {2024, 2, 10}, 4, "辰时 戊辰 青龙 吉"},
        {Day(2024, 2, 10) + 0.5 / 24, xj::ZiHour::Early, {2024, 2, 10}, 0, "子时 甲子 天牢 凶"},
        {Day(2024, 2, 10) + 12.0 / 24, xj::ZiHour::Early, {2024, 2, 10}, 6, "午时 庚午 天刑 凶"},
        {Day(2024, 2, 10) + 8.5 / 24, xj::ZiHour::Early, {2024, 2, 11}, -1, nullptr},
        {Day(2024, 2, 10) + 23.5 / 24, xj::ZiHour::Early, {2024, 2, 10}, -1, nullptr},
        // 2024-02-10 is 甲辰; its 晚子 takes the stem the next day's (乙巳) 子 has, 丙子, while
        // the day is still a 辰 day and keeps its 子 hour's 天牢.
        {Day(2024, 2, 10) + 23.5 / 24, xj::ZiHour::Late, {2024, 2, 10}, 12, "晚子时 丙子 天牢 凶"},
        {Day(2024, 2, 10) + 0.5 / 24, xj::ZiHour::Late, {2024, 2, 10}, 0, "早子时 甲子 天牢 凶"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.shown[0] << "-" << c.shown[1] << "-" << c.shown[2] << " at "
                     << std::lround((c.now - std::floor(c.now)) * 24 * 60) << " min");
        now = c.now;
        pane->SetZiHour(c.convention);
        ShowDay(c.shown[0], c.shown[1], c.shown[2]);
        const THoursBlock* hours = pane->Hours();
        EXPECT_EQ(hours->HourTexts().size(), c.convention == xj::ZiHour::Late ? 13 : 12);
        EXPECT_EQ(hours->CurrentHour(), c.marked);
        if (c.text != nullptr) {
            EXPECT_EQ(hours->HourTexts()[c.marked], QString::fromUtf8(c.text));
        }
        for (int i = 0; i < hours->HourTexts().size(); ++i) {
            const auto* cell = hours->findChild<QLabel*>(QStringLiteral("Hour%1").arg(i));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->font().bold(), i == c.marked) << i;
            EXPECT_EQ(cell->autoFillBackground(), i == c.marked) << i;
        }
    }
    // The convention in force is said beside the hours.
    pane->SetZiHour(xj::ZiHour::Early);
    EXPECT_EQ(pane->Hours()->ConventionText(), QStringLiteral("子时自23时起（23–24时属次日）"));
    pane->SetZiHour(xj::ZiHour::Late);
    EXPECT_EQ(pane->Hours()->ConventionText(), QStringLiteral("分早晚子时（23–24时为本日晚子时）"));
    // An hour's tooltip gives its spirits: the 甲 day's 天乙 in 丑 and 未 (卷九).
    pane->SetZiHour(xj::ZiHour::Early);
    ShowDay(2024, 2, 10);
    EXPECT_EQ(pane->Hours()->HourDetail(1),
              QStringLiteral("丑时 01:00-03:00 乙丑 玄武（黑道，凶）：天乙贵人、四大吉时"));
}

// A date the pane cannot read leaves both blocks empty and captionless.
TEST_F(JudgementPane, ShowsNothingForADateItCannotRead) {
    form->show();
    ShowDay(2024, 2, 10);
    pane->ShowDate(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(Block()->ZhishenText().isEmpty());
    EXPECT_TRUE(Block()->YiItems().isEmpty());
    EXPECT_TRUE(pane->Hours()->HourTexts().isEmpty());
    for (const QLabel* label : Block()->findChildren<QLabel*>())
        EXPECT_TRUE(!label->isVisible() || label->text().isEmpty()) << label->text().toStdString();
    for (const QLabel* label : pane->Hours()->findChildren<QLabel*>())
        EXPECT_TRUE(!label->isVisible() || label->text().isEmpty()) << label->text().toStdString();
}

// The pane keeps one size on every day, the longest and the emptiest included, and on each
// the judgements have the room their lines need.
TEST_F(JudgementPane, KeepsOneSizeThatHoldsTheLongestDay) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    std::optional<QSize> size;
    const cncal::CivilDate days[] = {{2024, 2, 10}, TJudgementBlock::kLongestDay,
                                     {1901, 1, 1},  {2100, 12, 31},
                                     {1275, 3, 1},  {2024, 11, 10}};
    for (const cncal::CivilDate& d : days) {
        SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day);
        ShowDay(d.year, d.month, d.day);
        QApplication::processEvents();
        if (!size) size = pane->size();
        EXPECT_EQ(pane->size(), *size);
        EXPECT_GE(Block()->height(), Block()->layout()->totalHeightForWidth(Block()->width()));
        for (const QLabel* label : {Block()->YiLabel(), Block()->JiLabel()})
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    }
}

// A line breaks between items, never inside one: laid out at the label's width as the label
// lays it out, every item's characters share one line, on the longest day and on a short one.
TEST_F(JudgementPane, LinesBreakBetweenItemsNeverInsideOne) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const cncal::CivilDate& d :
         {TJudgementBlock::kLongestDay, cncal::CivilDate{2024, 11, 10}}) {
        ShowDay(d.year, d.month, d.day);
        QApplication::processEvents();
        for (const QLabel* label : {Block()->YiLabel(), Block()->JiLabel()}) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(label->text());
            doc.setTextWidth(label->contentsRect().width());
            ASSERT_GT(doc.size().height(), 0);  // laid out
            int lines = 0;
            for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
                const QTextLayout* layout = block.layout();
                lines += layout->lineCount();
                for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    if (!fragment.charFormat().isAnchor()) continue;
                    const int first = fragment.position() - block.position();
                    const int last = first + fragment.length() - 1;
                    EXPECT_EQ(layout->lineForTextPosition(first).lineNumber(),
                              layout->lineForTextPosition(last).lineNumber())
                        << d.year << "-" << d.month << "-" << d.day << " "
                        << fragment.text().remove(QChar(0x2060)).toStdString() << " broken";
                }
            }
            EXPECT_GE(lines, 1);
        }
    }
}

// The day the block keeps its height for is the one of 1901-2100 whose four lines take the
// most rows at the block's width: each line's items laid out one after another as the label
// breaks them, between items only.
TEST_F(JudgementPane, TheLongestDayIsTheLongestOf1901To2100) {
    form->show();
    ShowDay(2024, 2, 10);
    const QLabel* yi = Block()->YiLabel();
    const QFontMetricsF metrics(yi->font());
    const qreal width = yi->contentsRect().width();
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    std::map<std::string, qreal> advance;
    const auto rows = [&](const std::vector<std::string>& items) {
        int count = items.empty() ? 1 : 0;  // the dash of an empty line
        qreal x = 0;
        for (const std::string& item : items) {
            auto found = advance.find(item);
            if (found == advance.end())
                found = advance.emplace(item, metrics.horizontalAdvance(Q(item))).first;
            if (count == 0 || x + space + found->second > width) {
                ++count;
                x = found->second;
            } else {
                x += space + found->second;
            }
        }
        return count;
    };
    const auto names = [](const std::vector<ChnCalendarUse::JudgedItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.text);
        return out;
    };
    const auto total = [&](const ChnCalendarUse::DayJudgementText& d) {
        return rows(names(d.yi)) + rows(names(d.ji)) + rows(d.jishen) + rows(d.xiongsha);
    };
    const auto longest = ChnCalendarUse::JudgementTextOf(TJudgementBlock::kLongestDay);
    ASSERT_TRUE(longest.has_value());
    const int most = total(*longest);
    int checked = 0;
    int found = 0;
    cncal::CivilDate at{};
    for (int year = 1901; year <= 2100; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= cncal::CivilDaysInMonth(year, month); ++day) {
                const auto d = ChnCalendarUse::JudgementTextOf({year, month, day});
                ASSERT_TRUE(d.has_value());
                if (const int n = total(*d); n > found) found = n, at = {year, month, day};
                ++checked;
            }
    EXPECT_EQ(checked, 73049);
    EXPECT_LE(found, most) << at.year << "-" << at.month << "-" << at.day << " takes " << found
                           << " rows, the block keeps room for " << most;
}

// The standalone calendar: the 子时 switch in its 查看 menu, remembered; the 黄道 dots on.
class JudgementStandalone : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void Open() {
        window.reset();
        settings.sync();
        window = std::make_unique<TForm2>();
        window->ChnCalendar1->SetClock([] { return Day(2024, 2, 10) + 23.5 / 24; });
        window->Standalone = new TStandaloneCalendar(*window, settings);
        pane = AttachAlmanacPane(*window);
    }
    QAction* ZiHourAction(xj::ZiHour convention) const {
        return window->Standalone->ZiHourActions[static_cast<int>(convention)];
    }
    QTemporaryDir settingsDir;
    TCalendarSettings settings{settingsDir.filePath("wannianli.conf")};
    std::unique_ptr<TForm2> window;
    TAlmanacPane* pane = nullptr;
};

TEST_F(JudgementStandalone, TheZiHourSwitchMovesTheLateHourAndIsRemembered) {
    EXPECT_TRUE(window->Standalone->ViewMenu->actions().contains(
        window->Standalone->ZiHourMenu->menuAction()));
    EXPECT_TRUE(ZiHourAction(xj::ZiHour::Early)->isChecked());
    EXPECT_FALSE(ZiHourAction(xj::ZiHour::Late)->isChecked());
    EXPECT_EQ(pane->ZiHour(), xj::ZiHour::Early);
    // Today at 23:30 under the early 子: that hour is the next day's, none is marked.
    EXPECT_EQ(pane->Hours()->HourTexts().size(), 12);
    EXPECT_EQ(pane->Hours()->CurrentHour(), -1);

    ZiHourAction(xj::ZiHour::Late)->trigger();
    EXPECT_TRUE(ZiHourAction(xj::ZiHour::Late)->isChecked());
    EXPECT_FALSE(ZiHourAction(xj::ZiHour::Early)->isChecked());
    EXPECT_EQ(pane->ZiHour(), xj::ZiHour::Late);
    EXPECT_EQ(pane->Hours()->HourTexts().size(), 13);
    EXPECT_EQ(pane->Hours()->CurrentHour(), 12);
    EXPECT_EQ(settings.value(QString::fromLatin1(TStandaloneCalendar::kZiHourKey)).toString(),
              QStringLiteral("late"));

    // The choice is saved in the settings file, and a second window starts with the late 子.
    ASSERT_TRUE(settings.sync());
    EXPECT_EQ(TCalendarSettings(settings.fileName())
                  .value(QString::fromLatin1(TStandaloneCalendar::kZiHourKey))
                  .toString(),
              QStringLiteral("late"));
    Open();
    EXPECT_TRUE(ZiHourAction(xj::ZiHour::Late)->isChecked());
    EXPECT_EQ(pane->ZiHour(), xj::ZiHour::Late);
    EXPECT_EQ(pane->Hours()->HourTexts().size(), 13);
    ZiHourAction(xj::ZiHour::Early)->trigger();
    EXPECT_EQ(settings.value(QString::fromLatin1(TStandaloneCalendar::kZiHourKey)).toString(),
              QStringLiteral("early"));
    EXPECT_EQ(pane->Hours()->HourTexts().size(), 12);
}

TEST_F(JudgementStandalone, TheStandaloneCalendarShowsTheHuangdaoDotsTheControlKeepsOff) {
    EXPECT_TRUE(window->ChnCalendar1->ShowHuangdao());
    TForm2 plain;
    EXPECT_FALSE(plain.ChnCalendar1->ShowHuangdao());
}

}  // namespace
