// Naked and hidden subsets of two, three and four.
#include "Covers.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "PartCache.h"
#include "StepNumbering.h"

namespace {
// The subsets of a unit rest on its cells' candidates alone: each unit's steps are kept
// (PartCache.h), per kind and size of subset.
// n cells of a unit, each with 2..n candidates, that hold n digits between them.
std::vector<Step> FindNakedSubsets(const CandidateGrid& grid, int n, Technique technique)
{
    thread_local std::array<UnitCache<std::vector<Step>>, 3> keptOfSize; // of 2, 3 and 4
    return StepsOfEveryUnit(grid, keptOfSize[size_t(n - 2)], [&](int unit) {
        std::vector<Step> steps;
        const CoverItems cells = ItemsForCover(UnitKey(grid, unit), n);
        ForEachCover(cells.masks.data(), cells.count, n, [&](uint16_t chosen, uint16_t digits) {
            const uint16_t slots = Gather(chosen, cells.ids.data());
            std::vector<CellDigit> eliminations;
            for (int slot = 0; slot < 9; ++slot) {
                const int position = UnitCells[unit][slot];
                if (!(slots >> slot & 1))
                    for (const int digit : DigitsOf(grid.Candidates(position) & digits))
                        eliminations.push_back({ CellIndex(position), digit });
            }
            if (!eliminations.empty())
                steps.push_back({ technique, CellsOf(unit, slots), { UnitAt(unit) }, DigitsOf(digits), {},
                    std::move(eliminations) });
        });
        return steps;
    });
}

// n digits of a unit, each with 2..n places, that have n places between them.
std::vector<Step> FindHiddenSubsets(const CandidateGrid& grid, int n, Technique technique)
{
    const CandidateGrid::UnitDigitPlaces places = grid.DigitPlacesOfUnits();
    thread_local std::array<UnitCache<std::vector<Step>>, 3> keptOfSize; // of 2, 3 and 4
    return StepsOfEveryUnit(grid, keptOfSize[size_t(n - 2)], [&](int unit) {
        std::vector<Step> steps;
        const CoverItems digitItems = ItemsForCover(places[size_t(unit)], n);
        ForEachCover(digitItems.masks.data(), digitItems.count, n, [&](uint16_t chosen, uint16_t slots) {
            const uint16_t digits = Gather(chosen, digitItems.ids.data());
            std::vector<CellDigit> eliminations;
            for (uint16_t rest = slots; rest; rest &= uint16_t(rest - 1)) {
                const int position = UnitCells[unit][std::countr_zero(rest)];
                for (const int digit : DigitsOf(grid.Candidates(position) & uint16_t(~digits)))
                    eliminations.push_back({ CellIndex(position), digit });
            }
            if (!eliminations.empty())
                steps.push_back({ technique, CellsOf(unit, slots), { UnitAt(unit) }, DigitsOf(digits), {},
                    std::move(eliminations) });
        });
        return steps;
    });
}
}

std::vector<Step> FindNakedPairs(const CandidateGrid& grid) { return FindNakedSubsets(grid, 2, Technique::NakedPair); }
std::vector<Step> FindNakedTriples(const CandidateGrid& grid) { return FindNakedSubsets(grid, 3, Technique::NakedTriple); }
std::vector<Step> FindNakedQuads(const CandidateGrid& grid) { return FindNakedSubsets(grid, 4, Technique::NakedQuad); }
std::vector<Step> FindHiddenPairs(const CandidateGrid& grid) { return FindHiddenSubsets(grid, 2, Technique::HiddenPair); }
std::vector<Step> FindHiddenTriples(const CandidateGrid& grid) { return FindHiddenSubsets(grid, 3, Technique::HiddenTriple); }
std::vector<Step> FindHiddenQuads(const CandidateGrid& grid) { return FindHiddenSubsets(grid, 4, Technique::HiddenQuad); }
