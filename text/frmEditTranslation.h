#pragma once
// The translation editor: one row per text, with its window, the German source and
// the translation, which the player can change. Edits go into the inventory at once.
#include <QDialog>

class QTableWidget;
class clsInventory;

class frmEditTranslation : public QDialog {
    Q_OBJECT
public:
    explicit frmEditTranslation(clsInventory& inventory, QWidget* parent = nullptr);

    QTableWidget* Table() const { return table; }

private:
    void Store(int row);

    clsInventory& inventory;
    QTableWidget* table;
};
