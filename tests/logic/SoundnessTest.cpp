// No step is ever wrong: on the puzzles of the shared sets, at every state of a solve by
// the ladder, every finder's every instance places the solution's digit and removes
// none of the solution's candidates. Every puzzle of the sets has exactly one solution,
// so the techniques that assume one take part.
#include "CandidateGrid.h"
#include "GridGeometry.h"
#include "Ladder.h"
#include "PuzzleFiles.h"
#include "PuzzleSolution.h"
#include "SolutionCounter.h"

#include <gtest/gtest.h>

namespace {
struct PuzzleSet {
    const char* file;
    bool bolEveryTechnique; // every finder has instances on this set
};
class SoundnessTest : public testing::TestWithParam<PuzzleSet> {};
}

TEST_P(SoundnessTest, EveryStepOfEveryFinderAgreesWithTheSolution)
{
    std::array<int, TechniqueCount> instances{};
    const std::vector<std::string> puzzles = ReadPuzzles(GetParam().file);
    ASSERT_FALSE(puzzles.empty());
    for (const std::string& puzzle : puzzles) {
        ASSERT_EQ(CountSolutions(*ParsePuzzle(puzzle), 2), 1) << puzzle;
        const std::string solution = SolutionOf(puzzle);
        const auto solutionDigit = [&](int cell) { return solution[size_t(PositionOf(cell))] - '0'; };
        CandidateGrid grid(*ParsePuzzle(puzzle));
        for (;;) {
            for (const Rung& rung : Ladder())
                for (const Step& step : rung.find(grid)) {
                    ++instances[size_t(rung.technique)];
                    ASSERT_EQ(step.technique, rung.technique);
                    for (const CellDigit& placement : step.placements)
                        ASSERT_EQ(placement.digit, solutionDigit(placement.cell)) << puzzle << " " << grid.Line();
                    for (const CellDigit& elimination : step.eliminations)
                        ASSERT_NE(elimination.digit, solutionDigit(elimination.cell)) << puzzle << " " << grid.Line();
                    ASSERT_FALSE(step.placements.empty() && step.eliminations.empty());
                }
            const std::vector<Step> steps = SimplestSteps(grid, HardestTechnique, true);
            if (steps.empty())
                break;
            for (const Step& step : steps)
                grid.Apply(step);
        }
        for (int position = 0; position < 81; ++position)
            if (grid.Value(position) == 0) {
                ASSERT_TRUE(grid.Has(position, solution[size_t(position)] - '0'));
            }
    }
    for (int technique = 0; technique < TechniqueCount; ++technique) {
        RecordProperty(TechniqueName(Technique(technique)), instances[size_t(technique)]);
        if (GetParam().bolEveryTechnique) {
            EXPECT_GT(instances[size_t(technique)], 0) << TechniqueName(Technique(technique));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SharedSets, SoundnessTest,
    testing::Values(PuzzleSet{ "top1465.txt", true }, PuzzleSet{ "forum-hardest-1106.txt", false },
        PuzzleSet{ "17-clue-200.txt", true }),
    [](const testing::TestParamInfo<PuzzleSet>& info) { return TestNameOf(info.param.file); });
