/*
 * Counts the solutions of the givens up to two and keeps the ones found. If the count is not
 * exactly one, every other digit is tried in every given, one cell at a time.
 */
#include "PuzzleCheck.h"

#include "CellDigits.h"
#include "SolutionCounter.h"

PuzzleVerdict CheckPuzzle(const CellDigits& givens)
{
    PuzzleVerdict verdict;
    std::vector<CellDigits> found;
    // A limit of two is enough to tell unique from several; found receives the solutions.
    const int count = CountSolutions(givens, 2, &found);
    if (count == 1) {
        verdict.kind = PuzzleVerdict::Kind::Unique;
        verdict.solution = found[0];
        return verdict;
    }
    verdict.kind = count == 0 ? PuzzleVerdict::Kind::None : PuzzleVerdict::Kind::Several;
    // Runs only when two solutions exist to compare.
    for (int position = 0; position < 81 && count == 2; ++position)
        if (found[0][position] != found[1][position])
            verdict.cells.push_back(CellIndex(position));
    // A mistyped given leaves no solution or several: the single changes that leave one.
    CellDigits changed = givens;
    for (int position = 0; position < 81; ++position) {
        if (givens[position] == 0)
            continue;
        for (uint8_t digit = 1; digit <= 9; ++digit) {
            if (digit == givens[position])
                continue;
            changed[position] = digit;
            if (CountSolutions(changed, 2) == 1)
                verdict.changes.push_back({ CellIndex(position), digit });
        }
        // Restores the given so that each trial differs from the givens in exactly one cell.
        changed[position] = givens[position];
    }
    return verdict;
}
