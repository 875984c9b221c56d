/*
 * Undo writes the marks from before; redo writes the marks from after, but only once an undo has
 * cleared bolDone.
 */
#include "clsMarksChange.h"

#include "clsBoardHistory.h"

clsMarksChange::clsMarksChange(clsBoardHistory& history, const CellMarks& before, const CellMarks& after)
    : history(history), marksBefore(before), marksAfter(after)
{
}

void clsMarksChange::undo()
{
    history.WriteMarks(marksBefore);
    bolDone = false;
}

void clsMarksChange::redo()
{
    if (!bolDone)
        history.WriteMarks(marksAfter);
    bolDone = true;
}
