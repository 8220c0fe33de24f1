/*
 * Does the file work of deleting results. removeResults() decides for one name whether its result
 * file may go. Both public functions call it before touching any list, so a failed result deletion
 * leaves the roster as it was. The class folder is read once per call and consulted for every
 * pupil.
 */
#include "ResultDeletion.h"

#include "platform/Messages.h"

#include "core/ClassFolder.h"
#include "core/ListFile.h"
#include "core/ResultFile.h"

namespace {

// Deletes the pupil's result file unless another class lists the name too.
bool removeResults(const ClassFolder &folder, const QString &pupil, const QString &className, QStringList *kept,
                   QString *error)
{
    QStringList others;
    // Collects the classes, besides className, that ClassFolder reports for this name; any one of
    // them keeps the file.
    for (const ClassFolder::Place &place : folder.placesOf(pupil, className))
        others << place.className;
    if (others.isEmpty())
        return ResultFile(pupil).remove(error);
    // A kept name is reported only when a result file actually exists for it and the caller asked
    // for the list.
    if (ResultFile(pupil).exists() && kept)
        kept->append(messages::pupilInClasses(pupil, others));
    return true;
}

} // namespace

ResultDeletion::PupilRemoval ResultDeletion::removePupil(const QString &pupil, const QString &className)
{
    PupilRemoval removal;
    if (!removeResults(ClassFolder::read(), pupil, className, &removal.kept, &removal.error)) {
        removal.ok = false;
        return removal;
    }
    const int pupilLines = ListFile::pupils(className).removeName(pupil, &removal.error);
    if (pupilLines < 0) {
        removal.ok = false;
        return removal;
    }
    // The one-line rule: the list file went with its only line, whatever it
    // held, so the class leaves CLASSES.txt too.
    if (pupilLines != 1)
        return removal;
    if (ListFile::classes().removeName(className, &removal.error) < 0) {
        removal.ok = false;
        return removal;
    }
    removal.classRemoved = true;
    return removal;
}

ResultDeletion::ClassRemoval ResultDeletion::removeClass(const QString &className, QString *error, QStringList *kept)
{
    const ClassFolder folder = ClassFolder::read();
    const auto removeOne = [&](const QString &pupil, QString *failure) {
        return removeResults(folder, pupil, className, kept, failure);
    };
    // removeAll() calls removeOne for each pupil of the list. NoFile means there is no list file,
    // so no result file was touched.
    switch (ListFile::pupils(className).removeAll(removeOne, error)) {
    case ListFile::Removal::NoFile:
        return ClassRemoval::NoPupilList;
    case ListFile::Removal::Failed:
        return ClassRemoval::Failed;
    case ListFile::Removal::Removed:
        break;
    }
    // The class's line goes only after every pupil and the pupil list have been removed.
    if (ListFile::classes().removeName(className, error) < 0)
        return ClassRemoval::Failed;
    return ClassRemoval::Removed;
}
