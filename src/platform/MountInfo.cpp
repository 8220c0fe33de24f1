#include "MountInfo.h"

#include <QFile>

QByteArray ProcMountInfo::text() const
{
    // A /proc file has no size: read it to its end.
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
