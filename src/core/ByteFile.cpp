#include "ByteFile.h"

#include "platform/Messages.h"

#include <QFile>
#include <QSaveFile>

namespace bytefile {

Read read(const QString &name)
{
    Read result;
    QFile file(name);
    if (!file.exists())
        return result;
    result.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = messages::cannotRead(name, file.errorString());
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = messages::cannotRead(name, file.errorString());
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

bool write(const QString &name, const QByteArray &bytes, QString *error)
{
    QSaveFile file(name);
    const auto fail = [&](const QString &reason) {
        file.cancelWriting();
        if (error)
            *error = messages::cannotWrite(name, reason);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // write() only fills a buffer: the flush is where a full disk shows, and
    // commit() would still install a file whose last write failed.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    if (!file.commit()) {
        if (error)
            *error = messages::cannotWrite(name, file.errorString());
        return false;
    }
    return true;
}

} // namespace bytefile
