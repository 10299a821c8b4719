// Qt's own texts on a Chinese desktop: the program's application object loads Qt's Chinese
// translation, so the buttons Qt names itself read 确定 and 取消; the message the programs show
// says 确定 whatever the desktop. This program runs under a zh_CN locale of its own (see main).
#include "platform/qt/Translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>

#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"

namespace {

bool HaveChineseQtTexts() {
    return QFile::exists(platform::QtTranslationsFolder() + QStringLiteral("/qtbase_zh_CN.qm"));
}

// The captions of a button box made now.
QStringList Captions() {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return {box.button(QDialogButtonBox::Ok)->text(), box.button(QDialogButtonBox::Cancel)->text()};
}

const QStringList kChinese{QStringLiteral("确定"), QStringLiteral("取消")};
const QStringList kEnglish{QStringLiteral("OK"), QStringLiteral("Cancel")};

TEST(QtTranslation, TheApplicationObjectMakesQtsButtonsChineseOnAChineseDesktop) {
    ASSERT_EQ(QLocale::system().language(), QLocale::Chinese);
    if (!HaveChineseQtTexts()) GTEST_SKIP() << "qt6-translations-l10n is not installed";
    EXPECT_EQ(Captions(), kEnglish);
    {
        platform::TApplication application;
        EXPECT_EQ(Captions(), kChinese);
    }
    // The texts go with the application object.
    EXPECT_EQ(Captions(), kEnglish);
}

TEST(QtTranslation, LoadsForEveryChineseLocaleAndForNoOther) {
    if (!HaveChineseQtTexts()) GTEST_SKIP() << "qt6-translations-l10n is not installed";
    struct Case {
        QLocale locale;
        bool chinese;
    };
    const Case cases[] = {
        {QLocale(QLocale::Chinese, QLocale::China), true},
        // The programs' own texts are simplified Chinese; Qt's buttons match them.
        {QLocale(QLocale::Chinese, QLocale::Taiwan), true},
        {QLocale(QLocale::Chinese, QLocale::HongKong), true},
        {QLocale(QLocale::English, QLocale::UnitedStates), false},
        {QLocale(QLocale::German, QLocale::Germany), false},
        {QLocale::c(), false},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QTranslator> translator = platform::InstallQtTranslation(c.locale);
        EXPECT_EQ(translator != nullptr, c.chinese) << c.locale.name().toStdString();
        EXPECT_EQ(Captions(), c.chinese ? kChinese : kEnglish) << c.locale.name().toStdString();
    }
}

TEST(QtTranslation, AMissingTranslationChangesNothingAndFailsNothing) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(
        platform::InstallQtTranslation(QLocale(QLocale::Chinese, QLocale::China), empty.path()),
        nullptr);
    EXPECT_EQ(Captions(), kEnglish);
}

// The caption of the button of the copyable message, read from the real box once it is up.
QString MessageButtonCaption() {
    QString caption;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || !box->isVisible()) continue;
            caption = box->button(QMessageBox::Ok)->text();
            box->accept();
        }
    });
    // Should the box not be found, it is closed anyway rather than waiting for a click.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    platform::ShowCopyableMessage(nullptr, QStringLiteral("无法打开浏览器。"));
    return caption;
}

TEST(QtTranslation, TheCopyableMessageSaysQueDingWithOrWithoutQtsTranslation) {
    EXPECT_EQ(MessageButtonCaption(), QStringLiteral("确定"));
    platform::TApplication application;
    EXPECT_EQ(MessageButtonCaption(), QStringLiteral("确定"));
}

}  // namespace

int main(int argc, char** argv) {
    // A Chinese desktop, whatever the machine's own locale.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    setenv("LANGUAGE", "zh_CN", 1);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::InstallFontSubstitutions();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
