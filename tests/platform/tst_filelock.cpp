#include "ScratchMount.h"
#include "TestFolder.h"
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

// Time that moves only when the lock sleeps: ten seconds of waiting cost
// nothing, and the folder's own clock (file dates) stands still meanwhile.
class FakeWaitClock : public WaitClock
{
public:
    qint64 elapsedMs() const override { return now; }
    void sleepMs(int milliseconds) override
    {
        now += milliseconds;
        ++sleeps;
    }
    qint64 now = 1000000;
    int sleeps = 0;
};

// Dates a file secondsFromNow away from the folder's clock (the file system's
// date of a file written now).
void dateEntry(const QString &path, double secondsFromNow)
{
    const QString probe = path + u".probe"_s;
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

// The owner an older copy (QLockFile) or another PC wrote: process,
// program, host, then a time of that PC's clock.
QByteArray ownerInfo(qint64 pid, const QString &host, const QDateTime &when)
{
    return QByteArray::number(pid) + "\nscriboline\n" + host.toUtf8() + "\n\n\n" + when.toString(Qt::ISODate).toUtf8()
           + "\ntoken\n";
}

QStringList filesIn(const TestFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestFileLock : public QObject
{
    Q_OBJECT
private slots:
    void takesAndReleases();
    void ownerInfoReadableByOlderCopies();
    void busyWhileAnotherHoldsIt();
    void staleByTheFolderDate_data();
    void staleByTheFolderDate();
    void aLiveLockStaysUntilItIsStale();
    void lockDatedInTheFutureAgedBySight();
    void olderCopysLockRespectedWhileFresh();
    void lockTakenOverIsNotReleasedByItsFormerOwner();
    void cannotCreateInReadOnlyFolder();
    void nameTooLong();
};

void TestFileLock::takesAndReleases()
{
    TestFolder folder;
    {
        FileLock lock(u"CLASSES.txt"_s);
        QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
        QVERIFY(lock.isLocked());
        QVERIFY(lock.isStillOurs());
        QVERIFY(folder.exists(u"CLASSES.txt.lock"_s));
    }
    // Released by the destructor, and nothing else left beside the list.
    QCOMPARE(filesIn(folder), QStringList());
}

void TestFileLock::ownerInfoReadableByOlderCopies()
{
    TestFolder folder;
    FileLock lock(u"CLASSES.txt"_s);
    QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
    QLockFile older(folder.filePath(u"CLASSES.txt.lock"_s));
    qint64 pid = 0;
    QString host, application;
    QVERIFY(older.getLockInfo(&pid, &host, &application));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    QCOMPARE(host, QSysInfo::machineHostName());
    // An older copy on this PC sees a live process and waits.
    older.setStaleLockTime(0);
    QVERIFY(!older.tryLock(0));
    QCOMPARE(older.error(), QLockFile::LockFailedError);
}

void TestFileLock::busyWhileAnotherHoldsIt()
{
    TestFolder folder;
    FileLock first(u"ELEVESCM1.txt"_s);
    QCOMPARE(first.lock(0), FileLock::Outcome::Taken);

    FakeWaitClock clock;
    FileLock second(u"ELEVESCM1.txt"_s, &clock);
    QCOMPARE(second.lock(3000), FileLock::Outcome::Busy);
    QVERIFY(clock.now - 1000000 >= 3000);
    QVERIFY(clock.now - 1000000 < 3200);
    QVERIFY(first.isStillOurs());

    first.unlock();
    QCOMPARE(second.lock(0), FileLock::Outcome::Taken);
}

void TestFileLock::staleByTheFolderDate_data()
{
    QTest::addColumn<double>("age");      // seconds before the folder's clock
    QTest::addColumn<int>("ownerOffset"); // the owner's clock against ours, seconds
    QTest::addColumn<bool>("takenAtOnce");
    QTest::newRow("just written") << 0.0 << 0 << false;
    QTest::newRow("9 s old") << 9.0 << 0 << false;
    QTest::newRow("11 s old") << 11.0 << 0 << true;
    QTest::newRow("a day old") << 86400.0 << 0 << true;
    // The owner's own clock says nothing: only the folder's date counts.
    QTest::newRow("fresh, owner's clock an hour behind") << 0.0 << -3600 << false;
    QTest::newRow("fresh, owner's clock an hour ahead") << 0.0 << 3600 << false;
    QTest::newRow("old, owner's clock says just now") << 20.0 << -20 << true;
}

void TestFileLock::staleByTheFolderDate()
{
    QFETCH(double, age);
    QFETCH(int, ownerOffset);
    QFETCH(bool, takenAtOnce);
    TestFolder folder;
    folder.write(u"DEFAUT.txt.lock"_s,
                 ownerInfo(999999, u"autre-poste"_s, QDateTime::currentDateTimeUtc().addSecs(ownerOffset)));
    dateEntry(folder.filePath(u"DEFAUT.txt.lock"_s), -age);

    FakeWaitClock clock;
    FileLock lock(u"DEFAUT.txt"_s, &clock);
    QCOMPARE(lock.lock(0) == FileLock::Outcome::Taken, takenAtOnce);
    if (takenAtOnce) {
        QVERIFY(lock.isStillOurs());
        lock.unlock();
        QCOMPARE(filesIn(folder), QStringList()); // the stale lock went, nothing left aside
    } else {
        QVERIFY(folder.read(u"DEFAUT.txt.lock"_s).startsWith("999999\n"));
    }
}

void TestFileLock::aLiveLockStaysUntilItIsStale()
{
    // A lock left by a process killed just now: it blocks only until it is
    // staleAfterMs old on the folder's clock.
    TestFolder folder;
    folder.write(u"Paul.txt.lock"_s, ownerInfo(999999, u"autre-poste"_s, QDateTime::currentDateTimeUtc()));
    FakeWaitClock clock;
    FileLock lock(u"Paul.txt"_s, &clock);
    QCOMPARE(lock.lock(3000), FileLock::Outcome::Busy);
    FileLock patient(u"Paul.txt"_s, &clock);
    const qint64 start = clock.now;
    QCOMPARE(patient.lock(20000), FileLock::Outcome::Taken);
    const qint64 waited = clock.now - start;
    QVERIFY2(waited >= FileLock::staleAfterMs - 200 && waited <= FileLock::staleAfterMs + 200,
             qPrintable(QString::number(waited)));
}

void TestFileLock::lockDatedInTheFutureAgedBySight()
{
    // Dated an hour ahead of the folder's clock (a PC whose clock is ahead
    // set its date): its age cannot be read, so it is stale only once it
    // has been seen unchanged for the stale time, over several tries.
    TestFolder folder;
    folder.write(u"Fichier3.txt.lock"_s, ownerInfo(999999, u"autre-poste"_s, QDateTime::currentDateTimeUtc()));
    dateEntry(folder.filePath(u"Fichier3.txt.lock"_s), 3600);
    FakeWaitClock clock;
    FileLock lock(u"Fichier3.txt"_s, &clock);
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
        FileLock lock(u"CLASSES.txt"_s, &clock);
        QCOMPARE(lock.lock(3000), FileLock::Outcome::Busy);
        older.unlock();
        QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
    }
    // An older copy that crashed while clearing a stale lock left both files.
    folder.write(u"CLASSES.txt.lock"_s, "12345\nscriboline\nautre-poste\n");
    folder.write(u"CLASSES.txt.lock.rmlock"_s, "12345\nscriboline\nautre-poste\n");
    dateEntry(folder.filePath(u"CLASSES.txt.lock"_s), -60);
    dateEntry(folder.filePath(u"CLASSES.txt.lock.rmlock"_s), -60);
    FileLock lock(u"CLASSES.txt"_s);
    QCOMPARE(lock.lock(0), FileLock::Outcome::Taken);
    lock.unlock();
    QCOMPARE(filesIn(folder), QStringList());
}

void TestFileLock::lockTakenOverIsNotReleasedByItsFormerOwner()
{
    // A holder that worked past the stale time lost its lock: it must see
    // so before replacing its file, and must not delete the new owner's lock.
    TestFolder folder;
    FileLock slow(u"CLASSES.txt"_s);
    QCOMPARE(slow.lock(0), FileLock::Outcome::Taken);
    dateEntry(folder.filePath(u"CLASSES.txt.lock"_s), -30);
    FileLock other(u"CLASSES.txt"_s);
    QCOMPARE(other.lock(0), FileLock::Outcome::Taken);
    QVERIFY(!slow.isStillOurs());
    QVERIFY(other.isStillOurs());
    slow.unlock();
    QVERIFY(folder.exists(u"CLASSES.txt.lock"_s));
    QVERIFY(other.isStillOurs());
    // refresh() keeps a long piece of work from looking stale.
    dateEntry(folder.filePath(u"CLASSES.txt.lock"_s), -30);
    other.refresh();
    FakeWaitClock clock;
    FileLock third(u"CLASSES.txt"_s, &clock);
    QCOMPARE(third.lock(1000), FileLock::Outcome::Busy);
}

void TestFileLock::cannotCreateInReadOnlyFolder()
{
    const auto mount = ScratchMount::readOnlyTmpfs();
    if (!mount->isMounted())
        QSKIP(qPrintable(mount->whyNot()));
    FileLock lock(mount->path() + u"/CLASSES.txt"_s);
    QCOMPARE(lock.lock(3000), FileLock::Outcome::Failed);
    QCOMPARE(lock.errorNumber(), EROFS);
}

void TestFileLock::nameTooLong()
{
    TestFolder folder;
    FileLock lock(QString(250, u'a') + u".txt"_s);
    QCOMPARE(lock.lock(0), FileLock::Outcome::Failed);
    QCOMPARE(lock.errorNumber(), ENAMETOOLONG);
}

QTEST_GUILESS_MAIN(TestFileLock)
#include "tst_filelock.moc"
