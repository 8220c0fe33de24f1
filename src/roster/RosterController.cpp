#include "RosterController.h"

#include "ClassDialog.h"
#include "PupilDialog.h"
#include "app/StartPage.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "platform/MessageBoxes.h"
#include "results/ResultFile.h"

#include <QAction>

namespace {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

RosterController::RosterController(StartPage &startPage, const Services &services, ExerciseController &exercises,
                                   QObject *parent)
    : QObject(parent), m_startPage(startPage), m_services(services), m_exercises(exercises)
{
    connect(m_startPage.action(QStringLiteral("mnuEntChoixClasse")), &QAction::triggered, this,
            &RosterController::onEntChoixClasse);
    connect(m_startPage.action(QStringLiteral("mnuEntChoixElève")), &QAction::triggered, this,
            &RosterController::onEntChoixEleve);
    connect(&m_exercises, &ExerciseController::anotherPupilRequested, this, &RosterController::onAnotherPupil);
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

void RosterController::onEntChoixClasse()
{
    // Choosing a class always drops the current pupil.
    m_startPage.setCurrentClass(QString());
    m_startPage.setCurrentPupil(QString());
    m_startPage.applyMenuEvent(MenuEvent::ClassChoiceOpened);

    // Only one of the two dialogs at a time; a pupil dialog left open is
    // dropped without a choice, and gives its exercise windows back.
    if (m_pupilDialog) {
        for (ExerciseWindow *window : m_exercises.ensureAll())
            window->setEnabled(true);
        delete m_pupilDialog.data();
    }
    if (!m_classDialog) {
        m_classDialog = new ClassDialog(m_services, &m_startPage);
        connect(m_classDialog, &ChoiceDialog::chosen, this, &RosterController::onClassChosen);
    }
    bringToFront(m_classDialog);
}

void RosterController::onEntChoixEleve()
{
    m_startPage.setCurrentPupil(QString());
    if (m_startPage.currentClass().isEmpty()) {
        m_startPage.applyMenuEvent(MenuEvent::PupilChoiceWithoutClass);
        m_services.boxes->error(&m_startPage, QStringLiteral("Vous n'avez pas choisi la classe !"));
        return;
    }
    // The dialog can only be left with a pupil, so the level buttons may be
    // switched on before it opens.
    m_startPage.applyMenuEvent(MenuEvent::PupilChoiceOpened);
    openPupilDialog();
}

void RosterController::onAnotherPupil(ExerciseWindow *)
{
    // The exercise window has cleared its own pupil; no class check here.
    openPupilDialog();
}

void RosterController::openPupilDialog()
{
    if (!m_pupilDialog) {
        QList<QWidget *> windows;
        for (ExerciseWindow *window : m_exercises.ensureAll())
            windows.append(window);
        m_pupilDialog = new PupilDialog(m_services, &m_startPage, windows, m_startPage.currentClass());
        connect(m_pupilDialog, &ChoiceDialog::chosen, this, &RosterController::onPupilChosen);
    }
    bringToFront(m_pupilDialog);
}

void RosterController::onClassChosen(const QString &name)
{
    m_classDialog = nullptr; // it closes and deletes itself
    m_startPage.setCurrentClass(name);
    m_startPage.applyMenuEvent(MenuEvent::ClassAccepted);
}

void RosterController::onPupilChosen(const QString &name)
{
    m_pupilDialog = nullptr; // it closes and deletes itself
    m_nomEleve = name;
    m_startPage.setCurrentPupil(name);
    // Every exercise window exists here: the dialog created them at its load.
    for (int level = 1; level <= 10; ++level) {
        if (ExerciseWindow *window = m_exercises.window(level))
            window->setPupilName(name);
    }
    m_startPage.applyMenuEvent(MenuEvent::PupilAccepted, ResultFile(name).exists());
}
