// Start-up and closing, the toolbar, the quit/cancel button, and the solver's host.
#include "BoardColors.h"
#include "DialogService.h"
#include "Twips.h"
#include "clsBoard.h"
#include "clsSettingsStore.h"
#include "clsSymbolBar.h"
#include "frmResolver.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
const QString CancelTag = QStringLiteral("Cancel");
}

void frmResolver::Load()
{
    bolStoreFailureTold = store.IsInMemory(); // the problem, told below, says that nothing is stored
    module.strLanguageCode = store.GetSetting(QStringLiteral("Settings"), QStringLiteral("LanguageCode"), QStringLiteral("SG"));
    ShowInLanguage(module.strLanguageCode != QLatin1String("SG") && module.LoadTranslation());
    // In the player's language, once it is loaded (when the store still knows it).
    if (!store.Problem().strTemplate.empty())
        dialogs.ShowSentence(store.Problem(), MsgBox::OkExclamation, "Zentrow Sudoku");
    DeleteGame();
    shadow.LoadShadow();
    LoadGame(QString());
    LoadMenu();

    QWidget* previous = nullptr;
    for (clsFieldBox* cell : board->Cells()) {
        if (previous)
            setTabOrder(previous, cell);
        previous = cell;
        if (!board->CheckField(int16_t(cell->Index())))
            cell->SetBackColor(BoardColors::Conflict);
    }
    LoadPenCaptions();
    RestoreClock();
}

void frmResolver::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (bolShown)
        return;
    bolShown = true;
    board->txtField(11)->setFocus(); // the first cell in the tab order
}

void frmResolver::closeEvent(QCloseEvent* event)
{
    if (bolClosed) {
        event->accept();
        return;
    }
    if (state.IsCalculationInProgress) {
        // Nothing the player typed may be lost: stop the calculation, and close once
        // its command has ended and the board can be stored.
        if (cmdPanik->property("Tag").toString() == CancelTag)
            cmdPanik_Click();
        state.bolCancelled = true;
        closeWhenIdle.start();
        event->ignore();
        return;
    }
    closeWhenIdle.stop();
    storeSoon.stop();
    storeRetry.stop();
    if (!SaveGame(false, true) && !bolEndingSession) {
        const int answer = dialogs.ShowMessage(std::string("Das aktuelle Spiel konnte nicht gespeichert werden.") + MsgBox::CrLf
                + module.Message(Sentence{ "Grund: %1", { store.LastError().toStdString() } }) + MsgBox::CrLf + MsgBox::CrLf
                + "Möchten Sie das Programm trotzdem beenden? Mit \"Nein\" bleibt es offen, und nichts geht verloren.",
            MsgBox::YesNoQuestion, "Zentrow Sudoku");
        if (answer != MsgBox::Yes) {
            if (!store.IsInMemory())
                storeRetry.start();
            board->ShowPossibilities(); // storing took the candidate display off
            event->ignore();
            return;
        }
    }
    bolClosed = true;
    event->accept();
}

void frmResolver::EndSession()
{
    bolEndingSession = true;
    StoreCurrentGame(); // at once: a calculation may still delay the close
    close();
}

void frmResolver::barSymbol_ButtonClick(int index)
{
    const std::array<QAction*, 10> commands{ nullptr, mnuEasy, mnuMedium, mnuHeavy, nullptr, mnuHint, mnuCheckField,
        nullptr, mnuShowWrong, mnuCalculateNew };
    if (index == 7) {
        board->mnuPossibilities_Click();
        board->KeyDown(11, 46, 0);
    } else if (index >= 1 && index <= 9 && commands[index]) {
        commands[index]->trigger();
    }
}

void frmResolver::barSymbol_MouseDown(int twipsX)
{
    lblIcons->setText(module.TranslateText(clsSymbolBar::HintFor(twipsX)));
    lblIcons->show();
}

void frmResolver::barSymbol_MouseUp()
{
    lblIcons->hide();
}

void frmResolver::cmdPanik_Click()
{
    if (cmdPanik->property("Tag").toString() != CancelTag) {
        close();
        return;
    }
    state.bolCancelled = true;
    solver->SetQuitState();
    solver->ShowProgress(true, 0);
}

void frmResolver::SetPanik(const std::string& tag, const std::string& caption)
{
    cmdPanik->setProperty("Tag", QString::fromStdString(tag));
    cmdPanik->setText(QString::fromStdString(caption));
}

std::string frmResolver::PanikTag() const
{
    return cmdPanik->property("Tag").toString().toStdString();
}

void frmResolver::SetStatusLine(const std::string& text)
{
    // Shown when events next run (the search sets it every cycle); emptying it goes at
    // once, since it comes with hiding the display.
    strStatusLine = QString::fromStdString(text);
    if (strStatusLine.isEmpty())
        fmeStatus->setTitle(strStatusLine);
}

void frmResolver::SetProgressVisible(bool visible)
{
    fmeStatus->setVisible(visible);
    lblProgress->setVisible(visible);
}

void frmResolver::SetProgressLeft(int32_t twips)
{
    lngProgressLeft = twips;
}

void frmResolver::ShowProgressState()
{
    if (fmeStatus->title() != strStatusLine)
        fmeStatus->setTitle(strStatusLine);
    lblProgress->move(Twips(lngProgressLeft), lblProgress->y());
}

void frmResolver::DoEvents()
{
    // Once per screen frame is enough for the player to see the block move and to
    // click the cancel button; more often would only slow a fast search down.
    if (eventsTimer.isValid() && eventsTimer.elapsed() < 15)
        return;
    ShowProgressState();
    QApplication::processEvents();
    eventsTimer.start();
}

std::string frmResolver::TranslateText(const std::string& text)
{
    return module.TranslateText(QString::fromStdString(text)).toStdString();
}
