/*
 * Reads and writes whole files as bytes, turning the raw read or save outcome into a result or a
 * message the caller can show.
 */
#include "ByteFile.h"

#include "platform/FileErrors.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/TextFile.h"

namespace bytefile {

Read read(const QString &name, qint64 maxBytes)
{
    const TextFile::RawRead raw = TextFile::readBytes(name, maxBytes);
    Read result;
    result.exists = raw.exists;
    // A missing file is not an error: exists stays false, ok stays false and error stays empty.
    if (!raw.exists)
        return result;
    if (raw.errorNumber) {
        result.error = messages::cannotRead(name, fileerrors::reason(raw.errorNumber, fileerrors::Access::Read));
        return result;
    }
    result.tooLarge = raw.tooLarge;
    // The limit in the message is in whole kilobytes, rounded down: 100000 bytes shows as 97.
    if (raw.tooLarge) {
        result.error = messages::fileTooLarge(name, int(maxBytes / 1024));
        return result;
    }
    result.bytes = raw.bytes;
    result.ok = true;
    return result;
}

bool write(const QString &name, const QByteArray &bytes, QString *error)
{
    if (const int failed = SafeSave::replace(name, bytes)) {
        if (error)
            *error = messages::cannotWrite(name, fileerrors::reason(failed));
        return false;
    }
    return true;
}

} // namespace bytefile
