// Any file read as a translation inventory: it is read or refused with a reason, and a
// read inventory written out reads back with the same messages.
#include "clsInventory.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <stdexcept>

namespace {
// Compares the contexts in order: their names, then each message's source and translation
// pairwise, so a reordering counts as different.
bool SameMessages(const clsInventory& a, const clsInventory& b)
{
    if (a.Contexts().size() != b.Contexts().size())
        return false;
    for (qsizetype i = 0; i < a.Contexts().size(); ++i) {
        const clsInventory::Context& x = a.Contexts()[i];
        const clsInventory::Context& y = b.Contexts()[i];
        if (x.name != y.name || x.messages.size() != y.messages.size())
            return false;
        for (qsizetype m = 0; m < x.messages.size(); ++m)
            if (x.messages[m].source != y.messages[m].source || x.messages[m].translation != y.messages[m].translation)
                return false;
    }
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A static folder is reused for the whole run, and Truncate makes each input overwrite the
    // previous one.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.xml"));
    const QString again = folder.filePath(QStringLiteral("again.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    clsInventory inventory;
    try {
        inventory.Read(path);
    } catch (const std::runtime_error& refused) {
        // A refusal must carry a non-empty reason; an empty one aborts the run.
        if (std::string(refused.what()).empty())
            std::abort();
        return 0;
    }
    clsInventory reread;
    // Writes the inventory out and reads it back. The second Read is not wrapped in try, so a
    // refusal of the written file also ends the run.
    inventory.Write(again);
    reread.Read(again);
    if (!SameMessages(inventory, reread))
        std::abort();
    return 0;
}
