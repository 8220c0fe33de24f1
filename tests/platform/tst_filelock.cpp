#include "FakeWaitClock.h"
#include "ScratchMount.h"
#include "TestFolder.h"
#include "platform/BusyRetry.h"
#include "platform/FileLock.h"
#include "platform/SafeSave.h"

#include <QDateTime>
#include <QLockFile>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Dates a file or folder secondsFromNow away from the folder's clock (the
// file system's date of a file written now).
void dateEntry(const QString &path, double secondsFromNow)
{
    const QString probe = QFileInfo(path).path() + u"/date.probe"_s;
    QFile(probe).open(QIODevice::WriteOnly);
    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(probe).constData(), &st), 0);
    QFile::remove(probe);
    const qint64 ns = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec + qint64(secondsFromNow * 1e9);
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = time_t(ns / 1000000000);
    times[0].tv_nsec = times[1].tv_nsec = long(ns % 1000000000);
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// What another PC or an older copy wrote as owner: process, program, host,
// then a time of that PC's clock.
QByteArray ownerInfo(qint64 pid, const QString &host, const QDateTime &when)
{
    return QByteArray::number(pid) + "\nscriboline\n" + host.toUtf8() + "\n\n\n" + when.toString(Qt::ISODate).toUtf8()
           + "\ntoken\n";
}

// The lock another PC of this program holds: a folder with its owner file,
// dated secondsFromNow on the folder's clock. Returns the owner file's path.
QString otherPcLock(const TestFolder &folder, const QString &lockName, double secondsFromNow,
                    int ownerOffsetSeconds = 0)
{
    QDir(folder.path()).mkdir(lockName);
    const QString owner = lockName + u"/owner-autre-poste-999999-0123456789abcdef"_s;
    folder.write(owner,
                 ownerInfo(999999, u"autre-poste"_s, QDateTime::currentDateTimeUtc().addSecs(ownerOffsetSeconds)));
    dateEntry(folder.filePath(owner), secondsFromNow);
    return folder.filePath(owner);
}

// The lock's owner file (a lock of ours holds one).
QString ownerFileOf(const TestFolder &folder, const QString &lockName)
{
    const QStringList owners = QDir(folder.filePath(lockName)).entryList(QDir::Files | QDir::Hidden);
    return owners.size() == 1 ? folder.filePath(lockName + u'/' + owners.first()) : QString();
}

// Every test runs with each way of putting the lock in place.
FileLock::Method currentMethod = FileLock::Method::RenameFolder;

class TestLock : public FileLock
{
public:
    explicit TestLock(const QString &file, WaitClock *clock = nullptr)
        : FileLock(file, clock)
    {
        setMethod(currentMethod);
    }
};

QStringList entriesIn(const TestFolder &folder)
{
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestFileLock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data();
    void init();
    void takesAndReleases();
    void olderCopyWaitsForOurLock();
    void busyWhileAnotherHoldsIt();
    void staleByTheFolderDate_data();
    void staleByTheFolderDate();
    void aLiveLockStaysUntilItIsStale();
    void emptyLockFolderNeverBlocksForGood();
    void lockDatedInTheFutureAgedBySight();
    void olderCopysLockRespectedWhileFresh();
    void lockTakenOverIsNotReleasedByItsFormerOwner();
    void leftoversOfStoppedPcsGoAfterAnHour();
    void cannotCreateInReadOnlyFolder();
    void nameTooLong();
    void busyStepsTriedAgainWithinTheCap_data();
    void busyStepsTriedAgainWithinTheCap();
};

void TestFileLock::initTestCase_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("folder renamed onto the lock") << int(FileLock::Method::RenameFolder);
    QTest::newRow("folder made in place") << int(FileLock::Method::MakeFolder);
}

void TestFileLock::init()
{
    QFETCH_GLOBAL(int, method);
    currentMethod = FileLock::Method(method);
}

void TestFileLock::takesAndReleases()
{
    TestFolder folder;
    {
        TestLock lock(u"CLASSES.txt"_s);
        QVERIFY(!FileLock::isHeldHere(u"CLASSES.txt"_s));
        QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
        QVERIFY(lock.isLocked());
        QVERIFY(lock.isStillOurs());
        QVERIFY(FileLock::isHeldHere(folder.filePath(u"CLASSES.txt"_s)));
        // A folder holding exactly its owner file, which says whose it is.
        QCOMPARE(entriesIn(folder), QStringList{u"CLASSES.txt.lock"_s});
        const QString owner = ownerFileOf(folder, u"CLASSES.txt.lock"_s);
        QVERIFY(QFileInfo(owner).fileName().startsWith(u"owner-"_s));
        QFile ownerFile(owner);
        QVERIFY(ownerFile.open(QIODevice::ReadOnly));
        QVERIFY(ownerFile.readAll().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    }
    // Released by the destructor, and nothing else left beside the list.
    QCOMPARE(entriesIn(folder), QStringList());
    QVERIFY(!FileLock::isHeldHere(u"CLASSES.txt"_s));
}

void TestFileLock::olderCopyWaitsForOurLock()
{
    // An older copy of the program (QLockFile) meets our folder: it can
    // neither take it nor delete it, even when it thinks it stale.
    TestFolder folder;
    TestLock lock(u"CLASSES.txt"_s);
    QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
    QLockFile older(folder.filePath(u"CLASSES.txt.lock"_s));
    older.setStaleLockTime(1);
    dateEntry(folder.filePath(u"CLASSES.txt.lock"_s), -60);
    QVERIFY(!older.tryLock(0));
    QVERIFY(lock.isStillOurs());
}

void TestFileLock::busyWhileAnotherHoldsIt()
{
    TestFolder folder;
    TestLock first(u"ELEVESCM1.txt"_s);
    QCOMPARE(first.lock(0), FileLock::Outcome::Taken);

    // A PC that mounts the share another way, and so puts its lock in place
    // the other way, waits for it too.
    FakeWaitClock clock;
    for (const FileLock::Method method : {FileLock::Method::RenameFolder, FileLock::Method::MakeFolder}) {
        TestLock other(u"ELEVESCM1.txt"_s, &clock);
        other.setMethod(method);
        QCOMPARE(other.lock(0), FileLock::Outcome::Busy);
    }
    TestLock second(u"ELEVESCM1.txt"_s, &clock);
    QCOMPARE(second.lock(3000), FileLock::Outcome::Busy);
    QVERIFY(clock.now - 1000000 >= 3000);
    QVERIFY(clock.now - 1000000 < 3200);
    QVERIFY(first.isStillOurs());
    // The one that gave up leaves nothing of its own behind.
    QCOMPARE(entriesIn(folder), QStringList{u"ELEVESCM1.txt.lock"_s});

    first.unlock();
    QCOMPARE(second.lock(0), FileLock::Outcome::Taken);
}

void TestFileLock::staleByTheFolderDate_data()
{
    QTest::addColumn<bool>("olderCopy");  // a plain file of an older copy, else another PC's folder
    QTest::addColumn<double>("age");      // seconds before the folder's clock
    QTest::addColumn<int>("ownerOffset"); // the owner's clock against ours, seconds
    QTest::addColumn<bool>("takenAtOnce");
    for (const bool olderCopy : {false, true}) {
        const char *kind = olderCopy ? "older copy's file" : "another PC's folder";
        auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", kind, what) << olderCopy; };
        row("just written") << 0.0 << 0 << false;
        row("9 s old") << 9.0 << 0 << false;
        row("11 s old") << 11.0 << 0 << true;
        row("a day old") << 86400.0 << 0 << true;
        // The owner's own clock says nothing: only the folder's date counts.
        row("fresh, owner's clock an hour behind") << 0.0 << -3600 << false;
        row("fresh, owner's clock an hour ahead") << 0.0 << 3600 << false;
        row("old, owner's clock says just now") << 20.0 << -20 << true;
    }
}

void TestFileLock::staleByTheFolderDate()
{
    QFETCH(bool, olderCopy);
    QFETCH(double, age);
    QFETCH(int, ownerOffset);
    QFETCH(bool, takenAtOnce);
    TestFolder folder;
    QString owner;
    if (olderCopy) {
        owner = folder.filePath(u"DEFAUT.txt.lock"_s);
        folder.write(u"DEFAUT.txt.lock"_s,
                     ownerInfo(999999, u"autre-poste"_s, QDateTime::currentDateTimeUtc().addSecs(ownerOffset)));
        dateEntry(owner, -age);
    } else {
        owner = otherPcLock(folder, u"DEFAUT.txt.lock"_s, -age, ownerOffset);
    }

    FakeWaitClock clock;
    TestLock lock(u"DEFAUT.txt"_s, &clock);
    QCOMPARE(lock.lock(0) == FileLock::Outcome::Taken, takenAtOnce);
    if (takenAtOnce) {
        QVERIFY(lock.isStillOurs());
        lock.unlock();
        QCOMPARE(entriesIn(folder), QStringList()); // the stale lock went, nothing left aside
    } else {
        QFile file(owner);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("999999\n"));
    }
}

void TestFileLock::aLiveLockStaysUntilItIsStale()
{
    // A lock left by a PC stopped just now blocks only until it is
    // staleAfterMs old on the folder's clock.
    TestFolder folder;
    otherPcLock(folder, u"Paul.txt.lock"_s, 0);
    FakeWaitClock clock;
    TestLock lock(u"Paul.txt"_s, &clock);
    QCOMPARE(lock.lock(3000), FileLock::Outcome::Busy);
    TestLock patient(u"Paul.txt"_s, &clock);
    const qint64 start = clock.now;
    QCOMPARE(patient.lock(20000), FileLock::Outcome::Taken);
    const qint64 waited = clock.now - start;
    QVERIFY2(waited >= FileLock::staleAfterMs - 200 && waited <= FileLock::staleAfterMs + 200,
             qPrintable(QString::number(waited)));
}

void TestFileLock::emptyLockFolderNeverBlocksForGood()
{
    // A PC stopped while releasing its lock leaves the folder without its
    // owner file. Here a rename replaces an empty folder at once; a share
    // refuses, as mkdir() does, and the folder goes once it is stale.
    TestFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(u"Paul.txt.lock"_s));
    FakeWaitClock clock;
    TestLock lock(u"Paul.txt"_s, &clock);
    QCOMPARE(lock.lock(20000), FileLock::Outcome::Taken);
    QVERIFY(clock.now - 1000000 <= FileLock::staleAfterMs + 200);
    QVERIFY(lock.isStillOurs());
    lock.unlock();
    QCOMPARE(entriesIn(folder), QStringList());
}

void TestFileLock::lockDatedInTheFutureAgedBySight()
{
    // Dated an hour ahead of the folder's clock (a PC whose clock is ahead
    // set its date): its age cannot be read, so it is stale only once it
    // has been seen unchanged for the stale time, over several tries.
    TestFolder folder;
    otherPcLock(folder, u"Fichier3.txt.lock"_s, 3600);
    FakeWaitClock clock;
    TestLock lock(u"Fichier3.txt"_s, &clock);
    QCOMPARE(lock.lock(3000), FileLock::Outcome::Busy);
    QCOMPARE(lock.lock(3000), FileLock::Outcome::Busy);
    const qint64 seenSince = clock.now - 6000;
    QCOMPARE(lock.lock(20000), FileLock::Outcome::Taken);
    QVERIFY(clock.now - seenSince >= FileLock::staleAfterMs);
    QVERIFY(clock.now - seenSince <= FileLock::staleAfterMs + 500);
}

void TestFileLock::olderCopysLockRespectedWhileFresh()
{
    TestFolder folder;
    {
        QLockFile older(folder.filePath(u"CLASSES.txt.lock"_s));
        QVERIFY(older.tryLock(0));
        FakeWaitClock clock;
        TestLock lock(u"CLASSES.txt"_s, &clock);
        QCOMPARE(lock.lock(3000), FileLock::Outcome::Busy);
        older.unlock();
        QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
    }
    // An older copy that crashed while clearing a stale lock left both files.
    folder.write(u"CLASSES.txt.lock"_s, "12345\nscriboline\nautre-poste\n");
    folder.write(u"CLASSES.txt.lock.rmlock"_s, "12345\nscriboline\nautre-poste\n");
    dateEntry(folder.filePath(u"CLASSES.txt.lock"_s), -60);
    dateEntry(folder.filePath(u"CLASSES.txt.lock.rmlock"_s), -60);
    TestLock lock(u"CLASSES.txt"_s);
    QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
    lock.unlock();
    QCOMPARE(entriesIn(folder), QStringList());
}

void TestFileLock::lockTakenOverIsNotReleasedByItsFormerOwner()
{
    // A holder that worked past the stale time lost its lock: it must see
    // so before replacing its file, and must not release the new owner's.
    TestFolder folder;
    TestLock slow(u"CLASSES.txt"_s);
    QCOMPARE(slow.lock(0), FileLock::Outcome::Taken);
    dateEntry(ownerFileOf(folder, u"CLASSES.txt.lock"_s), -30);
    TestLock other(u"CLASSES.txt"_s);
    QCOMPARE(other.lock(0), FileLock::Outcome::Taken);
    QVERIFY(!slow.isStillOurs());
    QVERIFY(other.isStillOurs());
    slow.unlock();
    QVERIFY(folder.exists(u"CLASSES.txt.lock"_s));
    QVERIFY(other.isStillOurs());
    // refresh() keeps a long piece of work from looking stale: it dates the
    // lock anew by writing it.
    const QString owner = ownerFileOf(folder, u"CLASSES.txt.lock"_s);
    dateEntry(owner, -30);
    other.refresh();
    FakeWaitClock clock;
    TestLock third(u"CLASSES.txt"_s, &clock);
    QCOMPARE(third.lock(1000), FileLock::Outcome::Busy);
    QVERIFY(other.isStillOurs());
    QVERIFY(QFileInfo(owner).lastModified().secsTo(QDateTime::currentDateTime()) < 10);
}

void TestFileLock::leftoversOfStoppedPcsGoAfterAnHour()
{
    // A PC stopped while it waited for the lock leaves the folder it had
    // ready; one stopped while holding it, the lock. Once someone clears
    // such a stale lock, ready folders more than an hour old go too.
    TestFolder folder;
    for (const QString &name : {u"CLASSES.txt.lock.~scriboline-Ab12Cd"_s, u"CLASSES.txt.lock.~scriboline-Xy34Zw"_s}) {
        QVERIFY(QDir(folder.path()).mkdir(name));
        folder.write(name + u"/owner-autre-poste-4242-00"_s, "4242\n");
    }
    dateEntry(folder.filePath(u"CLASSES.txt.lock.~scriboline-Ab12Cd"_s), -2 * 3600);
    dateEntry(folder.filePath(u"CLASSES.txt.lock.~scriboline-Xy34Zw"_s), -60);
    // A teacher's own folder of a like name is never touched.
    QVERIFY(QDir(folder.path()).mkdir(u"CLASSES.txt.lock.ancien"_s));
    dateEntry(folder.filePath(u"CLASSES.txt.lock.ancien"_s), -2 * 3600);
    otherPcLock(folder, u"CLASSES.txt.lock"_s, -60);

    TestLock lock(u"CLASSES.txt"_s);
    QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
    lock.unlock();
    QCOMPARE(entriesIn(folder), (QStringList{u"CLASSES.txt.lock.ancien"_s, u"CLASSES.txt.lock.~scriboline-Xy34Zw"_s}));
}

void TestFileLock::cannotCreateInReadOnlyFolder()
{
    const auto mount = ScratchMount::readOnlyTmpfs();
    if (!mount->isMounted())
        QSKIP(qPrintable(mount->whyNot()));
    TestLock lock(mount->path() + u"/CLASSES.txt"_s);
    QCOMPARE(lock.lock(3000), FileLock::Outcome::Failed);
    QCOMPARE(lock.errorNumber(), EROFS);
}

void TestFileLock::nameTooLong()
{
    TestFolder folder;
    TestLock lock(QString(250, u'a') + u".txt"_s);
    QCOMPARE(lock.lock(0), FileLock::Outcome::Failed);
    QCOMPARE(lock.errorNumber(), ENAMETOOLONG);
    QCOMPARE(entriesIn(folder), QStringList());
}

void TestFileLock::busyStepsTriedAgainWithinTheCap_data()
{
    // A step on a share (a rename over a file another PC reads) answers
    // "busy" a few times; other errors are final.
    QTest::addColumn<QList<int>>("answers"); // the last one repeats
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("tries");
    QTest::addColumn<bool>("withinCap");
    QTest::newRow("at once") << QList<int>{0} << 0 << 1 << true;
    QTest::newRow("busy twice") << QList<int>{EBUSY, EEXIST, 0} << 0 << 3 << true;
    QTest::newRow("busy, then a real error") << QList<int>{EBUSY, ENOSPC} << ENOSPC << 2 << true;
    QTest::newRow("a real error at once") << QList<int>{EACCES} << EACCES << 1 << true;
    QTest::newRow("busy for good") << QList<int>{EBUSY} << EBUSY << -1 << false;
}

void TestFileLock::busyStepsTriedAgainWithinTheCap()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, result);
    QFETCH(int, tries);
    QFETCH(bool, withinCap);
    FakeWaitClock clock;
    const qint64 start = clock.now;
    int tried = 0;
    const int answer =
        busyretry::run([&] { return answers.at(qMin(tried++, int(answers.size()) - 1)); }, busyretry::capMs, &clock);
    QCOMPARE(answer, result);
    if (tries > 0)
        QCOMPARE(tried, tries);
    const qint64 waited = clock.now - start;
    if (withinCap) {
        QVERIFY(waited < 100);
    } else {
        // Short pauses, and never longer than the cap.
        QCOMPARE(waited, qint64(busyretry::capMs));
        QVERIFY(tried > 50);
    }
}

QTEST_GUILESS_MAIN(TestFileLock)
#include "tst_filelock.moc"
