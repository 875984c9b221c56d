// The solve driver and the progress display.
#include "clsSolver.h"

#include "CellSource.h"
#include "ModeA.h"
#include "SolutionCounter.h"

#include <charconv>
#include <string>
#include <vector>

namespace {
const char* const CancelTag = "Cancel";

void FillEmptyCells(clsShadow& grid, const CellDigits& solution)
{
    for (int cell = 0; cell < 81; ++cell)
        if (grid.At(cell).FieldValue == 0)
            grid.At(cell).FieldValue = solution[cell];
}
}

clsSolver::clsSolver(SolverHost& host, MessageService& messages, const CellSource* board)
    : host(host), messages(messages), board(board)
{
}

void clsSolver::SetQuitState()
{
    host.SetPanik("", host.TranslateText("Beenden (F9)"));
}

std::shared_ptr<clsShadow> clsSolver::CalculateToEnd(bool bolAskifTooFewEntries, int32_t lngUnpresetField,
    bool HandOverClass, std::shared_ptr<clsShadow> mySudoku)
{
    host.SetPanik(CancelTag, host.TranslateText("Berechnung abbrechen"));
    host.SetCancelled(false);
    host.SetStatusLine(host.TranslateText("Suche fixe Zahlen"));

    std::shared_ptr<clsShadow> w = mySudoku;
    if (!HandOverClass) {
        w = std::make_shared<clsShadow>();
        if (board)
            w->LoadFormValues(*board);
    }
    if (lngUnpresetField > 0) {
        const std::string index = std::to_string(lngUnpresetField);
        if (clsField* field = w->Rows(index.front() - '0').Fields(index.back() - '0')) {
            field->WasPreset = false;
            field->FieldValue = 0;
        }
    }
    if (bolAskifTooFewEntries && !w->CountPresetNumbers(messages)) {
        SetQuitState();
        return nullptr;
    }
    // A board without a solution (a repeated digit included) is answered at once: the
    // search would otherwise try every way of filling it before it gives up.
    std::vector<CellDigits> counted;
    if (CountSolutions(DigitsOf(*w), 1, &counted) == 0) {
        SetQuitState();
        return w;
    }
    ModeA modeA(*w);
    do {
        if (host.Cancelled())
            return nullptr;
        ShowProgress(false, 0);
    } while (modeA.Pass());
    if (host.Cancelled())
        return nullptr;
    if (!IsFinished(*w) && !CalculatePromiscuous(w) && !host.Cancelled() && lngCycleLimit == 0)
        FillEmptyCells(*w, counted.front()); // the search used up its budget
    SetQuitState();
    if (host.Cancelled())
        return nullptr;
    return w;
}

bool clsSolver::IsFinished(const clsShadow& objSudoku)
{
    // Every cell a digit 1 to 9, and none of them twice in a row, column or square (the
    // counter finds no solution for digits that repeat): a full board that breaks a rule
    // is no solution.
    for (int cell = 0; cell < 81; ++cell)
        if (const int value = objSudoku.At(cell).FieldValue; value < 1 || value > 9)
            return false;
    return CountSolutions(objSudoku, 1) == 1;
}

void clsSolver::ShowProgress(bool bolHide, int32_t lngCount)
{
    if (bolHide) {
        host.SetStatusLine("");
        host.SetProgressVisible(false);
        host.DoEvents();
        return;
    }
    host.SetProgressVisible(true);
    host.SetProgressLeft(host.ProgressLeft() + 20);
    host.DoEvents();
    if (host.ProgressLeft() >= 3100)
        host.SetProgressLeft(90);
    if (lngCount > 0) {
        // Built in a buffer kept for the solver's life: this runs once per search cycle.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, lngCount).ptr;
        if (strProgressPrefix.empty())
            strProgressPrefix = host.TranslateText("Vorschläge zu rechnen:");
        strStatusLine = strProgressPrefix;
        strStatusLine += ' ';
        strStatusLine.append(digits, end);
        host.SetStatusLine(strStatusLine);
    }
    host.DoEvents();
}
