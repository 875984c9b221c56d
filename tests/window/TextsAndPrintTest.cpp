/*
 * A Qt Test suite that drives the resolver's main window through the WindowTestCase fixture (W()
 * and f) and checks its shown texts, the German/English switch, the translation inventory and its
 * editor, the about box, and printing and PDF export. The helpers in the anonymous namespace do
 * three jobs: they gather each readable text of a window keyed by its object path, they script the
 * desktop file opener, and they find the open translation editor. A modal dialog is driven by
 * queuing work on a zero-delay single-shot timer before triggering the action that opens it, so
 * the queued lambda runs inside that dialog's own event loop. Message boxes, inputs, save dialogs
 * and printer choices go through the fixture's scripted dialog service, and the tests inspect its
 * recorded calls and consume its queued answers in order.
 */
#include "QtDialogService.h"
#include "WindowTestCase.h"
#include "MissingTranslation.h"
#include "WindowTexts.h"
#include "clsSymbolBar.h"
#include "frmAbout.h"
#include "frmEditTranslation.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QStandardPaths>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

// Where an object sits below the window: object names with the place among siblings.
QString PathOf(const QObject* object, const QObject* window)
{
    // Parts are gathered from the object upward and prepended, so the result reads from the window
    // down; for example, a label at index 2 under a frame "Frame2" at index 5 gives
    // "Frame2#5/lblX#2". The sibling index keeps apart objects with the same or an empty name.
    QStringList parts;
    // The loop stops at the window, so the window's own path is empty and its title key becomes "
    // title".
    for (; object && object != window; object = object->parent())
        parts.prepend(object->objectName() + '#' + QString::number(object->parent()->children().indexOf(object)));
    return parts.join('/');
}

// Every text of a window that a player reads or hears, but not what the player typed:
// captions, tooltips and the names that screen readers speak. Dialogs that the window
// owns are windows of their own.
QMap<QString, QString> ShownTexts(QWidget* window)
{
    QMap<QString, QString> texts;
    // The walk starts at the object itself and stops before the window, so any QDialog between
    // them, including the object itself, drops the text. The window is never tested, so a dialog
    // passed as the window (the about box) still has its own texts gathered.
    const auto add = [&](const QObject* object, const char* kind, const QString& text) {
        for (const QObject* part = object; part != window; part = part->parent())
            if (qobject_cast<const QDialog*>(part))
                return;
        // Only texts with at least one letter in any script are kept, so an empty caption or one
        // like "123" or "..." is skipped. The key joins the path and the kind, so one widget can
        // add a tooltip, a name and a caption side by side.
        if (text.contains(QRegularExpression("\\p{L}")))
            texts[PathOf(object, window) + ' ' + kind] = text;
    };
    add(window, "title", window->windowTitle());
    // findChildren searches recursively, so nested widgets in frames are included.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        add(widget, "toolTip", widget->toolTip());
        add(widget, "accessibleName", widget->accessibleName());
        // A widget can match more than one cast below; each match adds its own key.
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button, "text", button->text());
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            add(frame, "title", frame->title());
    }
    // Actions are not widgets, so menu entries are gathered here. Actions whose dynamic property
    // playerText is true are left out.
    for (QAction* action : window->findChildren<QAction*>())
        if (!action->property("playerText").toBool())
            add(action, "text", action->text());
    return texts;
}

// The desktop's file opener as a test answers it: it keeps every file it was given with
// the answer to give, and outlives the window that owns it.
class ScriptedOpener : public FileOpener {
public:
    // One recorded Open: the path handed over, and the completion callback that the test calls
    // later with true or false.
    struct Call {
        QString path;
        std::function<void(bool)> done;
    };
    using Calls = std::vector<Call>;
    // The call list is shared, so the test can still read it and fire callbacks after the window
    // that owns this opener has been destroyed.
    explicit ScriptedOpener(std::shared_ptr<Calls> calls) : calls(std::move(calls)) {}
    // Open only records the call and never answers; completion happens only when the test calls
    // done itself.
    void Open(const QString& path, std::function<void(bool)> done) override { calls->push_back({ path, std::move(done) }); }

    // Puts a scripted opener into the window; the calls stay with the test.
    static std::shared_ptr<Calls> Into(frmResolver& window)
    {
        auto calls = std::make_shared<Calls>();
        // Replaces the window's opener. The window owns the opener object, and the returned list
        // keeps the calls alive for the test.
        window.opener = std::make_unique<ScriptedOpener>(calls);
        return calls;
    }

private:
    std::shared_ptr<Calls> calls;
};

// The editor that is open now; the test fails when there is none.
frmEditTranslation* OpenEditor()
{
    // The editor is found as the topmost modal widget, so this must run while its loop is active.
    // qFatal ends the whole test run, because QVERIFY's bare return cannot be used in a function
    // that returns a pointer.
    auto* editor = qobject_cast<frmEditTranslation*>(QApplication::activeModalWidget());
    if (!editor)
        qFatal("the translation editor is not open");
    return editor;
}
}

// Each private slot is one test. The fixture's window W() and the scripted services f come from
// WindowTestCase, and home is a temporary directory that serves as the home folder for the whole
// run.
class TextsAndPrintTest : public WindowTestCase {
    Q_OBJECT
    QTemporaryDir home;

    // Builds a buttonless mouse move at a point local to the widget, with the global position
    // taken from the widget. sendEvent delivers it synchronously, so hover handlers have run
    // before the next check.
    static void MoveMouse(QWidget* over, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, over->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
    }

    // Runs `inside` while the about box waits, then lets the box end as the code says.
    void WithAbout(const std::function<void(frmAbout&)>& inside)
    {
        // The timer is queued first because trigger returns only after the about box has ended.
        // The lambda therefore fires inside the box's event loop, while W().about exists.
        QTimer::singleShot(0, this, [this, inside] {
            inside(*W().about);
            // A failing QCOMPARE returns from inside early and can leave the box open. Rejecting
            // it then lets trigger return instead of hanging. The null check covers a box that is
            // already gone.
            if (W().about && W().about->isVisible()) // a check failed inside: end the wait
                W().about->reject();
        });
        W().mnuInfo->trigger();
    }

private slots:
    // Runs once before the tests. HOME and XDG_CONFIG_HOME point into the temporary directory, so
    // the documents location and the settings resolve there (checked in the workbook test).
    void initTestCase()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    }

    // A copy of the shipped inventory that the test may change.
    QString InventoryCopy()
    {
        // The copy lives in the temporary home, so each call replaces the previous copy.
        const QString path = home.filePath("inventory.xml");
        // QFile::copy fails when the target exists, so an earlier copy is removed first.
        QFile::remove(path);
        QFile::copy(ZENTROW_INVENTORY, path);
        // Makes the copy owner-writable, so the test and the editor can write it even if the
        // copied file was read-only.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // Opens the translation editor through the about box's icon, lets `inside` work in it
    // and closes it.
    void InEditor(const std::function<void(frmEditTranslation&)>& inside)
    {
        // Two nested zero timers are used. The outer one fires inside the about box's loop and
        // clicks the icon, which opens the editor. The inner one, queued just before that click,
        // fires inside the editor's loop, runs `inside` there and closes the editor.
        QTimer::singleShot(0, this, [this, inside] {
            QTimer::singleShot(0, this, [inside] {
                frmEditTranslation* editor = OpenEditor();
                inside(*editor);
                editor->close();
            });
            W().about->picIcon_Click();
        });
        W().mnuInfo->trigger();
    }

    // Expects two message boxes, both titled "Hilfe" with the button code 64. The first keeps CR
    // LF line breaks; the second has none.
    void theHelpComesInTwoBoxes()
    {
        W().mnuShowHelp->trigger();
        // shown.size() is a size_t and QCOMPARE needs both sides of one type, hence the cast; the
        // same holds below.
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));
        for (const auto& shown : f->dialogs.messages.shown) {
            QCOMPARE(shown.title, std::string("Hilfe"));
            QCOMPARE(shown.buttons, 64);
        }
        const QStringList prompts = f->dialogs.Prompts();
        QVERIFY(prompts[0].startsWith("Dieses Programm hilft Ihnen bei der Auflösung der Sudoku-Spiele."));
        QVERIFY(prompts[0].contains("überprüfen.\r\nDoppelklicken Sie auf ein Feld um Notizen für das Feld zu hinterlegen (werden nicht abgespeichert).\r\n\r\nEs kann sein"));
        QVERIFY(prompts[0].endsWith("versuchen es nochmals."));
        QVERIFY(prompts[1].startsWith("Die Berechnung basiert auf 2 Arten."));
        QVERIFY(prompts[1].contains("eingesetzt, wo nur eine Möglichkeit besteht (Modus A). Wenn dies das Sudoku noch nich auflöst"));
        QVERIFY(!prompts[1].contains("\r\n"));
    }

    void theAboutBoxSitsBesideTheWindow()
    {
        WithAbout([this](frmAbout& about) {
            QCOMPARE(about.windowTitle(), QString("Zentrow Sudoku Resolver"));
            QCOMPARE(about.lblVersion->text(), QString("Version 2.1"));
            QCOMPARE(about.lblTitle->text(), QString("Zentrow Sudoku Resolver"));
            QCOMPARE(about.lblTitle->font().pointSizeF(), 18.0);
            // The box is placed at a fixed offset from the main window and has a fixed size.
            QCOMPARE(about.pos(), W().pos() + QPoint(-9, 37));
            QCOMPARE(about.size(), QSize(495, 334));
            QVERIFY(about.fmeOtherSoftware->isHidden());
            // Hovering the icon shows the frame of other programs; moving to a lower spot of the
            // box hides it again.
            MoveMouse(about.picIcon, QPoint(5, 5));
            QVERIFY(about.fmeOtherSoftware->isVisible());
            MoveMouse(&about, QPoint(5, 300));
            QVERIFY(about.fmeOtherSoftware->isHidden());
            QVERIFY(about.cmdOK->isDefault());
            // Escape ends the box. The check after WithAbout shows that the window drops its about
            // box once it ends.
            QTest::keyClick(&about, Qt::Key_Escape);
        });
        QVERIFY(!W().about);
        // Return presses the default button, with the same outcome.
        WithAbout([](frmAbout& about) { QTest::keyClick(&about, Qt::Key_Return); });
        QVERIFY(!W().about);
    }

    void theIconWithoutTranslationOffersANewInventory()
    {
        // An inventory path where nothing is installed.
        f->window.reset();
        // The old window is destroyed first, then a new one is built with an inventory path where
        // no file exists, so loading the translation fails.
        f->window = std::make_unique<frmResolver>(*f->store, f->dialogs, home.filePath("missing.xml"));
        f->window->show();
        // Answers are taken in order: Ok for the notice that the translation is missing, No to
        // creating a new inventory.
        f->dialogs.messages.answers = { MsgBox::Ok, MsgBox::No };
        WithAbout([](frmAbout& about) { about.picIcon_Click(); });
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));
        QCOMPARE(f->dialogs.messages.shown[0].prompt, MissingTranslation(home.filePath("missing.xml")));
        QCOMPARE(f->dialogs.messages.shown[1].prompt, std::string("Create new Translation Inventory?"));
        QCOMPARE(f->dialogs.messages.shown[1].title, std::string("New Iventory"));
        QCOMPARE(f->dialogs.messages.shown[1].buttons, 36);
        // After the refusal the about box is hidden but still exists.
        QVERIFY(W().about && W().about->isHidden()); // hidden, still loaded

        // Second round: Yes creates the inventory and opens the editor, which the inner timer
        // closes.
        f->dialogs.messages.answers = { MsgBox::Ok, MsgBox::Yes };
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); }); // the editor
            W().about->picIcon_Click();
        });
        W().mnuInfo->trigger();
        // Creating the inventory does not switch the window to the translated language.
        QVERIFY(!W().module.bolTranslationLoaded);
        clsTranslation saved;
        // A fresh clsTranslation rereads the file, which shows that it was written with entries
        // for both the about box and the main window.
        saved.OpenInventory(home.filePath("missing.xml"));
        QVERIFY(saved.Inventory().Lookup("frmAbout", "Version 2.1"));
        QVERIFY(saved.Inventory().Lookup("frmResolver", "Spiel &fertig rechnen"));
    }

    void anInstalledProgramsEditsGoToThePlayersCopyWhichIsReadFirst()
    {
        // The shipped inventory lies where the player may not write (here: a folder that
        // does not exist, which even root cannot write into).
        const QString shipped = home.filePath("installed/share/ZentrowSudokuTranslation.xml");
        // The player's copy sits beside the file of the settings store.
        const QString own = QFileInfo(f->storePath).absolutePath() + "/ZentrowSudokuTranslation.xml";
        // A copy left from an earlier run is removed, so the exists check below proves that this
        // test wrote it.
        QFile::remove(own);
        f->window.reset();
        f->window = std::make_unique<frmResolver>(*f->store, f->dialogs, shipped);
        f->window->show();
        f->dialogs.messages.answers = { MsgBox::Ok, MsgBox::Yes };
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); }); // the editor
            W().about->picIcon_Click();
        });
        W().mnuInfo->trigger();
        QCOMPARE(f->dialogs.messages.shown[0].prompt, MissingTranslation(shipped));
        // The shipped path was never created; the new inventory went to the player's copy instead.
        QVERIFY(!QFileInfo::exists(shipped));
        QVERIFY(QFileInfo::exists(own));

        // The next start reads the player's copy: the language switch finds a translation.
        f->dialogs.messages.shown.clear();
        // Restarts the window with the shipped path; InventoryToRead must now prefer the player's
        // copy.
        f->Start(shipped);
        QCOMPARE(W().module.InventoryToRead(), own);
        W().mnuLanguage->trigger();
        // No message means the translation was found, and the code switched to EN.
        QVERIFY(f->dialogs.messages.shown.empty());
        QVERIFY(W().module.bolTranslationLoaded);
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("EN"));
        // Switches back and removes the copy, so later tests read the shipped inventory again.
        W().mnuLanguage->trigger();
        QFile::remove(own);
    }

    void theLanguageSwitchTranslatesAndKeepsPenCaptions()
    {
        // Stores a caption the player chose for pen 3, shown in lblBlack[3]; the switch must leave
        // it as typed.
        f->store->SaveSetting("Settings", "Color3", "Vermutung");
        f->Start();
        W().mnuLanguage->trigger();
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("EN"));
        QCOMPARE(W().mnuSpiel->title(), QString("&Game"));
        QCOMPARE(W().mnuCheckField->text(), QString("&Check Current Cell"));
        QCOMPARE(W().mnuSavePdf->text(), QString("Save as PD&F ..."));
        // The language entry names the other language, so in English it offers German.
        QCOMPARE(W().mnuLanguage->text(), QString("Auf &Deutsch, bitte"));
        QCOMPARE(W().Frame2->title(), QString("Choose Pen Color"));
        QCOMPARE(W().lblBlack[3]->text(), QString("Vermutung"));

        // The language code lives in the store, so the reopened store starts the window in English
        // without a switch.
        f->CloseAndReopenStore(); // the next start is English
        f->Start();
        QCOMPARE(W().mnuSpiel->title(), QString("&Game"));
        QCOMPARE(W().cmdPanik->text(), QString("Exit (F9)"));
        WithAbout([](frmAbout& about) {
            QCOMPARE(about.Label1->text(), QString("More clever programs (freeware or shareware) from Zentrow:"));
            about.accept();
        });

        W().mnuLanguage->trigger();
        // Switching from EN stores SG and restores the German captions; the player's pen caption
        // survives both ways.
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("SG"));
        QCOMPARE(W().mnuSpiel->title(), QString("&Spiel"));
        QCOMPARE(W().lblBlack[3]->text(), QString("Vermutung"));
        WithAbout([](frmAbout& about) {
            QCOMPARE(about.Label1->text(), QString("Weitere clevere Programme (Freeware oder Shareware) von Zentrow:"));
            about.accept();
        });
    }

    void aMissingTranslationIsToldAndTheCodeStillSwitches()
    {
        // EN is stored but the inventory is missing, so building the window reports this once and
        // stays German.
        f->store->SaveSetting("Settings", "LanguageCode", "EN");
        f->window.reset();
        f->window = std::make_unique<frmResolver>(*f->store, f->dialogs, home.filePath("nothing.xml"));
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.messages.shown[0].prompt, MissingTranslation(home.filePath("nothing.xml")));
        QCOMPARE(W().mnuSpiel->title(), QString("&Spiel"));
        // The switch still changes the stored code to SG and reports the missing file a second
        // time.
        W().mnuLanguage->trigger();
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("SG"));
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(2));

        // With Start() back on the default inventory, a stored code that is neither EN nor SG is
        // tried here.
        f->store->SaveSetting("Settings", "LanguageCode", "FR"); // another code: switched to English
        f->Start();
        W().mnuLanguage->trigger();
        QCOMPARE(f->store->GetSetting("Settings", "LanguageCode"), QString("EN"));
    }

    void everyTextHasItsEnglish()
    {
        // Switches to English first, so each run-time text below passes through the translation.
        W().mnuLanguage->trigger();
        QVERIFY(W().module.bolTranslationLoaded);
        // Every run-time text passes through the translation, which adds what it does
        // not know: afterwards nothing may stand untranslated.
        for (int x = 0; x < 4000; x += 150)
            W().barSymbol_MouseDown(x);
        // Sets a board and runs a calculation so the status texts are produced; qWait lets queued
        // events run first.
        f->SetBoard("........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3");
        QTest::qWait(20);
        QTimer::singleShot(0, this, [this] { W().fmeStatus->title(); });
        W().mnuCalculateNew->trigger();
        // Double-clicking a cell shows the notes box with its placeholder; clicking a pen label
        // shows the caption box.
        QTest::mouseDClick(f->Cell(12), Qt::LeftButton);
        QCOMPARE(W().txtVorschlag->text(), QString("Write your cell notes here"));
        QTest::mouseClick(W().lblBlack[1], Qt::LeftButton);
        QCOMPARE(W().txtVerwendung->text(), QString("Used for"));
        // The scripted input answer is empty; only the English prompt of the name question is
        // checked.
        f->dialogs.inputAnswers << "";
        W().bolSaveGame->trigger();
        QCOMPARE(f->dialogs.inputs.back().prompt, QString("Please enter a name for the game"));

        // Every entry the translation now holds, including the ones added at run time, must carry
        // a translation. A failure names the context and the source.
        const clsInventory& inventory = W().module.objTranslation->Inventory();
        for (const clsInventory::Context& context : inventory.Contexts())
            for (const clsInventory::Message& message : context.messages)
                QVERIFY2(!message.translation.isEmpty(), qPrintable(context.name + ": " + message.source));
        // A second about box is built directly and never shown, only to read its texts.
        frmAbout about(W().module, f->window.get(), f->dialogs);
        for (QWidget* window : { static_cast<QWidget*>(f->window.get()), static_cast<QWidget*>(&about) })
            for (const WindowText& text : WindowTextsOf(window))
                QVERIFY2(inventory.Lookup(ContextOf(window), inventory.SourceOf(ContextOf(window), text.text)),
                    qPrintable(text.text));
    }

    void theListOfOtherProgramsCanBeRead_data()
    {
        // Runs the layout check once in German and once in English.
        QTest::addColumn<bool>("english");
        QTest::newRow("German") << false;
        QTest::newRow("English") << true;
    }
    void theListOfOtherProgramsCanBeRead()
    {
        QFETCH(bool, english);
        if (english)
            W().mnuLanguage->trigger();
        WithAbout([](frmAbout& about) {
            MoveMouse(about.picIcon, QPoint(5, 5));
            QFrame* frame = about.fmeOtherSoftware;
            QVERIFY(frame->isVisible());
            // The frame lies above the labels it covers, and covers all their text.
            for (QLabel* covered : { about.lblTitle, about.lblVersion, about.lblDescription }) {
                // The widget at the centre of each covered label must be the frame or lie inside
                // it, so the frame is drawn on top.
                QWidget* above = about.childAt(covered->geometry().center());
                QVERIFY2(above == frame || frame->isAncestorOf(above), qPrintable(covered->objectName()));
                // The wrapped text's rect is moved by the label's position into box coordinates
                // and must lie within the frame's geometry.
                const QRect text = covered->fontMetrics().boundingRect(covered->rect(), Qt::TextWordWrap, covered->text());
                QVERIFY2(frame->geometry().contains(text.translated(covered->pos())), qPrintable(covered->objectName()));
            }
            // Every line of the frame's own labels fits, one below the other.
            for (QLabel* label : { about.Label1, about.Label2 }) {
                // Measures the height the wrapped text needs at the label's width, with 10000 as
                // an effectively unbounded height, and requires that height to fit the label.
                const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
                QVERIFY2(needed.height() <= label->height(), qPrintable(label->objectName() + ": " + label->text()));
                // The label's geometry is compared with the frame's rect, whose origin is zero, so
                // both are taken in the frame's coordinates.
                QVERIFY(frame->rect().contains(label->geometry()));
            }
            // Label1 must end above the point where Label2 starts, so the two never overlap.
            QVERIFY(about.Label1->geometry().bottom() < about.Label2->geometry().top());
            about.accept();
        });
    }

    void anEditedTranslationShowsAtTheNextSwitch()
    {
        // Works on a writable copy, so the edit never reaches the shipped file.
        f->Start(InventoryCopy());
        W().mnuLanguage->trigger();
        QCOMPARE(W().mnuSpiel->title(), QString("&Game"));
        // Table rows hold the context in column 0, the source in column 1 and the translation in
        // column 2. The frmResolver entry for "&Spiel" gets "Match".
        InEditor([](frmEditTranslation& editor) {
            QTableWidget* table = editor.Table();
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 0)->text() == "frmResolver" && table->item(row, 1)->text() == "&Spiel")
                    table->item(row, 2)->setText("Match");
        });
        // The edit does not show at once. This switch goes to German, and the following switch
        // back to English shows the edited text.
        W().mnuLanguage->trigger();
        QCOMPARE(W().mnuSpiel->title(), QString("&Spiel"));
        W().mnuLanguage->trigger();
        QCOMPARE(W().mnuSpiel->title(), QString("Match"));
    }

    void aFailedReloadNeverCostsTheInventory_data()
    {
        QTest::addColumn<int>("answer");
        // MsgBox values go into an int column, matching the scripted answer list.
        QTest::newRow("keep the file") << MsgBox::No;
        QTest::newRow("write over it") << MsgBox::Yes;
    }
    void aFailedReloadNeverCostsTheInventory()
    {
        QFETCH(int, answer);
        const QString path = InventoryCopy();
        f->Start(path);
        W().mnuLanguage->trigger();
        // Truncates the copy and writes an unfinished document, so rereading it fails.
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("<TS><context>");
        broken.close();

        // This switch rereads the broken file and reports it as missing. The inventory in memory
        // still holds the entries loaded before.
        W().mnuLanguage->trigger();
        QCOMPARE(f->dialogs.messages.shown.back().prompt, MissingTranslation(path));
        const clsInventory::Message* kept = W().module.objTranslation->Inventory().Lookup("frmResolver", "&Spiel");
        QVERIFY(kept);
        QCOMPARE(kept->translation, QString("&Game"));

        // Opening the editor must ask exactly one question, which names the file with native
        // separators and has the yes/no question buttons and the given title.
        const size_t asked = f->dialogs.messages.shown.size();
        f->dialogs.messages.answers = { answer };
        InEditor([](frmEditTranslation&) {});
        QCOMPARE(f->dialogs.messages.shown.size(), asked + 1);
        const ScriptedMessages::Shown& question = f->dialogs.messages.shown.back();
        QVERIFY2(QString::fromStdString(question.prompt).contains(QDir::toNativeSeparators(path)), question.prompt.c_str());
        QCOMPARE(question.buttons, int(MsgBox::YesNoQuestion));
        QCOMPARE(question.title, std::string("Zentrow Sudoku"));
        // No leaves the broken bytes untouched; Yes writes the kept inventory back, so "&Spiel"
        // reads as "&Game" again.
        if (answer == MsgBox::No) {
            QVERIFY(broken.open(QIODevice::ReadOnly));
            QCOMPARE(broken.readAll(), QByteArray("<TS><context>"));
        } else {
            clsTranslation saved;
            saved.OpenInventory(path);
            QCOMPARE(saved.Inventory().Lookup("frmResolver", "&Spiel")->translation, QString("&Game"));
        }
    }

    void everyTextFollowsTheLanguage()
    {
        // The German texts of the about box and of the main window are taken before the switch.
        QMap<QString, QString> aboutGerman;
        WithAbout([&](frmAbout& about) {
            aboutGerman = ShownTexts(&about);
            about.accept();
        });
        const QMap<QString, QString> german = ShownTexts(&W());
        W().mnuLanguage->trigger();
        const clsInventory& inventory = W().module.objTranslation->Inventory();
        // Only a text that the inventory keeps as it is may look the same in English.
        const auto compare = [&](const QMap<QString, QString>& before, const QMap<QString, QString>& after, const QString& context) {
            for (auto text = before.begin(); text != before.end(); ++text) {
                const clsInventory::Message* same = inventory.Lookup(context, text.value());
                const bool kept = same && same->translation == same->source;
                QVERIFY2(kept || after.value(text.key()) != text.value(), qPrintable(text.key() + ": " + text.value()));
            }
        };
        compare(german, ShownTexts(&W()), "frmResolver");
        WithAbout([&](frmAbout& about) {
            compare(aboutGerman, ShownTexts(&about), "frmAbout");
            about.accept();
        });
        // Switching back must restore every text exactly, with no key added or lost.
        W().mnuLanguage->trigger();
        const QMap<QString, QString> back = ShownTexts(&W());
        for (auto text = german.begin(); text != german.end(); ++text)
            QCOMPARE(back.value(text.key()), text.value());
        QCOMPARE(back.size(), german.size());
    }

    void qtsOwnButtonsSpeakTheWindowsLanguage()
    {
        // The buttons of a question as the real dialog service builds it, and of the editor.
        QtDialogService service;
        // A new message box and a new editor are built on each call, so they pick up the language
        // in force. Mnemonic markers are stripped before comparing, so "&Yes" becomes "Yes".
        const auto buttons = [&] {
            const auto box = service.BuildMessageBox("Frage?", MsgBox::YesNoQuestion, "Zentrow Sudoku");
            clsInventory inventory;
            // The editor gets an empty inventory and the window's current language code, so only
            // its own button texts are checked.
            frmEditTranslation editor(inventory, W().module.strLanguageCode);
            QAbstractButton* close = editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
            return QStringList{ box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text(), close->text() }
                .replaceInStrings("&", "");
        };
        const QStringList german{ "Ja", "Nein", "Schließen" };
        QCOMPARE(buttons(), german);
        W().mnuLanguage->trigger();
        QCOMPARE(buttons(), QStringList({ "Yes", "No", "Close" }));
        W().mnuLanguage->trigger();
        QCOMPARE(buttons(), german);
    }

    void anOpenPlaceholderFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("noteBox");
        QTest::newRow("note box") << true;
        QTest::newRow("pen caption box") << false;
    }
    void anOpenPlaceholderFollowsTheLanguage()
    {
        QFETCH(bool, noteBox);
        // Switches to English, then opens either the notes box (double-click) or the caption box
        // (pen label click), chosen by the data row.
        W().mnuLanguage->trigger();
        if (noteBox)
            QTest::mouseDClick(f->Cell(12), Qt::LeftButton);
        else
            QTest::mouseClick(W().lblBlack[2], Qt::LeftButton);
        QLineEdit* box = noteBox ? W().txtVorschlag : W().txtVerwendung;
        QCOMPARE(box->text(), noteBox ? QString("Write your cell notes here") : QString("Used for"));
        // Switching back while the box still shows its placeholder turns the placeholder German. A
        // click on the box then clears it, so the placeholder is the box's text, not Qt's
        // placeholderText.
        W().mnuLanguage->trigger();
        QCOMPARE(box->text(), noteBox ? QString("Feldnotizen schreiben Sie hier") : QString("Verwendung"));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->text(), QString());
    }

    void printingWithoutAPrinterSaysSoAndKeepsTheBoard()
    {
        // Fills the first cells with 1 and 2 and shows the candidates. The focus is put on
        // Cell(55) before printing.
        f->SetBoard("12.......");
        W().board->mnuPossibilities_Click();
        f->Cell(55)->setFocus();
        // No answers the edit question, so printing starts at once. Here no printer is found,
        // which the second message reports.
        f->dialogs.messages.answers = { MsgBox::No };
        W().mnuPrint->trigger();
        const QStringList prompts = f->dialogs.Prompts();
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(prompts[0], QString("Der Zentrow Sudoku Resolver hat den Ausdruck nun vorbereitet.\r\nMöchten den Ausdruck vorher selber bearbeiten?"));
        // buttons is an int, so the enum is cast for QCOMPARE.
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::YesNoCancelQuestion));
        QCOMPARE(f->dialogs.messages.shown[0].title, std::string("Zentrow Sudoku"));
        QVERIFY(prompts[1].contains("kein Drucker"));
        // Cell(13) lists 3 to 9, since 1 and 2 already stand in its row, so the candidates are
        // back after printing.
        QCOMPARE(f->Cell(13)->text(), QString("3456789")); // candidates shown again
        QCOMPARE(f->Cell(11)->text(), QString("1"));
    }

    void escapeOnThePrintQuestionPrintsNothing()
    {
        // The question as the real dialog service builds it: Escape and the close button
        // give Cancel, never No (which would print).
        QtDialogService service;
        // Uses Qt's own message box, whose escape button must be the Cancel button.
        const auto box = service.BuildMessageBox("Frage?", MsgBox::YesNoCancelQuestion, "Zentrow Sudoku");
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));

        // The opener is scripted, so nothing is handed to the desktop. After Cancel there must be
        // no printer dialog, no opener call and no workbook in the documents folder.
        const auto opener = ScriptedOpener::Into(W());
        f->SetBoard("53..7....");
        f->dialogs.messages.answers = { MsgBox::Cancel };
        W().mnuPrint->trigger();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->dialogs.printerDialogs, 0);
        QVERIFY(opener->empty());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir(documents).entryList({ "Zentrow Sudoku *" }).isEmpty());
    }

    void printingAtOnceAsksForThePrinterFirst_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("printer chosen") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void printingAtOnceAsksForThePrinterFirst()
    {
        QFETCH(bool, chosen);
        const QString printout = home.filePath("printout.pdf");
        QFile::remove(printout);
        // The printer hook turns the chosen printer into a PDF file, so the printout can be
        // checked. It returns Chosen or Cancelled for the data row.
        f->dialogs.onChoosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat); // the printer the player chose
            printer.setOutputFileName(printout);
            return chosen ? DialogService::PrinterChoice::Chosen : DialogService::PrinterChoice::Cancelled;
        };
        f->SetBoard("53..7....");
        f->dialogs.messages.answers = { MsgBox::No };
        W().mnuPrint->trigger();
        // The hook captures printout and chosen by reference, so it is cleared before these locals
        // go away.
        f->dialogs.onChoosePrinter = nullptr;
        QCOMPARE(f->dialogs.printerDialogs, 1);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1)); // nothing to tell either way
        // The file has content only when a printer was chosen.
        QCOMPARE(QFileInfo(printout).size() > 0, chosen);
    }

    void printingForEditingLeavesAWorkbookInTheDocuments_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("a program took it") << true;
        QTest::newRow("no program took it") << false;
    }
    void printingForEditingLeavesAWorkbookInTheDocuments()
    {
        QFETCH(bool, opened);
        const auto opener = ScriptedOpener::Into(W());
        f->SetBoard("53..7....");
        // Yes means editing first: a workbook is written into the documents folder and handed to
        // the opener.
        f->dialogs.messages.answers = { MsgBox::Yes };
        W().mnuPrint->trigger();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The documents folder lies under the temporary home set in initTestCase.
        QVERIFY(documents.startsWith(home.path()));
        const QStringList files = QDir(documents).entryList({ "Zentrow Sudoku *.xlsx" });
        QCOMPARE(files.size(), 1);
        QCOMPARE(opener->size(), size_t(1));
        QCOMPARE(opener->at(0).path, QDir(documents).filePath(files[0]));
        // Answers the opener. When no program took the file, a second message names its full path
        // with native separators.
        opener->at(0).done(opened);
        // Told where the file is when no program took it.
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(opened ? 1 : 2));
        if (!opened)
            QVERIFY(f->dialogs.Prompts()[1].contains(QDir::toNativeSeparators(QDir(documents).filePath(files[0]))));
        // Removing the workbook keeps the documents folder empty, which later tests check.
        QFile::remove(QDir(documents).filePath(files[0]));
    }

    void anOpenerThatAnswersAfterClosingTellsNothing()
    {
        const auto opener = ScriptedOpener::Into(W());
        f->dialogs.messages.answers = { MsgBox::Yes };
        W().mnuPrint->trigger();
        QCOMPARE(opener->size(), size_t(1));
        // The callback fires once after the window has closed and once after it has been
        // destroyed. The shared call list keeps it reachable, and neither call may show a message.
        W().close();
        opener->at(0).done(false); // the window is closed: nobody to tell
        f->window.reset();
        opener->at(0).done(false); // and gone
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        // Removes the workbook written by the print.
        QFile::remove(opener->at(0).path);
    }

    void savingAsPdfWritesTheSheet_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        // A name without a suffix must be saved with ".pdf" appended.
        QTest::newRow("with suffix") << "board.pdf" << "board.pdf";
        QTest::newRow("without suffix") << "board" << "board.pdf";
    }
    void savingAsPdfWritesTheSheet()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        f->SetBoard("53..7....");
        W().board->mnuPossibilities_Click();
        f->Cell(55)->setFocus();
        const QTemporaryDir out;
        // The scripted save answer points into a separate temporary folder.
        f->dialogs.saveAnswers << out.filePath(answer);
        W().mnuSavePdf->trigger();

        QCOMPARE(f->dialogs.saves.size(), 1);
        QCOMPARE(f->dialogs.saves[0].title, QString("Als PDF speichern"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The suggested path lies in the documents folder, with a name made of a date and a time
        // separated by dashes.
        const QRegularExpression suggested('^' + QRegularExpression::escape(documents)
            + "/Zentrow Sudoku \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.pdf$");
        QVERIFY2(suggested.match(f->dialogs.saves[0].suggestedPath).hasMatch(), qPrintable(f->dialogs.saves[0].suggestedPath));
        QVERIFY(f->dialogs.saves[0].filter.contains("*.pdf"));

        const QString pdf = out.filePath(written);
        // Exactly one notice is given, naming the written file with native separators.
        QCOMPARE(f->dialogs.Prompts(), QStringList{ "Das Blatt wurde als PDF gespeichert:\r\n" + QDir::toNativeSeparators(pdf) });
        QCOMPARE(f->dialogs.messages.shown[0].buttons, int(MsgBox::OkInformation));
        QProcess info;
        // Runs pdfinfo on the file and requires one page. The wait allows up to 20 seconds.
        info.start("pdfinfo", { pdf });
        QVERIFY(info.waitForFinished(20000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
        QProcess text;
        // pdftotext with "-" writes the text to standard output.
        text.start("pdftotext", { pdf, "-" });
        QVERIFY(text.waitForFinished(20000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains("Zentrow Sudoku Resolver"), qPrintable(words));
        // Keeping only the digits leaves 5, 3 and 7 in board order, so no candidate digits were
        // printed.
        QCOMPARE(QString(words).remove(QRegularExpression("[^0-9]")), QString("537")); // digits only, no candidates
        // Cell(13)'s row holds 5, 3 and 7, so the candidates shown again are 124689.
        QCOMPARE(f->Cell(13)->text(), QString("124689")); // candidates shown again
    }

    void savingAsPdfCanBeCancelled()
    {
        // No save answer is queued. The test expects one save dialog and no beep, no message and
        // no PDF in the documents folder.
        W().mnuSavePdf->trigger();
        QCOMPARE(f->dialogs.beeps, 0);
        QCOMPARE(f->dialogs.saves.size(), 1);
        QVERIFY(f->dialogs.messages.shown.empty());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir(documents).entryList({ "*.pdf" }).isEmpty());
    }
};

// Builds the application object and runs each test slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TextsAndPrintTest)
#include "TextsAndPrintTest.moc"
