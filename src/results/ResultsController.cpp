#include "ResultsController.h"

ResultsController::ResultsController(StartPage &startPage, const Services &services, RosterController &roster,
                                     QObject *parent)
    : QObject(parent), m_startPage(startPage), m_services(services), m_roster(roster)
{
}
