/*
 * Each Open starts the program as a child process and reports once through done: true only on a
 * normal exit with code 0. The destructor kills the children still running, after cutting their
 * signals, so no callback runs afterwards.
 */
#include "DesktopOpener.h"

#include <QProcess>

DesktopOpener::DesktopOpener(const QString& program) : strProgram(program) {}

DesktopOpener::~DesktopOpener()
{
    for (QProcess* process : findChildren<QProcess*>()) {
        // Cut first, so that killing the process does not deliver an answer.
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
    }
}

void DesktopOpener::Open(const QString& path, std::function<void(bool opened)> done)
{
    auto* process = new QProcess(this);
    // One answer per file: a program that fails to start reports no exit.
    const auto answer = [process, done](bool opened) {
        process->disconnect();
        process->deleteLater();
        done(opened);
    };
    // The process itself is the receiver, so these connections end with it.
    connect(process, &QProcess::finished, process, [answer](int exitCode, QProcess::ExitStatus status) {
        answer(exitCode == 0 && status == QProcess::NormalExit);
    });
    connect(process, &QProcess::errorOccurred, process, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answer(false);
    });
    process->start(strProgram, { path });
}
