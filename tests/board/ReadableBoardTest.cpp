/*
 * Checks the board as the player sees and reads it, by grabbing cells and labels as images and
 * testing their pixels. Picture renders a widget. InkIn and LegibleIn scan a rectangle of that
 * image against a background colour: InkIn by summing the channel differences, LegibleIn by
 * contrast ratio. ShownTip turns a tooltip into the text a player reads. Each slot drives the
 * window through the fixture f and W(), naming cells by the index 10 × row + column.
 */
#include "BoardColors.h"
#include "Contrast.h"
#include "RandomDigit.h"
#include "WindowTestCase.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QTextDocumentFragment>

namespace {
// A full grid that agrees with Puzzle at every given; in Puzzle a '.' marks an empty cell.
const QString Solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// grab() paints the widget into a pixmap, and the conversion to QImage allows reading single
// pixels.
QImage Picture(QWidget* widget)
{
    return widget->grab().toImage();
}

// Whether any pixel of the area stands apart from the colour: drawn ink.
bool InkIn(const QImage& picture, const QRect& area, const QColor& back)
{
    // Both loops are inclusive because QRect's right() and bottom() are the last pixel inside, not
    // one past it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // A pixel counts as ink only when its red, green and blue differences add up to more
            // than 150. Against white, a grey of 200,200,200 gives 55 × 3 = 165 and counts; faint
            // anti-aliased fringes stay below and do not.
            if (qAbs(pixel.red() - back.red()) + qAbs(pixel.green() - back.green()) + qAbs(pixel.blue() - back.blue()) > 150)
                return true;
        }
    return false;
}

// Whether any pixel of the area could be read against the colour.
bool LegibleIn(const QImage& picture, const QRect& area, const QColor& back)
{
    // Returns at the first pixel whose contrast ratio against back reaches Contrast::Legible, so a
    // single readable pixel is enough.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Contrast::Ratio(picture.pixelColor(x, y), back) >= Contrast::Legible)
                return true;
    return false;
}

// A tooltip as the player reads it: rich text where Qt takes it for rich text.
QString ShownTip(const QString& tip)
{
    // Plain tooltips pass through unchanged; only text that Qt's heuristic treats as rich text is
    // parsed and stripped of its markup.
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}
}

// Board rendering and readability, seen through pictures of the live window's widgets.
class ReadableBoardTest : public WindowTestCase {
    Q_OBJECT

    void TypeBoard(const QString& digits)
    {
        // Maps i from 0 to 80 onto the cell index: i = 0 gives 11, i = 9 gives 21, i = 80 gives
        // 99. mid returns an empty string past the end of digits.
        for (int i = 0; i < 81; ++i)
            f->Type(10 * (i / 9 + 1) + i % 9 + 1, digits.mid(i, 1));
    }

private slots:

    // Each row sets a board, shows the candidates and names the ninths of one cell that must hold
    // ink. With "2345678" in row 1, cell 19 lacks only 1 and 9 in its row, so only the top left
    // and bottom right ninths are drawn.
    void eachCandidateStandsInItsOwnNinth_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("ninths"); // the ninths, 1 top left to 9 bottom right, that hold ink
        QTest::newRow("all nine") << "" << 55 << "123456789";
        QTest::newRow("1 and 9") << "2345678" << 19 << "19";
        QTest::newRow("only 9") << "12345678" << 19 << "9";
        QTest::newRow("only 1") << ".23456789" << 11 << "1";
    }
    void eachCandidateStandsInItsOwnNinth()
    {
        QFETCH(QString, board);
        QFETCH(int, cell);
        QFETCH(QString, ninths);
        f->SetBoard(board);
        // Focus goes to cell 55, or to 99 when 55 is the cell under test, so the pictured cell
        // never carries the frame.
        f->Cell(cell == 55 ? 99 : 55)->setFocus(); // the focus frame would count as ink
        W().board->mnuPossibilities_Click();
        const QImage picture = Picture(f->Cell(cell));
        const QColor back = f->Cell(cell)->BackColor();
        // For a 45-pixel picture third is 15, and ninth 6 covers x from (5 % 3) × 15 = 30 and y
        // from (5 / 3) × 15 = 15. The row offset is also taken from the width.
        const int third = picture.width() / 3;
        for (int ninth = 1; ninth <= 9; ++ninth) {
            const QRect area((ninth - 1) % 3 * third, (ninth - 1) / 3 * third, third, third);
            // The failure message names the ninth that disagreed.
            QVERIFY2(InkIn(picture, area, back) == ninths.contains(QString::number(ninth)), qPrintable(QString::number(ninth)));
        }
    }

    // A cell with a note shows a mark in its top right corner that touches neither its
    // digit nor its candidates.
    void aNoteLeavesAMarkClearOfTheDigitAndTheCandidates_data()
    {
        // Each zoom is run twice: once with a typed digit and once with all nine candidates in the
        // cell.
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("candidates");
        for (const int zoom : { 100, 150, 200 }) {
            QTest::addRow("a digit, %d percent", zoom) << zoom << false;
            QTest::addRow("all nine candidates, %d percent", zoom) << zoom << true;
        }
    }
    void aNoteLeavesAMarkClearOfTheDigitAndTheCandidates()
    {
        QFETCH(int, zoom);
        QFETCH(bool, candidates);
        W().SetZoom(zoom);
        clsFieldBox* cell = f->Cell(45);
        if (candidates)
            W().board->mnuPossibilities_Click();
        else
            f->Type(45, "8"); // 8 has ink in every corner of its place
        f->Cell(99)->setFocus(); // the same frames in every picture
        // Three pictures follow, each differing from the next by one change: note and text, note
        // only, then neither.
        cell->SetNote("Vielleicht 3");
        const QImage withText = Picture(cell);
        W().board->WriteQuietly(45, QString());
        const QImage withMark = Picture(cell);
        cell->SetNote(QString());
        const QImage bare = Picture(cell);

        // The mark is the set of pixels that differ between the note-only picture and the bare
        // cell.
        QRegion mark; // where the note's mark is drawn
        // The text is the set of pixels that differ between the full picture and the note-only
        // picture.
        QRegion text; // where the digit or the candidates are
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x) {
                if (withMark.pixel(x, y) != bare.pixel(x, y))
                    mark += QRect(x, y, 1, 1);
                if (withText.pixel(x, y) != withMark.pixel(x, y))
                    text += QRect(x, y, 1, 1);
            }
        QVERIFY(!mark.isEmpty());
        QVERIFY(!text.isEmpty());
        // The top right third of the cell. At a width of 46 it starts at x = 92 / 3 = 30 and is 16
        // pixels wide, so the rounding remainder stays inside the corner.
        const QRect corner(bare.width() * 2 / 3, 0, bare.width() - bare.width() * 2 / 3, bare.height() / 3);
        QVERIFY(corner.contains(mark.boundingRect()));
        // Growing each text rectangle by one pixel on every side makes a mark that merely touches
        // the text fail as well.
        for (const QRect& ink : text) // not even a neighbouring pixel
            QVERIFY(!mark.intersects(ink.adjusted(-1, -1, 1, 1)));
    }

    void typedDigitsComeBackInTheDigitFont()
    {
        W().board->mnuPossibilities_Click();
        W().mnuPaper->trigger();
        f->Type(23, "4");
        // After the candidates are shown and the paper command runs, a typed digit must again use
        // the digit font, 12-point bold.
        QCOMPARE(f->Cell(23)->font().family(), QString("MS Sans Serif"));
        QCOMPARE(f->Cell(23)->font().pointSizeF(), 12.0);
        QVERIFY(f->Cell(23)->font().bold());
    }

    void aNewBoardDropsThePreviousBoardsColours_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("generated") << "mnuEasy";
        QTest::newRow("loaded") << "mnuLoadGame";
        QTest::newRow("from the paper") << "mnuPaper";
    }
    // A pinned random seed and a queued answer for the save's input prompt set up the three ways
    // to a new board. The saved game is then the one that the load entry opens.
    void aNewBoardDropsThePreviousBoardsColours()
    {
        QFETCH(QString, command);
        SeedRandomDigits(2024);
        f->SetBoard(Puzzle);
        f->dialogs.inputAnswers << "Rätsel";
        W().bolSaveGame->trigger();
        QTest::mouseClick(W().lblBlack[3], Qt::LeftButton); // the red pen
        // Typing the whole solution over the givens finishes the board, which turns it to the
        // finished colour and writes in the red pen.
        TypeBoard(Solved);
        QCOMPARE(f->Cell(11)->BackColor(), BoardColors::Finished);
        QCOMPARE(f->Cell(11)->ForeColor(), QColor(255, 0, 0));

        f->dialogs.messages.answers = { MsgBox::Yes }; // the typed digits may go
        // The load command is an entry of the mnuLoadGame array rather than a named child action.
        if (command == "mnuLoadGame")
            W().mnuLoadGame[1]->trigger();
        else
            W().findChild<QAction*>(command)->trigger();
        // Every cell of the new board must lose the finished background and the red pen.
        for (const clsFieldBox* cell : W().board->Cells()) {
            QCOMPARE(cell->BackColor(), BoardColors::Normal);
            if (!cell->text().isEmpty())
                QCOMPARE(cell->ForeColor(), BoardColors::Black);
        }
        // Only the paper command leaves the board empty (81 dots); generating and loading put
        // digits on it.
        QCOMPARE(f->BoardLine() == QString(81, '.'), command == "mnuPaper");
    }

    void aDigitStaysLegibleOnItsBackground_data()
    {
        QTest::addColumn<int>("pen");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QColor>("back");
        // Board ".5" puts a 5 in cell 12, so a 5 typed in cell 13 clashes in its row. Solved
        // without its last digit leaves only cell 99 open, and its 9 finishes the board.
        QTest::newRow("red pen in a conflict") << 3 << ".5" << 13 << "5" << BoardColors::Conflict;
        QTest::newRow("green pen on a finished board") << 4 << Solved.left(80) << 99 << "9" << BoardColors::Finished;
    }
    void aDigitStaysLegibleOnItsBackground()
    {
        QFETCH(int, pen);
        QFETCH(QString, board);
        QFETCH(int, cell);
        QFETCH(QString, digit);
        QFETCH(QColor, back);
        QTest::keyClick(W().window(), Qt::Key_F11); // no marking: the cell shows its rule colour
        f->SetBoard(board);
        QTest::mouseClick(W().lblBlack[pen], Qt::LeftButton);
        f->Type(cell, digit);
        f->Cell(55)->setFocus(); // the focus frame would count as legible ink
        QCOMPARE(f->Cell(cell)->BackColor(), back);
        // A pen's colour is read from its label's Window palette role.
        QCOMPARE(f->Cell(cell)->ForeColor(), W().lblBlack[pen]->palette().color(QPalette::Window));
        // The whole cell is scanned, so any readable pixel of the digit satisfies the check.
        QVERIFY(LegibleIn(Picture(f->Cell(cell)), f->Cell(cell)->rect(), back));
    }

    void theCurrentCellHasAFrameAndKeepsItsBackground()
    {
        f->Type(55, "7");
        const QColor back = f->Cell(55)->BackColor();
        const QImage focused = Picture(f->Cell(55));
        f->Cell(56)->setFocus();
        const QImage unfocused = Picture(f->Cell(55));
        QCOMPARE(f->Cell(55)->BackColor(), back);
        // At a width of 45 the probes are (1,22), (43,22), (22,1) and (22,43): one pixel in from
        // each edge, at its middle.
        const int last = focused.width() - 1;
        const int middle = focused.width() / 2;
        for (const QPoint edge : { QPoint(1, middle), QPoint(last - 1, middle), QPoint(middle, 1), QPoint(middle, last - 1) }) {
            // With focus, each probe must contrast with the background; without focus, it must be
            // exactly the background.
            QVERIFY(Contrast::Ratio(focused.pixelColor(edge), back) >= Contrast::Legible);
            QCOMPARE(unfocused.pixelColor(edge), back);
        }
    }

    void aCellWithoutCandidatesIsToldOnceForABoard()
    {
        f->SetBoard("12345678.........9"); // cell 19: its row holds 1 to 8, its column the 9
        W().board->mnuPossibilities_Click();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        // Moving the cursor and pressing Insert leave the board unchanged, so no second message
        // appears.
        f->Key(55, Qt::Key_Down);
        f->Key(65, Qt::Key_Down);
        f->Key(75, Qt::Key_Insert);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        f->Type(77, "5"); // a changed board is told again
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));
        f->Key(77, Qt::Key_Up);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));
    }

    void onlyTheLeftButtonChoosesAPen()
    {
        // A right click must leave pen 0 chosen: its frame stays, the colour stays black and the
        // caption editor stays hidden.
        QTest::mouseClick(W().lblBlack[3], Qt::RightButton);
        QCOMPARE(W().lblBlack[3]->frameShape(), QFrame::NoFrame);
        QCOMPARE(W().lblBlack[0]->frameShape(), QFrame::Box);
        QCOMPARE(W().state.lngPenColor, QColor(0, 0, 0));
        QVERIFY(W().txtVerwendung->isHidden());
    }

    void theChosenPenShowsOnThePanelAndOnThePen_data()
    {
        QTest::addColumn<int>("pen");
        for (int pen = 0; pen <= 6; ++pen)
            QTest::newRow(qPrintable(QString::number(pen))) << pen;
    }
    void theChosenPenShowsOnThePanelAndOnThePen()
    {
        // Along the middle row from the left edge: a pixel that stands out on the white
        // panel, and further in one that stands out on the pen.
        QFETCH(int, pen);
        QLabel* label = W().lblBlack[pen];
        QTest::mouseClick(label, Qt::LeftButton);
        const QImage picture = Picture(label);
        const QColor colour = label->palette().color(QPalette::Window);
        // -1 means not yet found. The loop looks only at the first six columns of the middle row
        // and stops once the pen pixel is found.
        int onPanel = -1;
        int onPen = -1;
        for (int x = 0; x < 6 && onPen < 0; ++x) {
            const QColor pixel = picture.pixelColor(x, picture.height() / 2);
            // The pen check runs before the panel check, so the pixel that first stands out on the
            // white panel cannot also count as the pen pixel.
            if (onPanel >= 0 && Contrast::Ratio(pixel, colour) >= Contrast::Legible)
                onPen = x;
            if (onPanel < 0 && Contrast::Ratio(pixel, Qt::white) >= Contrast::Legible)
                onPanel = x;
        }
        QVERIFY(onPanel >= 0);
        QVERIFY(onPen > onPanel);
    }

    void notesAndPenCaptionsArePlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a tag") << "<b>B</b>";
        QTest::newRow("a less-than sign before a letter") << "1<b und 2>1";
    }
    void notesAndPenCaptionsArePlainText()
    {
        QFETCH(QString, text);
        f->Cell(34)->setFocus();
        // A double click on the focused cell opens the note in txtVorschlag, and Return stores it
        // as the cell's tooltip.
        QTest::mouseDClick(f->Cell(34), Qt::LeftButton);
        W().txtVorschlag->setText(text);
        QTest::keyClick(W().txtVorschlag, Qt::Key_Return);
        QCOMPARE(ShownTip(f->Cell(34)->toolTip()), text);

        QLabel* pen = W().lblBlack[2];
        QTest::mouseClick(pen, Qt::LeftButton);
        W().txtVerwendung->setText(text);
        // The caption is saved through txtVerwendung. The label must show it literally and be wide
        // enough for its whole advance.
        W().cmdSaveVerwendung->click();
        QCOMPARE(pen->text(), text);
        QVERIFY(pen->sizeHint().width() >= pen->fontMetrics().horizontalAdvance(text));
    }
};

QTEST_MAIN(ReadableBoardTest)
#include "ReadableBoardTest.moc"
