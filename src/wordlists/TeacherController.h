#pragma once

#include "platform/Services.h"

#include <QObject>

class StartPage;

// The password, the default-pupil commands and the word-list editors.
class TeacherController : public QObject
{
    Q_OBJECT
public:
    TeacherController(StartPage &startPage, const Services &services, QObject *parent = nullptr);

private:
    StartPage &m_startPage;
    Services m_services;
};
