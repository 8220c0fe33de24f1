#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The classes of the folder as they are on disk now: the names of
// CLASSES.txt and the pupil list of each. A pupil's results are kept per
// name, and shares and USB keys ignore case, so a name is one child across
// the whole folder: the lookups here ignore case.
class ClassFolder
{
public:
    // Reads CLASSES.txt and every pupil list of the working folder. A class
    // listed twice (or in two cases) is read once; missing or unreadable
    // lists hold nobody.
    static ClassFolder read();

    struct ClassList
    {
        QString className;
        QStringList pupils; // file order
    };
    explicit ClassFolder(QList<ClassList> classes);

    const QList<ClassList> &classes() const { return m_classes; }

    // Two class names that name one pupil list on a case-insensitive disk.
    static bool sameClass(const QString &a, const QString &b);
    static bool samePupil(const QString &a, const QString &b);

    struct Place
    {
        QString className;
        QString pupil; // as the list spells it
    };
    // Every class that lists this pupil (ignoring case), but exceptClass.
    QList<Place> placesOf(const QString &pupil, const QString &exceptClass = QString()) const;

    // Names that more than one class lists (ignoring case): those pupils
    // share one result file. In the order of their first class.
    struct SharedName
    {
        QString pupil;
        QStringList classes;
    };
    QList<SharedName> sharedNames() const;

private:
    QList<ClassList> m_classes;
    // Case-folded name → where it is listed, in class order: an import of a
    // long file looks every name up.
    QHash<QString, QList<Place>> m_places;
};
