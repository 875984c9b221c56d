/*
 * Checks Rate against puzzles that qqwing graded, and on two edge grids: one already full and one
 * with no solution. It covers the weight of the difficulty number, the hardest technique for each
 * grade, and step counts that match the empty cells. It also checks stopping at a technique limit,
 * and that each counted step's placements and removals replay exactly into the final grid.
 * QqwingGraded reads the graded file, while GridOfLine and EmptyCells turn a puzzle line into a
 * grid or a count.
 */
#include "CandidateGrid.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "PuzzleFiles.h"
#include "PuzzleSolution.h"
#include "PuzzleText.h"
#include "Rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {
struct Graded {
    std::string puzzle;
    std::string grade; // qqwing's difficulty: simple, easy, intermediate or expert
};

// Puzzles that Debian's qqwing made and graded: simple needs naked singles only, easy
// hidden singles, intermediate locked candidates and naked or hidden pairs, expert guesses.
std::vector<Graded> QqwingGraded()
{
    std::vector<Graded> graded;
    // ZENTROW_PUZZLE_DIR names the folder of puzzle files. If the file cannot be opened, the list
    // comes back empty: AgreesWithQqwingOnItsGrades and
    // SinglesCountOneStepPerEmptyCellAndEndInTheSolution catch this through their counts, while
    // the other loops check nothing.
    std::ifstream in(std::string(ZENTROW_PUZZLE_DIR) + "/qqwing-graded-100.txt");
    // Each record is a puzzle line and a grade separated by whitespace, and the loop stops at the
    // first read that fails.
    for (std::string puzzle, grade; in >> puzzle >> grade;)
        graded.push_back({ puzzle, grade });
    return graded;
}

CandidateGrid GridOfLine(const std::string& line)
{
    return CandidateGrid(*ParsePuzzle(line));
}

int EmptyCells(const std::string& line)
{
    // Only '.' counts as empty; StopsAtTheLimitWhereNoStepOfItApplies also counts the output of
    // Line this way.
    return int(std::ranges::count(line, '.'));
}
}

TEST(Rating, TheDifficultyNumberWeighsEveryStep)
{
    // Expert puzzles that the ladder leaves unsolved fall through both branches and are not
    // checked.
    for (const Graded& g : QqwingGraded()) {
        const Rating rating = Rate(GridOfLine(g.puzzle));
        if (g.grade == "simple") { // one naked single, of weight 1, for every empty cell
            EXPECT_EQ(rating.intDifficulty, EmptyCells(g.puzzle)) << g.puzzle;
        } else if (rating.bolSolved) { // some step weighs more than a naked single
            EXPECT_GT(rating.intDifficulty, rating.intSteps) << g.puzzle;
        }
    }
}

TEST(Rating, AgreesWithQqwingOnItsGrades)
{
    const std::vector<Graded> graded = QqwingGraded();
    ASSERT_EQ(graded.size(), 100u);
    for (const Graded& g : graded) {
        const Rating rating = Rate(GridOfLine(g.puzzle));
        // This relies on Technique being ordered by difficulty: an intermediate puzzle must land
        // between LockedCandidates and HiddenPair, and an expert one must either stay unsolved or
        // need a technique past HiddenPair.
        const bool byPairs = rating.bolSolved && rating.hardest <= Technique::HiddenPair;
        if (g.grade == "simple")
            EXPECT_EQ(rating.hardest, Technique::NakedSingle) << g.puzzle;
        else if (g.grade == "easy")
            EXPECT_EQ(rating.hardest, Technique::HiddenSingle) << g.puzzle;
        else if (g.grade == "intermediate")
            EXPECT_TRUE(byPairs && rating.hardest >= Technique::LockedCandidates) << g.puzzle;
        else
            EXPECT_FALSE(byPairs) << g.puzzle;
        // Only expert puzzles may end unsolved.
        if (g.grade != "expert") {
            EXPECT_TRUE(rating.bolSolved) << g.puzzle;
        }
    }
}

TEST(Rating, SinglesCountOneStepPerEmptyCellAndEndInTheSolution)
{
    int rated = 0;
    for (const Graded& g : QqwingGraded()) {
        if (g.grade != "simple" && g.grade != "easy")
            continue;
        const Rating rating = Rate(GridOfLine(g.puzzle));
        // Each single fills one cell, so the step count equals the number of empty cells; the file
        // holds 50 simple or easy puzzles, which the count at the end checks.
        EXPECT_EQ(rating.intSteps, EmptyCells(g.puzzle));
        EXPECT_EQ(rating.final.Line(), SolutionOf(g.puzzle));
        ++rated;
    }
    EXPECT_EQ(rated, 50);
}

TEST(Rating, StopsAtTheLimitWhereNoStepOfItApplies)
{
    for (const Graded& g : QqwingGraded()) {
        if (g.grade != "easy")
            continue;
        // Capped at naked singles, an easy puzzle stalls where only a hidden single would take it
        // further, and every cell filled so far must match the solution.
        const Rating rating = Rate(GridOfLine(g.puzzle), Technique::NakedSingle);
        EXPECT_FALSE(rating.bolSolved);
        EXPECT_TRUE(FindNakedSingles(rating.final).empty());
        EXPECT_FALSE(FindHiddenSingles(rating.final).empty());
        EXPECT_EQ(EmptyCells(rating.final.Line()), EmptyCells(g.puzzle) - rating.intSteps);
        const std::string solution = SolutionOf(g.puzzle);
        for (int i = 0; i < 81; ++i)
            if (rating.final.Line()[i] != '.') {
                ASSERT_EQ(rating.final.Line()[i], solution[i]);
            }
    }
}

TEST(Rating, AFullGridNeedsNoStep)
{
    const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    const Rating rating = Rate(GridOfLine(solved));
    EXPECT_TRUE(rating.bolSolved);
    // hardest holds no technique when no step was taken.
    EXPECT_FALSE(rating.hardest);
    EXPECT_EQ(rating.intSteps, 0);
}

TEST(Rating, APuzzleWithoutSolutionIsStuck)
{
    // Row 1 needs a 9 in cell 19, but column 9 holds one already (cell 59).
    std::string puzzle = "12345678." + std::string(72, '.');
    // PositionOf turns the cell name 59 (row 5, column 9) into its index; row 1 then leaves 19
    // only the 9, which column 9 already holds.
    puzzle[PositionOf(59)] = '9';
    const Rating rating = Rate(GridOfLine(puzzle));
    EXPECT_FALSE(rating.bolSolved);
    EXPECT_TRUE(rating.final.IsBroken());
}

TEST(Rating, ACountedStepListsWhatItChangedAndNothingElse)
{
    // Replayed on a grid of their own, the placements and removals of the counted steps
    // each find their candidate still there and end in the grid where the rating ends.
    for (const std::string& puzzle : ReadPuzzles("top1465.txt")) {
        const CandidateGrid start = GridOfLine(puzzle);
        CandidateGrid replayed = start;
        int counted = 0;
        // The callback receives each counted step and replays its placements, then its removals,
        // on the grid replayed.
        const Rating rating = Rate(start, HardestTechnique, true, [&](const Step& step) {
            ++counted;
            for (const CellDigit& placement : step.placements) {
                const int position = PositionOf(placement.cell);
                ASSERT_TRUE(replayed.Value(position) == 0 && replayed.Has(position, placement.digit))
                    << puzzle << " " << placement.cell << "=" << placement.digit;
                replayed.Place(position, placement.digit);
            }
            for (const CellDigit& elimination : step.eliminations) {
                const int position = PositionOf(elimination.cell);
                ASSERT_TRUE(replayed.Has(position, elimination.digit))
                    << puzzle << " " << elimination.cell << "-" << elimination.digit;
                replayed.Eliminate(position, elimination.digit);
            }
        });
        // Every counted step must reach the callback, and the replay must end cell by cell in
        // rating.final, candidates included, so no change can go unlisted.
        EXPECT_EQ(counted, rating.intSteps) << puzzle;
        for (int position = 0; position < 81; ++position) {
            ASSERT_EQ(replayed.Value(position), rating.final.Value(position)) << puzzle;
            ASSERT_EQ(replayed.Candidates(position), rating.final.Candidates(position)) << puzzle;
        }
    }
}
