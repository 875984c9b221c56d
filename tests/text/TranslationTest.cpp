/*
 * Tests translation in several layers. modMain loads an inventory of source and translation pairs
 * and translates texts and multi-line messages. clsTranslation opens, saves and guards inventory
 * files, and frmEditTranslation edits an inventory. Most tests write a small inventory into a
 * temporary folder with Write and pass its path on, while SmallWindow supplies widgets whose texts
 * match that inventory. A few tests read the shipped inventory at ZENTROW_INVENTORY instead.
 * Messages from modMain go to a ScriptedMessages that init resets before every test function, so
 * each count of shown messages starts at zero.
 */
#include "CoreDoubles.h"
#include "MissingTranslation.h"
#include "Sentence.h"
#include "WindowTexts.h"
#include "frmEditTranslation.h"
#include "modMain.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace {
// The frmSmall context matches SmallWindow's texts. "&amp;" is the XML escape, so that source
// reads "&Beenden". "Noch offen" has an unfinished, empty translation, and the modMain context
// holds the one text used by TranslateText.
const char* const SmallInventory = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>frmSmall</name>
    <message><source>Kleines Fenster</source><translation>Small window</translation></message>
    <message><source>Hallo Welt</source><translation>Hello world</translation></message>
    <message><source>&amp;Beenden</source><translation>&amp;Quit</translation></message>
    <message><source>Rahmen</source><translation>Frame</translation></message>
    <message><source>Datei</source><translation>File</translation></message>
    <message><source>Noch offen</source><translation type="unfinished"></translation></message>
</context>
<context>
    <name>modMain</name>
    <message><source>Suche fixe Zahlen</source><translation>Looking for fixed numbers</translation></message>
</context>
</TS>
)";

// The object name is the same as the inventory's context. The line edit also holds "Datei", a
// known source, while "#" has no entry. Together they show which texts are left alone.
struct SmallWindow : QWidget {
    SmallWindow()
    {
        setObjectName("frmSmall");
        setWindowTitle("Kleines Fenster");
        auto* layout = new QVBoxLayout(this);
        auto* bar = new QMenuBar(this);
        file = bar->addMenu("Datei");
        layout->addWidget(bar);
        layout->addWidget(label = new QLabel("Hallo Welt", this));
        layout->addWidget(button = new QPushButton("&Beenden", this));
        layout->addWidget(frame = new QGroupBox("Rahmen", this));
        layout->addWidget(cell = new QLineEdit("Datei", this));
        layout->addWidget(mark = new QLabel("#", this));
        layout->addWidget(open = new QLabel("Noch offen", this));
    }
    QMenu* file;
    QLabel* label;
    QPushButton* button;
    QGroupBox* frame;
    QLineEdit* cell;
    QLabel* mark;
    QLabel* open;
};
}

class TranslationTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    ScriptedMessages messages;

    // WriteOnly truncates, so writing the same name again replaces the content, which
    // onlyItsOwnUnchangedFileIsReplacedUnasked relies on. The open is not checked: if it fails,
    // the returned path names no written file.
    QString Write(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

private slots:
    // Merged edits once left a message with two sources: the second one was never found.
    void theShippedInventoryHasOneSourceAndOneTranslationAMessage()
    {
        QFile file(ZENTROW_INVENTORY);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QSet<QString> sources;
        int messages = 0;
        // A <name> element starts a new context and clears the seen sources, so a source may
        // repeat across contexts but not within one.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
                sources.clear();
                continue;
            }
            if (xml.name() != u"message")
                continue;
            QStringList texts;
            // readNextStartElement walks the message's children in order. Each one becomes
            // "element=text", so a well-formed message gives exactly "source=…" followed by
            // "translation=…".
            while (xml.readNextStartElement())
                texts << xml.name().toString() + "=" + xml.readElementText();
            ++messages;
            QCOMPARE(texts.size(), 2);
            QVERIFY2(texts[0].startsWith("source=") && texts[1].startsWith("translation="), qPrintable(texts.join(" | ")));
            QVERIFY2(!sources.contains(texts[0]), qPrintable(context + ": " + texts[0]));
            sources.insert(texts[0]);
        }
        QVERIFY(!xml.hasError());
        // More than 100 messages guards against a file that parses but was read short or empty.
        QVERIFY(messages > 100);
    }
    void init() { messages = ScriptedMessages(); }

    void translatesAWindowToEnglishAndBack()
    {
        modMain module(messages, Write("small.xml", SmallInventory));
        QVERIFY(module.LoadTranslation());
        QVERIFY(module.bolTranslationLoaded);
        QVERIFY(messages.shown.empty());

        SmallWindow window;
        // Translating with "EN" and then "SG" restores every German text, so the form can be
        // switched back after it was translated.
        auto& translation = module.objTranslation->Inventory().Translation();
        translation.TranslateForm(&window, "EN");
        QCOMPARE(window.windowTitle(), QString("Small window"));
        QCOMPARE(window.file->title(), QString("File"));
        QCOMPARE(window.label->text(), QString("Hello world"));
        QCOMPARE(window.button->text(), QString("&Quit"));
        QCOMPARE(window.frame->title(), QString("Frame"));
        QCOMPARE(window.open->text(), QString("Noch offen")); // not translated yet
        QCOMPARE(window.cell->text(), QString("Datei"));      // the player's text
        QCOMPARE(window.mark->text(), QString("#"));

        translation.TranslateForm(&window, "SG");
        QCOMPARE(window.windowTitle(), QString("Kleines Fenster"));
        QCOMPARE(window.file->title(), QString("Datei"));
        QCOMPARE(window.label->text(), QString("Hallo Welt"));
        QCOMPARE(window.button->text(), QString("&Beenden"));
        QCOMPARE(window.frame->title(), QString("Rahmen"));
    }

    void translateTextReturnsItsArgumentUntilLoaded()
    {
        modMain module(messages, Write("small.xml", SmallInventory));
        QCOMPARE(module.TranslateText("Suche fixe Zahlen"), QString("Suche fixe Zahlen"));
        QCOMPARE(module.TranslateText(""), QString(""));
        module.strLanguageCode = "EN";
        QVERIFY(module.LoadTranslation());
        QCOMPARE(module.TranslateText("Suche fixe Zahlen"), QString("Looking for fixed numbers"));
        QCOMPARE(module.TranslateText("Hallo Welt"), QString("Hello world")); // any window's text
        QCOMPARE(module.TranslateText(""), QString(""));

        // An unknown text comes back unchanged and is added to the modMain context with an empty
        // translation, ready for the translator.
        QCOMPARE(module.TranslateText("Ganz neu"), QString("Ganz neu"));
        const clsInventory::Message* added = module.objTranslation->Inventory().Find("modMain", "Ganz neu");
        QVERIFY(added);
        QVERIFY(added->translation.isEmpty());

        module.strLanguageCode = "SG"; // loaded, but German: the originals
        QCOMPARE(module.TranslateText("Suche fixe Zahlen"), QString("Suche fixe Zahlen"));
    }

    void aSentenceOfSeveralLinesIsTranslatedLineByLine()
    {
        modMain module(messages, Write("small.xml", SmallInventory));
        module.strLanguageCode = "EN";
        QVERIFY(module.LoadTranslation());
        // Each template line is translated on its own before the parts are filled in. A part is
        // matched as a whole text: "Hallo Welt" becomes "Hello world", but the path stays as it is
        // although it contains a known phrase.
        const Sentence told{ "Suche fixe Zahlen\r\n%1 (%2)\r\nGanz neu", { "Hallo Welt", "/home/max/Suche fixe Zahlen" } };
        QCOMPARE(module.Message(told), std::string("Looking for fixed numbers\r\nHello world (/home/max/Suche fixe Zahlen)\r\nGanz neu"));
        // A line with words that the inventory lacks is added for the translator; a line
        // of parts only, and the template as a whole, are not.
        clsInventory& inventory = module.objTranslation->Inventory();
        QVERIFY(inventory.Find("modMain", "Ganz neu"));
        QVERIFY(!inventory.Find("modMain", "%1 (%2)"));
        QVERIFY(!inventory.Find("modMain", QString::fromStdString(told.strTemplate)));
    }

    void aBadInventoryGivesTheMessage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("broken xml") << QByteArray("<TS><context><name>x</name>");
        QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>");
        QTest::newRow("not xml") << QByteArray("\x89PNG\r\n");
    }
    void aBadInventoryGivesTheMessage()
    {
        QFETCH(QByteArray, content);
        // An empty content row writes no file at all, so the path points at a file that does not
        // exist.
        const QString path = content.isEmpty() ? folder.filePath("missing.xml") : Write("bad.xml", content);
        modMain module(messages, path);
        QVERIFY(!module.LoadTranslation());
        QVERIFY(!module.bolTranslationLoaded);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].prompt, MissingTranslation(path));
        QCOMPARE(messages.shown[0].buttons, 16);
        QCOMPARE(messages.shown[0].title, std::string("Zentrow Sudoku problem"));
    }

    void aFailedReloadKeepsTheLoadedState()
    {
        // The first load must succeed, so the failed reload that follows has a loaded state it can
        // keep.
        const QString path = Write("reload.xml", SmallInventory);
        modMain module(messages, path);
        QVERIFY(module.LoadTranslation());
        QFile::remove(path);
        QVERIFY(!module.LoadTranslation());
        QVERIFY(module.bolTranslationLoaded);
        module.strLanguageCode = "EN"; // the inventory loaded before still translates
        // Translating still works after the file is deleted, which shows the inventory read before
        // stays in memory.
        QCOMPARE(module.TranslateText("Suche fixe Zahlen"), QString("Looking for fixed numbers"));
    }

    void onlyItsOwnUnchangedFileIsReplacedUnasked()
    {
        const QString path = Write("own.xml", SmallInventory);
        clsTranslation component;
        // A path with no file would replace nothing. An existing file not opened by this component
        // would be replaced.
        QVERIFY(!component.WouldReplaceOtherFile(folder.filePath("nothing-there.xml")));
        QVERIFY(component.WouldReplaceOtherFile(path)); // not opened yet
        component.OpenInventory(path);
        QVERIFY(!component.WouldReplaceOtherFile(path));
        QVERIFY(component.WouldReplaceOtherFile(Write("other.xml", SmallInventory)));
        // Overwriting the opened file makes it differ from what the component read, so it counts
        // as another file until SaveInventory writes it again.
        Write("own.xml", "changed by someone else");
        QVERIFY(component.WouldReplaceOtherFile(path));
        component.SaveInventory(path);
        QVERIFY(!component.WouldReplaceOtherFile(path));
    }

    void aNewInventoryTakesInWindowsAndIsSaved()
    {
        clsTranslation component;
        component.NewInventory();
        SmallWindow window;
        component.Inventory().AddFormToInventory(&window);
        component.Inventory().AddFormToInventory(&window); // nothing twice
        const QString path = folder.filePath("new.xml");
        component.SaveInventory(path);

        clsTranslation reopened;
        reopened.OpenInventory(path);
        QCOMPARE(reopened.Inventory().Contexts().size(), 1);
        QCOMPARE(reopened.Inventory().Contexts()[0].name, QString("frmSmall"));
        QStringList sources;
        for (const auto& message : reopened.Inventory().Contexts()[0].messages) {
            sources << message.source;
            QVERIFY(message.translation.isEmpty());
        }
        sources.sort();
        // Six sources, each once, although AddFormToInventory ran twice. "Datei" appears once even
        // though both the menu and the line edit carry it, and "#" is not taken in.
        QCOMPARE(sources, (QStringList{ "&Beenden", "Datei", "Hallo Welt", "Kleines Fenster", "Noch offen", "Rahmen" }));
        // Saving into a folder that does not exist throws std::runtime_error.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, component.SaveInventory(folder.filePath("no/such/folder/x.xml")));
    }

    void theEditorChangesTheInventory()
    {
        clsTranslation component;
        component.OpenInventory(Write("edit.xml", SmallInventory));
        frmEditTranslation editor(component.Inventory(), "SG");
        QTableWidget* table = editor.Table();
        // Column 1 holds the German source and column 2 the translation, as the header test shows.
        // Editing a table item changes the inventory at once, without a save.
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 1)->text() == "Noch offen")
                table->item(row, 2)->setText("Still open");
        QCOMPARE(component.Inventory().Find("frmSmall", "Noch offen")->translation, QString("Still open"));

        // The zero-delay timer fires only once the modal loop is running. It closes the editor so
        // that EditTranslation returns; without it, the call would not return.
        QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
        component.Inventory().Translation().EditTranslation("SG"); // modal; returns when closed
    }

    void theEditorSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts"); // title, then the column headers
        // The "SG" row expects the German texts and the "EN" row the English ones. Both titles
        // carry "(en)".
        QTest::newRow("German") << "SG" << QStringList{ "Übersetzung bearbeiten (en)", "Fenster", "Deutsch", "Übersetzung" };
        QTest::newRow("English") << "EN" << QStringList{ "Edit Translation (en)", "Window", "German", "Translation" };
    }
    void theEditorSpeaksTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        clsTranslation component;
        component.OpenInventory(ZENTROW_INVENTORY);
        frmEditTranslation editor(component.Inventory(), code);
        QStringList shown{ editor.windowTitle() };
        for (int column = 0; column < editor.Table()->columnCount(); ++column)
            shown << editor.Table()->horizontalHeaderItem(column)->text();
        QCOMPARE(shown, texts);
    }

    void theShippedInventoryIsEnglish()
    {
        clsTranslation component;
        component.OpenInventory(ZENTROW_INVENTORY);
        // IsFor("EN") together with a frmResolver entry shows that the shipped file is an English
        // inventory holding the main window's texts.
        QVERIFY(component.Inventory().IsFor("EN"));
        QVERIFY(component.Inventory().Lookup("frmResolver", "&Spiel"));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
