#pragma once
// The geometry of the 81 cells, in one place for every layer. A cell is its position
// 0..80 in reading order (or, where players see it, its index 10 x row + column); a unit
// is its number 0..26: rows 0..8, columns 9..17, squares 18..26, each in reading order.
// A unit's nine cells are its slots 0..8, left to right and top to bottom.
#include "CellSet.h"

#include <array>
#include <cstdint>

inline constexpr int UnitCount = 27;
inline constexpr int FirstColumnUnit = 9;
inline constexpr int FirstBlockUnit = 18;

inline constexpr int RowOf(int position) { return position / 9; }
inline constexpr int ColumnOf(int position) { return position % 9; }
inline constexpr int BlockOf(int position) { return position / 27 * 3 + position % 9 / 3; }

// A cell's index 10 x row + column (11..99) from its position, and back.
inline constexpr int CellIndex(int position) { return 10 * (position / 9 + 1) + position % 9 + 1; }
inline constexpr int PositionOf(int cellIndex) { return 9 * (cellIndex / 10 - 1) + cellIndex % 10 - 1; }

// True when two different cells share a row, column or square.
inline constexpr bool Sees(int position, int other)
{
    return position != other
        && (RowOf(position) == RowOf(other) || ColumnOf(position) == ColumnOf(other) || BlockOf(position) == BlockOf(other));
}

// The units of each cell: its row, its column and its square, in that order.
inline constexpr auto UnitsOf = [] {
    std::array<std::array<uint8_t, 3>, 81> units{};
    for (int position = 0; position < 81; ++position)
        units[position] = { uint8_t(RowOf(position)), uint8_t(FirstColumnUnit + ColumnOf(position)),
            uint8_t(FirstBlockUnit + BlockOf(position)) };
    return units;
}();

inline constexpr bool InUnit(int position, int unit) { return UnitsOf[position][unit / 9] == unit; }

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

// The 20 peers of each cell (the other cells of its row, column and square), as a list
// in reading order and as a set.
inline constexpr auto PeerList = [] {
    std::array<std::array<uint8_t, 20>, 81> peers{};
    for (int position = 0; position < 81; ++position)
        for (int other = 0, n = 0; other < 81; ++other)
            if (Sees(position, other))
                peers[position][n++] = uint8_t(other);
    return peers;
}();

inline constexpr auto PeersOf = [] {
    std::array<CellSet, 81> peers{};
    for (int position = 0; position < 81; ++position)
        for (const uint8_t peer : PeerList[position])
            peers[position].Add(peer);
    return peers;
}();
