/*
 * Takes the file's lock, then stages the change in a temporary copy, so the real file changes only
 * through one whole-file replace. Each failure becomes an errno turned into the caller's message,
 * except a busy lock, which has its own message.
 */
#include "SettingsFile.h"

#include "platform/Messages.h"

#include "FileErrors.h"
#include "FileLock.h"
#include "SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <unistd.h>

namespace settingsfile {

namespace {

// How long to wait for another writer's lock before answering that the file is used elsewhere.
constexpr int kLockTimeoutMs = 3000;

// The file as it stands (empty when missing), or an errno.
int readCurrent(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    // A missing file counts as empty and succeeds, so the first value written starts a new INI
    // file.
    if (!file.exists())
        return 0;
    if (!file.open(QIODevice::ReadOnly))
        return EACCES;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? 0 : EIO;
}

} // namespace

bool setValue(const QString &iniFile, const QString &key, const QVariant &value, QString *error)
{
    const auto fail = [&](int errorNumber) {
        if (error)
            *error = fileerrors::reason(errorNumber);
        return false;
    };
    // The file's folder is made first, and failing to make it is reported as EACCES.
    if (!QDir().mkpath(QFileInfo(iniFile).path()))
        return fail(EACCES);
    FileLock lock(iniFile);
    switch (lock.lock(kLockTimeoutMs)) {
    case FileLock::Outcome::Taken:
        break;
    case FileLock::Outcome::Busy:
        if (error)
            *error = messages::fileUsedElsewhere();
        return false;
    case FileLock::Outcome::Failed:
        return fail(lock.errorNumber());
    }

    QByteArray current;
    if (const int failed = readCurrent(iniFile, &current))
        return fail(failed);
    QString copy;
    int fd = -1;
    if (const int failed = SafeSave::createTemporary(iniFile, &copy, &fd))
        return fail(failed);
    // The copy starts as the current bytes, so QSettings keeps every other key. The Remover is set
    // up before the write result is checked, so every return from here on deletes the temporary
    // copy.
    const int written = SafeSave::writeAll(fd, current);
    ::close(fd);
    struct Remover
    {
        QString path;
        ~Remover() { QFile::remove(path); }
    } remover{copy};
    if (written)
        return fail(written);

    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return fail(EIO);
    }
    // QSettings may report success for a file it could not write: read it back.
    {
        QSettings check(copy, QSettings::IniFormat);
        if (check.status() != QSettings::NoError || check.value(key) != value)
            return fail(ENOSPC);
    }
    QByteArray bytes;
    // The checked copy's bytes, not the copy file, are handed to SafeSave::replace, and the
    // Remover deletes the copy afterwards.
    if (const int failed = readCurrent(copy, &bytes))
        return fail(failed);
    if (const int failed = SafeSave::replace(iniFile, bytes))
        return fail(failed);
    return true;
}

} // namespace settingsfile
