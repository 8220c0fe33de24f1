/*
 * Unit-tests SeriesState, the scoring and timing state of a series, with no window: each test
 * builds it from levels::info for one level, drives it by calling its tick, Enter and trial
 * methods directly, and checks the counters and flags they return. Data rows fix the exact answer
 * comparison and the per-level point boundaries, where a correct answer earns 10 up to the level's
 * tick limit and 5 after it, and a wrong one earns 0. The remaining tests cover the Enter guard,
 * the three-tick verdict, ten trials per series, the greeting counters and the bravo threshold.
 */
#include "core/LevelTable.h"
#include "exercise/SeriesState.h"

#include <QtTest>

class TestSeriesState : public QObject
{
    Q_OBJECT
private slots:
    void exactComparison_data();
    void exactComparison();
    void scoringBoundaries_data();
    void scoringBoundaries();
    void itemVisibleBelowShowLimit_data();
    void itemVisibleBelowShowLimit();
    void onlyFirstEnterCounts();
    void verdictLastsThreeTicks();
    void tenTrialsMakeASeries();
    void greetingTicks();
    void bravoFrom90();
};

void TestSeriesState::exactComparison_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("correct");
    QTest::newRow("same") << QStringLiteral("école") << QStringLiteral("école") << true;
    // The comparison is exact: none of these rows is matched after case folding, accent stripping
    // or trimming.
    QTest::newRow("case") << QStringLiteral("Ecole") << QStringLiteral("ecole") << false;
    QTest::newRow("accent") << QStringLiteral("ecole") << QStringLiteral("école") << false;
    QTest::newRow("trailing blank") << QStringLiteral("école ") << QStringLiteral("école") << false;
    QTest::newRow("leading blank kept in item") << QStringLiteral(" la") << QStringLiteral(" la") << true;
    QTest::newRow("empty answer, empty item") << QString() << QString() << true;
    QTest::newRow("empty answer") << QString() << QStringLiteral("la") << false;
}

void TestSeriesState::exactComparison()
{
    QFETCH(QString, answer);
    QFETCH(QString, item);
    QFETCH(bool, correct);
    // Judging straight after startItem, at zero display ticks, puts every correct row in the fast
    // band, so added is either 10 or 0.
    SeriesState s(levels::info(1));
    s.startSeries();
    s.startItem();
    const SeriesState::Verdict v = s.judge(answer, item);
    QCOMPARE(v.correct, correct);
    QCOMPARE(v.added, correct ? 10 : 0);
    // points() sums the added values, so after one judgment in a fresh series it equals that
    // judgment's gain.
    QCOMPARE(s.points(), v.added);
}

void TestSeriesState::scoringBoundaries_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("points");
    // Each pair of rows brackets one level's limit: level 1 still pays 10 at tick 10 but only 5 at
    // tick 11, while level 2 pays 10 up to tick 119.
    QTest::newRow("level 1, tick 10") << 1 << 10 << true << 10;
    QTest::newRow("level 1, tick 11") << 1 << 11 << true << 5;
    QTest::newRow("level 2, tick 119") << 2 << 119 << true << 10;
    QTest::newRow("level 2, tick 120") << 2 << 120 << true << 5;
    QTest::newRow("level 3, tick 12") << 3 << 12 << true << 10;
    QTest::newRow("level 3, tick 13") << 3 << 13 << true << 5;
    QTest::newRow("level 9, tick 19") << 9 << 19 << true << 10;
    QTest::newRow("level 9, tick 20") << 9 << 20 << true << 5;
    QTest::newRow("level 10, tick 29") << 10 << 29 << true << 10;
    QTest::newRow("level 10, tick 30") << 10 << 30 << true << 5;
    // However late a correct answer comes, it still earns 5, as the row at 500 ticks shows.
    QTest::newRow("late answer, never more than 5") << 4 << 500 << true << 5;
    QTest::newRow("wrong, fast") << 1 << 2 << false << 0;
}

void TestSeriesState::scoringBoundaries()
{
    QFETCH(int, level);
    QFETCH(int, ticks);
    QFETCH(bool, correct);
    QFETCH(int, points);
    SeriesState s(levels::info(level));
    s.startSeries();
    s.startItem();
    // The return value of displayTick is ignored because the counter keeps running after the item
    // is hidden.
    for (int i = 0; i < ticks; ++i)
        s.displayTick();
    QCOMPARE(s.displayTicks(), ticks);
    // The item is always "ba", so only the tick count and the right or wrong answer set the
    // points.
    QCOMPARE(s.judge(correct ? QStringLiteral("ba") : QStringLiteral("be"), QStringLiteral("ba")).added, points);
}

void TestSeriesState::itemVisibleBelowShowLimit_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("visibleTicks"); // ticks after which the item is still shown
    // visibleTicks is the last tick on which displayTick still returns true: level 1 hides the
    // item on its second tick, level 2 only on its 25th.
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 24;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("9") << 9 << 3;
    QTest::newRow("10") << 10 << 4;
}

void TestSeriesState::itemVisibleBelowShowLimit()
{
    QFETCH(int, level);
    QFETCH(int, visibleTicks);
    SeriesState s(levels::info(level));
    // No startSeries here: the display counter works from startItem alone.
    s.startItem();
    for (int i = 0; i < visibleTicks; ++i)
        QVERIFY(s.displayTick());
    QVERIFY(!s.displayTick());
    QVERIFY(!s.displayTick()); // the timer goes on counting for the score
    // A new item starts its time afresh.
    s.startItem();
    QCOMPARE(s.displayTicks(), 0);
    // Every level in the table shows its item for at least one tick, so the first tick after a
    // reset returns true.
    QVERIFY(s.displayTick());
}

void TestSeriesState::onlyFirstEnterCounts()
{
    SeriesState s(levels::info(1));
    s.startSeries();
    // Only the first pressEnter of a trial returns true, later ones are still counted in
    // enterCount, and nextTrial zeroes the count so the next trial's first Enter counts again.
    QVERIFY(s.pressEnter());
    QVERIFY(!s.pressEnter());
    QVERIFY(!s.pressEnter());
    QCOMPARE(s.enterCount(), 3);
    s.nextTrial();
    QCOMPARE(s.enterCount(), 0);
    QVERIFY(s.pressEnter());
}

void TestSeriesState::verdictLastsThreeTicks()
{
    SeriesState s(levels::info(1));
    // judge works without startSeries; feedbackTick then returns true only on the third tick.
    s.judge(QStringLiteral("x"), QStringLiteral("y"));
    QVERIFY(!s.feedbackTick());
    QVERIFY(!s.feedbackTick());
    QVERIFY(s.feedbackTick());
    // A new judgment restarts the verdict count at zero.
    s.judge(QStringLiteral("x"), QStringLiteral("x"));
    QCOMPARE(s.feedbackTicks(), 0);
}

void TestSeriesState::tenTrialsMakeASeries()
{
    SeriesState s(levels::info(1));
    s.startSeries();
    // startSeries sets trial 1; nextTrial returns false as it moves to trials 2 through 10 and
    // true when it moves past the tenth, leaving trialNumber at 11.
    QCOMPARE(s.trialNumber(), 1);
    for (int trial = 2; trial <= 10; ++trial) {
        QVERIFY(!s.nextTrial());
        QCOMPARE(s.trialNumber(), trial);
    }
    QVERIFY(s.nextTrial());
    QCOMPARE(s.trialNumber(), 11);
}

void TestSeriesState::greetingTicks()
{
    SeriesState s(levels::info(1));
    // frmBravo shows at ticks 1 to 3, frmFin at ticks 1 and 2; later ticks close.
    const QList<bool> bravo{true, true, true, false, false, false};
    const QList<bool> fin{true, true, false, false, false};
    for (bool shown : bravo)
        QCOMPARE(s.bravoTick(), shown);
    for (bool shown : fin)
        QCOMPARE(s.finTick(), shown);
    // resetGreetings zeroes both counters, so the bravo sequence starts again from its first
    // showing tick.
    s.resetGreetings();
    QCOMPARE(s.bravoTicks(), 0);
    QCOMPARE(s.finTicks(), 0);
    QVERIFY(s.bravoTick());
}

void TestSeriesState::bravoFrom90()
{
    // These checks accept 90 and 100 and refuse 85; scores between 85 and 90 are not tested.
    QVERIFY(!SeriesState::earnsBravo(85));
    QVERIFY(SeriesState::earnsBravo(90));
    QVERIFY(SeriesState::earnsBravo(100));
}

QTEST_GUILESS_MAIN(TestSeriesState)
#include "tst_seriesstate.moc"
