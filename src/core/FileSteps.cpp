#include "FileSteps.h"

#include "platform/FileErrors.h"
#include "platform/Messages.h"

#include "ByteFile.h"
#include "platform/TextFile.h"

#include <QFile>

bool FileSteps::rename(const QString &from, const QString &to, QString *error)
{
    QFile file(from);
    if (file.rename(to))
        return true;
    if (error)
        *error = messages::cannotRename(from, to, fileerrors::reason(file.error()));
    return false;
}

bool FileSteps::rewrite(const QString &name, const QStringList &lines, QString *error)
{
    return TextFile::rewrite(name, lines, error);
}

bool FileSteps::remove(const QString &name, QString *error)
{
    return TextFile::remove(name, error);
}

bool FileSteps::restore(const QString &name, const QByteArray &bytes, QString *error)
{
    return bytefile::write(name, bytes, error);
}
