#pragma once
// The program's language: the current language code ("SG" German, "EN" English), the
// translation component once it is loaded, and the text translation that every
// caption built at run time passes through.
#include "clsTranslation.h"

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>

class MessageService;
struct Sentence;

class modMain {
public:
    // The inventory file beside the program (or, once installed, in its data folder).
    static QString DefaultInventoryPath();

    // The shipped inventory, and the player's own copy (in the player's data folder),
    // which is read instead once the player's edits were saved there.
    explicit modMain(MessageService& messages, const QString& inventoryPath = DefaultInventoryPath(),
        const QString& playerInventoryPath = {});

    QString strLanguageCode = QStringLiteral("SG");
    std::unique_ptr<clsTranslation> objTranslation;
    bool bolTranslationLoaded = false;
    const QString strInventoryPath;
    const QString strPlayerInventoryPath;

    // The player's copy when it exists, the shipped inventory otherwise.
    QString InventoryToRead() const;
    // Where the translation editor saves: the inventory read, unless the player may not
    // write it (an installed program's), then the player's copy.
    QString InventoryToSave() const;

    // Creates a new component and opens the inventory; on any failure tells the player
    // and returns false, and the component loaded before stays.
    bool LoadTranslation();
    QString TranslateText(const QString& text);
    // The text in the language when the inventory knows it, unchanged otherwise.
    QString TranslateKnownText(const QString& text) const;
    // A message from a German template with %1, %2 ...: the template in the language,
    // then the parts (texts or numbers) filled in, so that the inventory holds the
    // template ("Das Spiel \"%1\" konnte nicht gespeichert werden.").
    template <typename... Parts>
    std::string Message(const QString& textTemplate, const Parts&... parts)
    {
        const QString translated = TranslateText(textTemplate);
        if constexpr (sizeof...(Parts) == 0)
            return translated.toStdString();
        else
            return translated.arg(Part(parts)...).toStdString();
    }
    // A sentence of the core, its template in the language: each line of it that has
    // words on its own, so that the inventory holds lines as the prompts show them.
    std::string Message(const Sentence& sentence);
    // The German source of a text shown in the current or another language.
    QString SourceText(const QString& text) const;
    // Puts Qt's own texts (the buttons of message boxes, input boxes and dialogs) into
    // the language that the window shows: the translation's when one for the language
    // code is loaded, German otherwise.
    void TranslateQtTexts();

private:
    static QString Part(const QString& part) { return part; }
    static QString Part(const std::string& part) { return QString::fromStdString(part); }
    static QString Part(const char* part) { return QString::fromUtf8(part); }
    static QString Part(long long number) { return QString::number(number); }

    MessageService& messages;
    QTranslator qtTexts;
};
