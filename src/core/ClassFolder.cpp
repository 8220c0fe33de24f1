/*
 * Holds the folder's class lists in memory, with a case-folded index from each pupil name to the
 * classes that list it, built once in the constructor. read() loads the lists from disk,
 * placesOf() answers from the index, and sharedNames() walks the classes in order to report the
 * names that two classes or more list.
 */
#include "ClassFolder.h"

#include "ListFile.h"

ClassFolder::ClassFolder(QList<ClassList> classes)
    : m_classes(std::move(classes))
{
    for (const ClassList &c : std::as_const(m_classes)) {
        for (const QString &listed : c.pupils) {
            // Classes are walked in order, so all places of one class for a name come one after
            // another, and comparing with the last place is enough.
            QList<Place> &places = m_places[listed.toCaseFolded()];
            // One place a class: the first spelling of its list.
            if (places.isEmpty() || places.constLast().className != c.className)
                places.append({c.className, listed});
        }
    }
}

ClassFolder ClassFolder::read()
{
    QList<ClassList> classes;
    // sameClass ignores case, so a class listed twice keeps its first spelling and its list is
    // loaded once.
    for (const QString &name : ListFile::classes().load()) {
        const bool seen = std::any_of(classes.cbegin(), classes.cend(),
                                      [&](const ClassList &c) { return sameClass(c.className, name); });
        if (!seen)
            classes.append({name, ListFile::pupils(name).load()});
    }
    return ClassFolder(classes);
}

bool ClassFolder::sameClass(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool ClassFolder::samePupil(const QString &a, const QString &b)
{
    // Full case folding, the same as the index keys use, so samePupil agrees with the lookups of
    // placesOf.
    return a.toCaseFolded() == b.toCaseFolded();
}

QList<ClassFolder::Place> ClassFolder::placesOf(const QString &pupil, const QString &exceptClass) const
{
    QList<Place> places = m_places.value(pupil.toCaseFolded());
    if (!exceptClass.isNull())
        places.removeIf([&](const Place &p) { return sameClass(p.className, exceptClass); });
    return places;
}

QList<ClassFolder::SharedName> ClassFolder::sharedNames() const
{
    QList<SharedName> shared;
    for (const ClassList &c : m_classes) {
        for (const QString &pupil : c.pupils) {
            const bool known = std::any_of(shared.cbegin(), shared.cend(),
                                           [&](const SharedName &s) { return samePupil(s.pupil, pupil); });
            if (known)
                continue;
            const QList<Place> places = placesOf(pupil);
            if (places.size() < 2)
                continue;
            SharedName name{pupil, {}};
            for (const Place &place : places)
                name.classes << place.className;
            shared.append(name);
        }
    }
    return shared;
}
