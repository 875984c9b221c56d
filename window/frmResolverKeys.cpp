// The window by keyboard alone: F10 opens the menu bar (Alt with a letter a menu of it),
// the pens have a menu of their own with Alt+1 to Alt+7, Shift+F2 opens the current
// cell's note, and Escape closes an editor without keeping what was typed.
#include "DialogService.h"
#include "clsBoard.h"
#include "clsZoom.h"
#include "frmResolver.h"

#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace {
const std::array<const char*, 7> PenNames{ "&1 Schwarz", "&2 Dunkelblau", "&3 Orange", "&4 Rot", "&5 Grün", "&6 Magenta",
    "&7 Grau" };

// A square of the pen's colour with a thin frame, so that black and grey show on a menu.
QIcon PenIcon(const QColor& color)
{
    QPixmap square(16, 16);
    square.fill(color);
    QPainter painter(&square);
    painter.setPen(Qt::darkGray);
    painter.drawRect(square.rect().adjusted(0, 0, -1, -1));
    return QIcon(square);
}
}

void frmResolver::BuildKeys()
{
    mnuMenuKey = new QAction(this);
    mnuMenuKey->setObjectName(QStringLiteral("mnuMenuKey"));
    mnuMenuKey->setShortcut(Qt::Key_F10);
    addAction(mnuMenuKey);
    connect(mnuMenuKey, &QAction::triggered, this, [this] { menuBar()->setActiveAction(mnuSpiel->menuAction()); });

    mnuPen = new QMenu(QStringLiteral("S&tift"), this);
    mnuPen->setObjectName(QStringLiteral("mnuPen"));
    mnuPen->menuAction()->setObjectName(QStringLiteral("mnuPenEntry"));
    menuBar()->insertMenu(mnuQM->menuAction(), mnuPen);
    auto* pens = new QActionGroup(mnuPen);
    for (int n = 0; n <= 6; ++n) {
        QAction* pen = mnuPen->addAction(PenIcon(lblBlack[n]->palette().color(QPalette::Window)), QString::fromUtf8(PenNames[n]));
        pen->setObjectName(QStringLiteral("mnuPenColor%1").arg(n));
        pen->setCheckable(true);
        pen->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + n)));
        pens->addAction(pen);
        connect(pen, &QAction::triggered, this, [this, n] { lblBlack_Click(n); });
        mnuPenColor[n] = pen;
    }
    mnuPenColor[0]->setChecked(true);
    mnuPen->addSeparator();
    mnuNote = mnuPen->addAction(QStringLiteral("Feld&notiz schreiben ..."));
    mnuNote->setObjectName(QStringLiteral("mnuNote"));
    mnuNote->setShortcut(Qt::SHIFT | Qt::Key_F2);
    connect(mnuNote, &QAction::triggered, this, &frmResolver::mnuNote_Click);
    clsZoom::SetFont(mnuPen, mnuPen->font());
}

void frmResolver::mnuNote_Click()
{
    if (!board->txtField(state.lngCurrentField)) {
        dialogs.Beep();
        return;
    }
    txtField_DblClick(state.lngCurrentField);
}

void frmResolver::EscapeFrom(QLineEdit* box)
{
    box->hide();
    (box == txtVorschlag ? cmdSaveNotes : cmdSaveVerwendung)->hide();
    cmdSaveNotes->setProperty("Tag", QString());
    if (clsFieldBox* cell = board->txtField(state.lngCurrentField))
        cell->setFocus();
}
