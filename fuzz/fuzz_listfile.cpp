// CLASSES.txt as the class dialog reads it, checks its names, and saves it
// with a name added (lock, re-read, merge, safe save).
#include "FuzzFolder.h"
#include "core/ListFile.h"
#include "core/ProgramFiles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzfolder::enter();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzzfolder::put(QStringLiteral("CLASSES.txt"), bytes);
    const ListFile list = ListFile::classes();
    QString error;
    QStringList names = list.load(&error);
    ListFile::sortNames(&names);
    for (const QString &name : std::as_const(names)) {
        programfiles::classNameProblem(name);
        programfiles::pupilNameProblem(name);
        programfiles::caseTwinIn(names, name);
    }
    const bool saved = list.saveMerged({QStringLiteral("CP")}, &error);
    // A list it could read, it can save, unless a name cannot be written.
    if (error.isEmpty() && !saved)
        std::abort();
    if (saved && !list.load().contains(QStringLiteral("CP")) && names.size() < 4999)
        std::abort();
    return 0;
}
