// The chain finders on small grids: every step with its chain, written after the step as
// its nodes, each a cell (cells of a group joined by "/") with "+d" where the chain puts
// the digit in and "-d" where it takes it out.
#include "FinderCase.h"

#include <gtest/gtest.h>

namespace {
std::string ChainLine(const Chain& chain)
{
    std::string line;
    for (const ChainNode& node : chain) {
        line += ' ';
        for (size_t index = 0; index < node.cells.size(); ++index)
            line += (index > 0 ? "/" : "") + std::to_string(node.cells[index]);
        line += (node.bolOn ? '+' : '-') + std::to_string(node.digit);
    }
    return line;
}

// The 1 lies only in 11 and 15 of row 1, in 45 and 48 of row 4 and in 72 and 78 of row 7:
// 11 = 15 - 45 = 48 - 78 = 72. Cells that see 11 and 72 and have the 1: 22, 32, 81, 91.
constexpr const char* XChainGrid = "r1-1 r4-1 r7-1 11+1 15+1 45+1 48+1 72+1 78+1";
// Cells with two candidates: 11 (1 2), 15 (2 3), 55 (3 4), 59 (4 1); 19 and 51 see both ends.
constexpr const char* XYChainGrid = "11=12 15=23 55=34 59=14";
// 11 holds 1 or 2; in block 3 the 2 lies in 17 and 18 (a group in row 1) or in 29; in
// column 9 the 1 lies only in 29 and 89. So 11 is 1 or 89 is 1, and 81 sees both.
constexpr const char* GroupedAicGrid = "11=12 b3-2 17+2 18+2 29+2 c9-1 29+1 89+1";
constexpr const char* LineGroupGrid = "r1-2 r3-2 12+2 13+2 18+2 32+2 37+2";

const FinderCase FinderCases[] = {
    { "XChain", FindXChains, XChainGrid,
        { "x-chain 11 15 45 48 78 72 | | 1 | 22-1 32-1 81-1 91-1 | 11-1 15+1 45-1 48+1 78-1 72+1" } },
    // 79 instead of 78: 48 and 79 do not see each other, the chain breaks
    { "XChainNotAcrossCellsThatDoNotSeeEachOther", FindXChains, "r1-1 r4-1 r7-1 11+1 15+1 45+1 48+1 72+1 79+1", {} },
    // a Skyscraper is the shortest X-chain: rows 4 and 7 meet in column 8, and 56, 66, 85
    // and 95 see both 45 and 76
    { "XChainFindsASkyscraperToo", FindXChains, "r4-1 r7-1 45+1 48+1 76+1 78+1",
        { "x-chain 45 48 78 76 | | 1 | 56-1 66-1 85-1 95-1 | 45-1 48+1 78-1 76+1" } },
    { "XChainNotWithoutOneDigitsStrongLinks", FindXChains, GroupedAicGrid, {} },
    { "XYChain", FindXYChains, XYChainGrid,
        { "xy-chain 11 15 55 59 | | 1 | 19-1 51-1 | 11-1 11+2 15-2 15+3 55-3 55+4 59-4 59+1" } },
    // 59 holds 4 or 5: the ends hold different digits in cells that do not see each other
    { "XYChainNotWithEndsOfDifferentDigits", FindXYChains, "11=12 15=23 55=34 59=45", {} },
    // 55 has three candidates: no strong link inside it
    { "XYChainNotThroughACellWithThreeCandidates", FindXYChains, "11=12 15=23 55=346 59=14", {} },
    { "XYChainNotAcrossOneDigitsLinks", FindXYChains, XChainGrid, {} },
    { "AicWithAGroup", FindAics, GroupedAicGrid,
        { "aic 11 17 18 29 89 | | 1 | 81-1 | 11-1 11+2 17/18-2 29+2 29-1 89+1" } },
    // in row 1 the 2 lies in 12 and 13 (a group in block 1) or in 18, in row 3 only in 32 and
    // 37: 18 or 37 holds it (27, 28 and 29 see both), and 32 or the group does (21, 22, 23)
    { "AicWithAGroupInARow", FindAics, LineGroupGrid,
        { "aic 18 12 13 32 37 | | 2 | 27-2 28-2 29-2 | 18-2 12/13+2 32-2 37+2",
            "aic 32 37 18 12 13 | | 2 | 21-2 22-2 23-2 | 32-2 37+2 18-2 12/13+2" } },
    { "XChainNotThroughAGroup", FindXChains, LineGroupGrid, {} },
    // the 2 also in 37: 17 and 18 against 29 and 37 is no strong link
    { "AicNotWhenTheGroupHasNoStrongLink", FindAics, "11=12 b3-2 17+2 18+2 29+2 37+2 c9-1 29+1 89+1", {} },
    // in row 5 the 1 and the 2 lie only in 55 and 59: each cell is 1 or 2, the rest goes
    { "AicWithBothEndsInOneCell", FindAics, "r5-12 55=123 59=124",
        { "aic 55 59 | | 1 2 | 55-3 | 55-1 59+1 59-2 55+2", "aic 59 55 | | 1 2 | 59-4 | 59-1 55+1 55-2 59+2" } },
    // 11 is 1, or 19 is 3: then 19 is not 1 either way
    { "AicWithEndsThatSeeEachOther", FindAics, "11=12 r4-2 41+2 49+2 c9-3 19+3 49+3",
        { "aic 11 41 49 19 | | 1 3 | 19-1 | 11-1 11+2 41-2 49+2 49-3 19+3" } },
    // 29 does not see 11
    { "AicNotWithEndsThatDoNotSeeEachOther", FindAics, "11=12 r4-2 41+2 49+2 c9-3 29+3 49+3", {} },
    { "AicFindsAnXYChainToo", FindAics, XYChainGrid,
        { "aic 11 15 55 59 | | 1 | 19-1 51-1 | 11-1 11+2 15-2 15+3 55-3 55+4 59-4 59+1" } },
};

class ChainFinderTest : public testing::TestWithParam<FinderCase> {};
}

TEST_P(ChainFinderTest, FindsEveryInstanceWithItsChain)
{
    std::vector<std::string> found;
    for (const Step& step : GetParam().find(GridOf(GetParam().grid))) {
        ASSERT_EQ(step.chains.size(), 1u);
        found.push_back(StepLine(step) + " |" + ChainLine(step.chains.front()));
    }
    EXPECT_EQ(found, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Techniques, ChainFinderTest, testing::ValuesIn(FinderCases), CaseName);
