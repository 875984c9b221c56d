/*
 * Checks the resolver's main window as the player meets it, through a fixture f that builds the
 * window, its settings store and a recorder of dialogs. The layout and menu tests read the
 * window's widgets and actions directly. The hint-line and button tests drive the window with
 * simulated mouse presses or with its own handlers, then read back what it shows. Each data-driven
 * test pairs a _data method, which adds one row per case, with a body that fetches the columns by
 * name.
 */
#include "Twips.h"
#include "WindowTestCase.h"
#include "clsSymbolBar.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

class WindowTest : public WindowTestCase {
    Q_OBJECT

private slots:

    void everyControlFitsWhereItsDesignPutsIt()
    {
        frmResolver& w = *f->window;
        QCOMPARE(w.windowTitle(), QString("Zentrow Sudoku Resolver"));
        QCOMPARE(w.centralWidget()->size(), QSize(436, 403)); // the counter on the right; the explanation and the note editor in bands of their own
        // Equal minimum and maximum sizes mean the window cannot be resized, so the twips
        // positions below stay where the design puts them.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.cmdPanik->geometry(), TwipsRect(3675, 4050, 1620, 510));
        QCOMPARE(w.Frame1->geometry(), TwipsRect(120, 645, 3345, 3375));
        QCOMPARE(w.Frame2->title(), QString("Schriftfarbe wählen"));
        QCOMPARE(w.fmeDigits->geometry(), TwipsRect(5430, 630, 1035, 3360));
        // Cell 11 lies at the smallest position, cell 99 at the largest and cell 45 between them,
        // so the three probes cover both ends and the middle of the board.
        QCOMPARE(w.board->txtField(11)->geometry(), TwipsRect(120, 195, 315, 315));
        QCOMPARE(w.board->txtField(99)->geometry(), TwipsRect(2910, 2955, 315, 315));
        QCOMPARE(w.board->txtField(45)->geometry(), TwipsRect(1515, 1245, 315, 315));
        const QRect client = w.centralWidget()->rect();
        // Only direct children of the central widget are checked; the object name in the failure
        // message tells which control sticks out.
        for (QWidget* child : w.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
        // These three frames and labels must start hidden.
        QVERIFY(w.lblMessage->isHidden());
        QVERIFY(w.fmeStatus->isHidden());
        QVERIFY(w.fmeGenerate->isHidden());
        // Of the colour labels, the third must have this background, and only the first is drawn
        // with a box while the second has no frame.
        QCOMPARE(w.lblBlack[2]->palette().color(QPalette::Window), QColor(255, 128, 0));
        QCOMPARE(w.lblBlack[0]->frameShape(), QFrame::Box);
        QCOMPARE(w.lblBlack[1]->frameShape(), QFrame::NoFrame);
    }

    void theMenuTreeHasItsCaptionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        // An empty QKeySequence in a row asserts that the action has no shortcut at all.
        QTest::newRow("easy") << "mnuEasy" << "&Leicht" << QKeySequence(Qt::CTRL | Qt::Key_L);
        QTest::newRow("medium") << "mnuMedium" << "&Mittel" << QKeySequence(Qt::CTRL | Qt::Key_M);
        QTest::newRow("hard") << "mnuHeavy" << "&Schwer" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("paper") << "mnuPaper" << "Spiel aus &Zeitung eingeben" << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("save") << "bolSaveGame" << "Spiel &speichern" << QKeySequence();
        QTest::newRow("print") << "mnuPrint" << "&Drucken" << QKeySequence();
        QTest::newRow("close") << "mnuClose" << "&Beenden" << QKeySequence(Qt::Key_F9);
        QTest::newRow("hint") << "mnuHint" << "&Vorschlag verlangen" << QKeySequence(Qt::Key_F1);
        QTest::newRow("full") << "mnuCalculateFull" << "Spiel &fertig rechnen" << QKeySequence();
        QTest::newRow("check") << "mnuCheckField" << "&Aktuelles Feld überprüfen" << QKeySequence(Qt::Key_F2);
        QTest::newRow("wrong") << "mnuShowWrong" << "Falsche &Zahlen anzeigen" << QKeySequence(Qt::Key_F3);
        QTest::newRow("new") << "mnuCalculateNew" << "Neu &rechnen erzwingen" << QKeySequence(Qt::Key_F5);
        QTest::newRow("possibilities") << "mnuPossibilities" << "Anzeige &Möglichkeiten" << QKeySequence(Qt::Key_F6);
        QTest::newRow("mark") << "mnuMark" << "&Eingaben markieren" << QKeySequence(Qt::Key_F11);
        QTest::newRow("info") << "mnuInfo" << "&Info" << QKeySequence();
        QTest::newRow("help") << "mnuShowHelp" << "&Hilfe" << QKeySequence();
        QTest::newRow("language") << "mnuLanguage" << "In &English please" << QKeySequence();
    }
    void theMenuTreeHasItsCaptionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        // findChild searches every level below the window by object name, so an action inside a
        // submenu is found; a missing action fails its row here.
        auto* action = f->window->findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void theHintLineFollowsThePointer_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("hint");
        // The x values are pixels along the bar at height 14. The separator row and the row right
        // of the last button show that a point with no button takes a neighbour's hint: the
        // separator takes the next button's, and a point past the end takes the last one's.
        QTest::newRow("first button") << 5 << "Neues leichtes Spiel erzeugen...";
        QTest::newRow("second") << 30 << "Neues mittleres Spiel erzeugen...";
        QTest::newRow("third") << 60 << "Neues schweres Spiel erzeugen...";
        QTest::newRow("separator") << 74 << "Vorschlag verlangen...";
        QTest::newRow("hint") << 90 << "Vorschlag verlangen...";
        QTest::newRow("check") << 110 << "Feld überprüfen...";
        QTest::newRow("possibilities") << 140 << "Möglichkeiten ein/ausschalten";
        QTest::newRow("wrong") << 160 << "Falsche Zahlen anzeigen...";
        QTest::newRow("recalculate") << 180 << "Spiel im Hintergrund neu rechnen...";
        QTest::newRow("right of the last") << 300 << "Spiel im Hintergrund neu rechnen...";
    }
    void theHintLineFollowsThePointer()
    {
        QFETCH(int, x);
        QFETCH(QString, hint);
        QWidget* bar = f->window->barSymbol;
        // childAt returns null over a gap, so the press then goes to the bar itself, which must
        // work out the hint from the position.
        QWidget* target = bar->childAt(x, 14) ? bar->childAt(x, 14) : bar;
        // The point is mapped into the target's own coordinates because QTest delivers the press
        // relative to the widget it is given.
        const QPoint at = target->mapFrom(bar, QPoint(x, 14));
        // Pressing shows the hint line with the hint for the position, and releasing hides it
        // again.
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QVERIFY(f->window->lblIcons->isVisible());
        QCOMPARE(f->window->lblIcons->text(), hint);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        QVERIFY(!f->window->lblIcons->isVisible());
    }

    void theHintBoundsGoToTheRightNeighbour()
    {
        // HintFor takes a position on the bar: 329 still gives the first hint and 330 already
        // gives the second, so a boundary value belongs to the button on its right; 2625 falls to
        // the last hint.
        QCOMPARE(clsSymbolBar::HintFor(329), QString("Neues leichtes Spiel erzeugen..."));
        QCOMPARE(clsSymbolBar::HintFor(330), QString("Neues mittleres Spiel erzeugen..."));
        QCOMPARE(clsSymbolBar::HintFor(2625), QString("Spiel im Hintergrund neu rechnen..."));
    }

    void theSeparatorDoesNothing()
    {
        // Button index 4 is the separator, and clicking it must give no beep, show no message and
        // leave the window open.
        f->window->barSymbol_ButtonClick(4);
        QCOMPARE(f->dialogs.beeps, 0);
        QVERIFY(f->dialogs.messages.shown.empty());
        QVERIFY(f->window->isVisible());
    }

    void aDamagedStoreIsToldOnceAtStart()
    {
        // The store is closed and released before its file is truncated and filled with 4096
        // letters x, content the store cannot read as settings.
        f->CloseAndReopenStore();
        f->store.reset();
        QFile file(f->storePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
        file.close();
        // A fresh store is opened on the damaged file, and Start must report it in exactly one
        // message.
        f->store = std::make_unique<clsSettingsStore>(f->storePath);
        f->Start();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QVERIFY(f->dialogs.Prompts()[0].contains("konnten nicht gelesen werden"));
        // The message must contain a file name made of the store's own file name followed by
        // ".damaged-".
        QVERIFY(f->dialogs.Prompts()[0].contains(QFileInfo(f->storePath).fileName() + ".damaged-"));
        // No game is restored from the unreadable file, so the first cell stays empty.
        QVERIFY(f->Cell(11)->text().isEmpty());
        f->CloseAndReopenStore(); // the next run finds a sound file
        f->Start();
        // The count stays at one because the second start shows no further message.
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
    }

    void theQuitButtonClosesWhenNothingRuns()
    {
        // With no run going, the button quits and the window is no longer visible.
        QTest::mouseClick(f->window->cmdPanik, Qt::LeftButton);
        QVERIFY(!f->window->isVisible());
    }

    void theQuitButtonCancelsARun()
    {
        // SetPanik gives the button the tag "Cancel" and the cancel caption, and the visible
        // progress block completes the state the window has during a calculation.
        f->window->SetPanik("Cancel", "Berechnung abbrechen");
        f->window->SetProgressVisible(true);
        QTest::mouseClick(f->window->cmdPanik, Qt::LeftButton);
        QVERIFY(f->window->isVisible());
        // In that state the click only sets the cancel flag, clears the tag, restores the quit
        // caption and hides the status frame, so the window stays open.
        QVERIFY(f->window->state.bolCancelled);
        QCOMPARE(f->window->PanikTag(), std::string());
        QCOMPARE(f->window->cmdPanik->text(), QString("Beenden (F9)"));
        QVERIFY(f->window->fmeStatus->isHidden());
    }

    void theProgressBlockIsDrawnWhereTheSolverPutsIt()
    {
        f->window->SetStatusLine("Vorschläge zu rechnen: 12");
        f->window->SetProgressVisible(true);
        f->window->SetProgressLeft(1590);
        // The short wait and DoEvents let pending events run before the widgets are read.
        QTest::qWait(20);
        f->window->DoEvents();
        QCOMPARE(f->window->fmeStatus->title(), QString("Vorschläge zu rechnen: 12"));
        // SetProgressLeft takes twips, so the block's pixel x must equal Twips(1590).
        QCOMPARE(f->window->lblProgress->x(), Twips(1590));
        QVERIFY(f->window->lblProgress->isVisible());
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
