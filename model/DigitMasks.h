#pragma once
// Sets of digits as 9-bit masks, bit d - 1 for digit d: a cell's candidates, the digits
// a unit holds. Mode A, the solution counter and the logical techniques all reason in
// this one form, and find a digit with one place left in a unit the same way.
#include "GridGeometry.h"

#include <array>
#include <bit>
#include <cstdint>

inline constexpr uint16_t AllDigits = 0x1FF;

inline constexpr uint16_t DigitBit(int digit) { return uint16_t(1u << (digit - 1)); }
// The lowest digit of a mask that is not empty.
inline int DigitOf(uint16_t mask) { return std::countr_zero(mask) + 1; }

// The number of digits in a mask, from a table: without a CPU-specific build,
// std::popcount is a library call, and the solver counts candidates millions of times.
inline constexpr auto DigitCountTable = [] {
    std::array<uint8_t, 512> table{};
    for (unsigned mask = 1; mask < 512; ++mask)
        table[mask] = uint8_t(table[mask & (mask - 1)] + 1);
    return table;
}();

inline int DigitCount(uint16_t mask) { return DigitCountTable[mask & AllDigits]; }

// Where the digits can go in a unit, from the candidates of its cells: the digits that
// some cell can take, and those that exactly one cell can take (a hidden single).
struct UnitPlaces {
    uint16_t some = 0;
    uint16_t once = 0;
};

// candidatesOf(position) gives a cell's candidates, 0 for a filled cell.
template <class CandidatesOf> UnitPlaces PlacesIn(int unit, const CandidatesOf& candidatesOf)
{
    uint16_t some = 0, twice = 0;
    for (const uint8_t position : UnitCells[unit]) {
        const uint16_t candidates = candidatesOf(int(position));
        twice |= some & candidates;
        some |= candidates;
    }
    return { some, uint16_t(some & ~twice) };
}
