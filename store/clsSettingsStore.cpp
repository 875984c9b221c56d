/*
 * Keeps every row of the program's settings table in the map colRows, filled once when the file
 * opens, and serves all reads from that map. Each write goes through Change(), which updates the
 * map and marks the key in colPending. Outside a transaction it then calls Flush(), which writes
 * all pending keys in one SQLite transaction; keys stay pending until such a write succeeds.
 * Transaction objects nest by counting intTransactionDepth, and the outermost one records each
 * key's earlier state in colUndo so RollBack() can restore rows and pending marks. When the file
 * cannot be used, bolInMemory is set, work continues on the map, and objProblem tells why.
 */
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

// The beginning and the end of what the player is told when the file cannot be used,
// each said in two cases (see WorkInMemory).
const Sentence NotRead{ "Die gespeicherten Spiele und Einstellungen konnten nicht gelesen werden" };
const Sentence NothingStored{ "Was Sie in dieser Sitzung ändern, wird nicht gespeichert." };

// The primary key uses the folded names, so one application cannot hold two keys that differ only
// in case; the names as written are kept beside them.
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

// Each store gets its own connection name from a fresh UUID, so several stores can keep separate
// connections at the same time.
clsSettingsStore::clsSettingsStore(const QString& filePath, const QString& connectOptions)
    : strFilePath(filePath), strConnection(QStringLiteral("settings-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    // While opening, a file locked by another program is waited for a little (2 s, unless
    // the options say otherwise): the window is not shown yet.
    const QString options = connectOptions.contains(QLatin1String("QSQLITE_BUSY_TIMEOUT"))
        ? connectOptions
        : connectOptions + (connectOptions.isEmpty() ? "" : ";") + QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
    // Example: empty options become "QSQLITE_BUSY_TIMEOUT=2000", and "A=1" becomes
    // "A=1;QSQLITE_BUSY_TIMEOUT=2000"; options that already name the timeout are used as given.
    switch (Open(filePath, options)) {
    case Opened::Ok:
        // From now on a locked file fails a write at once; the write stays pending.
        if (ReadRows() && Execute(QStringLiteral("PRAGMA busy_timeout = 0")))
            return;
        WorkInMemory(NotRead, strLastError, NothingStored);
        return;
    case Opened::Damaged:
        // The reopening after the move uses the caller's options, without the added 2 s timeout.
        MoveAsideAndStartAfresh(connectOptions);
        return;
    case Opened::Busy:
        WorkInMemory(Sentence{ "Die gespeicherten Spiele und Einstellungen sind von einem anderen Programm gesperrt" },
            strLastError, Sentence{ "Sie bleibt unverändert; was Sie in dieser Sitzung ändern, wird nicht gespeichert." });
        return;
    case Opened::Failed:
        WorkInMemory(Sentence{ "Die gespeicherten Spiele und Einstellungen konnten nicht geöffnet werden" }, strLastError,
            NothingStored);
        return;
    }
}

clsSettingsStore::clsSettingsStore(const QString& filePath, InMemory)
    : strFilePath(filePath), strConnection(QStringLiteral("settings-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // Set before reading, so that no later Flush() can write to the file.
    bolInMemory = true;
    CopyFileIntoMemory();
}

std::unique_ptr<clsSettingsStore> clsSettingsStore::CopyInMemory(const QString& filePath, const Sentence& why)
{
    std::unique_ptr<clsSettingsStore> store(new clsSettingsStore(filePath, InMemory{}));
    store->objProblem = why;
    return store;
}

void clsSettingsStore::CopyFileIntoMemory()
{
    // Only read: the file is opened read-only, read and let go. A file that is missing or
    // cannot be read leaves the store empty.
    if (QFileInfo(strFilePath).isFile() && Open(strFilePath, QStringLiteral("QSQLITE_OPEN_READONLY")) == Opened::Ok)
        ReadRows();
    // The connection is closed whether or not the read worked; from here on the map alone serves
    // the session.
    Database().close();
}

bool clsSettingsStore::ReadRows()
{
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("SELECT section_fold, section, key_fold, key, value FROM settings WHERE application = ?"));
    query.addBindValue(ApplicationName);
    if (!query.exec()) {
        strLastError = query.lastError().databaseText();
        return false;
    }
    // Rows are keyed by their folded section and key; the names as written and the value are kept
    // as read.
    while (query.next())
        colRows[{ query.value(0).toString(), query.value(2).toString() }]
            = { query.value(1).toString(), query.value(3).toString(), query.value(4).toString() };
    return true;
}

clsSettingsStore::~clsSettingsStore()
{
    // database(..., false) fetches the connection without opening it; closing it first lets
    // removeDatabase drop it.
    QSqlDatabase::database(strConnection, false).close();
    QSqlDatabase::removeDatabase(strConnection);
}

QSqlDatabase clsSettingsStore::Database() const
{
    return QSqlDatabase::database(strConnection, false);
}

clsSettingsStore::Opened clsSettingsStore::Open(const QString& path, const QString& connectOptions)
{
    // An existing connection is reused, as when MoveAsideAndStartAfresh reopens the path, and is
    // closed before it gets the new path and options.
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
        // SQLite may report an extended result code whose low byte is the primary code, so masking
        // with 0xFF maps such codes onto the cases below.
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
    // integrity_check returns the single row "ok" for a sound file; any other first row describes
    // the damage and becomes the reason.
    if (check.next() && check.value(0).toString() != QStringLiteral("ok")) {
        strLastError = check.value(0).toString();
        return Opened::Damaged;
    }
    // A table of another shape, written by something else, counts as damage as well.
    if (!Execute(QString::fromLatin1(CreateTable))
        || !Execute(QStringLiteral("SELECT application, section_fold, section, key_fold, key, value FROM settings LIMIT 1")))
        return Opened::Damaged;
    // Here the table exists with all six columns: a new file gets it from CreateTable, and the
    // SELECT proves the columns of an existing one.
    return Opened::Ok;
}

void clsSettingsStore::MoveAsideAndStartAfresh(const QString& connectOptions)
{
    // The reason is saved first, because the Open() below overwrites strLastError.
    const QString reason = strLastError;
    Database().close();
    // Never delete or overwrite the damaged file: give it a name of its own.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = strFilePath + QStringLiteral(".damaged-") + stamp;
    // If the stamped name is already taken, "-2", "-3" and so on are appended until a free name is
    // found.
    for (int n = 2; QFile::exists(aside); ++n)
        aside = strFilePath + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    // The rename frees the path, so Open() creates an empty file there with a new table; the lock
    // timeout then drops to 0, as in a normal start.
    if (QFile::rename(strFilePath, aside) && Open(strFilePath, connectOptions) == Opened::Ok
        && Execute(QStringLiteral("PRAGMA busy_timeout = 0"))) {
        // %1 receives SQLite's reason and %2 the new path of the damaged file.
        objProblem = Sentence{ "Die gespeicherten Spiele und Einstellungen konnten nicht gelesen werden (%1).\r\n"
                               "Die beschädigte Datei wurde beiseitegelegt unter:\r\n%2\r\n"
                               "Das Programm beginnt mit leeren Einstellungen.",
            { reason.toStdString(), QDir::toNativeSeparators(aside).toStdString() } };
        return;
    }
    // The file can neither be read nor replaced: keep it as it is.
    WorkInMemory(NotRead, reason, NothingStored);
}

void clsSettingsStore::WorkInMemory(const Sentence& what, const QString& reason, const Sentence& consequence)
{
    // The sentence joins what happened, SQLite's reason, the file's path and what follows, in that
    // order.
    objProblem = Sentence{ "%1 (%2).\r\nDie Datei ist:\r\n%3\r\n%4",
        { what, reason.toStdString(), QDir::toNativeSeparators(strFilePath).toStdString(), consequence } };
    Database().close();
    // From now on Flush() refuses to write, so every change stays in memory and pending.
    bolInMemory = true;
}

bool clsSettingsStore::Execute(const QString& sql, const QStringList& values) const
{
    QSqlQuery query(Database());
    bool ok = query.prepare(sql);
    // Values bind to the ? placeholders in the order given.
    for (const QString& value : values)
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok)
        strLastError = query.lastError().databaseText();
    return ok;
}

QString clsSettingsStore::GetSetting(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto row = colRows.find({ Fold(section), Fold(key) });
    // The lookup uses folded names, so "settings" and "besttimeeasy" find a value saved as
    // "Settings" and "BestTimeEasy"; an absent key gives the default.
    return row == colRows.end() ? defaultValue : row->second.value;
}

bool clsSettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    // An empty text is a value (not a deletion); QString() would be written as NULL.
    return Change({ Fold(section), Fold(key) }, Row{ section, key, value.isNull() ? QStringLiteral("") : value });
}

bool clsSettingsStore::DeleteSetting(const QString& section, const QString& key)
{
    return Change({ Fold(section), Fold(key) }, std::nullopt);
}

bool clsSettingsStore::DeleteSection(const QString& section)
{
    Transaction transaction(*this);
    const QString folded = Fold(section);
    // lower_bound with an empty key finds the section's first row, since the empty text sorts
    // before any other, and the loop stops at the first row of another section. The iterator moves
    // on before Change() erases the row it pointed to.
    for (auto row = colRows.lower_bound({ folded, QString() }); row != colRows.end() && row->first.first == folded;)
        Change((row++)->first, std::nullopt);
    // The transaction makes the whole section one write when called alone, and part of the
    // caller's write when nested.
    return transaction.Commit();
}

bool clsSettingsStore::Change(Key key, std::optional<Row> row)
{
    const auto old = colRows.find(key);
    // No change: deleting an absent key, or saving the value already held. Outside a transaction
    // such a call still flushes, so earlier pending writes get another try.
    if (old == colRows.end() ? !row : row && old->second.value == row->value)
        return intTransactionDepth > 0 || Flush(); // no change
    // Only a key's first change in the outermost transaction is recorded, so RollBack() returns to
    // the state before the transaction, not to the state before the last change.
    if (intTransactionDepth > 0 && !colUndo.contains(key))
        colUndo[key] = { old == colRows.end() ? std::nullopt : std::optional(old->second), colPending.contains(key) };
    // Example: saving under "gamelist" after "GameList" keeps "GameList" as the stored section
    // name and replaces only the value.
    if (row && old != colRows.end())
        old->second.value = std::move(row->value); // the names stay as first written
    else if (row)
        colRows[key] = std::move(*row);
    else if (old != colRows.end())
        colRows.erase(old);
    // Whatever the change, the key stays pending until WritePending() succeeds.
    colPending.insert(key);
    return intTransactionDepth > 0 || Flush();
}

bool clsSettingsStore::Flush()
{
    if (colPending.empty())
        return true;
    if (bolInMemory) {
        // The changes stay in colPending, so HasPending() keeps reporting them.
        strLastError = QStringLiteral("die Sitzung arbeitet nur im Arbeitsspeicher");
        return false;
    }
    return WritePending();
}

bool clsSettingsStore::WritePending()
{
    QSqlDatabase db = Database();
    if (!db.transaction()) {
        strLastError = db.lastError().databaseText();
        return false;
    }
    // Each pending key is written from the map's current state, all within one database
    // transaction: an upsert when a row exists, a delete when it does not.
    for (const Key& key : colPending) {
        const auto row = colRows.find(key);
        const bool written = row != colRows.end()
            ? Execute(QStringLiteral("INSERT INTO settings (application, section_fold, section, key_fold, key, value)"
                                     " VALUES (?, ?, ?, ?, ?, ?)"
                                     " ON CONFLICT (application, section_fold, key_fold) DO UPDATE SET value = excluded.value"),
                { ApplicationName, key.first, row->second.section, key.second, row->second.key, row->second.value })
            : Execute(QStringLiteral("DELETE FROM settings WHERE application = ? AND section_fold = ? AND key_fold = ?"),
                { ApplicationName, key.first, key.second });
        if (!written) {
            // On any failure the database transaction is rolled back and colPending stays whole,
            // so the next write tries every key again.
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        strLastError = db.lastError().databaseText();
        db.rollback();
        return false;
    }
    // The pending keys are cleared only after the commit has succeeded.
    colPending.clear();
    return true;
}

clsSettingsStore::Transaction::Transaction(clsSettingsStore& store) : store(store)
{
    // Only the outermost transaction resets the undo record and the rollback flag.
    if (store.intTransactionDepth++ == 0) {
        store.colUndo.clear();
        store.bolRollBack = false;
    }
}

bool clsSettingsStore::Transaction::Commit()
{
    finished = true;
    // A nested Commit() only counts down; its writes wait for the outermost one.
    if (--store.intTransactionDepth > 0)
        return true;
    // A nested transaction that ended without Commit() spoils the whole group: the outermost
    // Commit() takes every change back and returns false.
    if (store.bolRollBack) {
        store.RollBack();
        return false;
    }
    store.colUndo.clear();
    // A failed flush keeps the changes in memory and pending, and returns false.
    return store.Flush();
}

clsSettingsStore::Transaction::~Transaction()
{
    if (finished)
        return;
    // When nested, this only sets the flag; the outermost Commit() or destructor does the
    // rollback.
    store.bolRollBack = true;
    if (--store.intTransactionDepth == 0)
        store.RollBack();
}

void clsSettingsStore::RollBack()
{
    // Each key gets back its earlier row, or loses the row the transaction added, and regains its
    // earlier pending mark. Example: a key first created in the transaction that was not pending
    // before is erased and is no longer pending.
    for (auto& [key, before] : colUndo) {
        if (before.first)
            colRows[key] = std::move(*before.first);
        else
            colRows.erase(key);
        if (before.second)
            colPending.insert(key);
        else
            colPending.erase(key);
    }
    colUndo.clear();
}
