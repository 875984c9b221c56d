/*
 * Drives the player aids of the main window through their menu actions and toolbar buttons: hint,
 * field check, fill in, recompute, show and count wrong numbers, and explain. It then checks the
 * board, its colours, and the messages and beeps recorded by the fixture `f`. Most aids build or
 * reuse a background solution, whose presence is read from `W().shadow.bolShadowActivated`; a
 * failed or cancelled calculation leaves it unset. Cells are numbered 10 × row + column, so
 * character i of an 81-character board string is cell 10 × (i / 9 + 1) + i % 9 + 1; for example,
 * character 80 is cell 99. Several cases end by checking that the window is idle again.
 */
#include "BoardColors.h"
#include "WindowTestCase.h"
#include "clsBackgroundSolution.h"
#include "clsPlayerAids.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

namespace {
// Cell 13 (character 2) is empty here and holds 4 in Solution; cell 14 holds 6 and cell 19 holds 2
// there.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const QString Solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Breaks no rule on its face, but has no solution: 9 in cell 13 where the solution has 4.
const QString Unsolvable = "539.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Slow enough to be cancelled while it runs.
const QString Hard = "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3";

// The exact prompt an aid shows when the board has no solution; VerifyFailure compares it with the
// single recorded message.
const std::string NoSolution = "Das Rätsel hat keine Lösung, daher kann hier nicht gerechnet werden.\r\n"
                               "\"Rätsel prüfen\" (F7) zeigt, welche Zahl des Rätsels vermutlich falsch eingegeben ist, und kann sie ändern.";
}

class PlayerAidsTest : public WindowTestCase {
    Q_OBJECT

    void VerifyFailure()
    {
        // Exactly one message: the failing aid reports once and shows nothing else.
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.messages.shown[0].prompt, NoSolution);
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Keine Lösung"));
        QCOMPARE(f->dialogs.messages.shown[0].buttons, 48);
    }
    void VerifyIdle()
    {
        // Idle means no calculation running, no pending cancel, the status frame hidden and the
        // panic button back on its idle label, not the cancel label seen in
        // aCancelLeavesNoMessageAndNoSolution.
        QVERIFY(!W().state.IsCalculationInProgress);
        QVERIFY(!W().state.bolCancelled);
        QVERIFY(W().fmeStatus->isHidden());
        QCOMPARE(W().cmdPanik->text(), QString("Beenden (F9)"));
    }

private slots:

    // The hint fills the first empty cell in reading order, cell 13, not the focused cell 88, and
    // leaves the focus where it was.
    void theHintFillsTheFirstEmptyCellInYellow()
    {
        f->SetBoard(Puzzle);
        f->Cell(88)->setFocus();
        W().mnuHint->trigger();
        QCOMPARE(f->Cell(13)->text(), QString("4"));
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Hint);
        QCOMPARE(f->Cell(14)->BackColor(), BoardColors::Normal);
        QVERIFY(W().shadow.bolShadowActivated);
        QVERIFY(f->Cell(88)->hasFocus());
        VerifyIdle();

        W().barSymbol_ButtonClick(5); // the toolbar's hint: the next empty cell
        QCOMPARE(f->Cell(14)->text(), QString("6"));
    }

    void theLastHintTurnsTheBoardGreenButItsCell()
    {
        // Character 80 is cell 99, so the board lacks only its last digit, 9.
        QString almost = Solution;
        almost[80] = '.';
        f->SetBoard(almost);
        W().mnuHint->trigger();
        QCOMPARE(f->Cell(99)->text(), QString("9"));
        QCOMPARE(f->Cell(99)->BackColor(), BoardColors::Hint);
        // The finished board turns green except the hinted cell, which keeps the hint colour.
        QCOMPARE(f->Cell(98)->BackColor(), BoardColors::Finished);
    }

    // A full, correct board leaves the hint nothing to fill: no message and no change, yet the
    // solution is still computed and kept.
    void aHintOnAFullBoardKeepsTheBoardAsSolution()
    {
        f->SetBoard(Solution);
        W().mnuHint->trigger();
        QVERIFY(f->dialogs.messages.shown.empty());
        QCOMPARE(f->BoardLine(), Solution);
        QVERIFY(W().shadow.bolShadowActivated);
    }

    void aHintNextToAWrongDigit()
    {
        f->SetBoard(Puzzle);
        // Recomputing first stores the solution and shows its own message, which is cleared so the
        // later checks start from none.
        W().mnuCalculateNew->trigger();
        f->dialogs.messages.shown.clear();
        f->Type(19, "4"); // breaks no rule, but the solution has 2 there; the hint puts 4 in cell 13
        W().mnuHint->trigger();
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Hint);
        // Both 4s now stand in row 1; the hinted cell keeps its hint colour while cell 19 is red.
        QCOMPARE(f->Cell(19)->BackColor(), BoardColors::Conflict);
    }

    void withTheCandidatesOnTheHintGoesToTheSameCell()
    {
        f->SetBoard(Puzzle);
        W().board->mnuPossibilities_Click();
        W().mnuHint->trigger();
        QCOMPARE(f->Cell(13)->text(), QString("4"));
        // With candidates shown, the hint still picks cell 13. Cell 14's list loses the 4 from row
        // 1: its row holds 5, 3, 7 and 4, column 4 holds 1, 8 and 4, and its box holds 7, 1, 9 and
        // 5, leaving only 2 and 6.
        QCOMPARE(f->Cell(14)->Tag(), QString("POS"));
        QCOMPARE(f->Cell(14)->text(), QString("26"));
    }

    void eachAidTellsWhenThereIsNoSolution_data()
    {
        QTest::addColumn<QString>("aid");
        QTest::newRow("hint") << "mnuHint";
        QTest::newRow("check") << "mnuCheckField";
        QTest::newRow("fill in") << "mnuCalculateFull";
        QTest::newRow("recompute") << "mnuCalculateNew";
        QTest::newRow("wrong numbers") << "mnuShowWrong";
        QTest::newRow("count") << "mnuCountWrong";
        QTest::newRow("explain") << "mnuExplain";
    }
    void eachAidTellsWhenThereIsNoSolution()
    {
        // Each data row names the QAction by objectName; it is found with findChild and triggered
        // like a menu click.
        QFETCH(QString, aid);
        QString repeatedWhenFull = Solution;
        std::swap(repeatedWhenFull[0], repeatedWhenFull[1]); // columns 1 and 2 repeat a digit
        // A repeated digit once made a sparse board run without end, and a full one a solution.
        const QString repeatedWhenSparse = "5.........5...............8...1.........2.........3.........4.........6...9.....7";
        // Each board comes with the cell focused before the aid runs, so aids that act on the
        // current cell have one.
        for (const auto& [board, current] : { std::pair{ Unsolvable, 11 }, std::pair{ repeatedWhenSparse, 99 },
                 std::pair{ repeatedWhenFull, 99 } }) {
            f->dialogs.messages.shown.clear();
            f->SetBoard(board);
            f->Cell(current)->setFocus();
            W().findChild<QAction*>(aid)->trigger();
            VerifyFailure();
            QVERIFY(!W().shadow.bolShadowActivated);
            // The failure leaves the board text exactly as it was set.
            QCOMPARE(f->BoardLine(), board);
            VerifyIdle();
        }
    }

    // With no stored solution, show-wrong computes one silently; the puzzle holds no wrong digit,
    // so it colours no cell red.
    void showWrongComputesTheSolutionWhereThereIsNone()
    {
        f->SetBoard(Puzzle);
        W().mnuShowWrong->trigger();
        QVERIFY(f->dialogs.messages.shown.empty());
        QVERIFY(W().shadow.bolShadowActivated);
        for (const clsFieldBox* cell : W().board->Cells())
            QVERIFY(cell->BackColor() != BoardColors::Conflict);

        // Recomputing over an existing solution shows the message whose title, button flags and
        // prompt are checked below.
        W().mnuCalculateNew->trigger();
        QCOMPARE(f->dialogs.messages.shown.back().title, std::string("Spiel neu rechnen"));
        QCOMPARE(f->dialogs.messages.shown.back().buttons, 64);
        QCOMPARE(f->dialogs.messages.shown.back().prompt,
            std::string("Das Spiel wurde im Hintergrund neu gerechnet. Die Spielhilfen sind nun wieder aktiv!"));
        f->Type(19, "4");  // wrong but breaks no rule
        f->Type(13, "4");  // right
        // A cell already in the hint colour is left as it is by show-wrong.
        f->Cell(55)->SetBackColor(BoardColors::Hint);
        W().mnuShowWrong->trigger();
        QCOMPARE(f->Cell(19)->BackColor(), BoardColors::Conflict);
        // Cell 13 holds its right digit and, as the last typed cell, keeps the marking colour.
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Marked);
        QCOMPARE(f->Cell(55)->BackColor(), BoardColors::Hint);

        // Counting first proves that the next show-wrong adds no message.
        const size_t told = f->dialogs.messages.shown.size();
        W().board->WriteQuietly(22, "5x"); // not a number: no right digit either
        W().mnuShowWrong->trigger();
        QCOMPARE(f->Cell(22)->BackColor(), BoardColors::Conflict);
        QCOMPARE(f->dialogs.messages.shown.size(), told);
    }

    void checkingTheCurrentCell()
    {
        f->SetBoard(Puzzle);
        // The field check acts on the focused cell.
        f->Cell(13)->setFocus();
        W().mnuCheckField->trigger(); // empty: red
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Conflict);
        QVERIFY(W().shadow.bolShadowActivated);
        f->Type(13, "4");
        // Toolbar button 6 runs the same field check.
        W().barSymbol_ButtonClick(6);
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Finished);
        f->Type(14, "6"); // the next change recolours the board
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Normal);
    }

    void checkingIgnoresAWrongDigitInTheCurrentCell()
    {
        // Unsolvable's wrong 9 sits in cell 13, the cell being checked. The check still builds a
        // solution, shows no message and marks the cell red.
        f->SetBoard(Unsolvable);
        f->Cell(13)->setFocus();
        W().mnuCheckField->trigger();
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Conflict);
        QVERIFY(f->dialogs.messages.shown.empty());
        QVERIFY(W().shadow.bolShadowActivated);
    }

    void checkingBeforeAnyFocusDoesNothing()
    {
        // With no current cell, the check ends before computing anything: no solution, no message,
        // no beep.
        W().state.lngCurrentField = 0;
        f->SetBoard(Puzzle);
        W().mnuCheckField->trigger();
        QVERIFY(!W().shadow.bolShadowActivated);
        QVERIFY(f->dialogs.messages.shown.empty());
        QCOMPARE(f->dialogs.beeps, 0);
    }

    void fillingInLeavesTypedDigitsAndKeepsTheSolution()
    {
        f->SetBoard(Puzzle);
        f->Type(13, "4");
        W().mnuCalculateNew->trigger();
        f->Type(19, "4"); // typed after the solution was computed
        W().mnuCalculateFull->trigger();
        // Character 8 is cell 19: the typed wrong 4 stays there, and every empty cell gets its
        // digit from the solution.
        QString expected = Solution;
        expected[8] = '4';
        QCOMPARE(f->BoardLine(), expected);
        // Filled digits take the solution colour; typed ones keep their own.
        QCOMPARE(f->Cell(14)->ForeColor(), BoardColors::Solution);
        QVERIFY(f->Cell(19)->ForeColor() != BoardColors::Solution);
    }

    void fillingInComputesAndKeepsTheSolution()
    {
        f->SetBoard(Puzzle);
        // Fill-in computes the solution when none exists and keeps it, so the later check finds
        // cell 13 right.
        W().mnuCalculateFull->trigger();
        QCOMPARE(f->BoardLine(), Solution);
        f->Cell(13)->setFocus();
        W().mnuCheckField->trigger();
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Finished);
    }

    void aFailedRecomputeDropsTheSolution()
    {
        f->SetBoard(Puzzle);
        W().mnuCalculateNew->trigger();
        // The recompute over the unsolvable board drops the earlier solution, so show-wrong has
        // none to reuse and reports the failure itself.
        f->SetBoard(Unsolvable);
        W().mnuCalculateNew->trigger();
        QVERIFY(!W().shadow.bolShadowActivated);
        W().mnuShowWrong->trigger();
        QCOMPARE(f->dialogs.messages.shown.back().title, std::string("Keine Lösung"));
        QVERIFY(!W().shadow.bolShadowActivated);
    }

    // The solver answers a board without a solution at once and ends its search within a
    // second: no warning of a very long calculation.
    void veryFewDigitsNeedNoWarning_data()
    {
        QTest::addColumn<QString>("aid");
        QTest::newRow("hint") << "mnuHint";
        QTest::newRow("check") << "mnuCheckField";
        QTest::newRow("recompute") << "mnuCalculateNew";
        QTest::newRow("wrong numbers") << "mnuShowWrong";
        QTest::newRow("count") << "mnuCountWrong";
    }
    void veryFewDigitsNeedNoWarning()
    {
        QFETCH(QString, aid);
        // "1234567" fills only cells 11 to 17, and the empty string sets an empty board. Deleting
        // the shadow first makes each aid compute anew.
        for (const QString& board : { QString("1234567"), QString() }) {
            f->dialogs.messages.shown.clear();
            W().shadow.DeleteShadow();
            f->SetBoard(board);
            f->Cell(18)->setFocus();
            W().findChild<QAction*>(aid)->trigger();
            // No message may carry the long-calculation warning's title.
            for (const auto& shown : f->dialogs.messages.shown)
                QVERIFY2(shown.title != "SEHR LANGE BERECHNUNG!", qPrintable(board));
            QVERIFY(W().shadow.bolShadowActivated);
            VerifyIdle();
        }
    }

    void aCancelLeavesNoMessageAndNoSolution_data()
    {
        QTest::addColumn<QString>("aid");
        QTest::newRow("hint") << "mnuHint";
        QTest::newRow("check") << "mnuCheckField";
        QTest::newRow("fill in") << "mnuCalculateFull";
        QTest::newRow("recompute") << "mnuCalculateNew";
    }
    void aCancelLeavesNoMessageAndNoSolution()
    {
        QFETCH(QString, aid);
        // Hard takes long enough for the timer below to fire while the solver runs.
        f->SetBoard(Hard);
        f->Cell(11)->setFocus();
        // A zero timer fires only once the event loop turns, here while the calculation runs. The
        // button then shows its cancel label, and the click cancels.
        QTimer::singleShot(0, W().cmdPanik, [this] {
            QCOMPARE(W().cmdPanik->text(), QString("Berechnung abbrechen"));
            W().cmdPanik->click();
        });
        W().findChild<QAction*>(aid)->trigger();
        // After a cancel there is no message and no solution, the board is unchanged, and the
        // window is still open.
        QVERIFY(f->dialogs.messages.shown.empty());
        QVERIFY(!W().shadow.bolShadowActivated);
        QCOMPARE(f->BoardLine(), Hard);
        QVERIFY(W().isVisible());
        VerifyIdle();
    }

    void anotherCalculationOnlyBeeps()
    {
        f->SetBoard(Puzzle);
        // Queued to fire during the recompute below: each of the five aids meets a running
        // calculation and only beeps.
        QTimer::singleShot(0, W().cmdPanik, [this] {
            W().mnuHint->trigger();
            W().mnuCheckField->trigger();
            W().mnuShowWrong->trigger();
            W().mnuCalculateFull->trigger();
            W().mnuCalculateNew->trigger();
        });
        f->SetBoard(Hard);
        W().mnuCalculateNew->trigger();
        // Five beeps, one per refused aid, and the running recompute still completes with its
        // solution.
        QCOMPARE(f->dialogs.beeps, 5);
        QVERIFY(W().shadow.bolShadowActivated);
    }

    void theCandidateDisplayShowsWrongNumbersWhenACellIsStuck()
    {
        // Cells 11 to 18 hold 1 to 8 and cell 29 holds 9, so cell 19 sees every digit in its row
        // or column.
        f->SetBoard("12345678.........9");
        W().board->mnuPossibilities_Click();
        VerifyFailure(); // cell 19 has no candidate left: the board has no solution
    }
};

QTEST_MAIN(PlayerAidsTest)
#include "PlayerAidsTest.moc"
