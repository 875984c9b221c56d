#pragma once
// A set of cells of a grid, by flat position 0..80 in reading order, as 128 bits.
#include <bit>
#include <cstdint>

struct CellSet {
    uint64_t low = 0;  // positions 0..63
    uint64_t high = 0; // positions 64..80

    constexpr void Add(int cell) { (cell < 64 ? low : high) |= uint64_t(1) << (cell & 63); }
    constexpr void Remove(int cell) { (cell < 64 ? low : high) &= ~(uint64_t(1) << (cell & 63)); }
    constexpr bool Has(int cell) const { return ((cell < 64 ? low : high) >> (cell & 63)) & 1; }

    // The first position in the set at or after `from`, or 81 when there is none.
    int NextFrom(int from) const
    {
        if (from < 64) {
            const uint64_t rest = low & (~uint64_t(0) << from);
            if (rest)
                return std::countr_zero(rest);
            from = 64;
        }
        if (from > 80)
            return 81;
        const uint64_t rest = high & (~uint64_t(0) << (from - 64));
        return rest ? 64 + std::countr_zero(rest) : 81;
    }

    bool operator==(const CellSet& other) const = default;

    CellSet operator&(const CellSet& other) const { return { low & other.low, high & other.high }; }
    CellSet& operator|=(const CellSet& other)
    {
        low |= other.low;
        high |= other.high;
        return *this;
    }
};
