#include "DeletionCommands.h"

#include "ResultDeletion.h"
#include "app/StartPage.h"
#include "platform/MessageBoxes.h"

DeletionCommands::DeletionCommands(StartPage &startPage, const Services &services)
    : m_startPage(startPage), m_services(services)
{
}

void DeletionCommands::deletePupilResults()
{
    m_startPage.applyMenuEvent(MenuEvent::PupilDeletionChosen);
    const QString pupil = m_startPage.currentPupil();
    if (!m_services.boxes->confirm(&m_startPage, QStringLiteral("Voulez-vous réellement effacer les résultats de ")
                                                     + pupil + QStringLiteral(" ?")))
        return;

    const ResultDeletion::PupilRemoval removal = ResultDeletion::removePupil(pupil, m_startPage.currentClass());
    if (!removal.ok) {
        m_services.boxes->error(&m_startPage, removal.error);
        return;
    }
    if (removal.classRemoved)
        m_startPage.setCurrentClass(QString());
    m_startPage.setCurrentPupil(QString());
    m_startPage.applyMenuEvent(MenuEvent::PupilDeletionDone);
}

void DeletionCommands::deleteClassResults()
{
    m_startPage.applyMenuEvent(MenuEvent::ClassDeletionChosen);
    const QString className = m_startPage.currentClass();
    if (className.isEmpty()) {
        m_services.boxes->error(&m_startPage, QStringLiteral("Vous n'avez pas choisi la classe !"));
        return;
    }
    if (!m_services.boxes->confirm(
            &m_startPage, QStringLiteral("Voulez-vous réellement effacer les résultats de tous les élèves de cette classe ?")))
        return;

    m_startPage.setCurrentPupil(QString());
    QString error;
    switch (ResultDeletion::removeClass(className, &error)) {
    case ResultDeletion::ClassRemoval::NoPupilList:
        // The class keeps its place and the level buttons their state.
        return;
    case ResultDeletion::ClassRemoval::Failed:
        m_services.boxes->error(&m_startPage, error);
        return;
    case ResultDeletion::ClassRemoval::Removed:
        break;
    }
    m_startPage.setCurrentClass(QString());
    m_startPage.applyMenuEvent(MenuEvent::ClassDeletionDone);
}
