#include "clsPlayerAids.h"

#include "BoardColors.h"
#include "DialogService.h"
#include "NumericReading.h"
#include "clsBackgroundSolution.h"
#include "clsBoard.h"
#include "clsShadow.h"
#include "clsSolver.h"
#include "clsWindowState.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {
const char* const OopsTitle = "Oouupss..";
const std::string CrLf = MsgBox::CrLf;
const std::string Correct = "Probieren Sie, bereits eingegebene Zahlen zu korrigieren.";

// A cell text read as a number the strict way: the whole text (blanks around it aside)
// must be a number; it is rounded like the board's reading. Nothing when it is not.
std::optional<int> StrictNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const double value = std::nearbyint(NumericReading(text.toStdString()));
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
    if (state.IsCalculationInProgress) {
        dialogs.Beep();
        return false;
    }
    state.IsCalculationInProgress = true;
    return true;
}

void clsPlayerAids::End()
{
    solver.ShowProgress(true, 0);
    state.IsCalculationInProgress = false;
    state.bolCancelled = false;
}

std::shared_ptr<clsShadow> clsPlayerAids::GetSolution(int32_t lngUnpresetField, bool& computed)
{
    computed = !shadow.bolShadowActivated;
    if (!computed)
        return shadow.ShadowGame;
    auto solution = solver.CalculateToEnd(true, lngUnpresetField, false, nullptr);
    return state.bolCancelled ? nullptr : solution;
}

void clsPlayerAids::KeepIfComputed(const std::shared_ptr<clsShadow>& solution, bool computed)
{
    if (computed)
        shadow.Install(solution);
}

void clsPlayerAids::Failure(const char* prompt)
{
    dialogs.ShowMessage(prompt, MsgBox::OkExclamation, OopsTitle);
}

void clsPlayerAids::mnuHint_Click()
{
    if (state.IsCalculationInProgress) {
        dialogs.Beep();
        return;
    }
    board.DelPos();
    Begin();
    bool computed = false;
    if (const auto solution = GetSolution(0, computed)) {
        if (!clsSolver::IsFinished(*solution)) {
            Failure(("Leider geht das SUDOKU nicht auf. Daher kann auch kein Vorschlag gemacht werden. " + CrLf + Correct).c_str());
        } else {
            GetHint(*solution);
            KeepIfComputed(solution, computed);
        }
    }
    End();
    board.ShowPossibilities();
}

void clsPlayerAids::GetHint(const clsShadow& objSudoku)
{
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            clsFieldBox* cell = board.txtField(10 * row + col);
            if (!cell->text().isEmpty())
                continue;
            const int16_t digit = objSudoku.Cell(row, col).FieldValue;
            if (digit < 1 || digit > 9)
                return;
            cell->setText(QString::number(digit)); // runs the board's change handling
            cell->SetBackColor(BoardColors::Hint);
            return;
        }
}

void clsPlayerAids::mnuCheckField_Click()
{
    // Before any cell had the focus there is no current cell to check.
    if (state.lngCurrentField == 0 || !Begin())
        return;
    const int32_t current = state.lngCurrentField;
    bool computed = false;
    if (const auto solution = GetSolution(current, computed)) {
        if (!clsSolver::IsFinished(*solution)) {
            Failure(("Leider geht das SUDOKU nicht auf. Daher kann auch nicht gerechnet werden, ob diese Zahl korrekt ist. "
                + CrLf + Correct).c_str());
        } else {
            clsFieldBox* cell = board.txtField(current);
            const double typed = NumericReading(cell->text().toStdString());
            const bool right = typed == solution->Cell(current / 10, current % 10).FieldValue;
            cell->SetBackColor(right ? BoardColors::Finished : BoardColors::Conflict);
            KeepIfComputed(solution, computed);
        }
    }
    End();
}

void clsPlayerAids::mnuShowWrong_Click()
{
    if (!Begin())
        return;
    const std::string failure = "Leider geht das SUDOKU nicht auf. Daher kann auch nicht gerechnet werden, welche Zahlen korrekt sind. "
        + CrLf + Correct;
    if (!shadow.bolShadowActivated) {
        dialogs.ShowMessage("Damit falsche Zahlen angezeigt werden können, muss das Spiel im Hintergrund bereits berechnet sein. "
                            "Dies ist jetzt nicht der Fall, daher kann diese Aktion nicht ausgeführt werden!",
            MsgBox::OkExclamation, "Aktion nicht möglich");
    } else if (!clsSolver::IsFinished(*shadow.ShadowGame)) {
        Failure(failure.c_str());
    } else {
        for (int row = 1; row <= 9; ++row)
            for (int col = 1; col <= 9; ++col) {
                clsFieldBox* cell = board.txtField(10 * row + col);
                if (cell->text().isEmpty() || cell->ShowsCandidates())
                    continue;
                const std::optional<int> value = StrictNumber(cell->text());
                if (!value) {
                    Failure(failure.c_str());
                    End();
                    return;
                }
                if (*value != shadow.ShadowGame->Cell(row, col).FieldValue)
                    cell->SetBackColor(BoardColors::Conflict);
            }
    }
    End();
}

void clsPlayerAids::mnuCalculateFull_Click()
{
    if (state.IsCalculationInProgress) {
        dialogs.Beep();
        return;
    }
    board.DelPos();
    Begin();
    bool computed = false;
    if (auto solution = GetSolution(0, computed)) {
        if (!clsSolver::IsFinished(*solution)) {
            Failure(("Leider geht das SUDOKU nicht auf. " + Correct).c_str());
        } else {
            auto written = solution; // the board releases the reference it is handed
            board.WriteValuesToForm(written, false);
            KeepIfComputed(solution, computed);
        }
    }
    End();
}

void clsPlayerAids::mnuCalculateNew_Click()
{
    if (!Begin())
        return;
    shadow.DeleteShadow();
    const auto solution = solver.CalculateToEnd(true, state.lngCurrentField, false, nullptr);
    if (solution && !state.bolCancelled) {
        if (clsSolver::IsFinished(*solution)) {
            shadow.Install(solution);
            dialogs.ShowMessage("Das Spiel wurde im Hintergrund neu gerechnet. Die Spielhilfen sind nun wieder aktiv!",
                MsgBox::OkInformation, "Spiel neu rechnen");
        } else {
            Failure(("Leider geht das SUDOKU nicht auf." + CrLf + Correct).c_str());
        }
    }
    End();
}
