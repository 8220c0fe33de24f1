/*
 * Maps an errno value to one French sentence from messages; only "no right" depends on Access, and
 * a value not listed falls back to systemError(), which is given the raw number.
 */
#include "FileErrors.h"

#include "platform/Messages.h"

#include <cerrno>

namespace fileerrors {

QString reason(int errorNumber, Access access)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return messages::diskFull();
    case EFBIG:
        return messages::fileTooBig();
    case EACCES:
    case EPERM:
        // Read gives noRightToRead(), Write, the default, noRightToWrite().
        return access == Access::Read ? messages::noRightToRead() : messages::noRightToWrite();
    case EROFS:
        return messages::folderReadOnly();
    case ENAMETOOLONG:
        return messages::fileNameTooLong();
    case ENOENT:
    case ENOTDIR:
        return messages::fileNotFound();
    case EBUSY:
    case ETXTBSY:
        return messages::fileUsedElsewhere();
    case EIO:
        return messages::diskOrNetworkError();
    case EISDIR:
        return messages::isAFolder();
    // EEXIST is worded as an existing file, although BusyRetry also treats it as busy.
    case EEXIST:
        return messages::fileAlreadyExists();
    default:
        return messages::systemError(errorNumber);
    }
}

} // namespace fileerrors
