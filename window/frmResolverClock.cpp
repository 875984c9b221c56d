// The playing time: the clock above the pens, its pause and its display, and the
// notice under the board when the player finishes it, with the best time of the grade.
#include "DialogService.h"
#include "clsBoard.h"
#include "clsBoardHistory.h"
#include "clsSettingsStore.h"
#include "clsStepExplainer.h"
#include "clsZoom.h"
#include "frmResolver.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <utility>

namespace {
// Settings key for showing the clock label. BuildClock reads it with the default "1", and
// mnuShowClock_Click writes "1" or "0".
const QString ShowClockKey = QStringLiteral("ShowClock");

// The notice of a new best time, for each grade that keeps one.
std::string NewBestTemplate(PuzzleGrade grade)
{
    // Easy, Medium and Hard each have their own wording. Every other grade, Own among them, takes
    // the default. %1 receives the formatted time.
    switch (grade) {
    case PuzzleGrade::Easy: return "Gelöst in %1: neue Bestzeit für leichte Rätsel!";
    case PuzzleGrade::Medium: return "Gelöst in %1: neue Bestzeit für mittlere Rätsel!";
    case PuzzleGrade::Hard: return "Gelöst in %1: neue Bestzeit für schwere Rätsel!";
    default: return "Gelöst in %1: neue Bestzeit für eigene Rätsel!";
    }
}

QString TimeText(int64_t ms)
{
    return QString::fromStdString(clsGameTimer::Text(ms));
}
}

void frmResolver::BuildClock()
{
    QWidget* client = centralWidget();
    lblClock = new QLabel(client);
    lblClock->setObjectName(QStringLiteral("lblClock"));
    clsZoom::Place(lblClock, QRect(3045, 60, 2310, 300)); // right of the toolbar's buttons
    QFont clockFont(QStringLiteral("Arial"));
    clockFont.setPointSizeF(9);
    clockFont.setBold(true);
    clsZoom::SetFont(lblClock, clockFont);
    lblClock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblClock->setProperty("runTimeText", true);
    lblClock->raise();

    lblPaused = new QLabel(QStringLiteral("Die Uhr ist angehalten. Weiter mit F12."), client);
    lblPaused->setObjectName(QStringLiteral("lblPaused"));
    clsZoom::Place(lblPaused, QRect(120, 645, 3345, 3375)); // over the board
    QFont pausedFont(QStringLiteral("MS Sans Serif"));
    pausedFont.setPointSizeF(13.5);
    pausedFont.setBold(true);
    clsZoom::SetFont(lblPaused, pausedFont);
    lblPaused->setAlignment(Qt::AlignCenter);
    lblPaused->setWordWrap(true);
    lblPaused->setAutoFillBackground(true);
    lblPaused->raise();
    lblPaused->hide();

    mnuPauseClock = new QAction(QStringLiteral("Uhr an&halten"), this);
    mnuPauseClock->setObjectName(QStringLiteral("mnuPauseClock"));
    mnuPauseClock->setCheckable(true);
    mnuPauseClock->setShortcuts({ QKeySequence(Qt::Key_F12), QKeySequence(Qt::Key_Pause) });
    mnuShowClock = new QAction(QStringLiteral("&Uhr anzeigen"), this);
    mnuShowClock->setObjectName(QStringLiteral("mnuShowClock"));
    mnuShowClock->setCheckable(true);
    // Any stored value other than "0" shows the clock, and so does a missing value, since the
    // default is "1".
    mnuShowClock->setChecked(store.GetSetting(QStringLiteral("Settings"), ShowClockKey, QStringLiteral("1")) != QLatin1String("0"));
    mnuSpiel->insertActions(mnuClose, { mnuPauseClock, mnuShowClock });
    mnuSpiel->insertSeparator(mnuClose);

    // The triggered signal passes the new checked state, so a checked entry means the clock is
    // paused.
    connect(mnuPauseClock, &QAction::triggered, this, [this](bool paused) { SetClockPaused(paused); });
    connect(mnuShowClock, &QAction::triggered, this, &frmResolver::mnuShowClock_Click);
    // The flag records that the board itself reported a finish. ClockAfterChange reads and clears
    // it, and shows a finish notice only when it was set.
    connect(board, &clsBoard::boardFinished, this, [this] { bolTurnedGreen = true; });
    connect(history, &clsBoardHistory::digitChanged, this, &frmResolver::ClockAfterChange);
    // The label is redrawn every 250 ms, but only while the clock counts. A paused or finished
    // clock keeps its last text.
    clockTick.setInterval(250);
    connect(&clockTick, &QTimer::timeout, this, [this] {
        if (gameTime.IsCounting())
            ShowClock();
    });
    clockTick.start();
}

void frmResolver::StartClock()
{
    // The grade starts as Own here. GenerateNewGame and LoadGame set gameGrade again after
    // StartPuzzle.
    gameGrade = PuzzleGrade::Own;
    // While a puzzle is still being entered, the clock is reset instead of started, so entry time
    // is not counted.
    if (board->IsEnteringPuzzle())
        gameTime.Reset();
    else
        gameTime.Start();
    ShowClock();
}

void frmResolver::RestoreClock()
{
    gameGrade = playingTimes.GameGrade();
    // The stored time is in whole seconds and is resumed in milliseconds: 125 stored seconds
    // resume at 125000 ms.
    if (!board->IsEnteringPuzzle())
        gameTime.Start(playingTimes.GameSeconds() * 1000);
    // A board that is already finished keeps its time frozen rather than counting on.
    if (board->IsFinished())
        gameTime.Finish();
    ShowClock();
}

void frmResolver::SetClockPaused(bool paused)
{
    gameTime.SetPaused(paused);
    ShowClock();
    // Resuming hands focus back to the current cell when it exists. Pausing leaves the focus where
    // it is.
    if (!paused && board->txtField(state.lngCurrentField))
        board->txtField(state.lngCurrentField)->setFocus();
}

void frmResolver::mnuShowClock_Click()
{
    // A failed save goes through TellIfNotStored, which reports it and keeps retrying. The display
    // is updated either way.
    TellIfNotStored(store.SaveSetting(QStringLiteral("Settings"), ShowClockKey, mnuShowClock->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
        "Die Einstellung der Uhr konnte nicht gespeichert werden.");
    ShowClock();
}

void frmResolver::ShowClock()
{
    // The template is translated before the time is filled in, so the translation keeps its %1.
    const QString shown = module.TranslateText(gameTime.IsPaused() ? QStringLiteral("Zeit: %1 (Pause)") : QStringLiteral("Zeit: %1"));
    lblClock->setText(shown.arg(TimeText(gameTime.ElapsedMs())));
    lblClock->setVisible(mnuShowClock->isChecked());
    lblPaused->setVisible(gameTime.IsPaused());
    mnuPauseClock->setChecked(gameTime.IsPaused());
    // Pausing can only be chosen while the clock is timing.
    mnuPauseClock->setEnabled(gameTime.IsTiming());
}

void frmResolver::ClockAfterChange()
{
    // Any digit change made while paused resumes the clock first.
    if (gameTime.IsPaused())
        SetClockPaused(false);
    // The flag is cleared on every change, including those that return early, so a finish report
    // cannot carry over to a later change.
    const bool green = std::exchange(bolTurnedGreen, false);
    // Only a counting clock on a finished board ends here. Later changes find the clock no longer
    // counting and return.
    if (!gameTime.IsCounting() || !board->IsFinished())
        return;
    gameTime.Finish();
    ShowClock();
    // Without the board's finish report, the clock stops but no notice is shown.
    if (!green)
        return;
    const int64_t ms = gameTime.ElapsedMs();
    // Times are compared and stored in whole seconds: 83450 ms gives 83.
    const int64_t seconds = ms / 1000;
    // This is read before SaveBest runs, so it holds the previous best.
    const std::optional<int64_t> best = playingTimes.Best(gameGrade);
    if (playingTimes.Beats(gameGrade, seconds)) {
        explainer->ShowNotice({ NewBestTemplate(gameGrade), { clsGameTimer::Text(ms) } });
        TellIfNotStored(playingTimes.SaveBest(gameGrade, seconds), "Die Bestzeit konnte nicht gespeichert werden.");
    } else if (best) {
        // The best time is kept in seconds and multiplied back for the text: 95 becomes 95000 ms.
        explainer->ShowNotice({ "Gelöst in %1. Bestzeit: %2.", { clsGameTimer::Text(ms), clsGameTimer::Text(*best * 1000) } });
    } else {
        // This grade has no best time stored yet.
        explainer->ShowNotice({ "Gelöst in %1.", { clsGameTimer::Text(ms) } });
    }
}
