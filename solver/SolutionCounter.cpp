#include "SolutionCounter.h"

#include <array>
#include <cstdint>

namespace {
// The 27 units (rows, columns, squares) as their cells, and the 20 peers of each cell.
constexpr auto Units = [] {
    std::array<std::array<uint8_t, 9>, 27> units{};
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            units[i][j] = uint8_t(9 * i + j);
            units[9 + i][j] = uint8_t(9 * j + i);
            units[18 + i][j] = uint8_t(27 * (i / 3) + 3 * (i % 3) + 9 * (j / 3) + j % 3);
        }
    return units;
}();

constexpr auto Peers = [] {
    std::array<std::array<uint8_t, 20>, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
        int count = 0;
        for (int other = 0; other < 81; ++other) {
            const bool sameRow = other / 9 == cell / 9;
            const bool sameCol = other % 9 == cell % 9;
            const bool sameSquare = other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3;
            if (other != cell && (sameRow || sameCol || sameSquare))
                peers[cell][count++] = uint8_t(other);
        }
    }
    return peers;
}();

constexpr uint16_t AllDigits = 0x1FF;

bool IsSingle(uint16_t mask)
{
    return mask != 0 && (mask & (mask - 1)) == 0;
}

int DigitCount(uint16_t mask)
{
    return __builtin_popcount(mask);
}

// A grid under search: per cell the digits still possible (one bit for a filled cell).
// Filling a cell takes its digit out of its peers; the search copies the whole state at
// each guess, which is 200 bytes.
class Search {
public:
    explicit Search(const clsShadow& grid)
    {
        candidates.fill(AllDigits);
        for (int cell = 0; cell < 81; ++cell) {
            const int value = grid.At(cell).FieldValue;
            if (value >= 1 && value <= 9 && !Fill(cell, uint16_t(1u << (value - 1))))
                broken = true; // the given digits repeat in a unit
        }
    }

    int Count(int limit)
    {
        if (broken || !Propagate())
            return 0;
        // The open cell with the fewest candidates; none left means a solution.
        int best = -1;
        int bestCount = 10;
        for (int cell = 0; cell < 81 && bestCount > 2; ++cell)
            if (!filled[cell] && DigitCount(candidates[cell]) < bestCount) {
                best = cell;
                bestCount = DigitCount(candidates[cell]);
            }
        if (best < 0)
            return 1;
        int found = 0;
        for (uint16_t rest = candidates[best]; rest != 0 && found < limit; rest &= rest - 1) {
            Search guess = *this;
            if (guess.Fill(best, rest & uint16_t(-rest)))
                found += guess.Count(limit - found);
        }
        return found;
    }

private:
    // Puts the digit into the cell; false when that contradicts the grid.
    bool Fill(int cell, uint16_t bit)
    {
        if (filled[cell] || !(candidates[cell] & bit))
            return false;
        filled[cell] = true;
        candidates[cell] = bit;
        for (const uint8_t peer : Peers[cell]) {
            if (filled[peer] && candidates[peer] == bit)
                return false;
            candidates[peer] &= uint16_t(~bit);
        }
        return true;
    }

    // Fills naked and hidden singles until none is left; false at a contradiction: a
    // cell without candidates, or a digit that has no place left in a unit.
    bool Propagate()
    {
        for (bool changed = true; changed;) {
            changed = false;
            for (int cell = 0; cell < 81; ++cell) {
                if (filled[cell])
                    continue;
                if (candidates[cell] == 0)
                    return false;
                if (IsSingle(candidates[cell])) {
                    if (!Fill(cell, candidates[cell]))
                        return false;
                    changed = true;
                }
            }
            for (const auto& unit : Units) {
                uint16_t once = 0;
                uint16_t twice = 0;
                for (const uint8_t cell : unit) {
                    twice |= once & candidates[cell];
                    once |= candidates[cell];
                }
                if (once != AllDigits)
                    return false;
                for (uint16_t single = once & uint16_t(~twice); single != 0; single &= single - 1) {
                    const uint16_t bit = single & uint16_t(-single);
                    for (const uint8_t cell : unit)
                        if (candidates[cell] & bit) {
                            if (!filled[cell]) {
                                if (!Fill(cell, bit))
                                    return false;
                                changed = true;
                            }
                            break;
                        }
                }
            }
        }
        return true;
    }

    std::array<uint16_t, 81> candidates{};
    std::array<bool, 81> filled{};
    bool broken = false;
};
}

int CountSolutions(const clsShadow& grid, int limit)
{
    return Search(grid).Count(limit);
}
