/*
 * Works out the fate of each entry of an import file, giving one Item per entry in file order. The
 * checks run in a fixed order and the first match wins: the name rules, an earlier copy in the
 * file, the class list, then another class of the folder. An item that passes all of them stays
 * Added.
 */
#include "ImportPlan.h"

#include "platform/Messages.h"

#include "PupilNameRules.h"
#include "core/ClassFolder.h"

#include <QSet>

QList<ImportPlan::Item> ImportPlan::plan(const QList<pupilimport::Entry> &entries, pupilimport::Form form,
                                         const QString &className, const QStringList &classPupils,
                                         const ClassFolder &folder)
{
    QList<Item> items;
    // Case-folded, so that a long file is planned in linear time.
    QSet<QString> inClass;
    for (const QString &pupil : classPupils)
        inClass.insert(pupil.toCaseFolded());
    QSet<QString> seen;
    for (const pupilimport::Entry &entry : entries) {
        Item item;
        item.name = pupilimport::nameOf(entry, form);
        const PupilNameRules::Problem problem = PupilNameRules::problem(item.name);
        if (!problem.ok()) {
            item.fate = Fate::Refused;
            item.reason = problem.reason;
        } else if (seen.contains(item.name.toCaseFolded())) {
            item.fate = Fate::TwiceInFile;
            item.reason = messages::importTwiceInFile();
        } else if (inClass.contains(item.name.toCaseFolded())) {
            item.fate = Fate::AlreadyInClass;
            item.reason = messages::importAlreadyInClass();
        } else if (const QList<ClassFolder::Place> places = folder.placesOf(item.name, className); !places.isEmpty()) {
            item.fate = Fate::InOtherClass;
            // Only the first place found is kept.
            item.otherClass = places.first().className;
            item.listedName = places.first().pupil;
            item.reason = messages::importInOtherClass(item.otherClass);
        }
        seen.insert(item.name.toCaseFolded());
        items << item;
    }
    return items;
}

QStringList ImportPlan::namesAdded(const QList<Item> &items)
{
    QStringList names;
    // The names keep the order of the file.
    for (const Item &item : items) {
        if (item.fate == Fate::Added)
            names << item.name;
    }
    return names;
}
