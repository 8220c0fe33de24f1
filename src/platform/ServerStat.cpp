/*
 * Reads a file's type, size and modification time with statx, forcing a sync with the server. It
 * falls back to fstat or lstat when statx is refused as unsupported.
 */
#include "ServerStat.h"

#include <cerrno>
#include <fcntl.h>

int statOnServer(int fd, const QByteArray &path, struct stat *st)
{
    const bool open = fd >= 0;
    struct statx fresh
    {
    };
    const int flags = (open ? AT_EMPTY_PATH : AT_SYMLINK_NOFOLLOW) | AT_STATX_FORCE_SYNC;
    if (::statx(open ? fd : AT_FDCWD, open ? "" : path.constData(), flags, STATX_TYPE | STATX_SIZE | STATX_MTIME,
                &fresh)
        == 0) {
        *st = {};
        st->st_mode = fresh.stx_mode;
        st->st_size = off_t(fresh.stx_size);
        st->st_mtim.tv_sec = time_t(fresh.stx_mtime.tv_sec);
        st->st_mtim.tv_nsec = long(fresh.stx_mtime.tv_nsec);
        return 0;
    }
    // Any other statx error is the file's own answer and is returned as is; only ENOSYS and EINVAL
    // lead to the older calls.
    if (errno != ENOSYS && errno != EINVAL)
        return errno;
    const int done = open ? ::fstat(fd, st) : ::lstat(path.constData(), st);
    return done == 0 ? 0 : errno;
}
