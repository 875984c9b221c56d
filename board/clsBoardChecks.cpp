// The rule tests on the board's texts and the completed board.
#include "BoardColors.h"
#include "GridGeometry.h"
#include "NumericReading.h"
#include "clsBoard.h"

#include <QAction>
#include <algorithm>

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

// The readings of the nine cells of a unit (GridGeometry.h).
std::array<int16_t, 9> UnitValues(const clsBoard& board, int unit)
{
    std::array<int16_t, 9> values{};
    for (int slot = 0; slot < 9; ++slot)
        values[slot] = ValueOf(board, CellIndex(UnitCells[unit][slot]));
    return values;
}
}

bool clsBoard::CheckHorizontal(int16_t intRow) const
{
    return UnitPasses(UnitValues(*this, intRow - 1));
}

bool clsBoard::CheckVertical(int16_t intColumn) const
{
    return UnitPasses(UnitValues(*this, FirstColumnUnit + intColumn - 1));
}

bool clsBoard::CheckSquare(int16_t intFieldIndex) const
{
    return UnitPasses(UnitValues(*this, FirstBlockUnit + BlockOf(PositionOf(intFieldIndex))));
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
    std::array<bool, UnitCount> units{};
    for (int unit = 0; unit < UnitCount; ++unit)
        units[unit] = UnitPasses(UnitValues(*this, unit));
    std::array<bool, 100> passes{};
    for (int position = 0; position < 81; ++position) {
        const int index = CellIndex(position);
        const auto& [row, column, square] = UnitsOf[position];
        passes[index] = txtField(index)->ShowsCandidates() || (units[row] && units[column] && units[square]);
    }
    return passes;
}

bool clsBoard::IsFinished() const
{
    const CellDigits digits = Digits();
    const std::array<bool, 100> passes = CheckAllFields();
    return std::find(digits.begin(), digits.end(), 0) == digits.end()
        && std::all_of(ordered.begin(), ordered.end(), [&passes](const clsFieldBox* cell) { return passes[cell->Index()]; });
}

void clsBoard::CheckFinished()
{
    // Finished: one digit 1 to 9 in every cell (the rules were checked before).
    const CellDigits digits = Digits();
    if (std::find(digits.begin(), digits.end(), 0) != digits.end())
        return;
    for (clsFieldBox* cell : Cells())
        cell->SetBackColor(BoardColors::Finished);
    emit boardFinished();
}
