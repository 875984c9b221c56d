#pragma once
// The members of the main window that its parts share.
#include <QColor>
#include <cstdint>

struct clsWindowState {
    bool IsCalculationInProgress = false; // a player aid or the generator runs the solver
    bool bolCancelled = false;            // the cancel button's request to the running solver
    bool bolNoChange = false;             // the program itself writes cell texts
    QColor lngPenColor{ 0, 0, 0 };        // the text colour that an edited cell receives
    int32_t lngCurrentField = 0;          // the cell that last received the focus; 0 before any
};
