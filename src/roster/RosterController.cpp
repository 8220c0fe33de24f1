#include "RosterController.h"

RosterController::RosterController(StartPage &startPage, const Services &services, ExerciseController &exercises,
                                   QObject *parent)
    : QObject(parent), m_startPage(startPage), m_services(services), m_exercises(exercises)
{
}
