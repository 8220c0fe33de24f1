/*
 * Tests ItemDraw, which draws the items of a series from a list of N lines using a RandomSource.
 * As the checks show, each draw takes a position from a pool of the first N − drawCount positions.
 * The items behind it move down one place, and the drawn item is stored just past the pool, where
 * later draws of the series cannot reach it. drawItem and endTrial each raise drawCount by one, so
 * the pool shrinks by two per trial. FixedRandom and SeededRandom feed chosen or reproducible
 * values. The last tests check loading a word file through loadWordList and the problem message
 * for bad files.
 */
#include "FakeServices.h"
#include "TestFolder.h"
#include "core/LevelTable.h"
#include "core/WordListFile.h"
#include "exercise/ItemDraw.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

// r as close to 1 as a double gets.
const double justBelowOne = std::nextafter(1.0, 0.0);

// Items "L1" to "Ln", so a drawn text tells which original line it came from.
QStringList numbered(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QStringLiteral("L%1").arg(i);
    return list;
}

class FixedRandom : public RandomSource
{
public:
    // Hands out the given values in order. Once they are used up, next() returns 0.0, which draws
    // position 1 of the pool.
    explicit FixedRandom(QList<double> values)
        : m_values(std::move(values))
    {
    }
    double next() override { return m_values.isEmpty() ? 0.0 : m_values.takeFirst(); }

private:
    QList<double> m_values;
};

class SeededRandom : public RandomSource
{
public:
    // A fixed seed makes each run of the long test draw the same values, so a failing seed can be
    // replayed.
    explicit SeededRandom(quint32 seed)
        : m_gen(seed)
    {
    }
    // generateDouble returns values in [0, 1), the range the draw expects.
    double next() override { return m_gen.generateDouble(); }

private:
    QRandomGenerator m_gen;
};

// One series of ten draws, with the second increase of drawCount after each.
QStringList drawSeries(ItemDraw &draw, RandomSource &random)
{
    QStringList drawn;
    // The series is started before the first draw, the order the window itself follows.
    draw.startSeries();
    for (int t = 1; t <= 10; ++t) {
        drawn << draw.drawItem(random);
        draw.endTrial();
    }
    return drawn;
}

} // namespace

class TestItemDraw : public QObject
{
    Q_OBJECT
private slots:
    void poolSizes_data();
    void poolSizes();
    void zeroPicksFirstAndClosesGap();
    void lastOfPoolMovesNothing();
    void firstSeriesNeverRepeatsNorShowsLineN();
    void restartedSeriesCanRepeat();
    void loadsFileVerbatim();
    void problems_data();
    void problems();
};

void TestItemDraw::poolSizes_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("pools");
    // Pool size of trials 1..10; drawCount moves twice per trial.
    QTest::newRow("1") << 1 << QList<int>{49, 47, 45, 43, 41, 39, 37, 35, 33, 31};
    QTest::newRow("2") << 2 << QList<int>{147, 145, 143, 141, 139, 137, 135, 133, 131, 129};
    QTest::newRow("3") << 3 << QList<int>{192, 190, 188, 186, 184, 182, 180, 178, 176, 174};
    QTest::newRow("4") << 4 << QList<int>{137, 135, 133, 131, 129, 127, 125, 123, 121, 119};
    QTest::newRow("5") << 5 << QList<int>{189, 187, 185, 183, 181, 179, 177, 175, 173, 171};
    QTest::newRow("6") << 6 << QList<int>{43, 41, 39, 37, 35, 33, 31, 29, 27, 25};
    QTest::newRow("7") << 7 << QList<int>{125, 123, 121, 119, 117, 115, 113, 111, 109, 107};
    QTest::newRow("8") << 8 << QList<int>{249, 247, 245, 243, 241, 239, 237, 235, 233, 231};
    QTest::newRow("9") << 9 << QList<int>{149, 147, 145, 143, 141, 139, 137, 135, 133, 131};
    QTest::newRow("10") << 10 << QList<int>{95, 93, 91, 89, 87, 85, 83, 81, 79, 77};
}

void TestItemDraw::poolSizes()
{
    QFETCH(int, level);
    QFETCH(QList<int>, pools);
    const int n = levels::info(level).listSize;
    // The level table and the word file must agree on N, or the pool sizes below would not follow.
    QCOMPARE(n, WordListFile::lineCount(level));

    // r just below 1 always takes the last position of the pool, which
    // holds its original line: the drawn line number is the pool size.
    ItemDraw draw(n);
    draw.setItems(numbered(n));
    // Ten equal values, one for each trial of the series.
    FixedRandom random(QList<double>(10, justBelowOne));
    draw.startSeries();
    for (int t = 1; t <= 10; ++t) {
        const QString drawn = draw.drawItem(random);
        // drawItem has raised drawCount once in this trial. At trial t, endTrial has already
        // raised it t − 1 times and drawItem t times, giving 2t − 1.
        QCOMPARE(draw.drawCount(), 2 * t - 1);
        QCOMPARE(drawn, QStringLiteral("L%1").arg(pools[t - 1]));
        // Stored behind the pool of every later draw: N, N-2, ... N-18.
        QCOMPARE(draw.items().at(n - 2 * t + 1), drawn);
        draw.endTrial();
    }
}

void TestItemDraw::zeroPicksFirstAndClosesGap()
{
    // N = 50 and drawCount 1, so the pool is positions 1 to 49.
    ItemDraw draw(50);
    draw.setItems(numbered(50));
    FixedRandom random({0.0});
    draw.startSeries();
    QCOMPARE(draw.drawItem(random), QStringLiteral("L1"));
    // Positions 2..49 moved down by one; 49 keeps its text; 50 gets the item.
    QCOMPARE(draw.items().at(0), QStringLiteral("L2"));
    QCOMPARE(draw.items().at(47), QStringLiteral("L49"));
    QCOMPARE(draw.items().at(48), QStringLiteral("L49"));
    QCOMPARE(draw.items().at(49), QStringLiteral("L1"));
    QCOMPARE(draw.currentItem(), QStringLiteral("L1"));
}

void TestItemDraw::lastOfPoolMovesNothing()
{
    // With 44 lines and drawCount 1, the pool ends at 43. Drawing that last position shifts
    // nothing, and only position 44 changes.
    ItemDraw draw(44);
    const QStringList before = numbered(44);
    draw.setItems(before);
    FixedRandom random({justBelowOne});
    draw.startSeries();
    QCOMPARE(draw.drawItem(random), QStringLiteral("L43"));
    QStringList expected = before;
    expected[43] = QStringLiteral("L43");
    QCOMPARE(draw.items(), expected);
}

void TestItemDraw::firstSeriesNeverRepeatsNorShowsLineN()
{
    // Levels 1, 6 and 10 have lists of 50, 44 and 96 lines.
    for (int level : {1, 6, 10}) {
        const int n = levels::info(level).listSize;
        for (quint32 seed = 1; seed <= 300; ++seed) {
            ItemDraw draw(n);
            draw.setItems(numbered(n));
            SeededRandom random(seed);
            const QStringList first = drawSeries(draw, random);
            // A set of the ten drawn texts has ten members only when no line was drawn twice.
            QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 10);
            // Line N never comes, not even in the later series of the window.
            QStringList all = first;
            all += drawSeries(draw, random);
            all += drawSeries(draw, random);
            QVERIFY2(!all.contains(QStringLiteral("L%1").arg(n)), qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }
}

void TestItemDraw::restartedSeriesCanRepeat()
{
    ItemDraw draw(50);
    draw.setItems(numbered(50));
    FixedRandom first(QList<double>(10, 0.0));
    // With r = 0 every draw takes the first pool position, which after each shift holds the next
    // original line.
    QCOMPARE(drawSeries(draw, first),
             (QStringList{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4"),
                          QStringLiteral("L5"), QStringLiteral("L6"), QStringLiteral("L7"), QStringLiteral("L8"),
                          QStringLiteral("L9"), QStringLiteral("L10")}));
    // The second draw of the first series stored L2 at position 48; the
    // restarted series reads the list as it was left and can take it again.
    QCOMPARE(draw.items().at(47), QStringLiteral("L2"));
    // A pool of 49 positions and r = 47.5 / 49 give 47.5, inside position 48, where L2 was left.
    FixedRandom second({47.5 / 49});
    draw.startSeries();
    QCOMPARE(draw.drawItem(second), QStringLiteral("L2"));
}

void TestItemDraw::loadsFileVerbatim()
{
    TestFolder folder;
    QStringList lines = numbered(44);
    lines[0] = QStringLiteral(" été "); // blanks and accents belong to the item
    // With 44 lines expected, this 45th line checks that reading stops at N.
    lines << QStringLiteral("en trop"); // after line K: never read
    folder.writeLines(QStringLiteral("Fichier6.txt"), lines);
    // Reads back the raw bytes on disk, so the load below starts from a known file with CR LF line
    // ends.
    QVERIFY(folder.read(QStringLiteral("Fichier6.txt")).startsWith("\x20\xE9t\xE9\x20\r\n"));

    ItemDraw draw(44);
    draw.loadWordList(6);
    // Exactly N items even though the file holds one line more.
    QCOMPARE(draw.items().size(), 44);
    QCOMPARE(draw.items().first(), QStringLiteral(" été "));
    QCOMPARE(draw.items().last(), QStringLiteral("L44"));
    QVERIFY(draw.problem().isEmpty());
}

void TestItemDraw::problems_data()
{
    // "none" cannot be real file content here, so it stands for no file written at all.
    QTest::addColumn<QByteArray>("content"); // "none": no file at all
    QTest::addColumn<QString>("expected");   // a piece of the message, or empty
    const QStringList full = numbered(50);
    QTest::newRow("complete") << TestFolder::crlf(full) << QString();
    QTest::newRow("missing") << QByteArray("none") << QStringLiteral("la liste Fichier1.txt est introuvable");
    QTest::newRow("short") << TestFolder::crlf(full.mid(0, 40))
                           << QStringLiteral("Fichier1.txt est incomplète (10 lignes sur 50");
    QStringList holes = full;
    holes[3].clear();
    holes[20].clear();
    QTest::newRow("empty lines") << TestFolder::crlf(holes)
                                 << QStringLiteral("Fichier1.txt est incomplète (2 lignes sur 50");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("(50 lignes sur 50");
}

void TestItemDraw::problems()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    TestFolder folder;
    // The missing row writes no file, so loadWordList finds nothing.
    if (content != "none")
        folder.write(QStringLiteral("Fichier1.txt"), content);
    ItemDraw draw(50);
    draw.loadWordList(1);
    // The list holds N entries whatever the file held, even with no file at all.
    QCOMPARE(draw.items().size(), 50);
    if (expected.isEmpty()) {
        QVERIFY2(draw.problem().isEmpty(), qPrintable(draw.problem()));
    } else {
        QVERIFY2(draw.problem().contains(expected), qPrintable(draw.problem()));
        QVERIFY(draw.problem().startsWith(QStringLiteral("Le niveau 1 ne peut pas commencer")));
    }
}

// ItemDraw needs no widgets, so a QCoreApplication-based main is enough.
QTEST_GUILESS_MAIN(TestItemDraw)
#include "tst_itemdraw.moc"
