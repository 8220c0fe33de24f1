#include "ListFile.h"

#include "platform/Messages.h"

#include "ProgramFiles.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QLockFile>

#include <algorithm>

namespace {

// Takes the lock beside the list, or explains in French why it could not.
bool takeLock(QLockFile *lock, const QString &listName, int timeoutMs, QString *error)
{
    if (lock->tryLock(timeoutMs))
        return true;
    if (!error)
        return false;
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        *error = messages::listBusy(listName);
        break;
    case QLockFile::PermissionError:
        *error = messages::listFolderWriteProtected(listName);
        break;
    default:
        *error = messages::listLockNotCreated(listName);
        break;
    }
    return false;
}

struct RawList
{
    bool exists = false;
    QByteArray bytes;
    QStringList lines;
};

// Reads the list for a rewrite: an unreadable file is an error here, since
// rewriting it from nothing would lose its names.
bool readForRewrite(const QString &name, RawList *out, QString *error)
{
    QFile file(name);
    if (!file.exists())
        return true;
    out->exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = messages::cannotReadList(name, file.errorString());
        return false;
    }
    out->bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = messages::cannotReadList(name, file.errorString());
        return false;
    }
    out->lines = TextFile::splitLines(out->bytes);
    return true;
}

bool refuseUnsafe(const ListFile &list, QString *error)
{
    if (list.hasSafeName())
        return false;
    if (error)
        *error = filenames::unsafeMessage(list.fileName());
    return true;
}

} // namespace

ListFile::ListFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

ListFile ListFile::classes()
{
    return ListFile(programfiles::classes());
}

ListFile ListFile::pupils(const QString &className)
{
    return ListFile(programfiles::pupilList(className));
}

bool ListFile::exists() const
{
    return hasSafeName() && TextFile::exists(m_fileName);
}

bool ListFile::hasSafeName() const
{
    return filenames::isSafe(m_fileName);
}

QString ListFile::lockFileName() const
{
    return m_fileName + QStringLiteral(".lock");
}

QStringList ListFile::load() const
{
    if (!hasSafeName())
        return {};
    const TextLines read = TextFile::readLines(m_fileName);
    return read.ok ? read.lines : QStringList();
}

bool ListFile::saveMerged(const QStringList &addedNames, QString *error) const
{
    if (refuseUnsafe(*this, error))
        return false;
    QLockFile lock(lockFileName());
    if (!takeLock(&lock, m_fileName, m_lockTimeoutMs, error))
        return false;

    RawList current;
    if (!readForRewrite(m_fileName, &current, error))
        return false;
    QStringList merged = current.lines;
    sortNames(&merged);
    for (const QString &name : addedNames) {
        if (!merged.contains(name))
            insertSorted(&merged, name);
    }

    QByteArray bytes;
    if (!TextFile::joinLines(merged, &bytes, error))
        return false;
    // Unchanged bytes: leave the file (and its date) alone, which also lets a
    // pupil be chosen from a list in a write-protected folder.
    if (current.exists && bytes == current.bytes)
        return true;
    if (!current.exists && merged.isEmpty())
        return true;
    return TextFile::rewrite(m_fileName, merged, error);
}

int ListFile::removeName(const QString &name, QString *error) const
{
    if (refuseUnsafe(*this, error))
        return -1;
    QLockFile lock(lockFileName());
    if (!takeLock(&lock, m_fileName, m_lockTimeoutMs, error))
        return -1;

    RawList current;
    if (!readForRewrite(m_fileName, &current, error))
        return -1;
    const int held = int(current.lines.size());
    if (held == 0)
        return 0;
    if (held == 1)
        return TextFile::remove(m_fileName, error) ? 1 : -1;

    QStringList kept;
    kept.reserve(held);
    for (const QString &line : std::as_const(current.lines)) {
        if (line != name)
            kept.append(line);
    }
    if (kept.size() == held) {
        // Name not there: still give the file its CR LF endings, as a rewrite would.
        QByteArray bytes;
        if (TextFile::joinLines(kept, &bytes, nullptr) && bytes == current.bytes)
            return held;
    }
    return TextFile::rewrite(m_fileName, kept, error) ? held : -1;
}

ListFile::Removal ListFile::removeAll(const std::function<bool(const QString &, QString *)> &eachName,
                                      QString *error) const
{
    if (!exists())
        return Removal::NoFile;
    QLockFile lock(lockFileName());
    if (!takeLock(&lock, m_fileName, m_lockTimeoutMs, error))
        return Removal::Failed;

    RawList current;
    if (!readForRewrite(m_fileName, &current, error))
        return Removal::Failed;
    if (!current.exists)
        return Removal::NoFile; // deleted on another PC while we waited
    for (const QString &name : std::as_const(current.lines)) {
        if (eachName && !eachName(name, error))
            return Removal::Failed;
    }
    return TextFile::remove(m_fileName, error) ? Removal::Removed : Removal::Failed;
}

bool ListFile::underLock(const std::function<bool(QString *)> &work, QString *error) const
{
    if (refuseUnsafe(*this, error))
        return false;
    QLockFile lock(lockFileName());
    if (!takeLock(&lock, m_fileName, m_lockTimeoutMs, error))
        return false;
    return work(error);
}

bool ListFile::sortsBefore(const QString &a, const QString &b)
{
    // Case and accents only break ties, so "cm1" sits beside "CM1" and
    // "Élodie" beside "Elodie".
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator.compare(a, b) < 0;
}

void ListFile::sortNames(QStringList *names)
{
    std::stable_sort(names->begin(), names->end(), &ListFile::sortsBefore);
}

qsizetype ListFile::insertSorted(QStringList *list, const QString &name)
{
    qsizetype at = 0;
    while (at < list->size() && !sortsBefore(name, list->at(at)))
        ++at;
    list->insert(at, name);
    return at;
}
