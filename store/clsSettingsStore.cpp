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

clsSettingsStore::clsSettingsStore(const QString& filePath)
    : strFilePath(filePath), strConnection(QStringLiteral("settings-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    if (!Open(filePath))
        MoveAsideAndStartAfresh(QSqlDatabase::database(strConnection, false).lastError().text());
}

clsSettingsStore::~clsSettingsStore()
{
    QSqlDatabase::database(strConnection, false).close();
    QSqlDatabase::removeDatabase(strConnection);
}

bool clsSettingsStore::Open(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::contains(strConnection) ? QSqlDatabase::database(strConnection, false)
                                                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
    db.close();
    db.setDatabaseName(path);
    if (!db.open())
        return false;
    // A file that is not a database, or a damaged one, fails here at the latest.
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next() || check.value(0).toString() != QStringLiteral("ok"))
        return false;
    // A table of another shape, written by something else, counts as damage as well.
    return Execute(QString::fromLatin1(CreateTable))
        && Execute(QStringLiteral("SELECT application, section_fold, section, key_fold, key, value FROM settings LIMIT 1"));
}

void clsSettingsStore::MoveAsideAndStartAfresh(const QString& reason)
{
    QSqlDatabase::database(strConnection, false).close();
    // Never delete or overwrite the damaged file: give it a name of its own.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = strFilePath + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = strFilePath + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    const bool moved = QFile::rename(strFilePath, aside);
    if (moved && Open(strFilePath)) {
        strProblem = QStringLiteral("Die gespeicherten Spiele und Einstellungen konnten nicht gelesen werden (%1).\r\n"
                                    "Die beschädigte Datei wurde beiseitegelegt unter:\r\n%2\r\n"
                                    "Das Programm beginnt mit leeren Einstellungen.")
                         .arg(reason, QDir::toNativeSeparators(aside));
        return;
    }
    // The file can neither be read nor replaced: keep it as it is and work in memory.
    Open(QStringLiteral(":memory:"));
    strProblem = QStringLiteral("Die gespeicherten Spiele und Einstellungen konnten nicht gelesen werden (%1).\r\n"
                                "Die Datei ist:\r\n%2\r\n"
                                "Was Sie in dieser Sitzung ändern, wird nicht gespeichert.")
                     .arg(reason, QDir::toNativeSeparators(strFilePath));
}

bool clsSettingsStore::Execute(const QString& sql, const QStringList& values) const
{
    QSqlQuery query(QSqlDatabase::database(strConnection, false));
    if (!query.prepare(sql))
        return false;
    for (const QString& value : values)
        query.addBindValue(value);
    return query.exec();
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
    const bool ok = Execute(QStringLiteral("INSERT INTO settings (application, section_fold, section, key_fold, key, value)"
                                           " VALUES (?, ?, ?, ?, ?, ?)"
                                           " ON CONFLICT (application, section_fold, key_fold) DO UPDATE SET value = excluded.value"),
        { ApplicationName, Fold(section), section, Fold(key), key, value.isNull() ? QStringLiteral("") : value });
    bolTransactionFailed |= !ok;
    return ok;
}

bool clsSettingsStore::DeleteSetting(const QString& section, const QString& key)
{
    const bool ok = Execute(QStringLiteral("DELETE FROM settings WHERE application = ? AND section_fold = ? AND key_fold = ?"),
        { ApplicationName, Fold(section), Fold(key) });
    bolTransactionFailed |= !ok;
    return ok;
}

bool clsSettingsStore::DeleteSection(const QString& section)
{
    const bool ok = Execute(QStringLiteral("DELETE FROM settings WHERE application = ? AND section_fold = ?"),
        { ApplicationName, Fold(section) });
    bolTransactionFailed |= !ok;
    return ok;
}

clsSettingsStore::Transaction::Transaction(clsSettingsStore& store) : store(store)
{
    if (store.intTransactionDepth++ == 0) {
        store.bolTransactionFailed = false;
        store.bolTransactionFailed = !QSqlDatabase::database(store.strConnection, false).transaction();
    }
}

bool clsSettingsStore::Transaction::Commit()
{
    finished = true;
    if (--store.intTransactionDepth > 0)
        return !store.bolTransactionFailed;
    QSqlDatabase db = QSqlDatabase::database(store.strConnection, false);
    if (store.bolTransactionFailed || !db.commit()) {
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
        QSqlDatabase::database(store.strConnection, false).rollback();
}
