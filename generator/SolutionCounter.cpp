#include "SolutionCounter.h"

#include "CellSet.h"

#include <bit>

namespace {
constexpr uint16_t AllDigits = 0x1FF;

// The 27 units (rows, columns, squares), each as its 9 cells.
constexpr auto Units = [] {
    std::array<std::array<uint8_t, 9>, 27> units{};
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            units[i][j] = uint8_t(9 * i + j);
            units[9 + i][j] = uint8_t(9 * j + i);
            units[18 + i][j] = uint8_t(i / 3 * 27 + i % 3 * 3 + j / 3 * 9 + j % 3);
        }
    return units;
}();

// The number of digits in a mask (a table: the baseline processor has no bit count).
constexpr auto DigitCount = [] {
    std::array<uint8_t, 512> counts{};
    for (int mask = 1; mask < 512; ++mask)
        counts[mask] = uint8_t(counts[mask & (mask - 1)] + 1);
    return counts;
}();

template <typename Visit> void ForEachPeer(int cell, Visit visit)
{
    const CellSet& peers = PeersOf[cell];
    for (uint64_t rest = peers.low; rest != 0; rest &= rest - 1)
        visit(std::countr_zero(rest));
    for (uint64_t rest = peers.high; rest != 0; rest &= rest - 1)
        visit(64 + std::countr_zero(rest));
}

// One position of the search: the candidates of every cell (a placed cell keeps its one
// digit) and which cells are placed.
class Position {
public:
    Position() { candidates.fill(AllDigits); }

    // Places the digits of a puzzle and every single that follows; false on a
    // contradiction.
    bool PlaceAll(const CellDigits& puzzle)
    {
        for (int cell = 0; cell < 81; ++cell) {
            const int digit = puzzle[cell];
            if (digit >= 1 && digit <= 9 && !Assign(cell, uint16_t(1u << (digit - 1))))
                return false;
        }
        return Settle();
    }

    // Places the digit bit and every single that follows; false on a contradiction.
    bool Place(int cell, uint16_t bit) { return Assign(cell, bit) && Settle(); }

    bool Solved() const { return open == 0; }

    // An open cell with the fewest candidates.
    int GuessCell() const
    {
        int best = -1;
        int bestCount = 10;
        for (int cell = 0; cell < 81; ++cell) {
            if (placed[cell])
                continue;
            const int count = DigitCount[candidates[cell]];
            if (count < bestCount) {
                best = cell;
                bestCount = count;
                if (count == 2)
                    break;
            }
        }
        return best;
    }

    uint16_t Candidates(int cell) const { return candidates[cell]; }

    CellDigits Digits() const
    {
        CellDigits digits{};
        for (int cell = 0; cell < 81; ++cell)
            digits[cell] = uint8_t(std::countr_zero(candidates[cell]) + 1);
        return digits;
    }

private:
    // Places one digit and takes it from the peers; peers left with one candidate wait
    // in `pending`.
    bool Assign(int cell, uint16_t bit)
    {
        if (placed[cell])
            return candidates[cell] == bit;
        if (!(candidates[cell] & bit))
            return false;
        candidates[cell] = bit;
        placed[cell] = true;
        --open;
        bool possible = true;
        ForEachPeer(cell, [&](int peer) {
            if (!(candidates[peer] & bit))
                return;
            candidates[peer] &= uint16_t(~bit);
            if (candidates[peer] == 0)
                possible = false;
            else if (!placed[peer] && (candidates[peer] & (candidates[peer] - 1)) == 0)
                pending[pendingCount++] = uint8_t(peer);
        });
        return possible;
    }

    // Places naked singles, then hidden singles, until neither is left.
    bool Settle()
    {
        for (;;) {
            while (pendingCount > 0) {
                const int cell = pending[--pendingCount];
                if (!Assign(cell, candidates[cell]))
                    return false;
            }
            bool placedAny = false;
            for (const auto& unit : Units) {
                uint16_t once = 0, twice = 0;
                for (int cell : unit) {
                    twice |= once & candidates[cell];
                    once |= candidates[cell];
                }
                if (once != AllDigits)
                    return false;
                for (uint16_t only = once & uint16_t(~twice); only != 0; only &= only - 1) {
                    const uint16_t bit = only & uint16_t(-only);
                    for (int cell : unit)
                        if ((candidates[cell] & bit) && !placed[cell]) {
                            if (!Assign(cell, bit))
                                return false;
                            placedAny = true;
                        }
                }
            }
            if (!placedAny && pendingCount == 0)
                return true;
        }
    }

    std::array<uint16_t, 81> candidates;
    std::array<bool, 81> placed{};
    std::array<uint8_t, 81> pending{};
    int pendingCount = 0;
    int open = 81;
};

// Depth first over the guesses, until `limit` solutions are found.
int Count(const Position& position, int limit, std::vector<CellDigits>* found)
{
    if (position.Solved()) {
        if (found)
            found->push_back(position.Digits());
        return 1;
    }
    const int cell = position.GuessCell();
    int solutions = 0;
    for (uint16_t rest = position.Candidates(cell); rest != 0 && solutions < limit; rest &= rest - 1) {
        Position next = position;
        if (next.Place(cell, rest & uint16_t(-rest)))
            solutions += Count(next, limit - solutions, found);
    }
    return solutions;
}
}

int CountSolutions(const CellDigits& puzzle, int limit, std::vector<CellDigits>* found)
{
    Position start;
    if (limit <= 0 || !start.PlaceAll(puzzle))
        return 0;
    return Count(start, limit, found);
}

int CountSolutions(const clsShadow& grid, int limit)
{
    return CountSolutions(DigitsOf(grid), limit);
}
