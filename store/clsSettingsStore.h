#pragma once
// The per-user settings store: text values addressed by application, section and key,
// in one SQLite database per user. Section and key names are compared without regard
// to case (also beyond ASCII): each is kept as written and in a case-folded form for
// lookups. Every name and value is bound as an SQL parameter, so any text is stored
// and read back exactly.
#include <QString>
#include <QStringList>

class clsSettingsStore {
public:
    static inline const QString ApplicationName = QStringLiteral("Zentrow Sudoku");

    // Opens (or creates) the database at `filePath`; by default the file in the user's
    // application data folder. A file that cannot be opened or is damaged is moved aside
    // and the store starts empty; Problem() then tells what happened.
    explicit clsSettingsStore(const QString& filePath = DefaultPath());
    ~clsSettingsStore();
    clsSettingsStore(const clsSettingsStore&) = delete;
    clsSettingsStore& operator=(const clsSettingsStore&) = delete;

    static QString DefaultPath();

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

private:
    bool Open(const QString& path);
    bool Execute(const QString& sql, const QStringList& values = {}) const;
    void MoveAsideAndStartAfresh(const QString& reason);

    QString strFilePath;
    QString strConnection;
    QString strProblem;
    int intTransactionDepth = 0;
    bool bolTransactionFailed = false;
};
