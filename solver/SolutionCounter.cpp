/*
 * Counts solutions depth first, in place. The constructor lists the empty cells and enters the
 * givens into the unit masks, marking the board broken when a given clashes. Search then asks
 * Choose for a cell and its digits, places each digit in turn, recurses with what is left of the
 * limit and undoes the placement. A chosen cell is swapped past emptyCount while its subtree runs
 * and put back afterwards, so each level sees the empty list in its own order.
 */
#include "SolutionCounter.h"

#include "DigitMasks.h"
#include "GridGeometry.h"
#include "UnitMasks.h"

#include <array>

namespace {
class Counter {
public:
    Counter(const CellDigits& puzzle, std::vector<CellDigits>* found) : found(found)
    {
        for (int cell = 0; cell < 81; ++cell) {
            const int digit = puzzle[cell];
            // Any value outside 1 to 9, such as 0, counts as an empty cell.
            if (digit < 1 || digit > 9) {
                empty[emptyCount++] = uint8_t(cell);
                continue;
            }
            const uint16_t bit = DigitBit(digit);
            // A given that FreeDigits does not allow marks the board broken, so Count answers 0
            // without searching.
            if (units.FreeDigits(cell) & bit)
                Place(cell, bit);
            else
                broken = true;
        }
    }

    int Count(int limit) { return broken ? 0 : Search(limit); }

private:
    void Place(int cell, uint16_t bit)
    {
        digits[cell] = bit;
        units.Add(cell, bit);
    }
    void Remove(int cell, uint16_t bit)
    {
        digits[cell] = 0;
        units.Take(cell, bit);
    }

    // The cell to fill next and the digits it may take: a cell with no or one candidate,
    // else a digit that only one cell of a unit can take, else a cell with the fewest
    // candidates. False when a unit has no place left for one of its digits.
    bool Choose(int& position, uint16_t& choices)
    {
        std::array<uint16_t, 81> free;
        // Ten is more than any candidate count, so the first empty cell always sets position.
        int bestCount = 10;
        for (int p = 0; p < emptyCount; ++p) {
            const int cell = empty[p];
            free[cell] = units.FreeDigits(cell);
            const int count = DigitCount(free[cell]);
            if (count < bestCount) {
                bestCount = count;
                position = p;
                choices = free[cell];
                // A count of 0 returns choices 0, so Search tries nothing and this branch yields
                // no solution.
                if (count <= 1)
                    return true;
            }
        }
        for (int unit = 0; unit < UnitCount; ++unit) {
            // Filled cells yield 0 here, so the entries of free that were never set for them are
            // not read.
            const UnitPlaces places = PlacesIn(unit, [&](int cell) { return digits[cell] ? uint16_t(0) : free[cell]; });
            if ((places.some | units.Held(unit)) != AllDigits)
                return false;
            if (places.once == 0)
                continue;
            // The lowest set bit of once; for example 0b0110 gives 0b0010.
            const uint16_t bit = places.once & uint16_t(-places.once);
            for (int p = 0; p < emptyCount; ++p)
                if (InUnit(empty[p], unit) && (free[empty[p]] & bit)) {
                    position = p;
                    choices = bit;
                    return true;
                }
        }
        // No forced digit was found, so the cell with the fewest candidates stands.
        return true;
    }

    int Search(int limit)
    {
        if (emptyCount == 0) {
            if (found) {
                CellDigits solution{};
                for (int cell = 0; cell < 81; ++cell)
                    solution[cell] = uint8_t(DigitOf(digits[cell]));
                found->push_back(solution);
            }
            return 1;
        }
        int position = 0;
        uint16_t choices = 0;
        if (!Choose(position, choices))
            return 0;
        const int cell = empty[position];
        empty[position] = empty[--emptyCount];
        int solutions = 0;
        for (uint16_t rest = choices; rest != 0 && solutions < limit; rest &= rest - 1) {
            const uint16_t bit = rest & uint16_t(-rest);
            Place(cell, bit);
            // Passing the remaining limit keeps the total at or below limit.
            solutions += Search(limit - solutions);
            Remove(cell, bit);
        }
        empty[emptyCount++] = empty[position];
        empty[position] = uint8_t(cell);
        return solutions;
    }

    UnitMasks units;
    std::array<uint16_t, 81> digits{}; // per cell, its digit as a bit; 0 empty
    std::array<uint8_t, 81> empty{};
    int emptyCount = 0;
    bool broken = false;
    std::vector<CellDigits>* found;
};
}

int CountSolutions(const CellDigits& puzzle, int limit, std::vector<CellDigits>* found)
{
    // A limit of 0 or less gives 0 without building a Counter.
    return limit > 0 ? Counter(puzzle, found).Count(limit) : 0;
}

int CountSolutions(const clsShadow& grid, int limit)
{
    return CountSolutions(DigitsOf(grid), limit);
}
