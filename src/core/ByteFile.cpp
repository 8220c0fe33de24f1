#include "ByteFile.h"

#include "platform/FileErrors.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"

#include <QFile>

namespace bytefile {

Read read(const QString &name)
{
    Read result;
    QFile file(name);
    if (!file.exists())
        return result;
    result.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = messages::cannotRead(name, fileerrors::reason(file.error(), fileerrors::Access::Read));
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = messages::cannotRead(name, fileerrors::reason(file.error(), fileerrors::Access::Read));
        result.bytes.clear();
        return result;
    }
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
