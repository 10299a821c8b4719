// Pop-up menus: items by name, tag and default flag, submenus, literal captions, non-blocking
// popup.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <vector>

#include "platform/qt/PopupMenu.h"

using platform::TMenuItem;
using platform::TPopupMenu;

namespace {

// A menu shaped like a year menu: a default entry, a separator, a group with children and
// a decade submenu, where a group and its first child share a name.
class PopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto record = [this](TMenuItem& item) { chosen.push_back(item.Tag()); };
        TMenuItem* today =
            menu.Add("今日", "MenuYear_ToDay", 0, [this](TMenuItem&) { chosen.push_back(-1); });
        today->SetDefault(true);
        menu.Add("-", "MenuYear_ToDay_1");
        TMenuItem* history = menu.Add("历史日期", "MenuYear_History");
        TMenuItem* group = history->Add("0", "MenuYear_History_10");
        for (int year = 10; year <= 100; year += 10)
            group->Add(QString::number(year), "MenuYear_History_" + QString::number(year), year,
                       record);
        TMenuItem* decade = menu.Add("1900", "MenuYear_1900");
        for (int year = 1900; year <= 1909; ++year)
            decade->Add(QString::number(year), "MenuYear_" + QString::number(year), year, record);
    }

    TPopupMenu menu;
    std::vector<int> chosen;
};

TEST_F(PopupMenuTest, ItemsCarryCaptionNameTagAndDefaultFlag) {
    ASSERT_EQ(menu.Count(), 4);
    TMenuItem* today = menu.Items().Item(0);
    EXPECT_EQ(today->Caption(), "今日");
    EXPECT_EQ(today->Name(), "MenuYear_ToDay");
    EXPECT_TRUE(today->Default());
    EXPECT_TRUE(today->Action()->font().bold());
    EXPECT_FALSE(menu.Items().Item(3)->Default());
    EXPECT_FALSE(menu.Items().Item(3)->Action()->font().bold());

    TMenuItem* separator = menu.Items().Item(1);
    EXPECT_TRUE(separator->IsSeparator());
    EXPECT_TRUE(separator->Action()->isSeparator());
    EXPECT_TRUE(separator->Action()->text().isEmpty());  // no "-" drawn beside the line
    EXPECT_EQ(separator->Caption(), QStringLiteral("-"));

    TMenuItem* year = menu.FindItem("MenuYear_1905");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->Tag(), 1905);
    EXPECT_EQ(year->Caption(), "1905");
    EXPECT_EQ(year->Parent(), menu.FindItem("MenuYear_1900"));
    EXPECT_EQ(year->Action()->objectName(), "MenuYear_1905");
    EXPECT_EQ(menu.Items().Item(4), nullptr);
    EXPECT_EQ(menu.Items().Item(-1), nullptr);
    EXPECT_EQ(menu.FindItem("NoSuchItem"), nullptr);

    // Names need not be unique: the group comes first, then its first child.
    const std::vector<TMenuItem*> both = menu.Items().FindAll("MenuYear_History_10");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->Caption(), "0");
    EXPECT_EQ(both[1]->Caption(), "10");
    EXPECT_EQ(both[1]->Tag(), 10);
}

TEST_F(PopupMenuTest, SubmenusHoldTheirChildrenInOrder) {
    TMenuItem* history = menu.FindItem("MenuYear_History");
    ASSERT_NE(history->SubMenu(), nullptr);
    EXPECT_EQ(history->Action()->menu<QMenu*>(), history->SubMenu());
    TMenuItem* group = history->Item(0);
    ASSERT_EQ(group->Count(), 10);
    const QList<QAction*> actions = group->SubMenu()->actions();
    ASSERT_EQ(actions.size(), 10);
    EXPECT_EQ(actions.front()->text(), "10");
    EXPECT_EQ(actions.back()->text(), "100");
    EXPECT_EQ(menu.Menu()->actions().size(), 4);
    EXPECT_EQ(menu.FindItem("MenuYear_ToDay")->SubMenu(), nullptr);
}

TEST_F(PopupMenuTest, TriggeringAnItemRunsItsHandlerWithTheItem) {
    menu.FindItem("MenuYear_1907")->Action()->trigger();
    menu.FindItem("MenuYear_History_30")->Click();
    menu.FindItem("MenuYear_ToDay")->Action()->trigger();
    menu.FindItem("MenuYear_ToDay_1")->Click();  // a separator has no handler
    EXPECT_EQ(chosen, (std::vector<int>{1907, 30, -1}));
}

TEST_F(PopupMenuTest, WithoutAutomaticAccessKeysCaptionsShowLiterally) {
    TMenuItem* item = menu.Add("R&D", "Amp", 7);
    EXPECT_EQ(item->Action()->text(), "R&D");  // '&' marks the D
    menu.SetAutoHotkeys(false);
    EXPECT_FALSE(menu.AutoHotkeys());
    EXPECT_EQ(item->Action()->text(), "R&&D");  // shown as "R&D"
    EXPECT_EQ(item->Caption(), "R&D");
    TMenuItem* later = menu.FindItem("MenuYear_1900")->Add("A&B", "Later");
    EXPECT_EQ(later->Action()->text(), "A&&B");
}

TEST_F(PopupMenuTest, PopupReturnsAtOnceAndShowsTheMenuThere) {
    const QPoint where(120, 80);
    menu.Popup(where);
    EXPECT_TRUE(menu.Menu()->isVisible());
    EXPECT_EQ(menu.Menu()->pos(), where);
    menu.Menu()->hide();

    TPopupMenu empty;
    empty.Popup(where);
    EXPECT_FALSE(empty.Menu()->isVisible());
}

TEST_F(PopupMenuTest, ClearingEmptiesTheMenuAndAHandlerMayClearItsOwnMenu) {
    menu.Clear();
    EXPECT_EQ(menu.Count(), 0);
    EXPECT_EQ(menu.FindItem("MenuYear_1905"), nullptr);
    EXPECT_TRUE(menu.Menu()->actions().isEmpty());

    int runs = 0;
    menu.Add("rebuild", "Rebuild", 1, [&](TMenuItem& item) {
        ++runs;
        EXPECT_EQ(item.Tag(), 1);
        menu.Clear();  // destroys the item whose handler runs
        menu.Add("again", "Again");
    });
    menu.FindItem("Rebuild")->Action()->trigger();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(menu.Count(), 1);
    EXPECT_EQ(menu.Items().Item(0)->Name(), "Again");
}

}  // namespace
