// The program as main starts it: one program per store, and an ending signal (SIGTERM,
// SIGHUP, SIGINT) that stores the board before the window goes.
#include "ScriptedDialogs.h"
#include "clsBoard.h"
#include "clsProgram.h"
#include "clsSettingsStore.h"
#include "frmResolver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class ProgramStartTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Every program in this file uses the store below the temporary folder, and the lock file lies
    // in the same data folder.
    QString StorePath() const { return folder.filePath("data/settings.sqlite"); }
    QByteArray StoreHash() const
    {
        QFile file(StorePath());
        // SHA-256 of the store's bytes, or an empty array when the file cannot be opened, so an
        // equal hash before and after shows the store was not written.
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }

private slots:
    void aSecondStartLeavesTheStoreAlone()
    {
        ScriptedDialogs firstDialogs;
        clsProgram first(StorePath(), firstDialogs);
        QVERIFY(first.Start(ZENTROW_INVENTORY));
        first.Window()->board->WriteQuietly(11, "5");
        QVERIFY(first.Window()->StoreCurrentGame());
        const QByteArray before = StoreHash();

        ScriptedDialogs secondDialogs;
        clsProgram second(StorePath(), secondDialogs);
        // While the first program runs, the second Start fails with one message, creates no
        // window, writes nothing to the store and leaves the first program without any prompt.
        QVERIFY(!second.Start(ZENTROW_INVENTORY));
        QCOMPARE(secondDialogs.Prompts(), QStringList{ "Der Zentrow Sudoku Resolver läuft bereits." });
        QVERIFY(!second.Window());
        QCOMPARE(StoreHash(), before);
        QVERIFY(firstDialogs.Prompts().isEmpty());

        first.Window()->mnuLanguage->trigger(); // the second start speaks the player's language
        ScriptedDialogs thirdDialogs;
        clsProgram third(StorePath(), thirdDialogs);
        QVERIFY(!third.Start(ZENTROW_INVENTORY));
        QCOMPARE(thirdDialogs.Prompts(), QStringList{ "The Zentrow Sudoku Resolver is already running." });
    }

    // Locks that no running program holds: one as this program writes it but naming a
    // process that has ended, and ones that name nobody.
    void aStaleLockIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QDir().mkpath(folder.filePath("data"));
        const QString path = folder.filePath("data/zentrow-sudoku.lock");
        QByteArray crashed;
        {
            // A real QLockFile is taken and read to get the exact layout of a lock file. The lock
            // is released when probe leaves this block.
            QLockFile probe(path);
            QVERIFY(probe.tryLock());
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            crashed = written.readAll();
        }
        QProcess gone;
        // A started and then killed sleep process gives a process id that has surely ended.
        gone.start("sleep", { "60" });
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        gone.kill();
        QVERIFY(gone.waitForFinished());
        // The lock's first line, up to its first line break, is replaced by that ended id.
        crashed.replace(0, crashed.indexOf('\n'), QByteArray::number(pid));
        QTest::newRow("left by a crashed run") << crashed;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a lock") << QByteArray("not a lock\n");
    }
    void aStaleLockIsTakenOver()
    {
        QFETCH(QByteArray, contents);
        QDir().mkpath(folder.filePath("data"));
        QFile lock(folder.filePath("data/zentrow-sudoku.lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(contents);
        lock.close();

        ScriptedDialogs dialogs;
        clsProgram program(StorePath(), dialogs);
        // Whatever the stale lock holds, Start succeeds and shows no message.
        QVERIFY(program.Start(ZENTROW_INVENTORY));
        QVERIFY(dialogs.Prompts().isEmpty());
    }

    void aFolderWhereNoLockCanBeMadeStartsOnACopyInMemory()
    {
        // The data folder lies below a plain file: nobody, root included, can create it.
        QFile plain(folder.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString storePath = folder.filePath("plain/data/settings.sqlite");

        ScriptedDialogs dialogs;
        clsProgram program(storePath, dialogs);
        // Start still succeeds with a window, after a single message that the lock cannot be made,
        // naming the lock file's path.
        QVERIFY(program.Start(ZENTROW_INVENTORY));
        QVERIFY(program.Window());
        QCOMPARE(dialogs.Prompts().size(), 1);
        QVERIFY2(dialogs.Prompts()[0].startsWith("Die Sperrdatei des Programms kann nicht angelegt werden"), qPrintable(dialogs.Prompts()[0]));
        QVERIFY(dialogs.Prompts()[0].contains(folder.filePath("plain/data/zentrow-sudoku.lock")));
        program.Window()->board->WriteQuietly(11, "5");
        QVERIFY(!program.Window()->StoreCurrentGame()); // kept in memory only
        // Yes answers the close question so that close goes through and returns true.
        dialogs.messages.answers = { MsgBox::Yes };
        QVERIFY(program.Window()->close());
        QCOMPARE(dialogs.Prompts().size(), 2); // closing asks, since the game is lost with the session
        QVERIFY(dialogs.Prompts()[1].startsWith("Das aktuelle Spiel konnte nicht gespeichert werden."));
        QVERIFY(dialogs.Prompts()[1].contains("die Sitzung arbeitet nur im Arbeitsspeicher"));
    }

    // A kill, a closed terminal and Ctrl+C in the terminal all store the board and close.
    void anEndingSignalStoresTheBoardAndCloses_data()
    {
        QTest::addColumn<int>("ending");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void anEndingSignalStoresTheBoardAndCloses()
    {
        QFETCH(int, ending);
        ScriptedDialogs dialogs;
        clsProgram program(StorePath(), dialogs);
        QVERIFY(program.Start(ZENTROW_INVENTORY));
        program.Window()->show();
        // A digit that differs by signal goes into cell 55: SIGTERM 15 gives 15 % 9 + 1 = 7,
        // SIGHUP 1 gives 2 and SIGINT 2 gives 3.
        program.Window()->board->txtField(55)->setText(QString::number(ending % 9 + 1));
        std::raise(ending);
        // QTRY_VERIFY keeps the event loop running until the window is hidden or the wait times
        // out.
        QTRY_VERIFY(!program.Window()->isVisible());
        // A new store object reads the file back, showing that the digit was written to disk
        // before the window closed.
        clsSettingsStore reader(StorePath());
        QCOMPARE(reader.GetSetting("CurrentGame", "55"), QString::number(ending % 9 + 1));
    }
};

QTEST_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"
