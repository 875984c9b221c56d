// Puzzles in and out (the clipboard and text files), undo and redo, and the check of
// the board's digits as a puzzle.
#include "BoardColors.h"
#include "CalculationGuard.h"
#include "DialogService.h"
#include "DocumentFiles.h"
#include "PencilMarkGrid.h"
#include "PuzzleCheck.h"
#include "PuzzleText.h"
#include "Rating.h"
#include "SolutionCounter.h"
#include "StepText.h"
#include "clsBoard.h"
#include "clsBoardHistory.h"
#include "clsPlayerAids.h"
#include "frmResolver.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QSaveFile>

namespace {
// Title of the check's messages and of the proposal choice.
const std::string CheckTitle = "Rätsel prüfen";
// Fewer givens never leave a single solution.
const int MinimalGivens = 17;
const std::string CrLf = MsgBox::CrLf;
const QString TextFiles = QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)");

// A cell index carries the row in its tens and the column in its units: intCell 37 with intDigit 5
// reads row 3, column 7, a 5.
std::string Proposal(const GivenChange& change, modMain& module)
{
    return module.Message("Vermutlich ein Tippfehler: Zeile %1, Spalte %2 müsste eine %3 sein.", change.intCell / 10,
        change.intCell % 10, change.intDigit);
}

// The rating line of a puzzle with one solution.
std::string Difficulty(const CellDigits& digits, modMain& module)
{
    // Rated on the candidate grid of the digits. A puzzle the program's techniques cannot finish
    // gets a fixed line, and a rating without a hardest technique gives an empty string, which
    // mnuCheckPuzzle_Click leaves out of its message.
    const Rating rating = Rate(CandidateGrid(GridOf(digits)), HardestTechnique, true);
    if (!rating.bolSolved)
        return "Schwierigkeit: mit den Techniken des Programms nicht lösbar";
    if (!rating.hardest)
        return {};
    return module.Message(RatingSentence(*rating.hardest));
}

// Where a puzzle text comes from, in the words of the window's questions (German, each
// translated as it is shown).
struct PuzzleSource {
    // German, and translated in PickedPuzzle before it is shown as the title of its dialogs.
    QString title;
    std::string refusal;  // told before the reason why the text is no puzzle, translated
    QString question;     // which of several, %1 their count
};

// The puzzle of a pasted or opened text as the player picks it: the only one, one of
// several from a list of them, or none, and the player is told why.
std::optional<CellDigits> PickedPuzzle(const std::string& text, const PuzzleSource& source, DialogService& dialogs, modMain& module)
{
    // With no puzzle, the offer's reason follows the refusal. Exactly one puzzle is taken without
    // asking. Several are listed for the player to choose, and the question's %1 is filled with
    // their count.
    const PuzzleOffer offer = OfferedPuzzles(text);
    const QString title = module.TranslateText(source.title);
    if (offer.colPuzzles.empty()) {
        const Sentence reason = offer.error.Reason();
        dialogs.ShowMessage(source.refusal + CrLf + module.Message(reason), MsgBox::OkExclamation,
            title.toStdString());
        return std::nullopt;
    }
    if (offer.colPuzzles.size() == 1)
        return offer.colPuzzles[0];
    QStringList items;
    // Numbering starts at 1 because items.size() is read before the new line is added, so the
    // third puzzle is listed as "3: " followed by its line.
    for (const CellDigits& puzzle : offer.colPuzzles)
        items << QStringLiteral("%1: %2").arg(items.size() + 1).arg(QString::fromStdString(PuzzleLine(puzzle)));
    const int chosen = dialogs.ChooseItem(module.TranslateText(source.question).arg(items.size()), title, items);
    // A cancelled choice, or one out of range such as -1, picks nothing.
    if (chosen < 0 || chosen >= int(items.size()))
        return std::nullopt;
    return offer.colPuzzles[size_t(chosen)];
}
}

void frmResolver::BuildPuzzleMenus()
{
    // The history is made first, since the undo and redo connections below need its stack.
    history = new clsBoardHistory(*board, state, dialogs);
    // Every action and separator goes in before mnuPrint, so the group lands above Print in the
    // order made here. mnuPrint must already be in mnuSpiel, and BuildPictureMenu inserts its
    // entry before the mnuSavePuzzle made here, so it needs this to have run.
    const auto entry = [this](const char* name, const QString& caption, const QList<QKeySequence>& shortcuts = {}) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(shortcuts);
        mnuSpiel->insertAction(mnuPrint, action);
        return action;
    };
    mnuUndo = entry("mnuUndo", QStringLiteral("&Rückgängig"), { Qt::CTRL | Qt::Key_Z });
    mnuRedo = entry("mnuRedo", QStringLiteral("&Wiederholen"), { Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z });
    mnuSpiel->insertSeparator(mnuPrint);
    mnuCopyPuzzle = entry("mnuCopyPuzzle", QStringLiteral("Rätsel &kopieren"), { Qt::CTRL | Qt::Key_C });
    mnuCopyMarks = entry("mnuCopyMarks", QStringLiteral("Rätsel &mit Bleistiftnotizen kopieren"), { Qt::CTRL | Qt::SHIFT | Qt::Key_C });
    mnuPastePuzzle = entry("mnuPastePuzzle", QStringLiteral("Rätsel &einfügen"), { Qt::CTRL | Qt::Key_V });
    mnuOpenPuzzle = entry("mnuOpenPuzzle", QStringLiteral("Rätsel &öffnen ..."), { Qt::CTRL | Qt::Key_O });
    mnuSavePuzzle = entry("mnuSavePuzzle", QStringLiteral("Rätsel als &Text speichern ..."));
    mnuSpiel->insertSeparator(mnuPrint);
    mnuCheckPuzzle = entry("mnuCheckPuzzle", QStringLiteral("Rätsel &prüfen"), { Qt::Key_F7 });
    mnuCountWrong = entry("mnuCountWrong", QStringLiteral("Wie viele &Fehler?"), { Qt::Key_F4 });
    mnuSpiel->insertSeparator(mnuPrint);

    // Qt's undo stack says when there is something to undo or redo.
    mnuUndo->setEnabled(false);
    // Both start disabled, because the stack's signals only report changes.
    mnuRedo->setEnabled(false);
    connect(&history->stack, &QUndoStack::canUndoChanged, mnuUndo, &QAction::setEnabled);
    connect(&history->stack, &QUndoStack::canRedoChanged, mnuRedo, &QAction::setEnabled);
    connect(mnuUndo, &QAction::triggered, history, &clsBoardHistory::Undo);
    connect(mnuRedo, &QAction::triggered, history, &clsBoardHistory::Redo);
    connect(mnuCopyPuzzle, &QAction::triggered, this, &frmResolver::mnuCopyPuzzle_Click);
    // Copies the digits together with the pencil marks as text to the clipboard.
    connect(mnuCopyMarks, &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(WritePencilMarkGrid(board->Digits(), board->Marks())));
    });
    connect(mnuPastePuzzle, &QAction::triggered, this, &frmResolver::mnuPastePuzzle_Click);
    connect(mnuOpenPuzzle, &QAction::triggered, this, &frmResolver::mnuOpenPuzzle_Click);
    connect(mnuSavePuzzle, &QAction::triggered, this, &frmResolver::mnuSavePuzzle_Click);
    connect(mnuCheckPuzzle, &QAction::triggered, this, &frmResolver::mnuCheckPuzzle_Click);
    // A changed digit makes the frames of the last check stale.
    connect(history, &clsBoardHistory::digitChanged, this, [this] { FrameCells({}); });
}

void frmResolver::StartPuzzle()
{
    // The history starts over and the highlight and frames are cleared. bolSeveralTold is reset so
    // that RunAid may tell about several solutions once for the new puzzle.
    history->StartHistory();
    board->HighlightDigit(0);
    FrameCells({});
    bolSeveralTold = false;
    ShowEntryState();
    StartClock();
}

void frmResolver::FrameCells(const std::vector<int>& indices)
{
    // A cell is framed exactly when its index is in the list, so an empty list clears every frame.
    for (clsFieldBox* cell : board->Cells())
        cell->SetFrameColor(std::find(indices.begin(), indices.end(), cell->Index()) != indices.end() ? BoardColors::Frame : QColor());
}

bool frmResolver::MayReplaceBoard()
{
    // The question is asked only when the board has player digits or any pencil mark; an untouched
    // board is replaced without asking.
    return (!board->HasPlayerDigits() && board->Marks() == CellMarks{})
        || dialogs.ShowMessage("Auf dem Spielfeld stehen bereits Zahlen. Sollen sie durch das neue Rätsel ersetzt werden?",
               MsgBox::YesNoQuestion, "Neues Rätsel")
        == MsgBox::Yes;
}

bool frmResolver::NewPuzzle(const CellDigits& digits)
{
    // False means the board is unchanged, and PuzzleFromPicture relies on that to skip its framing
    // and check.
    if (RefusedWhileCalculating(state, dialogs) || !MayReplaceBoard())
        return false;
    EmptyBoard();
    // The digits are entered first and then made the givens, before StartPuzzle resets the history
    // and the clock.
    board->EnterPuzzle(digits);
    board->SetGivens(digits);
    StartPuzzle();
    return true;
}

void frmResolver::mnuCopyPuzzle_Click()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(WritePuzzle(board->Puzzle())));
}

void frmResolver::mnuPastePuzzle_Click()
{
    // A picture is pasted only when the clipboard has no text besides blanks, so a clipboard that
    // holds both is read as text.
    if (PastePicture())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    // One character is the player's entry for the current cell; more is a puzzle.
    if (text.trimmed().size() <= 1) {
        // With "5" on the clipboard, the focused current cell receives it; with the focus
        // elsewhere, or with blank text, nothing happens.
        if (const clsFieldBox* cell = board->txtField(state.lngCurrentField); cell && cell->hasFocus())
            board->PasteIntoCell(cell->Index());
        return;
    }
    // This check comes after the single-character case, so a single character still goes into its
    // cell during a calculation.
    if (RefusedWhileCalculating(state, dialogs))
        return;
    const PuzzleSource source{ QStringLiteral("Rätsel einfügen"),
        module.TranslateText(QStringLiteral("Der Text in der Zwischenablage ist kein Rätsel:")).toStdString(),
        QStringLiteral("Der Text enthält %1 Rätsel. Welches soll eingefügt werden?") };
    if (const std::optional<CellDigits> digits = PickedPuzzle(text.toStdString(), source, dialogs, module))
        NewPuzzle(*digits);
}

std::optional<CellDigits> frmResolver::PuzzleOfFile(const QString& path)
{
    QFile file(path);
    // The failure is reported here, so a caller that gets nullopt needs no message of its own.
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs.ShowMessage("Die Datei konnte nicht gelesen werden:" + CrLf + NativePath(path), MsgBox::OkExclamation,
            "Rätsel öffnen");
        return std::nullopt;
    }
    const PuzzleSource source{ QStringLiteral("Rätsel öffnen"),
        module.TranslateText(QStringLiteral("Die Datei enthält kein Rätsel, das sich lesen lässt:")).toStdString() + CrLf
            + NativePath(path),
        QStringLiteral("Die Datei enthält %1 Rätsel. Welches soll geöffnet werden?") };
    return PickedPuzzle(file.readAll().toStdString(), source, dialogs, module);
}

void frmResolver::mnuOpenPuzzle_Click()
{
    // Checked before the file dialog opens, and again in NewPuzzle once a puzzle has been picked.
    if (RefusedWhileCalculating(state, dialogs))
        return;
    const QString path = dialogs.OpenFileName(module.TranslateText(QStringLiteral("Rätsel öffnen")), DocumentsFolder(),
        module.TranslateText(TextFiles));
    if (path.isEmpty())
        return;
    if (const std::optional<CellDigits> digits = PuzzleOfFile(path))
        NewPuzzle(*digits);
}

void frmResolver::mnuSavePuzzle_Click()
{
    // The name proposed is Sudoku.txt in the documents folder, and a name given without a suffix
    // gets ".txt".
    QString path = dialogs.SaveFileName(module.TranslateText(QStringLiteral("Rätsel als Text speichern")),
        DocumentsFolder() + QStringLiteral("/Sudoku.txt"), module.TranslateText(TextFiles));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    QSaveFile file(path);
    const std::string text = WritePuzzle(board->Puzzle());
    // QSaveFile writes to a separate file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves any existing file as it was and shows the
    // message.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        dialogs.ShowMessage("Die Datei konnte nicht geschrieben werden:" + CrLf + NativePath(path), MsgBox::OkExclamation,
            "Rätsel als Text speichern");
}

void frmResolver::mnuCheckPuzzle_Click()
{
    if (RefusedWhileCalculating(state, dialogs))
        return;
    const CellDigits digits = board->Puzzle();
    // Only nonzero digits count as givens. Below MinimalGivens the message picks the wording for
    // none, one or several; with 16, %1 becomes 16 and %2 becomes 17.
    const auto count = std::count_if(digits.begin(), digits.end(), [](uint8_t digit) { return digit != 0; });
    if (count < MinimalGivens) {
        dialogs.ShowMessage(count == 0 ? std::string("Auf dem Spielfeld steht noch kein Rätsel. Geben Sie zuerst seine Zahlen ein.")
                : count == 1 ? module.Message("Das Rätsel hat erst 1 Zahl. Ein Sudoku mit genau einer Lösung hat mindestens %1; es "
                                              "fehlen also noch Zahlen.",
                                   MinimalGivens)
                             : module.Message("Das Rätsel hat erst %1 Zahlen. Ein Sudoku mit genau einer Lösung hat mindestens %2; "
                                              "es fehlen also noch Zahlen.",
                                   count, MinimalGivens),
            MsgBox::OkExclamation, CheckTitle);
        return;
    }
    const PuzzleVerdict verdict = CheckPuzzle(digits);
    // The order matters. A unique puzzle is rated and the check ends. Proposed changes come before
    // the frames for several solutions, so a Several verdict that has changes shows them as
    // proposals. Only a verdict with neither reaches the last message.
    if (verdict.kind == PuzzleVerdict::Kind::Unique) {
        const std::string difficulty = Difficulty(digits, module);
        dialogs.ShowMessage("Das Rätsel hat genau eine Lösung." + (difficulty.empty() ? "" : CrLf + difficulty),
            MsgBox::OkInformation, CheckTitle);
        return;
    }
    if (!verdict.changes.empty()) {
        if (const GivenChange* accepted = ChooseProposal(verdict))
            AcceptProposal(*accepted);
        return;
    }
    if (verdict.kind == PuzzleVerdict::Kind::Several) {
        // Frames the cells in which two solutions differ; the frames stay after the message is
        // closed.
        FrameCells(verdict.cells);
        dialogs.ShowMessage("Das Rätsel hat mehr als eine Lösung; eine Ziffer fehlt vermutlich." + CrLf
                + "In den markierten Feldern unterscheiden sich zwei der Lösungen.",
            MsgBox::OkExclamation, CheckTitle);
        return;
    }
    dialogs.ShowMessage("Das Rätsel hat keine Lösung, und keine einzelne geänderte Zahl ergibt genau eine Lösung.",
        MsgBox::OkExclamation, CheckTitle);
}

const GivenChange* frmResolver::ChooseProposal(const PuzzleVerdict& verdict)
{
    // The proposals stay framed on the board while the player decides.
    std::vector<int> cells;
    for (const GivenChange& change : verdict.changes)
        cells.push_back(change.intCell);
    FrameCells(cells);
    // One change is asked as Yes or No, and the line about several solutions is left out when
    // there is no solution at all. Several changes become a numbered choice whose question depends
    // on the kind of verdict.
    const bool none = verdict.kind == PuzzleVerdict::Kind::None;
    if (verdict.changes.size() == 1) {
        const bool yes = dialogs.ShowMessage((none ? "" : "Das Rätsel hat mehr als eine Lösung." + CrLf) + Proposal(verdict.changes[0], module)
                    + CrLf + CrLf + "Soll die Zahl geändert werden?",
                             MsgBox::YesNoQuestion, CheckTitle)
            == MsgBox::Yes;
        // The pointer refers into verdict.changes and is valid only while that verdict lives;
        // mnuCheckPuzzle_Click uses it at once.
        return yes ? &verdict.changes[0] : nullptr;
    }
    QStringList items;
    for (const GivenChange& change : verdict.changes)
        items << module.TranslateText(QStringLiteral("Zeile %1, Spalte %2: eine %3"))
                     .arg(change.intCell / 10)
                     .arg(change.intCell % 10)
                     .arg(change.intDigit);
    const int chosen = dialogs.ChooseItem(module.TranslateText(none
                                                  ? QStringLiteral("Das Rätsel hat keine Lösung. Vermutlich ist eine dieser Zahlen "
                                                                   "falsch eingegeben; welcher Vorschlag soll übernommen werden?")
                                                  : QStringLiteral("Das Rätsel hat mehr als eine Lösung. Mit einer dieser "
                                                                   "Änderungen hätte es genau eine; welche soll übernommen werden?")),
        module.TranslateText(QString::fromStdString(CheckTitle)), items);
    return chosen >= 0 && chosen < int(items.size()) ? &verdict.changes[size_t(chosen)] : nullptr;
}

void frmResolver::AcceptProposal(const GivenChange& change)
{
    if (board->IsEnteringPuzzle()) {
        board->DelPos();
        board->txtField(change.intCell)->setText(QString::number(change.intDigit)); // through the change handling
        return;
    }
    CellDigits givens = board->Givens(); // a given is the puzzle's: changed as such, not as a move
    // The givens are indexed by position and the cells by index; PositionOf maps the cell index to
    // its position.
    givens[size_t(PositionOf(change.intCell))] = uint8_t(change.intDigit);
    board->SetGivens(givens);
    board->ShowNewBoard();
}

// Solutions are counted only after the cheaper tests pass: the warning has not yet been given for
// this puzzle, the shadow game is active, and the aid changed it.
void frmResolver::RunAid(int32_t lngUnpresetField, const std::function<void()>& aid)
{
    const CellDigits givens = aids->PuzzleToSolve(lngUnpresetField);
    const auto before = shadow.ShadowGame;
    aid();
    if (bolSeveralTold || !shadow.bolShadowActivated || shadow.ShadowGame == before || CountSolutions(givens, 2) < 2)
        return;
    // Told at most once per puzzle, because StartPuzzle resets the flag.
    bolSeveralTold = true;
    dialogs.ShowMessage("Das Rätsel hat mehr als eine Lösung. Vorschläge und Prüfungen folgen einer davon, die im "
                        "Hintergrund gerechnet wurde.",
        MsgBox::OkInformation, "Mehrere Lösungen");
}
