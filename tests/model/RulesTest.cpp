/*
 * Tests the rule checks of clsShadow on grids set by hand. CheckHorizontal, CheckVertical and
 * CheckSquare judge one cell's value against its unit, and CheckField passes only when all three
 * do. CheckPossibilities builds an empty cell's candidate list, and CheckSingle fills cells that
 * have a single candidate. DeleteNumbers empties cells either in reading order or at random.
 */
#include "clsShadow.h"

#include <gtest/gtest.h>

namespace {
void Set(clsShadow& grid, int row, int col, int value)
{
    grid.Cell(row, col).FieldValue = int16_t(value);
}

// A full valid grid: (row, col) holds ((row - 1) * 3 + (row - 1) / 3 + col - 1) % 9 + 1.
clsShadow FullGrid()
{
    clsShadow grid;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col)
            Set(grid, row, col, ((row - 1) * 3 + (row - 1) / 3 + col - 1) % 9 + 1);
    return grid;
}
}

// Both 4s in row 2 fail their row, while the 7 passes, and column 1 holds only one 4.
TEST(Rules, ARepeatedDigitFailsItsRowOnly)
{
    clsShadow grid;
    Set(grid, 2, 1, 4);
    Set(grid, 2, 6, 4);
    Set(grid, 2, 3, 7);
    EXPECT_FALSE(grid.CheckHorizontal(2, 1));
    EXPECT_FALSE(grid.CheckHorizontal(2, 6));
    EXPECT_TRUE(grid.CheckHorizontal(2, 3));
    EXPECT_FALSE(grid.CheckField(2, 1));
    EXPECT_TRUE(grid.CheckVertical(2, 1));
}

// Row 3 with one empty cell passes; a second empty cell in the row makes the check fail.
TEST(Rules, AnEmptyCellPassesOnlyWhenItIsTheOnlyEmptyOne)
{
    clsShadow grid = FullGrid();
    Set(grid, 3, 3, 0);
    EXPECT_TRUE(grid.CheckHorizontal(3, 3));
    Set(grid, 3, 8, 0);
    EXPECT_FALSE(grid.CheckHorizontal(3, 3));
}

// The 8 at (4, 7) shares the square of (5, 9); the 8s at (3, 9) and (7, 7) lie in the squares
// above and below it.
TEST(Rules, TheSquareOfCell59IsRows4To6Columns7To9)
{
    clsShadow grid;
    Set(grid, 5, 9, 8);
    Set(grid, 4, 7, 8);
    EXPECT_FALSE(grid.CheckSquare(5, 9));
    Set(grid, 4, 7, 0);
    Set(grid, 3, 9, 8); // same column, other square
    Set(grid, 7, 7, 8);
    EXPECT_TRUE(grid.CheckSquare(5, 9));
}

// 1 and 2 share row 5, 3 shares column 5, and 4 shares the square of rows 4 to 6 and columns 4 to
// 6, which leaves 5 to 9.
TEST(Rules, CandidatesAreTheDigitsFoundNowhereAround)
{
    clsShadow grid;
    Set(grid, 5, 1, 1);
    Set(grid, 5, 9, 2);
    Set(grid, 9, 5, 3);
    Set(grid, 4, 4, 4);
    grid.CheckPossibilities(5, 5, true);
    EXPECT_EQ(grid.Cell(5, 5).PossibilitiesAsString(), "56789");
    EXPECT_EQ(grid.Cell(5, 5).FieldValue, 0);
}

TEST(Rules, CheckPossibilitiesLeavesAFilledCellAlone)
{
    clsShadow grid;
    Set(grid, 1, 1, 6);
    grid.Cell(1, 1).Possibilities.Add(2);
    // With true, a filled cell keeps both its value and its old list.
    grid.CheckPossibilities(1, 1, true);
    EXPECT_EQ(grid.Cell(1, 1).FieldValue, 6);
    EXPECT_EQ(grid.Cell(1, 1).PossibilitiesAsString(), "2");

    // With false, the value 6 is cleared and the list is rebuilt; on an otherwise empty grid that
    // gives all nine digits.
    grid.CheckPossibilities(1, 1, false); // recomputes and empties the cell
    EXPECT_EQ(grid.Cell(1, 1).FieldValue, 0);
    EXPECT_EQ(grid.Cell(1, 1).PossibilitiesAsString(), "123456789");
}

TEST(Rules, ValuesOutsideOneToNineTakePartInNoRule)
{
    clsShadow grid;
    Set(grid, 1, 2, 12);
    Set(grid, 1, 3, -1);
    Set(grid, 1, 4, 12);
    // Neither 12 nor -1 removes a candidate, and the repeated 12 causes no failure.
    grid.CheckPossibilities(1, 1, true);
    EXPECT_EQ(grid.Cell(1, 1).PossibilitiesAsString(), "123456789");
}

TEST(Rules, ModeAFillsTheSingleCandidate)
{
    clsShadow grid = FullGrid();
    const int16_t missing = grid.Cell(6, 2).FieldValue;
    Set(grid, 6, 2, 0);
    // With false, every single is filled and true is returned; the second call finds nothing left
    // and returns false.
    EXPECT_TRUE(grid.CheckSingle(false));
    EXPECT_EQ(grid.Cell(6, 2).FieldValue, missing);
    EXPECT_FALSE(grid.CheckSingle(false));
}

TEST(Rules, ModeAWithOnlyOneStopsAtTheFirstSingle)
{
    clsShadow grid = FullGrid();
    const int16_t first = grid.Cell(2, 2).FieldValue;
    Set(grid, 2, 2, 0);
    Set(grid, 8, 8, 0);
    // With true, it stops after (2, 2), the first in reading order, even though (8, 8) also has a
    // single candidate.
    EXPECT_TRUE(grid.CheckSingle(true));
    EXPECT_EQ(grid.Cell(2, 2).FieldValue, first);
    EXPECT_EQ(grid.Cell(8, 8).FieldValue, 0);
}

TEST(Rules, ModeALeavesCellsWithoutCandidatesAndGivensAlone)
{
    clsShadow grid;
    for (int col = 2; col <= 9; ++col)
        Set(grid, 1, col, col - 1); // 1..8 in row 1
    Set(grid, 2, 1, 9);             // 9 in column 1: cell (1, 1) has no candidate
    // Cell (1, 1) has no candidate, so it is left empty and nothing counts as filled.
    EXPECT_FALSE(grid.CheckSingle(false));
    EXPECT_EQ(grid.Cell(1, 1).FieldValue, 0);

    clsShadow given = FullGrid();
    Set(given, 4, 4, 0);
    given.Cell(4, 4).WasPreset = true;
    // A given cell is skipped even when it is empty and has exactly one candidate.
    EXPECT_FALSE(given.CheckSingle(false));
    EXPECT_EQ(given.Cell(4, 4).FieldValue, 0);
}

TEST(Rules, DeleteNumbersEmptiesCellsInReadingOrder)
{
    clsShadow grid = FullGrid();
    for (int i = 0; i < 81; ++i)
        grid.At(i).WasPreset = true;
    // With false, the first three cells in reading order are emptied and lose their given flag.
    grid.DeleteNumbers(3, false);
    for (int col = 1; col <= 4; ++col) {
        EXPECT_EQ(grid.Cell(1, col).FieldValue == 0, col <= 3) << col;
        EXPECT_EQ(grid.Cell(1, col).WasPreset, col > 3) << col;
    }
    EXPECT_EQ(grid.SetCount(), 78);
}

TEST(Rules, DeleteNumbersAtRandomEmptiesExactlyTheQuantity)
{
    clsShadow grid = FullGrid();
    // 81 - 56 = 25 digits remain.
    grid.DeleteNumbers(56, true);
    EXPECT_EQ(grid.SetCount(), 25);

    clsShadow empty;
    empty.DeleteNumbers(5, true);
    EXPECT_EQ(empty.SetCount(), 0);
    // Asking for 30 when 25 remain empties the grid without failing.
    grid.DeleteNumbers(30, true); // more than are left: stops when the grid is empty
    EXPECT_EQ(grid.SetCount(), 0);
}
