#pragma once

#include "DeletionCommands.h"
#include "PrintCommands.h"
#include "platform/Services.h"

#include <QObject>
#include <QPointer>

class ClassResultsWindow;
class ProgressWindow;
class PupilResultsWindow;
class RosterController;
class StartPage;

// The result commands of the start page: reading, printing, deleting.
class ResultsController : public QObject
{
    Q_OBJECT
public:
    ResultsController(StartPage &startPage, const Services &services, RosterController &roster,
                      QObject *parent = nullptr);
    ~ResultsController() override;

    // The open windows, or nullptr.
    PupilResultsWindow *pupilResultsWindow() const;
    ClassResultsWindow *classResultsWindow() const;
    ProgressWindow *progressWindow() const;

public slots:
    void showPupilResults();
    void showClassResults();
    void showProgress();
    void printPupilResults();
    void printLevelResults();
    void deletePupilResults();
    void deleteClassResults();

private:
    void connectItem(const char *name, void (ResultsController::*slot)());

    StartPage &m_startPage;
    Services m_services;
    RosterController &m_roster;
    PrintCommands m_print;
    DeletionCommands m_deletion;
    QPointer<PupilResultsWindow> m_pupilResults;
    QPointer<ClassResultsWindow> m_classResults;
    QPointer<ProgressWindow> m_progress;
};
