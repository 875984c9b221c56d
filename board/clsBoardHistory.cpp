#include "clsBoardHistory.h"

#include "BoardColors.h"
#include "CalculationGuard.h"
#include "clsBoard.h"
#include "clsCellChange.h"
#include "clsMarksChange.h"
#include "clsWindowState.h"

#include <QKeyEvent>

namespace {
// The keys that belong to the window's menu entries, also when a cell has the focus.
bool IsMenuKey(const QKeyEvent& key)
{
    const QKeyCombination pressed = key.keyCombination();
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) || key.matches(QKeySequence::Copy)
        || key.matches(QKeySequence::Paste) || pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y)
        || pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}
}

clsBoardHistory::clsBoardHistory(clsBoard& board, clsWindowState& state, DialogService& dialogs)
    : QObject(&board), board(board), state(state), dialogs(dialogs)
{
    for (clsFieldBox* cell : board.Cells()) {
        const int index = cell->Index();
        connect(cell, &QLineEdit::textChanged, this, [this, index] { Record(index); });
        cell->installEventFilter(this);
    }
    connect(&board, &clsBoard::marksChanged, this, &clsBoardHistory::RecordMarks);
    StartHistory();
}

clsCellChange::Look clsBoardHistory::LookOf(int index) const
{
    // Recorded after the change handling, which paints a hint's cell yellow last.
    const clsFieldBox* cell = board.txtField(index);
    return { cell->ForeColor(), !state.bolNoChange && cell->BackColor() == BoardColors::Hint, state.bolNoChange };
}

void clsBoardHistory::Record(int index)
{
    const QString now = board.Entry(index);
    if (now == entries[index])
        return;
    const QString before = entries[index];
    const clsCellChange::Look lookBefore = looks[index];
    entries[index] = now;
    looks[index] = LookOf(index);
    if (!bolReplaying && !board.txtField(index)->IsGiven()) { // no undo changes the puzzle itself
        OpenGroup();
        // A digit that took marks: the marks go back after the digit on undo, since a
        // digit written back takes them again.
        const CellMarks marksNow = board.Marks();
        const bool tookMarks = marksNow != marks;
        if (tookMarks) {
            stack.beginMacro(QString());
            stack.push(new clsMarksChange(*this, marks, marksNow));
            marks = marksNow;
        }
        stack.push(new clsCellChange(*this, index, before, lookBefore, now, looks[index]));
        if (tookMarks)
            stack.endMacro();
    }
    emit digitChanged();
}

void clsBoardHistory::RecordMarks()
{
    const CellMarks now = board.Marks();
    if (now == marks)
        return;
    if (!bolReplaying) {
        OpenGroup();
        stack.push(new clsMarksChange(*this, marks, now));
    }
    marks = now;
    emit marksChanged();
}

void clsBoardHistory::OpenGroup()
{
    if (bolGrouping && !bolGroupOpen) {
        stack.beginMacro(QString());
        bolGroupOpen = true;
    }
}

void clsBoardHistory::WriteMarks(const CellMarks& written)
{
    board.SetMarks(written);
    marks = written;
    emit marksChanged();
}

void clsBoardHistory::StartHistory()
{
    stack.clear();
    for (const clsFieldBox* cell : board.Cells()) {
        entries[cell->Index()] = board.Entry(cell->Index());
        looks[cell->Index()] = { cell->ForeColor() };
    }
    marks = board.Marks();
}

void clsBoardHistory::Group(const std::function<void()>& work)
{
    bolGrouping = true;
    work();
    bolGrouping = false;
    if (bolGroupOpen)
        stack.endMacro();
    bolGroupOpen = false;
}

void clsBoardHistory::WriteDigit(int index, const QString& text, const clsCellChange::Look& look)
{
    clsFieldBox* cell = board.txtField(index);
    if (cell->IsGiven())
        return;
    bolReplaying = true; // recorded as written back, not pushed
    board.DelPos();
    if (look.quiet)
        board.WriteQuietly(index, text);
    else if (look.hint)
        board.WriteHint(index, text);
    else
        cell->setText(text);
    cell->SetForeColor(look.fore);
    looks[index] = look;
    bolReplaying = false;
}

void clsBoardHistory::Undo()
{
    if (!RefusedWhileCalculating(state, dialogs))
        stack.undo();
}

void clsBoardHistory::Redo()
{
    if (!RefusedWhileCalculating(state, dialogs))
        stack.redo();
}

bool clsBoardHistory::eventFilter(QObject* watched, QEvent* event)
{
    // The text box neither claims these keys for itself nor acts on them: the shortcut
    // reaches the menu entry, and a greyed-out entry leaves the key without effect.
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if ((shortcut || event->type() == QEvent::KeyPress) && IsMenuKey(*static_cast<QKeyEvent*>(event))) {
        event->setAccepted(!shortcut);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
