#pragma once

#include "platform/Services.h"

#include <QStringList>

class QWidget;
class Session;

// The two deletion commands of the start page: the chosen pupil's results,
// or those of the whole current class. Both lock the teacher items first,
// on every path, and ask for confirmation before touching any file.
class DeletionCommands
{
public:
    DeletionCommands(Session &session, const Services &services, QWidget *startPage);

    void deletePupilResults();
    void deleteClassResults();

private:
    // The closing message when results were left to another class.
    void tellKept(const QStringList &kept);

    Session &m_session;
    QWidget *m_startPage;
    Services m_services;
};
