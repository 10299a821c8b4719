// The naming window under a long seeded stream of random typing, clicks, menu choices, closing
// and reopening. After every event the list and the button caption must agree with the last
// fill, and every address handed to the browser must be one of the site's pages.
// A failure prints the seed and the last events; CNCAL_SEED=<seed> replays the run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/NamingWindow.h"
#include "tests/robustness/random_events_support.h"

#ifndef CNCAL_ROBUST_NAMING_EVENTS
#define CNCAL_ROBUST_NAMING_EVENTS 10000
#endif

namespace {

const QString kSite = QString::fromUtf8(SiteBaseAddress.data(), SiteBaseAddress.size());
const QString kNamingAddress = kSite + QStringLiteral("/index.asp?gsqm");
const QString kFortuneAddress = kSite + QStringLiteral("/chouqian/index.asp?gsqm");
const QString kAdvertLine = QStringLiteral("更多好名字，请登录起名网") + kSite;
const QString kStart = QStringLiteral("开始起名");
const QString kNext = QStringLiteral("下一组");

// The trade names written out independently of the window's code.
const QStringList kTwo = {"通软", "智通", "天网", "思达", "科讯",
                          "三科", "众成", "金图", "拓宇", "龙天"};
const QStringList kThree = {"科讯通", "飞腾达", "华天宝", "通达士", "拓新天",
                            "中兴盛", "天地成", "易通网", "晨光微", "德恩普"};
const QStringList kFour = {"恒通文达", "通达天地", "中讯通博", "汇拓新天", "三腾达飞 ",
                           "海天高拓", "思特佳图", "国华泰安", "高科中新", "中佳天达"};

class NamingRandomEvents {
public:
    explicit NamingRandomEvents(std::uint64_t seed) : rnd(seed) {
        // Now and then the desktop cannot start a browser; the window must then show the address.
        form = std::make_unique<TForm1>(
            [this](const QString& address) {
                opened << address;
                if (!rnd.Chance(20)) return true;
                failed << address;
                return false;
            },
            [this](QWidget*, const QString& text) { messages << text; });
        form->show();
    }

    std::string Step() {
        const int kind = rnd.Int(0, 19);
        if (kind < 6) return Type();
        if (kind < 8) return Keys();
        if (kind < 10) return ChooseItem();
        if (kind < 13) return ClickButton();
        if (kind < 15) return Menu();
        if (kind < 16) return CloseOrShow();
        if (kind < 17) return Paint();
        return SetTextDirectly();
    }

    // What is wrong with the window, or an empty text when nothing is.
    std::string Inconsistency() const {
        for (const QString& address : opened)
            if (address != kNamingAddress && address != kFortuneAddress)
                return "opened a foreign address: " + address.left(200).toStdString();
        for (const QString& text : messages)
            if (!failed.contains(text.section('\n', -1)) ||
                text != LinkFailureText(text.section('\n', -1)))
                return "a message that is not about a failed address: " + text.toStdString();
        // Each failure is shown, but one (the closing's) right after the button's own.
        if (messages.size() > failed.size() || (failed.size() > 0 && messages.isEmpty()))
            return std::to_string(messages.size()) + " messages for " +
                   std::to_string(failed.size()) + " failed openings";
        const QString caption = form->FlatButton1->Caption();
        if (caption != (filled ? kNext : kStart))
            return "caption " + caption.toStdString() + " after " + (filled ? "a" : "no") + " fill";
        QStringList lines;
        for (int i = 0; i < form->ListBox1->Count(); ++i) lines << form->ListBox1->Line(i);
        if (lines != expectedLines)
            return "list of " + std::to_string(lines.size()) +
                   " lines differs from the last fill's " + std::to_string(expectedLines.size());
        return {};
    }

    std::string lastProblem;

private:
    platform::TFlatEdit* Edit() { return rnd.Chance(50) ? form->FlatEdit1 : form->FlatEdit2; }
    platform::TFlatComboBox* Combo() {
        return rnd.Chance(50) ? form->FlatComboBox1 : form->FlatComboBox2;
    }
    QWidget* TextWidget() {
        return rnd.Chance(50) ? static_cast<QWidget*>(Edit()) : static_cast<QWidget*>(Combo());
    }

    // Key presses that carry each UTF-16 unit as their text, as an input method delivers them
    // (QTest::keyClicks knows only the characters of a US keyboard).
    static void TypeText(QWidget* target, const QString& text) {
        for (const QChar unit : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(unit));
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(unit));
            QCoreApplication::sendEvent(target, &release);
        }
    }

    QString OddText() {
        // Long texts are rare: every later key press lays all of them out again.
        if (rnd.Chance(3)) return QString(10000, QChar(u'长'));
        switch (rnd.Int(0, 9)) {
            case 0:
            case 1:
                return QString();
            case 2:
                return QString::fromUtf8("🏢🚀👨‍👩‍👧");
            case 3:
                return QString::fromUtf8("\t\r\n\x01\x1b\x7f") + QChar(u'\0') +
                       QStringLiteral("尾");
            case 4:
                return QStringLiteral("二字");
            case 5:
                return QStringLiteral("三字");
            case 6:
                return QStringLiteral("四字");
            case 7:
                return QString(QChar(0xD800)) + QStringLiteral("&&<b>x</b>");
            case 8:
                return QString(rnd.Int(1, 40), QChar(static_cast<char16_t>(rnd.Int(1, 0xFFFF))));
            default:
                return QStringLiteral("上海市");
        }
    }

    std::string Type() {
        QWidget* target = TextWidget();
        QString text = OddText();
        if (text.size() > 60) text = text.left(60);  // typed key by key
        // Users clear a long entry before typing over it (select all, delete).
        const auto* edit = qobject_cast<QLineEdit*>(target);
        const auto* box = qobject_cast<QComboBox*>(target);
        const qsizetype length = edit ? edit->text().size() : box ? box->currentText().size() : 0;
        if (length > 200 && rnd.Chance(90)) {
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_Delete);
        }
        TypeText(target, text);
        return "typed " + std::to_string(text.size()) + " into " +
               target->objectName().toStdString();
    }

    std::string Keys() {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                       Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
                                       Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Return,
                                       Qt::Key_Escape,    Qt::Key_Z,      Qt::Key_A};
        QWidget* target = TextWidget();
        const Qt::Key key = rnd.Pick(keys);
        const Qt::KeyboardModifiers modifiers =
            rnd.Chance(30) ? Qt::ControlModifier : Qt::NoModifier;
        QTest::keyClick(target, key, modifiers);
        ClosePopups();
        return "key " + std::to_string(key) + " into " + target->objectName().toStdString();
    }

    std::string ChooseItem() {
        platform::TFlatComboBox* box = Combo();
        const int index = rnd.Int(-1, box->count());
        box->setCurrentIndex(index);
        return "item " + std::to_string(index) + " of " + box->objectName().toStdString();
    }

    std::string SetTextDirectly() {
        const QString text = OddText();
        if (rnd.Chance(50))
            Edit()->SetText(text);
        else
            Combo()->SetText(text);
        return "text of " + std::to_string(text.size());
    }

    const QStringList& NamesFor(const QString& length) const {
        return length == QStringLiteral("二字")   ? kTwo
               : length == QStringLiteral("三字") ? kThree
                                                  : kFour;
    }

    std::string ClickButton() {
        // What the fill must use: the texts as they stand at the click.
        const QString prefix = form->FlatEdit1->Text();
        const QString suffix = form->FlatEdit2->Text();
        const QStringList& names = NamesFor(form->FlatComboBox1->Text());
        const qsizetype openedBefore = opened.size();
        const bool wasFilled = filled;
        const bool byMouse = rnd.Chance(70);
        if (byMouse)
            QTest::mouseClick(form->FlatButton1, Qt::LeftButton);
        else
            form->FlatButton1->click();
        expectedLines.clear();
        for (const QString& name : names) expectedLines << prefix + name + suffix;
        expectedLines << kAdvertLine;
        filled = true;
        // The first click opens nothing; later ones open the naming page, and closing the
        // window may open it once more.
        const qsizetype added = opened.size() - openedBefore;
        if (!wasFilled && added != 0) lastProblem = "the first fill opened a page";
        if (wasFilled && (added < 1 || added > 2))
            lastProblem = "a later click opened " + std::to_string(added) + " pages";
        for (qsizetype i = openedBefore; i < opened.size(); ++i)
            if (opened[i] != kNamingAddress) lastProblem = "a click opened another page";
        return std::string("button ") + (byMouse ? "clicked" : "click()");
    }

    std::string Menu() {
        QAction* items[] = {form->N1, form->N2, form->N3, form->N4};
        QAction* item = rnd.Pick(items);
        const qsizetype before = opened.size();
        if (rnd.Chance(60) || !form->isVisible()) {
            item->trigger();
        } else {
            const QPoint centre = form->MainMenu1->actionGeometry(item).center();
            QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, centre);
            ClosePopups();
        }
        const QString want = item == form->N3 ? kFortuneAddress : kNamingAddress;
        if (opened.size() != before + 1 || opened.back() != want)
            lastProblem =
                "menu item " + item->objectName().toStdString() + " did not open its page once";
        return "menu " + item->objectName().toStdString();
    }

    std::string CloseOrShow() {
        if (form->isVisible() && rnd.Chance(70)) {
            form->close();
            return "closed";
        }
        form->show();
        return "shown";
    }

    std::string Paint() {
        (void)form->grab();
        QCoreApplication::processEvents();
        return "paint";
    }

    static void ClosePopups() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    robust::Random rnd;
    std::unique_ptr<TForm1> form;
    QStringList opened;
    QStringList failed;    // the addresses the opener could not open
    QStringList messages;  // what the window showed the user
    QStringList expectedLines;
    bool filled = false;
};

TEST(NamingRandomEvents, ListCaptionAndOpenedPagesStayConsistent) {
    const std::uint64_t seed = robust::SeedFromEnvironment();
    const long events = robust::EventCountFromEnvironment(CNCAL_ROBUST_NAMING_EVENTS);
    robust::AnnounceRun("naming", seed, events);
    const robust::QuietMessages quiet;
    NamingRandomEvents run(seed);
    robust::DriveEvents(
        "naming", seed, events, [&] { return run.Step(); },
        [&] { return run.lastProblem.empty() ? run.Inconsistency() : run.lastProblem; });
}

}  // namespace
