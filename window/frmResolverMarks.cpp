// The player's pencil marks, the shaded units and the digit counter beside the board.
#include "CalculationGuard.h"
#include "Twips.h"
#include "clsBoard.h"
#include "clsBoardHistory.h"
#include "clsDigitCounter.h"
#include "clsSettingsStore.h"
#include "clsZoom.h"
#include "frmResolver.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

namespace {
// Stored setting for shading units. The default is "0", and only exactly "1" checks the entry.
const QString ShadeKey = QStringLiteral("ShadeUnits");
}

void frmResolver::BuildDigitCounter(QWidget* client)
{
    fmeDigits = new QGroupBox(QStringLiteral("Noch offen"), client);
    fmeDigits->setObjectName(QStringLiteral("fmeDigits"));
    clsZoom::Place(fmeDigits, QRect(5430, 630, 1035, 3360));
    fmeDigits->setAutoFillBackground(true);
    ctlDigitCounter = new clsDigitCounter(fmeDigits);
    clsZoom::Place(ctlDigitCounter, QRect(60, 300, 915, 2970));
    QFont counts(QStringLiteral("MS Sans Serif"));
    counts.setPointSizeF(10);
    clsZoom::SetFont(ctlDigitCounter, counts);
}

void frmResolver::BuildMarksMenu()
{
    mnuHelp->addSeparator();
    mnuHelp->addAction(board->mnuPencil);
    mnuFillMarks = mnuHelp->addAction(QStringLiteral("Alle Bleistiftnotizen a&usfüllen"));
    mnuFillMarks->setObjectName(QStringLiteral("mnuFillMarks"));
    mnuFillMarks->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_B);
    mnuClearMarks = mnuHelp->addAction(QStringLiteral("Alle Bleistiftnotizen &löschen"));
    mnuClearMarks->setObjectName(QStringLiteral("mnuClearMarks"));
    mnuClearMarks->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete);
    mnuHelp->addAction(board->mnuShadeUnits);
    // Unlike ShowClock, only the exact value "1" turns shading on.
    board->mnuShadeUnits->setChecked(store.GetSetting(QStringLiteral("Settings"), ShadeKey, QStringLiteral("0")) == QLatin1String("1"));
}

void frmResolver::ConnectMarks()
{
    // Filling and clearing marks are both refused during a calculation.
    connect(mnuFillMarks, &QAction::triggered, this, [this] {
        if (!RefusedWhileCalculating(state, dialogs))
            board->FillMarks();
    });
    connect(mnuClearMarks, &QAction::triggered, this, [this] {
        if (!RefusedWhileCalculating(state, dialogs))
            board->ClearMarks();
    });
    // Every toggle writes the setting, and a failed write is reported and retried through
    // TellIfNotStored.
    connect(board->mnuShadeUnits, &QAction::toggled, this, [this](bool shade) {
        TellIfNotStored(store.SaveSetting(QStringLiteral("Settings"), ShadeKey, shade ? QStringLiteral("1") : QStringLiteral("0")),
            "Die Einstellung konnte nicht für den nächsten Start gespeichert werden.");
    });
    // Mark changes are stored through the storeSoon timer rather than one write per change.
    connect(history, &clsBoardHistory::marksChanged, this, [this] { StoreCurrentGameSoon(); });
    // One recount shared by digit changes and changes of the givens.
    const auto count = [this] { ctlDigitCounter->ShowDigits(board->Digits()); };
    connect(history, &clsBoardHistory::digitChanged, this, count);
    connect(board, &clsBoard::givensChanged, this, count);
    // Highlighting works in both directions: the board drives the counter's highlight, and a click
    // on the counter highlights the digit on the board.
    connect(board, &clsBoard::highlightChanged, ctlDigitCounter, &clsDigitCounter::ShowHighlight);
    connect(ctlDigitCounter, &clsDigitCounter::digitClicked, board, &clsBoard::HighlightDigit);
}
