// Naked and hidden singles. Besides its target, a single names the filled cells that
// prove it: for a naked single one cell with each other digit that the target sees, for
// a hidden single one cell with the digit that each other empty cell of the unit sees.
#include "DigitMasks.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

#include <algorithm>
#include <array>
#include <span>

namespace {
// The first filled peer of the position that holds the digit, or -1.
int PeerHolding(const CandidateGrid& grid, int position, int digit)
{
    for (const int peer : PeerList[position])
        if (grid.Value(peer) == digit)
            return peer;
    return -1;
}

// The proving positions of a single, one for each of up to eight other cells or digits; -1
// where no filled cell proves it.
struct Proof {
    std::array<int, 8> positions;
    size_t count = 0;
    void Add(int position) { positions[count++] = position; }
};

// The target's cell, then the proving positions' cells in reading order, each once.
std::vector<int> TargetAndProof(int target, Proof proof)
{
    const std::span<int> positions(proof.positions.data(), proof.count);
    std::ranges::sort(positions);
    std::vector<int> cells;
    cells.reserve(proof.count + 1);
    cells.push_back(CellIndex(target));
    for (size_t index = 0; index < positions.size(); ++index)
        if (positions[index] >= 0 && (index == 0 || positions[index] != positions[index - 1]))
            cells.push_back(CellIndex(positions[index]));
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
            Proof proof;
            for (int other = 1; other <= 9; ++other)
                if (other != digit)
                    proof.Add(PeerHolding(grid, position, other));
            steps.push_back({ Technique::NakedSingle, TargetAndProof(position, proof), {}, { digit },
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
            Proof proof;
            for (const int other : UnitCells[unit])
                if (other != target && grid.Value(other) == 0)
                    proof.Add(PeerHolding(grid, other, digit));
            steps.push_back({ Technique::HiddenSingle, TargetAndProof(target, proof), { UnitAt(unit) }, { digit },
                { { CellIndex(target), digit } }, {} });
        }
    }
    return steps;
}
