#pragma once

#include "platform/Services.h"

#include <memory>

class ExerciseController;
class ResultsController;
class RosterController;
class StartPage;
class TeacherController;

// The whole program: the start page and the commands wired to it. Tests
// build it with doubles in the seams and drive it through the real menus.
class ScribolineApp
{
public:
    explicit ScribolineApp(const Services &services);
    ~ScribolineApp();

    // Runs the start page's load (with DEFAUT.txt of the working directory).
    void start();
    void show();

    StartPage &startPage() { return *m_startPage; }
    ExerciseController &exercises() { return *m_exercises; }
    RosterController &roster() { return *m_roster; }
    TeacherController &teacher() { return *m_teacher; }
    ResultsController &results() { return *m_results; }

private:
    Services m_services;
    std::unique_ptr<StartPage> m_startPage;
    std::unique_ptr<ExerciseController> m_exercises;
    std::unique_ptr<RosterController> m_roster;
    std::unique_ptr<TeacherController> m_teacher;
    std::unique_ptr<ResultsController> m_results;
};
