#include "DesktopOpener.h"

#include <QCoreApplication>
#include <QTest>
#include <optional>

// The desktop's opener, run with plain programs in place of xdg-open: the answer is the
// program's success, and a destroyed opener answers nothing.
class DesktopOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void answersWhetherTheProgramTookTheFile_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("opened");
        QTest::newRow("succeeds") << "true" << true;
        QTest::newRow("fails") << "false" << false;
        QTest::newRow("missing") << "/nonexistent/opener" << false;
    }
    void answersWhetherTheProgramTookTheFile()
    {
        QFETCH(QString, program);
        QFETCH(bool, opened);
        DesktopOpener opener(program);
        std::vector<bool> answers;
        opener.Open("/tmp/some file.xlsx", [&](bool answer) { answers.push_back(answer); });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), size_t(1), 10000);
        QCOMPARE(answers[0], opened);
        QTest::qWait(50);
        QCOMPARE(answers.size(), size_t(1)); // one answer per file
    }

    void aDestroyedOpenerAnswersNothing()
    {
        std::optional<bool> answer;
        {
            DesktopOpener opener("sleep");
            opener.Open("30", [&](bool opened) { answer = opened; });
            QTest::qWait(50); // running
        }
        QTest::qWait(50);
        QVERIFY(!answer.has_value());
    }
};

QTEST_GUILESS_MAIN(DesktopOpenerTest)
#include "DesktopOpenerTest.moc"
