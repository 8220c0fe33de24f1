#include "ScribolineApp.h"

#include "StartPage.h"
#include "exercise/ExerciseController.h"
#include "platform/WindowStyle.h"
#include "results/ResultsController.h"
#include "roster/DefaultPupilFile.h"
#include "roster/RosterController.h"
#include "wordlists/TeacherController.h"

ScribolineApp::ScribolineApp(const Services &services)
    : m_services(services)
    , m_startPage(std::make_unique<StartPage>())
    , m_exercises(std::make_unique<ExerciseController>(*m_startPage, m_services))
    , m_roster(std::make_unique<RosterController>(*m_startPage, m_services, *m_exercises))
    , m_teacher(std::make_unique<TeacherController>(*m_startPage, m_services))
    , m_results(std::make_unique<ResultsController>(*m_startPage, m_services, *m_roster))
{
}

ScribolineApp::~ScribolineApp() = default;

void ScribolineApp::start()
{
    m_startPage->load(DefaultPupilFile());
}

void ScribolineApp::show()
{
    m_startPage->show();
    windowstyle::centreOnScreen(m_startPage.get());
}
