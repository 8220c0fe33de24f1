/*
 * Drives ResultPrintouts against a RecordingPrinter and compares the whole list of recorded steps.
 * text, kHeading, pupilBlock and levelOpening rebuild the expected steps; text lines are written
 * as "text …|", so blanks at the end of a line stay visible. The pupil print, the level print for
 * several levels, a level text with no title, a class without pupils and an unreadable result file
 * each have their exact steps or outcome checked.
 */
#include "FakeServices.h"
#include "ResultFixtures.h"
#include "TestFolder.h"
#include "results/ResultPrintouts.h"

#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// text("4") gives "text 4|", and text({}) gives "text |" for a blank line.
QString text(const QString &t)
{
    return u"text "_s + t + u"|"_s;
}

const QString kHeading = u"       Niveau                     Score                                            Date"_s;
// The level heading is the pupil heading plus 47 blanks and Tables.
const QString kLevelHeading = kHeading + u"                                               Tables"_s;

// The steps of a pupil's block in the level print.
QStringList pupilBlock(const QString &pupil, const QStringList &lines)
{
    // A blank line in Times 14, the underlined name, then back to Courier 12 without underline
    // before the pupil's lines; no column heading is repeated for each pupil.
    QStringList steps{u"font Times New Roman"_s,        u"size 14"_s,          text({}),     u"underline on"_s,
                      text(u"Résultats de "_s + pupil), u"font Courier New"_s, u"size 12"_s, u"underline off"_s};
    for (const QString &l : lines)
        steps << text(l);
    return steps;
}

QStringList levelOpening(const QString &levelText, const QString &title)
{
    // The level text and its three blanks are recorded without the closing bar that text adds,
    // then the title, the blank lines and the column heading in size 10.
    return {text({}),        u"font Times New Roman"_s,
            u"size 16"_s,    u"underline on"_s,
            u"italic on"_s,  u"text "_s + levelText + u"   "_s,
            text(title),     u"underline off"_s,
            u"size 12"_s,    text({}),
            u"italic off"_s, u"bold on"_s,
            text({}),        u"bold off"_s,
            u"size 10"_s,    text(kLevelHeading)};
}

} // namespace

class TestResultPrintouts : public QObject
{
    Q_OBJECT
private slots:
    void headings();
    void pupilPrint();
    void pupilPrintWithoutFileOrPupil_data();
    void pupilPrintWithoutFileOrPupil();
    void levelPrint_data();
    void levelPrint();
    void levelTextWithoutTitle_data();
    void levelTextWithoutTitle();
    void classWithoutPupils_data();
    void classWithoutPupils();
    void unreadableResultFileFails();
};

void TestResultPrintouts::headings()
{
    // 7 blanks, Niveau, 21 blanks, Score, 44 blanks, Date (47 blanks, Tables).
    QCOMPARE(ResultPrintouts::pupilHeading(), kHeading);
    // 7 + 6 + 21 + 5 + 44 + 4 = 87 characters in all.
    QCOMPARE(ResultPrintouts::pupilHeading().size(), 7 + 6 + 21 + 5 + 44 + 4);
    QCOMPARE(ResultPrintouts::levelHeading(), kLevelHeading);
}

void TestResultPrintouts::pupilPrint()
{
    TestFolder folder;
    fixtures::writeCm1(folder);
    RecordingPrinter printer;
    QString error;
    QCOMPARE(ResultPrintouts::pupilResults(printer, u"Léa"_s, &error), ResultPrintouts::Outcome::Printed);

    // Unlike the level print, the column heading comes once, in Times 10, before the switch to
    // Courier 12 for the lines.
    QStringList expected{u"font Times New Roman"_s,
                         u"size 14"_s,
                         text({}),
                         u"underline on"_s,
                         text(u"Résultats de Léa"_s),
                         text({}),
                         u"size 10"_s,
                         u"underline off"_s,
                         text(kHeading),
                         u"font Courier New"_s,
                         u"size 12"_s};
    // Every line unchanged, levels mixed, in file order.
    for (const QString &l : fixtures::leaLines())
        expected << text(l);
    // The print ends with a single end step after the last line.
    expected << u"end"_s;
    QCOMPARE(printer.steps, expected);
}

void TestResultPrintouts::pupilPrintWithoutFileOrPupil_data()
{
    QTest::addColumn<QString>("pupil");
    // Each of these three pupils gives the Nothing outcome.
    QTest::newRow("no pupil accepted yet") << QString();
    QTest::newRow("no result file") << u"Zoé"_s;
    QTest::newRow("a name outside the folder") << u"../Paul"_s;
}

void TestResultPrintouts::pupilPrintWithoutFileOrPupil()
{
    QFETCH(QString, pupil);
    TestFolder folder;
    fixtures::writeCm1(folder);
    // An empty pupil names ".txt": such a file must still print nothing.
    folder.writeLines(u".txt"_s, fixtures::paulLines());
    RecordingPrinter printer;
    QString error;
    QCOMPARE(ResultPrintouts::pupilResults(printer, pupil, &error), ResultPrintouts::Outcome::Nothing);
    // Nothing at all is recorded, not even end.
    QVERIFY(printer.steps.isEmpty());
}

void TestResultPrintouts::levelPrint_data()
{
    QTest::addColumn<QString>("levelText");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("level");

    QTest::newRow("4") << u"4"_s << u"Ecrire un mot de plus de 5 lettres (sans accent)"_s << 4;
    QTest::newRow("1: no level-10 line") << u"1"_s << u"Ecrire une syllabe de 2 lettres"_s << 1;
    QTest::newRow("10: exactly the level-10 lines") << u"10"_s << u"Ecrire une courte phrase"_s << 10;
    // Level 7 is played by no one: each pupil still gets a heading block, with no lines under it.
    QTest::newRow("7: pupils without lines") << u"7"_s << u"Ecrire un nom propre"_s << 7;
}

void TestResultPrintouts::levelPrint()
{
    QFETCH(QString, levelText);
    QFETCH(QString, title);
    QFETCH(int, level);
    TestFolder folder;
    fixtures::writeCm1(folder);
    RecordingPrinter printer;
    QString error;
    QCOMPARE(ResultPrintouts::levelResults(printer, levelText, u"CM1"_s, &error), ResultPrintouts::Outcome::Printed);

    // Paul's block then Léa's, each holding only its lines of the level.
    const QStringList expected =
        levelOpening(levelText, title) + pupilBlock(u"Paul"_s, fixtures::linesOfLevel(fixtures::paulLines(), level))
        + pupilBlock(u"Léa"_s, fixtures::linesOfLevel(fixtures::leaLines(), level)) + QStringList{u"end"_s};
    QCOMPARE(printer.steps, expected);
}

void TestResultPrintouts::levelTextWithoutTitle_data()
{
    QTest::addColumn<QString>("levelText");
    // Texts that are not exactly a level number still print, with only the level text and a
    // message, and no pupil blocks.
    QTest::newRow("4.5") << u"4.5"_s;
    QTest::newRow("04") << u"04"_s;
    QTest::newRow("7abc") << u"7abc"_s;
}

void TestResultPrintouts::levelTextWithoutTitle()
{
    QFETCH(QString, levelText);
    TestFolder folder;
    fixtures::writeCm1(folder);
    RecordingPrinter printer;
    QString error;
    QCOMPARE(ResultPrintouts::levelResults(printer, levelText, u"CM1"_s, &error), ResultPrintouts::Outcome::Printed);
    const QStringList expected{text({}),
                               u"font Times New Roman"_s,
                               u"size 16"_s,
                               u"underline on"_s,
                               u"italic on"_s,
                               u"text "_s + levelText + u"   "_s,
                               text(u"Ce niveau n'existe pas !"_s),
                               u"end"_s};
    QCOMPARE(printer.steps, expected);
}

void TestResultPrintouts::classWithoutPupils_data()
{
    QTest::addColumn<QByteArray>("pupilList");
    // A null array writes no list at all, while an empty but non-null one writes a zero-byte list.
    QTest::newRow("no pupil list file") << QByteArray();
    QTest::newRow("zero-byte pupil list") << QByteArray("");
}

void TestResultPrintouts::classWithoutPupils()
{
    QFETCH(QByteArray, pupilList);
    TestFolder folder;
    // isNull tells the two rows apart, since both are empty.
    if (!pupilList.isNull())
        folder.write(u"ELEVESCE2.txt"_s, pupilList);
    RecordingPrinter printer;
    QString error;
    QCOMPARE(ResultPrintouts::levelResults(printer, u"4"_s, u"CE2"_s, &error), ResultPrintouts::Outcome::Printed);
    // Either way the print holds only the level opening and end.
    QCOMPARE(printer.steps,
             levelOpening(u"4"_s, u"Ecrire un mot de plus de 5 lettres (sans accent)"_s) + QStringList{u"end"_s});
}

void TestResultPrintouts::unreadableResultFileFails()
{
    TestFolder folder;
    fixtures::writeCm1(folder);
    QVERIFY(QFile::remove(folder.filePath(u"Léa.txt"_s)));
    // A folder takes the place of Léa's file, so it cannot be read.
    QDir(folder.path()).mkdir(u"Léa.txt"_s);
    RecordingPrinter printer;
    QString error;
    QCOMPARE(ResultPrintouts::levelResults(printer, u"4"_s, u"CM1"_s, &error), ResultPrintouts::Outcome::Failed);
    QVERIFY(error.contains(u"Léa.txt"_s));
    // A failed print records no end step.
    QVERIFY(!printer.steps.contains(u"end"_s));
}

QTEST_GUILESS_MAIN(TestResultPrintouts)
#include "tst_resultprintouts.moc"
