// Every command that must not run while a calculation runs (it would replace or read
// the board under the running solve, or start a solve of its own) refuses with a beep and
// does nothing else.
#include "WindowTestCase.h"
#include "clsBoardHistory.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const QString Other = "........1........2..3..4........5.3..1...2....67...8......6..7....51....9......4.";
}

class CalculationGuardTest : public WindowTestCase {
    Q_OBJECT
    QTemporaryDir home; // holds the documents folder, where printing and the PDF would write

    // What a command could change: every cell's text, colours and marks, the history, the
    // background solution, the explanation and the documents folder.
    struct Window {
        QStringList cells;
        int undoIndex = 0;
        int undoCount = 0;
        const clsShadow* solution = nullptr;
        bool solutionActive = false;
        QString explanation;
        QStringList documents;
        bool operator==(const Window&) const = default;
    };
    Window Now()
    {
        Window now;
        for (const clsFieldBox* cell : W().board->Cells())
            now.cells << cell->text() + '|' + cell->BackColor().name() + '|' + cell->ForeColor().name() + '|' + cell->FrameColor().name() + '|'
                + QString::number(cell->Marks());
        now.undoIndex = W().history->stack.index();
        now.undoCount = W().history->stack.count();
        now.solution = W().shadow.ShadowGame.get();
        now.solutionActive = W().shadow.bolShadowActivated;
        now.explanation = W().lblExplain->text();
        now.documents = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).entryList(QDir::Files);
        return now;
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    }

    void everyCommandWaitsForTheCalculation_data()
    {
        QTest::addColumn<QString>("command"); // the menu entry's object name
        for (const char* command : { "mnuEasy", "mnuMedium", "mnuHeavy", "mnuPaper", "mnuLoadGame", "mnuOpenPuzzle",
                 "mnuPastePuzzle", "mnuUndo", "mnuRedo", "mnuCheckPuzzle", "mnuCountWrong", "mnuPrint", "mnuSavePdf",
                 "mnuHint", "mnuExplain", "mnuCheckField", "mnuShowWrong", "mnuCalculateFull", "mnuCalculateNew", "mnuFillMarks",
                 "mnuClearMarks" })
            QTest::newRow(command) << QString(command);
    }
    void everyCommandWaitsForTheCalculation()
    {
        QFETCH(QString, command);
        // A saved game to load, a puzzle on the clipboard, a change to undo and one to redo,
        // a current cell to check.
        f->SetBoard(Other);
        f->dialogs.inputAnswers << "Zeitung";
        W().bolSaveGame->trigger();
        QGuiApplication::clipboard()->setText(Other);
        f->SetBoard(Puzzle);
        W().history->StartHistory();
        f->Key(16, Qt::Key_2, Qt::ControlModifier); // a pencil mark to clear
        f->Type(13, "4");
        f->Type(14, "6");
        W().mnuUndo->trigger();
        QVERIFY(W().mnuUndo->isEnabled() && W().mnuRedo->isEnabled());
        f->dialogs.inputs.clear();
        f->dialogs.messages.answers = { MsgBox::No }; // no workbook for a spreadsheet program
        QAction* entry = command == "mnuLoadGame" ? W().mnuLoadGame.value(1) : W().findChild<QAction*>(command);
        QVERIFY(entry);
        const Window before = Now();

        W().state.IsCalculationInProgress = true;
        entry->trigger();
        QVERIFY(W().state.IsCalculationInProgress);
        W().state.IsCalculationInProgress = false;

        QCOMPARE(f->dialogs.beeps, 1);
        QCOMPARE(f->dialogs.Prompts(), QStringList());
        QVERIFY(f->dialogs.inputs.isEmpty());
        QVERIFY(f->dialogs.saves.isEmpty());
        QVERIFY(f->dialogs.opens.isEmpty());
        const Window after = Now();
        QCOMPARE(after.cells, before.cells);
        QVERIFY(after == before);
    }
};

QTEST_MAIN(CalculationGuardTest)
#include "CalculationGuardTest.moc"
