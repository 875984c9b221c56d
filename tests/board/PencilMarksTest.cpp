// The player's pencil marks: toggled by Ctrl+digit and in pencil mode, taken from the
// cells a placed digit sees, filled in and cleared, and undone with the digit that took them.
#include "DigitMasks.h"
#include "WindowTestCase.h"

#include <QAction>

namespace {
// Its empty cell 13 (row 1, column 3) can take 1, 2 and 4.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
}

class PencilMarksTest : public WindowTestCase {
    Q_OBJECT

    uint16_t MarksOf(int index) { return W().board->Marks()[PositionOf(index)]; }
    void Mark(int index, Qt::Key digit) { f->Key(index, digit, Qt::ControlModifier); }

private slots:
    void init()
    {
        WindowTestCase::init();
        f->Paste(Puzzle);
    }

    void ctrlDigitAndPencilModeToggleAMarkOnlyInAnEmptyCell()
    {
        Mark(13, Qt::Key_4);
        Mark(13, Qt::Key_2);
        QCOMPARE(MarksOf(13), uint16_t(DigitBit(2) | DigitBit(4)));
        Mark(13, Qt::Key_4);
        QCOMPARE(MarksOf(13), DigitBit(2));
        QVERIFY(f->Cell(13)->text().isEmpty());

        const int beeps = f->dialogs.beeps;
        Mark(11, Qt::Key_4); // a given
        f->Type(14, "6");
        Mark(14, Qt::Key_1); // the player's digit
        QCOMPARE(f->dialogs.beeps, beeps + 2);
        QCOMPARE(MarksOf(11), uint16_t(0));
        QCOMPARE(MarksOf(14), uint16_t(0));

        W().board->mnuPencil->trigger();
        f->Type(23, "71");
        QVERIFY(f->Cell(23)->text().isEmpty());
        QCOMPARE(MarksOf(23), uint16_t(DigitBit(1) | DigitBit(7)));
        W().board->mnuPencil->trigger();
        f->Type(23, "2");
        QCOMPARE(f->Cell(23)->text(), QString("2"));
    }

    void aPlacedDigitTakesItsMarkFromTheCellsItSeesAndUndoGivesThemBack()
    {
        for (const int index : { 14, 23, 58 }) // the same row, the same box, neither
            Mark(index, Qt::Key_4);
        Mark(14, Qt::Key_6);
        f->Type(13, "4");
        QCOMPARE(MarksOf(14), DigitBit(6));
        QCOMPARE(MarksOf(23), uint16_t(0));
        QCOMPARE(MarksOf(58), DigitBit(4));

        f->Key(55, Qt::Key_Z, Qt::ControlModifier); // one step: the digit and the marks it took
        QVERIFY(f->Cell(13)->text().isEmpty());
        QCOMPARE(MarksOf(14), uint16_t(DigitBit(4) | DigitBit(6)));
        QCOMPARE(MarksOf(23), DigitBit(4));
        f->Key(55, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f->Cell(13)->text(), QString("4"));
        QCOMPARE(MarksOf(14), DigitBit(6));
        QCOMPARE(MarksOf(23), uint16_t(0));
    }

    void fillingInGivesEveryEmptyCellItsCandidatesAndClearingTakesAll()
    {
        Mark(13, Qt::Key_9); // not a candidate: the fill-in replaces it
        W().mnuFillMarks->trigger();
        QCOMPARE(MarksOf(13), uint16_t(DigitBit(1) | DigitBit(2) | DigitBit(4)));
        QCOMPARE(MarksOf(11), uint16_t(0)); // a given
        for (int position = 0; position < 81; ++position)
            QCOMPARE(W().board->Marks()[position] != 0, Puzzle[position] == '.');

        f->Key(13, Qt::Key_Delete); // an empty cell's marks go
        QCOMPARE(MarksOf(13), uint16_t(0));
        QVERIFY(MarksOf(14) != 0);
        W().mnuClearMarks->trigger();
        QCOMPARE(W().board->Marks(), CellMarks{});

        f->Key(55, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(MarksOf(14) != 0);
        f->Key(55, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(MarksOf(13), uint16_t(DigitBit(1) | DigitBit(2) | DigitBit(4)));
        f->Key(55, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(MarksOf(13), DigitBit(9));
    }
};

QTEST_MAIN(PencilMarksTest)
#include "PencilMarksTest.moc"
