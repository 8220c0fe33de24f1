#pragma once

#include "app/TeacherMenuState.h"
#include "platform/Services.h"

#include <QString>

#include <functional>

class PrintDocument;
class StartPage;

// The two print commands of the start page. Each first locks the teacher
// items and asks whether the printer is ready, then builds its document and
// sends it to the printer seam. When the printer fails, the teacher is told
// and may keep the same document as a PDF file instead.
class PrintCommands
{
public:
    // acceptedPupil: the pupil last accepted in the pupil dialog during this
    // run (not the start page's label, which a restored default may fill).
    PrintCommands(StartPage &startPage, const Services &services, std::function<QString()> acceptedPupil);

    void printPupilResults();
    void printLevelResults();

private:
    void commonStart(MenuEvent event);
    QString askLevel();
    void send(const PrintDocument &document, const QString &pdfName);

    StartPage &m_startPage;
    Services m_services;
    std::function<QString()> m_acceptedPupil;
};
