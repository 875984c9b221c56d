#include "DigitCache.h"

#include <gtest/gtest.h>

// A digit's value is made again exactly when its places change, whatever the other digits do.
TEST(DigitCache, MakesADigitsValueAgainOnlyWhenItsPlacesChange)
{
    DigitCache<int> cache;
    int made = 0;
    const auto valueOf = [&](const CandidateGrid& grid, int digit) {
        return cache.Of(grid.DigitPlacesOfUnits(), digit, [&] { return ++made; });
    };
    CandidateGrid grid;
    EXPECT_EQ(valueOf(grid, 5), 1);
    EXPECT_EQ(valueOf(grid, 5), 1);
    EXPECT_EQ(valueOf(grid, 6), 2);
    grid.Eliminate(40, 6); // the 6 loses a place, the 5 keeps its own
    EXPECT_EQ(valueOf(grid, 5), 1);
    EXPECT_EQ(valueOf(grid, 6), 3);
    grid.Place(80, 5); // the 5 loses places in row 9, column 9 and block 9
    EXPECT_EQ(valueOf(grid, 5), 4);
    EXPECT_EQ(valueOf(grid, 5), 4);
}
