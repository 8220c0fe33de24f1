/*
 * Times teacher-side operations with QtTest benchmarks, all inside a temporary folder that
 * initTestCase makes the working folder, because the code under test opens files by bare name.
 * initTestCase also writes the level-8 word list that the page-open and list-save benchmarks read.
 * renameAndBack writes the class list, the pupil lists and a result file, and moveAndBack then
 * uses them, so these slots depend on QtTest running them in declaration order. A QBENCHMARK body
 * that changes files also undoes the change, so every iteration starts from the same files.
 */
#include "core/ClassFolder.h"
#include "core/EditorCatalogue.h"
#include "core/FileSteps.h"
#include "core/PupilChanges.h"
#include "core/PupilImport.h"
#include "core/ResultLine.h"
#include "core/ResultsTable.h"
#include "core/WordListFile.h"
#include "passwordhash/QtPasswordHasher.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "results/ClassExport.h"
#include "roster/ImportPlan.h"
#include "roster/ImportWindow.h"
#include "wordlists/EditorPage.h"
#include "wordlists/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_teacher
class BenchTeacher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The working folder as it was before initTestCase. cleanupTestCase puts it back, so the
    // temporary folder is no longer current when it is removed.
    QString m_previous;

private slots:
    void initTestCase()
    {
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // WordListFile supplies both the file name and the line count for level 8. Every expected
        // line is written, so a later read finds a complete list.
        QFile list(WordListFile::fileName(8));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Lines end in CR LF and each one carries its own number, so no two lines are alike.
        for (int i = 1; i <= WordListFile::lineCount(8); ++i)
            list.write(QByteArrayLiteral("le petit ch\xE2teau ") + QByteArray::number(i) + "\r\n");
    }

    void cleanupTestCase() { QDir::setCurrent(m_previous); }

    // The pause after OK: one PBKDF2 derivation at the stored iteration count.
    void checkStoredPassword()
    {
        const QtPasswordHasher hasher;
        // Both ini paths point into the temporary folder, so the benchmark never touches settings
        // outside it.
        const PasswordStore store(hasher, {QString(), m_dir.filePath(QStringLiteral("scriboline.ini")),
                                           m_dir.filePath(QStringLiteral("reglages.ini"))});
        // The record is stored once, before timing starts. The loop times only the check against
        // it.
        QVERIFY(store.change(QStringLiteral("Ecole2024"), nullptr));
        QBENCHMARK
        {
            QVERIFY(store.matches(QStringLiteral("Ecole2024")));
        }
    }

    // The largest file an import takes (1 MiB, about 40 000 names), planned
    // against a folder of 12 classes of 30. Nothing a teacher imports comes
    // near it.
    static QByteArray largestImport()
    {
        QByteArray csv = "Nom;Pr\xE9nom;Date de naissance\r\n";
        // Rows are added while the text is more than 64 bytes short of 1 MiB. A row is about 30
        // bytes, so the last one cannot push past 1 MiB, and the result stays above the 30000
        // entries checked below. First names repeat every 977 rows, so many rows share a first
        // name.
        for (int i = 0; csv.size() < 1024 * 1024 - 64; ++i)
            csv += "NOM" + QByteArray::number(i) + ";Pr\xE9nom" + QByteArray::number(i % 977) + ";01/02/2016\r\n";
        return csv;
    }
    static ClassFolder twelveClasses()
    {
        QList<ClassFolder::ClassList> classes;
        for (int c = 0; c < 12; ++c) {
            // Each pupil number is c * 30 + p. For example, class 11 ends with pupil 359, so all
            // 360 names in the folder are distinct.
            ClassFolder::ClassList list{QStringLiteral("C%1").arg(c), {}};
            for (int p = 0; p < 30; ++p)
                list.pupils << QStringLiteral("Prénom%1 N").arg(c * 30 + p);
            classes << list;
        }
        return ClassFolder(classes);
    }

    void importLargestFileRead()
    {
        const QByteArray csv = largestImport();
        QBENCHMARK
        {
            QVERIFY(pupilimport::parse(csv).entries.size() > 30000);
        }
    }

    void importLargestFilePlanned()
    {
        // Parsing and the folder are built outside QBENCHMARK, so only ImportPlan::plan is timed.
        // The check expects exactly one plan item per parsed entry.
        const pupilimport::Parsed parsed = pupilimport::parse(largestImport());
        const ClassFolder folder = twelveClasses();
        QBENCHMARK
        {
            const QList<ImportPlan::Item> items =
                ImportPlan::plan(parsed.entries, pupilimport::Form::FirstNameInitial, QStringLiteral("C0"), {}, folder);
            QCOMPARE(items.size(), parsed.entries.size());
        }
    }

    // The preview window built and shown in a second form (it reads the
    // working folder's classes itself).
    void importLargestFileShown()
    {
        const pupilimport::Parsed parsed = pupilimport::parse(largestImport());
        // Each iteration constructs the window, switches its form and destroys it at the end of
        // the block.
        QBENCHMARK
        {
            ImportWindow window(QStringLiteral("C0"), QStringLiteral("grand.csv"), parsed, nullptr);
            window.setForm(pupilimport::Form::FullName);
        }
    }

    // A rename of a pupil of a class of 30 with 500 results, and back; then
    // a move to another class and back: each under its locks, whole.
    void renameAndBack()
    {
        QStringList pupils;
        for (int p = 1; p <= 30; ++p)
            pupils << QStringLiteral("Élève %1").arg(p);
        // CM1 gets 30 pupils and CE2 gets one. This gives moveAndBack an existing class to move
        // into.
        QVERIFY(
            TextFile::rewrite(QStringLiteral("CLASSES.txt"), {QStringLiteral("CE2"), QStringLiteral("CM1")}, nullptr));
        QVERIFY(TextFile::rewrite(QStringLiteral("ELEVESCM1.txt"), pupils, nullptr));
        QVERIFY(TextFile::rewrite(QStringLiteral("ELEVESCE2.txt"), {QStringLiteral("Zoé")}, nullptr));
        QStringList results;
        // The level cycles through 1 to 10, the points through 0 to 100 in steps of 5, and each
        // line gets the next day. For example, i = 23 gives level 4 with 10 points.
        for (int i = 0; i < 500; ++i)
            results << resultline::format(1 + i % 10, 5 * (i % 21), QDate(2007, 1, 1).addDays(i));
        QVERIFY(TextFile::rewrite(QStringLiteral("Élève 7.txt"), results, nullptr));
        FileSteps steps;
        // PupilChanges works through this FileSteps. Both are built outside the loop, so only the
        // changes themselves are timed.
        const PupilChanges changes(steps);
        // Renaming and then renaming back leaves the folder as it was, so every iteration renames
        // the same files.
        QBENCHMARK
        {
            QVERIFY(changes.rename(QStringLiteral("CM1"), QStringLiteral("Élève 7"), QStringLiteral("Élève 7 B")).ok);
            QVERIFY(changes.rename(QStringLiteral("CM1"), QStringLiteral("Élève 7 B"), QStringLiteral("Élève 7")).ok);
        }
    }

    // Relies on the files renameAndBack left behind: the pupil in CM1, the class list and the
    // result file.
    void moveAndBack()
    {
        FileSteps steps;
        const PupilChanges changes(steps);
        QBENCHMARK
        {
            QVERIFY(changes.move(QStringLiteral("Élève 7"), QStringLiteral("CM1"), QStringLiteral("CE2")).ok);
            QVERIFY(changes.move(QStringLiteral("Élève 7"), QStringLiteral("CE2"), QStringLiteral("CM1")).ok);
        }
    }

    // The export of a class of 30 pupils with 500 results each.
    void exportClass()
    {
        QStringList results;
        for (int i = 0; i < 500; ++i)
            results << resultline::format(1 + i % 10, 5 * (i % 21), QDate(2007, 1, 1).addDays(i));
        QStringList pupils;
        for (int p = 1; p <= 30; ++p) {
            pupils << QStringLiteral("Pupille %1").arg(p);
            // Every pupil gets the same 500 results, so collect finds 30 × 500 = 15000 rows, as
            // checked below.
            QVERIFY(TextFile::rewrite(pupils.constLast() + QStringLiteral(".txt"), results, nullptr));
        }
        QVERIFY(TextFile::rewrite(QStringLiteral("ELEVESCM2.txt"), pupils, nullptr));
        QBENCHMARK
        {
            const ClassExport::Table table = ClassExport::collect(QStringLiteral("CM2"));
            QCOMPARE(table.rows.size(), 15000);
            QVERIFY(resultstable::format(table.rows).size() > 300000);
        }
    }

    void openLargestPage()
    {
        // The catalogue entry is looked up once. Each iteration builds the page with default
        // Services and loads it.
        const EditorPageInfo &info = *editorcatalogue::find(QStringLiteral("frmChange85"));
        QBENCHMARK
        {
            EditorPage page(info, Services{});
            QVERIFY(page.load(nullptr));
        }
    }

    // A page save rewrites the whole list (250 lines on level 8).
    void saveLargestList()
    {
        // The list initTestCase wrote is read once. Each iteration writes the same items back, so
        // the file stays the same between runs.
        const QStringList items = WordListFile::read(8).items;
        QBENCHMARK
        {
            QVERIFY(WordListFile::write(8, items, nullptr));
        }
    }
};

// Creates the application object and runs the slots in declaration order.
QTEST_MAIN(BenchTeacher)
#include "bench_teacher.moc"
