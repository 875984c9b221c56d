// The rule tests on the board's texts and the completed board.
#include "BoardColors.h"
#include "NumericReading.h"
#include "clsBoard.h"

#include <QAction>

namespace {
// A unit of nine cells fails when one of the digits 1 to 9 stands in two or more of
// them; other numbers (0 for empty, anything outside 1 to 9, a reading too large for
// 16 bits) take part in no comparison.
bool UnitPasses(const std::array<int16_t, 9>& values)
{
    unsigned seen = 0;
    for (const int16_t value : values) {
        if (value < 1 || value > 9)
            continue;
        const unsigned bit = 1u << value;
        if (seen & bit)
            return false;
        seen |= bit;
    }
    return true;
}

int16_t ValueOf(const clsBoard& board, int index)
{
    return WholeNumberReading(board.txtField(index)->text().toStdString());
}

int SquareStart(int index)
{
    return (index - 1) / 3 * 3 + 1;
}
}

bool clsBoard::CheckHorizontal(int16_t intRow) const
{
    std::array<int16_t, 9> values{};
    for (int col = 1; col <= 9; ++col)
        values[col - 1] = ValueOf(*this, 10 * intRow + col);
    return UnitPasses(values);
}

bool clsBoard::CheckVertical(int16_t intColumn) const
{
    std::array<int16_t, 9> values{};
    for (int row = 1; row <= 9; ++row)
        values[row - 1] = ValueOf(*this, 10 * row + intColumn);
    return UnitPasses(values);
}

bool clsBoard::CheckSquare(int16_t intFieldIndex) const
{
    const int firstRow = SquareStart(intFieldIndex / 10);
    const int firstCol = SquareStart(intFieldIndex % 10);
    std::array<int16_t, 9> values{};
    int n = 0;
    for (int row = firstRow; row < firstRow + 3; ++row)
        for (int col = firstCol; col < firstCol + 3; ++col)
            values[n++] = ValueOf(*this, 10 * row + col);
    return UnitPasses(values);
}

bool clsBoard::CheckField(int16_t intFieldNo) const
{
    if (txtField(intFieldNo)->ShowsCandidates())
        return true;
    const bool row = CheckHorizontal(int16_t(intFieldNo / 10));
    const bool column = CheckVertical(int16_t(intFieldNo % 10));
    const bool square = CheckSquare(intFieldNo);
    return row && column && square;
}

std::array<bool, 100> clsBoard::CheckAllFields() const
{
    // The same answers as CheckField for every cell, with each of the 27 units read once.
    std::array<bool, 10> rows{}, columns{}, squares{};
    for (int16_t n = 1; n <= 9; ++n) {
        rows[n] = CheckHorizontal(n);
        columns[n] = CheckVertical(n);
        const int firstRow = (n - 1) / 3 * 3 + 1;
        const int firstCol = (n - 1) % 3 * 3 + 1;
        squares[n] = CheckSquare(int16_t(10 * firstRow + firstCol));
    }
    std::array<bool, 100> passes{};
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const int index = 10 * row + col;
            const int square = (row - 1) / 3 * 3 + (col - 1) / 3 + 1;
            passes[index] = txtField(index)->ShowsCandidates() || (rows[row] && columns[col] && squares[square]);
        }
    return passes;
}

void clsBoard::CheckFinished()
{
    // Finished: one digit 1 to 9 in every cell (the rules were checked before).
    for (const clsFieldBox* cell : Cells())
        if (DigitIn(*cell) == 0)
            return;
    for (clsFieldBox* cell : Cells())
        cell->SetBackColor(BoardColors::Finished);
}
