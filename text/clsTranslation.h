#pragma once
// The translation component: it opens, creates and saves the inventory and gives
// access to it. Its failures are raised as std::runtime_error.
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

private:
    std::unique_ptr<clsInventory> inventory;
};
