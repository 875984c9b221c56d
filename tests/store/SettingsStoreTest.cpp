/*
 * Checks clsSettingsStore, which keeps settings as section, key and value in an SQLite file,
 * including what it does when that file is damaged, locked, read-only or full. Each test opens
 * stores on a file in a temporary folder, often closes them and reopens the same path to prove
 * what really reached the disk. When the file cannot be used the store reports a Sentence through
 * Problem() and keeps working in memory; failed writes stay pending, keep their values for reads,
 * and are written later by Flush. Transactions group writes so they land together or not at all.
 */
#include "ForeignLock.h"
#include "clsSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class SettingsStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // The file sits in a subfolder, which init deletes before each test, so every test starts
    // without folder or file.
    QString Path() const { return folder.filePath(QStringLiteral("store/settings.sqlite")); }
    // What the player is told, in German.
    static QString Told(const clsSettingsStore& store) { return QString::fromStdString(store.Problem().Text()); }

private slots:
    void init()
    {
        QDir(QFileInfo(Path()).absolutePath()).removeRecursively();
    }

    void readsTheDefaultUntilAValueIsWritten()
    {
        clsSettingsStore store(Path());
        // An empty Sentence means the store found no problem when it opened.
        QVERIFY(store.Problem() == Sentence());
        QCOMPARE(store.GetSetting("Settings", "LanguageCode", "SG"), QString("SG"));
        QVERIFY(store.SaveSetting("Settings", "LanguageCode", "EN"));
        QCOMPARE(store.GetSetting("Settings", "LanguageCode", "SG"), QString("EN"));
        // An empty value is stored as such: reading it returns "" rather than the default.
        QVERIFY(store.SaveSetting("CurrentGame", "12", ""));
        QCOMPARE(store.GetSetting("CurrentGame", "12", "default"), QString(""));
    }

    void namesAreComparedWithoutCase_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("ascii") << "Color3" << "color3";
        // Case is ignored beyond ASCII as well: "Übung" and "übung" name the same section and key.
        QTest::newRow("umlaut") << "Übung" << "übung";
    }
    void namesAreComparedWithoutCase()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        clsSettingsStore store(Path());
        store.SaveSetting(written, written, "value");
        QCOMPARE(store.GetSetting(read, read), QString("value"));
        // Writing under the other spelling replaces the value rather than adding a second entry.
        store.SaveSetting(read, read, "other");
        QCOMPARE(store.GetSetting(written, written), QString("other"));
    }

    void namesAndValuesAreData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes") << "Rätsel \"Zeitung\" von Max's";
        // Quotes, SQL text, wildcards, line breaks, 5000 non-ASCII letters and the empty string
        // must all be stored and read back unchanged.
        QTest::newRow("sql") << "x'); DROP TABLE settings; --";
        QTest::newRow("slashes") << "a/b\\c [d] {e} %f _g";
        QTest::newRow("newline") << "zwei\r\nZeilen";
        QTest::newRow("long") << QString(5000, QChar(0x00C4));
        QTest::newRow("empty") << "";
    }
    void namesAndValuesAreData()
    {
        QFETCH(QString, name);
        {
            clsSettingsStore store(Path());
            // Each name serves as section, key and value at once; the store is closed at the end
            // of the block so the reopened one reads from the file.
            QVERIFY(store.SaveSetting(name, name, name));
            QVERIFY(store.SaveSetting(name, "11", "5"));
        }
        clsSettingsStore reopened(Path());
        QCOMPARE(reopened.GetSetting(name, name), name);
        QCOMPARE(reopened.GetSetting(name, "11"), QString("5"));
        // The name was only ever a section and a key elsewhere, so the Settings section still
        // returns the default.
        QCOMPARE(reopened.GetSetting("Settings", name, "none"), QString("none"));
    }

    void deletesKeysAndSections()
    {
        clsSettingsStore store(Path());
        store.SaveSetting("GameList", "1", "Zeitung");
        store.SaveSetting("GameList", "2", "Urlaub");
        store.SaveSetting("Zeitung", "11", "5");
        // Section names are matched without case when deleting, and only key "1" goes while key
        // "2" stays.
        QVERIFY(store.DeleteSetting("gamelist", "1"));
        QCOMPARE(store.GetSetting("GameList", "1"), QString());
        QCOMPARE(store.GetSetting("GameList", "2"), QString("Urlaub"));
        QVERIFY(store.DeleteSection("ZEITUNG"));
        QCOMPARE(store.GetSetting("Zeitung", "11", "0"), QString("0"));
        // Deleting a section that does not exist still reports success.
        QVERIFY(store.DeleteSection("Missing"));
    }

    void writesThatBelongTogetherLandTogether()
    {
        clsSettingsStore store(Path());
        store.SaveSetting("Game", "11", "old");
        {
            // The transaction is destroyed without Commit, so both writes are undone: 11 reads
            // "old" again and 12 was never stored.
            clsSettingsStore::Transaction transaction(store);
            store.SaveSetting("Game", "11", "new");
            store.SaveSetting("Game", "12", "new");
        } // not committed
        QCOMPARE(store.GetSetting("Game", "11"), QString("old"));
        QCOMPARE(store.GetSetting("Game", "12", "none"), QString("none"));

        clsSettingsStore::Transaction outer(store);
        {
            // An inner transaction is committed inside an outer one; both writes are on disk once
            // the outer commits and the file is reopened.
            clsSettingsStore::Transaction inner(store);
            store.SaveSetting("Game", "11", "new");
            QVERIFY(inner.Commit());
        }
        store.SaveSetting("Game", "12", "new");
        QVERIFY(outer.Commit());
        clsSettingsStore reopened(Path());
        QCOMPARE(reopened.GetSetting("Game", "11"), QString("new"));
        QCOMPARE(reopened.GetSetting("Game", "12"), QString("new"));
    }

    void aDamagedFileIsMovedAsideAndTheStoreStartsEmpty()
    {
        QDir().mkpath(QFileInfo(Path()).absolutePath());
        // The bytes begin like an SQLite file but are not a database; the padding makes the file
        // large enough to be opened and rejected.
        const QByteArray garbage = "SQLite format 3\0 this is not a database at all" + QByteArray(3000, 'x');
        {
            QFile file(Path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        clsSettingsStore store(Path());
        const QStringList aside = QDir(QFileInfo(Path()).absolutePath()).entryList({ "settings.sqlite.damaged-*" });
        QCOMPARE(aside.size(), 1);
        // The reason and the path are parts of the sentence, never of its template.
        QCOMPARE(store.Problem().strTemplate,
            std::string("Die gespeicherten Spiele und Einstellungen konnten nicht gelesen werden (%1).\r\n"
                        "Die beschädigte Datei wurde beiseitegelegt unter:\r\n%2\r\n"
                        "Das Programm beginnt mit leeren Einstellungen."));
        // The path in the message uses native separators and points at the file moved aside, whose
        // bytes must be unchanged.
        const std::string movedTo = QDir::toNativeSeparators(QFileInfo(Path()).absolutePath() + "/" + aside.first()).toStdString();
        QVERIFY(store.Problem().colArgs == (std::vector<Sentence>{ "file is not a database", movedTo }));
        QFile kept(QFileInfo(Path()).absolutePath() + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), garbage);

        QCOMPARE(store.GetSetting("Settings", "LanguageCode", "SG"), QString("SG"));
        // After moving the file aside the store works on a new empty file, and reopening it
        // reports no problem.
        QVERIFY(store.SaveSetting("Settings", "LanguageCode", "EN"));
        clsSettingsStore reopened(Path());
        QVERIFY(reopened.Problem() == Sentence());
        QCOMPARE(reopened.GetSetting("Settings", "LanguageCode"), QString("EN"));
        for (const QString& name : aside)
            QFile::remove(QFileInfo(Path()).absolutePath() + "/" + name);
    }

    void aFileThatFailsTheFullCheckCountsAsDamaged()
    {
        {
            clsSettingsStore store(Path());
            QVERIFY(store.SaveSetting("GameList", "1", "Zeitung"));
            // Two indexes that swap their pages: the quick check finds nothing wrong,
            // the full check finds rows missing from them.
            QSqlQuery query(store.Database());
            for (const char* sql : { "CREATE TABLE t (a, b)", "CREATE INDEX ia ON t (a)", "CREATE INDEX ib ON t (b)",
                     "INSERT INTO t VALUES (1, 'x'), (2, 'y'), (3, 'z')" })
                QVERIFY2(query.exec(sql), sql);
            // Rows come ordered by name, so the first value is the root page of index ia and the
            // second that of ib.
            QVERIFY(query.exec("SELECT rootpage FROM sqlite_schema WHERE name IN ('ia', 'ib') ORDER BY name") && query.next());
            const int ia = query.value(0).toInt();
            QVERIFY(query.next());
            const int ib = query.value(0).toInt();
            QVERIFY(query.exec("PRAGMA writable_schema = ON"));
            // With writable_schema on, the two root pages are swapped, so each index points at the
            // other's pages.
            QVERIFY(query.exec(QString("UPDATE sqlite_schema SET rootpage = %1 WHERE name = 'ia'").arg(ib)));
            QVERIFY(query.exec(QString("UPDATE sqlite_schema SET rootpage = %1 WHERE name = 'ib'").arg(ia)));
        }
        {
            // A separate connection confirms that quick_check passes on the altered file, so only
            // a full check can flag it.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(Path());
            QVERIFY(db.open());
            QSqlQuery quick(db);
            QVERIFY(quick.exec("PRAGMA quick_check") && quick.next());
            QCOMPARE(quick.value(0).toString(), QString("ok"));
        }
        // The connection is removed only after its QSqlDatabase went out of scope, as Qt requires
        // before a connection name is dropped.
        QSqlDatabase::removeDatabase("check");
        clsSettingsStore store(Path());
        QVERIFY(Told(store).contains("Die beschädigte Datei wurde beiseitegelegt"));
        QVERIFY(Told(store).contains("missing from index"));
        // The file was moved aside, so the saved game list entry is gone.
        QCOMPARE(store.GetSetting("GameList", "1"), QString());
    }

    void aLockedFileIsLeftAlone()
    {
        {
            clsSettingsStore store(Path());
            QVERIFY(store.SaveSetting("GameList", "1", "Zeitung"));
        }
        ForeignLock lock(Path());
        QVERIFY(lock.IsHeld());
        {
            // The short busy timeout makes opening fail soon while another program holds the lock.
            clsSettingsStore store(Path(), "QSQLITE_BUSY_TIMEOUT=200");
            QCOMPARE(Told(store),
                "Die gespeicherten Spiele und Einstellungen sind von einem anderen Programm gesperrt (database is locked).\r\n"
                "Die Datei ist:\r\n" + QDir::toNativeSeparators(Path()) + "\r\n"
                "Sie bleibt unverändert; was Sie in dieser Sitzung ändern, wird nicht gespeichert.");
            QVERIFY(store.IsInMemory());
            // Saving reports failure, yet the value reads back for the rest of the session and is
            // marked as pending.
            QVERIFY(!store.SaveSetting("Settings", "LanguageCode", "EN")); // kept for the session only
            QCOMPARE(store.GetSetting("Settings", "LanguageCode"), QString("EN"));
            QVERIFY(store.HasPending());
        }
        lock.Release();
        // A locked file is never treated as damaged, so nothing is moved aside.
        QVERIFY(QDir(QFileInfo(Path()).absolutePath()).entryList({ "*.damaged-*" }).isEmpty());
        clsSettingsStore reopened(Path());
        QVERIFY(reopened.Problem() == Sentence());
        QCOMPARE(reopened.GetSetting("GameList", "1"), QString("Zeitung"));
        // The reopened file holds the old game list but not the session's language code, which was
        // never written.
        QCOMPARE(reopened.GetSetting("Settings", "LanguageCode", "SG"), QString("SG"));
    }

    void aCopyInMemoryReadsTheFileAndNeverWritesIt()
    {
        {
            clsSettingsStore store(Path());
            QVERIFY(store.SaveSetting("GameList", "1", "Zeitung"));
            QVERIFY(store.SaveSetting("Zeitung", "11", "5"));
        }
        QFile file(Path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        {
            const auto copy = clsSettingsStore::CopyInMemory(Path(), "warum");
            // The copy reports the Sentence it was given as its problem.
            QVERIFY(copy->Problem() == Sentence("warum"));
            QCOMPARE(copy->GetSetting("GameList", "1"), QString("Zeitung"));
            QCOMPARE(copy->GetSetting("zeitung", "11"), QString("5"));
            QVERIFY(!copy->SaveSetting("Zeitung", "11", "7"));
            QCOMPARE(copy->LastError(), QString("die Sitzung arbeitet nur im Arbeitsspeicher"));
            // A save fails with the in-memory message, yet the new value is what later reads
            // return.
            QCOMPARE(copy->GetSetting("Zeitung", "11"), QString("7"));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        // A path that does not exist gives an empty copy, and its folder is not created.
        const auto empty = clsSettingsStore::CopyInMemory(folder.filePath("nowhere/settings.sqlite"), "warum");
        QCOMPARE(empty->GetSetting("GameList", "1", "keins"), QString("keins"));
        QVERIFY(!empty->SaveSetting("GameList", "1", "Neu"));
        QCOMPARE(empty->GetSetting("GameList", "1"), QString("Neu"));
        QVERIFY(!QFileInfo::exists(folder.filePath("nowhere")));
    }

    void aWriteThatFailsIsKeptAndGoesWithTheNextFlush()
    {
        {
            clsSettingsStore store(Path());
            QVERIFY(store.SaveSetting("Settings", "LanguageCode", "EN"));
        }
        {
            // The store opens read-only without a problem; the failure only shows on the first
            // write.
            clsSettingsStore readOnly(Path(), "QSQLITE_OPEN_READONLY");
            QVERIFY(readOnly.Problem() == Sentence());
            QVERIFY(!readOnly.SaveSetting("Settings", "LanguageCode", "SG"));
            QVERIFY(readOnly.LastError().contains("readonly database"));
            QCOMPARE(readOnly.GetSetting("Settings", "LanguageCode"), QString("SG")); // the session goes on with it
            QVERIFY(readOnly.HasPending());
        }

        clsSettingsStore full(Path());
        QCOMPARE(full.GetSetting("Settings", "LanguageCode"), QString("EN"));
        QSqlQuery query(full.Database());
        QVERIFY(query.exec("PRAGMA page_count") && query.next());
        const int pages = query.value(0).toInt();
        // Limiting the file to its current page count makes every write that needs a new page
        // fail.
        QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(pages)));
        {
            clsSettingsStore::Transaction transaction(full);
            // 100 values of 500 bytes each, 50000 bytes in all, cannot fit, so the commit fails.
            for (int n = 0; n < 100; ++n)
                full.SaveSetting("Lang", QString::number(n), QString(500, 'x'));
            full.SaveSetting("Settings", "LanguageCode", "SG");
            QVERIFY(!transaction.Commit());
        }
        QVERIFY(full.LastError().contains("full"));
        QVERIFY(full.HasPending());
        QCOMPARE(full.GetSetting("Lang", "99"), QString(500, 'x'));
        // Fresh stores on the same path see none of the failed transaction, while this store still
        // returns its values.
        QCOMPARE(clsSettingsStore(Path()).GetSetting("Lang", "0", "<none>"), QString("<none>")); // nothing landed
        QCOMPARE(clsSettingsStore(Path()).GetSetting("Settings", "LanguageCode"), QString("EN"));

        // Flush fails too while the page limit stays in place.
        QVERIFY(!full.Flush());
        // Raising the limit a hundredfold lets the next Flush write every pending value at once
        // and clear the pending state.
        QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(pages * 100)));
        QVERIFY(full.Flush()); // all of it, at once
        QVERIFY(!full.HasPending());
        clsSettingsStore reopened(Path());
        QCOMPARE(reopened.GetSetting("Lang", "0"), QString(500, 'x'));
        QCOMPARE(reopened.GetSetting("Lang", "99"), QString(500, 'x'));
        QCOMPARE(reopened.GetSetting("Settings", "LanguageCode"), QString("SG"));
    }

    void aFileLockedLaterIsReadFromMemoryAndWrittenWhenItIsFree()
    {
        clsSettingsStore store(Path());
        QVERIFY(store.SaveSetting("Zeitung", "11", "5"));
        QVERIFY(store.SaveSetting("Zeitung", "12", "6"));
        ForeignLock lock(Path());
        QVERIFY(lock.IsHeld());

        // The store opened before the lock, so reads keep returning stored values while the file
        // is locked.
        QCOMPARE(store.GetSetting("Zeitung", "11"), QString("5")); // never an empty value for a failed read
        QVERIFY(!store.SaveSetting("Zeitung", "13", "7"));
        QVERIFY(store.LastError().contains("locked"));
        // The delete fails like the save and becomes pending too.
        QVERIFY(!store.DeleteSetting("Zeitung", "12"));
        QVERIFY(!store.Flush());

        lock.Release();
        // Once the lock is released, Flush writes both pending changes: key 13 is added and key 12
        // is removed.
        QVERIFY(store.Flush());
        clsSettingsStore reopened(Path());
        QCOMPARE(reopened.GetSetting("Zeitung", "11"), QString("5"));
        QCOMPARE(reopened.GetSetting("Zeitung", "12", "<none>"), QString("<none>"));
        QCOMPARE(reopened.GetSetting("Zeitung", "13"), QString("7"));
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
