#pragma once
// The system's tools, found and run by the tests.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace kestrin::testing {

// Where tool is installed (also in the system folders a user's PATH may
// lack), or the empty text.
inline QString FindTool(const QString& tool) {
    QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        path = QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    }
    return path;
}

// Runs a program to its end; its exit code, or -1 when it could not run,
// crashed or took longer than timeout. What it said goes to output.
inline int RunProgram(const QString& program, const QStringList& arguments,
                      QString* output = nullptr, int timeoutMs = 120000) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output) {
        *output = QString::fromLocal8Bit(process.readAllStandardOutput() +
                                         process.readAllStandardError());
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A tool by its name (or a program by its path) run to its end, as above;
// output trimmed.
inline int RunTool(const QString& tool, const QStringList& arguments, QString* output = nullptr,
                   int timeoutMs = 120000) {
    const QString path = tool.startsWith('/') ? tool : FindTool(tool);
    if (path.isEmpty()) return -1;
    const int code = RunProgram(path, arguments, output, timeoutMs);
    if (output) *output = output->trimmed();
    return code;
}

}  // namespace kestrin::testing
