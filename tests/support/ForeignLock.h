#pragma once
// Another program holding a SQLite file, as `sqlite3` does after BEGIN EXCLUSIVE: nobody
// else reads or writes it until Release() or the end of the lock's life.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

class ForeignLock {
public:
    explicit ForeignLock(const QString& path)
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", Connection);
        other.setDatabaseName(path);
        bolHeld = other.open() && QSqlQuery(other).exec("BEGIN EXCLUSIVE");
    }
    ~ForeignLock() { Release(); }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

    bool IsHeld() const { return bolHeld; }
    void Release()
    {
        if (!QSqlDatabase::contains(Connection))
            return;
        {
            QSqlDatabase other = QSqlDatabase::database(Connection, false);
            QSqlQuery(other).exec("ROLLBACK");
            other.close();
        }
        QSqlDatabase::removeDatabase(Connection);
        bolHeld = false;
    }

private:
    static inline const QString Connection = QStringLiteral("foreign-lock");
    bool bolHeld = false;
};
