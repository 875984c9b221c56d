/*
 * Checks the board of the main window through the fixture `f`. It covers what each cell keeps of
 * typed or stored text, and how conflicts, a finished board and the marked cell are coloured. It
 * also covers how cursor keys move the focus, the candidate display, writes by the program and the
 * pen colour. Cells are numbered 10 × row + column, with row and column from 1 to 9, and board
 * strings fill them in reading order. Each case reads the cells back through their text, colours,
 * tag and focus, and counts the beeps the fixture records.
 */
#include "BoardColors.h"
#include "WindowTestCase.h"
#include "clsShadow.h"

#include <QAction>
#include <QClipboard>

namespace {
// A solved board, and the same with cell 99 empty.
const QString Solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Lists all 81 cell numbers in reading order: 11 to 19, 21 to 29, and so on up to 99.
QList<int> AllCells()
{
    QList<int> cells;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col)
            cells << 10 * row + col;
    return cells;
}

// True when cell `index` shares the row or the 3 × 3 square of cell `of`; columns are not checked.
// Row is index / 10 and column is index % 10, and squares group 1–3, 4–6 and 7–9. For 22 and 13,
// (2−1)/3 = (1−1)/3 = 0 and (2−1)/3 = (3−1)/3 = 0, so they share a square; 25 gives (5−1)/3 = 1
// and does not.
bool InRowOrSquareOf(int index, int of)
{
    const bool sameRow = index / 10 == of / 10;
    const bool sameSquare = (index / 10 - 1) / 3 == (of / 10 - 1) / 3 && (index % 10 - 1) / 3 == (of % 10 - 1) / 3;
    return sameRow || sameSquare;
}
}

class BoardTest : public WindowTestCase {
    Q_OBJECT

private slots:

    void startsEmptyWithTheFocusInTheFirstCell()
    {
        for (int index : AllCells()) {
            QVERIFY(f->Cell(index)->text().isEmpty());
            // At the start every cell is empty and normal except cell 99, which carries the
            // marking colour, while the focus is in cell 11.
            QCOMPARE(f->Cell(index)->BackColor(), index == 99 ? BoardColors::Marked : BoardColors::Normal);
        }
        QVERIFY(f->Cell(11)->hasFocus());
        QCOMPARE(f->window->state.lngCurrentField, 11);
        QCOMPARE(f->Cell(57)->accessibleName(), QString("Zeile 5, Spalte 7"));
        QVERIFY(!f->window->board->mnuPossibilities->isChecked());
        QVERIFY(f->window->board->mnuMark->isChecked());
    }

    void aRepeatedDigitColoursItsUnitsRed()
    {
        f->Type(12, "5");
        f->Type(13, "5"); // same row and square as cell 12
        for (int index : AllCells()) {
            // Cells 12 and 13 share row 1 and square 1, so every cell in either is red, except the
            // typed cell 13, which shows the marking colour instead; the rest of column 3 stays
            // normal.
            QColor expected = InRowOrSquareOf(index, 13) ? BoardColors::Conflict : BoardColors::Normal;
            if (index == 13)
                expected = BoardColors::Marked;
            QCOMPARE(f->Cell(index)->BackColor(), expected);
        }
        QCOMPARE(f->Cell(13)->text(), QString("5")); // the entry stays
        QCOMPARE(f->Cell(13)->ForeColor(), QColor(0, 0, 0));

        // Removing the duplicate clears every red cell again.
        f->Key(13, Qt::Key_Backspace);
        for (int index : AllCells())
            QCOMPARE(f->Cell(index)->BackColor(), index == 13 ? BoardColors::Marked : BoardColors::Normal);
    }

    void withoutMarkingTheTypedCellShowsItsRuleColour()
    {
        // F11 turns marking off, so the typed cell shows its rule colour instead of the marking
        // colour.
        QTest::keyClick(f->window.get(), Qt::Key_F11);
        QVERIFY(!f->window->board->mnuMark->isChecked());
        f->Type(12, "5");
        f->Type(19, "5");
        // Cell 19 shares row 1 with the 5 in cell 12 and is red; cell 55, in no unit of either,
        // stays normal.
        QCOMPARE(f->Cell(19)->BackColor(), BoardColors::Conflict);
        QCOMPARE(f->Cell(55)->BackColor(), BoardColors::Normal);
    }

    void aCellKeepsOneCharacterAndTextsThatReadAsZeroGo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret"); // where the caret goes before `key`; -1 leaves it
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // Each row types `typed` into cell 45, then optionally moves the caret, presses `key` and
        // pastes `pasted`, and expects `kept`. Texts that read as zero or as no number ("0", "x",
        // "-", "5x") leave the cell empty, and of two digits the later one stays.
        QTest::newRow("zero") << "0" << -1 << 0 << "" << "";
        QTest::newRow("letter") << "x" << -1 << 0 << "" << "";
        QTest::newRow("minus") << "-" << -1 << 0 << "" << "";
        QTest::newRow("twelve keeps the 2") << "12" << -1 << 0 << "" << "2";
        QTest::newRow("a sign alone reads 0") << "-3" << -1 << 0 << "" << "3";
        QTest::newRow("a digit replaces a digit") << "51" << -1 << 0 << "" << "1";
        QTest::newRow("a letter replaces a digit") << "5x" << -1 << 0 << "" << "";
        QTest::newRow("backspace before the digit") << "5" << 0 << int(Qt::Key_Backspace) << "" << "";
        QTest::newRow("delete after the digit") << "5" << 1 << int(Qt::Key_Delete) << "" << "";
        QTest::newRow("pasting over a digit") << "5" << 1 << 0 << "7" << "7";
    }
    void aCellKeepsOneCharacterAndTextsThatReadAsZeroGo()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        f->Type(45, typed);
        if (caret >= 0)
            f->Cell(45)->setCursorPosition(caret);
        if (key)
            QTest::keyClick(f->Cell(45), Qt::Key(key));
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keySequence(f->Cell(45), QKeySequence::Paste);
        }
        QCOMPARE(f->Cell(45)->text(), kept);
        // Whatever stays, the cell counts as changed: it is marked and the rest of the board is
        // recoloured.
        QCOMPARE(f->Cell(45)->BackColor(), BoardColors::Marked);
        QCOMPARE(f->Cell(44)->BackColor(), BoardColors::Normal); // recoloured all the same
    }

    void numbersOutsideOneToNineTakePartInNoRule()
    {
        // Only a stored game can bring them: what the player types is one character.
        f->window->board->WriteQuietly(11, "12");
        // Two cells both holding 12 would repeat in row 1 if such numbers took part in the rules.
        f->window->board->WriteQuietly(12, "12");
        f->window->board->WriteQuietly(13, QString(40000, '9')); // far beyond 16 bits
        f->Type(14, "1");
        for (int index : AllCells())
            QVERIFY(f->Cell(index)->BackColor() != BoardColors::Conflict);
        // CheckField(13) passes even for the 40000-digit text.
        QVERIFY(f->window->board->CheckField(13));
    }

    void theLastDigitTurnsACorrectBoardGreen()
    {
        QString almost = Solved;
        // Character 80 is cell 99, which holds 9 in Solved.
        almost[80] = '.';
        f->SetBoard(almost);
        f->Type(99, "9");
        for (int index : AllCells())
            QCOMPARE(f->Cell(index)->BackColor(), BoardColors::Finished);

        f->Key(99, Qt::Key_Backspace);
        f->Type(99, "8"); // a duplicate in a full board: red, no green
        // Row 9 already has 8 in cell 95, so its cells, 98 among them, turn red and the board is
        // not finished; cell 11 shares no unit with cell 99.
        QCOMPARE(f->Cell(98)->BackColor(), BoardColors::Conflict);
        QCOMPARE(f->Cell(11)->BackColor(), BoardColors::Normal);
    }

    void anEmptyCellInAConflictingRowIsRedToo()
    {
        f->Type(21, "3");
        f->Type(29, "3");
        // The 3s in cells 21 and 29 repeat in row 2, so the whole row is red, the empty cell 25
        // included.
        QCOMPARE(f->Cell(25)->BackColor(), BoardColors::Conflict);
        QVERIFY(f->Cell(25)->text().isEmpty());
    }

    void cursorKeysMoveAndBeepAtTheEdges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("beeps");
        // At an edge the focus stays and one beep sounds. Page Up and Page Down jump to rows 1 and
        // 9, Home and End jump to columns 1 and 9, and Insert leaves the focus where it is.
        QTest::newRow("up in row 1") << 14 << int(Qt::Key_Up) << 14 << 1;
        QTest::newRow("down in row 9") << 94 << int(Qt::Key_Down) << 94 << 1;
        QTest::newRow("left in column 1") << 41 << int(Qt::Key_Left) << 41 << 1;
        QTest::newRow("right in column 9") << 49 << int(Qt::Key_Right) << 49 << 1;
        QTest::newRow("up") << 55 << int(Qt::Key_Up) << 45 << 0;
        QTest::newRow("right") << 55 << int(Qt::Key_Right) << 56 << 0;
        QTest::newRow("page up") << 77 << int(Qt::Key_PageUp) << 17 << 0;
        QTest::newRow("page down") << 23 << int(Qt::Key_PageDown) << 93 << 0;
        QTest::newRow("home") << 68 << int(Qt::Key_Home) << 61 << 0;
        QTest::newRow("end") << 62 << int(Qt::Key_End) << 69 << 0;
        QTest::newRow("insert") << 33 << int(Qt::Key_Insert) << 33 << 0;
    }
    void cursorKeysMoveAndBeepAtTheEdges()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(int, beeps);
        f->Key(from, Qt::Key(key));
        QVERIFY(f->Cell(to)->hasFocus());
        QCOMPARE(f->window->state.lngCurrentField, to);
        QCOMPARE(f->dialogs.beeps, beeps);
    }

    void theCandidateDisplayFollowsTheBoard()
    {
        // Cells 11 and 12 hold 1 and 2; every other cell lists what its row, column and square
        // leave.
        f->SetBoard("12.......");
        QTest::keyClick(f->window.get(), Qt::Key_F6);
        QVERIFY(f->window->board->mnuPossibilities->isChecked());
        // Candidate lists carry the tag "POS" and their own colour and font, which tell them apart
        // from digits.
        QCOMPARE(f->Cell(13)->text(), QString("3456789"));
        QCOMPARE(f->Cell(13)->Tag(), QString("POS"));
        QCOMPARE(f->Cell(13)->ForeColor(), BoardColors::Candidates);
        QCOMPARE(f->Cell(13)->font().family(), QString("Arial"));
        QCOMPARE(f->Cell(99)->text(), QString("123456789"));

        f->Type(55, "4"); // lists vanish, come back without the 4 around cell 55
        QCOMPARE(f->Cell(55)->text(), QString("4"));
        QCOMPARE(f->Cell(55)->Tag(), QString());
        // Cell 15 shares column 5 with cell 55, so it loses the 4 as well as 1 and 2 from row 1;
        // cell 54 shares row 5 and loses only the 4.
        QCOMPARE(f->Cell(15)->text(), QString("356789"));
        QCOMPARE(f->Cell(54)->text(), QString("12356789"));
        QCOMPARE(f->Cell(99)->text(), QString("123456789"));

        QTest::keyClick(f->window.get(), Qt::Key_F6); // off: the lists stay ...
        QCOMPARE(f->Cell(15)->text(), QString("356789"));
        f->Key(15, Qt::Key_Shift); // ... until the next key in a cell
        // The next key clears the stale list and its tag and resets the ink to black.
        QVERIFY(f->Cell(15)->text().isEmpty());
        QCOMPARE(f->Cell(15)->Tag(), QString());
        QCOMPARE(f->Cell(15)->ForeColor(), QColor(0, 0, 0));
    }

    void aSingleCandidateCountsAsEmpty()
    {
        f->SetBoard("12345678.");
        f->window->board->mnuPossibilities_Click();
        // The only candidate left in cell 19 is 9, written as a one-character list that looks like
        // a digit.
        QCOMPARE(f->Cell(19)->text(), QString("9"));
        clsShadow grid;
        // Read into a clsShadow, that cell still counts as empty: its value is 0, it is not
        // preset, and CheckField accepts it.
        grid.LoadFormValues(*f->window->board);
        QCOMPARE(grid.Cell(1, 9).FieldValue, int16_t(0));
        QVERIFY(!grid.Cell(1, 9).WasPreset);
        QVERIFY(f->window->board->CheckField(19));

        // Insert moves nothing but refreshes the lists; cell 19's list and the digit in cell 11
        // are rewritten unchanged.
        f->Key(55, Qt::Key_Insert); // refreshes without changing any text
        QCOMPARE(f->Cell(19)->text(), QString("9"));
        QCOMPARE(f->Cell(11)->text(), QString("1"));
    }

    void toolbarButtonSevenSwitchesTheDisplayAtOnce()
    {
        f->SetBoard("1........");
        f->Cell(55)->setFocus();
        // Toolbar button 7 toggles the candidate display, and both times the focus ends in cell
        // 11.
        f->window->barSymbol_ButtonClick(7);
        QVERIFY(f->window->board->mnuPossibilities->isChecked());
        QCOMPARE(f->Cell(12)->text(), QString("23456789"));
        QVERIFY(f->Cell(11)->hasFocus());
        QCOMPARE(f->Cell(11)->text(), QString("1"));

        f->window->barSymbol_ButtonClick(7);
        QVERIFY(!f->window->board->mnuPossibilities->isChecked());
        QVERIFY(f->Cell(12)->text().isEmpty());
        QVERIFY(f->Cell(11)->hasFocus());
    }

    void programWritesAndClearing()
    {
        f->SetBoard("5........");
        auto grid = std::make_shared<clsShadow>();
        // Fills row 1 of the grid with 1 to 9; cell 11 on the board already holds a 5, which the
        // write leaves in place.
        for (int col = 1; col <= 9; ++col)
            grid->Cell(1, col).FieldValue = int16_t(col);
        f->window->board->WriteValuesToForm(grid, false);
        // The method takes the shared pointer and leaves it empty.
        QVERIFY(!grid);
        QCOMPARE(f->Cell(11)->text(), QString("5"));
        QVERIFY(f->Cell(11)->ForeColor() != BoardColors::Solution);
        QCOMPARE(f->Cell(12)->text(), QString("2"));
        // Written digits take the solution colour, and no rule check runs after the write, so cell
        // 12 stays normal.
        QCOMPARE(f->Cell(12)->ForeColor(), BoardColors::Solution);
        QVERIFY(f->Cell(21)->text().isEmpty());
        QCOMPARE(f->Cell(12)->BackColor(), BoardColors::Normal); // no checks ran

        f->Cell(12)->SetNote("Notiz");
        f->Cell(99)->SetBackColor(BoardColors::Conflict);
        // ClearForm empties the text and resets the background, but keeps notes and the ink
        // colour.
        f->window->board->ClearForm();
        QVERIFY(f->Cell(12)->text().isEmpty());
        QCOMPARE(f->Cell(12)->Note(), QString("Notiz"));
        QCOMPARE(f->Cell(12)->ForeColor(), BoardColors::Solution);
        QCOMPARE(f->Cell(99)->BackColor(), BoardColors::Normal);
    }

    void theTypedDigitTakesThePenColour()
    {
        // lngPenColor sets the ink of typed digits.
        f->window->state.lngPenColor = QColor(255, 128, 0);
        f->Type(33, "7");
        QCOMPARE(f->Cell(33)->ForeColor(), QColor(255, 128, 0));
    }
};

QTEST_MAIN(BoardTest)
#include "BoardTest.moc"
