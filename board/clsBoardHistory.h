#pragma once
// The undo history of the board: every change of a cell's digit, whoever made it (typing,
// a hint, the fill-in, a paste into a cell), becomes one command on a QUndoStack, seen
// from the cells' entries (clsBoard::Entry: candidates count as empty); so does every
// change of the player's pencil marks, and a digit that took marks from the cells it
// sees is one step with them. The givens are
// the puzzle's, not the player's: no undo or redo changes them. A new puzzle starts a
// fresh history. In the cells, the undo, redo, copy and paste keys go to the
// window's menu entries rather than to the text box.
#include "CellMarks.h"
#include "clsCellChange.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <functional>

class DialogService;
class clsBoard;
struct clsWindowState;

class clsBoardHistory : public QObject {
    Q_OBJECT
public:
    clsBoardHistory(clsBoard& board, clsWindowState& state, DialogService& dialogs);

    QUndoStack stack;

    // Undo and redo one change; a beep while a calculation runs.
    void Undo();
    void Redo();
    // The board as it is now is the start of the history.
    void StartHistory();
    // Runs `work` so that the changes it makes are undone and redone as one step (the
    // fill-in of the whole solution).
    void Group(const std::function<void()>& work);
    // Writes a cell's digit back as it was written, through the board's change handling
    // or quietly, and gives it its look (the candidate display is taken off first, and
    // comes back with the change handling); not recorded.
    void WriteDigit(int index, const QString& text, const clsCellChange::Look& look);

    // Shows the marks as they were; not recorded.
    void WriteMarks(const CellMarks& marks);

signals:
    // A cell's digit changed (recorded or written back).
    void digitChanged();
    // The pencil marks changed (recorded or written back).
    void marksChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    clsCellChange::Look LookOf(int index) const;
    void Record(int index);
    void RecordMarks();
    // Opens the group's macro with its first change.
    void OpenGroup();

    clsBoard& board;
    clsWindowState& state;
    DialogService& dialogs;
    std::array<QString, 100> entries; // by cell index, as last recorded
    std::array<clsCellChange::Look, 100> looks;
    CellMarks marks{}; // as last recorded
    bool bolReplaying = false;
    bool bolGrouping = false;
    bool bolGroupOpen = false; // the group's macro, begun with its first change
};
