/*
 * Plays the window with key events alone. F10 and Alt with a letter open menus, and each menu
 * level must give every entry its own letter in both languages. Alt with a digit takes a pen, and
 * Shift+F2 and Escape handle the note box and the pen caption box. Helpers find the open popup,
 * close the menus until the focus is back on a cell, and pick out the entries a letter can reach.
 * After each menu, the tests check that the cell has its focus again and that no key typed a digit
 * into it.
 */
#include "WindowTestCase.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <algorithm>

// The window played with the keyboard alone, with the real keys.
class KeyboardTest : public WindowTestCase {
    Q_OBJECT

    QWidget* OpenMenu() const { return QApplication::activePopupWidget(); }

    // Escape until no menu is open and the menu bar has let go of the keyboard.
    void CloseMenus()
    {
        // Escape closes one popup level at a time, so the loop runs until no menu is open.
        while (QWidget* menu = OpenMenu())
            QTest::keyClick(menu, Qt::Key_Escape);
        // The menu bar can keep the focus after its last menu closes, and one more Escape gives
        // the focus back.
        if (W().menuBar()->hasFocus())
            QTest::keyClick(W().menuBar(), Qt::Key_Escape);
    }

    // The entries of a menu that a mnemonic can reach: shown, with a letter, not a game's name.
    static QList<QAction*> Entries(const QList<QAction*>& actions)
    {
        QList<QAction*> entries;
        for (QAction* action : actions) {
            const QString text = action->text();
            const bool letter = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
            // Entries marked playerText carry a game's name, so their letters are not checked.
            if (action->isVisible() && !action->isSeparator() && letter && !action->property("playerText").toBool())
                entries.append(action);
        }
        return entries;
    }

    void SwitchTo(bool english)
    {
        if (english)
            W().mnuLanguage->trigger();
        // Without the switch, the language stays the one the window starts in.
        QCOMPARE(W().module.strLanguageCode, QString(english ? "EN" : "SG"));
    }

private slots:
    void f10OpensTheFirstMenuAndTheArrowsTheOthers()
    {
        f->Key(34, Qt::Key_F10);
        // QTRY waits, because the menu opens through the event loop.
        QTRY_COMPARE(OpenMenu(), static_cast<QWidget*>(W().mnuSpiel));
        QTest::keyClick(OpenMenu(), Qt::Key_Right);
        QTRY_COMPARE(OpenMenu(), static_cast<QWidget*>(W().mnuHelp));
        CloseMenus();
        QTRY_VERIFY(f->Cell(34)->hasFocus()); // the current cell shows its frame again
        QVERIFY(f->Cell(34)->text().isEmpty());
    }

    void altAndALetterOpensItsMenuAndTypesNothing_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Spiel") << false << int(Qt::Key_S) << "mnuSpiel";
        QTest::newRow("Spielhilfen") << false << int(Qt::Key_H) << "mnuHelp";
        QTest::newRow("Stift") << false << int(Qt::Key_T) << "mnuPen";
        QTest::newRow("Game") << true << int(Qt::Key_G) << "mnuSpiel";
        QTest::newRow("Solving Aids") << true << int(Qt::Key_A) << "mnuHelp";
        QTest::newRow("Pen") << true << int(Qt::Key_P) << "mnuPen";
    }
    void altAndALetterOpensItsMenuAndTypesNothing()
    {
        QFETCH(bool, english);
        QFETCH(int, key);
        QFETCH(QString, menu);
        SwitchTo(english);
        f->Key(56, Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(OpenMenu());
        QCOMPARE(OpenMenu()->objectName(), menu);
        CloseMenus();
        QTRY_VERIFY(f->Cell(56)->hasFocus());
        QVERIFY(f->Cell(56)->text().isEmpty());
        f->Key(56, Qt::Key_Q, Qt::AltModifier); // no menu's letter: nothing at all
        QVERIFY(!OpenMenu());
        QVERIFY(f->Cell(56)->text().isEmpty());
    }

    void everyEntryHasALetterOfItsOwn_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Deutsch") << false;
        QTest::newRow("English") << true;
    }
    void everyEntryHasALetterOfItsOwn()
    {
        QFETCH(bool, english);
        SwitchTo(english);
        // The first level holds the menu bar's own entries, and each menu named with mnu adds its
        // entries as one more level.
        QList<QList<QAction*>> levels{ W().menuBar()->actions() };
        for (QMenu* menu : W().findChildren<QMenu*>())
            if (menu->objectName().startsWith("mnu")) // the window's menus, not a cell's context menu
                levels.append(menu->actions());
        for (const QList<QAction*>& level : levels) {
            QSet<QString> letters;
            for (QAction* entry : Entries(level)) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
                // Only mnuLoadGame and mnuDeleteGame may have no letter.
                QVERIFY2(!mnemonic.isEmpty() || entry->objectName() == "mnuLoadGame" || entry->objectName() == "mnuDeleteGame",
                    qPrintable("without a letter: " + entry->text()));
                if (mnemonic.isEmpty())
                    continue;
                // A letter used twice on the same level fails the test with the entry's text.
                QVERIFY2(!letters.contains(mnemonic.toString()), qPrintable("letter taken twice: " + entry->text()));
                letters.insert(mnemonic.toString());
            }
        }
        QVERIFY(levels.size() >= 8); // the menu bar, its four menus and the submenus
    }

    void theLettersWorkInsideAnOpenMenu()
    {
        f->Key(23, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(OpenMenu(), static_cast<QWidget*>(W().mnuPen));
        // Inside the open pen menu, 4 takes the fourth pen, which is red, and closes the menu.
        QTest::keyClick(OpenMenu(), Qt::Key_4);
        QTRY_VERIFY(!OpenMenu());
        QCOMPARE(W().state.lngPenColor, QColor(255, 0, 0));
        QVERIFY(W().mnuPenColor[3]->isChecked());
        CloseMenus();
        QTRY_VERIFY(f->Cell(23)->hasFocus());
        QTest::keyClick(f->Cell(23), Qt::Key_7);
        QCOMPARE(f->Cell(23)->ForeColor(), QColor(255, 0, 0));
    }

    void altAndADigitTakesAPen_data()
    {
        QTest::addColumn<int>("pen");
        QTest::addColumn<QColor>("color");
        QTest::newRow("1 schwarz") << 0 << QColor(0, 0, 0);
        QTest::newRow("2 dunkelblau") << 1 << QColor(0, 0, 128);
        QTest::newRow("3 orange") << 2 << QColor(255, 128, 0);
        QTest::newRow("4 rot") << 3 << QColor(255, 0, 0);
        QTest::newRow("5 grün") << 4 << QColor(0, 255, 0);
        QTest::newRow("6 magenta") << 5 << QColor(255, 0, 255);
        QTest::newRow("7 grau") << 6 << QColor(128, 128, 128);
    }
    void altAndADigitTakesAPen()
    {
        QFETCH(int, pen);
        QFETCH(QColor, color);
        // Takes another pen first so that the change can be seen: pen 7 when testing pen 1, and
        // pen 1 otherwise.
        f->Key(45, pen == 0 ? Qt::Key_7 : Qt::Key_1, Qt::AltModifier); // from another pen
        // Qt's digit keys have consecutive codes, so pen 3 is reached with Key_4.
        f->Key(45, Qt::Key(Qt::Key_1 + pen), Qt::AltModifier);
        QCOMPARE(W().state.lngPenColor, color);
        for (int n = 0; n <= 6; ++n) {
            // Only the chosen pen's label has a box frame, and only its menu entry is checked.
            QCOMPARE(W().lblBlack[n]->frameShape(), n == pen ? QFrame::Box : QFrame::NoFrame);
            QCOMPARE(W().mnuPenColor[n]->isChecked(), n == pen);
        }
        QVERIFY(f->Cell(45)->hasFocus());
        QVERIFY(f->Cell(45)->text().isEmpty()); // the digit went to the pen, not into the cell
        QTest::keyClick(f->Cell(45), Qt::Key_2);
        QCOMPARE(f->Cell(45)->ForeColor(), color);
    }

    void aClickOnAPenMovesTheMenuMark()
    {
        QTest::mouseClick(W().lblBlack[5], Qt::LeftButton);
        QVERIFY(W().mnuPenColor[5]->isChecked());
        QVERIFY(!W().mnuPenColor[0]->isChecked());
    }

    void shiftF2OpensTheNoteEnterKeepsItEscapeDropsIt()
    {
        // Shift+F2 opens the note box for cell 34, and the save button's Tag holds that index.
        f->Key(34, Qt::Key_F2, Qt::ShiftModifier);
        QVERIFY(W().txtVorschlag->isVisible());
        QVERIFY(W().txtVorschlag->hasFocus());
        QCOMPARE(W().cmdSaveNotes->property("Tag").toString(), QString("34"));
        // The text is selected first, so the typing replaces anything already in the box.
        W().txtVorschlag->selectAll();
        QTest::keyClicks(W().txtVorschlag, "3 oder 8");
        QTest::keyClick(W().txtVorschlag, Qt::Key_Return);
        QCOMPARE(f->Cell(34)->Note(), QString("3 oder 8"));
        QVERIFY(f->Cell(34)->hasFocus());

        QTest::keyClick(f->Cell(34), Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(W().txtVorschlag->text(), QString("3 oder 8"));
        QTest::keyClicks(W().txtVorschlag, " oder 9");
        // Escape drops the appended text, clears the Tag and keeps the note that was saved.
        QTest::keyClick(W().txtVorschlag, Qt::Key_Escape);
        QVERIFY(W().txtVorschlag->isHidden());
        QVERIFY(W().cmdSaveNotes->isHidden());
        QCOMPARE(W().cmdSaveNotes->property("Tag").toString(), QString());
        QCOMPARE(f->Cell(34)->Note(), QString("3 oder 8"));
        QVERIFY(f->Cell(34)->hasFocus());
        QCOMPARE(W().state.lngCurrentField, 34);
    }

    void escapeClosesThePenCaptionBox()
    {
        // Alt+3 on cell 67 shows the caption box for the third pen's label, lblBlack[2].
        f->Key(67, Qt::Key_3, Qt::AltModifier);
        QVERIFY(W().txtVerwendung->isVisible());
        W().txtVerwendung->setFocus();
        QTest::keyClicks(W().txtVerwendung, "x");
        // Escape drops the typed x, so the label and the stored Color2 stay empty.
        QTest::keyClick(W().txtVerwendung, Qt::Key_Escape);
        QVERIFY(W().txtVerwendung->isHidden());
        QVERIFY(W().cmdSaveVerwendung->isHidden());
        QVERIFY(W().lblBlack[2]->text().isEmpty());
        QVERIFY(f->store->GetSetting("Settings", "Color2").isEmpty());
        QVERIFY(f->Cell(67)->hasFocus());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
