#pragma once
// The translation inventory: for each window (context) and for the texts built at run
// time, the German source texts and their translations into the inventory's language.
// Kept on disk in the Qt Linguist TS format, so that it can also be edited there.
#include "clsInventoryTranslation.h"

#include <QList>
#include <QString>

class QWidget;
struct WindowText;

class clsInventory {
public:
    static inline const QString RuntimeContext = QStringLiteral("modMain");

    struct Message {
        QString source;
        QString translation; // empty: not translated yet
    };
    struct Context {
        QString name;
        QList<Message> messages;
    };

    clsInventory();

    // Adds every text of the window that the inventory does not hold yet, untranslated.
    void AddFormToInventory(QWidget* window);
    clsInventoryTranslation& Translation() { return translation; }

    // Reads and writes the TS file; throw std::runtime_error with the reason on failure.
    void Read(const QString& path);
    void Write(const QString& path) const;

    QString Language() const { return strLanguage; }
    bool IsFor(const QString& languageCode) const;
    const QList<Context>& Contexts() const { return contexts; }

    // The message with this source in the context, or nullptr.
    Message* Find(const QString& context, const QString& source);
    // The message with this source, looked for in the context first and then in every
    // other one; nullptr when the inventory does not hold the source.
    const Message* Lookup(const QString& context, const QString& source) const;
    // Adds an untranslated message unless the context holds the source already.
    void Add(const QString& context, const QString& source);
    // The German source of a text that is either a source or a translation; the context
    // is searched first, then every other one. A text that is neither is its own source.
    QString SourceOf(const QString& context, const QString& text) const;
    // The German source of a window's text: the one it keeps, or else as above.
    QString SourceOf(const QString& context, const WindowText& text) const;

private:
    QString strLanguage = QStringLiteral("en");
    QList<Context> contexts;
    clsInventoryTranslation translation;
};
