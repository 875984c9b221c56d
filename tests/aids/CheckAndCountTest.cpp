// "Rätsel prüfen" with its three verdicts and framed cells, "Wie viele Fehler?", and the
// notice when the background solution is one of several.
#include "BoardColors.h"
#include "WindowTestCase.h"
#include "clsBackgroundSolution.h"
#include "clsBoardHistory.h"

#include <QAction>

namespace {
// The same prompt is compared with CrLf here and with a literal \r\n further down, so both forms
// stand for the same line break.
const std::string CrLf = MsgBox::CrLf;
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// This is Puzzle's solution, used to check that a full computation writes every digit of it onto
// the board.
const QString Solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// One given changed (r7c5 holds 7 in the solution); no other single change helps.
const QString OneTypo = "..8...........1..2..3..4.5.4.2.3.6.....75..4..89..2..184.26513..97.....412....8..";
// One given changed (r6c6 = 7); four single changes leave exactly one solution.
const QString FourWays = "72.4..61...6..1..2.13..6.4.6.......5...96...1.92138...26.....3.15.......8...4..7.";
// The solution without r4c6 r4c9 r5c6 r5c9, which hold 1 3 / 3 1: two ways to fill them.
const QString Rectangle = "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179";
}

// Frames are read through Framed(). The two fields below are filled by onMessage callbacks, so a
// test can see the board as it was while a question was open.
class CheckAndCountTest : public WindowTestCase {
    Q_OBJECT

    QList<int> Framed()
    {
        // The list holds the indices (10 * row + column) of the cells framed in
        // BoardColors::Frame, in the order Cells() yields them. Frames in any other colour are not
        // counted.
        QList<int> framed;
        for (const clsFieldBox* cell : W().board->Cells())
            if (cell->FrameColor() == BoardColors::Frame)
                framed << cell->Index();
        return framed;
    }
    // These are set inside onMessage while a box or choice is open. Comparing them with Framed()
    // afterwards shows which frames last beyond the question.
    QList<int> framedWhileAsked;
    QColor colourWhileAsked;

private slots:
    // A puzzle with one solution gets one information box with its difficulty, no frames and an
    // unchanged board.
    void aPuzzleWithOneSolutionIsToldWithItsDifficulty()
    {
        f->SetBoard(Puzzle);
        QTest::keyClick(f->Cell(11), Qt::Key_F7);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.messages.shown[0].prompt, "Das Rätsel hat genau eine Lösung." + CrLf + "Schwierigkeit: leicht (nackter Einzelner)");
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Rätsel prüfen"));
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::OkInformation));
        QVERIFY(Framed().isEmpty());
        QCOMPARE(f->BoardLine(), Puzzle);
    }

    void theTypoIsNamedFramedAndCanBeAccepted_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("accepted") << int(MsgBox::Yes);
        QTest::newRow("declined") << int(MsgBox::No);
    }
    // OneTypo's wrong given is cell 75. It must be framed during the question without any colour
    // change. Declining keeps both the board and the frame. Accepting writes 7, clears the frame
    // and can be undone.
    void theTypoIsNamedFramedAndCanBeAccepted()
    {
        QFETCH(int, answer);
        f->SetBoard(OneTypo);
        // The history is started before the check, so an accepted change is recorded where the
        // undo below looks for it.
        W().history->StartHistory();
        f->Cell(11)->setFocus();
        // This is the colour before the check, used to show that the proposal frames cell 75
        // rather than recolouring it.
        const QColor before = f->Cell(75)->BackColor();
        f->dialogs.messages.answers = { answer };
        f->dialogs.onMessage = [this] {
            framedWhileAsked = Framed();
            colourWhileAsked = f->Cell(75)->BackColor();
        };
        W().mnuCheckPuzzle->trigger();
        QCOMPARE(f->dialogs.Prompts(),
            QStringList{ "Vermutlich ein Tippfehler: Zeile 7, Spalte 5 müsste eine 7 sein.\r\n\r\nSoll die Zahl geändert werden?" });
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::YesNoQuestion));
        QCOMPARE(framedWhileAsked, QList<int>{ 75 });
        QCOMPARE(colourWhileAsked, before); // a frame, not a colour
        // On No the test stops here, because the typo and its frame both stay.
        if (answer == MsgBox::No) {
            QCOMPARE(f->BoardLine(), OneTypo);
            QCOMPARE(Framed(), QList<int>{ 75 });
            return;
        }
        QCOMPARE(f->Cell(75)->text(), QString("7"));
        QCOMPARE(f->Cell(75)->BackColor(), BoardColors::Marked); // through the change handling
        QVERIFY(Framed().isEmpty());
        W().mnuUndo->trigger(); // an accepted proposal is a change like any other
        QCOMPARE(f->BoardLine(), OneTypo);
    }

    // Four single changes would each leave one solution, so a choice list is shown instead of a
    // box. The queued answer 2 is the third item, r6c6 = 7, which is why cell 66 ends up holding
    // 7.
    void everySingleChangeThatHelpsIsListedInTheBoxWhereTheyArePicked()
    {
        f->SetBoard(FourWays);
        f->dialogs.chooseAnswers << 2;
        f->dialogs.onMessage = [this] { framedWhileAsked = Framed(); };
        QTest::keyClick(f->Cell(11), Qt::Key_F7);
        QVERIFY(f->dialogs.messages.shown.empty());
        QVERIFY(f->dialogs.inputs.isEmpty());
        QCOMPARE(f->dialogs.choices.size(), 1);
        QCOMPARE(f->dialogs.choices[0].prompt, QString("Das Rätsel hat keine Lösung. Vermutlich ist eine dieser Zahlen falsch "
                                                       "eingegeben; welcher Vorschlag soll übernommen werden?"));
        QCOMPARE(f->dialogs.choices[0].title, QString("Rätsel prüfen"));
        QCOMPARE(f->dialogs.choices[0].items, (QStringList{ "Zeile 3, Spalte 3: eine 8", "Zeile 6, Spalte 5: eine 7",
                                                  "Zeile 6, Spalte 6: eine 7", "Zeile 9, Spalte 1: eine 3" }));
        QCOMPARE(framedWhileAsked, (QList<int>{ 33, 65, 66, 91 }));
        QCOMPARE(f->Cell(66)->text(), QString("7"));
        // Cell 66 sits at string position (6-1)*9 + (6-1) = 50. Dropping that character from both
        // lines shows that no other cell changed.
        QCOMPARE(f->BoardLine().remove(50, 1), QString(FourWays).remove(50, 1));

        // No answer is queued this time, so the choice is cancelled: the board stays as it was and
        // the four frames remain.
        f->SetBoard(FourWays); // a cancelled choice changes nothing
        QTest::keyClick(f->Cell(11), Qt::Key_F7);
        QCOMPARE(f->BoardLine(), FourWays);
        QCOMPARE(Framed(), (QList<int>{ 33, 65, 66, 91 }));

        // After the language toggle, the same check lists its items and its title in English.
        W().mnuLanguage->trigger();
        QTest::keyClick(f->Cell(11), Qt::Key_F7);
        QCOMPARE(f->dialogs.choices.last().items.first(), QString("Row 3, column 3: a 8"));
        QCOMPARE(f->dialogs.choices.last().title, QString("Check Puzzle"));
    }

    // Here the givens have several solutions, and each listed change would leave exactly one.
    // Answer 1 picks r3c3 = 8, which turns the board into Puzzle.
    void severalSolutionsFromAMistypedGivenOfferTheChangesThatLeaveOne()
    {
        // The classic puzzle with the 8 in r3c3 typed as 2: several solutions.
        f->Paste("53..7....6..195....92....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
        f->dialogs.chooseAnswers << 1;
        f->dialogs.onMessage = [this] { framedWhileAsked = Framed(); };
        QTest::keyClick(f->Cell(11), Qt::Key_F7);
        QCOMPARE(f->dialogs.choices.size(), 1);
        QCOMPARE(f->dialogs.choices[0].prompt, QString("Das Rätsel hat mehr als eine Lösung. Mit einer dieser Änderungen "
                                                       "hätte es genau eine; welche soll übernommen werden?"));
        QCOMPARE(f->dialogs.choices[0].items, (QStringList{ "Zeile 2, Spalte 4: eine 2", "Zeile 3, Spalte 3: eine 8" }));
        QCOMPARE(framedWhileAsked, (QList<int>{ 24, 33 }));
        QCOMPARE(f->BoardLine(), Puzzle);
        // The accepted change keeps the cell a given. A second check of the repaired puzzle then
        // reports one solution.
        QVERIFY(f->Cell(33)->isReadOnly()); // still a given
        QTest::keyClick(f->Cell(11), Qt::Key_F7);
        QCOMPARE(f->dialogs.Prompts().last(), QString("Das Rätsel hat genau eine Lösung.\r\nSchwierigkeit: leicht (nackter Einzelner)"));
    }

    // The rows are an empty board, one digit, and the first 42 characters of Puzzle, which hold 16
    // digits, one fewer than the 17 the message asks for.
    void aBoardWithoutAPuzzleOrWithTooFewNumbersIsToldSo_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("told");
        QTest::newRow("empty") << "" << "Auf dem Spielfeld steht noch kein Rätsel. Geben Sie zuerst seine Zahlen ein.";
        QTest::newRow("one number") << "5"
                                    << "Das Rätsel hat erst 1 Zahl. Ein Sudoku mit genau einer Lösung hat mindestens 17; "
                                       "es fehlen also noch Zahlen.";
        QTest::newRow("sixteen numbers") << Puzzle.left(42)
                                         << "Das Rätsel hat erst 16 Zahlen. Ein Sudoku mit genau einer Lösung hat mindestens "
                                            "17; es fehlen also noch Zahlen.";
    }
    // Each case gets one box titled like the check itself, with no frames and no choice list.
    void aBoardWithoutAPuzzleOrWithTooFewNumbersIsToldSo()
    {
        QFETCH(QString, board);
        QFETCH(QString, told);
        f->SetBoard(board);
        QTest::keyClick(f->Cell(11), Qt::Key_F7);
        QCOMPARE(f->dialogs.Prompts(), QStringList{ told });
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Rätsel prüfen"));
        QVERIFY(Framed().isEmpty());
        QVERIFY(f->dialogs.choices.isEmpty());
    }

    // Rectangle can be finished two ways in cells 46, 49, 56 and 59. The check frames exactly
    // those four cells without recolouring them, and the next typed digit takes the frames away.
    void severalSolutionsFrameWhereTheyDiffer()
    {
        f->SetBoard(Rectangle);
        W().mnuCheckPuzzle->trigger();
        QCOMPARE(f->dialogs.Prompts(), QStringList{ "Das Rätsel hat mehr als eine Lösung; eine Ziffer fehlt vermutlich.\r\n"
                                                    "In den markierten Feldern unterscheiden sich zwei der Lösungen." });
        QCOMPARE(Framed(), (QList<int>{ 46, 49, 56, 59 }));
        QCOMPARE(f->Cell(46)->BackColor(), BoardColors::Normal);
        f->Type(46, "1"); // the next change of a digit takes the frames away
        QVERIFY(Framed().isEmpty());
    }

    // Against Puzzle's solution, 13→4 and 14→6 are right and 14→2 is wrong. In the last row, 13→1,
    // 14→2 and 91→9 are all wrong, because r9c1 should be 3.
    void theWrongNumbersAreCountedNotShown_data()
    {
        QTest::addColumn<QString>("typed"); // cell index and digit, pairs
        QTest::addColumn<QString>("told");
        QTest::newRow("none wrong") << "13 4 14 6" << "Alle Zahlen stimmen.";
        QTest::newRow("one wrong") << "13 4 14 2" << "1 Zahl ist falsch.";
        QTest::newRow("three wrong") << "13 1 14 2 91 9" << "3 Zahlen sind falsch.";
    }
    void theWrongNumbersAreCountedNotShown()
    {
        QFETCH(QString, typed);
        QFETCH(QString, told);
        f->SetBoard(Puzzle);
        W().mnuCountWrong->trigger(); // computes the background solution first
        QCOMPARE(f->dialogs.Prompts(), QStringList{ "Alle Zahlen stimmen." });
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Wie viele Fehler?"));
        // The pairs are read two at a time: pairs[n] is the cell and pairs[n+1] is the digit typed
        // into it.
        const QStringList pairs = typed.split(' ');
        for (int n = 0; n < pairs.size(); n += 2)
            f->Type(pairs[n].toInt(), pairs[n + 1]);
        // Every cell's background is captured after typing, so the loop below can show that F4
        // only counts and colours nothing.
        const QList<QColor> colours = [this] {
            QList<QColor> all;
            for (const clsFieldBox* cell : W().board->Cells())
                all << cell->BackColor();
            return all;
        }();
        QTest::keyClick(f->Cell(55), Qt::Key_F4);
        QCOMPARE(f->dialogs.Prompts().last(), told);
        for (int position = 0; position < 81; ++position) // which ones stays hidden
            QCOMPARE(W().board->Cells()[position]->BackColor(), colours[position]);
    }

    // Counting and marking read a cell alike: the whole entry must be the digit; a
    // letter is no correct digit, and marking marks it as it marks a wrong digit.
    void countingAndMarkingReadACellAlike_data()
    {
        QTest::addColumn<QString>("entry"); // in r1c3, where the solution has 4
        QTest::addColumn<QString>("counted");
        QTest::addColumn<bool>("marked");
        QTest::newRow("the digit") << "4" << "Alle Zahlen stimmen." << false;
        QTest::newRow("the digit as a decimal") << "4.0" << "Alle Zahlen stimmen." << false;
        QTest::newRow("another digit") << "3" << "1 Zahl ist falsch." << true;
        QTest::newRow("a letter") << "x" << "1 Zahl ist falsch." << true;
        QTest::newRow("the digit and a letter") << "4x" << "1 Zahl ist falsch." << true;
    }
    // WriteQuietly puts the raw text into r1c3. Only "4" and "4.0" count as the solution's 4, and
    // exactly the entries counted as wrong must get the conflict colour.
    void countingAndMarkingReadACellAlike()
    {
        QFETCH(QString, entry);
        QFETCH(QString, counted);
        QFETCH(bool, marked);
        f->SetBoard(Puzzle);
        W().mnuCountWrong->trigger(); // computes the background solution first
        W().board->WriteQuietly(13, entry); // only a stored game brings such a text
        W().mnuCountWrong->trigger();
        QCOMPARE(f->dialogs.Prompts().last(), counted);
        // This is the number of boxes shown so far, used to show that the marking which follows
        // adds none.
        const int told = int(f->dialogs.messages.shown.size());
        W().mnuShowWrong->trigger();
        QCOMPARE(f->Cell(13)->BackColor() == BoardColors::Conflict, marked);
        QCOMPARE(int(f->dialogs.messages.shown.size()), told); // marking tells nothing
    }

    // Without a solution, the count refuses with the same text that the other aids use.
    void aBoardWithoutSolutionCannotBeCounted()
    {
        f->SetBoard(OneTypo);
        W().mnuCountWrong->trigger();
        QCOMPARE(f->dialogs.Prompts(),
            QStringList{ "Das Rätsel hat keine Lösung, daher kann hier nicht gerechnet werden.\r\n"
                         "\"Rätsel prüfen\" (F7) zeigt, welche Zahl des Rätsels vermutlich falsch eingegeben ist, und kann sie ändern." });
    }

    // The notice about several solutions comes once per puzzle. Recomputing for the same givens
    // stays silent, while clearing the board and entering Rectangle again counts as a new puzzle.
    void severalSolutionsAreToldOnceAPuzzle()
    {
        const QString notice = "Das Rätsel hat mehr als eine Lösung. Vorschläge und Prüfungen folgen einer davon, die im "
                               "Hintergrund gerechnet wurde.";
        f->SetBoard(Rectangle);
        W().mnuHint->trigger();
        QCOMPARE(f->dialogs.Prompts(), QStringList{ notice });
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Mehrere Lösungen"));
        W().mnuCalculateNew->trigger(); // computed again for the same puzzle: not told again
        W().mnuHint->trigger();
        QCOMPARE(f->dialogs.Prompts().count(notice), 1);

        f->dialogs.messages.answers = { MsgBox::Yes }; // the typed digits may go
        W().mnuPaper->trigger();
        // The same Rectangle entered after mnuPaper is treated as a new puzzle, so the number of
        // notices goes from 1 to 2.
        f->SetBoard(Rectangle);
        W().mnuCalculateFull->trigger(); // a new puzzle: told again
        QCOMPARE(f->dialogs.Prompts().count(notice), 2);
    }

    // A unique puzzle raises no notice, and the full computation writes its whole solution onto
    // the board.
    void aUniquePuzzleHasNoNotice()
    {
        f->SetBoard(Puzzle);
        W().mnuHint->trigger();
        W().mnuCalculateFull->trigger();
        QVERIFY(f->dialogs.messages.shown.empty());
        QCOMPARE(f->BoardLine(), Solution);
    }
};

// QTEST_MAIN runs every private slot. The .moc include is needed for the Q_OBJECT class declared
// in this .cpp file.
QTEST_MAIN(CheckAndCountTest)
#include "CheckAndCountTest.moc"
