#pragma once
// The translation operations on an inventory: single texts, whole windows, and the
// editor in which the player can change the translations.
#include <QString>

class QWidget;
class clsInventory;

class clsInventoryTranslation {
public:
    explicit clsInventoryTranslation(clsInventory& inventory) : inventory(inventory) {}

    // The text in the language; a text the inventory does not know is added to it,
    // untranslated, and comes back unchanged.
    QString TranslateTextWithAdd(const QString& text, const QString& languageCode);
    // The text in the language; a text the inventory does not know comes back unchanged
    // and is not added (a text with the player's names or paths filled in).
    QString TranslateKnownText(const QString& text, const QString& languageCode) const;
    // Sets every text of the window to the language; "SG" (or any language the
    // inventory is not for) puts the German originals back.
    void TranslateForm(QWidget* window, const QString& languageCode);
    // The modal editor, in the language of the code; returns when the player closes it,
    // with the edits in the inventory.
    void EditTranslation(const QString& languageCode, QWidget* parent = nullptr);

private:
    clsInventory& inventory;
};
