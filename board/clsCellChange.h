#pragma once
// One change of a cell's digit on the undo stack: the cell index (10 x row + column) and
// its text before and after ("" for an empty cell). Undo and redo write the text back
// through the board's change handling.
#include <QString>
#include <QUndoCommand>

class clsBoardHistory;

class clsCellChange : public QUndoCommand {
public:
    clsCellChange(clsBoardHistory& history, int index, const QString& before, const QString& after);

    void undo() override;
    // The change has happened on the board when the command is pushed; only a redo
    // after an undo writes it.
    void redo() override;

private:
    clsBoardHistory& history;
    int intIndex;
    QString strBefore;
    QString strAfter;
    bool bolDone = true;
};
