// ALS-XZ: two almost locked sets A and B (n cells of one unit with n + 1 digits between
// them) and a restricted common digit x, whose places in A all see its places in B. The x
// is in at most one of the sets; the other is then locked and holds each of its digits. So
// a digit z of both is in A or in B, and goes from every cell that sees all its places in both.
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

#include <algorithm>

namespace {
// The largest set taken: bigger sets are hard to spot on paper, and their number, and the
// pairs of them to check, grow fast with the size (four cells: a third more time on top1465).
constexpr int MaxSetCells = 3;

bool IsEmpty(const CellSet& set) { return (set.low | set.high) == 0; }
bool IsWithin(const CellSet& set, const CellSet& within)
{
    return (set.low & ~within.low) == 0 && (set.high & ~within.high) == 0;
}

std::vector<int> CellIndices(const CellSet& set)
{
    std::vector<int> cells;
    for (int position = set.NextFrom(0); position < 81; position = set.NextFrom(position + 1))
        cells.push_back(CellIndex(position));
    return cells;
}

struct AlmostLockedSet {
    int unit;
    CellSet cells;
    uint16_t digits;
    std::array<CellSet, 9> places;    // per digit, its cells in the set
    std::array<CellSet, 9> seenByAll; // per digit, the cells that see all its places in the set
};

// A set is taken in the first unit that holds it (rows, then columns, then blocks): a
// block's set in one line is that line's as well, a single cell is its row's.
bool IsInAnEarlierUnit(int unit, const CellSet& cells)
{
    const int first = cells.NextFrom(0);
    bool oneRow = true, oneColumn = true;
    for (int position = first; position < 81; position = cells.NextFrom(position + 1)) {
        oneRow = oneRow && RowOf(position) == RowOf(first);
        oneColumn = oneColumn && ColumnOf(position) == ColumnOf(first);
    }
    return (unit >= FirstColumnUnit && oneRow) || (unit >= FirstBlockUnit && oneColumn);
}

// Calls found(subset, digits) for every choice of up to MaxSetCells of the `count` cells
// whose candidates number one more than the cells chosen (bits of `subset`). A choice is
// dropped as soon as its candidates are too many for any set.
template <class Found>
void ForEachAlmostLockedSet(const std::array<uint16_t, 9>& candidates, int count, const Found& found, int from = 0,
    unsigned subset = 0, uint16_t digits = 0)
{
    for (int cell = from; cell < count; ++cell) {
        const unsigned wider = subset | 1u << cell;
        const uint16_t more = digits | candidates[size_t(cell)];
        const int size = DigitCount(uint16_t(wider));
        if (DigitCount(more) > MaxSetCells + 1)
            continue;
        if (DigitCount(more) == size + 1)
            found(wider, more);
        if (size < MaxSetCells)
            ForEachAlmostLockedSet(candidates, count, found, cell + 1, wider, more);
    }
}

std::vector<AlmostLockedSet> AlmostLockedSets(const CandidateGrid& grid)
{
    std::vector<AlmostLockedSet> sets;
    for (int unit = 0; unit < UnitCount; ++unit) {
        std::array<int, 9> empty{};
        std::array<uint16_t, 9> candidates{};
        int count = 0;
        for (const uint8_t position : UnitCells[unit])
            if (grid.Value(position) == 0) {
                candidates[size_t(count)] = grid.Candidates(position);
                empty[size_t(count++)] = position;
            }
        ForEachAlmostLockedSet(candidates, count, [&](unsigned subset, uint16_t digits) {
            AlmostLockedSet set{ unit, {}, digits, {}, {} };
            for (unsigned rest = subset; rest; rest &= rest - 1) {
                const int position = empty[size_t(std::countr_zero(rest))];
                set.cells.Add(position);
                for (uint16_t its = grid.Candidates(position); its; its &= uint16_t(its - 1))
                    set.places[size_t(std::countr_zero(its))].Add(position);
            }
            if (IsInAnEarlierUnit(unit, set.cells))
                return;
            for (uint16_t rest = digits; rest; rest &= uint16_t(rest - 1)) {
                const CellSet& places = set.places[size_t(std::countr_zero(rest))];
                CellSet seen{ ~uint64_t(0), ~uint64_t(0) };
                for (int position = places.NextFrom(0); position < 81; position = places.NextFrom(position + 1))
                    seen = seen & PeersOf[position];
                set.seenByAll[size_t(std::countr_zero(rest))] = seen;
            }
            sets.push_back(set);
        });
    }
    return sets;
}
}

std::vector<Step> FindAlsXz(const CandidateGrid& grid)
{
    std::array<CellSet, 9> candidates{}; // per digit, the cells where it is a candidate
    for (int position = 0; position < 81; ++position)
        for (uint16_t digits = grid.Candidates(position); digits; digits &= uint16_t(digits - 1))
            candidates[size_t(std::countr_zero(digits))].Add(position);
    const std::vector<AlmostLockedSet> sets = AlmostLockedSets(grid);
    std::vector<Step> steps;
    for (size_t i = 0; i < sets.size(); ++i)
        for (size_t j = i + 1; j < sets.size(); ++j) {
            const AlmostLockedSet& a = sets[i];
            const AlmostLockedSet& b = sets[j];
            const uint16_t common = a.digits & b.digits;
            if (DigitCount(common) < 2 || !IsEmpty(a.cells & b.cells))
                continue;
            for (uint16_t xs = common; xs; xs &= uint16_t(xs - 1)) {
                const int x = DigitOf(xs);
                if (!IsWithin(b.places[x - 1], a.seenByAll[x - 1]))
                    continue;
                for (uint16_t zs = common & uint16_t(~DigitBit(x)); zs; zs &= uint16_t(zs - 1)) {
                    const int z = DigitOf(zs);
                    const CellSet targets = a.seenByAll[z - 1] & b.seenByAll[z - 1] & candidates[z - 1];
                    if (IsEmpty(targets))
                        continue;
                    std::vector<int> cells = CellIndices(a.cells);
                    const std::vector<int> cellsOfB = CellIndices(b.cells);
                    Step step{ Technique::AlsXz, cells, { UnitAt(a.unit), UnitAt(b.unit) }, { x, z }, {}, {}, {} };
                    step.cells.insert(step.cells.end(), cellsOfB.begin(), cellsOfB.end());
                    for (const int cell : CellIndices(targets))
                        step.eliminations.push_back({ cell, z });
                    step.chains = { { { std::move(cells), z, true } }, { { cellsOfB, z, true } } };
                    steps.push_back(std::move(step));
                }
            }
        }
    return steps;
}
