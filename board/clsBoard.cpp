// The cells, their events, and the change, key and focus handling.
#include "clsBoard.h"

#include "BoardColors.h"
#include "DialogService.h"
#include "NumericReading.h"
#include "clsWindowState.h"
#include "clsZoom.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace {
// The key codes that the key handling knows, from Qt's keys.
int16_t KeyCodeOf(int qtKey)
{
    // Turns Qt keys into the numeric codes that KeyDown and Target compare against; a key not
    // listed, such as F1, gives 0, which Target treats as no move and no refresh.
    switch (qtKey) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    default:
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
            return int16_t(qtKey); // '0'..'9' and 'A'..'Z' are their own codes
        return 0;
    }
}

// Where a key sends the focus: row and col run from 1 to 9 on the board, and 0 or 10 mean the key
// would leave it; refresh asks for the candidates to be shown again.
struct Move {
    int row;
    int col;
    bool refresh;
};

// Only the navigation keys move: Left at row 5, column 1 gives column 0, which KeyDown answers
// with a beep. Page Up and Page Down jump to row 1 or 9, and Home and End to column 1 or 9; Insert
// and Delete stay put but still refresh.
Move Target(int16_t keyCode, int row, int col)
{
    switch (keyCode) {
    case 33: return { 1, col, true };
    case 34: return { 9, col, true };
    case 35: return { row, 9, true };
    case 36: return { row, 1, true };
    case 37: return { row, col - 1, true };
    case 38: return { row - 1, col, true };
    case 39: return { row, col + 1, true };
    case 40: return { row + 1, col, true };
    case 45:
    case 46: return { row, col, true };
    default: return { row, col, false };
    }
}
}

clsBoard::clsBoard(QWidget* frame, clsWindowState& state, DialogService& dialogs)
    : QObject(frame), state(state), dialogs(dialogs)
{
    mnuPossibilities = new QAction(QStringLiteral("Anzeige &Möglichkeiten"), this);
    mnuPossibilities->setObjectName(QStringLiteral("mnuPossibilities"));
    mnuPossibilities->setCheckable(true);
    mnuPossibilities->setShortcut(Qt::Key_F6);
    connect(mnuPossibilities, &QAction::triggered, this, [this] {
        // Qt has switched the check mark already; the click handler switches it itself.
        mnuPossibilities->setChecked(!mnuPossibilities->isChecked());
        mnuPossibilities_Click();
    });
    mnuMark = new QAction(QStringLiteral("&Eingaben markieren"), this);
    mnuMark->setObjectName(QStringLiteral("mnuMark"));
    mnuMark->setCheckable(true);
    mnuMark->setChecked(true);
    mnuMark->setShortcut(Qt::Key_F11);
    connect(mnuMark, &QAction::triggered, this, [this] {
        // Qt's own switch is undone here, so that the click handler makes the one change.
        mnuMark->setChecked(!mnuMark->isChecked());
        mnuMark_Click();
    });
    // The pencil action has no handler; WriteKey reads its check mark on each digit key.
    mnuPencil = new QAction(QStringLiteral("&Bleistift"), this);
    mnuPencil->setObjectName(QStringLiteral("mnuPencil"));
    mnuPencil->setCheckable(true);
    mnuPencil->setShortcut(Qt::CTRL | Qt::Key_B);
    mnuShadeUnits = new QAction(QStringLiteral("Zeile, Spalte und Block &schattieren"), this);
    mnuShadeUnits->setObjectName(QStringLiteral("mnuShadeUnits"));
    mnuShadeUnits->setCheckable(true);
    mnuShadeUnits->setShortcut(Qt::SHIFT | Qt::Key_F12);
    // Connected to toggled, so the shading follows every change of the check mark, including one
    // made by setChecked.
    connect(mnuShadeUnits, &QAction::toggled, this, [this] { ShowShading(); });

    // Cells get the index 10 x row + column, 11 to 99, and ordered keeps them in reading order at
    // position 9 x (row - 1) + col - 1. Each cell is 315 square on a pitch of 330, with 75 more
    // after every third column and 60 more after every third row: column 4 starts at 120 + 990 +
    // 75 = 1185.
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const int index = 10 * row + col;
            auto* cell = new clsFieldBox(index, frame);
            clsZoom::Place(cell, QRect(120 + 330 * (col - 1) + 75 * ((col - 1) / 3),
                                     195 + 330 * (row - 1) + 60 * ((row - 1) / 3), 315, 315));
            // Cell 99 starts with the marked background, and every other cell with the normal one.
            cell->SetBackColor(index == 99 ? BoardColors::Marked : BoardColors::Normal);
            cell->installEventFilter(this);
            // textChanged also fires for writes made by the program; Change ignores them while
            // state.bolNoChange is set.
            connect(cell, &QLineEdit::textChanged, this, [this, index] { Change(index); });
            cells[index] = cell;
            ordered[9 * (row - 1) + col - 1] = cell;
        }
}

clsFieldBox* clsBoard::txtField(int index) const
{
    return index >= 11 && index <= 99 ? cells[index] : nullptr;
}

QString clsBoard::Entry(int index) const
{
    const clsFieldBox* cell = txtField(index);
    // A cell that shows a candidate list counts as empty, so Entries and Digits see only the
    // player's or the puzzle's own character.
    return cell->ShowsCandidates() ? QString() : cell->text();
}

std::array<QString, 81> clsBoard::Entries() const
{
    std::array<QString, 81> entries;
    // CellIndex turns a reading-order position back into a cell index.
    for (int position = 0; position < 81; ++position)
        entries[position] = Entry(CellIndex(position));
    return entries;
}

CellDigits clsBoard::Digits() const
{
    const std::array<QString, 81> entries = Entries();
    CellDigits digits{};
    for (int position = 0; position < 81; ++position) {
        const QString& entry = entries[position];
        // Only a single character from 1 to 9 becomes a digit; an empty cell, a letter or a
        // candidate list stays 0.
        if (entry.size() == 1 && entry[0] >= QLatin1Char('1') && entry[0] <= QLatin1Char('9'))
            digits[position] = uint8_t(entry[0].digitValue());
    }
    return digits;
}

std::string clsBoard::CellText(int index) const
{
    return txtField(index)->text().toStdString();
}

std::string clsBoard::CellTag(int index) const
{
    return txtField(index)->Tag().toStdString();
}

bool clsBoard::eventFilter(QObject* watched, QEvent* event)
{
    const auto* cell = qobject_cast<clsFieldBox*>(watched);
    if (!cell)
        return false;
    // Returning true keeps the event from the text box; false lets it go on.
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Runs before the text box would apply the key itself; Tab only moves the focus.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            break;
        // KeyDown runs first for every key and moves the focus on navigation keys; WriteKey then
        // decides whether the text box still sees the key.
        KeyDown(cell->Index(), KeyCodeOf(key->key()), int16_t(key->modifiers() >> 25)); // Shift 1, Ctrl 2, Alt 4
        return WriteKey(cell->Index(), *key);
    }
    case QEvent::FocusIn:
        GotFocus(cell->Index());
        break;
    case QEvent::MouseButtonDblClick:
        emit cellDoubleClicked(cell->Index());
        break;
    // Every other way text comes into a cell gives it one character, as typed.
    case QEvent::ContextMenu:
        ShowContextMenu(cell->Index(), static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease:
        // A middle click pastes the selection only where the system has one; otherwise the release
        // goes on to the text box.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            break;
        PasteIntoCell(cell->Index(), QClipboard::Selection);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        EnterText(cell->Index(), drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::InputMethod:
        EnterText(cell->Index(), static_cast<QInputMethodEvent*>(event)->commitString());
        return true; // nothing is composed inside a cell
    default:
        break;
    }
    return false;
}

void clsBoard::ShowContextMenu(int index, const QPoint& where)
{
    // The text box's own menu, whose paste goes the way of every paste into a cell.
    QMenu* menu = txtField(index)->createStandardContextMenu();
    // The paste entry is found by Qt's own translated label, without the shortcut after the tab.
    // Its old connection is cut, so that it pastes through EnterText instead of through the text
    // box.
    for (QAction* entry : menu->actions())
        if (entry->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            entry->disconnect();
            connect(entry, &QAction::triggered, this, [this, index] { PasteIntoCell(index); });
        }
    // The menu deletes itself when it closes, since popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
}

void clsBoard::Change(int index)
{
    // Writes made while state.bolNoChange is set get no recolouring, marks or signals.
    if (state.bolNoChange)
        return;
    clsFieldBox* cell = txtField(index);
    // Text whose numeric reading is 0 is emptied through WriteQuietly before the board is
    // coloured.
    if (NumericReading(cell->text().toStdString()) == 0)
        WriteQuietly(index, QString());

    // Every cell is recoloured first, so the marked and hint backgrounds set below win over the
    // check's colours. When any cell fails, the finish check and the candidate display are
    // skipped.
    const bool anyFailed = RecolourBoard();
    if (mnuMark->isChecked())
        cell->SetBackColor(BoardColors::Marked);
    if (!cell->ShowsCandidates())
        cell->SetForeColor(state.lngPenColor);
    emit cellTouched();
    if (!anyFailed) {
        CheckFinished();
        ShowPossibilities();
    }
    // The hint cell gets its hint colour back even after it was marked.
    if (index == intHintCell)
        cell->SetBackColor(BoardColors::Hint);
    // A digit clears the matching pencil marks in the cells it sees and highlights that digit.
    if (const int digit = DigitIn(index)) {
        ClearMarksSeenBy(index, digit);
        HighlightDigit(digit);
    }
}

bool clsBoard::RecolourBoard()
{
    // CheckAllFields gives a flag for each cell by its index. Every cell is set back to Normal or
    // Conflict, which also drops earlier marked and hint colours.
    const std::array<bool, 100> passes = CheckAllFields();
    bool anyFailed = false;
    for (clsFieldBox* each : ordered) {
        each->SetBackColor(passes[each->Index()] ? BoardColors::Normal : BoardColors::Conflict);
        anyFailed |= !passes[each->Index()];
    }
    return anyFailed;
}

bool clsBoard::WriteKey(int index, const QKeyEvent& key)
{
    // A cell holds one character: what the player types replaces its text, and Delete
    // and Backspace empty it wherever the caret stands. Pasting is the menu's (PasteIntoCell).
    // A digit key on a given highlights that digit; a digit key with Ctrl, or any digit
    // key in pencil mode, toggles the cell's mark.
    const clsFieldBox* cell = txtField(index);
    // The keypad modifier is dropped, so keypad digits act like the digit row.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // The 0 key and letters give 0 here, so only 1 to 9 can highlight or toggle marks: Ctrl+5
    // toggles mark 5, and so does 5 in pencil mode.
    const int digit = key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9 ? key.key() - Qt::Key_0 : 0;
    if (digit != 0 && modifiers == Qt::NoModifier && cell->IsGiven()) {
        HighlightDigit(digit);
        dialogs.Beep(); // the puzzle's own digit stays
        return true;
    }
    if (digit != 0 && (modifiers == Qt::ControlModifier || (modifiers == Qt::NoModifier && mnuPencil->isChecked()))) {
        ToggleMark(index, digit);
        return true;
    }
    if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) {
        // On a cell with no entry but with marks, Delete clears the marks. A candidate list is
        // left as it is, yet the key is still used up.
        if (Entry(index).isEmpty() && cell->Marks() != 0) {
            CellMarks marks = Marks();
            marks[PositionOf(index)] = 0;
            ChangeMarks(marks);
        } else if (!cell->ShowsCandidates()) { // a candidate list is the program's, not the player's
            PlayerWrite(index, QString());
        }
        return true;
    }
    // Keys without printable text, such as the arrows, go on to the text box.
    if (key.text().isEmpty() || !key.text().at(0).isPrint())
        return false;
    // With Ctrl, Alt, Meta or Super held a key is a command, not a character.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        PlayerWrite(index, key.text().left(1));
    // Also reached when a held modifier blocked the write, so such keys never reach the text box.
    return true;
}

void clsBoard::PasteIntoCell(int index, QClipboard::Mode mode)
{
    EnterText(index, QGuiApplication::clipboard()->text(mode));
}

void clsBoard::EnterText(int index, const QString& text)
{
    // Only the first character after leading white space is used: "  42" writes "4", and white
    // space alone writes nothing.
    const QString character = text.trimmed().left(1);
    if (!character.isEmpty())
        PlayerWrite(index, character);
}

void clsBoard::PlayerWrite(int index, const QString& text)
{
    clsFieldBox* cell = txtField(index);
    // Given cells refuse every write from the player, whether it is typed, pasted or dropped.
    if (cell->IsGiven()) {
        dialogs.Beep(); // the puzzle's own digit stays
        return;
    }
    // QLineEdit signals textChanged only when the text differs, so unchanged text needs the second
    // branch.
    if (cell->text() != text)
        cell->setText(text); // runs the change handling
    else if (!text.isEmpty())
        Change(index); // the same digit again, perhaps with another pen
}

void clsBoard::KeyDown(int index, int16_t keyCode, int16_t /*shift*/)
{
    DelPos();
    // A cell index splits into row and column: 51 is row 5, column 1.
    const Move target = Target(keyCode, index / 10, index % 10);
    // A target off the board beeps and keeps the focus where it is. Any other key, navigation or
    // not, sets the focus on its target cell, which is the same cell for keys that do not move.
    if (target.row == 0 || target.row == 10)
        dialogs.Beep();
    else if (target.col == 0 || target.col == 10)
        dialogs.Beep();
    else
        txtField(10 * target.row + target.col)->setFocus();
    if (target.refresh)
        ShowPossibilities();
}

void clsBoard::GotFocus(int index)
{
    // The shared window state learns the current cell before the shading is redrawn.
    state.lngCurrentField = index;
    ShowShading();
    if (const int digit = DigitIn(index))
        HighlightDigit(digit);
    emit cellTouched();
}

void clsBoard::mnuMark_Click()
{
    // The constructor's handler has already undone Qt's switch, so this flip is the one change a
    // click makes.
    mnuMark->setChecked(!mnuMark->isChecked());
}
