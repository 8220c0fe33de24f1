#include "NameChoice.h"

#include "core/ListFile.h"
#include "platform/Cp1252.h"
#include "core/ProgramFiles.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"

namespace {

constexpr NameChoiceTexts classTexts{
    "Le nom de ta classe est déjà dans la liste !",
    "Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !",
    "Tu n'as pas cliqué sur le nom de ta classe !",
    "Tu n'as pas cliqué sur Ajouter ; le nom de ta classe n'est pas dans la liste !",
};

constexpr NameChoiceTexts pupilTexts{
    "Ton nom est déjà dans la liste !",
    "Tu n'as pas tapé ton nom dans la case Nouveau !",
    "Tu n'as pas cliqué sur ton nom !",
    "Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !",
};

NameChoice::Outcome refused(const char *text)
{
    return {QString::fromUtf8(text)};
}

} // namespace

NameChoice::NameChoice(NameKind kind, QStringList names) : m_kind(kind), m_names(std::move(names)) {}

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
        return QStringLiteral("« %1 » ne peut pas être le nom d'un élève : Scriboline range déjà autre chose "
                              "dans le fichier « %2 ». Ajoute par exemple ton nom de famille.")
            .arg(name, fileName);
    return {};
}
