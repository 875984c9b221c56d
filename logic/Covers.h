#pragma once
// Choosing n of a few items, each a 9-bit mask, so that their masks together cover
// exactly n bits: the shape shared by naked and hidden subsets (cells covering digits,
// digits covering slots) and by fish (lines covering cross lines); at most n bits for
// finned fish, whose lines' places in the fin's block are left out of their masks.
#include "DigitMasks.h"

#include <array>
#include <bit>
#include <cstdint>

// Calls found(chosen, cover) for every choice of n of the first `count` items whose masks
// together cover at most n bits; `chosen` has bit i set for item i. A choice is dropped
// as soon as it covers more than n bits.
template <class Found>
void ForEachChoiceWithin(const uint16_t* masks, int count, int n, const Found& found, int from = 0,
    uint16_t chosen = 0, uint16_t cover = 0)
{
    const int have = DigitCount(chosen);
    if (have == n) {
        found(chosen, cover);
        return;
    }
    for (int item = from; item <= count - (n - have); ++item) {
        const uint16_t wider = cover | masks[item];
        if (DigitCount(wider) <= n)
            ForEachChoiceWithin(masks, count, n, found, item + 1, uint16_t(chosen | 1u << item), wider);
    }
}

// The same for the choices that cover exactly n bits.
template <class Found> void ForEachCover(const uint16_t* masks, int count, int n, const Found& found)
{
    ForEachChoiceWithin(masks, count, n, [&](uint16_t chosen, uint16_t cover) {
        if (DigitCount(cover) == n)
            found(chosen, cover);
    });
}

// The union of 1 << ids[i] over the items i chosen.
inline uint16_t Gather(uint16_t chosen, const uint8_t* ids)
{
    uint16_t gathered = 0;
    for (; chosen; chosen &= uint16_t(chosen - 1))
        gathered |= uint16_t(1u << ids[std::countr_zero(chosen)]);
    return gathered;
}

// The entries of `from` with 2..n bits, with their indices: what can take part in a
// cover of n (an entry with one bit is a single, one without bits plays no part).
struct CoverItems {
    std::array<uint16_t, 9> masks{};
    std::array<uint8_t, 9> ids{};
    int count = 0;
};
inline CoverItems ItemsForCover(const std::array<uint16_t, 9>& from, int n)
{
    CoverItems items;
    for (int id = 0; id < 9; ++id) {
        const int size = DigitCount(from[id]);
        if (size >= 2 && size <= n) {
            items.masks[items.count] = from[id];
            items.ids[items.count++] = uint8_t(id);
        }
    }
    return items;
}
