// ALS-XZ and forcing chains on small grids: where they apply, the exact steps; where they
// must not, the near misses that a careless finder would take.
#include "FinderCase.h"

#include <gtest/gtest.h>

namespace {
// The ALS grid: A = 11 (1 2) and 12 (1 3) in row 1, B = 51 (2 4) and 52 (3 4) in row 5; the
// 2s of A and B see each other in column 1, and the 3s of both see 92 in column 2. The 2 of
// column 1, and the 1 and 4 of the sets in columns 1 and 2, have no cell to go from.
constexpr const char* AlsGrid = "r1-1 b1-1 c1-2 c2-3 r5-4 b4-4 92+3 11=12 12=13 51=24 52=34";

// The cell forcing grid: 11 (1 2); 11 = 1 makes 14 (1 3) a 3, 11 = 2 makes 41 (2 3) a 3,
// and either 3 leaves 44 (3 9) the 9. The 9 has no other place around 44.
constexpr const char* CellGrid = "r4-9 c4-9 b5-9 11=12 14=13 41=23 44=39";

// The digit forcing grid: the 7 of row 1 in 12 or 18. The 7 of 12 leaves 52 (3 7) the 3,
// the 7 of 18 leaves 58 (3 7) the 3: either way the 3 goes from 55, the third 3 of row 5.
constexpr const char* DigitGrid = "c2-7 c8-7 r5-7 r5-3 r1-7 12+7 18+7 52=37 58=37 55+3";

const FinderCase FinderCases[] = {
    { "AlsXz", FindAlsXz, AlsGrid, { "als-xz 11 12 51 52 | r1 r5 | 2 3 | 92-3" } },
    // 12 also holds a 2, which does not see the 2 of B: no digit is restricted to one set
    { "AlsXzNotWithoutARestrictedDigit", FindAlsXz, "r1-1 b1-1 c1-2 c2-3 r5-4 b4-4 92+3 11=12 12=123 51=24 52=34", {} },
    // B with the digits 2, 3, 4 and 5 in two cells is no almost locked set
    { "AlsXzNotWithTooManyDigits", FindAlsXz, "r1-1 b1-1 c1-2 c2-3 r5-4 b4-4 92+3 11=12 12=13 51=245 52=34", {} },
    // without 92, no cell with a 3 sees both 3s: those in rows 1 and 5 see one each
    { "AlsXzNotWhereNoCellSeesBothZ", FindAlsXz, "r1-1 b1-1 c1-2 c2-3 r5-4 b4-4 11=12 12=13 51=24 52=34", {} },
    { "CellForcingChain", FindCellForcingChains, CellGrid, { "cell-forcing-chain 11 | | 1 2 | 44=9" } },
    // whichever of 1, 2 and 3 is in 11, a 9 lands in 14, 21 or 22, and each of them sees 24
    { "CellForcingChainWithThreeCases", FindCellForcingChains, "12-9 13-9 25-9 26-9 11=123 14=19 21=29 22=39",
        { "cell-forcing-chain 11 | | 1 2 3 | 24-9" } },
    // 11 = 2 makes 41 a 5, which leaves 44 open: the cases disagree, from every cell
    { "CellForcingChainNotWhenTheCasesDisagree", FindCellForcingChains, "11=12 14=13 41=25 44=39", {} },
    // 11 = 1 makes 12 and 13 both the 3
    { "CellForcingChainEmptyCell", FindCellForcingChains, "11=12 12=13 13=13", { "cell-forcing-chain 11 | | 1 | 11-1" } },
    // 44 = 3 leaves the 9 no place in row 4
    { "CellForcingChainDigitWithoutPlace", FindCellForcingChains, "r4-9 44=39", { "cell-forcing-chain 44 | r4 | 3 | 44-3" } },
    { "CellForcingChainNotWithFourCandidates", FindCellForcingChains, "r4-9 44=1239", {} },
    // the same from the 7 of row 5, of column 2 and of column 8; and a 3 in 55 would make
    // 52 and 58 both the 7
    { "DigitForcingChain", FindDigitForcingChains, DigitGrid,
        { "digit-forcing-chain 12 18 | r1 | 7 | 55-3", "digit-forcing-chain 55 | r5 | 3 | 55-3",
            "digit-forcing-chain 52 58 | r5 | 7 | 55-3", "digit-forcing-chain 12 52 | c2 | 7 | 55-3",
            "digit-forcing-chain 18 58 | c8 | 7 | 55-3" } },
    // 58 (4 7): the 7 of 18 makes it a 4, 52 the 7 and 55 the 3
    { "DigitForcingChainNotWhenTheCasesDisagree", FindDigitForcingChains,
        "c2-7 c8-7 r5-7 r5-3 r1-7 12+7 18+7 52=37 58=47 55+3", {} },
    // the 7 of 12 would leave 52 (7 8) and 62 (7 8) both the 8
    { "DigitForcingChainContradiction", FindDigitForcingChains, "r1-7 12+7 18+7 52=78 62=78",
        { "digit-forcing-chain 12 | r1 | 7 | 12-7" } },
};

class ForcingFinderTest : public testing::TestWithParam<FinderCase> {};
}

TEST_P(ForcingFinderTest, FindsTheStepsAndNothingElse)
{
    EXPECT_EQ(FoundSteps(GetParam()), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Techniques, ForcingFinderTest, testing::ValuesIn(FinderCases), CaseName);

// Each case of a forcing chain is a chain from its assumption to the conclusion, through
// the singles that carry it: a removal, then the single it makes.
TEST(ForcingChains, EachCaseIsAChainToTheConclusion)
{
    const std::vector<Step> steps = FindDigitForcingChains(GridOf(DigitGrid));
    ASSERT_FALSE(steps.empty());
    const std::vector<Chain> expected{
        { { { 12 }, 7, true }, { { 52 }, 7, false }, { { 52 }, 3, true }, { { 55 }, 3, false } },
        { { { 18 }, 7, true }, { { 58 }, 7, false }, { { 58 }, 3, true }, { { 55 }, 3, false } },
    };
    ASSERT_EQ(steps[0].chains.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(steps[0].chains[i].size(), expected[i].size()) << i;
        for (size_t j = 0; j < expected[i].size(); ++j) {
            EXPECT_EQ(steps[0].chains[i][j].cells, expected[i][j].cells) << i << " " << j;
            EXPECT_EQ(steps[0].chains[i][j].digit, expected[i][j].digit) << i << " " << j;
            EXPECT_EQ(steps[0].chains[i][j].bolOn, expected[i][j].bolOn) << i << " " << j;
        }
    }
}
