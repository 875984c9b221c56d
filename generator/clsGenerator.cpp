/*
 * Seed puts random digits on an empty grid, SolveSeed completes it with the shared solver under a
 * cycle budget, and EmptyCells removes digits while the solution stays unique. FitsGrade then
 * checks the result against the grade. NewGame repeats this until both pass, so one call may solve
 * many seeds.
 */
#include "clsGenerator.h"

#include "CandidateGrid.h"
#include "RandomDigit.h"
#include "Rating.h"
#include "SolutionCounter.h"
#include "clsSolver.h"

#include <array>

std::optional<clsGenerator::Game> clsGenerator::NewGame(int32_t lngToEmpty)
{
    for (;;) {
        const std::shared_ptr<clsShadow> solved = SolveSeed(Seed());
        if (!solved)
            return std::nullopt;
        // The solved grid itself becomes the puzzle and is emptied below; the solution is what
        // CopyClass returns from it beforehand.
        Game game{ clsSolver::CopyClass(solved), solved };
        if (EmptyCells(*game.puzzle, lngToEmpty) && FitsGrade(*game.puzzle, lngToEmpty))
            return game;
    }
}

std::shared_ptr<clsShadow> clsGenerator::Seed()
{
    std::array<int16_t, 24> digits{};
    for (int16_t& digit : digits)
        digit = GetRandomDigit();
    auto seed = std::make_shared<clsShadow>();
    // Each triple is a row, a column and a digit. A digit that breaks a rule is set back to 0, so
    // a seed holds at most eight digits.
    for (int k = 0; k < 24; k += 3) {
        const int16_t row = digits[k];
        const int16_t col = digits[k + 1];
        clsField& field = seed->Cell(row, col);
        field.FieldValue = digits[k + 2];
        if (seed->CheckField(row, col))
            field.WasPreset = true;
        else
            field.FieldValue = 0;
    }
    return seed;
}

std::shared_ptr<clsShadow> clsGenerator::SolveSeed(std::shared_ptr<clsShadow> seed)
{
    // The budget applies to these solves only; the player aids' solves keep none.
    struct Budget {
        clsSolver& solver;
        // The destructor sets the limit back to 0 on every way out of SolveSeed.
        explicit Budget(clsSolver& solver) : solver(solver) { solver.SetCycleLimit(SeedCycleLimit); }
        ~Budget() { solver.SetCycleLimit(0); }
    } budget(solver);
    for (;;) {
        std::shared_ptr<clsShadow> result = solver.CalculateToEnd(false, 0, true, seed);
        if (!result)
            return nullptr;
        if (clsSolver::IsFinished(*result))
            return result;
        seed->DeleteNumbers(1, false);
    }
}

bool clsGenerator::FitsGrade(const clsShadow& puzzle, int32_t lngToEmpty)
{
    const CandidateGrid grid(puzzle);
    switch (lngToEmpty) {
    case Easy:
        return Rate(grid, Technique::NakedSingle).bolSolved;
    case Medium: {
        const Rating singles = Rate(grid, Technique::HiddenSingle);
        return singles.bolSolved && singles.hardest == Technique::HiddenSingle;
    }
    case Hard: {
        const Rating ladder = Rate(grid);
        return ladder.bolSolved && ladder.hardest > Technique::HiddenSingle;
    }
    default:
        return true;
    }
}

bool clsGenerator::EmptyCells(clsShadow& grid, int32_t lngToEmpty)
{
    std::array<bool, 81> mustStay{};
    // canGo counts the filled cells not yet emptied or kept. When it reaches 0 before the count,
    // the grid cannot give the grade.
    int canGo = grid.SetCount();
    for (int32_t emptied = 0; emptied < lngToEmpty; ++emptied) {
        for (;;) {
            if (canGo == 0)
                return false;
            // Row and column come from two draws; a cell that is already empty or kept is simply
            // drawn again.
            const int cell = 9 * (GetRandomDigit() - 1) + GetRandomDigit() - 1;
            clsField& field = grid.At(cell);
            if (field.FieldValue <= 0 || mustStay[cell])
                continue;
            const int16_t digit = field.FieldValue;
            field.FieldValue = 0;
            if (CountSolutions(grid, 2) == 1) {
                field.WasPreset = false;
                --canGo;
                break;
            }
            // Emptying more cells only adds solutions: this cell stays for good.
            field.FieldValue = digit;
            mustStay[cell] = true;
            --canGo;
        }
    }
    return true;
}
