#include "ExerciseController.h"

#include "app/StartPage.h"

ExerciseController::ExerciseController(StartPage &startPage, const Services &services, QObject *parent)
    : QObject(parent), m_startPage(startPage), m_services(services)
{
    connect(&m_startPage, &StartPage::levelRequested, this, &ExerciseController::showLevel);
}

void ExerciseController::showLevel(int level)
{
    Q_UNUSED(level);
}
