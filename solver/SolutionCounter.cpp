#include "SolutionCounter.h"

#include "clsPossibilities.h"

#include <bit>

namespace {
constexpr uint16_t AllDigits = 0x1FF;

// The units of each cell: its row (0-8), its column (9-17) and its square (18-26).
constexpr auto UnitsOf = [] {
    std::array<std::array<uint8_t, 3>, 81> units{};
    for (int cell = 0; cell < 81; ++cell)
        units[cell] = { uint8_t(cell / 9), uint8_t(9 + cell % 9), uint8_t(18 + cell / 27 * 3 + cell % 9 / 3) };
    return units;
}();

// The cells of each unit, numbered as in UnitsOf.
constexpr auto CellsOf = [] {
    std::array<std::array<uint8_t, 9>, 27> cells{};
    std::array<int, 27> filled{};
    for (int cell = 0; cell < 81; ++cell)
        for (int unit : UnitsOf[cell])
            cells[unit][filled[unit]++] = uint8_t(cell);
    return cells;
}();

class Counter {
public:
    Counter(const CellDigits& puzzle, std::vector<CellDigits>* found) : found(found)
    {
        for (int cell = 0; cell < 81; ++cell) {
            const int digit = puzzle[cell];
            if (digit < 1 || digit > 9) {
                empty[emptyCount++] = uint8_t(cell);
                continue;
            }
            const uint16_t bit = uint16_t(1u << (digit - 1));
            if (Free(cell) & bit)
                Place(cell, bit);
            else
                broken = true;
        }
    }

    int Count(int limit) { return broken ? 0 : Search(limit); }

private:
    uint16_t Free(int cell) const
    {
        const auto& units = UnitsOf[cell];
        return uint16_t(~(held[units[0]] | held[units[1]] | held[units[2]]) & AllDigits);
    }
    void Place(int cell, uint16_t bit)
    {
        digits[cell] = bit;
        for (int unit : UnitsOf[cell])
            held[unit] |= bit;
    }
    void Remove(int cell, uint16_t bit)
    {
        digits[cell] = 0;
        for (int unit : UnitsOf[cell])
            held[unit] &= uint16_t(~bit);
    }

    // The cell to fill next and the digits it may take: a cell with no or one candidate,
    // else a digit that only one cell of a unit can take, else a cell with the fewest
    // candidates. False when a unit has no place left for one of its digits.
    bool Choose(int& position, uint16_t& choices)
    {
        std::array<uint16_t, 81> free;
        int bestCount = 10;
        for (int p = 0; p < emptyCount; ++p) {
            const int cell = empty[p];
            free[cell] = Free(cell);
            const int count = DigitCount(free[cell]);
            if (count < bestCount) {
                bestCount = count;
                position = p;
                choices = free[cell];
                if (count <= 1)
                    return true;
            }
        }
        for (int unit = 0; unit < 27; ++unit) {
            uint16_t once = 0, twice = 0;
            for (int cell : CellsOf[unit])
                if (digits[cell] == 0) {
                    twice |= once & free[cell];
                    once |= free[cell];
                }
            if ((once | held[unit]) != AllDigits)
                return false;
            const uint16_t only = once & uint16_t(~twice);
            if (only == 0)
                continue;
            const uint16_t bit = only & uint16_t(-only);
            for (int p = 0; p < emptyCount; ++p)
                if (UnitsOf[empty[p]][unit / 9] == unit && (free[empty[p]] & bit)) {
                    position = p;
                    choices = bit;
                    return true;
                }
        }
        return true;
    }

    int Search(int limit)
    {
        if (emptyCount == 0) {
            if (found) {
                CellDigits solution{};
                for (int cell = 0; cell < 81; ++cell)
                    solution[cell] = uint8_t(std::countr_zero(digits[cell]) + 1);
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
            solutions += Search(limit - solutions);
            Remove(cell, bit);
        }
        empty[emptyCount++] = empty[position];
        empty[position] = uint8_t(cell);
        return solutions;
    }

    std::array<uint16_t, 27> held{};   // per unit, the digits its cells hold
    std::array<uint16_t, 81> digits{}; // per cell, its digit as a bit; 0 empty
    std::array<uint8_t, 81> empty{};
    int emptyCount = 0;
    bool broken = false;
    std::vector<CellDigits>* found;
};
}

int CountSolutions(const CellDigits& puzzle, int limit, std::vector<CellDigits>* found)
{
    return limit > 0 ? Counter(puzzle, found).Count(limit) : 0;
}

int CountSolutions(const clsShadow& grid, int limit)
{
    return CountSolutions(DigitsOf(grid), limit);
}
