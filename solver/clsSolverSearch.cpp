// Mode B: a depth-first search over a stack of copies of the grid. Each cycle copies
// the top grid, tries the smallest candidate of a cell with the fewest candidates in
// the copy and lets Mode A reason on. A contradicted copy is dropped and its parent
// gives up the digit that the copy tried; a parent left without any candidate in that
// cell is contradicted in turn. The search fails once the handed-in grid runs out.
#include "clsSolver.h"

#include "ModeA.h"

#include <optional>
#include <vector>

namespace {
// The grid handed in lies at the bottom; every copy above it is held by value, so a
// cycle copies one block of cells and allocates nothing. Each open copy has one more
// filled cell than the grid below it, so there are never more than 81 copies. Beside
// each grid the stack keeps what the search knows of it: the state of Mode A when it
// came to rest there, so that Mode A in a copy only looks again at the cells around
// the digit tried; and the keys of the guess ordering, kept up to date as the grid's
// lists shrink, so that a new copy needs no look at all its cells.
class CopyStack {
public:
    // Gives every empty cell of the grid handed in its fresh candidate list.
    explicit CopyStack(clsShadow& bottom) : bottom(bottom), bottomKeys(bottom.CheckAllPossibilities().keys)
    {
        copies.reserve(81);
    }

    clsShadow& Top() { return copies.empty() ? bottom : copies.back().grid; }
    bool OnlyBottom() const { return copies.empty(); }
    GuessSurvey TopSurvey() { return TopKeys().Survey(); }

    clsShadow& PushCopyOfTop()
    {
        copies.push_back({ Top(), TopRest(), TopKeys() });
        clsShadow& copy = copies.back().grid;
        copy.myProposalRow = 0;
        copy.myProposalCol = 0;
        return copy;
    }

    // Mode A for the top grid after a digit was put into `placedCell`.
    ModeA StartModeA(int placedCell)
    {
        const auto& rest = TopRest();
        return rest ? ModeA(Top(), *rest, placedCell) : ModeA(Top());
    }

    // The top grid is at rest under Mode A and its lists are fresh.
    void Refreshed(const ModeA& modeA, const GuessKeys& keys)
    {
        TopRest() = modeA.State();
        TopKeys() = keys;
    }

    // Drops the top grid, which tried nothing or ran into a contradiction. Its parent
    // gives up the digit that it tried; a parent left without candidates in that cell
    // is dropped in turn. False when the grid handed in has run out of candidates.
    bool BackUp()
    {
        for (;;) {
            const clsShadow& dropped = copies.back().grid;
            const int row = dropped.myProposalRow;
            const int col = dropped.myProposalCol;
            const bool tried = row >= 1 && row <= 9 && col >= 1 && col <= 9;
            const int digit = tried ? dropped.Cell(row, col).FieldValue : 0;
            copies.pop_back();
            if (!tried)
                return true;
            clsField& field = Top().Cell(row, col);
            field.Possibilities.RemoveDigit(digit);
            TopKeys().Shrunk(9 * (row - 1) + col - 1, field);
            if (field.Possibilities.Count() > 0)
                return true;
            if (OnlyBottom())
                return false;
        }
    }

private:
    struct Level {
        clsShadow grid;
        std::optional<ModeA::Rest> rest; // none until Mode A has come to rest in the grid
        GuessKeys keys;
    };
    std::optional<ModeA::Rest>& TopRest() { return copies.empty() ? bottomRest : copies.back().rest; }
    GuessKeys& TopKeys() { return copies.empty() ? bottomKeys : copies.back().keys; }

    clsShadow& bottom;
    std::optional<ModeA::Rest> bottomRest;
    GuessKeys bottomKeys;
    std::vector<Level> copies;
};
}

bool clsSolver::CalculatePromiscuous(std::shared_ptr<clsShadow>& objSudoku)
{
    host.SetStatusLine(host.TranslateText("Teste Vorschläge"));
    strProgressPrefix.clear(); // translated anew for each search, then kept
    CopyStack stack(*objSudoku);
    const auto giveUp = [this] {
        ShowProgress(true, 0);
        host.DoEvents();
        return false;
    };

    for (int64_t cycle = 1;; ++cycle) {
        if (host.Cancelled())
            return false;
        if (cycle > (lngCycleLimit > 0 ? lngCycleLimit : SearchCycleBudget))
            return giveUp();
        const GuessSurvey survey = stack.TopSurvey();
        clsShadow& current = stack.PushCopyOfTop();
        ShowProgress(false, survey.lngPossibilityCount);

        int16_t row = 10;
        int16_t col = 10;
        const int32_t digit = current.TakeGuess(survey, row, col);
        current.myProposalRow = row;
        current.myProposalCol = col;
        if (digit == 0) {
            // No empty cell has a candidate. A copy deeper down always has one (its
            // parent would have been contradicted otherwise), so this is a copy of the
            // grid handed in, and a try in that grid itself finds nothing either.
            stack.BackUp();
            objSudoku->myProposalRow = 10;
            objSudoku->myProposalCol = 10;
            return giveUp();
        }
        current.Cell(row, col).FieldValue = int16_t(digit);
        ModeA modeA = stack.StartModeA(9 * (row - 1) + col - 1);
        do {
            if (host.Cancelled())
                return false;
        } while (modeA.Pass() && !modeA.Contradicted());
        if (modeA.Contradicted()) {
            // A cell without candidates, which the fresh lists would show: the copy is
            // dropped, so neither Mode A nor the lists need to go on.
            if (!stack.BackUp())
                return giveUp();
            continue;
        }
        const clsShadow::EmptyCells empty = current.CheckAllPossibilities(modeA.Masks());
        if (empty.lngEmpty == 0) { // IsFinished
            objSudoku = std::make_shared<clsShadow>(current);
            ShowProgress(true, 0);
            host.DoEvents();
            return true;
        }
        if (empty.lngWithoutCandidates > 0) { // NoMorePossibilities
            if (!stack.BackUp())
                return giveUp();
            continue;
        }
        stack.Refreshed(modeA, empty.keys); // open: the next cycle goes one level deeper
    }
}

std::shared_ptr<clsShadow> clsSolver::CopyClass(const std::shared_ptr<const clsShadow>& objSudoku)
{
    if (!objSudoku)
        return nullptr;
    auto copy = std::make_shared<clsShadow>(*objSudoku);
    copy->myProposalRow = 0;
    copy->myProposalCol = 0;
    return copy;
}

bool clsSolver::NoMorePossibilities(const clsShadow& objSudoku)
{
    bool anyCandidate = false;
    for (int cell = 0; cell < 81; ++cell) {
        const clsField& field = objSudoku.At(cell);
        if (field.FieldValue != 0)
            continue;
        if (field.Possibilities.Count() == 0)
            return true;
        anyCandidate = true;
    }
    return !anyCandidate;
}
