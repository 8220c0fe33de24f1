// Real faults of real storage, not mocks: a full disk (a small tmpfs), a
// file-size limit (RLIMIT_FSIZE in a child), a read-only folder (a tmpfs
// remounted read-only), a process killed while it holds a lock. Every writer
// of the class folder must fail with a French message and leave every file
// byte for byte as it was.
#include "FakeWaitClock.h"
#include "ScratchMount.h"
#include "TestFolder.h"
#include "core/DefaultPupilFile.h"
#include "core/ListFile.h"
#include "core/ResultFile.h"
#include "core/WordListFile.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

enum class Writer {
    ClassList,    // a class added to CLASSES.txt
    PupilList,    // a pupil added to a 300-pupil class
    DefaultPupil, // DEFAUT.txt set
    WordList,     // Fichier3.txt saved from the editor
    ResultAppend, // a series' score appended to an existing result file
    ResultNew     // the first score of a pupil
};

struct Files
{
    QStringList names;
    QList<QByteArray> bytes;
};

QStringList pupils(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << u"Élève n°%1"_s.arg(i, 3, 10, QLatin1Char('0'));
    return names;
}

QStringList wordItems(const QString &prefix)
{
    QStringList items;
    for (int i = 1; i <= WordListFile::lineCount(3); ++i)
        items << prefix + QString::number(i);
    return items;
}

// The files a writer starts from, in the current folder.
Files prepare(Writer writer)
{
    Files files;
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        files.names << name;
        files.bytes << bytes;
    };
    switch (writer) {
    case Writer::ClassList:
        put(u"CLASSES.txt"_s, TestFolder::crlf({u"CE1"_s, u"CM1"_s, u"CM2"_s}));
        break;
    case Writer::PupilList:
        put(u"ELEVESCM1.txt"_s, TestFolder::crlf(pupils(300)));
        break;
    case Writer::DefaultPupil:
        put(u"DEFAUT.txt"_s, TestFolder::crlf({u"CM1"_s, u"Léa"_s}));
        break;
    case Writer::WordList:
        put(u"Fichier3.txt"_s, TestFolder::crlf(wordItems(u"mot"_s)));
        break;
    case Writer::ResultAppend:
        // Exactly one page: the new line needs a block of its own.
        put(u"Paul.txt"_s, QByteArray(4096, 'x'));
        break;
    case Writer::ResultNew:
        break;
    }
    return files;
}

bool attempt(Writer writer, QString *error)
{
    switch (writer) {
    case Writer::ClassList:
        return ListFile::classes().saveMerged({u"CP"_s}, error);
    case Writer::PupilList:
        return ListFile::pupils(u"CM1"_s).saveMerged({u"Zoé"_s}, error);
    case Writer::DefaultPupil:
        return DefaultPupilFile().set({u"CE2"_s, u"Paul"_s}, error);
    case Writer::WordList:
        return WordListFile::write(3, wordItems(u"bra"_s), error);
    case Writer::ResultAppend:
        return ResultFile(u"Paul"_s).append(4, 85, QDate(2024, 3, 7), error);
    case Writer::ResultNew:
        return ResultFile(u"Anne"_s).append(4, 85, QDate(2024, 3, 7), error);
    }
    return false;
}

QString scoreNotRecorded(Writer writer)
{
    return writer == Writer::ResultAppend || writer == Writer::ResultNew
               ? u"Le score de cette série n'a pas été enregistré. "_s
               : QString();
}

void verifyUnchanged(const Files &files, const QStringList &others = {})
{
    for (int i = 0; i < files.names.size(); ++i) {
        QFile file(files.names.at(i));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == files.bytes.at(i), qPrintable(files.names.at(i)));
    }
    // No temporary file, no lock, no empty result file left behind.
    QStringList expected = files.names + others;
    expected.sort();
    QCOMPARE(
        QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
        expected);
}

// Works in a folder for the time of one test, then goes back.
class InFolder
{
public:
    explicit InFolder(const QString &path)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~InFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

void writersTable()
{
    QTest::addColumn<Writer>("writer");
    QTest::newRow("class list") << Writer::ClassList;
    QTest::newRow("300-pupil list") << Writer::PupilList;
    QTest::newRow("default pupil") << Writer::DefaultPupil;
    QTest::newRow("word list") << Writer::WordList;
    QTest::newRow("result appended") << Writer::ResultAppend;
    QTest::newRow("first result") << Writer::ResultNew;
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestStorageFaults : public QObject
{
    Q_OBJECT
private slots:
    void fullDisk_data() { writersTable(); }
    void fullDisk();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void readOnlyFolder_data() { writersTable(); }
    void readOnlyFolder();
    void choosingInAReadOnlyFolder();
    void lockOfAKilledProcess();
    void twoProcessesAppendingKeepEveryLine();
};

void TestStorageFaults::fullDisk()
{
    QFETCH(Writer, writer);
    const auto disk = ScratchMount::tmpfs(256);
    if (!disk->isMounted())
        QSKIP(qPrintable(disk->whyNot()));
    InFolder in(disk->path());
    const Files files = prepare(writer);
    QVERIFY(disk->fill(u"remplissage"_s) > 0);

    QString error;
    QVERIFY(!attempt(writer, &error));
    QVERIFY2(error.startsWith(scoreNotRecorded(writer)), qPrintable(error));
    QVERIFY2(error.endsWith(u" : Le disque est plein."_s), qPrintable(error));
    verifyUnchanged(files, {u"remplissage"_s});

    // Once there is room again, the same save goes through.
    QVERIFY(QFile::remove(u"remplissage"_s));
    QVERIFY2(attempt(writer, &error), qPrintable(error));
}

void TestStorageFaults::fileSizeLimit_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");

    const QByteArray classList = TestFolder::crlf(pupils(300));
    QTest::newRow("pupil list") << QStringList{u"save-list"_s, u"ELEVESCM1.txt"_s, u"Zoé"_s} << u"ELEVESCM1.txt"_s
                                << classList;
    QTest::newRow("default pupil") << QStringList{u"set-default"_s, QString(2000, u'C'), u"Paul"_s} << u"DEFAUT.txt"_s
                                   << TestFolder::crlf({u"CM1"_s, u"Léa"_s});
    QTest::newRow("word list") << QStringList{u"write-list"_s, u"3"_s, u"une syllabe"_s} << u"Fichier3.txt"_s
                               << TestFolder::crlf(wordItems(u"m"_s));
    QTest::newRow("result appended") << QStringList{u"append-result"_s, u"Paul"_s} << u"Paul.txt"_s
                                     << QByteArray(1020, 'x');
}

void TestStorageFaults::fileSizeLimit()
{
    QFETCH(QStringList, command);
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    TestFolder folder;
    folder.write(file, before);
    QProcess child;
    child.start(QStringLiteral(STORAGE_CHILD), QStringList{folder.path(), u"--fsize"_s, u"1024"_s} + command);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 1);
    const QString error = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QVERIFY2(error.endsWith(u" : Le fichier est trop grand."_s), qPrintable(error));
    QCOMPARE(folder.read(file), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{file});
}

void TestStorageFaults::readOnlyFolder()
{
    QFETCH(Writer, writer);
    const auto disk = ScratchMount::tmpfs(256);
    if (!disk->isMounted())
        QSKIP(qPrintable(disk->whyNot()));
    InFolder in(disk->path());
    const Files files = prepare(writer);
    QVERIFY(disk->remount(true));

    QString error;
    QVERIFY(!attempt(writer, &error));
    QVERIFY2(error.startsWith(scoreNotRecorded(writer)), qPrintable(error));
    QVERIFY2(error.endsWith(u"Le dossier est en lecture seule."_s), qPrintable(error));
    verifyUnchanged(files);
    QVERIFY(disk->remount(false));
}

void TestStorageFaults::choosingInAReadOnlyFolder()
{
    // A class folder the teacher shares read-only: a pupil already in the
    // list can still be chosen, since nothing has to be written.
    const auto disk = ScratchMount::tmpfs(256);
    if (!disk->isMounted())
        QSKIP(qPrintable(disk->whyNot()));
    InFolder in(disk->path());
    const Files files = prepare(Writer::PupilList);
    QVERIFY(disk->remount(true));
    QString error;
    const ListFile list = ListFile::pupils(u"CM1"_s);
    QCOMPARE(list.saveChoice({}, u"Élève n°007"_s, &error), ListFile::ChoiceSave::Saved);
    QCOMPARE(list.saveChoice({}, u"Nadia"_s, &error), ListFile::ChoiceSave::NameGone);
    verifyUnchanged(files);
    QVERIFY(disk->remount(false));
}

void TestStorageFaults::lockOfAKilledProcess()
{
    TestFolder folder;
    folder.writeLines(u"CLASSES.txt"_s, {u"CE1"_s});
    QProcess holder;
    holder.start(QStringLiteral(STORAGE_CHILD), {folder.path(), u"hold-lock"_s, u"CLASSES.txt"_s});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished(30000));
    QVERIFY(folder.exists(u"CLASSES.txt.lock"_s));

    // The killed PC's lock blocks a save for a while...
    FakeWaitClock clock;
    ListFile list = ListFile::classes();
    list.setWaitClock(&clock);
    QString error;
    QVERIFY(!list.saveMerged({u"CM2"_s}, &error));
    QCOMPARE(error, u"La liste « CLASSES.txt » est en cours d'enregistrement sur un autre ordinateur. "
                    "Attendez un moment, puis recommencez."_s);
    // ...and no longer once it is stale: within the stale time on the folder's clock.
    list.setLockTimeout(20000);
    const qint64 start = clock.now;
    QVERIFY2(list.saveMerged({u"CM2"_s}, &error), qPrintable(error));
    QVERIFY(clock.now - start <= 10000 + 200);
    QCOMPARE(folder.read(u"CLASSES.txt"_s), QByteArray("CE1\r\nCM2\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"CLASSES.txt"_s});
}

void TestStorageFaults::twoProcessesAppendingKeepEveryLine()
{
    TestFolder folder;
    QProcess one, two;
    one.start(QStringLiteral(STORAGE_CHILD), {folder.path(), u"append-result"_s, u"Léa"_s, u"40"_s});
    two.start(QStringLiteral(STORAGE_CHILD), {folder.path(), u"append-result"_s, u"Léa"_s, u"40"_s});
    QVERIFY(one.waitForFinished(60000));
    QVERIFY(two.waitForFinished(60000));
    QCOMPARE(one.exitCode(), 0);
    QCOMPARE(two.exitCode(), 0);
    const ResultFile::SeriesList read = ResultFile(u"Léa"_s).readSeries();
    QVERIFY(read.ok);
    QCOMPARE(read.series.size(), 80);
    QCOMPARE(read.skippedLines, 0);
}

QTEST_GUILESS_MAIN(TestStorageFaults)
#include "tst_storagefaults.moc"
