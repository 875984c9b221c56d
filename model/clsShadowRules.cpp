// Rule checks, candidates, Mode A and the emptying of cells.
#include "clsShadow.h"

#include "GridGeometry.h"
#include "ModeA.h"
#include "RandomDigit.h"
#include "UnitMasks.h"

namespace {
// True when exactly one cell of the unit holds the value.
bool HeldOnce(const clsShadow& grid, int unit, int16_t value)
{
    int count = 0;
    for (const uint8_t position : UnitCells[unit])
        count += grid.At(position).FieldValue == value;
    return count == 1;
}
}

bool clsShadow::CheckHorizontal(int16_t intRow, int16_t intCol) const
{
    return HeldOnce(*this, intRow - 1, Rows(intRow).Fields(intCol)->FieldValue);
}

bool clsShadow::CheckVertical(int16_t intRow, int16_t intCol) const
{
    return HeldOnce(*this, FirstColumnUnit + intCol - 1, Rows(intRow).Fields(intCol)->FieldValue);
}

bool clsShadow::CheckSquare(int16_t intReqRow, int16_t intReqCol) const
{
    const int position = 9 * (intReqRow - 1) + intReqCol - 1;
    return HeldOnce(*this, FirstBlockUnit + BlockOf(position), Rows(intReqRow).Fields(intReqCol)->FieldValue);
}

bool clsShadow::CheckField(int16_t intRow, int16_t intCol) const
{
    return CheckHorizontal(intRow, intCol) && CheckVertical(intRow, intCol) && CheckSquare(intRow, intCol);
}

void clsShadow::CheckPossibilities(int16_t intRow, int16_t intCol, bool bolDoOnlyIf0)
{
    clsField& field = *Rows(intRow).Fields(intCol);
    if (bolDoOnlyIf0 && field.FieldValue != 0)
        return;
    // A digit is a candidate when it stands nowhere else in the row, column and square;
    // the cell's own old value does not count, since the cell is tried with each digit.
    field.FieldValue = 0;
    field.Possibilities.SetMask(UnitMasks(*this).FreeDigits(9 * (intRow - 1) + intCol - 1));
}

clsShadow::EmptyCells clsShadow::CheckAllPossibilities()
{
    return CheckAllPossibilities(UnitMasks(*this));
}

clsShadow::EmptyCells clsShadow::CheckAllPossibilities(const UnitMasks& masks)
{
    // Branch-free on the cells' contents: this runs once per search cycle.
    EmptyCells empty;
    for (int cell = 0; cell < 81; ++cell) {
        clsField& field = At(cell);
        const bool isEmpty = field.FieldValue == 0;
        const uint16_t free = masks.FreeDigits(cell);
        field.Possibilities.SetMask(isEmpty ? free : field.Possibilities.Mask());
        empty.lngEmpty += isEmpty;
        empty.lngWithoutCandidates += isEmpty & (free == 0);
        empty.keys.Look(cell, field);
    }
    return empty;
}

bool clsShadow::CheckSingle(bool bolOnlyOne)
{
    return ModeA(*this).Pass(bolOnlyOne);
}

void clsShadow::DeleteNumbers(int32_t lngQuantity, bool bolRandomized)
{
    if (SetCount() == 0)
        return;
    for (int32_t n = 0; n < lngQuantity; ++n) {
        if (bolRandomized) {
            // The caller never asks for more cells than are filled; stop rather than
            // draw for ever if it does.
            if (SetCount() == 0)
                return;
            for (;;) {
                clsField& field = Cell(GetRandomDigit(), GetRandomDigit());
                if (field.FieldValue > 0) {
                    field.FieldValue = 0;
                    field.WasPreset = false;
                    break;
                }
            }
        } else {
            for (int cell = 0; cell < 81; ++cell) {
                clsField& field = At(cell);
                if (field.FieldValue > 0) {
                    field.FieldValue = 0;
                    field.WasPreset = false;
                    break;
                }
            }
        }
    }
}
