#pragma once

#include "core/TeacherMenuState.h"
#include "platform/Services.h"

#include <QString>

class PrintDocument;
class QWidget;
class Session;

// The two print commands of the start page. Each first locks the teacher
// items and asks whether the printer is ready, then builds its document and
// sends it to the printer seam. When the printer fails, the teacher is told
// and may keep the same document as a PDF file instead.
class PrintCommands
{
public:
    PrintCommands(Session &session, const Services &services, QWidget *startPage);

    void printPupilResults();
    void printLevelResults();

private:
    void commonStart(MenuEvent event);
    QString askLevel();
    void send(const PrintDocument &document, const QString &pdfName);

    Session &m_session;
    Services m_services;
    QWidget *m_startPage;
};
