/*
 * Tests the export of a class's results to a CSV table at two levels: resultstable::format turns
 * rows into bytes, and ExportCommand::exportClassResults reads a class's lists and result files,
 * takes a path from the fake save dialog and writes the table. Every run compares the whole folder
 * afterwards against the files before plus the one expected, so an extra, missing or overwritten
 * file fails. The boxes recorded by FakeServices are checked for their kind, title and text, and
 * the menu items for being locked.
 */
#include "FakeServices.h"
#include "FolderFiles.h"
#include "Windows.h"
#include "app/StartPage.h"
#include "core/ResultLine.h"
#include "core/ResultsTable.h"
#include "core/Session.h"
#include "results/ExportCommand.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Needed so that QList<Row> can be a QTest data column.
Q_DECLARE_METATYPE(QList<resultstable::Row>)

namespace {

// One result line as it sits in a result file, ending in CR LF.
QByteArray result(int level, int points, int day, int month, int year)
{
    return resultline::format(level, points, QDate(year, month, day)).toLatin1() + "\r\n";
}

// CM1: Léa (two results), Paul (one result and a line that is not one),
// Zoé (no file); CE2's Tom must not show.
Files classroom()
{
    // Paul's second line is not a result line, so the export skips it and reports it.
    return {{u"CLASSES.txt"_s, lines({u"CE2"_s, u"CM1"_s})},
            {u"ELEVESCM1.txt"_s, lines({u"Léa"_s, u"Paul"_s, u"Zoé"_s})},
            {u"ELEVESCE2.txt"_s, lines({u"Tom"_s})},
            {u"Léa.txt"_s, result(4, 85, 7, 3, 2007) + result(10, 100, 25, 12, 2007)},
            {u"Paul.txt"_s, result(1, 5, 8, 3, 2007) + "note de la maîtresse\r\n"},
            {u"Tom.txt"_s, result(2, 50, 1, 2, 2008)}};
}

// Every exported table starts with the UTF-8 byte order mark, then the header row, encoded in
// UTF-8 like the data rows.
const QByteArray kBom = "\xEF\xBB\xBF";
const QByteArray kHeader = "Classe;\xC3\x89l\xC3\xA8ve;Niveau;Score;Date\r\n";

} // namespace

// "Exporter les résultats de la classe…": one table for a spreadsheet.
class TestExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void table_data();
    void table();
    void command_data();
    void command();
    void failureWritesNothing_data();
    void failureWritesNothing();
};

void TestExport::table_data()
{
    using resultstable::Row;
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QByteArray>("bytes"); // after the BOM and the header

    // No rows give just the byte order mark and the header.
    QTest::newRow("no result") << QList<Row>() << QByteArray();
    // Fields are separated by ";", dates are written as yyyy-MM-dd, numbers are unpadded, names
    // are UTF-8 and each row ends in CR LF.
    QTest::newRow("ISO date, numbers as they are")
        << QList<Row>{{u"CM1"_s, u"Léa"_s, 10, 100, QDate(2007, 12, 25)}, {u"CM1"_s, u"Léa"_s, 1, 0, QDate(2008, 1, 3)}}
        << QByteArray("CM1;L\xC3\xA9"
                      "a;10;100;2007-12-25\r\nCM1;L\xC3\xA9"
                      "a;1;0;2008-01-03\r\n");
    // A field containing ";" is wrapped in double quotes; the apostrophe alone needs none.
    QTest::newRow("a separator inside a name is quoted")
        << QList<Row>{{u"CE2 A;B"_s, u"O'Neil; Jr"_s, 4, 85, QDate(2007, 3, 7)}}
        << QByteArray("\"CE2 A;B\";\"O'Neil; Jr\";4;85;2007-03-07\r\n");
    // Commas and a trailing blank are written as they are, without quotes.
    QTest::newRow("a comma or a blank needs no quotes")
        << QList<Row>{{u"CM1"_s, u"Zoé, la grande "_s, 2, 5, QDate(2007, 3, 7)}}
        << QByteArray("CM1;Zo\xC3\xA9, la grande ;2;5;2007-03-07\r\n");
    // A field with a double quote is quoted and each inner quote doubled, so Le "grand" becomes
    // "Le ""grand""".
    QTest::newRow("a quote is doubled") << QList<Row>{{u"CM1"_s, u"Le \"grand\""_s, 2, 5, QDate(2007, 3, 7)}}
                                        << QByteArray("CM1;\"Le \"\"grand\"\"\";2;5;2007-03-07\r\n");
}

void TestExport::table()
{
    QFETCH(QList<resultstable::Row>, rows);
    QFETCH(QByteArray, bytes);
    QCOMPARE(resultstable::format(rows), kBom + kHeader + bytes);
}

void TestExport::command_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Files>("before");
    QTest::addColumn<QString>("chosen"); // in the folder; empty: Cancel
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("table"); // after the BOM and the header
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("told");

    const Files room = classroom();
    // Léa's two results come first, then Paul's one, in list order. Zoé has no file and CE2's Tom
    // is absent, which gives 3 results of 2 pupils.
    const QByteArray cm1 = "CM1;L\xC3\xA9"
                           "a;4;85;2007-03-07\r\nCM1;L\xC3\xA9"
                           "a;10;100;2007-12-25\r\n"
                           "CM1;Paul;1;5;2007-03-08\r\n";
    const QString none;
    // Added to the message because Paul's note line could not be read.
    const QString skipped = u"\n\n1 ligne des fichiers de résultats n'a pas pu être lue : elle n'est pas dans le "
                            "tableau."_s;

    QTest::newRow("the suggested file") << u"CM1"_s << room << u"Résultats CM1.csv"_s << u"Résultats CM1.csv"_s << cm1
                                        << none
                                        << u"3 résultats de 2 élèves de la classe CM1 ont été exportés dans le "
                                           "fichier « %1 », que l'on ouvre avec un tableur."_s
                                               + skipped;
    QTest::newRow("cancelled") << u"CM1"_s << room << QString() << QString() << QByteArray() << none << none;
    // A chosen name without ".csv" gets it added.
    QTest::newRow("a name without .csv gets it")
        << u"CM1"_s << room << u"bilan"_s << u"bilan.csv"_s << cm1 << none
        << u"3 résultats de 2 élèves de la classe CM1 ont été exportés dans le fichier « %1 », que l'on ouvre avec "
           "un tableur."_s
               + skipped;
    // Choosing a list's name still writes a new file with ".csv" added, so CLASSES.txt stays as it
    // was.
    QTest::newRow("never over a list") << u"CM1"_s << room << u"CLASSES.txt"_s << u"CLASSES.txt.csv"_s << cm1 << none
                                       << u"3 résultats de 2 élèves de la classe CM1 ont été exportés dans le "
                                          "fichier « %1 », que l'on ouvre avec un tableur."_s
                                              + skipped;
    // With one result the message uses the singular.
    QTest::newRow("one result") << u"CE2"_s << room << u"ce2.csv"_s << u"ce2.csv"_s
                                << QByteArray("CE2;Tom;2;50;2008-02-01\r\n") << none
                                << u"1 résultat de 1 élève de la classe CE2 a été exporté dans le fichier « %1 », "
                                   "que l'on ouvre avec un tableur."_s;
    // CM2 has pupils but no result file: the table holds only the header, and the message says so
    // instead of giving counts.
    QTest::newRow("a class without results")
        << u"CM2"_s << with(room, u"ELEVESCM2.txt"_s, lines({u"Marc"_s})) << u"cm2.csv"_s << u"cm2.csv"_s
        << QByteArray() << none
        << u"La classe CM2 n'a encore aucun résultat : le fichier « %1 » ne contient que la ligne des titres."_s;
    // Without a class, an error box is shown and no dialog answer is needed.
    QTest::newRow("no class") << QString() << room << QString() << QString() << QByteArray()
                              << u"Vous n'avez pas choisi la classe !"_s << none;
}

void TestExport::command()
{
    QFETCH(QString, className);
    QFETCH(Files, before);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, table);
    QFETCH(QString, error);
    QFETCH(QString, told);

    TestFolder folder;
    writeFiles(folder, before);
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(className);
    session.applyMenuEvent(MenuEvent::PasswordAccepted);
    // With no answer queued the fake dialog gives none, which acts as Cancel.
    if (!chosen.isEmpty())
        fakes.boxes.saveFileAnswers << folder.filePath(chosen);
    ExportCommand(session, fakes.services(), &page).exportClassResults();

    QCOMPARE(fakes.boxes.errors(), error.isEmpty() ? QStringList() : QStringList{error});
    // The suggested path is always "Résultats <class>.csv" in the folder.
    if (error.isEmpty())
        QCOMPARE(fakes.boxes.lastSuggestedPath, folder.filePath(u"Résultats "_s + className + u".csv"_s));
    Files expected = before;
    // The only change allowed in the folder is the written table.
    if (!written.isEmpty())
        expected.insert(written, kBom + kHeader + table);
    QCOMPARE(folderFiles(folder), expected);
    const FakeMessageBoxes::Shown last =
        fakes.boxes.shown.isEmpty() ? FakeMessageBoxes::Shown{} : fakes.boxes.shown.constLast();
    if (told.isEmpty()) {
        QVERIFY(last.kind != FakeMessageBoxes::Kind::Information);
    } else {
        QCOMPARE(last.title, u"Exporter les résultats de la classe"_s);
        // The message shows the written file's path with native separators.
        QCOMPARE(last.text, told.arg(QDir::toNativeSeparators(folder.filePath(written))));
    }
    // A teacher command: the teacher items are locked on every path.
    QVERIFY(!menuItem(page, u"mnuExporterRésultats"_s)->isEnabled());
    // The results viewer is locked after the export as well.
    QVERIFY(!menuItem(page, u"mnuLectRésultElèves"_s)->isEnabled());
}

void TestExport::failureWritesNothing_data()
{
    // A folder created under a file's name makes reading or writing that name fail.
    QTest::addColumn<QString>("folderNamed"); // a folder where a file is expected
    QTest::addColumn<QString>("error");
    QTest::newRow("a result file that cannot be read")
        << u"Paul.txt"_s << u"Impossible de lire le fichier « Paul.txt »"_s;
    QTest::newRow("a table that cannot be written") << u"bilan.csv"_s << u"Impossible d'enregistrer le fichier « "_s;
}

void TestExport::failureWritesNothing()
{
    QFETCH(QString, folderNamed);
    QFETCH(QString, error);
    TestFolder folder;
    // The file of that name is left out of the fixture, so the folder can take its place.
    writeFiles(folder, with(classroom(), folderNamed, {}));
    QVERIFY(QDir(folder.path()).mkdir(folderNamed));
    // The snapshot is taken after the folder exists, so only changes made by the export would
    // show.
    const Files before = folderFiles(folder);
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CM1"_s);
    fakes.boxes.saveFileAnswers << folder.filePath(u"bilan.csv"_s);
    ExportCommand(session, fakes.services(), &page).exportClassResults();

    // Exactly one error: it starts with the step that failed and ends by saying nothing was
    // exported.
    QCOMPARE(fakes.boxes.errors().size(), 1);
    QVERIFY2(fakes.boxes.errors().first().startsWith(error), qPrintable(fakes.boxes.errors().first()));
    QVERIFY(fakes.boxes.errors().first().endsWith(u" Les résultats n'ont pas été exportés."_s));
    // The folder is unchanged, so no partial table was left, and the blocking folder is still a
    // folder.
    QCOMPARE(folderFiles(folder), before);
    QVERIFY(QFileInfo(folder.filePath(folderNamed)).isDir());
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
