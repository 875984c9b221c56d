/*
 * Runs Mode A over a shared grid: the constructors set up the unit masks, the open cells and the
 * first cells to test, and each Pass fills the cells left with one free digit.
 */
#include "ModeA.h"

ModeA::ModeA(clsShadow& grid) : grid(&grid), rest{ UnitMasks(grid), {} }
{
    for (int cell = 0; cell < 81; ++cell) {
        const clsField& field = grid.At(cell);
        if (field.FieldValue == 0 && !field.WasPreset)
            rest.open.Add(cell);
    }
    toTest = rest.open;
}

ModeA::ModeA(clsShadow& grid, const Rest& atRest, int placedCell) : grid(&grid), rest(atRest)
{
    rest.masks.Place(placedCell, grid.At(placedCell).FieldValue);
    rest.open.Remove(placedCell);
    // Placing one digit only changes the free digits of its open peers.
    toTest = PeersOf[placedCell] & rest.open;
}

bool ModeA::Pass(bool bolOnlyOne)
{
    bool filled = false;
    // Peers added behind the current cell wait in toTest for the next pass; those ahead are still
    // reached in this one.
    for (int cell = toTest.NextFrom(0); cell < 81; cell = toTest.NextFrom(cell + 1)) {
        toTest.Remove(cell);
        const uint16_t free = rest.masks.FreeDigits(cell);
        // Once set, contradicted stays set for the rest of this ModeA.
        contradicted |= free == 0;
        // free & (free - 1) clears the lowest bit, so it is zero only when free holds exactly one
        // digit: free 0b100 gives digit 3.
        if (free == 0 || (free & (free - 1)) != 0)
            continue;
        const auto digit = int16_t(std::countr_zero(free) + 1);
        grid->At(cell).FieldValue = digit;
        rest.masks.Place(cell, digit);
        rest.open.Remove(cell);
        toTest |= PeersOf[cell] & rest.open;
        filled = true;
        if (bolOnlyOne)
            return true;
    }
    return filled;
}
