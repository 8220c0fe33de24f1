/*
 * Checks ResultFile and resultline::format against a temporary folder of result files. format pins
 * the exact columns of a result line, and the append test pins the file's bytes with their CR LF
 * endings. The other tests cover which names reach a file: the program's own list files and names
 * holding a path are neither written nor read as results. Reading a missing file succeeds with
 * nothing, while a folder where the file should be is reported through the exists, ok and error
 * fields of TextLines.
 */
#include "ResultFixtures.h"
#include "TestFolder.h"
#include "core/ResultFile.h"
#include "core/ResultLine.h"

#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestResultFile : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void appendCreatesThenAppends();
    void appendNeverWritesIntoTheProgramsLists();
    void linesOfLevel_data();
    void linesOfLevel();
    void readTextIsTheFileUnchanged();
    void missingFileReadsAsNothing();
    void unsafeNameIsNeverReadNorDeleted();
    void removeDeletesOnlyThatPupil();
    void unreadableFileIsAnError();
};

void TestResultFile::format_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("line");

    // Three blanks, the level, nine blanks (eight before a score of 100), the score, nine blanks,
    // then the date as dd/MM/yyyy: level 3, 85 and 7 March 2007 give "   3         85
    // 07/03/2007".
    QTest::newRow("level 3, 85") << 3 << 85 << QDate(2007, 3, 7) << u"   3         85         07/03/2007"_s;
    QTest::newRow("level 9, 100") << 9 << 100 << QDate(2007, 7, 14) << u"   9        100         14/07/2007"_s;
    QTest::newRow("level 1, 5 sits one column left")
        << 1 << 5 << QDate(2008, 1, 1) << u"   1         5         01/01/2008"_s;
    QTest::newRow("level 4, 0") << 4 << 0 << QDate(2007, 11, 3) << u"   4         0         03/11/2007"_s;
    QTest::newRow("level 10, 100 sits one column right")
        << 10 << 100 << QDate(2007, 12, 25) << u"   10        100         25/12/2007"_s;
    QTest::newRow("two-digit day and month")
        << 6 << 95 << QDate(2007, 10, 31) << u"   6         95         31/10/2007"_s;
}

void TestResultFile::format()
{
    QFETCH(int, level);
    QFETCH(int, points);
    QFETCH(QDate, date);
    QFETCH(QString, line);
    QCOMPARE(resultline::format(level, points, date), line);
}

void TestResultFile::appendCreatesThenAppends()
{
    TestFolder folder;
    // The pupil's file is the pupil's name plus .txt; it does not exist before the first append.
    const ResultFile file(u"Léa"_s);
    QVERIFY(!file.exists());
    QString error;
    QVERIFY(file.append(4, 0, QDate(2007, 11, 3), &error));
    // The first append creates the file with one CR LF ended line.
    QCOMPARE(folder.read(u"Léa.txt"_s), QByteArray("   4         0         03/11/2007\r\n"));
    // The second append adds its line after the first instead of replacing it.
    QVERIFY(file.append(10, 100, QDate(2007, 12, 25), &error));
    QCOMPARE(folder.read(u"Léa.txt"_s),
             QByteArray("   4         0         03/11/2007\r\n   10        100         25/12/2007\r\n"));
    // A trailing blank is another pupil, with a file of its own.
    QVERIFY(!ResultFile(u"Léa "_s).exists());
}

void TestResultFile::appendNeverWritesIntoTheProgramsLists()
{
    TestFolder folder;
    folder.write(u"CLASSES.txt"_s, "CM1\r\n");
    folder.write(u"Fichier4.txt"_s, "cheval\r\n");
    // Each name of a program list is refused with an error, whether or not its file exists.
    for (const QString &pupil : {u"CLASSES"_s, u"Fichier4"_s, u"ELEVESCM1"_s, u"DEFAUT"_s}) {
        QString error;
        QVERIFY2(!ResultFile(pupil).append(4, 90, QDate(2007, 3, 7), &error), qPrintable(pupil));
        QVERIFY(!error.isEmpty());
    }
    QCOMPARE(folder.read(u"CLASSES.txt"_s), QByteArray("CM1\r\n"));
    QCOMPARE(folder.read(u"Fichier4.txt"_s), QByteArray("cheval\r\n"));
    // A refused append leaves no file behind.
    QVERIFY(!folder.exists(u"ELEVESCM1.txt"_s));
    QVERIFY(!folder.exists(u"DEFAUT.txt"_s));
    // Nor are those lists ever read as a pupil's results (the results
    // windows, the export and a rename all read through ResultFile).
    for (const QString &pupil : {u"CLASSES"_s, u"fichier4"_s}) {
        const ResultFile file(pupil);
        QVERIFY2(!file.exists(), qPrintable(pupil));
        QVERIFY(file.readLines().lines.isEmpty());
        QVERIFY(file.readSeries().series.isEmpty());
    }
}

void TestResultFile::linesOfLevel_data()
{
    QTest::addColumn<QString>("levelText");
    QTest::addColumn<QStringList>("expected");

    const QStringList paul = fixtures::paulLines();
    // Levels are compared as text with the level field: "04" and " 4" never equal "4", and "1"
    // does not pick level 10.
    QTest::newRow("4 keeps both level-4 lines in file order") << u"4"_s << QStringList{paul[0], paul[3]};
    QTest::newRow("1 never picks level 10") << u"1"_s << QStringList{paul[1]};
    QTest::newRow("10 picks exactly level 10") << u"10"_s << QStringList{paul[2]};
    QTest::newRow("04 is not 4") << u"04"_s << QStringList();
    QTest::newRow("a blank before 4") << u" 4"_s << QStringList();
    QTest::newRow("empty text") << QString() << QStringList();
    QTest::newRow("a level never played") << u"7"_s << QStringList();
}

void TestResultFile::linesOfLevel()
{
    QFETCH(QString, levelText);
    QFETCH(QStringList, expected);
    TestFolder folder;
    // A short line has an empty level field and matches nothing but "".
    folder.writeLines(u"Paul.txt"_s, fixtures::paulLines() << u"  "_s);
    const TextLines lines = ResultFile(u"Paul"_s).linesOfLevel(levelText);
    // A readable file gives exists and ok together.
    QVERIFY(lines.exists && lines.ok);
    // An empty level text picks only the short line, whose level field is empty.
    if (levelText.isEmpty())
        expected = QStringList{u"  "_s};
    QCOMPARE(lines.lines, expected);
}

void TestResultFile::readTextIsTheFileUnchanged()
{
    TestFolder folder;
    // Hand-edited: a last line without its CR LF stays as it is.
    const QByteArray bytes = "   4         85         07/03/2007\r\n   1          5         01/01/2008";
    folder.write(u"Paul.txt"_s, bytes);
    QString text;
    QString error;
    QVERIFY(ResultFile(u"Paul"_s).readText(&text, &error));
    // The text is the file's bytes read as Latin-1, CR LF and the unfinished last line included.
    QCOMPARE(text, QString::fromLatin1(bytes));
}

void TestResultFile::missingFileReadsAsNothing()
{
    TestFolder folder;
    const ResultFile file(u"Paul"_s);
    QString text = u"old"_s;
    QString error;
    // A missing file is no error: readText succeeds and clears the "old" text.
    QVERIFY(file.readText(&text, &error));
    QVERIFY(text.isEmpty());
    const TextLines lines = file.linesOfLevel(u"4"_s);
    QVERIFY(!lines.exists);
    QVERIFY(lines.lines.isEmpty());
    // Removing a file that is not there also succeeds.
    QVERIFY(file.remove(&error));
}

void TestResultFile::unsafeNameIsNeverReadNorDeleted()
{
    TestFolder folder;
    // A name from a hand-edited list must not reach a file outside the folder.
    QDir(folder.path()).mkdir(u"sub"_s);
    folder.writeLines(u"sub/Paul.txt"_s, fixtures::paulLines());
    const ResultFile file(u"sub/Paul"_s);
    // A name with a path is not safe, so every call below acts as if the file were missing.
    QVERIFY(!file.hasSafeName());
    QVERIFY(!file.exists());
    QVERIFY(!file.readLines().exists);
    QString text;
    QString error;
    QVERIFY(file.readText(&text, &error));
    QVERIFY(text.isEmpty());
    QVERIFY(file.remove(&error));
    // remove reports success yet the file in the subfolder is still there.
    QVERIFY(folder.exists(u"sub/Paul.txt"_s));
}

void TestResultFile::removeDeletesOnlyThatPupil()
{
    TestFolder folder;
    fixtures::writeCm1(folder);
    QString error;
    QVERIFY(ResultFile(u"Léa"_s).remove(&error));
    QVERIFY(!folder.exists(u"Léa.txt"_s));
    QVERIFY(folder.exists(u"Paul.txt"_s));
}

void TestResultFile::unreadableFileIsAnError()
{
    TestFolder folder;
    // A folder where the file should be cannot be read as one.
    QDir(folder.path()).mkdir(u"Paul.txt"_s);
    const TextLines lines = ResultFile(u"Paul"_s).linesOfLevel(u"4"_s);
    // exists is true while ok is false, so a caller can tell an unreadable file from a missing
    // one.
    QVERIFY(lines.exists);
    QVERIFY(!lines.ok);
    QVERIFY(!lines.error.isEmpty());
}

QTEST_GUILESS_MAIN(TestResultFile)
#include "tst_resultfile.moc"
