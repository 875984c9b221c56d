#include "BoardColors.h"
#include "RandomDigit.h"
#include "WindowTestCase.h"
#include "clsBackgroundSolution.h"
#include "clsStepExplainer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {
// Its first naked single in reading order: the 5 in row 5, column 5.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// No single; one locked candidate: the 5 of block 5 lies in row 4 (cells 44 and 45), so
// it is removed from cells 41, 43, 47, 48 and 49.
const QString Locked = "9.4..5...25.6..1..31......8.7...9...4..26......147....7.......2...3..8.6.4.....9.";
// No technique of the ladder applies; the solution's digit in cell 11 is 9.
const QString Stuck = "........7..4.2.6..8.....31......29...4..9..3...95.6....1......8..6.5.2..7......6.";

// One row in German and one in English, each with the texts that the window shows.
void AddLanguages(const QStringList& german, const QStringList& english)
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Deutsch") << false << german;
    QTest::newRow("English") << true << english;
}
}

class ExplainStepTest : public WindowTestCase {
    Q_OBJECT

    void Explain() { W().mnuExplain->trigger(); }
    QString Shown() const { return f->window->lblExplain->text(); }
    // The framed cells and their frame colours, in reading order.
    QList<QPair<int, QColor>> Frames() const
    {
        QList<QPair<int, QColor>> frames;
        for (const clsFieldBox* cell : f->window->board->Cells())
            if (cell->FrameColor().isValid())
                frames.append({ cell->Index(), cell->FrameColor() });
        return frames;
    }
    void StartIn(bool english)
    {
        if (english)
            W().mnuLanguage->trigger();
        QCOMPARE(W().mnuExplain->text(), english ? QString("E&xplain the Next Step") : QString("&Nächsten Schritt erklären"));
    }

private slots:
    void theCommandIsShiftF1InTheAids()
    {
        QCOMPARE(W().mnuExplain->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
        QVERIFY(W().mnuHelp->actions().contains(W().mnuExplain));
    }

    void aWrongNumberIsToldThenNamed_data()
    {
        AddLanguages(QStringList{ "Eine Ihrer Zahlen stimmt nicht.", "Die Zahl in Zeile 1, Spalte 3 stimmt nicht." },
            QStringList{ "One of your numbers is wrong.", "The number in row 1, column 3 is wrong." });
    }
    void aWrongNumberIsToldThenNamed()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, texts);
        StartIn(english);
        f->SetBoard(Puzzle);
        W().mnuCalculateNew->trigger(); // the background solution of the puzzle
        f->Type(13, "2");               // breaks no rule; the solution has a 4
        f->dialogs.messages.shown.clear();

        Explain();
        QCOMPARE(Shown(), texts[0]);
        QVERIFY(Frames().isEmpty());
        Explain();
        QCOMPARE(Shown(), texts[1]);
        QCOMPARE(Frames(), (QList<QPair<int, QColor>>{ { 13, clsStepExplainer::WrongFrame } }));
        QCOMPARE(f->Cell(13)->text(), QString("2"));
        QVERIFY(f->dialogs.messages.shown.empty());

        f->Key(13, Qt::Key_Backspace); // the next change ends the notice
        QVERIFY(Shown().isEmpty());
        QVERIFY(Frames().isEmpty());
    }

    void aSingleIsHintedExplainedThenCarriedOut_data()
    {
        AddLanguages(QStringList{ "In Block 5 gibt es einen nackten Einzelnen.",
                         "In Zeile 5, Spalte 5 bleibt nur noch die 5 (nackter Einzelner)." },
            QStringList{ "There is a naked single in block 5.", "Only the 5 is left in row 5, column 5 (naked single)." });
    }
    void aSingleIsHintedExplainedThenCarriedOut()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, texts);
        StartIn(english);
        f->SetBoard(Puzzle);
        Explain(); // the first call names the technique and where to look
        QCOMPARE(Shown(), texts[0]);
        QVERIFY(Frames().isEmpty());
        QVERIFY(W().shadow.bolShadowActivated);

        Explain(); // the second explains it: the cell and the digits it sees, one cell for each
        QCOMPARE(Shown(), texts[1]);
        const QColor proof = clsStepExplainer::ProofFrame;
        QCOMPARE(Frames(), (QList<QPair<int, QColor>>{ { 15, proof }, { 25, proof }, { 45, proof }, { 51, proof },
                               { 54, proof }, { 55, clsStepExplainer::TargetFrame }, { 56, proof }, { 59, proof },
                               { 65, proof } }));
        QVERIFY(f->Cell(55)->text().isEmpty());
        QCOMPARE(f->Cell(55)->BackColor(), BoardColors::Normal); // the frame leaves the colour alone

        Explain(); // the third call carries it out, through the change handling
        QCOMPARE(f->Cell(55)->text(), QString("5"));
        QCOMPARE(f->Cell(55)->BackColor(), BoardColors::Marked);
        QVERIFY(Shown().isEmpty());
        QVERIFY(Frames().isEmpty());
        QString next = Puzzle;
        next[40] = '5';
        QCOMPARE(f->BoardLine(), next);
    }

    void anExplanationStaysUntilADigitChanges()
    {
        f->SetBoard(Puzzle);
        Explain();
        const QString shown = Shown();
        QVERIFY(!shown.isEmpty());
        f->Key(88, Qt::Key_Insert); // focus and a refresh: no digit changes
        QCOMPARE(Shown(), shown);
        f->Type(88, "3"); // any digit changes the board
        QVERIFY(Shown().isEmpty());
        QVERIFY(Frames().isEmpty());
        Explain(); // a fresh hint, not the old step carried out
        QCOMPARE(f->Cell(55)->text(), QString());
        QCOMPARE(Shown(), QString("In Block 5 gibt es einen nackten Einzelnen."));
    }

    void anEliminationIsExplainedThenShown_data()
    {
        AddLanguages(QStringList{ "In Block 5 gibt es eine Reihe-Block-Überschneidung.",
                         "In Block 5 kommt die 5 nur in Zeile 4 vor, also fällt sie im Rest von Zeile 4 weg "
                         "(Reihe-Block-Überschneidung)." },
            QStringList{ "There is a locked candidate in block 5.",
                "In block 5 the 5 can only be in row 4, so it is removed from the rest of row 4 (locked candidates)." });
    }
    void anEliminationIsExplainedThenShown()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, texts);
        StartIn(english);
        f->SetBoard(Locked);
        W().board->mnuPossibilities->trigger();
        QCOMPARE(f->Cell(41)->text(), QString("568"));

        Explain();
        QCOMPARE(Shown(), texts[0]);
        QVERIFY(Frames().isEmpty());
        Explain();
        QCOMPARE(Shown(), texts[1]);
        const QColor proof = clsStepExplainer::ProofFrame;
        const QColor target = clsStepExplainer::TargetFrame;
        QCOMPARE(Frames(), (QList<QPair<int, QColor>>{ { 41, target }, { 43, target }, { 44, proof }, { 45, proof },
                               { 47, target }, { 48, target }, { 49, target } }));
        QCOMPARE(f->Cell(41)->text(), QString("568")); // nothing goes before the third call

        Explain();
        QVERIFY(Shown().isEmpty());
        QVERIFY(Frames().isEmpty());
        QCOMPARE(f->Cell(41)->text(), QString("68"));
        QCOMPARE(f->Cell(43)->text(), QString("2368"));
        QCOMPARE(f->Cell(44)->text(), QString("158"));
        QCOMPARE(f->Cell(45)->text(), QString("1358"));
        QCOMPARE(f->Cell(47)->text(), QString("2346"));
        QCOMPARE(f->Cell(48)->text(), QString("123468"));
        QCOMPARE(f->Cell(49)->text(), QString("134"));

        Explain(); // the next explanation starts from the candidates that are left
        QVERIFY(!Shown().isEmpty());
        QVERIFY(Shown() != texts[0]);
    }

    void withoutATechniqueThePlainHintIsOffered_data()
    {
        AddLanguages(QStringList{ "Hier hilft keine der bekannten Techniken weiter. Noch einmal Umschalt+F1 oder F1 "
                                 "setzt eine Zahl als Vorschlag ein." },
            QStringList{ "None of the known techniques helps here. Shift+F1 again or F1 fills in a number "
                        "as a hint." });
    }
    void withoutATechniqueThePlainHintIsOffered()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, texts);
        StartIn(english);
        f->SetBoard(Stuck);
        Explain();
        QCOMPARE(Shown(), texts[0]);
        QVERIFY(Frames().isEmpty());
        QCOMPARE(f->BoardLine(), Stuck);

        Explain(); // the plain hint: the first empty cell, in yellow
        QCOMPARE(f->Cell(11)->text(), QString("9"));
        QCOMPARE(f->Cell(11)->BackColor(), BoardColors::Hint);
        QVERIFY(Shown().isEmpty());
    }

    void aNewPuzzleShowsItsRating_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("rating");
        QTest::newRow("Leicht") << false << "mnuEasy" << "Schwierigkeit: leicht (nackter Einzelner)";
        QTest::newRow("Mittel") << false << "mnuMedium" << "Schwierigkeit: mittel (versteckter Einzelner)";
        QTest::newRow("Easy") << true << "mnuEasy" << "Difficulty: easy (naked single)";
        QTest::newRow("Medium") << true << "mnuMedium" << "Difficulty: medium (hidden single)";
    }
    void aNewPuzzleShowsItsRating()
    {
        QFETCH(bool, english);
        QFETCH(QString, command);
        QFETCH(QString, rating);
        SeedRandomDigits(2024);
        StartIn(english);
        W().findChild<QAction*>(command)->trigger();
        QCOMPARE(Shown(), rating);
        W().mnuLanguage->trigger(); // follows the language
        QCOMPARE(Shown().section(':', 0, 0), english ? QString("Schwierigkeit") : QString("Difficulty"));
        const int empty = int(f->BoardLine().indexOf('.'));
        f->Type(10 * (empty / 9 + 1) + empty % 9 + 1, "1"); // the next change ends it
        QVERIFY(Shown().isEmpty());
    }
};

QTEST_MAIN(ExplainStepTest)
#include "ExplainStepTest.moc"
