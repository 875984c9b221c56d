// The digit the player looks at, highlighted everywhere; the current cell's units shaded;
// the pencil marks drawn in their ninth; and the colours of a conflict kept.
#include "BoardColors.h"
#include "Contrast.h"
#include "DigitMasks.h"
#include "WindowTestCase.h"

#include <QAction>

namespace {
// Fives stand in cells 11, 26 and 89; cell 13 is empty.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The colours of a cell's ninth where digit d stands, as drawn.
QList<QColor> NinthColours(clsFieldBox* cell, int digit)
{
    // Renders the cell and cuts it into a 3 × 3 grid of ninths. Digit d sits in column (d − 1) % 3
    // and row (d − 1) / 3, so 6 takes the right ninth of the middle row. Each ninth's outer ring
    // of pixels is left out, which keeps borders out of the colours.
    const QImage picture = cell->grab().toImage();
    const int width = picture.width() / 3, height = picture.height() / 3;
    QList<QColor> colours;
    const int left = (digit - 1) % 3 * width, top = (digit - 1) / 3 * height;
    for (int y = top + 1; y < top + height - 1; ++y)
        for (int x = left + 1; x < left + width - 1; ++x)
            colours << picture.pixelColor(x, y);
    return colours;
}
}

// Each case starts from the puzzle pasted in init and reads a cell's background as painted rather
// than as stored.
class HighlightTest : public WindowTestCase {
    Q_OBJECT

    QColor Painted(int index) { return f->Cell(index)->PaintedBackColor(); }

private slots:
    void init()
    {
        // The base setup runs first, then the puzzle is pasted before each case.
        WindowTestCase::init();
        f->Paste(Puzzle);
    }

    void selectingADigitHighlightsItEverywhereButKeepsTheConflictRed()
    {
        f->Cell(11)->setFocus();
        // Focusing a cell that holds 5 highlights every 5 on the board.
        QCOMPARE(W().board->HighlightedDigit(), 5);
        for (const int five : { 11, 26, 89 })
            QCOMPARE(Painted(five), BoardColors::Highlight);
        QCOMPARE(Painted(12), BoardColors::Normal);

        f->Type(13, "5"); // twice in row 1 and box 1; the changed cell is marked
        QCOMPARE(W().board->HighlightedDigit(), 5);
        QCOMPARE(Painted(13), BoardColors::Marked);
        // In cell 11, which shares row 1 and box 1 with the new 5, the conflict colour beats the
        // highlight; cell 26, in another row and box, stays highlighted.
        QCOMPARE(Painted(11), BoardColors::Conflict);
        QCOMPARE(Painted(26), BoardColors::Highlight);

        f->Key(12, Qt::Key_7); // a digit key on a given highlights, the given stays (with a beep)
        QCOMPARE(W().board->HighlightedDigit(), 7);
        QCOMPARE(f->Cell(12)->text(), QString("3"));
        // Cell 61 holds a 7 and takes the highlight, while the former fives lose it.
        QCOMPARE(Painted(61), BoardColors::Highlight);
        QCOMPARE(Painted(26), BoardColors::Normal);
        f->Cell(14)->setFocus(); // an empty cell keeps the highlight for the digit to place
        QCOMPARE(W().board->HighlightedDigit(), 7);
    }

    void aMarkStandsInItsNinthInItsOwnColourAndTheHighlightedOneOnHighlight()
    {
        // Ctrl with a digit sets a pencil mark; the focus then leaves cell 14 so it is not the
        // current cell.
        f->Key(14, Qt::Key_6, Qt::ControlModifier);
        f->Key(14, Qt::Key_2, Qt::ControlModifier);
        f->Cell(55)->setFocus();
        const auto hasColour = [](const QList<QColor>& colours, const QColor& wanted) { return colours.contains(wanted); };
        const auto legibleOn = [](const QList<QColor>& colours, const QColor& back) {
            return std::any_of(colours.begin(), colours.end(), [&](const QColor& c) { return Contrast::Ratio(c, back) >= Contrast::Legible; });
        };
        // Legible ink must show in the ninths of marks 6 and 2, and none in the ninth of 1, which
        // holds no mark.
        QVERIFY(legibleOn(NinthColours(f->Cell(14), 6), BoardColors::Normal));
        QVERIFY(legibleOn(NinthColours(f->Cell(14), 2), BoardColors::Normal));
        QVERIFY(!legibleOn(NinthColours(f->Cell(14), 1), BoardColors::Normal));
        QVERIFY(!hasColour(NinthColours(f->Cell(14), 6), BoardColors::Highlight));

        W().board->HighlightDigit(6);
        // Highlighting 6 paints the background of that mark's ninth only, with ink still legible
        // on it.
        QVERIFY(hasColour(NinthColours(f->Cell(14), 6), BoardColors::Highlight));
        QVERIFY(legibleOn(NinthColours(f->Cell(14), 6), BoardColors::Highlight));
        QVERIFY(!hasColour(NinthColours(f->Cell(14), 2), BoardColors::Highlight));
    }

    void theSettingShadesTheCurrentCellsUnitsAndIsKept()
    {
        f->Cell(55)->setFocus();
        QCOMPARE(Painted(59), BoardColors::Normal);
        W().board->mnuShadeUnits->trigger();
        f->Cell(55)->setFocus();
        // From cell 55, the shaded cells cover its row (51, 59), column (15, 95) and box (44, 66);
        // cells 11, 47 and 74 lie outside all three.
        for (const int seen : { 51, 59, 15, 95, 44, 66 })
            QCOMPARE(Painted(seen), BoardColors::Shade);
        for (const int unseen : { 11, 47, 74 })
            QCOMPARE(Painted(unseen), BoardColors::Normal);
        // The setting survives closing and reopening the store and a new start.
        f->CloseAndReopenStore();
        f->Start();
        QVERIFY(W().board->mnuShadeUnits->isChecked());
    }

    void marksAndDigitsStayLegibleOnTheTints()
    {
        for (const QColor& back : { BoardColors::Normal, BoardColors::Highlight, BoardColors::Shade })
            for (const QColor& ink : { BoardColors::Black, BoardColors::PencilMark })
                QVERIFY2(Contrast::Ratio(ink, back) >= Contrast::Legible, qPrintable(ink.name() + " on " + back.name()));
        // Each tint must differ from every colour that carries its own meaning.
        for (const QColor& tint : { BoardColors::Highlight, BoardColors::Shade })
            for (const QColor& meaning : { BoardColors::Normal, BoardColors::Conflict, BoardColors::Finished, BoardColors::Hint, BoardColors::Marked })
                QVERIFY(tint != meaning);
    }
};

QTEST_MAIN(HighlightTest)
#include "HighlightTest.moc"
