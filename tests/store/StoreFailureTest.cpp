// The window on a store that cannot be written, is locked, or whose program dies: the
// player is told, and nothing typed is lost.
#include "ForeignLock.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>

// Each test function gets a fresh WindowFixture in init and loses it in cleanup. A store opened
// read-only, or a lock taken by one test, therefore never reaches the next.
class StoreFailureTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    QString Stored(const QString& section, const QString& key)
    {
        clsSettingsStore reader(f->storePath); // a second look at the file, as the next start would have
        return reader.GetSetting(section, key, "<none>");
    }
    // Restarts the window on the same file opened read-only: every write fails with
    // SQLite's "attempt to write a readonly database".
    void StartReadOnly()
    {
        f->CloseAndReopenStore();
        f->store = std::make_unique<clsSettingsStore>(f->storePath, "QSQLITE_OPEN_READONLY");
        f->Start();
    }
    // Each prompt adds at most one, because contains gives a bool that counts as 0 or 1, even when
    // the text occurs twice in it.
    int MessagesContaining(const QString& text) const
    {
        int count = 0;
        for (const QString& prompt : f->dialogs.Prompts())
            count += prompt.contains(text);
        return count;
    }

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        f->Start();
    }
    void cleanup() { f.reset(); }

    void aGameThatDoesNotFitIsToldListedAndStoredOnceThereIsRoom()
    {
        // Capping max_page_count at the current page count stops the file from taking any new
        // page. A write that needs room then fails with SQLite's "database or disk is full".
        QSqlQuery query(f->store->Database());
        QVERIFY(query.exec("PRAGMA page_count") && query.next());
        const int pages = query.value(0).toInt();
        QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(pages)));
        // With the 10 * row + column numbering, "123456789" fills keys 11 to 19, so key 11 of the
        // stored game later reads "1".
        f->SetBoard("123456789");
        const QString name = "Zeitung " + QString(300, 'x'); // 81 keys under it need new pages
        f->dialogs.inputAnswers << name;
        f->window->bolSaveGame->trigger();
        // Exactly one message: the failing save is told, and the background retries must add none,
        // which is checked again after the retry succeeds.
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        const QString told = f->dialogs.Prompts()[0];
        QVERIFY(told.contains("konnte nicht gespeichert werden"));
        QVERIFY(told.contains("Grund: database or disk is full"));
        QVERIFY(told.contains(QDir::toNativeSeparators(f->storePath)));
        QVERIFY(told.contains("Das Programm versucht es weiter"));
        QVERIFY(f->window->mnuLoad->menuAction()->isVisible()); // the session has it
        QCOMPARE(Stored("GameList", "1"), QString("<none>"));

        // A cap a hundred times larger gives room. The test then polls the second reader for up to
        // 5000 ms, because the window retries on its own, with no further action from the player.
        QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(pages * 100)));
        QTRY_COMPARE_WITH_TIMEOUT(Stored("GameList", "1"), name, 5000); // retried until it fits
        QCOMPARE(Stored(name, "11"), QString("1"));
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
    }

    void aReadOnlyStoreIsToldOnce()
    {
        StartReadOnly();
        f->Type(11, "5");
        f->Type(12, "6");
        // QTRY_COMPARE polls because the write for a typed key happens in a later event-loop turn,
        // not inside keyClicks.
        QTRY_COMPARE(MessagesContaining("Das aktuelle Spiel kann nicht gespeichert werden"), 1);
        QVERIFY(f->dialogs.Prompts()[0].contains("Grund: attempt to write a readonly database"));
        f->Type(13, "7");
        // The 800 ms give any delayed write or retry time to show a second message before the
        // count is checked.
        QTest::qWait(800);
        QCOMPARE(MessagesContaining("Das aktuelle Spiel kann nicht gespeichert werden"), 1);

        // A change made outside the cells, through lblBlack[3] and txtVerwendung, must not bring a
        // second message either.
        QTest::mouseClick(f->window->lblBlack[3], Qt::LeftButton);
        QTest::mouseClick(f->window->txtVerwendung, Qt::LeftButton);
        QTest::keyClicks(f->window->txtVerwendung, "Vermutung");
        QTest::keyClick(f->window->txtVerwendung, Qt::Key_Return);
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1)); // once, until a write succeeds again
    }

    void aStoreLockedWhilePlayingKeepsEveryKeyAndStoresItWhenFree()
    {
        f->Type(11, "5");
        // This turn lets the write for key 11 finish before the lock is taken, so only keys 12 and
        // 13 wait while the file is locked.
        QCoreApplication::processEvents();
        ForeignLock lock(f->storePath);
        QVERIFY(lock.IsHeld());

        f->Type(12, "6");
        QTRY_COMPARE(MessagesContaining("Das aktuelle Spiel kann nicht gespeichert werden"), 1);
        QVERIFY(f->dialogs.Prompts()[0].contains("database is locked"));
        f->Type(13, "7");
        QCoreApplication::processEvents();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QCOMPARE(f->Cell(13)->text(), QString("7")); // no key goes to a box

        lock.Release();
        // After Release, the window's own retry has to write key 13, and key 12 too, which failed
        // first; the poll allows up to 5000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(Stored("CurrentGame", "13"), QString("7"), 5000);
        QCOMPARE(Stored("CurrentGame", "12"), QString("6"));
        f->window->close();
        QVERIFY(!f->window->isVisible()); // nothing pending: closing asks nothing
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
    }

    void closingWithABoardThatCannotBeStoredAsksFirst()
    {
        StartReadOnly();
        f->Type(11, "5");
        // Answers are taken in order. No keeps the window open with the typed 5 still in cell 11.
        f->dialogs.messages.answers = { MsgBox::No };
        f->window->close();
        QVERIFY(f->window->isVisible());
        QCOMPARE(f->dialogs.messages.shown.back().buttons, int(MsgBox::YesNoQuestion));
        QVERIFY(f->dialogs.Prompts().back().startsWith("Das aktuelle Spiel konnte nicht gespeichert werden."));
        QCOMPARE(f->Cell(11)->text(), QString("5"));

        f->dialogs.messages.answers = { MsgBox::Yes };
        f->window->close();
        QVERIFY(!f->window->isVisible());
    }

    void theBoardIsStoredInTheEventLoopTurnAfterEveryChange()
    {
        f->Type(11, "5");
        QCoreApplication::processEvents(); // one turn: a kill from now on loses nothing
        QCOMPARE(Stored("CurrentGame", "11"), QString("5"));
        f->window->board->mnuPossibilities_Click(); // candidates are no digits of the player's
        QCoreApplication::processEvents();
        QCOMPARE(Stored("CurrentGame", "11"), QString("5"));
        QCOMPARE(Stored("CurrentGame", "12"), QString());
        // Key 99 is the last cell, row 9 and column 9.
        f->Type(99, "7");
        QCoreApplication::processEvents();
        QCOMPARE(Stored("CurrentGame", "99"), QString("7"));
        QVERIFY(f->window->isVisible()); // stored without closing
    }

    void aStoreLockedAtStartIsToldAndKept()
    {
        // A game saved as "Zeitung" gives the game list an entry. The store is then dropped, so no
        // connection of the program has the file open when the foreign lock is taken.
        f->SetBoard("5");
        f->dialogs.inputAnswers << "Zeitung";
        f->window->bolSaveGame->trigger();
        f->CloseAndReopenStore();
        f->store.reset();

        ForeignLock lock(f->storePath);
        QVERIFY(lock.IsHeld());
        // QSQLITE_BUSY_TIMEOUT is in milliseconds, so the start waits at most 200 ms on the lock
        // before it fails.
        f->store = std::make_unique<clsSettingsStore>(f->storePath, "QSQLITE_BUSY_TIMEOUT=200");
        f->Start();
        QCOMPARE(f->dialogs.messages.shown.size(), size_t(1));
        QVERIFY(f->dialogs.Prompts()[0].contains("von einem anderen Programm gesperrt"));
        // The game list cannot be read through the lock, so the load menu stays hidden.
        QVERIFY(!f->window->mnuLoad->menuAction()->isVisible());
        f->window->close();
        // Window and store are gone before the lock ends, so the next start opens the file anew.
        f->window.reset();
        f->store.reset();
        lock.Release();

        // The locked file is kept as it is: no file matching "*.damaged-*" may appear beside it.
        QVERIFY(QDir(QFileInfo(f->storePath).absolutePath()).entryList({ "*.damaged-*" }).isEmpty());
        f->store = std::make_unique<clsSettingsStore>(f->storePath);
        f->Start();
        QVERIFY(f->window->mnuLoad->menuAction()->isVisible());
        QCOMPARE(f->Cell(11)->text(), QString("5"));
    }
};

QTEST_MAIN(StoreFailureTest)
#include "StoreFailureTest.moc"
