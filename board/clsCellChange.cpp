#include "clsCellChange.h"

#include "clsBoardHistory.h"

clsCellChange::clsCellChange(clsBoardHistory& history, int index, const QString& before, const QString& after)
    : history(history), intIndex(index), strBefore(before), strAfter(after)
{
}

void clsCellChange::undo()
{
    history.WriteDigit(intIndex, strBefore);
    bolDone = false;
}

void clsCellChange::redo()
{
    if (!bolDone)
        history.WriteDigit(intIndex, strAfter);
    bolDone = true;
}
