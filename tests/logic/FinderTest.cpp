/*
 * Tests the basic finders on small grids, from singles and locked candidates through naked and
 * hidden subsets to fish, wings, the Skyscraper and the Two-String Kite. Each FinderCase pairs a
 * finder with a grid written in a few entries and lists every step the finder must report, in the
 * finder's own order. An empty list marks a near miss that the finder must pass over. One
 * parameterised test runs each case through FoundSteps and compares the whole list, so a missing,
 * extra or reordered step fails the case. CaseName turns each case's name into its test's name.
 */
#include "FinderCase.h"

#include <gtest/gtest.h>

namespace {
// In the grids, "r1-37" takes the 3 and the 7 out of row 1, "19+7" puts the 7 back in 19, "11=37"
// leaves 11 only those candidates, and "45:7" places a 7. So in NakedPair, row 1 keeps its 3 and 7
// only in the pair 11 and 15 and in 19, and the pair's one removal is "19-7". A step line gives
// the technique and the cells it rests on, then its units, its digits and its changes, with "45=7"
// for a placement. One instance seen from two units is listed twice: a hidden single's block comes
// before its row, and a naked pair's row comes before its block.
const FinderCase FinderCases[] = {
    { "NakedSingle", FindNakedSingles, "45=7", { "naked-single 45 | | 7 | 45=7" } },
    // 45 sees every digit but the 7 placed in its row, column and block
    { "NakedSingleNamesWhatProvesIt", FindNakedSingles, "41:1 42:2 15:3 25:4 35:5 56:6 64:8 55:9",
        { "naked-single 45 15 25 35 41 42 55 56 64 | | 7 | 45=7" } },
    { "NakedSingleNotWithTwo", FindNakedSingles, "45=37", {} },
    { "NakedSingleNotOnAFilledCell", FindNakedSingles, "45:7", {} },
    { "HiddenSingleInARow", FindHiddenSingles, "r4-7 42+7", { "hidden-single 42 | r4 | 7 | 42=7" } },
    { "HiddenSingleInABlock", FindHiddenSingles, "b5-3 56+3", { "hidden-single 56 | b5 | 3 | 56=3" } },
    { "HiddenSingleInEveryUnit", FindHiddenSingles, "r4-7 c2-7 42+7",
        { "hidden-single 42 | r4 | 7 | 42=7", "hidden-single 42 | c2 | 7 | 42=7" } },
    // in row 4 the 7 fits only in 42: 41 sees the 7 in 71, 43 the one in 13, 44..46 the one in 64
    { "HiddenSingleNamesWhatProvesIt", FindHiddenSingles, "71:7 13:7 64:7 47:1 48:2 49:3",
        { "hidden-single 42 13 64 71 | r4 | 7 | 42=7" } },
    { "HiddenSingleInABlockFirst", FindHiddenSingles, "r4-7 b4-7 42+7",
        { "hidden-single 42 | b4 | 7 | 42=7", "hidden-single 42 | r4 | 7 | 42=7" } },
    { "HiddenSingleNotWithTwoPlaces", FindHiddenSingles, "r4-7 42+7 48+7", {} },
    { "HiddenSingleNotForAPlacedDigit", FindHiddenSingles, "42:7", {} },
    { "PointingInARow", FindLockedCandidates, "b1-5 11+5 12+5",
        { "locked-candidates 11 12 | b1 r1 | 5 | 14-5 15-5 16-5 17-5 18-5 19-5" } },
    { "PointingInAColumn", FindLockedCandidates, "b9-2 77+2 97+2",
        { "locked-candidates 77 97 | b9 c7 | 2 | 17-2 27-2 37-2 47-2 57-2 67-2" } },
    { "Claiming", FindLockedCandidates, "r1-5 11+5 12+5",
        { "locked-candidates 11 12 | r1 b1 | 5 | 21-5 22-5 23-5 31-5 32-5 33-5" } },
    { "LockedNotAcrossLines", FindLockedCandidates, "b1-5 11+5 22+5", {} },
    { "LockedNotWithoutRemovals", FindLockedCandidates, "b1-5 r1-5 11+5 12+5", {} },
    { "NakedPair", FindNakedPairs, "r1-37 11=37 15=37 19+7", { "naked-pair 11 15 | r1 | 3 7 | 19-7" } },
    { "NakedPairInRowAndBlock", FindNakedPairs, "r1-37 b1-37 11=37 12=37 13+3 22+7",
        { "naked-pair 11 12 | r1 | 3 7 | 13-3", "naked-pair 11 12 | b1 | 3 7 | 13-3 22-7" } },
    { "NakedPairNotWithThreeDigits", FindNakedPairs, "11=37 15=38", {} },
    { "NakedPairNotAcrossUnits", FindNakedPairs, "11=37 25=37", {} },
    { "NakedPairNotInATriple", FindNakedPairs, "r1-359 11=35 12=59 17=39 19+5", {} },
    { "HiddenPair", FindHiddenPairs, "r1-37 11=137 15=37", { "hidden-pair 11 15 | r1 | 3 7 | 11-1" } },
    { "HiddenPairNotWithThreePlaces", FindHiddenPairs, "r1-37 11=137 15=37 16+3", {} },
    { "HiddenPairNotWithoutRemovals", FindHiddenPairs, "r1-37 11=37 15=37", {} },
    { "NakedTriple", FindNakedTriples, "r1-359 11=35 12=59 17=39 19+5", { "naked-triple 11 12 17 | r1 | 3 5 9 | 19-5" } },
    { "NakedTripleNotWithFourDigits", FindNakedTriples, "r1-3459 11=35 12=59 17=34 19+5", {} },
    { "HiddenTriple", FindHiddenTriples, "c2-148 12=14 52=148 92=1489", { "hidden-triple 12 52 92 | c2 | 1 4 8 | 92-9" } },
    { "HiddenTripleNotWithFourPlaces", FindHiddenTriples, "c2-148 12=14 52=148 92=1489 72+8", {} },
    { "NakedQuad", FindNakedQuads, "r9-1234 91=12 92=23 93=34 95=14 99+1",
        { "naked-quad 91 92 93 95 | r9 | 1 2 3 4 | 99-1" } },
    { "NakedQuadNotWithFiveDigits", FindNakedQuads, "r9-1234 91=12 92=23 93=34 95=45 99+1", {} },
    { "HiddenQuad", FindHiddenQuads, "c5-1234 15=12 35=23 55=34 75=1459",
        { "hidden-quad 15 35 55 75 | c5 | 1 2 3 4 | 75-5 75-9" } },
    { "HiddenQuadNotWithFivePlaces", FindHiddenQuads, "c5-1234 15=12 35=23 55=34 75=1459 95+1", {} },
    { "XWingOnRows", FindXWings, "c3-6 c7-6 r2-6 r7-6 23+6 27+6 73+6 77+6 53+6",
        { "x-wing 23 27 73 77 | r2 r7 c3 c7 | 6 | 53-6" } },
    { "XWingOnColumns", FindXWings, "r3-6 r7-6 c2-6 c7-6 32+6 72+6 37+6 77+6 35+6",
        { "x-wing 32 37 72 77 | c2 c7 r3 r7 | 6 | 35-6" } },
    { "XWingNotWithThreeColumns", FindXWings, "c3-6 c7-6 r2-6 r7-6 23+6 27+6 73+6 78+6 53+6", {} },
    { "Swordfish", FindSwordfish, "c2-4 c5-4 c8-4 r1-4 r5-4 r9-4 12+4 15+4 55+4 58+4 92+4 98+4 32+4",
        { "swordfish 12 15 55 58 92 98 | r1 r5 r9 c2 c5 c8 | 4 | 32-4" } },
    { "SwordfishIsNoXWing", FindXWings, "c2-4 c5-4 c8-4 r1-4 r5-4 r9-4 12+4 15+4 55+4 58+4 92+4 98+4 32+4", {} },
    { "SwordfishNotWithFourColumns", FindSwordfish,
        "c2-4 c5-4 c8-4 r1-4 r5-4 r9-4 12+4 15+4 55+4 58+4 92+4 98+4 32+4 99+4", {} },
    { "XYWing", FindXYWings, "11=12 19=13 71=23", { "xy-wing 11 19 71 | | 1 2 3 | 79-3" } },
    { "XYWingNotWithoutACommonDigit", FindXYWings, "11=12 19=13 71=24", {} },
    { "XYZWing", FindXYZWings, "b1-3 11=123 12=13 31=23 22+3", { "xyz-wing 11 12 31 | | 1 2 3 | 22-3" } },
    { "XYZWingNotWithAStrangePincer", FindXYZWings, "b1-3 11=123 12=13 31=24 22+3", {} },
    { "Skyscraper", FindSkyscrapers, "r1-5 r6-5 12+5 17+5 62+5 68+5",
        { "skyscraper 17 68 12 62 | r1 r6 c2 | 5 | 28-5 38-5 47-5 57-5" } },
    { "SkyscraperOnColumns", FindSkyscrapers, "c1-5 c6-5 21+5 71+5 26+5 86+5",
        { "skyscraper 71 86 21 26 | c1 c6 r2 | 5 | 74-5 75-5 82-5 83-5" } },
    { "SkyscraperNotInAnXWing", FindSkyscrapers, "r1-5 r6-5 12+5 17+5 62+5 67+5", {} },
    { "TwoStringKite", FindTwoStringKites, "r1-3 c3-3 12+3 17+3 33+3 83+3",
        { "two-string-kite 17 83 12 33 | r1 c3 b1 | 3 | 87-3" } },
    { "TwoStringKiteNotWithoutACommonBlock", FindTwoStringKites, "r1-3 c3-3 12+3 17+3 53+3 83+3", {} },
    { "Jellyfish", FindJellyfish, "c1-7 c3-7 c5-7 c7-7 r1-7 r3-7 r5-7 r7-7 11+7 13+7 33+7 35+7 55+7 57+7 71+7 77+7 91+7",
        { "jellyfish 11 13 33 35 55 57 71 77 | r1 r3 r5 r7 c1 c3 c5 c7 | 7 | 91-7" } },
    { "JellyfishNotWithThreeLines", FindJellyfish,
        "c2-4 c5-4 c8-4 r1-4 r5-4 r9-4 12+4 15+4 55+4 58+4 92+4 98+4 32+4", {} },
};

// Each instance of the suite gets one FinderCase as its parameter, which the test reads through
// GetParam.
class FinderTest : public testing::TestWithParam<FinderCase> {};
}

TEST_P(FinderTest, FindsEveryInstanceAndNothingElse)
{
    // The whole vectors are compared, so a failure prints both lists; the case's find pointer
    // decides which finder runs.
    EXPECT_EQ(FoundSteps(GetParam()), GetParam().steps);
}

// The case names must be unique and made of letters, digits and underscores only, as gtest
// requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Techniques, FinderTest, testing::ValuesIn(FinderCases), CaseName);
