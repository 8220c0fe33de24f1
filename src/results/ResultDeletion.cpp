#include "ResultDeletion.h"

#include "core/ListFile.h"
#include "core/ResultFile.h"

ResultDeletion::PupilRemoval ResultDeletion::removePupil(const QString &pupil, const QString &className)
{
    PupilRemoval removal;
    if (!ResultFile(pupil).remove(&removal.error)) {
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

ResultDeletion::ClassRemoval ResultDeletion::removeClass(const QString &className, QString *error)
{
    const auto removeResults = [](const QString &pupil, QString *failure) { return ResultFile(pupil).remove(failure); };
    switch (ListFile::pupils(className).removeAll(removeResults, error)) {
    case ListFile::Removal::NoFile:
        return ClassRemoval::NoPupilList;
    case ListFile::Removal::Failed:
        return ClassRemoval::Failed;
    case ListFile::Removal::Removed:
        break;
    }
    if (ListFile::classes().removeName(className, error) < 0)
        return ClassRemoval::Failed;
    return ClassRemoval::Removed;
}
