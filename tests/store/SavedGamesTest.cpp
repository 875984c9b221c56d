/*
 * Drives the main window through its menus to check how games are saved, listed, loaded, deleted
 * and restored, and what lands in the settings store. The fixture f from WindowTestCase supplies
 * the window, the store, scripted dialog answers and board helpers; SaveAs queues a name for the
 * input dialog before it triggers the save action. Stored cells use keys of row and column, so
 * board position 0 is "11", position 3 is "14" and the last is "99". VerifyMenus checks the load
 * and delete menus against the names the game list should hold, in order.
 */
#include "WindowTestCase.h"
#include "clsPlayerAids.h"
#include "clsShadow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTextDocumentFragment>

namespace {
// Puzzle and Solution are one 81-character board, row by row, with '.' for an empty cell; Solution
// fills every cell of Puzzle.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const QString Solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Lists only the visible actions as "Index:text", so hidden actions a menu keeps in reserve do not
// show up in comparisons.
QStringList VisibleEntries(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions())
        if (action->isVisible())
            entries << QString("%1:%2").arg(action->property("Index").toInt()).arg(action->text());
    return entries;
}
}

class SavedGamesTest : public WindowTestCase {
    Q_OBJECT

    void SaveAs(const QString& name)
    {
        // The answer is queued before the trigger because the save action asks for the name
        // synchronously.
        f->dialogs.inputAnswers << name;
        f->window->bolSaveGame->trigger();
    }
    QString Stored(const QString& section, const QString& key) { return f->store->GetSetting(section, key, "<none>"); }
    // The load and delete menus as the invariant wants them for the names listed.
    void VerifyMenus(const QStringList& names)
    {
        // Menu entries are numbered from 1, so the names Eins and Zwei must show as "1:Eins" and
        // "2:Zwei".
        QStringList expected;
        for (int n = 0; n < names.size(); ++n)
            expected << QString("%1:%2").arg(n + 1).arg(names[n]);
        QCOMPARE(f->window->mnuLoad->menuAction()->isVisible(), !names.isEmpty());
        QCOMPARE(f->window->mnuDelete->menuAction()->isVisible(), !names.isEmpty());
        if (names.isEmpty())
            return;
        QCOMPARE(VisibleEntries(f->window->mnuLoad), expected);
        QCOMPARE(VisibleEntries(f->window->mnuDelete), expected);
        // Each action vector holds one more entry than there are names, which matches the 1-based
        // access such as mnuLoadGame[1] used in the tests.
        QCOMPARE(f->window->mnuLoadGame.size(), names.size() + 1);
        QCOMPARE(f->window->mnuDeleteGame.size(), names.size() + 1);
    }

private slots:

    void aFirstStartHasNoGameMenus()
    {
        VerifyMenus({});
        for (QLabel* pen : f->window->lblBlack)
            QVERIFY(pen->text().isEmpty());
    }

    void savesUnderANameInTheStoresLayout()
    {
        // A 9-character board fills only the first row; the remaining 72 cells stay empty.
        f->SetBoard("5..3.....");
        SaveAs("Zeitung");
        QCOMPARE(f->dialogs.inputs.size(), 1);
        QCOMPARE(f->dialogs.inputs[0].prompt, QString("Bitte Namen des Spiels eingeben"));
        QCOMPARE(f->dialogs.inputs[0].title, QString("Spiel speichern"));
        QCOMPARE(Stored("GameList", "1"), QString("Zeitung"));
        QCOMPARE(Stored("Zeitung", "11"), QString("5"));
        QCOMPARE(Stored("Zeitung", "12"), QString(""));
        QCOMPARE(Stored("Zeitung", "14"), QString("3"));
        QCOMPARE(Stored("Zeitung", "99"), QString(""));
        VerifyMenus({ "Zeitung" });

        f->SetBoard(Puzzle);
        f->dialogs.messages.answers = { MsgBox::Yes }; // the typed digits may go
        f->window->mnuLoadGame[1]->trigger();
        // Loading replaced the whole puzzle board with the saved row, padded with '.' to all 81
        // cells.
        QCOMPARE(f->BoardLine(), QString("5..3.....").leftJustified(81, '.'));
    }

    void deletingRenumbersTheList()
    {
        for (const char* name : { "Eins", "Zwei", "Drei" })
            SaveAs(name);
        VerifyMenus({ "Eins", "Zwei", "Drei" });
        // Deleting entry 1 shifts the other games down one slot, removes the last slot key and the
        // deleted game's own section.
        f->window->mnuDeleteGame[1]->trigger();
        VerifyMenus({ "Zwei", "Drei" });
        QCOMPARE(Stored("GameList", "1"), QString("Zwei"));
        QCOMPARE(Stored("GameList", "2"), QString("Drei"));
        QCOMPARE(Stored("GameList", "3"), QString("<none>"));
        QCOMPARE(Stored("Eins", "11"), QString("<none>"));

        f->window->mnuDeleteGame[2]->trigger();
        f->window->mnuDeleteGame[1]->trigger();
        VerifyMenus({});
        // Once the list is empty again, a new save takes slot 1.
        SaveAs("Vier");
        VerifyMenus({ "Vier" });
    }

    void anEmptyOrCancelledNameSavesTheCurrentGame()
    {
        f->SetBoard(Puzzle);
        // An empty answer stores the board in the CurrentGame section and adds nothing to the game
        // list.
        SaveAs("");
        QCOMPARE(Stored("CurrentGame", "11"), QString("5"));
        QCOMPARE(Stored("GameList", "1"), QString("<none>"));
        VerifyMenus({});
    }

    void aListedNameIsReplacedOnlyWhenThePlayerSaysSo()
    {
        f->SetBoard("1........");
        SaveAs("Zeitung");
        f->SetBoard("2........");
        f->dialogs.messages.answers = { MsgBox::No };
        // The existing name is found although it differs in case, and "No" leaves the stored game
        // as it was.
        SaveAs("zeitung");
        QCOMPARE(f->dialogs.messages.shown.back().buttons, 36);
        QCOMPARE(f->dialogs.Prompts().back(), QString("Ein Spiel mit dem Namen \"zeitung\" ist bereits gespeichert.\r\nMöchten Sie es ersetzen?"));
        QCOMPARE(Stored("Zeitung", "11"), QString("1"));

        f->dialogs.messages.answers = { MsgBox::Yes };
        // Replacing writes into the existing slot and its section; no second list entry appears.
        SaveAs("Zeitung");
        QCOMPARE(Stored("Zeitung", "11"), QString("2"));
        QCOMPARE(Stored("GameList", "2"), QString("<none>"));
        VerifyMenus({ "Zeitung" });
    }

    void theProgramsOwnSectionsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Settings") << "Settings";
        QTest::newRow("gamelist") << "gamelist";
        QTest::newRow("SHADOW") << "SHADOW";
    }
    void theProgramsOwnSectionsAreRefused()
    {
        QFETCH(QString, name);
        // The language code is set so that the refusal message is the German one the check below
        // looks for.
        f->store->SaveSetting("Settings", "LanguageCode", "SG");
        f->SetBoard(Puzzle);
        SaveAs(name);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QVERIFY(f->dialogs.Prompts()[0].contains("reserviert"));
        QCOMPARE(Stored(name, "11"), QString("<none>"));
        QCOMPARE(Stored("GameList", "1"), QString("<none>"));
        VerifyMenus({});
    }

    void aFullListTakesNoMoreGames()
    {
        // All 99 slots are filled straight in the store, so the 100th save must be refused without
        // writing its section.
        for (int slot = 1; slot <= 99; ++slot)
            f->store->SaveSetting("GameList", QString::number(slot), QString("Spiel %1").arg(slot));
        f->SetBoard(Puzzle);
        SaveAs("Hundert");
        QVERIFY(f->dialogs.Prompts().back().contains("die Liste ist voll"));
        QCOMPARE(Stored("Hundert", "11"), QString("<none>"));
    }

    void namesAreData()
    {
        const QString name = "Tom & Jerry's \"Rätsel\" [1/2]\\";
        f->SetBoard(Puzzle);
        SaveAs(name);
        QCOMPARE(f->window->mnuLoadGame[1]->data().toString(), name);
        // The action data holds the name exactly, while the menu text doubles '&', since Qt would
        // otherwise read a single '&' as a shortcut marker.
        QCOMPARE(f->window->mnuLoadGame[1]->text(), QString("Tom && Jerry's \"Rätsel\" [1/2]\\"));
        // The board is emptied before loading, so the digits compared afterwards can only come
        // from the saved game.
        f->SetBoard("");
        f->SetBoard(QString(81, '.'));
        f->window->mnuLoadGame[1]->trigger();
        QCOMPARE(f->BoardLine(), Puzzle);
    }

    void aGamesTooltipShowsItsNameAsTyped()
    {
        const QString name = "<b>Zeitung</b> & <i>Rätsel</i> <br>";
        SaveAs(name);
        for (QAction* entry : { f->window->mnuLoadGame[1], f->window->mnuDeleteGame[1] }) {
            const QString tip = entry->toolTip(); // shown as Qt shows a tooltip: markup when it looks like it
            // The tooltip, read the way Qt renders one, must give back the typed name, so markup
            // in a name must never show as formatting.
            QCOMPARE(Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip, name);
        }
    }

    void aRestartBringsBackTheBoardAndItsSolution()
    {
        f->SetBoard(Puzzle);
        f->Type(13, "4");
        f->window->mnuCalculateNew->trigger(); // computes the background solution
        QVERIFY(f->window->shadow.bolShadowActivated);
        f->CloseAndReopenStore();
        // The computed solution was written to the Shadow section: key "12" holds Solution[1],
        // which is '3'.
        QCOMPARE(f->store->GetSetting("Shadow", "12"), QString("3"));
        f->Start();
        QString expected = Puzzle;
        // The digit typed into cell 13 is board position 2 and must survive the restart.
        expected[2] = '4';
        QCOMPARE(f->BoardLine(), expected);
        QVERIFY(f->window->shadow.bolShadowActivated);
        f->window->mnuShowWrong->trigger();
        QVERIFY(f->dialogs.messages.shown.size() == 1); // only the recompute's message
    }

    void aNamedGameHasNoStoredSolution()
    {
        SaveAs("Zeitung");
        f->SetBoard(Puzzle);
        f->window->mnuCalculateNew->trigger();
        f->dialogs.messages.answers = { MsgBox::Yes }; // the typed digits may go
        f->window->mnuLoadGame[1]->trigger();
        QVERIFY(!f->window->shadow.bolShadowActivated);
        f->CloseAndReopenStore();
        // Loading a named game dropped the solution and also removed it from the store, so the
        // restart has none to bring back.
        QCOMPARE(f->store->GetSetting("Shadow", "11", "<none>"), QString("<none>"));
        f->Start();
        QVERIFY(!f->window->shadow.bolShadowActivated);
        f->SetBoard(Puzzle);
        f->window->mnuHint->trigger(); // computes a solution instead of failing on an empty one
        // The hint fills cell 13 with Solution[2], '4', which it can only do after computing a new
        // solution.
        QCOMPARE(f->Cell(13)->text(), QString("4"));
    }

    void aStoredConflictIsRedAtStart()
    {
        for (int col = 1; col <= 9; ++col)
            f->store->SaveSetting("CurrentGame", QString("1%1").arg(col), col == 1 || col == 5 ? "7" : "");
        f->Start();
        QCOMPARE(f->Cell(11)->BackColor(), QColor(255, 0, 0));
        QCOMPARE(f->Cell(19)->BackColor(), QColor(255, 0, 0));
        QCOMPARE(f->Cell(22)->BackColor(), QColor(192, 192, 255)); // its square holds one 7
        QCOMPARE(f->Cell(55)->BackColor(), QColor(192, 192, 255));
        QCOMPARE(f->Cell(99)->BackColor(), QColor(255, 192, 255));
    }

    void paperEmptiesBoardNotesAndSolution()
    {
        f->SetBoard(Puzzle);
        f->window->mnuCalculateNew->trigger();
        f->Cell(13)->SetNote("Notiz");
        f->dialogs.messages.answers = { MsgBox::Yes }; // the typed digits may go
        f->window->mnuPaper->trigger();
        QCOMPARE(f->BoardLine(), QString(81, '.'));
        // The note is gone, as the empty tooltip shows, along with the digits, the active solution
        // and the stored Shadow section.
        QVERIFY(f->Cell(13)->toolTip().isEmpty());
        QVERIFY(!f->window->shadow.bolShadowActivated);
        QCOMPARE(Stored("Shadow", "11"), QString("<none>"));
    }

    // A command that replaces the board while a solve runs would hand the new board the
    // old board's solution.
    void commandsThatReplaceTheBoardWaitForTheCalculation_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("load") << "load";
        QTest::newRow("paper") << "paper";
        QTest::newRow("generate") << "generate";
    }
    void commandsThatReplaceTheBoardWaitForTheCalculation()
    {
        QFETCH(QString, command);
        f->SetBoard(Puzzle);
        SaveAs("Zeitung");
        const QString hard = "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3";
        f->SetBoard(hard);
        // A zero-delay timer runs only once the calculation lets events through, so the command is
        // tried while the calculation is still running, which the first check inside confirms.
        QTimer::singleShot(0, f->window.get(), [this, command] {
            QVERIFY(f->window->state.IsCalculationInProgress);
            if (command == "load")
                f->window->mnuLoadGame[1]->trigger();
            else if (command == "paper")
                f->window->mnuPaper->trigger();
            else
                f->window->mnuEasy->trigger();
        });
        f->window->mnuCalculateNew->trigger();
        // The refused command gives a single beep and leaves the board as it was.
        QCOMPARE(f->dialogs.beeps, 1);
        QCOMPARE(f->BoardLine(), hard);
        QVERIFY(f->window->shadow.bolShadowActivated);
        const clsShadow& solution = *f->window->shadow.ShadowGame;
        // Every given of the board must agree with the computed solution, so the solution belongs
        // to this board and no other.
        for (int i = 0; i < 81; ++i)
            if (hard[i] != '.')
                QCOMPARE(solution.At(i).FieldValue, hard[i].digitValue());
    }

    void loadingWithCandidatesShownKeepsEveryDigit()
    {
        f->SetBoard(Puzzle);
        SaveAs("Zeitung");
        f->SetBoard("");
        f->window->board->mnuPossibilities_Click(); // candidates on the empty board
        QVERIFY(f->Cell(11)->ShowsCandidates());
        f->window->mnuLoadGame[1]->trigger();
        QString digits;
        for (const clsFieldBox* cell : f->window->board->Cells())
            digits += cell->ShowsCandidates() || cell->text().isEmpty() ? QString(".") : cell->text();
        QCOMPARE(digits, Puzzle);
        QVERIFY(f->Cell(13)->ShowsCandidates()); // the display is back for the empty cells
        f->Type(13, "4");
        f->CloseAndReopenStore();
        QString expected = Puzzle;
        expected[2] = '4';
        // CellKey maps a board position to its store key; every empty cell must be stored as an
        // empty value, not left out.
        for (int i = 0; i < 81; ++i)
            QCOMPARE(Stored("CurrentGame", clsGameStore::CellKey(i)), expected[i] == '.' ? QString() : QString(expected[i]));
    }

    void deleteEntriesFollowTheirGameWhenTheListMoves()
    {
        SaveAs("Eins");
        SaveAs("Zwei");
        // Slot 1 goes and the list is renumbered behind the menus' back.
        f->store->DeleteSection("Eins");
        f->store->DeleteSection("GameList");
        f->store->SaveSetting("GameList", "1", "Zwei");
        f->store->SaveSetting("Zwei", "11", "5");
        // Entry 2 must delete "Zwei" by the name it carries, not whatever now sits in slot 2, so
        // slot 1 and the section both go.
        f->window->mnuDeleteGame[2]->trigger(); // the entry of "Zwei"
        QCOMPARE(Stored("GameList", "1"), QString("<none>"));
        QCOMPARE(Stored("Zwei", "11"), QString("<none>"));
        VerifyMenus({});
    }

    void closingDuringACalculationKeepsTheBoard()
    {
        const QString hard = "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3";
        f->SetBoard(hard);
        // Close as soon as the solve lets events run.
        QTimer::singleShot(0, f->window.get(), [this] { f->window->close(); });
        f->window->mnuCalculateNew->trigger();
        // The calculation has ended by the time the trigger returns, and the window then closes
        // without any message.
        QVERIFY(!f->window->state.IsCalculationInProgress);
        QTRY_VERIFY(!f->window->isVisible());
        QVERIFY(f->dialogs.messages.shown.empty());
        // The board was saved on close: key "19" is position 8 of the hard puzzle, which is '8';
        // no solution was stored.
        QCOMPARE(Stored("CurrentGame", "19"), QString("8"));
        QCOMPARE(Stored("Shadow", "11"), QString("<none>"));
    }
};

QTEST_MAIN(SavedGamesTest)
#include "SavedGamesTest.moc"
