#include "clsProgram.h"

#include "DialogService.h"
#include "clsSettingsStore.h"
#include "clsTerminationSignal.h"
#include "frmResolver.h"

#include <QDir>
#include <QFileInfo>

clsProgram::clsProgram(const QString& storePath, DialogService& dialogs)
    : strStorePath(storePath), dialogs(dialogs), lock(QFileInfo(storePath).absolutePath() + QStringLiteral("/zentrow-sudoku.lock"))
{
    lock.setStaleLockTime(0); // stale only when its program is gone, however long it ran
}

clsProgram::~clsProgram() = default;

bool clsProgram::Start(const QString& inventoryPath)
{
    QDir().mkpath(QFileInfo(strStorePath).absolutePath());
    if (!lock.tryLock()) {
        dialogs.ShowMessage("Der Zentrow Sudoku Resolver läuft bereits.", MsgBox::OkExclamation, "Zentrow Sudoku");
        return false;
    }
    store = std::make_unique<clsSettingsStore>(strStorePath);
    window = std::make_unique<frmResolver>(*store, dialogs, inventoryPath);
    termination = std::make_unique<clsTerminationSignal>();
    QObject::connect(termination.get(), &clsTerminationSignal::received, window.get(), [this] { window->EndSession(); });
    return true;
}
