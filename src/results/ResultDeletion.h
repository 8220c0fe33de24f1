#pragma once

#include <QString>
#include <QStringList>

// The file side of the two deletion commands. Deleting results takes the
// pupil (or the whole class) out of the roster too; a list that held only
// the removed line is deleted, and with a class's last pupil the class goes.
//
// Results are kept per name, so a result file whose name another class of
// the folder also lists (ignoring case) is that other pupil's history too:
// it is never deleted, and the caller says so.
class ResultDeletion
{
public:
    struct PupilRemoval
    {
        bool ok = true;
        bool classRemoved = false; // the pupil was the only line of the class's list
        QString error;
        QStringList kept; // "Léa (classe CE2)": result files left to another class
    };

    // The pupil's result file, then the pupil's line in the class's pupil
    // list. A missing or zero-byte list has nothing to remove: the class stays.
    static PupilRemoval removePupil(const QString &pupil, const QString &className);

    enum class ClassRemoval {
        NoPupilList, // nothing touched: the class has no pupil list file
        Removed,     // results, pupil list and the class's line are gone
        Failed,      // *error is set; the step that failed touched nothing
    };
    // Every pupil's result file, the pupil list file, then the class's line
    // in CLASSES.txt. *kept lists the result files left to another class.
    static ClassRemoval removeClass(const QString &className, QString *error, QStringList *kept = nullptr);
};
