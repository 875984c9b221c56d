// Naked and hidden singles. Besides its target, a single names the filled cells that
// prove it: for a naked single one cell with each other digit that the target sees, for
// a hidden single one cell with the digit that each other empty cell of the unit sees.
#include "DigitMasks.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

#include <algorithm>

namespace {
// The first filled peer of the position that holds the digit, or -1.
int PeerHolding(const CandidateGrid& grid, int position, int digit)
{
    for (const int peer : PeerList[position])
        if (grid.Value(peer) == digit)
            return peer;
    return -1;
}

// The target's cell, then the proving positions' cells in reading order, each once.
std::vector<int> TargetAndProof(int target, std::vector<int> proof)
{
    std::ranges::sort(proof);
    proof.erase(std::unique(proof.begin(), proof.end()), proof.end());
    std::vector<int> cells{ CellIndex(target) };
    for (const int position : proof)
        if (position >= 0)
            cells.push_back(CellIndex(position));
    return cells;
}

// Blocks first, then rows and columns: the order in which players scan for a digit.
constexpr std::array<int, UnitCount> ScanOrder = [] {
    std::array<int, UnitCount> order{};
    for (int index = 0; index < UnitCount; ++index)
        order[size_t(index)] = (index + FirstBlockUnit) % UnitCount;
    return order;
}();
}

std::vector<Step> FindNakedSingles(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    for (int position = 0; position < 81; ++position) {
        const uint16_t candidates = grid.Candidates(position);
        if (grid.Value(position) == 0 && DigitCount(candidates) == 1) {
            const int digit = DigitOf(candidates);
            std::vector<int> proof;
            for (int other = 1; other <= 9; ++other)
                if (other != digit)
                    proof.push_back(PeerHolding(grid, position, other));
            steps.push_back({ Technique::NakedSingle, TargetAndProof(position, std::move(proof)), {}, { digit },
                { { CellIndex(position), digit } }, {} });
        }
    }
    return steps;
}

std::vector<Step> FindHiddenSingles(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    for (const int unit : ScanOrder) {
        const uint16_t once = PlacesIn(unit, [&](int position) { return grid.Candidates(position); }).once;
        for (uint16_t rest = once; rest; rest &= uint16_t(rest - 1)) {
            const uint16_t bit = rest & uint16_t(-rest);
            int slot = 0;
            while (!(grid.Candidates(UnitCells[unit][slot]) & bit))
                ++slot;
            const int target = UnitCells[unit][slot];
            const int digit = DigitOf(bit);
            std::vector<int> proof;
            for (const int other : UnitCells[unit])
                if (other != target && grid.Value(other) == 0)
                    proof.push_back(PeerHolding(grid, other, digit));
            steps.push_back({ Technique::HiddenSingle, TargetAndProof(target, std::move(proof)), { UnitAt(unit) }, { digit },
                { { CellIndex(target), digit } }, {} });
        }
    }
    return steps;
}
