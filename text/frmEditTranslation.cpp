/*
 * Shows every message of the inventory in a modal three-column table: the context name, the source
 * text and the translation. The first two columns are read-only. Each change to a translation cell
 * is written straight back to the matching inventory message by Store, which finds that message
 * again from the row's first two cells.
 */
#include "frmEditTranslation.h"

#include "clsInventory.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmEditTranslation::frmEditTranslation(clsInventory& inventory, const QString& languageCode, QWidget* parent)
    : QDialog(parent), inventory(inventory), table(new QTableWidget(this))
{
    // The dialog's own captions are translated for languageCode. The title then names the
    // inventory's language.
    const auto translate = [&](const char* text) {
        return inventory.Translation().TranslateTextWithAdd(QString::fromUtf8(text), languageCode);
    };
    setObjectName(QStringLiteral("frmEditTranslation"));
    setWindowTitle(translate("Übersetzung bearbeiten (%1)").arg(inventory.Language()));
    setModal(true);
    resize(720, 480);

    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({ translate("Fenster"), translate("Deutsch"), translate("Übersetzung") });
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    // Rows are added in context order, then in message order. Only the text of the first two cells
    // ties a row back to its message.
    for (const clsInventory::Context& context : inventory.Contexts())
        for (const clsInventory::Message& message : context.messages) {
            const int row = table->rowCount();
            table->insertRow(row);
            for (const auto& [column, text] : { std::pair{ 0, context.name }, std::pair{ 1, message.source } }) {
                auto* item = new QTableWidgetItem(text);
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                table->setItem(row, column, item);
            }
            table->setItem(row, 2, new QTableWidgetItem(message.translation));
        }
    // The signal is connected only after the table is filled, so putting in the initial items
    // never calls Store.
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 2)
            Store(item->row());
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected. That is wired to accept, so the dialog ends as accepted;
    // every edit is already stored, so there is nothing to discard.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
}

void frmEditTranslation::Store(int row)
{
    // When Find returns null, the edit stays in the table only and is not written to the
    // inventory.
    if (clsInventory::Message* message = inventory.Find(table->item(row, 0)->text(), table->item(row, 1)->text()))
        message->translation = table->item(row, 2)->text();
}
