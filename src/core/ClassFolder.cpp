#include "ClassFolder.h"

#include "ListFile.h"

ClassFolder::ClassFolder(QList<ClassList> classes)
    : m_classes(std::move(classes))
{
}

ClassFolder ClassFolder::read()
{
    QList<ClassList> classes;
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
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QList<ClassFolder::Place> ClassFolder::placesOf(const QString &pupil, const QString &exceptClass) const
{
    QList<Place> places;
    for (const ClassList &c : m_classes) {
        if (!exceptClass.isNull() && sameClass(c.className, exceptClass))
            continue;
        for (const QString &listed : c.pupils) {
            if (samePupil(listed, pupil)) {
                places.append({c.className, listed});
                break;
            }
        }
    }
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
