/*
 * Writes each cell's text and pads every cell to the widest one so the columns line up. Rows are
 * then framed in boxes of three, with rules whose dash counts match a box's printed width.
 */
#include "PencilMarkGrid.h"

#include "DigitMasks.h"

#include <algorithm>
#include <array>

namespace {
std::string CellText(uint8_t digit, uint16_t marks)
{
    if (digit != 0)
        return std::string(1, char('0' + digit));
    std::string text;
    for (int candidate = 1; candidate <= 9; ++candidate)
        if (marks == 0 || (marks & DigitBit(candidate)))
            text += char('0' + candidate);
    return text;
}

// A rule across the grid: its corners and joints, and dashes for each box's width.
std::string Rule(char corner, char joint, char end, size_t boxWidth)
{
    const std::string dashes(boxWidth, '-');
    return corner + dashes + joint + dashes + joint + dashes + end + '\n';
}
}

std::string WritePencilMarkGrid(const CellDigits& digits, const CellMarks& marks)
{
    std::array<std::string, 81> cells;
    size_t width = 1;
    for (int position = 0; position < 81; ++position) {
        cells[position] = CellText(digits[position], marks[position]);
        width = std::max(width, cells[position].size());
    }
    // A box row is "| " and three cells of width + 1 characters each. With width 1, the seven
    // characters after the bar are matched by seven dashes per box in each rule.
    const size_t boxWidth = 3 * (width + 1) + 1;
    std::string grid = Rule('.', '.', '.', boxWidth);
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6)
            grid += Rule(':', '+', ':', boxWidth);
        for (int col = 0; col < 9; ++col) {
            if (col % 3 == 0)
                grid += "| ";
            const std::string& cell = cells[9 * row + col];
            // Each cell is padded to the common width, plus one space to separate it from the
            // next.
            grid += cell + std::string(width - cell.size() + 1, ' ');
        }
        grid += "|\n";
    }
    return grid + Rule('\'', '\'', '\'', boxWidth);
}
