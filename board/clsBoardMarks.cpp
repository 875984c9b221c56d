// The player's pencil marks, the highlighted digit and the shaded units of the current cell.
#include "DialogService.h"
#include "DigitMasks.h"
#include "GridGeometry.h"
#include "clsBoard.h"
#include "clsShadow.h"
#include "clsWindowState.h"

#include <QAction>

int clsBoard::DigitIn(int index) const
{
    // Reads all 81 digits to answer for one cell; PositionOf turns the index into its place in
    // reading order.
    return Digits()[PositionOf(index)];
}

CellMarks clsBoard::Marks() const
{
    CellMarks marks{};
    for (int position = 0; position < 81; ++position)
        marks[position] = ordered[position]->Marks();
    return marks;
}

void clsBoard::SetMarks(const CellMarks& marks)
{
    for (int position = 0; position < 81; ++position)
        ordered[position]->SetMarks(marks[position]);
}

void clsBoard::ChangeMarks(const CellMarks& marks)
{
    // Equal marks change nothing and send no marksChanged, so the history gets no empty step.
    if (marks == Marks())
        return;
    SetMarks(marks);
    emit marksChanged();
}

void clsBoard::ToggleMark(int index, int digit)
{
    if (!Entry(index).isEmpty()) {
        dialogs.Beep(); // a cell with a digit takes no marks
        return;
    }
    CellMarks marks = Marks();
    // The XOR flips just this digit's bit, so toggling the same digit twice leaves the cell's
    // marks as they were.
    marks[PositionOf(index)] ^= DigitBit(digit);
    ChangeMarks(marks);
}

void clsBoard::FillMarks()
{
    DelPos(); // the candidates are computed from the digits alone
    clsShadow grid;
    grid.LoadFormValues(*this);
    grid.CheckAllPossibilities();
    CellMarks marks = Marks();
    for (int position = 0; position < 81; ++position) {
        // Cells holding a digit keep their marks; each empty cell's marks are replaced, e.g.
        // candidates "137" become the bits of 1, 3 and 7.
        if (!Entry(CellIndex(position)).isEmpty())
            continue;
        marks[position] = 0;
        for (const char candidate : grid.At(position).PossibilitiesAsString())
            marks[position] |= DigitBit(candidate - '0');
    }
    ChangeMarks(marks);
    // DelPos took the candidate display off; this brings it back when its check item allows it.
    ShowPossibilities();
}

void clsBoard::ClearMarks()
{
    ChangeMarks(CellMarks{});
}

void clsBoard::ClearMarksSeenBy(int index, int digit)
{
    // Sets the cells' marks directly, so no marksChanged is sent; clsBoardHistory::Record sees the
    // taken marks when it records the digit and joins them to its step.
    for (clsFieldBox* cell : ordered)
        if (Sees(PositionOf(cell->Index()), PositionOf(index)))
            cell->SetMarks(cell->Marks() & ~DigitBit(digit));
}

void clsBoard::HighlightDigit(int digit)
{
    // The same digit again returns early: no repaint and no highlightChanged.
    if (digit == intHighlight)
        return;
    intHighlight = digit;
    for (clsFieldBox* cell : ordered)
        cell->SetHighlight(digit);
    emit highlightChanged(digit);
}

void clsBoard::ShowShading()
{
    const int current = state.lngCurrentField;
    // Nothing is shaded while the setting is off or no cell is current (0).
    for (clsFieldBox* cell : ordered)
        cell->SetShaded(mnuShadeUnits->isChecked() && current != 0
            && (cell->Index() == current || Sees(PositionOf(cell->Index()), PositionOf(current))));
}
