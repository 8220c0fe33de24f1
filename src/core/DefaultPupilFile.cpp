/*
 * Keeps the default class and pupil in one small text file: restore() reads it under a read lock,
 * set() rewrites it whole under a held lock, and remove() deletes it only when it exists and its
 * owner may write it.
 */
#include "DefaultPupilFile.h"

#include "platform/Messages.h"

#include "StorageLimits.h"
#include "platform/FileLock.h"
#include "platform/TextFile.h"

#include <QFileInfo>

DefaultPupilFile::DefaultPupilFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

std::optional<DefaultPupil> DefaultPupilFile::restore() const
{
    const ReadLock lock(m_fileName);
    const TextLines read = TextFile::readLines(m_fileName, storagelimits::defaultPupil);
    // Any failed read gives no default rather than an error, so the caller needs no message.
    if (!read.ok || read.lines.isEmpty())
        return std::nullopt;
    DefaultPupil value;
    value.className = read.lines.at(0);
    if (read.lines.size() > 1)
        value.pupil = read.lines.at(1);
    return value;
}

bool DefaultPupilFile::set(const DefaultPupil &value, QString *error) const
{
    FileLock lock(m_fileName);
    if (!lock.take(FileLock::waitMs, error))
        return false;
    return TextFile::rewrite(m_fileName, {value.className, value.pupil}, error, &lock);
}

DefaultPupilFile::Removal DefaultPupilFile::remove(QString *error) const
{
    const QFileInfo info(m_fileName);
    if (!info.exists())
        return Removal::NoFile;
    if (!(info.permissions() & QFileDevice::WriteOwner)) {
        if (error)
            *error = messages::defaultPupilNotRemoved(m_fileName);
        return Removal::WriteProtected;
    }
    FileLock lock(m_fileName);
    // The removal fails when the lock is not taken within FileLock::waitMs, before anything is
    // deleted.
    if (!lock.take(FileLock::waitMs, error))
        return Removal::Failed;
    return TextFile::remove(m_fileName, error) ? Removal::Removed : Removal::Failed;
}
