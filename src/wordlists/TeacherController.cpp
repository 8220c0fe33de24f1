#include "TeacherController.h"

TeacherController::TeacherController(StartPage &startPage, const Services &services, QObject *parent)
    : QObject(parent), m_startPage(startPage), m_services(services)
{
}
