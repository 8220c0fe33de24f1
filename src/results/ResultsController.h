#pragma once

#include "platform/Services.h"

#include <QObject>

class RosterController;
class StartPage;

// The result commands of the start page: reading, printing, deleting.
class ResultsController : public QObject
{
    Q_OBJECT
public:
    ResultsController(StartPage &startPage, const Services &services, RosterController &roster,
                      QObject *parent = nullptr);

private:
    StartPage &m_startPage;
    Services m_services;
    RosterController &m_roster;
};
