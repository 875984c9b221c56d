// Locked candidates: the places of a digit in one unit all lie in a second unit.
#include "DigitMasks.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

namespace {
// The unit other than `unit` that holds every given slot of `unit` (two or more), or -1: for a
// block, the row or the column through the first slot; for a row or column, the block.
int HoldingUnit(int unit, uint16_t slots)
{
    const int slot = std::countr_zero(slots);
    const int first = UnitCells[unit][slot];
    const auto within = [&](unsigned segment) { return (slots & ~segment) == 0; };
    if (unit < FirstBlockUnit)
        return within(0x007u << slot / 3 * 3) ? FirstBlockUnit + BlockOf(first) : -1;
    if (within(0x007u << slot / 3 * 3))
        return RowOf(first);
    if (within(0x049u << slot % 3))
        return FirstColumnUnit + ColumnOf(first);
    return -1;
}
}

std::vector<Step> FindLockedCandidates(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    const CandidateGrid::UnitDigitPlaces placesOfUnits = grid.DigitPlacesOfUnits();
    for (int unit = 0; unit < UnitCount; ++unit) {
        const std::array<uint16_t, 9>& places = placesOfUnits[size_t(unit)];
        for (int digit = 1; digit <= 9; ++digit) {
            const uint16_t slots = places[digit - 1];
            if (DigitCount(slots) < 2)
                continue;
            const int other = HoldingUnit(unit, slots);
            // The slots are places of the digit in the other unit too: it goes only when that
            // unit has more.
            if (other < 0 || DigitCount(placesOfUnits[size_t(other)][size_t(digit - 1)]) == DigitCount(slots))
                continue;
            std::vector<CellDigit> eliminations;
            for (const uint8_t position : UnitCells[other])
                if (!InUnit(position, unit) && grid.Has(position, digit))
                    eliminations.push_back({ CellIndex(position), digit });
            steps.push_back({ Technique::LockedCandidates, CellsOf(unit, slots), { UnitAt(unit), UnitAt(other) },
                { digit }, {}, std::move(eliminations) });
        }
    }
    return steps;
}
