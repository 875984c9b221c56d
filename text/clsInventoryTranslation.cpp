/*
 * Translates single run-time texts and whole windows through the shared inventory, and opens the
 * editor over it. Every lookup first maps the given text back to its German source, so a text that
 * is already showing a translation is translated again from its source.
 */
#include "clsInventoryTranslation.h"

#include "WindowTexts.h"
#include "clsInventory.h"
#include "frmEditTranslation.h"

QString clsInventoryTranslation::TranslateTextWithAdd(const QString& text, const QString& languageCode)
{
    // A text is added only when neither it nor an equal translation is known in any context, and
    // it is then stored as its own source.
    if (!text.isEmpty() && !inventory.Lookup(clsInventory::RuntimeContext, inventory.SourceOf(clsInventory::RuntimeContext, text)))
        inventory.Add(clsInventory::RuntimeContext, text);
    return TranslateKnownText(text, languageCode);
}

QString clsInventoryTranslation::TranslateKnownText(const QString& text, const QString& languageCode) const
{
    const clsInventory::Message* message
        = inventory.Lookup(clsInventory::RuntimeContext, inventory.SourceOf(clsInventory::RuntimeContext, text));
    if (!message)
        return text;
    // A language the inventory is not for, or a missing translation, gives the German source.
    if (!inventory.IsFor(languageCode) || message->translation.isEmpty())
        return message->source;
    return message->translation;
}

void clsInventoryTranslation::TranslateForm(QWidget* window, const QString& languageCode)
{
    const QString context = ContextOf(window);
    for (const WindowText& text : WindowTextsOf(window)) {
        const QString source = inventory.SourceOf(context, text);
        QString shown = source;
        if (inventory.IsFor(languageCode)) {
            const clsInventory::Message* message = inventory.Lookup(context, source);
            if (message && !message->translation.isEmpty())
                shown = message->translation;
        }
        // show keeps the source with the shown text, so the next call starts from that source.
        text.show(source, shown);
    }
}

void clsInventoryTranslation::EditTranslation(const QString& languageCode, QWidget* parent)
{
    frmEditTranslation editor(inventory, languageCode, parent);
    editor.exec();
}
