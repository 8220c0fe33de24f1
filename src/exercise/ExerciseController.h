#pragma once

#include "platform/Services.h"

#include <QObject>

class StartPage;

// Opens the exercise windows from the start page's level buttons.
class ExerciseController : public QObject
{
    Q_OBJECT
public:
    ExerciseController(StartPage &startPage, const Services &services, QObject *parent = nullptr);

public slots:
    void showLevel(int level);

private:
    StartPage &m_startPage;
    Services m_services;
};
