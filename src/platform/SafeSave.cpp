/*
 * Implements SafeSave's two steps with POSIX calls. stage() creates a temporary file under an
 * exclusive name beside the resolved target, then writes, syncs and closes it, and records its
 * date on the file system. commit() renames that file over the target, syncs the folder, and then
 * removes old leftovers measured against the recorded date. m_temporary names the file to unlink,
 * and m_staged tells commit() that stage() succeeded; discard() resets both, and stage() must
 * precede commit().
 */
#include "SafeSave.h"

#include "BusyRetry.h"
#include "ServerStat.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

QString randomPart()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    // sizeof counts the terminating null, hence the minus one, which leaves 62 characters for each
    // of the six places.
    for (int i = 0; i < SafeSave::randomLength; ++i)
        part.append(QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]));
    return part;
}

bool isRandomPart(QStringView part)
{
    // This accepts exactly what randomPart() produces, so "CLASSES.txt.~scriboline-old" (three
    // letters) is never taken for a leftover.
    if (part.size() != SafeSave::randomLength)
        return false;
    for (const QChar c : part) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}

// A symbolic link is followed, so that the file it points to is replaced and
// the link stays a link.
QString resolvedTarget(const QString &path)
{
    struct stat st
    {
    };
    if (::lstat(nativePath(path).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // When the link leads nowhere the canonical path is empty, and the link path itself is
        // used instead.
        const QString target = QFileInfo(path).canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

// An interrupted close (EINTR) counts as success here; any other failure returns its errno.
int closeChecked(int fd)
{
    // A network file system may report a failed write only at close.
    if (::close(fd) != 0 && errno != EINTR)
        return errno;
    return 0;
}

void syncFolderOf(const QString &path)
{
    // Syncing the folder makes the rename itself durable, not only the file's bytes.
    const int fd = ::open(nativePath(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // best effort: some file systems cannot sync a folder
    ::close(fd);
}

qint64 secondsBetween(const timespec &earlier, const timespec &later)
{
    // Only whole seconds are compared: 3600.9 seconds apart gives 3600, which is not more than
    // leftoverAgeSeconds.
    return qint64(later.tv_sec) - qint64(earlier.tv_sec);
}

// A leftover is a plain file; a folder (a lock of another kind) is emptied first.
void removeEntry(const QString &path)
{
    const QByteArray native = nativePath(path);
    struct stat st
    {
    };
    if (::lstat(native.constData(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(native.constData());
        return;
    }
    if (DIR *dir = ::opendir(native.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                ::unlink((native + '/' + name).constData());
        }
        ::closedir(dir);
    }
    ::rmdir(native.constData());
}

} // namespace

SafeSave::SafeSave(const QString &path)
    : m_target(resolvedTarget(path))
{
}

SafeSave::~SafeSave()
{
    discard();
}

QString SafeSave::marker()
{
    return QStringLiteral(".~scriboline-");
}

bool SafeSave::isTemporaryOf(const QString &fileName, const QString &targetName)
{
    const QString prefix = targetName + marker();
    return fileName.startsWith(prefix) && isRandomPart(QStringView(fileName).mid(prefix.size()));
}

QString SafeSave::temporaryName(const QString &path)
{
    return path + marker() + randomPart();
}

int SafeSave::createTemporary(const QString &path, QString *temporaryPath, int *fd)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = temporaryName(path);
        // O_EXCL makes open() fail with EEXIST instead of reusing an existing entry. Only that
        // case is retried with a fresh name, up to 100 times.
        const int opened = ::open(nativePath(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (opened >= 0) {
            *temporaryPath = candidate;
            *fd = opened;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int SafeSave::writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write of zero bytes would loop forever, so it is reported as EIO.
        if (written == 0)
            return EIO;
        data += written;
        left -= written;
    }
    return 0;
}

int SafeSave::stage(const QByteArray &bytes)
{
    // A second stage() drops the first one's file, so one object holds at most one temporary file.
    discard();
    const QByteArray target = nativePath(m_target);
    struct stat old
    {
    };
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return EISDIR;
        // A write-protected file stays as it is, although the folder would
        // let a rename replace it.
        if (::access(target.constData(), W_OK) != 0)
            return errno;
    }

    int fd = -1;
    QString temporary;
    if (const int failed = createTemporary(m_target, &temporary, &fd))
        return failed;
    // The name is stored before any write, so discard() can remove the file on every later
    // failure.
    m_temporary = temporary;

    // Best effort: FAT and some shares keep no permissions (ENOSYS).
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) {
        // The new file keeps the permissions of a new file.
    }
    // Each step runs only while no error has been seen, but the close always runs; the first error
    // found is the one returned.
    int failed = writeAll(fd, bytes);
    if (!failed && ::fsync(fd) != 0)
        failed = errno;
    const int closed = closeChecked(fd);
    if (!failed)
        failed = closed;
    // The folder's "now" for the leftovers' age: the server's date of it.
    struct stat written
    {
    };
    // This date becomes the "now" that commit() hands to removeOldLeftovers().
    if (!failed)
        failed = statOnServer(-1, nativePath(m_temporary), &written);
    if (failed) {
        discard();
        return failed;
    }
    m_written = written.st_mtim;
    m_staged = true;
    return 0;
}

int SafeSave::commit()
{
    // Returns EINVAL when nothing is staged: stage() failed or was never called, or commit()
    // already ran.
    if (!m_staged)
        return EINVAL;
    // On a share, a target that another PC is reading cannot be replaced
    // for a moment: tried again, the old file staying whole meanwhile.
    const QByteArray from = nativePath(m_temporary);
    const QByteArray to = nativePath(m_target);
    if (const int failed =
            busyretry::run([&] { return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno; })) {
        discard();
        return failed;
    }
    m_staged = false;
    // Cleared so that discard() in the destructor does not unlink a name that no longer exists
    // after the rename.
    m_temporary.clear();
    syncFolderOf(m_target);
    // If the new file is dated 10:00:00, a leftover dated 08:59:59 is 3601 seconds old and
    // removed, while one dated 09:00:00 is kept.
    removeOldLeftovers(m_target, m_written);
    return 0;
}

void SafeSave::discard()
{
    if (!m_temporary.isEmpty())
        ::unlink(nativePath(m_temporary).constData());
    m_temporary.clear();
    m_staged = false;
}

int SafeSave::replace(const QString &path, const QByteArray &bytes)
{
    // save is a local object, so its destructor removes any staged file on every return path.
    SafeSave save(path);
    if (const int failed = save.stage(bytes))
        return failed;
    return save.commit();
}

void SafeSave::removeOldLeftovers(const QString &path, const timespec &now)
{
    const QFileInfo info(path);
    const QString targetName = info.fileName();
    const QString folder = info.path();
    DIR *dir = ::opendir(nativePath(folder).constData());
    if (!dir)
        return;
    QStringList old;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!isTemporaryOf(name, targetName))
            continue;
        const QString leftover = folder + QLatin1Char('/') + name;
        struct stat st
        {
        };
        // lstat() does not follow links, and links are skipped, so a link named like a temporary
        // file is never removed.
        if (::lstat(nativePath(leftover).constData(), &st) != 0 || S_ISLNK(st.st_mode))
            continue;
        if (secondsBetween(st.st_mtim, now) > leftoverAgeSeconds)
            old.append(leftover);
    }
    ::closedir(dir);
    // Removal waits until the listing is closed, so no entry is unlinked while readdir() is still
    // walking the folder.
    for (const QString &leftover : std::as_const(old))
        removeEntry(leftover);
}
