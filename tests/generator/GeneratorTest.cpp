#include "CandidateGrid.h"
#include "CoreDoubles.h"
#include "HeadlessHost.h"
#include "PuzzleFiles.h"
#include "PuzzleText.h"
#include "RandomDigit.h"
#include "Rating.h"
#include "SolutionCounter.h"
#include "clsGenerator.h"
#include "clsSolver.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
struct Generation {
    HeadlessHost host;
    ScriptedMessages messages;
    clsSolver solver{ host, messages };
    clsGenerator generator{ solver };
};

// Whether the puzzle's only solution is `solution`, found without the counter: with the
// program's own search, every other digit that an empty cell could take must leave the
// puzzle without any solution.
bool OnlySolutionBySearch(const clsShadow& puzzle, const clsShadow& solution)
{
    HeadlessHost host;
    ScriptedMessages messages;
    clsSolver solver(host, messages);
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle.At(cell).FieldValue != 0)
            continue;
        for (int16_t digit = 1; digit <= 9; ++digit) {
            if (digit == solution.At(cell).FieldValue)
                continue;
            auto tried = std::make_shared<clsShadow>(puzzle);
            tried->At(cell).FieldValue = digit;
            if (!tried->CheckField(int16_t(cell / 9 + 1), int16_t(cell % 9 + 1)))
                continue;
            const auto result = solver.CalculateToEnd(false, 0, true, tried);
            if (clsSolver::IsFinished(*result))
                return false;
        }
    }
    return true;
}

// Whether Mode A alone (naked singles, pass by pass) fills the whole grid.
bool SolvedByModeA(clsShadow grid)
{
    while (grid.CheckSingle(false)) {
    }
    return grid.SetCount() == 81;
}
}

// Games of the grade that the parameter's count of empty cells stands for, from a pinned seed.
class GradeTest : public testing::TestWithParam<int32_t> {
protected:
    std::vector<clsGenerator::Game> Games(int count)
    {
        SeedRandomDigits(100 + GetParam());
        Generation g;
        std::vector<clsGenerator::Game> games;
        for (int n = 0; n < count; ++n) {
            auto game = g.generator.NewGame(GetParam());
            EXPECT_TRUE(game);
            if (game)
                games.push_back(*game);
        }
        return games;
    }
};

TEST_P(GradeTest, EveryPuzzleHasExactlyTheGeneratedSolution)
{
    for (const clsGenerator::Game& game : Games(12)) {
        const clsShadow& puzzle = *game.puzzle;
        const clsShadow& solution = *game.solution;
        EXPECT_EQ(puzzle.SetCount(), 81 - GetParam());
        ASSERT_TRUE(IsValidSolutionOf(solution, puzzle)) << PuzzleLine(puzzle);
        for (int cell = 0; cell < 81; ++cell) {
            if (puzzle.At(cell).FieldValue != 0) {
                ASSERT_TRUE(puzzle.CheckField(int16_t(cell / 9 + 1), int16_t(cell % 9 + 1)));
            }
        }
        EXPECT_TRUE(OnlySolutionBySearch(puzzle, solution)) << PuzzleLine(puzzle);
        EXPECT_EQ(CountSolutions(puzzle, 2), 1);
    }
}

// Easy is solved by naked singles alone (Mode A), Medium needs hidden singles and is
// solved by singles, Hard needs more than singles and is solved by the ladder.
TEST_P(GradeTest, EveryPuzzleFitsItsGrade)
{
    for (const clsGenerator::Game& game : Games(12)) {
        const clsShadow& puzzle = *game.puzzle;
        const CandidateGrid grid(puzzle);
        const Rating ladder = Rate(grid);
        EXPECT_TRUE(ladder.bolSolved);
        EXPECT_EQ(ladder.final.Line(), PuzzleLine(*game.solution));
        EXPECT_EQ(SolvedByModeA(puzzle), GetParam() == clsGenerator::Easy) << PuzzleLine(puzzle);
        EXPECT_EQ(Rate(grid, Technique::HiddenSingle).bolSolved, GetParam() != clsGenerator::Hard) << PuzzleLine(puzzle);
    }
}

INSTANTIATE_TEST_SUITE_P(Grades, GradeTest, testing::Values(clsGenerator::Easy, clsGenerator::Medium, clsGenerator::Hard));

// Puzzles that Debian's qqwing graded: simple needs naked singles only, easy hidden
// singles, intermediate locked candidates and pairs, expert guesses.
TEST(Generator, GradesFitPuzzlesThatQqwingGraded)
{
    std::ifstream in(std::string(ZENTROW_PUZZLE_DIR) + "/qqwing-graded-100.txt");
    int graded = 0;
    for (std::string line, grade; in >> line >> grade; ++graded) {
        const clsShadow puzzle = *ParsePuzzle(line);
        EXPECT_EQ(clsGenerator::FitsGrade(puzzle, clsGenerator::Easy), grade == "simple") << line;
        EXPECT_EQ(clsGenerator::FitsGrade(puzzle, clsGenerator::Medium), grade == "easy") << line;
        if (grade != "expert") {
            EXPECT_EQ(clsGenerator::FitsGrade(puzzle, clsGenerator::Hard), grade == "intermediate") << line;
        }
        EXPECT_TRUE(clsGenerator::FitsGrade(puzzle, 0));
    }
    EXPECT_EQ(graded, 100);
}

TEST(Generator, APinnedSeedRepeatsTheGame)
{
    Generation g;
    SeedRandomDigits(42);
    const auto first = g.generator.NewGame(clsGenerator::Hard);
    SeedRandomDigits(42);
    const auto second = g.generator.NewGame(clsGenerator::Hard);
    EXPECT_EQ(PuzzleLine(*first->puzzle), PuzzleLine(*second->puzzle));
}

TEST(Generator, SeedsPlaceAtMostEightConsistentGivens)
{
    SeedRandomDigits(3);
    for (int n = 0; n < 200; ++n) {
        const auto seed = clsGenerator::Seed();
        EXPECT_LE(seed->SetCount(), 8);
        for (int cell = 0; cell < 81; ++cell) {
            const clsField& field = seed->At(cell);
            if (field.FieldValue == 0)
                continue;
            EXPECT_TRUE(field.WasPreset);
            EXPECT_TRUE(seed->CheckField(int16_t(cell / 9 + 1), int16_t(cell % 9 + 1)));
        }
    }
}

TEST(Generator, ASeedWithoutSolutionLosesDigitsUntilItSolves)
{
    Generation g;
    auto seed = std::make_shared<clsShadow>();
    for (int col = 1; col <= 8; ++col)
        seed->Cell(1, col).FieldValue = int16_t(col);
    seed->Cell(5, 9).FieldValue = 9; // cell (1, 9) can take no digit
    const auto solved = g.generator.SolveSeed(seed);
    ASSERT_TRUE(solved);
    EXPECT_TRUE(clsSolver::IsFinished(*solved));
}

TEST(Generator, ACancelEndsTheGeneration)
{
    struct CancellingHost : HeadlessHost {
        void DoEvents() override { bolCancelled = true; }
    } host;
    ScriptedMessages messages;
    clsSolver solver(host, messages);
    EXPECT_FALSE(clsGenerator(solver).NewGame(clsGenerator::Hard));
}
