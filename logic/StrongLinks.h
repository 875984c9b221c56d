#pragma once
// Strong links of a digit: the units where it has exactly two places, so that one of the
// two holds it.
#include "CandidateGrid.h"
#include "DigitMasks.h"
#include "GridGeometry.h"

#include <array>
#include <bit>
#include <vector>

struct StrongLink {
    int unit;
    std::array<int, 2> places; // positions, in reading order
};

// The units from `from` up to, not including, `to` where the digit has exactly two places,
// from the places of the digits in every unit (CandidateGrid::DigitPlacesOfUnits).
inline std::vector<StrongLink> StrongLinks(const CandidateGrid::UnitDigitPlaces& places, int digit, int from, int to)
{
    std::vector<StrongLink> links;
    for (int unit = from; unit < to; ++unit) {
        const uint16_t slots = places[unit][digit - 1];
        if (DigitCount(slots) == 2)
            links.push_back({ unit, { UnitCells[unit][std::countr_zero(slots)], UnitCells[unit][std::bit_width(slots) - 1] } });
    }
    return links;
}
