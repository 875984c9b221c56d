/*
 * Tests how clsShadow picks a guess. GetFirstAvailable looks only at empty cells that have
 * candidates, takes those with the fewest candidates and picks one at random. It then removes that
 * cell's smallest candidate from its list and returns it, along with the cell's row and column.
 * The static helpers order and pick items such as "2_15", whose count comes before the underscore.
 * Seeded random digits draw from 1 to 9 evenly and repeat from the same seed.
 */
#include "RandomDigit.h"
#include "clsShadow.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// Adds the digits to the cell's list in the given order; since Add refuses a smaller digit after a
// larger one, lists must be given ascending.
void GiveList(clsShadow& grid, int row, int col, std::initializer_list<int> digits)
{
    for (int digit : digits)
        grid.Cell(row, col).Possibilities.Add(digit);
}

// Every cell filled, so that only the cells given a list below take part.
clsShadow FilledGrid()
{
    clsShadow grid;
    for (int cell = 0; cell < 81; ++cell)
        grid.At(cell).FieldValue = 1;
    return grid;
}

void Empty(clsShadow& grid, int row, int col)
{
    grid.Cell(row, col).FieldValue = 0;
}
}

// With no cell taking part, the result is 0 and row and column are set to 10, one past the grid;
// all lists stay as they were.
TEST(GuessOrdering, NothingToTryGivesZeroAndTen)
{
    clsShadow grid = FilledGrid();
    GiveList(grid, 3, 3, { 2, 4 }); // a filled cell never takes part
    Empty(grid, 7, 7);              // an empty cell without candidates neither
    int16_t row = 0;
    int16_t col = 0;
    EXPECT_EQ(grid.GetFirstAvailable(row, col), 0);
    EXPECT_EQ(row, 10);
    EXPECT_EQ(col, 10);
    EXPECT_EQ(grid.Cell(3, 3).PossibilitiesAsString(), "24");
}

TEST(GuessOrdering, TakesTheSmallestCandidateOutOfTheList)
{
    clsShadow grid = FilledGrid();
    Empty(grid, 6, 2);
    GiveList(grid, 6, 2, { 4, 8 });
    int16_t row = 0;
    int16_t col = 0;
    // The smallest candidate 4 is returned and removed from the list, but the cell itself stays
    // empty, so setting the value is left to the caller.
    EXPECT_EQ(grid.GetFirstAvailable(row, col), 4);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(grid.Cell(6, 2).PossibilitiesAsString(), "8");
    EXPECT_EQ(grid.Cell(6, 2).FieldValue, 0);
}

// The two cells with two candidates beat the three cells with three, so only (1, 5) and (4, 4) can
// win; over 2000 seeded runs each should come close to half, within 120.
TEST(GuessOrdering, ChoosesAtRandomAmongTheFewestOnly)
{
    SeedRandomDigits(11);
    std::map<int, int> chosen;
    for (int n = 0; n < 2000; ++n) {
        clsShadow grid = FilledGrid();
        for (auto [row, col] : { std::pair{ 1, 5 }, std::pair{ 4, 4 } }) {
            Empty(grid, row, col);
            GiveList(grid, row, col, { 3, 7 });
        }
        for (auto [row, col] : { std::pair{ 1, 1 }, std::pair{ 9, 9 }, std::pair{ 5, 5 } }) {
            Empty(grid, row, col);
            GiveList(grid, row, col, { 1, 2, 3 });
        }
        int16_t row = 0;
        int16_t col = 0;
        grid.GetFirstAvailable(row, col);
        ++chosen[10 * row + col];
    }
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_NEAR(chosen[15], 1000, 120);
    EXPECT_NEAR(chosen[44], 1000, 120);
}

// Twelve cells tie: nine in row 2 and three in row 8. Over 900 seeded runs only the row 2 cells
// come up, so the pick never reaches past the ninth tied cell in reading order.
TEST(GuessOrdering, OnlyTheFirstNineOfManyTiedCellsCanBeChosen)
{
    SeedRandomDigits(12);
    std::set<int> chosen;
    for (int n = 0; n < 900; ++n) {
        clsShadow grid = FilledGrid();
        for (int col = 1; col <= 9; ++col) {
            Empty(grid, 2, col);
            GiveList(grid, 2, col, { 5, 6 });
        }
        for (int col = 1; col <= 3; ++col) {
            Empty(grid, 8, col);
            GiveList(grid, 8, col, { 5, 6 });
        }
        int16_t row = 0;
        int16_t col = 0;
        grid.GetFirstAvailable(row, col);
        chosen.insert(10 * row + col);
    }
    EXPECT_EQ(chosen, (std::set<int>{ 21, 22, 23, 24, 25, 26, 27, 28, 29 }));
}

TEST(GuessOrdering, SortItemsByCountKeepingTheOrderOfEquals)
{
    std::vector<std::string> items{ "3_11", "2_15", "3_22", "2_44" };
    // Items are ordered by the count before the underscore, and equal counts keep their given
    // order, as a stable sort would.
    clsShadow::SortPossibilites(items);
    EXPECT_EQ(items, (std::vector<std::string>{ "2_15", "2_44", "3_11", "3_22" }));
    EXPECT_EQ(clsShadow::SortStrip("7_38"), 7);

    // GetSortItem shrinks the list to the items with the lowest count and returns one of those.
    const std::string item = clsShadow::GetSortItem(items);
    EXPECT_EQ(items, (std::vector<std::string>{ "2_15", "2_44" }));
    EXPECT_TRUE(item == "2_15" || item == "2_44");
}

TEST(RandomDigit, DrawsEveryDigitAndRepeatsFromASeed)
{
    SeedRandomDigits(5);
    std::map<int, int> counts;
    std::vector<int> first;
    for (int n = 0; n < 9000; ++n) {
        const int digit = GetRandomDigit();
        ++counts[digit];
        if (n < 20)
            first.push_back(digit);
    }
    // Every digit from 1 to 9 appears and nothing outside that range; each lands within 150 of
    // 1000 in 9000 draws.
    ASSERT_EQ(counts.size(), 9u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 9);
    for (auto [digit, count] : counts)
        EXPECT_NEAR(count, 1000, 150) << digit;

    // Seeding with 5 again must replay the same first 20 draws.
    SeedRandomDigits(5);
    for (int expected : first)
        EXPECT_EQ(GetRandomDigit(), expected);
}
