// wannianli's command line: --help, and a bad --date refused before any window exists; Qt's
// standard options go to Qt.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int exitCode;
    QString out, err;
};

// Runs the program; `noDisplay` takes every display away and asks for the X11 platform, so a
// program that started Qt would fail instead of answering.
ProgramRun Start(const QStringList& arguments, bool noDisplay = false) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A runtime folder of its own, so Qt has nothing to warn about on standard error.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (noDisplay) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WANNIANLI_PATH), arguments);
    // A run that would open the window is not waited for: it is a failure here.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, {}};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(WannianliArguments, HelpNamesTheDateOptionAndExitsAtOnce) {
    const ProgramRun run = Start({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("--date YYYY-MM-DD"));
    EXPECT_TRUE(run.out.contains("-style"));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(WannianliArguments, HelpAndABadDateNeedNoDisplay) {
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"-style", "Fusion", "--help"}}) {
        const ProgramRun run = Start(arguments, true);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("usage: wannianli")) << arguments.join(' ').toStdString();
    }
    const ProgramRun run = Start({"-reverse", "--date", "2024-02-30"}, true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, QString::fromUtf8("wannianli: 2024-02-30：公历2024年2月没有30日\n"));
}

TEST(WannianliArguments, QtsStandardOptionsGoToQtAndOnlyTheRestIsOurs) {
    // Each run ends at an argument of ours that is wrong, after Qt has taken its own: the
    // complaint names that one, never a Qt option or its value. (-geometry is Qt's on X11 only;
    // these runs are headless, where -qwindowgeometry stands for it.)
    struct Case {
        QStringList arguments;
        const char* names;
    };
    const Case cases[] = {
        {{"-style", "Fusion", "--colour"}, "'--colour'"},
        {{"-platform", "offscreen", "-reverse", "--colour"}, "'--colour'"},
        {{"-qwindowgeometry", "640x480+10+10", "-stylesheet", "none.qss", "--colour"},
         "'--colour'"},
        {{"--style=Fusion", "-reverse", "--date"}, "'--date'"},
        {{"-style", "Fusion", "--date", "2024-02-10", "extra"}, "'extra'"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Start(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << what;
        // Qt may warn on lines of its own (the missing style sheet); ours is one line.
        const QStringList ours =
            run.err.split('\n').filter(QRegularExpression(QStringLiteral("^wannianli: ")));
        EXPECT_EQ(ours, QStringList{QStringLiteral("wannianli: unexpected argument ") +
                                    QString::fromUtf8(c.names)})
            << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << what;
    }
}

TEST(WannianliArguments, ABadDateOrArgumentIsOneLineOnStandardErrorAndExitCode2) {
    struct Case {
        QStringList arguments;
        const char* says;
    };
    const Case cases[] = {
        {{"--date", "2023-02-29"}, "公历2023年2月没有29日"},
        {{"--date", "1582-10-10"}, "1582年10月5日至14日不存在"},
        {{"--date", "2101-01-01"}, "2100"},
        {{"--date", "soon"}, "不是公历日期"},
        {{"--date", "-0001-01-01"}, "万年历只显示公元1年至2100年的日期。"},
        {{"--date", "0000-01-01"}, "万年历只显示公元1年至2100年的日期。"},
        {{"--date"}, "unexpected argument"},
        {{"--colour"}, "unexpected argument"},
        {{"--date", "2024-02-10", "--date", "2024-02-11"}, "unexpected argument"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Start(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("wannianli: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

}  // namespace
