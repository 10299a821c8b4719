// The naming window: layout, the names it lists, the advert line, its button states and every
// web address it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "DarkPalette.h"
#include "QtPrinters.h"
#include "app/NamingWindow.h"
#include "calendar/control/ChnCalendarRender.h"

namespace {

// Built from pointer and length, so the address needs no terminating zero. The constants below are
// joined from it and must stay after it, since globals in one file are initialised in order.
const QString kSite = QString::fromUtf8(SiteBaseAddress.data(), SiteBaseAddress.size());
const QString kAdvertLine = QStringLiteral("更多好名字，请登录起名网") + kSite;
// The page paths are spelled out here and not taken from kNamingPage and kFortunePage, so a change
// to those shows up as a failing test.
const QString kNamingAddress = kSite + QStringLiteral("/index.asp?gsqm");
const QString kFortuneAddress = kSite + QStringLiteral("/chouqian/index.asp?gsqm");

// The trade names as the window must list them, written out independently of the window's code.
const QStringList kTwo = {"通软", "智通", "天网", "思达", "科讯",
                          "三科", "众成", "金图", "拓宇", "龙天"};
const QStringList kThree = {"科讯通", "飞腾达", "华天宝", "通达士", "拓新天",
                            "中兴盛", "天地成", "易通网", "晨光微", "德恩普"};
// The fifth name ends in a blank. It belongs to the expected text, and trimming it would break the
// tests that compare whole lines.
const QStringList kFour = {"恒通文达", "通达天地", "中讯通博", "汇拓新天", "三腾达飞 ",
                           "海天高拓", "思特佳图", "国华泰安", "高科中新", "中佳天达"};

// Runs the window with an opener that records each address and reports success, so no browser
// starts and the tests can check what was opened, how often and in which order.
class NamingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests also call SetUp() themselves to begin again with a new window, so the record must
        // be emptied here. The old window is destroyed only after this, when the new one is
        // assigned; it must therefore open nothing on being destroyed.
        opened.clear();
        form = std::make_unique<TForm1>([this](const QString& address) {
            opened << address;
            return true;
        });
    }

    // Reads the list as it is now, top to bottom, so two calls can be compared to show that
    // nothing changed.
    QStringList Lines() const {
        QStringList lines;
        for (int i = 0; i < form->ListBox1->Count(); ++i) lines << form->ListBox1->Line(i);
        return lines;
    }

    // What one fill must give: ten joined names and the advert line.
    static QStringList Expected(const QString& prefix, const QStringList& names,
                                const QString& suffix) {
        QStringList lines;
        for (const QString& name : names) lines << prefix + name + suffix;
        lines << kAdvertLine;
        return lines;
    }

    // Sets the three inputs that shape the names, then clicks the button. Use it once per window:
    // a second click on the same window opens the site and closes it. The industry box is left
    // alone, so a test can set it beforehand.
    void Fill(const QString& prefix, const QString& length, const QString& suffix) {
        form->FlatEdit1->SetText(prefix);
        form->FlatComboBox1->SetText(length);
        form->FlatEdit2->SetText(suffix);
        QTest::mouseClick(form->FlatButton1, Qt::LeftButton);
    }

    // Declared before `form` so that it outlives the window, whose opener appends to it.
    QStringList opened;
    std::unique_ptr<TForm1> form;
};

TEST_F(NamingWindow, OpensWithTheDesignedCaptionsTextsAndItems) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("公司起名软件"));
    EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("开始起名"));
    EXPECT_EQ(form->FlatEdit1->Text(), QStringLiteral("上海市"));
    EXPECT_EQ(form->FlatEdit2->Text(), QStringLiteral("电子科技有限公司"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("前        缀："));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("如：上海市海天科技有限公司的【上海市】"));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("商号字数："));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("行业："));
    EXPECT_EQ(form->Label5->text(), QStringLiteral("后        缀："));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("如：上海市海天科技有限公司的【科技有限公司】"));

    // Items are added by the creation handler, and adding them selects nothing.
    const auto items = [](const platform::TFlatComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
        return list;
    };
    EXPECT_EQ(items(form->FlatComboBox1), QStringList({"二字", "三字", "四字"}));
    EXPECT_EQ(items(form->FlatComboBox2),
              QStringList({"种植业", "木材", "电脑与软件", "家具", "花店", "园艺业", "文化教育",
                           "百货", "中介咨询"}));
    EXPECT_EQ(form->FlatComboBox1->Text(), QStringLiteral("二字"));
    EXPECT_EQ(form->FlatComboBox2->Text(), QStringLiteral("电脑与软件"));
    // The box shows 二字 though no item is selected: its text is kept apart from the selection, and
    // code that needs the choice has to read the text, not the index.
    EXPECT_EQ(form->FlatComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form->FlatComboBox2->ItemIndex(), -1);
    EXPECT_EQ(form->ListBox1->Count(), 0);

    const QList<QAction*> menu = form->MainMenu1->actions();
    // An ASSERT, because the loop below indexes four entries.
    ASSERT_EQ(menu.size(), 4);
    const QStringList captions = {"排盘", "星座", "抽签占卜", "帮助"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu[i]->text(), captions[i]);
        EXPECT_EQ(menu[i]->menu(), nullptr) << "no sub-items";
    }
}

// Positions are compared to the pixel, so a change of layout, font or style that moves or resizes
// a control fails here.
TEST_F(NamingWindow, ControlsSitWhereTheLayoutPutsThem) {
    struct Place {
        const char* name;
        QRect bounds;
    };
    // Auto-sized labels keep their corner; their size follows the text.
    const Place places[] = {
        {"ListBox1", {0, 88, 545, 305}},      {"FlatButton1", {232, 400, 81, 25}},
        {"InputPanel", {0, 0, 545, 81}},      {"Label2", {216, 8, 273, 13}},
        {"Label6", {216, 64, 305, 13}},       {"FlatEdit1", {88, 8, 105, 19}},
        {"FlatEdit2", {88, 56, 105, 19}},     {"FlatComboBox1", {88, 32, 105, 21}},
        {"FlatComboBox2", {264, 32, 97, 21}},
    };
    // Widgets are looked up by object name, so renaming one breaks this table as well as the
    // palette tests. geometry() is relative to the widget's own parent.
    for (const Place& place : places) {
        const auto* widget = form->findChild<QWidget*>(place.name);
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), place.bounds) << place.name;
    }
    // Only the corner is compared for these four, as their width depends on the font in use.
    const std::array<std::pair<QLabel*, QPoint>, 4> corners = {{{form->Label1, {8, 8}},
                                                                {form->Label3, {8, 32}},
                                                                {form->Label4, {216, 40}},
                                                                {form->Label5, {8, 56}}}};
    for (const auto& [label, corner] : corners)
        EXPECT_EQ(label->pos(), corner) << label->objectName().toStdString();
    EXPECT_EQ(form->ListBox1->ItemHeight(), 24);
    EXPECT_EQ(form->FlatComboBox1->ItemHeight(), 13);
    EXPECT_EQ(form->FlatComboBox2->ItemHeight(), 13);
    // The window's own place on the screen, unlike the positions above, which are inside their
    // parents.
    EXPECT_EQ(form->pos(), QPoint(224, 159));
    // The client area is the designed outer size less a classic frame, caption and menu bar.
    EXPECT_EQ(form->Client()->size(), QSize(560 - 8, 489 - 8 - 19 - 20));

    // The four labels of the left column and "行业" are bold in their colours.
    EXPECT_TRUE(form->Label1->font().bold());
    EXPECT_FALSE(form->Label2->font().bold());
    EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(form->Label3->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    EXPECT_EQ(form->Label4->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    EXPECT_EQ(form->Label5->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(NamingWindow, FirstClickListsTenNamesForEachLengthAndTheAdvert) {
    struct Case {
        QString length;
        const QStringList* names;
    };
    // Only the exact texts "二字" and "三字" choose their lists; anything else gets four
    // characters.
    const Case cases[] = {
        {"二字", &kTwo},   {"三字", &kThree}, {"四字", &kFour}, {"", &kFour},  {"五字", &kFour},
        {" 二字", &kFour}, {"二字 ", &kFour}, {"三", &kFour},   {"2", &kFour},
    };
    // Besides the three offered lengths, the cases try an empty text, an unknown one, blanks
    // before and after, and a digit. The blanks show that the text is not trimmed before it is
    // compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length.toStdString());
        // A new window for each case, because the second click on one window would open the site
        // and close it.
        SetUp();
        Fill("上海市", c.length, "电子科技有限公司");
        const QStringList lines = Lines();
        // Ten names and the advert make 11. This stops the test before a long comparison when the
        // list was not filled.
        ASSERT_EQ(lines.size(), 11);
        EXPECT_EQ(lines, Expected("上海市", *c.names, "电子科技有限公司"));
        EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("下一组"));
        // The first click only fills the list; pages are opened from the second click on.
        EXPECT_TRUE(opened.isEmpty());
    }
}

TEST_F(NamingWindow, FourCharacterListKeepsTheBlankBeforeTheSuffix) {
    Fill("上海市", "四字", "电子科技有限公司");
    EXPECT_EQ(form->ListBox1->Line(4), QStringLiteral("上海市三腾达飞 电子科技有限公司"));
    EXPECT_EQ(form->ListBox1->Line(0), QStringLiteral("上海市恒通文达电子科技有限公司"));
    EXPECT_EQ(form->ListBox1->Line(10), kAdvertLine);
}

TEST_F(NamingWindow, IndustryChangesNothing) {
    Fill("上海市", "三字", "电子科技有限公司");
    // The list with the industry left as the window opens is the measure for every other choice.
    const QStringList reference = Lines();
    QStringList industries;
    for (int i = 0; i < form->FlatComboBox2->count(); ++i)
        industries << form->FlatComboBox2->itemText(i);
    // Adds an empty text and one that is not in the list, as the box also takes typed text.
    industries << ""
               << "任意输入的行业";
    for (const QString& industry : industries) {
        SetUp();
        // Must come before Fill(), which ends with the click that builds the list.
        form->FlatComboBox2->SetText(industry);
        Fill("上海市", "三字", "电子科技有限公司");
        EXPECT_EQ(Lines(), reference) << industry.toStdString();
    }
    // Choosing an item from the list, rather than typing, changes nothing either.
    SetUp();
    // Goes through the box's selection, which SetText() need not touch, so both ways of choosing
    // an industry are covered.
    form->FlatComboBox2->setCurrentIndex(0);
    Fill("上海市", "三字", "电子科技有限公司");
    EXPECT_EQ(Lines(), reference);
}

TEST_F(NamingWindow, UnusualInputIsJoinedAsItStands) {
    // Used as prefix and suffix at once, this gives rows of 10000 + 2 + 10000 = 20002 characters.
    const QString longText(10000, QChar(u'长'));
    // The zero character is appended by itself, because fromUtf8() on a plain literal would stop
    // at it and lose what follows.
    const QString controls =
        QString::fromUtf8("\t\r\n\x01\x1b\x7f") + QChar(u'\0') + QStringLiteral("尾");
    // These characters take two UTF-16 units each, and the last one is a family joined by
    // zero-width joiners, so code that cuts or counts by unit would damage them.
    const QString emoji = QString::fromUtf8("🏢🚀👨‍👩‍👧");
    struct Case {
        QString prefix, suffix;
    };
    // The last case would change if a row were treated as more than plain text: ampersands are
    // read as shortcut marks in some widgets, and the tags as bold in rich text.
    const Case cases[] = {
        {"", ""},
        {longText, longText},
        {emoji, emoji + "有限公司"},
        {controls, controls},
        {"  上海 ", " 有限公司  "},
        {"&&A&", "<b>粗</b>"},
    };
    for (const Case& c : cases) {
        SetUp();
        Fill(c.prefix, "二字", c.suffix);
        EXPECT_EQ(Lines(), Expected(c.prefix, kTwo, c.suffix));
        // Drawing these rows must not fail either.
        form->show();
        // grab() paints the list into an image, so the rows are really drawn in a headless run.
        const QImage image = form->ListBox1->grab().toImage();
        EXPECT_FALSE(image.isNull());
        // Hidden, not closed, because closing the window opens the naming page.
        form->hide();
    }
}

TEST_F(NamingWindow, EmptyPrefixAndSuffixGiveTheBareNames) {
    Fill("", "二字", "");
    EXPECT_EQ(Lines().mid(0, 10), kTwo);
    EXPECT_EQ(form->ListBox1->Line(10), kAdvertLine);
}

TEST_F(NamingWindow, MenuItemsOpenTheirPagesOnceAndChangeNothing) {
    Fill("北京市", "三字", "有限公司");
    // Taken after a first click, so the list has lines that a menu item could wrongly change, and
    // the caption has already switched.
    const QStringList before = Lines();
    struct Case {
        QAction* item;
        QString address;
    };
    const Case cases[] = {{form->N1, kNamingAddress},
                          {form->N2, kNamingAddress},
                          {form->N3, kFortuneAddress},
                          {form->N4, kNamingAddress}};
    for (const Case& c : cases) {
        // Emptied for each item, so the comparison with a one-entry list also shows that the page
        // was opened once and not twice.
        opened.clear();
        c.item->trigger();
        EXPECT_EQ(opened, QStringList({c.address})) << c.item->objectName().toStdString();
        EXPECT_EQ(Lines(), before);
        EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("下一组"));
    }
    // Before the first click too: the list stays empty and the caption unchanged.
    SetUp();
    // Must not count as the first click: the caption still offers to start, and the list is not
    // filled.
    form->N3->trigger();
    EXPECT_EQ(opened, QStringList({kFortuneAddress}));
    EXPECT_EQ(form->ListBox1->Count(), 0);
    EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("开始起名"));
}

TEST_F(NamingWindow, ClickingTheMenuBarRunsTheItemsDirectly) {
    form->show();
    // The menu bar has to be laid out first, or actionGeometry() below would not give the places
    // where the items are drawn.
    QApplication::processEvents();
    const std::pair<QAction*, QString> items[] = {{form->N1, kNamingAddress},
                                                  {form->N2, kNamingAddress},
                                                  {form->N3, kFortuneAddress},
                                                  {form->N4, kNamingAddress}};
    for (const auto& [item, address] : items) {
        opened.clear();
        const QPoint centre = form->MainMenu1->actionGeometry(item).center();
        // Clicks the bar itself, unlike trigger(), which bypasses it. The entries have no
        // sub-menu, so the press must run the item and not open a list.
        QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, centre);
        EXPECT_EQ(opened, QStringList({address})) << item->objectName().toStdString();
    }
}

TEST_F(NamingWindow, ClosingOpensTheNamingPageOnce) {
    form->show();
    // close() returns true only when the window accepts it, so opening the page must not hold the
    // window back.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(opened, QStringList({kNamingAddress}));
    EXPECT_FALSE(form->isVisible());
}

// The second click has three effects: it opens the page, closes the window, which opens the page
// again, and still refills the list. The window object must survive the closing, since its list
// and caption are read afterwards.
TEST_F(NamingWindow, SecondClickOpensTheSiteClosesTheWindowAndStillRefills) {
    form->show();
    Fill("上海市", "二字", "电子科技有限公司");
    EXPECT_TRUE(opened.isEmpty());
    // Changed between the clicks, so the lines checked at the end can come only from the second
    // fill and not be left over from the first.
    form->FlatEdit1->SetText("广州市");
    form->FlatComboBox1->SetText("四字");
    QTest::mouseClick(form->FlatButton1, Qt::LeftButton);
    // Once from the button, once from closing.
    EXPECT_EQ(opened, QStringList({kNamingAddress, kNamingAddress}));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Lines(), Expected("广州市", kFour, "电子科技有限公司"));
    EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("下一组"));
}

// The texts the window draws on grounds it fixes itself: the widget, the palette role its text
// colour comes from, and the ground.
struct FixedGroundText {
    // The object name, for findChild().
    const char* name;
    QPalette::ColorRole role;
    // Written as 0xAARRGGBB and fully opaque, so it can be compared directly with pixels of an
    // RGB32 image.
    QRgb ground;
};
// The palette tests below expect vectors of exactly five colours, so a new entry here means
// changing those counts too.
const FixedGroundText kFixedGroundTexts[] = {
    {"Label2", QPalette::WindowText, 0xFFFFFBF0},      {"Label6", QPalette::WindowText, 0xFFFFFBF0},
    {"FlatEdit1", QPalette::Text, 0xFFFFFBF0},         {"FlatEdit2", QPalette::Text, 0xFFFFFBF0},
    {"FlatButton1", QPalette::ButtonText, 0xFFC0DCC0},
};

// The colour that covers most of `image`.
QRgb MostCommonColor(const QImage& image) {
    // Counts every pixel after conversion to RGB32, where alpha is always 0xFF. The image must not
    // be empty, since the largest entry is dereferenced. The map is ordered and max_element keeps
    // the first maximum, so on a tie the smaller colour value wins.
    std::map<QRgb, int> counts;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) ++counts[rgb.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Under a dark desktop palette, whether set before the window opens or while it is open, every
// text on a fixed ground keeps a colour readable there, and its drawn ink shows it.
TEST(NamingWindowPalette, TextsOnFixedGroundsStayReadableUnderADarkPalette) {
    // Both orders are tried because a window may take its colours when it is built or when it is
    // told of a palette change, and each path can fail alone.
    for (const bool whileOpen : {false, true}) {
        SCOPED_TRACE(whileOpen ? "palette changed while open" : "palette set before");
        // A pointer, so that the scope can begin before or after the window is built. Declared
        // ahead of the window, it ends after the window is destroyed.
        std::unique_ptr<ApplicationPaletteScope> dark;
        if (!whileOpen) dark = std::make_unique<ApplicationPaletteScope>(platform::DarkPalette());
        TForm1 form([](const QString&) { return true; });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        if (whileOpen) dark = std::make_unique<ApplicationPaletteScope>(platform::DarkPalette());
        QApplication::processEvents();
        // Makes sure the dark palette is really in force; without it the checks below could pass
        // under a light one.
        ASSERT_EQ(QApplication::palette().color(QPalette::WindowText),
                  platform::DarkPalette().color(QPalette::WindowText));

        const QImage shot = form.grab().toImage();
        // The shot is in device pixels while widget positions are in logical ones. At a ratio of
        // 2, FlatEdit1 at (88, 8) with size 105 x 19 is cut from (176, 16) with size 210 x 38, if
        // its parent starts at the window's corner.
        const qreal ratio = shot.devicePixelRatio();
        for (const FixedGroundText& t : kFixedGroundTexts) {
            SCOPED_TRACE(t.name);
            const auto* widget = form.findChild<QWidget*>(t.name);
            ASSERT_NE(widget, nullptr);
            const QColor ground = QColor::fromRgb(t.ground);
            // Checks the colour the widget is told to use. The pixels are checked separately
            // below, as a widget could paint with something other than its palette.
            EXPECT_GE(chncal::render::ContrastRatio(widget->palette().color(t.role), ground), 4.5)
                << widget->palette().color(t.role).name().toStdString();
            const QRect area(widget->mapTo(&form, QPoint(0, 0)), widget->size());
            const QImage piece = shot.copy(QRect((area.topLeft() * ratio), area.size() * ratio));
            // The ground covers more of the area than the letters do, so the commonest colour must
            // be the fixed one and not a dark one from the palette.
            EXPECT_EQ(QColor::fromRgb(MostCommonColor(piece)), ground);
            EXPECT_GE(BestInkContrast(piece, ground), 4.5);
        }
        // The captions keep their own blue and green.
        EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(form.Label3->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
        EXPECT_EQ(form.Label4->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
        EXPECT_EQ(form.Label5->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
}

// Under a light palette the texts keep the palette's own colours where they are readable on
// the fixed grounds, so the window looks as it always has; a light grey falls back to black.
TEST(NamingWindowPalette, LightPalettesKeepTheirReadableTextColours) {
    // The first two cases keep their colour. The third is a mid grey whose contrast, by the usual
    // WCAG formula, is only about 3:1 on the cream ground and 2:1 on the green, so black is shown
    // instead.
    const struct {
        QColor paletteText, shown;
    } cases[] = {
        {QApplication::palette().color(QPalette::WindowText),
         QApplication::palette().color(QPalette::WindowText)},
        {QColor(0x1A, 0x23, 0x7E), QColor(0x1A, 0x23, 0x7E)},
        {QColor(0x90, 0x90, 0x90), QColor(Qt::black)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paletteText.name().toStdString());
        // Starts from the application's palette each time and replaces just the three text roles,
        // so the grounds and other colours stay those of the light palette.
        QPalette palette = QApplication::palette();
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, c.paletteText);
        // Must exist before the window is built, as the window takes its colours from it. It ends
        // with each round, so the next one starts from the original palette.
        const ApplicationPaletteScope light(palette);
        TForm1 form([](const QString&) { return true; });
        for (const FixedGroundText& t : kFixedGroundTexts)
            EXPECT_EQ(form.findChild<QWidget*>(t.name)->palette().color(t.role).name(),
                      c.shown.name())
                << t.name;
        // The other texts keep the colours of their own.
        EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(form.Label3->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    }
    // The last round set this grey; finding it here would mean that the scope did not put the old
    // palette back and that later tests would run under it.
    EXPECT_NE(QApplication::palette().color(QPalette::WindowText), QColor(0x90, 0x90, 0x90));
}

// While the window is open the texts follow each new palette: black under a dark one, the
// palette's own readable colour again under a light one.
TEST(NamingWindowPalette, TextsFollowPaletteChangesWhileOpen) {
    QPalette blueText = QApplication::palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        blueText.setColor(role, QColor(0x1A, 0x23, 0x7E));
    const ApplicationPaletteScope light(blueText);
    TForm1 form([](const QString&) { return true; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Reads the colours from the widgets at each call, in the order of kFixedGroundTexts, so the
    // same lambda serves before, during and after the dark palette.
    const auto shown = [&form] {
        std::vector<std::string> colors;
        for (const FixedGroundText& t : kFixedGroundTexts)
            colors.push_back(
                form.findChild<QWidget*>(t.name)->palette().color(t.role).name().toStdString());
        return colors;
    };
    EXPECT_EQ(shown(), std::vector<std::string>(5, "#1a237e"));
    {
        const ApplicationPaletteScope dark(platform::DarkPalette());
        // All five turn black, including the button's text, because their grounds stay light
        // whatever the desktop does. The scope's end then brings back the light palette for the
        // last check.
        EXPECT_EQ(shown(), std::vector<std::string>(5, "#000000"));
    }
    EXPECT_EQ(shown(), std::vector<std::string>(5, "#1a237e"));
}

TEST(SiteLinkAddress, HandsOnOnlyWebAddresses) {
    // An empty `address` means that the joined text must be refused.
    struct Case {
        std::string_view base, path;
        std::optional<QString> address;
    };
    const Case cases[] = {
        {"http://www.example.com", "/index.asp?gsqm",
         QString("http://www.example.com/index.asp?gsqm")},
        {"https://example.org", "/chouqian/index.asp?gsqm",
         QString("https://example.org/chouqian/index.asp?gsqm")},
        {"HTTP://EXAMPLE.ORG", "/", QString("HTTP://EXAMPLE.ORG/")},
        {"file:///etc/passwd", "", std::nullopt},
        {"javascript:alert(1)", "", std::nullopt},
        {"ftp://example.com", "/index.asp?gsqm", std::nullopt},
        {"mailto:someone@example.com", "", std::nullopt},
        {"/usr/bin/xterm", "", std::nullopt},
        {"", "/index.asp?gsqm", std::nullopt},
        {"http://", "/index.asp?gsqm", std::nullopt},
        {"http:///index.asp", "", std::nullopt},
        {"http://exa mple.com", "/x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SiteLinkAddress(c.base, c.path), c.address) << c.base;
}

TEST(SiteLinkAddress, TheConfiguredSiteIsAWebHostWithoutTrailingSlash) {
    EXPECT_TRUE(kSite.startsWith("http://") || kSite.startsWith("https://"));
    // The paths begin with a slash, so one at the end of the base would give "//index.asp" in each
    // address.
    EXPECT_FALSE(kSite.endsWith('/'));
    EXPECT_TRUE(SiteLinkAddress(SiteBaseAddress, kNamingPage).has_value());
}

// An empty std::function must be noticed before it is called, since calling it would throw.
// Nothing was tried, so no failed address is returned either.
TEST(OpenSiteLink, DoesNothingWithoutAnOpener) {
    EXPECT_EQ(OpenSiteLink({}, kNamingPage), std::nullopt);
}

// The result is the address to show to the user. An empty result therefore means that there is
// nothing to report, and callers need no separate success flag.
TEST(OpenSiteLink, ReturnsTheAddressOnlyWhenTheOpenerFails) {
    EXPECT_EQ(OpenSiteLink([](const QString&) { return true; }, kNamingPage), std::nullopt);
    EXPECT_EQ(OpenSiteLink([](const QString&) { return false; }, kFortunePage), kFortuneAddress);
}

// A desktop whose opener cannot start a browser: every page the window opens must reach the
// user as a message holding the address, and the window then goes on as it would have.
class NamingWindowWithoutBrowser : public ::testing::Test {
protected:
    struct Message {
        // Kept only for comparison with the window; the message does not own it.
        QWidget* owner;
        QString text;
    };
    void SetUp() override {
        form = std::make_unique<TForm1>(
            [this](const QString& address) {
                // Recorded before the failure is reported, so tests can tell how often opening was
                // tried from how often the user was told.
                opened << address;
                return false;
            },
            [this](QWidget* owner, const QString& text) {
                // The window is still there (and still shown) while the user reads it.
                visibleWhileShown << (owner != nullptr && owner->isVisible());
                messages.push_back({owner, text});
            });
    }
    QStringList opened;
    std::vector<Message> messages;
    // Holds one entry for each message, taken while the message is being shown, because by the
    // time the test looks the window may already be closed.
    QList<bool> visibleWhileShown;
    std::unique_ptr<TForm1> form;
};

TEST_F(NamingWindowWithoutBrowser, EachMenuItemShowsItsAddressAndChangesNothingElse) {
    form->show();
    // The first click fills the list and opens nothing, so the messages below come from the menu
    // items alone.
    form->FlatButton1->click();
    const QStringList lines = [&] {
        QStringList l;
        for (int i = 0; i < form->ListBox1->Count(); ++i) l << form->ListBox1->Line(i);
        return l;
    }();
    const std::pair<QAction*, QString> items[] = {{form->N1, kNamingAddress},
                                                  {form->N2, kNamingAddress},
                                                  {form->N3, kFortuneAddress},
                                                  {form->N4, kNamingAddress}};
    for (const auto& [item, address] : items) {
        messages.clear();
        item->trigger();
        // An ASSERT, since messages[0] is read next; it also shows that one failed opening gives
        // one message, not two.
        ASSERT_EQ(messages.size(), 1u) << item->objectName().toStdString();
        EXPECT_EQ(messages[0].owner, form.get());
        EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("\n") + address))
            << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].text, LinkFailureText(address));
    }
    EXPECT_TRUE(form->isVisible());
    // The failure must not end the session: the window stays open, and the list and caption are as
    // the first click left them.
    EXPECT_EQ(form->ListBox1->Count(), lines.size());
    EXPECT_EQ(form->FlatButton1->Caption(), QStringLiteral("下一组"));
}

TEST_F(NamingWindowWithoutBrowser, ClosingShowsTheAddressBeforeTheWindowGoes) {
    form->show();
    // The message is delivered from inside close(), which still succeeds: the failed opening
    // delays the window's going but does not prevent it.
    EXPECT_TRUE(form->close());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, LinkFailureText(kNamingAddress));
    EXPECT_EQ(visibleWhileShown, QList<bool>({true}));
    EXPECT_FALSE(form->isVisible());
}

// The second click tries the page twice, from the button and from the closing, but the same
// address must not be shown twice. So there are two entries in `opened` and only one in
// `messages`.
TEST_F(NamingWindowWithoutBrowser, TheSecondClickShowsTheAddressOnceAndStillEndsAndRefills) {
    form->show();
    form->FlatButton1->click();
    EXPECT_TRUE(messages.empty());
    form->FlatButton1->click();
    // Both openings are tried (the button's and the closing's); the user reads the address once,
    // before the window goes.
    EXPECT_EQ(opened, QStringList({kNamingAddress, kNamingAddress}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, LinkFailureText(kNamingAddress));
    EXPECT_EQ(visibleWhileShown, QList<bool>({true}));
    EXPECT_FALSE(form->isVisible());
    // Ten names and the advert: the refill still takes place after the failed openings and the
    // closing.
    EXPECT_EQ(form->ListBox1->Count(), 11);
}

TEST(LinkFailureText, HoldsTheWholeAddressOnALineOfItsOwn) {
    const QString address = kSite + QStringLiteral("/chouqian/index.asp?gsqm");
    // Split at line breaks, a line must equal the address exactly, so no quote, blank or full stop
    // can be copied along with it.
    const QStringList lines = LinkFailureText(address).split('\n');
    EXPECT_TRUE(lines.contains(address));
}

TEST(ShowCopyableMessage, TheTextCanBeSelected) {
    // The real message box, closed as soon as it is up: its label must let the user select.
    bool selectable = false;
    // Queued before the box is shown, because the call below does not return until the box is
    // closed. The timer then fires inside the box's own event loop, when the box is already up.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            // Passes over the other top-level widgets, which may include windows that are not
            // message boxes or are hidden.
            if (box == nullptr || !box->isVisible()) continue;
            selectable = box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
            // Ends the box's event loop, which lets ShowCopyableMessage() return and the test go
            // on.
            box->accept();
        }
    });
    // Should the box not be found, it is closed anyway rather than waiting for a click.
    QTimer::singleShot(5000, [] {
        // Captures nothing, because this timer can still fire after the test has returned and its
        // locals are gone.
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    platform::ShowCopyableMessage(nullptr, LinkFailureText(kNamingAddress));
    EXPECT_TRUE(selectable);
}

}  // namespace
