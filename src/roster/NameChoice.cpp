#include "NameChoice.h"

#include "platform/Messages.h"

#include "core/ListFile.h"
#include "core/ProgramFiles.h"

namespace {

constexpr NameChoiceTexts classTexts{
    &messages::classAlreadyInList,
    &messages::classNotTyped,
    &messages::classNotClicked,
    &messages::classNotAdded,
};

constexpr NameChoiceTexts pupilTexts{
    &messages::pupilAlreadyInList,
    &messages::pupilNotTyped,
    &messages::pupilNotClicked,
    &messages::pupilNotAdded,
};

NameChoice::Outcome refused(QString (*text)())
{
    return {text()};
}

} // namespace

NameChoice::NameChoice(NameKind kind, QStringList names)
    : m_kind(kind)
    , m_names(std::move(names))
{
}

const NameChoiceTexts &NameChoice::texts(NameKind kind)
{
    return kind == NameKind::Class ? classTexts : pupilTexts;
}

NameChoice::Outcome NameChoice::add(const QString &entry)
{
    const NameChoiceTexts &t = texts(m_kind);
    if (m_names.contains(entry))
        return refused(t.alreadyInList);
    if (entry.isEmpty())
        return refused(t.notTyped);
    // On a USB key or a share "cm1" would use CM1's file.
    if (const QString twin = programfiles::caseTwinIn(m_names, entry); !twin.isNull())
        return {messages::nameDiffersOnlyByCase(entry, twin)};
    if (const QString problem = problemWith(m_kind, entry); !problem.isEmpty())
        return {problem};
    Outcome outcome;
    outcome.index = ListFile::insertSorted(&m_names, entry);
    m_added.append(entry);
    return outcome;
}

NameChoice::Outcome NameChoice::choose(const QString &entry) const
{
    const NameChoiceTexts &t = texts(m_kind);
    if (entry.isEmpty())
        return refused(t.notClicked);
    if (!m_names.contains(entry))
        return refused(t.notAdded);
    // A hand-edited list can hold a name Ajouter would refuse; choosing it
    // would leave a pupil list or a result file that cannot be written, or
    // reach one of the program's files.
    if (const QString problem = problemWith(m_kind, entry); !problem.isEmpty())
        return {messages::askTeacherToRename(problem)};
    return {};
}

void NameChoice::refresh(const QStringList &namesOnDisk)
{
    m_names = namesOnDisk;
    ListFile::sortNames(&m_names);
    for (const QString &name : std::as_const(m_added)) {
        if (!m_names.contains(name))
            ListFile::insertSorted(&m_names, name);
    }
}

QString NameChoice::problemWith(NameKind kind, const QString &name)
{
    return kind == NameKind::Class ? programfiles::classNameProblem(name) : programfiles::pupilNameProblem(name);
}
