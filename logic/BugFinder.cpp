// BUG+1 (bivalue universal grave plus one): were every empty cell down to two candidates
// and every digit down to two places or none in each unit, the puzzle would have no
// solution or several. When one cell has three candidates and spoils that pattern only by
// one digit with three places in each of its units, that digit must stand there.
#include "DigitMasks.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

namespace {
// The one empty cell with other than two candidates, when it has three and all other
// empty cells two; -1 otherwise.
int TheCellWithThree(const CandidateGrid& grid)
{
    int found = -1;
    for (int position = 0; position < 81; ++position) {
        const int count = DigitCount(grid.Candidates(position));
        if (grid.Value(position) != 0 || count == 2)
            continue;
        if (count != 3 || found >= 0)
            return -1;
        found = position;
    }
    return found;
}
}

std::vector<Step> FindBugPlusOne(const CandidateGrid& grid)
{
    const int cell = TheCellWithThree(grid);
    if (cell < 0)
        return {};
    uint16_t third = 0; // the digit with three places in the cell's units
    const CandidateGrid::UnitDigitPlaces places = grid.DigitPlacesOfUnits();
    for (int unit = 0; unit < UnitCount; ++unit) {
        const std::array<uint16_t, 9>& digitPlaces = places[size_t(unit)];
        uint16_t threes = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            const int places = DigitCount(digitPlaces[digit - 1]);
            if (places == 3)
                threes |= DigitBit(digit);
            else if (places != 0 && places != 2)
                return {};
        }
        if (!InUnit(cell, unit)) {
            if (threes)
                return {};
        } else if (DigitCount(threes) != 1 || (third && threes != third)) {
            return {};
        } else {
            third = threes;
        }
    }
    if (!(grid.Candidates(cell) & third))
        return {};
    const auto& units = UnitsOf[cell];
    return { { Technique::BugPlusOne, { CellIndex(cell) }, { UnitAt(units[0]), UnitAt(units[1]), UnitAt(units[2]) },
        { DigitOf(third) }, { { CellIndex(cell), DigitOf(third) } }, {} } };
}
