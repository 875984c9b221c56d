#pragma once
// The one guard of the commands that must not run while a calculation does: those that
// replace or read the board under the running solve, and those that would start a solve
// of their own. They refuse with a beep and nothing else.
#include "DialogService.h"
#include "clsWindowState.h"

// True, after a beep, while a calculation runs.
inline bool RefusedWhileCalculating(const clsWindowState& state, DialogService& dialogs)
{
    if (!state.IsCalculationInProgress)
        return false;
    dialogs.Beep();
    return true;
}
