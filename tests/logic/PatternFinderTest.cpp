// W-Wing, remote pairs, simple colouring and finned fish on small grids: where each applies
// (every instance, worked out by hand) and the near misses where it must not.
#include "FinderCase.h"

#include <gtest/gtest.h>

namespace {
const FinderCase FinderCases[] = {
    // 11 and 59 hold 1 or 2; the 1 of column 5 is in 15 (sees 11) or 55 (sees 59): one of
    // them is 2, and 19 and 51 see both.
    { "WWing", FindWWings, "11=12 59=12 c5-1 15+1 55+1", { "w-wing 11 59 15 55 | c5 | 1 2 | 19-2 51-2" } },
    { "WWingOverABlock", FindWWings, "11=12 59=12 b3-1 17+1 39+1", { "w-wing 11 59 17 39 | b3 | 1 2 | 19-2 51-2" } },
    { "WWingNotWhenTheLinkSeesOneCellOnly", FindWWings, "11=12 59=12 c5-1 15+1 35+1", {} },
    { "WWingNotWithoutAStrongLink", FindWWings, "11=12 59=12 c5-1 15+1 55+1 95+1", {} },
    { "WWingNotWithTwoPairs", FindWWings, "11=12 59=13 c5-1 15+1 55+1", {} },
    { "WWingNotWhenTheCellsSeeEachOther", FindWWings, "11=12 17=12 r5-1 51+1 57+1", {} },
    // 11-15-55-59: three links, the ends hold 3 and 7 between them.
    { "RemotePairs", FindRemotePairs, "11=37 15=37 55=37 59=37",
        { "remote-pairs 11 15 55 59 | | 3 7 | 19-3 19-7 51-3 51-7" } },
    // 11-15-45-48-78-79: every two cells three or five links apart.
    { "RemotePairsAlongALongerChain", FindRemotePairs, "11=37 15=37 45=37 48=37 78=37 79=37",
        { "remote-pairs 11 15 45 48 | | 3 7 | 18-3 18-7 41-3 41-7",
            "remote-pairs 11 15 45 48 78 79 | | 3 7 | 19-3 19-7 71-3 71-7",
            "remote-pairs 15 45 48 78 | | 3 7 | 18-3 18-7 75-3 75-7",
            "remote-pairs 45 48 78 79 | | 3 7 | 49-3 49-7 75-3 75-7" } },
    { "RemotePairsNotWithTwoLinks", FindRemotePairs, "11=37 15=37 55=37", {} },
    { "RemotePairsNotAcrossAnotherPair", FindRemotePairs, "11=37 15=37 55=38 59=37", {} },
    // The 5's strong links 11-15 (row 1), 15-55 (column 5), 55-64 (block 5): 11 and 64 have
    // opposite colours, and 61 sees both; 51 sees 11 and 55, of one colour, and keeps its 5.
    { "ColourTrap", FindColourTraps, "r1-5 c5-5 b5-5 11+5 15+5 55+5 64+5", { "colour-trap 11 15 55 64 | | 5 | 61-5" } },
    { "ColourTrapNotWithoutACellThatSeesBoth", FindColourTraps, "r1-5 c5-5 b5-5 11+5 15+5 55+5 64+5 61-5", {} },
    { "ColourTrapNotAcrossAWeakLink", FindColourTraps, "r1-5 c5-5 b5-5 11+5 15+5 55+5 64+5 66+5", {} },
    // 11-17 (row 1), 17-77 (column 7), 77-72 (row 7), 72-22 (column 2): 11 and 22 have one
    // colour and see each other, so 11, 77 and 22 lose the 5. Traps beside it: 11 and 72 have
    // opposite colours, seen both by 22, 81 and 91; 17 and 22 too, seen both by 11, 28 and 29.
    { "ColourWrap", FindColourWraps, "r1-5 c7-5 r7-5 c2-5 11+5 17+5 77+5 72+5 22+5",
        { "colour-wrap 11 17 77 72 22 | | 5 | 11-5 22-5 77-5" } },
    { "ColourTrapBesideAWrap", FindColourTraps, "r1-5 c7-5 r7-5 c2-5 11+5 17+5 77+5 72+5 22+5",
        { "colour-trap 11 17 77 72 | | 5 | 22-5 81-5 91-5", "colour-trap 17 77 72 22 | | 5 | 11-5 28-5 29-5" } },
    { "ColourWrapNotWhenTheCellsAreApart", FindColourWraps, "r1-5 c7-5 r7-5 c2-5 11+5 17+5 77+5 72+5 42+5", {} },
    // Rows 1 and 5 in columns 1 and 7, with a fin in 18: 27 and 37 see the fin.
    { "FinnedXWing", FindFinnedXWings, "r1-4 r5-4 11+4 17+4 18+4 51+4 57+4",
        { "finned-x-wing 11 17 18 51 57 | r1 r5 c1 c7 b3 | 4 | 27-4 37-4" } },
    { "FinnedXWingOnColumns", FindFinnedXWings, "c1-4 c5-4 11+4 71+4 81+4 15+4 75+4",
        { "finned-x-wing 11 15 71 75 81 | c1 c5 r1 r7 b7 | 4 | 72-4 73-4" } },
    { "FinnedXWingIsNoSashimi", FindSashimiXWings, "r1-4 r5-4 11+4 17+4 18+4 51+4 57+4", {} },
    { "FinnedXWingNotWhenTheFinSeesNoCoverLine", FindFinnedXWings, "r1-4 r5-4 11+4 17+4 14+4 51+4 57+4", {} },
    { "FinnedXWingNotWithFinsInTwoBlocks", FindFinnedXWings, "r1-4 r5-4 11+4 17+4 18+4 14+4 51+4 57+4", {} },
    { "FinnedXWingNotWithoutAFin", FindFinnedXWings, "r1-4 r5-4 11+4 17+4 51+4 57+4", {} },
    // Row 1's places 18 and 19 are all fin: no fish at all.
    { "FinnedXWingNotWhenABaseLineIsAllFin", FindFinnedXWings, "r1-4 r5-4 18+4 19+4 51+4 57+4", {} },
    { "SashimiXWingNotWhenABaseLineIsAllFin", FindSashimiXWings, "r1-4 r5-4 18+4 19+4 51+4 57+4", {} },
    // Row 1 has 11 and the fin 18 only: with the fin in block 3 over columns 1 and 7, and
    // row 5's 57 as the fin in block 6 over columns 1 and 8.
    { "SashimiXWing", FindSashimiXWings, "r1-4 r5-4 11+4 18+4 51+4 57+4",
        { "sashimi-x-wing 11 18 51 57 | r1 r5 c1 c7 b3 | 4 | 27-4 37-4",
            "sashimi-x-wing 11 18 51 57 | r1 r5 c1 c8 b6 | 4 | 48-4 68-4" } },
    { "SashimiXWingIsNoFinnedXWing", FindFinnedXWings, "r1-4 r5-4 11+4 18+4 51+4 57+4", {} },
    // Rows 1, 5 and 9 in columns 2, 5 and 8, with a fin in 13.
    { "FinnedSwordfish", FindFinnedSwordfish, "r1-4 r5-4 r9-4 12+4 13+4 15+4 52+4 58+4 95+4 98+4",
        { "finned-swordfish 12 13 15 52 58 95 98 | r1 r5 r9 c2 c5 c8 b1 | 4 | 22-4 32-4" } },
    { "FinnedSwordfishIsNoFinnedXWing", FindFinnedXWings, "r1-4 r5-4 r9-4 12+4 13+4 15+4 52+4 58+4 95+4 98+4", {} },
    { "FinnedSwordfishNotWithFinsInTwoBlocks", FindFinnedSwordfish,
        "r1-4 r5-4 r9-4 12+4 13+4 15+4 17+4 52+4 58+4 95+4 98+4", {} },
    // Row 1 has the fin 13 and 15 only: with the fin in block 1 over columns 2, 5 and 8, and
    // row 5's 52 as the fin in block 4 over columns 3, 5 and 8.
    { "SashimiSwordfish", FindSashimiSwordfish, "r1-4 r5-4 r9-4 13+4 15+4 52+4 58+4 95+4 98+4",
        { "sashimi-swordfish 13 15 52 58 95 98 | r1 r5 r9 c2 c5 c8 b1 | 4 | 22-4 32-4",
            "sashimi-swordfish 13 15 52 58 95 98 | r1 r5 r9 c3 c5 c8 b4 | 4 | 43-4 63-4" } },
    { "SashimiSwordfishIsNoFinnedSwordfish", FindFinnedSwordfish, "r1-4 r5-4 r9-4 13+4 15+4 52+4 58+4 95+4 98+4", {} },
};

class PatternFinderTest : public testing::TestWithParam<FinderCase> {};

// A chain as "11!5 15=5": each node's cells, then "=" when the digit is there, "!" when not.
std::string ChainLine(const Chain& chain)
{
    std::string line;
    for (const ChainNode& node : chain) {
        for (size_t index = 0; index < node.cells.size(); ++index)
            line += (index > 0 ? "," : "") + std::to_string(node.cells[index]);
        line += (node.bolOn ? "=" : "!") + std::to_string(node.digit) + " ";
    }
    return line;
}
}

TEST_P(PatternFinderTest, FindsEveryInstanceAndNothingElse)
{
    EXPECT_EQ(FoundSteps(GetParam()), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Techniques, PatternFinderTest, testing::ValuesIn(FinderCases), CaseName);

TEST(PatternFinder, ChainsGoFromTheFirstCellToTheLast)
{
    const struct {
        std::vector<Step> (*find)(const CandidateGrid&);
        const char* grid;
        const char* chain;
    } chains[] = {
        { FindRemotePairs, "11=37 15=37 55=37 59=37", "11=3 15=7 55=3 59=7 " },
        { FindColourTraps, "r1-5 c5-5 b5-5 11+5 15+5 55+5 64+5", "11!5 15=5 55!5 64=5 " },
        { FindColourWraps, "r1-5 c7-5 r7-5 c2-5 11+5 17+5 77+5 72+5 22+5", "11=5 17!5 77=5 72!5 22=5 " },
    };
    for (const auto& expected : chains) {
        const std::vector<Step> steps = expected.find(GridOf(expected.grid));
        ASSERT_EQ(steps.size(), 1u) << expected.grid;
        ASSERT_EQ(steps[0].chains.size(), 1u) << expected.grid;
        EXPECT_EQ(ChainLine(steps[0].chains[0]), expected.chain);
    }
}
