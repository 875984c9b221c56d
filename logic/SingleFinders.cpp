// Naked and hidden singles.
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

std::vector<Step> FindNakedSingles(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    for (int position = 0; position < 81; ++position) {
        const uint16_t candidates = grid.Candidates(position);
        if (grid.Value(position) == 0 && std::has_single_bit(candidates)) {
            const int cell = CellIndex(position);
            const int digit = DigitOf(candidates);
            steps.push_back({ Technique::NakedSingle, { cell }, {}, { digit }, { { cell, digit } }, {} });
        }
    }
    return steps;
}

std::vector<Step> FindHiddenSingles(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    for (int unit = 0; unit < UnitCount; ++unit) {
        const uint16_t once = PlacesIn(unit, [&](int position) { return grid.Candidates(position); }).once;
        for (uint16_t rest = once; rest; rest &= uint16_t(rest - 1)) {
            const uint16_t bit = rest & uint16_t(-rest);
            int slot = 0;
            while (!(grid.Candidates(UnitCells[unit][slot]) & bit))
                ++slot;
            const int cell = CellIndex(UnitCells[unit][slot]);
            const int digit = DigitOf(bit);
            steps.push_back({ Technique::HiddenSingle, { cell }, { UnitAt(unit) }, { digit }, { { cell, digit } }, {} });
        }
    }
    return steps;
}
