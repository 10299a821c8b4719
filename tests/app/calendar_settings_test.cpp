// The standalone calendar's settings: the file QSettings wrote is read, a change is saved a
// moment later (or at sync, or at the end), only the calendar's own keys are written, and a
// file that cannot be read is one line on standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <string>

#include "app/CalendarSettings.h"

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

class CalendarSettings : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path() const { return dir.filePath(QStringLiteral("cncal/wannianli.conf")); }
    QTemporaryDir dir;
};

TEST_F(CalendarSettings, ReadsTheFileQSettingsWroteWithItsKinds) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("cncal"))));
    Write(Path(),
          "[view]\nholidays=tw\nscript=hant-tw\nweekNumbers=true\n\n"
          "[window]\nsize=@Size(1210 788)\n");
    const TCalendarSettings settings(Path());
    EXPECT_EQ(settings.LoadProblem(), "");
    EXPECT_EQ(settings.value(TCalendarSettings::kSizeKey), QVariant(QSize(1210, 788)));
    EXPECT_EQ(settings.value(TCalendarSettings::kWeekNumbersKey), QVariant(true));
    EXPECT_EQ(settings.value(TCalendarSettings::kScriptKey), QVariant(QStringLiteral("hant-tw")));
    EXPECT_EQ(settings.value(TCalendarSettings::kHolidayRegionKey), QVariant(QStringLiteral("tw")));
    EXPECT_FALSE(settings.value("view/other").isValid());
    EXPECT_TRUE(settings.contains(TCalendarSettings::kScriptKey));
}

// A change is saved a moment later, once for many changes; sync saves at once, and so does the
// end of the settings' life. The folder is made for the first save.
TEST_F(CalendarSettings, AChangeIsSavedAMomentLaterOnce) {
    {
        TCalendarSettings settings(Path());
        for (int width = 600; width < 700; width += 10)
            settings.setValue(TCalendarSettings::kSizeKey, QSize(width, 500));
        EXPECT_FALSE(QFile::exists(Path()));
        QTest::qWait(TCalendarSettings::kSaveDelayMilliseconds + 200);
        EXPECT_EQ(Contents(Path()), "[window]\nsize=@Size(690 500)\n");

        settings.setValue(TCalendarSettings::kWeekNumbersKey, true);
        EXPECT_TRUE(settings.sync());
        EXPECT_EQ(Contents(Path()), "[window]\nsize=@Size(690 500)\n\n[view]\nweekNumbers=true\n");
        settings.setValue(TCalendarSettings::kScriptKey, QStringLiteral("hans"));
        // A value not of the key's kind is not taken.
        settings.setValue(TCalendarSettings::kWeekNumbersKey, QStringLiteral("sometimes"));
        settings.setValue(TCalendarSettings::kSizeKey, 5);
        settings.setValue("view/other", true);
    }
    EXPECT_EQ(Contents(Path()),
              "[window]\nsize=@Size(690 500)\n\n[view]\nweekNumbers=true\nscript=hans\n");
    TCalendarSettings again(Path());
    again.remove(TCalendarSettings::kSizeKey);
    EXPECT_TRUE(again.sync());
    EXPECT_EQ(Contents(Path()), "[view]\nweekNumbers=true\nscript=hans\n");
    again.clear();
    EXPECT_TRUE(again.sync());
    EXPECT_EQ(Contents(Path()), "");
}

// A corrupt file's junk is dropped when read: the next save writes the calendar's keys alone.
TEST_F(CalendarSettings, JunkInACorruptFileIsNotWrittenBack) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("cncal"))));
    QByteArray corrupt = "[window]\nsize=@Size(900 700)\nstate=@ByteArray(\\x1\\x2)\n";
    for (int i = 0; i < 3000; ++i)
        corrupt += "junk" + QByteArray::number(i) + "=xxxxxxxxxxxxxxxx\n";
    corrupt += "[view]\nscript=klingon!\nweekNumbers=maybe\n";
    Write(Path(), corrupt);
    TCalendarSettings settings(Path());
    EXPECT_EQ(Contents(Path()), corrupt);  // reading changes nothing
    EXPECT_FALSE(settings.contains(TCalendarSettings::kScriptKey));
    settings.setValue(TCalendarSettings::kWeekNumbersKey, false);
    ASSERT_TRUE(settings.sync());
    EXPECT_EQ(Contents(Path()), "[window]\nsize=@Size(900 700)\n\n[view]\nweekNumbers=false\n");
}

// A FIFO where the file belongs is one line on standard error, and the calendar goes on with
// no settings; the saves then say once that they cannot replace it.
TEST_F(CalendarSettings, AFifoIsOneLineAndTheCalendarGoesOnWithout) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("cncal"))));
    ASSERT_EQ(::mkfifo(Path().toLocal8Bit().constData(), 0600), 0);
    const std::string program = program_invocation_short_name;
    ::testing::internal::CaptureStderr();
    {
        TCalendarSettings settings(Path());
        EXPECT_EQ(settings.LoadProblem(),
                  Path().toStdString() + ": is a FIFO (named pipe), not a regular file; not read");
        EXPECT_FALSE(settings.value(TCalendarSettings::kSizeKey).isValid());
        settings.setValue(TCalendarSettings::kWeekNumbersKey, true);
        EXPECT_FALSE(settings.sync());
        settings.setValue(TCalendarSettings::kWeekNumbersKey, false);
        EXPECT_FALSE(settings.sync());
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, program + ": " + Path().toStdString() +
                        ": is a FIFO (named pipe), not a regular file; not read\n" + program +
                        ": cannot save '" + Path().toStdString() + "': not a regular file\n");
}

TEST_F(CalendarSettings, WithoutAFileTheSettingsLastTheRun) {
    TCalendarSettings settings{QString()};
    settings.setValue(TCalendarSettings::kWeekNumbersKey, true);
    EXPECT_TRUE(settings.sync());
    EXPECT_EQ(settings.value(TCalendarSettings::kWeekNumbersKey), QVariant(true));
}

}  // namespace
