#pragma once

#include <QString>
#include <QStringList>

// The rules of the class and pupil dialogs, without their widgets: the
// sorted list of names, the names added with Ajouter during this opening,
// and the checks of Ajouter and OK with their messages.
enum class NameKind {
    Class,
    Pupil
};

struct NameChoiceTexts
{
    QString (*alreadyInList)(); // Ajouter: the entry equals a name of the list
    QString (*notTyped)();      // Ajouter: empty entry
    QString (*notClicked)();    // OK: empty entry
    QString (*notAdded)();      // OK: the entry equals no name of the list
};

class NameChoice
{
public:
    NameChoice(NameKind kind, QStringList names);

    static const NameChoiceTexts &texts(NameKind kind);

    NameKind kind() const { return m_kind; }
    const QStringList &names() const { return m_names; }
    // Only these reach the list file at OK: see ListFile::saveMerged().
    const QStringList &added() const { return m_added; }

    struct Outcome
    {
        QString error;        // empty when the action went through
        qsizetype index = -1; // Ajouter: where the name went in the list
        bool ok() const { return error.isEmpty(); }
    };

    // Ajouter. The duplicate test comes first, so an empty entry with an
    // empty name in the list is a duplicate; a name differing from one of
    // the list only in case is refused next.
    Outcome add(const QString &entry);
    // The checks of OK; the caller saves and applies when they pass. A name
    // that problemWith() refuses (found in a hand-edited list) is refused
    // too, with a message that asks the teacher to rename it.
    Outcome choose(const QString &entry) const;

    // The list read afresh (another PC changed it): the names on disk, with
    // the names added during this opening kept.
    void refresh(const QStringList &namesOnDisk);

    // Why a new name cannot be used (empty when it can): see
    // programfiles::classNameProblem() and pupilNameProblem().
    static QString problemWith(NameKind kind, const QString &name);

private:
    NameKind m_kind;
    QStringList m_names;
    QStringList m_added;
};
