#pragma once
// The solver: Mode A to its end, then the backtracking search over a stack of copies
// of the grid, with the progress display and the cancel button of its host.
// Grids are shared: a null pointer means "no grid".
#include "SolverHost.h"
#include "clsShadow.h"

#include <cstdint>
#include <memory>
#include <string>

class CellSource;
class MessageService;

class clsSolver {
public:
    // The board is read when a run does not hand over its own grid; the messages
    // answer the question about very few digits.
    clsSolver(SolverHost& host, MessageService& messages, const CellSource* board = nullptr);

    // Solves the board (or, with HandOverClass, the grid mySudoku itself). A cell index
    // lngUnpresetField > 0 is taken as empty first. Returns no grid after a cancel or a
    // declined question; otherwise the grid as far as it could be solved. A board
    // without a solution comes back at once, unsolved, before Mode A and the search.
    std::shared_ptr<clsShadow> CalculateToEnd(bool bolAskifTooFewEntries, int32_t lngUnpresetField, bool HandOverClass,
        std::shared_ptr<clsShadow> mySudoku);

    // Mode B: true when a solved copy was found, which objSudoku then refers to.
    bool CalculatePromiscuous(std::shared_ptr<clsShadow>& objSudoku);

    // Shows and advances the progress block (and the count of candidates when > 0), or hides it.
    void ShowProgress(bool bolHide, int32_t lngCount);

    // Puts the quit/cancel button into its quit state.
    void SetQuitState();

    // A budget of search cycles per run (0: the search's own budget). A run that uses it
    // up ends as if the puzzle had no solution. Only callers that can retry with another
    // puzzle set it.
    void SetCycleLimit(int64_t lngCycles) { lngCycleLimit = lngCycles; }

    // The search's own budget. The random choice of the cell to try can lead the search
    // into a part of the tree where it runs for minutes, on sparse boards that do have a
    // solution; the hardest known puzzles need a few hundred thousand cycles at most
    // (about 0.2 s). A run past the budget takes the solution the counter found first.
    static constexpr int64_t SearchCycleBudget = 1'000'000;

    // True for a solved grid: every cell holds a digit and no digit repeats in a unit.
    static bool IsFinished(const clsShadow& objSudoku);
    static std::shared_ptr<clsShadow> CopyClass(const std::shared_ptr<const clsShadow>& objSudoku);
    static bool NoMorePossibilities(const clsShadow& objSudoku);

private:
    SolverHost& host;
    MessageService& messages;
    const CellSource* board;
    int64_t lngCycleLimit = 0;
    std::string strProgressPrefix; // the count's translated label; translated once per search
    std::string strStatusLine;
};
