/*
 * Tests CalculateToEnd from start to end: reading a FakeBoard or taking a handed-over grid, Mode
 * A, the search, and the checks that come before both. A RecordingHost logs status lines and
 * progress positions and sets the cancel flag on cue, and scripted answers stand in for message
 * boxes. The tests check the returned grid, the status lines, which questions were shown, and that
 * the panic button's tag and caption are set back. They also check IsFinished and how ShowProgress
 * moves, wraps and hides the progress block.
 */
#include "CoreDoubles.h"
#include "HeadlessHost.h"
#include "PuzzleFiles.h"
#include "PuzzleText.h"
#include "RandomDigit.h"
#include "RecordingHost.h"
#include "clsSolver.h"

#include <gtest/gtest.h>

namespace {
// Mode A alone solves this one.
const std::string Easy = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string EasySolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The board is passed to the solver, so a call with true as its first argument reads its digits
// from there.
struct Driver {
    RecordingHost host;
    ScriptedMessages messages;
    FakeBoard board;
    clsSolver solver{ host, messages, &board };
};
}

TEST(SolveDriver, ModeAAloneSolvesAnEasyBoard)
{
    Driver d;
    d.board = FakeBoard(Easy);
    const auto grid = d.solver.CalculateToEnd(true, 0, false, nullptr);
    ASSERT_TRUE(grid);
    EXPECT_EQ(PuzzleLine(*grid), EasySolution);
    EXPECT_EQ(d.host.statusLines, std::vector<std::string>{ "Suche fixe Zahlen" });
    EXPECT_EQ(d.host.strPanikTag, "");
    EXPECT_EQ(d.host.strPanikCaption, "Beenden (F9)");
    EXPECT_TRUE(d.messages.shown.empty());
    // One step of the block per pass, two event runs per step.
    EXPECT_EQ(d.host.lngProgressLeft, 90 + 20 * int(d.host.leftAtEvents.size() / 2));
    // More than two event runs means Mode A needed more than one pass.
    EXPECT_GT(d.host.leftAtEvents.size(), 2u);
}

TEST(SolveDriver, DecliningTheFewDigitsQuestionGivesNoGrid)
{
    // Seven given digits bring up the question and eight do not. Answering Cancel gives no grid
    // only when the question was asked.
    for (const auto& [line, asked] : { std::pair{ std::string("1234567"), true }, std::pair{ std::string("12345678"), false } }) {
        Driver d;
        d.board = FakeBoard(line);
        d.messages.answers = { MsgBox::Cancel };
        const auto grid = d.solver.CalculateToEnd(true, 0, false, nullptr);
        EXPECT_EQ(d.messages.shown.size(), asked ? 1u : 0u) << line;
        EXPECT_EQ(grid == nullptr, asked) << line;
        // Declining the question does not count as a cancel, and the panic button is still set
        // back.
        EXPECT_FALSE(d.host.bolCancelled);
        EXPECT_EQ(d.host.strPanikTag, "");
        EXPECT_EQ(d.host.strPanikCaption, "Beenden (F9)");
    }
}

TEST(SolveDriver, TheUnpresetCellNeitherCountsNorConstrains)
{
    Driver d;
    std::string wrong = EasySolution;
    // Index 42 is row 5, column 7, and its digit is turned into 1 or 2, whichever differs.
    wrong[4 * 9 + 6] = wrong[4 * 9 + 6] == '1' ? '2' : '1'; // cell 57: a wrong digit
    d.board = FakeBoard(wrong);
    // 57 names row 5, column 7. The wrong digit there is ignored, the cell is solved as if it were
    // empty, and the board keeps the wrong digit.
    const auto grid = d.solver.CalculateToEnd(true, 57, false, nullptr);
    ASSERT_TRUE(grid);
    EXPECT_EQ(PuzzleLine(*grid), EasySolution);
    EXPECT_FALSE(grid->Cell(5, 7).WasPreset);
    EXPECT_EQ(d.board.CellText(57), std::string(1, wrong[4 * 9 + 6]));

    Driver few; // with 8 digits of which one is unpreset, 7 count
    few.board = FakeBoard("12345678");
    few.messages.answers = { MsgBox::Cancel };
    // 18 names row 1, column 8, the eighth digit, which leaves seven counted and brings up the
    // question.
    EXPECT_EQ(few.solver.CalculateToEnd(true, 18, false, nullptr), nullptr);
    EXPECT_EQ(few.messages.shown.size(), 1u);
}

TEST(SolveDriver, AHandedOverGridIsSolvedInPlace)
{
    Driver d;
    auto grid = std::make_shared<clsShadow>(*ParsePuzzle(Easy));
    const auto result = d.solver.CalculateToEnd(false, 0, true, grid);
    // The same pointer comes back, and the grid it points to is solved.
    EXPECT_EQ(result, grid);
    EXPECT_EQ(PuzzleLine(*grid), EasySolution);
}

TEST(SolveDriver, ACancelBetweenModeAPassesStopsAtTheNextPass)
{
    Driver d;
    d.board = FakeBoard(Easy);
    // The pass under way finishes its two event runs, and the next pass sees the flag.
    d.host.cancelAfterEvents = 1; // during the first pass's progress step
    EXPECT_EQ(d.solver.CalculateToEnd(true, 0, false, nullptr), nullptr);
    EXPECT_TRUE(d.host.bolCancelled);
    EXPECT_EQ(d.host.leftAtEvents.size(), 2u); // no second pass was shown
}

TEST(SolveDriver, ACancelDuringTheSearchGivesNoGrid)
{
    Driver d;
    d.board = FakeBoard(ReadPuzzles("17-clue-200.txt", 1)[0]);
    d.host.cancelAfterEvents = 40; // well inside the search
    EXPECT_EQ(d.solver.CalculateToEnd(true, 0, false, nullptr), nullptr);
    ASSERT_GE(d.host.statusLines.size(), 2u);
    // The second status line shows the search had started before the cancel.
    EXPECT_EQ(d.host.statusLines[1], "Teste Vorschläge");
    EXPECT_TRUE(d.host.bolCancelled);
    EXPECT_EQ(d.host.strPanikTag, "");
}

// Boards without a solution come back at once, unsolved: neither Mode A nor the search
// shows any progress.
class NoSolution : public testing::TestWithParam<std::string> {};

TEST_P(NoSolution, IsAnsweredBeforeModeA)
{
    for (const std::string& line : ReadPuzzles(GetParam())) {
        Driver d;
        d.board = FakeBoard(line);
        // A board with no solution still returns a grid, but unfinished. Only the first status
        // line appears, and no event runs.
        const auto grid = d.solver.CalculateToEnd(true, 0, false, nullptr);
        ASSERT_TRUE(grid) << line;
        EXPECT_FALSE(clsSolver::IsFinished(*grid)) << line;
        EXPECT_EQ(d.host.statusLines, std::vector<std::string>{ "Suche fixe Zahlen" }) << line;
        EXPECT_TRUE(d.host.leftAtEvents.empty()) << line;
        EXPECT_EQ(d.host.strPanikTag, "") << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, NoSolution, testing::Values("no-solution.txt", "repeated-digit.txt"));

TEST(SolveDriver, RepeatedDigitsAreNeverASolution)
{
    // Once this board ran the search without end; a full board with a repeated digit
    // used to come back as solved.
    std::string full = EasySolution;
    std::swap(full[0], full[1]); // row 1 stays whole, columns 1 and 2 repeat a digit
    // The first line holds two 5s in the top-left box, at (1, 1) and (2, 2).
    for (const std::string& line : { std::string("5.........5...............8...1.........2.........3.........4.........6...9.....7"), full }) {
        Driver d;
        d.board = FakeBoard(line);
        const auto grid = d.solver.CalculateToEnd(true, 0, false, nullptr);
        ASSERT_TRUE(grid) << line;
        EXPECT_FALSE(clsSolver::IsFinished(*grid)) << line;
    }
}

TEST(SolveDriver, ASearchThatLosesItsWayStillEndsSolved)
{
    // With this seed the random choice leads the search into a part of the tree where it
    // used to run for minutes; a run past its budget takes the counter's solution.
    const std::string sparse = "..6............6.....3......6..9....8...........1.5.......6..3.7.................";
    // A fixed seed makes the random digit choices the same on every run.
    SeedRandomDigits(1);
    HeadlessHost host;
    ScriptedMessages messages;
    clsSolver solver(host, messages);
    const clsShadow puzzle = *ParsePuzzle(sparse);
    auto grid = std::make_shared<clsShadow>(puzzle);
    const auto result = solver.CalculateToEnd(false, 0, true, grid);
    ASSERT_TRUE(result);
    EXPECT_TRUE(IsValidSolutionOf(*result, puzzle)) << PuzzleLine(*result);
    // The panic button's caption is set back even on this long path.
    EXPECT_EQ(host.strPanikCaption, "Beenden (F9)");
}

TEST(SolveDriver, IsFinishedWantsEveryCellAndNoRepeat)
{
    clsShadow grid = *ParsePuzzle(EasySolution);
    EXPECT_TRUE(clsSolver::IsFinished(grid));
    grid.Cell(9, 9).FieldValue = 0;
    EXPECT_FALSE(clsSolver::IsFinished(grid));
    // A digit repeated in row 9 fails as well.
    grid.Cell(9, 9).FieldValue = grid.Cell(9, 8).FieldValue;
    EXPECT_FALSE(clsSolver::IsFinished(grid));
    // A value outside 1 to 9 fails as well.
    grid.Cell(9, 9).FieldValue = 10;
    EXPECT_FALSE(clsSolver::IsFinished(grid));
}

TEST(SolveDriver, TheProgressBlockWalksAndStartsAgain)
{
    Driver d;
    d.host.SetStatusLine("Suche fixe Zahlen");
    // One step moves the block 20 to the right, and a count of 0 leaves the status line as it was.
    d.solver.ShowProgress(false, 0);
    EXPECT_EQ(d.host.lngProgressLeft, 110);
    EXPECT_EQ(d.host.strStatusLine, "Suche fixe Zahlen");
    EXPECT_TRUE(d.host.bolProgressVisible);

    d.host.lngProgressLeft = 3090;
    d.host.leftAtEvents.clear();
    d.solver.ShowProgress(false, 42);
    // One step from 3090 reaches 3110, where events run. The block then starts again at 90, and
    // events run once more.
    EXPECT_EQ(d.host.leftAtEvents, (std::vector<int32_t>{ 3110, 90 }));
    EXPECT_EQ(d.host.strStatusLine, "Vorschläge zu rechnen: 42");

    // Hiding the block also clears the status line.
    d.solver.ShowProgress(true, 0);
    EXPECT_EQ(d.host.strStatusLine, "");
    EXPECT_FALSE(d.host.bolProgressVisible);
}
