// Undo and redo give a digit back as it looked: the pen's colour, the hint's yellow, the
// fill-in's colour without the finished board's green.
#include "BoardColors.h"
#include "WindowTestCase.h"

#include <QAction>
#include <QLabel>

namespace {
// Digits typed into this grid and changed by undo and redo keep their recorded colours.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Red is the colour expected from pen 3 and DarkBlue from pen 1, as the checks below show.
const QColor Red{ 255, 0, 0 };
const QColor DarkBlue{ 0, 0, 128 };
}

class UndoLookTest : public WindowTestCase {
    Q_OBJECT

    void Pen(int n) { QTest::mouseClick(W().lblBlack[n], Qt::LeftButton); }
    // Undo and redo are sent as Ctrl+Z and Ctrl+Y keys to cell 55, not to the cell being changed.
    void Undo() { f->Key(55, Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { f->Key(55, Qt::Key_Y, Qt::ControlModifier); }

private slots:
    void init()
    {
        WindowTestCase::init();
        f->Paste(Puzzle);
    }

    // The pen changes between the steps, so each restored digit must keep the colour it was
    // written in, not the current pen's colour.
    void aDigitComesBackInItsPensColour()
    {
        Pen(3);
        f->Type(13, "4");
        Pen(1);
        f->Type(13, "6");
        Undo();
        QCOMPARE(f->Cell(13)->text(), QString("4"));
        QCOMPARE(f->Cell(13)->ForeColor(), Red);
        Pen(0);
        Redo();
        QCOMPARE(f->Cell(13)->text(), QString("6"));
        QCOMPARE(f->Cell(13)->ForeColor(), DarkBlue);
        f->Key(13, Qt::Key_Delete);
        Undo();
        QCOMPARE(f->Cell(13)->ForeColor(), DarkBlue);
    }

    // Two undos remove first the typed 6 and then the hint. Redo must bring the hint back with its
    // yellow and the red pen, even though pen 0 is chosen by then.
    void aHintComesBackYellow()
    {
        Pen(3);
        f->Key(55, Qt::Key_F1); // cell 13 gets its 4
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Hint);
        f->Type(14, "6"); // the next change recolours the board
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Normal);
        Undo();
        Undo();
        QVERIFY(f->Cell(13)->text().isEmpty());
        Pen(0);
        Redo();
        QCOMPARE(f->Cell(13)->text(), QString("4"));
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Hint);
        QCOMPARE(f->Cell(13)->ForeColor(), Red);
    }

    // Filling in the rest of the board completes it, yet no cell may turn the finished green. The
    // player's own 4 in cell 13 keeps the black pen.
    void theFillInComesBackInItsColourAndWithoutTheGreen()
    {
        f->Type(13, "4");
        W().mnuCalculateFull->trigger();
        QCOMPARE(f->Cell(14)->ForeColor(), BoardColors::Solution);
        QVERIFY(f->Cell(55)->BackColor() != BoardColors::Finished);
        Undo();
        QVERIFY(f->Cell(14)->text().isEmpty());
        Redo();
        QCOMPARE(f->Cell(14)->text(), QString("6"));
        for (int i = 0; i < 81; ++i) {
            const clsFieldBox* cell = W().board->Cells()[i];
            QVERIFY(cell->BackColor() != BoardColors::Finished);
            // Every cell that was empty in Puzzle, except the typed cell 13, was filled by the
            // fill-in.
            if (Puzzle[i] == '.' && cell->Index() != 13)
                QCOMPARE(cell->ForeColor(), BoardColors::Solution);
        }
        QCOMPARE(f->Cell(13)->ForeColor(), BoardColors::Black);
    }
};

QTEST_MAIN(UndoLookTest)
#include "UndoLookTest.moc"
