// Printing the board: the sheet is built as a workbook; the player either prints it
// on the printer chosen in the print dialog, or gets the workbook to change and print it in the
// desktop's spreadsheet program. The same sheet can also be saved as a PDF file.
#include "CalculationGuard.h"
#include "DialogService.h"
#include "DocumentFiles.h"
#include "FileOpener.h"
#include "SheetPrinter.h"
#include "WorkbookWriter.h"
#include "clsBoard.h"
#include "clsPrintSheet.h"
#include "frmResolver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <stdexcept>

namespace {
// Title of every message box from printing, PDF saving and the spreadsheet hand-off.
const std::string PrintTitle = "Zentrow Sudoku";

// A new file in the user's documents folder, named after the time, with that suffix;
// an existing file is never replaced.
QString NewDocumentPath(const QString& suffix)
{
    // If the documents folder cannot be created, the file goes to the home folder instead.
    QString folder = DocumentsFolder();
    if (!QDir().mkpath(folder))
        folder = QDir::homePath();
    // The stem carries the time only to the second, so two files made in the same second share it;
    // the loop below tells them apart.
    const QString stem = folder + QStringLiteral("/Zentrow Sudoku ")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString path = stem + '.' + suffix;
    // Counting starts at 2: with "stem.pdf" taken, the next tries are "stem (2).pdf", then "stem
    // (3).pdf", until a name is free.
    for (int n = 2; QFile::exists(path); ++n)
        path = stem + QStringLiteral(" (%1).").arg(n) + suffix;
    return path;
}
}

// Each entry is stored at its cell's Index, so the array is laid out like the cells, and slots
// with no cell stay default QStrings. DelPos runs before the entries are read, and both callers
// here run BoardAfterSheet once the sheet has been used.
clsPrintSheet frmResolver::BoardSheet()
{
    board->DelPos();
    std::array<QString, 100> cells;
    for (const clsFieldBox* cell : board->Cells())
        cells[cell->Index()] = board->Entry(cell->Index());
    return clsPrintSheet(cells);
}

void frmResolver::BoardAfterSheet()
{
    // Only a positive current field is restored; 0 or less leaves the board as BoardSheet left it.
    if (state.lngCurrentField > 0)
        board->Change(state.lngCurrentField);
}

void frmResolver::mnuPrint_Click()
{
    if (RefusedWhileCalculating(state, dialogs))
        return;
    const clsPrintSheet sheet = BoardSheet();
    // The workbook lives in a temporary folder that is removed when this method returns, which is
    // why OpenInSpreadsheet copies it out first.
    QTemporaryDir scratch;
    const QString workbook = scratch.filePath(QStringLiteral("Zentrow Sudoku.xlsx"));
    // A failed write is reported but does not end the method: the question below depends only on
    // whether the file exists, and BoardAfterSheet still runs.
    try {
        WriteWorkbook(sheet, workbook);
    } catch (const std::exception& error) {
        dialogs.ShowMessage(module.Message("Der Ausdruck konnte nicht vorbereitet werden (%1).", error.what()),
            MsgBox::OkCritical, PrintTitle);
    }

    if (QFile::exists(workbook)) {
        const int answer = dialogs.ShowMessage(std::string("Der Zentrow Sudoku Resolver hat den Ausdruck nun vorbereitet.")
                + MsgBox::CrLf + "Möchten den Ausdruck vorher selber bearbeiten?",
            MsgBox::YesNoCancelQuestion, PrintTitle);
        // No prints the sheet as built, Yes hands the workbook to a spreadsheet program, and
        // Cancel does neither.
        if (answer == MsgBox::No)
            PrintOnChosenPrinter(sheet);
        else if (answer == MsgBox::Yes)
            OpenInSpreadsheet(workbook);
    }
    BoardAfterSheet();
}

void frmResolver::mnuSavePdf_Click()
{
    if (RefusedWhileCalculating(state, dialogs))
        return;
    QString path = dialogs.SaveFileName(module.TranslateText(QStringLiteral("Als PDF speichern")), NewDocumentPath(QStringLiteral("pdf")),
        module.TranslateText(QStringLiteral("PDF-Dateien (*.pdf)")));
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets ".pdf"; a name with any other suffix keeps it.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    Sentence error;
    if (PrintSheet(printer, BoardSheet(), error))
        dialogs.ShowMessage("Das Blatt wurde als PDF gespeichert:" + std::string(MsgBox::CrLf) + NativePath(path),
            MsgBox::OkInformation, PrintTitle);
    else
        dialogs.ShowMessage("Die PDF-Datei konnte nicht geschrieben werden:" + std::string(MsgBox::CrLf) + NativePath(path),
            MsgBox::OkExclamation, PrintTitle);
    BoardAfterSheet();
}

void frmResolver::PrintOnChosenPrinter(const clsPrintSheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    // Of the dialog's three outcomes, a missing printer is reported, a cancel ends silently, and
    // only a chosen printer goes on to print.
    switch (dialogs.ChoosePrinter(printer)) {
    case DialogService::PrinterChoice::NoPrinter:
        dialogs.ShowMessage("Es ist kein Drucker eingerichtet, daher kann nicht gedruckt werden.", MsgBox::OkExclamation, PrintTitle);
        return;
    case DialogService::PrinterChoice::Cancelled:
        return;
    case DialogService::PrinterChoice::Chosen:
        break;
    }
    Sentence error;
    if (!PrintSheet(printer, sheet, error))
        dialogs.ShowSentence(error, MsgBox::OkExclamation, PrintTitle);
}

void frmResolver::OpenInSpreadsheet(const QString& workbook)
{
    // The copy goes to a new file in the documents folder that never replaces an existing one,
    // since the temporary workbook is removed once mnuPrint returns.
    const QString path = NewDocumentPath(QStringLiteral("xlsx"));
    if (!QFile::copy(workbook, path)) {
        dialogs.ShowMessage("Die Tabelle konnte nicht gespeichert werden:" + std::string(MsgBox::CrLf) + NativePath(path),
            MsgBox::OkExclamation, PrintTitle);
        return;
    }
    // The answer may come after the window has closed, or never: only an open window
    // tells the player.
    opener->Open(path, [window = QPointer<frmResolver>(this), path](bool opened) {
        // The QPointer turns null once the window is destroyed, and bolClosed covers a window that
        // is closing but still exists; a successful open needs no message.
        if (opened || !window || window->bolClosed)
            return;
        window->dialogs.ShowMessage("Die Tabelle wurde gespeichert, aber kein Programm konnte sie öffnen. Sie finden sie hier:"
                + std::string(MsgBox::CrLf) + NativePath(path),
            MsgBox::OkInformation, PrintTitle);
    });
}
