// Undo and redo, puzzles through the clipboard and text files, and their menu entries.
#include "BoardColors.h"
#include "RandomDigit.h"
#include "WindowTestCase.h"
#include "clsBoardHistory.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>

namespace {
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const QString Other = "........1........2..3..4........5.3..1...2....67...8......6..7....51....9......4.";
// Puzzle on one line, then the same nine rows on lines of their own: the text that copy and save
// produce.
const QString Written = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n"
                        "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n";
}

class PuzzlesInAndOutTest : public WindowTestCase {
    Q_OBJECT

    // A board that is the start of its puzzle.
    void StartWith(const QString& puzzle)
    {
        f->SetBoard(puzzle);
        W().history->StartHistory();
    }
    void Keys(int index, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The cell gets the focus before the key, so shortcuts reach the board through that cell.
        f->Cell(index)->setFocus();
        QTest::keyClick(f->Cell(index), key, modifiers);
    }
    QString WriteFile(const QString& name, const QByteArray& text)
    {
        QFile file(f->folder.filePath(name));
        // The test stops if the file cannot be opened or fewer bytes are written than given. The
        // full path is returned for the open dialog's queue.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    }

private slots:
    void undoAndRedoGoOverTypingAHintAndAPaste()
    {
        StartWith(Puzzle);
        // Right after StartHistory there is nothing to undo or redo.
        QVERIFY(!W().mnuUndo->isEnabled());
        QVERIFY(!W().mnuRedo->isEnabled());
        f->Type(13, "4");
        W().mnuHint->trigger(); // the first empty cell, 14, gets its 6
        QCOMPARE(f->Cell(14)->text(), QString("6"));
        QGuiApplication::clipboard()->setText("8");
        // A single digit on the clipboard is no puzzle, so Ctrl+V puts it into focused cell 16 as
        // one undo step.
        Keys(16, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->Cell(16)->text(), QString("8"));
        QVERIFY(W().mnuUndo->isEnabled());

        // Undo goes back in reverse order: the pasted 8, then the hint's 6, then the typed 4.
        Keys(55, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->Cell(16)->text(), QString());
        QVERIFY(W().mnuRedo->isEnabled());
        Keys(55, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->Cell(14)->text(), QString());
        Keys(55, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->BoardLine(), Puzzle);
        QVERIFY(!W().mnuUndo->isEnabled());
        Keys(13, Qt::Key_Z, Qt::ControlModifier); // nothing left: back at the start of the puzzle
        QCOMPARE(f->BoardLine(), Puzzle);

        // Ctrl+Y, Ctrl+Shift+Z and the menu entry each redo one step, in the original order, until
        // nothing is left to redo.
        Keys(55, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f->Cell(13)->text(), QString("4"));
        Keys(55, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->Cell(14)->text(), QString("6"));
        W().mnuRedo->trigger();
        QCOMPARE(f->Cell(16)->text(), QString("8"));
        QVERIFY(!W().mnuRedo->isEnabled());
    }

    void undoRecolorsTheBoardAndTakesBackTheFillIn()
    {
        StartWith(Puzzle);
        f->Type(13, "5"); // a second 5 in row 1 and square 1
        QCOMPARE(f->Cell(19)->BackColor(), BoardColors::Conflict);
        W().mnuUndo->trigger();
        QCOMPARE(f->Cell(13)->text(), QString());
        // Undo restores the colours: cell 19 loses its conflict colour.
        QCOMPARE(f->Cell(19)->BackColor(), BoardColors::Normal);
        QCOMPARE(f->Cell(13)->BackColor(), BoardColors::Marked); // the change handling ran for it

        // The full calculation fills every cell.
        W().mnuCalculateFull->trigger();
        QVERIFY(!f->BoardLine().contains('.'));
        W().mnuUndo->trigger(); // the whole fill-in is one step
        QCOMPARE(f->BoardLine(), Puzzle);
        W().mnuRedo->trigger();
        QVERIFY(!f->BoardLine().contains('.'));
    }

    void aNewPuzzleStartsAFreshHistory_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("newspaper") << "newspaper";
        QTest::newRow("pasted") << "pasted";
        QTest::newRow("loaded") << "loaded";
        QTest::newRow("generated") << "generated";
    }
    void aNewPuzzleStartsAFreshHistory()
    {
        QFETCH(QString, how);
        StartWith(Puzzle);
        // Saving first gives the "loaded" row a game 1 to load.
        f->dialogs.inputAnswers << "saved";
        W().bolSaveGame->trigger();
        f->Type(13, "4");
        QVERIFY(W().mnuUndo->isEnabled());
        // Yes answers the replace question caused by the typed 4, and Other on the clipboard
        // serves the "pasted" row.
        f->dialogs.messages.answers = { MsgBox::Yes };
        QGuiApplication::clipboard()->setText(Other);
        if (how == "newspaper")
            W().mnuPaper->trigger();
        else if (how == "pasted")
            W().mnuPastePuzzle->trigger();
        else if (how == "loaded")
            W().mnuLoadGame[1]->trigger();
        else
            W().mnuEasy->trigger();
        // Each way to a new puzzle leaves nothing to undo, and triggering undo anyway leaves the
        // board as it is.
        QVERIFY(!W().mnuUndo->isEnabled());
        const QString board = f->BoardLine();
        W().mnuUndo->trigger();
        QCOMPARE(f->BoardLine(), board);
    }

    void aPuzzleIsPastedInEveryFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << Puzzle;
        // Zeros count as empty cells.
        QTest::newRow("empty cells written alike") << "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
        QTest::newRow("every empty mark") << "53-_7*x..6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
        QTest::newRow("nine lines") << "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n";
        QTest::newRow("box drawing") << "┌───────┬───────┬───────┐\n"
                                        "│ 5 3 . │ . 7 . │ . . . │\n│ 6 . . │ 1 9 5 │ . . . │\n│ . 9 8 │ . . . │ . 6 . │\n"
                                        "├───────┼───────┼───────┤\n"
                                        "│ 8 . . │ . 6 . │ . . 3 │\n│ 4 . . │ 8 . 3 │ . . 1 │\n│ 7 . . │ . 2 . │ . . 6 │\n"
                                        "├───────┼───────┼───────┤\n"
                                        "│ . 6 . │ . . . │ 2 8 . │\n│ . . . │ 4 1 9 │ . . 5 │\n│ . . . │ . 8 . │ . 7 9 │\n"
                                        "└───────┴───────┴───────┘\n";
        QTest::newRow("spreadsheet") << "5\t3\t\t\t7\t\t\t\t\n6\t\t\t1\t9\t5\t\t\t\n\t9\t8\t\t\t\t\t6\t\n8\t\t\t\t6\t\t\t\t3\n"
                                        "4\t\t\t8\t\t3\t\t\t1\n7\t\t\t\t2\t\t\t\t6\n\t6\t\t\t\t\t2\t8\t\n\t\t\t4\t1\t9\t\t\t5\n"
                                        "\t\t\t\t8\t\t\t7\t9\n";
        // A leading byte order mark and a rating after a tab are skipped.
        QTest::newRow("with a rating") << "\uFEFF" + Puzzle + "\t7.2/1.2/1.2";
        QTest::newRow("written by the program") << Written;
        // A ruled grid with '+', '-' and '|' reads the same, even with a rule of '=' signs.
        QTest::newRow("drawn grid") << "+-------+-------+-------+\n"
                                       "| 5 3 . | . 7 . | . . . |\n| 6 . . | 1 9 5 | . . . |\n| . 9 8 | . . . | . 6 . |\n"
                                       "+-------+-------+-------+\n"
                                       "| 8 . . | . 6 . | . . 3 |\n| 4 . . | 8 . 3 | . . 1 |\n| 7 . . | . 2 . | . . 6 |\n"
                                       "+=======+=======+=======+\n"
                                       "| . 6 . | . . . | 2 8 . |\n| . . . | 4 1 9 | . . 5 |\n| . . . | . 8 . | . 7 9 |\n"
                                       "+-------+-------+-------+\n";
    }
    void aPuzzleIsPastedInEveryFormat()
    {
        QFETCH(QString, text);
        QGuiApplication::clipboard()->setText(text);
        Keys(55, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->BoardLine(), Puzzle);
        // The board is empty after init, so no message is shown.
        QVERIFY(f->dialogs.messages.shown.empty()); // an empty board is not asked about
        QCOMPARE(f->Cell(11)->BackColor(), BoardColors::Normal);
        QCOMPARE(f->Cell(99)->BackColor(), BoardColors::Marked); // typed in, the last digit last
        QVERIFY(!W().shadow.bolShadowActivated);
    }

    // The givens of a pasted puzzle go onto the board together: the board's change handling
    // runs once, and every given is black whatever the pen.
    void aPastedPuzzleRefreshesTheBoardOnce()
    {
        // The orange pen and the candidate display are set up before the paste.
        W().lblBlack_Click(2); // the orange pen
        W().board->mnuPossibilities_Click();
        // The spy counts cellTouched signals, and one count for 81 cells shows the givens went
        // onto the board together.
        QSignalSpy touched(W().board, &clsBoard::cellTouched);
        QGuiApplication::clipboard()->setText(Puzzle);
        W().mnuPastePuzzle->trigger();
        QCOMPARE(touched.count(), 1);
        QCOMPARE(f->Cell(11)->text(), QString("5"));
        QCOMPARE(f->Cell(11)->ForeColor(), QColor(Qt::black));
        QCOMPARE(f->Cell(99)->ForeColor(), QColor(Qt::black));
        QCOMPARE(f->Cell(13)->text(), QString("124")); // the candidates of the whole puzzle
    }

    void pastingOverDigitsAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(MsgBox::Yes);
        QTest::newRow("no") << int(MsgBox::No);
    }
    void pastingOverDigitsAsksFirst()
    {
        QFETCH(int, answer);
        StartWith(Puzzle);
        f->dialogs.messages.answers = { answer };
        QGuiApplication::clipboard()->setText(Other);
        // The typed digits of Puzzle make Ctrl+V ask with Yes and No, and only Yes lets Other in.
        Keys(55, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::YesNoQuestion));
        QCOMPARE(f->BoardLine(), answer == MsgBox::Yes ? Other : Puzzle);
    }

    void textThatIsNoPuzzleIsPastedIntoTheCell()
    {
        StartWith(Puzzle);
        QGuiApplication::clipboard()->setText("7");
        Keys(23, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->Cell(23)->text(), QString("7"));
        // Cell 23 is position 11 of the board line. With that character removed from both lines,
        // every other cell must be unchanged.
        QCOMPARE(f->BoardLine().remove(11, 1), QString(Puzzle).remove(11, 1));
        QVERIFY(f->dialogs.messages.shown.empty());
    }

    void aCopiedPuzzleIsPastedWhole()
    {
        // A fixed seed makes the generated easy puzzle repeatable.
        SeedRandomDigits(7);
        W().mnuEasy->trigger();
        const QString generated = f->BoardLine();
        Keys(55, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+N leaves an empty board, so the paste of the copied puzzle needs no question and
        // brings back exactly the generated board.
        Keys(55, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f->BoardLine(), QString(81, '.'));
        Keys(55, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->BoardLine(), generated);
    }

    void aPasteThatIsNoPuzzleSaysWhy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("prompt");
        const QString lead = "Der Text in der Zwischenablage ist kein Rätsel:\r\n";
        QTest::newRow("too few") << Puzzle.left(80) << false << lead + "Zu wenige Felder: 80 von 81";
        QTest::newRow("two digits") << "12" << false << lead + "Zu wenige Felder: 2 von 81";
        // The leading blank is not counted as a cell: three digits are reported as 3 of 81.
        QTest::newRow("three digits after a blank") << " 347" << false << lead + "Zu wenige Felder: 3 von 81";
        QTest::newRow("too many") << Puzzle + "1" << false << lead + "Zu viele Felder: 82 statt 81";
        QTest::newRow("a letter") << "# from a web page\n" + Puzzle + "0r" << false
                                  << lead + "Unbekanntes Zeichen 'r' in Zeile 2, Spalte 83";
        // Columns count every character, the blank included, so the euro sign stands in column 3.
        QTest::newRow("a sign") << "7 €" << false << lead + "Unbekanntes Zeichen '€' in Zeile 1, Spalte 3";
        QTest::newRow("English") << Puzzle.left(80) << true << "The text on the clipboard is not a puzzle:\r\nToo few cells: 80 of 81";
    }
    void aPasteThatIsNoPuzzleSaysWhy()
    {
        QFETCH(QString, text);
        QFETCH(bool, english);
        QFETCH(QString, prompt);
        if (english)
            W().mnuLanguage->trigger();
        StartWith(Other);
        QGuiApplication::clipboard()->setText(text);
        Keys(11, Qt::Key_V, Qt::ControlModifier); // an empty cell has the focus: no stray digit goes in
        QCOMPARE(f->BoardLine(), Other);
        QCOMPARE(f->dialogs.Prompts(), QStringList{ prompt });
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::OkExclamation));
        // The title follows the chosen language.
        QCOMPARE(QString::fromStdString(f->dialogs.messages.shown[0].title), english ? QString("Paste Puzzle") : QString("Rätsel einfügen"));
    }

    void aPasteOfSeveralPuzzlesAsksWhich_data()
    {
        QTest::addColumn<int>("answer"); // the chosen item, -1 to cancel
        QTest::addColumn<QString>("board");
        QTest::newRow("the second") << 1 << Puzzle;
        // Cancelling the choice leaves the board empty, as it was after init.
        QTest::newRow("cancelled") << -1 << QString(81, '.');
    }
    void aPasteOfSeveralPuzzlesAsksWhich()
    {
        QFETCH(int, answer);
        QFETCH(QString, board);
        // The same puzzle in two forms counts once.
        QGuiApplication::clipboard()->setText("Puzzle 1:\n" + Other + "\nPuzzle 2:\n" + Written);
        f->dialogs.chooseAnswers << answer;
        Keys(55, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->dialogs.choices.size(), 1);
        QCOMPARE(f->dialogs.choices[0].prompt, QString("Der Text enthält 2 Rätsel. Welches soll eingefügt werden?"));
        QCOMPARE(f->dialogs.choices[0].title, QString("Rätsel einfügen"));
        // Each puzzle is listed with its number and a colon in front of its one-line form.
        QCOMPARE(f->dialogs.choices[0].items, QStringList({ "1: " + Other, "2: " + Puzzle }));
        QCOMPARE(f->BoardLine(), board);
    }

    void copyPutsTheBoardOnTheClipboard()
    {
        StartWith(Puzzle);
        W().board->mnuPossibilities_Click(); // candidates are no digits
        QGuiApplication::clipboard()->clear();
        Keys(55, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), Written);
    }

    void savingWritesTheBoardAsText_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("with suffix") << "board.txt" << "board.txt";
        // A name without a suffix gets ".txt" appended.
        QTest::newRow("without suffix") << "board" << "board.txt";
    }
    void savingWritesTheBoardAsText()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        StartWith(Puzzle);
        f->dialogs.saveAnswers << f->folder.filePath(answer);
        W().mnuSavePuzzle->trigger();
        QCOMPARE(f->dialogs.saves.size(), 1);
        QCOMPARE(f->dialogs.saves[0].title, QString("Rätsel als Text speichern"));
        // The file holds the same text that copy puts on the clipboard, and saving shows no
        // message.
        QFile file(f->folder.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), Written);
        QVERIFY(f->dialogs.messages.shown.empty());
    }

    void openingReadsAPuzzleFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("answer"); // the item chosen when asked which puzzle, -1 to cancel
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("board");
        QTest::newRow("one line") << Puzzle.toUtf8() << -1 << false << Puzzle;
        QTest::newRow("written by the program") << Written.toUtf8() << -1 << false << Puzzle;
        // Text after a comma and lines starting with '#' are passed over: two puzzles remain, and
        // item 1 picks Puzzle.
        QTest::newRow("a list: the second") << (Other + ",solution\n# note\n" + Puzzle + ",x\n").toUtf8() << 1 << true << Puzzle;
        QTest::newRow("a list: the first") << (Other + "\n" + Puzzle + "\n").toUtf8() << 0 << true << Other;
        QTest::newRow("a list: cancelled") << (Other + "\n" + Puzzle + "\n").toUtf8() << -1 << true << QString(81, '.');
    }
    void openingReadsAPuzzleFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, board);
        f->dialogs.openAnswers << WriteFile("puzzles.txt", text);
        f->dialogs.chooseAnswers << answer;
        W().mnuOpenPuzzle->trigger();
        QCOMPARE(f->dialogs.opens.size(), 1);
        QCOMPARE(f->dialogs.opens[0].title, QString("Rätsel öffnen"));
        QCOMPARE(f->BoardLine(), board);
        // Only a file with several puzzles opens the choice, and its prompt names the count.
        QCOMPARE(f->dialogs.choices.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(f->dialogs.choices[0].prompt, QString("Die Datei enthält 2 Rätsel. Welches soll geöffnet werden?"));
    }

    void aFileWithoutAPuzzleIsTold()
    {
        StartWith(Puzzle);
        f->dialogs.openAnswers << WriteFile("letter.txt", "Dear player,\nno puzzle here.\n");
        W().mnuOpenPuzzle->trigger();
        QCOMPARE(f->BoardLine(), Puzzle);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.Prompts()[0], "Die Datei enthält kein Rätsel, das sich lesen lässt:\r\n"
                + QDir::toNativeSeparators(f->folder.filePath("letter.txt")) + "\r\nUnbekanntes Zeichen 'D' in Zeile 1, Spalte 1");
    }

    void theEntriesSitInTheGameMenuAndSpeakEnglish_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("keys");
        QTest::newRow("undo") << "mnuUndo" << "&Rückgängig" << "&Undo" << "Ctrl+Z";
        // Both redo shortcuts are joined with ", " in their order, and the save entry has none.
        QTest::newRow("redo") << "mnuRedo" << "&Wiederholen" << "&Redo" << "Ctrl+Y, Ctrl+Shift+Z";
        QTest::newRow("copy") << "mnuCopyPuzzle" << "Rätsel &kopieren" << "&Copy Puzzle" << "Ctrl+C";
        QTest::newRow("paste") << "mnuPastePuzzle" << "Rätsel &einfügen" << "P&aste Puzzle" << "Ctrl+V";
        QTest::newRow("open") << "mnuOpenPuzzle" << "Rätsel &öffnen ..." << "&Open Puzzle ..." << "Ctrl+O";
        QTest::newRow("save") << "mnuSavePuzzle" << "Rätsel als &Text speichern ..." << "Save Puzzle as &Text ..." << "";
        QTest::newRow("check") << "mnuCheckPuzzle" << "Rätsel &prüfen" << "Chec&k Puzzle" << "F7";
        QTest::newRow("count") << "mnuCountWrong" << "Wie viele &Fehler?" << "How &Many Mistakes?" << "F4";
    }
    void theEntriesSitInTheGameMenuAndSpeakEnglish()
    {
        QFETCH(QString, name);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QFETCH(QString, keys);
        QAction* entry = W().findChild<QAction*>(name);
        QVERIFY(entry);
        QVERIFY(W().mnuSpiel->actions().contains(entry));
        QCOMPARE(entry->text(), german);
        QStringList shortcuts;
        for (const QKeySequence& shortcut : entry->shortcuts())
            shortcuts << shortcut.toString();
        QCOMPARE(shortcuts.join(", "), keys);
        // Triggering the language entry twice shows the captions switch both ways.
        W().mnuLanguage->trigger();
        QCOMPARE(entry->text(), english);
        W().mnuLanguage->trigger();
        QCOMPARE(entry->text(), german);
    }
};

QTEST_MAIN(PuzzlesInAndOutTest)
#include "PuzzlesInAndOutTest.moc"
