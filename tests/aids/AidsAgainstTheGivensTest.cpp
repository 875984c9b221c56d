// The aids judge the player's digits against the solution of the puzzle's givens: they
// answer after any number of mistakes, never drop a given, and where the givens have no
// solution they say so and point to the check of the puzzle.
#include "BoardColors.h"
#include "WindowTestCase.h"
#include "clsBackgroundSolution.h"
#include "clsShadow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace {
// Boards are 81-character lines in reading order with a dot for an empty cell. Solution is
// Puzzle's solution digit for digit, so the loops below compare the background solution with it
// cell by cell.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const QString Solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// One solution; without its given in r1c1 it has several.
const QString Expert = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
// It is read like Solution: position i gives the solution's digit for the i-th cell in reading
// order.
const QString ExpertSolution = "468931527751624839392578461134756298289413675675289314846192753513867942927345186";
// One given changed (r7c5 holds 7 in the solution): no solution.
const QString OneTypo = "..8...........1..2..3..4.5.4.2.3.6.....75..4..89..2..184.26513..97.....412....8..";
// This is a std::string because the prompt field of a shown message is compared with std::string.
// It is the one text that every aid must show when the givens have no solution.
const std::string NoSolution = "Das Rätsel hat keine Lösung, daher kann hier nicht gerechnet werden.\r\n"
                               "\"Rätsel prüfen\" (F7) zeigt, welche Zahl des Rätsels vermutlich falsch eingegeben ist, und kann sie ändern.";
}

// Each row of a _data slot runs its test slot once. The player's digits typed here break no sudoku
// rule, so only a comparison with the solution of the givens can tell that they are wrong.
class AidsAgainstTheGivensTest : public WindowTestCase {
    Q_OBJECT


private slots:
    // Each row is one aid, given as a key code and a modifier mask. Both are stored as ints and
    // cast back to Qt types in the test.
    void afterTwoMistakesEveryAidStillAnswers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("count (F4)") << int(Qt::Key_F4) << 0;
        QTest::newRow("explain (Shift+F1)") << int(Qt::Key_F1) << int(Qt::ShiftModifier);
        QTest::newRow("wrong numbers (F3)") << int(Qt::Key_F3) << 0;
        QTest::newRow("hint (F1)") << int(Qt::Key_F1) << 0;
        QTest::newRow("check a cell (F2)") << int(Qt::Key_F2) << 0;
    }
    // The board has two digits that differ from the solution but break no rule. The aid must still
    // answer: only the count (F4) shows a message, and the background solution must stay that of
    // Puzzle.
    void afterTwoMistakesEveryAidStillAnswers()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        f->Paste(Puzzle);
        // A cell number is 10 * row + column, so 13 is row 1, column 3, and 91 is row 9, column 1.
        f->Type(13, "1"); // the solution has 4 and 3 there; neither 1 breaks a rule
        f->Type(91, "1");
        QVERIFY(!W().board->RecolourBoard());
        // The key goes to cell 13, the first mistake, so the cell check (F2) judges that cell.
        f->Key(13, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (key == Qt::Key_F4)
            QCOMPARE(f->dialogs.Prompts(), QStringList{ "2 Zahlen sind falsch." });
        else
            QVERIFY(f->dialogs.messages.shown.empty());
        // modifiers is nonzero only in the Shift+F1 row, so this branch picks the explanation. Its
        // first answer names no cell.
        if (key == Qt::Key_F1 && modifiers)
            QCOMPARE(W().lblExplain->text(), QString("Eine Ihrer Zahlen stimmt nicht."));
        if (key == Qt::Key_F3)
            QCOMPARE(f->Cell(91)->BackColor(), BoardColors::Conflict);
        // F2 judges only the cell it was pressed in, so only F3 is also expected to mark cell 91.
        if (key == Qt::Key_F3 || key == Qt::Key_F2)
            QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Conflict);
        // The hint does not correct the wrong 1 in cell 13. It fills the next empty cell, r1c4,
        // with the solution's 6.
        if (key == Qt::Key_F1 && !modifiers)
            QCOMPARE(f->Cell(14)->text(), QString("6"));
        // Whatever the aid, all 81 cells of the background solution must equal Solution. The
        // solution therefore comes from the givens and not from a board that holds the player's
        // wrong digits.
        QVERIFY(W().shadow.bolShadowActivated);
        for (int i = 0; i < 81; ++i)
            QCOMPARE(W().shadow.ShadowGame->At(i).FieldValue, Solution[i].digitValue());
    }

    // Cell 11 holds a given. The cell check refuses it with an information box and leaves both the
    // cell's colour and the board unchanged.
    void theCheckOfAGivenSaysSoAndNoAidDropsAGiven()
    {
        f->Paste(Expert);
        f->Cell(11)->setFocus(); // where the cursor sits after a paste
        const QColor before = f->Cell(11)->BackColor();
        f->Key(11, Qt::Key_F2);
        QCOMPARE(f->dialogs.Prompts(), QStringList{ "Diese Zahl ist eine Vorgabe des Rätsels. Geprüft werden Ihre eigenen Zahlen." });
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Aktuelles Feld überprüfen"));
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::OkInformation));
        QCOMPARE(f->Cell(11)->BackColor(), before);
        QCOMPARE(f->BoardLine(), Expert);

        // Prompts() still holds the F2 answer at index 0, so mid(1) keeps only what F5 reported.
        f->Key(11, Qt::Key_F5); // one solution: no notice of several
        QCOMPARE(f->dialogs.Prompts().mid(1),
            QStringList{ "Das Spiel wurde im Hintergrund neu gerechnet. Die Spielhilfen sind nun wieder aktiv!" });
        for (int i = 0; i < 81; ++i)
            QCOMPARE(W().shadow.ShadowGame->At(i).FieldValue, ExpertSolution[i].digitValue());
        // Five hints fill the five empty cells of row 1 in reading order. The first seven
        // characters then equal ExpertSolution and the rest still equals Expert, so no given is
        // overwritten.
        for (int n = 0; n < 5; ++n)
            f->Key(11, Qt::Key_F1);
        QCOMPARE(f->BoardLine(), ExpertSolution.left(7) + Expert.mid(7)); // r1c2 to r1c4, r1c6, r1c7
    }

    // The settings are written before Start runs. The shadow comes from another puzzle and
    // contradicts the givens, and the hint must still follow Puzzle.
    void aSolutionThatContradictsAGivenIsComputedAnew()
    {
        // The stored givens use 0 for an empty cell instead of the dot used in board lines.
        f->store->SaveSetting("CurrentGame", "Givens", QString(Puzzle).replace('.', '0'));
        for (int i = 0; i < 81; ++i) {
            // Only given cells get a text, so the stored board holds no digit of the player.
            f->store->SaveSetting("CurrentGame", clsGameStore::CellKey(i), Puzzle[i] == '.' ? QString() : Puzzle.mid(i, 1));
            // A solution of another puzzle, as a stored board might carry.
            f->store->SaveSetting("Shadow", clsGameStore::CellKey(i), ExpertSolution.mid(i, 1));
        }
        f->Start();
        QVERIFY(W().shadow.bolShadowActivated);
        // The stored shadow has 8 in r1c3, yet the hint must write 4, which is Puzzle's own
        // solution digit, without any message.
        f->Key(13, Qt::Key_F1);
        QCOMPARE(f->Cell(13)->text(), QString("4"));
        QVERIFY(f->dialogs.messages.shown.empty());
    }

    // There are six rows, one for each aid, and recompute (F5) is among them. It must refuse like
    // the others.
    void whereTheGivensHaveNoSolutionTheAidsPointToTheCheck_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("hint") << int(Qt::Key_F1) << 0;
        QTest::newRow("explain") << int(Qt::Key_F1) << int(Qt::ShiftModifier);
        QTest::newRow("check a cell") << int(Qt::Key_F2) << 0;
        QTest::newRow("wrong numbers") << int(Qt::Key_F3) << 0;
        QTest::newRow("count") << int(Qt::Key_F4) << 0;
        QTest::newRow("recompute") << int(Qt::Key_F5) << 0;
    }
    // Every aid must show the same single exclamation box, change no cell and leave the background
    // solution inactive.
    void whereTheGivensHaveNoSolutionTheAidsPointToTheCheck()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        f->Paste(OneTypo);
        f->Key(11, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.messages.shown[0].prompt, NoSolution);
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Keine Lösung"));
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::OkExclamation));
        QCOMPARE(f->BoardLine(), OneTypo);
        QVERIFY(!W().shadow.bolShadowActivated);
    }

    // The player's 1 in r1c3 is not a given, so F7 gives the same verdict it gives for Puzzle
    // alone.
    void theCheckOfThePuzzleLooksAtTheGivensOnly()
    {
        f->Paste(Puzzle);
        f->Type(13, "1"); // the player's mistake is no typo of the puzzle
        f->Key(13, Qt::Key_F7);
        QCOMPARE(f->dialogs.Prompts(), QStringList{ "Das Rätsel hat genau eine Lösung.\r\nSchwierigkeit: leicht (nackter Einzelner)" });
    }
};

// QTEST_MAIN runs every private slot. The .moc include is needed because Q_OBJECT is declared in a
// .cpp file.
QTEST_MAIN(AidsAgainstTheGivensTest)
#include "AidsAgainstTheGivensTest.moc"
