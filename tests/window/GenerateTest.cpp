/*
 * Drives the window's generation of new games through its menu commands and keys. The random
 * digits are seeded first, so each run gets the same puzzles. The tests check the digits each
 * grade leaves and the message shown only on first use, which is remembered in the store's
 * settings. They check that hints are taken from the solution held in the shadow game and that
 * notes are cleared. They also check that cancelling through the panic button leaves an empty
 * board, and that a grade command given during another calculation only beeps.
 */
#include "BoardColors.h"
#include "RandomDigit.h"
#include "WindowTestCase.h"
#include "clsBackgroundSolution.h"
#include "clsShadow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class GenerateTest : public WindowTestCase {
    Q_OBJECT

    int Digits() const { return 81 - int(f->BoardLine().count('.')); }
    // Clicks the cancel button as soon as a solve shows it.
    void CancelTheNextSolve()
    {
        // The timer is a child of the panic button, so it goes away with the window. With an
        // interval of zero it checks on each turn of the event loop until the button's tag reads
        // Cancel, then clicks the button and deletes itself.
        auto* poll = new QTimer(W().cmdPanik);
        connect(poll, &QTimer::timeout, poll, [this, poll] {
            if (W().PanikTag() == "Cancel") {
                W().cmdPanik->click();
                poll->deleteLater();
            }
        });
        poll->start(0);
        QTest::qWait(20); // let the next solve run its events at once
    }

private slots:
    void init()
    {
        // The seed is set before the window is built, so every test starts from the same random
        // digits.
        SeedRandomDigits(2024);
        WindowTestCase::init();
    }

    void theFirstUseMessageComesOnce()
    {
        W().mnuEasy->trigger();
        // The first generation shows exactly one message and stores GenerateMessage as 1.
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Neues Spiel berechnen"));
        QCOMPARE(f->dialogs.messages.shown[0].buttons, 64);
        QVERIFY(f->dialogs.Prompts()[0].startsWith("Im Gegensatz zu anderen Programmen"));
        QVERIFY(f->dialogs.Prompts()[0].endsWith("von Neuem. \r\n\r\nViel Spass!"));
        QCOMPARE(f->store->GetSetting("Settings", "GenerateMessage"), QString("1"));
        // With the setting stored, a second generation shows no message.
        W().mnuEasy->trigger();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        // Deleting the setting brings the message back on the next generation.
        f->store->DeleteSetting("Settings", "GenerateMessage");
        W().mnuEasy->trigger();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));
    }

    void eachGradeLeavesItsDigits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("digits");
        QTest::newRow("Leicht") << "mnuEasy" << 40;
        QTest::newRow("Mittel") << "mnuMedium" << 35;
        QTest::newRow("Schwer") << "mnuHeavy" << 25;
    }
    void eachGradeLeavesItsDigits()
    {
        QFETCH(QString, command);
        QFETCH(int, digits);
        // The grade's action is found by the object name in the data row.
        W().findChild<QAction*>(command)->trigger();
        QCOMPARE(Digits(), digits);
        QVERIFY(W().shadow.bolShadowActivated);
        // A cell's index is ten times its row plus its column, from 11 to 99. The null check skips
        // numbers that name no cell.
        for (int index = 11; index <= 99; ++index)
            if (clsFieldBox* cell = f->Cell(index)) {
                QVERIFY(W().board->CheckField(int16_t(index)));
                QCOMPARE(cell->BackColor(), BoardColors::Normal);
                if (!cell->text().isEmpty())
                    QCOMPARE(cell->text().toInt(), int(W().shadow.ShadowGame->Cell(index / 10, index % 10).FieldValue));
            }
        QVERIFY(W().fmeGenerate->isHidden());
        QVERIFY(W().lblMessage->isHidden());
        QVERIFY(!W().state.IsCalculationInProgress);

        f->dialogs.messages.shown.clear();
        W().mnuShowWrong->trigger(); // colours nothing, says nothing
        QVERIFY(f->dialogs.messages.shown.empty());
        for (int index = 11; index <= 99; ++index)
            if (clsFieldBox* cell = f->Cell(index))
                QCOMPARE(cell->BackColor(), BoardColors::Normal);
    }

    void ctrlSGeneratesAHardGame()
    {
        // Ctrl+S on a cell gives the hard grade of 25 digits and stores no game in the game list.
        QTest::keyClick(f->Cell(11), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Digits(), 25);
        QCOMPARE(f->store->GetSetting("GameList", "1", "<none>"), QString("<none>"));
    }

    void hintsFillTheGeneratedSolution()
    {
        W().mnuHeavy->trigger();
        const QString before = f->BoardLine();
        for (int n = 0; n < 5; ++n)
            W().mnuHint->trigger();
        int hinted = 0;
        // The first five empty cells in reading order must now hold the solution's digits, so the
        // hints fill the cells in that order.
        for (int i = 0; i < 81 && hinted < 5; ++i)
            if (before[i] == '.') {
                // A reading position becomes a cell index, for example 0 to 11, 9 to 21 and 80 to
                // 99.
                const int index = 10 * (i / 9 + 1) + i % 9 + 1;
                QCOMPARE(f->Cell(index)->text().toInt(), int(W().shadow.ShadowGame->At(i).FieldValue));
                ++hinted;
            }
        QCOMPARE(hinted, 5);

        for (int i = 0; i < 81; ++i)
            if (before[i] == '.') { // the first hint: a digit of the player's, and right
                const int index = 10 * (i / 9 + 1) + i % 9 + 1;
                f->Cell(index)->setFocus();
                W().mnuCheckField->trigger();
                // A right digit that the player checks turns the Finished colour.
                QCOMPARE(f->Cell(index)->BackColor(), BoardColors::Finished);
                break;
            }
        QVERIFY(f->dialogs.messages.shown.size() == 1); // only the first use's
    }

    void notesAreGoneAfterAGeneration()
    {
        f->Cell(45)->SetNote("Notiz");
        W().mnuMedium->trigger();
        QVERIFY(f->Cell(45)->Note().isEmpty());
    }

    void aCancelLeavesAnEmptyBoard()
    {
        // A digit on the board makes the generation ask whether it may go. The Yes answer set
        // below lets it go.
        f->SetBoard("123456789");
        W().mnuCalculateNew->trigger();
        f->dialogs.messages.shown.clear();
        // The first-use message is marked as shown, so the only question is the one about the
        // typed digits.
        f->store->SaveSetting("Settings", "GenerateMessage", "1");
        CancelTheNextSolve();
        f->dialogs.messages.answers = { MsgBox::Yes }; // the typed digits may go
        W().mnuHeavy->trigger();
        // After the cancel the board is empty and the shadow game is off.
        QCOMPARE(f->BoardLine(), QString(81, '.'));
        QVERIFY(!W().shadow.bolShadowActivated);
        QVERIFY(W().fmeGenerate->isHidden());
        QVERIFY(!W().state.IsCalculationInProgress);
        QVERIFY(W().isVisible());
        W().mnuShowWrong->trigger(); // the empty board has solutions: nothing to colour
        QCOMPARE(f->BoardLine(), QString(81, '.'));
        for (const clsFieldBox* cell : W().board->Cells())
            QVERIFY(cell->BackColor() != BoardColors::Conflict);
        for (const auto& shown : f->dialogs.messages.shown)
            QVERIFY(shown.title != "Keine Lösung");
    }

    void otherCalculationsOnlyBeep()
    {
        f->store->SaveSetting("Settings", "GenerateMessage", "1");
        const QString hard = "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3";
        f->SetBoard(hard);
        QTest::qWait(20); // the solve's first events run at once
        // The grade command is queued to run from the event loop while the hint's solve is still
        // working.
        QTimer::singleShot(0, W().cmdPanik, [this] { W().mnuEasy->trigger(); });
        W().mnuHint->trigger(); // a grade command during the hint's solve
        // The grade command is refused with a single beep.
        QCOMPARE(f->dialogs.beeps, 1);
        QCOMPARE(Digits(), 81 - int(hard.count('.')) + 1); // the board and its hint, no new game
    }
};

QTEST_MAIN(GenerateTest)
#include "GenerateTest.moc"
