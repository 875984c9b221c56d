#pragma once
// The grid's geometry for the techniques. Inside the logic a cell is its flat position
// 0..80 in reading order and a unit is its index 0..26: rows 0..8, columns 9..17,
// blocks 18..26. A unit's nine cells are its "slots" 0..8 (left to right, top to
// bottom), so a set of places within a unit is a 9-bit mask. At the interface (Step)
// a cell is 10 x row + column and a unit is a kind with a number 1..9.
#include "CellDigits.h"
#include "Step.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

inline constexpr int UnitCount = 27;
inline constexpr int FirstColumnUnit = 9;
inline constexpr int FirstBlockUnit = 18;

inline constexpr int RowOf(int position) { return position / 9; }
inline constexpr int ColumnOf(int position) { return position % 9; }
inline constexpr int BlockOf(int position) { return position / 27 * 3 + position % 9 / 3; }

// True when two different cells share a row, column or block.
inline constexpr bool Sees(int position, int other)
{
    return position != other
        && (RowOf(position) == RowOf(other) || ColumnOf(position) == ColumnOf(other) || BlockOf(position) == BlockOf(other));
}

// The cells of each unit, slot by slot.
inline constexpr auto UnitCells = [] {
    std::array<std::array<uint8_t, 9>, UnitCount> cells{};
    for (int i = 0; i < 9; ++i)
        for (int slot = 0; slot < 9; ++slot) {
            cells[i][slot] = uint8_t(9 * i + slot);
            cells[FirstColumnUnit + i][slot] = uint8_t(9 * slot + i);
            cells[FirstBlockUnit + i][slot] = uint8_t(i / 3 * 27 + i % 3 * 3 + slot / 3 * 9 + slot % 3);
        }
    return cells;
}();

// The 20 peers of each cell as a list.
inline constexpr auto PeerList = [] {
    std::array<std::array<uint8_t, 20>, 81> peers{};
    for (int cell = 0; cell < 81; ++cell)
        for (int other = 0, n = 0; other < 81; ++other)
            if (Sees(cell, other))
                peers[cell][n++] = uint8_t(other);
    return peers;
}();

inline constexpr Unit UnitAt(int unit) { return { Unit::Kind(unit / 9), unit % 9 + 1 }; }
inline constexpr uint16_t DigitBit(int digit) { return uint16_t(1u << (digit - 1)); }
inline int DigitOf(uint16_t bit) { return std::countr_zero(bit) + 1; }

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

// The units 0..26 that hold a cell: its row, its column and its block.
inline constexpr std::array<int, 3> UnitsOf(int position)
{
    return { RowOf(position), FirstColumnUnit + ColumnOf(position), FirstBlockUnit + BlockOf(position) };
}

inline constexpr bool InUnit(int position, int unit)
{
    return UnitsOf(position)[unit / 9] == unit;
}
