#include "PartCache.h"

#include <gtest/gtest.h>

// A part's value is made again exactly when its key changes, whatever the other parts do:
// a digit's key is its places, a unit's the candidates of its cells.
TEST(PartCache, MakesAPartsValueAgainOnlyWhenItsKeyChanges)
{
    int made = 0;
    const auto make = [&] { return ++made; };
    DigitCache<int> digits;
    const auto ofDigit = [&](const CandidateGrid& grid, int digit) {
        return digits.Of(size_t(digit - 1), DigitKey(grid.DigitPlacesOfUnits(), digit), make);
    };
    CandidateGrid grid;
    EXPECT_EQ(ofDigit(grid, 5), 1);
    EXPECT_EQ(ofDigit(grid, 5), 1);
    EXPECT_EQ(ofDigit(grid, 6), 2);
    grid.Eliminate(40, 6); // the 6 loses a place, the 5 keeps its own
    EXPECT_EQ(ofDigit(grid, 5), 1);
    EXPECT_EQ(ofDigit(grid, 6), 3);
    grid.Place(80, 5); // the 5 loses places in row 9, column 9 and block 9
    EXPECT_EQ(ofDigit(grid, 5), 4);
    EXPECT_EQ(ofDigit(grid, 5), 4);

    UnitCache<int> units;
    const auto ofUnit = [&](int unit) { return units.Of(size_t(unit), UnitKey(grid, unit), make); };
    EXPECT_EQ(ofUnit(0), 5);  // row 1
    EXPECT_EQ(ofUnit(26), 6); // block 9
    grid.Eliminate(4, 1);     // row 1, column 5, block 2
    EXPECT_EQ(ofUnit(0), 7);
    EXPECT_EQ(ofUnit(26), 6);
}
