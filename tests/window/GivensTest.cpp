// The puzzle's givens: black and fixed however the puzzle arrives, kept apart from the
// player's digits in the store and on the clipboard, and the entry of a puzzle by hand.
#include "BoardColors.h"
#include "WindowTestCase.h"
#include "clsBoardHistory.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace {
// The puzzle used throughout, in reading order with '.' for an empty cell.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// One given changed (r7c5 holds 7 in the solution); the check proposes that change.
const QString OneTypo = "..8...........1..2..3..4.5.4.2.3.6.....75..4..89..2..184.26513..97.....412....8..";
// The colour of the fourth pen, which is picked with lblBlack[3].
const QColor Red{ 255, 0, 0 };
}

class GivensTest : public WindowTestCase {
    Q_OBJECT

    // Types the puzzle's digits into an empty board, as a player copies a newspaper's.
    // Types the digits of a puzzle's first cells, in reading order; '.' leaves a cell empty.
    void TypeIn(const QString& puzzle)
    {
        for (int i = 0; i < puzzle.size(); ++i)
            if (puzzle[i] != '.')
                f->Type(CellIndex(i), puzzle.mid(i, 1));
    }
    // These widgets are looked up by object name, so the tests check them for null before use.
    QLabel* EntryHelp() { return W().findChild<QLabel*>("lblEntry"); }
    QAction* EndEntry() { return W().findChild<QAction*>("mnuEndEntry"); }
    // Builds a line in the same form as BoardLine, so comparing the two shows that every digit on
    // the board is a given.
    QString Givens()
    {
        QString givens;
        for (const clsFieldBox* cell : W().board->Cells())
            givens += cell->isReadOnly() ? cell->text() : QString("."); // a given cannot be edited
        return givens;
    }

private slots:
    void givensAreBlackAndStayHoweverThePuzzleArrives_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pasted") << "pasted";
        QTest::newRow("opened") << "opened";
        QTest::newRow("generated") << "generated";
        QTest::newRow("loaded, stored before givens were kept") << "loaded";
        QTest::newRow("entered by hand") << "entered";
    }
    void givensAreBlackAndStayHoweverThePuzzleArrives()
    {
        QFETCH(QString, how);
        // Stores a game named Alt in slot 1 that has the puzzle's cells but no Givens key. The
        // loaded row uses it.
        f->store->SaveSetting("GameList", "1", "Alt");
        for (int i = 0; i < 81; ++i)
            f->store->SaveSetting("Alt", clsGameStore::CellKey(i), Puzzle[i] == '.' ? QString() : Puzzle.mid(i, 1));
        // Marks the first-use message as shown, so the generated row asks nothing.
        f->store->SaveSetting("Settings", "GenerateMessage", "1");
        f->Start();
        QTest::mouseClick(W().lblBlack[3], Qt::LeftButton); // the red pen
        QCOMPARE(W().state.lngPenColor, Red);

        if (how == "pasted") {
            f->Paste(Puzzle);
        } else if (how == "opened") {
            QFile file(f->folder.filePath("puzzle.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(Puzzle.toUtf8());
            file.close();
            f->dialogs.openAnswers << file.fileName();
            // Ctrl+O opens the file named by the queued answer.
            f->Key(55, Qt::Key_O, Qt::ControlModifier);
        } else if (how == "generated") {
            // Ctrl+L generates a game. Its puzzle differs from Puzzle, so for this row only the
            // givens and the count of empty cells are checked.
            f->Key(55, Qt::Key_L, Qt::ControlModifier);
        } else if (how == "loaded") {
            W().mnuLoadGame[1]->trigger();
        } else {
            // Ctrl+N starts entering by hand. The typed digits stay in the pen's colour until F8
            // ends the entry.
            f->Key(55, Qt::Key_N, Qt::ControlModifier);
            TypeIn(Puzzle);
            QCOMPARE(f->Cell(11)->ForeColor(), Red); // typed: still the player's to correct
            // Cell 11 can still be changed during entry. The second digit brings back the puzzle's
            // own 5.
            f->Type(11, "6");
            f->Type(11, "5");
            f->Key(11, Qt::Key_F8);
        }
        const QString line = f->BoardLine();
        QCOMPARE(Givens(), line);
        if (how != "generated")
            QCOMPARE(line, Puzzle);
        // At least 41 empty cells are left, whichever way the puzzle arrived.
        QVERIFY(line.count('.') >= 41);

        const int beeps = f->dialogs.beeps;
        for (int i = 0; i < 81; ++i) {
            if (line[i] == '.')
                continue;
            const int index = CellIndex(i);
            QCOMPARE(f->Cell(index)->ForeColor(), BoardColors::Black);
            // Types a digit other than the given's own, 8 over a 9 and 9 over anything else, so
            // the key would be a real change.
            f->Type(index, line[i] == '9' ? "8" : "9");
            f->Key(index, Qt::Key_Delete);
            f->Key(index, Qt::Key_Backspace);
            QCOMPARE(f->Cell(index)->text(), line.mid(i, 1));
        }
        // Each given beeps three times, once for the digit, once for Delete and once for
        // Backspace. For example, 30 givens give 90 beeps.
        QCOMPARE(f->dialogs.beeps, beeps + 3 * (81 - int(line.count('.'))));

        // Takes the first empty cell in reading order.
        const int empty = CellIndex(int(line.indexOf('.')));
        f->Type(empty, "4"); // the player's own digit: in the pen's colour, and the player's to undo
        QCOMPARE(f->Cell(empty)->ForeColor(), Red);
        QVERIFY(!f->Cell(empty)->isReadOnly());
        // The first undo takes back the 4. The second finds nothing, because setting up the puzzle
        // is no move.
        f->Key(empty, Qt::Key_Z, Qt::ControlModifier);
        f->Key(empty, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->BoardLine(), line);
        QVERIFY(!W().mnuUndo->isEnabled());
    }

    void theEntryTellsWhatToDoAndEndsWithTheCheckOfItsDigits()
    {
        f->Key(11, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(EntryHelp() && EndEntry());
        QVERIFY(EntryHelp()->isVisible());
        QCOMPARE(EntryHelp()->text(),
            QString("Rätsel eingeben: Tippen Sie die Zahlen des Rätsels ein, dann F8 (Eingabe abschließen): sie werden zu festen Vorgaben."));
        QCOMPARE(EndEntry()->text(), QString("Eingabe &abschließen"));
        QVERIFY(W().mnuNew->actions().contains(EndEntry()));
        // F8 with no digit entered only beeps.
        f->Key(11, Qt::Key_F8); // nothing entered yet
        QCOMPARE(f->dialogs.beeps, 1);

        // The puzzle without its first two digits. Only its first 40 cells are typed, which leaves
        // more than one solution.
        QString several = Puzzle;
        several[0] = '.';
        several[1] = '.';
        TypeIn(several.left(40));
        // The No answer keeps the entry going.
        f->dialogs.messages.answers = { MsgBox::No };
        f->Key(11, Qt::Key_F8);
        QCOMPARE(f->dialogs.Prompts(), QStringList{ "Das Rätsel hat mehr als eine Lösung. \"Rätsel prüfen\" (F7) zeigt, welche "
                                                    "Zahl vermutlich falsch ist oder fehlt.\r\n\r\nSollen die Zahlen trotzdem die "
                                                    "Vorgaben des Rätsels werden?" });
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::YesNoQuestion));
        // After No, nothing has become a given and the help stays on screen.
        QCOMPARE(Givens(), QString(81, '.'));
        QVERIFY(EntryHelp()->isVisible());

        // The puzzle's last 41 characters are padded in front with 40 dots, so only positions 40
        // to 80 are typed.
        TypeIn(Puzzle.mid(40).rightJustified(81, '.'));
        // Typing back the two removed digits makes the board the whole puzzle.
        f->Type(11, "5");
        f->Type(12, "3");
        f->Key(11, Qt::Key_F8); // one solution: no question
        // The earlier question is still the only message.
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(Givens(), Puzzle);
        QVERIFY(EntryHelp()->isHidden());
        QVERIFY(!EndEntry()->isEnabled());
        QVERIFY(!W().mnuUndo->isEnabled()); // the puzzle starts here

        W().mnuLanguage->trigger();
        f->Key(11, Qt::Key_N, Qt::ControlModifier); // the board holds no digit of the player's
        QCOMPARE(EntryHelp()->text(), QString("Entering a puzzle: type the puzzle's numbers, then F8 (Finish Entry): they become its fixed givens."));
        QVERIFY(EntryHelp()->isVisible());
    }

    void theGivensAreStoredWithTheGameAndComeBack()
    {
        f->Paste(Puzzle);
        f->Type(13, "4");
        // The queued answer gives the saved game its name.
        f->dialogs.inputAnswers << "Mit Vorgaben";
        W().bolSaveGame->trigger();
        // In the store an empty cell of the givens is written as 0.
        const QString stored = QString(Puzzle).replace('.', '0');
        QCOMPARE(f->store->GetSetting("Mit Vorgaben", "Givens"), stored);
        // The player's digit is stored under its cell index, apart from the givens.
        QCOMPARE(f->store->GetSetting("Mit Vorgaben", "13"), QString("4"));
        f->dialogs.messages.answers = { MsgBox::Yes }; // to replace the typed 4, where asked
        f->Key(55, Qt::Key_N, Qt::ControlModifier);
        f->Type(11, "1"); // entering: nothing is a given
        // The store is closed while an entry is in progress, so no cell is a given.
        f->CloseAndReopenStore();
        QCOMPARE(f->store->GetSetting("CurrentGame", "Givens"), QString(81, '0'));
        QCOMPARE(f->store->GetSetting("CurrentGame", "11"), QString("1"));

        // Starting from the stored game goes back into the entry, with no givens and the help
        // shown.
        f->Start();
        QCOMPARE(Givens(), QString(81, '.'));
        QVERIFY(EntryHelp() && EntryHelp()->isVisible());
        // The Yes answer lets the loaded game replace the typed 1.
        f->dialogs.messages.answers = { MsgBox::Yes };
        W().mnuLoadGame[1]->trigger();
        QCOMPARE(Givens(), Puzzle);
        QCOMPARE(f->Cell(13)->text(), QString("4"));
        // The player's 4 comes back as the player's digit and can still be edited.
        QVERIFY(!f->Cell(13)->isReadOnly());
        f->CloseAndReopenStore();
        QCOMPARE(f->store->GetSetting("CurrentGame", "Givens"), stored);
        f->Start();
        QCOMPARE(Givens(), Puzzle);
        QVERIFY(EntryHelp()->isHidden());
        f->Key(13, Qt::Key_Delete);
        QVERIFY(f->Cell(13)->text().isEmpty());
    }

    void copyingAndSavingAsTextTakeThePuzzleNotThePlayersDigits()
    {
        f->Paste(Puzzle);
        f->Type(13, "4");
        f->Type(14, "6");
        // The clipboard is cleared, so its text can only come from this copy.
        QGuiApplication::clipboard()->clear();
        f->Key(13, Qt::Key_C, Qt::ControlModifier);
        // The first line of the copy is the puzzle without the typed 4 and 6.
        QCOMPARE(QGuiApplication::clipboard()->text().section('\n', 0, 0), Puzzle);
        f->dialogs.saveAnswers << f->folder.filePath("puzzle.txt");
        W().mnuSavePuzzle->trigger();
        QFile file(f->folder.filePath("puzzle.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file's first line is likewise the puzzle alone.
        QCOMPARE(QString::fromUtf8(file.readLine()).trimmed(), Puzzle);
    }

    void anAcceptedCorrectionOfAGivenIsNoMoveToUndo()
    {
        f->Paste(OneTypo);
        f->Type(11, "9");
        f->dialogs.messages.answers = { MsgBox::Yes };
        // F7 checks the puzzle, and the Yes answer accepts the proposed 7 for cell 75.
        f->Key(55, Qt::Key_F7);
        QCOMPARE(f->Cell(75)->text(), QString("7"));
        QVERIFY(f->Cell(75)->isReadOnly());
        QCOMPARE(f->Cell(75)->ForeColor(), BoardColors::Black);
        f->Key(55, Qt::Key_Z, Qt::ControlModifier); // takes back the player's 9 only
        f->Key(55, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->Cell(75)->text(), QString("7"));
        // The two undos remove only the player's 9 in cell 11, and the corrected given stays.
        QVERIFY(f->Cell(11)->text().isEmpty());
    }
};

QTEST_MAIN(GivensTest)
#include "GivensTest.moc"
