#include "clsSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

namespace {
QString Fold(const QString& name)
{
    return name.toCaseFolded();
}

const char* const CreateTable = "CREATE TABLE IF NOT EXISTS settings ("
                                " application TEXT NOT NULL,"
                                " section_fold TEXT NOT NULL, section TEXT NOT NULL,"
                                " key_fold TEXT NOT NULL, key TEXT NOT NULL,"
                                " value TEXT NOT NULL,"
                                " PRIMARY KEY (application, section_fold, key_fold))";
}

QString clsSettingsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/settings.sqlite");
}

QString clsSettingsStore::Folder() const
{
    return QFileInfo(strFilePath).absolutePath();
}

clsSettingsStore::clsSettingsStore(const QString& filePath, const QString& connectOptions)
    : strFilePath(filePath), strConnection(QStringLiteral("settings-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    switch (Open(filePath, connectOptions)) {
    case Opened::Ok:
        return;
    case Opened::Damaged:
        MoveAsideAndStartAfresh(connectOptions);
        return;
    case Opened::Busy:
        WorkInMemory(QStringLiteral("Die gespeicherten Spiele und Einstellungen sind von einem anderen Programm gesperrt"),
            strLastError, QStringLiteral("Sie bleibt unverändert; was Sie in dieser Sitzung ändern, wird nicht gespeichert."));
        return;
    case Opened::Failed:
        WorkInMemory(QStringLiteral("Die gespeicherten Spiele und Einstellungen konnten nicht geöffnet werden"), strLastError,
            QStringLiteral("Was Sie in dieser Sitzung ändern, wird nicht gespeichert."));
        return;
    }
}

clsSettingsStore::clsSettingsStore(const QString& filePath, InMemory)
    : strFilePath(filePath), strConnection(QStringLiteral("settings-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    Open(QStringLiteral(":memory:"), QString());
    CopyFileIntoMemory();
}

std::unique_ptr<clsSettingsStore> clsSettingsStore::CopyInMemory(const QString& filePath, const QString& why)
{
    std::unique_ptr<clsSettingsStore> store(new clsSettingsStore(filePath, InMemory{}));
    store->strProblem = why;
    return store;
}

void clsSettingsStore::CopyFileIntoMemory()
{
    // Only read: the file is attached, copied and let go. A file that is missing or
    // cannot be read leaves the copy empty.
    if (!QFileInfo(strFilePath).isFile() || !Execute(QStringLiteral("ATTACH DATABASE ? AS stored"), { strFilePath }))
        return;
    Execute(QStringLiteral("INSERT OR REPLACE INTO settings SELECT application, section_fold, section, key_fold, key, value"
                           " FROM stored.settings"));
    Execute(QStringLiteral("DETACH DATABASE stored"));
}

clsSettingsStore::~clsSettingsStore()
{
    QSqlDatabase::database(strConnection, false).close();
    QSqlDatabase::removeDatabase(strConnection);
}

QSqlDatabase clsSettingsStore::Database() const
{
    return QSqlDatabase::database(strConnection, false);
}

clsSettingsStore::Opened clsSettingsStore::Open(const QString& path, const QString& connectOptions)
{
    QSqlDatabase db = QSqlDatabase::contains(strConnection) ? Database()
                                                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
    db.close();
    db.setDatabaseName(path);
    db.setConnectOptions(connectOptions);
    if (!db.open()) {
        strLastError = db.lastError().databaseText();
        return Opened::Failed;
    }
    // SQLite's own verdict: damaged, not a database, locked by another program, or
    // (the full check, indexes included) inconsistent.
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA integrity_check"))) {
        strLastError = check.lastError().databaseText();
        switch (check.lastError().nativeErrorCode().toInt() & 0xFF) {
        case 5: // SQLITE_BUSY: still locked after the busy timeout
        case 6: // SQLITE_LOCKED
            return Opened::Busy;
        case 11: // SQLITE_CORRUPT
        case 26: // SQLITE_NOTADB
            return Opened::Damaged;
        default:
            return Opened::Failed;
        }
    }
    if (check.next() && check.value(0).toString() != QStringLiteral("ok")) {
        strLastError = check.value(0).toString();
        return Opened::Damaged;
    }
    // A table of another shape, written by something else, counts as damage as well.
    if (!Execute(QString::fromLatin1(CreateTable))
        || !Execute(QStringLiteral("SELECT application, section_fold, section, key_fold, key, value FROM settings LIMIT 1")))
        return Opened::Damaged;
    return Opened::Ok;
}

void clsSettingsStore::MoveAsideAndStartAfresh(const QString& connectOptions)
{
    const QString reason = strLastError;
    Database().close();
    // Never delete or overwrite the damaged file: give it a name of its own.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = strFilePath + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = strFilePath + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(strFilePath, aside) && Open(strFilePath, connectOptions) == Opened::Ok) {
        strProblem = QStringLiteral("Die gespeicherten Spiele und Einstellungen konnten nicht gelesen werden (%1).\r\n"
                                    "Die beschädigte Datei wurde beiseitegelegt unter:\r\n%2\r\n"
                                    "Das Programm beginnt mit leeren Einstellungen.")
                         .arg(reason, QDir::toNativeSeparators(aside));
        return;
    }
    // The file can neither be read nor replaced: keep it as it is.
    WorkInMemory(QStringLiteral("Die gespeicherten Spiele und Einstellungen konnten nicht gelesen werden"), reason,
        QStringLiteral("Was Sie in dieser Sitzung ändern, wird nicht gespeichert."));
}

void clsSettingsStore::WorkInMemory(const QString& what, const QString& reason, const QString& consequence)
{
    strProblem = QStringLiteral("%1 (%2).\r\nDie Datei ist:\r\n%3\r\n%4")
                     .arg(what, reason, QDir::toNativeSeparators(strFilePath), consequence);
    Open(QStringLiteral(":memory:"), QString());
}

bool clsSettingsStore::Execute(const QString& sql, const QStringList& values) const
{
    QSqlQuery query(Database());
    bool ok = query.prepare(sql);
    for (const QString& value : values)
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok)
        strLastError = query.lastError().databaseText();
    return ok;
}

bool clsSettingsStore::Write(const QString& sql, const QStringList& values)
{
    // A transaction that has failed will roll back: its other writes are not tried, so
    // that a locked file costs one busy wait, not one for every key.
    if (intTransactionDepth > 0 && bolTransactionFailed)
        return false;
    const bool ok = Execute(sql, values);
    bolTransactionFailed |= !ok;
    return ok;
}

QString clsSettingsStore::GetSetting(const QString& section, const QString& key, const QString& defaultValue) const
{
    QSqlQuery query(QSqlDatabase::database(strConnection, false));
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE application = ? AND section_fold = ? AND key_fold = ?"));
    query.addBindValue(ApplicationName);
    query.addBindValue(Fold(section));
    query.addBindValue(Fold(key));
    if (query.exec() && query.next())
        return query.value(0).toString();
    return defaultValue;
}

bool clsSettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    // An empty text is stored as a value (not as a deletion); QString() would bind NULL.
    return Write(QStringLiteral("INSERT INTO settings (application, section_fold, section, key_fold, key, value)"
                                " VALUES (?, ?, ?, ?, ?, ?)"
                                " ON CONFLICT (application, section_fold, key_fold) DO UPDATE SET value = excluded.value"),
        { ApplicationName, Fold(section), section, Fold(key), key, value.isNull() ? QStringLiteral("") : value });
}

bool clsSettingsStore::DeleteSetting(const QString& section, const QString& key)
{
    return Write(QStringLiteral("DELETE FROM settings WHERE application = ? AND section_fold = ? AND key_fold = ?"),
        { ApplicationName, Fold(section), Fold(key) });
}

bool clsSettingsStore::DeleteSection(const QString& section)
{
    return Write(QStringLiteral("DELETE FROM settings WHERE application = ? AND section_fold = ?"), { ApplicationName, Fold(section) });
}

clsSettingsStore::Transaction::Transaction(clsSettingsStore& store) : store(store)
{
    if (store.intTransactionDepth++ == 0) {
        QSqlDatabase db = store.Database();
        store.bolTransactionFailed = !db.transaction();
        if (store.bolTransactionFailed)
            store.strLastError = db.lastError().databaseText();
    }
}

bool clsSettingsStore::Transaction::Commit()
{
    finished = true;
    if (--store.intTransactionDepth > 0)
        return !store.bolTransactionFailed;
    QSqlDatabase db = store.Database();
    if (store.bolTransactionFailed) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        store.strLastError = db.lastError().databaseText();
        db.rollback();
        return false;
    }
    return true;
}

clsSettingsStore::Transaction::~Transaction()
{
    if (finished)
        return;
    store.bolTransactionFailed = true;
    if (--store.intTransactionDepth == 0)
        store.Database().rollback();
}
