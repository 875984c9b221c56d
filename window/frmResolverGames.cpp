// Saved games and the game menus.
#include "CalculationGuard.h"
#include "DialogService.h"
#include "SolutionCounter.h"
#include "clsBoard.h"
#include "Twips.h"
#include "clsSettingsStore.h"
#include "frmResolver.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>

namespace {
// Shared title of SaveGame's input box and its messages.
const std::string SaveTitle = "Spiel speichern";
// Converted with Twips when a caption is elided in AddGameEntries.
const int GameCaptionTwips = 4500; // the widest caption of a game entry
}

// On success, returns true and does nothing else. On failure, it starts storeRetry unless the
// store is in memory, and shows the message only for the first failure. Load sets
// bolStoreFailureTold to true from the start for a store in memory. Every failure returns false,
// even when no message is shown.
bool frmResolver::TellIfNotStored(bool stored, const std::string& what)
{
    if (stored)
        return true;
    if (!store.IsInMemory()) // a session in memory was told at its start
        storeRetry.start();
    if (bolStoreFailureTold)
        return false;
    // The flag is set before the dialog, so every later failure only retries without a message.
    bolStoreFailureTold = true;
    const std::string crlf = MsgBox::CrLf;
    const Sentence reason{ "Grund: %1", { store.LastError().toStdString() } }; // a part: the store's own reason is German
    dialogs.ShowMessage(what + crlf + module.Message(reason) + crlf + "Die Datei ist:" + crlf
            + QDir::toNativeSeparators(store.FilePath()).toStdString() + crlf
            + "Das Programm versucht es weiter und speichert alles, sobald die Datei wieder beschrieben werden kann. "
              "Schließen Sie ein Programm, das sie gesperrt hält, oder schaffen Sie Platz auf dem Datenträger.",
        MsgBox::OkExclamation, "Zentrow Sudoku");
    return false;
}

bool frmResolver::StoreCurrentGame()
{
    // The game, the shadow and the playing time are written in one transaction, and the result of
    // Commit is the return value.
    clsSettingsStore::Transaction transaction(store);
    games.SaveGame(clsGameStore::CurrentGame, StoredGame());
    shadow.SaveShadow();
    // The playing time is stored in whole seconds, and RestoreClock multiplies it back by 1000.
    playingTimes.SaveGame(gameGrade, gameTime.ElapsedMs() / 1000);
    return transaction.Commit();
}

clsGameStore::Game frmResolver::StoredGame() const
{
    // A snapshot of the board's entries, givens, marks and colours, used by both the current game
    // and named saves.
    return { board->Entries(), board->Givens(), board->Marks(), board->Colours() };
}

void frmResolver::StoreCurrentGameSoon()
{
    // The timer starts only when idle. Further changes do not push the store back, so it happens
    // one interval after the first change.
    if (!storeSoon.isActive())
        storeSoon.start();
}

void frmResolver::storeSoon_Timer()
{
    // Called when storeSoon fires. A failure is reported once and then retried.
    TellIfNotStored(StoreCurrentGame(),
        "Das aktuelle Spiel kann nicht gespeichert werden. Bei einem Absturz oder beim Beenden ginge es verloren.");
}

bool frmResolver::SaveGame(bool bolAsk, bool bolWhenQuitting)
{
    board->DelPos();
    QString name;
    if (bolAsk)
        name = dialogs.InputBox(module.TranslateText(QStringLiteral("Bitte Namen des Spiels eingeben")),
            module.TranslateText(QString::fromStdString(SaveTitle)), QString());
    const bool current = clsGameStore::IsCurrentGame(name);
    // Every spelling that IsCurrentGame accepts is turned into the single name
    // clsGameStore::CurrentGame.
    if (current) {
        name = clsGameStore::CurrentGame;
    } else if (clsGameStore::IsReservedName(name)) {
        dialogs.ShowMessage(module.Message("Der Name \"%1\" ist für die Einstellungen des Programms reserviert. Bitte "
                                           "wählen Sie einen anderen Namen.",
                                name),
            MsgBox::OkExclamation, SaveTitle);
        return false;
    }
    if (current) {
        const bool stored = StoreCurrentGame();
        // When quitting, the raw result goes back to closeEvent, which asks its own question.
        // TellIfNotStored is therefore not called on this path.
        return bolWhenQuitting ? stored : TellIfNotStored(stored, "Das aktuelle Spiel konnte nicht gespeichert werden.");
    }

    const clsGameStore::Game game = StoredGame();

    const std::string notStored = module.Message("Das Spiel \"%1\" konnte nicht gespeichert werden.", name);
    // A positive slot means the name is already listed. Replacing it keeps its slot and its menu
    // entries.
    if (games.SlotOf(name) > 0) {
        const int answer = dialogs.ShowMessage(module.Message("Ein Spiel mit dem Namen \"%1\" ist bereits gespeichert.", name)
                + MsgBox::CrLf + "Möchten Sie es ersetzen?",
            MsgBox::YesNoQuestion, SaveTitle);
        if (answer == MsgBox::Yes)
            TellIfNotStored(games.SaveGame(name, game), notStored); // kept and retried when it did not reach the file
        // Yes returns true even if the write did not reach the file, since TellIfNotStored keeps
        // and retries it. No returns false.
        return answer == MsgBox::Yes;
    }
    const int slot = games.FreeSlot();
    // A free slot of 0 means all clsGameStore::Slots slots are taken.
    if (slot == 0) {
        dialogs.ShowMessage(module.Message("Es sind bereits %1 Spiele gespeichert; die Liste ist voll.", clsGameStore::Slots)
                + MsgBox::CrLf + "Bitte löschen Sie zuerst ein gespeichertes Spiel.",
            MsgBox::OkExclamation, SaveTitle);
        return false;
    }
    TellIfNotStored(games.SaveGame(name, game, slot), notStored); // kept and retried when it did not reach the file
    // When quitting, no menu entries are added for the new slot.
    if (!bolWhenQuitting)
        AddGameEntries(slot, name);
    return true;
}

void frmResolver::LoadGame(const QString& strLocation)
{
    // An empty location stands for the current game.
    const QString name = strLocation.isEmpty() ? clsGameStore::CurrentGame : strLocation;
    // The shadow belongs only to the current game, so loading any other game deletes it.
    if (!clsGameStore::IsCurrentGame(name))
        shadow.DeleteShadow();
    board->SetGivens({});
    board->WriteGame(games.LoadCells(name), games.LoadColours(name)); // the candidate display first goes
    board->SetGivens(games.LoadGivens(name).value_or(board->Puzzle())); // stored before givens were kept: every digit
    board->SetMarks(games.LoadMarks(name));
    StartPuzzle();
    if (!clsGameStore::IsCurrentGame(name))
        gameGrade = PuzzleGrade::Unknown; // a saved game may have been played for a while
}

void frmResolver::mnuLoadGame_Click(const QString& name)
{
    // Nothing is loaded during a calculation, or when the player declines to replace the board.
    if (RefusedWhileCalculating(state, dialogs) || !MayReplaceBoard())
        return;
    LoadGame(name);
    board->ShowNewBoard();
}

void frmResolver::DeleteGame()
{
    // Every cell is emptied, and then the givens are cleared.
    for (const clsFieldBox* cell : board->Cells())
        board->WriteQuietly(cell->Index(), QString());
    board->SetGivens({});
}

void frmResolver::DeleteSavedGame(int lngIndex)
{
    const QString name = games.GameName(lngIndex);
    // An empty name means the slot holds no game, so nothing is deleted.
    if (name.isEmpty())
        return;
    TellIfNotStored(games.DeleteSavedGame(lngIndex), module.Message("Das Spiel \"%1\" konnte nicht gelöscht werden.", name));
    // Entry 0 is the placeholder, and it is shown here. LoadMenu hides it again if any game
    // remains.
    mnuLoadGame[0]->setVisible(true);
    mnuDeleteGame[0]->setVisible(true);
    for (auto [menu, entries] : { std::pair{ mnuLoad, &mnuLoadGame }, std::pair{ mnuDelete, &mnuDeleteGame } })
        for (auto entry = entries->begin(); entry != entries->end();) {
            // The placeholder at key 0 is kept, and every other entry is removed.
            if (entry.key() == 0) {
                ++entry;
                continue;
            }
            // Later: the entry may be the one whose click runs this.
            menu->removeAction(entry.value());
            entry.value()->deleteLater();
            // erase returns the next entry, so the loop goes on without incrementing.
            entry = entries->erase(entry);
        }
    // The registry is rewritten before LoadMenu rebuilds the entries from the store.
    RewriteRegistry();
    LoadMenu();
}

void frmResolver::RewriteRegistry()
{
    TellIfNotStored(games.RewriteRegistry(), "Die Liste der gespeicherten Spiele konnte nicht neu geschrieben werden.");
}

void frmResolver::LoadMenu()
{
    bool anyGame = false;
    // Slots run from 1 to clsGameStore::Slots. Empty slots are skipped, so gaps in the list are
    // allowed.
    for (int slot = 1; slot <= clsGameStore::Slots; ++slot)
        if (const QString name = games.GameName(slot); !name.isEmpty()) {
            AddGameEntries(slot, name);
            anyGame = true;
        }
    if (anyGame) {
        mnuLoadGame[0]->setVisible(false);
        mnuDeleteGame[0]->setVisible(false);
    } else {
        // With no saved game, both submenus are hidden completely.
        mnuLoad->menuAction()->setVisible(false);
        mnuDelete->menuAction()->setVisible(false);
    }
}

void frmResolver::AddGameEntries(int slot, const QString& name)
{
    // A long name is shortened in its middle; the entry's tooltip holds it whole.
    QString caption = mnuLoad->fontMetrics().elidedText(name, Qt::ElideMiddle, Twips(GameCaptionTwips));
    caption.replace(QLatin1Char('&'), QLatin1String("&&")); // a name, not a shortcut
    // The Load and Delete menus receive matching entries with the same caption, tooltip, slot and
    // name.
    QAction* load = mnuLoad->addAction(caption);
    QAction* remove = mnuDelete->addAction(caption);
    for (QAction* entry : { load, remove }) {
        entry->setToolTip(Qt::mightBeRichText(name) ? Qt::convertFromPlainText(name) : name); // a name, not markup
        entry->setObjectName(entry == load ? QStringLiteral("mnuLoadGame") : QStringLiteral("mnuDeleteGame"));
        entry->setProperty("Index", slot);
        entry->setProperty("playerText", true); // the window translation leaves it alone
        entry->setData(name);
    }
    // The name is captured by value, so the entry still loads that game after other entries
    // change.
    connect(load, &QAction::triggered, this, [this, name] { mnuLoadGame_Click(name); });
    // By name: the slot is looked up when the entry is clicked.
    connect(remove, &QAction::triggered, this, [this, name] { DeleteSavedGame(games.SlotOf(name)); });
    // The map entry for this slot is set: saving into free slot 3 sets mnuLoadGame[3] and
    // mnuDeleteGame[3].
    mnuLoadGame[slot] = load;
    mnuDeleteGame[slot] = remove;
}

void frmResolver::ShowGameMenus(bool anyGame)
{
    // With no game listed, nothing is changed. Hiding the menus is left to LoadMenu.
    if (!anyGame)
        return;
    mnuLoad->menuAction()->setVisible(true);
    mnuDelete->menuAction()->setVisible(true);
    mnuLoadGame[0]->setVisible(false);
    mnuDeleteGame[0]->setVisible(false);
}

void frmResolver::bolSaveGame_Click()
{
    SaveGame(true, false);
    // Called after every save attempt, including a refused or cancelled one. The submenus appear
    // as soon as any game is listed.
    ShowGameMenus(games.AnyListed());
}

void frmResolver::ShowEntryState()
{
    const bool entering = board->IsEnteringPuzzle();
    // The entry label shows only while the message label is hidden, so the two never show at once.
    lblEntry->setVisible(entering && lblMessage->isHidden());
    mnuEndEntry->setEnabled(entering);
}

void frmResolver::mnuEndEntry_Click()
{
    if (RefusedWhileCalculating(state, dialogs))
        return;
    const CellDigits digits = board->Puzzle();
    // Ending entry beeps when no puzzle is being entered or when the board is empty.
    if (!board->IsEnteringPuzzle() || digits == CellDigits{}) {
        dialogs.Beep();
        return;
    }
    // A limit of 2 is enough to tell apart no solution, one solution and more than one.
    const int solutions = CountSolutions(digits, 2);
    // Only a puzzle without exactly one solution asks. Anything other than Yes keeps entry going.
    if (solutions != 1
        && dialogs.ShowMessage(std::string(solutions == 0 ? "Das Rätsel hat keine Lösung." : "Das Rätsel hat mehr als eine Lösung.")
                   + " \"Rätsel prüfen\" (F7) zeigt, welche Zahl vermutlich falsch ist oder fehlt." + MsgBox::CrLf + MsgBox::CrLf
                   + "Sollen die Zahlen trotzdem die Vorgaben des Rätsels werden?",
               MsgBox::YesNoQuestion, "Eingabe abschließen")
            != MsgBox::Yes)
        return;
    // The entered digits become the givens, and the puzzle starts.
    board->SetGivens(digits);
    StartPuzzle();
    board->ShowNewBoard();
}

void frmResolver::mnuPaper_Click()
{
    if (RefusedWhileCalculating(state, dialogs) || !MayReplaceBoard())
        return;
    EmptyBoard();
}

void frmResolver::EmptyBoard()
{
    DeleteNotes();
    board->SetMarks({});
    DeleteGame();
    shadow.DeleteShadow();
    StartPuzzle();
    board->ShowNewBoard();
}
