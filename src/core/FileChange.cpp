/*
 * Makes a change of several files undoable. Each step goes through FileSteps and records its
 * inverse in m_undo only once it has succeeded. commit() forgets these inverses, and rollBack()
 * replays them newest first. The destructor rolls back any change that was neither committed nor
 * rolled back.
 */
#include "FileChange.h"

#include "platform/Messages.h"

#include "ByteFile.h"
#include "FileSteps.h"
#include "platform/TextFile.h"

FileChange::FileChange(FileSteps &steps)
    : m_steps(steps)
{
}

FileChange::~FileChange()
{
    if (!m_done)
        rollBack();
}

bool FileChange::snapshot(const QString &name, QList<Undo> *undo, QString *error) const
{
    // The whole file is kept in memory so its bytes can be put back exactly. A file that exists
    // but cannot be read stops the step before anything is written.
    const bytefile::Read before = bytefile::read(name, TextFile::defaultLimits().maxBytes);
    if (before.exists && !before.ok) {
        if (error)
            *error = before.error;
        return false;
    }
    if (before.exists)
        undo->append({Undo::Kind::Restore, name, {}, before.bytes});
    else
        undo->append({Undo::Kind::Remove, name, {}, {}});
    return true;
}

bool FileChange::rename(const QString &from, const QString &to, QString *error)
{
    if (!m_steps.rename(from, to, error))
        return false;
    m_undo.append({Undo::Kind::RenameBack, to, from, {}});
    return true;
}

bool FileChange::rewrite(const QString &name, const QStringList &lines, QString *error)
{
    QList<Undo> undo;
    // The undo is recorded only after the rewrite succeeded, so a failed rewrite leaves nothing to
    // undo for this file.
    if (!snapshot(name, &undo, error) || !m_steps.rewrite(name, lines, error))
        return false;
    m_undo.append(undo);
    return true;
}

bool FileChange::remove(const QString &name, QString *error)
{
    QList<Undo> undo;
    if (!snapshot(name, &undo, error))
        return false;
    if (undo.first().kind == Undo::Kind::Remove)
        return true; // nothing there
    if (!m_steps.remove(name, error))
        return false;
    m_undo.append(undo);
    return true;
}

void FileChange::commit()
{
    m_done = true;
    m_undo.clear();
}

bool FileChange::rollBack(QString *error)
{
    // m_done is set first so the destructor does not roll back a second time.
    m_done = true;
    bool all = true;
    while (!m_undo.isEmpty()) {
        const Undo undo = m_undo.takeLast();
        QString failure;
        bool ok = true;
        switch (undo.kind) {
        case Undo::Kind::RenameBack:
            ok = m_steps.rename(undo.name, undo.other, &failure);
            break;
        case Undo::Kind::Restore:
            ok = m_steps.restore(undo.name, undo.bytes, &failure);
            break;
        case Undo::Kind::Remove:
            ok = m_steps.remove(undo.name, &failure);
            break;
        }
        // Every undo is still tried after a failure, but only the first failure is reported.
        if (!ok && all) {
            all = false;
            if (error)
                *error =
                    messages::changeNotUndone(undo.kind == Undo::Kind::RenameBack ? undo.other : undo.name, failure);
        }
    }
    return all;
}
