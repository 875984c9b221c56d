#pragma once
// The digits that each of the 27 units of a grid holds, one digit mask (DigitMasks.h) a
// unit, by unit number (GridGeometry.h). Values outside 1 to 9 take part in no rule, so
// they set no bit; a digit that stands twice in a unit sets its bit once.
#include "DigitMasks.h"
#include "GridGeometry.h"
#include "clsShadow.h"

#include <array>
#include <cstdint>

class UnitMasks {
public:
    // The units of an empty grid.
    UnitMasks() = default;
    explicit UnitMasks(const clsShadow& grid)
    {
        for (int position = 0; position < 81; ++position)
            Place(position, grid.At(position).FieldValue);
    }

    void Place(int position, int value) { Add(position, RuleBit(value)); }
    // The digits of `bits` put into / taken out of the three units of a cell.
    void Add(int position, uint16_t bits)
    {
        for (const uint8_t unit : UnitsOf[position])
            held_[unit] |= bits;
    }
    void Take(int position, uint16_t bits)
    {
        for (const uint8_t unit : UnitsOf[position])
            held_[unit] &= uint16_t(~bits);
    }

    uint16_t Held(int unit) const { return held_[unit]; }
    // The digits that no cell of the row, column and square of the cell holds, the
    // cell itself excepted when it is empty.
    uint16_t FreeDigits(int position) const
    {
        const auto& units = UnitsOf[position];
        return uint16_t(~(held_[units[0]] | held_[units[1]] | held_[units[2]]) & AllDigits);
    }

private:
    static uint16_t RuleBit(int value)
    {
        const unsigned shift = unsigned(value - 1);
        return shift < 9 ? uint16_t(1u << shift) : uint16_t(0);
    }

    std::array<uint16_t, UnitCount> held_{};
};
