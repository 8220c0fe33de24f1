#include "NameChoice.h"

#include "platform/Messages.h"

#include "core/ListFile.h"
#include "core/ProgramFiles.h"
#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"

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
    // would leave a pupil list or a result file that cannot be written.
    return {problemWith(m_kind, entry)};
}

QString NameChoice::problemWith(NameKind kind, const QString &name)
{
    if (!cp1252::canEncode(name))
        return TextFile::unencodableMessage(cp1252::firstUnencodable(name));
    const QString fileName = kind == NameKind::Class ? programfiles::pupilList(name) : programfiles::resultFile(name);
    if (!filenames::isSafe(fileName))
        return filenames::unsafeMessage(fileName);
    if (kind == NameKind::Pupil && programfiles::isOwnFile(fileName))
        return messages::pupilNameIsAProgramFile(name, fileName);
    return {};
}
