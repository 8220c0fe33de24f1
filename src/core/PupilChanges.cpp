#include "PupilChanges.h"

#include "platform/Messages.h"

#include "ClassFolder.h"
#include "DefaultPupilFile.h"
#include "FileChange.h"
#include "ListFile.h"
#include "ProgramFiles.h"
#include "ResultFile.h"
#include "StorageLimits.h"
#include "platform/FileLock.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace {

// Two lists locked in one order (by file name, ignoring case), so that two
// PCs changing the same two lists never each hold the lock the other waits for.
bool underLocks(const ListFile &a, const ListFile &b, const std::function<bool(QString *)> &work, QString *error)
{
    const bool aFirst = a.fileName().compare(b.fileName(), Qt::CaseInsensitive) <= 0;
    const ListFile &first = aFirst ? a : b;
    const ListFile &second = aFirst ? b : a;
    return first.underLock([&](QString *e) { return second.underLock(work, e); }, error);
}

bool readList(const ListFile &list, TextLines *out, QString *error)
{
    // Within the limits every list reader keeps to, so no change here writes
    // a list that the dialogs would then refuse to read.
    *out = TextFile::readLines(list.fileName(), storagelimits::lists);
    if (out->exists && !out->ok) {
        *error = out->error;
        return false;
    }
    return true;
}

bool listHolds(const TextLines &list, const QString &pupil, const QString &className, QString *error)
{
    if (list.lines.contains(pupil))
        return true;
    *error = messages::pupilNoLongerInClass(pupil, className);
    return false;
}

// The line of the list (but `except`) that is this pupil ignoring case, if any.
QString sameNameIn(const QStringList &lines, const QString &pupil, const QString &except = QString())
{
    for (const QString &line : lines) {
        if (line != except && ClassFolder::samePupil(line, pupil))
            return line;
    }
    return {};
}

// Whether DEFAUT.txt names this pupil of this class. When it does, its lock
// is taken (and held by the caller's lock object until the change is done)
// and it is read again under it, as another PC may be setting it. A
// write-protected file that would have to change refuses the whole change,
// as the default-pupil commands do.
bool defaultNames(FileLock *lock, const QString &className, const QString &pupil, bool *names, QString *error)
{
    const auto namesPupil = [&] {
        const std::optional<DefaultPupil> current = DefaultPupilFile().restore();
        return current && current->className == className && current->pupil == pupil;
    };
    *names = namesPupil();
    if (!*names)
        return true;
    if (!lock->take(FileLock::waitMs, error))
        return false;
    *names = namesPupil();
    if (!*names)
        return true;
    const QFileInfo file(programfiles::defaultPupil());
    if (file.permissions() & QFileDevice::WriteOwner)
        return true;
    *error = messages::defaultPupilProtected(file.fileName());
    return false;
}

QStringList sortedWith(QStringList lines, const QString &name)
{
    ListFile::sortNames(&lines);
    ListFile::insertSorted(&lines, name);
    return lines;
}

// Rolls back after a failed step and adds the undo's own failure, if any.
bool failed(FileChange &change, QString *error)
{
    QString undoError;
    if (!change.rollBack(&undoError))
        *error += QStringLiteral("\n\n") + undoError;
    return false;
}

} // namespace

PupilChanges::PupilChanges(FileSteps &steps)
    : m_steps(steps)
{
}

PupilChanges::Outcome PupilChanges::move(const QString &pupil, const QString &fromClass, const QString &toClass) const
{
    Outcome outcome;
    const ListFile from = ListFile::pupils(fromClass);
    const ListFile to = ListFile::pupils(toClass);
    const auto work = [&](QString *error) {
        if (ClassFolder::sameClass(fromClass, toClass)) {
            *error = messages::pupilNameTakenInClass(pupil, toClass);
            return false;
        }
        TextLines fromList;
        TextLines toList;
        if (!readList(from, &fromList, error) || !listHolds(fromList, pupil, fromClass, error)
            || !readList(to, &toList, error))
            return false;
        if (const QString there = sameNameIn(toList.lines, pupil); !there.isNull()) {
            *error = messages::pupilNameTakenInClass(there, toClass);
            return false;
        }
        bool defaultFollows = false;
        FileLock defaultLock(programfiles::defaultPupil());
        if (!defaultNames(&defaultLock, fromClass, pupil, &defaultFollows, error))
            return false;
        if (toList.lines.size() >= storagelimits::lists.maxLines) {
            *error = messages::listFull(to.fileName(), storagelimits::lists.maxLines);
            return false;
        }

        FileChange change(m_steps);
        QStringList kept = fromList.lines;
        kept.removeAll(pupil);
        if (!(kept.isEmpty() ? change.remove(from.fileName(), error) : change.rewrite(from.fileName(), kept, error)))
            return failed(change, error);
        if (!change.rewrite(to.fileName(), sortedWith(toList.lines, pupil), error))
            return failed(change, error);
        if (defaultFollows && !change.rewrite(programfiles::defaultPupil(), {toClass, pupil}, error))
            return failed(change, error);
        change.commit();
        outcome.defaultChanged = defaultFollows;
        return true;
    };
    outcome.ok = underLocks(from, to, work, &outcome.error);
    return outcome;
}

PupilChanges::Outcome PupilChanges::rename(const QString &className, const QString &oldName,
                                           const QString &newName) const
{
    Outcome outcome;
    const ListFile list = ListFile::pupils(className);
    const auto work = [&](QString *error) {
        TextLines current;
        if (!readList(list, &current, error) || !listHolds(current, oldName, className, error))
            return false;
        const ResultFile oldFile(oldName);
        const ResultFile newFile(newName);
        if (newName.isEmpty() || newName == oldName) {
            *error = messages::newNameUnchanged();
            return false;
        }
        if (!filenames::isSafe(newFile.fileName())) {
            *error = messages::unsafeName();
            return false;
        }
        if (programfiles::isOwnFile(newFile.fileName())) {
            *error = messages::pupilNameIsAProgramFile(newName, newFile.fileName());
            return false;
        }
        if (const QString there = sameNameIn(current.lines, newName, oldName); !there.isNull()) {
            *error = messages::pupilNameTakenInClass(there, className);
            return false;
        }
        const ClassFolder folder = ClassFolder::read();
        if (const QList<ClassFolder::Place> there = folder.placesOf(newName, className); !there.isEmpty()) {
            *error = messages::pupilNameTakenInClass(there.first().pupil, there.first().className);
            return false;
        }
        // A file of that name that is not hers: the kept results of a pupil
        // taken out of a class, who would come back with them.
        const bool caseOnly = ClassFolder::samePupil(oldName, newName);
        if (!caseOnly && newFile.exists()) {
            *error = messages::resultFileTaken(newFile.fileName());
            return false;
        }
        for (const ClassFolder::Place &place : folder.placesOf(oldName, className))
            outcome.classesSharingResults << place.className;
        bool defaultFollows = false;
        FileLock defaultLock(programfiles::defaultPupil());
        if (!defaultNames(&defaultLock, className, oldName, &defaultFollows, error))
            return false;

        FileChange change(m_steps);
        if (outcome.classesSharingResults.isEmpty() && oldFile.exists()) {
            // On a disk that ignores case, "Léa.txt" already is "LÉA.txt":
            // go through a name of our own.
            const QString step = caseOnly ? oldFile.fileName() + QStringLiteral(".~scriboline-renommage") : QString();
            const bool renamed = caseOnly ? change.rename(oldFile.fileName(), step, error)
                                                && change.rename(step, newFile.fileName(), error)
                                          : change.rename(oldFile.fileName(), newFile.fileName(), error);
            if (!renamed)
                return failed(change, error);
        }
        QStringList lines = current.lines;
        lines.removeAll(oldName);
        if (!change.rewrite(list.fileName(), sortedWith(lines, newName), error))
            return failed(change, error);
        if (defaultFollows && !change.rewrite(programfiles::defaultPupil(), {className, newName}, error))
            return failed(change, error);
        change.commit();
        outcome.defaultChanged = defaultFollows;
        return true;
    };
    outcome.ok = list.underLock(work, &outcome.error);
    if (!outcome.ok)
        outcome.classesSharingResults.clear();
    return outcome;
}

PupilChanges::Outcome PupilChanges::remove(const QString &className, const QString &pupil) const
{
    Outcome outcome;
    const ListFile list = ListFile::pupils(className);
    const ListFile classes = ListFile::classes();
    const auto work = [&](QString *error) {
        TextLines current;
        TextLines classLines;
        if (!readList(list, &current, error) || !listHolds(current, pupil, className, error)
            || !readList(classes, &classLines, error))
            return false;
        bool defaultGoes = false;
        FileLock defaultLock(programfiles::defaultPupil());
        if (!defaultNames(&defaultLock, className, pupil, &defaultGoes, error))
            return false;

        FileChange change(m_steps);
        // The one-line rule of the deletions: a list that held one line goes,
        // and its class with it (CLASSES.txt too when that was its only line).
        const bool lastLine = current.lines.size() == 1;
        if (lastLine) {
            if (!change.remove(list.fileName(), error))
                return failed(change, error);
            QStringList keptClasses = classLines.lines;
            keptClasses.removeAll(className);
            const bool changed = keptClasses.size() != classLines.lines.size();
            if (classLines.lines.size() == 1 && !change.remove(classes.fileName(), error))
                return failed(change, error);
            if (classLines.lines.size() > 1 && changed && !change.rewrite(classes.fileName(), keptClasses, error))
                return failed(change, error);
        } else {
            QStringList kept = current.lines;
            kept.removeAll(pupil);
            if (!change.rewrite(list.fileName(), kept, error))
                return failed(change, error);
        }
        if (defaultGoes && !change.remove(programfiles::defaultPupil(), error))
            return failed(change, error);
        change.commit();
        outcome.classRemoved = lastLine;
        outcome.defaultChanged = defaultGoes;
        return true;
    };
    outcome.ok = list.underLock([&](QString *e) { return classes.underLock(work, e); }, &outcome.error);
    return outcome;
}
