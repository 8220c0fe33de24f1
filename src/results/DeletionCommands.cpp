/*
 * Runs the start page's two deletion commands against the session and the result files. Each one
 * applies its menu event before anything else, then asks for confirmation, then calls
 * ResultDeletion. Only on success does it clear the session's current class and pupil and apply
 * the matching "done" event. When results stayed because they also belong to another class, a
 * closing message names them.
 */
#include "DeletionCommands.h"
#include "platform/Messages.h"

#include "ResultDeletion.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"

DeletionCommands::DeletionCommands(Session &session, const Services &services, QWidget *startPage)
    : m_session(session)
    , m_startPage(startPage)
    , m_services(services)
{
}

void DeletionCommands::deletePupilResults()
{
    // Applied before confirming, so the items stay locked even if the teacher cancels.
    m_session.applyMenuEvent(MenuEvent::PupilDeletionChosen);
    const QString pupil = m_session.currentPupil();
    if (!m_services.boxes->confirm(m_startPage, messages::confirmDeletePupilResults(pupil)))
        return;

    // Removes the pupil's results within the current class; the removal may also drop the class
    // itself.
    const ResultDeletion::PupilRemoval removal = ResultDeletion::removePupil(pupil, m_session.currentClass());
    if (!removal.ok) {
        m_services.boxes->error(m_startPage, removal.error);
        return;
    }
    // The current class is cleared only when the removal emptied and removed it.
    if (removal.classRemoved)
        m_session.setCurrentClass(QString());
    m_session.setCurrentPupil(QString());
    m_session.applyMenuEvent(MenuEvent::PupilDeletionDone);
    tellKept(removal.kept);
}

void DeletionCommands::deleteClassResults()
{
    m_session.applyMenuEvent(MenuEvent::ClassDeletionChosen);
    const QString className = m_session.currentClass();
    if (className.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::noClassChosen());
        return;
    }
    if (!m_services.boxes->confirm(m_startPage, messages::confirmDeleteClassResults()))
        return;

    // The current pupil is cleared before removal, so it is also cleared on the NoPupilList and
    // Failed paths.
    m_session.setCurrentPupil(QString());
    QString error;
    QStringList kept;
    switch (ResultDeletion::removeClass(className, &error, &kept)) {
    case ResultDeletion::ClassRemoval::NoPupilList:
        // The class keeps its place and the level buttons their state.
        return;
    case ResultDeletion::ClassRemoval::Failed:
        m_services.boxes->error(m_startPage, error);
        return;
    case ResultDeletion::ClassRemoval::Removed:
        break;
    }
    // Reached only on Removed; the other two outcomes return above.
    m_session.setCurrentClass(QString());
    m_session.applyMenuEvent(MenuEvent::ClassDeletionDone);
    tellKept(kept);
}

void DeletionCommands::tellKept(const QStringList &kept)
{
    if (!kept.isEmpty())
        m_services.boxes->information(m_startPage, messages::deletionTitle(),
                                      messages::resultsKeptForOtherClasses(kept));
}
