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

clsProgram::Lock clsProgram::TakeLock()
{
    if (lock.tryLock())
        return Lock::Taken;
    if (lock.error() != QLockFile::LockFailedError)
        return Lock::Unavailable;
    // A lock naming a process that has ended is taken over by tryLock itself; one that
    // names nobody (empty, or unreadable) was never finished by a program and is stale.
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application))
        return Lock::HeldByRunningProgram;
    if (lock.removeStaleLockFile() && lock.tryLock())
        return Lock::Taken;
    return lock.getLockInfo(&pid, &host, &application) ? Lock::HeldByRunningProgram : Lock::Unavailable;
}

bool clsProgram::Start(const QString& inventoryPath)
{
    QDir().mkpath(QFileInfo(strStorePath).absolutePath());
    switch (TakeLock()) {
    case Lock::Taken:
        store = std::make_unique<clsSettingsStore>(strStorePath);
        break;
    case Lock::HeldByRunningProgram: {
        // Said in the language the player chose, read from a copy: the store is the other program's.
        const auto settings = clsSettingsStore::CopyInMemory(strStorePath, {});
        modMain module(dialogs, inventoryPath, settings->Folder() + QStringLiteral("/ZentrowSudokuTranslation.xml"));
        module.strLanguageCode = settings->GetSetting(QStringLiteral("Settings"), QStringLiteral("LanguageCode"), module.strLanguageCode);
        if (module.strLanguageCode != QLatin1String("SG"))
            module.LoadTranslation();
        dialogs.ShowMessage(module.TranslateKnownText(QStringLiteral("Der Zentrow Sudoku Resolver läuft bereits.")).toStdString(),
            MsgBox::OkExclamation, "Zentrow Sudoku");
        return false;
    }
    case Lock::Unavailable:
        store = clsSettingsStore::CopyInMemory(strStorePath,
            Sentence{ "Die Sperrdatei des Programms kann nicht angelegt werden (%1).\r\nDie Datei ist:\r\n%2\r\n"
                      "Das Programm arbeitet mit einer Kopie Ihrer gespeicherten Spiele und Einstellungen; was Sie in "
                      "dieser Sitzung ändern, wird nicht gespeichert.",
                { lock.error() == QLockFile::PermissionError ? Sentence{ "keine Schreibrechte im Ordner" }
                                                             : Sentence{ "der Ordner ist nicht zu beschreiben" },
                    QDir::toNativeSeparators(lock.fileName()).toStdString() } });
        break;
    }
    window = std::make_unique<frmResolver>(*store, dialogs, inventoryPath);
    termination = std::make_unique<clsTerminationSignal>();
    QObject::connect(termination.get(), &clsTerminationSignal::received, window.get(), [this] { window->EndSession(); });
    return true;
}
