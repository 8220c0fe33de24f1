// The class folder on a FAT file system (fusefat), case-insensitive like a
// USB key or a school share: no pupil name reaches one of the program's
// files, two names that differ only in case are never both added, and every
// save works there. Debian's fusefat refuses non-ASCII file names, so the
// names here are ASCII.
#include "ScratchMount.h"
#include "core/DefaultPupilFile.h"
#include "core/ListFile.h"
#include "core/ProgramFiles.h"
#include "core/ResultFile.h"
#include "core/WordListFile.h"
#include "platform/FileLock.h"
#include "roster/NameChoice.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(NameKind)

namespace {

QByteArray readAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries()
{
    return QDir::current().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestFatStorage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void theFileSystemIgnoresCase();
    void pupilNamesThatAreProgramFiles_data();
    void pupilNamesThatAreProgramFiles();
    void namesDifferingOnlyInCase();
    void everySaveWorks();
    void staleLockTakenOver();

private:
    std::unique_ptr<ScratchMount> m_fat;
    QString m_previous;
};

void TestFatStorage::initTestCase()
{
    m_fat = ScratchMount::fat(16);
    if (!m_fat->isMounted())
        QSKIP(qPrintable(m_fat->whyNot()));
    m_previous = QDir::currentPath();
    QDir::setCurrent(m_fat->path());
}

void TestFatStorage::cleanupTestCase()
{
    if (!m_previous.isEmpty())
        QDir::setCurrent(m_previous);
    m_fat.reset();
}

void TestFatStorage::init()
{
    // One class folder for the whole run: empty it before each test.
    for (const QString &name : entries())
        QVERIFY(QFile::remove(name) || QDir().rmdir(name));
    write(u"CLASSES.txt"_s, "CM1\r\n");
    write(u"DEFAUT.txt"_s, "CM1\r\nPaul\r\n");
    write(u"Fichier3.txt"_s, QByteArray("mot\r\n").repeated(WordListFile::lineCount(3)));
    write(u"ELEVESCM1.txt"_s, "classes\r\nfichier3\r\nPaul\r\n");
}

void TestFatStorage::theFileSystemIgnoresCase()
{
    // What makes the checks below necessary.
    QCOMPARE(readAll(u"fichier3.txt"_s), readAll(u"Fichier3.txt"_s));
    QCOMPARE(readAll(u"classes.txt"_s), QByteArray("CM1\r\n"));
}

void TestFatStorage::pupilNamesThatAreProgramFiles_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("ownFile");
    QTest::newRow("classes") << u"classes"_s << u"CLASSES.txt"_s;
    QTest::newRow("fichier3") << u"fichier3"_s << u"Fichier3.txt"_s;
    QTest::newRow("FICHIER10") << u"FICHIER10"_s << u"Fichier10.txt"_s;
    QTest::newRow("defaut") << u"defaut"_s << u"DEFAUT.txt"_s;
    QTest::newRow("elevescm1") << u"elevescm1"_s << u"ELEVEScm1.txt"_s;
}

void TestFatStorage::pupilNamesThatAreProgramFiles()
{
    QFETCH(QString, pupil);
    QFETCH(QString, ownFile);
    const QByteArray classes = readAll(u"CLASSES.txt"_s);
    const QByteArray list3 = readAll(u"Fichier3.txt"_s);

    // Refused at Ajouter, with the program's file named...
    NameChoice choice(NameKind::Pupil, {u"Paul"_s});
    const NameChoice::Outcome added = choice.add(pupil);
    QVERIFY(!added.ok());
    QVERIFY2(added.error.contains(u"« %1 »"_s.arg(ownFile)), qPrintable(added.error));
    // ...and at OK when a hand-made list holds it, asking for a new name.
    const NameChoice fromList(NameKind::Pupil, {pupil, u"Paul"_s});
    QVERIFY(fromList.choose(pupil).error.contains(u"l'enseignant doit le renommer"_s));

    // Should such a name get through anyway, no score reaches the file and
    // deleting the pupil's results leaves it.
    QString error;
    QVERIFY(!ResultFile(pupil).append(3, 80, QDate(2024, 3, 7), &error));
    QVERIFY(ResultFile(pupil).remove(&error));
    QCOMPARE(readAll(u"CLASSES.txt"_s), classes);
    QCOMPARE(readAll(u"Fichier3.txt"_s), list3);
    QVERIFY(QFile::exists(u"DEFAUT.txt"_s));
}

void TestFatStorage::namesDifferingOnlyInCase()
{
    NameChoice classes(NameKind::Class, {u"CM1"_s});
    const NameChoice::Outcome outcome = classes.add(u"cm1"_s);
    QVERIFY(!outcome.ok());
    QVERIFY2(outcome.error.contains(u"« CM1 »"_s), qPrintable(outcome.error));
    // Added on another PC between the opening of the dialog and its OK.
    QString error;
    QVERIFY(!ListFile::classes().saveMerged({u"cm1"_s}, &error));
    QCOMPARE(readAll(u"CLASSES.txt"_s), QByteArray("CM1\r\n"));
    QVERIFY(ListFile::classes().saveMerged({u"CM2"_s}, &error));
    QCOMPARE(readAll(u"CLASSES.txt"_s), QByteArray("CM1\r\nCM2\r\n"));
}

void TestFatStorage::everySaveWorks()
{
    QString error;
    QVERIFY2(ListFile::pupils(u"CM1"_s).saveMerged({u"Anne"_s}, &error), qPrintable(error));
    QCOMPARE(readAll(u"ELEVESCM1.txt"_s), QByteArray("Anne\r\nclasses\r\nfichier3\r\nPaul\r\n"));
    QCOMPARE(ListFile::pupils(u"CM1"_s).removeName(u"fichier3"_s, &error), 4);
    QCOMPARE(readAll(u"ELEVESCM1.txt"_s), QByteArray("Anne\r\nclasses\r\nPaul\r\n"));

    QVERIFY2(DefaultPupilFile().set({u"CM1"_s, u"Anne"_s}, &error), qPrintable(error));
    QCOMPARE(readAll(u"DEFAUT.txt"_s), QByteArray("CM1\r\nAnne\r\n"));

    QStringList items;
    for (int i = 1; i <= WordListFile::lineCount(3); ++i)
        items << u"bra%1"_s.arg(i);
    QVERIFY2(WordListFile::write(3, items, &error), qPrintable(error));
    QCOMPARE(WordListFile::read(3).items, items);

    // A first score, then a second one: FAT here will not lengthen a file in
    // place, so the line goes in through a whole-file save.
    QVERIFY2(ResultFile(u"Anne"_s).append(3, 80, QDate(2024, 3, 7), &error), qPrintable(error));
    QVERIFY2(ResultFile(u"Anne"_s).append(3, 90, QDate(2024, 3, 8), &error), qPrintable(error));
    QCOMPARE(ResultFile(u"Anne"_s).readSeries().series.size(), 2);

    QCOMPARE(entries(),
             (QStringList{u"Anne.txt"_s, u"CLASSES.txt"_s, u"DEFAUT.txt"_s, u"ELEVESCM1.txt"_s, u"Fichier3.txt"_s}));
}

void TestFatStorage::staleLockTakenOver()
{
    write(u"CLASSES.txt.lock"_s, "12345\nscriboline\nautre-poste\n");
    timespec old[2];
    old[0].tv_sec = old[1].tv_sec = time(nullptr) - 60;
    old[0].tv_nsec = old[1].tv_nsec = 0;
    QCOMPARE(::utimensat(AT_FDCWD, "CLASSES.txt.lock", old, 0), 0);
    QString error;
    QVERIFY2(ListFile::classes().saveMerged({u"CE2"_s}, &error), qPrintable(error));
    QCOMPARE(readAll(u"CLASSES.txt"_s), QByteArray("CE2\r\nCM1\r\n"));
    QVERIFY(!QFile::exists(u"CLASSES.txt.lock"_s));

    // A fresh lock of another PC is left alone.
    write(u"CLASSES.txt.lock"_s, "12345\nscriboline\nautre-poste\n");
    ListFile list = ListFile::classes();
    list.setLockTimeout(100);
    QVERIFY(!list.saveMerged({u"CP"_s}, &error));
    QVERIFY(QFile::exists(u"CLASSES.txt.lock"_s));
}

QTEST_GUILESS_MAIN(TestFatStorage)
#include "tst_fatstorage.moc"
