// The program as main starts it: one program per store, and a SIGTERM that stores the
// board before the window goes.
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
    QString StorePath() const { return folder.filePath("data/settings.sqlite"); }
    QByteArray StoreHash() const
    {
        QFile file(StorePath());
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
        QVERIFY(!second.Start(ZENTROW_INVENTORY));
        QCOMPARE(secondDialogs.Prompts(), QStringList{ "Der Zentrow Sudoku Resolver läuft bereits." });
        QVERIFY(!second.Window());
        QCOMPARE(StoreHash(), before);
        QVERIFY(firstDialogs.Prompts().isEmpty());
    }

    void aLockLeftByACrashedRunIsTakenOver()
    {
        // A lock as this program writes it, but naming a process that has ended.
        QDir().mkpath(folder.filePath("data"));
        const QString path = folder.filePath("data/zentrow-sudoku.lock");
        QByteArray contents;
        {
            QLockFile probe(path);
            QVERIFY(probe.tryLock());
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            contents = written.readAll();
        }
        QProcess gone;
        gone.start("sleep", { "60" });
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        gone.kill();
        QVERIFY(gone.waitForFinished());
        contents.replace(0, contents.indexOf('\n'), QByteArray::number(pid));
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(contents);
        lock.close();

        ScriptedDialogs dialogs;
        clsProgram program(StorePath(), dialogs);
        QVERIFY(program.Start(ZENTROW_INVENTORY));
        QVERIFY(dialogs.Prompts().isEmpty());
    }

    void terminationStoresTheBoardAndCloses()
    {
        ScriptedDialogs dialogs;
        clsProgram program(StorePath(), dialogs);
        QVERIFY(program.Start(ZENTROW_INVENTORY));
        program.Window()->show();
        program.Window()->board->txtField(55)->setText("8");
        std::raise(SIGTERM);
        QTRY_VERIFY(!program.Window()->isVisible());
        clsSettingsStore reader(StorePath());
        QCOMPARE(reader.GetSetting("CurrentGame", "55"), QString("8"));
    }
};

QTEST_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"
