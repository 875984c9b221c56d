// Naked and hidden singles.
#include "Finders.h"
#include "GridUnits.h"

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
        const std::array<uint16_t, 9> places = grid.DigitPlaces(unit);
        for (int digit = 1; digit <= 9; ++digit)
            if (std::has_single_bit(places[digit - 1])) {
                const int cell = CellIndex(UnitCells[unit][std::countr_zero(places[digit - 1])]);
                steps.push_back({ Technique::HiddenSingle, { cell }, { UnitAt(unit) }, { digit }, { { cell, digit } }, {} });
            }
    }
    return steps;
}
