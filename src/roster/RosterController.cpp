#include "RosterController.h"

#include "platform/Messages.h"

#include "ClassDialog.h"
#include "PupilDialog.h"
#include "core/ResultFile.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"

namespace {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

RosterController::RosterController(Session &session, const Services &services, QWidget *startPage, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_startPage(startPage)
{
}

RosterController::~RosterController()
{
    // Parentless windows: deleting them sends no close event, so no OK check runs.
    delete m_classDialog.data();
    delete m_pupilDialog.data();
}

ClassDialog *RosterController::classDialog() const
{
    return m_classDialog.data();
}

PupilDialog *RosterController::pupilDialog() const
{
    return m_pupilDialog.data();
}

void RosterController::chooseClass()
{
    // Choosing a class always drops the current pupil.
    m_session.setCurrentClass(QString());
    m_session.setCurrentPupil(QString());
    m_session.applyMenuEvent(MenuEvent::ClassChoiceOpened);

    // Only one of the two dialogs at a time; a pupil dialog left open is
    // dropped without a choice, and gives its windows back.
    if (m_pupilDialog) {
        m_pupilDialog->giveBackWindows();
        delete m_pupilDialog.data();
    }
    if (!m_classDialog) {
        m_classDialog = new ClassDialog(m_services, m_startPage);
        connect(m_classDialog, &ChoiceDialog::chosen, this, &RosterController::onClassChosen);
    }
    bringToFront(m_classDialog);
}

void RosterController::choosePupil()
{
    m_session.setCurrentPupil(QString());
    if (m_session.currentClass().isEmpty()) {
        m_session.applyMenuEvent(MenuEvent::PupilChoiceWithoutClass);
        m_services.boxes->error(m_startPage, messages::noClassChosen());
        return;
    }
    // The dialog can only be left with a pupil, so the level buttons may be
    // switched on before it opens.
    m_session.applyMenuEvent(MenuEvent::PupilChoiceOpened);
    openPupilDialog(m_startPage);
}

void RosterController::chooseAnotherPupil(QWidget *exerciseWindow)
{
    // No class check here.
    openPupilDialog(exerciseWindow ? exerciseWindow : m_startPage);
}

void RosterController::openPupilDialog(QWidget *opener)
{
    if (!m_pupilDialog) {
        const QList<QWidget *> windows = m_pupilChoiceWindows ? m_pupilChoiceWindows() : QList<QWidget *>();
        m_pupilDialog = new PupilDialog(m_services, m_startPage, windows, m_session.currentClass());
        connect(m_pupilDialog, &ChoiceDialog::chosen, this, &RosterController::onPupilChosen);
    }
    m_pupilDialog->setOpener(opener);
    bringToFront(m_pupilDialog);
}

void RosterController::onClassChosen(const QString &name)
{
    m_classDialog = nullptr; // it closes and deletes itself
    m_session.setCurrentClass(name);
    m_session.applyMenuEvent(MenuEvent::ClassAccepted);
}

void RosterController::onPupilChosen(const QString &name)
{
    m_pupilDialog = nullptr; // it closes and deletes itself
    m_session.acceptPupil(name);
    m_session.applyMenuEvent(MenuEvent::PupilAccepted, ResultFile(name).exists());
}
