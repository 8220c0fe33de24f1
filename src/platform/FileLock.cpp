#include "FileLock.h"

#include "BusyRetry.h"
#include "FileErrors.h"
#include "Messages.h"
#include "MountInfo.h"
#include "MountTable.h"
#include "SafeSave.h"
#include "ServerStat.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kNsPerMs = 1000000;
// How long a release tries again while another PC looks at the lock, or
// while a share client rests after an I/O error (one refuses every call of
// this PC for about 3 s): a lock left behind would block every PC until it
// is stale.
constexpr int kReleaseRetryMs = 4000;
// Tries in a row without a pause, after the lock was released or cleared
// between two of our looks.
constexpr int kQuickRetries = 20;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

timespec timeOf(qint64 ns)
{
    timespec t{};
    t.tv_sec = time_t(ns / 1000000000);
    t.tv_nsec = long(ns % 1000000000);
    return t;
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

// The host name as it may stand in a file name on any share.
QByteArray hostForFileName()
{
    QByteArray host = QSysInfo::machineHostName().toLatin1().left(32);
    for (char &c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!plain)
            c = '_';
    }
    return host.isEmpty() ? QByteArrayLiteral("pc") : host;
}

// What a share answers to the rename that takes a lock someone holds or is
// releasing: all mean "not now".
bool isBusyAnswer(int error)
{
    return error == EEXIST || error == ENOTEMPTY || error == EINVAL || error == ENOTDIR || error == EIO
           || error == ENOENT || error == EBUSY;
}

// A lock dated in the future, and when this program first saw it unchanged.
struct Sighting
{
    FileLock::Holder holder;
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

// The locks this program holds, by absolute path of the file they protect.
QHash<QString, int> &heldHere()
{
    static QHash<QString, int> held;
    return held;
}

QString absoluteKey(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

bool busyOrResting(int error)
{
    return error == EBUSY || error == ETXTBSY || error == EIO;
}

int unlinkChecked(const QByteArray &path)
{
    return ::unlink(path.constData()) == 0 ? 0 : errno;
}

int rmdirChecked(const QByteArray &path)
{
    if (::rmdir(path.constData()) == 0)
        return 0;
    // Some systems say EEXIST for a folder that is not empty: not "busy".
    return errno == EEXIST ? ENOTEMPTY : errno;
}

} // namespace

FileLock::FileLock(const QString &file, WaitClock *clock)
    : m_file(file)
    , m_lockPath(file + suffix())
    , m_clock(clock ? clock : SystemWaitClock::instance())
    , m_method(methodFor(file))
{
}

FileLock::Method FileLock::methodFor(const QString &file)
{
    static QHash<QString, Method> byFolder;
    const QFileInfo folderInfo(QFileInfo(file).absolutePath());
    const QString folder = folderInfo.canonicalFilePath();
    if (folder.isEmpty())
        return Method::RenameFolder; // no folder: taking the lock says why
    const auto known = byFolder.constFind(folder);
    if (known != byFolder.cend())
        return *known;
    const std::optional<Mount> mount = MountTable::parse(ProcMountInfo().text()).mountOf(folder);
    const Method method =
        mount && mount->type == QLatin1String("fuse.smbnetfs") ? Method::MakeFolder : Method::RenameFolder;
    byFolder.insert(folder, method);
    return method;
}

FileLock::~FileLock()
{
    unlock();
    discardPrepared();
}

QString FileLock::suffix()
{
    return QStringLiteral(".lock");
}

bool FileLock::isHeldHere(const QString &file)
{
    return heldHere().value(absoluteKey(file)) > 0;
}

QByteArray FileLock::ownerInfo() const
{
    // Process, program, host, machine and boot (the order QLockFile uses),
    // then the time on this PC's clock and a random token.
    return QByteArray::number(qint64(::getpid())) + '\n' + processName() + '\n' + QSysInfo::machineHostName().toUtf8()
           + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n'
           + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + '\n' + randomToken() + '\n';
}

QString FileLock::ownerPath() const
{
    return m_lockPath + QLatin1Char('/') + QFile::decodeName(m_ownerName);
}

int FileLock::writeOwnerFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    // The owner is only informative: on a full disk the file stays empty and
    // the lock still holds; the save itself then says why it failed.
    SafeSave::writeAll(fd, ownerInfo());
    ::close(fd);
    return 0;
}

int FileLock::prepare()
{
    if (!m_prepared.isEmpty())
        return 0;
    QString folder;
    for (int attempt = 0;; ++attempt) {
        folder = SafeSave::temporaryName(m_lockPath);
        if (::mkdir(nativePath(folder).constData(), 0777) == 0)
            break;
        if (errno != EEXIST || attempt == 100)
            return errno;
    }
    m_preparedOnce = true;
    if (const int failed = writeOwnerFile(nativePath(folder) + '/' + m_ownerName)) {
        ::rmdir(nativePath(folder).constData());
        return failed;
    }
    m_prepared = folder;
    return 0;
}

int FileLock::claim(bool *final)
{
    if (m_ownerName.isEmpty())
        m_ownerName = "owner-" + hostForFileName() + '-' + QByteArray::number(qint64(::getpid())) + '-' + randomToken();
    return m_method == Method::MakeFolder ? claimByMkdir(final) : claimByRename(final);
}

int FileLock::claimByRename(bool *final)
{
    if (const int failed = prepare()) {
        // A share client resting after an error, or one that does not show
        // a folder just made (the folder's own ENOENT came first, from mkdir).
        *final = failed != EIO && !(failed == ENOENT && m_preparedOnce);
        return failed;
    }
    if (::rename(nativePath(m_prepared).constData(), nativePath(m_lockPath).constData()) != 0) {
        const int failed = errno;
        *final = !isBusyAnswer(failed);
        return failed;
    }
    m_prepared.clear();
    // The lock is ours. Some FAT drivers (fusefat) lose what a folder holds
    // when they rename it: the owner file is then written again in place.
    const QByteArray owner = nativePath(ownerPath());
    struct stat st
    {
    };
    if (::lstat(owner.constData(), &st) != 0 && errno == ENOENT)
        writeOwnerFile(owner);
    return 0;
}

int FileLock::claimByMkdir(bool *final)
{
    const QByteArray lock = nativePath(m_lockPath);
    if (::mkdir(lock.constData(), 0777) != 0) {
        const int failed = errno;
        *final = failed != EEXIST && failed != EIO && failed != EBUSY;
        return failed;
    }
    // Ours, though without its owner for a moment: a folder that young is
    // never stale. It may vanish meanwhile (a PC renaming its own folder
    // onto it replaces an empty one on some clients): try again.
    if (const int failed = writeOwnerFile(nativePath(ownerPath()))) {
        ::rmdir(lock.constData());
        *final = failed != EIO && failed != ENOENT;
        return failed;
    }
    return 0;
}

bool FileLock::aloneInLock() const
{
    DIR *dir = ::opendir(nativePath(m_lockPath).constData());
    if (!dir)
        return false;
    bool alone = true;
    const QByteArray lock = nativePath(m_lockPath);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || name == m_ownerName)
            continue;
        // A share client may still list a stale owner file cleared just now.
        struct stat st
        {
        };
        if (::lstat((lock + '/' + name).constData(), &st) == 0 || errno != ENOENT)
            alone = false;
    }
    ::closedir(dir);
    return alone;
}

void FileLock::discardPrepared()
{
    if (m_prepared.isEmpty())
        return;
    const QByteArray folder = nativePath(m_prepared);
    const QByteArray owner = folder + '/' + m_ownerName;
    busyretry::run([&] { return unlinkChecked(owner); }, kReleaseRetryMs, m_clock, busyOrResting);
    busyretry::run([&] { return rmdirChecked(folder); }, kReleaseRetryMs, m_clock, busyOrResting);
    m_prepared.clear();
}

int FileLock::lookAtHolder(Holder *holder, bool askServer) const
{
    const auto look = [askServer](const QByteArray &path, struct stat *st) {
        return askServer ? statOnServer(-1, path, st) : (::lstat(path.constData(), st) == 0 ? 0 : errno);
    };
    const QByteArray lock = nativePath(m_lockPath);
    struct stat st
    {
    };
    if (const int failed = look(lock, &st))
        return failed;
    *holder = Holder();
    holder->mtimeNs = nanoseconds(st.st_mtim);
    if (!S_ISDIR(st.st_mode)) {
        holder->kind = Holder::Kind::OlderCopy;
        holder->size = st.st_size;
        return 0;
    }
    DIR *dir = ::opendir(lock.constData());
    if (!dir)
        return errno;
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    qint64 newest = 0;
    for (const QByteArray &name : std::as_const(names)) {
        struct stat owner
        {
        };
        if (look(lock + '/' + name, &owner) != 0)
            continue; // deleted meanwhile
        holder->owners.append(name);
        newest = qMax(newest, nanoseconds(owner.st_mtim));
        holder->size += owner.st_size;
    }
    if (holder->owners.isEmpty()) {
        // Its age is the folder's own date: the moment its owner file went.
        holder->kind = Holder::Kind::Empty;
    } else {
        holder->kind = Holder::Kind::Owned;
        holder->mtimeNs = newest;
    }
    return 0;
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
        // Written and closed, then dated by the server: a share client may
        // give a file it has just created this PC's time.
        SafeSave::writeAll(fd, QByteArrayLiteral("x"));
        ::close(fd);
        struct stat written
        {
        };
        const QByteArray probePath = nativePath(probe);
        const int dated = statOnServer(-1, probePath, &written);
        // Our own file, never to be left behind: tried again through a
        // share client's rest after an error.
        busyretry::run([&] { return unlinkChecked(probePath); }, kReleaseRetryMs, m_clock, busyOrResting);
        if (dated != 0) {
            *error = dated;
            return false;
        }
        m_folderClockNs = nanoseconds(written.st_mtim);
        m_folderClockAtMs = m_clock->elapsedMs();
        m_haveFolderClock = true;
    }
    // The folder's clock and ours run at the same pace: carry it on.
    *nowNs = m_folderClockNs + (m_clock->elapsedMs() - m_folderClockAtMs) * kNsPerMs;
    return true;
}

bool FileLock::isStale(Holder *holder, qint64 nowNs)
{
    const QString key = absoluteKey(m_lockPath);
    const auto inRange = [&](const Holder &h) {
        const qint64 age = nowNs - h.mtimeNs;
        return age <= qint64(staleAfterMs) * kNsPerMs && age >= -qint64(futureToleranceMs) * kNsPerMs;
    };
    if (inRange(*holder)) {
        futureSightings().remove(key);
        return false;
    }
    // Judged on the dates this PC's mount keeps, which a share client may
    // have set itself (this PC's clock) for a lock made through it: asked
    // of the server before anything is done. Only then, as asking opens the
    // owner file on the server and would get in its holder's way if every
    // waiter did it all the time.
    Holder confirmed;
    if (lookAtHolder(&confirmed, true) != 0)
        return false;
    *holder = confirmed;
    if (inRange(*holder)) {
        futureSightings().remove(key);
        return false;
    }
    const qint64 age = nowNs - holder->mtimeNs;
    if (age > qint64(staleAfterMs) * kNsPerMs)
        return true;
    Sighting &seen = futureSightings()[key];
    if (seen.clock != m_clock || seen.holder != *holder) {
        seen = {*holder, m_clock->elapsedMs(), m_clock};
        return false;
    }
    return m_clock->elapsedMs() - seen.firstSeenMs >= staleAfterMs;
}

void FileLock::clear(const Holder &stale, qint64 nowNs)
{
    futureSightings().remove(absoluteKey(m_lockPath));
    const QByteArray lock = nativePath(m_lockPath);
    switch (stale.kind) {
    case Holder::Kind::Owned:
        // By the stale owner's name only: a PC that cleared it first and took
        // the lock since has an owner file of another name, and the folder
        // then is not empty, so it stays.
        for (const QByteArray &owner : stale.owners)
            ::unlink((lock + '/' + owner).constData());
        ::rmdir(lock.constData());
        break;
    case Holder::Kind::Empty:
        ::rmdir(lock.constData());
        break;
    case Holder::Kind::OlderCopy: {
        Holder now;
        if (lookAtHolder(&now, true) == 0 && now == stale)
            ::unlink(lock.constData());
        // An older copy that crashed while clearing a stale lock left this.
        const QByteArray rmlock = lock + ".rmlock";
        struct stat st
        {
        };
        if (::lstat(rmlock.constData(), &st) == 0 && nowNs - nanoseconds(st.st_mtim) > qint64(staleAfterMs) * kNsPerMs)
            ::unlink(rmlock.constData());
        break;
    }
    }
}

FileLock::Outcome FileLock::lock(int timeoutMs)
{
    if (m_locked)
        return Outcome::Taken;
    m_error = 0;
    m_haveFolderClock = false;
    const qint64 start = m_clock->elapsedMs();
    int pause = 5;
    int quickRetries = 0;
    int lastAnswer = 0;
    bool sawHolder = false;
    bool clearedStale = false;
    for (;;) {
        bool retryNow = false;
        bool final = false;
        int answer = claim(&final);
        if (answer == 0 && !aloneInLock()) {
            // Two PCs that mount the share in different ways met in an empty
            // folder: whoever finds another owner beside its own backs off.
            // When both did, the folder is left empty: the last one out removes it.
            ::unlink(nativePath(ownerPath()).constData());
            ::rmdir(nativePath(m_lockPath).constData());
            answer = EEXIST;
        }
        if (answer == 0) {
            m_locked = true;
            ++heldHere()[absoluteKey(m_file)];
            if (clearedStale) {
                // A PC that stopped while it waited may have left its own
                // folder: gone after an hour, on the folder's clock.
                qint64 now = 0;
                int error = 0;
                if (folderNow(&now, &error))
                    SafeSave::removeOldLeftovers(m_lockPath, timeOf(now));
            }
            return Outcome::Taken;
        }
        if (final) {
            discardPrepared();
            m_error = answer;
            return Outcome::Failed;
        }
        lastAnswer = answer;
        Holder holder;
        const int looked = lookAtHolder(&holder, false);
        if (looked == ENOENT) {
            retryNow = true; // released between our two steps
        } else if (looked != 0) {
            lastAnswer = looked;
        } else {
            sawHolder = true;
            qint64 now = 0;
            int error = 0;
            if (!folderNow(&now, &error)) {
                // A share client may refuse a new file for a moment too.
                if (error != EIO && error != ENOENT) {
                    discardPrepared();
                    m_error = error;
                    return Outcome::Failed;
                }
            } else if (isStale(&holder, now)) {
                clear(holder, now);
                clearedStale = true;
                retryNow = true;
            }
        }
        if (retryNow && ++quickRetries < kQuickRetries)
            continue;
        quickRetries = 0;
        const qint64 waited = m_clock->elapsedMs() - start;
        if (waited >= timeoutMs) {
            discardPrepared();
            // Never a lock in sight: the folder itself refuses, say why.
            if (!sawHolder) {
                m_error = lastAnswer;
                return Outcome::Failed;
            }
            return Outcome::Busy;
        }
        // A little randomness keeps several PCs from retrying in step.
        const int jitter = QRandomGenerator::global()->bounded(pause / 2 + 1);
        m_clock->sleepMs(int(qMin<qint64>(pause + jitter, timeoutMs - waited)));
        pause = qMin(pause * 2, 80);
    }
}

bool FileLock::isStillOurs() const
{
    struct stat st
    {
    };
    return m_locked && ::lstat(nativePath(ownerPath()).constData(), &st) == 0;
}

void FileLock::refresh()
{
    if (!m_locked)
        return;
    // A new date from the folder's clock: written, not touched.
    const int fd = ::open(nativePath(ownerPath()).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return; // taken over: the holder finds out with isStillOurs()
    SafeSave::writeAll(fd, ownerInfo());
    ::close(fd);
}

void FileLock::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    const QString key = absoluteKey(m_file);
    if (--heldHere()[key] <= 0)
        heldHere().remove(key);
    // Once our owner file is gone the lock is free. A folder that is gone
    // too, or that already holds the next owner's file (a rename may
    // replace an empty folder), is not ours to remove.
    const QByteArray owner = nativePath(ownerPath());
    const QByteArray lock = nativePath(m_lockPath);
    const int unlinked = busyretry::run([&] { return unlinkChecked(owner); }, kReleaseRetryMs, m_clock, busyOrResting);
    if (unlinked != 0 && unlinked != ENOENT)
        return; // stays until it is stale
    busyretry::run([&] { return rmdirChecked(lock); }, kReleaseRetryMs, m_clock, busyOrResting);
}

bool FileLock::take(int timeoutMs, QString *error)
{
    const Outcome outcome = lock(timeoutMs);
    if (outcome == Outcome::Taken)
        return true;
    if (error) {
        const QString shown = QFileInfo(m_file).fileName();
        *error = outcome == Outcome::Busy ? messages::fileBusy(shown)
                                          : messages::lockNotCreated(shown, fileerrors::reason(m_error));
    }
    return false;
}

ReadLock::ReadLock(const QString &file, WaitClock *clock)
{
    if (FileLock::isHeldHere(file))
        return;
    m_lock = std::make_unique<FileLock>(file, clock);
    m_lock->lock(timeoutMs);
}

ReadLock::~ReadLock() = default;
