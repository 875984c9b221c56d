#pragma once
// The file opener of the desktop: a program (xdg-open) started with the file's path,
// whose exit code tells whether a program took the file. Destroying it stops the
// programs still running and drops their answers.
#include "FileOpener.h"

#include <QObject>

class DesktopOpener : public QObject, public FileOpener {
    Q_OBJECT
public:
    explicit DesktopOpener(const QString& program = QStringLiteral("xdg-open"));
    ~DesktopOpener() override;

    void Open(const QString& path, std::function<void(bool opened)> done) override;

private:
    const QString strProgram;
};
