// Both programs before Qt starts: without a display they say so on one line and exit with 1
// instead of aborting inside Qt; Qt's -platform and -display options count.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "ProgramProcess.h"
#include "app/Program.h"

namespace {

TEST(MissingDisplay, FollowsTheEnvironmentAndQtsOptions) {
    struct Case {
        std::vector<const char*> arguments;  // after the program's name
        TDisplayEnvironment environment;     // platform, DISPLAY, WAYLAND_DISPLAY
        const char* says;                    // a piece of the line, or nullptr when there is none
    };
    const Case cases[] = {
        {{}, {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{}, {"", ":0", ""}, nullptr},
        {{}, {"", "", "wayland-0"}, nullptr},
        {{}, {"offscreen", "", ""}, nullptr},
        {{}, {"minimal", "", ""}, nullptr},
        // X11 asked for: a Wayland display does not help, another platform after it does.
        {{}, {"xcb", "", "wayland-0"}, "DISPLAY is not set"},
        {{}, {"xcb:nograb", "", ""}, "DISPLAY is not set"},
        {{}, {"xcb;offscreen", "", ""}, nullptr},
        {{}, {"xcb", ":0", ""}, nullptr},
        // Wayland finds its display by itself when WAYLAND_DISPLAY is unset: Qt judges.
        {{}, {"wayland", "", ""}, nullptr},
        // Qt's options, with one dash or two, override the environment.
        {{"-platform", "offscreen"}, {}, nullptr},
        {{"--platform", "offscreen", "--date", "2024-02-10"}, {}, nullptr},
        {{"-platform", "xcb"}, {"offscreen", "", ""}, "DISPLAY is not set"},
        {{"-platform", "xcb", "-platform", "offscreen"}, {}, nullptr},
        {{"-display", ":1"}, {}, nullptr},
        {{"-platform", "xcb", "--display", ":1"}, {}, nullptr},
        // An option without a value, or with an empty one, changes nothing.
        {{"-platform"}, {}, "neither DISPLAY nor WAYLAND_DISPLAY"},
        {{"-platform", ""}, {"offscreen", "", ""}, nullptr},
        {{"-display", ""}, {"xcb", "", ""}, "DISPLAY is not set"},
        // Only an option counts, not an argument that looks like its value.
        {{"offscreen"}, {}, "neither DISPLAY nor WAYLAND_DISPLAY"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"program"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string what;
        for (const char* arg : argv) what += std::string(arg) + " ";
        what += "with QT_QPA_PLATFORM=" + c.environment.platform;
        const std::string line =
            MissingDisplay(static_cast<int>(argv.size()), argv.data(), c.environment);
        if (c.says == nullptr) {
            EXPECT_EQ(line, "") << what;
        } else {
            EXPECT_NE(line.find(c.says), std::string::npos) << what << ": " << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << what;
        }
    }
}

TEST(ProgramStart, WithoutADisplayBothProgramsSaySoOnOneLineAndExitWith1) {
    struct Case {
        const char* path;
        const char* name;
        QStringList arguments;
        const char* platform;  // QT_QPA_PLATFORM, or nullptr for unset
    };
    const Case cases[] = {
        {GONGSI_QIMING_PATH, "gongsi-qiming", {}, nullptr},
        {GONGSI_QIMING_PATH, "gongsi-qiming", {"-reverse"}, "xcb"},
        {WANNIANLI_PATH, "wannianli", {}, nullptr},
        {WANNIANLI_PATH, "wannianli", {"--date", "2024-02-10"}, nullptr},
        {WANNIANLI_PATH, "wannianli", {"-platform", "xcb"}, "offscreen"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgramProcess(
            QString::fromUtf8(c.path), c.arguments, [&c](QProcessEnvironment& environment) {
                WithoutDisplay(environment);
                if (c.platform != nullptr)
                    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                                       QString::fromUtf8(c.platform));
            });
        const std::string what = std::string(c.name) + " " + c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 1) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.name) + ": no display: "))
            << what << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << what;
    }
}

TEST(ProgramStart, WannianliTellsWhatIsWrongInTheUsersHolidayFileFirst) {
    // Read before the display is looked for, so its lines come even when no window opens.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ASSERT_TRUE(QDir(data.path()).mkpath("cncal"));
    const QString path = data.filePath("cncal/holidays.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("year 2031 测试\n2031-01-01 off 元旦\n2031-02-31 off 春节\n2031-05-01 rest\n");
    file.close();
    const ProgramRun run = RunProgramProcess(
        QStringLiteral(WANNIANLI_PATH), {}, [&data](QProcessEnvironment& environment) {
            WithoutDisplay(environment);
            environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        });
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith("wannianli: " + path + ":3: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("wannianli: " + path + ":4: ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("wannianli: no display: ")) << lines[2].toStdString();
}

// A FIFO where the settings or the holiday file belong is one line each, at once, and the
// program goes on (here to find no display): opening either would wait for a writer for ever.
TEST(ProgramStart, WannianliWaitsOnNoFifoInPlaceOfItsFiles) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("config/cncal"));
    ASSERT_TRUE(QDir(home.path()).mkpath("data/cncal"));
    const QString settings = home.filePath("config/cncal/wannianli.conf");
    const QString holidays = home.filePath("data/cncal/holidays.txt");
    for (const QString& fifo : {settings, holidays})
        ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const ProgramRun run = RunProgramProcess(
        QStringLiteral(WANNIANLI_PATH), {}, [&home](QProcessEnvironment& environment) {
            WithoutDisplay(environment);
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
            environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath("data"));
        });
    ASSERT_NE(run.exitCode, -1) << "waiting on a FIFO";
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.err.toStdString();
    EXPECT_EQ(lines[0],
              "wannianli: " + settings + ": is a FIFO (named pipe), not a regular file; not read");
    EXPECT_EQ(lines[1],
              "wannianli: " + holidays + ": is a FIFO (named pipe), not a regular file; not read");
    EXPECT_TRUE(lines[2].startsWith("wannianli: no display: ")) << lines[2].toStdString();
}

// The hook the install check starts the installed programs with: each opens its window, runs
// its event loop and leaves it at once with 0, without waiting to be closed.
TEST(ProgramStart, BothProgramsQuitOnceStartedWhenAsked) {
    struct Case {
        const char* path;
        QStringList arguments;
    };
    const Case cases[] = {
        {GONGSI_QIMING_PATH, {}},
        {WANNIANLI_PATH, {}},
        {WANNIANLI_PATH, {"--date", "1582-10-15"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const ProgramRun run = RunProgramProcess(
            QString::fromUtf8(c.path), c.arguments, [&home](QProcessEnvironment& environment) {
                environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
                environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
                environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath("data"));
                environment.insert(QStringLiteral("CNCAL_QUIT_WHEN_STARTED"), QStringLiteral("1"));
            });
        const std::string what = std::string(c.path) + " " + c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << what;
    }
}

TEST(ProgramStart, QtsPlatformOptionStillStartsQtWithoutADisplay) {
    // Qt starts on the offscreen platform and takes its options; the wrong argument after
    // them proves the program got that far.
    const ProgramRun run = RunProgramProcess(
        QStringLiteral(WANNIANLI_PATH), {"-platform", "offscreen", "--colour"}, WithoutDisplay);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("wannianli: unexpected argument '--colour'\n"))
        << run.err.toStdString();
}

}  // namespace
