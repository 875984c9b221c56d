// No instance is missed: where the ladder gets stuck on the shared sets, no finder finds
// anything on the grid turned or mirrored in any of the eight ways of a square. Each of
// them maps rows, columns and blocks onto rows, columns and blocks, so a technique
// applies to a grid exactly when it applies to the grid turned: a finder that looks at
// rows only, or at one corner of a block, finds its instance on one of the eight. The
// sets' puzzles have one solution each, so the ladder uses every technique.
#include "CandidateGrid.h"
#include "GridGeometry.h"
#include "Ladder.h"
#include "PuzzleFiles.h"
#include "PuzzleText.h"
#include "Rating.h"

#include <gtest/gtest.h>

namespace {
// The eight ways of a square, as the place of row r, column c after it.
using Turn = std::pair<int, int> (*)(int r, int c);
const Turn Turns[] = {
    [](int r, int c) { return std::pair{ r, c }; },
    [](int r, int c) { return std::pair{ c, r }; },
    [](int r, int c) { return std::pair{ r, 8 - c }; },
    [](int r, int c) { return std::pair{ 8 - r, c }; },
    [](int r, int c) { return std::pair{ 8 - r, 8 - c }; },
    [](int r, int c) { return std::pair{ c, 8 - r }; },
    [](int r, int c) { return std::pair{ 8 - c, r }; },
    [](int r, int c) { return std::pair{ 8 - c, 8 - r }; },
};

CandidateGrid Turned(const CandidateGrid& grid, Turn turn)
{
    const auto to = [&](int position) {
        const auto [r, c] = turn(RowOf(position), ColumnOf(position));
        return 9 * r + c;
    };
    CandidateGrid turned;
    for (int position = 0; position < 81; ++position)
        if (grid.Value(position) != 0)
            turned.Place(to(position), grid.Value(position));
    for (int position = 0; position < 81; ++position)
        if (grid.Value(position) == 0)
            turned.SetCandidates(to(position), grid.Candidates(position));
    return turned;
}

class CompletenessTest : public testing::TestWithParam<const char*> {};
}

TEST_P(CompletenessTest, NoFinderAppliesWhereTheLadderIsStuck)
{
    int stuck = 0;
    for (const std::string& puzzle : ReadPuzzles(GetParam())) {
        const Rating rating = Rate(CandidateGrid(*ParsePuzzle(puzzle)), HardestTechnique, true);
        if (rating.bolSolved)
            continue;
        ASSERT_FALSE(rating.final.IsBroken()) << puzzle;
        ++stuck;
        for (size_t t = 0; t < std::size(Turns); ++t) {
            const CandidateGrid turned = Turned(rating.final, Turns[t]);
            for (const Rung& rung : Ladder())
                ASSERT_TRUE(rung.find(turned).empty())
                    << TechniqueName(rung.technique) << " in turn " << t << " of " << rating.final.Line();
        }
    }
    EXPECT_GT(stuck, 0);
}

INSTANTIATE_TEST_SUITE_P(SharedSets, CompletenessTest, testing::Values("top1465.txt", "forum-hardest-1106.txt"),
    [](const testing::TestParamInfo<const char*>& info) { return TestNameOf(info.param); });
