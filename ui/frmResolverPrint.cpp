// Printing the board: the sheet is built as a workbook; the player either prints it
// at once on the default printer, or gets the workbook to change and print it in the
// desktop's spreadsheet program.
#include "DialogService.h"
#include "SheetPrinter.h"
#include "WorkbookWriter.h"
#include "clsBoard.h"
#include "clsPrintSheet.h"
#include "frmResolver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

namespace {
// The title of every message box shown while printing.
const std::string PrintTitle = "Zentrow Sudoku";

// A new file in the user's documents folder; an existing file is never replaced.
QString NewDocumentPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no documents folder or it cannot be created.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::homePath();
    const QString stem = folder + QStringLiteral("/Zentrow Sudoku ")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString path = stem + QStringLiteral(".xlsx");
    // Example: if "… 13-05-00.xlsx" exists, " (2).xlsx" is tried, then " (3)", until a free name
    // turns up.
    for (int n = 2; QFile::exists(path); ++n)
        path = stem + QStringLiteral(" (%1).xlsx").arg(n);
    return path;
}
}

void frmResolver::mnuPrint_Click()
{
    board->DelPos();
    // Indexed by cell index, 10 × row + column. Slot 0 and the multiples of 10 stay empty.
    std::array<QString, 100> cells;
    for (const clsFieldBox* cell : board->Cells())
        cells[cell->Index()] = cell->text();
    const clsPrintSheet sheet(cells);

    // The temporary folder and the workbook inside it are removed when this method returns. That
    // is why OpenInSpreadsheet copies the workbook out before starting a program on it.
    QTemporaryDir scratch;
    const QString workbook = scratch.filePath(QStringLiteral("Zentrow Sudoku.xlsx"));
    try {
        WriteWorkbook(sheet, workbook);
    } catch (const std::exception& error) {
        dialogs.ShowMessage("Der Ausdruck konnte nicht vorbereitet werden (" + std::string(error.what()) + ").",
            MsgBox::OkCritical, PrintTitle);
    }

    // The question is asked only when a workbook was written, so a failed write skips both ways of
    // printing.
    if (QFile::exists(workbook)) {
        const int answer = dialogs.ShowMessage(std::string("Der Zentrow Sudoku Resolver hat den Ausdruck nun vorbereitet.")
                + MsgBox::CrLf + "Möchten den Ausdruck vorher selber bearbeiten?",
            MsgBox::YesNoQuestion, PrintTitle);
        // Only No prints at once; any other answer opens the workbook.
        if (answer == MsgBox::No)
            PrintAtOnce(sheet);
        else
            OpenInSpreadsheet(workbook);
    }
    // Makes the current field current again once printing is done.
    if (state.lngCurrentField > 0)
        board->Change(state.lngCurrentField);
}

void frmResolver::PrintAtOnce(const clsPrintSheet& sheet)
{
    if (!HasDefaultPrinter()) {
        dialogs.ShowMessage("Es ist kein Drucker eingerichtet, daher kann nicht gedruckt werden.", MsgBox::OkExclamation, PrintTitle);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    // PrintSheet puts its reason into error when it returns false.
    if (!PrintSheet(printer, sheet, error))
        dialogs.ShowMessage(error.toStdString(), MsgBox::OkExclamation, PrintTitle);
}

void frmResolver::OpenInSpreadsheet(const QString& workbook)
{
    const QString path = NewDocumentPath();
    if (!QFile::copy(workbook, path)) {
        dialogs.ShowMessage("Die Tabelle konnte nicht gespeichert werden:" + std::string(MsgBox::CrLf)
                + QDir::toNativeSeparators(path).toStdString(),
            MsgBox::OkExclamation, PrintTitle);
        return;
    }
    // The desktop's opener tells by its exit code whether a program took the file.
    auto* opener = new QProcess(this);
    // The path is captured by value, because the message may come after this method has returned.
    const auto tell = [this, path, opener] {
        opener->deleteLater();
        dialogs.ShowMessage("Die Tabelle wurde gespeichert, aber kein Programm konnte sie öffnen. Sie finden sie hier:"
                + std::string(MsgBox::CrLf) + QDir::toNativeSeparators(path).toStdString(),
            MsgBox::OkInformation, PrintTitle);
    };
    // A non-zero exit or a crash means no program took the file, so the player is told where it
    // lies. On success, only the process is released.
    connect(opener, &QProcess::finished, this, [opener, tell](int exitCode, QProcess::ExitStatus status) {
        if (exitCode != 0 || status != QProcess::NormalExit)
            tell();
        else
            opener->deleteLater();
    });
    // Only a failed start is handled here. A process that started reports through finished, so a
    // crash does not produce the message twice.
    connect(opener, &QProcess::errorOccurred, this, [tell](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            tell();
    });
    opener->start(QStringLiteral("xdg-open"), { path });
}
