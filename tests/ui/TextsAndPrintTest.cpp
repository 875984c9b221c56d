/*
 * Drives the fixture's window through its help, about box, language switch and print commands, and
 * checks the texts that reach `f->dialogs`, the settings store and the translation inventory.
 * `f->dialogs` records each box in `messages.shown` and answers from `messages.answers` in order.
 * The about box is modal, so `WithAbout` queues its checks on a zero timer before it triggers the
 * menu entry, and the checks then run inside the box's wait. `initTestCase` points HOME and
 * XDG_CONFIG_HOME at a temporary folder once for the whole class, so the documents folder that
 * printing writes to lies inside it.
 */
#include "WindowTestCase.h"
#include "WindowTexts.h"
#include "clsSymbolBar.h"
#include "frmAbout.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QPushButton>

namespace {
// The whole prompt expected when no translation can be loaded, CR LF breaks included; two tests
// compare it as one string.
const std::string MissingTranslation = "Translation not found. Please install this software correctly.\r\n\r\n"
                                       "For German Language only the EXE-file will be downloaded. \r\n"
                                       "If you switch to English, you need to install the Zentrow Sudoku by running the setup program.";
}

// `home` lives as long as the test object, so every test slot sees the same HOME set in
// `initTestCase`.
class TextsAndPrintTest : public WindowTestCase {
    Q_OBJECT
    QTemporaryDir home;

    // Sends the move event straight to the widget with no button pressed, so the about box's hover
    // handling runs at once without moving the real cursor; the global position is mapped from
    // `at` so both positions agree.
    static void MoveMouse(QWidget* over, QPoint at)
    {
        // `at` is in the coordinates of `over`; the second test sends to the box itself at (5,
        // 300), away from the icon.
        QMouseEvent move(QEvent::MouseMove, at, over->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
    }

    // Runs `inside` while the about box waits, then lets the box end as the code says.
    void WithAbout(const std::function<void(frmAbout&)>& inside)
    {
        // The zero timer only fires once an event loop runs, which is the modal wait that
        // `mnuInfo` starts at the end of this method; so `inside` runs while the box is open.
        QTimer::singleShot(0, this, [this, inside] {
            inside(*W().about);
            // A failed QCOMPARE returns from `inside` early and leaves the box open; rejecting it
            // here ends the modal wait, so `trigger` returns and the failure can be reported.
            if (W().about && W().about->isVisible()) // a check failed inside: end the wait
                W().about->reject();
        });
        W().mnuInfo->trigger();
    }

private slots:
    // Must run before any window looks up standard paths, or the documents folder would resolve
    // outside the temporary home.
    void initTestCase()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    }

    void theHelpComesInTwoBoxes()
    {
        // Help arrives as two boxes, both with the title "Hilfe" and button code 64; the first
        // keeps CR LF paragraph breaks, and the second is one paragraph with none.
        W().mnuShowHelp->trigger();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));
        for (const auto& shown : f->dialogs.messages.shown) {
            QCOMPARE(shown.title, std::string("Hilfe"));
            QCOMPARE(shown.buttons, 64);
        }
        // `Prompts` gives the prompts in the order shown, so index 0 is the first box.
        const QStringList prompts = f->dialogs.Prompts();
        QVERIFY(prompts[0].startsWith("Dieses Programm hilft Ihnen bei der Auflösung der Sudoku-Spiele."));
        QVERIFY(prompts[0].contains("überprüfen.\r\nDoppelklicken Sie auf ein Feld um Notizen für das Feld zu hinterlegen (werden nicht abgespeichert).\r\n\r\nEs kann sein"));
        QVERIFY(prompts[0].endsWith("versuchen es nochmals."));
        QVERIFY(prompts[1].startsWith("Die Berechnung basiert auf 2 Arten."));
        QVERIFY(prompts[1].contains("eingesetzt, wo nur eine Möglichkeit besteht (Modus A). Wenn dies das Sudoku noch nich auflöst"));
        QVERIFY(!prompts[1].contains("\r\n"));
    }

    // Checks the box's texts, its title font, its place relative to the main window and its hover
    // frame, then that Escape and Return each close it and clear `W().about`.
    void theAboutBoxSitsBesideTheWindow()
    {
        WithAbout([this](frmAbout& about) {
            QCOMPARE(about.windowTitle(), QString("Zentrow Sudoku Resolver"));
            QCOMPARE(about.lblVersion->text(), QString("Version 2.1"));
            QCOMPARE(about.lblTitle->text(), QString("Zentrow Sudoku Resolver"));
            QCOMPARE(about.lblTitle->font().pointSizeF(), 18.0);
            // The box opens at a fixed offset of (-9, 37) from the main window's position, with a
            // fixed size of 495 by 334.
            QCOMPARE(about.pos(), W().pos() + QPoint(-9, 37));
            QCOMPARE(about.size(), QSize(495, 334));
            QVERIFY(about.fmeOtherSoftware->isHidden());
            // Hovering the icon at (5, 5) shows the other-software frame, and moving over the
            // lower part of the box at (5, 300) hides it again.
            MoveMouse(about.picIcon, QPoint(5, 5));
            QVERIFY(about.fmeOtherSoftware->isVisible());
            MoveMouse(&about, QPoint(5, 300));
            QVERIFY(about.fmeOtherSoftware->isHidden());
            QVERIFY(about.cmdOK->isDefault());
            QTest::keyClick(&about, Qt::Key_Escape);
        });
        // After Escape the window no longer holds the box; the next test does the same with
        // Return, which works because `cmdOK` is the default button.
        QVERIFY(!W().about);
        WithAbout([](frmAbout& about) { QTest::keyClick(&about, Qt::Key_Return); });
        QVERIFY(!W().about);
    }

    // Builds the window on an inventory path where no file exists, so clicking the about icon
    // reports the missing translation and then asks whether to create an inventory.
    void theIconWithoutTranslationOffersANewInventory()
    {
        // An inventory path where nothing is installed.
        f->window.reset();
        f->window = std::make_unique<frmResolver>(*f->store, f->dialogs, home.filePath("missing.xml"));
        f->window->show();
        // The answers are used in order: Ok for the missing-translation box, then No for the
        // create question.
        f->dialogs.messages.answers = { MsgBox::Ok, MsgBox::No };
        WithAbout([](frmAbout& about) { about.picIcon_Click(); });
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));
        QCOMPARE(f->dialogs.messages.shown[0].prompt, MissingTranslation);
        QCOMPARE(f->dialogs.messages.shown[1].prompt, std::string("Create new Translation Inventory?"));
        QCOMPARE(f->dialogs.messages.shown[1].title, std::string("New Iventory"));
        QCOMPARE(f->dialogs.messages.shown[1].buttons, 36);
        // After No the box is only hidden, so `W().about` still points to it.
        QVERIFY(W().about && W().about->isHidden()); // hidden, still loaded

        f->dialogs.messages.answers = { MsgBox::Ok, MsgBox::Yes };
        // Second round, answering Yes: the inner timer is queued before `picIcon_Click`, so it
        // fires inside the modal loop of the inventory editor that Yes opens and closes it; this
        // lets the click return and the about box end.
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); }); // the editor
            W().about->picIcon_Click();
        });
        W().mnuInfo->trigger();
        // Creating the inventory does not load it as a translation, but the file written at
        // missing.xml already holds sources from both the about box and the main window.
        QVERIFY(!W().module.bolTranslationLoaded);
        clsTranslation saved;
        saved.OpenInventory(home.filePath("missing.xml"));
        QVERIFY(saved.Inventory().Lookup("frmAbout", "Version 2.1"));
        QVERIFY(saved.Inventory().Lookup("frmResolver", "Spiel fertig rechnen"));
    }

    // A pen caption saved by the player ("Vermutung" for Color3) must survive the switch, while
    // menus and frames turn English.
    void theLanguageSwitchTranslatesAndKeepsPenCaptions()
    {
        f->store->SaveSetting("Settings", "Color3", "Vermutung");
        f->Start();
        W().mnuLanguage->trigger();
        // The switch stores the new code; it moves between "EN" and "SG", as the switch back later
        // shows.
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("EN"));
        QCOMPARE(W().mnuSpiel->title(), QString("Game"));
        QCOMPARE(W().mnuCheckField->text(), QString("Check Current Cell"));
        // The language entry itself offers the other language, so in English it reads in German.
        QCOMPARE(W().mnuLanguage->text(), QString("Auf Deutsch, bitte"));
        QCOMPARE(W().Frame2->title(), QString("Choose Pen Color"));
        QCOMPARE(W().lblBlack[3]->text(), QString("Vermutung"));

        // Reopening the store and starting again shows the code is read at start: the new window
        // comes up in English without a switch.
        f->CloseAndReopenStore(); // the next start is English
        f->Start();
        QCOMPARE(W().mnuSpiel->title(), QString("Game"));
        QCOMPARE(W().cmdPanik->text(), QString("Exit (F9)"));
        WithAbout([](frmAbout& about) {
            QCOMPARE(about.Label1->text(), QString("More clever programs (freeware or shareware) from Zentrow:"));
            about.accept();
        });

        W().mnuLanguage->trigger();
        // Switching back writes "SG", and the pen caption still keeps the player's text.
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("SG"));
        QCOMPARE(W().mnuSpiel->title(), QString("Spiel"));
        QCOMPARE(W().lblBlack[3]->text(), QString("Vermutung"));
        WithAbout([](frmAbout& about) {
            QCOMPARE(about.Label1->text(), QString("Weitere clevere Programme (Freeware oder Shareware) von Zentrow:"));
            about.accept();
        });
    }

    // Stores "EN" but points the new window at an inventory that does not exist: the constructor
    // alone shows the missing-translation box and the menus stay German.
    void aMissingTranslationIsToldAndTheCodeStillSwitches()
    {
        f->store->SaveSetting("Settings", "LanguageCode", "EN");
        f->window.reset();
        f->window = std::make_unique<frmResolver>(*f->store, f->dialogs, home.filePath("nothing.xml"));
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.messages.shown[0].prompt, MissingTranslation);
        QCOMPARE(W().mnuSpiel->title(), QString("Spiel"));
        // The switch still writes "SG" even though nothing could be loaded, and it reports the
        // missing translation a second time.
        W().mnuLanguage->trigger();
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("SG"));
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));

        // Any code other than the two known ones is treated like German, so one switch leads to
        // "EN".
        f->store->SaveSetting("Settings", "LanguageCode", "FR"); // another code: switched to English
        f->Start();
        W().mnuLanguage->trigger();
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("EN"));
    }

    // After switching to English, drives paths that produce run-time texts so that the translation
    // adds each text it does not know. It then requires a translation for every inventory entry,
    // and an entry for every text shown on the main window and on an about box.
    void everyTextHasItsEnglish()
    {
        W().mnuLanguage->trigger();
        QVERIFY(W().module.bolTranslationLoaded);
        // Every run-time text passes through the translation, which adds what it does
        // not know: afterwards nothing may stand untranslated.
        for (int x = 0; x < 4000; x += 150)
            W().barSymbol_MouseDown(x);
        f->SetBoard("........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3");
        // Lets queued events run after the board is set, before the calculation starts.
        QTest::qWait(20);
        QTimer::singleShot(0, this, [this] { W().fmeStatus->title(); });
        W().mnuCalculateNew->trigger();
        QTest::mouseDClick(f->Cell(12), Qt::LeftButton);
        QCOMPARE(W().txtVorschlag->text(), QString("Write your cell notes here"));
        QTest::mouseClick(W().lblBlack[1], Qt::LeftButton);
        QCOMPARE(W().txtVerwendung->text(), QString("Purpose"));
        // An empty answer to the name prompt, so the save only asks and saves nothing.
        f->dialogs.inputAnswers << "";
        W().bolSaveGame->trigger();
        QCOMPARE(f->dialogs.inputs.back().prompt, QString("Please enter a name for the game"));

        // The inventory is the one the window's module loaded, which now includes the texts added
        // during the run.
        const clsInventory& inventory = W().module.objTranslation->Inventory();
        for (const clsInventory::Context& context : inventory.Contexts())
            for (const clsInventory::Message& message : context.messages)
                QVERIFY2(!message.translation.isEmpty(), qPrintable(context.name + ": " + message.source));
        // An about box built directly, not shown, so its widgets carry their translated texts.
        frmAbout about(W().module, f->window.get(), f->dialogs);
        for (QWidget* window : { static_cast<QWidget*>(f->window.get()), static_cast<QWidget*>(&about) })
            for (const WindowText& text : WindowTextsOf(window))
                QVERIFY2(inventory.Lookup(ContextOf(window), inventory.SourceOf(ContextOf(window), text.text)),
                    qPrintable(text.text));
    }

    // Prints with candidates shown, answers No to editing first, and expects a second box saying
    // no printer was found. The board must come back as before printing.
    void printingWithoutAPrinterSaysSoAndKeepsTheBoard()
    {
        // Only the first row has givens, 1 and 2, so cell 13 (row 1, column 3) has the candidates
        // 3 to 9 and shows "3456789".
        f->SetBoard("12.......");
        W().board->mnuPossibilities_Click();
        f->Cell(55)->setFocus();
        f->dialogs.messages.answers = { MsgBox::No };
        W().mnuPrint->trigger();
        const QStringList prompts = f->dialogs.Prompts();
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(prompts[0], QString("Der Zentrow Sudoku Resolver hat den Ausdruck nun vorbereitet.\r\nMöchten den Ausdruck vorher selber bearbeiten?"));
        // The question's button code is 36, the same code as the create-inventory question above.
        QCOMPARE(f->dialogs.messages.shown[0].buttons, 36);
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Zentrow Sudoku"));
        QVERIFY(prompts[1].contains("kein Drucker"));
        QCOMPARE(f->Cell(13)->text(), QString("3456789")); // candidates shown again
        QCOMPARE(f->Cell(11)->text(), QString("1"));
    }

    // Answering Yes writes exactly one workbook into the documents folder, which lies under the
    // temporary home.
    void printingForEditingLeavesAWorkbookInTheDocuments()
    {
        f->SetBoard("53..7....");
        f->dialogs.messages.answers = { MsgBox::Yes };
        W().mnuPrint->trigger();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(home.path()));
        const QStringList files = QDir(documents).entryList({ "Zentrow Sudoku *.xlsx" });
        QCOMPARE(files.size(), 1);
        // No spreadsheet program here: the player is told where the file is.
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.messages.shown.size(), size_t(2), 15000);
        QVERIFY(f->dialogs.Prompts()[1].contains(files[0]));
    }
};

// Creates the application object and runs the private slots in order, with `initTestCase` first.
QTEST_MAIN(TextsAndPrintTest)
#include "TextsAndPrintTest.moc"
