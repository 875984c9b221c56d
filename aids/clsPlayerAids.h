#pragma once
// The player aids of the menu "Spielhilfen": a hint, checking the current cell,
// marking wrong numbers, filling in the solution and computing it anew. Each works
// against the background solution, computing it first when there is none.
#include <cstdint>
#include <memory>

class DialogService;
class clsBackgroundSolution;
class clsBoard;
class clsShadow;
class clsSolver;
struct clsWindowState;

class clsPlayerAids {
public:
    clsPlayerAids(clsBoard& board, clsWindowState& state, clsSolver& solver, DialogService& dialogs,
        clsBackgroundSolution& shadow);

    void mnuHint_Click();
    void mnuCheckField_Click();
    void mnuShowWrong_Click();
    void mnuCalculateFull_Click();
    void mnuCalculateNew_Click();

    // Writes the solution's digit into the first empty cell in reading order and marks it yellow.
    void GetHint(const clsShadow& objSudoku);

private:
    // The common frame: false (after a beep) while another calculation runs.
    bool Begin();
    void End();
    // The background solution, or one computed from the board; null after a cancel or
    // a declined question. `computed` tells whether it still has to be kept.
    std::shared_ptr<clsShadow> GetSolution(int32_t lngUnpresetField, bool& computed);
    // Keeps a solution computed by this command as the background solution.
    void KeepIfComputed(const std::shared_ptr<clsShadow>& solution, bool computed);
    void Failure(const char* prompt);

    clsBoard& board;
    clsWindowState& state;
    clsSolver& solver;
    DialogService& dialogs;
    clsBackgroundSolution& shadow;
};
