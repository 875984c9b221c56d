/*
 * Keeps the program's language state: which inventory file is read and saved, the loaded
 * translation component, and the paths every run-time text takes through it. Each translating
 * method returns its text unchanged until LoadTranslation has succeeded, so callers may translate
 * before loading. Sentence messages are translated line by line and then filled in.
 * TranslateQtTexts swaps Qt's own translator to follow the loaded inventory's language.
 */
#include "modMain.h"

#include "MessageService.h"
#include "Sentence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <exception>

QString modMain::DefaultInventoryPath()
{
    // Beside the program; an installed program keeps it with its other data files.
    const QString folder = QCoreApplication::applicationDirPath();
    const QString beside = folder + QStringLiteral("/ZentrowSudokuTranslation.xml");
    const QString installed = folder + QStringLiteral("/../share/zentrow-sudoku/ZentrowSudokuTranslation.xml");
    // If the file beside the program exists, that path is used. If neither file exists, the beside
    // path is also used, so a later load error names it. Only when the beside file is missing and
    // the installed one exists is the installed file's resolved path returned.
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : QFileInfo(installed).canonicalFilePath();
}

modMain::modMain(MessageService& messages, const QString& inventoryPath, const QString& playerInventoryPath)
    : strInventoryPath(inventoryPath), strPlayerInventoryPath(playerInventoryPath), messages(messages)
{
}

QString modMain::InventoryToRead() const
{
    // The player's copy is read only when its path is set and the file is there.
    return !strPlayerInventoryPath.isEmpty() && QFileInfo::exists(strPlayerInventoryPath) ? strPlayerInventoryPath : strInventoryPath;
}

QString modMain::InventoryToSave() const
{
    const QString read = InventoryToRead();
    const QFileInfo file(read);
    // The file is written beside and renamed into place, so its folder must be writable too.
    const bool writable = (!file.exists() || file.isWritable()) && QFileInfo(file.absolutePath()).isWritable();
    // Example: a read-only installed inventory with a player path set gives the player's copy.
    // With no player path, the read path is returned even when it cannot be written.
    return writable || strPlayerInventoryPath.isEmpty() ? read : strPlayerInventoryPath;
}

bool modMain::LoadTranslation()
{
    try {
        // A failure keeps the component loaded before, with its inventory.
        auto loaded = std::make_unique<clsTranslation>();
        loaded->OpenInventory(InventoryToRead());
        objTranslation = std::move(loaded);
        bolTranslationLoaded = true;
        return true;
    } catch (const std::exception&) {
        const std::string crlf = MsgBox::CrLf;
        // The text is in English and untranslated, because no translation could be loaded. Only
        // std::exception failures are caught here.
        messages.ShowMessage("Translation not found: " + QDir::toNativeSeparators(InventoryToRead()).toStdString() + crlf + crlf
                + "The English texts come with the Debian package zentrow-sudoku. To put them back in place, install the "
                  "package again:" + crlf + "sudo apt install --reinstall zentrow-sudoku",
            MsgBox::OkCritical, "Zentrow Sudoku problem");
        return false;
    }
}

QString modMain::TranslateText(const QString& text)
{
    if (!bolTranslationLoaded)
        return text;
    // Uses TranslateTextWithAdd, so this method is not const, unlike TranslateKnownText.
    return objTranslation->Inventory().Translation().TranslateTextWithAdd(text, strLanguageCode);
}

QString modMain::TranslateKnownText(const QString& text) const
{
    if (!bolTranslationLoaded)
        return text;
    return objTranslation->Inventory().Translation().TranslateKnownText(text, strLanguageCode);
}

std::string modMain::Message(const Sentence& sentence)
{
    // Argument sentences are translated only where the inventory already knows them; otherwise
    // they stay as given.
    const auto known = [this](const std::string& text) { return TranslateKnownText(QString::fromStdString(text)).toStdString(); };
    std::vector<std::string> args;
    for (const Sentence& arg : sentence.colArgs)
        args.push_back(arg.Text(known));
    // A template of several lines is translated line by line, as a prompt is; a line
    // without a word (the place of a path) has nothing to translate.
    static const QRegularExpression word(QStringLiteral(R"(\p{L})"));
    const QString lineBreak = QString::fromLatin1(MsgBox::CrLf);
    QStringList lines = QString::fromStdString(sentence.strTemplate).split(lineBreak);
    for (QString& line : lines)
        if (line.contains(word))
            line = TranslateText(line);
    // The lines are joined again with CrLf before the arguments are filled in, so the translated
    // template keeps its line structure.
    return FillIn(lines.join(lineBreak).toStdString(), args);
}

QString modMain::SourceText(const QString& text) const
{
    if (!bolTranslationLoaded)
        return text;
    // The source is looked up in the run-time context only.
    return objTranslation->Inventory().SourceOf(clsInventory::RuntimeContext, text);
}

void modMain::TranslateQtTexts()
{
    const bool translated = bolTranslationLoaded && objTranslation->Inventory().IsFor(strLanguageCode);
    // Example: if Language() begins with "English", the file loaded is qtbase_en. Without a
    // matching inventory, it is qtbase_de.
    const QString language = translated ? objTranslation->Inventory().Language().left(2).toLower() : QStringLiteral("de");
    // The translator is removed first, so a second call replaces it instead of installing it
    // twice. If loading fails, it stays removed and Qt's untranslated texts show.
    QCoreApplication::removeTranslator(&qtTexts);
    if (qtTexts.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}
