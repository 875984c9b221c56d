#pragma once
// One change of a cell's digit on the undo stack: the cell index (10 x row + column), its
// text before and after ("" for an empty cell) and how the digit looked each time. Undo
// and redo write the text back as it was written, and give it its look again.
#include <QColor>
#include <QString>
#include <QUndoCommand>

class clsBoardHistory;

class clsCellChange : public QUndoCommand {
public:
    // How a cell's digit looks: its text colour (the pen's, black or the fill-in's), the
    // yellow of a hint, and whether the program wrote it without the change handling (the
    // fill-in).
    struct Look {
        QColor fore;
        bool hint = false;
        bool quiet = false;
    };

    clsCellChange(clsBoardHistory& history, int index, const QString& before, const Look& beforeLook, const QString& after,
        const Look& afterLook);

    void undo() override;
    // The change has happened on the board when the command is pushed; only a redo
    // after an undo writes it.
    void redo() override;

private:
    clsBoardHistory& history;
    int intIndex;
    QString strBefore;
    QString strAfter;
    Look lookBefore;
    Look lookAfter;
    bool bolDone = true;
};
