// Locked candidates: the places of a digit in one unit all lie in a second unit.
#include "DigitMasks.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

namespace {
// The unit other than `unit` that holds every given slot of `unit`, or -1.
int HoldingUnit(int unit, uint16_t slots)
{
    const int first = UnitCells[unit][std::countr_zero(slots)];
    for (const int other : UnitsOf[first]) {
        bool holdsAll = other != unit;
        for (uint16_t rest = slots; rest && holdsAll; rest &= uint16_t(rest - 1))
            holdsAll = InUnit(UnitCells[unit][std::countr_zero(rest)], other);
        if (holdsAll)
            return other;
    }
    return -1;
}
}

std::vector<Step> FindLockedCandidates(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    for (int unit = 0; unit < UnitCount; ++unit) {
        const std::array<uint16_t, 9> places = grid.DigitPlaces(unit);
        for (int digit = 1; digit <= 9; ++digit) {
            const uint16_t slots = places[digit - 1];
            if (DigitCount(slots) < 2)
                continue;
            const int other = HoldingUnit(unit, slots);
            if (other < 0)
                continue;
            std::vector<CellDigit> eliminations;
            for (const uint8_t position : UnitCells[other])
                if (!InUnit(position, unit) && grid.Has(position, digit))
                    eliminations.push_back({ CellIndex(position), digit });
            if (eliminations.empty())
                continue;
            steps.push_back({ Technique::LockedCandidates, CellsOf(unit, slots), { UnitAt(unit), UnitAt(other) },
                { digit }, {}, std::move(eliminations) });
        }
    }
    return steps;
}
