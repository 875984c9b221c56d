// In English the boxes speak English: the prompts and titles that reach the dialog
// service, with the names, numbers, paths and reasons filled into the translated
// templates; every template in the code has its translation; and the boxes grow with
// the window's zoom.
#include "ForeignLock.h"
#include "QtDialogService.h"
#include "WindowTestCase.h"
#include "clsInventory.h"
#include "clsProgram.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QClipboard>

namespace {
// A puzzle that "Check Puzzle" reports as having exactly one solution, graded easy; the "mistakes
// counted" row also uses it.
const QString Puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// A board for which counting wrong numbers reports that the puzzle has no solution.
const QString OneTypo = "..8...........1..2..3..4.5.4.2.3.6.....75..4..89..2..184.26513..97.....412....8..";

// The texts of the code that reach a box as they are written there: the templates of
// module.Message and of sentences (named ones too), the prompts that are one text, and
// the titles; a template of several lines as the lines that the translation looks up,
// each with words.
QStringList TemplatesInCode()
{
    // Group 1 takes one or more string literals that follow each other with only whitespace
    // between, escapes allowed inside, so text split over lines as adjacent literals is read as
    // one template.
    const QString literals = QStringLiteral(R"re(((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    // Four forms: the first literal argument of `Message(` and `ShowMessage(`, the first literal
    // of a `Sentence {` with or without a name, and a literal right after a `MsgBox::` constant
    // that ends the call, such as a title.
    const QList<QRegularExpression> uses{
        QRegularExpression(QStringLiteral(R"(\bMessage\(\s*)") + literals + QStringLiteral("[,)]")),
        QRegularExpression(QStringLiteral(R"(\bSentence(?:\s+\w+)?\s*\{\s*)") + literals + QStringLiteral("[,}]")),
        QRegularExpression(QStringLiteral(R"(\bShowMessage\(\s*)") + literals + QStringLiteral(",")),
        QRegularExpression(QStringLiteral(R"(MsgBox::\w+,\s*)") + literals + QStringLiteral(R"re(\))re")),
    };
    // Takes the inside of each literal in the captured run, so the pieces can be joined into one
    // text.
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    // Any Unicode letter; lines without one, such as empty ones, are dropped.
    static const QRegularExpression word(QStringLiteral(R"(\p{L})"));
    QStringList found;
    // Only the top level of each folder is read, because the iterator is given no subdirectory
    // flag; files that cannot be opened are skipped.
    for (const QString folder : { "window", "aids", "model", "store", "print" }) {
        QDirIterator files(QStringLiteral(ZENTROW_SOURCE_DIR "/") + folder, { "*.cpp" });
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            for (const QRegularExpression& use : uses)
                for (const QRegularExpressionMatch& match : use.globalMatch(code)) {
                    QString text;
                    for (const QRegularExpressionMatch& part : piece.globalMatch(match.captured(1)))
                        text += part.captured(1);
                    // The text still holds the escapes as written in the source: `\"` becomes a
                    // quote, and the text is split at the written characters backslash-r
                    // backslash-n, so a template "A.\r\nB" gives the lines "A." and "B".
                    for (const QString& line : text.replace(QLatin1String("\\\""), QLatin1String("\"")).split(QLatin1String("\\r\\n")))
                        if (line.contains(word))
                            found << line;
                }
        }
    }
    // Duplicates are kept, so the count checked later counts uses, not distinct texts.
    return found;
}
}

class EnglishBoxesTest : public WindowTestCase {
    Q_OBJECT

    // Closes the window and lets go of its store.
    void CloseStore()
    {
        f->CloseAndReopenStore();
        // Once `f->store` is reset, the store file is free to be overwritten, locked or replaced
        // before the next start.
        f->store.reset();
    }
    // Starts the window anew on `store`, in which the player's language is English: a
    // store that starts empty or in memory keeps it for the session.
    void StartInEnglish(std::unique_ptr<clsSettingsStore> store)
    {
        f->store = std::move(store);
        // The language is saved before `Start`, so the window's first boxes, those about the
        // store, come up in English.
        f->store->SaveSetting(QStringLiteral("Settings"), QStringLiteral("LanguageCode"), QStringLiteral("EN"));
        f->Start();
    }

    void Trigger(const QString& what)
    {
        // Caps the database at the number of pages it has now, so it cannot grow; the long name
        // then needs new pages and the save fails with SQLite's "database or disk is full".
        if (what == "save failure") {
            QSqlQuery query(f->store->Database());
            QVERIFY(query.exec("PRAGMA page_count") && query.next());
            QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(query.value(0).toInt())));
            f->SetBoard("123456789");
            f->dialogs.inputAnswers << "Zeitung " + QString(300, 'x'); // 81 keys under it need new pages
            W().bolSaveGame->trigger();
        } else if (what == "reserved name") {
            f->dialogs.inputAnswers << "Settings";
            W().bolSaveGame->trigger();
        } else if (what == "refused paste") {
            // Two characters are two cells of 81, so the paste is refused with "Too few cells: 2
            // of 81".
            QGuiApplication::clipboard()->setText("12");
            f->Key(11, Qt::Key_V, Qt::ControlModifier);
        } else if (what == "aid without solution") {
            f->SetBoard(OneTypo);
            W().mnuCountWrong->trigger();
        } else if (what == "mistakes counted") {
            f->SetBoard(Puzzle);
            W().mnuCountWrong->trigger();
            // The first count finds all numbers right; after these two quiet writes the second
            // count finds 2 wrong.
            W().board->WriteQuietly(13, "3"); // the solution has 4 and 6 there
            W().board->WriteQuietly(14, "1");
            W().mnuCountWrong->trigger();
        } else if (what == "too few givens") {
            // Three givens, below the 17 that the prompt names.
            f->SetBoard("123");
            W().mnuCheckPuzzle->trigger();
        } else if (what == "one solution") {
            f->Paste(Puzzle);
            W().mnuCheckPuzzle->trigger();
        } else if (what == "help") {
            W().mnuShowHelp->trigger();
        } else if (what == "damaged store") {
            CloseStore();
            QFile file(f->storePath);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file keeps the SQLite header text followed by 3000 bytes of 'x', so it is not a
            // readable database; the start moves it aside to a file matching
            // `settings.sqlite.damaged-*`.
            file.write("SQLite format 3" + QByteArray(3000, 'x'));
            file.close();
            StartInEnglish(std::make_unique<clsSettingsStore>(f->storePath));
        } else if (what == "locked store") {
            CloseStore();
            // The lock is held until the branch ends, after the start has run; the 200 ms busy
            // timeout keeps the wait short.
            ForeignLock lock(f->storePath);
            QVERIFY(lock.IsHeld());
            StartInEnglish(std::make_unique<clsSettingsStore>(f->storePath, "QSQLITE_BUSY_TIMEOUT=200"));
        } else if (what == "store that cannot be opened") {
            CloseStore();
            // A folder at the store's path, so the store cannot be opened as a file.
            f->storePath = f->folder.filePath("a folder.sqlite");
            QVERIFY(QDir().mkpath(f->storePath));
            StartInEnglish(std::make_unique<clsSettingsStore>(f->storePath));
        } else if (what == "no lock") {
            // A folder in the lock file's place: no lock can be made there.
            QVERIFY(QDir().mkpath(f->folder.filePath("zentrow-sudoku.lock")));
            clsProgram program(f->storePath, f->dialogs);
            // `Start` must still succeed without a lock, working on a copy of the store.
            QVERIFY(program.Start(ZENTROW_INVENTORY));
        } else if (what == "closing in memory") {
            CloseStore();
            // An in-memory copy of the store; the changed board makes closing ask, and No keeps
            // the window open.
            StartInEnglish(clsSettingsStore::CopyInMemory(f->storePath, {}));
            f->SetBoard("5");
            f->dialogs.messages.answers = { MsgBox::No };
            W().close();
        } else if (what == "printer not reached") {
            // The chosen printer writes a PDF into a folder that does not exist, so printing
            // fails; the printer name set here is the one the box must name.
            f->dialogs.onChoosePrinter = [this](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(f->folder.filePath("no/such/folder/printout.pdf"));
                printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, QStringLiteral("Büro 2"));
                return DialogService::PrinterChoice::Chosen;
            };
            f->dialogs.messages.answers = { MsgBox::No };
            W().mnuPrint->trigger();
        }
    }

private slots:
    void theBoxesSpeakEnglish_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QString>("title");
        QTest::newRow("save failure") << "save failure"
                                      << QStringList{ "The game \"Zeitung " + QString(300, 'x')
                                             + "\" could not be saved.\r\nReason: database or disk is full\r\nThe file is:\r\n"
                                               "<file>\r\nThe program keeps trying and stores everything as soon as the file can "
                                               "be written again. Close any program that keeps it locked, or free some space "
                                               "on the disk." }
                                      << "Zentrow Sudoku";
        QTest::newRow("reserved name")
            << "reserved name"
            << QStringList{ "The name \"Settings\" is reserved for the program's settings. Please choose another name." }
            << "Save Game";
        QTest::newRow("refused paste") << "refused paste"
                                       << QStringList{ "The text on the clipboard is not a puzzle:\r\nToo few cells: 2 of 81" }
                                       << "Paste Puzzle";
        QTest::newRow("aid without solution")
            << "aid without solution"
            << QStringList{ "The puzzle has no solution, so nothing can be calculated here.\r\n\"Check Puzzle\" (F7) shows "
                            "which number of the puzzle was probably entered wrongly, and can change it." }
            << "No Solution";
        QTest::newRow("mistakes counted") << "mistakes counted" << QStringList{ "All numbers are right.", "2 numbers are wrong." } << "How Many Mistakes?";
        QTest::newRow("too few givens")
            << "too few givens"
            << QStringList{ "The puzzle has only 3 numbers so far. A Sudoku with exactly one solution has at least 17, so "
                            "numbers are still missing." }
            << "Check Puzzle";
        QTest::newRow("one solution") // the technique's name too
            << "one solution" << QStringList{ "The puzzle has exactly one solution.\r\nDifficulty: easy (naked single)" }
            << "Check Puzzle";
        QTest::newRow("help")
            << "help"
            << QStringList{ "This program helps you solve Sudoku games. For example, you can enter a new game from the "
                            "newspaper and then solve it, with aids that check your numbers and aids that suggest one. If "
                            "you like, you can also let the program finish a game, to check it against your own solution.\r\n"
                            "Double-click a cell to leave notes for it (they are not saved).\r\n\r\n"
                            "Generating a new game may take a very long time. In that case cancel and try again: another "
                            "combination may calculate faster. If calculating a game that you entered takes very long, enter "
                            "or delete a few numbers and try again.",
                   "The calculation works in 2 ways. First all candidates are calculated, and every number is filled in "
                   "where only one candidate is left (mode A). If that does not solve the Sudoku yet, the suggestion mode "
                   "comes in: the cell with the fewest candidates left is taken, and one of its candidates is used (mode "
                   "B). Then mode A is calculated again. If the Sudoku is still not solved, a copy of the game is made in "
                   "the background, and in it mode A, then B (a suggestion) and then A again are calculated. Then another "
                   "copy is made, and so on, until the Sudoku works out. If it does not work out, the next suggestion is "
                   "taken, until no suggestion in the copy helps; then the copy is dropped, and the next suggestion of the "
                   "copy before it is used." }
            << "Help";
        // The store's problems at the start: the reason (SQLite's, in English) and the
        // path go into the translated lines as they are.
        QTest::newRow("damaged store") << "damaged store"
                                       << QStringList{ "The saved games and settings could not be read (file is not a database).\r\n"
                                                       "The damaged file was moved aside to:\r\n<aside>\r\n"
                                                       "The program starts with empty settings." }
                                       << "Zentrow Sudoku";
        QTest::newRow("locked store") << "locked store"
                                      << QStringList{ "The saved games and settings are locked by another program (database is "
                                                      "locked).\r\nThe file is:\r\n<file>\r\nIt is left unchanged; nothing "
                                                      "you change in this session will be saved." }
                                      << "Zentrow Sudoku";
        QTest::newRow("store that cannot be opened")
            << "store that cannot be opened"
            << QStringList{ "The saved games and settings could not be opened (unable to open database file).\r\nThe file "
                            "is:\r\n<file>\r\nNothing you change in this session will be saved." }
            << "Zentrow Sudoku";
        QTest::newRow("no lock") << "no lock"
                                 << QStringList{ "The program's lock file cannot be created (the folder cannot be written "
                                                 "to).\r\nThe file is:\r\n<lock>\r\nThe program works on a copy of your "
                                                 "saved games and settings; nothing you change in this session will be saved." }
                                 << "Zentrow Sudoku";
        QTest::newRow("closing in memory") // the store's reason too
            << "closing in memory"
            << QStringList{ "The current game could not be saved.\r\nReason: this session works in memory only\r\n\r\n"
                            "Do you want to quit the program anyway? With \"No\" it stays open, and nothing is lost." }
            << "Zentrow Sudoku";
        QTest::newRow("printer not reached")
            << "printer not reached"
            << QStringList{ "The Zentrow Sudoku Resolver has prepared the printout.\r\nDo you want to edit the printout "
                            "yourself first?",
                   "The printer \"Büro 2\" could not be reached." }
            << "Zentrow Sudoku";
    }
    // Switches the language first; the store cases then restart in English through
    // `StartInEnglish`.
    void theBoxesSpeakEnglish()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, prompts);
        QFETCH(QString, title);
        W().mnuLanguage->trigger();
        Trigger(what);
        const QDir folder(f->folder.path());
        // `value(0)` gives an empty name when nothing was moved aside, which leaves rows without
        // `<aside>` unchanged.
        const QStringList aside = folder.entryList({ "settings.sqlite.damaged-*" });
        prompts.replaceInStrings("<aside>", QDir::toNativeSeparators(folder.filePath(aside.value(0))));
        prompts.replaceInStrings("<file>", QDir::toNativeSeparators(f->storePath));
        // Paths are compared in the platform's native separators.
        prompts.replaceInStrings("<lock>", QDir::toNativeSeparators(folder.filePath("zentrow-sudoku.lock")));
        QCOMPARE(f->dialogs.Prompts(), prompts);
        for (const auto& shown : f->dialogs.messages.shown)
            QCOMPARE(QString::fromStdString(shown.title), title);
    }

    void theNameIsAskedInEnglish()
    {
        W().mnuLanguage->trigger();
        Trigger("reserved name");
        QCOMPARE(f->dialogs.inputs.size(), 1);
        QCOMPARE(f->dialogs.inputs[0].prompt, QString("Please enter a name for the game"));
        QCOMPARE(f->dialogs.inputs[0].title, QString("Save Game"));
    }

    // Reads the inventory at the build's inventory path and requires each template found in the
    // code to have a non-empty translation in the run-time context, apart from three texts that
    // are shown as written.
    void everyTemplateInTheCodeHasItsTranslation()
    {
        clsInventory inventory;
        inventory.Read(QStringLiteral(ZENTROW_INVENTORY));
        const QStringList shownAsWritten{ "Zentrow Sudoku", "Create new Translation Inventory?", "New Iventory" };
        const QStringList templates = TemplatesInCode();
        // More than 40 templates shows the scan found the sources and the patterns still match.
        QVERIFY2(templates.size() > 40, qPrintable(QString::number(templates.size())));
        for (const QString& text : templates) {
            if (shownAsWritten.contains(text))
                continue;
            const clsInventory::Message* message = inventory.Lookup(clsInventory::RuntimeContext, text);
            QVERIFY2(message && !message->translation.isEmpty(), qPrintable(text));
        }
    }

    void theBoxesGrowWithTheZoom()
    {
        // The service builds each box with the application font scaled by the window's zoom.
        QtDialogService service;
        const qreal designSize = QApplication::font().pointSizeF();
        QCOMPARE(service.BuildMessageBox("Frage?", MsgBox::OkInformation, "Zentrow Sudoku")->font().pointSizeF(), designSize);
        // The last zoom step is 200 percent, so the box font doubles; the static `ZoomedFont`
        // gives the same size.
        W().mnuZoomSteps.back()->trigger(); // 200 percent
        QCOMPARE(service.BuildMessageBox("Frage?", MsgBox::OkInformation, "Zentrow Sudoku")->font().pointSizeF(), 2 * designSize);
        QCOMPARE(QtDialogService::ZoomedFont().pointSizeF(), 2 * designSize);
    }
};

QTEST_MAIN(EnglishBoxesTest)
#include "EnglishBoxesTest.moc"
