#pragma once

#include "platform/Services.h"

#include <memory>

class ClassTools;
class DefaultPupilCommands;
class ExerciseController;
class ResultsController;
class RosterController;
class Session;
class StartPage;
class TeacherController;

// The whole program: the session, the start page that shows it, and the
// commands wired to the start page's menus. Tests build it with doubles in
// the seams and drive it through the real menus.
class ScribolineApp
{
public:
    explicit ScribolineApp(const Services &services);
    ~ScribolineApp();

    // The start-up sequence: the title blinks, row 1 of the menu table, the
    // default class and pupil from DEFAUT.txt of the working directory, row 3.
    void start();
    void show();

    Session &session() { return *m_session; }
    StartPage &startPage() { return *m_startPage; }
    ExerciseController &exercises() { return *m_exercises; }
    RosterController &roster() { return *m_roster; }
    DefaultPupilCommands &defaultPupil() { return *m_defaultPupil; }
    TeacherController &teacher() { return *m_teacher; }
    ResultsController &results() { return *m_results; }
    ClassTools &classTools() { return *m_classTools; }

private:
    void connectMenus();

    Services m_services;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<StartPage> m_startPage;
    std::unique_ptr<ExerciseController> m_exercises;
    std::unique_ptr<RosterController> m_roster;
    std::unique_ptr<DefaultPupilCommands> m_defaultPupil;
    std::unique_ptr<TeacherController> m_teacher;
    std::unique_ptr<ResultsController> m_results;
    std::unique_ptr<ClassTools> m_classTools;
};
