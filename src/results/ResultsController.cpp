/*
 * Gathers the start page's result commands. The three reading windows are made here on demand, one
 * of each at a time. Printing, deleting and exporting are passed to command objects that get the
 * same session, services and start page.
 */
#include "ResultsController.h"

#include "ClassResultsWindow.h"
#include "ProgressWindow.h"
#include "PupilResultsWindow.h"

ResultsController::ResultsController(Session &session, const Services &services, QWidget *startPage, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_startPage(startPage)
    , m_print(session, services, startPage)
    , m_deletion(session, services, startPage)
    , m_export(session, services, startPage)
{
}

// Deleting through a QPointer that is already null does nothing, so windows deleted earlier are
// not deleted twice.
ResultsController::~ResultsController()
{
    // The windows have no parent; they go with the program.
    delete m_pupilResults;
    delete m_classResults;
    delete m_progress;
}

PupilResultsWindow *ResultsController::pupilResultsWindow() const
{
    return m_pupilResults;
}

ClassResultsWindow *ResultsController::classResultsWindow() const
{
    return m_classResults;
}

ProgressWindow *ResultsController::progressWindow() const
{
    return m_progress;
}

void ResultsController::showPupilResults()
{
    // At most one window; an open one is brought to the front.
    if (!m_pupilResults)
        m_pupilResults = new PupilResultsWindow(m_session, m_startPage, m_services);
    m_pupilResults->show();
    m_pupilResults->raise();
    m_pupilResults->activateWindow();
}

void ResultsController::showClassResults()
{
    if (!m_classResults)
        m_classResults = new ClassResultsWindow(m_session, m_startPage, m_services);
    m_classResults->show();
    m_classResults->raise();
    m_classResults->activateWindow();
}

void ResultsController::showProgress()
{
    // Qt Charts is touched only from here on, never at start-up.
    if (!m_progress)
        m_progress = new ProgressWindow(m_session, m_startPage, m_services);
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

// The print, delete and export slots only forward to the command objects built in the constructor.
void ResultsController::printPupilResults()
{
    m_print.printPupilResults();
}

void ResultsController::printLevelResults()
{
    m_print.printLevelResults();
}

void ResultsController::deletePupilResults()
{
    m_deletion.deletePupilResults();
}

void ResultsController::deleteClassResults()
{
    m_deletion.deleteClassResults();
}

void ResultsController::exportClassResults()
{
    m_export.exportClassResults();
}
