#pragma once
// The per-user settings store: text values addressed by application, section and key,
// in one SQLite database per user. Section and key names are compared without regard
// to case (also beyond ASCII): each is kept as written and in a case-folded form for
// lookups. Every name and value is bound as an SQL parameter, so any text is stored
// and read back exactly.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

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
    static std::unique_ptr<clsSettingsStore> CopyInMemory(const QString& filePath, const QString& why);
    ~clsSettingsStore();
    clsSettingsStore(const clsSettingsStore&) = delete;
    clsSettingsStore& operator=(const clsSettingsStore&) = delete;

    static QString DefaultPath();
    // The folder of the store's file: the player's data folder.
    QString Folder() const;

    QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool SaveSetting(const QString& section, const QString& key, const QString& value);
    bool DeleteSetting(const QString& section, const QString& key);
    bool DeleteSection(const QString& section);

    // Groups writes that belong together: they land all at once or not at all.
    // Transactions may nest; only the outermost one commits.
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

    // A German text for the player when the stored file could not be used, else empty.
    QString Problem() const { return strProblem; }
    // SQLite's reason for the last statement that failed.
    QString LastError() const { return strLastError; }
    // The store's own connection, for pragmas such as a size limit.
    QSqlDatabase Database() const;

private:
    struct InMemory {};
    clsSettingsStore(const QString& filePath, InMemory);

    // How opening a file went.
    enum class Opened { Ok, Damaged, Busy, Failed };
    Opened Open(const QString& path, const QString& connectOptions);
    bool Execute(const QString& sql, const QStringList& values = {}) const;
    bool Write(const QString& sql, const QStringList& values);
    void MoveAsideAndStartAfresh(const QString& connectOptions);
    // Tells the player what happened (what, SQLite's reason, the file, what follows) and
    // goes on with a store in memory.
    void WorkInMemory(const QString& what, const QString& reason, const QString& consequence);
    void CopyFileIntoMemory();

    QString strFilePath;
    QString strConnection;
    QString strProblem;
    mutable QString strLastError; // set by every statement that fails
    int intTransactionDepth = 0;
    bool bolTransactionFailed = false;
};
