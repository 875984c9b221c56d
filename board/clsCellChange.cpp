/*
 * The commands write cells back through clsBoardHistory::WriteDigit; bolDone starts set, so the
 * redo that QUndoStack::push calls writes nothing, and each undo clears it for the next redo.
 */
#include "clsCellChange.h"

#include "clsBoardHistory.h"

clsCellChange::clsCellChange(clsBoardHistory& history, int index, const QString& before, const Look& beforeLook,
    const QString& after, const Look& afterLook)
    : history(history), intIndex(index), strBefore(before), strAfter(after), lookBefore(beforeLook), lookAfter(afterLook)
{
}

void clsCellChange::undo()
{
    history.WriteDigit(intIndex, strBefore, lookBefore);
    bolDone = false;
}

void clsCellChange::redo()
{
    if (!bolDone)
        history.WriteDigit(intIndex, strAfter, lookAfter);
    bolDone = true;
}
