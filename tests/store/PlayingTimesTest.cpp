/*
 * Checks that clsPlayingTimes keeps one best time per puzzle grade and the grade and seconds of
 * the game on the board, all through a clsSettingsStore file in a temporary folder. Each test
 * builds its own clsPlayingTimes over the shared store. Where a stored value matters, the test
 * reads it back with a fresh clsPlayingTimes or straight from the store, so state held only in one
 * object would not pass.
 */
#include "clsPlayingTimes.h"
#include "clsSettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

// Needed so the data-driven tests below can put PuzzleGrade values into QTest columns.
Q_DECLARE_METATYPE(PuzzleGrade)

class PlayingTimesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<clsSettingsStore> store;

private slots:
    // Every test gets a new store on the same file path; cleanup has already deleted the previous
    // file, so no test sees another test's values.
    void init() { store = std::make_unique<clsSettingsStore>(folder.filePath(QStringLiteral("settings.sqlite"))); }
    void cleanup()
    {
        // The store is destroyed before its file is removed, so the file is not deleted while a
        // store object still refers to it.
        store.reset();
        QFile::remove(folder.filePath(QStringLiteral("settings.sqlite")));
    }

    void eachGradeKeepsItsOwnBest_data()
    {
        QTest::addColumn<PuzzleGrade>("grade");
        QTest::addColumn<QString>("key");
        QTest::newRow("leicht") << PuzzleGrade::Easy << "BestTimeEasy";
        QTest::newRow("mittel") << PuzzleGrade::Medium << "BestTimeMedium";
        QTest::newRow("schwer") << PuzzleGrade::Hard << "BestTimeHard";
        QTest::newRow("eigenes") << PuzzleGrade::Own << "BestTimeOwn";
    }
    void eachGradeKeepsItsOwnBest()
    {
        QFETCH(PuzzleGrade, grade);
        QFETCH(QString, key);
        clsPlayingTimes times(*store);
        QVERIFY(!times.Best(grade));
        QVERIFY(times.Beats(grade, 5000)); // the first time is a best time
        QVERIFY(times.SaveBest(grade, 300));
        // The section and key are read in lower case while the test names them "BestTime..." in
        // mixed case, so this also checks that names are matched without regard to case.
        QCOMPARE(store->GetSetting("settings", key.toLower()), QString("300"));
        QCOMPARE(times.Best(grade), std::optional<int64_t>(300));
        // A time beats the best only when it is strictly smaller: with a best of 300, 299 beats
        // it, while 300 and 301 do not.
        QVERIFY(times.Beats(grade, 299));
        QVERIFY(!times.Beats(grade, 300));
        QVERIFY(!times.Beats(grade, 301));
        // Saving one grade's best must leave every other grade with no best, where any time still
        // counts as a first best.
        for (const PuzzleGrade other : { PuzzleGrade::Easy, PuzzleGrade::Medium, PuzzleGrade::Hard, PuzzleGrade::Own })
            if (other != grade)
                QVERIFY2(!times.Best(other) && times.Beats(other, 5000), qPrintable(key));
    }

    void aGameOfUnknownGradeHasNoBest()
    {
        clsPlayingTimes times(*store);
        // Unknown never yields a best time and never beats one, even with a time of 1.
        QVERIFY(!times.Beats(PuzzleGrade::Unknown, 1));
        QVERIFY(!times.Best(PuzzleGrade::Unknown));
    }

    void aDamagedBestCountsAsNone()
    {
        // A stored value that is not a number must read as no best at all, so that any later time,
        // here 100000, replaces it.
        store->SaveSetting("Settings", "BestTimeHard", "schnell");
        clsPlayingTimes times(*store);
        QVERIFY(!times.Best(PuzzleGrade::Hard));
        QVERIFY(times.Beats(PuzzleGrade::Hard, 100000));
    }

    void theGameOnTheBoardComesBack_data()
    {
        QTest::addColumn<PuzzleGrade>("grade");
        QTest::addColumn<QString>("stored");
        QTest::newRow("leicht") << PuzzleGrade::Easy << "Easy";
        QTest::newRow("mittel") << PuzzleGrade::Medium << "Medium";
        QTest::newRow("schwer") << PuzzleGrade::Hard << "Hard";
        QTest::newRow("eigenes") << PuzzleGrade::Own << "Own";
        // Unknown is written as an empty string and must still come back as Unknown.
        QTest::newRow("unbekannt") << PuzzleGrade::Unknown << "";
    }
    void theGameOnTheBoardComesBack()
    {
        QFETCH(PuzzleGrade, grade);
        QFETCH(QString, stored);
        clsPlayingTimes times(*store);
        QCOMPARE(times.GameSeconds(), int64_t(0));
        QCOMPARE(times.GameGrade(), PuzzleGrade::Unknown);
        QVERIFY(times.SaveGame(grade, 4321));
        QCOMPARE(store->GetSetting("Settings", "GameGrade"), stored);
        QCOMPARE(store->GetSetting("Settings", "GameTime"), QString("4321"));
        // New clsPlayingTimes objects read grade and seconds back from the store alone.
        QCOMPARE(clsPlayingTimes(*store).GameGrade(), grade);
        QCOMPARE(clsPlayingTimes(*store).GameSeconds(), int64_t(4321));
    }
};

QTEST_GUILESS_MAIN(PlayingTimesTest)
#include "PlayingTimesTest.moc"
