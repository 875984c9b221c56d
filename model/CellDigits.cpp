/*
 * Converts a grid to its 81 digits and back; values outside 1..9 read as 0, and every nonzero
 * digit becomes a given.
 */
#include "CellDigits.h"

CellDigits DigitsOf(const clsShadow& grid)
{
    CellDigits digits{};
    for (int cell = 0; cell < 81; ++cell) {
        const int value = grid.At(cell).FieldValue;
        digits[cell] = value >= 1 && value <= 9 ? uint8_t(value) : uint8_t(0);
    }
    return digits;
}

clsShadow GridOf(const CellDigits& digits)
{
    clsShadow grid;
    for (int cell = 0; cell < 81; ++cell) {
        if (digits[cell] == 0)
            continue;
        grid.At(cell).FieldValue = digits[cell];
        grid.At(cell).WasPreset = true;
    }
    return grid;
}
