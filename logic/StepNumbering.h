#pragma once
// From the grid's numbering inside the logic (positions 0..80, units 0..26, slots and
// digits as masks; GridGeometry.h) to a step's (Step.h): cells 10 x row + column, a unit
// as a kind with a number 1..9, digits as a list.
#include "DigitMasks.h"
#include "GridGeometry.h"
#include "Step.h"

#include <bit>
#include <cstdint>
#include <vector>

inline constexpr Unit UnitAt(int unit) { return { Unit::Kind(unit / 9), unit % 9 + 1 }; }

// The digits of a mask, ascending.
inline std::vector<int> DigitsOf(uint16_t mask)
{
    std::vector<int> digits;
    for (; mask; mask &= uint16_t(mask - 1))
        digits.push_back(DigitOf(mask));
    return digits;
}

// The cell indices of the slots of a unit, ascending slot order.
inline std::vector<int> CellsOf(int unit, uint16_t slots)
{
    std::vector<int> cells;
    for (; slots; slots &= uint16_t(slots - 1))
        cells.push_back(CellIndex(UnitCells[unit][std::countr_zero(slots)]));
    return cells;
}

// The cell indices of positions, in the same order.
inline std::vector<int> CellIndices(const std::vector<int>& positions)
{
    std::vector<int> cells;
    for (const int position : positions)
        cells.push_back(CellIndex(position));
    return cells;
}
