#pragma once

#include "platform/Services.h"

class StartPage;

// The two deletion commands of the start page: the chosen pupil's results,
// or those of the whole current class. Both lock the teacher items first,
// on every path, and ask for confirmation before touching any file.
class DeletionCommands
{
public:
    DeletionCommands(StartPage &startPage, const Services &services);

    void deletePupilResults();
    void deleteClassResults();

private:
    StartPage &m_startPage;
    Services m_services;
};
