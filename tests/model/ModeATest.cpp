// The grid's rule tests, candidates and Mode A work through digit masks. These tests
// hold them against the rules as stated cell by cell: a digit is a candidate when the
// cell holding it passes all three unit tests; a pass visits the cells in reading order.
#include "ModeA.h"
#include "PuzzleFiles.h"
#include "PuzzleText.h"
#include "RandomDigit.h"
#include "clsShadow.h"

#include <gtest/gtest.h>

namespace {
// Takes the grid by value and tries each digit in the cell, keeping those for which CheckField
// passes; the caller's grid is never changed. For example, a cell whose units already hold 1 to 8
// gives "9".
std::string ReferenceCandidates(clsShadow grid, int row, int col)
{
    std::string digits;
    for (int d = 1; d <= 9; ++d) {
        grid.Cell(row, col).FieldValue = int16_t(d);
        if (grid.CheckField(int16_t(row), int16_t(col)))
            digits += char('0' + d);
    }
    return digits;
}

// One reading-order pass: every empty cell that is not a given and has exactly one candidate is
// filled at once, so later cells in the same pass already see it. Returns whether anything was
// filled.
bool ReferencePass(clsShadow& grid)
{
    bool filled = false;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            clsField& field = grid.Cell(row, col);
            if (field.FieldValue != 0 || field.WasPreset)
                continue;
            const std::string digits = ReferenceCandidates(grid, row, col);
            if (digits.size() == 1) {
                field.FieldValue = int16_t(digits[0] - '0');
                filled = true;
            }
        }
    return filled;
}

// Puzzles, some with a few digits changed so that rules break and Mode A runs into
// cells without candidates.
std::vector<clsShadow> Grids()
{
    // The fixed seed makes the altered grids the same on every run.
    SeedRandomDigits(7);
    std::vector<clsShadow> grids;
    for (const std::string& line : ReadPuzzles("forum-hardest-1106.txt", 60)) {
        clsShadow grid = *ParsePuzzle(line);
        grids.push_back(grid);
        for (int n = 0; n < 6; ++n)
            grid.Cell(GetRandomDigit(), GetRandomDigit()).FieldValue = GetRandomDigit();
        grids.push_back(grid);
    }
    return grids;
}
}

TEST(ModeA, PassesMatchTheCellByCellRules)
{
    for (const clsShadow& start : Grids()) {
        clsShadow fast = start;
        clsShadow reference = start;
        ModeA modeA(fast);
        bool more = true;
        while (more) {
            more = ReferencePass(reference);
            // Each Mode A pass must report the same progress and leave the same grid as the
            // reference pass, until a pass fills nothing.
            ASSERT_EQ(modeA.Pass(), more) << PuzzleLine(start);
            ASSERT_EQ(PuzzleLine(fast), PuzzleLine(reference)) << PuzzleLine(start);
        }
    }
}

TEST(ModeA, AGridAtRestWithOneMoreDigitGoesOnLikeAFreshStart)
{
    for (const clsShadow& start : Grids()) {
        clsShadow rested = start;
        ModeA first(rested);
        while (first.Pass()) {
        }
        // The candidate lists are built from the masks of the Mode A run that has come to rest.
        rested.CheckAllPossibilities(first.Masks());
        const GuessSurvey survey = rested.SurveyGuess();
        if (survey.tiedCount == 0)
            continue;
        clsShadow fresh = rested;
        const int cell = survey.tied[0];
        // Item(1) is the smallest candidate of the first tied cell, and both copies get that same
        // digit.
        const int16_t digit = rested.At(cell).Possibilities.Item(1);
        rested.At(cell).FieldValue = digit;
        fresh.At(cell).FieldValue = digit;

        // Resuming from the rested state with the one changed cell must behave pass by pass like a
        // new Mode A on the copy.
        ModeA resumed(rested, first.State(), cell);
        ModeA restarted(fresh);
        bool more = true;
        while (more) {
            more = restarted.Pass();
            ASSERT_EQ(resumed.Pass(), more);
            ASSERT_EQ(PuzzleLine(rested), PuzzleLine(fresh));
        }
    }
}

TEST(ModeA, AllListsMatchTheCellByCellRules)
{
    for (const clsShadow& start : Grids()) {
        clsShadow grid = start;
        const clsShadow::EmptyCells empty = grid.CheckAllPossibilities();
        int emptyCells = 0;
        int withoutCandidates = 0;
        for (int row = 1; row <= 9; ++row)
            for (int col = 1; col <= 9; ++col) {
                const clsField& field = grid.Cell(row, col);
                if (field.FieldValue != 0)
                    continue;
                // The expected list comes from the untouched start grid, since
                // CheckAllPossibilities fills the lists of grid.
                const std::string expected = ReferenceCandidates(start, row, col);
                ASSERT_EQ(field.PossibilitiesAsString(), expected);
                ++emptyCells;
                withoutCandidates += expected.empty();
            }
        EXPECT_EQ(empty.lngEmpty, emptyCells);
        EXPECT_EQ(empty.lngWithoutCandidates, withoutCandidates);
        // The keys' survey must count the same number of candidates as the lists that were written
        // into the cells.
        EXPECT_EQ(empty.keys.Survey().lngPossibilityCount, grid.PossibilityCount());
    }
}
