#pragma once
// The digits that each row, column and square of a grid holds, as 9-bit masks.
// Values outside 1 to 9 take part in no rule, so they set no bit; a digit that stands
// twice in a unit sets its bit once. Cells are addressed by their flat position
// 0..80 in reading order.
#include "clsShadow.h"

#include <array>
#include <cstdint>

class UnitMasks {
public:
    explicit UnitMasks(const clsShadow& grid)
    {
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) {
                const uint16_t bit = DigitBit(grid.At(9 * row + col).FieldValue);
                rows_[row] |= bit;
                cols_[col] |= bit;
                squares_[row / 3 * 3 + col / 3] |= bit;
            }
    }

    void Place(int cell, int value)
    {
        const uint16_t bit = DigitBit(value);
        rows_[RowOf[cell]] |= bit;
        cols_[ColOf[cell]] |= bit;
        squares_[SquareOf[cell]] |= bit;
    }

    // The digits that no cell of the row, column and square of the cell holds, the
    // cell itself excepted when it is empty.
    uint16_t FreeDigits(int cell) const { return FreeDigits(RowOf[cell], ColOf[cell]); }
    // The same by row and column 0..8.
    uint16_t FreeDigits(int row, int col) const
    {
        return uint16_t(~(rows_[row] | cols_[col] | squares_[row / 3 * 3 + col / 3]) & 0x1FF);
    }

private:
    static uint16_t DigitBit(int value)
    {
        const unsigned shift = unsigned(value - 1);
        return shift < 9 ? uint16_t(1u << shift) : uint16_t(0);
    }

    static constexpr auto RowOf = [] {
        std::array<uint8_t, 81> table{};
        for (int i = 0; i < 81; ++i)
            table[i] = uint8_t(i / 9);
        return table;
    }();
    static constexpr auto ColOf = [] {
        std::array<uint8_t, 81> table{};
        for (int i = 0; i < 81; ++i)
            table[i] = uint8_t(i % 9);
        return table;
    }();
    static constexpr auto SquareOf = [] {
        std::array<uint8_t, 81> table{};
        for (int i = 0; i < 81; ++i)
            table[i] = uint8_t(i / 27 * 3 + i % 9 / 3);
        return table;
    }();

    std::array<uint16_t, 9> rows_{};
    std::array<uint16_t, 9> cols_{};
    std::array<uint16_t, 9> squares_{};
};
