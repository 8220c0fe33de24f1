#pragma once

#include <QString>
#include <QStringList>

class FileSteps;

// The teacher's changes of one pupil that span several files: moving a
// pupil to another class with her results, renaming her (pupil list,
// result file, DEFAUT.txt), and taking her out of a class while her results
// stay in the folder. Each runs under the locks of the lists it changes,
// re-reads them there, and is made whole or not at all: if any step fails,
// every file is put back as it was.
//
// The new name's own rules (characters, length, file name) are the
// caller's; here a name is refused only when another pupil or another
// result file already has it.
class PupilChanges
{
public:
    explicit PupilChanges(FileSteps &steps);

    struct Outcome
    {
        bool ok = true;
        QString error;
        // remove: the pupil was the last line of the list, so the list and
        // the class's line in CLASSES.txt went too.
        bool classRemoved = false;
        // rename: other classes list the old name too; their pupils share
        // its result file, which is left to them.
        QStringList classesSharingResults;
        bool defaultChanged = false; // DEFAUT.txt named the pupil and follows
    };

    // Out of fromClass's list, into toClass's (sorted in), results untouched.
    // DEFAUT.txt naming the pupil in fromClass names her in toClass.
    Outcome move(const QString &pupil, const QString &fromClass, const QString &toClass) const;
    // A change of case alone is a rename too.
    Outcome rename(const QString &className, const QString &oldName, const QString &newName) const;
    // The pupil's lines leave the list (a list left with no line goes, and
    // the class with it, as when results are deleted); DEFAUT.txt naming the
    // pupil in that class is deleted; the result file stays.
    Outcome remove(const QString &className, const QString &pupil) const;

private:
    FileSteps &m_steps;
};
