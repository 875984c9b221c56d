#pragma once
// The translation editor: one row per text, with its window, the German source and
// the translation, which the player can change. Edits go into the inventory at once.
// Its own texts are shown in the language of the code ("SG" German).
#include <QDialog>

class QTableWidget;
class clsInventory;

class frmEditTranslation : public QDialog {
    Q_OBJECT
public:
    frmEditTranslation(clsInventory& inventory, const QString& languageCode, QWidget* parent = nullptr);

    QTableWidget* Table() const { return table; }

private:
    void Store(int row);

    clsInventory& inventory;
    QTableWidget* table;
};
