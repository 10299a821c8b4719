// wannianli's command line: --help, and a bad --date refused before any window exists.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

struct ProgramRun {
    int exitCode;
    QString out, err;
};

ProgramRun Start(const QStringList& arguments) {
    QProcess process;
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
    EXPECT_TRUE(run.err.isEmpty());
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
