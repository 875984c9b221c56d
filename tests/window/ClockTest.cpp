/*
 * Tests the playing clock against a clock the test sets by hand: `UseTestClock` gives `gameTime` a
 * function that returns `now` in milliseconds, and `Pass` moves `now` on by whole seconds and then
 * refreshes the label as the window's tick would. A solved board stops the clock, shows the time
 * in `lblExplain`, and keeps the best time per grade in the settings, in seconds. Pausing, hiding,
 * the longest time's width and the time kept across a restart are checked too. The clock must be
 * installed again for each new window: `init` does this, and so does the restart test.
 */
#include "WindowTestCase.h"
#include "CellDigits.h"
#include "RandomDigit.h"
#include "clsBackgroundSolution.h"
#include "clsShadow.h"
#include "clsSymbolBar.h"

#include <QAction>
#include <QLabel>

namespace {
// The 81 digits of the board's only solution, row by row.
const QString Solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The solution without cells 11 (a 5) and 99 (a 9).
const QString TwoMissing = "." + Solution.mid(1, 79) + ".";
}

// The playing time on a clock that the test moves by hand.
class ClockTest : public WindowTestCase {
    Q_OBJECT

    int64_t now = 500'000;

    // The function captures `this`, so every read sees the current `now`.
    void UseTestClock() { W().gameTime.UseClock([this] { return now; }); }
    void Pass(int seconds)
    {
        // `now` counts milliseconds: `Pass(61)` adds 61000.
        now += 1000 * seconds;
        W().ShowClock(); // what the window's tick does
    }
    QString Clock() const { return f->window->lblClock->text(); }
    QString Notice() const { return f->window->lblExplain->text(); }
    // Pastes the two-missing puzzle and solves it in `seconds`.
    void SolveInSeconds(int seconds)
    {
        // From the second round on, pasting over a solved board asks first, and Yes lets the paste
        // go ahead.
        f->dialogs.messages.answers = { MsgBox::Yes }; // replace the board of the last round
        f->Paste(TwoMissing);
        QCOMPARE(f->BoardLine(), TwoMissing);
        // Splits the time across the two digits so the total is exact: 83 gives 41 and then 42,
        // and 100 gives 50 and 50.
        Pass(seconds / 2);
        f->Type(11, "5");
        Pass(seconds - seconds / 2);
        f->Type(99, "9");
    }

    // Types the solution's digit into every empty cell, in reading order.
    void TypeTheRest(const CellDigits& solution)
    {
        // `position` runs 0 to 80 in reading order and indexes the solution; `Type` needs the
        // cell's own number from `Index()`, which uses another numbering (11 for the first cell,
        // 99 for the last).
        for (int position = 0; position < 81; ++position) {
            clsFieldBox* cell = W().board->Cells()[size_t(position)];
            if (cell->text().isEmpty())
                f->Type(cell->Index(), QString::number(solution[size_t(position)]));
        }
    }

private slots:
    void init()
    {
        WindowTestCase::init();
        UseTestClock();
    }

    // 61 seconds shows 1:01, and 22 more gives 83 seconds, shown as 1:23 and stored as "83" for
    // the player's own puzzles.
    void aSolvedPuzzleSaysItsTimeAndKeepsTheBest()
    {
        f->Paste(TwoMissing);
        QCOMPARE(Clock(), QString("Zeit: 0:00"));
        Pass(61);
        QCOMPARE(Clock(), QString("Zeit: 1:01"));
        f->Type(11, "5");
        QVERIFY(Notice().isEmpty());
        Pass(22);
        f->Type(99, "9");
        QCOMPARE(Notice(), QString("Gelöst in 1:23: neue Bestzeit für eigene Rätsel!"));
        QCOMPARE(f->store->GetSetting("Settings", "BestTimeOwn"), QString("83"));
        // After the solve the clock no longer moves and cannot be paused.
        Pass(30); // the clock stands still on a solved board
        QCOMPARE(Clock(), QString("Zeit: 1:23"));
        QVERIFY(!W().mnuPauseClock->isEnabled());

        SolveInSeconds(100);
        QCOMPARE(Notice(), QString("Gelöst in 1:40. Bestzeit: 1:23."));
        QCOMPARE(f->store->GetSetting("Settings", "BestTimeOwn"), QString("83"));
        // 83 seconds ties the best and does not replace it; only 50 does, which stores "50".
        SolveInSeconds(83); // as fast is no new best
        QCOMPARE(Notice(), QString("Gelöst in 1:23. Bestzeit: 1:23."));
        SolveInSeconds(50);
        QCOMPARE(Notice(), QString("Gelöst in 0:50: neue Bestzeit für eigene Rätsel!"));
        QCOMPARE(f->store->GetSetting("Settings", "BestTimeOwn"), QString("50"));

        f->Key(99, Qt::Key_Delete); // a change after the solve takes the notice away
        QVERIFY(Notice().isEmpty());
    }

    // In English the label and notice switch language, and times of an hour or more add an hour
    // field.
    void theNoticeInEnglish()
    {
        W().mnuLanguage->trigger();
        f->Paste(TwoMissing);
        // 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown as "1:02:05": hours without a
        // leading zero, minutes and seconds with two digits.
        Pass(3725);
        QCOMPARE(Clock(), QString("Time: 1:02:05"));
        f->Type(11, "5");
        f->Type(99, "9");
        QCOMPARE(Notice(), QString("Solved in 1:02:05: a new best time for your own puzzles!"));
        // One second slower, so 1:02:05 stays the best.
        SolveInSeconds(3726);
        QCOMPARE(Notice(), QString("Solved in 1:02:06. Best time: 1:02:05."));
    }

    // Ctrl with L, M or S generates a puzzle of one grade; each grade keeps its best time under
    // its own setting.
    void aGeneratedPuzzleCountsForItsGrade_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("setting");
        QTest::newRow("leicht") << int(Qt::Key_L) << "Gelöst in 0:42: neue Bestzeit für leichte Rätsel!" << "BestTimeEasy";
        QTest::newRow("mittel") << int(Qt::Key_M) << "Gelöst in 0:42: neue Bestzeit für mittlere Rätsel!" << "BestTimeMedium";
        QTest::newRow("schwer") << int(Qt::Key_S) << "Gelöst in 0:42: neue Bestzeit für schwere Rätsel!" << "BestTimeHard";
    }
    void aGeneratedPuzzleCountsForItsGrade()
    {
        QFETCH(int, key);
        QFETCH(QString, notice);
        QFETCH(QString, setting);
        // A fixed seed makes the generated puzzle the same on every run.
        SeedRandomDigits(2024);
        f->Key(11, Qt::Key(key), Qt::ControlModifier);
        // The solution comes from the background solution right after generating, before any digit
        // is typed.
        const CellDigits solution = DigitsOf(*W().shadow.ShadowGame);
        Pass(42);
        TypeTheRest(solution);
        QCOMPARE(Notice(), notice);
        QCOMPARE(f->store->GetSetting("Settings", setting), QString("42"));
        // A generated puzzle's time does not touch the best time for the player's own puzzles.
        QVERIFY(f->store->GetSetting("Settings", "BestTimeOwn").isEmpty());
    }

    // When the program fills the board itself, the clock stops at the time reached, with no notice
    // and no best time.
    void aBoardTheProgramFilledInStopsTheClockWithoutABest()
    {
        f->Paste(TwoMissing);
        Pass(20);
        W().mnuCalculateFull->trigger();
        QCOMPARE(f->BoardLine(), Solution);
        QVERIFY(Notice().isEmpty());
        QVERIFY(f->store->GetSetting("Settings", "BestTimeOwn").isEmpty());
        Pass(30);
        QCOMPARE(Clock(), QString("Zeit: 0:20"));
    }

    // F12 pauses, covers the board and marks the label; time passing during a pause does not
    // count. Ending the pause from the menu gives the focus back to the cell.
    void thePauseStopsTheClockAndCoversTheBoard()
    {
        f->Paste(TwoMissing);
        Pass(10);
        f->Key(55, Qt::Key_F12);
        QVERIFY(W().lblPaused->isVisible());
        QVERIFY(W().mnuPauseClock->isChecked());
        QCOMPARE(Clock(), QString("Zeit: 0:10 (Pause)"));
        Pass(600);
        QCOMPARE(Clock(), QString("Zeit: 0:10 (Pause)"));
        W().mnuPauseClock->trigger(); // on again through the menu
        QVERIFY(W().lblPaused->isHidden());
        QVERIFY(f->Cell(55)->hasFocus());
        Pass(5);
        // 10 seconds before the pause plus 5 after it: 0:15.
        QCOMPARE(Clock(), QString("Zeit: 0:15"));

        f->Key(55, Qt::Key_F12);
        Pass(100);
        // Typing a digit during the second pause ends it, so the 100 seconds paused are dropped
        // and one more second gives 0:16.
        f->Type(11, "5"); // playing on ends the pause
        QVERIFY(W().lblPaused->isHidden());
        QVERIFY(!W().mnuPauseClock->isChecked());
        Pass(1);
        QCOMPARE(Clock(), QString("Zeit: 0:16"));
    }

    // Both languages at 100 and 200 percent zoom.
    void theLongestClockFitsItsPlace_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("zoom");
        QTest::newRow("Deutsch 100 %") << false << 100;
        QTest::newRow("Deutsch 200 %") << false << 200;
        QTest::newRow("English 100 %") << true << 100;
        QTest::newRow("English 200 %") << true << 200;
    }
    void theLongestClockFitsItsPlace()
    {
        QFETCH(bool, english);
        QFETCH(int, zoom);
        if (english)
            W().mnuLanguage->trigger();
        W().SetZoom(zoom);
        f->Paste(TwoMissing);
        // 35999 seconds is 9:59:59, with the pause suffix added to make the longest text.
        Pass(35999); // 9:59:59
        W().mnuPauseClock->trigger();
        QCOMPARE(Clock(), QString(english ? "Time: 9:59:59 (paused)" : "Zeit: 9:59:59 (Pause)"));
        QLabel* clock = W().lblClock;
        // The text's pixel width must fit inside the label's contents rectangle at this font.
        QVERIFY2(clock->fontMetrics().horizontalAdvance(Clock()) <= clock->contentsRect().width(), qPrintable(Clock()));
        // Beside the toolbar's buttons, not over them.
        const QRect buttons = W().barSymbol->childrenRect().translated(W().barSymbol->pos());
        QVERIFY(clock->geometry().left() > buttons.right());
    }

    // Ctrl+N starts typing in a puzzle, and the clock stays at 0:00 while it is typed. F8 ends the
    // typing, after Yes to the question about many solutions, and only then the clock starts: 7
    // seconds shows 0:07.
    void aPuzzleBeingTypedInIsNotTimed()
    {
        f->Key(11, Qt::Key_N, Qt::ControlModifier);
        f->Type(11, "5");
        Pass(300);
        QCOMPARE(Clock(), QString("Zeit: 0:00"));
        QVERIFY(!W().mnuPauseClock->isEnabled());
        f->dialogs.messages.answers = { MsgBox::Yes }; // a puzzle of one digit has many solutions
        f->Key(11, Qt::Key_F8);
        Pass(7);
        QCOMPARE(Clock(), QString("Zeit: 0:07"));
    }

    // Hiding the clock stores "0" for ShowClock and showing it stores "1"; the choice is read
    // again at the next start.
    void theClockCanBeHiddenAndStaysSo()
    {
        QVERIFY(W().lblClock->isVisible());
        QVERIFY(W().mnuShowClock->isChecked());
        W().mnuShowClock->trigger();
        QVERIFY(W().lblClock->isHidden());
        QCOMPARE(f->store->GetSetting("Settings", "ShowClock"), QString("0"));
        f->CloseAndReopenStore();
        f->Start();
        QVERIFY(W().lblClock->isHidden());
        QVERIFY(!W().mnuShowClock->isChecked());
        W().mnuShowClock->trigger();
        QVERIFY(W().lblClock->isVisible());
        QCOMPARE(f->store->GetSetting("Settings", "ShowClock"), QString("1"));
    }

    // Plays an easy puzzle for 95 seconds and restarts. The new window needs the test clock again,
    // and `Pass(0)` refreshes the label to show the 1:35 carried over. 10 more seconds solve it in
    // 1:45, counted for the easy grade.
    void theNextStartGoesOnWithTheTimeAndTheGrade()
    {
        SeedRandomDigits(7);
        W().mnuEasy->trigger();
        const CellDigits solution = DigitsOf(*W().shadow.ShadowGame);
        Pass(95);
        f->CloseAndReopenStore();
        f->Start();
        UseTestClock();
        Pass(0);
        QCOMPARE(Clock(), QString("Zeit: 1:35"));
        Pass(10);
        TypeTheRest(solution);
        QCOMPARE(Notice(), QString("Gelöst in 1:45: neue Bestzeit für leichte Rätsel!"));
    }
};

QTEST_MAIN(ClockTest)
#include "ClockTest.moc"
