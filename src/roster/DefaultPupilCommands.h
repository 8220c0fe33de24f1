#pragma once

#include "core/DefaultPupilFile.h"
#include "platform/Services.h"

#include <QObject>

class QWidget;
class Session;

// The teacher's two default-pupil commands: mnuEleveDefaut stores the
// current class and pupil in DEFAUT.txt, mnuEnleverEleveDefaut deletes it.
class DefaultPupilCommands : public QObject
{
    Q_OBJECT
public:
    DefaultPupilCommands(Session &session, const Services &services, QWidget *startPage, QObject *parent = nullptr);

public slots:
    void setDefaultPupil();
    void removeDefaultPupil();

private:
    Session &m_session;
    Services m_services;
    QWidget *m_startPage;
    DefaultPupilFile m_file;
};
