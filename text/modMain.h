#pragma once
// The program's language: the current language code ("SG" German, "EN" English), the
// translation component once it is loaded, and the text translation that every
// caption built at run time passes through.
#include "clsTranslation.h"

#include <QString>
#include <QTranslator>
#include <memory>

class MessageService;

class modMain {
public:
    // The inventory file beside the program (or, once installed, in its data folder).
    static QString DefaultInventoryPath();

    explicit modMain(MessageService& messages, const QString& inventoryPath = DefaultInventoryPath());

    QString strLanguageCode = QStringLiteral("SG");
    std::unique_ptr<clsTranslation> objTranslation;
    bool bolTranslationLoaded = false;
    const QString strInventoryPath;

    // Creates a new component and opens the inventory; on any failure tells the player
    // and returns false, and the component loaded before stays.
    bool LoadTranslation();
    QString TranslateText(const QString& text);
    // The German source of a text shown in the current or another language.
    QString SourceText(const QString& text) const;
    // Puts Qt's own texts (the buttons of message boxes, input boxes and dialogs) into
    // the language that the window shows: the translation's when one for the language
    // code is loaded, German otherwise.
    void TranslateQtTexts();

private:
    MessageService& messages;
    QTranslator qtTexts;
};
