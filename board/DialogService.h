#pragma once
// The modal message box, the input box, the choice from a list, the file dialog and the
// beep, in one place, so that tests can answer them instead of a player.
#include "MessageService.h"

#include <QString>
#include <QStringList>

class QPrinter;

class DialogService : public MessageService {
public:
    // The text that the player typed; the empty text when the box was cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // The path that the player chose to save a file under, starting from the suggested
    // one; `filter` names the file types ("PDF files (*.pdf)"). The empty text when the
    // dialog was cancelled.
    virtual QString SaveFileName(const QString& title, const QString& suggestedPath, const QString& filter) = 0;
    // The path of an existing file that the player chose to open, starting in `folder`;
    // the empty text when the dialog was cancelled.
    virtual QString OpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    // One of the items, which the box shows while the player picks: its index, or -1 when
    // the box was cancelled.
    virtual int ChooseItem(const QString& prompt, const QString& title, const QStringList& items) = 0;
    virtual void Beep() = 0;

    // The system's print dialog for `printer` (which printer, how many copies).
    enum class PrinterChoice { Chosen, Cancelled, NoPrinter };
    virtual PrinterChoice ChoosePrinter(QPrinter& printer) = 0;
};
