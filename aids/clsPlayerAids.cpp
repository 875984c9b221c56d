/*
 * Runs the player-aid menu commands against a solution of the puzzle. Each command opens with
 * Begin, which refuses while a calculation is marked as running and otherwise marks one, and
 * closes with End, which resets the progress display, that mark and the cancel flag.
 * WorkOnSolution takes the background solution when Fits accepts the givens, or else asks the
 * solver. It then reports a puzzle without a solution, or runs the command's work and afterwards
 * installs a freshly computed solution. StrictNumber and JudgeEntry decide what a player's entry
 * counts as.
 */
#include "clsPlayerAids.h"

#include "BoardColors.h"
#include "CalculationGuard.h"
#include "DialogService.h"
#include "NumericReading.h"
#include "clsBackgroundSolution.h"
#include "clsBoard.h"
#include "clsShadow.h"
#include "clsSolver.h"
#include "clsStepExplainer.h"
#include "clsWindowState.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <optional>

namespace {
// Every aid's answer when the puzzle has no solution: what to do about it.
const char* const NoSolutionTitle = "Keine Lösung";
const std::string NoSolution = std::string("Das Rätsel hat keine Lösung, daher kann hier nicht gerechnet werden.") + MsgBox::CrLf
    + "\"Rätsel prüfen\" (F7) zeigt, welche Zahl des Rätsels vermutlich falsch eingegeben ist, und kann sie ändern.";

// A cell text read as a number the strict way: the whole text (blanks around it aside)
// must be a number; it is rounded like the board's reading. Nothing when it is not.
std::optional<int> StrictNumber(const QString& text)
{
    // An optional sign, then digits with an optional decimal point, with blanks around them: " 7
    // ", "+3." and ".5" match, while "7a" and "" do not, so NumericReading only sees text that is
    // a number.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const double value = std::nearbyint(NumericReading(text.toStdString()));
    // Anything outside the signed 16-bit range counts as no number; "40000", for example, gives
    // nothing.
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return int(value);
}
}

clsPlayerAids::clsPlayerAids(clsBoard& board, clsWindowState& state, clsSolver& solver, DialogService& dialogs,
    clsBackgroundSolution& shadow)
    : board(board), state(state), solver(solver), dialogs(dialogs), shadow(shadow)
{
}

bool clsPlayerAids::Begin()
{
    if (RefusedWhileCalculating(state, dialogs))
        return false;
    state.IsCalculationInProgress = true;
    return true;
}

void clsPlayerAids::End()
{
    solver.ShowProgress(true, 0);
    state.IsCalculationInProgress = false;
    state.bolCancelled = false;
}

CellDigits clsPlayerAids::PuzzleToSolve(int32_t lngUnpresetField) const
{
    CellDigits puzzle = board.Puzzle();
    // Only while a puzzle is being entered is the named cell emptied, so the digit in it does not
    // decide the solution it is checked against.
    if (board.IsEnteringPuzzle() && board.txtField(lngUnpresetField))
        puzzle[size_t(PositionOf(lngUnpresetField))] = 0;
    return puzzle;
}

std::shared_ptr<clsShadow> clsPlayerAids::Solve(int32_t lngUnpresetField)
{
    // The solver comes back at once from a puzzle without a solution and ends the search
    // within a second: no question about very few digits.
    auto solution = solver.CalculateToEnd(false, 0, true, std::make_shared<clsShadow>(GridOf(PuzzleToSolve(lngUnpresetField))));
    // On a cancel, whatever the solver returned is dropped, so callers get null and stop quietly.
    return state.bolCancelled ? nullptr : solution;
}

std::shared_ptr<clsShadow> clsPlayerAids::GetSolution(int32_t lngUnpresetField, bool& computed)
{
    // computed is true when the kept solution is missing, inactive or incomplete, or contradicts a
    // given; then a fresh solve runs and the caller must install it.
    computed = !shadow.Fits(board.Givens());
    return computed ? Solve(lngUnpresetField) : shadow.ShadowGame;
}

bool clsPlayerAids::BeginWithoutCandidates()
{
    if (!Begin())
        return false;
    board.DelPos();
    return true;
}

void clsPlayerAids::WorkOnSolution(int32_t lngUnpresetField, const std::function<void(const std::shared_ptr<clsShadow>&)>& work)
{
    bool computed = false;
    const auto solution = GetSolution(lngUnpresetField, computed);
    // Null means the solve was cancelled, and no message follows.
    if (!solution)
        return;
    // An unfinished grid from the solver means the puzzle has no solution.
    if (!clsSolver::IsFinished(*solution)) {
        dialogs.ShowMessage(NoSolution, MsgBox::OkExclamation, NoSolutionTitle);
        return;
    }
    work(solution);
    // Installed only after the work has run and only when new, so a background solution already in
    // use stays as it is.
    if (computed)
        shadow.Install(solution);
}

void clsPlayerAids::mnuHint_Click()
{
    if (!BeginWithoutCandidates())
        return;
    WorkOnSolution(0, [this](const std::shared_ptr<clsShadow>& solution) { GetHint(*solution); });
    End();
    // BeginWithoutCandidates took the candidate display off; it comes back after End, whether or
    // not a hint was written.
    board.ShowPossibilities();
}

void clsPlayerAids::mnuExplain_Click(clsStepExplainer& explainer)
{
    if (!BeginWithoutCandidates())
        return;
    WorkOnSolution(0, [this, &explainer](const std::shared_ptr<clsShadow>& solution) {
            // The explainer calls this plain hint only when its pending stage asks for one.
            explainer.Next(solution, [this, solution] { GetHint(*solution); });
        });
    End();
    board.ShowPossibilities();
    explainer.ShowEliminations();
}

void clsPlayerAids::GetHint(const clsShadow& objSudoku)
{
    // Cells are scanned row by row as field 10 * row + col, so the first empty cell in reading
    // order gets the hint; row 2, column 3 is field 23.
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            clsFieldBox* cell = board.txtField(10 * row + col);
            if (!board.Entry(cell->Index()).isEmpty())
                continue;
            const int16_t digit = objSudoku.Cell(row, col).FieldValue;
            // A digit outside 1..9 in the solution ends the search without writing anything,
            // instead of trying a later cell.
            if (digit < 1 || digit > 9)
                return;
            board.WriteHint(cell->Index(), QString::number(digit)); // through the board's change handling
            return;
        }
}

void clsPlayerAids::mnuCheckField_Click()
{
    // Before any cell had the focus there is no current cell to check.
    if (state.lngCurrentField == 0 || !Begin())
        return;
    const int32_t current = state.lngCurrentField;
    if (board.txtField(current)->IsGiven()) {
        dialogs.ShowMessage("Diese Zahl ist eine Vorgabe des Rätsels. Geprüft werden Ihre eigenen Zahlen.",
            MsgBox::OkInformation, "Aktuelles Feld überprüfen");
        End();
        return;
    }
    WorkOnSolution(current, [this, current](const std::shared_ptr<clsShadow>& solution) {
            clsFieldBox* cell = board.txtField(current);
            const double typed = NumericReading(board.Entry(current).toStdString());
            // The field index splits into row current / 10 and column current % 10; field 47 is
            // row 4, column 7.
            const bool right = typed == solution->Cell(current / 10, current % 10).FieldValue;
            cell->SetBackColor(right ? BoardColors::Finished : BoardColors::Conflict);
        });
    End();
}

void clsPlayerAids::mnuShowWrong_Click()
{
    if (!Begin())
        return;
    WorkOnSolution(0, [this](const std::shared_ptr<clsShadow>& solution) { MarkWrongNumbers(*solution); });
    End();
}

clsPlayerAids::Verdict clsPlayerAids::JudgeEntry(int position, const clsShadow& solution) const
{
    const QString entry = board.Entry(CellIndex(position));
    if (entry.isEmpty())
        return Verdict::Empty;
    const std::optional<int> value = StrictNumber(entry);
    if (!value)
        return Verdict::NoNumber;
    // Empty and NoNumber are decided before any comparison: "5" against a solution digit 5 is
    // Right, "x" is NoNumber.
    return *value == solution.At(position).FieldValue ? Verdict::Right : Verdict::Wrong;
}

void clsPlayerAids::MarkWrongNumbers(const clsShadow& solution)
{
    for (int position = 0; position < 81; ++position) {
        const Verdict verdict = JudgeEntry(position, solution);
        if (verdict == Verdict::Wrong || verdict == Verdict::NoNumber) // a text that is no number is no right digit either
            board.Cells()[position]->SetBackColor(BoardColors::Conflict);
    }
}

void clsPlayerAids::mnuCalculateFull_Click()
{
    if (!BeginWithoutCandidates())
        return;
    WorkOnSolution(0, [this](std::shared_ptr<clsShadow> solution) {
        board.WriteValuesToForm(solution, false); // releases this reference only
    });
    End();
}

void clsPlayerAids::mnuCalculateNew_Click()
{
    if (!Begin())
        return;
    // Deleting first, stored copy included, means a cancelled or unsolvable attempt leaves no
    // background solution, and the next aid solves again.
    shadow.DeleteShadow();
    // The current field is passed so that, while a puzzle is entered, its cell counts as empty.
    const auto solution = Solve(state.lngCurrentField);
    if (solution) {
        if (clsSolver::IsFinished(*solution)) {
            shadow.Install(solution);
            dialogs.ShowMessage("Das Spiel wurde im Hintergrund neu gerechnet. Die Spielhilfen sind nun wieder aktiv!",
                MsgBox::OkInformation, "Spiel neu rechnen");
        } else {
            dialogs.ShowMessage(NoSolution, MsgBox::OkExclamation, NoSolutionTitle);
        }
    }
    End();
}
