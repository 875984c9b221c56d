#include "modMain.h"

#include "MessageService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <exception>

QString modMain::DefaultInventoryPath()
{
    // Beside the program; an installed program keeps it with its other data files.
    const QString folder = QCoreApplication::applicationDirPath();
    const QString beside = folder + QStringLiteral("/ZentrowSudokuTranslation.xml");
    const QString installed = folder + QStringLiteral("/../share/zentrow-sudoku/ZentrowSudokuTranslation.xml");
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : QFileInfo(installed).canonicalFilePath();
}

modMain::modMain(MessageService& messages, const QString& inventoryPath) : strInventoryPath(inventoryPath), messages(messages) {}

bool modMain::LoadTranslation()
{
    try {
        // A failure keeps the component loaded before, with its inventory.
        auto loaded = std::make_unique<clsTranslation>();
        loaded->OpenInventory(strInventoryPath);
        objTranslation = std::move(loaded);
        bolTranslationLoaded = true;
        return true;
    } catch (const std::exception&) {
        const std::string crlf = MsgBox::CrLf;
        messages.ShowMessage("Translation not found. Please install this software correctly." + crlf + crlf
                + "For German Language only the EXE-file will be downloaded. " + crlf
                + "If you switch to English, you need to install the Zentrow Sudoku by running the setup program.",
            MsgBox::OkCritical, "Zentrow Sudoku problem");
        return false;
    }
}

QString modMain::TranslateText(const QString& text)
{
    if (!bolTranslationLoaded)
        return text;
    return objTranslation->Inventory().Translation().TranslateTextWithAdd(text, strLanguageCode);
}

QString modMain::SourceText(const QString& text) const
{
    if (!bolTranslationLoaded)
        return text;
    return objTranslation->Inventory().SourceOf(clsInventory::RuntimeContext, text);
}

void modMain::TranslateQtTexts()
{
    const bool translated = bolTranslationLoaded && objTranslation->Inventory().IsFor(strLanguageCode);
    const QString language = translated ? objTranslation->Inventory().Language().left(2).toLower() : QStringLiteral("de");
    QCoreApplication::removeTranslator(&qtTexts);
    if (qtTexts.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}
