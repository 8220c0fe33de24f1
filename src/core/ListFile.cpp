#include "ListFile.h"

#include "platform/Messages.h"

#include "ProgramFiles.h"
#include "StorageLimits.h"
#include "platform/FileErrors.h"
#include "platform/FileLock.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cerrno>

namespace {

// Takes the lock beside the list, or explains in French why it could not.
FileLock::Outcome takeLock(FileLock *lock, const QString &listName, int timeoutMs, QString *error)
{
    const FileLock::Outcome outcome = lock->lock(timeoutMs);
    if (!error || outcome == FileLock::Outcome::Taken)
        return outcome;
    if (outcome == FileLock::Outcome::Busy)
        *error = messages::listBusy(listName);
    else
        *error = messages::listLockNotCreated(listName, fileerrors::reason(lock->errorNumber()));
    return outcome;
}

// No lock can be made in a folder that cannot be written to; then nothing
// can be written either, and a save with nothing to write may go on.
bool folderCannotBeWritten(const FileLock &lock)
{
    const int error = lock.errorNumber();
    return error == EROFS || error == EACCES || error == EPERM;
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
    const TextLines read = TextFile::readLines(name, storagelimits::lists);
    out->exists = read.exists;
    if (!read.exists)
        return true;
    if (!read.ok) {
        if (error) {
            *error =
                read.errorNumber
                    ? messages::cannotReadList(name, fileerrors::reason(read.errorNumber, fileerrors::Access::Read))
                    : read.error;
        }
        return false;
    }
    out->bytes = read.bytes;
    out->lines = read.lines;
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

QStringList ListFile::load() const
{
    return load(nullptr);
}

QStringList ListFile::load(QString *error) const
{
    if (!hasSafeName())
        return {};
    const ReadLock lock(m_fileName, m_clock);
    const TextLines read = TextFile::readLines(m_fileName, storagelimits::lists);
    if (read.exists && !read.ok && error)
        *error = read.error;
    return read.ok ? read.lines : QStringList();
}

bool ListFile::saveMerged(const QStringList &addedNames, QString *error) const
{
    return save(addedNames, nullptr, error) == ChoiceSave::Saved;
}

ListFile::ChoiceSave ListFile::saveChoice(const QStringList &addedNames, const QString &chosen, QString *error) const
{
    return save(addedNames, &chosen, error);
}

ListFile::ChoiceSave ListFile::save(const QStringList &addedNames, const QString *chosen, QString *error) const
{
    if (refuseUnsafe(*this, error))
        return ChoiceSave::Failed;
    FileLock lock(m_fileName, m_clock);
    QString lockError;
    if (takeLock(&lock, m_fileName, m_lockTimeoutMs, &lockError) != FileLock::Outcome::Taken
        && !folderCannotBeWritten(lock)) {
        if (error)
            *error = lockError;
        return ChoiceSave::Failed;
    }

    RawList current;
    if (!readForRewrite(m_fileName, &current, error))
        return ChoiceSave::Failed;
    if (chosen && !addedNames.contains(*chosen) && !current.lines.contains(*chosen)) {
        if (error)
            *error = messages::nameGoneFromList(*chosen, m_fileName);
        return ChoiceSave::NameGone;
    }
    QStringList merged = current.lines;
    sortNames(&merged);
    bool added = false;
    for (const QString &name : addedNames) {
        if (merged.contains(name))
            continue;
        // Added here while another PC added the same name in another case.
        if (const QString twin = programfiles::caseTwinIn(merged, name); !twin.isNull()) {
            if (error)
                *error = messages::nameDiffersOnlyByCase(name, twin);
            return ChoiceSave::Failed;
        }
        insertSorted(&merged, name);
        added = true;
    }

    if (const int bad = TextFile::firstUnencodableLine(current.lines); bad >= 0) {
        // A UTF-8 list holding a name Windows-1252 cannot write: it stays as
        // it is while nothing has to be added to it.
        if (!added)
            return ChoiceSave::Saved;
        if (error)
            *error = TextFile::unencodableLineMessage(m_fileName, current.lines, bad);
        return ChoiceSave::Failed;
    }
    QByteArray bytes;
    if (!TextFile::joinLines(merged, &bytes, error))
        return ChoiceSave::Failed;
    // Never write a list its readers would then refuse.
    if (bytes.size() > storagelimits::lists.maxBytes || merged.size() > storagelimits::lists.maxLines) {
        if (error)
            *error = messages::listFull(m_fileName, storagelimits::lists.maxLines);
        return ChoiceSave::Failed;
    }
    // Unchanged bytes: leave the file (and its date) alone, which also lets a
    // pupil be chosen from a list in a write-protected folder.
    if (current.exists && bytes == current.bytes)
        return ChoiceSave::Saved;
    if (!current.exists && merged.isEmpty())
        return ChoiceSave::Saved;
    if (!lock.isLocked()) {
        if (error)
            *error = lockError;
        return ChoiceSave::Failed;
    }
    return TextFile::rewrite(m_fileName, merged, error, &lock) ? ChoiceSave::Saved : ChoiceSave::Failed;
}

int ListFile::removeName(const QString &name, QString *error) const
{
    if (refuseUnsafe(*this, error))
        return -1;
    FileLock lock(m_fileName, m_clock);
    if (takeLock(&lock, m_fileName, m_lockTimeoutMs, error) != FileLock::Outcome::Taken)
        return -1;

    RawList current;
    if (!readForRewrite(m_fileName, &current, error))
        return -1;
    const int held = int(current.lines.size());
    if (held == 0)
        return 0;
    if (held == 1) {
        if (!lock.isStillOurs()) {
            if (error)
                *error = messages::listBusy(m_fileName);
            return -1;
        }
        return TextFile::remove(m_fileName, error) ? 1 : -1;
    }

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
    return TextFile::rewrite(m_fileName, kept, error, &lock) ? held : -1;
}

ListFile::Removal ListFile::removeAll(const std::function<bool(const QString &, QString *)> &eachName,
                                      QString *error) const
{
    if (!exists())
        return Removal::NoFile;
    FileLock lock(m_fileName, m_clock);
    if (takeLock(&lock, m_fileName, m_lockTimeoutMs, error) != FileLock::Outcome::Taken)
        return Removal::Failed;

    RawList current;
    if (!readForRewrite(m_fileName, &current, error))
        return Removal::Failed;
    if (!current.exists)
        return Removal::NoFile; // deleted on another PC while we waited
    for (const QString &name : std::as_const(current.lines)) {
        if (eachName && !eachName(name, error))
            return Removal::Failed;
        lock.refresh(); // a long class on a slow share must not look stale
    }
    if (!lock.isStillOurs()) {
        if (error)
            *error = messages::listBusy(m_fileName);
        return Removal::Failed;
    }
    return TextFile::remove(m_fileName, error) ? Removal::Removed : Removal::Failed;
}

bool ListFile::underLock(const std::function<bool(QString *)> &work, QString *error) const
{
    if (refuseUnsafe(*this, error))
        return false;
    FileLock lock(m_fileName, m_clock);
    if (takeLock(&lock, m_fileName, m_lockTimeoutMs, error) != FileLock::Outcome::Taken)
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
