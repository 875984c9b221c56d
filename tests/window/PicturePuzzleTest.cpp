// Puzzles read from pictures in the window: a picture pasted through the clipboard and a
// picture file opened become a new puzzle and are checked at once; a picture without a
// puzzle and a file that is no picture are refused with the reason; the menu entry.
#include "TestPictures.h"
#include "WindowTestCase.h"
#include "clsBoardHistory.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>

namespace {
const QString Other = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const QString Unique = "Das Rätsel hat genau eine Lösung.";
}

class PicturePuzzleTest : public WindowTestCase {
    Q_OBJECT

    // The checked-in picture and its true cells.
    TestPicture Picture(const QString& file)
    {
        // A linear search of the listed test pictures by file name. qFatal stops the test run when
        // none matches, so the function never ends without a return.
        for (const TestPicture& picture : ReadTestPictures())
            if (picture.strFile == file.toStdString())
                return picture;
        qFatal("no test picture %s", qPrintable(file));
    }
    void StartWith(const QString& puzzle)
    {
        f->SetBoard(puzzle);
        // Starting the history after SetBoard makes this board the start of its puzzle.
        W().history->StartHistory();
    }

private slots:
    void aPastedScreenshotIsANewPuzzleAndChecked()
    {
        const TestPicture picture = Picture("clean-01.png");
        StartWith(Other);
        QGuiApplication::clipboard()->setImage(QImage(QString::fromStdString(TestPicturePath(picture.strFile))));
        f->dialogs.messages.answers = { MsgBox::Yes };
        f->Cell(11)->setFocus();
        // Ctrl+V with a picture on the clipboard first asks whether to replace the board. The
        // picture's cells then take the board, and a second message says whether the puzzle has a
        // unique solution.
        QTest::keyClick(f->Cell(11), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->BoardLine(), QString::fromStdString(picture.strCells));
        const QStringList prompts = f->dialogs.Prompts();
        QCOMPARE(prompts.size(), 2);
        QVERIFY(prompts[0].startsWith("Auf dem Spielfeld stehen bereits Zahlen."));
        QVERIFY2(prompts[1].startsWith(Unique), qPrintable(prompts[1]));
    }

    void aPastedPictureIsNotPutOnTheBoardWhenThePlayerSaysNo()
    {
        StartWith(Other);
        QGuiApplication::clipboard()->setImage(QImage(QString::fromStdString(TestPicturePath("clean-01.png"))));
        f->dialogs.messages.answers = { MsgBox::No };
        W().mnuPastePuzzle->trigger();
        QCOMPARE(f->BoardLine(), Other);
        // With No the board keeps Other, and the replace question is the only message: the check
        // after a read does not run.
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
    }

    void anOpenedPhotoIsANewPuzzleAndChecked()
    {
        const TestPicture picture = Picture("photo-02.jpg");
        f->dialogs.openAnswers << QString::fromStdString(TestPicturePath(picture.strFile));
        // The board is empty after init, so an opened photo goes in without the replace question,
        // and the solution check is the only message.
        W().mnuReadPicture->trigger();
        QCOMPARE(f->BoardLine(), QString::fromStdString(picture.strCells));
        QCOMPARE(f->dialogs.opens.size(), 1);
        // The open dialog offers pictures first and all files second.
        QCOMPARE(f->dialogs.opens[0].filter, QString("Bilder (*.png *.jpg *.jpeg);;Alle Dateien (*)"));
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QVERIFY(f->dialogs.Prompts()[0].startsWith(Unique));
    }

    void aPictureWithoutAPuzzleSaysWhy_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("German")
            << false
            << "Im Bild in der Zwischenablage wurde kein Rätsel gefunden:\r\nKein Sudoku-Gitter im Bild gefunden"
            << "Rätsel aus Bild lesen";
        QTest::newRow("English")
            << true << "No puzzle was found in the picture on the clipboard:\r\nNo Sudoku grid found in the picture"
            << "Read Puzzle from Picture";
    }
    void aPictureWithoutAPuzzleSaysWhy()
    {
        QFETCH(bool, english);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        if (english)
            W().mnuLanguage->trigger();
        StartWith(Other);
        // A blank white 400 by 300 image has no grid. The paste leaves the board alone and shows
        // one message with the reason, in the chosen language.
        QImage paper(400, 300, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QGuiApplication::clipboard()->setImage(paper);
        W().mnuPastePuzzle->trigger();
        QCOMPARE(f->BoardLine(), Other);
        QCOMPARE(f->dialogs.Prompts(), QStringList{ prompt });
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::OkExclamation));
        QCOMPARE(QString::fromStdString(f->dialogs.messages.shown[0].title), title);
    }

    void aFileThatIsNoPictureSaysWhy()
    {
        StartWith(Other);
        // A text file from the picture folder is offered as a picture. The message names it with
        // native separators before the reason.
        const QString path = QString::fromStdString(ZENTROW_PUZZLE_DIR) + "/pictures/manifest.txt";
        f->dialogs.openAnswers << path;
        W().mnuReadPicture->trigger();
        QCOMPARE(f->BoardLine(), Other);
        QCOMPARE(f->dialogs.Prompts(),
            QStringList{ "Im Bild wurde kein Rätsel gefunden:\r\n" + QDir::toNativeSeparators(path)
                + "\r\nDie Datei ist kein Bild" });
    }

    void theEntrySitsInTheGameMenuAndSpeaksEnglish()
    {
        QAction* entry = W().findChild<QAction*>("mnuReadPicture");
        QVERIFY(entry);
        // The entry must be one of the game menu's actions, found by its object name.
        QVERIFY(W().mnuSpiel->actions().contains(entry));
        QCOMPARE(entry->text(), QString("Rätsel aus B&ild lesen ..."));
        QCOMPARE(entry->shortcut().toString(), QString("Ctrl+Shift+O"));
        // Switching the language changes the caption of the same action object.
        W().mnuLanguage->trigger();
        QCOMPARE(entry->text(), QString("Read Puzzle from P&icture ..."));
    }
};

QTEST_MAIN(PicturePuzzleTest)
#include "PicturePuzzleTest.moc"
