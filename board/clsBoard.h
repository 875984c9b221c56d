#pragma once
// The board: the 81 cells txtField(11) to txtField(99), their input handling and the
// live validation after every change, the procedures that write grids into the board,
// and the candidate display. The board is the game: every part of the program that
// reads or changes the player's puzzle does so here.
#include "CellDigits.h"
#include "CellMarks.h"
#include "CellSource.h"
#include "clsFieldBox.h"

#include <QClipboard>
#include <QObject>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QKeyEvent;
class QWidget;
class DialogService;
class clsShadow;
struct clsWindowState;

class clsBoard : public QObject, public CellSource {
    Q_OBJECT
public:
    // Creates the cells inside `frame` at their places.
    clsBoard(QWidget* frame, clsWindowState& state, DialogService& dialogs);

    // The cell with index 11..99 (no multiple of ten); nullptr for any other index.
    clsFieldBox* txtField(int index) const;
    // All 81 cells in reading order: cell 11 first, cell 99 last.
    const std::array<clsFieldBox*, 81>& Cells() const { return ordered; }

    // The player's entry in a cell: its text, or the empty text while it shows candidates
    // (they are the program's, not the player's). Every reader of the board reads it so.
    QString Entry(int index) const;
    // All 81 entries in reading order.
    std::array<QString, 81> Entries() const;
    // The entries as digits in reading order: 1 to 9, and 0 for an empty entry or any
    // other text.
    CellDigits Digits() const;

    // The two check items that the board follows: "Anzeige Möglichkeiten" (off at
    // start) and "Eingaben markieren" (on at start).
    QAction* mnuPossibilities;
    QAction* mnuMark;

    // --- Input and live validation ---
    void Change(int index);
    void KeyDown(int index, int16_t keyCode, int16_t shift);
    void GotFocus(int index);
    bool CheckField(int16_t intFieldNo) const;
    bool CheckHorizontal(int16_t intRow) const;
    bool CheckVertical(int16_t intColumn) const;
    bool CheckSquare(int16_t intFieldIndex) const;
    void CheckFinished();
    // True when every cell holds a digit 1 to 9 and no rule is broken: the board CheckFinished paints green.
    bool IsFinished() const;
    void mnuMark_Click();
    // Writes what the player typed or pasted into a cell; the change handling follows.
    // A given beeps and stays.
    void PlayerWrite(int index, const QString& text);
    // A paste into a cell: its first character that is not blank, as if typed; nothing
    // when there is none.
    void PasteIntoCell(int index, QClipboard::Mode mode = QClipboard::Clipboard);
    // Gives every cell the background of its rules; true when a cell breaks one.
    bool RecolourBoard();

    // --- Writing into the board ---
    void SwitchMode(int16_t intIndex, bool bolUndo, bool bolDo);
    void ClearForm();
    // Writes the grid's digits into the empty cells and releases the caller's grid.
    void WriteValuesToForm(std::shared_ptr<clsShadow>& mySudokuObject, bool bolUseBlackFont);
    // Writes a stored game's cell texts, in reading order, each in its colour (a colour
    // name; black where it is none).
    void WriteGame(const std::array<QString, 81>& texts, const std::array<QString, 81>& colours);
    // The colour names of the player's digits in reading order; empty for a cell
    // without one.
    std::array<QString, 81> Colours() const;
    // Puts a puzzle's digits into the empty cells as if the player had typed them in
    // reading order, the last one marked; the change handling runs once for the whole
    // puzzle. SetGivens then makes them the puzzle's givens (black).
    void EnterPuzzle(const CellDigits& digits);
    // A board the program wrote anew drops the colours of the previous one: every cell
    // gets the background of its rules, and the candidates are shown when the board
    // allows it.
    void ShowNewBoard();
    // Sets a cell's text while the change handling is told to stay out.
    void WriteQuietly(int index, const QString& text);
    // Writes a hint's digit through the change handling, which paints the cell yellow last.
    void WriteHint(int index, const QString& digit);

    // --- The puzzle's givens ---
    // The cells with a digit in `givens` become the puzzle's givens, in black; every other
    // cell is none. A board without givens is a puzzle being entered.
    void SetGivens(const CellDigits& givens);
    CellDigits Givens() const;
    bool IsEnteringPuzzle() const;
    // What the aids solve: the givens or, while the puzzle is entered, every digit.
    CellDigits Puzzle() const;
    // True when a cell that is no given holds something the player wrote.
    bool HasPlayerDigits() const;

    // --- Candidate display ---
    void ShowPossibilities();
    void DelPos();
    void mnuPossibilities_Click();

    // --- The player's pencil marks, the highlighted digit and the shaded units ---
    // "Bleistift": while checked, the digit keys toggle marks rather than write digits.
    QAction* mnuPencil;
    // Shades the row, column and box of the current cell (a setting).
    QAction* mnuShadeUnits;
    CellMarks Marks() const;
    // Shows marks as the program restores them (a load, an undo); marksChanged stays quiet.
    void SetMarks(const CellMarks& marks);
    // The player changes the marks: marksChanged follows.
    void ChangeMarks(const CellMarks& marks);
    // The player's mark of a digit in an empty cell, on or off; a beep where the cell
    // holds a digit.
    void ToggleMark(int index, int digit);
    // Every empty cell gets its candidates as marks.
    void FillMarks();
    void ClearMarks();
    // Highlights the digit's cells and its candidates and marks; 0 for none.
    void HighlightDigit(int digit);
    int HighlightedDigit() const { return intHighlight; }

    // The board as the grid reads it.
    std::string CellText(int index) const override;
    std::string CellTag(int index) const override;

signals:
    // A cell got the focus or the player changed a cell: an open note editor closes.
    void cellTouched();
    // The candidate display found an empty cell without any candidate.
    void candidatesMissing();
    void cellDoubleClicked(int index);
    void givensChanged();
    // The player changed pencil marks (not sent by SetMarks or a written digit).
    void marksChanged();
    void highlightChanged(int digit);
    // CheckFinished painted the board green.
    void boardFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // For all 81 cells, whether CheckField passes; read from one look at the texts.
    std::array<bool, 100> CheckAllFields() const;
    // What a key writes into the cell after its key handling; true when it was handled.
    bool WriteKey(int index, const QKeyEvent& key);
    // Text dropped, composed or pasted into a cell: its first character that is not blank.
    void EnterText(int index, const QString& text);
    // The text box's menu, with a paste of one character.
    void ShowContextMenu(int index, const QPoint& where);
    // A placed digit is no longer possible in the cells that see it: their marks of it go.
    void ClearMarksSeenBy(int index, int digit);
    // Shades the current cell's units, or none when the setting is off.
    void ShowShading();
    // The digit of a cell, 1 to 9; 0 for an empty cell, candidates or other text.
    int DigitIn(int index) const;

    clsWindowState& state;
    DialogService& dialogs;
    std::array<clsFieldBox*, 100> cells{};   // by cell index
    std::array<clsFieldBox*, 81> ordered{};  // the same cells in reading order
    CellDigits digitsMissingTold{}; // the board last told to have a cell without candidates
    int intHintCell = 0;            // the cell that a hint is writing, while it does
    int intHighlight = 0;           // the highlighted digit, 0 for none
};
