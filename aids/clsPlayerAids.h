#pragma once
// The player aids of the menu "Spielhilfen": a hint, explaining the next step, checking
// the current cell, marking wrong numbers, filling in the solution and computing it anew. Each works
// against the background solution, a solution of the puzzle's givens, computing it first when
// there is none that holds them; so the player's own digits, right or wrong, never decide it.
#include "CellDigits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class DialogService;
class clsBackgroundSolution;
class clsBoard;
class clsShadow;
class clsSolver;
class clsStepExplainer;
struct clsWindowState;

class clsPlayerAids {
public:
    clsPlayerAids(clsBoard& board, clsWindowState& state, clsSolver& solver, DialogService& dialogs,
        clsBackgroundSolution& shadow);

    void mnuHint_Click();
    // "Nächsten Schritt erklären": the explainer's next call, on the solution of the board.
    void mnuExplain_Click(clsStepExplainer& explainer);
    void mnuCheckField_Click();
    void mnuShowWrong_Click();
    void mnuCalculateFull_Click();
    void mnuCalculateNew_Click();
    // "Wie viele Fehler?": how many of the player's numbers differ from the solution.
    void mnuCountWrong_Click();

    // Writes the solution's digit into the first empty cell in reading order and marks it yellow.
    void GetHint(const clsShadow& objSudoku);

    // The digits that the aids solve: the givens; while a puzzle is entered, the board's
    // digits without the cell `lngUnpresetField` (0: none), which the check of a cell and
    // the recompute take as empty.
    CellDigits PuzzleToSolve(int32_t lngUnpresetField) const;

private:
    // The common frame: false (after a beep) while another calculation runs.
    bool Begin();
    void End();
    // The same for the commands that first take the candidate display off the board.
    bool BeginWithoutCandidates();
    // The solver's answer for the puzzle; null after a cancel.
    std::shared_ptr<clsShadow> Solve(int32_t lngUnpresetField);
    // The background solution when it holds the givens, or one computed now; null after
    // a cancel. `computed` tells whether it still has to be kept.
    std::shared_ptr<clsShadow> GetSolution(int32_t lngUnpresetField, bool& computed);
    // A player's entry against the solution, as counting and marking wrong numbers read
    // it: the whole entry (blanks around it aside) must be a number, so that a letter is
    // never a correct digit.
    enum class Verdict { Empty, Right, Wrong, NoNumber };
    Verdict JudgeEntry(int position, const clsShadow& solution) const;
    // Colours every number that differs from the solution, and any text that is no number.
    void MarkWrongNumbers(const clsShadow& solution);
    // Gets the solution; says so when the puzzle has none (pointing to the check of the
    // puzzle), otherwise does the work and keeps a solution computed here as the
    // background solution.
    void WorkOnSolution(int32_t lngUnpresetField, const std::function<void(const std::shared_ptr<clsShadow>&)>& work);

    clsBoard& board;
    clsWindowState& state;
    clsSolver& solver;
    DialogService& dialogs;
    clsBackgroundSolution& shadow;
};
