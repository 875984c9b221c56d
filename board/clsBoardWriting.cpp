// The procedures that write into the board, and the candidate display.
#include "BoardColors.h"
#include "clsBoard.h"
#include "clsShadow.h"
#include "clsWindowState.h"

#include <QAction>

void clsBoard::WriteQuietly(int index, const QString& text)
{
    // The previous flag is restored rather than cleared, so a quiet write inside another quiet
    // write (SwitchMode from ShowPossibilities) leaves the outer one quiet.
    const bool wasQuiet = state.bolNoChange;
    state.bolNoChange = true;
    txtField(index)->setText(text);
    state.bolNoChange = wasQuiet;
}

void clsBoard::WriteHint(int index, const QString& digit)
{
    // Set only while setText runs the change handling, which reads it to paint the hint; 0 again
    // afterwards.
    intHintCell = index;
    txtField(index)->setText(digit);
    intHintCell = 0;
}

void clsBoard::SwitchMode(int16_t intIndex, bool bolUndo, bool bolDo)
{
    clsFieldBox* cell = txtField(intIndex);
    // With both flags set, bolUndo wins and the candidate display is taken off.
    if (bolUndo) {
        cell->UseDigitFont();
        cell->SetForeColor(BoardColors::Black);
        cell->SetTag(QString());
        WriteQuietly(intIndex, QString());
    } else if (bolDo) {
        cell->UseCandidateFont();
        cell->SetForeColor(BoardColors::Candidates);
        // ShowPossibilities switches only cells whose Tag() is empty, so a cell already tagged
        // just gets its new candidate text.
        cell->SetTag(QStringLiteral("POS"));
    }
}

void clsBoard::WriteGame(const std::array<QString, 81>& texts, const std::array<QString, 81>& colours)
{
    // Cells leave the candidate font and colour before the stored texts go in.
    DelPos();
    for (int position = 0; position < 81; ++position) {
        WriteQuietly(ordered[position]->Index(), texts[position]);
        // An empty or unknown colour name gives an invalid QColor, and that cell is written in
        // black.
        const QColor colour = QColor::fromString(colours[position]);
        ordered[position]->SetForeColor(colour.isValid() ? colour : BoardColors::Black);
    }
}

std::array<QString, 81> clsBoard::Colours() const
{
    std::array<QString, 81> colours;
    for (int position = 0; position < 81; ++position)
        if (!ordered[position]->IsGiven() && !Entry(CellIndex(position)).isEmpty())
            colours[position] = ordered[position]->ForeColor().name();
    return colours;
}

void clsBoard::EnterPuzzle(const CellDigits& digits)
{
    DelPos(); // the digits go into normal cells, as typed
    // Holds the index of the last digit written; a puzzle without digits runs no change handling.
    // E.g. digits only at positions 0 and 80 write cells 11 and 99, then Change(99) runs once.
    int last = 0;
    for (int position = 0; position < 81; ++position)
        if (digits[position] != 0) {
            last = CellIndex(position);
            WriteQuietly(last, QString::number(digits[position]));
            txtField(last)->SetForeColor(state.lngPenColor);
        }
    if (last != 0)
        Change(last);
}

void clsBoard::ShowNewBoard()
{
    // RecolourBoard returns true when a rule is broken; such a board gets no candidate display.
    if (!RecolourBoard())
        ShowPossibilities();
}

void clsBoard::ClearForm()
{
    for (clsFieldBox* cell : Cells()) {
        WriteQuietly(cell->Index(), QString());
        cell->SetBackColor(BoardColors::Normal);
    }
    SetGivens({}); // an empty cell holds no given
}

void clsBoard::WriteValuesToForm(std::shared_ptr<clsShadow>& mySudokuObject, bool bolUseBlackFont)
{
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            clsFieldBox* cell = txtField(10 * row + col);
            const int16_t value = mySudokuObject->Cell(row, col).FieldValue;
            // A cell showing candidates has text too and is skipped, like a cell with a digit and
            // a grid value of 0.
            if (!cell->text().isEmpty() || value == 0)
                continue;
            // The colour before the text, so that the history records the digit's look.
            cell->SetForeColor(bolUseBlackFont ? BoardColors::Black : BoardColors::Solution);
            WriteQuietly(cell->Index(), QString::number(value));
        }
    // The pointer is taken by reference, so resetting it releases the caller's grid.
    mySudokuObject.reset();
}

void clsBoard::ShowPossibilities()
{
    // Nothing is shown while a calculation runs or while the check item is off.
    if (state.IsCalculationInProgress || !mnuPossibilities->isChecked())
        return;
    clsShadow grid;
    grid.LoadFormValues(*this);
    grid.CheckAllPossibilities();
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            clsFieldBox* cell = txtField(10 * row + col);
            if (!Entry(cell->Index()).isEmpty())
                continue;
            if (cell->Tag().isEmpty())
                SwitchMode(int16_t(cell->Index()), false, true);
            WriteQuietly(cell->Index(), QString::fromStdString(grid.Cell(row, col).PossibilitiesAsString()));
        }
    // A cell still empty here got an empty candidate string, so no digit fits it.
    for (const clsFieldBox* cell : Cells())
        if (cell->text().isEmpty()) {
            // Told once for a board: again only after its digits have changed.
            const CellDigits digits = Digits();
            // Compared with the board last told, so the same board does not send candidatesMissing
            // twice.
            if (digits != digitsMissingTold) {
                digitsMissingTold = digits;
                emit candidatesMissing();
            }
            return;
        }
}

void clsBoard::DelPos()
{
    for (const clsFieldBox* cell : Cells())
        if (cell->ShowsCandidates())
            SwitchMode(int16_t(cell->Index()), true, false);
}

void clsBoard::mnuPossibilities_Click()
{
    // Flips the check item; only switching it on shows the candidates here.
    if (mnuPossibilities->isChecked()) {
        mnuPossibilities->setChecked(false);
        return;
    }
    mnuPossibilities->setChecked(true);
    ShowPossibilities();
}
