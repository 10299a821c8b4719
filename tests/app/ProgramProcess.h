// Runs one of the programs as a child process and collects what it says.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

struct ProgramRun {
    int exitCode;  // -1 when the program did not end by itself (it opened its window)
    QString out, err;
};

// Runs the program at `path` with `arguments`; `adjust` changes its environment, `outputFile`
// (when given) takes its standard output instead of a pipe.
inline ProgramRun RunProgramProcess(const QString& path, const QStringList& arguments,
                                    const std::function<void(QProcessEnvironment&)>& adjust = {},
                                    const QString& outputFile = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A runtime folder of its own, so Qt has nothing to warn about on standard error.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (adjust) adjust(environment);
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    process.start(path, arguments);
    // A run that would open the window is not waited for: it is a failure here.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, {}};
    }
    if (process.exitStatus() != QProcess::NormalExit) return {-1, {}, {}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Takes every display away: no X11 or Wayland display and no platform asked for.
inline void WithoutDisplay(QProcessEnvironment& environment) {
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
}
