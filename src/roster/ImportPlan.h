#pragma once

#include "core/PupilImport.h"

#include <QList>
#include <QString>
#include <QStringList>

class ClassFolder;

// What importing a list into a class would do: each name of the file, in
// the chosen form, with its fate. A name is added only when the pupil name
// rules take it, the class does not have it, no other class of the folder
// has it (ignoring case: one name, one history) and it came first in the
// file. A name another class has may be moved instead, with its results.
class ImportPlan
{
public:
    enum class Fate {
        Added,
        AlreadyInClass,
        InOtherClass, // may be moved here
        TwiceInFile,
        Refused, // the pupil name rules
    };
    struct Item
    {
        QString name;
        Fate fate = Fate::Added;
        QString reason;     // why it is not added, in a few words
        QString otherClass; // InOtherClass: where it is
        QString listedName; // InOtherClass: as that class spells it
    };

    static QList<Item> plan(const QList<pupilimport::Entry> &entries, pupilimport::Form form, const QString &className,
                            const QStringList &classPupils, const ClassFolder &folder);
    static QStringList namesAdded(const QList<Item> &items);
};
