// The techniques that assume one solution: each finder on small grids where it applies
// (every instance, worked out by hand) and on the near misses that a wrong finder would
// take; and the ladder, which uses them only when told that the puzzle has one solution.
#include "FinderCase.h"
#include "Ladder.h"
#include "PuzzleText.h"
#include "Rating.h"

#include <gtest/gtest.h>

namespace {
// A state of a solve from the shared sets: every empty cell has two candidates but row 2,
// column 8 (1, 7 or 9), and every digit two places or none in each unit but the 7, which
// has three in row 2, column 8 and block 3.
const std::string BugGivens
    = Placed("146.358.285362.4..927481635765812349214.6.7583895742..498.5612.57214.9..63129.5.4");
const std::string BugBivalues
    = "14=79 18=79 26=79 29=17 54=39 56=39 68=16 69=16 74=37 79=37 86=38 88=68 89=36 96=78 98=78 ";

const FinderCase FinderCases[] = {
    // rows 1 and 2, columns 1 and 4: blocks 1 and 2
    { "UniqueRectangle1", FindUniqueRectangles1, "11=12 14=12 21=12 24=1259",
        { "unique-rectangle-1 11 14 21 24 | | 1 2 | 24-1 24-2" } },
    { "UniqueRectangle1NotInFourBlocks", FindUniqueRectangles1, "11=12 14=12 41=12 44=1259", {} },
    { "UniqueRectangle1NotInOneBlock", FindUniqueRectangles1, "11=12 12=12 21=12 22=1259", {} },
    { "UniqueRectangle1NotWithAGiven", FindUniqueRectangles1, "24:5 11=12 14=12 21=12", {} },
    { "UniqueRectangle1NotWithoutBothDigits", FindUniqueRectangles1, "11=12 14=12 21=12 24=159", {} },
    { "UniqueRectangle1NotWithTwoPlainCorners", FindUniqueRectangles1, "11=12 14=12 21=123 24=1259", {} },
    { "UniqueRectangle2", FindUniqueRectangles2, "r2-3 11=12 14=12 21=123 24=123 27+3",
        { "unique-rectangle-2 11 14 21 24 | | 1 2 3 | 27-3" } },
    // the corners with z are opposite: z goes from the cells that see both through a block
    { "UniqueRectangle2Diagonal", FindUniqueRectangles2, "11=12 24=12 14=123 21=123",
        { "unique-rectangle-2 11 24 14 21 | | 1 2 3 | 12-3 13-3 25-3 26-3" } },
    { "UniqueRectangle2NotWithTwoExtraDigits", FindUniqueRectangles2, "r2-3 11=12 14=12 21=1234 24=1234 27+3", {} },
    { "UniqueRectangle2NotWithDifferentExtras", FindUniqueRectangles2, "r2-34 11=12 14=12 21=123 24=124 27+34", {} },
    { "UniqueRectangle3", FindUniqueRectangles3, "r2-34 11=12 14=12 21=123 24=124 27=34 29+3",
        { "unique-rectangle-3 11 14 21 24 27 | r2 | 1 2 3 4 | 29-3" } },
    { "UniqueRectangle3Triple", FindUniqueRectangles3, "r2-345 11=12 14=12 21=123 24=124 27=35 28=45 29+5",
        { "unique-rectangle-3 11 14 21 24 27 28 | r2 | 1 2 3 4 5 | 29-5" } },
    // the corners with extras share column 1 and block 1; only the block has a candidate to remove
    { "UniqueRectangle3InABlock", FindUniqueRectangles3, "c1-34 b1-34 14=12 24=12 11=123 21=124 31=34 13+3",
        { "unique-rectangle-3 14 24 11 21 31 | b1 | 1 2 3 4 | 13-3" } },
    { "UniqueRectangle3NotWithoutASubset", FindUniqueRectangles3, "r2-34 11=12 14=12 21=123 24=124 27=35 29+3", {} },
    { "UniqueRectangle3NotWithoutRemovals", FindUniqueRectangles3, "r2-34 11=12 14=12 21=123 24=124 27=34", {} },
    { "UniqueRectangle3NotAcrossCorners", FindUniqueRectangles3, "r2-34 11=12 24=12 14=123 21=124 27=34 29+3", {} },
    { "UniqueRectangle4", FindUniqueRectangles4, "r2-1 11=12 14=12 21=125 24=126",
        { "unique-rectangle-4 11 14 21 24 | r2 | 1 2 | 21-2 24-2" } },
    { "UniqueRectangle4InABlock", FindUniqueRectangles4, "b1-1 14=12 24=12 11=125 21=126",
        { "unique-rectangle-4 14 24 11 21 | b1 | 1 2 | 11-2 21-2" } },
    { "UniqueRectangle4NotWithAThirdPlace", FindUniqueRectangles4, "r2-1 11=12 14=12 21=125 24=126 27+1", {} },
    { "UniqueRectangle4NotAcrossCorners", FindUniqueRectangles4, "r2-1 r1-1 11=12 24=12 14=125 21=126", {} },
    // 11 is only 1 or 2; the 1 of row 2 and column 4 lies in the rectangle: 24 cannot be the 2
    { "HiddenRectangle", FindHiddenRectangles, "r2-1 c4-1 11=12 14+1 21+1 24+1",
        { "hidden-rectangle 11 21 14 24 | r2 c4 | 1 2 | 24-2" } },
    { "HiddenRectangleNotWithAThirdPlaceInTheRow", FindHiddenRectangles, "r2-1 c4-1 11=12 14+1 21+1 24+1 27+1", {} },
    { "HiddenRectangleNotWithAThirdPlaceInTheColumn", FindHiddenRectangles, "r2-1 c4-1 11=12 14+1 21+1 24+1 34+1", {} },
    { "HiddenRectangleNotWithoutAPlainCorner", FindHiddenRectangles, "r2-1 c4-1 11=123 14+1 21+1 24+1", {} },
    { "HiddenRectangleNotInFourBlocks", FindHiddenRectangles, "r4-1 c4-1 11=12 14+1 41+1 44+1", {} },
    { "BugPlusOne", FindBugPlusOne, BugGivens + BugBivalues + "28=179", { "bug-plus-one 28 | r2 c8 b3 | 7 | 28=7" } },
    { "BugPlusOneNotWithoutTheThirdCandidate", FindBugPlusOne, BugGivens + BugBivalues + "28=19", {} },
    { "BugPlusOneNotWithTwoCellsOfThree", FindBugPlusOne, BugGivens + BugBivalues + "28=179 54=139", {} },
    { "BugPlusOneNotWithFourCandidates", FindBugPlusOne, BugGivens + BugBivalues + "28=1579", {} },
    // row 1, column 4 as 1 or 9: in row 1 the 7 and the 1 have one place each
    { "BugPlusOneNotWithADigitOfOnePlace", FindBugPlusOne, BugGivens + BugBivalues + "28=179 14=19", {} },
};

class UniquenessFinderTest : public testing::TestWithParam<FinderCase> {};
}

TEST_P(UniquenessFinderTest, FindsEveryInstanceAndNothingElse)
{
    EXPECT_EQ(FoundSteps(GetParam()), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Techniques, UniquenessFinderTest, testing::ValuesIn(FinderCases), CaseName);

TEST(Uniqueness, OnlyTheRectanglesAndBugAssumeOneSolution)
{
    for (int technique = 0; technique < TechniqueCount; ++technique)
        EXPECT_EQ(AssumesOneSolution(Technique(technique)),
            Technique(technique) >= Technique::UniqueRectangle1 && Technique(technique) <= Technique::BugPlusOne)
            << TechniqueName(Technique(technique));
}

TEST(Uniqueness, TheLadderUsesThemOnlyWhenToldThePuzzleHasOneSolution)
{
    // From top1465: after an XY-Wing the ladder up to the Jellyfish is stuck, and a unique
    // rectangle of type 1 (5 and 8 in rows 2 and 7, columns 7 and 9) takes 5 and 8 from
    // row 7, column 9.
    const CandidateGrid puzzle(
        *ParsePuzzle("85.....7.....41...3..........1...4.6.7.5...........2..742.6.......8...3.........."));
    const Rating stuck = Rate(puzzle, Technique::Jellyfish);
    EXPECT_FALSE(stuck.bolSolved);
    const std::vector<Step> rectangles = FindUniqueRectangles1(stuck.final);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(StepLine(rectangles.front()), "unique-rectangle-1 27 29 77 79 | | 5 8 | 79-5 79-8");

    // Another from top1465 that the whole ladder solves with a unique rectangle when it may.
    const CandidateGrid another(
        *ParsePuzzle("63.8...1..97.............3....1....61...5.....4...6...5..2....1..4...9.73....748."));
    for (const bool oneSolution : { false, true }) {
        std::vector<Technique> used;
        const Rating rating = Rate(another, HardestTechnique, oneSolution, [&](const Step& step) { used.push_back(step.technique); });
        EXPECT_TRUE(rating.bolSolved); // without them, chains step in
        EXPECT_EQ(std::ranges::any_of(used, AssumesOneSolution), oneSolution);
    }
    EXPECT_EQ(Rate(another, HardestTechnique, true).final.Line(),
        "632895714897431625451762839923178546186954273745326198578249361214683957369517482");
}


TEST(Uniqueness, TheLadderAsksForTheCountOnceAndOnlyWhenOneOfThemFindsSomething)
{
    int asked = 0;
    const auto counted = [&] {
        ++asked;
        return true;
    };
    // Hidden singles solve it: the count is never needed.
    const Rating easy = Rate(CandidateGrid(*ParsePuzzle(
                                 "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..")),
        HardestTechnique, OneSolution(counted));
    EXPECT_TRUE(easy.bolSolved);
    EXPECT_EQ(asked, 0);
    // From top1465: XY-chains solve it, so every round that needs them first tried the
    // rectangles and found none: still no count.
    const Rating chains = Rate(CandidateGrid(*ParsePuzzle(
                                   "7.....48....6.1..........2....3..6.52...8..............53.....1.6.1.........4.7..")),
        HardestTechnique, OneSolution(counted));
    EXPECT_EQ(chains.hardest, Technique::XYChain);
    EXPECT_EQ(asked, 0);
    // The puzzle above that needs a unique rectangle: asked once in all its rounds.
    const Rating hard = Rate(CandidateGrid(*ParsePuzzle(
                                 "63.8...1..97.............3....1....61...5.....4...6...5..2....1..4...9.73....748.")),
        HardestTechnique, OneSolution(counted));
    EXPECT_TRUE(hard.bolSolved);
    EXPECT_EQ(asked, 1);
}
