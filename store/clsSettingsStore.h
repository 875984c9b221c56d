#pragma once
// The per-user settings store: text values addressed by application, section and key,
// in one SQLite database per user. Section and key names are compared without regard
// to case (also beyond ASCII): each is kept as written and in a case-folded form for
// lookups. Every name and value is bound as an SQL parameter, so any text is stored
// and read back exactly.
// The program is the file's only writer (its lock file sees to that), so the store reads
// the file once, when it opens, and keeps every value in memory: reads never wait and
// never fail. A write changes the values at once and then goes to the file without
// waiting for a lock; a write that did not reach the file (locked by another program,
// disk full, read-only) stays pending and goes with the next write or Flush(), until one
// succeeds.
#include "Sentence.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

class clsSettingsStore {
public:
    static inline const QString ApplicationName = QStringLiteral("Zentrow Sudoku");

    // Opens (or creates) the database at `filePath`; by default the file in the user's
    // application data folder. A file that SQLite finds damaged or not a database is
    // moved aside and the store starts empty; a file that stays locked by another
    // program, or cannot be opened at all, is left alone and the store works in memory.
    // Problem() then tells what happened. `connectOptions` are the SQLite driver's
    // (QSQLITE_BUSY_TIMEOUT, QSQLITE_OPEN_READONLY, ...).
    explicit clsSettingsStore(const QString& filePath = DefaultPath(), const QString& connectOptions = {});
    // A store that reads the file's games and settings into memory and never writes the
    // file, for a session that must leave it alone; `why` is told through Problem().
    static std::unique_ptr<clsSettingsStore> CopyInMemory(const QString& filePath, const Sentence& why);
    ~clsSettingsStore();
    clsSettingsStore(const clsSettingsStore&) = delete;
    clsSettingsStore& operator=(const clsSettingsStore&) = delete;

    static QString DefaultPath();
    // The folder of the store's file: the player's data folder.
    QString Folder() const;

    QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Each write returns whether it, and everything pending before it, reached the file.
    bool SaveSetting(const QString& section, const QString& key, const QString& value);
    bool DeleteSetting(const QString& section, const QString& key);
    bool DeleteSection(const QString& section);
    // Writes what is pending to the file, all at once; true when nothing is pending any more.
    bool Flush();
    // True while a change has not reached the file (always, after a change, in a store
    // that works in memory).
    bool HasPending() const { return !colPending.empty(); }
    // True for a store that never writes its file (see Problem()).
    bool IsInMemory() const { return bolInMemory; }

    // Groups writes that belong together: they reach the file all at once, and one
    // destroyed without Commit() takes its writes back. Transactions may nest; only the
    // outermost one commits.
    class Transaction {
    public:
        explicit Transaction(clsSettingsStore& store);
        ~Transaction(); // rolls back unless committed
        bool Commit();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        clsSettingsStore& store;
        bool finished = false;
    };

    // A German sentence for the player when the stored file could not be used (its
    // template empty otherwise); the reason and the path are parts that are filled in
    // as they are.
    const Sentence& Problem() const { return objProblem; }
    // Why the last write did not reach the file: SQLite's reason, or that the store works
    // in memory.
    QString LastError() const { return strLastError; }
    QString FilePath() const { return strFilePath; }
    // The store's own connection, for pragmas such as a size limit.
    QSqlDatabase Database() const;

private:
    struct InMemory {};
    clsSettingsStore(const QString& filePath, InMemory);

    // A value as stored: the names as written, beside the folded ones of its key.
    struct Row {
        QString section;
        QString key;
        QString value;
    };
    using Key = std::pair<QString, QString>; // section and key, folded

    // How opening a file went.
    enum class Opened { Ok, Damaged, Busy, Failed };
    Opened Open(const QString& path, const QString& connectOptions);
    bool Execute(const QString& sql, const QStringList& values = {}) const;
    // Reads every value of the program from the open file; false when it could not.
    bool ReadRows();
    // Sets (or, with none, removes) the value of a key and writes it.
    bool Change(Key key, std::optional<Row> row); // the key by value: it may be a row's own, erased here
    bool WritePending();
    // Takes back the changes of the outermost transaction.
    void RollBack();
    void MoveAsideAndStartAfresh(const QString& connectOptions);
    // Tells the player what happened (what, SQLite's reason, the file, what follows) and
    // goes on in memory.
    void WorkInMemory(const Sentence& what, const QString& reason, const Sentence& consequence);
    void CopyFileIntoMemory();

    QString strFilePath;
    QString strConnection;
    Sentence objProblem;
    mutable QString strLastError;
    bool bolInMemory = false;
    std::map<Key, Row> colRows;
    std::set<Key> colPending; // keys whose value (or absence) has not reached the file
    // The outermost open transaction's way back: each key's row and pending state
    // before the transaction first changed it.
    int intTransactionDepth = 0;
    bool bolRollBack = false; // a nested transaction ended without Commit()
    std::map<Key, std::pair<std::optional<Row>, bool>> colUndo;
};
