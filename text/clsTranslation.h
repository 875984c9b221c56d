#pragma once
// The translation component: it opens, creates and saves the inventory and gives
// access to it. Its failures are raised as std::runtime_error. It knows the file it
// last opened or saved, as it was then, so that nobody writes over another one unasked.
#include "clsInventory.h"

#include <QString>
#include <memory>

class clsTranslation {
public:
    clsTranslation();

    void OpenInventory(const QString& path);
    void NewInventory();
    void SaveInventory(const QString& path);
    clsInventory& Inventory() { return *inventory; }
    // True when saving to the path would replace a file that this component did not
    // open or save, or that has changed since.
    bool WouldReplaceOtherFile(const QString& path) const;

private:
    void Remember(const QString& path);

    std::unique_ptr<clsInventory> inventory;
    QString strOwnPath;
    QByteArray bytOwnContent; // a digest of the file's content

};
