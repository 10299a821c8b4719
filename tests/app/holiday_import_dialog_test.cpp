// The "导入放假通知" dialog, headless: a notice pasted in or opened is read and shown month by
// month, what cannot be read is said, 保存 writes the user's file through the same merge as
// cncal and the calendar shows the new year at once; a failed save keeps the dialog and the file.
#include <gtest/gtest.h>
#include <iconv.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "QtPrinters.h"
#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/HolidayImportDialog.h"
#include "app/StandaloneCalendar.h"
#include "calendar/dayinfo/HolidayImport.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "platform/AtomicFile.h"

namespace {

namespace hol = ChnCalendarUse::holidays;

// Reads in binary mode so line ends and non-UTF-8 bytes come back unchanged. A path that cannot be
// opened gives an empty string, not an error, so a test comparing the result with non-empty text
// still fails.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops the first line of the fixture and returns the rest. If the text had no line break, find()
// would give npos, npos + 1 wraps to 0, and the whole text would be kept.
QString Notice2027() {
    const std::string text = Slurp(std::string(CNCAL_NOTICE_FIXTURES) + "/2027.txt");
    return QString::fromStdString(text.substr(text.find('\n') + 1));
}

// Gives each test a shown dialog working on a holiday file in a fresh temporary folder. The save
// callback only records its results, so a test can tell from `saved` whether the dialog reported a
// save.
class ImportDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Neither the file nor its cncal folder exists yet. A test that saves therefore also needs
        // the save to create the folder, and a test that wants an existing file must create both
        // first.
        file = dir.filePath(QStringLiteral("cncal/holidays.txt")).toStdString();
        dialog = std::make_unique<THolidayImportDialog>(
            nullptr, file, hol::BuiltIn(),
            [this](const hol::ImportResult& r) { saved.push_back(r); });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void TearDown() override {
        // The write function is shared by the whole process, and gtest calls TearDown after a
        // failed assertion too. Without this line the failing writer of one test could still be in
        // place for the next.
        platform::detail::SetWriteFunctionForTesting(nullptr);
        // Destroyed here, while `saved` still exists, because the dialog's callback pushes into it
        // through `this`. Left to the destructor, `saved` would go first, being declared last.
        dialog.reset();
    }
    QPushButton* Save() const { return dialog->Buttons->button(QDialogButtonBox::Save); }
    // The month list as lines: "2027年2月", "  5日（周五）至13日（周六） | 休  春节假期，共9天".
    std::vector<std::string> Months() const {
        std::vector<std::string> lines;
        for (int i = 0; i < dialog->DaysList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* month = dialog->DaysList->topLevelItem(i);
            lines.push_back(month->text(0).toStdString());
            // The two leading spaces set day rows apart from month rows; the month count in the
            // first test depends on them.
            for (int k = 0; k < month->childCount(); ++k)
                lines.push_back("  " + month->child(k)->text(0).toStdString() + " | " +
                                month->child(k)->text(1).toStdString());
        }
        return lines;
    }

    // Declared first and so destroyed last: the folder is removed after the members that use it.
    QTemporaryDir dir;
    std::string file;
    std::unique_ptr<THolidayImportDialog> dialog;
    std::vector<hol::ImportResult> saved;
};

TEST_F(ImportDialog, APastedNoticeIsShownMonthByMonth) {
    EXPECT_FALSE(Save()->isEnabled());
    EXPECT_EQ(dialog->Status->text(), QStringLiteral("尚未读入通知。"));
    dialog->NoticeEdit->setPlainText(Notice2027());
    // Read a moment after the typing stops, without waiting for a button.
    QTest::qWait(600);
    // No Reread() came before this, so the reading can only come from the dialog reacting to the
    // edit by itself. The later tests that set text call Reread() to have the result at once.
    EXPECT_TRUE(dialog->Reading().ok());
    EXPECT_TRUE(Save()->isEnabled());
    EXPECT_EQ(dialog->Status->text(),
              QStringLiteral("2027年的安排：国办发明电〔2026〕10号。放假29天，补班5天。"));
    const std::vector<std::string> months = Months();
    // An ASSERT, since the lines below index up to months[5].
    ASSERT_GE(months.size(), 6u);
    EXPECT_EQ(months[0], "2027年1月");
    EXPECT_EQ(months[1], "  1日（周五）至3日（周日） | 休  元旦假期，共3天");
    // A working day is listed under the month of its own date, not that of its festival: 31
    // January makes up for the February holiday. Runs of days off take one row with both ends
    // counted, as 5 to 13 February is 13 - 5 + 1 = 9 days.
    EXPECT_EQ(months[2], "  31日（周日） | 班  补班（春节调休）");
    EXPECT_EQ(months[3], "2027年2月");
    EXPECT_EQ(months[4], "  5日（周五）至13日（周六） | 休  春节假期，共9天");
    EXPECT_EQ(months[5], "  14日（周日） | 班  补班（春节调休）");
    int monthCount = 0;
    // rfind with position 0 matches only at the start of the line, so each line without the
    // indent, a month, adds 1.
    for (const std::string& line : months) monthCount += line.rfind("  ", 0) != 0;
    EXPECT_EQ(monthCount, 7);  // January, February, April, May, June, September, October
    EXPECT_EQ(dialog->Target->text(), QStringLiteral("保存到：") + QString::fromStdString(file));
}

// Changing only the weekday in brackets makes the sentence contradict the calendar, as 8 May 2027
// is a Saturday. One such sentence must reject the whole notice: nothing is listed and the status
// quotes the sentence.
TEST_F(ImportDialog, WhatCannotBeReadIsSaidWithTheSentence) {
    dialog->NoticeEdit->setPlainText(
        Notice2027().replace(QStringLiteral("5月8日（周六）"), QStringLiteral("5月8日（周日）")));
    dialog->Reread();
    EXPECT_FALSE(Save()->isEnabled());
    EXPECT_EQ(dialog->DaysList->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog->Status->text().startsWith(QStringLiteral("无法读取“5月8日（周日）上班”：")))
        << dialog->Status->text().toStdString();
    // In red, readable on the dialog's ground.
    EXPECT_NE(dialog->Status->palette().color(QPalette::WindowText),
              dialog->palette().color(QPalette::WindowText));
    // 保存 does nothing then, and no file appears.
    dialog->accept();
    // accept() was called directly because click() on a disabled button does nothing, and would
    // not show that accept() itself refuses.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
}

TEST_F(ImportDialog, SavingWritesTheFileThroughTheSameMerge) {
    dialog->NoticeEdit->setPlainText(Notice2027());
    dialog->Reread();
    // Merged into an empty text because no file exists yet, and computed before the click so that
    // the expectation comes from the reading alone.
    const std::string expected = hol::MergeIntoFile("", dialog->Reading()).text;
    Save()->click();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved[0].error);
    EXPECT_TRUE(saved[0].created);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Slurp(file), expected);
}

TEST_F(ImportDialog, AFailedSaveKeepsTheDialogAndTheFile) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The temporary stream is closed at the end of this statement, so the line is in the file
    // before the save is tried. It is written before the failing writer is installed.
    std::ofstream(file, std::ios::binary) << "# mine\n";
    // Fails as POSIX write() does, with -1 and errno set, here as if the disk were full.
    platform::detail::SetWriteFunctionForTesting([](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    dialog->NoticeEdit->setPlainText(Notice2027());
    dialog->Reread();
    Save()->click();
    // The callback runs only for a save that worked, so a failure must leave no record.
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Status->text().startsWith(QStringLiteral("未能保存：")))
        << dialog->Status->text().toStdString();
    EXPECT_EQ(Slurp(file), "# mine\n");
}

// 打开文件… reads the file's bytes: a page saved in GB18030 is read though the edit cannot show
// it as text.
TEST_F(ImportDialog, AnOpenedFileIsReadAsItsBytes) {
    const QString path = dir.filePath(QStringLiteral("notice.html"));
    {
        // The inner block closes the QFile at its end, which flushes the page before the dialog
        // opens the same path.
        QFile page(path);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        // The page names gb2312 while its bytes are GB18030, which extends that character set.
        QString html = QStringLiteral("<html><head><meta charset=\"gb2312\"></head><body>");
        for (const QString& line : Notice2027().split(QLatin1Char('\n')))
            html += QStringLiteral("<p>") + line + QStringLiteral("</p>");
        html += QStringLiteral("</body></html>");
        // GB18030 bytes, as an older saved page has them.
        const QByteArray utf8 = html.toUtf8();
        std::string gb;
        iconv_t converter = iconv_open("GB18030", "UTF-8");
        std::string in(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        // Twice the input is always enough: ASCII stays one byte, and a UTF-8 sequence of two or
        // three bytes becomes at most four in GB18030.
        std::string out(in.size() * 2, '\0');
        char* from = in.data();
        char* to = out.data();
        std::size_t fromLeft = in.size(), toLeft = out.size();
        iconv(converter, &from, &fromLeft, &to, &toLeft);
        iconv_close(converter);
        // iconv counts toLeft down as it writes, so subtracting it leaves just the bytes produced
        // and cuts off the zero filling.
        out.resize(out.size() - toLeft);
        page.write(out.data(), static_cast<qint64>(out.size()));
    }
    // Takes the place of asking the user for a file, so the click goes straight on to reading this
    // path.
    dialog->ChooseFile = [path](QWidget*) { return path; };
    dialog->OpenButton->click();
    EXPECT_TRUE(dialog->Reading().ok());
    EXPECT_EQ(dialog->Reading().block.year, 2027);
    EXPECT_TRUE(Save()->isEnabled());
    // The edit shows the page's words, decoded, without its markup.
    const QString shown = dialog->NoticeEdit->toPlainText();
    EXPECT_TRUE(
        shown.contains(QStringLiteral("一、元旦：1月1日（周五）至3日（周日）放假，共3天。")));
    EXPECT_FALSE(shown.contains(QStringLiteral("<p>")));
    // Editing the text afterwards reads the text as it stands.
    dialog->NoticeEdit->setPlainText(QStringLiteral("不是通知"));
    // The bytes of the opened page must not outlive an edit, or this reading would still succeed.
    dialog->Reread();
    EXPECT_FALSE(dialog->Reading().ok());
    // A file that cannot be opened is said.
    dialog->ChooseFile = [this](QWidget*) { return dir.filePath(QStringLiteral("absent.txt")); };
    dialog->OpenButton->click();
    EXPECT_TRUE(dialog->Status->text().startsWith(QStringLiteral("无法打开")))
        << dialog->Status->text().toStdString();
}

// 日期 → 导入放假通知… opens the dialog; what it saves the calendar shows at once.
TEST(ImportIntoTheCalendar, TheSavedYearIsShownAtOnce) {
    QTemporaryDir dir;
    TCalendarSettings settings(dir.filePath(QStringLiteral("wannianli.conf")));
    TForm2 window;
    auto* standalone = new TStandaloneCalendar(window, settings);
    const std::string file = dir.filePath(QStringLiteral("data/cncal/holidays.txt")).toStdString();
    // Set before the dialog is opened, so the import writes below the temporary folder. Neither
    // data nor data/cncal exists there yet.
    standalone->SetHolidayFile(file);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(standalone->DateMenu->actions().contains(standalone->ImportNoticeAction));
    EXPECT_EQ(standalone->ImportNoticeAction->text(), QStringLiteral("导入放假通知…"));

    const hol::Schedule& before = window.ChnCalendar1->OfficialHolidays();
    EXPECT_FALSE(before.CoversYear(2028));
    standalone->ImportNoticeAction->trigger();
    QApplication::processEvents();
    // Found by type among the window's descendants, so the dialog must have the window as an
    // ancestor.
    auto* dialog = window.findChild<THolidayImportDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The import also takes this JSON form, not only the sentences of a notice. One day is enough
    // to make 2028 a covered year.
    dialog->NoticeEdit->setPlainText(
        QStringLiteral("{\"year\": 2028, \"papers\": [], \"days\": [{\"name\": \"元旦\", \"date\": "
                       "\"2028-01-03\", \"isOffDay\": true}]}"));
    dialog->Reread();
    ASSERT_TRUE(dialog->Reading().ok());
    dialog->Buttons->button(QDialogButtonBox::Save)->click();
    QApplication::processEvents();
    // Asked for again after the save, instead of using the reference `before` that was taken ahead
    // of it.
    const hol::Schedule& after = window.ChnCalendar1->OfficialHolidays();
    EXPECT_TRUE(after.CoversYear(2028));
    const auto mark = after.Lookup(2028, 1, 3);
    // An ASSERT because `mark` is dereferenced next; a day without an entry gives an empty value.
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->kind, hol::DayKind::Off);
    // The calendar's note must name the file just written, so the user can see where the data
    // comes from.
    auto* note = standalone->View()->findChild<QLabel*>(QStringLiteral("EdgeNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QString::fromStdString(file))) << note->text().toStdString();
}

}  // namespace
