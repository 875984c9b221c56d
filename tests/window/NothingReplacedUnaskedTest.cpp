// Every command that puts another puzzle on the board asks first when the board holds
// digits of the player's, with the question of the paste; a board of givens only goes
// without a question.
#include "WindowTestCase.h"
#include "clsBoardHistory.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace {
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const QString Other = "........1........2..3..4........5.3..1...2....67...8......6..7....51....9......4.";
}

class NothingReplacedUnaskedTest : public WindowTestCase {
    Q_OBJECT

    void Replace(const QString& how)
    {
        // Each way to put Other on the board. "open" writes Other to a file and queues its path as
        // the open dialog's answer before Ctrl+O, "load" takes saved game 1 from init, and
        // "toolbar" presses the toolbar's button 1.
        if (how == "paste") {
            f->Paste(Other);
        } else if (how == "open") {
            QFile file(f->folder.filePath("other.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(Other.toUtf8());
            file.close();
            f->dialogs.openAnswers << file.fileName();
            f->Key(55, Qt::Key_O, Qt::ControlModifier);
        } else if (how == "load") {
            W().mnuLoadGame[1]->trigger();
        } else if (how == "toolbar") {
            W().barSymbol_ButtonClick(1);
        } else {
            // Any other value is a shortcut such as "Ctrl+L". The key of its first combination is
            // sent with Ctrl to cell 55.
            f->Key(55, Qt::Key(QKeySequence(how)[0].key()), Qt::ControlModifier);
        }
    }

private slots:
    void init()
    {
        WindowTestCase::init();
        f->store->SaveSetting("Settings", "GenerateMessage", "1");
        // Other is saved as game 1 under the name "Gespeichert" so that the "load" row has a game
        // to load.
        f->SetBoard(Other);
        f->dialogs.inputAnswers << "Gespeichert";
        W().bolSaveGame->trigger();
    }

    void everyCommandThatReplacesTheBoardAsksFirst_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("easy (Ctrl+L)") << "Ctrl+L";
        QTest::newRow("medium (Ctrl+M)") << "Ctrl+M";
        QTest::newRow("hard (Ctrl+S)") << "Ctrl+S";
        QTest::newRow("toolbar's easy") << "toolbar";
        QTest::newRow("newspaper (Ctrl+N)") << "Ctrl+N";
        QTest::newRow("loading a game") << "load";
        QTest::newRow("paste") << "paste";
        QTest::newRow("open") << "open";
    }
    void everyCommandThatReplacesTheBoardAsksFirst()
    {
        QFETCH(QString, how);
        f->dialogs.messages.answers = { MsgBox::Yes };
        // Yes is answered in case the paste over Other asks, and the question list is then emptied
        // so the counts below see only the replace questions.
        f->Paste(Puzzle);
        QCOMPARE(f->BoardLine(), Puzzle);
        f->dialogs.messages.shown.clear();
        f->Type(13, "4");
        QString worked = Puzzle;
        // Cell 13 is row 1, column 3, which is position 2 of the board line.
        worked[2] = '4';

        f->dialogs.messages.answers = { MsgBox::No };
        // With No the command must ask exactly once, with the paste's wording, title and Yes/No
        // buttons, and leave the typed 4 in place.
        Replace(how);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.messages.shown[0].prompt,
            std::string("Auf dem Spielfeld stehen bereits Zahlen. Sollen sie durch das neue Rätsel ersetzt werden?"));
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::YesNoQuestion));
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Neues Rätsel"));
        QCOMPARE(f->BoardLine(), worked);
        QVERIFY(W().mnuUndo->isEnabled()); // the player's digit is still there to undo

        f->dialogs.messages.answers = { MsgBox::Yes };
        // With Yes the second question is the only new one, and the board no longer holds the
        // worked line.
        Replace(how);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));
        QVERIFY(f->BoardLine() != worked);
        QCOMPARE(f->store->GetSetting("GameList", "2", "<none>"), QString("<none>")); // Ctrl+S generates; it saves nothing
    }

    void aBoardOfGivensOnlyGoesWithoutAQuestion()
    {
        f->dialogs.messages.answers = { MsgBox::Yes };
        f->Paste(Puzzle);
        f->dialogs.messages.shown.clear();
        // Puzzle holds givens only, so Other replaces it without a question.
        f->Paste(Other);
        QCOMPARE(f->BoardLine(), Other);
        f->Key(55, Qt::Key_S, Qt::ControlModifier);
        // The generated puzzle from Ctrl+S has 25 filled cells, that is 81 minus its dots, and it
        // too goes in without a question.
        QCOMPARE(81 - f->BoardLine().count('.'), 25);
        QVERIFY(f->dialogs.messages.shown.empty());
    }
};

QTEST_MAIN(NothingReplacedUnaskedTest)
#include "NothingReplacedUnaskedTest.moc"
