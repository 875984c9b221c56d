/*
 * Owns the current inventory and replaces it on open or new. After each open or save it remembers
 * the file's absolute path and a SHA-256 digest of its content, and WouldReplaceOtherFile compares
 * against both before a save.
 */
#include "clsTranslation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {
// The digest of a file's content; empty when it cannot be read.
QByteArray ContentDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        return {};
    return digest.result();
}
}

clsTranslation::clsTranslation() : inventory(std::make_unique<clsInventory>()) {}

void clsTranslation::OpenInventory(const QString& path)
{
    // Reading into a new object first means a failing Read throws before the current inventory is
    // replaced.
    auto opened = std::make_unique<clsInventory>();
    opened->Read(path);
    inventory = std::move(opened);
    Remember(path);
}

void clsTranslation::NewInventory()
{
    inventory = std::make_unique<clsInventory>();
}

void clsTranslation::SaveInventory(const QString& path)
{
    inventory->Write(path);
    Remember(path);
}

void clsTranslation::Remember(const QString& path)
{
    strOwnPath = QFileInfo(path).absoluteFilePath();
    bytOwnContent = ContentDigest(path);
}

bool clsTranslation::WouldReplaceOtherFile(const QString& path) const
{
    if (!QFileInfo::exists(path))
        return false;
    // A different path, or the same path whose content has changed, counts as another file.
    return QFileInfo(path).absoluteFilePath() != strOwnPath || ContentDigest(path) != bytOwnContent;
}
