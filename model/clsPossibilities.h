#pragma once
// The candidate list of one cell: the digits 1 to 9 that may still stand in it,
// in ascending order, positions counted from 1. Candidates are distinct digits
// appended in ascending order, so the list is kept as a 9-bit mask (bit d-1 for
// digit d); the first entry is the lowest set bit.
#include "DigitMasks.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

class clsPossibilities {
public:
    int Count() const { return DigitCount(mask_); }

    // The entry at position 1..Count().
    int16_t Item(int position) const
    {
        if (position < 1 || position > Count())
            throw std::out_of_range("candidate position out of range");
        uint16_t rest = mask_;
        for (int i = 1; i < position; ++i)
            rest &= rest - 1;
        return static_cast<int16_t>(std::countr_zero(rest) + 1);
    }

    // Appends a digit; the list stays ascending, so it must be larger than the last entry.
    void Add(int digit)
    {
        if (digit < 1 || digit > 9 || (mask_ >> (digit - 1)) != 0)
            throw std::invalid_argument("a candidate is a digit larger than the last one");
        mask_ |= uint16_t(1u << (digit - 1));
    }

    void Remove(int position) { RemoveDigit(Item(position)); }
    void RemoveDigit(int digit)
    {
        if (digit >= 1 && digit <= 9)
            mask_ &= uint16_t(~(1u << (digit - 1)));
    }
    void Clear() { mask_ = 0; }

    uint16_t Mask() const { return mask_; }
    void SetMask(uint16_t mask) { mask_ = mask & AllDigits; }

    bool operator==(const clsPossibilities&) const = default;

private:
    uint16_t mask_ = 0;
};
