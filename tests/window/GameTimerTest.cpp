/*
 * Checks the game timer against a clock that the test moves by hand. The timer reads the time
 * through the function given when it is built, so each step adds milliseconds to now and then
 * compares ElapsedMs. The timer counts only between Start and Finish, and not while it is paused.
 * Start with a value goes on from a stored game's time, and UseClock changes the clock without
 * losing the time already counted. Text writes milliseconds for the player as m:ss, or as h:mm:ss
 * from one hour on.
 */
#include "clsGameTimer.h"

#include <QTest>

class GameTimerTest : public QObject {
    Q_OBJECT

    int64_t now = 1'000'000; // the hand-moved clock
    // Each timer reads the member now through this lambda, so moving now moves every timer's
    // clock. The lambda captures this, so a timer must not outlive the test object.
    clsGameTimer Timer() { return clsGameTimer([this] { return now; }); }

private slots:
    void countsOnlyWhileThePuzzleIsPlayed()
    {
        clsGameTimer timer = Timer();
        now += 5000;
        // The 5000 ms before Start are not counted.
        QCOMPARE(timer.ElapsedMs(), int64_t(0)); // nothing to time yet
        timer.Start();
        now += 7000;
        QCOMPARE(timer.ElapsedMs(), int64_t(7000));
        timer.SetPaused(true);
        now += 60000;
        // The 60000 ms spent paused add nothing, so the time stays at 7000.
        QCOMPARE(timer.ElapsedMs(), int64_t(7000));
        QVERIFY(timer.IsPaused() && timer.IsTiming() && !timer.IsCounting());
        timer.SetPaused(false);
        now += 3000;
        // 7000 ms before the pause plus 3000 ms after it gives 10000.
        QCOMPARE(timer.ElapsedMs(), int64_t(10000));
        timer.Finish();
        now += 9000;
        // Finish freezes the time, so the 9000 ms after it are lost.
        QCOMPARE(timer.ElapsedMs(), int64_t(10000));
        QVERIFY(!timer.IsTiming());
        timer.SetPaused(true); // a solved puzzle has nothing to pause
        timer.SetPaused(false);
        now += 9000;
        // Nothing has counted since Finish, whether paused or not.
        QCOMPARE(timer.ElapsedMs(), int64_t(10000));
        QVERIFY(!timer.IsPaused());
        timer.Reset();
        QCOMPARE(timer.ElapsedMs(), int64_t(0));
        QVERIFY(!timer.IsTiming());
    }

    void aStoredGameGoesOnFromItsTime()
    {
        clsGameTimer timer = Timer();
        timer.Start(42000);
        now += 1500;
        // 42000 ms stored plus 1500 ms since Start gives 43500.
        QCOMPARE(timer.ElapsedMs(), int64_t(43500));
        timer.Start(); // the next puzzle starts from zero, even from a pause
        timer.SetPaused(true);
        timer.Start();
        now += 2000;
        // Counting starts again from zero, and Start has lifted the pause, so the timer is
        // counting again.
        QCOMPARE(timer.ElapsedMs(), int64_t(2000));
        QVERIFY(timer.IsCounting());
    }

    void anotherClockKeepsTheTimeCounted()
    {
        clsGameTimer timer = Timer();
        timer.Start();
        now += 4000;
        int64_t other = 50;
        // The clock is swapped when other reads 50. Only the 1000 ms this new clock moves are
        // added to the 4000 ms already counted, which gives 5000.
        timer.UseClock([&other] { return other; });
        other += 1000;
        QCOMPARE(timer.ElapsedMs(), int64_t(5000));
    }

    void timesAreWrittenForThePlayer_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0:00";
        // Parts of a second are dropped, not rounded, so 999 ms is still 0:00.
        QTest::newRow("part of a second") << qint64(999) << "0:00";
        QTest::newRow("seconds") << qint64(59999) << "0:59";
        QTest::newRow("a minute") << qint64(60000) << "1:00";
        // 754000 ms is 754 s, which is 12 min 34 s.
        QTest::newRow("minutes") << qint64(754000) << "12:34";
        QTest::newRow("below an hour") << qint64(3599999) << "59:59";
        // From one hour on, the hours come first and the minutes take two digits.
        QTest::newRow("an hour") << qint64(3600000) << "1:00:00";
        // 36061000 ms is 36061 s, which is 10 h 1 min 1 s.
        QTest::newRow("hours") << qint64(36061000) << "10:01:01";
    }
    void timesAreWrittenForThePlayer()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(clsGameTimer::Text(ms)), text);
    }
};

QTEST_GUILESS_MAIN(GameTimerTest)
#include "GameTimerTest.moc"
