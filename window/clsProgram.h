#pragma once
// The program as it starts: one program per data folder (a lock file beside the store,
// taken over when a crashed run left it), then the settings store and the main window,
// which stores the board and closes on SIGTERM.
#include "modMain.h"

#include <QLockFile>
#include <QString>
#include <memory>

class DialogService;
class clsSettingsStore;
class clsTerminationSignal;
class frmResolver;

class clsProgram {
public:
    clsProgram(const QString& storePath, DialogService& dialogs);
    ~clsProgram();

    // Opens the store and builds the window; false, after telling the player, when
    // another program runs on the same store, which is then left untouched. When the
    // lock cannot be taken for another reason (a data folder the player may not write),
    // the program starts on a copy of the store in memory and says so.
    bool Start(const QString& inventoryPath = modMain::DefaultInventoryPath());
    frmResolver* Window() const { return window.get(); }

private:
    enum class Lock { Taken, HeldByRunningProgram, Unavailable };
    Lock TakeLock();

    QString strStorePath;
    DialogService& dialogs;
    QLockFile lock;
    std::unique_ptr<clsSettingsStore> store;
    std::unique_ptr<frmResolver> window;
    std::unique_ptr<clsTerminationSignal> termination;
};
