/*
 * Checks the note box and the pens of the main window. A double click on a cell shows the
 * txtVorschlag box with a placeholder and a save button whose "Tag" property holds the cell
 * number. Enter or the button stores the text on that cell and clears the tag, while moving the
 * focus to another cell drops it. A click on one of the lblBlack labels picks a pen colour for the
 * digits typed next and opens the txtVerwendung box, whose text becomes the label's caption and is
 * stored as the setting "Color" plus the label's number.
 */
#include "WindowTestCase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class NotesAndPensTest : public WindowTestCase {
    Q_OBJECT

    void DoubleClick(int index)
    {
        // The cell gets the focus before the double click, and the tests below check that the
        // focus comes back to it after the note is stored.
        f->Cell(index)->setFocus();
        QTest::mouseDClick(f->Cell(index), Qt::LeftButton);
    }

private slots:

    void enterStoresTheNoteOnTheCell()
    {
        DoubleClick(34);
        QVERIFY(W().txtVorschlag->isVisible());
        QVERIFY(W().cmdSaveNotes->isVisible());
        QCOMPARE(W().txtVorschlag->text(), QString("Feldnotizen schreiben Sie hier"));
        // The save button carries the cell number as text in its "Tag" property, and the note goes
        // to that cell when it is stored.
        QCOMPARE(W().cmdSaveNotes->property("Tag").toString(), QString("34"));
        QVERIFY(W().txtVorschlag->hasFocus());
        QCOMPARE(W().txtVorschlag->cursorPosition(), W().txtVorschlag->text().size());

        QTest::keyClicks(W().txtVorschlag, " 3 oder 7");
        QTest::keyClick(W().txtVorschlag, Qt::Key_Return);
        QCOMPARE(f->Cell(34)->Note(), QString("Feldnotizen schreiben Sie hier 3 oder 7"));
        QVERIFY(f->Cell(34)->hasFocus());
        QCOMPARE(W().state.lngCurrentField, 34);
        QVERIFY(W().txtVorschlag->isHidden());
        QVERIFY(W().cmdSaveNotes->isHidden());
        QCOMPARE(W().cmdSaveNotes->property("Tag").toString(), QString());
    }

    void aClickIntoTheBoxEmptiesThePlaceholder()
    {
        DoubleClick(12);
        // A click into the box removes the placeholder, so only the typed words become the note.
        QTest::mouseClick(W().txtVorschlag, Qt::LeftButton);
        QVERIFY(W().txtVorschlag->text().isEmpty());
        QTest::keyClicks(W().txtVorschlag, "nur 5");
        QTest::mouseClick(W().cmdSaveNotes, Qt::LeftButton);
        QCOMPARE(f->Cell(12)->Note(), QString("nur 5"));

        DoubleClick(12); // the note comes back into the box; an empty one removes it
        QCOMPARE(W().txtVorschlag->text(), QString("nur 5"));
        W().txtVorschlag->clear();
        QTest::keyClick(W().txtVorschlag, Qt::Key_Return);
        QVERIFY(f->Cell(12)->Note().isEmpty());
    }

    void anotherCellDropsTheNote()
    {
        DoubleClick(12);
        QTest::keyClicks(W().txtVorschlag, "x");
        // Moving the focus to another cell hides the box, clears the tag and drops the typed "x"
        // without storing it.
        f->Cell(55)->setFocus();
        QVERIFY(W().txtVorschlag->isHidden());
        QCOMPARE(W().cmdSaveNotes->property("Tag").toString(), QString());
        QVERIFY(f->Cell(12)->Note().isEmpty());
    }

    void aCellShowingCandidatesTakesANote()
    {
        // With candidates shown in the cells, a double click on empty cell 77 still opens the note
        // box for that cell.
        W().board->mnuPossibilities_Click();
        DoubleClick(77);
        QVERIFY(W().txtVorschlag->isVisible());
        QCOMPARE(W().cmdSaveNotes->property("Tag").toString(), QString("77"));
    }

    void aPenColoursTheNextDigitsAndKeepsItsCaption()
    {
        f->Type(11, "1");
        // Clicking pen label 3 frames only that label among 0 to 6, makes red the pen and shows
        // the caption box with its default text.
        QTest::mouseClick(W().lblBlack[3], Qt::LeftButton);
        for (int n = 0; n <= 6; ++n)
            QCOMPARE(W().lblBlack[n]->frameShape(), n == 3 ? QFrame::Box : QFrame::NoFrame);
        QCOMPARE(W().state.lngPenColor, QColor(255, 0, 0));
        QVERIFY(W().txtVerwendung->isVisible());
        QVERIFY(W().cmdSaveVerwendung->isVisible());
        QCOMPARE(W().txtVerwendung->text(), QString("Verwendung"));

        QTest::mouseClick(W().txtVerwendung, Qt::LeftButton);
        QVERIFY(W().txtVerwendung->text().isEmpty());
        QTest::keyClicks(W().txtVerwendung, "Vermutung");
        QTest::keyClick(W().txtVerwendung, Qt::Key_Return);
        QCOMPARE(W().lblBlack[3]->text(), QString("Vermutung"));
        QVERIFY(W().txtVerwendung->isHidden());
        // The new caption is stored at once under Settings/Color3.
        QCOMPARE(f->store->GetSetting("Settings", "Color3"), QString("Vermutung"));

        // Cell 12 is typed after the red pen was chosen and cell 11 before, so only cell 12 is
        // red.
        f->Type(12, "2");
        QCOMPARE(f->Cell(12)->ForeColor(), QColor(255, 0, 0));
        QCOMPARE(f->Cell(11)->ForeColor(), QColor(0, 0, 0));

        // After a restart the caption is still there, but the pen is back to black with label 0
        // framed.
        f->CloseAndReopenStore();
        f->Start();
        QCOMPARE(f->window->lblBlack[3]->text(), QString("Vermutung"));
        QCOMPARE(f->window->state.lngPenColor, QColor(0, 0, 0));
        QCOMPARE(f->window->lblBlack[0]->frameShape(), QFrame::Box);
        QCOMPARE(f->Cell(12)->ForeColor(), QColor(255, 0, 0)); // the digits keep their pens
        QCOMPARE(f->Cell(11)->ForeColor(), QColor(0, 0, 0));
    }

    void aSavedGameKeepsThePensOfItsDigits()
    {
        QTest::mouseClick(W().lblBlack[1], Qt::LeftButton);
        f->Type(11, "1");
        f->dialogs.inputAnswers << "Blau";
        W().bolSaveGame->trigger();
        // The digit is deleted after saving, and loading game 1 with Yes brings back both the
        // digit and its pen colour.
        f->Key(11, Qt::Key_Delete);
        f->dialogs.messages.answers = { MsgBox::Yes };
        W().mnuLoadGame[1]->trigger();
        QCOMPARE(f->Cell(11)->text(), QString("1"));
        QCOMPARE(f->Cell(11)->ForeColor(), QColor(0, 0, 128));
    }

    void anEmptyCaptionIsStoredEmpty()
    {
        // The caption is stored before Start so the window reads it when it starts.
        f->store->SaveSetting("Settings", "Color5", "Alt");
        f->Start();
        QTest::mouseClick(W().lblBlack[5], Qt::LeftButton);
        QCOMPARE(W().txtVerwendung->text(), QString("Alt"));
        W().txtVerwendung->clear();
        QTest::mouseClick(W().cmdSaveVerwendung, Qt::LeftButton);
        QCOMPARE(f->store->GetSetting("Settings", "Color5", "<none>"), QString(""));
        QTest::mouseClick(W().lblBlack[5], Qt::LeftButton);
        // An empty caption opens the box with the default text again.
        QCOMPARE(W().txtVerwendung->text(), QString("Verwendung"));
    }
};

QTEST_MAIN(NotesAndPensTest)
#include "NotesAndPensTest.moc"
