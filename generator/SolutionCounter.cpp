#include "SolutionCounter.h"

#include <array>

namespace {
class Counter {
public:
    explicit Counter(const clsShadow& grid)
    {
        for (int cell = 0; cell < 81; ++cell) {
            const int value = grid.At(cell).FieldValue;
            if (value < 1 || value > 9) {
                empty[emptyCount++] = uint8_t(cell);
                continue;
            }
            const uint16_t bit = uint16_t(1u << (value - 1));
            if ((rows[cell / 9] | cols[cell % 9] | squares[SquareOf(cell)]) & bit)
                broken = true;
            Place(cell, bit);
        }
    }

    int Count(int limit)
    {
        if (broken)
            return 0;
        // The empty cell with the fewest candidates; none left means a solution.
        int bestPosition = -1;
        uint16_t bestFree = 0;
        int bestCount = 10;
        for (int position = 0; position < emptyCount; ++position) {
            const int cell = empty[position];
            const uint16_t free = uint16_t(~(rows[cell / 9] | cols[cell % 9] | squares[SquareOf(cell)]) & 0x1FF);
            const int count = DigitCount(free);
            if (count < bestCount) {
                bestCount = count;
                bestPosition = position;
                bestFree = free;
                if (count <= 1)
                    break;
            }
        }
        if (bestPosition < 0)
            return 1;
        if (bestCount == 0)
            return 0;
        const int cell = empty[bestPosition];
        empty[bestPosition] = empty[--emptyCount];
        int found = 0;
        for (uint16_t rest = bestFree; rest != 0 && found < limit; rest &= rest - 1) {
            const uint16_t bit = rest & uint16_t(-rest);
            Place(cell, bit);
            found += Count(limit - found);
            Remove(cell, bit);
        }
        empty[emptyCount++] = empty[bestPosition];
        empty[bestPosition] = uint8_t(cell);
        return found;
    }

private:
    static int SquareOf(int cell) { return cell / 27 * 3 + cell % 9 / 3; }
    void Place(int cell, uint16_t bit)
    {
        rows[cell / 9] |= bit;
        cols[cell % 9] |= bit;
        squares[SquareOf(cell)] |= bit;
    }
    void Remove(int cell, uint16_t bit)
    {
        rows[cell / 9] &= uint16_t(~bit);
        cols[cell % 9] &= uint16_t(~bit);
        squares[SquareOf(cell)] &= uint16_t(~bit);
    }

    std::array<uint16_t, 9> rows{}, cols{}, squares{};
    std::array<uint8_t, 81> empty{};
    int emptyCount = 0;
    bool broken = false;
};
}

int CountSolutions(const clsShadow& grid, int limit)
{
    return Counter(grid).Count(limit);
}
