#include "ClassTools.h"

#include "platform/Messages.h"

#include "PupilNameRules.h"
#include "PupilPickWindow.h"
#include "core/FileSteps.h"
#include "core/ListFile.h"
#include "core/PupilChanges.h"
#include "core/ResultFile.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"

ClassTools::ClassTools(Session &session, const Services &services, QWidget *startPage, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_startPage(startPage)
{
}

ClassTools::~ClassTools()
{
    // A parentless window: it goes with the program.
    delete m_pick.data();
}

PupilPickWindow *ClassTools::pickWindow() const
{
    return m_pick.data();
}

void ClassTools::renamePupil()
{
    openPick(int(PupilPickWindow::Purpose::Rename));
}

void ClassTools::removePupil()
{
    openPick(int(PupilPickWindow::Purpose::Remove));
}

void ClassTools::openPick(int purpose)
{
    m_session.applyMenuEvent(MenuEvent::ClassToolChosen);
    // One window at a time: the start page is disabled while it is open.
    if (m_pick)
        return;
    const QString className = m_session.currentClass();
    if (className.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::noClassChosen());
        return;
    }
    QStringList pupils = ListFile::pupils(className).load();
    pupils.removeDuplicates();
    ListFile::sortNames(&pupils);
    if (pupils.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::classHasNoPupils(className));
        return;
    }
    m_pick = new PupilPickWindow(PupilPickWindow::Purpose(purpose), className, pupils, m_session.currentPupil(),
                                 m_startPage);
    connect(m_pick, &PupilPickWindow::okPressed, this,
            purpose == int(PupilPickWindow::Purpose::Rename) ? &ClassTools::onRenameOk : &ClassTools::onRemoveOk);
    m_pick->show();
    m_pick->raise();
    m_pick->activateWindow();
}

void ClassTools::onRenameOk()
{
    const QString className = m_pick->className();
    const QString oldName = m_pick->chosenPupil();
    const QString newName = m_pick->newName();
    if (oldName.isEmpty()) {
        m_services.boxes->error(m_pick, messages::choosePupilInList());
        return;
    }
    if (newName.isEmpty() || newName == oldName) {
        m_services.boxes->error(m_pick, messages::newNameUnchanged());
        return;
    }
    if (const PupilNameRules::Problem problem = PupilNameRules::problem(newName); !problem.ok()) {
        m_services.boxes->error(m_pick, problem.message);
        return;
    }
    FileSteps steps;
    const PupilChanges::Outcome outcome = PupilChanges(steps).rename(className, oldName, newName);
    if (!outcome.ok) {
        // The window stays open: the teacher may try another name.
        m_services.boxes->error(m_pick, outcome.error);
        return;
    }
    m_pick->close();
    m_session.renamePupil(oldName, newName);
    QString text = messages::pupilRenamed(oldName, newName);
    if (!outcome.classesSharingResults.isEmpty()) {
        text += QStringLiteral("\n\n")
                + messages::resultsLeftToOtherClasses(ResultFile(oldName).fileName(), oldName,
                                                      outcome.classesSharingResults, newName);
    }
    m_services.boxes->information(m_startPage, messages::renamePupilTitle(), text);
}

void ClassTools::onRemoveOk()
{
    const QString className = m_pick->className();
    const QString pupil = m_pick->chosenPupil();
    if (pupil.isEmpty()) {
        m_services.boxes->error(m_pick, messages::choosePupilInList());
        return;
    }
    const QString resultFile = ResultFile(pupil).fileName();
    if (!m_services.boxes->confirm(m_pick, messages::confirmRemovePupil(pupil, className, resultFile)))
        return;
    FileSteps steps;
    const PupilChanges::Outcome outcome = PupilChanges(steps).remove(className, pupil);
    if (!outcome.ok) {
        m_services.boxes->error(m_pick, outcome.error);
        return;
    }
    m_pick->close();
    // As after deleting a pupil's results: no current pupil any more, and no
    // class when its last pupil went with it.
    if (outcome.classRemoved || m_session.currentPupil() == pupil) {
        m_session.setCurrentPupil(QString());
        if (outcome.classRemoved)
            m_session.setCurrentClass(QString());
        m_session.applyMenuEvent(MenuEvent::CurrentPupilRemoved);
    }
    m_services.boxes->information(m_startPage, messages::removePupilTitle(),
                                  messages::pupilRemoved(pupil, className, resultFile));
}
