#include "clsTranslation.h"

clsTranslation::clsTranslation() : inventory(std::make_unique<clsInventory>()) {}

void clsTranslation::OpenInventory(const QString& path)
{
    auto opened = std::make_unique<clsInventory>();
    opened->Read(path);
    inventory = std::move(opened);
}

void clsTranslation::NewInventory()
{
    inventory = std::make_unique<clsInventory>();
}

void clsTranslation::SaveInventory(const QString& path)
{
    inventory->Write(path);
}
