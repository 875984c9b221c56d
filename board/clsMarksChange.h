#pragma once
// One change of the player's pencil marks on the undo stack: all 81 cells' marks before
// and after, since one command (a fill-in, a placed digit) may change many cells.
#include "CellMarks.h"

#include <QUndoCommand>

class clsBoardHistory;

class clsMarksChange : public QUndoCommand {
public:
    clsMarksChange(clsBoardHistory& history, const CellMarks& before, const CellMarks& after);

    void undo() override;
    // The change has happened on the board when the command is pushed; only a redo
    // after an undo writes it.
    void redo() override;

private:
    clsBoardHistory& history;
    CellMarks marksBefore;
    CellMarks marksAfter;
    bool bolDone = true;
};
