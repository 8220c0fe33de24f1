#include "FuzzFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace fuzzfolder {

void enter()
{
    // A static object, not a leaked one: removed with what the runs left in
    // it when the fuzzer exits.
    static const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir folder(base + QStringLiteral("/scriboline-fuzz-XXXXXX"));
    static const bool entered = folder.isValid() && QDir::setCurrent(folder.path());
    if (!entered)
        std::abort();
}

void put(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace fuzzfolder
