#include "FuzzFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace fuzzfolder {

void enter()
{
    static QTemporaryDir *folder = nullptr;
    if (folder)
        return;
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = new QTemporaryDir(base + QStringLiteral("/scriboline-fuzz-XXXXXX"));
    if (!folder->isValid() || !QDir::setCurrent(folder->path()))
        std::abort();
}

void put(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace fuzzfolder
