#pragma once

#include "platform/Services.h"

#include <QObject>

class ExerciseController;
class StartPage;

// The class and pupil menu items of the start page.
class RosterController : public QObject
{
    Q_OBJECT
public:
    RosterController(StartPage &startPage, const Services &services, ExerciseController &exercises,
                     QObject *parent = nullptr);

private:
    StartPage &m_startPage;
    Services m_services;
    ExerciseController &m_exercises;
};
