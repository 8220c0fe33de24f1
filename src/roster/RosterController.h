#pragma once

#include "platform/Services.h"

#include <QObject>
#include <QString>

class ExerciseController;
class StartPage;

// The class and pupil menu items of the start page.
class RosterController : public QObject
{
    Q_OBJECT
public:
    RosterController(StartPage &startPage, const Services &services, ExerciseController &exercises,
                     QObject *parent = nullptr);

    // NomElève: the pupil accepted by the last OK of the pupil dialog during
    // this run (empty until then); the chosen pupil's print takes it.
    QString acceptedPupil() const { return m_acceptedPupil; }

private:
    StartPage &m_startPage;
    Services m_services;
    ExerciseController &m_exercises;
    QString m_acceptedPupil;
};
