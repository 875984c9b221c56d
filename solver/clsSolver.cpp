// The solve driver and the progress display.
#include "clsSolver.h"

#include "CellSource.h"
#include "ModeA.h"

#include <charconv>
#include <string>

namespace {
const char* const CancelTag = "Cancel";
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
    ModeA modeA(*w);
    do {
        if (host.Cancelled())
            return nullptr;
        ShowProgress(false, 0);
    } while (modeA.Pass());
    if (host.Cancelled())
        return nullptr;
    if (!IsFinished(*w))
        CalculatePromiscuous(w);
    SetQuitState();
    if (host.Cancelled())
        return nullptr;
    return w;
}

bool clsSolver::IsFinished(const clsShadow& objSudoku)
{
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col)
            if (objSudoku.Cell(row, col).FieldValue == 0)
                return false;
    return true;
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
