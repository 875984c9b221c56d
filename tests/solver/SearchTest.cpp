/*
 * Tests the solver's search on puzzle files and on small hand-built grids, through a RecordingHost
 * that logs each status line and each progress position and can set the cancel flag after a set
 * number of event runs. The Search fixture ties one host, one scripted message source and one
 * solver together. Its Solve copies the puzzle into a new shared grid, so the caller's puzzle
 * stays unchanged. The tests cover solving, turning down puzzles with no solution, cancel timing,
 * status line text, the cycle limit, grid copies and NoMorePossibilities.
 */
#include "CoreDoubles.h"
#include "PuzzleFiles.h"
#include "PuzzleText.h"
#include "RecordingHost.h"
#include "clsSolver.h"

#include <gtest/gtest.h>

namespace {
struct Search {
    RecordingHost host;
    ScriptedMessages messages;
    clsSolver solver{ host, messages };

    std::shared_ptr<clsShadow> Solve(const clsShadow& puzzle)
    {
        // The solver takes the handed-over grid rather than a board. The 0 names no unpreset cell;
        // the driver tests write that cell as row and column digits, such as 57 for row 5, column
        // 7.
        return solver.CalculateToEnd(false, 0, true, std::make_shared<clsShadow>(puzzle));
    }
};

// The puzzle with one empty cell set to a digit that breaks no rule but is not the
// digit of its (only) solution: such a puzzle has no solution at all.
std::optional<clsShadow> WithoutSolution(const clsShadow& puzzle, const clsShadow& solution)
{
    // Empty cells are tried in order, and each digit in each. The first digit that passes
    // CheckField yet differs from the solution's digit is kept and marked preset. If the puzzle
    // has only that one solution, no solution is left.
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle.At(cell).FieldValue != 0)
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            clsShadow broken = puzzle;
            broken.At(cell).FieldValue = int16_t(digit);
            broken.At(cell).WasPreset = true;
            // The cell index becomes a 1-based row and column; cell 40 gives row 5, column 5.
            if (digit != solution.At(cell).FieldValue && broken.CheckField(int16_t(cell / 9 + 1), int16_t(cell % 9 + 1)))
                return broken;
        }
    }
    // This is reached when no empty cell takes a legal wrong digit, or when there is no empty cell
    // at all.
    return std::nullopt;
}
}

// The parameter is a puzzle file name, read one puzzle per line.
class SearchOnPuzzleFile : public testing::TestWithParam<std::string> {};

TEST_P(SearchOnPuzzleFile, SolvesEveryPuzzleAndRefusesBrokenOnes)
{
    // One Search is shared by every puzzle of the file, so the host's state carries over from
    // puzzle to puzzle.
    Search s;
    for (const std::string& line : ReadPuzzles(GetParam())) {
        const clsShadow puzzle = *ParsePuzzle(line);
        const auto solution = s.Solve(puzzle);
        ASSERT_TRUE(solution && clsSolver::IsFinished(*solution)) << line;
        ASSERT_TRUE(IsValidSolutionOf(*solution, puzzle)) << line;

        const auto broken = WithoutSolution(puzzle, *solution);
        ASSERT_TRUE(broken);
        // A puzzle with no solution must still return a grid. That grid must be unfinished, and
        // the progress block must be hidden again.
        const auto unsolved = s.Solve(*broken);
        ASSERT_TRUE(unsolved) << line;
        EXPECT_FALSE(clsSolver::IsFinished(*unsolved)) << line;
        EXPECT_FALSE(s.host.bolProgressVisible);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, SearchOnPuzzleFile, testing::Values("forum-hardest-1106.txt", "17-clue-200.txt"));

TEST(Search, AHandedInCellWithoutCandidatesEndsTheSearch)
{
    Search s;
    // Row 1, columns 2 to 9 hold 1 to 8, and the 9 below at (2, 1) shares the box and column of
    // (1, 1).
    clsShadow grid;
    for (int col = 2; col <= 9; ++col)
        grid.Cell(1, col).FieldValue = int16_t(col - 1);
    grid.Cell(2, 1).FieldValue = 9; // (1, 1) can take no digit
    auto handedIn = std::make_shared<clsShadow>(grid);
    const auto original = handedIn;
    EXPECT_FALSE(s.solver.CalculatePromiscuous(handedIn));
    // A search that fails here hands back the same object, not a copy.
    EXPECT_EQ(handedIn, original);
    EXPECT_FALSE(s.host.bolProgressVisible);
}

TEST(Search, NothingToTryInTheHandedInGridFails)
{
    Search s;
    clsShadow grid;
    for (int cell = 0; cell < 81; ++cell) {
        grid.At(cell).FieldValue = 1; // rules broken everywhere: no empty cell has a candidate
    }
    // Cell 40 is row 5, column 5; the lines below leave it open to no digit.
    grid.At(40).FieldValue = 0;
    for (int col = 1; col <= 9; ++col)
        grid.Cell(5, col).FieldValue = int16_t(col == 5 ? 0 : col); // row 5: all but 5 ...
    grid.Cell(1, 5).FieldValue = 5;                                  // ... and 5 in its column
    auto handedIn = std::make_shared<clsShadow>(grid);
    EXPECT_FALSE(s.solver.CalculatePromiscuous(handedIn));
    // With nothing to try, the test expects the proposal position at 10, 10, one past the last row
    // and column.
    EXPECT_EQ(handedIn->myProposalRow, 10);
    EXPECT_EQ(handedIn->myProposalCol, 10);
}

TEST(Search, ACancelReturnsTheHandedInGrid)
{
    Search s;
    // Each cycle runs events twice, so 24 runs end in cycle twelve.
    s.host.cancelAfterEvents = 24; // the second event run of the twelfth cycle
    auto handedIn = std::make_shared<clsShadow>(*ParsePuzzle(ReadPuzzles("17-clue-200.txt", 1)[0]));
    const auto original = handedIn;
    EXPECT_FALSE(s.solver.CalculatePromiscuous(handedIn));
    EXPECT_EQ(handedIn, original);
    EXPECT_TRUE(s.host.bolCancelled);
    // No event run follows the one that set the cancel flag.
    EXPECT_EQ(s.host.leftAtEvents.size(), 24u); // the Mode A of that cycle stops at once
}

TEST(Search, ACancelBeforeACycleEndsItBeforeItsCopy)
{
    Search s;
    // The flag is set before the search starts.
    s.host.bolCancelled = true;
    auto handedIn = std::make_shared<clsShadow>(*ParsePuzzle(ReadPuzzles("17-clue-200.txt", 1)[0]));
    const clsShadow before = *handedIn;
    EXPECT_FALSE(s.solver.CalculatePromiscuous(handedIn));
    EXPECT_TRUE(s.host.leftAtEvents.empty());
    // The grid's digits are compared, not the pointer: the cancelled search left them as they
    // were.
    EXPECT_EQ(PuzzleLine(*handedIn), PuzzleLine(before));
}

TEST(Search, TheStatusLineCountsTheListsOfEachNewCopy)
{
    Search s;
    auto grid = std::make_shared<clsShadow>(*ParsePuzzle(ReadPuzzles("forum-hardest-1106.txt", 1)[0]));
    clsShadow expected = *grid;
    // The expected count comes from a second copy whose candidate lists are filled the same way.
    expected.CheckAllPossibilities();
    s.solver.CalculatePromiscuous(grid);
    ASSERT_GE(s.host.statusLines.size(), 2u);
    EXPECT_EQ(s.host.statusLines[0], "Teste Vorschläge");
    EXPECT_EQ(s.host.statusLines[1], "Vorschläge zu rechnen: " + std::to_string(expected.PossibilityCount()));
}

TEST(Search, ACycleLimitEndsASearchUnsolved)
{
    Search s;
    s.solver.SetCycleLimit(3);
    const clsShadow puzzle = *ParsePuzzle(ReadPuzzles("forum-hardest-1106.txt", 1)[0]);
    const auto result = s.Solve(puzzle);
    // A search stopped by the limit still returns a grid.
    ASSERT_TRUE(result);
    EXPECT_FALSE(clsSolver::IsFinished(*result));
    EXPECT_EQ(s.host.statusLines.size(), 2u + 3u + 1u); // fixe Zahlen, Teste, 3 counts, hidden
}

TEST(Search, CopiesAreIndependentAndStartWithoutAProposal)
{
    auto source = std::make_shared<clsShadow>();
    source->Cell(2, 3).Possibilities.Add(4);
    source->Cell(2, 3).Possibilities.Add(7);
    source->Cell(2, 3).FieldValue = 0;
    source->myProposalRow = 4;
    source->myProposalCol = 5;
    const auto copy = clsSolver::CopyClass(source);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, source);
    // The copy carries the candidate lists over.
    EXPECT_EQ(copy->Cell(2, 3).PossibilitiesAsString(), "47");
    copy->Cell(2, 3).Possibilities.Remove(1);
    // Changing the copy's candidates leaves the source's unchanged.
    EXPECT_EQ(source->Cell(2, 3).PossibilitiesAsString(), "47");
    EXPECT_EQ(copy->myProposalRow, 0);
    EXPECT_EQ(copy->myProposalCol, 0);
    // A null source gives a null copy.
    EXPECT_EQ(clsSolver::CopyClass(nullptr), nullptr);
}

TEST(Search, NoMorePossibilitiesCases)
{
    const clsShadow full = *ParsePuzzle("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    // A full grid has nothing left to try.
    EXPECT_TRUE(clsSolver::NoMorePossibilities(full));

    clsShadow one = full;
    one.Cell(3, 3).FieldValue = 0;
    one.Cell(3, 3).Possibilities.Add(5);
    // One empty cell that still has a candidate is enough to answer false.
    EXPECT_FALSE(clsSolver::NoMorePossibilities(one));

    clsShadow two = one;
    two.Cell(7, 7).FieldValue = 0;
    // An empty cell with no candidate answers true, even while another empty cell still has one.
    EXPECT_TRUE(clsSolver::NoMorePossibilities(two));
}
