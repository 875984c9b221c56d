// The pencil marks kept with the current and the saved game, a board holding only marks
// replaced only when the player says so, and the digit counter beside the board.
#include "BoardColors.h"
#include "DigitMasks.h"
#include "WindowTestCase.h"
#include "clsDigitCounter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace {
// Three fives (cells 11, 26 and 89), two fours; cell 13 is empty and takes a 4.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
}

// Each test begins with Puzzle pasted onto the board. MarksOf reads the mark bits of one cell,
// numbered row then column, through PositionOf from the board's mark table.
class MarksAndCounterTest : public WindowTestCase {
    Q_OBJECT

    uint16_t MarksOf(int index) { return W().board->Marks()[PositionOf(index)]; }

private slots:
    void init()
    {
        WindowTestCase::init();
        f->Paste(Puzzle);
    }

    void marksSurviveARestartAndComeBackWithASavedGame()
    {
        f->Key(13, Qt::Key_4, Qt::ControlModifier);
        f->Key(13, Qt::Key_1, Qt::ControlModifier);
        f->dialogs.inputAnswers << "Mit Notizen";
        // The game with both marks is saved under the answered name, then the marks are cleared
        // and cell 14 is marked instead, so the current game and the saved game differ.
        W().bolSaveGame->trigger();
        W().mnuClearMarks->trigger();
        f->Key(14, Qt::Key_6, Qt::ControlModifier);

        // After the restart the current game is back: cell 14 keeps its 6, and cell 13 stays bare
        // because its marks were cleared before the store was closed.
        f->CloseAndReopenStore();
        f->Start();
        QCOMPARE(MarksOf(13), uint16_t(0));
        QCOMPARE(MarksOf(14), DigitBit(6));
        f->dialogs.messages.answers = { MsgBox::Yes }; // the marks are the player's work: asked
        W().mnuLoadGame[1]->trigger();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        // Loading saved game 1 puts back its marks and takes away the mark the current game had on
        // cell 14.
        QCOMPARE(MarksOf(13), uint16_t(DigitBit(1) | DigitBit(4)));
        QCOMPARE(MarksOf(14), uint16_t(0));
    }

    void theMarksAreCopiedAsAPencilMarkGridThatPastesBack()
    {
        f->Key(13, Qt::Key_4, Qt::ControlModifier);
        f->Key(13, Qt::Key_2, Qt::ControlModifier);
        f->Type(14, "6");
        f->Key(55, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList rows = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(rows.size(), 14); // 9 rows, 4 rules, the last line break
        // Row 1 holds the givens 5 and 3, the marks 24 of cell 13, the digit 6 of cell 14 and
        // 123456789 for cell 16, which has no marks; simplified() evens out the spacing.
        QVERIFY2(rows[1].simplified().startsWith("| 5 3 24 | 6 7 123456789 |"), qPrintable(rows[1]));
        f->dialogs.messages.answers = { MsgBox::Yes };
        f->Key(55, Qt::Key_V, Qt::ControlModifier);
        // The paste back is asked about because cell 14 holds a typed digit. The 6 returns at
        // string position 3, and cell 13's marks are no digit, so it stays '.'.
        QCOMPARE(f->BoardLine(), QString(Puzzle).replace(3, 1, '6'));
    }

    void aBoardWithMarksOnlyIsNotReplacedUnasked()
    {
        f->Key(13, Qt::Key_4, Qt::ControlModifier);
        // A board with marks and no typed digit still draws the question, and No leaves the mark
        // on cell 13 in place.
        f->dialogs.messages.answers = { MsgBox::No };
        f->Paste(Puzzle);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(MarksOf(13), DigitBit(4));
        f->dialogs.messages.answers = { MsgBox::Yes };
        f->Paste(Puzzle);
        // With Yes every mark on the board is gone.
        QCOMPARE(W().board->Marks(), CellMarks{});
    }

    void theCounterShowsWhatIsMissingAndHighlightsAClickedDigit()
    {
        clsDigitCounter& counter = *W().ctlDigitCounter;
        // Missing counts what the board still lacks of a digit: three fives give 9 - 3 = 6, and
        // two fours give 7.
        QCOMPARE(counter.Missing(5), 6);
        QCOMPARE(counter.Missing(4), 7);
        f->Type(13, "4");
        QCOMPARE(counter.Missing(4), 6);
        // Ctrl+Z takes the typed 4 back, and the count rises again with it.
        f->Key(55, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(counter.Missing(4), 7);

        // A click in the middle of the counter's row for 7 highlights that digit on the board, as
        // on the given 7 of cell 15.
        QTest::mouseClick(&counter, Qt::LeftButton, {}, counter.RowOf(7).center());
        QCOMPARE(W().board->HighlightedDigit(), 7);
        QCOMPARE(f->Cell(15)->PaintedBackColor(), QColor(BoardColors::Highlight));

        // Once the full calculation has filled every cell, no digit is missing.
        W().mnuCalculateFull->trigger();
        for (int digit = 1; digit <= 9; ++digit)
            QCOMPARE(counter.Missing(digit), 0);
    }
};

QTEST_MAIN(MarksAndCounterTest)
#include "MarksAndCounterTest.moc"
