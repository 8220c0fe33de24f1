/*
 * Checks the ten word lists shipped under data/ against the installed Hunspell French dictionary
 * and real font metrics. initTestCase stops the run when the dictionary is missing. One test
 * confirms that a bold 24-point Times New Roman request resolves to Liberation Serif. Another
 * measures sample sentences against every box from WordListChecker::sentenceBoxes and counts the
 * overflows. The last test reads each level's file and fails with the description of every
 * finding.
 */
#include "wordlists/FontTextWidth.h"
#include "wordlists/HunspellDictionary.h"
#include "wordlists/WordListChecker.h"

#include "core/WordListFile.h"
#include "widgets/Fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QtTest>

// The ten lists shipped in data/, checked with the real dictionary and fonts.
class TestShippedLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timesNewRomanIsLiberationSerif();
    void measuresWithTheBoxFonts_data();
    void measuresWithTheBoxFonts();
    void shippedListIsClean_data();
    void shippedListIsClean();

private:
    HunspellDictionary m_dictionary;
    FontTextWidth m_width;
};

void TestShippedLists::initTestCase()
{
    // A failed check in initTestCase skips all later tests, so none of them runs without the
    // dictionary.
    QVERIFY2(m_dictionary.isAvailable(), "hunspell and its French dictionary are needed (apt-get install hunspell "
                                         "hunspell-fr)");
}

void TestShippedLists::timesNewRomanIsLiberationSerif()
{
    // The widths only mean something with a font metric-compatible with Times New Roman.
    QCOMPARE(QFontInfo(fonts::font(fonts::timesNewRoman, 24, true)).family(), QStringLiteral("Liberation Serif"));
}

void TestShippedLists::measuresWithTheBoxFonts_data()
{
    QTest::addColumn<QString>("sentence");
    // The second row expects 2, so sentenceBoxes must yield at least two boxes for that row to
    // pass.
    QTest::addColumn<int>("overflows"); // boxes the sentence does not fit

    QTest::newRow("short") << QStringLiteral("Le chat dort sur le lit.") << 0;
    QTest::newRow("too long for both") << QStringLiteral("Les enfants font un très très très grand bonhomme de neige.")
                                       << 2;
}

void TestShippedLists::measuresWithTheBoxFonts()
{
    QFETCH(QString, sentence);
    QFETCH(int, overflows);
    int count = 0;
    for (const WordListChecker::SentenceBox &box : WordListChecker::sentenceBoxes()) {
        const double width = m_width.advance(sentence, box.family, box.points, box.bold);
        QVERIFY(width > 0);
        // The comparison is strict: a sentence whose width equals roomPx still counts as fitting.
        if (width > WordListChecker::roomPx(box))
            ++count;
    }
    QCOMPARE(count, overflows);
    // Bold is wider than regular: the font's weight is taken into account.
    QVERIFY(m_width.advance(sentence, fonts::timesNewRoman, 24, true)
            > m_width.advance(sentence, fonts::timesNewRoman, 24, false));
}

void TestShippedLists::shippedListIsClean_data()
{
    QTest::addColumn<int>("level");
    // The row is named after the level's file name, so a failing row names the list it checked.
    for (int level = 1; level <= 10; ++level)
        QTest::addRow("%s", qPrintable(WordListFile::fileName(level))) << level;
}

void TestShippedLists::shippedListIsClean()
{
    QFETCH(int, level);
    const QString name = WordListFile::fileName(level);
    // The macro is pasted next to a string literal, so it must expand to a string literal; the
    // list is read from the source tree.
    QFile file(QStringLiteral(SCRIBOLINE_SOURCE_DIR "/data/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    WordListChecker checker(m_dictionary, m_width);
    QStringList described;
    for (const ListFinding &finding : checker.check(level, file.readAll()))
        described.append(finding.describe(name));
    // The failure message joins all findings, one per line, so a single run reports every problem
    // in that list.
    QVERIFY2(described.isEmpty(), qPrintable(described.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestShippedLists)
#include "tst_shippedlists.moc"
