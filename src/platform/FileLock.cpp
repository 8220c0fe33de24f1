#include "FileLock.h"

#include "SafeSave.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kNsPerMs = 1000000;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QByteArray processName()
{
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe).fileName().toUtf8();
}

QByteArray randomToken()
{
    QByteArray token(8, Qt::Uninitialized);
    for (char &c : token)
        c = char(QRandomGenerator::global()->bounded(256));
    return token.toHex();
}

// A lock dated in the future, and when this program first saw it unchanged.
struct Sighting
{
    FileLock::Entry entry;
    qint64 firstSeenMs = 0;
    const WaitClock *clock = nullptr;
};

// By absolute lock path. Kept for the life of the program, so that a lock
// dated in the future is aged across several tries of the teacher.
QHash<QString, Sighting> &futureSightings()
{
    static QHash<QString, Sighting> sightings;
    return sightings;
}

// One clock for every lock of the program: a lock dated in the future is
// aged across tries, and each try makes a FileLock of its own.
WaitClock *systemClock()
{
    static SystemWaitClock clock;
    return &clock;
}

} // namespace

FileLock::FileLock(const QString &file, WaitClock *clock)
    : m_file(file)
    , m_lockPath(file + suffix())
    , m_clock(clock ? clock : systemClock())
{
}

FileLock::~FileLock()
{
    unlock();
}

QString FileLock::suffix()
{
    return QStringLiteral(".lock");
}

QByteArray FileLock::ownerInfo() const
{
    // The first five lines are QLockFile's, so that older copies of the
    // program can tell whose lock this is; the time (this PC's clock) and
    // the token follow.
    return QByteArray::number(qint64(::getpid())) + '\n' + processName() + '\n' + QSysInfo::machineHostName().toUtf8()
           + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n'
           + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + '\n' + randomToken() + '\n';
}

int FileLock::createEntry()
{
    const int fd = ::open(nativePath(m_lockPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    // The owner is only informative: on a full disk the entry stays empty
    // and still locks, and the save itself then says why it failed.
    m_info = ownerInfo();
    m_infoWritten = SafeSave::writeAll(fd, m_info) == 0;
    ::close(fd);
    return 0;
}

bool FileLock::statEntry(const QString &path, Entry *entry, int *error) const
{
    struct stat st
    {
    };
    if (::lstat(nativePath(path).constData(), &st) != 0) {
        *error = errno;
        return false;
    }
    entry->mtimeNs = nanoseconds(st.st_mtim);
    entry->size = st.st_size;
    return true;
}

bool FileLock::folderNow(qint64 *nowNs, int *error)
{
    if (!m_haveFolderClock) {
        QString probe;
        int fd = -1;
        if (const int failed = SafeSave::createTemporary(m_file, &probe, &fd)) {
            *error = failed;
            return false;
        }
        struct stat st
        {
        };
        const bool dated = ::fstat(fd, &st) == 0;
        const int statError = errno;
        ::close(fd);
        ::unlink(nativePath(probe).constData());
        if (!dated) {
            *error = statError;
            return false;
        }
        m_folderClockNs = nanoseconds(st.st_mtim);
        m_folderClockAtMs = m_clock->elapsedMs();
        m_haveFolderClock = true;
    }
    // The folder's clock and ours run at the same pace: carry it on.
    *nowNs = m_folderClockNs + (m_clock->elapsedMs() - m_folderClockAtMs) * kNsPerMs;
    return true;
}

bool FileLock::isStale(const Entry &entry, qint64 nowNs)
{
    const QString key = QFileInfo(m_lockPath).absoluteFilePath();
    const qint64 age = nowNs - entry.mtimeNs;
    if (age > qint64(m_staleAfterMs) * kNsPerMs)
        return true;
    if (age >= -qint64(futureToleranceMs) * kNsPerMs) {
        futureSightings().remove(key);
        return false;
    }
    Sighting &seen = futureSightings()[key];
    if (seen.clock != m_clock || seen.entry != entry) {
        seen = {entry, m_clock->elapsedMs(), m_clock};
        return false;
    }
    return m_clock->elapsedMs() - seen.firstSeenMs >= m_staleAfterMs;
}

namespace {

// The owner information of an entry: what tells a lock from the next one
// (its date is no help, as some FAT drivers date a file anew when it is renamed).
bool readEntry(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.read(4096);
    return true;
}

} // namespace

bool FileLock::takeOver(const Entry &stale)
{
    QByteArray staleContent;
    if (!readEntry(m_lockPath, &staleContent))
        return false;
    // A name of our own, reserved by creating it, for the rename to land on.
    QString aside;
    int fd = -1;
    if (SafeSave::createTemporary(m_file, &aside, &fd) != 0)
        return false;
    ::close(fd);
    const QByteArray asideNative = nativePath(aside);
    const QByteArray lockNative = nativePath(m_lockPath);
    if (::rename(lockNative.constData(), asideNative.constData()) != 0) {
        const bool gone = errno == ENOENT; // another PC took it over first
        ::unlink(asideNative.constData());
        return gone;
    }
    futureSightings().remove(QFileInfo(m_lockPath).absoluteFilePath());
    Entry moved;
    QByteArray movedContent;
    int error = 0;
    if (statEntry(aside, &moved, &error) && readEntry(aside, &movedContent)
        && (moved.size != stale.size || movedContent != staleContent)) {
        // Between our look and our rename another PC took the stale lock
        // over and took the lock itself: give it back, unless yet another
        // has taken it since (its owner then finds it is no longer its own).
        if (::link(asideNative.constData(), lockNative.constData()) != 0 && errno != EEXIST) {
            struct stat st
            {
            };
            if (::lstat(lockNative.constData(), &st) != 0 && errno == ENOENT) {
                ::rename(asideNative.constData(), lockNative.constData());
                return false;
            }
        }
        ::unlink(asideNative.constData());
        return false;
    }
    ::unlink(asideNative.constData());
    return true;
}

void FileLock::removeOldRmlock(qint64 nowNs)
{
    // Older copies (QLockFile) leave "<lock>.rmlock" when they crash while
    // clearing a stale lock.
    const QString rmlock = m_lockPath + QStringLiteral(".rmlock");
    Entry entry;
    int error = 0;
    if (statEntry(rmlock, &entry, &error) && nowNs - entry.mtimeNs > qint64(m_staleAfterMs) * kNsPerMs)
        ::unlink(nativePath(rmlock).constData());
}

FileLock::Outcome FileLock::lock(int timeoutMs)
{
    if (m_locked)
        return Outcome::Taken;
    m_error = 0;
    m_haveFolderClock = false;
    const qint64 start = m_clock->elapsedMs();
    int pause = 10;
    int quickRetries = 0;
    for (;;) {
        const int created = createEntry();
        if (created == 0) {
            m_locked = true;
            return Outcome::Taken;
        }
        if (created != EEXIST) {
            m_error = created;
            return Outcome::Failed;
        }
        Entry entry;
        int error = 0;
        bool retryNow = false;
        if (!statEntry(m_lockPath, &entry, &error)) {
            if (error != ENOENT) {
                m_error = error;
                return Outcome::Failed;
            }
            retryNow = true; // released between our two calls
        } else {
            qint64 now = 0;
            if (!folderNow(&now, &error)) {
                m_error = error;
                return Outcome::Failed;
            }
            if (isStale(entry, now) && takeOver(entry)) {
                removeOldRmlock(now);
                retryNow = true;
            }
        }
        if (retryNow && ++quickRetries < 20)
            continue;
        quickRetries = 0;
        const qint64 waited = m_clock->elapsedMs() - start;
        if (waited >= timeoutMs)
            return Outcome::Busy;
        // A little randomness keeps several PCs from retrying in step.
        const int jitter = QRandomGenerator::global()->bounded(pause / 2 + 1);
        m_clock->sleepMs(int(qMin<qint64>(pause + jitter, timeoutMs - waited)));
        pause = qMin(pause * 2, 160);
    }
}

bool FileLock::isStillOurs() const
{
    if (!m_locked)
        return false;
    QFile entry(m_lockPath);
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = entry.read(m_info.size() + 1);
    return m_infoWritten ? content == m_info : m_info.startsWith(content);
}

void FileLock::refresh()
{
    if (m_locked)
        ::utimensat(AT_FDCWD, nativePath(m_lockPath).constData(), nullptr, 0);
}

void FileLock::unlock()
{
    if (!m_locked)
        return;
    if (isStillOurs())
        ::unlink(nativePath(m_lockPath).constData());
    m_locked = false;
}
