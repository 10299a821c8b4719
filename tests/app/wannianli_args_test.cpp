// wannianli's command line: --help, and a bad --date refused before any window exists; Qt's
// standard options go to Qt; what was typed reaches standard error escaped and cut short.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "ProgramProcess.h"

namespace {

// Runs the program; `noDisplay` takes every display away and asks for the X11 platform, so a
// program that started Qt would fail instead of answering.
ProgramRun Start(const QStringList& arguments, bool noDisplay = false) {
    return RunProgramProcess(
        QStringLiteral(WANNIANLI_PATH), arguments, [noDisplay](QProcessEnvironment& environment) {
            if (!noDisplay) return;
            WithoutDisplay(environment);
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        });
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

namespace {

// The lines that are the program's own (Qt may add lines of its own).
QStringList OwnLines(const QString& err) {
    return err.split('\n').filter(QRegularExpression(QStringLiteral("^wannianli: ")));
}

TEST(WannianliArguments, WhatWasTypedReachesStandardErrorEscapedAndCut) {
    struct Case {
        QStringList arguments;
        QString line;  // the whole line, or empty when only its length is known
    };
    const QString longArgument(100000, u'x');
    const Case cases[] = {
        // A terminal's retitling sequence, and one that would recolour it.
        {{"\x1b]0;title\x07"}, "wannianli: unexpected argument '\\x1b]0;title\\x07'"},
        {{"-reverse", "\x1b[31mred"}, "wannianli: unexpected argument '\\x1b[31mred'"},
        // A right-to-left override and a C1 control sequence introducer in a date.
        {{"--date", QString::fromUtf8("\u202e2024-02-30\u009b2J")},
         QString::fromUtf8("wannianli: \\xe2\\x80\\xae2024-02-30\\xc2\\x9b2J：不是公历日期（例如 "
                           "2024-02-10 或 2024年2月10日）")},
        {{longArgument}, "wannianli: unexpected argument '" + longArgument.left(60) + "...'"},
        {{"--date", QString(100000, u'9')}, {}},
        {{"--date", "2024-" + QString(100000, u'1') + "-01"}, {}},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Start(c.arguments);
        const std::string what = c.arguments.join(' ').left(80).toStdString();
        EXPECT_EQ(run.exitCode, 2) << what;
        const QStringList ours = OwnLines(run.err);
        ASSERT_EQ(ours.size(), 1) << what << ": " << run.err.left(400).toStdString();
        if (!c.line.isEmpty()) {
            EXPECT_EQ(ours[0], c.line) << what;
        }
        EXPECT_LE(ours[0].size(), 200) << what;
        for (const char16_t raw : {u'\x1b', u'\x07', u'\u202e', u'\u009b'})
            EXPECT_FALSE(run.err.contains(QChar(raw))) << what;
    }
}

TEST(WannianliArguments, HelpThatCannotBeWrittenExitsWith1) {
    const ProgramRun run = RunProgramProcess(QStringLiteral(WANNIANLI_PATH), {"--help"}, {},
                                             QStringLiteral("/dev/full"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("wannianli: cannot write output: ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

}  // namespace
