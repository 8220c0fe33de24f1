/*
 * Performs the single file operations of a multi-file change on the real disk, handing rewrites,
 * removals and byte restores to TextFile and bytefile.
 */
#include "FileSteps.h"

#include "platform/FileErrors.h"
#include "platform/Messages.h"

#include "ByteFile.h"
#include "platform/TextFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

bool FileSteps::rename(const QString &from, const QString &to, QString *error)
{
    // Never over an existing file: ::rename() would replace it.
    struct stat st;
    // lstat also sees a dangling symbolic link at the destination, so that link counts as an
    // existing file too. EEXIST then goes through the same message as a real rename error.
    int failed = ::lstat(QFile::encodeName(to).constData(), &st) == 0 ? EEXIST : 0;
    if (!failed && ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        failed = errno;
    if (!failed)
        return true;
    if (error)
        *error = messages::cannotRename(from, to, fileerrors::reason(failed));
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
