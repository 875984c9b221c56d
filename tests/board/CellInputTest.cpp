// One character a cell, whatever way text comes in: keys with Alt, Meta or Super, the
// cell's context menu, the middle click's primary selection, drag and drop and input
// methods; a given takes none. Runs on a real X server, which keeps the primary selection.
#include "BoardColors.h"
#include "WindowTestCase.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

namespace {
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const QString Solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
}

class CellInputTest : public WindowTestCase {
    Q_OBJECT

    // Each way text comes into cell `index`, with the text.
    void ComeIn(const QString& how, int index, const QString& text)
    {
        clsFieldBox* cell = f->Cell(index);
        cell->setFocus();
        if (how == "context menu") {
            QGuiApplication::clipboard()->setText(text);
            QContextMenuEvent open(QContextMenuEvent::Mouse, cell->rect().center(), cell->mapToGlobal(cell->rect().center()));
            QApplication::sendEvent(cell, &open);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* entry : menu->actions())
                if (entry->text().section('\t', 0, 0) == QLineEdit::tr("&Paste") && entry->isEnabled())
                    entry->trigger();
            menu->close();
        } else if (how == "middle click") {
            QVERIFY(QGuiApplication::clipboard()->supportsSelection());
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(cell, Qt::MiddleButton, {}, cell->rect().center());
        } else if (how == "drop") {
            QMimeData dropped;
            dropped.setText(text);
            QDragEnterEvent enter(cell->rect().center(), Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QApplication::sendEvent(cell, &enter);
            QDropEvent drop(QPointF(cell->rect().center()), Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QApplication::sendEvent(cell, &drop);
        } else {
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QApplication::sendEvent(cell, &composed);
        }
    }

private slots:
    void keysWithAltMetaOrSuperWriteNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+3") << int(Qt::Key_3) << int(Qt::AltModifier);
        QTest::newRow("Super+4") << int(Qt::Key_4) << int(Qt::MetaModifier);
        QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier);
        QTest::newRow("Alt+Shift+S") << int(Qt::Key_S) << int(Qt::AltModifier | Qt::ShiftModifier);
    }
    void keysWithAltMetaOrSuperWriteNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        f->Type(33, "1");
        f->Key(33, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f->Cell(33)->text(), QString("1"));
        f->Key(34, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f->Cell(34)->text(), QString());
        f->Key(34, Qt::Key_7, Qt::KeypadModifier); // the keypad's digits are digits
        QCOMPARE(f->Cell(34)->text(), QString("7"));
    }

    void everyOtherWayGivesTheCellOneCharacter_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("context menu") << "context menu" << "123456789" << "1";
        QTest::newRow("middle click") << "middle click" << "98765" << "9";
        QTest::newRow("drop") << "drop" << " 567" << "5";
        QTest::newRow("input method") << "input method" << "13" << "1";
    }
    void everyOtherWayGivesTheCellOneCharacter()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        f->Type(33, "4");
        ComeIn(how, 33, text);
        QCOMPARE(f->Cell(33)->text(), kept);
        ComeIn(how, 34, text);
        QCOMPARE(f->Cell(34)->text(), kept);
        QCOMPARE(f->Cell(34)->ForeColor(), W().state.lngPenColor); // through the change handling, as typed

        f->dialogs.messages.answers = { MsgBox::Yes }; // the player's digits may go
        f->Paste(Puzzle); // a given takes nothing
        const int beeps = f->dialogs.beeps;
        ComeIn(how, 11, text);
        QCOMPARE(f->Cell(11)->text(), QString("5"));
        QVERIFY(f->dialogs.beeps <= beeps + 1);
        ComeIn(how, 13, text);
        QCOMPARE(f->Cell(13)->text(), kept);
    }

    void onlyOneDigitInEveryCellMakesTheBoardGreen()
    {
        // A board stored with longer texts, which no way of input writes any more.
        for (int i = 0; i < 81; ++i)
            f->store->SaveSetting("CurrentGame", clsGameStore::CellKey(i), i == 0 ? "13" : i == 1 ? "44" : i == 80 ? "" : Solution.mid(i, 1));
        f->Start();
        f->Type(99, "9");
        QCOMPARE(f->Cell(55)->BackColor(), BoardColors::Normal); // no rule is broken, yet the board is not done
        f->Type(11, "5");
        f->Type(12, "3");
        QCOMPARE(f->Cell(55)->BackColor(), BoardColors::Finished);
    }
};

QTEST_MAIN(CellInputTest)
#include "CellInputTest.moc"
