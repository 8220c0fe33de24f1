/*
 * Builds the session, the start page and the controllers that act on them. It then wires the
 * session's signals, the start page's requests and its menu actions to those controllers. Each
 * controller gets the session, the stored services and the start page as its parent. start() plays
 * the opening menu events in a fixed order around the default-pupil restore, and show() puts the
 * page on screen.
 */
#include "ScribolineApp.h"

#include "StartPage.h"
#include "core/DefaultPupilFile.h"
#include "core/Session.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "results/ResultsController.h"
#include "roster/ClassTools.h"
#include "roster/DefaultPupilCommands.h"
#include "roster/RosterController.h"
#include "widgets/WindowStyle.h"
#include "wordlists/TeacherController.h"

#include <QAction>

// Members are built in declaration order. m_services is copied first, so the controllers are given
// the member and not the caller's argument, and the session and start page exist before any
// controller that uses them. Destruction runs the other way, with the controllers going first.
ScribolineApp::ScribolineApp(const Services &services)
    : m_services(services)
    , m_session(std::make_unique<Session>())
    , m_startPage(std::make_unique<StartPage>(*m_session))
    , m_exercises(std::make_unique<ExerciseController>(*m_session, m_services, m_startPage.get()))
    , m_roster(std::make_unique<RosterController>(*m_session, m_services, m_startPage.get()))
    , m_defaultPupil(std::make_unique<DefaultPupilCommands>(*m_session, m_services, m_startPage.get()))
    , m_teacher(std::make_unique<TeacherController>(*m_session, m_services, m_startPage.get()))
    , m_results(std::make_unique<ResultsController>(*m_session, m_services, m_startPage.get()))
    , m_classTools(std::make_unique<ClassTools>(*m_session, m_services, m_startPage.get()))
{
    // The pupil dialog disables the exercise windows while it is open; it
    // creates the missing ones, hidden, so that each of them gets the pupil.
    m_roster->setPupilChoiceWindows([this] {
        // The list is rebuilt on each call, so it includes any exercise window made since the last
        // call.
        QList<QWidget *> windows;
        for (ExerciseWindow *window : m_exercises->ensureAll())
            windows.append(window);
        return windows;
    });
    // A pupil accepted or renamed in the session reaches every exercise window, and an exercise
    // window asking for another pupil reopens the roster's choice.
    QObject::connect(m_session.get(), &Session::pupilAccepted, m_exercises.get(),
                     &ExerciseController::setPupilOfAllWindows);
    QObject::connect(m_session.get(), &Session::pupilRenamed, m_exercises.get(), &ExerciseController::renamePupil);
    QObject::connect(m_exercises.get(), &ExerciseController::anotherPupilRequested, m_roster.get(),
                     &RosterController::chooseAnotherPupil);
    QObject::connect(m_startPage.get(), &StartPage::levelRequested, m_exercises.get(), &ExerciseController::showLevel);
    QObject::connect(m_startPage.get(), &StartPage::editLevelRequested, m_teacher.get(),
                     &TeacherController::openLevelEditor);
    connectMenus();
}

ScribolineApp::~ScribolineApp() = default;

void ScribolineApp::connectMenus()
{
    // The lambda is generic, so the receiver and slot keep their own types and each connect checks
    // the slot against triggered at compile time.
    const auto on = [this](MenuId id, auto *receiver, auto slot) {
        QObject::connect(m_startPage->action(id), &QAction::triggered, receiver, slot);
    };
    on(MenuId::ChooseClass, m_roster.get(), &RosterController::chooseClass);
    on(MenuId::ChoosePupil, m_roster.get(), &RosterController::choosePupil);
    on(MenuId::ShowPupilResults, m_results.get(), &ResultsController::showPupilResults);
    on(MenuId::ShowProgress, m_results.get(), &ResultsController::showProgress);
    on(MenuId::PrintPupilResults, m_results.get(), &ResultsController::printPupilResults);
    on(MenuId::ShowClassResults, m_results.get(), &ResultsController::showClassResults);
    on(MenuId::PrintClassResults, m_results.get(), &ResultsController::printLevelResults);
    on(MenuId::DeletePupilResults, m_results.get(), &ResultsController::deletePupilResults);
    on(MenuId::DeleteClassResults, m_results.get(), &ResultsController::deleteClassResults);
    on(MenuId::ImportPupils, m_classTools.get(), &ClassTools::importPupils);
    on(MenuId::RenamePupil, m_classTools.get(), &ClassTools::renamePupil);
    on(MenuId::RemovePupil, m_classTools.get(), &ClassTools::removePupil);
    on(MenuId::ExportResults, m_results.get(), &ResultsController::exportClassResults);
    on(MenuId::SetDefaultPupil, m_defaultPupil.get(), &DefaultPupilCommands::setDefaultPupil);
    on(MenuId::RemoveDefaultPupil, m_defaultPupil.get(), &DefaultPupilCommands::removeDefaultPupil);
    on(MenuId::EnterPassword, m_teacher.get(), &TeacherController::enterPassword);
    on(MenuId::ChangePassword, m_teacher.get(), &TeacherController::changePassword);
    on(MenuId::LockTeacher, m_teacher.get(), &TeacherController::lockTeacherCommands);
}

void ScribolineApp::start()
{
    m_startPage->startBlinking();
    // The order matters: the first row is applied before the default pupil file is read and the
    // last row after it, so the last row works on the state the restore left behind.
    m_session->applyMenuEvent(MenuEvent::StartLoadFirst);
    // When nothing is restored, DefaultRestored is skipped and the items keep the values the first
    // row gave them.
    if (const auto restored = DefaultPupilFile().restore()) {
        m_session->setCurrentClass(restored->className);
        m_session->setCurrentPupil(restored->pupil);
        m_session->applyMenuEvent(MenuEvent::DefaultRestored);
    }
    m_session->applyMenuEvent(MenuEvent::StartLoadLast);
}

void ScribolineApp::show()
{
    m_startPage->show();
    windowstyle::centreOnScreen(m_startPage.get());
}
