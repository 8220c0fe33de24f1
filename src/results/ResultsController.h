#pragma once

#include "DeletionCommands.h"
#include "ExportCommand.h"
#include "PrintCommands.h"
#include "platform/Services.h"

#include <QObject>
#include <QPointer>

class ClassResultsWindow;
class ProgressWindow;
class PupilResultsWindow;
class QWidget;
class Session;

// The result commands of the start page: reading, printing, deleting.
class ResultsController : public QObject
{
    Q_OBJECT
public:
    // startPage: the window the result windows disable while they are open.
    ResultsController(Session &session, const Services &services, QWidget *startPage, QObject *parent = nullptr);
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
    void exportClassResults();

private:
    Session &m_session;
    Services m_services;
    QWidget *m_startPage;
    PrintCommands m_print;
    DeletionCommands m_deletion;
    ExportCommand m_export;
    QPointer<PupilResultsWindow> m_pupilResults;
    QPointer<ClassResultsWindow> m_classResults;
    QPointer<ProgressWindow> m_progress;
};
